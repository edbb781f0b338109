#include "core/params/myethcfg.h"

#include "core/foundation/mybytereader.h"
#include "core/status/mystatusrecord.h"

#include <QIODevice>

namespace {
constexpr qint32 EthCfgVersion = 1;
} // namespace

QByteArray MyEthCfg::getRawParam() const
{
    QByteArray raw;
    QDataStream out(&raw, QIODevice::WriteOnly);
    writeFields(out);
    return raw;
}

void MyEthCfg::writeFields(QDataStream& out) const
{
    out << m_dhcp << m_address.ip() << m_address.netmask() << m_gateway << m_dns;
}

namespace MyEthCfgPrivate {

QHostAddress asDeviceReports(const QHostAddress& address)
{
    return address.isNull() ? QHostAddress(quint32(0)) : address;
}

} // namespace MyEthCfgPrivate

void MyEthCfg::clearGateway()
{
    if (!m_gateway.isNull())
        m_gateway = QHostAddress(quint32(0));
}

void MyEthCfg::clearDns()
{
    if (!m_dns.isNull())
        m_dns = QHostAddress(quint32(0));
}

bool MyEthCfg::matchesDevice(const MyEthCfg& device) const
{
    using MyEthCfgPrivate::asDeviceReports;
    return m_address == device.m_address && m_dhcp == device.m_dhcp
        && asDeviceReports(m_gateway) == asDeviceReports(device.m_gateway)
        && asDeviceReports(m_dns) == asDeviceReports(device.m_dns);
}

bool MyEthCfg::operator==(const MyEthCfg& other) const
{
    return m_address == other.m_address && m_gateway == other.m_gateway && m_dns == other.m_dns
        && m_dhcp == other.m_dhcp;
}

bool MyEthCfg::operator==(const MyEthCfg* other) const
{
    return other && *this == *other;
}

MyEthCfg& MyEthCfg::operator=(const MyEthCfg* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

void readHostAddress(MyByteReader& in, QHostAddress& address)
{
    qint8 protocol = 0;
    in >> protocol;
    switch (QAbstractSocket::NetworkLayerProtocol(protocol)) {
    case QAbstractSocket::UnknownNetworkLayerProtocol:
        address.clear();
        break;
    case QAbstractSocket::IPv4Protocol: {
        quint32 ipv4 = 0;
        in >> ipv4;
        address.setAddress(ipv4);
        break;
    }
    case QAbstractSocket::IPv6Protocol: {
        Q_IPV6ADDR ipv6;
        for (quint8& byte : ipv6.c)
            in >> byte;
        address.setAddress(ipv6);
        QString scope;
        in >> scope;
        address.setScopeId(scope);
        break;
    }
    case QAbstractSocket::AnyIPProtocol:
        address = QHostAddress::Any;
        break;
    default:
        address.clear();
        in.setStatus(QDataStream::ReadCorruptData);
        break;
    }
}

namespace {

void readHostAddressMyEthCfg(QDataStream& in, QHostAddress& address)
{
    in >> address;
}

void readHostAddressMyEthCfg(MyByteReader& in, QHostAddress& address)
{
    readHostAddress(in, address);
}

template <typename Stream>
bool readEthCfgFieldsMyEthCfg(Stream& in, MyEthCfg& cfg)
{
    bool dhcp = true;
    QHostAddress ip;
    QHostAddress netmask;
    QHostAddress gateway;
    QHostAddress dns;
    in >> dhcp;
    readHostAddressMyEthCfg(in, ip);
    readHostAddressMyEthCfg(in, netmask);
    readHostAddressMyEthCfg(in, gateway);
    readHostAddressMyEthCfg(in, dns);
    if (in.status() != QDataStream::Ok)
        return false;
    QNetworkAddressEntry entry;
    entry.setIp(ip);
    entry.setNetmask(netmask);
    cfg.setDhcpEnabled(dhcp);
    cfg.setIpAddress(entry);
    cfg.setGateway(gateway);
    cfg.setDns(dns);
    return true;
}

} // namespace

bool readEthCfgFields(QDataStream& in, MyEthCfg& cfg)
{
    return readEthCfgFieldsMyEthCfg(in, cfg);
}

bool readEthCfgFields(MyByteReader& in, MyEthCfg& cfg)
{
    return readEthCfgFieldsMyEthCfg(in, cfg);
}

QDataStream& operator<<(QDataStream& out, const MyEthCfg& cfg)
{
    out << EthCfgVersion;
    cfg.writeFields(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyEthCfg& cfg)
{
    qint32 version = 0;
    if (!MyStatusRecord::readRecordVersion(in, version, {EthCfgVersion}, "MyEthCfg"))
        return in;
    MyEthCfg read;
    if (!readEthCfgFields(in, read))
        return in;
    cfg = read;
    return in;
}

QDebug operator<<(QDebug debug, const MyEthCfg& cfg)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "MyEthCfg(DHCP: " << cfg.isDhcpEnabled()
                    << ", IP: " << cfg.getIpAddress().ip().toString().toUtf8().constData()
                    << ", netmask: " << cfg.getIpAddress().netmask().toString().toUtf8().constData()
                    << ", gateway: " << cfg.getGateway().toString().toUtf8().constData()
                    << ", DNS: " << cfg.getDns().toString().toUtf8().constData() << ')';
    return debug;
}
