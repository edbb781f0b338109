#include "core/io/myswingmodbusio.h"

MySwingModbusIo::MySwingModbusIo(QBaseModule* module, int number)
    : MySwingIo(module, number)
    , MyBaseModbusIo(module)
{
    createRegister();
    setSubTypeIo(QBaseIoDefs::SubTypeModbus);
}

MySwingModbusIo::~MySwingModbusIo() = default;

QList<MyBaseModbusIo::RegisterType> MySwingModbusIo::getHandledZvRegTypesForLua()
{
    return {MyZvEnum::RegisterVanesPosition};
}

QList<MyBaseModbusIo::RegisterType> MySwingModbusIo::getHandledZvRegTypesForLuaFromStatic() const
{
    return getHandledZvRegTypesForLua();
}

bool MySwingModbusIo::answersMandatory(const RegisterType& type)
{
    switch (type) {
    case MyZvEnum::RegisterError:
    case MyZvEnum::RegisterVanesPosition:
        return true;
    default:
        return false;
    }
}

bool MySwingModbusIo::getDefaultInScriptMandatory(const RegisterType& type) const
{
    if (!answersMandatory(type))
        return unhandledMandatoryType("MySwingModbusIo", type);
    return true;
}

bool MySwingModbusIo::getDefaultOutScriptMandatory(const RegisterType& type) const
{
    if (!answersMandatory(type))
        return unhandledMandatoryType("MySwingModbusIo", type);
    return type == MyZvEnum::RegisterVanesPosition;
}

void MySwingModbusIo::createRegister()
{
    createDefaultItems(getHandledZvRegTypesForLua(), true);
}

void MySwingModbusIo::serializeParam(QDataStream& out) const
{
    serializeIoParam(out);
    MySwingIo::serializeParam(out);
}

void MySwingModbusIo::deSerializeParam(QDataStream& in)
{
    ModbusBlock block;
    if (!deSerializeIoParam(in, "MySwingModbusIo", getIoName(false), block))
        return;
    MySwingIo::deSerializeParam(in);
    if (in.status() == QDataStream::Ok)
        applyModbusBlock(block);
}
