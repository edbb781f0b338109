#pragma once

#include "core/io/mybasemodbusio.h"
#include "core/io/myfanio.h"

// The fan of a Modbus air conditioner, driven through Lua scripts. It takes
// every speed its device reports, unchecked against the plain fan's settings.
class MyFanModbusIo : public MyFanIo, public MyBaseModbusIo
{
public:
    MyFanModbusIo(QBaseModule* module, int number);
    ~MyFanModbusIo() override;

    void serializeParam(QDataStream& out) const override;
    void deSerializeParam(QDataStream& in) override;

    bool setFanSpeed(const quint8& speed) override;

    QList<RegisterType> getHandledZvRegTypesForLuaFromStatic() const override;
    bool getDefaultInScriptMandatory(const RegisterType& type) const override;
    bool getDefaultOutScriptMandatory(const RegisterType& type) const override;
    void createRegister() override;

    static QList<RegisterType> getHandledZvRegTypesForLua();

private:
    static bool answersMandatory(const RegisterType& type);
};
