#pragma once

#include "core/io/myanaloginputio.h"
#include "core/io/mymodbusio.h"

// A free analogue value read from a Modbus device through a Lua script.
class MyAnalogInModbusIo : public MyModbusIo<MyAnalogInputIo>
{
public:
    MyAnalogInModbusIo(QBaseModule* module, int number);
    ~MyAnalogInModbusIo() override;

    static QList<RegisterType> getHandledZvRegTypesForLua();
};
