#pragma once

#include "core/io/mybasemodbusio.h"
#include "core/io/myanaloginputio.h"

// A free analogue value read from a Modbus device through a Lua script.
class MyAnalogInModbusIo : public MyAnalogInputIo, public MyBaseModbusIo
{
public:
    MyAnalogInModbusIo(QBaseModule* module, int number);
    ~MyAnalogInModbusIo() override;

    void serializeParam(QDataStream& out) const override;
    void deSerializeParam(QDataStream& in) override;

    QList<RegisterType> getHandledZvRegTypesForLuaFromStatic() const override;
    bool getDefaultInScriptMandatory(const RegisterType& type) const override;
    bool getDefaultOutScriptMandatory(const RegisterType& type) const override;
    void createRegister() override;

    static QList<RegisterType> getHandledZvRegTypesForLua();

private:
    static bool answersMandatory(const RegisterType& type);
};
