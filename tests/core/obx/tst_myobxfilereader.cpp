/*
 * Exercises the project-file reader by saving an empty project to bytes, altering those bytes line
 * by line, and opening the result into a fresh MyObxManager. The saved bytes come from
 * savedObxProject(), and most cases compare the open result, the conversion report, the captured
 * log or the decoded records with expected values. The clock is fixed around each case, so the
 * saved date and the log lines are repeatable. Later cases rely on the layout of the saved bytes:
 * the version section comes first and the QtData section last, so appended lines are read as
 * QtData until a new section name appears.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mydatetime.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfiletable.h"
#include "core/obx/myobxfiletools.h"
#include "core/obx/myobxfilewriter.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "core/obx/myparamngforobx.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testobxfilelines.h"

#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

// Qt Test pairs a slot with the slot of the same name plus _data and runs it once per row, so a
// new row needs no new slot. The column names given to addColumn must match the QFETCH variables,
// in name and in type.
class TestMyObxFileReader : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around every data row, not just once per slot, so no row
    // inherits the state of the one before it.
    void init();
    void cleanup();
    void lineTypes_data();
    void lineTypes();
    void roundTripOfEmptyProject();
    void versionChecks_data();
    void versionChecks();
    void openByPath();
    void firstSectionAsReadFromDevice_data();
    void firstSectionAsReadFromDevice();
    void sequentialDeviceIsNotOpened();
    void damagedFiles_data();
    void damagedFiles();
    void foreignQtDataTypeIsNotRead();
    void lastLineEndings_data();
    void lastLineEndings();
    void appendedLines_data();
    void appendedLines();
};

namespace {

// An empty project as an opening leaves it: cleared, so its installation-wide
// parameters hold their cleared defaults.
QByteArray savedObxProject()
{
    MyObxManager project;
    project.clear();
    MyObxFileWriter writer(project);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writer.saveObxToDisk(buffer, QStringLiteral("Villa"), true, true, true);
    return buffer.data();
}

QByteArray withFileVersionLine(const QByteArray& bytes, const QByteArray& line)
{
    return TestObxFileLines::withFileVersionLine(bytes, line);
}

// The entry of the sunrise and sunset clocks that opening set up.
bool reportsClocksSetUp(const myObxConversionInfo::ErrorItem& item)
{
    // Code, level and opening words must all match, so a changed default reported with another
    // text stays in the filtered report and fails the cases that expect an empty one.
    return item.code == myObxConversionInfo::ErrDefaultChanged && item.level == myObxConversionInfo::LevelInfo
           && item.description.startsWith(QLatin1String("The sunrise and sunset clocks"));
}

// The report less the cloud reminder and the clocks set up that every opened
// default project (saved without system clocks) gets.
QList<myObxConversionInfo::ErrorItem> obxReportWithoutCloud(const MyObxManager& project)
{
    QList<myObxConversionInfo::ErrorItem> errors;
    for (const myObxConversionInfo::ErrorItem& item : project.getConversionInfoConst().getErrors()) {
        // The cloud entry is dropped here without being checked; roundTripOfEmptyProject() is
        // where its presence is asserted.
        if (item.code != myObxConversionInfo::ErrCloud && !reportsClocksSetUp(item))
            errors.append(item);
    }
    return errors;
}

// The bytes are taken by value because QBuffer works on a QByteArray that must outlive it, and the
// parameter does. The path is just a label for the project, as the data comes from the buffer.
bool openObxBytes(MyObxManager& project, QByteArray bytes, bool removeUnhandled = false)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyObxFileReader reader(project);
    return reader.openObx(buffer, QStringLiteral("/projects/villa.obx"), removeUnhandled);
}

} // namespace

void TestMyObxFileReader::init()
{
    // Each case expects its own lines, whatever ran just before it.
    MyLogRepeats::forgetBudgetsForTest();
    // This moment is written by each save and read back in roundTripOfEmptyProject(), which
    // expects exactly 7 March 2026, 09:05. Changing it means changing that expectation too.
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 0)));
}

void TestMyObxFileReader::cleanup()
{
    MyDateTime::clearFixed();
}

void TestMyObxFileReader::lineTypes_data()
{
    // ReadLineType() takes table and version by reference, so each row gives them before and
    // after. In the rows, kind 1 is a section name, 2 a version line, 3 a record and 0 a line that
    // is none of these. Table 255 means no section is open and 254 a section that is skipped;
    // version 255 means the version line has not come yet.
    QTest::addColumn<int>("tableBefore");
    QTest::addColumn<int>("versionBefore");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tableAfter");
    QTest::addColumn<int>("versionAfter");
    QTest::newRow("name") << 255 << 0 << "Modules" << 1 << 1 << 255;
    // Names match whole: one trailing blank and the line opens nothing.
    QTest::newRow("name with blank") << 255 << 0 << "Modules " << 0 << 255 << 255;
    QTest::newRow("skipped name") << 1 << 5 << "Contact" << 1 << 254 << 255;
    QTest::newRow("first section") << 255 << 0 << "Version Fichier" << 1 << 254 << 255;
    // An unknown name also closes the section that was open: table 1 with version 5 becomes 255
    // and 255, so lines after it are not taken for records of table 1.
    QTest::newRow("not a name") << 1 << 5 << "Pict Lib" << 0 << 255 << 255;
    // The two characters in the brackets are a hexadecimal byte padded with a blank, so " a" gives
    // 10.
    QTest::newRow("hex version") << 1 << 255 << "*[ a]***" << 2 << 1 << 10;
    QTest::newRow("short header version") << 3 << 255 << "*[ 1]*" << 2 << 3 << 1;
    QTest::newRow("bad version") << 3 << 255 << "*[zz]***" << 2 << 3 << 0;
    QTest::newRow("two hex digits") << 3 << 255 << "*[0A]***" << 2 << 3 << 10;
    QTest::newRow("both cases") << 3 << 255 << "*[fF]***" << 2 << 3 << 255;
    // One bad digit voids the whole number: the result is 0, not the 1 that precedes the bad
    // character.
    QTest::newRow("digit and no digit") << 3 << 255 << "*[1g]***" << 2 << 3 << 0;
    // The result 255 is the same value as "no version yet", so the section stays without a usable
    // version.
    QTest::newRow("signed version") << 3 << 255 << "*[-1]***" << 2 << 3 << 255;
    QTest::newRow("one digit at the end") << 3 << 255 << "*[7" << 2 << 3 << 7;
    QTest::newRow("blank and digit") << 3 << 255 << "*[ 7]***" << 2 << 3 << 7;
    QTest::newRow("digit and blank") << 3 << 255 << "*[7 ]***" << 2 << 3 << 7;
    QTest::newRow("two blanks") << 3 << 255 << "*[  ]***" << 2 << 3 << 0;
    QTest::newRow("blank and no digit") << 3 << 255 << "*[ g]***" << 2 << 3 << 0;
    QTest::newRow("stars") << 254 << 255 << "***************" << 2 << 254 << 0;
    // A star line counts as a version line just while the version is still 255. Here it is already
    // 5, so the line is kind 0, yet table and version stay as they were and the section goes on.
    QTest::newRow("star line later") << 1 << 5 << "*[ 2]***" << 0 << 1 << 5;
    QTest::newRow("record") << 1 << 5 << " 1 0" << 3 << 1 << 5;
    // Before the version line a record is passed over, but the section stays open and can still
    // receive its version.
    QTest::newRow("record without version") << 1 << 255 << " 1 0" << 0 << 1 << 255;
    // A record of this table starts with a blank, so a first byte written with two digits ends the
    // section. Tables 246 and 128 below take lines without a leading blank.
    QTest::newRow("high first byte") << 1 << 5 << "10 0" << 0 << 255 << 255;
    QTest::newRow("blank line") << 1 << 5 << "" << 0 << 255 << 255;
    QTest::newRow("SoftVersion text") << 246 << 4 << "26/03/07" << 3 << 246 << 4;
    QTest::newRow("QtData value") << 128 << 1 << "0000" << 3 << 128 << 1;
}

void TestMyObxFileReader::lineTypes()
{
    QFETCH(int, tableBefore);
    QFETCH(int, versionBefore);
    QFETCH(QString, line);
    QFETCH(int, kind);
    QFETCH(int, tableAfter);
    QFETCH(int, versionAfter);
    MyObxManager project;
    MyObxFileReader reader(project);
    // Both are local copies, since the call writes its results into them.
    auto table = static_cast<MyObxFileTables56::ZvTable56>(tableBefore);
    auto version = static_cast<unsigned char>(versionBefore);
    QCOMPARE(reader.ReadLineType(line, table, version), kind);
    QCOMPARE(int(table), tableAfter);
    QCOMPARE(int(version), versionAfter);

    // The file's own bytes, as the reader takes them.
    table = static_cast<MyObxFileTables56::ZvTable56>(tableBefore);
    // The first call has overwritten both variables. Without this reset the byte overload would
    // start from the earlier result, for the row "name" from table 1 instead of 255.
    version = static_cast<unsigned char>(versionBefore);
    QCOMPARE(reader.ReadLineType(line.toLatin1(), table, version), kind);
    QCOMPARE(int(table), tableAfter);
    QCOMPARE(int(version), versionAfter);
}

// Saves an empty project, opens it, saves it again and compares the lines. The second save may add
// what opening created but may not lose or reorder a line, and a third save must add nothing more.
void TestMyObxFileReader::roundTripOfEmptyProject()
{
    const QByteArray saved = savedObxProject();
    MyObxManager project;
    QVERIFY(openObxBytes(project, saved));
    QVERIFY(obxReportWithoutCloud(project).isEmpty());
    QVERIFY(project.getConversionInfoConst().containsError(myObxConversionInfo::ErrCloud));
    QCOMPARE(project.getObxFilePath(), QStringLiteral("/projects/villa.obx"));
    QCOMPARE(project.getAppInfo().getAppName(), QStringLiteral("Villa"));
    QCOMPARE(project.getAppInfo().getDateTime(), QDateTime(QDate(2026, 3, 7), QTime(9, 5, 0)));
    QVERIFY(!project.isConverted());
    // The post-load checks give a project without a master its XJERV04.
    QVERIFY(project.getModuleFromAddress(quint32(0x54000000)));
    // The project counts as modified although it was not converted, because opening itself added
    // the module and the clocks.
    QVERIFY(project.isModified());
    // The clocks it set up are reported.
    const QList<myObxConversionInfo::ErrorItem> entries = project.getConversionInfoConst().getErrors();
    QVERIFY(std::any_of(entries.cbegin(), entries.cend(), reportsClocksSetUp));

    // A failed save yields an empty array, which the isEmpty() check after the first use catches.
    const auto saveAgain = [](MyObxManager& from) {
        MyObxFileWriter writer(from);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        return writer.saveObxToDisk(buffer, QStringLiteral("Villa"), true, true, true) ? buffer.data() : QByteArray();
    };
    const QByteArray again = saveAgain(project);
    QVERIFY(!again.isEmpty());
    // Everything read is written back, in order; the lines added are the
    // master's record, the records of its inputs and outputs, and the
    // installation's sunset and sunrise clocks (beside the master's own
    // parameter blocks).
    QList<QByteArray> againLines;
    // QtData lines are the hexadecimal form of a streamed QVariant, which carries its type name as
    // plain characters, so searching for the name in hexadecimal finds the parameter blocks. Just
    // the new lines are filtered: such a block in the first save would leave kept short below.
    for (const QByteArray& line : again.split('\n')) {
        if (!line.contains(QByteArray("MyParamNgForObx").toHex()))
            againLines.append(line);
    }
    const QList<QByteArray> savedLines = saved.split('\n');
    QList<int> added;
    int kept = 0;
    // Walks both lists at once and advances in the saved one just on a match. With saved A, B, C
    // and new A, X, B, C, kept ends at 3 and added holds index 1. A lost or moved saved line would
    // stall kept, and the size check after the loop would fail.
    for (int index = 0; index < againLines.size(); ++index) {
        if (kept < savedLines.size() && againLines.at(index) == savedLines.at(kept))
            ++kept;
        else
            added.append(index);
    }
    QCOMPARE(kept, savedLines.size());
    const QBaseModule* master = project.getModuleFromAddress(quint32(0x54000000));
    int masterIos = 0;
    // An input or output slot can be null; it has no record and must not be counted.
    for (int i = 0; i < master->getNumberOfIo(); ++i)
        masterIos += master->getIo(i) ? 1 : 0;
    // The 3 stands for the master's own record and the two clocks. A master with 5 inputs and
    // outputs would give 8 added lines.
    QCOMPARE(added.size(), 3 + masterIos);
    QVERIFY(againLines.at(added.first()).contains("Module XJERV04"));
    // The clocks are the last two lines added, sunset before sunrise, so their order in the file
    // is checked too.
    QVERIFY(againLines.at(added.at(added.size() - 2)).contains("Sunset clock"));
    QVERIFY(againLines.at(added.last()).contains("Sunrise clock"));

    // Opened and saved again, the project writes the same bytes.
    MyObxManager reopened;
    QVERIFY(openObxBytes(reopened, again));
    const QByteArray third = saveAgain(reopened);
    // Comparing lists of lines makes a failure name the first differing line instead of two whole
    // files.
    QCOMPARE(third.split('\n'), again.split('\n'));
}

void TestMyObxFileReader::versionChecks_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("converted");
    // Most rows are built relative to the running version, so they stay valid when that version is
    // raised.
    const QVersionNumber running = MyObxManager().getVersion();
    const auto fileLine = [](int fileVersion, const QVersionNumber& version) {
        // The file version is written in hexadecimal, padded with blanks to four characters: 59
        // becomes "  3b", followed by " (version 43.8.1)" for version 43.8.1.
        return QStringLiteral("%1 (version %2.%3.%4)")
            .arg(fileVersion, 4, 16, QLatin1Char(' '))
            .arg(version.segmentAt(0))
            .arg(version.segmentAt(1))
            .arg(version.segmentAt(2))
            .toLatin1();
    };
    const int major = running.majorVersion();
    const int minor = running.minorVersion();
    QTest::newRow("newer minor") << fileLine(59, QVersionNumber(major, minor + 1, 0)) << false << 6 << 3 << false;
    // A newer patch number does not stop the opening, while a newer minor or major number does.
    QTest::newRow("newer patch") << fileLine(59, QVersionNumber(major, minor, running.microVersion() + 6)) << true
                                 << 0 << 0 << false;
    QTest::newRow("newer major") << fileLine(59, QVersionNumber(major + 1, 0, 0)) << false << 6 << 3 << false;
    // The major number decides first: the minor number 99 does not make an older major count as
    // newer.
    QTest::newRow("older major") << fileLine(59, QVersionNumber(major - 1, 99, 0)) << true << 0 << 0 << false;
    // These three rows and the ones with 59 mark the limits: 34 is refused, 35 opens as converted
    // with an entry of the same code but a lower level, 58 opens as converted without an entry,
    // and 59 needs no conversion.
    QTest::newRow("file 34") << fileLine(34, running) << false << 4 << 3 << false;
    QTest::newRow("file 35") << fileLine(35, running) << true << 4 << 2 << true;
    QTest::newRow("file 58") << fileLine(58, running) << true << 0 << 0 << true;
    // The third number may be missing. This text is fixed, so the row needs a running version of
    // at least 43.8; with an older one it would fall under the "newer minor" or "newer major"
    // rule.
    QTest::newRow("no patch") << QByteArray("  3b (version 43.8)") << true << 0 << 0 << false;
    QTest::newRow("no match") << QByteArray("garbage") << false << 4 << 3 << false;
}

void TestMyObxFileReader::versionChecks()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, opened);
    QFETCH(int, code);
    QFETCH(int, level);
    QFETCH(bool, converted);
    MyObxManager project;
    QCOMPARE(openObxBytes(project, withFileVersionLine(savedObxProject(), line)), opened);
    const QList<myObxConversionInfo::ErrorItem> errors = obxReportWithoutCloud(project);
    // Code 0 in a row stands for "no entry expected", and the level is then not looked at.
    if (code == 0) {
        QVERIFY(errors.isEmpty());
    } else {
        QCOMPARE(errors.size(), 1);
        QCOMPARE(int(errors.first().code), code);
        QCOMPARE(int(errors.first().level), level);
    }
    if (opened) {
        QCOMPARE(project.isConverted(), converted);
        // A converted project must be modified, but the reverse is not checked: opening can modify
        // an unconverted project too, as the round trip shows.
        if (converted)
            QVERIFY(project.isModified());
    }
}

void TestMyObxFileReader::openByPath()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The extra dot in the name makes sure that the stored path is the full one and is not cut at
    // the first dot.
    const QString path = dir.filePath(QStringLiteral("Garden.v2.obx"));
    {
        // The inner block closes the file, so its contents are on disk before the reader opens the
        // path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(savedObxProject());
    }
    MyObxManager project;
    MyObxFileReader reader(project);
    // The same reader is used for the missing file and then for the real one, so a failed opening
    // must leave it usable.
    QVERIFY(!reader.openObx(dir.filePath(QStringLiteral("missing.obx")), false));
    QVERIFY(reader.openObx(path, false));
    QCOMPARE(project.getObxFilePath(), path);
}

void TestMyObxFileReader::firstSectionAsReadFromDevice_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("startAt");
    QTest::addColumn<bool>("opens");
    const QByteArray saved = savedObxProject();
    QTest::newRow("saved") << saved << qint64(0) << true;
    // Position 40 is inside the version line, past the section name, so the reader has to go back
    // to the start by itself.
    QTest::newRow("device not at its start") << saved << qint64(40) << true;
    QByteArray lf = saved;
    lf.replace("\r\n", "\n");
    QTest::newRow("line feeds only") << lf << qint64(0) << true;
    // The replacement puts a second line into the section. A star line directly after the version
    // text makes the opening fail.
    QTest::newRow("star line after version")
        << withFileVersionLine(saved, "  3b (version 43.8.1)\r\n*****") << qint64(0) << false;
    // A carriage return without a line feed does not end a line, and here and in the next row the
    // version is still understood.
    QTest::newRow("lone CR in the version line")
        << withFileVersionLine(saved, "  3b (ver\rsion 43.8.1)") << qint64(0) << true;
    QTest::newRow("lone CR in the version number")
        << withFileVersionLine(saved, "  3b (version 43.\r8.1)") << qint64(0) << true;
    QByteArray crcrlf = saved;
    crcrlf.replace("Version Fichier\r\n", "Version Fichier\r\r\n");
    QTest::newRow("CR CR LF after the name") << crcrlf << qint64(0) << true;
    // In the name the same stray character replaces the blank, so the name no longer matches and
    // no first section is found.
    QByteArray loneCrName = saved;
    loneCrName.replace("Version Fichier\r\n", "Version\rFichier\r\n");
    QTest::newRow("lone CR in the name") << loneCrName << qint64(0) << false;
    // The first section alone is enough to open a project, whereas a file that has everything but
    // that section is refused.
    QTest::newRow("first section only") << saved.left(saved.indexOf("SoftVersion")) << qint64(0) << true;
    QTest::newRow("no first section") << saved.mid(saved.indexOf("SoftVersion")) << qint64(0) << false;
    QTest::newRow("empty") << QByteArray() << qint64(0) << false;
}

// The first section is found in the bytes read once; what it logs and what
// the opening decides are those of the search over the file itself.
void TestMyObxFileReader::firstSectionAsReadFromDevice()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, startAt);
    QFETCH(bool, opens);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("villa.obx"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The first half produces the reference by searching the file with
    // MyObxFileTools::readTable(); the second half must reach the same version and write the same
    // log lines.
    QStringList searched;
    bool found = false;
    int expectedFileVersion = 0;
    QList<int> expectedOsVersion;
    {
        QFile file(path);
        // The file is opened in text mode here and for the reader below, so line ends are
        // translated alike in both runs.
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        MyObxFileTools::TableDump dump;
        const TestLog::Lines log(false);
        // A section with a name but no line in it counts as not found, because there would be no
        // first line to decode.
        found = MyObxFileTools::readTable(file, "Version Fichier", dump) && !dump.lines.isEmpty();
        if (found) {
            MyObxFileTableFileVersion version(dump.version);
            version.decode(0, dump.lines.first());
            expectedFileVersion = version.getFileVersion();
            expectedOsVersion = version.getOsVersion();
        }
        // The lines have to be copied before the block ends, as the capturing object ends with it.
        searched = log.lines();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QVERIFY(file.seek(startAt));
    MyObxManager project;
    MyObxFileReader reader(project);
    QStringList opening;
    bool opened = false;
    {
        // The opening writes what the search wrote, whatever the search cost.
        MyLogRepeats::forgetBudgetsForTest();
        const TestLog::Lines log(false);
        opened = reader.openObx(file, path, false);
        opening = log.lines();
    }
    QCOMPARE(opened, opens);
    QVERIFY(opening.size() >= searched.size());
    // Just the beginning of the opening's log is compared: after the search's lines the opening
    // may log more about the rest of the file.
    QCOMPARE(opening.mid(0, searched.size()), searched);
    if (found) {
        QCOMPARE(reader.getTables().getObxFileVersion(), unsigned(expectedFileVersion));
        // In Qt 5, QVersionNumber is built from a QVector, which is a different type from QList,
        // so the segments are copied one by one.
        QVector<int> segments;
        for (int segment : expectedOsVersion)
            segments.append(segment);
        QCOMPARE(reader.getTables().getOsVersionInObx(), QVersionNumber(segments));
    } else {
        // With no first section the report must hold exactly one entry, so the refusal is not
        // reported twice or under another code.
        QVERIFY(!opened);
        QCOMPARE(int(project.getConversionInfoConst().getErrors().size()), 1);
        QCOMPARE(int(project.getConversionInfoConst().getErrors().first().code),
                 int(myObxConversionInfo::ErrFileVersion));
    }
}

void TestMyObxFileReader::sequentialDeviceIsNotOpened()
{
    // A process is a sequential device that cannot be repositioned, which the reader's repeated
    // passes over the data would need. The opening must fail with the file version error.
    QProcess process;
    process.start(QStringLiteral("cat"), {QStringLiteral("/dev/null")});
    QVERIFY(process.waitForStarted());
    QVERIFY(process.isSequential());
    MyObxManager project;
    MyObxFileReader reader(project);
    QVERIFY(!reader.openObx(process, QStringLiteral("/projects/villa.obx"), false));
    const QList<myObxConversionInfo::ErrorItem> errors = project.getConversionInfoConst().getErrors();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(int(errors.first().code), int(myObxConversionInfo::ErrFileVersion));
    // Waits for the process to end, since destroying a QProcess that still runs kills it and
    // prints a warning.
    process.waitForFinished();
}

void TestMyObxFileReader::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("opened");
    const QByteArray saved = savedObxProject();
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("no first section") << saved.mid(saved.indexOf("SoftVersion")) << false;
    QTest::newRow("first section only") << saved.left(saved.indexOf("SoftVersion")) << true;
    // The name is searched together with its line end, which skips places where it is just the
    // start of a longer line.
    for (const char* name : {"SoftVersion", "Modules", "Link", "Parametre Global", "QtData"}) {
        const int at = saved.indexOf(QByteArray(name) + "\r\n");
        QTest::newRow(qPrintable(QStringLiteral("truncated before %1").arg(QLatin1String(name))))
            << saved.left(at) << true;
        // Five characters cut each name at a different point: "Modules" leaves "Modul", while
        // "Link" leaves the whole name and a carriage return without its line feed.
        QTest::newRow(qPrintable(QStringLiteral("truncated in %1").arg(QLatin1String(name))))
            << saved.left(at + 5) << true;
    }
    QByteArray badHex = saved;
    badHex.replace("Link\r\n*[ 4]***\r\n", "Link\r\n*[ 4]***\r\n zz\r\n 1 2\r\n");
    QTest::newRow("bad hex") << badHex << true;
    QByteArray crlfName = saved;
    // The application name now reads exactly like a section name, which must not keep the project
    // from opening.
    crlfName.replace("APPLICATION\r\nVilla\r\n", "APPLICATION\r\nLink\r\n");
    QTest::newRow("section name as application name") << crlfName << true;
    QByteArray badQtData = saved;
    // The lines land in the QtData section: one that is not hexadecimal, one that is but holds no
    // full value, and an empty one.
    badQtData.append("zz00ff\r\n0000000a00\r\n\r\n");
    QTest::newRow("bad QtData") << badQtData << true;
    QByteArray huge = saved;
    // The line is longer than the reader's limit and has no end, so the reader must give up on it
    // without waiting for a line feed.
    huge.append(QByteArray(MyObxFileReader::MaxObxLineLength + 100, '0'));
    QTest::newRow("huge line without newline") << huge << true;
}

void TestMyObxFileReader::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, opened);
    MyObxManager project;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    MyObxFileReader reader(project);
    QCOMPARE(reader.openObx(buffer, QStringLiteral("/projects/villa.obx"), false), opened);
    if (!opened)
        QVERIFY(project.getConversionInfoConst().hasError());
    // Each of the two passes steps over each line once at most: a reader
    // that stops advancing on the damage goes past this, and the reader's
    // own bound ends it instead of a hang.
    const qint64 lines = bytes.count('\n') + 1;
    QVERIFY2(reader.getLinesRead() <= 2 * lines,
             qPrintable(QStringLiteral("%1 steps, %2 lines").arg(reader.getLinesRead()).arg(lines)));
}

// A QtData value is read just when its type is one the project file may hold: a plain string gives
// an empty type name and is left out, and the project still opens.
void TestMyObxFileReader::foreignQtDataTypeIsNotRead()
{
    QByteArray raw;
    {
        QDataStream stream(&raw, QIODevice::WriteOnly);
        // The layout of a streamed QVariant depends on the stream version, so it is set before the
        // value is written.
        stream.setVersion(QDataStream::Qt_5_15);
        stream << QVariant(QStringLiteral("text"));
    }
    QVERIFY(MyObxFileReader::qtDataTypeName(raw).isEmpty());
    QByteArray global;
    {
        QDataStream stream(&global, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_15);
        stream << QVariant::fromValue(MyParamGlobal());
    }
    QCOMPARE(MyObxFileReader::qtDataTypeName(global), QByteArray("MyParamGlobal"));

    QByteArray bytes = savedObxProject();
    bytes.append(raw.toHex() + "\r\n");
    MyObxManager project;
    // The warning is required as well as silenced: Qt Test fails the case if an ignored message
    // does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unable to deserialize data: type")));
    QVERIFY(openObxBytes(project, bytes));
}

void TestMyObxFileReader::lastLineEndings_data()
{
    QTest::addColumn<QByteArray>("ending");
    QTest::addColumn<bool>("cut");
    QTest::newRow("CR LF") << QByteArray("\r\n") << false;
    QTest::newRow("LF") << QByteArray("\n") << false;
    QTest::newRow("none") << QByteArray() << false;
    QTest::newRow("CR") << QByteArray("\r") << false;
    QTest::newRow("CR CR LF") << QByteArray("\r\r\n") << false;
    QTest::newRow("cut, none") << QByteArray() << true;
    QTest::newRow("cut, CR LF") << QByteArray("\r\n") << true;
}

void TestMyObxFileReader::lastLineEndings()
{
    // The last line is read up to the end of the file, whatever ends it.
    QFETCH(QByteArray, ending);
    QFETCH(bool, cut);
    const QByteArray saved = savedObxProject();
    QVERIFY(saved.endsWith("\r\n"));
    // The search starts before the final line feed to find the one ending the line above. For
    // "ab\r\ncd\r\n", size 8, it starts at 6 and finds 3, so the last line starts at 4 and is 8 -
    // 2 - 4 = 2 long: "cd".
    const int lastStart = saved.lastIndexOf('\n', saved.size() - 2) + 1;
    QByteArray last = saved.mid(lastStart, saved.size() - 2 - lastStart);
    QVERIFY(last.size() > 20);
    // Half of the hexadecimal text cannot hold the whole value, so the line must be reported
    // whether or not a line end follows it.
    if (cut)
        last.truncate(last.size() / 2);
    const QByteArray bytes = saved.left(lastStart) + last + ending;

    MyObxManager reference;
    // The untouched file is opened too, so the comparison below covers whatever entries a default
    // project gets without listing them here.
    QVERIFY(openObxBytes(reference, saved));
    MyObxManager project;
    QVERIFY(openObxBytes(project, bytes));
    QList<myObxConversionInfo::ErrorItem> expected = obxReportWithoutCloud(reference);
    const QList<myObxConversionInfo::ErrorItem> report = obxReportWithoutCloud(project);
    if (cut) {
        // The last value, the installation settings, is gone: said so, and
        // the line counted once.
        QStringList descriptions;
        for (const myObxConversionInfo::ErrorItem& item : report)
            descriptions.append(item.description);
        QCOMPARE(descriptions.count(
                     QStringLiteral("1 line(s) of the project file could not be read and have been left out.")),
                 1);
        return;
    }
    QCOMPARE(report.size(), expected.size());
    for (int i = 0; i < report.size(); ++i)
        QCOMPARE(report.at(i).description, expected.at(i).description);
}

// The slot defined further down is still part of this test: the moc include needs the class
// declaration, not the definitions of its slots.
AMBERVAULT_TEST_GUILESS(TestMyObxFileReader)
#include "tst_myobxfilereader.moc"

namespace {

// A parameter block as its QtData line carries it, without its line end.
QByteArray readerParamNgHex(quint32 moduleAdr, quint32 offset, const QByteArray& data)
{
    // In Qt 5 a QVariant can stream a custom type just when its stream operators are registered,
    // so this has to come before the value is written.
    MyObxManager::registerMetaType();
    MyParamNgForObx block;
    block.setModuleAdr(moduleAdr);
    block.setTypeIo(QBaseIoDefs::TypeIo(1));
    block.setOffsetIo(offset);
    block.setData(data);
    QByteArray raw;
    QDataStream out(&raw, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << QVariant::fromValue(block);
    return raw.toHex();
}

// What the line passes leave: the records of a few tables as lines, the
// unread-line report and the passes' log lines.
QString readerLinesOutcome(const QByteArray& bytes)
{
    // Declared before the reader so that the whole opening is captured.
    TestLog::Lines log(false);
    MyObxManager project;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    MyObxFileReader reader(project);
    QStringList outcome;
    outcome << (reader.openObx(buffer, QStringLiteral("/projects/villa.obx"), false) ? "opened" : "refused");
    qZV2_TableManager& tables = reader.getTables();
    // These are the sections that the rows add to: 4 is Condition, 6 is Parametre 8 and 15 is
    // Plage.
    for (int table : {4, 6, 15}) {
        const auto id = static_cast<MyObxFileTables56::ZvTable56>(table);
        QStringList records;
        for (int offset = 0; offset < tables.GetTableCount(id); ++offset)
            records << QString::fromLatin1(tables.getRecordLine(id, offset));
        outcome << QStringLiteral("%1: [%2]").arg(table).arg(records.join(QLatin1Char(',')));
    }
    for (const myObxConversionInfo::ErrorItem& item : project.getConversionInfoConst().getErrors()) {
        if (item.description.contains(QLatin1String("could not be read")))
            outcome << item.description;
    }
    // Keeps the log lines about versions, refused records and unread values, so unrelated messages
    // do not break the comparison. "6000012" is the module address of the test's parameter block,
    // 0x06000012: a message about that block would show up and fail its row.
    for (const QString& line : log.lines()) {
        if (line.contains(QLatin1String("Table not read")) || line.contains(QLatin1String("Malformed"))
            || line.contains(QLatin1String("deserialize")) || line.contains(QLatin1String("too long"))
            || line.contains(QLatin1String("version")) || line.contains(QLatin1String("MyParamNgForObx")) || line.contains(QLatin1String("6000012")))
            outcome << line;
    }
    return outcome.join(QLatin1Char('\n'));
}

} // namespace

void TestMyObxFileReader::appendedLines_data()
{
    // Lines appended to a saved project, read with every other line of it:
    // records of a section read in the current layout (Parametre 8,
    // Condition), of a section with its own reader (Plage) and QtData values.
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("outcome");
    const QByteArray p8 = "Parametre 8\r\n*[ 4]***\r\n";
    // Twelve bytes of two characters each, padded with a blank, 24 characters in all. The rows
    // below cut this text at chosen positions.
    const QString record = QStringLiteral(" 1 2 3 4 5 6 7 8 9 a b c");
    const QByteArray recordLine = record.toLatin1();
    const QByteArray block = readerParamNgHex(0x06000012, 3, QByteArray("abc"));
    const QString unreadOne = QStringLiteral("1 line(s) of the project file could not be read and have been left out.");
    // The two blanks after "type" are intended: the type name between them is empty, because none
    // could be read.
    const QString notThisType = QStringLiteral("Unable to deserialize data: type  not read from a project file");
    const QString unreadable = QStringLiteral("Unable to deserialize data");
    // The saved project's own records, then the ones the lines add, the
    // report and the log.
    const auto outcome = [](const QStringList& conditions, const QStringList& p8Records, const QStringList& plages,
                            const QStringList& tail) {
        QStringList lines{QStringLiteral("opened")};
        // The saved project already holds one Condition record of 20 zero bytes and, below, one
        // Plage record of four. Parametre 8 starts empty, so its list holds just the added
        // records.
        lines << QStringLiteral("4: [%1]").arg((QStringList{QString(QLatin1String(" 0")).repeated(20)} + conditions)
                                                   .join(QLatin1Char(',')));
        lines << QStringLiteral("6: [%1]").arg(p8Records.join(QLatin1Char(',')));
        lines << QStringLiteral("15: [%1]").arg((QStringList{QStringLiteral(" 0 0 0 0")} + plages).join(QLatin1Char(',')));
        lines << tail;
        return lines.join(QLatin1Char('\n'));
    };
    // The positions cover the version line: 57 - 34 = 23, which is 21 characters and the line end.
    // A running version with one more digit would move the end to 58 and change this text.
    const QString fileVersion = QStringLiteral("Table found : Version Fichier version 0 start 34 end 57");
    QTest::newRow("good records") << p8 + recordLine + "\r\n" + recordLine.toUpper() + "\r\n"
                                  << outcome({}, {record, record}, {}, {fileVersion});
    // The first 23 characters end with the blank of the twelfth byte. The half byte counts as 0,
    // so the record ends in "b 0" and is not refused.
    QTest::newRow("odd length") << p8 + recordLine.left(23) + "\r\n"
                                << outcome({}, {QStringLiteral(" 1 2 3 4 5 6 7 8 9 a b 0")}, {}, {fileVersion});
    // Ten characters are five bytes; the remaining seven are filled with 0.
    QTest::newRow("short") << p8 + recordLine.left(10) + "\r\n"
                           << outcome({}, {QStringLiteral(" 1 2 3 4 5 0 0 0 0 0 0 0")}, {}, {fileVersion});
    // The sixth byte reads "g6". A bad digit within the twelve bytes refuses the whole record,
    // logs it and counts it in the report.
    QTest::newRow("bad digit") << p8 + " 1 2 3 4 5g6 7 8 9 a b c\r\n"
                               << outcome({}, {}, {},
                                          {unreadOne, fileVersion, QStringLiteral("Malformed record line refused, table 6")});
    // The bad characters come after the twelfth byte, where nothing is decoded any more, so the
    // record is kept.
    QTest::newRow("bad digit past the record") << p8 + recordLine + "zz\r\n" << outcome({}, {record}, {}, {fileVersion});
    // The record ahead of the version line is passed over without a report; the one after it is
    // read.
    QTest::newRow("record before the version")
        << "Parametre 8\r\n" + recordLine + "\r\n*[ 4]***\r\n" + recordLine + "\r\n"
        << outcome({}, {record}, {}, {fileVersion});
    QTest::newRow("newer version") << "Parametre 8\r\n*[ 9]***\r\n" + recordLine + "\r\n"
                                   << outcome({}, {record}, {}, {fileVersion});
    // The Condition record has 19 bytes and gets one 0 to reach 20. Coming back to Parametre 8
    // adds to its records and does not start them anew.
    QTest::newRow("sections alternate")
        << p8 + recordLine + "\r\nCondition\r\n*[ 2]***\r\n 1 2 3 4 5 6 7 8 9 a b c d e f10111213\r\n" + p8
               + " 0 0 0 0 0 0 0 0 0 0 0 1\r\n"
        << outcome({QStringLiteral(" 1 2 3 4 5 6 7 8 9 a b c d e f10111213 0")},
                   {record, QStringLiteral(" 0 0 0 0 0 0 0 0 0 0 0 1")}, {}, {fileVersion});
    // The record after the stray line belongs to no section, so it is left out and, unlike a
    // refused record, not counted in the report.
    QTest::newRow("line without blank ends the section")
        << p8 + recordLine + "\r\nx1 2 3 4 5 6 7 8 9 a b c\r\n" + recordLine + "\r\n"
        << outcome({}, {record}, {}, {fileVersion});
    QTest::newRow("empty line ends the section") << p8 + "\r\n" + recordLine + "\r\n" << outcome({}, {}, {}, {fileVersion});
    // Neither the long star line nor the second version line ends the section, so the record after
    // them is still read.
    QTest::newRow("long star line in a section")
        << p8 + recordLine + "\r\n" + QByteArray(40, '*') + "\r\n*[ 2]***\r\n" + recordLine + "\r\n"
        << outcome({}, {record, record}, {}, {fileVersion});
    QTest::newRow("CR CR LF") << p8 + recordLine + "\r\r\n" + recordLine + "\r\n"
                              << outcome({}, {record, record}, {}, {fileVersion});
    // This section has four bytes followed by a text. A short line is filled with 0, while the bad
    // digit in " 1 x" is logged but does not appear in the report.
    QTest::newRow("own reader") << QByteArray("Plage\r\n*[ 2]***\r\n 1 2 3 4Morning\r\n 1 2\r\n 1 x\r\n")
                                << outcome({}, {}, {QStringLiteral(" 1 2 3 4Morning"), QStringLiteral(" 1 2 0 0")},
                                           {fileVersion, QStringLiteral("Malformed record line refused, table 15")});
    // Blanks and tabs around a block are ignored, so both lines are read without a report.
    QTest::newRow("parameter blocks") << block + "\r\n \t" + block + "\t \r\n" << outcome({}, {}, {}, {fileVersion});
    QTest::newRow("parameter block, upper case") << block.toUpper() + "\r\n" << outcome({}, {}, {}, {fileVersion});
    // One digit too many leaves no readable type name, so the message differs from the next two
    // rows, where the value itself fails.
    QTest::newRow("parameter block, odd length") << block + "0\r\n"
                                                 << outcome({}, {}, {}, {unreadOne, fileVersion, notThisType});
    // Characters 60 and 61 are replaced and the length stays the same, so the digits alone cause
    // the failure.
    QTest::newRow("parameter block, bad digit") << block.left(60) + "zz" + block.mid(62) + "\r\n"
                                                << outcome({}, {}, {}, {unreadOne, fileVersion, unreadable});
    QTest::newRow("parameter block, cut") << block.left(block.size() - 4) + "\r\n"
                                          << outcome({}, {}, {}, {unreadOne, fileVersion, unreadable});
    // In the QtData section a line of blanks counts as one unread line, while in a record section
    // an empty line ends the section without a report.
    QTest::newRow("blank QtData line") << QByteArray(" \t \r\n")
                                       << outcome({}, {}, {}, {unreadOne, fileVersion, notThisType});
    // The report sums up both lines in one entry, but the log has one message for each.
    QTest::newRow("short lines in QtData")
        << QByteArray("0a0b\r\nzz\r\n")
        << outcome({}, {}, {},
                   {QStringLiteral("2 line(s) of the project file could not be read and have been left out."),
                    fileVersion, notThisType, notThisType});
}

void TestMyObxFileReader::appendedLines()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, outcome);
    const QByteArray saved = savedObxProject();
    QCOMPARE(readerLinesOutcome(saved + lines), outcome);
    // Sections of their own read the same before the QtData section, where
    // the first pass, which stops in the QtData section, has passed them.
    if (lines.startsWith("Parametre") || lines.startsWith("Plage")) {
        const QByteArray qtData("\r\nQtData\r\n");
        // The line end before the name makes sure that a whole line is found. Adding 2 steps over
        // it, so the new lines go between that line end and the name QtData.
        const int at = saved.indexOf(qtData);
        QVERIFY(at > 0);
        QCOMPARE(readerLinesOutcome(saved.left(at + 2) + lines + saved.mid(at + 2)), outcome);
    }
}
