#pragma once

#include "core/modules/qbasemodule.h"

#include <QVersionNumber>

// Abstract base of the Modbus devices (generic device, energy meter, HVAC
// gateway): slaves of another maker reached through a Modbus interface module.
// The Modbus I/Os of a device ask it for the slave id they are polled under.
class MyBaseModbusModule : public QBaseModule
{
public:
    ~MyBaseModbusModule() override;

    // Address of the device on its Modbus line.
    quint16 getSlaveId() const { return m_slaveId; }
    void setSlaveId(quint16 slaveId) { m_slaveId = slaveId; }

protected:
    // Only the concrete devices build one, each with its own module type.
    MyBaseModbusModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec);
    MyBaseModbusModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                       const QVersionNumber& version);

private:
    quint16 m_slaveId = 0;
};
