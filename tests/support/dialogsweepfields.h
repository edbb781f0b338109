#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The saved project file, record by record: what a sweep step changed, and
// whether a normalisation row explains every byte of it.
namespace DialogSweep {

// A field of the records of one section of the saved file ("Modules",
// "Inputs", "Parametre 16", "QtData"...): size bytes from offset, in the
// record's own layout (a record line holds its hex part two digits a byte,
// then its raw text part; a QtData line is all hex). A negative offset counts
// from the record's end, for records of varying length. A normalisation row
// lists the fields it changes and what it writes there: a change to any
// other byte, inside the same record included, fails the row.
struct Field
{
    enum class Writes {
        // The little-endian number takes value under mask; the bits outside
        // the mask stay as they were.
        Value,
        // The little-endian number moves on by value (an offset into a table
        // that gained records before the one it names).
        Shift,
        // The field's bytes become bytes (padded with zeros to size).
        Bytes,
        // The little-endian number becomes the index of the record added to
        // the section named by bytes.
        AddedIndex,
        // value records are added to the section, whatever they hold; the
        // other members are unused.
        Records,
    };

    QByteArray section;
    int offset = 0;
    int size = 1;
    Writes writes = Writes::Value;
    qint64 value = 0;
    quint64 mask = ~quint64(0);
    QByteArray bytes;

    // The little-endian number value written into size bytes at offset.
    static Field number(const QByteArray& section, int offset, int size, qint64 value);
    // The bits of mask in the byte at offset set as in value.
    static Field bits(const QByteArray& section, int offset, quint8 mask, quint8 value);
    // The little-endian size-byte number at offset moved on by by.
    static Field shifted(const QByteArray& section, int offset, int size, int by);
    // written, byte for byte, at offset.
    static Field bytesAt(const QByteArray& section, int offset, const QByteArray& written);
    // A text field of size bytes at offset written as text, zero-padded.
    static Field text(const QByteArray& section, int offset, int size, const QByteArray& text);
    // The little-endian size-byte number at offset set to the index of the
    // record added to the section addedTo.
    static Field addedIndex(const QByteArray& section, int offset, int size, const QByteArray& addedTo);
    // count records added to the section.
    static Field records(const QByteArray& section, int count);

    // "Parametre 16 bytes 13-13 = 0", for messages.
    QString describe() const;
};

// One record the step changed: its section, its index in the section after
// the step (before the step for a removed one), and its bytes before and
// after (before empty for an added record, after empty for a removed one).
struct RecordChange
{
    QByteArray section;
    int record = 0;
    QByteArray before;
    QByteArray after;
};

// The records that differ between two saved files. Records of a section are
// paired in order; when a section gained or lost records, those are found as
// the ones whose leaving out pairs the rest best: with the fewest changes the
// fields do not explain, then the fewest differing bytes.
QList<RecordChange> recordChanges(const QByteArray& expected, const QByteArray& actual,
                                  const QList<Field>& fields = {});

// What of changes the fields do not explain, one line per fault, empty when
// they explain all: a byte no field covers, a field written with another
// value, records added or removed other than the fields say.
QStringList unexplainedChanges(const QList<RecordChange>& changes, const QList<Field>& fields);

// Every changed byte run of changes, one line each ("Inputs #12 (100 bytes)
// bytes 20-23: 0a0b0c0d -> 00000000"), at most limit lines.
QStringList describeChanges(const QList<RecordChange>& changes, int limit = 12);

} // namespace DialogSweep
