#include "core/status/mydimiostatus.h"

#include "core/foundation/mystreamtools.h"

namespace {
constexpr qint32 DimIoStatusVersion = 2;
constexpr qint32 DimIoStatusVersionNoTime = 1;
} // namespace

MyDimIoStatus::MyDimIoStatus()
{
    // Pushes carry this record by name; it must be known before the first one is read.
    registerMetaType();
}

void MyDimIoStatus::setValue(const quint8& value)
{
    m_statusOnOffChange = (value == 0) != (m_value == 0);
    m_value = value;
}

void MyDimIoStatus::setCurrentOperatingTime(const quint32& minutes)
{
    m_currentOperatingTime = minutes;
    m_operatingTimeUsed = true;
}

void MyDimIoStatus::clear()
{
    m_value = 0;
    m_currentOperatingTime = 0;
    m_dimState = DimStates();
    m_statusOnOffChange = false;
    m_operatingTimeUsed = false;
}

MyDimIoStatus::DimState MyDimIoStatus::validateDimState(quint32 raw)
{
    switch (raw) {
    case DimStateDimming:
    case DimStateUp:
        return DimState(raw);
    default:
        return DimState(0);
    }
}

bool MyDimIoStatus::operator==(const MyDimIoStatus& other) const
{
    return m_value == other.m_value && m_dimState == other.m_dimState
        && m_currentOperatingTime == other.m_currentOperatingTime
        && m_operatingTimeUsed == other.m_operatingTimeUsed;
}

bool MyDimIoStatus::operator==(const MyDimIoStatus* other) const
{
    return other && *this == *other;
}

MyDimIoStatus& MyDimIoStatus::operator=(const MyDimIoStatus& other)
{
    if (&other == this)
        return *this;
    setValue(other.m_value);
    m_dimState = other.m_dimState;
    m_currentOperatingTime = other.m_currentOperatingTime;
    m_operatingTimeUsed = other.m_operatingTimeUsed;
    return *this;
}

MyDimIoStatus& MyDimIoStatus::operator=(const MyDimIoStatus* other)
{
    if (other)
        *this = *other;
    return *this;
}

void MyDimIoStatus::registerMetaType()
{
    if (!MyStatusRecord::registerMetaType<MyDimIoStatus>())
        return;
    MyStatusRecord::registerEnum<DimState>(metatypeName(), "DimState");
    MyStatusRecord::registerEnum<DimStates>(metatypeName(), "DimStates");
}

QDataStream& operator<<(QDataStream& out, const MyDimIoStatus& status)
{
    out << DimIoStatusVersion << status.getValue() << quint32(status.getDimStat())
        << status.getCurrentOperatingTime() << quint8(status.getOperatingTimeUsed() ? 1 : 0);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyDimIoStatus& status)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {DimIoStatusVersion,
                                                                              DimIoStatusVersionNoTime});
    if (versionRead == MyStreamTools::VersionUnknown)
        MyStatusRecord::logVersionNotHandled(MyDimIoStatus::metatypeName(), version);
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    quint8 value = 0;
    quint32 state = 0;
    quint32 minutes = 0;
    quint8 used = 0;
    in >> value >> state;
    if (version == DimIoStatusVersion)
        in >> minutes >> used;
    // A cut record would otherwise apply zeros for the missing fields.
    if (in.status() != QDataStream::Ok)
        return in;

    status.setDimStat(MyDimIoStatus::DimStates(state));
    status.setValue(value);
    if (version == DimIoStatusVersion) {
        // In this order, so the used byte has the last word over setCurrentOperatingTime.
        status.setCurrentOperatingTime(minutes);
        status.setOperatingTimeUsed(used != 0);
    }
    return in;
}
