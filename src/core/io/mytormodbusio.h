#pragma once

#include "core/io/mymodbusio.h"
#include "core/io/qtorio.h"

// A relay of a Modbus device, switched through Lua scripts.
class MyTorModbusIo : public MyModbusIo<QTorIo>
{
public:
    MyTorModbusIo(QBaseModule* module, int number);
    ~MyTorModbusIo() override;

    using MyModbusIo::deSerializeParam;
    using MyModbusIo::serializeParam;
    void serializeParam(MyByteWriter& out) const override;
    // The Modbus part is read by a stream only.
    void deSerializeParam(MyByteReader& in) override;

    static QList<RegisterType> getHandledZvRegTypesForLua();
};
