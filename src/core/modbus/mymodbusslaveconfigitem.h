#pragma once

#include "core/modbus/mymodbuscomconfigitem.h"
#include "core/modbus/mymodbusslaveaddritem.h"
#include "core/modbus/mymodbuszvconfigitem.h"

#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>

// Everything the bus side knows of one Modbus slave: which it is, the register
// configurations of its I/Os and how it is reached.
class MyModbusSlaveConfigItem
{
public:
    MyModbusSlaveConfigItem() = default;

    void setSlaveInfo(const MyModbusSlaveAddrItem& slave) { m_slaveInfo = slave; }
    const MyModbusSlaveAddrItem& getSlaveInfo() const { return m_slaveInfo; }
    // Assigns as link settings do: the connection type and that type's settings.
    void setComCfg(const MyModbusComConfigItem& comCfg) { m_comCfg = comCfg; }
    const MyModbusComConfigItem& getComCfg() const { return m_comCfg; }

    QList<MyModbusZvConfigItem>& getZvRegs() { return m_zvRegs; }
    const QList<MyModbusZvConfigItem>& getZvRegsConst() const { return m_zvRegs; }
    void setZvRegs(const QList<MyModbusZvConfigItem>& regs) { m_zvRegs = regs; }
    void addZvReg(const MyModbusZvConfigItem& reg) { m_zvRegs.append(reg); }
    void addZvRegs(const QList<MyModbusZvConfigItem>& regs) { m_zvRegs.append(regs); }
    void clearZvRegs() { m_zvRegs.clear(); }

    bool operator==(const MyModbusSlaveConfigItem& other) const;
    bool operator!=(const MyModbusSlaveConfigItem& other) const { return !(*this == other); }

    static const char* metatypeName() { return "MyModbusSlaveConfigItem"; }
    static void registerMetaType();

private:
    MyModbusSlaveAddrItem m_slaveInfo;
    QList<MyModbusZvConfigItem> m_zvRegs;
    MyModbusComConfigItem m_comCfg;
};

// Version 1. A reader changes nothing unless the whole record was read: the
// slave, the whole list and the link settings are replaced together.
QDataStream& operator<<(QDataStream& out, const MyModbusSlaveConfigItem& item);
QDataStream& operator>>(QDataStream& in, MyModbusSlaveConfigItem& item);

Q_DECLARE_METATYPE(MyModbusSlaveConfigItem)
Q_DECLARE_METATYPE(MyModbusSlaveConfigItem*)
Q_DECLARE_METATYPE(const MyModbusSlaveConfigItem*)
Q_DECLARE_METATYPE(QSharedPointer<MyModbusSlaveConfigItem>)
