/*
 * Holds the registers of one register kind and moves them between memory, bus reports and streams.
 * Reported values reach a register through setRegisterValue, which tells the caller whether
 * anything changed, while isInitialValueReceived looks at the registers' own received marks. The
 * stream operators use the same fixed order of fields. The reader gathers everything in local
 * variables before it touches the item, so a failed read leaves the item as it was.
 */
#include "core/modbus/mymodbuszvitem.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/status/mymodbusregstatus.h"
#include "core/status/mystatusrecord.h"

#include <QDebug>
#include <QIODevice>

namespace {

constexpr qint32 ZvItemVersion = 1;

// The least a register takes on the stream: a version word that is not handled.
constexpr qint64 MinRegisterSize = 4;

} // namespace

MyModbusZvItem& MyModbusZvItem::operator=(const MyModbusZvItem* other)
{
    // A null pointer, or the item itself, leaves everything as it is.
    if (other && other != this)
        *this = *other;
    return *this;
}

// Access is not looked at, so a write-only register is found here although setRegisterValue passes
// over it.
bool MyModbusZvItem::hasRegister(MyModbusRegItem::EnumModbusRegType type, quint16 address) const
{
    for (const MyModbusRegItem& reg : m_modbusRegs) {
        if (reg.getModbusType() == type && reg.getAddressOffset() == address)
            return true;
    }
    return false;
}

bool MyModbusZvItem::isInitialValueReceived() const
{
    for (const MyModbusRegItem& reg : m_modbusRegs) {
        if (!reg.getInitialStatusReceived())
            return false;
    }
    return true;
}

// The first match that is not write-only decides, and later duplicates of the same type and
// address are left alone. False has two meanings: the same value and error were already stored, or
// no register matched; only the second is logged. If 7 is stored, a report of 7 with the same
// error returns false, while 7 with a different error stores both and returns true.
bool MyModbusZvItem::setRegisterValue(const MyModbusRegItem::EnumModbusRegType& type, quint16 address,
                                      quint16 value, const MyModbusRegItem::ModBusError& error)
{
    for (MyModbusRegItem& reg : m_modbusRegs) {
        if (reg.getModbusType() != type || reg.getAddressOffset() != address
            || reg.getRegisterAccess() == MyModbusRegItem::RegisterAccessWriteOnly)
            continue;
        if (reg.getLastValue() == value && reg.getLastError() == error)
            return false;
        reg.setLastValue(value);
        reg.setLastError(error);
        return true;
    }
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbuszvitem This ModBus reg not declared for")
        << "This ModBus reg not declared for" << qint32(m_zvRegType) << ": type=" << qint32(type)
        << "- addr=" << address << "- value=" << value << "- error=" << uint(error);
    return false;
}

bool MyModbusZvItem::setRegisterValue(const MyModbusRegStatus& status)
{
    return setRegisterValue(status.getType(), status.getAddress(), status.getValue(), status.getError());
}

bool MyModbusZvItem::operator==(const MyModbusZvItem& other) const
{
    // QList equality compares pair by pair with the registers' own rule, which
    // leaves their status out.
    return m_sendOnChange == other.m_sendOnChange && m_zvRegType == other.m_zvRegType
           && m_modbusRegs == other.m_modbusRegs && m_modbus2zvRetInfo == other.m_modbus2zvRetInfo
           && m_zv2modbusRetInfo == other.m_zv2modbusRetInfo;
}

bool MyModbusZvItem::operator==(const MyModbusZvItem* other) const
{
    // A null pointer compares unequal and is not dereferenced.
    return other && *this == *other;
}

void MyModbusZvItem::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyModbusZvItem>();
}

QDataStream& operator<<(QDataStream& out, const MyModbusZvItem& item)
{
    const QList<MyModbusRegItem>& regs = item.getModbusRegsConst();
    // The count goes before the registers so that the reader knows how many to take before the two
    // texts begin.
    out << ZvItemVersion << qint32(item.getZvRegType()) << qint8(item.getSendOnChange() ? 1 : 0)
        << qint32(regs.size());
    for (const MyModbusRegItem& reg : regs)
        out << reg;
    MyStreamTools::writeUtf8Text(out, item.getModbus2zvRetInfo());
    MyStreamTools::writeUtf8Text(out, item.getZv2modbusRetInfo());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyModbusZvItem& item)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {ZvItemVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbuszvitem version of MyModbusZvItem not")
            << "!! version of MyModbusZvItem not handled" << quint32(version);
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    qint32 rawType = 0;
    qint8 sendOnChange = 0;
    qint32 count = 0;
    in >> rawType >> sendOnChange >> count;
    if (in.status() != QDataStream::Ok)
        return in;

    // A register kind a newer device file names is logged and carried as
    // stored, and written back.
    bool ok = false;
    // Only the ok flag is used. The kind itself is cast from the raw number below, which is what
    // lets an unknown kind survive a load and save.
    MyZvEnum::validateEnumThirdPartySensorRegisterType(quint32(rawType), &ok);
    if (!ok)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbuszvitem Bad register kind in")
            << "Bad register kind in MyModbusZvItem" << rawType;
    const auto type = MyZvEnum::EnumThirdPartySensorRegisterType(rawType);
    if (count < 0) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbuszvitem Bad number of registers in")
            << "Bad number of registers in MyModbusZvItem" << count;
        MyStreamTools::fail(in, QDataStream::ReadCorruptData);
        return in;
    }
    // The product is taken in 64 bits because a count near the qint32 limit times 4 would overflow
    // 32 bits. A count of 1000 needs at least 4000 bytes left; with fewer, the read stops before
    // the loop builds any register.
    if (qint64(count) * MinRegisterSize > MyStreamTools::bytesLeft(in)) {
        MyStreamTools::fail(in, QDataStream::ReadPastEnd);
        return in;
    }

    QList<MyModbusRegItem> regs;
    for (qint32 i = 0; i < count; ++i) {
        MyModbusRegItem reg;
        in >> reg;
        if (in.status() != QDataStream::Ok)
            return in;
        regs.append(reg);
    }

    QString modbus2zv;
    if (!MyStreamTools::readUtf8Text(in, modbus2zv))
        return in;
    QString zv2modbus;
    if (!MyStreamTools::readUtf8Text(in, zv2modbus))
        return in;

    // Registers read follow those already held: owners read into a new set.
    item.setZvRegType(type);
    // Any non-zero byte counts as true.
    item.setSendOnChange(sendOnChange != 0);
    item.addModbusReg(regs);
    item.setModbus2zvRetInfo(modbus2zv);
    item.setZv2modbusRetInfo(zv2modbus);
    return in;
}
