#pragma once

#include "core/modbus/mymodbusregitem.h"

#include <QDataStream>
#include <QMetaType>
#include <QSharedPointer>

// A register as the bus side holds it: its stream form also carries whether the
// initial value came and the last value.
class MyModbusRegItemForBus : public MyModbusRegItem
{
public:
    MyModbusRegItemForBus() = default;
    explicit MyModbusRegItemForBus(const MyModbusRegItem& reg) : MyModbusRegItem(reg) {}

    // The definition, the received flag and the last value; the last error
    // takes no part.
    bool operator==(const MyModbusRegItemForBus& other) const;
    bool operator!=(const MyModbusRegItemForBus& other) const { return !(*this == other); }

    static const char* metatypeName() { return "MyModbusRegItemForBus"; }
    static void registerMetaType();
};

// Version 1; a reader changes nothing unless the whole record was read.
QDataStream& operator<<(QDataStream& out, const MyModbusRegItemForBus& item);
QDataStream& operator>>(QDataStream& in, MyModbusRegItemForBus& item);

Q_DECLARE_METATYPE(MyModbusRegItemForBus)
Q_DECLARE_METATYPE(MyModbusRegItemForBus*)
Q_DECLARE_METATYPE(const MyModbusRegItemForBus*)
Q_DECLARE_METATYPE(QSharedPointer<MyModbusRegItemForBus>)
