#include "core/io/mydevicestatusmodbusio.h"

MyDeviceStatusModbusIo::MyDeviceStatusModbusIo(QBaseModule* module, int ioNumber)
    : MyModbusIo(module, ioNumber, MyModbusIoKind::of(MyModbusIoKind::DeviceStatus))
{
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
    return MyModbusIoKind::of(MyModbusIoKind::DeviceStatus).handled;
}
