#pragma once

#include "core/foundation/myzvenum.h"
#include "core/modbus/mymodbusregitem.h"

#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

class MyModbusRegStatus;

// The Modbus side of one device register kind of a Modbus I/O: the registers the
// kind's two scripts read and write, with the last value and error of each.
class MyModbusZvItem
{
public:
    MyModbusZvItem() = default;
    MyModbusZvItem(const MyModbusZvItem&) = default;
    MyModbusZvItem& operator=(const MyModbusZvItem&) = default;
    MyModbusZvItem& operator=(const MyModbusZvItem* other);

    void setSendOnChange(bool sendOnChange) { m_sendOnChange = sendOnChange; }
    bool getSendOnChange() const { return m_sendOnChange; }
    void setZvRegType(const MyZvEnum::EnumThirdPartySensorRegisterType& type) { m_zvRegType = type; }
    const MyZvEnum::EnumThirdPartySensorRegisterType& getZvRegType() const { return m_zvRegType; }

    // What the input script (Modbus values to the kind's value) must return.
    void setModbus2zvRetInfo(const QString& info) { m_modbus2zvRetInfo = info; }
    const QString& getModbus2zvRetInfo() const { return m_modbus2zvRetInfo; }
    // What the output script (the kind's value to Modbus values) must return.
    void setZv2modbusRetInfo(const QString& info) { m_zv2modbusRetInfo = info; }
    const QString& getZv2modbusRetInfo() const { return m_zv2modbusRetInfo; }

    QList<MyModbusRegItem>& getModbusRegs() { return m_modbusRegs; }
    const QList<MyModbusRegItem>& getModbusRegsConst() const { return m_modbusRegs; }
    void setModbusRegs(const QList<MyModbusRegItem>& regs) { m_modbusRegs = regs; }
    void addModbusReg(const MyModbusRegItem& reg) { m_modbusRegs.append(reg); }
    void addModbusReg(const QList<MyModbusRegItem>& regs) { m_modbusRegs.append(regs); }

    bool hasRegister(MyModbusRegItem::EnumModbusRegType type, quint16 address) const;
    // True for an empty list.
    bool isInitialValueReceived() const;

    // Stores what the master reported for one register (write-only registers are
    // never read, so never match). True when the register's status changed.
    bool setRegisterValue(const MyModbusRegItem::EnumModbusRegType& type, quint16 address, quint16 value,
                          const MyModbusRegItem::ModBusError& error);
    // The status record's own register kind is not consulted.
    bool setRegisterValue(const MyModbusRegStatus& status);

    bool operator==(const MyModbusZvItem& other) const;
    bool operator!=(const MyModbusZvItem& other) const { return !(*this == other); }
    bool operator==(const MyModbusZvItem* other) const;
    bool operator!=(const MyModbusZvItem* other) const { return !(*this == other); }

    static const char* metatypeName() { return "MyModbusZvItem"; }
    static void registerMetaType();

private:
    bool m_sendOnChange = false;
    MyZvEnum::EnumThirdPartySensorRegisterType m_zvRegType = MyZvEnum::RegisterUnknown;
    QList<MyModbusRegItem> m_modbusRegs;
    QString m_modbus2zvRetInfo;
    QString m_zv2modbusRetInfo;
};

// Version 1; a reader leaves the set unchanged unless the whole record was read
// and accepted.
QDataStream& operator<<(QDataStream& out, const MyModbusZvItem& item);
QDataStream& operator>>(QDataStream& in, MyModbusZvItem& item);

Q_DECLARE_METATYPE(MyModbusZvItem)
Q_DECLARE_METATYPE(MyModbusZvItem*)
Q_DECLARE_METATYPE(const MyModbusZvItem*)
Q_DECLARE_METATYPE(QSharedPointer<MyModbusZvItem>)
