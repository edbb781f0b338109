#pragma once

#include "core/modbus/mymodbuszvbusitembase.h"

#include <QDataStream>
#include <QMetaType>
#include <QSharedPointer>

// The registers of one register kind of one I/O of one slave.
class MyModbusZvItemForBus : public MyModbusZvBusItemBase
{
public:
    MyModbusZvItemForBus() = default;

    // Every field, the I/O included.
    bool operator==(const MyModbusZvItemForBus& other) const;
    bool operator!=(const MyModbusZvItemForBus& other) const { return !(*this == other); }

    static const char* metatypeName() { return "MyModbusZvItemForBus"; }
    static void registerMetaType();

    friend QDataStream& operator<<(QDataStream& out, const MyModbusZvItemForBus& item);
    friend QDataStream& operator>>(QDataStream& in, MyModbusZvItemForBus& item);
};

// Version 1. A refused I/O type or register kind marks the stream corrupt; a
// reader changes nothing unless the whole record was read.
QDataStream& operator<<(QDataStream& out, const MyModbusZvItemForBus& item);
QDataStream& operator>>(QDataStream& in, MyModbusZvItemForBus& item);

Q_DECLARE_METATYPE(MyModbusZvItemForBus)
Q_DECLARE_METATYPE(MyModbusZvItemForBus*)
Q_DECLARE_METATYPE(const MyModbusZvItemForBus*)
Q_DECLARE_METATYPE(QSharedPointer<MyModbusZvItemForBus>)
