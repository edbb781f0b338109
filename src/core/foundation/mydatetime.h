#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>

class QTimeZone;

// The one source of "now" for model code, so tests can fix the clock.
namespace MyDateTime {

QDateTime currentDateTime();
// The instant currentDateTime() stands for, in milliseconds since the epoch;
// unlike a local date and time, it takes no look-up of the time zone.
qint64 currentMSecsSinceEpoch();
// The local date and time of an instant that currentMSecsSinceEpoch() gave:
// what currentDateTime() gave at that instant.
QDateTime localDateTime(qint64 msecsSinceEpoch);
QDateTime currentDateTimeUtc();
QDate currentDate();

// Freezes the clock at the given moment until clearFixed() (tests only).
void setFixed(const QDateTime& now);
void clearFixed();

// While one lives, "now" in its thread is the moment of the first query made
// under it: the objects one task builds (a project being opened) all hold
// that instant, and the local time is worked out once, not for each object.
// Scopes nest; the outermost one decides the instant.
class SameInstant
{
public:
    SameInstant();
    ~SameInstant();
    SameInstant(const SameInstant&) = delete;
    SameInstant& operator=(const SameInstant&) = delete;
};

// QTimeZone::systemTimeZoneId(); under a SameInstant, asked for once.
QByteArray systemTimeZoneId();

// Whether an id has the shape of a zone id, whatever this computer's zone
// database holds: slash-separated names of letters, digits and "._+-:", none
// empty, "." or "..". A well-formed id the database lacks (a zone named after
// the database was built) is an unknown zone, not damage.
bool isWellFormedZoneId(const QByteArray& ianaId);

// The zone of an IANA id, as QTimeZone(ianaId) gives it; looked up once per
// id and thread. A non-empty id that is not well formed gives the invalid zone
// without a look-up.
QTimeZone timeZone(const QByteArray& ianaId);

} // namespace MyDateTime
