#pragma once

#include "core/io/myfanio.h"
#include "core/io/mymodbusio.h"

// The fan of a Modbus air conditioner, driven through Lua scripts. It takes
// every speed its device reports, unchecked against the plain fan's settings.
class MyFanModbusIo : public MyModbusIo<MyFanIo>
{
public:
    MyFanModbusIo(QBaseModule* module, int number);
    ~MyFanModbusIo() override;

    bool setFanSpeed(const quint8& speed) override;

    static QList<RegisterType> getHandledZvRegTypesForLua();
};
