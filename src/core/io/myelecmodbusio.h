#pragma once

#include "core/io/mymodbusio.h"
#include "core/io/qelecio.h"
#include "core/status/myeleciostatus.h"

// A measuring point of a Modbus energy meter: one Lua item per meter value
// (register types 7 to 33), each read through its input script.
class MyElecModbusIo : public MyModbusIo<QElecIo>
{
public:
    MyElecModbusIo(QBaseModule* module, int number);
    ~MyElecModbusIo() override;

    static QList<RegisterType> getHandledZvRegTypesForLua();

    // Register types 7 to 33 and the meter's update flags name the same values
    // in the same order: type t is bit t - 6. Anything else gives 0, in both
    // directions (combined flags included).
    static MyElecIoStatus::UpdateElecType convertRegisterTypeToElecType(const RegisterType& type);
    static RegisterType convertElecTypeToRegisterType(const MyElecIoStatus::UpdateElecType& type);

private:
    static bool isMeterType(const RegisterType& type);
};
