#pragma once

#include <QDataStream>
#include <QHostAddress>

// Address of a Modbus TCP device.
class MyModbusSlaveTcpConfigItem
{
public:
    static constexpr quint16 DefaultPort = 502;

    MyModbusSlaveTcpConfigItem() = default;

    void setIp(const QHostAddress& address) { m_ip = address; }
    const QHostAddress& getIp() const { return m_ip; }
    void setPort(quint16 port) { m_port = port; }
    quint16 getPort() const { return m_port; }

    bool operator==(const MyModbusSlaveTcpConfigItem& other) const;
    bool operator!=(const MyModbusSlaveTcpConfigItem& other) const { return !(*this == other); }

private:
    QHostAddress m_ip;
    quint16 m_port = DefaultPort;
};

// The address travels as its text (UTF-8 with a 32-bit byte count); the null
// address as an empty text.
QDataStream& operator<<(QDataStream& out, const MyModbusSlaveTcpConfigItem& item);
QDataStream& operator>>(QDataStream& in, MyModbusSlaveTcpConfigItem& item);
