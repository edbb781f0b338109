/*
 * Tests the tools that split a project file into sections and decode its hexadecimal text. A
 * section is a name line, a star line that may carry a version, and data lines up to the next
 * name. The search functions move along the device and report byte positions, which the dump
 * functions turn into lines, so many checks look at where a call leaves the device as well as at
 * its result. Version lines and hexadecimal decoding are also compared with slower reference
 * readers over large sets of texts. Expected log messages are registered before the calls that
 * cause them.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/obx/myobxfiletools.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QtTest>

class TestMyObxFileTools : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void extractTableVersion_data();
    void extractTableVersion();
    void extractTableVersionAsThePattern_data();
    void extractTableVersionAsThePattern();
    void headerLines_data();
    void headerLines();
    void headerRefusesClosedDevice();
    void findAndDumpSections();
    void readTableByName();
    void readTableAtEndUsesCallerPositions();
    void sequentialDeviceRefused();
    void lastNameLineEndsAtDeviceEnd();
    void hugeLineIsCut();
    void readLineUpTo_data();
    void readLineUpTo();
    void manyShortLinesReadQuickly();
    void starLineAfterVersionLine();
    void fromHexAsTheFramework_data();
    void fromHexAsTheFramework();
    void decodeHexPairs_data();
    void decodeHexPairs();
};

namespace {

// Three sections with versions 0, 10 and 1. The second holds an empty line and a record followed
// by a name, so a reader that stops at blank lines or drops trailing text is noticed.
QByteArray sampleObxFile()
{
    return QByteArrayLiteral("Version Fichier\r\n"
                             "***************\r\n"
                             "  3b (version 43.8.1)\r\n"
                             "Modules\r\n"
                             "*[ a]***\r\n"
                             " 1 2 3\r\n"
                             "\r\n"
                             " 4 5 6Hall\r\n"
                             "QtData\r\n"
                             "*[ 1]***\r\n"
                             "00ff\r\n");
}

// The version line as the general pattern reads it.
int patternTableVersionTstTools(const QByteArray& line)
{
    // The first form needs two stars after the bracket, the second is eight stars or more without
    // a version. The greedy middle runs to the last bracket followed by two stars, so "*[ 5]***[
    // 6]***" captures " 5]***[ 6", which is no number.
    static const QRegularExpression versionLine(QStringLiteral("[\\*]{1,}\\[(?<version>.*)\\][\\*]{2,}|[\\*]{8,}"));
    const QRegularExpressionMatch match = versionLine.match(QString::fromLatin1(line.trimmed()));
    const QString captured = match.hasMatch() ? match.captured(QStringLiteral("version")) : QString();
    // No match, plain stars and empty brackets all end here as version 0. Brackets holding two
    // blanks do not: the captured text is not empty, its conversion fails, and the answer is -1.
    if (captured.isEmpty())
        return 0;
    bool ok = false;
    const int version = captured.trimmed().toInt(&ok, 16);
    return ok ? version : -1;
}

// The count must not exceed the sections the next calls find, because a registered message that
// does not come fails the test.
void silenceTableFound(int count)
{
    for (int index = 0; index < count; ++index)
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^Table found :")));
}

} // namespace

// Each case expects its own lines, whatever ran just before it.
void TestMyObxFileTools::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestMyObxFileTools::extractTableVersion_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("version");
    QTest::newRow("hex a") << QByteArray("*[ a]***") << 10;
    QTest::newRow("hex 10") << QByteArray("*[10]***") << 16;
    QTest::newRow("trailing blank") << QByteArray("*[4 ]***") << 4;
    QTest::newRow("stars") << QByteArray("***************") << 0;
    // One star after the bracket is not enough for a version line, so the 1 inside is not read.
    QTest::newRow("short header form") << QByteArray("*[ 1]*") << 0;
    QTest::newRow("no version line") << QByteArray("Modules") << 0;
    // A version line with an unreadable number gives -1, which keeps it apart from the 0 of a line
    // without a version.
    QTest::newRow("not a number") << QByteArray("*[zz]***") << -1;
    QTest::newRow("empty brackets") << QByteArray("*[]***") << 0;
}

void TestMyObxFileTools::extractTableVersion()
{
    QFETCH(QByteArray, line);
    QFETCH(int, version);
    QCOMPARE(MyObxFileTools::extractTableVersion(line), version);
}

void TestMyObxFileTools::extractTableVersionAsThePattern_data()
{
    QTest::addColumn<QByteArray>("line");
    QList<QByteArray> lines;
    // Every two-character text the writer may put between the brackets, and
    // some it does not, with 0 to 9 stars after them.
    const QByteArray texts[] = {" 0", " 1", " a", " F", "10", "ff", "7f", "4 ", "  ", "zz", " g", "\t5", "*5",
                                "]5", "[5", "5", "123", ""};
    // 18 texts with 10 star counts make 180 lines. The star counts cross the border between one
    // and two stars, where a line begins to carry a version.
    for (const QByteArray& text : texts) {
        for (int stars = 0; stars < 10; ++stars)
            lines.append("*[" + text + "]" + QByteArray(stars, '*'));
    }
    // Shapes the grid does not reach: more stars in front, blanks or letters around the line, a
    // second bracket group, a missing bracket, and seven against eight plain stars.
    lines << "**[ 5]***" << " *[ 5]*** " << "*[ 5]***\r\n" << "*[ 5]**x" << "*[ 5]***]**" << "*[ 5]**]"
          << "x*[ 5]***" << "*[ 5]** **" << "***************" << "*******" << "********" << "" << "Modules"
          << "[ 5]***" << "*[ 5***" << "*[ 5]***[ 6]***" << "********[ 5]***";
    for (const QByteArray& line : qAsConst(lines))
        QTest::newRow(line.isEmpty() ? "empty" : line.constData()) << line;
}

// Whatever the line, its version is the one the general pattern reads.
void TestMyObxFileTools::extractTableVersionAsThePattern()
{
    QFETCH(QByteArray, line);
    QCOMPARE(MyObxFileTools::extractTableVersion(line), patternTableVersionTstTools(line));
}

void TestMyObxFileTools::headerLines_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("expected");
    // The name is trimmed before it is written, and a version 0 line is as many stars as the
    // trimmed name has letters, here 15.
    QTest::newRow("version 0") << QByteArray(" Version Fichier ") << 0
                               << QByteArray("Version Fichier\r\n***************\r\n");
    // The version is hexadecimal, padded with a blank to two places, and stars fill the line to
    // the width of the name: "Modules" and "*[ a]**" are both 7 characters.
    QTest::newRow("hex version") << QByteArray("Modules") << 10 << QByteArray("Modules\r\n*[ a]**\r\n");
    QTest::newRow("two digits") << QByteArray("Inputs") << 16 << QByteArray("Inputs\r\n*[10]*\r\n");
    QTest::newRow("long name") << QByteArray("Parametre Global") << 10
                               << QByteArray("Parametre Global\r\n*[ a]***********\r\n");
    // One star is the least that follows the bracket, so the version line of a 4-letter name is 6
    // characters, longer than the name.
    QTest::newRow("short name") << QByteArray("Link") << 1 << QByteArray("Link\r\n*[ 1]*\r\n");
}

void TestMyObxFileTools::headerLines()
{
    QFETCH(QByteArray, name);
    QFETCH(int, version);
    QFETCH(QByteArray, expected);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(MyObxFileTools::writeTableHeader(buffer, name, version));
    QCOMPARE(buffer.data(), expected);

    // What the header tool writes reads back as written when two stars
    // follow the brackets.
    const QByteArray versionLine = expected.split('\n').value(1).trimmed();
    // A line with one star, such as "*[10]*", would read back as 0 and not 16. The comparison runs
    // for the version 0 row and for "Modules".
    if (version == 0 || versionLine.endsWith("]**"))
        QCOMPARE(MyObxFileTools::extractTableVersion(versionLine), version);
}

// Writing is refused both on a device that is not open and on one opened for reading.
void TestMyObxFileTools::headerRefusesClosedDevice()
{
    QBuffer buffer;
    QVERIFY(!MyObxFileTools::writeTableHeader(buffer, "Modules", 1));
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QVERIFY(!MyObxFileTools::writeTableName(buffer, "Modules"));
}

void TestMyObxFileTools::findAndDumpSections()
{
    QByteArray bytes = sampleObxFile();
    QBuffer buffer(&bytes);
    // Text mode turns CR LF into LF while reading, yet the positions checked below still count the
    // raw bytes of the file.
    QVERIFY(buffer.open(QIODevice::ReadOnly | QIODevice::Text));

    silenceTableFound(3);
    QHash<QByteArray, MyObxFileTools::TableDump> tables;
    QVERIFY(MyObxFileTools::readTables(buffer, tables));
    QCOMPARE(tables.size(), 3);
    QCOMPARE(tables.value("Version Fichier").lines, QList<QByteArray>{"  3b (version 43.8.1)"});
    QCOMPARE(tables.value("Version Fichier").version, 0);
    const MyObxFileTools::TableDump modules = tables.value("Modules");
    QCOMPARE(modules.version, 10);
    // The empty line counts as data, and leading blanks are kept: they are part of the
    // two-character fields.
    QCOMPARE(modules.lines, (QList<QByteArray>{" 1 2 3", "", " 4 5 6Hall"}));
    QCOMPARE(tables.value("QtData").lines, QList<QByteArray>{"00ff"});
    QCOMPARE(tables.value("QtData").dataEnd, qint64(bytes.size()));

    silenceTableFound(3);
    QHash<QByteArray, MyObxFileTools::TableMapping> map;
    // The test does not seek back after the dump, so the map has to find the sections from the
    // start by itself.
    QVERIFY(MyObxFileTools::readTablesMap(buffer, map));
    QCOMPARE(map.value("Modules").dataStart, modules.dataStart);
    // The end position is exclusive: it is the first byte of the next section's name line.
    QCOMPARE(map.value("Modules").dataEnd, qint64(bytes.indexOf("QtData")));
}

void TestMyObxFileTools::readTableByName()
{
    QByteArray bytes = sampleObxFile();
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));

    // The search passes "Version Fichier" and stops at "Modules", so two sections are reported and
    // the third is not reached.
    silenceTableFound(2);
    MyObxFileTools::TableDump dump;
    QVERIFY(MyObxFileTools::readTable(buffer, "Modules", dump));
    QCOMPARE(dump.name, QByteArray("Modules"));
    QCOMPARE(dump.lines.size(), 3);
    // The device is left on the next name line. The call to dumpNextTable below relies on this to
    // go on with "QtData".
    QCOMPARE(buffer.pos(), qint64(bytes.indexOf("QtData")));

    silenceTableFound(1);
    MyObxFileTools::TableDump next;
    QVERIFY(MyObxFileTools::dumpNextTable(buffer, next));
    QCOMPARE(next.name, QByteArray("QtData"));
    QCOMPARE(next.version, 1);
}

void TestMyObxFileTools::readTableAtEndUsesCallerPositions()
{
    QByteArray bytes = sampleObxFile();
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));

    // Not found: the positions the caller gave decide.
    silenceTableFound(3);
    MyObxFileTools::TableDump dump;
    // Start and end both 0 are a valid empty range, so the call succeeds without lines although no
    // section has the name.
    dump.dataStart = 0;
    dump.dataEnd = 0;
    QVERIFY(MyObxFileTools::readTable(buffer, "Nothing", dump));
    QVERIFY(dump.lines.isEmpty());

    // From the end of the device there is nothing to search, and this dump still has the positions
    // it was created with, which are refused.
    QVERIFY(buffer.seek(bytes.size()));
    MyObxFileTools::TableDump unknown;
    QVERIFY(!MyObxFileTools::readTable(buffer, "Nothing", unknown));
}

void TestMyObxFileTools::sequentialDeviceRefused()
{
    QProcess process; // a sequential device, never started
    MyObxFileTools::TableMapping mapping;
    // A value left from earlier use shows that a refused search resets both positions to -1.
    mapping.dataStart = 3;
    QVERIFY(!MyObxFileTools::findNextTable(process, mapping));
    QCOMPARE(mapping.dataStart, qint64(-1));
    QCOMPARE(mapping.dataEnd, qint64(-1));
}

void TestMyObxFileTools::lastNameLineEndsAtDeviceEnd()
{
    // The last line looks like a section name but has no star line after it, so it belongs to the
    // data of "Modules", up to the end of the device and without a line end.
    QByteArray bytes("Modules\r\n*[ 1]***\r\n 0 a\r\nQtData");
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    silenceTableFound(1);
    MyObxFileTools::TableMapping mapping;
    QVERIFY(MyObxFileTools::findNextTable(buffer, mapping));
    QCOMPARE(mapping.name, QByteArray("Modules"));
    QCOMPARE(mapping.dataEnd, qint64(bytes.size()));
    QList<QByteArray> lines;
    // The dump goes by the positions in the mapping, so it works wherever the search has left the
    // device.
    QVERIFY(MyObxFileTools::dumpTable(buffer, mapping, lines));
    QCOMPARE(lines, (QList<QByteArray>{" 0 a", "QtData"}));

    // Garbage without a star line is no section.
    QByteArray garbage("no\r\nsection\r\n");
    QBuffer other(&garbage);
    QVERIFY(other.open(QIODevice::ReadOnly));
    QHash<QByteArray, MyObxFileTools::TableMapping> map;
    QVERIFY(!MyObxFileTools::readTablesMap(other, map));
}

void TestMyObxFileTools::hugeLineIsCut()
{
    QByteArray bytes("Modules\r\n*[ 1]***\r\n");
    // Ten bytes past the cap force the cut. The end of the section must still be the end of the
    // device, so the cut part has to be skipped and not taken for something new.
    bytes.append(QByteArray(MyObxFileTools::maxLineLength + 10, '1'));
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Project file line longer than")));
    silenceTableFound(1);
    MyObxFileTools::TableMapping mapping;
    QVERIFY(MyObxFileTools::findNextTable(buffer, mapping));
    QCOMPARE(mapping.dataEnd, qint64(bytes.size()));
}

void TestMyObxFileTools::readLineUpTo_data()
{
    // A cap of 100 takes lines of at most 99 bytes, line end included.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QByteArray>("next");
    QTest::newRow("CR LF") << QByteArray("Modules\r\nnext\r\n") << QByteArray("Modules") << false
                           << QByteArray("next");
    QTest::newRow("LF") << QByteArray("Modules\nnext") << QByteArray("Modules") << false << QByteArray("next");
    QTest::newRow("last line without end") << QByteArray("last") << QByteArray("last") << false << QByteArray();
    // 98 letters and LF are 99 bytes, the most this cap takes.
    QTest::newRow("98 bytes and LF") << QByteArray(98, 'a') + "\nnext" << QByteArray(98, 'a') << false
                                     << QByteArray("next");
    // All 99 letters are returned, but the LF is still unread, so the line counts as cut. Without
    // skipping the rest, the next read would give an empty line.
    QTest::newRow("99 bytes and LF") << QByteArray(99, 'a') + "\nnext" << QByteArray(99, 'a') << true
                                     << QByteArray("next");
    // The same 99 bytes at the end of the device are whole, since no line end is left behind.
    QTest::newRow("99 bytes at the end") << QByteArray(99, 'a') << QByteArray(99, 'a') << false << QByteArray();
    QTest::newRow("long line") << QByteArray(10000, 'b') + "\r\nnext" << QByteArray(99, 'b') << true
                               << QByteArray("next");
}

void TestMyObxFileTools::readLineUpTo()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, line);
    QFETCH(bool, cut);
    QFETCH(QByteArray, next);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly | QIODevice::Text));
    // Starts as the opposite of the expected value, so a call that does not set it fails the
    // comparison.
    bool wasCut = !cut;
    QCOMPARE(MyObxFileTools::readLineUpTo(buffer, 100, wasCut), line);
    QCOMPARE(wasCut, cut);
    if (wasCut)
        MyObxFileTools::skipRestOfLine(buffer);
    QCOMPARE(MyObxFileTools::readLineUpTo(buffer, 100, wasCut), next);
    QVERIFY(!wasCut);
    // Longer than one piece of the reader, shorter than the cap: whole.
    QByteArray longLine = QByteArray(10000, 'c') + "\r\n";
    QBuffer whole(&longLine);
    // Opened without text mode, so the CR reaches the reader, which has to take it off itself.
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QCOMPARE(MyObxFileTools::readLineUpTo(whole, MyObxFileTools::maxLineLength, wasCut), QByteArray(10000, 'c'));
    QVERIFY(!wasCut);
}

void TestMyObxFileTools::manyShortLinesReadQuickly()
{
    // Each line once cost an allocation of the whole cap (64 MiB): a large
    // project took minutes to scan.
    QByteArray bytes;
    for (int i = 0; i < 20000; ++i)
        bytes.append(" 1 2 3 4 5 6 7 8 9 a b c d e f10Name\r\n");
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly | QIODevice::Text));
    int lines = 0;
    // What each line took: its own bytes and a read piece, never the cap.
    int largest = 0;
    while (!buffer.atEnd()) {
        const QByteArray line = MyObxFileTools::readCappedLine(buffer);
        // Fifteen two-character fields, the "10" and the "Name" make 30 + 2 + 4 = 36 characters,
        // without the line end.
        QCOMPARE(line.size(), 36);
        // The capacity shows the memory held by the returned line, which its size would not. The
        // limit checked below is 8192 bytes, and as no time is measured the result does not depend
        // on the machine.
        largest = qMax(largest, line.capacity());
        ++lines;
    }
    QCOMPARE(lines, 20000);
    QVERIFY2(largest <= 2 * 4096, qPrintable(QString::number(largest)));
}

void TestMyObxFileTools::starLineAfterVersionLine()
{
    // Two star lines in a row once sent the search back to the first of them
    // for ever.
    QByteArray bytes("Version Fichier\r\n***************\r\n**\r\n  3b (version 43.8.1)\r\n"
                     "Modules\r\n*[ 5]***\r\n*[ 5]***\r\n 1\r\n");
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    silenceTableFound(2);
    MyObxFileTools::TableMapping first;
    QVERIFY(MyObxFileTools::findNextTable(buffer, first));
    QCOMPARE(first.name, QByteArray("Version Fichier"));
    MyObxFileTools::TableMapping second;
    QVERIFY(MyObxFileTools::findNextTable(buffer, second));
    QCOMPARE(second.name, QByteArray("Modules"));
    QCOMPARE(second.version, 5);
    QVERIFY(buffer.atEnd());

    MyObxFileTools::TableDump dump;
    // The two searches ended at the end of the device, so it is put back to the start before
    // reading by name.
    QVERIFY(buffer.seek(0));
    silenceTableFound(1);
    QVERIFY(MyObxFileTools::readTable(buffer, "Version Fichier", dump));
    QCOMPARE(dump.lines, QList<QByteArray>({"**", "  3b (version 43.8.1)"}));
}

void TestMyObxFileTools::fromHexAsTheFramework_data()
{
    QTest::addColumn<QByteArray>("text");
    QByteArray everyByte;
    for (int value = 0; value < 256; ++value)
        everyByte.append(char(value));
    QTest::newRow("every byte, lower case") << everyByte.toHex();
    QTest::newRow("every byte, upper case") << everyByte.toHex().toUpper();
    QTest::newRow("mixed case") << QByteArray("aB0fFe9A");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("null") << QByteArray();
    QTest::newRow("odd length") << QByteArray("abc");
    QTest::newRow("space between pairs") << QByteArray("ab cd");
    QTest::newRow("other letter in a pair") << QByteArray("abgd0102");
    // The literal is split after the high byte, as the digits that follow would otherwise be read
    // as part of its escape.
    QTest::newRow("digit beside a high byte") << QByteArray("a\xe9" "0102");
    // The text of these last two rows is not used: the test recognises the row by its tag and
    // builds its own texts.
    QTest::newRow("every character in each place") << QByteArray();
    QTest::newRow("every character in each place of a long text") << QByteArray();
}

// The same bytes as the framework's decoder, for the usual digit pairs and
// for every other text; decoding into used bytes leaves their other holders be.
void TestMyObxFileTools::fromHexAsTheFramework()
{
    QFETCH(QByteArray, text);
    QList<QByteArray> texts{text};
    if (QByteArray(QTest::currentDataTag()) == "every character in each place") {
        texts.clear();
        for (int value = 0; value < 256; ++value) {
            // The character stands as the first digit of a pair, as the second, and as the first
            // digit of the second pair.
            texts << QByteArray(1, char(value)) + "0" << "0" + QByteArray(1, char(value))
                  << "12" + QByteArray(1, char(value)) + "f";
        }
    } else if (QByteArray(QTest::currentDataTag()) == "every character in each place of a long text") {
        // Long enough to be decoded by blocks, with a rest after them.
        texts.clear();
        // 38 digits are 19 pairs. With 256 values in 38 places this makes 9728 texts.
        const QByteArray digits("0123456789abcdefABCDEF0a1B2c3D4e5F6789");
        for (int value = 0; value < 256; ++value) {
            for (int at = 0; at < digits.size(); ++at) {
                QByteArray each = digits;
                each[at] = char(value);
                texts << each;
            }
        }
    }
    for (const QByteArray& each : qAsConst(texts)) {
        const QByteArray expected = QByteArray::fromHex(each);
        QCOMPARE(MyObxFileTools::fromHex(each), expected);
        QByteArray bytes("left from a longer line of bytes");
        // The copy shares its data with the buffer being decoded into. Writing without detaching
        // first would change the copy too.
        const QByteArray holder = bytes;
        MyObxFileTools::fromHex(each, bytes);
        QCOMPARE(bytes, expected);
        QCOMPARE(holder, QByteArray("left from a longer line of bytes"));
    }
}

namespace {

// What the pairs decode to, a character at a time; false for a character
// that is neither a digit nor, with blanks, a blank.
bool referenceHexPairsFileTools(const QByteArray& text, bool blanks, QByteArray& bytes)
{
    const auto digit = [blanks](char c) {
        // With blanks allowed, a blank is the digit 0 in either place: " a" gives 10 and "4 "
        // gives 0x40, that is 64.
        if (blanks && c == ' ')
            return 0;
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    bytes.clear();
    // A single character left at the end is not looked at, so it neither adds a byte nor makes the
    // text invalid.
    for (int i = 0; i + 1 < text.size(); i += 2) {
        const int high = digit(text.at(i));
        const int low = digit(text.at(i + 1));
        // The bytes decoded before the bad pair stay in the result; the caller compares bytes for
        // valid texts alone.
        if (high < 0 || low < 0)
            return false;
        bytes.append(char((high << 4) | low));
    }
    return true;
}

} // namespace

void TestMyObxFileTools::decodeHexPairs_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("blanks");
    for (const bool blanks : {false, true}) {
        // Either text is 28 pairs long, so repeating it twice gives 56, enough for the largest
        // count of 50.
        const QByteArray digits = blanks ? QByteArray(" 0 1 2 3 4 5 6 7 8 9 a b c d e f A B C D E F10af9E fF 7 ")
                                         : QByteArray("00010203040506070809a0b0c0d0e0f0A0B0C0D0E0F010af9E0fF070");
        const char* form = blanks ? "with blanks" : "digits only";
        // Around the blocks of 8 and 16 pairs and their last, overlapping block.
        for (const int pairs : {0, 1, 7, 8, 9, 15, 16, 17, 28, 31, 32, 33, 47, 48, 50}) {
            QTest::addRow("%s, %d pairs", form, pairs) << digits.repeated(2).left(2 * pairs) << blanks;
        }
    }
}

// The same bytes and answer as a decoder a character at a time, with every
// character in each place of texts decoded by blocks, by the rest, or both.
void TestMyObxFileTools::decodeHexPairs()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, blanks);
    QList<QByteArray> texts{text};
    for (int value = 0; value < 256; ++value) {
        // A text of 50 pairs gives 256 times 100 variants. A bad character is thus tried in every
        // place, whichever part of the decoder handles it.
        for (int at = 0; at < text.size(); ++at) {
            QByteArray each = text;
            each[at] = char(value);
            texts << each;
        }
    }
    for (const QByteArray& each : qAsConst(texts)) {
        QByteArray expected;
        const bool valid = referenceHexPairsFileTools(each, blanks, expected);
        // The processor's widest form and the portable one alike.
        for (const auto decode : {&MyObxFileTools::decodeHexPairs, &MyObxFileTools::decodeHexPairsPortable}) {
            // The decoder writes through a plain pointer, so the buffer must already hold one byte
            // for each pair.
            QByteArray bytes(each.size() / 2, '\x5a');
            const bool decoded = decode(each.constData(), each.size() / 2, reinterpret_cast<quint8*>(bytes.data()),
                                        blanks);
            QCOMPARE(decoded, valid);
            // For a refused text the content of the buffer is left open, so just the answer is
            // compared.
            if (valid)
                QCOMPARE(bytes.toHex(), expected.toHex());
        }
    }
    // Nothing is read or written past the pairs counted.
    for (const auto decode : {&MyObxFileTools::decodeHexPairs, &MyObxFileTools::decodeHexPairsPortable}) {
        // The added letters are no digits, so a read beyond the count would turn the answer to
        // false, and the spare output byte shows a write beyond it. With 0 pairs the answer is
        // still true.
        QByteArray tail = text + "zz";
        QByteArray out(text.size() / 2 + 1, '\x5a');
        QCOMPARE(decode(tail.constData(), text.size() / 2, reinterpret_cast<quint8*>(out.data()), blanks), true);
        QCOMPARE(out.at(out.size() - 1), '\x5a');
    }
}

AMBERVAULT_TEST_APPLESS(TestMyObxFileTools)
#include "tst_myobxfiletools.moc"
