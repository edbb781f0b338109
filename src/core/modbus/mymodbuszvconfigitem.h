#pragma once

#include "core/modbus/mymodbuszvbusitembase.h"

#include <QDataStream>
#include <QMetaType>
#include <QSharedPointer>

// The registers of one register kind of one I/O of one slave, with whether the
// kind's value is sent on change. Compared and assigned without the I/O: the
// configuration is the same whichever I/O carries it.
class MyModbusZvConfigItem : public MyModbusZvBusItemBase
{
public:
    MyModbusZvConfigItem() = default;
    MyModbusZvConfigItem(const MyModbusZvConfigItem& other) = default;
    // Leaves this record's I/O as it is.
    MyModbusZvConfigItem& operator=(const MyModbusZvConfigItem& other);

    void setSendOnChange(bool sendOnChange) { m_sendOnChange = sendOnChange; }
    bool getSendOnChange() const { return m_sendOnChange; }

    bool operator==(const MyModbusZvConfigItem& other) const;
    bool operator!=(const MyModbusZvConfigItem& other) const { return !(*this == other); }

    static const char* metatypeName() { return "MyModbusZvConfigItem"; }
    static void registerMetaType();

    friend QDataStream& operator<<(QDataStream& out, const MyModbusZvConfigItem& item);
    friend QDataStream& operator>>(QDataStream& in, MyModbusZvConfigItem& item);

private:
    bool m_sendOnChange = false;
};

// Version 1. A refused I/O type or register kind marks the stream corrupt; a
// reader changes nothing unless the whole record was read.
QDataStream& operator<<(QDataStream& out, const MyModbusZvConfigItem& item);
QDataStream& operator>>(QDataStream& in, MyModbusZvConfigItem& item);

Q_DECLARE_METATYPE(MyModbusZvConfigItem)
Q_DECLARE_METATYPE(MyModbusZvConfigItem*)
Q_DECLARE_METATYPE(const MyModbusZvConfigItem*)
Q_DECLARE_METATYPE(QSharedPointer<MyModbusZvConfigItem>)
