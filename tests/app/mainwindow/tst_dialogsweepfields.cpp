/*
 * Checks how the dialog sweep judges a step, mostly on small hand-made save files. A data row
 * typically gives the file before and after, a number choosing the fields that may explain the
 * difference, and part of the expected fault, where an empty text means that none may be found.
 * Helpers turn the short hex lines into files and name the records the step's object owns; the
 * slots pass these to the DialogSweep functions. The last two tests look at the full and the edge
 * project instead, which are built on first use and shared between rows, so tests must only read
 * them.
 */
#include "core/io/qbaseio.h"
#include "core/modules/bus/qdimmodule.h"
#include "core/params/myparamglobal.h"
#include "core/project/masterrecords.h"
#include "core/project/myobxmanager.h"
#include "core/foundation/utils.h"
#include "support/dialogsweepfields.h"
#include "support/dialogsweeptest.h"
#include "core/project/qzv2tablemanager.h"
#include "support/testmain.h"
#include "support/testobxedgeproject.h"
#include "support/testobxproject.h"
#include "support/windowsweeptest.h"

#include <QDialog>
#include <QtEndian>

#include <QtTest>

using DialogSweep::Field;

namespace DialogSweepFieldsTest {

// A saved file of one section of parameter blocks (one hex line each) and
// one of clocks (92-byte records: a 28-byte hex part, then the name).
QByteArray file(const QStringList& blocks, const QStringList& clocks = {})
{
    // Both headers are written even for an empty list, so two files made here have the same
    // sections in the same order and a fault between them concerns records alone. The clocks come
    // first because some blocks name a clock by its index, and the clocks have to be paired before
    // the entries that name them.
    QByteArray bytes = "Horloge\r\n*[ 4]***\r\n";
    for (const QString& clock : clocks)
        bytes += clock.toLatin1() + "\r\n";
    bytes += "QtData\r\n*[ 1]***\r\n";
    for (const QString& block : blocks)
        bytes += block.toLatin1() + "\r\n";
    return bytes;
}

QString clock(const QString& hex, const QString& name)
{
    // 56 hex digits are 28 bytes, so a short hex part is filled with zero bytes and the name
    // starts at byte 28. clock("0105", "Morning") holds 01 and 05 in bytes 0 and 1, zeros up to
    // byte 27, and the final g at byte 34. leftJustified does not cut, so a hex part of more than
    // 56 digits would push the name out of place.
    return hex.leftJustified(56, QLatin1Char('0')) + name;
}

// The section names as file() writes them. They serve both as the section of a field and as the
// key of an owner's record set, so a spelling that differs from the header line would make a field
// explain nothing.
const QByteArray Blocks("QtData");
const QByteArray Clocks("Horloge");

// A QtData value's line: a variant of the registered type, then payload.
QString value(const QByteArray& type, const QString& payload)
{
    // The type number (user), the null flag, the name's length with its
    // closing zero, the name.
    const QByteArray length = QByteArray::number(type.size() + 1, 16).rightJustified(8, '0');
    // MyCardAccessItem has 16 letters, 17 bytes with the closing zero, so its length is written
    // 00000011. With the payload 0101 the record takes 4 + 1 + 4 + 17 + 2 = 28 bytes, which puts
    // the last payload byte at 27, as the row for another type expects.
    return QStringLiteral("0000040000") + QString::fromLatin1(length + (type + '\0').toHex()) + payload;
}

// The records the step's object owns: "QtData 0, Horloge 1"; "module:"
// before those its module adds. Empty: every record of both sections.
DialogSweep::Owner owner(const QString& records, int blocks, int clocks)
{
    // The owner keeps two sets of indexes for each section: the object's own records, and those of
    // its whole module. The second contains the first, so a field judged in the module also covers
    // the object's own records.
    DialogSweep::Owner made;
    // The two counts matter only here, where indexes 0 to count - 1 are taken. Once records are
    // named in the text the counts are ignored, which is why such callers can pass 0.
    if (records.isEmpty()) {
        for (int i = 0; i < blocks; ++i)
            made.own[Blocks].insert(i);
        for (int i = 0; i < clocks; ++i)
            made.own[Clocks].insert(i);
        made.module = made.own;
        return made;
    }
    // "QtData 0 module: QtData 1" splits into a part before the marker and one after it. Part 0
    // goes into both sets and part 1 into the module's alone, giving own {0} and module {0, 1}. A
    // text without the marker has just part 0, so both sets are equal.
    const QStringList parts = records.split(QStringLiteral("module:"));
    for (int part = 0; part < parts.size(); ++part) {
        for (const QString& record : parts.at(part).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList words = record.trimmed().split(QLatin1Char(' '));
            const QByteArray section = words.value(0).toLatin1();
            const int index = words.value(1).toInt();
            if (part == 0)
                made.own[section].insert(index);
            made.module[section].insert(index);
        }
    }
    return made;
}

// The data rows carry a plain int, so each set of fields is chosen by its number. Changing a
// number here means changing the rows that use it; a number without a case yields the empty set,
// the same as 0, and such a row then allows no change at all.
QList<Field> fieldSet(int which)
{
    switch (which) {
    case 0: return {};
    case 1: return {Field::number(Blocks, 1, 1, 0)};
    // A mask and the value expected under it: bit 7 has to be set, while the other seven bits stay
    // outside the field and may not change.
    case 2: return {Field::bits(Blocks, 0, 0x80, 0x80)};
    case 3: return {Field::shifted(Blocks, 0, 2, 1)};
    // A negative offset counts from the record's end: -2 is byte 2 of a 4-byte record and byte 4
    // of a 6-byte one.
    case 4: return {Field::bytesAt(Blocks, -2, QByteArray("\x07\x16", 2))};
    // A plain shift accepts a moved value but does not demand one. The row with an added record
    // keeps 01aa unchanged under this set and still expects no fault.
    case 5: return {Field::records(Blocks, 1), Field::shifted(Blocks, 0, 1, 1)};
    // Byte 1 has to hold the index at which the added record ends up, which is known only once the
    // records of both files are paired.
    case 6: return {Field::records(Blocks, 1), Field::addedIndex(Blocks, 1, 1, Blocks)};
    case 7: return {Field::text("Horloge", 28, 64, "Sweep")};
    case 8: return {Field::number(Blocks, 0, 2, 0x1234)};
    case 9: return {Field::number(Blocks, 1, 1, 0).inRecord(1)};
    case 10: return {Field::number(Blocks, 1, 1, 0).inModule()};
    case 11: return {Field::number(Blocks, 1, 1, 0).inEveryRecord()};
    case 12: return {Field::number(Blocks, -1, 1, 0).inValuesOf("MyParamGlobal")};
    case 13: return {Field::number(Clocks, 0, 1, 2)};
    case 14: return {Field::bytesAt(Blocks, 1, QByteArray("\x07\x16", 2))};
    case 15: return {Field::records(Blocks, 1), Field::number(Blocks, 0, 1, 0)};
    // Unlike a plain shift, this one depends on where the record was added: an index at or past
    // that place must grow by one, and a lower index must stay. An index left behind is a fault
    // although none of its bytes changed.
    case 16: return {Field::records(Blocks, 1), Field::shiftedPast(Blocks, 0, 1, 1, Blocks).inEveryRecord()};
    // A reference only where the record's first byte is 1.
    case 17:
        return {Field::records(Blocks, 1), Field::shiftedPast(Blocks, 1, 1, 1, Blocks).where(0, 1).inEveryRecord()};
    // The same references as in set 16, but mayStay() drops the demand to move, so a reference
    // that kept its number passes.
    case 18: return {Field::shiftedPast(Blocks, 0, 1, 1, Blocks).inEveryRecord().mayStay(), Field::records(Blocks, 1)};
    // The object's records rewritten whole, removed ones included, and the
    // references of every record following the records they named.
    case 19: return {Field::anything(Blocks), Field::follows(Blocks, 1, 1, Blocks).inEveryRecord()};
    // A clock added, and an entry for it among the entries that name clocks
    // (as a touch screen's items name I/Os), each following its clock; the
    // object's own records rewritten whole.
    case 20:
        return {Field::records(Clocks, 1), Field::records(Blocks, 1),
                Field::follows(Blocks, 0, 1, Clocks).inEveryRecord(), Field::anything(QByteArray())};
    }
    return {};
}

// The node sweeps' projects, built as their builders build them: the full one
// and the one of edge values.
MyObxManager& sweptProject(bool edge)
{
    // Building a project is left to the first row that asks for it, and later rows get the same
    // object. It is handed out by a non-const reference, so a row that changed it would change
    // what the following rows see.
    static std::unique_ptr<MyObxManager> projects[2];
    std::unique_ptr<MyObxManager>& project = projects[edge ? 1 : 0];
    if (!project) {
        project = std::make_unique<MyObxManager>();
        if (edge)
            TestObxEdgeProject::addEverythingAtEdges(*project);
        else
            TestObxProject::addEverything(*project, true);
    }
    return *project;
}

const QByteArray& sweptFile(bool edge)
{
    // An empty array stands for "not saved yet". The bytes are taken once for each project and
    // kept, and callers hold a reference to them, so a later change to the project would not show
    // up here.
    static QByteArray files[2];
    QByteArray& file = files[edge ? 1 : 0];
    if (file.isEmpty())
        file = TestObxProject::savedBytes(sweptProject(edge));
    return file;
}

quint16 word(const QByteArray& record, int offset)
{
    // The size check keeps a short record from being read past its end. 0xFFFF is returned instead
    // of 0 because 0 ends a chain of I/Os; as an index it is meant to fall outside the section,
    // which callers test against the number of records.
    return record.size() >= offset + 2 ? qFromLittleEndian<quint16>(record.constData() + offset) : quint16(0xFFFF);
}

// The references an I/O inserted by the DMX interface moves on (the sweep's
// row for that insert), each a field that must move.
QList<Field> referencesMovedByTheDmxInsert()
{
    // The fields come from the sweep's own table, so a reference added to that row is checked here
    // without another edit. Both the data function and the test call this and match by index, so
    // the list has to come out in the same order on each call.
    QList<Field> moved;
    for (const DialogSweep::Row& row : DialogSweep::fullProjectTables().normalisations) {
        if (row.key != QLatin1String("module type 74"))
            continue;
        for (const Field& field : row.fields) {
            // Three conditions keep what matters: the field moves past an added record, it must
            // move, and the section it refers to, held in bytes, is Inputs. Fields the row lets
            // stay, or that name other tables, prove nothing about an insert of an I/O.
            if (field.writes == Field::Writes::ShiftPast && field.mustMove && field.bytes == "Inputs")
                moved << field;
        }
    }
    return moved;
}

// A saved file of the sections given, in order, each a list of record lines.
QByteArray sectionsFile(const QList<QPair<QByteArray, QList<QByteArray>>>& sections)
{
    // Unlike file(), this writes just the sections it is given, in the given order, each with the
    // same version line. Two files compared with each other must therefore be given the same
    // sections, or the missing one becomes a fault of its own.
    QByteArray bytes;
    for (const auto& section : sections) {
        bytes += section.first + "\r\n*[ 1]***\r\n";
        for (const QByteArray& line : section.second)
            bytes += line + "\r\n";
    }
    return bytes;
}

// A record of table as its section's line holds it: the hex part, then the
// text part as it is.
QByteArray recordLine(MyObxFileTables56::ZvTable56 table, const QByteArray& record)
{
    // The table manager says how many leading bytes are written as hex; what follows goes into the
    // line unchanged. A record with a hex part of 28 bytes would thus give 56 digits and then its
    // text.
    const int hex = qZV2_TableManager::GetStructSize_NoText(table, 0);
    return record.left(hex).toHex() + record.mid(hex);
}

} // namespace DialogSweepFieldsTest

using namespace DialogSweepFieldsTest;

// The sweep's verdict: a normalisation row explains a change only where its
// fields say, with the values they say.
class TestDialogSweepFields : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the rows of a slot by its name with _data added, so the two names of a pair
    // have to stay in step. The slots are declared in a source file, which is why the generated
    // .moc file is included at the end.
    void verdict_data();
    void verdict();
    void judgedInTheObjectsRecords_data();
    void judgedInTheObjectsRecords();
    void sectionsJudged_data();
    void sectionsJudged();
    void changesNameTheRecordAndBytes();
    void entriesPairedByWhatTheyName_data();
    void entriesPairedByWhatTheyName();
    void writesAtOnceJudged_data();
    void writesAtOnceJudged();
    void editedOkJudged_data();
    void editedOkJudged();
    void editedOkHeldToItsRecords_data();
    void editedOkHeldToItsRecords();
    void editedOkMappedToItsEdits_data();
    void editedOkMappedToItsEdits();
    void removalPairsTheNamedRecord_data();
    void removalPairsTheNamedRecord();
    void parameterReferencesFollowARemoval_data();
    void parameterReferencesFollowARemoval();
    void projectsHoldReferencesPastTheDmxInsert_data();
    void projectsHoldReferencesPastTheDmxInsert();
    void projectsHoldEveryDimmerVariant_data();
    void projectsHoldEveryDimmerVariant();
};

void TestDialogSweepFields::verdict_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("clocksBefore");
    QTest::addColumn<QStringList>("clocksAfter");
    // A number for fieldSet(), not a count of fields.
    QTest::addColumn<int>("fields");
    // A part of the first fault; empty when the fields explain everything.
    QTest::addColumn<QString>("fault");
    const QStringList none;
    QTest::newRow("nothing changed") << QStringList{"0a0b0c"} << QStringList{"0a0b0c"} << none << none << 0 << "";
    // Set 0 has no field, so this row also pins the wording of an unexplained change: section,
    // record index, record size, byte offset, and the old and new value.
    QTest::newRow("a change without field") << QStringList{"0a0b0c"} << QStringList{"0a000c"} << none << none << 0
                                            << "QtData #0 (3 bytes) byte 1 changed (no field of the row in this record): 0b -> 00";
    QTest::newRow("the field written") << QStringList{"0a0b0c"} << QStringList{"0a000c"} << none << none << 1 << "";
    QTest::newRow("another byte of the same record")
        << QStringList{"0a0b0c"} << QStringList{"0a0000"} << none << none << 1 << "byte 2 changed";
    QTest::newRow("another value in the field")
        << QStringList{"0a0b0c"} << QStringList{"0a050c"} << none << none << 1 << "= 0 expected, found 05 (was 0b)";
    // 0x1234 is stored low byte first, so 34 12 is right and the next row's 12 34 is refused.
    QTest::newRow("a little-endian number")
        << QStringList{"0000"} << QStringList{"3412"} << none << none << 8 << "";
    QTest::newRow("its bytes the other way round")
        << QStringList{"0000"} << QStringList{"1234"} << none << none << 8 << "expected";
    // 04 becomes 84 when bit 7 is added. In the next row 85 sets bit 0 as well; the masked bit is
    // right, yet the byte still counts as a fault.
    QTest::newRow("the bit of the mask") << QStringList{"04"} << QStringList{"84"} << none << none << 2 << "";
    QTest::newRow("a bit outside the mask")
        << QStringList{"04"} << QStringList{"85"} << none << none << 2 << "bits 0x80 = 0x80 expected";
    QTest::newRow("moved on by one") << QStringList{"0a00"} << QStringList{"0b00"} << none << none << 3 << "";
    // ff 00 is 255, and one more is 256, stored as 00 01. Both bytes change, so the shift has to
    // be worked out on the whole two-byte number and not byte by byte.
    QTest::newRow("moved on by one into the high byte")
        << QStringList{"ff00"} << QStringList{"0001"} << none << none << 3 << "";
    QTest::newRow("moved on by two") << QStringList{"0a00"} << QStringList{"0c00"} << none << none << 3
                                     << "moved on by 1 expected";
    QTest::newRow("counted from the end")
        << QStringList{"0102ffff", "aabb0102ffff"} << QStringList{"01020716", "aabb01020716"} << none << none << 4
        << "";
    QTest::newRow("before the field counted from the end")
        << QStringList{"0102ffff"} << QStringList{"0002ffff"} << none << none << 4 << "byte 0 changed";
    // The new record 0f0f stands at index 1, so 02bb and 03cc have to be paired with the records
    // one place further on, where they read 03bb and 04cc. Pairing by index alone would report
    // changes in bytes that merely moved.
    QTest::newRow("a record added, the later ones moved on")
        << QStringList{"01aa", "02bb", "03cc"} << QStringList{"01aa", "0f0f", "03bb", "04cc"} << none << none << 5
        << "";
    QTest::newRow("a record added where the row adds none")
        << QStringList{"01aa"} << QStringList{"01aa", "0f0f"} << none << none << 0
        << "1 records added to QtData where the row adds 0";
    // The change from 01 to 02 is a valid shift, so the missing record is the single thing wrong:
    // a row that announces an added record must get one.
    QTest::newRow("no record added where the row adds one")
        << QStringList{"01aa"} << QStringList{"02aa"} << none << none << 5
        << "0 records added to QtData where the row adds 1";
    // The record is added at index 1. The reference 00 lies before it and stays, 01 becomes 02 and
    // 02 becomes 03; the next row moves the 00 too and is refused.
    QTest::newRow("references at or past the added record moved on")
        << QStringList{"00aa", "02bb", "01cc"} << QStringList{"00aa", "0f0f", "03bb", "02cc"} << none << none << 16
        << "";
    QTest::newRow("a reference before the added record moved on")
        << QStringList{"00aa", "02bb"} << QStringList{"01aa", "0f0f", "03bb"} << none << none << 16
        << "moved on by 1 past the record added to QtData (every record) expected, found 01 (was 00)";
    QTest::newRow("a record removed")
        << QStringList{"01aa", "02bb"} << QStringList{"01aa"} << none << none << 5 << "QtData #1 (2 bytes) removed";
    // A reference that should have moved on and kept its number changes no
    // byte: the verdict looks at every record the field says must move.
    QTest::newRow("a reference past the added record kept its number")
        << QStringList{"00aa", "02bb", "01cc"} << QStringList{"00aa", "0f0f", "03bb", "01cc"} << none << none << 16
        << "QtData #3 (2 bytes): QtData bytes 0-0 moved on by 1 past the record added to QtData (every record) "
           "expected, yet it still names #1 (the record it named is #2 now)";
    QTest::newRow("a reference at the added record kept its number")
        << QStringList{"00aa", "01bb"} << QStringList{"00aa", "0f0f", "01bb"} << none << none << 16
        << "still names #1";
    // With set 17 byte 0 decides whether byte 1 is a reference. In 0101 it is, so the index 1
    // becomes 2; in 0201 byte 0 is 2, so its 01 is an ordinary value that must stay.
    QTest::newRow("no reference where the table byte names another table")
        << QStringList{"0000", "0101", "0201"} << QStringList{"0000", "0f0f", "0102", "0201"} << none << none << 17
        << "";
    QTest::newRow("a reference where the table byte names the table kept its number")
        << QStringList{"0000", "0101", "0101"} << QStringList{"0000", "0f0f", "0102", "0101"} << none << none << 17
        << "still names #1";
    // The same shift that is demanded where byte 0 is 1 is an unexplained change here, because
    // byte 0 is 2 and the field does not apply to this record.
    QTest::newRow("a reference moved on where the table byte names another table")
        << QStringList{"0000", "0201"} << QStringList{"0000", "0f0f", "0202"} << none << none << 17
        << "QtData #2 (2 bytes) byte 1 changed (no field of the row in this record)";
    QTest::newRow("a reference the row lets keep its number")
        << QStringList{"00aa", "01bb"} << QStringList{"00aa", "0f0f", "01bb"} << none << none << 18 << "";
    // Byte 1 of each record holds the record's own index, and the other two bytes tell the records
    // apart. When record 1 goes, c2 and d3 move down to places 1 and 2, so their references have
    // to read 01 and 02.
    const QStringList four{"a000a0", "b101b1", "c202c2", "d303d3"};
    QTest::newRow("references following the records left after a removal")
        << four << QStringList{"a000a0", "c201c2", "d302d3"} << none << none << 19 << "";
    // c2 still says 2, which is now the place of d3. The byte did not change, so this is found
    // only by asking where the record it used to name has gone.
    QTest::newRow("a reference still naming a record's old place after a removal")
        << four << QStringList{"a000a0", "c202c2", "d302d3"} << none << none << 19
        << "still names #2 (the record it named is #1 now)";
    // The record 0909 is added last, at index 2, and ff becomes 02. The second record keeps 00 at
    // the same offset without a fault, so the field judges a changed value and does not demand a
    // change in each record.
    QTest::newRow("a field naming the added record")
        << QStringList{"00ff", "0000"} << QStringList{"0002", "0000", "0909"} << none << none << 6 << "";
    QTest::newRow("a field naming another record")
        << QStringList{"00ff", "0000"} << QStringList{"0001", "0000", "0909"} << none << none << 6
        << "= the record added to QtData expected, found 01 (was ff)";
    QTest::newRow("a name in the text part")
        << none << none << QStringList{clock("01", "Clock 1")} << QStringList{clock("01", "Sweep")} << 7 << "";
    QTest::newRow("a name and a number of the hex part")
        << none << none << QStringList{clock("01", "Clock 1")} << QStringList{clock("0102", "Sweep")} << 7
        << "Horloge #0 (92 bytes) byte 1 changed";
    QTest::newRow("a text field written with another text")
        << none << none << QStringList{clock("01", "Clock 1")} << QStringList{clock("01", "Sweeq")} << 7
        << "Horloge bytes 28-91 = 5377656570 expected, found 5377656571";
    // The field covers its full 64 bytes, 28 to 91. What follows the new text must not be left
    // over from a longer or older name, so "Sweep 1" fails although it begins with the right word.
    QTest::newRow("a text field keeping a tail of the old text")
        << none << none << QStringList{clock("01", "Clock 1")} << QStringList{clock("01", "Sweep 1")} << 7
        << "expected";
    QTest::newRow("a bytes field written with other bytes")
        << QStringList{"01ffff"} << QStringList{"010717"} << none << none << 14 << "expected";
    QTest::newRow("a bytes field half written")
        << QStringList{"01ffff"} << QStringList{"0107ff"} << none << none << 14 << "expected";
    // Set 13 explains byte 0 going from 01 to 02. The digit at the end of the name is byte 28 + 6
    // = 34, outside the field, and is reported on its own.
    QTest::newRow("a name changed in the text part")
        << none << none << QStringList{clock("01", "Clock 1")} << QStringList{clock("02", "Clock 2")} << 13
        << "Horloge #0 (92 bytes) byte 34 changed";
    // The field names byte 1 of QtData, the change is at byte 1 of Horloge: an equal offset in
    // another section explains nothing.
    QTest::newRow("a field of another section at the same offset")
        << QStringList{"0a0b0c"} << QStringList{"0a0b0c"} << QStringList{clock("0a0b", "Clock 1")}
        << QStringList{clock("0a00", "Clock 1")} << 1 << "Horloge #0 (92 bytes) byte 1 changed";
}

void TestDialogSweepFields::verdict()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QStringList, clocksBefore);
    QFETCH(QStringList, clocksAfter);
    QFETCH(int, fields);
    QFETCH(QString, fault);
    const QList<Field> row = fieldSet(fields);
    // Each record counts as owned here, so these rows test the fields alone and not whose record
    // was written. The larger of the two sizes is used so that the set covers the indexes of both
    // files.
    const QStringList faults = DialogSweep::fieldFaults(
        file(before, clocksBefore), file(after, clocksAfter), row,
        owner(QString(), qMax(before.size(), after.size()), qMax(clocksBefore.size(), clocksAfter.size())));
    if (fault.isEmpty()) {
        QCOMPARE(faults, QStringList());
        return;
    }
    QVERIFY2(!faults.isEmpty(), "no fault found");
    // Only the first fault is compared, so a row depends on the order in which faults are
    // reported; the whole list is printed on failure to show the others.
    QVERIFY2(faults.first().contains(fault), qPrintable(faults.join(QStringLiteral(" | "))));
}

// A field is judged in the records of the object the step opened, or in
// those it names: the same write to another object's record is a fault.
void TestDialogSweepFields::judgedInTheObjectsRecords_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("fields");
    QTest::addColumn<QString>("owned");
    QTest::addColumn<QString>("fault");
    // Both records hold the same bytes, so nothing but the index tells the object's record from
    // another's.
    const QStringList two{"0a0b0c", "0a0b0c"};
    QTest::newRow("the object's record") << two << QStringList{"0a000c", "0a0b0c"} << 1 << "QtData 0" << "";
    QTest::newRow("another object's record")
        << two << QStringList{"0a0b0c", "0a000c"} << 1 << "QtData 0"
        << "QtData #1 (3 bytes) byte 1 changed (no field of the row in this record)";
    QTest::newRow("the object's and another's")
        << two << QStringList{"0a000c", "0a000c"} << 1 << "QtData 0" << "QtData #1 (3 bytes) byte 1 changed";
    QTest::newRow("no record of the object") << two << QStringList{"0a000c", "0a0b0c"} << 1 << "Horloge 0"
                                             << "QtData #0 (3 bytes) byte 1 changed";
    // Set 9 names record 1 itself, and that overrides the owner: the change is accepted in record
    // 1 although the object owns record 0, and the same write to record 0 is refused in the next
    // row.
    QTest::newRow("the record the field names") << two << QStringList{"0a0b0c", "0a000c"} << 9 << "QtData 0" << "";
    QTest::newRow("another than the field names")
        << two << QStringList{"0a000c", "0a0b0c"} << 9 << "QtData 0" << "QtData #0 (3 bytes) byte 1 changed";
    // Set 10 is judged in the module's records. Record 1 belongs to the module but not to the
    // object, so it passes; record 2 of the next row belongs to neither.
    QTest::newRow("a record of the object's module")
        << two << QStringList{"0a0b0c", "0a000c"} << 10 << "QtData 0 module: QtData 1" << "";
    QTest::newRow("its module's field in another module")
        << QStringList{"0a0b0c", "0a0b0c", "0a0b0c"} << QStringList{"0a0b0c", "0a0b0c", "0a000c"} << 10
        << "QtData 0 module: QtData 1" << "QtData #2 (3 bytes) byte 1 changed";
    QTest::newRow("a field of every record") << two << QStringList{"0a000c", "0a000c"} << 11 << "QtData 0" << "";
    // Both values carry the same payload and differ in their type name only. Set 12 goes by that
    // name and takes the last byte, so it finds record 1 although the object owns record 0, and it
    // refuses the same change in the other type.
    const QString global = value("MyParamGlobal", "0101");
    const QString card = value("MyCardAccessItem", "0101");
    const QString globalChanged = value("MyParamGlobal", "0100");
    const QString cardChanged = value("MyCardAccessItem", "0100");
    QTest::newRow("a value of the type named")
        << QStringList{card, global} << QStringList{card, globalChanged} << 12 << "QtData 0" << "";
    QTest::newRow("a value of another type")
        << QStringList{card, global} << QStringList{cardChanged, global} << 12 << "QtData 0"
        << "QtData #0 (28 bytes) byte 27 changed";
    // A record added before the object's: its record is judged by its index
    // before the step.
    QTest::newRow("the object's record after an added one")
        << QStringList{"01aa", "02bb"} << QStringList{"01aa", "0f0f", "00bb"} << 15 << "QtData 1" << "";
    QTest::newRow("another's record after an added one")
        << QStringList{"01aa", "02bb"} << QStringList{"00aa", "0f0f", "02bb"} << 15 << "QtData 1"
        << "QtData #0 (2 bytes) byte 0 changed";
    // A record its object's write rewrites whole.
    const QStringList three{"a000a0", "b101b1", "c202c2"};
    // Byte 0 goes from b1 to ff, which Field::anything allows in an owned record. Byte 1 is left
    // alone because it is a reference, judged by the field that follows it.
    QTest::newRow("the object's record rewritten")
        << three << QStringList{"a000a0", "ff01b1", "c202c2"} << 19 << "QtData 1" << "";
    // Owning a record under Field::anything also covers its removal, but the references in the
    // others are still held to follow: c2 moves from place 2 to 1 and its byte 1 with it.
    QTest::newRow("the object's record removed")
        << three << QStringList{"a000a0", "c201c2"} << 19 << "QtData 1" << "";
    QTest::newRow("another object's record rewritten")
        << three << QStringList{"a000a0", "b101b1", "ff02c2"} << 19 << "QtData 1"
        << "QtData #2 (3 bytes) byte 0 changed (no field of the row in this record)";
    QTest::newRow("another object's record removed")
        << three << QStringList{"a000a0", "b101b1"} << 19 << "QtData 1" << "QtData #2 (3 bytes) removed";
}

void TestDialogSweepFields::judgedInTheObjectsRecords()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(int, fields);
    QFETCH(QString, owned);
    QFETCH(QString, fault);
    const QList<Field> row = fieldSet(fields);
    const QStringList faults = DialogSweep::fieldFaults(file(before), file(after), row, owner(owned, 0, 0));
    if (fault.isEmpty()) {
        QCOMPARE(faults, QStringList());
        return;
    }
    QVERIFY2(!faults.isEmpty(), "no fault found");
    QVERIFY2(faults.first().contains(fault), qPrintable(faults.join(QStringLiteral(" | "))));
}

// The file's sections themselves: their version lines, their presence and
// their order, whatever their records.
void TestDialogSweepFields::sectionsJudged_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("fault");
    // Functions has a header and no records, so its loss or arrival can be noticed only by
    // comparing the sections themselves.
    const QByteArray clocks = "Horloge\r\n*[ 4]***\r\n";
    const QByteArray functions = "Functions\r\n*[ 2]***\r\n";
    const QByteArray blocks = "QtData\r\n*[ 1]***\r\n0a0b\r\n";
    QTest::newRow("the same sections") << clocks + functions + blocks << clocks + functions + blocks << "";
    QTest::newRow("a version line changed")
        << clocks + functions + blocks << clocks + QByteArray("Functions\r\n*[ 3]***\r\n") + blocks
        << "Functions version line changed: *[ 2]*** -> *[ 3]***";
    QTest::newRow("an empty section missing after the step")
        << clocks + functions + blocks << clocks + blocks << "section Functions missing after the step";
    QTest::newRow("a section with records missing")
        << clocks + functions + blocks << clocks + functions << "section QtData missing after the step";
    QTest::newRow("an empty section added") << clocks + blocks << clocks + functions + blocks
                                            << "section Functions added";
    QTest::newRow("sections in another order")
        << clocks + functions + blocks << functions + clocks + blocks << "sections changed";
}

void TestDialogSweepFields::sectionsJudged()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QString, fault);
    // The record 0a0b is the same wherever QtData is present, so set 1 has no byte to explain and
    // a fault found here comes from the sections.
    const QList<Field> row = fieldSet(1);
    const QStringList faults = DialogSweep::fieldFaults(before, after, row, owner(QStringLiteral("QtData 0"), 0, 0));
    if (fault.isEmpty()) {
        QCOMPARE(faults, QStringList());
        return;
    }
    QVERIFY2(!faults.isEmpty(), "no fault found");
    QVERIFY2(faults.first().contains(fault), qPrintable(faults.join(QStringLiteral(" | "))));
}

// Alike entries that name records of a section paired before them are
// paired by what they name: an entry added among them, the later ones moved
// on, is told from an entry that lost its record.
void TestDialogSweepFields::entriesPairedByWhatTheyName_data()
{
    QTest::addColumn<QStringList>("after");
    // A part of the first fault; empty when the fields explain everything.
    QTest::addColumn<QString>("fault");
    // Clock X is added at index 1, so B moves from 1 to 2 and C from 2 to 3. The entries differ in
    // their index alone: 00, 02 and 03 are the old ones following A, B and C, and 01 is the new
    // one for X. In the next row the new entry stands last and is still told apart.
    QTest::newRow("an entry added among alike ones, the later ones following their clocks")
        << QStringList{"00aa", "01aa", "02aa", "03aa"} << "";
    QTest::newRow("an entry added at the end of alike ones") << QStringList{"00aa", "02aa", "03aa", "01aa"} << "";
    // C's entry kept 02, which is B's place now. Two entries then name B and none names C,
    // although the number of entries is right.
    QTest::newRow("an entry added, a later one still naming its clock's old place")
        << QStringList{"00aa", "01aa", "02aa", "02aa"} << "following the record of Horloge it named";
    // A did not move, so its entry has to stay 00; 01 would make it name the new clock X.
    QTest::newRow("an entry added, an earlier one naming the new clock")
        << QStringList{"01aa", "01aa", "02aa", "03aa"} << "following the record of Horloge it named";
}

void TestDialogSweepFields::entriesPairedByWhatTheyName()
{
    QFETCH(QStringList, after);
    QFETCH(QString, fault);
    const QStringList clocksBefore{clock("01", "Clock A"), clock("02", "Clock B"), clock("03", "Clock C")};
    const QStringList clocksAfter{clock("01", "Clock A"), clock("04", "Clock X"), clock("02", "Clock B"),
                                  clock("03", "Clock C")};
    // The step's object is the first clock: its own change explains any byte
    // of its records only.
    const QStringList faults = DialogSweep::fieldFaults(file({"00aa", "01aa", "02aa"}, clocksBefore),
                                                        file(after, clocksAfter), fieldSet(20),
                                                        owner(QStringLiteral("Horloge 0"), 3, 3));
    if (fault.isEmpty()) {
        QCOMPARE(faults, QStringList());
        return;
    }
    QVERIFY2(!faults.isEmpty(), "no fault found");
    QVERIFY2(faults.first().contains(fault), qPrintable(faults.join(QStringLiteral(" | "))));
}

void TestDialogSweepFields::changesNameTheRecordAndBytes()
{
    // The middle record is the same in both files and must not be listed. The two neighbouring
    // bytes 0b0c are described as one range, and the added record is told by its empty before
    // value.
    const QList<DialogSweep::RecordChange> changes =
        DialogSweep::recordChanges(file({"0a0b0c0d", "01"}), file({"0a00000d", "01", "02"}));
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0).section, QByteArray("QtData"));
    QCOMPARE(changes.at(0).record, 0);
    QCOMPARE(changes.at(0).before, QByteArray("\x0a\x0b\x0c\x0d", 4));
    QCOMPARE(changes.at(0).after, QByteArray("\x0a\x00\x00\x0d", 4));
    QCOMPARE(changes.at(1).record, 2);
    QVERIFY(changes.at(1).before.isEmpty());
    QCOMPARE(DialogSweep::describeChanges(changes),
             QStringList({"QtData #0 (4 bytes) bytes 1-2: 0b0c -> 0000", "QtData #2 (1 bytes) added: 02"}));
}

// A pressed writer may change only what its row names: its object's records
// (by section and owner), or sections written whole; nothing else, even with
// the project marked.
void TestDialogSweepFields::writesAtOnceJudged_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("fields");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("settingsChanged");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("fault");
    const QStringList three{"a000a0", "b101b1", "c202c2"};
    QTest::newRow("nothing changed") << three << three << 0 << false << false << "" << "";
    // The mark on the project does not excuse a write: set 0 has no field, so the changed byte is
    // reported even though the project is marked as modified.
    QTest::newRow("a change, marked, where the row names nothing")
        << three << QStringList{"a000a0", "ff01b1", "c202c2"} << 0 << true << false << ""
        << "QtData #1 (3 bytes) byte 0 changed (no field of the row in this record)";
    QTest::newRow("its object's record, marked")
        << three << QStringList{"a000a0", "ff01b1", "c202c2"} << 19 << true << false << "" << "";
    QTest::newRow("its object's record and another's, marked")
        << three << QStringList{"a000a0", "ff01b1", "ff02c2"} << 19 << true << false << ""
        << "QtData #2 (3 bytes) byte 0 changed";
    QTest::newRow("its object's record removed, marked")
        << three << QStringList{"a000a0", "c201c2"} << 19 << true << false << "" << "";
    QTest::newRow("its object's record, not marked")
        << three << QStringList{"a000a0", "ff01b1", "c202c2"} << 19 << false << false << ""
        << "changed, yet not marked modified";
    // Naming the section lifts both limits at once: no field is given, and record 2 is not the
    // object's, yet the changes in both records pass.
    QTest::newRow("a section written whole")
        << three << QStringList{"a000a0", "ff01b1", "ff02c2"} << 0 << true << false << "QtData" << "";
    // The project's bytes are equal here, so the settings flag has to be a fault by itself.
    QTest::newRow("the settings file changed") << three << three << 19 << false << true << "" << "settings file";
}

void TestDialogSweepFields::writesAtOnceJudged()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(int, fields);
    QFETCH(bool, modified);
    QFETCH(bool, settingsChanged);
    QFETCH(QString, written);
    QFETCH(QString, fault);
    DialogSweep::Outcome outcome;
    outcome.expectedBytes = file(before);
    outcome.savedBytes = file(after);
    // Derived from the bytes and not given by the row, so the flag cannot contradict the files
    // that are compared.
    outcome.changedProject = outcome.expectedBytes != outcome.savedBytes;
    outcome.modified = modified;
    outcome.settingsChanged = settingsChanged;
    QList<QByteArray> sections;
    if (!written.isEmpty())
        sections << written.toLatin1();
    const QString found = DialogSweep::writesAtOnceFault(outcome, QStringLiteral("the row"), fieldSet(fields), sections,
                                                         owner(QStringLiteral("QtData 1"), 0, 0));
    if (fault.isEmpty()) {
        QCOMPARE(found, QString());
        return;
    }
    QVERIFY2(found.contains(fault), qPrintable(found));
}

// Everything edited, then OK: refused, nothing may change; accepted, the
// edits are written and the project marked.
void TestDialogSweepFields::editedOkJudged_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("settingsChanged");
    QTest::addColumn<QString>("fault");
    const int accepted = QDialog::Accepted;
    const int refused = QDialog::Rejected;
    QTest::newRow("refused, nothing changed") << refused << false << false << false << "";
    // This outcome holds flags and no file contents, so the rows cover the agreement of result,
    // change, mark and settings. A refusal has to leave the three others false.
    QTest::newRow("refused after writing") << refused << true << false << false << "refused, yet the project changed";
    QTest::newRow("refused after writing, marked") << refused << true << true << false << "refused, yet the project";
    QTest::newRow("refused, marked") << refused << false << true << false << "refused, yet the project is marked";
    QTest::newRow("refused, the settings written") << refused << false << false << true << "settings file";
    QTest::newRow("accepted, written and marked") << accepted << true << true << false << "";
    // The mark alone is not enough: with everything edited, an accepted OK that wrote no byte is a
    // fault.
    QTest::newRow("accepted, nothing written") << accepted << false << true << false
                                               << "accepted, yet nothing edited was written";
    QTest::newRow("accepted, written, not marked") << accepted << true << false << false << "not marked modified";
    QTest::newRow("accepted, the settings written") << accepted << true << true << true << "settings file";
}

void TestDialogSweepFields::editedOkJudged()
{
    QFETCH(int, result);
    QFETCH(bool, changed);
    QFETCH(bool, modified);
    QFETCH(bool, settingsChanged);
    QFETCH(QString, fault);
    DialogSweep::Outcome outcome;
    outcome.result = result;
    outcome.changedProject = changed;
    outcome.modified = modified;
    outcome.settingsChanged = settingsChanged;
    const QString found = DialogSweep::editedOkFault(outcome);
    if (fault.isEmpty()) {
        QCOMPARE(found, QString());
        return;
    }
    QVERIFY2(found.contains(fault), qPrintable(found));
}

// An accepted edited OK of the first clock: any byte of its own records,
// records added to the parts tables; nothing of another object's.
void TestDialogSweepFields::editedOkHeldToItsRecords_data()
{
    QTest::addColumn<QStringList>("clocksAfter");
    QTest::addColumn<QStringList>("blocksAfter");
    QTest::addColumn<QString>("fault");
    // The slot builds its file before the step from these same clocks and block, so a change here
    // has to be made there too, or each row would show a change it does not mean to.
    const QStringList clocks = {clock("0100", "Morning"), clock("0100", "Evening")};
    const QStringList blocks = {"0a0b"};
    QTest::newRow("its own record edited")
        << QStringList{clock("0105", "Mornin7"), clock("0100", "Evening")} << blocks << "";
    // Adding to QtData is allowed because an edit may need a new entry in a parts table. The
    // fields do not extend that to the object's own kind: a further clock is refused below.
    QTest::newRow("a record added to a parts table") << clocks << QStringList{"0a0b", "0c0d"} << "";
    QTest::newRow("the next clock written too")
        << QStringList{clock("0105", "Mornin7"), clock("0105", "Evening")} << blocks
        << "changes outside the edited object's records";
    QTest::newRow("another value changed") << clocks << QStringList{"0a00"} << "QtData #0 (2 bytes) byte 1 changed";
    QTest::newRow("a clock added")
        << QStringList{clock("0100", "Morning"), clock("0100", "Evening"), clock("0100", "Night")} << blocks
        << "1 records added to Horloge";
    QTest::newRow("the next clock removed") << QStringList{clock("0105", "Mornin7")} << blocks << "Horloge #1";
}

void TestDialogSweepFields::editedOkHeldToItsRecords()
{
    QFETCH(QStringList, clocksAfter);
    QFETCH(QStringList, blocksAfter);
    QFETCH(QString, fault);
    DialogSweep::Outcome outcome;
    outcome.result = QDialog::Accepted;
    outcome.changedProject = true;
    outcome.modified = true;
    outcome.expectedBytes = file({"0a0b"}, {clock("0100", "Morning"), clock("0100", "Evening")});
    outcome.savedBytes = file(blocksAfter, clocksAfter);
    const QString found = DialogSweep::editedOkFault(outcome, DialogSweep::editedObjectFields(), owner("Horloge 0", 1, 2));
    if (fault.isEmpty()) {
        QCOMPARE(found, QString());
        return;
    }
    QVERIFY2(found.contains(fault), qPrintable(found));
}

// An accepted edited OK of the first clock against the same OK run again
// with each edit left out in turn (each run's clocks, "-": it wrote
// nothing): a byte every such run writes alike is no edit's, unless a rule
// names it (byte 26, in the records whose byte 1 holds ruledWhere).
void TestDialogSweepFields::editedOkMappedToItsEdits_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QStringList>("leftOut");
    QTest::addColumn<QString>("fault");
    // The rule's where byte (Field::where(1, value)); -1: none.
    QTest::addColumn<int>("ruledWhere");
    // Two edits were made: byte 1 from 00 to 05, and the last letter from g to 7. The run without
    // the name edit still has the g, and the run without the number edit still has 00, so each
    // changed byte is missing from one run and thereby belongs to that edit.
    QTest::newRow("each byte follows one edit")
        << clock("0105", "Mornin7") << QStringList{clock("0105", "Morning"), clock("0100", "Mornin7")} << "" << -1;
    // The byte 03 combines 01 and 02 from two edits. Each run differs from 03 in that byte, which
    // is enough to tie it to an edit even though it changed in both runs.
    QTest::newRow("one byte two edits write together")
        << clock("0103", "Morning") << QStringList{clock("0102", "Morning"), clock("0101", "Morning")} << "" << -1;
    QTest::newRow("the only edit, left out, writes nothing")
        << clock("0105", "Morning") << QStringList{"-"} << "" << -1;
    // Byte 2 is ff in the full run and in both shorter ones, so leaving out an edit never takes it
    // away: no single edit accounts for it.
    QTest::newRow("a hidden byte written with any edit")
        << clock("0105ff", "Mornin7") << QStringList{clock("0105ff", "Morning"), clock("0100ff", "Mornin7")}
        << "Horloge #0 byte 2 (00 -> ff)" << -1;
    // Leaving out the second edit changes nothing in the file. Byte 1 is still tied to the first
    // edit, while byte 2 is ff in both runs and stays unexplained.
    QTest::newRow("a hidden byte also written by the views")
        << clock("0105ff", "Morning")
        << QStringList{clock("0100ff", "Morning"), clock("0105ff", "Morning")}
        << "Horloge #0 byte 2 (00 -> ff)" << -1;
    // With one edit, leaving it out means that nothing is written. The ff is then missing from
    // that run and counts as the edit's own, unlike in the rows with two edits.
    QTest::newRow("a hidden byte written by the only edit")
        << clock("0105ff", "Morning") << QStringList{"-"} << "" << -1;
    // The clock's hex part with 77 at byte at too.
    const auto ruled = [](const QString& hex, int at, const QString& name) {
        // Two digits make one byte, so filling up to 2 * at digits puts 77 at byte at: for 26 that
        // is 52 digits and then 77. clock() fills the rest up to 28 bytes, so at can be 27 at most
        // without moving the name.
        return clock(hex.leftJustified(2 * at, QLatin1Char('0')) + QStringLiteral("77"), name);
    };
    QTest::newRow("a byte any OK writes by the dialog's rules")
        << ruled("0105", 26, "Mornin7") << QStringList{ruled("0105", 26, "Morning"), ruled("0100", 26, "Mornin7")}
        << "" << -1;
    QTest::newRow("a byte beside those any OK writes")
        << ruled("0105", 27, "Mornin7") << QStringList{ruled("0105", 27, "Morning"), ruled("0100", 27, "Mornin7")}
        << "Horloge #0 byte 27 (00 -> 77)" << -1;
    // The rule applies where byte 1 is 5. That byte was 00 before the OK and is 05 in the edited
    // record, so the condition is met by what was written; the next row asks for 4 and leaves byte
    // 26 unexplained.
    QTest::newRow("a byte the rules write in records they name")
        << ruled("0105", 26, "Mornin7") << QStringList{ruled("0105", 26, "Morning"), ruled("0100", 26, "Mornin7")}
        << "" << 5;
    QTest::newRow("a byte the rules write in other records only")
        << ruled("0105", 26, "Mornin7") << QStringList{ruled("0105", 26, "Morning"), ruled("0100", 26, "Mornin7")}
        << "Horloge #0 byte 26 (00 -> 77)" << 4;
}

void TestDialogSweepFields::editedOkMappedToItsEdits()
{
    QFETCH(QString, edited);
    QFETCH(QStringList, leftOut);
    QFETCH(QString, fault);
    QFETCH(int, ruledWhere);
    const QString evening = clock("0100", "Evening");
    DialogSweep::Outcome all;
    all.expectedBytes = file({"0a0b"}, {clock("0100", "Morning"), evening});
    all.savedBytes = file({"0a0b"}, {edited, evening});
    QList<DialogSweep::Outcome> runs;
    // A run given as "-" keeps its default outcome with empty bytes, which stands for an OK that
    // wrote nothing. The other runs start from the same file as the full one, since they are
    // compared with it byte by byte.
    for (const QString& clocks : qAsConst(leftOut)) {
        DialogSweep::Outcome run;
        if (clocks != QLatin1String("-")) {
            run.expectedBytes = all.expectedBytes;
            run.savedBytes = file({"0a0b"}, {clocks, evening});
        }
        runs << run;
    }
    // This rule is passed in each row, also in those with no byte 26 written, and must not excuse
    // bytes elsewhere: byte 27 with the same value 77 is still reported.
    Field ruled = Field::number(Clocks, 26, 1, 0x77);
    if (ruledWhere >= 0)
        ruled = ruled.where(1, ruledWhere);
    const QString found =
        DialogSweep::unmappedWrites(all, runs, owner("Horloge 0", 1, 2), {ruled}).join(QStringLiteral(" | "));
    if (fault.isEmpty()) {
        QCOMPARE(found, QString());
        return;
    }
    // The text has to begin with the expected byte, so a further unexplained write reported ahead
    // of it would fail the row.
    QVERIFY2(found.startsWith(fault), qPrintable(found));
}

// The data the sweep's must-move checks judge: in both node sweeps'
// projects, every reference the DMX interface's insert moves names, in some
// record, an I/O of a module after the interface's, so that an insert that
// points it at the I/O before it fails the sweep.
void TestDialogSweepFields::removalPairsTheNamedRecord_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<QStringList>("after");
    // A part of the first fault; empty when the fields explain everything.
    QTest::addColumn<QString>("fault");
    // The second of four clocks goes, and the third and fourth move from places 2 and 3 to 1 and
    // 2. The entries 00, 02 and 03 therefore have to become 00, 01 and 02.
    QTest::newRow("the named one of alike records removed, the later entries following their clocks")
        << true << QStringList{"00aa", "01aa", "02aa"} << "";
    QTest::newRow("the named one removed, a later entry still naming its clock's old place")
        << true << QStringList{"00aa", "02aa", "02aa"} << "following the record of Horloge it named";
    // The bytes after the step are those of the first row, but no field names a removed clock. The
    // removal is then unexplained and is itself the fault.
    QTest::newRow("one of alike records removed, none named") << false << QStringList{"00aa", "01aa", "02aa"}
                                                              << "removed";
}

void TestDialogSweepFields::removalPairsTheNamedRecord()
{
    QFETCH(bool, named);
    QFETCH(QStringList, after);
    QFETCH(QString, fault);
    // The second clock, alike to the two after it, is removed; the entries
    // name the first, third and fourth clocks.
    const QStringList clocksBefore{clock("01", "Clock A"), clock("02", "Clock B"), clock("02", "Clock B"),
                                   clock("02", "Clock B")};
    const QStringList clocksAfter{clock("01", "Clock A"), clock("02", "Clock B"), clock("02", "Clock B")};
    QList<Field> fields = {Field::follows(Blocks, 0, 1, Clocks).inEveryRecord()};
    // The bytes cannot say which of the three equal clocks was removed. Naming record 1 settles
    // it, and with it where the references to places 2 and 3 have to point.
    if (named)
        fields << Field::anything(Clocks).inRecord(1);
    const QStringList faults = DialogSweep::fieldFaults(file({"00aa", "02aa", "03aa"}, clocksBefore),
                                                        file(after, clocksAfter), fields);
    if (fault.isEmpty()) {
        QCOMPARE(faults, QStringList());
        return;
    }
    QVERIFY2(!faults.isEmpty(), "no fault found");
    QVERIFY2(faults.first().contains(fault), qPrintable(faults.join(QStringLiteral(" | "))));
}

void TestDialogSweepFields::parameterReferencesFollowARemoval_data()
{
    using namespace MyObxFileTables56;
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("tableAt");
    QTest::addColumn<int>("offsetAt");
    QTest::addColumn<int>("into");
    // After the removal: 1 the reference moved with its record, 2 it kept
    // its number, 3 it moved and another byte of the record changed.
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("fault");
    // One line for each kind of reference: the table of the parameter record, the byte holding the
    // number of the table referred to, the byte where the index starts, and that table. The first
    // two lines share offsets 4 and 6, so the table byte alone decides which section the index
    // belongs to.
    const struct
    {
        const char* kind;
        ZvTable56 table;
        int tableAt;
        int offsetAt;
        ZvTable56 into;
    } kinds[] = {
        {"camera link's I/O", TableParametre16, 4, 6, TableInputs},
        {"camera link's list entry", TableParametre16, 4, 6, TableCameraList},
        {"LCD output's driven output", TableParametre48, 14, 16, TableInputs},
        {"LCD output's pictures", TableParametre48, 15, 18, TablePictList},
        {"LCD module's screensaver picture", TableParametre48, 31, 32, TablePictures},
        {"sensor's heating profile of a day", TableParametre127, 7, 24, TablePlage},
        {"sensor's cooling profile of a day", TableParametre127, 17, 44, TablePlage},
        {"sensor's default heating profile", TableParametre127, 46, 48, TablePlage},
        {"sensor's default cooling profile", TableParametre127, 47, 50, TablePlage},
        {"sensor's first dependency", TableParametre127, 70, 72, TableDepend},
        {"amplifier output's station group", TableParametre127, 9, 14, TableStationGroup},
        {"amplifier output's station", TableParametre127, 10, 16, TableStation},
        {"amplifier input's emitter", TableParametre127, 118, 124, TableInputs},
    };
    for (const auto& kind : kinds) {
        const QByteArray name(kind.kind);
        const QString into = QString::fromLatin1(tablesNames(kind.into));
        QTest::newRow(name + ": moved") << int(kind.table) << kind.tableAt << kind.offsetAt << int(kind.into) << 1
                                        << QString();
        // The index stays 2 while the section has shrunk to places 0 and 1, so the reference no
        // longer names the record it used to.
        QTest::newRow(name + ": kept") << int(kind.table) << kind.tableAt << kind.offsetAt << int(kind.into) << 2
                                       << QStringLiteral("following the record of %1 it named").arg(into);
        QTest::newRow(name + ": another byte changed")
            << int(kind.table) << kind.tableAt << kind.offsetAt << int(kind.into) << 3
            << QStringLiteral("%1 #0 (%2 bytes) byte 2 changed")
                   .arg(QString::fromLatin1(tablesNames(kind.table)))
                   .arg(qZV2_TableManager::GetStructSize(kind.table, 0));
    }
}

void TestDialogSweepFields::parameterReferencesFollowARemoval()
{
    using namespace MyObxFileTables56;
    QFETCH(int, table);
    QFETCH(int, tableAt);
    QFETCH(int, offsetAt);
    QFETCH(int, into);
    QFETCH(int, after);
    QFETCH(QString, fault);
    const auto paramTable = ZvTable56(table);
    const QByteArray params(tablesNames(paramTable));
    const QByteArray named(tablesNames(ZvTable56(into)));
    // The deleted object's record is the first of the table the parameter
    // record names its third in.
    const auto record = [&](int offset, quint8 other) {
        // The record is zero apart from four bytes. Byte 2 lies outside both parts of the
        // reference and is the one changed in the third case; the index is written to its low byte
        // only, which is enough for the 1 and 2 used here.
        QByteArray bytes(qZV2_TableManager::GetStructSize(paramTable, 0), '\0');
        bytes[0] = 1;
        bytes[2] = char(other);
        bytes[tableAt] = char(into);
        bytes[offsetAt] = char(offset);
        return recordLine(paramTable, bytes);
    };
    // The referred section has three records and the parameter record names the third, index 2.
    // Removing the first leaves 02 and 03, so the same record is now at index 1.
    const QByteArray before = sectionsFile({{named, {"01", "02", "03"}}, {params, {record(2, 0)}}});
    const QByteArray now = sectionsFile(
        {{named, {"02", "03"}}, {params, {record(after == 2 ? 2 : 1, after == 3 ? 5 : 0)}}});
    // The first field allows the removal of record 0 and nothing else. From the fields for an
    // edited object only those that follow a record are taken, because the wider ones could
    // explain the changed byte 2 that the third case must report.
    QList<Field> fields = {Field::anything(named).inRecord(0)};
    for (const Field& field : DialogSweep::editedObjectFields()) {
        if (field.writes == Field::Writes::Follows)
            fields << field;
    }
    fields << WindowSweep::parameterRecordReferences();
    DialogSweep::Owner owner;
    // The object owns the removed record but not the parameter record, so a change there is
    // accepted only as a reference that follows its target.
    owner.own[named].insert(0);
    owner.module = owner.own;
    const QStringList faults = DialogSweep::fieldFaults(before, now, fields, owner);
    if (fault.isEmpty()) {
        QCOMPARE(faults, QStringList());
        return;
    }
    QVERIFY2(!faults.isEmpty(), "no fault found");
    // The whole list is searched here and not just the first fault, so a row does not depend on
    // the order in which the faults are found.
    QVERIFY2(faults.join(QStringLiteral(" | ")).contains(fault), qPrintable(faults.join(QStringLiteral(" | "))));
}

void TestDialogSweepFields::projectsHoldReferencesPastTheDmxInsert_data()
{
    QTest::addColumn<bool>("edge");
    QTest::addColumn<int>("field");
    const QList<Field> fields = referencesMovedByTheDmxInsert();
    // With an empty list there would be no rows and nothing would be checked. The lower bound
    // makes the test fail if the filter stops matching the sweep's table.
    QVERIFY(fields.size() >= 10);
    for (bool edge : {false, true}) {
        for (int i = 0; i < fields.size(); ++i)
            QTest::addRow("%s: %s", edge ? "edge" : "full", qPrintable(fields.at(i).describe())) << edge << i;
    }
}

void TestDialogSweepFields::projectsHoldReferencesPastTheDmxInsert()
{
    QFETCH(bool, edge);
    QFETCH(int, field);
    const Field reference = referencesMovedByTheDmxInsert().at(field);
    const QByteArray& file = sweptFile(edge);
    const QList<QByteArray> modules = DialogSweep::sectionRecords(file, "Modules");
    const QList<QByteArray> inputs = DialogSweep::sectionRecords(file, "Inputs");
    // The I/Os of the interface's module, and the first record past them.
    int interface = -1;
    for (int i = 0; i < modules.size() && interface < 0; ++i) {
        // The first module of this type is taken, and the search stops there. The I/Os of the
        // modules behind it are the ones whose indexes move when the interface gets a new I/O.
        if (word(modules.at(i), offsetof(TModule, moduleType)) == QBaseModuleDefs::XLUXA02)
            interface = i;
    }
    QVERIFY(interface >= 0);
    QSet<int> own;
    // Follows the chain from the module's first I/O through each next index. It ends at 0 or at an
    // index outside the section, which includes the 0xFFFF that word() returns for a short record.
    for (int io = word(modules.at(interface), offsetof(TModule, firstInOffset)); io > 0 && io < inputs.size();
         io = word(inputs.at(io), offsetof(TIn, nextInOffset))) {
        // An index seen before means the chain runs in a circle; without this stop the loop would
        // not end.
        if (own.contains(io))
            break;
        own.insert(io);
    }
    int past = -1;
    // Modules without a usable first I/O are passed over. The first I/O found behind the interface
    // is the lowest place counted as past it.
    for (int i = interface + 1; i < modules.size() && past < 0; ++i) {
        const int first = word(modules.at(i), offsetof(TModule, firstInOffset));
        if (first > 0 && first < inputs.size())
            past = first;
    }
    QVERIFY(past > 0);
    int found = 0;
    for (const QByteArray& record : DialogSweep::sectionRecords(file, reference.section)) {
        // Records whose first byte is zero are not counted, so they cannot stand in for a real
        // reference.
        if (record.isEmpty() || quint8(record.at(0)) == 0)
            continue;
        if (reference.whereOffset >= 0) {
            const int byte = record.size() > reference.whereOffset ? quint8(record.at(reference.whereOffset)) : 0;
            // A negative wanted value accepts whatever is not zero, otherwise the byte has to
            // match exactly. A record too short to hold the byte counts as zero and drops out in
            // the first case.
            if (reference.whereValue < 0 ? byte == 0 : byte != reference.whereValue)
                continue;
        }
        const int named = word(record, reference.offset);
        // Adds 1 for a reference that lies past the interface, inside the section, and not on one
        // of the interface's own I/Os. The last condition is needed because the chain may also
        // reach records with higher indexes, which say nothing about other modules.
        found += named >= past && named < inputs.size() && !own.contains(named);
    }
    QVERIFY2(found > 0, qPrintable(QStringLiteral("no %1 names an I/O past the DMX interface's (Inputs #%2 on)")
                                       .arg(reference.describe())
                                       .arg(past)));
}

// Every variant the dimmer dialog tells apart, in both projects: parameter
// versions 0, 1 and 2, and a firmware below 33 and one from 33 on under the
// basic set.
void TestDialogSweepFields::projectsHoldEveryDimmerVariant_data()
{
    QTest::addColumn<bool>("edge");
    QTest::addColumn<int>("paramVersion");
    QTest::addColumn<bool>("belowTunable");
    for (bool edge : {false, true}) {
        const char* project = edge ? "edge" : "full";
        QTest::addRow("%s: basic set below firmware 33", project) << edge << 0 << true;
        // Versions 1 and 2 are expected with firmware from 33 on only, so a dimmer of version 1
        // below 33 would match none of these rows.
        QTest::addRow("%s: basic set from firmware 33", project) << edge << 0 << false;
        QTest::addRow("%s: parameter version 1", project) << edge << 1 << false;
        QTest::addRow("%s: parameter version 2", project) << edge << 2 << false;
    }
}

void TestDialogSweepFields::projectsHoldEveryDimmerVariant()
{
    QFETCH(bool, edge);
    QFETCH(int, paramVersion);
    QFETCH(bool, belowTunable);
    MyObxManager& project = sweptProject(edge);
    int found = 0;
    for (QBaseModule* module : project.getModuleList()) {
        const auto* dimmer = dynamic_cast<const QDimModule*>(module);
        // The cast gives null for modules of other kinds, and the test for null comes first so
        // that they count as 0. A firmware 32.x is below 33, while 33 itself is not.
        found += dimmer && dimmer->getParamVersion() == paramVersion
                 && (dimmer->getVersion() < QVersionNumber(33)) == belowTunable;
    }
    // Exactly one: a missing variant would go untested in the sweep, and a second one also fails,
    // so adding a dimmer to a project may require changing these rows.
    QCOMPARE(found, 1);
    // The voice tabs of the module dialogs are edited in the edge project.
    if (edge) {
        QString errors;
        // The reasons filled in by the check are printed when it fails. It depends on the project
        // alone and not on the dimmer variant, so it repeats for each edge row.
        QVERIFY2(Utils::isVoiceAssistantReady(project, errors), qPrintable(errors));
    }
}

AMBERVAULT_TEST_APPLESS(TestDialogSweepFields)
#include "tst_dialogsweepfields.moc"
