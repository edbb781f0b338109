/*
 * Binds the analogue input to the AnalogIn entry of MyModbusIoKind, which supplies both its
 * construction and its handled register types.
 */
#include "core/io/myanaloginmodbusio.h"

MyAnalogInModbusIo::MyAnalogInModbusIo(QBaseModule* module, int number)
    : MyModbusIo(module, number, MyModbusIoKind::of(MyModbusIoKind::AnalogIn))
{
}

MyAnalogInModbusIo::~MyAnalogInModbusIo() = default;

QList<MyBaseModbusIo::RegisterType> MyAnalogInModbusIo::getHandledZvRegTypesForLua()
{
    return MyModbusIoKind::of(MyModbusIoKind::AnalogIn).handled;
}
