#include "core/io/mypercentinmodbusio.h"

MyPercentInModbusIo::MyPercentInModbusIo(QBaseModule* module, int number)
    : MyModbusIo(module, number, MyModbusIoKind::of(MyModbusIoKind::PercentIn))
{
}

MyPercentInModbusIo::~MyPercentInModbusIo() = default;

QList<MyBaseModbusIo::RegisterType> MyPercentInModbusIo::getHandledZvRegTypesForLua()
{
    return MyModbusIoKind::of(MyModbusIoKind::PercentIn).handled;
}
