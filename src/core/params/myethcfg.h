#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QDebug>
#include <QHostAddress>
#include <QNetworkAddressEntry>

class MyByteReader;

// IPv4 settings of one network interface: DHCP, or a fixed address with its
// netmask, gateway and DNS server. Travels in the network-configuration frames
// of masters, network masters and touch screens.
class MyEthCfg
{
public:
    MyEthCfg() = default;
    MyEthCfg(const MyEthCfg& other) = default;

    // IP and netmask together; addresses are stored unchecked.
    QNetworkAddressEntry getIpAddress() const { return m_address; }
    void setIpAddress(const QNetworkAddressEntry& entry) { m_address = entry; }
    QHostAddress getGateway() const { return m_gateway; }
    void setGateway(const QHostAddress& gateway) { m_gateway = gateway; }
    QHostAddress getDns() const { return m_dns; }
    void setDns(const QHostAddress& dns) { m_dns = dns; }
    // No gateway (DNS) is 0.0.0.0; one never set stays unset, as stored.
    void clearGateway();
    void clearDns();
    bool isDhcpEnabled() const { return m_dhcp; }
    void setDhcpEnabled(const bool& enabled) { m_dhcp = enabled; }

    // The stream form without its version: DHCP, IP, netmask, gateway, DNS.
    QByteArray getRawParam() const;
    // The same fields as written, without the version.
    void writeFields(QDataStream& out) const;

    // Whether a device reporting these settings holds this record: a device
    // reports an unset gateway or DNS as 0.0.0.0.
    bool matchesDevice(const MyEthCfg& device) const;

    bool operator==(const MyEthCfg& other) const;
    bool operator!=(const MyEthCfg& other) const { return !(*this == other); }
    bool operator==(const MyEthCfg* other) const;
    bool operator!=(const MyEthCfg* other) const { return !(*this == other); }
    MyEthCfg& operator=(const MyEthCfg& other) = default;
    MyEthCfg& operator=(const MyEthCfg* other);

private:
    QNetworkAddressEntry m_address;
    QHostAddress m_gateway;
    QHostAddress m_dns;
    bool m_dhcp = true;
};

// Reads the five fields into a settings record: false and nothing built when
// the stream failed. Shared with the records that carry the same fields.
bool readEthCfgFields(QDataStream& in, MyEthCfg& cfg);
bool readEthCfgFields(MyByteReader& in, MyEthCfg& cfg);
// The framework's address form straight from bytes: the same address, status
// and bytes taken as the framework's stream reader gives.
void readHostAddress(MyByteReader& in, QHostAddress& address);

QDataStream& operator<<(QDataStream& out, const MyEthCfg& cfg);
// The fields are consumed whatever the version; an unknown version changes
// nothing and marks the stream corrupt.
QDataStream& operator>>(QDataStream& in, MyEthCfg& cfg);
QDebug operator<<(QDebug debug, const MyEthCfg& cfg);
