#pragma once

#include "core/modbus/mymodbusslaveserialconfigitem.h"
#include "core/modbus/mymodbusslavetcpconfigitem.h"

#include <QDataStream>

// How a Modbus slave is reached. Both kinds of settings are always held; the
// connection type says which one is in force, the other keeps its values.
class MyModbusComConfigItem
{
public:
    enum ConnectionType : quint8 {
        ConnectionNone = 0,
        ConnectionSerial = 1,
        ConnectionTcp = 2,
    };

    MyModbusComConfigItem() = default;
    MyModbusComConfigItem(const MyModbusComConfigItem& other) = default;
    // Copies the connection type and only the settings of that type.
    MyModbusComConfigItem& operator=(const MyModbusComConfigItem& other);

    void setComConfig(const MyModbusSlaveSerialConfigItem& serial);
    void setComConfig(const MyModbusSlaveTcpConfigItem& tcp);
    quint8 getConnectionType() const { return m_connectionType; }

    // Callers test the connection type first. Asked for the wrong kind, these
    // log a warning and give the settings of that kind held in the record.
    const MyModbusSlaveSerialConfigItem& getComSerialConfig() const;
    const MyModbusSlaveTcpConfigItem& getComTcpConfig() const;

    // Accepts 0 to 2, fallback 0; ok may be null.
    static ConnectionType validateConnectionType(const quint8& raw, bool* ok = nullptr);

    // Equal types, and equal settings of that type for serial and TCP links.
    bool operator==(const MyModbusComConfigItem& other) const;
    bool operator!=(const MyModbusComConfigItem& other) const { return !(*this == other); }

private:
    quint8 m_connectionType = ConnectionNone;
    MyModbusSlaveSerialConfigItem m_serial;
    MyModbusSlaveTcpConfigItem m_tcp;
};

QDataStream& operator<<(QDataStream& out, const MyModbusComConfigItem& item);
// A refused connection type or a failed inner record marks the stream corrupt
// and changes nothing; a type-0 record changes nothing either.
QDataStream& operator>>(QDataStream& in, MyModbusComConfigItem& item);
