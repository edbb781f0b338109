#include "core/status/mymodbusregstatus.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include <QDebug>

namespace {
constexpr qint32 ModbusRegStatusVersion = 1;
} // namespace

void MyModbusRegStatus::clear()
{
    m_zvReg = MyZvEnum::RegisterUnknown;
    m_type = MyModbusRegItem::ModbusRegTypeNone;
    m_address = 0;
    m_value = 0;
    m_error = MyModbusRegItem::MbErrorNone;
}

bool MyModbusRegStatus::operator==(const MyModbusRegStatus& other) const
{
    return m_zvReg == other.m_zvReg && m_type == other.m_type && m_address == other.m_address
        && m_value == other.m_value && m_error == other.m_error;
}

bool MyModbusRegStatus::operator==(const MyModbusRegStatus* other) const
{
    return other && *this == *other;
}

MyModbusRegStatus& MyModbusRegStatus::operator=(const MyModbusRegStatus* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

void MyModbusRegStatus::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyModbusRegStatus>();
}

QDataStream& operator<<(QDataStream& out, const MyModbusRegStatus& status)
{
    out << ModbusRegStatusVersion << qint16(status.getZvReg()) << qint8(status.getType()) << status.getAddress()
        << status.getValue() << quint8(status.getError());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyModbusRegStatus& status)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {ModbusRegStatusVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusregstatus version of MyModbusRegStatus not")
            << "!! version of MyModbusRegStatus not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    qint16 rawKind = 0;
    qint8 rawType = 0;
    quint16 address = 0;
    quint16 value = 0;
    quint8 rawError = 0;
    in >> rawKind >> rawType >> address >> value >> rawError;
    if (in.status() != QDataStream::Ok)
        return in;

    // A kind, a type or an error a newer master names is kept as it came. It
    // is no fault, so it is not put through the validators, which warn.
    status.setZvReg(MyZvEnum::EnumThirdPartySensorRegisterType(quint16(rawKind)));
    status.setType(MyModbusRegItem::EnumModbusRegType(quint8(rawType)));
    status.setAddress(address);
    status.setValue(value);
    status.setError(MyModbusRegItem::ModBusError(rawError));
    return in;
}
