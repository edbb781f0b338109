#pragma once

#include "core/io/mybasemodbusio.h"
#include "core/io/mypercentinputio.h"

// A 0-100 % value read from a Modbus device through a Lua script.
class MyPercentInModbusIo : public MyPercentInputIo, public MyBaseModbusIo
{
public:
    MyPercentInModbusIo(QBaseModule* module, int number);
    ~MyPercentInModbusIo() override;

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
