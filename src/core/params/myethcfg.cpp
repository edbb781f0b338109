#include "core/params/myethcfg.h"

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

bool readEthCfgFields(QDataStream& in, MyEthCfg& cfg)
{
    bool dhcp = true;
    QHostAddress ip;
    QHostAddress netmask;
    QHostAddress gateway;
    QHostAddress dns;
    in >> dhcp >> ip >> netmask >> gateway >> dns;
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
