#include "core/io/mypercentinmodbusio.h"

MyPercentInModbusIo::MyPercentInModbusIo(QBaseModule* module, int number)
    : MyPercentInputIo(module, number)
    , MyBaseModbusIo(module)
{
    createRegister();
    setSubTypeIo(QBaseIoDefs::SubTypeModbus);
}

MyPercentInModbusIo::~MyPercentInModbusIo() = default;

QList<MyBaseModbusIo::RegisterType> MyPercentInModbusIo::getHandledZvRegTypesForLua()
{
    return {MyZvEnum::RegisterPercentInput};
}

QList<MyBaseModbusIo::RegisterType> MyPercentInModbusIo::getHandledZvRegTypesForLuaFromStatic() const
{
    return getHandledZvRegTypesForLua();
}

bool MyPercentInModbusIo::answersMandatory(const RegisterType& type)
{
    switch (type) {
    case MyZvEnum::RegisterError:
    case MyZvEnum::RegisterPercentInput:
        return true;
    default:
        return false;
    }
}

bool MyPercentInModbusIo::getDefaultInScriptMandatory(const RegisterType& type) const
{
    if (!answersMandatory(type))
        return unhandledMandatoryType("MyPercentInModbusIo", type);
    return true;
}

bool MyPercentInModbusIo::getDefaultOutScriptMandatory(const RegisterType& type) const
{
    if (!answersMandatory(type))
        return unhandledMandatoryType("MyPercentInModbusIo", type);
    return false;
}

void MyPercentInModbusIo::createRegister()
{
    createDefaultItems(getHandledZvRegTypesForLua(), true);
}

void MyPercentInModbusIo::serializeParam(QDataStream& out) const
{
    serializeIoParam(out);
    MyPercentInputIo::serializeParam(out);
}

void MyPercentInModbusIo::deSerializeParam(QDataStream& in)
{
    ModbusBlock block;
    if (!deSerializeIoParam(in, "MyPercentInModbusIo", getIoName(false), block))
        return;
    MyPercentInputIo::deSerializeParam(in);
    if (in.status() == QDataStream::Ok)
        applyModbusBlock(block);
}
