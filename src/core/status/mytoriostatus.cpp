#include "core/status/mytoriostatus.h"

#include "core/foundation/mystreamtools.h"

namespace {
constexpr qint32 TorIoStatusVersion = 1;
} // namespace

MyTorIoStatus::MyTorIoStatus()
{
    // Pushes carry this record by name; it must be known before the first one is read.
    registerMetaType();
}

void MyTorIoStatus::setValue(const bool& value)
{
    m_statusOnOffChange = value != m_value;
    m_value = value;
}

void MyTorIoStatus::setCurrentOperatingTime(const quint32& minutes)
{
    m_currentOperatingTime = minutes;
    m_operatingTimeUsed = true;
}

void MyTorIoStatus::clear()
{
    m_value = false;
    m_currentOperatingTime = 0;
    m_statusOnOffChange = false;
    m_operatingTimeUsed = false;
}

bool MyTorIoStatus::operator==(const MyTorIoStatus& other) const
{
    return m_value == other.m_value && m_currentOperatingTime == other.m_currentOperatingTime
        && m_operatingTimeUsed == other.m_operatingTimeUsed;
}

bool MyTorIoStatus::operator==(const MyTorIoStatus* other) const
{
    return other && *this == *other;
}

MyTorIoStatus& MyTorIoStatus::operator=(const MyTorIoStatus& other)
{
    if (&other == this)
        return *this;
    setValue(other.m_value);
    m_currentOperatingTime = other.m_currentOperatingTime;
    m_operatingTimeUsed = other.m_operatingTimeUsed;
    return *this;
}

MyTorIoStatus& MyTorIoStatus::operator=(const MyTorIoStatus* other)
{
    if (other)
        *this = *other;
    return *this;
}

void MyTorIoStatus::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyTorIoStatus>();
}

QDataStream& operator<<(QDataStream& out, const MyTorIoStatus& status)
{
    out << TorIoStatusVersion << quint8(status.getValue() ? 1 : 0) << status.getCurrentOperatingTime()
        << quint8(status.getOperatingTimeUsed() ? 1 : 0);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyTorIoStatus& status)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {TorIoStatusVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MyStatusRecord::logVersionNotHandled(MyTorIoStatus::metatypeName(), version);
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    quint8 value = 0;
    quint32 minutes = 0;
    quint8 used = 0;
    in >> value >> minutes >> used;
    // A cut record would otherwise apply zeros for the missing fields.
    if (in.status() != QDataStream::Ok)
        return in;

    // In this order, so the used byte has the last word over setCurrentOperatingTime.
    status.setValue(value != 0);
    status.setCurrentOperatingTime(minutes);
    status.setOperatingTimeUsed(used != 0);
    return in;
}
