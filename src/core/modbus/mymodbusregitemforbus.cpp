#include "core/modbus/mymodbusregitemforbus.h"

#include "core/foundation/mylogrepeats.h"
#include "core/status/mystatusrecord.h"

#include <QDebug>

namespace MyModbusRegItemForBusStream {
constexpr qint32 Version = 1;
} // namespace MyModbusRegItemForBusStream

bool MyModbusRegItemForBus::operator==(const MyModbusRegItemForBus& other) const
{
    return getInitialStatusReceived() == other.getInitialStatusReceived() && getLastValue() == other.getLastValue()
           && MyModbusRegItem::operator==(other);
}

void MyModbusRegItemForBus::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyModbusRegItemForBus>();
}

QDataStream& operator<<(QDataStream& out, const MyModbusRegItemForBus& item)
{
    out << MyModbusRegItemForBusStream::Version << qint8(item.getInitialStatusReceived() ? 1 : 0)
        << qint16(item.getLastValue()) << static_cast<const MyModbusRegItem&>(item);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyModbusRegItemForBus& item)
{
    qint32 version = 0;
    // The base record's name: both share one layout history.
    if (!MyStatusRecord::readRecordVersion(in, version, {MyModbusRegItemForBusStream::Version}, "MyModBusRegItem"))
        return in;
    qint8 received = 0;
    quint16 value = 0;
    in >> received >> value;
    if (in.status() != QDataStream::Ok)
        return in;

    MyModbusRegItem definition(item);
    in >> definition;
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusregitemforbus Unable to perform")
            << "Unable to perform MyModbusRegItemForBus::operator>>() for setUserDescription" << in.status();
        return in;
    }
    static_cast<MyModbusRegItem&>(item) = definition;
    // setLastValue marks the register received: a stored false stays false.
    item.setLastValue(value);
    item.setInitialStatusReceived(received != 0);
    return in;
}
