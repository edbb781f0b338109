#pragma once

#include <QDataStream>
#include <QDebug>
#include <QHostAddress>

// One IP service of a network module: kind, protocol, port and address. Held
// in the module's list of services; neither stored nor sent.
class MyEthServiceItem
{
public:
    // Kinds of service; the masters define 0 to 14 and 255.
    enum EnumService : qint32 {
        ServiceKind0 = 0,
        ServiceKind1 = 1,
        ServiceKind2 = 2,
        ServiceKind3 = 3,
        ServiceKind4 = 4,
        ServiceKind5 = 5,
        ServiceKind6 = 6,
        ServiceKind7 = 7,
        ServiceKind8 = 8,
        ServiceKind9 = 9,
        ServiceKind10 = 10,
        ServiceKind11 = 11,
        ServiceKind12 = 12,
        ServiceKind13 = 13,
        ServiceKind14 = 14,
        ServiceKind255 = 255,
    };

    // IP protocol numbers.
    enum EnumProtocol : qint32 {
        ProtocolNone = 0,
        ProtocolIcmp = 1,
        ProtocolTcp = 6,
        ProtocolUdp = 17,
    };

    MyEthServiceItem() = default;
    MyEthServiceItem(const MyEthServiceItem& other) = default;

    EnumService getService() const { return m_service; }
    void setService(const EnumService& service) { m_service = service; }
    EnumProtocol getProtocol() const { return m_protocol; }
    void setProtocol(const EnumProtocol& protocol) { m_protocol = protocol; }
    quint16 getPort() const { return m_port; }
    void setPort(const quint16& port) { m_port = port; }
    QHostAddress getIpAddress() const { return m_address; }
    void setIpAddress(const QHostAddress& address) { m_address = address; }

    // True and out set for a defined value; false and out untouched otherwise.
    static bool validateService(quint8 raw, EnumService& out);
    static bool validateProtocol(quint8 raw, EnumProtocol& out);

    bool operator==(const MyEthServiceItem& other) const;
    bool operator!=(const MyEthServiceItem& other) const { return !(*this == other); }
    bool operator==(const MyEthServiceItem* other) const;
    bool operator!=(const MyEthServiceItem* other) const { return !(*this == other); }
    MyEthServiceItem& operator=(const MyEthServiceItem& other) = default;
    MyEthServiceItem& operator=(const MyEthServiceItem* other);

private:
    EnumService m_service = ServiceKind0;
    EnumProtocol m_protocol = ProtocolNone;
    quint16 m_port = 0;
    QHostAddress m_address = QHostAddress(QHostAddress::AnyIPv4);
};

QDataStream& operator<<(QDataStream& out, const MyEthServiceItem& item);
QDataStream& operator>>(QDataStream& in, MyEthServiceItem& item);
QDebug operator<<(QDebug debug, const MyEthServiceItem& item);
