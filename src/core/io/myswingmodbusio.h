#pragma once

#include "core/io/myswingio.h"
#include "core/io/mymodbusio.h"

// The vanes of a Modbus air conditioner, driven through Lua scripts.
class MySwingModbusIo : public MyModbusIo<MySwingIo>
{
public:
    MySwingModbusIo(QBaseModule* module, int number);
    ~MySwingModbusIo() override;

    static QList<RegisterType> getHandledZvRegTypesForLua();
};
