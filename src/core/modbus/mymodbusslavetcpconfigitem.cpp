#include "core/modbus/mymodbusslavetcpconfigitem.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include <QDebug>

namespace {
constexpr qint32 TcpConfigVersion = 1;
} // namespace

bool MyModbusSlaveTcpConfigItem::operator==(const MyModbusSlaveTcpConfigItem& other) const
{
    return m_ip == other.m_ip && m_port == other.m_port;
}

QDataStream& operator<<(QDataStream& out, const MyModbusSlaveTcpConfigItem& item)
{
    out << TcpConfigVersion << qint16(item.getPort());
    MyStreamTools::writeUtf8Text(out, item.getIp().toString());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyModbusSlaveTcpConfigItem& item)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {TcpConfigVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusslavetcpconfigitem version of")
            << "!! version of MyModbusSlaveTcpConfigItem not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return in;
    quint16 port = 0;
    in >> port;
    QString text;
    if (in.status() != QDataStream::Ok || !MyStreamTools::readUtf8Text(in, text))
        return in;
    // An empty or malformed text gives the null address.
    item.setPort(port);
    item.setIp(QHostAddress(text));
    return in;
}
