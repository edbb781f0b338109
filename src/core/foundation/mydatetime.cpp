#include "core/foundation/mydatetime.h"

#include <QHash>
#include <QTimeZone>

namespace {

QDateTime g_fixedNow; // invalid while the real clock is used

// The instant of this thread's outermost SameInstant, taken at its first query.
struct SameInstantState
{
    int depth = 0;
    qint64 msecs = 0;
    bool taken = false;
    QDateTime local;
    QDateTime utc;
    QByteArray systemZone;
};

thread_local SameInstantState t_sameInstant;

qint64 sharedInstantMSecs()
{
    if (!t_sameInstant.taken) {
        t_sameInstant.msecs = QDateTime::currentMSecsSinceEpoch();
        t_sameInstant.taken = true;
    }
    return t_sameInstant.msecs;
}

} // namespace

namespace MyDateTime {

QDateTime currentDateTime()
{
    if (g_fixedNow.isValid())
        return g_fixedNow.toLocalTime();
    if (t_sameInstant.depth == 0)
        return QDateTime::currentDateTime();
    // The framework's currentDateTime(), of the shared instant.
    if (!t_sameInstant.local.isValid())
        t_sameInstant.local = QDateTime::fromMSecsSinceEpoch(sharedInstantMSecs(), Qt::LocalTime);
    return t_sameInstant.local;
}

qint64 currentMSecsSinceEpoch()
{
    if (g_fixedNow.isValid())
        return g_fixedNow.toMSecsSinceEpoch();
    if (t_sameInstant.depth == 0)
        return QDateTime::currentMSecsSinceEpoch();
    return sharedInstantMSecs();
}

QDateTime localDateTime(qint64 msecsSinceEpoch)
{
    // The shared instant's local date and time are made once.
    if (!g_fixedNow.isValid() && t_sameInstant.depth > 0 && t_sameInstant.taken
        && msecsSinceEpoch == t_sameInstant.msecs) {
        if (!t_sameInstant.local.isValid())
            t_sameInstant.local = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::LocalTime);
        return t_sameInstant.local;
    }
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::LocalTime);
}

QDateTime currentDateTimeUtc()
{
    if (g_fixedNow.isValid())
        return g_fixedNow.toUTC();
    if (t_sameInstant.depth == 0)
        return QDateTime::currentDateTimeUtc();
    if (!t_sameInstant.utc.isValid())
        t_sameInstant.utc = QDateTime::fromMSecsSinceEpoch(sharedInstantMSecs(), Qt::UTC);
    return t_sameInstant.utc;
}

QDate currentDate()
{
    return currentDateTime().date();
}

void setFixed(const QDateTime& now)
{
    g_fixedNow = now;
}

void clearFixed()
{
    g_fixedNow = QDateTime();
}

SameInstant::SameInstant()
{
    ++t_sameInstant.depth;
}

SameInstant::~SameInstant()
{
    if (--t_sameInstant.depth == 0)
        t_sameInstant = SameInstantState();
}

QByteArray systemTimeZoneId()
{
    if (t_sameInstant.depth == 0)
        return QTimeZone::systemTimeZoneId();
    if (t_sameInstant.systemZone.isNull())
        t_sameInstant.systemZone = QTimeZone::systemTimeZoneId();
    return t_sameInstant.systemZone;
}

bool isWellFormedZoneId(const QByteArray& ianaId)
{
    // Far longer than any zone name, short enough for a log line.
    constexpr int MaxZoneIdLength = 128;
    if (ianaId.isEmpty() || ianaId.size() > MaxZoneIdLength)
        return false;
    int sectionStart = 0;
    for (int i = 0; i <= ianaId.size(); ++i) {
        if (i == ianaId.size() || ianaId.at(i) == '/') {
            const int length = i - sectionStart;
            if (length == 0 || (length <= 2 && ianaId.mid(sectionStart, length) == QByteArray(length, '.')))
                return false;
            sectionStart = i + 1;
            continue;
        }
        const char c = ianaId.at(i);
        const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '.' && c != '_' && c != '+' && c != '-' && c != ':')
            return false;
    }
    return true;
}

QTimeZone timeZone(const QByteArray& ianaId)
{
    // Ids come from project files and peers: a bounded cache.
    constexpr int MaxZones = 64;
    thread_local QHash<QByteArray, QTimeZone> zones;
    // The framework reads an id up to its first zero, and opens the zone
    // database's file of that name: only a well-formed id is looked up (an
    // empty one names the system's zone, as the framework has it).
    if (!ianaId.isEmpty() && !isWellFormedZoneId(ianaId))
        return QTimeZone();
    const auto found = zones.constFind(ianaId);
    if (found != zones.constEnd())
        return found.value();
    if (zones.size() >= MaxZones)
        zones.clear();
    const QTimeZone zone(ianaId);
    zones.insert(ianaId, zone);
    return zone;
}

} // namespace MyDateTime
