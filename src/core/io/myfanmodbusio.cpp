#include "core/io/myfanmodbusio.h"

MyFanModbusIo::MyFanModbusIo(QBaseModule* module, int number)
    : MyFanIo(module, number)
    , MyBaseModbusIo(module)
{
    createRegister();
    setSubTypeIo(QBaseIoDefs::SubTypeModbus);
    setFeatureOffEnabled(false);
    setFeatureAutoEnabled(true);
    initFanSpeed(SpeedUnknown);
}

MyFanModbusIo::~MyFanModbusIo() = default;

QList<MyBaseModbusIo::RegisterType> MyFanModbusIo::getHandledZvRegTypesForLua()
{
    return {MyZvEnum::RegisterFanSpeed};
}

QList<MyBaseModbusIo::RegisterType> MyFanModbusIo::getHandledZvRegTypesForLuaFromStatic() const
{
    return getHandledZvRegTypesForLua();
}

bool MyFanModbusIo::answersMandatory(const RegisterType& type)
{
    switch (type) {
    case MyZvEnum::RegisterError:
    case MyZvEnum::RegisterFanSpeed:
        return true;
    default:
        return false;
    }
}

bool MyFanModbusIo::getDefaultInScriptMandatory(const RegisterType& type) const
{
    if (!answersMandatory(type))
        return unhandledMandatoryType("MyFanModbusIo", type);
    return true;
}

bool MyFanModbusIo::getDefaultOutScriptMandatory(const RegisterType& type) const
{
    if (!answersMandatory(type))
        return unhandledMandatoryType("MyFanModbusIo", type);
    return type == MyZvEnum::RegisterFanSpeed;
}

void MyFanModbusIo::createRegister()
{
    createDefaultItems(getHandledZvRegTypesForLua(), true);
}

void MyFanModbusIo::serializeParam(QDataStream& out) const
{
    serializeIoParam(out);
    MyFanIo::serializeParam(out);
}

void MyFanModbusIo::deSerializeParam(QDataStream& in)
{
    ModbusBlock block;
    if (!deSerializeIoParam(in, "MyFanModbusIo", getIoName(false), block))
        return;
    MyFanIo::deSerializeParam(in);
    if (in.status() == QDataStream::Ok)
        applyModbusBlock(block);
}

bool MyFanModbusIo::setFanSpeed(const quint8& speed)
{
    if (speed == getFanSpeed() && isInitialStatusReceived())
        return false;
    // Whatever the device reports is stored, without the plain fan's checks.
    storeFanSpeed(speed, speed != SpeedOff);
    return true;
}
