/*
 * Gives the configuration record its assignment, comparison and stream form by adding the
 * send-on-change flag to what the base class does for slave, register kind and registers.
 */
#include "core/modbus/mymodbuszvconfigitem.h"

#include "core/status/mystatusrecord.h"

MyModbusZvConfigItem& MyModbusZvConfigItem::operator=(const MyModbusZvConfigItem& other)
{
    if (&other != this) {
        assignTarget(other);
        m_sendOnChange = other.m_sendOnChange;
    }
    return *this;
}

bool MyModbusZvConfigItem::operator==(const MyModbusZvConfigItem& other) const
{
    return m_sendOnChange == other.m_sendOnChange && sameTarget(other);
}

void MyModbusZvConfigItem::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyModbusZvConfigItem>();
}

QDataStream& operator<<(QDataStream& out, const MyModbusZvConfigItem& item)
{
    // The non-null pointer puts the flag into the stream, so the reader has to pass one too.
    item.write(out, &item.m_sendOnChange);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyModbusZvConfigItem& item)
{
    item.read(in, MyModbusZvConfigItem::metatypeName(), &item.m_sendOnChange);
    return in;
}
