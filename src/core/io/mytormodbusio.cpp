#include "core/io/mytormodbusio.h"

#include "core/foundation/mybytewriter.h"

MyTorModbusIo::MyTorModbusIo(QBaseModule* module, int number)
    : QTorIo(module, number)
    , MyBaseModbusIo(module)
{
    createRegister();
    setSubTypeIo(QBaseIoDefs::SubTypeModbus);
}

MyTorModbusIo::~MyTorModbusIo() = default;

QList<MyBaseModbusIo::RegisterType> MyTorModbusIo::getHandledZvRegTypesForLua()
{
    return {MyZvEnum::RegisterRelayState};
}

QList<MyBaseModbusIo::RegisterType> MyTorModbusIo::getHandledZvRegTypesForLuaFromStatic() const
{
    return getHandledZvRegTypesForLua();
}

bool MyTorModbusIo::answersMandatory(const RegisterType& type)
{
    switch (type) {
    case MyZvEnum::RegisterError:
    case MyZvEnum::RegisterRelayState:
        return true;
    default:
        return false;
    }
}

bool MyTorModbusIo::getDefaultInScriptMandatory(const RegisterType& type) const
{
    if (!answersMandatory(type))
        return unhandledMandatoryType("MyTorModbusIo", type);
    return true;
}

bool MyTorModbusIo::getDefaultOutScriptMandatory(const RegisterType& type) const
{
    if (!answersMandatory(type))
        return unhandledMandatoryType("MyTorModbusIo", type);
    return type == MyZvEnum::RegisterRelayState;
}

void MyTorModbusIo::createRegister()
{
    createDefaultItems(getHandledZvRegTypesForLua(), true);
}

void MyTorModbusIo::serializeParam(QDataStream& out) const
{
    serializeIoParam(out);
    QTorIo::serializeParam(out);
}

// The modbus block only a stream writes.
void MyTorModbusIo::serializeParam(MyByteWriter& out) const
{
    serializeParamThroughStream(out);
}

void MyTorModbusIo::deSerializeParam(MyByteReader& in)
{
    QBaseIo::deSerializeParam(in);
}

void MyTorModbusIo::deSerializeParam(QDataStream& in)
{
    ModbusBlock block;
    if (!deSerializeIoParam(in, "MyTorModbusIo", getIoName(false), block))
        return;
    QTorIo::deSerializeParam(in);
    if (in.status() == QDataStream::Ok)
        applyModbusBlock(block);
}
