#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseiodefs.h"
#include "core/modbus/mymodbusregitemforbus.h"
#include "core/modbus/mymodbusslaveaddritem.h"

#include <QDataStream>
#include <QList>
#include <QPair>

// What the bus-side records of one register kind of one I/O of one slave have
// in common: the I/O, the slave, the kind and the registers concerned.
class MyModbusZvBusItemBase
{
public:
    void setIo(const QBaseIoDefs::TypeIo& type, const quint32& number);
    QPair<QBaseIoDefs::TypeIo, quint32> getIo() const { return {m_ioType, m_ioNumber}; }
    void setSlaveInfo(const MyModbusSlaveAddrItem& slave) { m_slaveInfo = slave; }
    const MyModbusSlaveAddrItem& getSlaveInfo() const { return m_slaveInfo; }
    void setZvRegType(const MyZvEnum::EnumThirdPartySensorRegisterType& type) { m_zvRegType = type; }
    const MyZvEnum::EnumThirdPartySensorRegisterType& getZvRegType() const { return m_zvRegType; }

    QList<MyModbusRegItemForBus>& getModbusRegs() { return m_modbusRegs; }
    const QList<MyModbusRegItemForBus>& getModbusRegsConst() const { return m_modbusRegs; }
    void setModbusRegs(const QList<MyModbusRegItemForBus>& regs) { m_modbusRegs = regs; }
    void addModbusReg(const MyModbusRegItemForBus& reg) { m_modbusRegs.append(reg); }
    void addModbusReg(const QList<MyModbusRegItemForBus>& regs) { m_modbusRegs.append(regs); }

    bool hasRegister(MyModbusRegItem::EnumModbusRegType type, quint16 address) const;
    // True for an empty list.
    bool isInitialValueReceived() const;
    // The first register of that type and address takes the value and counts as
    // received, whatever its access; false when there is none.
    bool setRegisterValue(const MyModbusRegItem::EnumModbusRegType& type, quint16 address, quint16 value);

    // The I/O types a bus-side record accepts: those the I/O model defines.
    static bool isAcceptedIoType(qint32 raw);

protected:
    MyModbusZvBusItemBase() = default;

    // Slave, kind and registers (pair by pair, status included).
    bool sameTarget(const MyModbusZvBusItemBase& other) const;
    // Slave, kind and registers; the I/O stays.
    void assignTarget(const MyModbusZvBusItemBase& other);

    // The shared stream form: I/O type and number, slave, then the flag when
    // withFlag, then the kind, the register count and the registers. A reader
    // changes nothing unless the whole record was read and accepted; registers
    // read follow those already held.
    void write(QDataStream& out, const bool* flag) const;
    bool read(QDataStream& in, const char* recordName, bool* flag);

private:
    QBaseIoDefs::TypeIo m_ioType = QBaseIoDefs::TypeUnknown;
    quint32 m_ioNumber = 0;
    MyModbusSlaveAddrItem m_slaveInfo;
    MyZvEnum::EnumThirdPartySensorRegisterType m_zvRegType = MyZvEnum::RegisterUnknown;
    QList<MyModbusRegItemForBus> m_modbusRegs;
};
