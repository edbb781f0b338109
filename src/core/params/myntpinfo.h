#pragma once

#include "core/foundation/mystreamtools.h"

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

// Time synchronisation of a master: NTP on or off, the installation's IANA time
// zone, the servers, and the synchronised flag and date-time a master reports.
// Travels alone in the date-time frames and inside the installation-wide
// parameters.
class MyNtpInfo
{
public:
    static constexpr const char* DefaultTimeZone = "Europe/Brussels";
    static constexpr const char* DefaultServer = "pool.ntp.org";

    MyNtpInfo();

    // Enabled, zone "Europe/Brussels", not synchronised, the default server,
    // the current date-time.
    void clear();

    bool getEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool getSynchronized() const { return m_synchronized; }
    void setSynchronized(bool synchronized) { m_synchronized = synchronized; }

    QByteArray getTimeZone() const { return m_timeZone; }
    // Stores the id unchecked and moves the date-time into that zone, keeping
    // its date and clock time. An id that names no zone leaves the date-time
    // as it was: a date-time in an invalid zone cannot be written.
    void setTimeZone(const QByteArray& zoneId);

    // Invalid while the date-time read is in a zone unknown here.
    QDateTime getDateTime() const { return dateTime(); }
    // An invalid date-time is ignored.
    void setDateTime(const QDateTime& dateTime);
    // The date-time read in a zone this computer's zone database lacks, kept
    // and written back as it came until a date-time or a known zone is set;
    // null otherwise.
    const MyStreamTools::UnknownZoneDateTime& getUnknownZoneDateTime() const { return m_unknownZoneDateTime; }
    // A date and clock time in a zone this computer does not know, to be
    // written as given; a null one is ignored.
    void setUnknownZoneDateTime(const MyStreamTools::UnknownZoneDateTime& dateTime);

    QList<QString> getServerList() const { return m_servers; }
    void setServerList(const QList<QString>& servers) { m_servers = servers; }

    bool operator==(const MyNtpInfo& other) const;
    bool operator!=(const MyNtpInfo& other) const { return !(*this == other); }
    bool operator==(const MyNtpInfo* other) const;
    bool operator!=(const MyNtpInfo* other) const { return !(*this == other); }
    MyNtpInfo& operator=(const MyNtpInfo& other) = default;
    MyNtpInfo& operator=(const MyNtpInfo* other);
    MyNtpInfo(const MyNtpInfo& other) = default;

    static const char* metatypeName() { return "MyNtpInfo"; }
    static void registerMetaType();

    // A date-time the framework can write back: one of its four time specs,
    // and a known zone for a zone spec.
    static bool isWritableDateTime(const QDateTime& dateTime);

    // As operator>>, but a zone id of the wrong shape (a zero in it) is read
    // as it came instead of failing the record, for a holder that replaces it:
    // the damage then costs the zone alone.
    static void readInstallationRecord(QDataStream& in, MyNtpInfo& info);

private:
    friend QDataStream& operator>>(QDataStream& in, MyNtpInfo& info);
    static void read(QDataStream& in, MyNtpInfo& info, bool keepDamagedZone);

    bool m_enabled = true;
    QByteArray m_timeZone = DefaultTimeZone;
    bool m_synchronized = false;
    // The date-time, made when first asked from the instant clear() took while
    // it was the last to set it (a local date-time takes a look-up of the time
    // zone, which a project being opened replaces at once).
    const QDateTime& dateTime() const;
    mutable QDateTime m_dateTime;
    qint64 m_clearedAt = 0;
    mutable bool m_dateTimeFromClear = false;
    QList<QString> m_servers;
    MyStreamTools::UnknownZoneDateTime m_unknownZoneDateTime;
};

QDataStream& operator<<(QDataStream& out, const MyNtpInfo& info);
// Reads versions 1 and 2 into locals and applies them only when the whole
// record was read; a date-time the framework could not write back, or a zone
// id of the wrong shape, marks the stream corrupt. A well-formed zone id this
// computer does not know is no damage.
QDataStream& operator>>(QDataStream& in, MyNtpInfo& info);
QDataStream& operator<<(QDataStream& out, const QList<MyNtpInfo>& list);
QDataStream& operator>>(QDataStream& in, QList<MyNtpInfo>& list);
QDebug operator<<(QDebug debug, const MyNtpInfo& info);

Q_DECLARE_METATYPE(MyNtpInfo)
Q_DECLARE_METATYPE(MyNtpInfo*)
Q_DECLARE_METATYPE(const MyNtpInfo*)
Q_DECLARE_METATYPE(QSharedPointer<MyNtpInfo>)
