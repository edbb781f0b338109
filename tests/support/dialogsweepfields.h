#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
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
// other byte, inside the same record included, fails the row. A field is
// judged in the records of the object the step opened (Owner) unless it names
// other ones: a write to another object's record fails.
struct Field
{
    // The records of its section a field may change.
    enum class Scope {
        // The object's own records (Owner::own).
        Own,
        // Those of the object's module and of each of its I/Os (Owner::module):
        // a dialog of one I/O that edits its whole module.
        Module,
        // The record at index record (counted before the step).
        Record,
        // The QtData values of the registered type named by valueType.
        Value,
        // Every record of the section: a write every record takes alike (the
        // references moved on after an insertion).
        Every,
    };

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
        // The little-endian number moves on by value where it named a record
        // at or after the first one added to the section named by bytes (a
        // reference into a table that gained a record before it).
        ShiftPast,
        // value records are added to the section, whatever they hold; the
        // other members are unused.
        Records,
        // The little-endian number follows the record of the section named by
        // bytes it named before the step, wherever records added or removed
        // there moved it (a reference into a table that changed its length).
        Follows,
        // Any byte of the record may change, and the record may be removed:
        // a record a write at once rewrites as a whole (its object's own).
        Any,
    };

    QByteArray section;
    int offset = 0;
    int size = 1;
    Writes writes = Writes::Value;
    qint64 value = 0;
    quint64 mask = ~quint64(0);
    QByteArray bytes;
    Scope scope = Scope::Own;
    int record = -1;
    QByteArray valueType;
    // A reference (ShiftPast, Follows) is one only in the records whose byte
    // at whereOffset is whereValue (-1: not zero), the table byte naming what
    // it refers to; whereOffset < 0: in every record.
    int whereOffset = -1;
    int whereValue = -1;
    // A reference must move with the record it names (ShiftPast, Follows):
    // one that keeps its old number fails, in every record of its scope.
    // False where the row cannot tell a reference from other data.
    bool mustMove = true;

    // The same field judged in other records than the object's own.
    Field inModule() const;
    Field inRecord(int index) const;
    Field inValuesOf(const QByteArray& type) const;
    Field inEveryRecord() const;
    // A reference only where the record's byte at offset is value (-1: not
    // zero).
    Field where(int offset, int value) const;
    // A reference that may also keep its number (no duty to move).
    Field mayStay() const;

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
    // The little-endian size-byte number at offset moved on by by where it
    // named a record of addedTo at or after the first one added there.
    static Field shiftedPast(const QByteArray& section, int offset, int size, int by, const QByteArray& addedTo);
    // The little-endian size-byte number at offset set to the index of the
    // record added to the section addedTo.
    static Field addedIndex(const QByteArray& section, int offset, int size, const QByteArray& addedTo);
    // count records added to the section.
    static Field records(const QByteArray& section, int count);
    // The size-byte reference at offset following the record of refersTo it
    // named (see Writes::Follows).
    static Field follows(const QByteArray& section, int offset, int size, const QByteArray& refersTo);
    // Any change to the section's records in scope, their removal included;
    // an empty section: to the records in scope of every section.
    static Field anything(const QByteArray& section);
    // Any change to size bytes at offset of the section's records in scope.
    static Field anyBytes(const QByteArray& section, int offset, int size);

    // "Parametre 16 bytes 13-13 = 0", for messages; the records it is
    // judged in when they are not the object's own.
    QString describe() const;

private:
    QString describeWrite() const;
};

// One record the step changed: its section, its index in the section after
// the step (before the step for a removed one), and its bytes before and
// after (before empty for an added record, after empty for a removed one).
struct RecordChange
{
    QByteArray section;
    int record = 0;
    // Its index before the step; -1 for an added record.
    int recordBefore = -1;
    // Not a record: the section's version line (before and after hold the
    // lines; one empty when the section was added or removed), or, for the
    // section "(order)", the file's section names in order.
    bool sectionLine = false;
    QByteArray before;
    QByteArray after;
};

// The records of a section of a saved file, in its order, as bytes.
QList<QByteArray> sectionRecords(const QByteArray& file, const QByteArray& section);

// The records that differ between two saved files. Records of a section are
// paired in order; when a section gained or lost records, those are found as
// the ones whose leaving out pairs the rest best: with the fewest changes the
// fields do not explain, then the fewest differing bytes.
QList<RecordChange> recordChanges(const QByteArray& expected, const QByteArray& actual,
                                  const QList<Field>& fields = {});

// The records of the object a step opened, by section, as indexes before the
// step.
struct Owner
{
    // Its own: its record, the parameter records it names, its QtData blocks.
    QHash<QByteArray, QSet<int>> own;
    // Those of its module and of all the module's I/Os (own included).
    QHash<QByteArray, QSet<int>> module;

    bool owns(const QByteArray& section, int record) const { return own.value(section).contains(record); }
    // "Inputs #12, Parametre 16 #3", for messages.
    QString describe() const;
};

// In the saved file, the module whose record holds address: its record, its
// parameter record and its QtData values as own. With ioRecord >= 0, the
// module's I/O whose Inputs record is at that index instead (its record, its
// parameter record and its parameter block, the ioTypeIndex-th block of ioType
// of the module), the module's records then joining module only. Empty when
// no module record holds address.
Owner moduleOwner(const QByteArray& file, quint32 address, int ioRecord = -1, int ioType = 0, int ioTypeIndex = 0);
// The record at index of section and the parameter record it names at
// paramAt (the table byte, then the 16-bit offset; negative: none).
Owner recordOwner(const QByteArray& file, const QByteArray& section, int index, int paramAt = -1);
// The index-th link record of the input a link names by (inTable, inOffset),
// following the chain of its links, and its parameter records.
Owner linkOwner(const QByteArray& file, int inTable, int inOffset, int index);

// The touch screens' page items (the records of "XOLM02 ScreenDetail"):
// the first record of each chain of items, in order (the used items no
// other one names as its next: a screen's page names its first, a touch
// screen's parameters its sensor and clock pages'), and the records of the
// chain from head on.
QList<int> pageChainHeads(const QList<QByteArray>& items);
QList<int> pageChain(const QList<QByteArray>& items, int head);

// Adds to owner (own and module) the records of chain its own records of
// from name: where such a record's byte at tableAt is table, the chain's
// record at the 16-bit number at offsetAt (0: none), then each next one, by
// its 16-bit number at nextAt (0: the end).
void addChain(Owner& owner, const QByteArray& file, const QByteArray& from, int tableAt, int table, int offsetAt,
              const QByteArray& chain, int nextAt);

// What of changes the fields do not explain, one line per fault, empty when
// they explain all: a byte no field covers or no field of those records
// (owner's, or those the field names), a field written with another value,
// records added or removed other than the fields say, a section's version
// line changed, a section added or removed.
QStringList unexplainedChanges(const QList<RecordChange>& changes, const QList<Field>& fields,
                               const Owner& owner = Owner());

// The verdict on a step's saved bytes against those expected: what the
// fields do not explain (unexplainedChanges, the sections in written
// excepted), and every reference a field says must move with the record it
// names (ShiftPast, Follows) that kept its number, in unchanged records too.
// Empty when the fields explain everything.
QStringList fieldFaults(const QByteArray& expected, const QByteArray& actual, const QList<Field>& fields,
                        const Owner& owner = Owner(), const QList<QByteArray>& written = {});

// Every changed byte run of changes, one line each ("Inputs #12 (100 bytes)
// bytes 20-23: 0a0b0c0d -> 00000000"), at most limit lines.
QStringList describeChanges(const QList<RecordChange>& changes, int limit = 12);

} // namespace DialogSweep
