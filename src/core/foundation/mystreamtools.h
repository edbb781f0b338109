#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QDate>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QTime>

#include <initializer_list>

class MyByteReader;
class QDateTime;
class QVersionNumber;

// Bounded readers for records that come from files and frames. Every length and
// count is checked against what the stream still holds before room is made for
// it, so a damaged record cannot make a reader allocate what is not there.
namespace MyStreamTools {

// Bytes still to read; 0 without a device.
qint64 bytesLeft(const QDataStream& in);
qint64 bytesLeft(const MyByteReader& in);

// Marks the stream failed unless an earlier failure is already recorded.
void fail(QDataStream& in, QDataStream::Status status);
void fail(MyByteReader& in, QDataStream::Status status);

// A 32-bit byte count, then that many UTF-8 bytes, decoded up to the first zero
// byte (the masters write C strings). A count above 2^31 - 1 marks the stream
// corrupt, one beyond the data left marks it read past the end. On a sequential
// device the text is read as it arrives.
bool readUtf8Text(QDataStream& in, QString& text);
void writeUtf8Text(QDataStream& out, const QString& text);

// A text as it reads back once written in UTF-8: a leading byte-order mark is
// dropped and a lone surrogate replaced. Readers of older forms that kept
// UTF-16 apply it, so what they read is what the current form writes and reads.
QString asStoredInUtf8(const QString& text);

// The framework's own text form (byte length, all ones for a null text, then
// UTF-16 in the stream's byte order), with its length checked first.
bool readQString(QDataStream& in, QString& text);
bool readQString(MyByteReader& in, QString& text);
// The same for a text that is one field of its record: a byte count that
// cannot be UTF-16 (odd) but lies within what is left costs that field alone.
// The text reads as empty, the field is noted damaged and the stream goes on
// after it; a count beyond the data still marks the stream read past the end.
bool readQStringField(QDataStream& in, QString& text, const char* field);
bool readQStringField(MyByteReader& in, QString& text, const char* field);

// Fields this thread read past as damaged, each left at its default, since
// the last take (a log line names each): the project-file reader tells them
// in its report and marks the project modified.
void noteDamagedField(const char* field);
int takeDamagedFields();

// A signed 32-bit byte count, then that many raw bytes. A negative count marks
// the stream corrupt, one beyond the data left marks it read past the end.
bool readBytes(QDataStream& in, QByteArray& bytes);
void writeBytes(QDataStream& out, const QByteArray& bytes);

// A 32-bit entry count that cannot hold more entries of at least minEntrySize
// bytes than the stream still has.
bool readCount(QDataStream& in, quint32& count, qint64 minEntrySize);
bool readCount(MyByteReader& in, quint32& count, qint64 minEntrySize);

// What reading the version at the head of a record found.
enum VersionRead {
    VersionKnown = 0,      // a version the reader reads
    VersionUnknown = 1,    // read, but not one the reader reads: the stream is marked corrupt
    VersionUnreadable = 2, // not there: the stream says why
};

// The one rule for every versioned record, list element and embedded record:
// reads the version and answers VersionKnown when it is one of known. Any other
// version marks the stream ReadCorruptData, since nothing gives the length of a
// record in a layout the reader does not know: the reader changes nothing, and
// every outer reader, seeing the stream failed, stops too. The caller logs its
// own line for an unknown version.
VersionRead readVersion(QDataStream& in, qint32& version, std::initializer_list<qint32> known);
VersionRead readVersion(QDataStream& in, quint32& version, std::initializer_list<quint32> known);
VersionRead readVersion(MyByteReader& in, qint32& version, std::initializer_list<qint32> known);
VersionRead readVersion(MyByteReader& in, quint32& version, std::initializer_list<quint32> known);
// The same rule for a version a reader has already read and found unknown.
void refuseVersion(QDataStream& in);
void refuseVersion(MyByteReader& in);
// Versions this thread refused as newer than every version their reader
// knows, counted since the thread began. An outer reader whose inner read
// failed while this count moved knows the bytes hold a record a newer writer
// wrote, not damage: it may keep them unread where it can tell their end.
quint64 newerVersionsRefused();

// The same rule for a record that older writers began without a version of its
// own, directly with an inner record whose versions never exceed
// lastOlderVersion (compared unsigned, so a negative version is simply
// unknown). Such a start sets olderForm and answers VersionKnown with the
// stream back before it, so the inner record reads its own version again. The
// version is read in a transaction: a stream that cannot give it is left
// marked ReadCorruptData and answers VersionUnreadable.
VersionRead readVersionOrOlderForm(QDataStream& in, qint32& version, const QList<qint32>& known,
                                   quint32 lastOlderVersion, bool& olderForm);
// The same for a single known version, with no list to build for it.
VersionRead readVersionOrOlderForm(QDataStream& in, qint32& version, qint32 known, quint32 lastOlderVersion,
                                   bool& olderForm);

// The framework's date and time forms, read with what the framework's readers
// do not check. A day outside the calendar's range, a time of day outside
// 0 to 23:59:59.999, a time spec that is none of the four, a zone id the system
// does not know or a custom zone that cannot exist mark the stream
// ReadCorruptData (such a value loads without complaint and crashes when it is
// written again). The value is set only when all of it was read. Every reader
// of outside data takes dates and times through these.
bool readDate(QDataStream& in, QDate& date);
bool readTime(QDataStream& in, QTime& time);
bool readDateTime(QDataStream& in, QDateTime& dateTime);

// A date-time in a zone whose id is well formed but unknown to this
// computer's zone database: what was stored, to be written back as it came.
struct UnknownZoneDateTime
{
    QDate date;
    QTime time;
    QString zoneId;

    bool isNull() const { return zoneId.isNull(); }
    bool operator==(const UnknownZoneDateTime& other) const
    {
        return date == other.date && time == other.time && zoneId == other.zoneId;
    }
    bool operator!=(const UnknownZoneDateTime& other) const { return !(*this == other); }
};
// As readDateTime, but a zone id that is well formed and unknown here is no
// damage: dateTime is then invalid and unknown holds what was stored (null
// otherwise).
bool readDateTime(QDataStream& in, QDateTime& dateTime, UnknownZoneDateTime& unknown);
// Writes what readDateTime carried, in the framework's form.
void writeDateTime(QDataStream& out, const UnknownZoneDateTime& unknown);

// The framework's version number form (a count and that many 32-bit segments),
// with the count checked against what is left before room is made for it.
bool readVersionNumber(QDataStream& in, QVersionNumber& version);
bool readVersionNumber(MyByteReader& in, QVersionNumber& version);

} // namespace MyStreamTools

// Status values carry it in a variant.
Q_DECLARE_METATYPE(MyStreamTools::UnknownZoneDateTime)
