/*
 * Reads and writes values in data-stream form while checking lengths, ranges and ids itself, so
 * damaged data ends in a false result and a stream status. The overloads for QDataStream and
 * MyByteReader forward to shared templates, which reach the two sources through matching helpers
 * such as fail and bytesLeft. The text, date, time and zone readers change the caller's variable
 * only once the value has proved good. Damaged fields and refused newer versions are tallied per
 * thread, so they must be asked for on the thread that did the reading.
 */
#include "core/foundation/mystreamtools.h"

#include "core/foundation/mybytereader.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/mylogrepeats.h"

#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QTime>
#include <QTimeZone>
#include <QVector>
#include <QVersionNumber>
#include <QtEndian>

#include <limits>

namespace {

// Marks a null text, which stays distinct from length 0, an empty one.
constexpr quint32 NullTextLength = 0xFFFFFFFFu;
constexpr int ReadChunk = 64 * 1024;
constexpr quint32 NullTimeMsecs = 0xFFFFFFFFu;
constexpr quint32 MsecsPerDay = 24u * 60u * 60u * 1000u;
constexpr qint64 EpochJulianDay = 2440588; // 1970-01-01
// A date-time counts milliseconds from 1970 in 64 bits: its day, with a day
// on either side for the time of day and an offset of up to 14 hours, must
// fit them, or the framework wraps round to another year.
constexpr qint64 DateTimeDayReach = std::numeric_limits<qint64>::max() / MsecsPerDay - 2;
// The framework writes a custom zone behind this id, then the zone's own id.
const QString CustomZoneMarker = QStringLiteral("OffsetFromUtc");

// This overload has no shortcut to offer: false sends the caller on to the ordinary read.
template <typename V>
bool takeKnownVersionMyStreamTools(QDataStream&, V&, std::initializer_list<V>)
{
    return false;
}

template <typename V>
bool takeKnownVersionMyStreamTools(MyByteReader& in, V& version, std::initializer_list<V> known)
{
    return in.takeKnownVersion(version, known);
}

thread_local quint64 newerVersionsMyStreamTools = 0;

// Counts version as newer when it lies above every known one.
template <typename V, typename Known>
void noteIfNewerMyStreamTools(V version, const Known& known)
{
    // One known version at or above the value is enough to rule out newer. With 1, 2 and 4 known,
    // 3 is a gap and is not counted, while 5 is.
    for (const auto candidate : known) {
        if (version <= V(candidate))
            return;
    }
    ++newerVersionsMyStreamTools;
}

// Tries the shortcut first, then reads the number and compares it with each known one. The second
// read relies on a failed shortcut having consumed nothing.
template <typename Stream, typename V>
MyStreamTools::VersionRead readVersionMyStreamTools(Stream& in, V& version, std::initializer_list<V> known)
{
    // A known version straight from the bytes, the common case.
    if (takeKnownVersionMyStreamTools(in, version, known))
        return MyStreamTools::VersionKnown;
    V read = 0;
    in >> read;
    if (in.status() != QDataStream::Ok)
        return MyStreamTools::VersionUnreadable;
    // Stored before the comparison, so the caller can still name the version when it is refused.
    version = read;
    for (const V candidate : known) {
        if (candidate == read)
            return MyStreamTools::VersionKnown;
    }
    noteIfNewerMyStreamTools(read, known);
    MyStreamTools::refuseVersion(in);
    return MyStreamTools::VersionUnknown;
}

// The framework's zone form. Only zones the system knows by id, or custom
// zones within the offsets a zone may have, are taken: an unknown id makes an
// invalid zone that the framework cannot write again, and is never opened as
// a file path.
// unknownId, when given, takes a well-formed id the system does not know
// (the zone left invalid) instead of the refusal.
bool readTimeZoneMyStreamTools(QDataStream& in, QTimeZone& zone, QString* unknownId = nullptr)
{
    QString id;
    if (!MyStreamTools::readQString(in, id))
        return false;
    if (id != CustomZoneMarker) {
        const QByteArray zoneId = id.toUtf8();
        // The system's own zone may be one it does not list (Etc/UTC, the
        // usual zone of a server); no other unlisted id is tried.
        const bool known = QTimeZone::isTimeZoneIdAvailable(zoneId)
            || (!zoneId.isEmpty() && zoneId == MyDateTime::systemTimeZoneId());
        // An id that is not known gives an invalid zone without being passed to QTimeZone, so the
        // one test below covers both an unknown id and a zone that failed to load.
        const QTimeZone read = known ? QTimeZone(zoneId) : QTimeZone();
        if (!read.isValid()) {
            if (unknownId && MyDateTime::isWellFormedZoneId(zoneId)) {
                *unknownId = id;
                zone = QTimeZone();
                return true;
            }
            MyStreamTools::fail(in, QDataStream::ReadCorruptData);
            return false;
        }
        zone = read;
        return true;
    }

    QString customId;
    qint32 offset = 0;
    QString name;
    QString abbreviation;
    qint32 country = 0;
    QString comment;
    // The custom form goes on with id, offset, name, abbreviation, country and comment, and must
    // be read in that order.
    if (!MyStreamTools::readQString(in, customId))
        return false;
    in >> offset;
    if (in.status() != QDataStream::Ok || !MyStreamTools::readQString(in, name)
        || !MyStreamTools::readQString(in, abbreviation))
        return false;
    in >> country;
    if (in.status() != QDataStream::Ok || !MyStreamTools::readQString(in, comment))
        return false;
    const QByteArray zoneId = customId.toUtf8();
    // As the framework does: a system zone of that id wins over the saved data.
    if (QTimeZone::isTimeZoneIdAvailable(zoneId)) {
        // Returning only now, after the whole custom record was read, leaves the stream at the
        // next value even though the saved offset and names go unused.
        zone = QTimeZone(zoneId);
        return true;
    }
    // The range test on country has to come before its cast to the enum below.
    if (zoneId.isEmpty() || offset < QTimeZone::MinUtcOffsetSecs || offset > QTimeZone::MaxUtcOffsetSecs
        || country < 0 || country > QLocale::LastCountry) {
        MyStreamTools::fail(in, QDataStream::ReadCorruptData);
        return false;
    }
    const QTimeZone custom(zoneId, offset, name, abbreviation, QLocale::Country(country), comment);
    if (!custom.isValid()) {
        MyStreamTools::fail(in, QDataStream::ReadCorruptData);
        return false;
    }
    zone = custom;
    return true;
}

// Whether count bytes are known not to be there yet: on a sequential device
// they may still arrive.
bool lacksBytesMyStreamTools(const QDataStream& in, int count)
{
    // Without a device the answer is false, and the read that follows then comes up short and
    // reports the failure.
    const QIODevice* device = in.device();
    return device && !device->isSequential() && qint64(count) > device->bytesAvailable();
}

bool lacksBytesMyStreamTools(const MyByteReader& in, int count)
{
    return qint64(count) > in.bytesLeft();
}

// Reads count raw bytes; a sequential device is read in chunks, so the buffer
// grows only with what really arrives.
template <typename Stream>
bool readRawMyStreamTools(Stream& in, QByteArray& bytes, int count)
{
    // Tested before the buffer grows: a count of 2000000000 with 100 bytes left in a file is
    // refused without allocating for it.
    if (lacksBytesMyStreamTools(in, count)) {
        MyStreamTools::fail(in, QDataStream::ReadPastEnd);
        return false;
    }
    bytes.clear();
    // A count of 150000 is read as 65536, 65536 and 18928 bytes. A count of 0 skips the loop and
    // gives an empty buffer.
    while (bytes.size() < count) {
        const int start = bytes.size();
        const int wanted = qMin(ReadChunk, count - start);
        bytes.resize(start + wanted);
        // A short read leaves the buffer partly filled, which is why the callers read into a local
        // one and hand it on only after success.
        if (in.readRawData(bytes.data() + start, wanted) != wanted) {
            MyStreamTools::fail(in, QDataStream::ReadPastEnd);
            return false;
        }
    }
    return true;
}

template <typename Stream>
bool readCountMyStreamTools(Stream& in, quint32& count, qint64 minEntrySize)
{
    in >> count;
    if (in.status() != QDataStream::Ok)
        return false;
    // Dividing the bytes left avoids a product that could overflow. With 40 bytes left and entries
    // of at least 4 bytes, 10 entries pass and 11 are refused. A minimum of 0 turns the test off.
    // The count is already overwritten when it is refused, so the result must be checked before
    // using it.
    if (minEntrySize > 0 && qint64(count) > MyStreamTools::bytesLeft(in) / minEntrySize) {
        MyStreamTools::fail(in, QDataStream::ReadPastEnd);
        return false;
    }
    return true;
}

template <typename Stream>
bool readVersionNumberMyStreamTools(Stream& in, QVersionNumber& version)
{
    quint32 count = 0;
    // A segment takes 4 bytes, so 12 bytes left allow at most 3 segments. This bound keeps the
    // reserve below in proportion to the data.
    if (!readCountMyStreamTools(in, count, qint64(sizeof(qint32))))
        return false;
    QVector<int> segments;
    segments.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        qint32 segment = 0;
        in >> segment;
        if (in.status() != QDataStream::Ok)
            return false;
        segments.append(segment);
    }
    version = QVersionNumber(std::move(segments));
    return true;
}

// Counted per thread, so readers on different threads do not mix their damage.
thread_local int damagedFieldsMyStreamTools = 0;

// field: a text that is one field of its record, whose damage costs it alone.
template <typename Stream>
bool readQStringMyStreamTools(Stream& in, QString& text, const char* field = nullptr)
{
    using namespace MyStreamTools;
    // The length counts bytes, not characters: a text of three UTF-16 units has length 6.
    quint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok)
        return false;
    if (length == NullTextLength) {
        text = QString();
        return true;
    }
    // An odd count cannot be UTF-16, but still says where the next field
    // starts: the field reads as empty and the record goes on.
    if (field && (length & 1u) && length <= quint32(std::numeric_limits<int>::max())
        && !lacksBytesMyStreamTools(in, int(length))) {
        // Skipping an odd length such as 5 puts the stream at the next field. An odd length that
        // runs past the data does not get here; it falls through to the refusal below, because no
        // next field could be found.
        if (in.skipRawData(int(length)) != int(length)) {
            fail(in, QDataStream::ReadPastEnd);
            return false;
        }
        text = QString();
        noteDamagedField(field);
        return true;
    }
    // The upper bound also protects the casts to int that follow.
    if ((length & 1u) || length > quint32(std::numeric_limits<int>::max())) {
        fail(in, QDataStream::ReadCorruptData);
        return false;
    }
    QByteArray raw;
    if (!readRawMyStreamTools(in, raw, int(length)))
        return false;
    const int units = int(length / 2);
    // Left uninitialized because the loop below writes each of its units.
    QString read(units, Qt::Uninitialized);
    ushort* data = reinterpret_cast<ushort*>(read.data());
    const uchar* bytes = reinterpret_cast<const uchar*>(raw.constData());
    // The stream's own byte order decides how a pair is joined: the bytes 00 41 are the letter A
    // in big-endian order, but 0x4100 in little-endian order.
    const bool bigEndian = in.byteOrder() == QDataStream::BigEndian;
    for (int i = 0; i < units; ++i)
        data[i] = bigEndian ? qFromBigEndian<quint16>(bytes + 2 * i) : qFromLittleEndian<quint16>(bytes + 2 * i);
    text = read;
    return true;
}

} // namespace

namespace MyStreamTools {

qint64 bytesLeft(const QDataStream& in)
{
    const QIODevice* device = in.device();
    return device ? device->bytesAvailable() : 0;
}

qint64 bytesLeft(const MyByteReader& in)
{
    return in.bytesLeft();
}

// Keeps the first failure, so an outer reader that fails in turn does not hide the cause.
void fail(QDataStream& in, QDataStream::Status status)
{
    if (in.status() == QDataStream::Ok)
        in.setStatus(status);
}

void fail(MyByteReader& in, QDataStream::Status status)
{
    in.setStatus(status);
}

bool readUtf8Text(QDataStream& in, QString& text)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return false;
    // A signed count of -1 arrives here as 4294967295 and is refused before the cast to int.
    if (count > quint32(std::numeric_limits<int>::max())) {
        fail(in, QDataStream::ReadCorruptData);
        return false;
    }
    QByteArray bytes;
    if (!readRawMyStreamTools(in, bytes, int(count)))
        return false;
    // The text ends at the first zero byte, but all counted bytes are consumed: a count of 6 over
    // a, b, c, zero, x, y gives "abc", and the next read starts after y.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    text = QString::fromUtf8(bytes);
    return true;
}

// Sends the text through UTF-8 and back, so that what UTF-8 cannot hold, such as an unpaired
// surrogate, is replaced just as storing it would.
QString asStoredInUtf8(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return QString::fromUtf8(utf8.constData(), utf8.size());
}

void writeUtf8Text(QDataStream& out, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // The count is that of the encoded bytes: a single é is written as 2 and two bytes, with no
    // closing zero.
    out << qint32(bytes.size());
    out.writeRawData(bytes.constData(), bytes.size());
}

bool readQString(QDataStream& in, QString& text)
{
    return readQStringMyStreamTools(in, text);
}

bool readQString(MyByteReader& in, QString& text)
{
    return readQStringMyStreamTools(in, text);
}

// Passing a field name is what allows an odd length to cost this text alone; with readQString the
// same bytes fail the stream. The name is also what the log shows.
bool readQStringField(QDataStream& in, QString& text, const char* field)
{
    return readQStringMyStreamTools(in, text, field);
}

bool readQStringField(MyByteReader& in, QString& text, const char* field)
{
    return readQStringMyStreamTools(in, text, field);
}

void noteDamagedField(const char* field)
{
    ++damagedFieldsMyStreamTools;
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "mystreamtools A damaged field was read as its default").noquote()
        << "A damaged field was read as its default:" << field;
}

// Each call starts the count again, so damage from one record is credited to the next unless it is
// taken in between.
int takeDamagedFields()
{
    const int count = damagedFieldsMyStreamTools;
    damagedFieldsMyStreamTools = 0;
    return count;
}

bool readBytes(QDataStream& in, QByteArray& bytes)
{
    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return false;
    // A length of -1, with which the framework marks a null array, is refused too; this form knows
    // no null.
    if (count < 0) {
        fail(in, QDataStream::ReadCorruptData);
        return false;
    }
    QByteArray read;
    if (!readRawMyStreamTools(in, read, int(count)))
        return false;
    bytes = read;
    return true;
}

// A null array is written with count 0 like an empty one, so the negative count that readBytes
// refuses does not arise here.
void writeBytes(QDataStream& out, const QByteArray& bytes)
{
    out << qint32(bytes.size());
    out.writeRawData(bytes.constData(), bytes.size());
}

bool readCount(QDataStream& in, quint32& count, qint64 minEntrySize)
{
    return readCountMyStreamTools(in, count, minEntrySize);
}

bool readCount(MyByteReader& in, quint32& count, qint64 minEntrySize)
{
    return readCountMyStreamTools(in, count, minEntrySize);
}

// The signed and unsigned overloads judge newer in their own type: -1 lies below known versions 1
// and 2, while the same bits read unsigned lie above them.
VersionRead readVersion(QDataStream& in, qint32& version, std::initializer_list<qint32> known)
{
    return readVersionMyStreamTools(in, version, known);
}

VersionRead readVersion(QDataStream& in, quint32& version, std::initializer_list<quint32> known)
{
    return readVersionMyStreamTools(in, version, known);
}

VersionRead readVersion(MyByteReader& in, qint32& version, std::initializer_list<qint32> known)
{
    return readVersionMyStreamTools(in, version, known);
}

VersionRead readVersion(MyByteReader& in, quint32& version, std::initializer_list<quint32> known)
{
    return readVersionMyStreamTools(in, version, known);
}

void refuseVersion(QDataStream& in)
{
    fail(in, QDataStream::ReadCorruptData);
}

void refuseVersion(MyByteReader& in)
{
    fail(in, QDataStream::ReadCorruptData);
}

// A running total for this thread that is not reset here: a rise between two calls shows that a
// newer version was refused in between.
quint64 newerVersionsRefused()
{
    return newerVersionsMyStreamTools;
}

namespace {

// Reads four bytes and decides by their value. Up to lastOlderVersion they belong to the older
// form and are put back, so its reader starts at them again; above it they are a version, which is
// kept as read and then judged by isKnown.
template <typename IsKnown>
VersionRead readVersionOrOlderFormMyStreamTools(QDataStream& in, qint32& version, quint32 lastOlderVersion,
                                                bool& olderForm, qint32 highestKnown, IsKnown isKnown)
{
    olderForm = false;
    in.startTransaction();
    qint32 read = 0;
    in >> read;
    if (in.status() != QDataStream::Ok) {
        // Each way out has to close the transaction; this one leaves the stream failed.
        in.abortTransaction();
        return VersionUnreadable;
    }
    version = read;
    // The unsigned comparison keeps negative numbers out of the older form: with lastOlderVersion
    // 3, a 2 is older, while -1 becomes 4294967295 and is judged as a version.
    if (quint32(read) <= lastOlderVersion) {
        in.rollbackTransaction();
        // Rolling back marks the stream as read past its end; without this reset the reader of the
        // older form would find it failed.
        in.resetStatus();
        olderForm = true;
        // Known here means only that reading may go on; olderForm tells the caller which form
        // follows.
        return VersionKnown;
    }
    in.commitTransaction();
    if (isKnown(read))
        return VersionKnown;
    if (read > highestKnown)
        ++newerVersionsMyStreamTools;
    refuseVersion(in);
    return VersionUnknown;
}

} // namespace

VersionRead readVersionOrOlderForm(QDataStream& in, qint32& version, const QList<qint32>& known,
                                   quint32 lastOlderVersion, bool& olderForm)
{
    // The list may be in any order, since its highest entry is searched for here and only that
    // entry decides what counts as newer.
    qint32 highest = std::numeric_limits<qint32>::min();
    for (const qint32 candidate : known)
        highest = qMax(highest, candidate);
    return readVersionOrOlderFormMyStreamTools(in, version, lastOlderVersion, olderForm, highest,
                                               [&known](qint32 read) { return known.contains(read); });
}

VersionRead readVersionOrOlderForm(QDataStream& in, qint32& version, qint32 known, quint32 lastOlderVersion,
                                   bool& olderForm)
{
    return readVersionOrOlderFormMyStreamTools(in, version, lastOlderVersion, olderForm, known,
                                               [known](qint32 read) { return read == known; });
}

bool readDate(QDataStream& in, QDate& date)
{
    qint64 day = 0;
    bool null = false;
    // The stream's version sets both the width and the null mark: 4 bytes with 0 for null before
    // Qt_5_0, 8 bytes with the lowest 64-bit number after. The wrong width would shift every value
    // that follows.
    if (in.version() < QDataStream::Qt_5_0) {
        quint32 oldDay = 0;
        in >> oldDay;
        day = oldDay;
        null = oldDay == 0;
    } else {
        in >> day;
        null = day == std::numeric_limits<qint64>::min();
    }
    if (in.status() != QDataStream::Ok)
        return false;
    if (null) {
        date = QDate();
        return true;
    }
    const QDate read = QDate::fromJulianDay(day);
    // Null was dealt with above, so an invalid date here means a day number outside the calendar's
    // range.
    if (!read.isValid()) {
        fail(in, QDataStream::ReadCorruptData);
        return false;
    }
    date = read;
    return true;
}

bool readTime(QDataStream& in, QTime& time)
{
    quint32 msecs = 0;
    in >> msecs;
    if (in.status() != QDataStream::Ok)
        return false;
    // Must come before the range test, which would refuse the null mark as too large.
    if (msecs == NullTimeMsecs) {
        time = QTime();
        return true;
    }
    // The last time taken is 86399999, which is 23:59:59.999; 86400000 would already be the next
    // day.
    if (msecs >= MsecsPerDay) {
        fail(in, QDataStream::ReadCorruptData);
        return false;
    }
    time = QTime::fromMSecsSinceStartOfDay(int(msecs));
    return true;
}

} // namespace MyStreamTools

namespace {

bool readDateTimeMyStreamTools(QDataStream& in, QDateTime& dateTime, MyStreamTools::UnknownZoneDateTime* unknown)
{
    using namespace MyStreamTools;
    if (in.version() < QDataStream::Qt_5_2) {
        // The older forms carry no zone; only the time-spec value needs checking.
        QDateTime read;
        in >> read;
        if (in.status() != QDataStream::Ok)
            return false;
        const Qt::TimeSpec spec = read.timeSpec();
        if (spec != Qt::LocalTime && spec != Qt::UTC && spec != Qt::OffsetFromUTC) {
            fail(in, QDataStream::ReadCorruptData);
            return false;
        }
        dateTime = read;
        return true;
    }

    QDate date;
    QTime time;
    qint8 spec = 0;
    if (!readDate(in, date) || !readTime(in, time))
        return false;
    in >> spec;
    if (in.status() != QDataStream::Ok)
        return false;
    // The reach works out at 106751991165 days on either side of 1970. The test precedes the
    // switch, so it covers every time spec, and a null date passes it.
    if (date.isValid() && qAbs(date.toJulianDay() - EpochJulianDay) > DateTimeDayReach) {
        fail(in, QDataStream::ReadCorruptData);
        return false;
    }
    switch (spec) {
    case Qt::LocalTime:
    case Qt::UTC:
        dateTime = QDateTime(date, time, Qt::TimeSpec(spec));
        return true;
    case Qt::OffsetFromUTC: {
        qint32 offset = 0;
        in >> offset;
        if (in.status() != QDataStream::Ok)
            return false;
        // The bounds a zone's offset has.
        if (offset < QTimeZone::MinUtcOffsetSecs || offset > QTimeZone::MaxUtcOffsetSecs) {
            fail(in, QDataStream::ReadCorruptData);
            return false;
        }
        dateTime = QDateTime(date, time, Qt::OffsetFromUTC, offset);
        return true;
    }
    case Qt::TimeZone: {
        QTimeZone zone;
        QString unknownId;
        // Without a place to put an unknown zone, the null pointer makes the zone reader refuse
        // such an id.
        if (!readTimeZoneMyStreamTools(in, zone, unknown ? &unknownId : nullptr))
            return false;
        // A non-null id is the sign that the zone was well formed but not known here.
        if (!unknownId.isNull()) {
            *unknown = {date, time, unknownId};
            // The read succeeds with an invalid date-time, so the caller has to look at the
            // unknown zone to tell this from a saved null.
            dateTime = QDateTime();
            return true;
        }
        dateTime = QDateTime(date, time, zone);
        return true;
    }
    default:
        fail(in, QDataStream::ReadCorruptData);
        return false;
    }
}

} // namespace

namespace MyStreamTools {

bool readDateTime(QDataStream& in, QDateTime& dateTime)
{
    return readDateTimeMyStreamTools(in, dateTime, nullptr);
}

bool readDateTime(QDataStream& in, QDateTime& dateTime, UnknownZoneDateTime& unknown)
{
    QDateTime read;
    // Starting from an empty one also clears the caller's unknown when the zone is known, so no id
    // stays behind from an earlier read.
    UnknownZoneDateTime carried;
    if (!readDateTimeMyStreamTools(in, read, &carried))
        return false;
    dateTime = read;
    unknown = carried;
    return true;
}

// The order of date, time, spec byte and id must match what readDateTime expects from stream
// version Qt_5_2 on.
void writeDateTime(QDataStream& out, const UnknownZoneDateTime& unknown)
{
    // The framework's zone form of a system zone: its id alone.
    out << unknown.date << unknown.time << qint8(Qt::TimeZone) << unknown.zoneId;
}

bool readVersionNumber(QDataStream& in, QVersionNumber& version)
{
    return readVersionNumberMyStreamTools(in, version);
}

bool readVersionNumber(MyByteReader& in, QVersionNumber& version)
{
    return readVersionNumberMyStreamTools(in, version);
}

} // namespace MyStreamTools
