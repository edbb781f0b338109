#include "core/params/myethserviceitem.h"

#include "core/status/mystatusrecord.h"

namespace {
constexpr qint32 EthServiceVersion = 1;
constexpr quint8 LastNumberedService = 14;
} // namespace

bool MyEthServiceItem::validateService(quint8 raw, EnumService& out)
{
    if (raw > LastNumberedService && raw != ServiceKind255)
        return false;
    out = EnumService(raw);
    return true;
}

bool MyEthServiceItem::validateProtocol(quint8 raw, EnumProtocol& out)
{
    bool ok = false;
    const EnumProtocol protocol = MyStatusRecord::validateEnum(
        raw, {ProtocolNone, ProtocolIcmp, ProtocolTcp, ProtocolUdp}, ProtocolNone, &ok);
    if (ok)
        out = protocol;
    return ok;
}

bool MyEthServiceItem::operator==(const MyEthServiceItem& other) const
{
    return m_service == other.m_service && m_address == other.m_address && m_port == other.m_port
        && m_protocol == other.m_protocol;
}

bool MyEthServiceItem::operator==(const MyEthServiceItem* other) const
{
    return other && *this == *other;
}

MyEthServiceItem& MyEthServiceItem::operator=(const MyEthServiceItem* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

QDataStream& operator<<(QDataStream& out, const MyEthServiceItem& item)
{
    out << EthServiceVersion << qint32(item.getService()) << qint32(item.getProtocol()) << qint16(item.getPort())
        << item.getIpAddress();
    return out;
}

QDataStream& operator>>(QDataStream& in, MyEthServiceItem& item)
{
    qint32 version = 0;
    if (!MyStatusRecord::readRecordVersion(in, version, {EthServiceVersion}, "MyEthServiceItem"))
        return in;
    qint32 service = 0;
    qint32 protocol = 0;
    quint16 port = 0;
    QHostAddress address;
    in >> service >> protocol >> port >> address;
    if (in.status() != QDataStream::Ok)
        return in;
    // Unchecked, as the module's services are.
    item.setService(MyEthServiceItem::EnumService(service));
    item.setProtocol(MyEthServiceItem::EnumProtocol(protocol));
    item.setPort(port);
    item.setIpAddress(address);
    return in;
}

QDebug operator<<(QDebug debug, const MyEthServiceItem& item)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "MyEthServiceItem(service: " << int(item.getService())
                    << ", protocol: " << int(item.getProtocol()) << ", port: " << item.getPort()
                    << ", address: " << item.getIpAddress().toString().toUtf8().constData() << ')';
    return debug;
}
