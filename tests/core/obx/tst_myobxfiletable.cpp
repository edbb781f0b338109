/*
 * Checks how two small sections of a project file are written and read: the file version line and
 * the application lines. Written lines are compared with literal bytes; read lines are compared by
 * the answer of the decoder and by what the getters hold afterwards, since a refused line can
 * still leave parts behind. For the version line a regular expression serves as a second,
 * independent reader, and both must agree on one list of texts. The tests share no objects, so
 * they do not depend on their order.
 */
#include "core/obx/myobxfiletable.h"
#include "support/testmain.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// The file version line as the general pattern reads it: valid, the file
// version and the three segments.
struct ParsedFileVersionTstTable
{
    bool valid = false;
    int fileVersion = -1;
    QList<int> osVersion;
};

ParsedFileVersionTstTable patternFileVersionTstTable(const QByteArray& bytes)
{
    // The lazy start finds the first hexadecimal digits, while the greedy middle runs on to the
    // last "(version ". So "3b (version 43.8.1)(version 2.3.4)" gives 3b with 2.3.4, and "3g
    // (version 43.8.1)" gives 3.
    static const QRegularExpression pattern(QStringLiteral(
        "(?i).*?(?<filever>[0-9a-fA-F]+).*\\(version (?<major>\\d+)?\\.?(?<minor>\\d+)?\\.?(?<patch>\\d{0,})\\).*"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(bytes.trimmed()));
    ParsedFileVersionTstTable parsed;
    // Early returns keep what was read so far, because the values of refused lines are compared
    // too.
    const auto read = [&]() {
        bool ok = false;
        // toInt gives 0 when it fails, so a line without a match and a number past int, such as
        // ffffffff, both leave 0 here and not -1.
        parsed.fileVersion = match.captured(QStringLiteral("filever")).toInt(&ok, 16);
        if (!ok)
            return false;
        // Filled once the file version is known: an empty list tells that no file version could be
        // read.
        parsed.osVersion = {0, 0, 0};
        const QString major = match.captured(QStringLiteral("major"));
        if (major.isEmpty())
            return false;
        parsed.osVersion[0] = major.toInt(&ok);
        if (!ok)
            return false;
        const QString minor = match.captured(QStringLiteral("minor"));
        // Without a minor number the patch is not looked at, so "43..1" is accepted as 43.0.0.
        if (minor.isEmpty())
            return true;
        parsed.osVersion[1] = minor.toInt(&ok);
        if (!ok)
            return false;
        // After a minor number the patch is required: "43.8" converts an empty text, which fails
        // and leaves 43, 8, 0.
        parsed.osVersion[2] = match.captured(QStringLiteral("patch")).toInt(&ok);
        return ok;
    };
    parsed.valid = read();
    return parsed;
}

} // namespace

// Qt Test runs the private slots as test functions; a slot ending in _data fills the rows for the
// slot it is named after.
class TestMyObxFileTable : public QObject
{
    Q_OBJECT

private slots:
    void fileVersionLine();
    void fileVersionParse_data();
    void fileVersionParse();
    void fileVersionAsThePattern_data();
    void fileVersionAsThePattern();
    void unknownVersionsHaveNoFormat();
    void appInfoLines();
    void appInfoRoundTrip();
    void appInfoParseByIndex_data();
    void appInfoParseByIndex();
};

void TestMyObxFileTable::fileVersionLine()
{
    MyObxFileTableFileVersion table;
    QVERIFY(table.isValid());
    QCOMPARE(table.getTableVersion(), 0);
    // The line needs both the file version and the system version, so it stays empty until the
    // second one is set.
    QVERIFY(table.make(0).isEmpty());
    table.setFileVersion(59);
    QVERIFY(table.make(0).isEmpty());
    table.setOsVersion({43, 8, 1});
    QCOMPARE(table.make(0), QByteArray("  3b (version 43.8.1)\r\n"));
    // Absent segments are written as 0. The index passed makes no difference for this table: 0 and
    // 3 give the same form of line.
    table.setOsVersion({44});
    QCOMPARE(table.make(3), QByteArray("  3b (version 44.0.0)\r\n"));
    table.setFileVersion(-1);
    QVERIFY(table.make(0).isEmpty());
}

void TestMyObxFileTable::fileVersionParse_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("fileVersion");
    QTest::addColumn<QList<int>>("osVersion");
    QTest::newRow("full") << QByteArray("  3b (version 43.8.1)") << true << 59 << QList<int>{43, 8, 1};
    QTest::newRow("major only") << QByteArray("  3b (version 43)") << true << 59 << QList<int>{43, 0, 0};
    // Refused for want of a patch, but the segments before it are kept.
    QTest::newRow("no patch") << QByteArray("  3b (version 43.8)") << false << 59 << QList<int>{43, 8, 0};
    QTest::newRow("no major") << QByteArray("  3b (version )") << false << 59 << QList<int>{0, 0, 0};
    QTest::newRow("no match") << QByteArray("garbage") << false << 0 << QList<int>{};
}

void TestMyObxFileTable::fileVersionParse()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, valid);
    QFETCH(int, fileVersion);
    QFETCH(QList<int>, osVersion);
    MyObxFileTableFileVersion table;
    QCOMPARE(table.decode(0, line), valid);
    QCOMPARE(table.getFileVersion(), fileVersion);
    QCOMPARE(table.getOsVersion(), osVersion);
}

void TestMyObxFileTable::fileVersionAsThePattern_data()
{
    QTest::addColumn<QByteArray>("line");
    // The texts cover blanks around the line, letter case, the int limit (7fffffff fits, ffffffff
    // and 123456789 do not), a missing bracket, text after it, a second version group and left-out
    // segments. No answer is listed, since the pattern supplies it.
    const QByteArray lines[] = {
        "  3b (version 43.8.1)",
        "3b (version 43.8.1)",
        "  3b (version 43.8.1)\r\n",
        "\t3B (version 1.27.07)  ",
        "ffffffff (version 1.2.3)",
        "7fffffff (version 1.2.3)",
        "123456789 (version 1.2.3)",
        "  3b (version 99999999999.8.1)",
        "  3b (version 43.8.1",
        "  3b (version 43.8.1) ",
        "  3b (version 43.8.1)x",
        "  3b (version 43.8.1)(version 2.3.4)",
        "  3b (version 43..1)",
        "  3b (version .8.1)",
        "  3b (Version 43.8.1)",
        "  3b (VERSION 43.8.1)",
        "  3b  (version 43.8.1)",
        "  3b(version 43.8.1)",
        "  3g (version 43.8.1)",
        "  g3 (version 43.8.1)",
        "  3b (version 43.8.1.5)",
        "  3b (version 4a.8.1)",
        "  3b (version 43.8.)",
        "  3b (version 43.8)",
        "  3b (version 43)",
        "  3b (version )",
        "x (version 1.2.3)",
        " (version 1.2.3)",
        "",
        "garbage",
    };
    for (const QByteArray& line : lines)
        QTest::newRow(line.isEmpty() ? "empty" : line.constData()) << line;
}

// Whatever the line, the parser reads it as the general pattern does.
void TestMyObxFileTable::fileVersionAsThePattern()
{
    QFETCH(QByteArray, line);
    const ParsedFileVersionTstTable expected = patternFileVersionTstTable(line);
    MyObxFileTableFileVersion table;
    QCOMPARE(table.decode(0, line), expected.valid);
    if (expected.fileVersion != -1)
        QCOMPARE(table.getFileVersion(), expected.fileVersion);
    QCOMPARE(table.getOsVersion(), expected.osVersion);
}

void TestMyObxFileTable::unknownVersionsHaveNoFormat()
{
    // The expected message has to be registered before the call that logs it, and the test fails
    // if it does not come.
    QTest::ignoreMessage(QtWarningMsg, "No parser/maker for FileVersionTable version 1");
    MyObxFileTableFileVersion fileVersion(1);
    QVERIFY(!fileVersion.isValid());
    QVERIFY(fileVersion.make(0).isEmpty());
    QVERIFY(!fileVersion.decode(0, "  3b (version 43.8.1)"));
    QCOMPARE(fileVersion.getFileVersion(), -1);
    QVERIFY(fileVersion.getOsVersion().isEmpty());

    QTest::ignoreMessage(QtWarningMsg, "No parser/maker for SoftVersion (AppInformation) table version 3");
    MyObxFileTableAppInfo appInfo;
    QVERIFY(appInfo.isValid());
    // Changing to a version without a format makes a valid table invalid, and the getters then
    // give their unset values.
    appInfo.setTableVersion(3);
    QVERIFY(!appInfo.isValid());
    QCOMPARE(appInfo.getJulianDate(), -1L);
    QCOMPARE(appInfo.getTimeOfDayMs(), -1);
    QVERIFY(appInfo.getAppName().isEmpty());
}

void TestMyObxFileTable::appInfoLines()
{
    MyObxFileTableAppInfo table;
    // The length 12 takes in the zero byte after the 11 letters, so the tag line is written with
    // it.
    QCOMPARE(table.make(0), QByteArray("APPLICATION", 12));
    QVERIFY(table.make(2).isEmpty());
    QVERIFY(table.make(3).isEmpty());
    // The length is given because the text holds a zero byte. The leading star becomes an
    // underscore, and CR, LF and zero become one space each, so the name stays on one line.
    table.setAppName(QByteArray("*Hall\r\nVersion Fichier\0x", 24));
    table.setJulianDate(QDate(2026, 3, 7).toJulianDay());
    table.setTimeOfDayMs((9 * 3600 + 5 * 60) * 1000);
    QCOMPARE(table.make(1), QByteArray("_Hall  Version Fichier x"));
    QCOMPARE(table.make(2), QByteArray("26/03/07"));
    QCOMPARE(table.make(3), QByteArray("09:05:00"));
    QCOMPARE(table.make(4), QByteArray("   0       0   0   0   0   0"));
    QCOMPARE(table.make(5), QByteArray("   ffffffffffffffffffffffffffffffff"));
    QVERIFY(table.make(6).isEmpty());
}

void TestMyObxFileTable::appInfoRoundTrip()
{
    MyObxFileTableAppInfo table;
    table.setAppName("Garden");
    table.setJulianDate(QDate(2026, 12, 14).toJulianDay());
    table.setTimeOfDayMs((23 * 3600 + 59 * 60 + 58) * 1000);
    QList<QByteArray> lines;
    for (int index = 0; index < 6; ++index)
        lines.append(table.make(index));
    // Index -1 decodes all six lines at once, where 0 to 5 stand for single lines.
    QVERIFY(table.decode(-1, lines.join("\r\n")));
    QCOMPARE(table.getAppName(), QByteArray("Garden"));
    QCOMPARE(table.getJulianDate(), long(QDate(2026, 12, 14).toJulianDay()));
    QCOMPARE(table.getTimeOfDayMs(), (23 * 3600 + 59 * 60 + 58) * 1000);

    MyObxFileTableAppInfo fresh;
    // Five lines are too few, and below a tag one letter short is refused as well; neither attempt
    // leaves a date behind.
    QVERIFY(!fresh.decode(-1, lines.mid(0, 5).join('\n')));
    lines[0] = "APPLICATIO";
    QVERIFY(!fresh.decode(-1, lines.join('\n')));
    QCOMPARE(fresh.getJulianDate(), -1L);
}

void TestMyObxFileTable::appInfoParseByIndex_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("result");
    QTest::newRow("tag") << 0 << QByteArray("APPLICATION\0", 12) << true;
    QTest::newRow("bad tag") << 0 << QByteArray("APP") << false;
    // A name of blanks is accepted, and the parser then answers "No name".
    QTest::newRow("name") << 1 << QByteArray("  ") << true;
    QTest::newRow("date") << 2 << QByteArray("24/02/29") << true;
    QTest::newRow("bad date") << 2 << QByteArray("26/13/01") << false;
    QTest::newRow("time") << 3 << QByteArray("09:05:00") << true;
    QTest::newRow("bad time") << 3 << QByteArray("25:05:00") << false;
    QTest::newRow("sizes") << 4 << QByteArray("   0       0   0   0   0   4") << true;
    QTest::newRow("md5") << 5 << QByteArray("   0123") << true;
    QTest::newRow("unknown index") << 6 << QByteArray("x") << false;
}

void TestMyObxFileTable::appInfoParseByIndex()
{
    QFETCH(int, line);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, result);
    MyObxFileTableAppInfoParser4 parser;
    // The parser is called directly, with a new one for each row, so a line is decoded without the
    // ones before it.
    QCOMPARE(parser.decode(line, bytes), result);
    if (line == 1)
        QCOMPARE(parser.getAppName(), QByteArray("No name"));
    if (line == 2 && result)
        QCOMPARE(parser.getJulianDate(), long(QDate(2024, 2, 29).toJulianDay()));
    if (line == 3 && result)
        QCOMPARE(parser.getTimeOfDayMs(), (9 * 3600 + 5 * 60) * 1000);
}

AMBERVAULT_TEST_APPLESS(TestMyObxFileTable)
#include "tst_myobxfiletable.moc"
