/*
 * Converts the record of one application between memory and three stored forms: a 128-byte block,
 * a list of text lines and a versioned data stream. The block and text readers share the same date
 * and time parsers and hand the result to stampDateTime, which may leave it pending until
 * dateTime() is asked. One source of the date counts at a time: a pending instant or stamp, a
 * finished QDateTime, or a value in an unknown zone. The stream reader relies on how the setters
 * replace one another, so it sets the plain date before the unknown-zone one.
 */
#include "core/project/myappinformation.h"

#include "core/foundation/mydatetime.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/mystreamtools.h"
#include "core/status/mystatusrecord.h"

#include <QDate>
#include <QTime>
#include <QVector>
#include <QtEndian>

#include <cstring>

namespace {

// Its closing zero counts as part of the tag: sizeof gives 12, which is why the name starts at
// byte 12.
const char AppInfoTag[] = "APPLICATION";

// Byte offsets of the raw block; numbers are little-endian.
constexpr int AppInfoNameAt = 12;
// A name of 32 characters fills the field and leaves no closing zero; appInfoRawText copes with
// that.
constexpr int AppInfoNameSize = 32;
constexpr int AppInfoDateAt = 44;
constexpr int AppInfoTimeAt = 56;
constexpr int AppInfoStampSize = 12;
constexpr int AppInfoSizeAt = 68;
constexpr int AppInfoMajorAt = 74;
constexpr int AppInfoMinorAt = 76;
constexpr int AppInfoMicroAt = 78;
constexpr int AppInfoMd5At = 80;
constexpr int AppInfoMd5Size = 16;
// The last two bytes of the block. Bytes 72 to 73 and 96 to 125 belong to no field and are written
// as zeros.
constexpr int AppInfoBlockVersionAt = 126;

// Hex fields of the text form's fifth line: (position, width).
constexpr int AppInfoTextSizeAt = 4;
// Positions and widths must match the line filltoRaw builds: four fixed characters, eight for the
// size, then four for each version segment.
constexpr int AppInfoTextSizeWidth = 8;
constexpr int AppInfoTextMajorAt = 12;
constexpr int AppInfoTextMinorAt = 16;
constexpr int AppInfoTextMicroAt = 20;
constexpr int AppInfoTextSegmentWidth = 4;

// Missing segments count as 0, so version 2.1 is written as 2, 1 and 0.
int appInfoSegment(const QVersionNumber& version, int index)
{
    return index < version.segmentCount() ? version.segmentAt(index) : 0;
}

// The bytes of a raw field up to its first zero byte.
QByteArray appInfoRawText(const QByteArray& raw, int at, int size)
{
    const QByteArray field = raw.mid(at, size);
    const int nul = field.indexOf('\0');
    // A field with no zero byte is full and is taken whole.
    return nul >= 0 ? field.left(nul) : field;
}

// Blank padding is trimmed before the conversion, so "  1f" gives 31. Text that is no hex number
// gives 0, and so does a position past the end of a short line.
quint32 appInfoTextHex(const QString& line, int at, int width)
{
    bool ok = false;
    const quint32 value = line.mid(at, width).trimmed().toUInt(&ok, 16);
    return ok ? value : 0;
}

// Two is the least width, not a limit: 7 gives "07", while 123 stays "123".
QString appInfoTwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

MyAppInformation::MyAppInformation()
{
    registerMetaType();
    clear();
}

void MyAppInformation::clear()
{
    m_appName = tr("Empty application");
    // The instant is taken here and converted later, so the date tells when the record was
    // cleared, not when it was first asked for.
    m_clearedAt = MyDateTime::currentMSecsSinceEpoch();
    m_pending = Pending::ClearInstant;
    m_dateTimeInUnknownZone = MyStreamTools::UnknownZoneDateTime();
    // Three segments, as the block and text readers make them; QVersionNumber does not treat 0.0.0
    // and an empty version as equal.
    m_appVersion = QVersionNumber(0, 0, 0);
    m_modified = false;
    m_rawSize = 0;
    m_saveRev = 0;
}

// Finishes a pending date on the first call and keeps the result for later ones. Although const,
// that first call writes the mutable members, so the class's own code must read the date through
// here and not from m_dateTime.
const QDateTime& MyAppInformation::dateTime() const
{
    switch (m_pending) {
    case Pending::Nothing:
        return m_dateTime;
    case Pending::ClearInstant:
        m_dateTime = MyDateTime::localDateTime(m_clearedAt);
        break;
    case Pending::LocalStamp:
        // The stamp carries no zone, so it is read as clock time on this computer.
        m_dateTime = QDateTime(m_stampDate, m_stampTime, Qt::LocalTime);
        break;
    }
    m_pending = Pending::Nothing;
    return m_dateTime;
}

// Takes date and time together from a block or a text section. A stored date in UTC, at an offset
// or in a zone keeps that kind: 10:00 UTC stamped with 08:30:00 becomes 08:30 UTC on the new date.
void MyAppInformation::stampDateTime(const QDate& date, const QTime& time)
{
    m_dateTimeInUnknownZone = MyStreamTools::UnknownZoneDateTime();
    // Whatever is pending is a local date and time, which the stamp replaces
    // with another, made once when first asked.
    if (m_pending != Pending::Nothing || m_dateTime.timeSpec() == Qt::LocalTime) {
        // From here m_dateTime is out of date until dateTime() rebuilds it from these two.
        m_stampDate = date;
        m_stampTime = time;
        m_pending = Pending::LocalStamp;
        return;
    }
    // As setDate then setTime give it.
    m_dateTime.setDate(date);
    m_dateTime.setTime(time);
}

void MyAppInformation::setDateTimeInUnknownZone(const MyStreamTools::UnknownZoneDateTime& dateTime)
{
    if (dateTime.isNull())
        return;
    // A date still pending would otherwise be built at the next dateTime() call and replace the
    // invalid value set below.
    m_pending = Pending::Nothing;
    // A default QDateTime is invalid but has local time as its kind, so a stamp read later takes
    // the pending path.
    m_dateTime = QDateTime();
    m_dateTimeInUnknownZone = dateTime;
}

// Replaces whatever the date came from, a value in an unknown zone included. An invalid date is
// stored as it is.
void MyAppInformation::setDateTime(const QDateTime& dateTime)
{
    m_dateTimeInUnknownZone = MyStreamTools::UnknownZoneDateTime();
    m_pending = Pending::Nothing;
    if (!dateTime.isValid()) {
        m_dateTime = dateTime;
        return;
    }
    // 10:15:30.250 becomes 10:15:30.000, since the stored stamps hold whole seconds. Shifting by
    // milliseconds stays on the same instant's side of a clock change, where setting the time anew
    // could pick the other of two equal clock times.
    m_dateTime = dateTime.addMSecs(-dateTime.time().msec());
}

void MyAppInformation::setBlobSize(const quint32& size, bool rawSize)
{
    // An application of 1000 bytes without its header gives 1128. The sum is unsigned 32-bit and
    // wraps for sizes above 4294967167.
    m_rawSize = rawSize ? size : size + quint32(RawSize);
}

void MyAppInformation::filltoRaw(QByteArray& raw) const
{
    // Starting from zeros ends every text shorter than its field and fills the bytes no field
    // uses.
    char data[RawSize] = {};

    // Copies the closing zero too, since the reader compares all 12 bytes.
    std::memcpy(data, AppInfoTag, sizeof AppInfoTag);
    const QByteArray name = m_appName.toLatin1().left(AppInfoNameSize);
    std::memcpy(data + AppInfoNameAt, name.constData(), size_t(name.size()));

    const QDate date = dateTime().date();
    // An invalid date leaves its field as zeros, and the same holds for the time below.
    if (date.isValid()) {
        // 9 March 2024 gives "24/03/09"; readDateText adds the 2000 back.
        const QByteArray text = QStringLiteral("%1/%2/%3")
                                    .arg(appInfoTwoDigits(date.year() % 100), appInfoTwoDigits(date.month()),
                                         appInfoTwoDigits(date.day()))
                                    .toLatin1();
        std::memcpy(data + AppInfoDateAt, text.constData(), size_t(qMin(text.size(), AppInfoStampSize)));
    }
    const QTime time = dateTime().time();
    if (time.isValid()) {
        const QByteArray text = QStringLiteral("%1:%2:%3")
                                    .arg(appInfoTwoDigits(time.hour()), appInfoTwoDigits(time.minute()),
                                         appInfoTwoDigits(time.second()))
                                    .toLatin1();
        std::memcpy(data + AppInfoTimeAt, text.constData(), size_t(qMin(text.size(), AppInfoStampSize)));
    }

    qToLittleEndian<quint32>(m_rawSize, data + AppInfoSizeAt);
    // Only the low 16 bits of a segment fit: 70000 is stored as 4464.
    qToLittleEndian<quint16>(quint16(appInfoSegment(m_appVersion, 0) & 0xFFFF), data + AppInfoMajorAt);
    qToLittleEndian<quint16>(quint16(appInfoSegment(m_appVersion, 1) & 0xFFFF), data + AppInfoMinorAt);
    qToLittleEndian<quint16>(quint16(appInfoSegment(m_appVersion, 2) & 0xFFFF), data + AppInfoMicroAt);
    // A missing or short digest leaves zeros, so the block keeps its size.
    std::memcpy(data + AppInfoMd5At, m_md5.constData(), size_t(qMin(m_md5.size(), AppInfoMd5Size)));
    // The current block version is written even when the record was read from an older block.
    qToLittleEndian<quint16>(quint16(BlockVersion), data + AppInfoBlockVersionAt);
    // The length must be given, or the array would end at the zero after the tag.
    raw = QByteArray(data, RawSize);
}

// Size, tag and both stamps must pass before a member is set; false therefore means the record is
// as it was.
bool MyAppInformation::fillFromRaw(const QByteArray& raw)
{
    if (raw.size() != RawSize) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myappinformation Blob's size")
            << "Blob's size" << raw.size() << "does not match size of SVApp" << RawSize;
        return false;
    }
    // With the closing zero compared as well, a longer word that merely starts with the tag is
    // refused.
    if (raw.left(int(sizeof AppInfoTag)) != QByteArray(AppInfoTag, int(sizeof AppInfoTag))) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myappinformation Invalid application header")
            << "Invalid application header";
        return false;
    }
    // The stamps are checked before anything is taken: a refused block changes nothing.
    QDate date;
    QTime time;
    if (!readDateText(QString::fromLatin1(appInfoRawText(raw, AppInfoDateAt, AppInfoStampSize)), date)
        || !readTimeText(QString::fromLatin1(appInfoRawText(raw, AppInfoTimeAt, AppInfoStampSize)), time))
        return false;
    const char* data = raw.constData();
    m_appName = QString::fromUtf8(appInfoRawText(raw, AppInfoNameAt, AppInfoNameSize));
    m_modified = false;
    m_rawSize = qFromLittleEndian<quint32>(data + AppInfoSizeAt);
    m_appVersion = QVersionNumber(int(qFromLittleEndian<quint16>(data + AppInfoMajorAt)),
                                  int(qFromLittleEndian<quint16>(data + AppInfoMinorAt)),
                                  int(qFromLittleEndian<quint16>(data + AppInfoMicroAt)));
    stampDateTime(date, time);
    // Below version 4 the digest bytes are not taken; sixteen zeros stand in, so m_md5 has 16
    // bytes after either branch.
    if (qFromLittleEndian<quint16>(data + AppInfoBlockVersionAt) < BlockVersion)
        m_md5 = QByteArray(AppInfoMd5Size, '\0');
    else
        m_md5 = raw.mid(AppInfoMd5At, AppInfoMd5Size);
    return true;
}

// Adds to the list without emptying it and does not write the leading block version that
// fillFromRaw expects as entry 0.
void MyAppInformation::filltoRaw(QList<QString>& lines) const
{
    const QDate date = dateTime().date();
    const QTime time = dateTime().time();
    const QLatin1Char blank(' ');
    lines.append(QStringLiteral("APPLICATION\r\n"));
    lines.append(m_appName + QStringLiteral("\r\n"));
    lines.append(QStringLiteral("%1/%2/%3\r\n")
                     .arg(appInfoTwoDigits(date.year() % 2000), appInfoTwoDigits(date.month()),
                          appInfoTwoDigits(date.day())));
    lines.append(QStringLiteral("%1:%2:%3\r\n")
                     .arg(appInfoTwoDigits(time.hour()), appInfoTwoDigits(time.minute()),
                          appInfoTwoDigits(time.second())));
    // Size 1000 with version 2.1.0 gives, after the four fixed characters, "     3e8", "   2", "
    // 1", "   0" and "   4". The reader finds them at 4, 12, 16 and 20, and takes the block
    // version from entry 0 instead of the last field.
    lines.append(QStringLiteral("   0%1%2%3%4%5\r\n")
                     .arg(QStringLiteral("%1").arg(m_rawSize, AppInfoTextSizeWidth, 16, blank),
                          QStringLiteral("%1").arg(appInfoSegment(m_appVersion, 0), AppInfoTextSegmentWidth, 16, blank),
                          QStringLiteral("%1").arg(appInfoSegment(m_appVersion, 1), AppInfoTextSegmentWidth, 16, blank),
                          QStringLiteral("%1").arg(appInfoSegment(m_appVersion, 2), AppInfoTextSegmentWidth, 16, blank),
                          QStringLiteral("%1").arg(BlockVersion, AppInfoTextSegmentWidth, 16, blank)));
    lines.append(QStringLiteral("   %1\r\n").arg(QString::fromLatin1(m_md5.toHex())));
}

bool MyAppInformation::fillFromRaw(const QList<QString>& lines)
{
    // Entries 0 to 5 are block version, tag, name, date, time and sizes. The digest is entry 6 and
    // is asked for further down.
    if (lines.size() < 6) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myappinformation Invalid SoftVersion stringlist.")
            << "Invalid SoftVersion stringlist. Must have at least 5 line but only has" << lines.size();
        return false;
    }
    bool ok = false;
    const int blockVersion = lines.at(0).toInt(&ok);
    // Version 3 is the oldest accepted. There is no upper limit, so a higher version is read with
    // the layout of version 4.
    if (!ok || blockVersion <= 2)
        return false;
    // An exact match, so the CR LF that filltoRaw appends must be removed before the lines come
    // here.
    if (lines.at(1) != QLatin1String("APPLICATION")) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myappinformation List does not begin with").noquote()
            << "List does not begin with APPLICATION :" << lines.at(1);
        return false;
    }
    QDate date;
    QTime time;
    if (!readDateText(lines.at(3), date) || !readTimeText(lines.at(4), time))
        return false;
    m_appName = lines.at(2);
    stampDateTime(date, time);
    const QString& sizes = lines.at(5);
    m_appVersion = QVersionNumber(int(appInfoTextHex(sizes, AppInfoTextMajorAt, AppInfoTextSegmentWidth)),
                                  int(appInfoTextHex(sizes, AppInfoTextMinorAt, AppInfoTextSegmentWidth)),
                                  int(appInfoTextHex(sizes, AppInfoTextMicroAt, AppInfoTextSegmentWidth)));
    m_rawSize = appInfoTextHex(sizes, AppInfoTextSizeAt, AppInfoTextSizeWidth);
    // A version 3 section has no digest line, so it is complete at this point.
    if (blockVersion == 3)
        return true;
    if (lines.size() < 7)
        return false;
    // Leading blanks go first, so the cut to 32 characters falls on the hex digits, which make 16
    // bytes.
    m_md5 = QByteArray::fromHex(lines.at(6).simplified().left(32).toLatin1());
    return true;
}

// Accepts slashes or colons: "24/03/09" and "24:03:09" both give 9 March 2024. Parts after the
// third are ignored, and date is written only on success.
bool MyAppInformation::readDateText(const QString& text, QDate& date)
{
    QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() < 3)
        parts = text.split(QLatin1Char(':'));
    if (parts.size() < 3) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myappinformation Invalid date format").noquote()
            << "Invalid date format" << text;
        return false;
    }
    // Years count from 2000. Each field must be a number and the whole a real
    // date: a date that is not one is not written back, and the block would
    // then no longer read.
    bool yearOk = false;
    bool monthOk = false;
    bool dayOk = false;
    const int year = parts.at(0).trimmed().toInt(&yearOk);
    const int month = parts.at(1).trimmed().toInt(&monthOk);
    const int day = parts.at(2).trimmed().toInt(&dayOk);
    // The bounds on the year are tested before 2000 is added, which keeps the sum from
    // overflowing. "23/02/29" passes them but is no real date, so the check below refuses it.
    const QDate read = yearOk && monthOk && dayOk && year >= 0 && year <= 9999 ? QDate(year + 2000, month, day)
                                                                              : QDate();
    if (!read.isValid()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myappinformation Invalid date format").noquote()
            << "Invalid date format" << text;
        return false;
    }
    date = read;
    return true;
}

bool MyAppInformation::readTimeText(const QString& text, QTime& time)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    bool hourOk = false;
    bool minuteOk = false;
    bool secondOk = false;
    // With fewer than three parts no conversion runs, the three flags stay false and the text is
    // refused below.
    const QTime read = parts.size() < 3 ? QTime()
                                        : QTime(parts.at(0).trimmed().toInt(&hourOk),
                                                parts.at(1).trimmed().toInt(&minuteOk),
                                                parts.at(2).trimmed().toInt(&secondOk), 0);
    // The flags are needed besides isValid: a failed conversion yields 0, so "xx:10:00" would
    // otherwise pass as ten past midnight.
    if (!hourOk || !minuteOk || !secondOk || !read.isValid()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myappinformation Invalid timestamp").noquote()
            << "Invalid timestamp" << text;
        return false;
    }
    time = read;
    return true;
}

// Name, size and version are compared first, so records that differ there cost no time zone
// look-up. Comparing the dates finishes a pending one on either side.
bool MyAppInformation::operator==(const MyAppInformation& other) const
{
    return m_appName == other.m_appName && m_rawSize == other.m_rawSize && m_appVersion == other.m_appVersion
        && dateTime() == other.dateTime() && m_dateTimeInUnknownZone == other.m_dateTimeInUnknownZone
        && m_md5 == other.m_md5 && m_modified == other.m_modified;
}

// A null pointer equals no record.
bool MyAppInformation::operator==(const MyAppInformation* other) const
{
    return other && *this == *other;
}

// Null leaves the record unchanged. Otherwise the whole state is copied, a pending date and the
// save counter included.
MyAppInformation& MyAppInformation::operator=(const MyAppInformation* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

// Runs for every default-made record, so registering must bear being repeated.
void MyAppInformation::registerMetaType()
{
    // The firmware tool passes the record by value between threads of signals.
    MyMetaType::registerType<MyAppInformation, MyMetaType::Value | MyMetaType::Pointer | MyMetaType::Streams>(
        "MyAppInformation");
}

// The order of the fields is the format: operator>> reads them back in the same order, and a
// change to it needs a new StreamVersion.
QDataStream& operator<<(QDataStream& out, const MyAppInformation& info)
{
    out << MyAppInformation::StreamVersion << info.getAppName() << info.getAppRawSize() << info.getAppVersion();
    // A date in an unknown zone goes out in the same place as a plain one, so the reader meets one
    // date field either way.
    if (info.getDateTimeInUnknownZone().isNull())
        out << info.getDateTime();
    else
        MyStreamTools::writeDateTime(out, info.getDateTimeInUnknownZone());
    out << info.getMd5() << qint8(info.isModified() ? 1 : 0);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyAppInformation& info)
{
    qint32 version = 0;
    if (!MyStatusRecord::readRecordVersion(in, version, {MyAppInformation::StreamVersion}, "MyAppInformation"))
        return in;
    // Read whole into locals: a frame cut short leaves the record as it was.
    QString name;
    quint32 rawSize = 0;
    QVersionNumber appVersion;
    QDateTime dateTime;
    QByteArray md5;
    qint8 modified = 0;
    if (!MyStreamTools::readQString(in, name))
        return in;
    in >> rawSize;
    // The status is tested here because reading the size reports failure only through the stream.
    if (in.status() != QDataStream::Ok || !MyStreamTools::readVersionNumber(in, appVersion))
        return in;
    // The master's date-time goes through the checked reader: a broken time
    // zone read by the framework's reader crashes when the value is written
    // again. One in a zone this computer does not know is carried as sent.
    MyStreamTools::UnknownZoneDateTime dateTimeInUnknownZone;
    if (!MyStreamTools::readDateTime(in, dateTime, dateTimeInUnknownZone))
        return in;
    in >> md5 >> modified;
    if (in.status() != QDataStream::Ok)
        return in;
    info.setAppName(name);
    // The stream carries the full size; passing false would add the 128 header bytes a second
    // time.
    info.setBlobSize(rawSize, true);
    info.setAppVersion(appVersion);
    info.setDateTime(dateTime);
    // Must follow setDateTime, which drops the unknown-zone value. When the date was a plain one
    // this value is null and the call changes nothing.
    info.setDateTimeInUnknownZone(dateTimeInUnknownZone);
    info.setMd5(md5);
    info.setModified(modified != 0);
    return in;
}

QDebug operator<<(QDebug debug, const MyAppInformation& info)
{
    QDebugStateSaver saver(debug);
    // For a date in an unknown zone getDateTime is invalid, so the date part prints empty.
    debug.nospace().noquote() << "(Name:" << info.getAppName() << ", Size:" << info.getAppRawSize()
                              << ", version:" << info.getAppVersion().toString() << ", date:"
                              << info.getDateTime().toString(Qt::ISODate) << ", md5:";
    // The digest is binary: the quoted form escapes what cannot be printed.
    debug.quote() << info.getMd5();
    debug.noquote() << ", modified:" << (info.isModified() ? "true" : "false") << ')';
    return debug;
}
