#include "core/params/myparamxupok.h"

#include "core/foundation/mybytereader.h"
#include "core/foundation/mylogrepeats.h"
#include "core/status/mystatusrecord.h"

#include <QIODevice>

namespace {
constexpr qint32 XupokVersion = 1;
} // namespace

MyParamXupok::~MyParamXupok() = default;

MyParamXupok::ServiceOption MyParamXupok::validateServiceOption(int raw, bool& ok)
{
    const ServiceOption option = MyStatusRecord::validateEnum(
        raw,
        {ServicePlainWireUdp, ServicePlainWireUdpUpnp, ServicePlainWireWss, ServicePlainWireWssUpnp,
         ServiceConfigWss, ServiceConfigWssUpnp, ServiceDhcpServer},
        ServiceConfigWss, &ok);
    if (!ok)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myparamxupok ServiceOption")
            << "ServiceOption" << raw << "not handled. Forced to " << int(ServiceConfigWss);
    return option;
}

QByteArray MyParamXupok::getRawParam() const
{
    QByteArray raw;
    QDataStream out(&raw, QIODevice::WriteOnly);
    m_ethCfg.writeFields(out);
    out << qint32(m_serviceOptions);
    return raw;
}

bool MyParamXupok::operator==(const MyParamXupok& other) const
{
    return m_ethCfg == other.m_ethCfg && m_serviceOptions == other.m_serviceOptions
        && QBaseParam::operator==(other);
}

bool MyParamXupok::operator==(const MyParamXupok* other) const
{
    return other && *this == *other;
}

MyParamXupok& MyParamXupok::operator=(const MyParamXupok& other)
{
    if (&other == this)
        return *this;
    m_ethCfg = other.m_ethCfg;
    m_serviceOptions = other.m_serviceOptions;
    QBaseParam::operator=(other);
    return *this;
}

MyParamXupok& MyParamXupok::operator=(const MyParamXupok* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

QDataStream& operator<<(QDataStream& out, const MyParamXupok& param)
{
    out << XupokVersion;
    param.getEthCfg().writeFields(out);
    out << qint32(param.getServiceOptions());
    return out;
}

namespace {

template <typename Stream>
void readMyParamXupok(Stream& in, MyParamXupok& param)
{
    qint32 version = 0;
    if (!MyStatusRecord::readRecordVersion(in, version, {XupokVersion}, "MyParamXupok"))
        return;
    MyEthCfg cfg;
    qint32 options = 0;
    if (!readEthCfgFields(in, cfg))
        return;
    in >> options;
    if (in.status() != QDataStream::Ok)
        return;
    param.setEthCfg(cfg);
    param.setServiceOptions(MyParamXupok::ServiceOptions(options));
}

} // namespace

QDataStream& operator>>(QDataStream& in, MyParamXupok& param)
{
    readMyParamXupok(in, param);
    return in;
}

MyByteReader& operator>>(MyByteReader& in, MyParamXupok& param)
{
    readMyParamXupok(in, param);
    return in;
}

QDebug operator<<(QDebug debug, const MyParamXupok& param)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "MyParamXupok(" << param.getEthCfg() << ", options: 0x"
                    << QByteArray::number(quint32(param.getServiceOptions()), 16).constData() << ')';
    return debug;
}
