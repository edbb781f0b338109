#pragma once

#include <QDataStream>
#include <QMetaType>
#include <QSharedPointer>
#include <QtGlobal>

// A Modbus module of the installation, by its absolute address, and the slave id
// of the device behind it on its Modbus link.
class MyModbusSlaveAddrItem
{
public:
    MyModbusSlaveAddrItem() = default;

    void setZvAbsAddr(const quint32& address) { m_zvAbsAddr = address; }
    const quint32& getZvAbsAddr() const { return m_zvAbsAddr; }
    void setMbSlaveId(const quint16& slaveId) { m_mbSlaveId = slaveId; }
    const quint16& getMbSlaveId() const { return m_mbSlaveId; }

    bool operator==(const MyModbusSlaveAddrItem& other) const;
    bool operator!=(const MyModbusSlaveAddrItem& other) const { return !(*this == other); }

    static const char* metatypeName() { return "MyModbusSlaveAddrItem"; }
    static void registerMetaType();

private:
    quint32 m_zvAbsAddr = 0;
    quint16 m_mbSlaveId = 0;
};

// Version 1; a reader changes nothing unless the whole record was read.
QDataStream& operator<<(QDataStream& out, const MyModbusSlaveAddrItem& item);
QDataStream& operator>>(QDataStream& in, MyModbusSlaveAddrItem& item);

Q_DECLARE_METATYPE(MyModbusSlaveAddrItem)
Q_DECLARE_METATYPE(MyModbusSlaveAddrItem*)
Q_DECLARE_METATYPE(const MyModbusSlaveAddrItem*)
Q_DECLARE_METATYPE(QSharedPointer<MyModbusSlaveAddrItem>)
