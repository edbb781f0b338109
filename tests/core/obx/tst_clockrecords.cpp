#include "core/foundation/mydatetime.h"
#include "core/objects/myhorlastroobj.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "support/testmain.h"

#include <QtTest>

#include <cstring>

using MyObxFileTables56::SPeriodV2;
using MyObxFileTables56::THorlogeV4;

class TestClockRecords : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void clockRecord();
    void clockRoundTrip();
    void astroClockRoundTrip();
    void systemAstroClockRefusesOffset();
    void periodicRecord();
    void goldenClockRecords_data();
    void goldenClockRecords();
};

void TestClockRecords::cleanup()
{
    MyDateTime::clearFixed();
}

void TestClockRecords::clockRecord()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    clock.setWeekDay(0xBE);
    clock.setRoom(0x1234);
    clock.setTime((7 * 3600 + 30 * 60 + 15) * 1000 + 999);
    clock.setMaskYear(24);
    clock.setMaskMonth(6);
    clock.setMaskDay(21);
    clock.setExpand(true);
    clock.setHiddenScreen(true);
    clock.setImage(7, 1);
    clock.setSystem(true);
    clock.setName(QString(70, QLatin1Char('x')));

    THorlogeV4 record;
    std::memset(&record, 0xAA, sizeof(record));
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, clock, nullptr));
    const auto* bytes = reinterpret_cast<const quint8*>(&record);
    QCOMPARE(bytes[0], quint8(1));
    QCOMPARE(bytes[1], quint8(0xBE));
    QCOMPARE(bytes[2], quint8(0x34)); // little-endian
    QCOMPARE(bytes[3], quint8(0x12));
    QCOMPARE(bytes[4], quint8(7));
    QCOMPARE(bytes[5], quint8(30));
    QCOMPARE(bytes[6], quint8(15));
    QCOMPARE(bytes[7], quint8(0));
    QCOMPARE(bytes[8], quint8(24));
    QCOMPARE(bytes[9], quint8(6));
    QCOMPARE(bytes[10], quint8(21));
    QCOMPARE(bytes[12], quint8(0x84));
    QCOMPARE(bytes[13], quint8(0));
    QCOMPARE(bytes[16], quint8(54));
    QCOMPARE(bytes[18], quint8(7));
    QCOMPARE(bytes[24], quint8(5));
    QCOMPARE(bytes[25], quint8(0));
    QCOMPARE(bytes[26], quint8(0));
    QCOMPARE(bytes[27], quint8(1));
    // The name is cut to 63 bytes and always ends with a zero.
    QCOMPARE(qstrnlen(record.name, 64), 63u);
    QCOMPARE(bytes[91], quint8(0));
}

void TestClockRecords::clockRoundTrip()
{
    QHorlObj clock(MyZvEnum::ClockStartup);
    clock.setWeekDay(0x41);
    clock.setRoom(3);
    clock.setTime((23 * 3600 + 59 * 60 + 58) * 1000);
    clock.setMaskYear(99);
    clock.setMaskMonth(12);
    clock.setMaskDay(31);
    clock.setExpand(true);
    for (int i = 0; i < 4; ++i)
        clock.setImage(ushort(100 + i), i);
    clock.setName(QString::fromUtf8("Réveil"));

    THorlogeV4 record;
    MyObxFileTablesFiller56::fillTable(record, clock, nullptr);
    QHorlObj read(MyZvEnum::ClockStartup);
    QVERIFY(MyObxFileTablesFiller56::fillObject(read, record, nullptr));
    QCOMPARE(read.getWeekDay(), clock.getWeekDay());
    QCOMPARE(read.getRoom(), clock.getRoom());
    QCOMPARE(read.getTime(), clock.getTime());
    QCOMPARE(read.getMaskYear(), clock.getMaskYear());
    QCOMPARE(read.getMaskMonth(), clock.getMaskMonth());
    QCOMPARE(read.getMaskDay(), clock.getMaskDay());
    QVERIFY(read.isExpand());
    QVERIFY(!read.isHiddenScreen());
    QVERIFY(!read.isSystem());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(read.getImage(i), clock.getImage(i));
    QCOMPARE(read.getName(), QString::fromUtf8("Réveil"));
    // The live status follows the configuration read.
    QCOMPARE(read.getClockStatus(), read.getClockStatusFromConfig());
    QVERIFY(read.getClockStatus().getEnable());

    THorlogeV4 again;
    MyObxFileTablesFiller56::fillTable(again, read, nullptr);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&again), sizeof(again)),
             QByteArray(reinterpret_cast<const char*>(&record), sizeof(record)));
}

void TestClockRecords::astroClockRoundTrip()
{
    MyDateTime::setFixed(QDateTime(QDate(2024, 6, 21), QTime(8, 0), Qt::UTC));
    MyHorlAstroObj clock(MyZvEnum::ClockSunset, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), false);
    clock.setOffset(28800);
    clock.setAnticipate(true);

    THorlogeV4 record;
    MyObxFileTablesFiller56::fillTable(record, clock, nullptr);
    QCOMPARE(record.clockType, quint8(243));
    QCOMPARE(record.astroOffsetLow, quint8(28800 & 0xFF));
    QCOMPARE(record.astroOffsetHigh, quint8(0x80 | (28800 >> 8)));
    // The computed time is the status's, never the record's.
    QCOMPARE(record.hour, quint8(0));

    MyHorlAstroObj read(MyZvEnum::ClockSunset, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), false);
    QVERIFY(MyObxFileTablesFiller56::fillObject(read, record, nullptr));
    QCOMPARE(read.getOffset(), quint16(28800));
    QVERIFY(read.getAnticipate());
    QCOMPARE(read.getName(), QStringLiteral("Sunset clock"));
}

void TestClockRecords::systemAstroClockRefusesOffset()
{
    THorlogeV4 record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.weekDays = 0x7F;
    record.clockType = 242;
    record.systemFlags = 1;
    record.astroOffsetLow = 0x10;
    record.astroOffsetHigh = 0x81;
    MyHorlAstroObj read(MyZvEnum::ClockSunrise, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), false);
    MyObxFileTablesFiller56::fillObject(read, record, nullptr);
    QVERIFY(read.isSystem());
    QCOMPARE(read.getOffset(), quint16(0));
    QVERIFY(!read.getAnticipate());
}

void TestClockRecords::periodicRecord()
{
    QPeriodicObj periodic;
    periodic.setName(QStringLiteral("Pump"));
    periodic.setPeriod(3725);
    periodic.setExpand(false);

    SPeriodV2 record;
    std::memset(&record, 0xAA, sizeof(record));
    MyObxFileTablesFiller56::fillTable(record, periodic, nullptr);
    const auto* bytes = reinterpret_cast<const quint8*>(&record);
    QCOMPARE(bytes[0], quint8(1));
    QCOMPARE(bytes[4], quint8(0));
    QCOMPARE(record.periodCopy, 3725u);
    QCOMPARE(record.period, 3725u);
    QCOMPARE(bytes[8], quint8(3725 & 0xFF));
    QCOMPARE(bytes[12], quint8(3725 & 0xFF));
    QCOMPARE(bytes[38], quint8(1));
    QCOMPARE(bytes[39], quint8(0));
    QCOMPARE(QByteArray(record.name), QByteArray("Pump"));

    QPeriodicObj read;
    record.periodCopy = 1; // not read
    QVERIFY(MyObxFileTablesFiller56::fillObject(read, record, nullptr));
    QCOMPARE(read.getPeriod(), 3725);
    QVERIFY(!read.getExpand());
    QCOMPARE(read.getName(), QStringLiteral("Pump"));

    periodic.setExpand(true);
    MyObxFileTablesFiller56::fillTable(record, periodic, nullptr);
    QCOMPARE(record.graph, quint8(0x80));
    record.period = 0;
    MyObxFileTablesFiller56::fillObject(read, record, nullptr);
    QCOMPARE(read.getPeriod(), 1);
    QVERIFY(read.getExpand());
}

namespace {

// A clock record written by hand: the fixed part in hex, then the name.
QByteArray clockGoldenRecord(const char* fixedHex, const QByteArray& name)
{
    QByteArray bytes = QByteArray::fromHex(fixedHex);
    bytes += name;
    bytes.append(QByteArray(92 - bytes.size(), '\0'));
    return bytes;
}

} // namespace

void TestClockRecords::goldenClockRecords_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("timeMs");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("anticipate");
    QTest::addColumn<bool>("system");
    QTest::addColumn<QByteArray>("writtenBack");

    //                              used days room h  m  s     y  m  d     gr lt lo   images            ty lo hi sys
    const QByteArray evening = clockGoldenRecord("01 7f 0000 11 2d 1e 00 00 00 00 00 00 00 0000 0000000000000000 05 00 00 00",
                                                 "Evening");
    QTest::newRow("17:45:30") << evening << 63930000 << -1 << false << false << evening;
    QByteArray systemTwo = evening;
    systemTwo[27] = 2;
    QByteArray systemOne = evening;
    systemOne[27] = 1;
    QTest::newRow("system byte 2") << systemTwo << 63930000 << -1 << false << true << systemOne;
    const QByteArray sunrise = clockGoldenRecord("01 7f 0000 00 00 00 00 00 00 00 00 00 00 0000 0000000000000000 f2 0f 80 00",
                                                 "Dawn");
    QTest::newRow("sunrise offset 15 anticipate") << sunrise << -1 << 15 << true << false << QByteArray();
    QByteArray systemSunrise = sunrise;
    systemSunrise[27] = 1;
    QTest::newRow("sunrise as system clock") << systemSunrise << -1 << 0 << false << true << QByteArray();
}

void TestClockRecords::goldenClockRecords()
{
    QFETCH(QByteArray, record);
    QFETCH(int, timeMs);
    QFETCH(int, offset);
    QFETCH(bool, anticipate);
    QFETCH(bool, system);
    QFETCH(QByteArray, writtenBack);

    THorlogeV4 stored;
    QCOMPARE(record.size(), int(sizeof(stored)));
    std::memcpy(&stored, record.constData(), sizeof(stored));
    THorlogeV4 again;
    if (offset < 0) {
        QHorlObj clock(MyZvEnum::ClockType(stored.clockType));
        QVERIFY(MyObxFileTablesFiller56::fillObject(clock, stored, nullptr));
        QCOMPARE(int(clock.getTime()), timeMs);
        QCOMPARE(clock.isSystem(), system);
        QCOMPARE(clock.getName(), QStringLiteral("Evening"));
        MyObxFileTablesFiller56::fillTable(again, clock, nullptr);
    } else {
        MyHorlAstroObj clock(MyZvEnum::ClockType(stored.clockType), QStringLiteral("Brussels"),
                             QTimeZone("Europe/Brussels"), false);
        QVERIFY(MyObxFileTablesFiller56::fillObject(clock, stored, nullptr));
        QCOMPARE(int(clock.getOffset()), offset);
        QCOMPARE(clock.getAnticipate(), anticipate);
        QCOMPARE(clock.isSystem(), system);
        MyObxFileTablesFiller56::fillTable(again, clock, nullptr);
        QCOMPARE(int(again.astroOffsetLow), offset);
        QCOMPARE(int(again.astroOffsetHigh), anticipate ? 0x80 : 0);
        QCOMPARE(int(again.systemFlags), system ? 1 : 0);
    }
    if (!writtenBack.isEmpty())
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&again), int(sizeof(again))), writtenBack);
}

AMBERVAULT_TEST_APPLESS(TestClockRecords)
#include "tst_clockrecords.moc"
