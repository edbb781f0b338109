#include "core/io/mytormodbusio.h"

#include "core/foundation/mybytewriter.h"

MyTorModbusIo::MyTorModbusIo(QBaseModule* module, int number)
    : MyModbusIo(module, number, MyModbusIoKind::of(MyModbusIoKind::Tor))
{
}

MyTorModbusIo::~MyTorModbusIo() = default;

QList<MyBaseModbusIo::RegisterType> MyTorModbusIo::getHandledZvRegTypesForLua()
{
    return MyModbusIoKind::of(MyModbusIoKind::Tor).handled;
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
