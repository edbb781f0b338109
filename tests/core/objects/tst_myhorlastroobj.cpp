/*
 * Checks how MyHorlAstroObj turns a city, a time zone and the current date into the clock status
 * of a sunrise or a sunset. The tests run at a moment fixed through MyDateTime, which init() sets
 * and cleanup() clears. The object computes when it is built or given a new configuration; for a
 * later day a test fixes another moment and then calls refreshForToday(). Expected times come from
 * QSun asked directly for the same city, zone and day, while days without the event and unknown
 * zones must give a disabled status with time 0.
 */
#include "core/foundation/mydatetime.h"
#include "core/objects/myhorlastroobj.h"
#include "core/params/myntpinfo.h"
#include "core/params/myparamglobal.h"
#include "support/testmain.h"

#include <QtTest>

namespace {

// Reference value in milliseconds since local midnight, the unit of MyClockStatus::getTime(). The
// result code is dropped, which is fine here because the sun rises in Brussels on every date.
quint32 brusselsSunrise(const QDate& date)
{
    quint32 rise = 0;
    QSun(QStringLiteral("Brussels"), QTimeZone("Europe/Brussels")).getDailySunRiseWithDate(date.toJulianDay(), rise);
    return rise;
}

} // namespace

// Qt Test runs the private slots in the order declared here; a slot ending in _data supplies the
// rows for the test of the same name.
class TestMyHorlAstroObj : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sunriseOfToday();
    void sunsetClock();
    void polarDayShowsNoEvent();
    void dayWithoutTheEventKeepsNoTime_data();
    void dayWithoutTheEventKeepsNoTime();
    void setsOfTheConfigurationDoNothing();
    void offsetAndAnticipate();
    void wrongType();
    void recomputesWhenTheDateChanges();
    void pushesDoNotTriggerARecompute();
    void keepDate();
    void newConfiguration();
    void zoneUnknownHereGivesNoTime_data();
    void zoneUnknownHereGivesNoTime();
};

// Qt Test calls this before each test function and each data row. At 08:00 UTC it is 21 June in
// Brussels and also 15:00 on 21 June in the UTC+7 zone used for Talnakh, so a day mask of 21 holds
// for both.
void TestMyHorlAstroObj::init()
{
    // 21 June 2024, 10:00 in Brussels (UTC+2).
    MyDateTime::setFixed(QDateTime(QDate(2024, 6, 21), QTime(8, 0), Qt::UTC));
}

// Runs after a failed test too, so a moment fixed by one test can't reach the next one.
void TestMyHorlAstroObj::cleanup()
{
    MyDateTime::clearFixed();
}

void TestMyHorlAstroObj::sunriseOfToday()
{
    const MyHorlAstroObj clock(MyZvEnum::ClockSunrise, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), true);
    QCOMPARE(clock.getName(), QStringLiteral("Sunrise clock"));
    QVERIFY(clock.isSystem());
    // True straight after construction: the constructor computes the status itself and does not
    // wait for one to be pushed.
    QVERIFY(clock.isInitialStatusReceived());
    QVERIFY(clock.hasSunEvent());
    const MyClockStatus& status = clock.getClockStatus();
    // The year is counted from 2000, so 2024 gives 24.
    QCOMPARE(status.getyearMask(), quint8(24));
    QCOMPARE(status.getmonthMask(), quint8(6));
    QCOMPARE(status.getdayMask(), quint8(21));
    QCOMPARE(status.getTime(), brusselsSunrise(QDate(2024, 6, 21)));
    // About 05:29 local time.
    QVERIFY(status.getTime() > (5 * 3600 + 20 * 60) * 1000u && status.getTime() < (5 * 3600 + 40 * 60) * 1000u);
    // Seven low bits set, one per weekday: the clock is active on all days of the week.
    QCOMPARE(status.getWeekDayMask(), quint8(0x7F));
    QVERIFY(status.getEnable());
    QCOMPARE(clock.getAstroCfg().getCityName(), QStringLiteral("Brussels"));
}

void TestMyHorlAstroObj::sunsetClock()
{
    const MyHorlAstroObj clock(MyZvEnum::ClockSunset, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), false);
    QCOMPARE(clock.getName(), QStringLiteral("Sunset clock"));
    QVERIFY(!clock.isSystem());
    quint32 set = 0;
    QSun(QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"))
        .getDailySunSetWithDate(QDate(2024, 6, 21).toJulianDay(), set);
    QCOMPARE(clock.getClockStatus().getTime(), set);
}

void TestMyHorlAstroObj::polarDayShowsNoEvent()
{
    // Midnight sun in Talnakh, zone 7 hours ahead of UTC: no sunrise to show,
    // never 07:00:00 (the bare offset).
    QTest::ignoreMessage(QtWarningMsg, "bad getSunRiseDataTz()");
    // The computation runs in the constructor, so the expected warning is registered before it. A
    // registered message that never arrives fails the test.
    const MyHorlAstroObj rise(MyZvEnum::ClockSunrise, QStringLiteral("Talnakh"), QTimeZone(7 * 3600), false);
    QVERIFY(!rise.hasSunEvent());
    QVERIFY(rise.getClockStatus().getTime() != 7u * 3600u * 1000u);
    // The date masks are filled in even though there is no event to show.
    QCOMPARE(rise.getClockStatus().getdayMask(), quint8(21));
    QVERIFY(rise.isInitialStatusReceived());

    QTest::ignoreMessage(QtWarningMsg, "bad getSunSetDataTz()");
    const MyHorlAstroObj set(MyZvEnum::ClockSunset, QStringLiteral("Talnakh"), QTimeZone(7 * 3600), false);
    QVERIFY(!set.hasSunEvent());
}

void TestMyHorlAstroObj::dayWithoutTheEventKeepsNoTime_data()
{
    // The type travels as an int and is cast back to MyZvEnum::ClockType in the test.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("warning");
    QTest::newRow("sunrise") << int(MyZvEnum::ClockSunrise) << QStringLiteral("bad getSunRiseDataTz()");
    QTest::newRow("sunset") << int(MyZvEnum::ClockSunset) << QStringLiteral("bad getSunSetDataTz()");
}

void TestMyHorlAstroObj::dayWithoutTheEventKeepsNoTime()
{
    QFETCH(int, type);
    QFETCH(QString, warning);

    // Talnakh has a sunrise and a sunset in March, neither in June.
    MyDateTime::setFixed(QDateTime(QDate(2024, 3, 21), QTime(8, 0), Qt::UTC));
    MyHorlAstroObj clock(MyZvEnum::ClockType(type), QStringLiteral("Talnakh"), QTimeZone(7 * 3600), false);
    QVERIFY(clock.hasSunEvent());
    QVERIFY(clock.getClockStatus().getTime() != 0);
    QVERIFY(clock.getClockStatus().getEnable());

    // The same object moves from a day with the event to one without it. The March time must go,
    // or it would be shown under a June date.
    MyDateTime::setFixed(QDateTime(QDate(2024, 6, 21), QTime(8, 0), Qt::UTC));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // True because the date changed, whether or not the new day has the event.
    QVERIFY(clock.refreshForToday());
    QVERIFY(!clock.hasSunEvent());
    // A time of 0 alone would read as midnight; it is the cleared enable flag that marks the day
    // as having no event.
    QCOMPARE(clock.getClockStatus().getTime(), 0u);
    QVERIFY(!clock.getClockStatus().getEnable());
    QCOMPARE(clock.getClockStatus().getmonthMask(), quint8(6));

    // Back to a day with the event: its time, enabled again.
    MyDateTime::setFixed(QDateTime(QDate(2024, 9, 21), QTime(8, 0), Qt::UTC));
    QVERIFY(clock.refreshForToday());
    QVERIFY(clock.hasSunEvent());
    QVERIFY(clock.getClockStatus().getTime() != 0);
    QVERIFY(clock.getClockStatus().getEnable());
}

void TestMyHorlAstroObj::setsOfTheConfigurationDoNothing()
{
    MyHorlAstroObj clock(MyZvEnum::ClockSunrise, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), false);
    // The calls go through the base class, as in code that knows only a QHorlObj, so they show
    // that the astro clock's own behaviour is reached from there too.
    QHorlObj& base = clock;
    base.setTime(1234);
    base.setWeekDay(0x01);
    base.setMaskDay(3);
    base.setMaskMonth(4);
    base.setMaskYear(5);
    // getTime() is the configured time and stays 0; the computed sunrise is found only in
    // getClockStatus().
    QCOMPARE(clock.getTime(), 0u);
    QCOMPARE(clock.getWeekDay(), uchar(0x7F));
    QCOMPARE(clock.getMaskDay(), uchar(0));
    QCOMPARE(clock.getMaskMonth(), uchar(0));
    QCOMPARE(clock.getMaskYear(), uchar(0));
}

void TestMyHorlAstroObj::offsetAndAnticipate()
{
    MyHorlAstroObj system(MyZvEnum::ClockSunrise, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), true);
    // A system clock ignores both settings, while the user clock below stores them.
    system.setOffset(3600);
    system.setAnticipate(true);
    QCOMPARE(system.getOffset(), quint16(0));
    QVERIFY(!system.getAnticipate());

    MyHorlAstroObj user(MyZvEnum::ClockSunset, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), false);
    user.setOffset(3600);
    user.setAnticipate(true);
    // The status built from the configuration carries the offset and the anticipate flag; the
    // computed one, checked below, keeps the plain sunset time.
    const MyClockStatus config = user.getClockStatusFromConfig();
    QCOMPARE(config.getOffset(), quint16(3600));
    QVERIFY(config.getAnticipate());
    // Not applied to the computed time.
    quint32 set = 0;
    QSun(QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"))
        .getDailySunSetWithDate(QDate(2024, 6, 21).toJulianDay(), set);
    QCOMPARE(user.getClockStatus().getTime(), set);
}

void TestMyHorlAstroObj::wrongType()
{
    // The text is compared as a whole, so the two spaces before the type value 0 matter.
    QTest::ignoreMessage(QtWarningMsg, "Error wrong type of clock got this:  0");
    const MyHorlAstroObj clock(MyZvEnum::ClockLegacy, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), true);
    QCOMPARE(clock.getName(), QStringLiteral("Clock"));
    // The constructor was given true for system, but with a type that is neither sunrise nor
    // sunset the object stays like a plain QHorlObj, down to its status.
    QVERIFY(!clock.isSystem());
    QVERIFY(!clock.isInitialStatusReceived());
    QCOMPARE(clock.getOffset(), quint16(0));
    QCOMPARE(clock.getClockStatus(), QHorlObj(MyZvEnum::ClockLegacy).getClockStatus());
}

void TestMyHorlAstroObj::recomputesWhenTheDateChanges()
{
    MyHorlAstroObj clock(MyZvEnum::ClockSunrise, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), false);
    QCOMPARE(clock.getClockStatus().getdayMask(), quint8(21));

    MyDateTime::setFixed(QDateTime(QDate(2024, 12, 21), QTime(8, 0), Qt::UTC));
    // Reading the status changes nothing: the new day is an explicit step.
    QCOMPARE(clock.getClockStatus().getmonthMask(), quint8(6));
    QVERIFY(clock.refreshForToday());
    // The second call finds the day already computed and returns false.
    QVERIFY(!clock.refreshForToday());
    const MyClockStatus& status = clock.getClockStatus();
    QCOMPARE(status.getmonthMask(), quint8(12));
    QCOMPARE(status.getdayMask(), quint8(21));
    // The zone's offset at the current moment: winter time now.
    QCOMPARE(status.getTime(), brusselsSunrise(QDate(2024, 12, 21)));
    // 08:30 is 30,600,000 ms. The June sunrise lies near 05:29, so a time left over from June
    // can't pass.
    QVERIFY(status.getTime() > (8 * 3600 + 30 * 60) * 1000u);

    // getStatus shows the new day once it is computed.
    MyDateTime::setFixed(QDateTime(QDate(2025, 1, 2), QTime(8, 0), Qt::UTC));
    QVERIFY(clock.refreshForToday());
    const MyClockStatus reported = clock.getStatus().getIoStatusList().at(0).second.value<MyClockStatus>();
    QCOMPARE(reported.getyearMask(), quint8(25));
    QCOMPARE(reported.getmonthMask(), quint8(1));
    QCOMPARE(reported.getdayMask(), quint8(2));
}

void TestMyHorlAstroObj::pushesDoNotTriggerARecompute()
{
    MyHorlAstroObj clock(MyZvEnum::ClockSunrise, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), false);
    MyClockStatus fromMaster;
    // 20,000,000 ms is 05:33:20. The date masks are left unset, so a recompute would show up as
    // 24, 6 and 21 in the comparison of the whole status.
    fromMaster.setTime(20000000);
    fromMaster.setWeekDayMask(0x7F);
    fromMaster.setEnable(true);
    MyStatusData push;
    push.setType(QBaseIoDefs::TypeHorlObj);
    push.setAdrAbsolue(clock.getAbsoluteAdr());
    push.appendStatusItem(qMakePair(0, QVariant::fromValue(fromMaster)));
    QCOMPARE(clock.updateStatus(push).getIoStatusList().size(), 1);
    // Same day: the master's status stays as pushed.
    QCOMPARE(clock.getClockStatus(), fromMaster);
}

void TestMyHorlAstroObj::keepDate()
{
    MyHorlAstroObj clock(MyZvEnum::ClockSunrise, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), false);
    const MyClockStatus before = clock.getClockStatus();
    // The status names 21 June 2024: recomputing that day changes nothing.
    clock.updateAstroTime(true);
    QCOMPARE(clock.getClockStatus(), before);

    // An invalid date in the status: no change at all.
    clock.resetStatus();
    clock.updateAstroTime(true);
    // After the reset the status holds no valid date to compute for, so the call must not mark the
    // status as received either.
    QVERIFY(!clock.isInitialStatusReceived());
    QCOMPARE(clock.getClockStatus(), MyClockStatus());
}

void TestMyHorlAstroObj::newConfiguration()
{
    MyHorlAstroObj clock(MyZvEnum::ClockSunrise, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), false);
    const QSun oslo(QStringLiteral("Oslo"), QTimeZone("Europe/Oslo"));
    clock.setAstroCfg(oslo);
    QCOMPARE(clock.getAstroCfg().getCityName(), QStringLiteral("Oslo"));
    quint32 rise = 0;
    oslo.getDailySunRiseWithDate(QDate(2024, 6, 21).toJulianDay(), rise);
    // The new city takes effect within setAstroCfg(): the day is unchanged and refreshForToday()
    // is not called.
    QCOMPARE(clock.getClockStatus().getTime(), rise);
    QVERIFY(clock.isInitialStatusReceived());
}

void TestMyHorlAstroObj::zoneUnknownHereGivesNoTime_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("zoneId");
    QTest::addColumn<bool>("known");
    // A zone named after this computer's zone database was built.
    const QByteArray unknown("Europe/Novaria");
    // Guards the premise of the rows below: on a computer that knew this id, the unknown rows
    // would test nothing.
    QVERIFY(!QTimeZone::isTimeZoneIdAvailable(unknown));
    for (const int type : {int(MyZvEnum::ClockSunrise), int(MyZvEnum::ClockSunset)}) {
        const QByteArray kind = type == MyZvEnum::ClockSunrise ? "sunrise" : "sunset";
        QTest::newRow(kind + ", zone known") << type << QByteArray("Europe/Brussels") << true;
        QTest::newRow(kind + ", zone unknown here") << type << unknown << false;
    }
}

// A clock of an installation whose zone this computer does not know shows no
// time, never one computed for another zone; the installation keeps its zone.
void TestMyHorlAstroObj::zoneUnknownHereGivesNoTime()
{
    QFETCH(int, type);
    QFETCH(QByteArray, zoneId);
    QFETCH(bool, known);

    MyParamGlobal param;
    // The NTP settings are edited in a local object and handed back with setNtpInfo(); the id must
    // come out unchanged even when the zone is unknown.
    MyNtpInfo ntp = param.getNtpInfo();
    ntp.setTimeZone(zoneId);
    param.setNtpInfo(ntp);
    QCOMPARE(param.getNtpInfo().getTimeZone(), zoneId);
    const MyHorlAstroObj clock(MyZvEnum::ClockType(type), QStringLiteral("Brussels"), param.getTimeZone(), true);
    QCOMPARE(clock.isZoneKnown(), known);
    const MyClockStatus& status = clock.getClockStatus();
    QCOMPARE(status.getdayMask(), quint8(21));
    QCOMPARE(status.getEnable(), known);
    // Stays 0 for an unknown zone, which is the time the clock must then show.
    quint32 expected = 0;
    if (known) {
        const QSun brussels(QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"));
        const qint64 day = QDate(2024, 6, 21).toJulianDay();
        // The call inside the macro also fills expected; a result of 0 means the event was found.
        QCOMPARE(type == MyZvEnum::ClockSunrise ? brussels.getDailySunRiseWithDate(day, expected)
                                                : brussels.getDailySunSetWithDate(day, expected),
                 0);
    }
    QCOMPARE(status.getTime(), expected);
    // Building the clock must not replace the stored zone id by a fallback.
    QCOMPARE(param.getNtpInfo().getTimeZone(), zoneId);
}

AMBERVAULT_TEST_APPLESS(TestMyHorlAstroObj)
#include "tst_myhorlastroobj.moc"
