#pragma once

#include "core/io/mypercentinputio.h"
#include "core/io/mymodbusio.h"

// A 0-100 % value read from a Modbus device through a Lua script.
class MyPercentInModbusIo : public MyModbusIo<MyPercentInputIo>
{
public:
    MyPercentInModbusIo(QBaseModule* module, int number);
    ~MyPercentInModbusIo() override;

    static QList<RegisterType> getHandledZvRegTypesForLua();
};
