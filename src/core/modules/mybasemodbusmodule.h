#pragma once

#include "core/modules/qbasemodule.h"

#include <QVersionNumber>

#include <memory>

class MyParamBaseModbusModule;

// Abstract base of the Modbus devices (generic device, energy meter, HVAC
// gateway): slaves of another maker reached through a Modbus interface module.
// The Modbus I/Os of a device ask it for the slave id they are polled under.
class MyBaseModbusModule : public QBaseModule
{
public:
    ~MyBaseModbusModule() override;

    // Address of the device on its Modbus line, kept in the parameter record.
    // Without a record: a critical line, and 0 or nothing done.
    quint16 getSlaveId() const;
    void setSlaveId(quint16 slaveId);

    // Copies a whole record into the device's own.
    void setParam(const MyParamBaseModbusModule& param);
    // Null when the device has no record.
    MyParamBaseModbusModule* getParam();
    const MyParamBaseModbusModule* getParamConst() const;

protected:
    // Only the concrete devices build one, each with its own module type; each
    // creates its parameter record right after.
    MyBaseModbusModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec);
    MyBaseModbusModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                       const QVersionNumber& version);

    // Owned; deleted before the I/Os of the module part.
    std::unique_ptr<MyParamBaseModbusModule> m_param;
};
