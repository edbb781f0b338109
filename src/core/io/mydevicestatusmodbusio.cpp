#include "core/io/mydevicestatusmodbusio.h"

MyDeviceStatusModbusIo::MyDeviceStatusModbusIo(QBaseModule* module, int ioNumber)
    : MyDeviceStatusIo(module, ioNumber)
    , MyBaseModbusIo(module)
{
    createRegister();
    setSubTypeIo(QBaseIoDefs::SubTypeModbus);
}

MyDeviceStatusModbusIo::~MyDeviceStatusModbusIo() = default;

void MyDeviceStatusModbusIo::setFeatureVersionEnabled(bool) {}

void MyDeviceStatusModbusIo::setFeatureSerialEnabled(bool) {}

void MyDeviceStatusModbusIo::setFeatureErrorEnabled(bool) {}

bool MyDeviceStatusModbusIo::getFeatureVersionEnabled() const
{
    return hasRegister(MyZvEnum::RegisterVersion);
}

bool MyDeviceStatusModbusIo::getFeatureSerialEnabled() const
{
    return hasRegister(MyZvEnum::RegisterSerialNumber);
}

bool MyDeviceStatusModbusIo::getFeatureErrorEnabled() const
{
    return true;
}

void MyDeviceStatusModbusIo::storeFeatureFlags()
{
    MyDeviceStatusIo::setFeatureVersionEnabled(hasRegister(MyZvEnum::RegisterVersion));
    MyDeviceStatusIo::setFeatureSerialEnabled(hasRegister(MyZvEnum::RegisterSerialNumber));
    MyDeviceStatusIo::setFeatureErrorEnabled(hasRegister(MyZvEnum::RegisterError));
}

void MyDeviceStatusModbusIo::setRegisterList(const QList<MyLuaModbusItem>& items)
{
    MyBaseModbusIo::setRegisterList(items);
    storeFeatureFlags();
}

void MyDeviceStatusModbusIo::setRegisterList(const LuaItemRefList& items)
{
    MyBaseModbusIo::setRegisterList(items);
    storeFeatureFlags();
}

QList<MyBaseModbusIo::RegisterType> MyDeviceStatusModbusIo::getHandledZvRegTypesForLua()
{
    return {MyZvEnum::RegisterError, MyZvEnum::RegisterVersion, MyZvEnum::RegisterSerialNumber};
}

QList<MyBaseModbusIo::RegisterType> MyDeviceStatusModbusIo::getHandledZvRegTypesForLuaFromStatic() const
{
    return getHandledZvRegTypesForLua();
}

bool MyDeviceStatusModbusIo::answersMandatory(const RegisterType& type)
{
    switch (type) {
    case MyZvEnum::RegisterError:
    case MyZvEnum::RegisterVersion:
    case MyZvEnum::RegisterSerialNumber:
        return true;
    default:
        return false;
    }
}

bool MyDeviceStatusModbusIo::getDefaultInScriptMandatory(const RegisterType& type) const
{
    if (!answersMandatory(type))
        return unhandledMandatoryType("MyDeviceStatusModbusIo", type);
    return true;
}

bool MyDeviceStatusModbusIo::getDefaultOutScriptMandatory(const RegisterType& type) const
{
    if (!answersMandatory(type))
        return unhandledMandatoryType("MyDeviceStatusModbusIo", type);
    return false;
}

void MyDeviceStatusModbusIo::createRegister()
{
    // The serial number item is added by the editor when the device has one;
    // the status texts carry no register description.
    createDefaultItems({MyZvEnum::RegisterError, MyZvEnum::RegisterVersion}, false);
}

void MyDeviceStatusModbusIo::serializeParam(QDataStream& out) const
{
    serializeIoParam(out);
    MyDeviceStatusIo::serializeParam(out);
}

void MyDeviceStatusModbusIo::deSerializeParam(QDataStream& in)
{
    ModbusBlock block;
    if (!deSerializeIoParam(in, "MyDeviceStatusModbusIo", getIoName(false), block))
        return;
    MyDeviceStatusIo::deSerializeParam(in);
    if (in.status() == QDataStream::Ok)
        applyModbusBlock(block);
}
