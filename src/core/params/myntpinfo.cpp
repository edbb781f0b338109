#include "core/params/myntpinfo.h"

#include "core/foundation/mydatetime.h"
#include "core/foundation/mystreamtools.h"
#include "core/params/myrecordlists.h"
#include "core/status/mystatusrecord.h"

#include <QStringList>
#include <QTimeZone>

namespace {

constexpr qint32 NtpInfoVersion = 2;
// Version, enabled, empty zone, synchronised, empty server list.
constexpr qint64 MinRecordSizeMyNtpInfo = 4 + 1 + 4 + 1 + 4;
// A server name is at least its length word.
constexpr qint64 MinServerSizeMyNtpInfo = 4;

} // namespace

MyNtpInfo::MyNtpInfo()
{
    clear();
    registerMetaType();
}

void MyNtpInfo::clear()
{
    m_enabled = true;
    m_synchronized = false;
    m_servers = {QString::fromLatin1(DefaultServer)};
    m_timeZone = DefaultTimeZone;
    m_clearedAt = MyDateTime::currentMSecsSinceEpoch();
    m_dateTimeFromClear = true;
    m_unknownZoneDateTime = MyStreamTools::UnknownZoneDateTime();
}

const QDateTime& MyNtpInfo::dateTime() const
{
    if (m_dateTimeFromClear) {
        m_dateTime = MyDateTime::localDateTime(m_clearedAt);
        m_dateTimeFromClear = false;
    }
    return m_dateTime;
}

void MyNtpInfo::setTimeZone(const QByteArray& zoneId)
{
    m_timeZone = zoneId;
    const QTimeZone zone = MyDateTime::timeZone(zoneId);
    if (!zone.isValid())
        return;
    if (!m_unknownZoneDateTime.isNull()) {
        m_dateTime = QDateTime(m_unknownZoneDateTime.date, m_unknownZoneDateTime.time, zone);
        m_unknownZoneDateTime = MyStreamTools::UnknownZoneDateTime();
        return;
    }
    const QDateTime& current = dateTime();
    m_dateTime = QDateTime(current.date(), current.time(), zone);
}

void MyNtpInfo::setDateTime(const QDateTime& dateTime)
{
    if (dateTime.isValid()) {
        m_dateTime = dateTime;
        m_dateTimeFromClear = false;
        m_unknownZoneDateTime = MyStreamTools::UnknownZoneDateTime();
    }
}

void MyNtpInfo::setUnknownZoneDateTime(const MyStreamTools::UnknownZoneDateTime& dateTime)
{
    if (dateTime.isNull())
        return;
    m_unknownZoneDateTime = dateTime;
    m_dateTime = QDateTime();
    m_dateTimeFromClear = false;
}

bool MyNtpInfo::operator==(const MyNtpInfo& other) const
{
    return m_enabled == other.m_enabled && m_timeZone == other.m_timeZone
        && m_synchronized == other.m_synchronized && m_servers == other.m_servers
        && m_unknownZoneDateTime == other.m_unknownZoneDateTime && dateTime() == other.dateTime();
}

bool MyNtpInfo::operator==(const MyNtpInfo* other) const
{
    return other && *this == *other;
}

MyNtpInfo& MyNtpInfo::operator=(const MyNtpInfo* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

void MyNtpInfo::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyNtpInfo>();
}

bool MyNtpInfo::isWritableDateTime(const QDateTime& dateTime)
{
    switch (dateTime.timeSpec()) {
    case Qt::LocalTime:
    case Qt::UTC:
    case Qt::OffsetFromUTC:
        return true;
    case Qt::TimeZone:
        return dateTime.timeZone().isValid();
    }
    return false;
}

QDataStream& operator<<(QDataStream& out, const MyNtpInfo& info)
{
    const QList<QString> servers = info.getServerList();
    out << NtpInfoVersion << info.getEnabled() << info.getTimeZone() << info.getSynchronized()
        << quint32(servers.size());
    for (const QString& server : servers)
        out << server;
    if (info.getUnknownZoneDateTime().isNull())
        out << info.getDateTime();
    else
        MyStreamTools::writeDateTime(out, info.getUnknownZoneDateTime());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyNtpInfo& info)
{
    MyNtpInfo::read(in, info, false);
    return in;
}

void MyNtpInfo::readInstallationRecord(QDataStream& in, MyNtpInfo& info)
{
    read(in, info, true);
}

void MyNtpInfo::read(QDataStream& in, MyNtpInfo& info, bool keepDamagedZone)
{
    qint32 version = 0;
    if (!MyStatusRecord::readRecordVersion(in, version, {1, NtpInfoVersion}, "MyNtpInfo"))
        return;

    bool enabled = true;
    QByteArray zoneId;
    bool synchronized = false;
    quint32 count = 0;
    // The zone id's reader grows in steps, so a forged length cannot force a
    // large allocation.
    in >> enabled >> zoneId >> synchronized;
    if (in.status() != QDataStream::Ok)
        return;
    // The framework cuts an id at its first zero: "UTC\0junk" would read as
    // UTC and go back to the master as it came. Such an id, or one of another
    // shape, is damage; a well-formed id this computer's zone database lacks
    // is kept as it came, and an empty id names none and stays empty. The
    // damaged id is framed by its length, so where the record's holder
    // replaces it, it costs only itself.
    if (!keepDamagedZone && !zoneId.isEmpty() && !MyDateTime::isWellFormedZoneId(zoneId)) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    if (!MyStreamTools::readCount(in, count, MinServerSizeMyNtpInfo))
        return;
    QList<QString> servers;
    servers.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        QString server;
        if (!MyStreamTools::readQStringField(in, server, "time server"))
            return;
        servers.append(server);
    }
    QDateTime dateTime;
    MyStreamTools::UnknownZoneDateTime unknownZoneDateTime;
    if (version == NtpInfoVersion) {
        // A Qt::TimeSpec outside the four, or a custom zone that cannot exist,
        // is damage; a well-formed zone id unknown here is carried.
        if (!MyStreamTools::readDateTime(in, dateTime, unknownZoneDateTime))
            return;
        if (unknownZoneDateTime.isNull() && !MyNtpInfo::isWritableDateTime(dateTime)) {
            in.setStatus(QDataStream::ReadCorruptData);
            return;
        }
    }

    info.setEnabled(enabled);
    info.setSynchronized(synchronized);
    info.setServerList(servers);
    if (!unknownZoneDateTime.isNull()) {
        info.m_timeZone = zoneId;
        info.setUnknownZoneDateTime(unknownZoneDateTime);
        return;
    }
    // A date-time read replaces whatever the zone would have converted.
    if (dateTime.isValid())
        info.m_timeZone = zoneId;
    else
        info.setTimeZone(zoneId);
    // Version 1 carries no date-time; setDateTime ignores the invalid one.
    info.setDateTime(dateTime);
}

QDataStream& operator<<(QDataStream& out, const QList<MyNtpInfo>& list)
{
    MyRecordLists::write(out, list);
    return out;
}

QDataStream& operator>>(QDataStream& in, QList<MyNtpInfo>& list)
{
    MyRecordLists::read(in, list, MinRecordSizeMyNtpInfo);
    return in;
}

QDebug operator<<(QDebug debug, const MyNtpInfo& info)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "(Enabled: " << info.getEnabled() << ", time zone: " << info.getTimeZone().constData()
                    << ", sync'ed: " << info.getSynchronized() << ", servers: ("
                    << QStringList(info.getServerList()).join(QLatin1Char(',')).toUtf8().constData()
                    << "), datetime: ";
    const MyStreamTools::UnknownZoneDateTime& unknown = info.getUnknownZoneDateTime();
    if (unknown.isNull())
        debug << info.getDateTime() << ')';
    else
        debug << unknown.date << ' ' << unknown.time << " in unknown zone " << unknown.zoneId << ')';
    return debug;
}
