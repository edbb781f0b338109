/*
 * Gives the bus record its comparison and stream form on top of the base class, with the I/O
 * counted in the comparison.
 */
#include "core/modbus/mymodbuszvitemforbus.h"

#include "core/status/mystatusrecord.h"

bool MyModbusZvItemForBus::operator==(const MyModbusZvItemForBus& other) const
{
    return getIo() == other.getIo() && sameTarget(other);
}

void MyModbusZvItemForBus::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyModbusZvItemForBus>();
}

QDataStream& operator<<(QDataStream& out, const MyModbusZvItemForBus& item)
{
    // The null pointer leaves the flag out of the stream.
    item.write(out, nullptr);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyModbusZvItemForBus& item)
{
    item.read(in, MyModbusZvItemForBus::metatypeName(), nullptr);
    return in;
}
