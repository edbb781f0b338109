#include "core/params/myparamperiodicreset.h"

#include "core/foundation/mybytereader.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/mystreamtools.h"

#include <QDebug>

namespace {
constexpr qint32 PeriodicResetVersion = 1;
} // namespace

const quint8& MyParamPeriodicReset::getInterval(Granularity& granularity) const
{
    granularity = m_granularity;
    return m_value;
}

void MyParamPeriodicReset::setInterval(const quint32& value, const Granularity& granularity)
{
    m_granularity = granularity;
    // The master keeps one byte for the value.
    m_value = quint8(value & 0xFF);
}

MyParamPeriodicReset::Granularity MyParamPeriodicReset::validateGranularity(quint8 raw, bool* ok)
{
    const bool valid = raw <= GranularityYearly;
    if (ok)
        *ok = valid;
    return valid ? Granularity(raw) : GranularityUndefined;
}

QString MyParamPeriodicReset::getGranularityHumanString(const Granularity& granularity)
{
    switch (granularity) {
    case GranularityUndefined:
        return QStringLiteral("Undefined");
    case GranularityHours:
        return QStringLiteral("Hours");
    case GranularityDays:
        return QStringLiteral("Days");
    case GranularityMonths:
        return QStringLiteral("Months");
    case GranularityMinutely:
        return QStringLiteral("Minutely");
    case GranularityHourly:
        return QStringLiteral("Hourly");
    case GranularityDaily:
        return QStringLiteral("Daily");
    case GranularityMonthly:
        return QStringLiteral("Monthly");
    case GranularityWeekly:
        return QStringLiteral("Weekly");
    case GranularityYearly:
        return QStringLiteral("Yearly");
    }
    return QString();
}

bool MyParamPeriodicReset::isRepeatValueRequired(const Granularity& granularity)
{
    switch (granularity) {
    case GranularityUndefined:
    case GranularityMinutely:
    case GranularityHourly:
    case GranularityDaily:
        return false;
    default:
        return true;
    }
}

bool MyParamPeriodicReset::canCustomExecHour(const Granularity& granularity)
{
    return granularity > GranularityHourly;
}

bool MyParamPeriodicReset::operator==(const MyParamPeriodicReset& other) const
{
    Granularity mine = GranularityUndefined;
    Granularity theirs = GranularityUndefined;
    return getEnabled() == other.getEnabled()
        && getInterval(mine) == other.getInterval(theirs)
        && mine == theirs
        && getExecutionHour() == other.getExecutionHour()
        && getStoredHour() == other.getStoredHour() && getStoredMinute() == other.getStoredMinute();
}

void MyParamPeriodicReset::setExecutionHour(const QTime& hour)
{
    m_executionHour = hour;
    m_storedHour = 0xFF;
    m_storedMinute = 0xFF;
}

void MyParamPeriodicReset::setStoredExecutionHour(quint8 hour, quint8 minute)
{
    m_executionHour = QTime(hour, minute, 0, 0);
    m_storedHour = hour;
    m_storedMinute = minute;
}

quint8 MyParamPeriodicReset::getStoredHour() const
{
    return m_executionHour.isValid() ? quint8(m_executionHour.hour()) : m_storedHour;
}

quint8 MyParamPeriodicReset::getStoredMinute() const
{
    return m_executionHour.isValid() ? quint8(m_executionHour.minute()) : m_storedMinute;
}

bool MyParamPeriodicReset::operator==(const MyParamPeriodicReset* other) const
{
    return other && *this == *other;
}

MyParamPeriodicReset& MyParamPeriodicReset::operator=(const MyParamPeriodicReset* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

QString MyParamPeriodicReset::metatypeName()
{
    return QStringLiteral("MyParamPeriodicReset");
}

void MyParamPeriodicReset::registerMetaType()
{
    MyMetaType::registerType<MyParamPeriodicReset, MyMetaType::RecordFormsNoLists>("MyParamPeriodicReset");
}

QDataStream& operator<<(QDataStream& out, const MyParamPeriodicReset& param)
{
    MyParamPeriodicReset::Granularity granularity = MyParamPeriodicReset::GranularityUndefined;
    const quint8 value = param.getInterval(granularity);
    // Only hours and minutes travel; an invalid time goes out as it was read,
    // or as -1 and -1.
    out << PeriodicResetVersion << qint8(param.getEnabled() ? 1 : 0) << qint8(value)
        << qint8(granularity) << param.getStoredHour() << param.getStoredMinute();
    return out;
}

namespace {

template <typename Stream>
void readMyParamPeriodicReset(Stream& in, MyParamPeriodicReset& param)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {PeriodicResetVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myparamperiodicreset version of MyParamPeriodicReset")
            << "!! version of MyParamPeriodicReset not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return;
    quint8 enabled = 0;
    quint8 value = 0;
    quint8 rawGranularity = 0;
    quint8 hour = 0;
    quint8 minute = 0;
    in >> enabled >> value >> rawGranularity >> hour >> minute;
    if (in.status() != QDataStream::Ok)
        return;
    param.setEnabled(enabled != 0);
    // A granularity a newer master names is carried as stored.
    param.setInterval(value, MyParamPeriodicReset::Granularity(rawGranularity));
    // An hour or minute out of range gives an invalid time, as the master has
    // it; its bytes are carried.
    param.setStoredExecutionHour(hour, minute);
}

} // namespace

QDataStream& operator>>(QDataStream& in, MyParamPeriodicReset& param)
{
    readMyParamPeriodicReset(in, param);
    return in;
}

MyByteReader& operator>>(MyByteReader& in, MyParamPeriodicReset& param)
{
    readMyParamPeriodicReset(in, param);
    return in;
}
