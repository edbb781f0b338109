#pragma once

#include "core/foundation/myzvenum.h"
#include "core/modbus/mymodbusregitem.h"
#include "core/status/mystatusrecord.h"

#include <QDataStream>
#include <QMetaType>

// Last value and last Modbus error of one register that a device register
// kind of a Modbus I/O uses, as the master reports them after polling it.
class MyModbusRegStatus
{
public:
    MyModbusRegStatus() = default;
    MyModbusRegStatus(const MyModbusRegStatus& other) = default;

    void setZvReg(const MyZvEnum::EnumThirdPartySensorRegisterType& zvReg) { m_zvReg = zvReg; }
    const MyZvEnum::EnumThirdPartySensorRegisterType& getZvReg() const { return m_zvReg; }
    void setType(const MyModbusRegItem::EnumModbusRegType& type) { m_type = type; }
    const MyModbusRegItem::EnumModbusRegType& getType() const { return m_type; }
    void setAddress(const quint16& address) { m_address = address; }
    const quint16& getAddress() const { return m_address; }
    void setValue(const quint16& value) { m_value = value; }
    const quint16& getValue() const { return m_value; }
    void setError(const MyModbusRegItem::ModBusError& error) { m_error = error; }
    const MyModbusRegItem::ModBusError& getError() const { return m_error; }

    // Every field to 0, so a cleared record reads "no error" where a new one
    // reads "unknown".
    void clear();

    bool operator==(const MyModbusRegStatus& other) const;
    bool operator!=(const MyModbusRegStatus& other) const { return !(*this == other); }
    bool operator==(const MyModbusRegStatus* other) const;
    bool operator!=(const MyModbusRegStatus* other) const { return !(*this == other); }
    MyModbusRegStatus& operator=(const MyModbusRegStatus& other) = default;
    MyModbusRegStatus& operator=(const MyModbusRegStatus* other);

    static const char* metatypeName() { return "MyModbusRegStatus"; }
    static void registerMetaType();

    // Bytes of one record on the stream: version, kind, type, address, value, error.
    static constexpr int StreamSize = 4 + 2 + 1 + 2 + 2 + 1;

private:
    MyZvEnum::EnumThirdPartySensorRegisterType m_zvReg = MyZvEnum::RegisterUnknown;
    MyModbusRegItem::EnumModbusRegType m_type = MyModbusRegItem::ModbusRegTypeNone;
    quint16 m_address = 0;
    quint16 m_value = 0;
    // No reading known yet.
    MyModbusRegItem::ModBusError m_error = MyModbusRegItem::MbErrorUnknown;
};

// Writes version 1: the kind in 16 bits, the type in 8 bits (an extension is
// the byte FF), address, value and error. The reader applies nothing from an
// unknown version, a short record or a refused kind, type or error.
QDataStream& operator<<(QDataStream& out, const MyModbusRegStatus& status);
QDataStream& operator>>(QDataStream& in, MyModbusRegStatus& status);

MY_DECLARE_STATUS_METATYPES(MyModbusRegStatus)
