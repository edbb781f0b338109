#include "core/io/myanaloginmodbusio.h"

MyAnalogInModbusIo::MyAnalogInModbusIo(QBaseModule* module, int number)
    : MyAnalogInputIo(module, number)
    , MyBaseModbusIo(module)
{
    createRegister();
    setSubTypeIo(QBaseIoDefs::SubTypeModbus);
}

MyAnalogInModbusIo::~MyAnalogInModbusIo() = default;

QList<MyBaseModbusIo::RegisterType> MyAnalogInModbusIo::getHandledZvRegTypesForLua()
{
    return {MyZvEnum::RegisterAnalogInput};
}

QList<MyBaseModbusIo::RegisterType> MyAnalogInModbusIo::getHandledZvRegTypesForLuaFromStatic() const
{
    return getHandledZvRegTypesForLua();
}

bool MyAnalogInModbusIo::answersMandatory(const RegisterType& type)
{
    switch (type) {
    case MyZvEnum::RegisterError:
    case MyZvEnum::RegisterAnalogInput:
        return true;
    default:
        return false;
    }
}

bool MyAnalogInModbusIo::getDefaultInScriptMandatory(const RegisterType& type) const
{
    if (!answersMandatory(type))
        return unhandledMandatoryType("MyAnalogInModbusIo", type);
    return true;
}

bool MyAnalogInModbusIo::getDefaultOutScriptMandatory(const RegisterType& type) const
{
    if (!answersMandatory(type))
        return unhandledMandatoryType("MyAnalogInModbusIo", type);
    return false;
}

void MyAnalogInModbusIo::createRegister()
{
    createDefaultItems(getHandledZvRegTypesForLua(), true);
}

void MyAnalogInModbusIo::serializeParam(QDataStream& out) const
{
    serializeIoParam(out);
    MyAnalogInputIo::serializeParam(out);
}

void MyAnalogInModbusIo::deSerializeParam(QDataStream& in)
{
    ModbusBlock block;
    if (!deSerializeIoParam(in, "MyAnalogInModbusIo", getIoName(false), block))
        return;
    MyAnalogInputIo::deSerializeParam(in);
    if (in.status() == QDataStream::Ok)
        applyModbusBlock(block);
}
