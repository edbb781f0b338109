#pragma once

#include "core/io/mybasemodbusio.h"
#include "core/io/qtorio.h"

// A relay of a Modbus device, switched through Lua scripts.
class MyTorModbusIo : public QTorIo, public MyBaseModbusIo
{
public:
    MyTorModbusIo(QBaseModule* module, int number);
    ~MyTorModbusIo() override;

    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    // The Modbus part is read by a stream only.
    void deSerializeParam(MyByteReader& in) override;

    QList<RegisterType> getHandledZvRegTypesForLuaFromStatic() const override;
    bool getDefaultInScriptMandatory(const RegisterType& type) const override;
    bool getDefaultOutScriptMandatory(const RegisterType& type) const override;
    void createRegister() override;

    static QList<RegisterType> getHandledZvRegTypesForLua();

private:
    static bool answersMandatory(const RegisterType& type);
};
