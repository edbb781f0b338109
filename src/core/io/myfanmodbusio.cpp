#include "core/io/myfanmodbusio.h"

MyFanModbusIo::MyFanModbusIo(QBaseModule* module, int number)
    : MyModbusIo(module, number, MyModbusIoKind::of(MyModbusIoKind::Fan))
{
    setFeatureOffEnabled(false);
    setFeatureAutoEnabled(true);
    initFanSpeed(SpeedUnknown);
}

MyFanModbusIo::~MyFanModbusIo() = default;

QList<MyBaseModbusIo::RegisterType> MyFanModbusIo::getHandledZvRegTypesForLua()
{
    return MyModbusIoKind::of(MyModbusIoKind::Fan).handled;
}

bool MyFanModbusIo::setFanSpeed(const quint8& speed)
{
    if (speed == getFanSpeed() && isInitialStatusReceived())
        return false;
    // Whatever the device reports is stored, without the plain fan's checks.
    storeFanSpeed(speed, speed != SpeedOff);
    return true;
}
