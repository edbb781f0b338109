#pragma once

#include "core/io/mybasemodbusio.h"
#include "core/io/myswingio.h"

// The vanes of a Modbus air conditioner, driven through Lua scripts.
class MySwingModbusIo : public MySwingIo, public MyBaseModbusIo
{
public:
    MySwingModbusIo(QBaseModule* module, int number);
    ~MySwingModbusIo() override;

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
