#include "core/project/myappinformation.h"

#include "core/foundation/mydatetime.h"
#include "support/teststreams.h"
#include "support/testmain.h"

#include <QScopeGuard>
#include <QTimeZone>
#include <QtTest>

namespace {

// Raw block built from the byte table by a short script: "Living room",
// 21/12/03 12:34:56, size 6699, version 43.8.1, the digest below, block version 4.
const QByteArray AppInfoRawBlockHex = "4150504c49434154494f4e004c6976696e6720726f6f6d000000000000000000"
                                      "00000000000000000000000032312f31322f30330000000031323a33343a3536"
                                      "000000002b1a000000002b00080001005cdf2684cbe6d5978b0349d8130abab9"
                                      "0000000000000000000000000000000000000000000000000000000000000400";

// The same record in a Qt 5.15 stream, date-time in UTC, modified.
const QByteArray AppInfoStreamHex = "0000000100000016004c006900760069006e006700200072006f006f006d0000"
                                    "1a2b000000030000002b000000080000000100000000002587a002b329800100"
                                    "0000105cdf2684cbe6d5978b0349d8130abab901";

const QByteArray AppInfoMd5Hex = "5cdf2684cbe6d5978b0349d8130abab9";

MyAppInformation livingRoomAppInfo(Qt::TimeSpec spec = Qt::LocalTime)
{
    MyAppInformation info;
    info.setAppName(QStringLiteral("Living room"));
    info.setDateTime(QDateTime(QDate(2021, 12, 3), QTime(12, 34, 56), spec));
    info.setBlobSize(6699, true);
    info.setAppVersion(QVersionNumber(43, 8, 1));
    info.setMd5(QByteArray::fromHex(AppInfoMd5Hex));
    return info;
}

// A record unlike every one the readers build.
MyAppInformation otherAppInfo()
{
    MyAppInformation info;
    info.setAppName(QStringLiteral("Before"));
    info.setDateTime(QDateTime(QDate(2000, 1, 1), QTime(1, 1, 1)));
    info.setBlobSize(7, true);
    info.setAppVersion(QVersionNumber(1, 2, 3));
    info.setMd5(QByteArray::fromHex("00112233445566778899aabbccddeeff"));
    info.setModified(true);
    return info;
}

// The section as the project-file reader hands it over: block version, then
// the lines without their ends, empty lines dropped.
QList<QString> appInfoSection(const QList<QString>& written, const QString& blockVersion = QStringLiteral("4"))
{
    QList<QString> section{blockVersion};
    for (QString line : written) {
        line.chop(2);
        if (!line.isEmpty())
            section.append(line);
    }
    return section;
}

} // namespace

class TestMyAppInformation : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void defaultsAndClear();
    void clearKeepsItsInstant();
    void stampAfterClearIsLocal();
    void setDateTimeDropsMilliseconds();
    void setBlobSize_data();
    void setBlobSize();
    void saveRevision();
    void rawFormMatchesByteTable();
    void rawFormAlwaysHoldsSixteenMd5Bytes_data();
    void rawFormAlwaysHoldsSixteenMd5Bytes();
    void rawBlockVersion3GivesZeroMd5();
    void rawRefusals_data();
    void rawRefusals();
    void rawStamps_data();
    void rawStamps();
    void rawNameLimits();
    void textFormLines();
    void textFormReads_data();
    void textFormReads();
    void textFormRoundTrip();
    void stampAsDateThenTime_data();
    void stampAsDateThenTime();
    void textFormHugeYear();
    void emptyNameLineIsLostBySectionReader();
    void streamRoundTrip();
    void streamGoldenBytes();
    void streamUnknownVersionChangesNothing();
    void streamTruncatedChangesNothing();
    void streamZoneIdForms_data();
    void streamZoneIdForms();
    void streamHugeVersionCount();
    void equality_data();
    void equality();
    void pointerForms();
    void debugText();
    void metaType();
};

void TestMyAppInformation::cleanup()
{
    MyDateTime::clearFixed();
}

void TestMyAppInformation::defaultsAndClear()
{
    const QDateTime now(QDate(2021, 12, 3), QTime(12, 0, 0, 750));
    MyDateTime::setFixed(now);
    MyAppInformation info;
    QCOMPARE(info.getAppName(), QString("Empty application"));
    QCOMPARE(info.getDateTime(), now); // milliseconds kept
    QCOMPARE(info.getAppVersion(), QVersionNumber(0, 0, 0));
    QCOMPARE(info.getAppVersion().segmentCount(), 3);
    QCOMPARE(info.isModified(), false);
    QCOMPARE(info.getAppRawSize(), quint32(0));
    QCOMPARE(info.getSaveRev(), quint16(0));
    QCOMPARE(info.getMd5(), QByteArray());
    QCOMPARE(MyAppInformation::getSVAppRawSize(), 128);
    QCOMPARE(MyAppInformation::getSVAppVersion(), 4);

    info = livingRoomAppInfo();
    info.setModified(true);
    info.increaseSaveRev();
    info.clear();
    QCOMPARE(info.getAppName(), QString("Empty application"));
    QCOMPARE(info.getDateTime(), now);
    QCOMPARE(info.getAppVersion(), QVersionNumber(0, 0, 0));
    QCOMPARE(info.isModified(), false);
    QCOMPARE(info.getAppRawSize(), quint32(0));
    QCOMPARE(info.getSaveRev(), quint16(0));
    QCOMPARE(info.getMd5(), QByteArray::fromHex(AppInfoMd5Hex)); // kept
}

// The date and time of clear() are those of the instant it was called at,
// however late they are first asked.
void TestMyAppInformation::clearKeepsItsInstant()
{
    const QDateTime cleared(QDate(2021, 12, 3), QTime(12, 0, 0, 750));
    MyDateTime::setFixed(cleared);
    MyAppInformation info;
    const MyAppInformation copy = info;
    MyDateTime::setFixed(cleared.addSecs(3600));
    QCOMPARE(info.getDateTime(), cleared);
    QCOMPARE(info.getDateTime().timeSpec(), Qt::LocalTime);
    QCOMPARE(copy.getDateTime(), cleared);
    QVERIFY(info == copy);
    info.clear();
    QCOMPARE(info.getDateTime(), cleared.addSecs(3600));
}

// A stamp read after clear() is a local date and time, whatever date-time
// was set before clear().
void TestMyAppInformation::stampAfterClearIsLocal()
{
    MyAppInformation info;
    info.setDateTime(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC));
    info.clear();
    QVERIFY(info.fillFromRaw(QByteArray::fromHex(AppInfoRawBlockHex)));
    const MyAppInformation copy = info;
    QCOMPARE(info.getDateTime().timeSpec(), Qt::LocalTime);
    QCOMPARE(info.getDateTime(), QDateTime(QDate(2021, 12, 3), QTime(12, 34, 56), Qt::LocalTime));
    QVERIFY(copy == info);

    // Stamped twice before anyone asks: the later stamp holds.
    MyAppInformation twice;
    QVERIFY(twice.fillFromRaw(QByteArray::fromHex(AppInfoRawBlockHex)));
    QVERIFY(twice.fillFromRaw(QList<QString>{"4", "APPLICATION", "Living room", "23/07/14", "08:00:01",
                                             QStringLiteral("   0    1a2b  2b   8   1   4"),
                                             QString::fromLatin1(AppInfoMd5Hex)}));
    QCOMPARE(twice.getDateTime(), QDateTime(QDate(2023, 7, 14), QTime(8, 0, 1), Qt::LocalTime));
}

void TestMyAppInformation::setDateTimeDropsMilliseconds()
{
    MyAppInformation info;
    info.setDateTime(QDateTime(QDate(2021, 12, 3), QTime(12, 0, 0, 750)));
    QCOMPARE(info.getDateTime(), QDateTime(QDate(2021, 12, 3), QTime(12, 0, 0, 0)));
    info.setDateTime(QDateTime(QDate(2021, 12, 31), QTime(23, 59, 59, 999), Qt::UTC));
    QCOMPARE(info.getDateTime(), QDateTime(QDate(2021, 12, 31), QTime(23, 59, 59, 0), Qt::UTC));
    info.setDateTime(QDateTime());
    QVERIFY(!info.getDateTime().isValid());
}

void TestMyAppInformation::setBlobSize_data()
{
    QTest::addColumn<uint>("size");
    QTest::addColumn<bool>("raw");
    QTest::addColumn<uint>("stored");

    QTest::newRow("without header") << 1000u << false << 1128u;
    QTest::newRow("raw") << 1000u << true << 1000u;
    QTest::newRow("zero without header") << 0u << false << 128u;
}

void TestMyAppInformation::setBlobSize()
{
    QFETCH(uint, size);
    QFETCH(bool, raw);
    QFETCH(uint, stored);
    MyAppInformation info;
    info.setBlobSize(size, raw);
    QCOMPARE(info.getAppRawSize(), quint32(stored));
}

void TestMyAppInformation::saveRevision()
{
    MyAppInformation info;
    info.increaseSaveRev();
    info.increaseSaveRev();
    QCOMPARE(info.getSaveRev(), quint16(2));
    const MyAppInformation copy = info;
    QCOMPARE(copy.getSaveRev(), quint16(2));
    MyAppInformation assigned;
    assigned = info;
    QCOMPARE(assigned.getSaveRev(), quint16(2));
    info.resetSaveRev();
    QCOMPARE(info.getSaveRev(), quint16(0));
    for (int i = 0; i < 65536; ++i)
        info.increaseSaveRev();
    QCOMPARE(info.getSaveRev(), quint16(0)); // wrapped
    info.increaseSaveRev();
    QCOMPARE(info.getSaveRev(), quint16(1));
}

void TestMyAppInformation::rawFormMatchesByteTable()
{
    MyAppInformation info = livingRoomAppInfo();
    info.setModified(true);
    QByteArray raw("left over");
    info.filltoRaw(raw);
    QCOMPARE(raw.size(), 128);
    QCOMPARE(raw.toHex(), AppInfoRawBlockHex);

    MyAppInformation read = otherAppInfo();
    QVERIFY(read.fillFromRaw(QByteArray::fromHex(AppInfoRawBlockHex)));
    QCOMPARE(read.getAppName(), QString("Living room"));
    QCOMPARE(read.getDateTime(), QDateTime(QDate(2021, 12, 3), QTime(12, 34, 56)));
    QCOMPARE(read.getAppRawSize(), quint32(6699));
    QCOMPARE(read.getAppVersion(), QVersionNumber(43, 8, 1));
    QCOMPARE(read.getMd5(), QByteArray::fromHex(AppInfoMd5Hex));
    QCOMPARE(read.isModified(), false);
}

void TestMyAppInformation::rawFormAlwaysHoldsSixteenMd5Bytes_data()
{
    QTest::addColumn<QByteArray>("md5");
    QTest::addColumn<QByteArray>("field");

    QTest::newRow("none") << QByteArray() << QByteArray(16, '\0');
    QTest::newRow("short") << QByteArray("\x01\x02\x03", 3) << QByteArray("\x01\x02\x03", 3) + QByteArray(13, '\0');
    QTest::newRow("sixteen") << QByteArray::fromHex(AppInfoMd5Hex) << QByteArray::fromHex(AppInfoMd5Hex);
    QTest::newRow("long") << QByteArray::fromHex(AppInfoMd5Hex) + "tail" << QByteArray::fromHex(AppInfoMd5Hex);
}

void TestMyAppInformation::rawFormAlwaysHoldsSixteenMd5Bytes()
{
    QFETCH(QByteArray, md5);
    QFETCH(QByteArray, field);

    MyAppInformation info = livingRoomAppInfo();
    info.setMd5(md5);
    QByteArray raw;
    info.filltoRaw(raw);
    QCOMPARE(raw.size(), 128);
    QCOMPARE(raw.mid(80, 16), field);
    QCOMPARE(raw.mid(96), QByteArray::fromHex(AppInfoRawBlockHex).mid(96)); // nothing shifted

    MyAppInformation read;
    QVERIFY(read.fillFromRaw(raw));
    QCOMPARE(read.getMd5(), field);
}

void TestMyAppInformation::rawBlockVersion3GivesZeroMd5()
{
    QByteArray raw = QByteArray::fromHex(AppInfoRawBlockHex);
    raw[126] = 3;
    MyAppInformation read;
    read.setMd5("keep me not");
    QVERIFY(read.fillFromRaw(raw));
    QCOMPARE(read.getMd5(), QByteArray(16, '\0'));
    QCOMPARE(read.getAppName(), QString("Living room"));
}

void TestMyAppInformation::rawRefusals_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("log");

    const QByteArray good = QByteArray::fromHex(AppInfoRawBlockHex);
    QTest::newRow("one short") << good.left(127) << "Blob's size 127 does not match size of SVApp 128";
    QTest::newRow("one long") << good + '\0' << "Blob's size 129 does not match size of SVApp 128";
    QTest::newRow("empty") << QByteArray() << "Blob's size 0 does not match size of SVApp 128";
    QByteArray badTag = good;
    badTag[10] = 'M';
    QTest::newRow("wrong tag") << badTag << "Invalid application header";
    QByteArray unterminatedTag = good;
    unterminatedTag[11] = 'S';
    QTest::newRow("tag without zero") << unterminatedTag << "Invalid application header";
}

void TestMyAppInformation::rawRefusals()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, log);

    MyAppInformation read = otherAppInfo();
    QTest::ignoreMessage(QtDebugMsg, qPrintable(log));
    QVERIFY(!read.fillFromRaw(raw));
    QCOMPARE(read, otherAppInfo());
    QCOMPARE(read.isModified(), true);
}

void TestMyAppInformation::rawStamps_data()
{
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QByteArray>("time");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QDateTime>("dateTime");

    const QDateTime before(QDate(2000, 1, 1), QTime(1, 1, 1));
    QTest::newRow("slashes") << QByteArray("21/12/03") << QByteArray("12:34:56") << true << QString()
                             << QDateTime(QDate(2021, 12, 3), QTime(12, 34, 56));
    QTest::newRow("colon date") << QByteArray("21:12:03") << QByteArray("12:34:56") << true << QString()
                                << QDateTime(QDate(2021, 12, 3), QTime(12, 34, 56));
    QTest::newRow("bad date") << QByteArray("2021-12") << QByteArray("12:34:56") << false
                              << "Invalid date format 2021-12" << before;
    QTest::newRow("bad time") << QByteArray("21/12/03") << QByteArray("12h34") << false << "Invalid timestamp 12h34"
                              << before;
    // Texts that are no date or time: the block written back from them would
    // no longer read, so they are refused whole.
    QTest::newRow("not a month") << QByteArray("26/(3/11") << QByteArray("12:34:56") << false
                                 << "Invalid date format 26/(3/11" << before;
    QTest::newRow("month 13") << QByteArray("21/13/03") << QByteArray("12:34:56") << false
                              << "Invalid date format 21/13/03" << before;
    QTest::newRow("30 February") << QByteArray("21/02/30") << QByteArray("12:34:56") << false
                                 << "Invalid date format 21/02/30" << before;
    QTest::newRow("hour 25") << QByteArray("21/12/03") << QByteArray("25:00:00") << false
                             << "Invalid timestamp 25:00:00" << before;
    QTest::newRow("minute not a number") << QByteArray("21/12/03") << QByteArray("12:6x:00") << false
                                         << "Invalid timestamp 12:6x:00" << before;
    QTest::newRow("whole field, no zero") << QByteArray("21/12/03/xyz") << QByteArray("01:02:03:456")
                                          << true << QString() << QDateTime(QDate(2021, 12, 3), QTime(1, 2, 3));
}

void TestMyAppInformation::rawStamps()
{
    QFETCH(QByteArray, date);
    QFETCH(QByteArray, time);
    QFETCH(bool, ok);
    QFETCH(QString, log);
    QFETCH(QDateTime, dateTime);

    QByteArray raw = QByteArray::fromHex(AppInfoRawBlockHex);
    raw.replace(44, 12, date.leftJustified(12, '\0', true));
    raw.replace(56, 12, time.leftJustified(12, '\0', true));
    QCOMPARE(raw.size(), 128);
    MyAppInformation read = otherAppInfo();
    if (!log.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(log));
    QCOMPARE(read.fillFromRaw(raw), ok);
    QCOMPARE(read.getDateTime(), dateTime);
    // A refused block changes nothing.
    if (ok) {
        QCOMPARE(read.getAppName(), QString("Living room"));
        QCOMPARE(read.getMd5(), QByteArray::fromHex(AppInfoMd5Hex));
        // Written back, the block reads again to the same record.
        QByteArray again;
        read.filltoRaw(again);
        MyAppInformation reread = otherAppInfo();
        QVERIFY(reread.fillFromRaw(again));
        QCOMPARE(reread.getDateTime(), dateTime);
    } else {
        QCOMPARE(read, otherAppInfo());
    }
}

void TestMyAppInformation::rawNameLimits()
{
    MyAppInformation info = livingRoomAppInfo();
    const QString latin1Name = QString::fromLatin1("Salle \xe0 manger et cuisine du rez-de-chauss\xe9" "e");
    info.setAppName(latin1Name);
    QByteArray raw;
    info.filltoRaw(raw);
    QCOMPARE(raw.size(), 128);
    QCOMPARE(raw.mid(12, 32), latin1Name.toLatin1().left(32));
    QCOMPARE(raw.at(44), '2'); // no terminating zero, the date follows at once

    info.setAppName(QString(40, 'n'));
    info.filltoRaw(raw);
    MyAppInformation read;
    QVERIFY(read.fillFromRaw(raw));
    QCOMPARE(read.getAppName(), QString(32, 'n'));
}

void TestMyAppInformation::textFormLines()
{
    MyAppInformation info = livingRoomAppInfo();
    QList<QString> lines{QStringLiteral("kept")};
    info.filltoRaw(lines);
    const QList<QString> expected{
        QStringLiteral("kept"),
        QStringLiteral("APPLICATION\r\n"),
        QStringLiteral("Living room\r\n"),
        QStringLiteral("21/12/03\r\n"),
        QStringLiteral("12:34:56\r\n"),
        // three spaces and 0, size 6699, then 43, 8, 1 and block version 4
        QStringLiteral("   0    1a2b  2b   8   1   4\r\n"),
        QStringLiteral("   5cdf2684cbe6d5978b0349d8130abab9\r\n"),
    };
    QCOMPARE(lines, expected);

    info.setMd5(QByteArray());
    info.setAppVersion(QVersionNumber(70000, 2));
    info.setDateTime(QDateTime(QDate(2005, 1, 9), QTime(7, 8, 9)));
    lines.clear();
    info.filltoRaw(lines);
    QCOMPARE(lines.at(2), QStringLiteral("05/01/09\r\n"));
    QCOMPARE(lines.at(3), QStringLiteral("07:08:09\r\n"));
    QCOMPARE(lines.at(4), QStringLiteral("   0    1a2b11170   2   0   4\r\n")); // wide segment shifts the rest
    QCOMPARE(lines.at(5), QStringLiteral("   \r\n"));
}

void TestMyAppInformation::textFormReads_data()
{
    QTest::addColumn<QList<QString>>("section");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("log");
    QTest::addColumn<bool>("fieldsRead"); // name, date, time, version and size
    QTest::addColumn<QByteArray>("md5Hex");

    const QString line5 = QStringLiteral("   0    1a2b  2b   8   1   4");
    const QString md5Line = QStringLiteral("  ") + QString::fromLatin1(AppInfoMd5Hex) + QStringLiteral("  ");
    const QByteArray otherMd5 = otherAppInfo().getMd5().toHex();
    const QList<QString> six{"4", "APPLICATION", "Living room", "21/12/03", "12:34:56", line5};

    QTest::newRow("block 4, seven entries") << six + QList<QString>{md5Line} << true << QString() << true
                                            << AppInfoMd5Hex;
    QList<QString> three = six;
    three[0] = "3";
    QTest::newRow("block 3 keeps md5") << three << true << QString() << true << otherMd5;
    QTest::newRow("block 4 without md5 line") << six << false << QString() << true << otherMd5;
    QList<QString> two = six + QList<QString>{md5Line};
    two[0] = "2";
    QTest::newRow("block 2 refused") << two << false << QString() << false << otherMd5;
    QList<QString> notNumber = two;
    notNumber[0] = "four";
    QTest::newRow("block not a number") << notNumber << false << QString() << false << otherMd5;
    QTest::newRow("five entries") << six.mid(0, 5) << false
                                  << "Invalid SoftVersion stringlist. Must have at least 5 line but only has 5" << false
                                  << otherMd5;
    QList<QString> badFirst = six + QList<QString>{md5Line};
    badFirst[1] = "Application";
    QTest::newRow("bad first line") << badFirst << false << "List does not begin with APPLICATION : Application"
                                    << false << otherMd5;
    QList<QString> colonDate = six + QList<QString>{md5Line};
    colonDate[3] = "21:12:03";
    QTest::newRow("colon date") << colonDate << true << QString() << true << AppInfoMd5Hex;
}

void TestMyAppInformation::textFormReads()
{
    QFETCH(QList<QString>, section);
    QFETCH(bool, ok);
    QFETCH(QString, log);
    QFETCH(bool, fieldsRead);
    QFETCH(QByteArray, md5Hex);

    const MyAppInformation before = otherAppInfo();
    MyAppInformation read = before;
    if (!log.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(log));
    QCOMPARE(read.fillFromRaw(section), ok);
    QCOMPARE(read.getMd5().toHex(), md5Hex);
    QCOMPARE(read.isModified(), true); // not part of the text form
    if (fieldsRead) {
        QCOMPARE(read.getAppName(), QString("Living room"));
        QCOMPARE(read.getDateTime(), QDateTime(QDate(2021, 12, 3), QTime(12, 34, 56)));
        QCOMPARE(read.getAppVersion(), QVersionNumber(43, 8, 1));
        QCOMPARE(read.getAppRawSize(), quint32(6699));
    } else {
        QCOMPARE(read, before);
    }
}

void TestMyAppInformation::textFormRoundTrip()
{
    MyAppInformation info = livingRoomAppInfo();
    QList<QString> lines;
    info.filltoRaw(lines);
    MyAppInformation read = otherAppInfo();
    read.setModified(false);
    QVERIFY(read.fillFromRaw(appInfoSection(lines)));
    QCOMPARE(read, info);
}

void TestMyAppInformation::stampAsDateThenTime_data()
{
    QTest::addColumn<QDateTime>("before");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");

    const QTime noon(12, 0, 0);
    const struct
    {
        const char* name;
        QDateTime dateTime;
    } befores[] = {
        {"local", QDateTime(QDate(2020, 3, 29), QTime(2, 30, 0), Qt::LocalTime)},
        {"local in summer", QDateTime(QDate(2020, 7, 1), noon, Qt::LocalTime)},
        {"null", QDateTime()},
        {"UTC", QDateTime(QDate(2020, 1, 1), noon, Qt::UTC)},
        {"offset", QDateTime(QDate(2020, 1, 1), noon, Qt::OffsetFromUTC, 3 * 3600)},
        {"zone", QDateTime(QDate(2020, 1, 1), noon, QTimeZone("Asia/Tokyo"))},
    };
    const struct
    {
        const char* name;
        QDate date;
        QTime time;
    } stamps[] = {
        {"winter", QDate(2021, 12, 3), QTime(12, 34, 56)},
        {"summer", QDate(2023, 7, 14), QTime(8, 0, 1)},
        {"into the gap", QDate(2023, 3, 26), QTime(2, 30, 0)},
        {"before the gap", QDate(2023, 3, 26), QTime(1, 59, 59)},
        {"in the overlap", QDate(2023, 10, 29), QTime(2, 30, 0)},
        {"leap day", QDate(2024, 2, 29), QTime(23, 59, 59)},
        {"midnight", QDate(2000, 1, 1), QTime(0, 0, 0)},
    };
    for (const auto& before : befores) {
        for (const auto& stamp : stamps) {
            QTest::newRow(QByteArray(before.name).append(", ").append(stamp.name).constData())
                << before.dateTime << stamp.date << stamp.time;
        }
    }
}

// The stamp read is the one setDate then setTime give the stamp held before,
// down to its spec, offset and daylight-saving state, in a zone with
// daylight-saving time.
void TestMyAppInformation::stampAsDateThenTime()
{
    QFETCH(QDateTime, before);
    QFETCH(QDate, date);
    QFETCH(QTime, time);

    const QByteArray oldZone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Paris");
    const auto restoreZone = qScopeGuard([&] {
        if (hadZone)
            qputenv("TZ", oldZone);
        else
            qunsetenv("TZ");
    });

    MyAppInformation info;
    info.setDateTime(before);
    QDateTime expected = info.getDateTime();
    expected.setDate(date);
    expected.setTime(time);

    const QList<QString> lines {"4", "APPLICATION", "Living room", date.toString(QStringLiteral("yy/MM/dd")),
                                time.toString(QStringLiteral("HH:mm:ss")),
                                QStringLiteral("   0    1a2b  2b   8   1   4"), QString::fromLatin1(AppInfoMd5Hex)};
    QVERIFY(info.fillFromRaw(lines));
    const QDateTime got = info.getDateTime();
    QCOMPARE(got.isValid(), expected.isValid());
    QCOMPARE(got.timeSpec(), expected.timeSpec());
    QCOMPARE(got.date(), expected.date());
    QCOMPARE(got.time(), expected.time());
    QCOMPARE(got.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
    QCOMPARE(got.offsetFromUtc(), expected.offsetFromUtc());
    QCOMPARE(got.isDaylightTime(), expected.isDaylightTime());
    QCOMPARE(got.timeZone().id(), expected.timeZone().id());
    QCOMPARE(got, expected);
}

void TestMyAppInformation::textFormHugeYear()
{
    MyAppInformation read = otherAppInfo();
    const QList<QString> section{"4", "APPLICATION", "Living room", "2147483647/12/03", "12:34:56",
                                 "   0    1a2b  2b   8   1   4"};
    QTest::ignoreMessage(QtDebugMsg, "Invalid date format 2147483647/12/03");
    QVERIFY(!read.fillFromRaw(section));
    QCOMPARE(read, otherAppInfo());
}

void TestMyAppInformation::emptyNameLineIsLostBySectionReader()
{
    // The project-file reader drops empty lines, so the date arrives as the name
    // and the fifth line as the time.
    MyAppInformation info = livingRoomAppInfo();
    info.setAppName(QString());
    QList<QString> lines;
    info.filltoRaw(lines);
    QCOMPARE(lines.at(1), QStringLiteral("\r\n"));

    MyAppInformation read = otherAppInfo();
    QTest::ignoreMessage(QtDebugMsg, "Invalid date format 12:34:56");
    QVERIFY(!read.fillFromRaw(appInfoSection(lines)));
    QCOMPARE(read, otherAppInfo());

    // With the empty line kept the section reads back.
    QList<QString> kept{QStringLiteral("4")};
    for (QString line : lines)
        kept.append(line.left(line.size() - 2));
    QVERIFY(read.fillFromRaw(kept));
    QCOMPARE(read.getAppName(), QString());
}

void TestMyAppInformation::streamRoundTrip()
{
    MyDateTime::setFixed(QDateTime(QDate(2021, 12, 3), QTime(12, 0, 0, 750)));
    MyAppInformation info = livingRoomAppInfo();
    info.setModified(true);
    info.increaseSaveRev();

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly); // framework default: big-endian, current version
        out << info;
    }
    MyAppInformation read = otherAppInfo();
    read.setModified(false);
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(read, info);
    QCOMPARE(read.getSaveRev(), quint16(0)); // not in the stream

    // A cleared record keeps the clock's milliseconds; the reader drops them.
    MyAppInformation cleared;
    QCOMPARE(cleared.getDateTime().time().msec(), 750);
    QDataStream in2(TestStreams::streamed(cleared));
    in2 >> read;
    QCOMPARE(read.getDateTime(), QDateTime(QDate(2021, 12, 3), QTime(12, 0, 0, 0)));
}

void TestMyAppInformation::streamGoldenBytes()
{
    MyAppInformation info = livingRoomAppInfo(Qt::UTC);
    info.setModified(true);
    const QByteArray bytes = TestStreams::streamed(info);
    QCOMPARE(bytes.toHex(), AppInfoStreamHex);
    QCOMPARE(bytes.left(4), QByteArray("\0\0\0\1", 4)); // record version 1
}

void TestMyAppInformation::streamUnknownVersionChangesNothing()
{
    QByteArray bytes = QByteArray::fromHex(AppInfoStreamHex);
    bytes[3] = 2;
    MyAppInformation read = otherAppInfo();
    QDataStream in(bytes);
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyAppInformation not handled 2");
    in >> read;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(in.device()->pos(), qint64(4)); // nothing read past the version
    QCOMPARE(read, otherAppInfo());
}

void TestMyAppInformation::streamTruncatedChangesNothing()
{
    const QByteArray bytes = QByteArray::fromHex(AppInfoStreamHex);
    for (int size = 0; size < bytes.size(); ++size) {
        MyAppInformation read = otherAppInfo();
        QDataStream in(bytes.left(size));
        in >> read;
        QVERIFY2(in.status() != QDataStream::Ok, qPrintable(QString("cut at %1").arg(size)));
        QVERIFY2(read == otherAppInfo(), qPrintable(QString("cut at %1").arg(size)));
        QVERIFY2(read.isModified(), qPrintable(QString("cut at %1").arg(size)));
    }
}

void TestMyAppInformation::streamZoneIdForms_data()
{
    // The zone id's character changed, at its index.
    QTest::addColumn<int>("index");
    QTest::addColumn<QChar>("character");
    QTest::addColumn<bool>("carried");

    // "Xurope/Brussels": well formed, a zone this computer's zone database
    // lacks; read by the framework's reader it loads, and crashes when it is
    // written again. It is carried as sent.
    QTest::newRow("zone unknown here") << 0 << QChar('X') << true;
    // Damage: nothing is read.
    QTest::newRow("zone id with a zero") << 3 << QChar(0) << false;
    QTest::newRow("zone id with an empty name") << 7 << QChar('/') << false;
}

void TestMyAppInformation::streamZoneIdForms()
{
    QFETCH(int, index);
    QFETCH(QChar, character);
    QFETCH(bool, carried);

    MyAppInformation info = livingRoomAppInfo(Qt::UTC);
    info.setDateTime(QDateTime(QDate(2021, 12, 3), QTime(12, 34, 56), QTimeZone("Europe/Brussels")));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << info;
    }
    const QByteArray id = QByteArrayLiteral("Europe/Brussels");
    QByteArray idUtf16;
    for (const char c : id)
        idUtf16 += QByteArray(1, '\0') + c;
    const int at = bytes.indexOf(idUtf16);
    QVERIFY(at > 0);
    QByteArray changed = idUtf16;
    changed[2 * index] = char(character.unicode() >> 8);
    changed[2 * index + 1] = char(character.unicode() & 0xFF);
    bytes.replace(at, changed.size(), changed);

    MyAppInformation read = otherAppInfo();
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    in >> read;
    if (!carried) {
        QCOMPARE(in.status(), QDataStream::ReadCorruptData);
        QCOMPARE(read, otherAppInfo());
        return;
    }
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(read.getAppName(), info.getAppName());
    QCOMPARE(read.getAppVersion(), info.getAppVersion());
    QCOMPARE(read.getMd5(), info.getMd5());
    QVERIFY(!read.getDateTime().isValid());
    QCOMPARE(read.getDateTimeInUnknownZone().zoneId, QStringLiteral("Xurope/Brussels"));
    QCOMPARE(read.getDateTimeInUnknownZone().date, QDate(2021, 12, 3));
    QCOMPARE(read.getDateTimeInUnknownZone().time, QTime(12, 34, 56));
    // Written again as it came.
    QByteArray again;
    {
        QDataStream out(&again, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << read;
    }
    QCOMPARE(again.toHex(), bytes.toHex());
}

void TestMyAppInformation::streamHugeVersionCount()
{
    QByteArray bytes = QByteArray::fromHex(AppInfoStreamHex);
    bytes.replace(34, 4, QByteArray::fromHex("7fffffff")); // segment count of the version
    MyAppInformation read = otherAppInfo();
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(read, otherAppInfo());
}

void TestMyAppInformation::equality_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("equal");

    QTest::newRow("nothing") << "nothing" << true;
    QTest::newRow("save revision") << "saveRev" << true;
    QTest::newRow("same instant in UTC") << "utc" << true;
    QTest::newRow("name") << "name" << false;
    QTest::newRow("size") << "size" << false;
    QTest::newRow("version segments") << "version" << false;
    QTest::newRow("date-time") << "dateTime" << false;
    QTest::newRow("md5") << "md5" << false;
    QTest::newRow("modified") << "modified" << false;
}

void TestMyAppInformation::equality()
{
    QFETCH(QString, change);
    QFETCH(bool, equal);

    const MyAppInformation base = livingRoomAppInfo();
    MyAppInformation other = base;
    if (change == "saveRev")
        other.increaseSaveRev();
    else if (change == "utc")
        other.setDateTime(base.getDateTime().toUTC());
    else if (change == "name")
        other.setAppName("Living room ");
    else if (change == "size")
        other.setBlobSize(6700, true);
    else if (change == "version")
        other.setAppVersion(QVersionNumber({43, 8, 1, 0}));
    else if (change == "dateTime")
        other.setDateTime(base.getDateTime().addSecs(1));
    else if (change == "md5")
        other.setMd5(QByteArray(16, '\0'));
    else if (change == "modified")
        other.setModified(true);

    QCOMPARE(base == other, equal);
    QCOMPARE(base != other, !equal);
    QCOMPARE(base == &other, equal);
}

void TestMyAppInformation::pointerForms()
{
    const MyAppInformation source = livingRoomAppInfo();
    MyAppInformation target = otherAppInfo();
    QVERIFY(!(target == static_cast<const MyAppInformation*>(nullptr)));
    target = static_cast<const MyAppInformation*>(nullptr); // nothing to copy
    QCOMPARE(target, otherAppInfo());
    target = &target;
    QCOMPARE(target, otherAppInfo());
    target = &source;
    QCOMPARE(target, source);
}

void TestMyAppInformation::debugText()
{
    MyAppInformation info = livingRoomAppInfo(Qt::UTC);
    info.setMd5(QByteArray("\x01z", 2));
    QString text;
    QDebug(&text) << info;
    QCOMPARE(text, QStringLiteral("(Name:Living room, Size:6699, version:43.8.1, date:2021-12-03T12:34:56Z, "
                                  "md5:\"\\x01z\", modified:false) "));
}

void TestMyAppInformation::metaType()
{
    MyAppInformation::registerMetaType();
    QCOMPARE(QMetaType::type("MyAppInformation"), qMetaTypeId<MyAppInformation>());
    QVERIFY(QMetaType::type("MyAppInformation*") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("const MyAppInformation*") != QMetaType::UnknownType);

    const MyAppInformation info = livingRoomAppInfo();
    const QByteArray bytes = TestStreams::streamed(QVariant::fromValue(info));
    QVariant back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.value<MyAppInformation>(), info);
}

AMBERVAULT_TEST_APPLESS(TestMyAppInformation)
#include "tst_myappinformation.moc"
