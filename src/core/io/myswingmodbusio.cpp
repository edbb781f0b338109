/*
 * Ties the vane item to the Swing register kind, which also supplies the register types listed for
 * Lua.
 */
#include "core/io/myswingmodbusio.h"

MySwingModbusIo::MySwingModbusIo(QBaseModule* module, int number)
    : MyModbusIo(module, number, MyModbusIoKind::of(MyModbusIoKind::Swing))
{
}

MySwingModbusIo::~MySwingModbusIo() = default;

QList<MyBaseModbusIo::RegisterType> MySwingModbusIo::getHandledZvRegTypesForLua()
{
    return MyModbusIoKind::of(MyModbusIoKind::Swing).handled;
}
