/*
 * Checks the icon paths and texts that tree nodes show for I/O types, module types, DALI types,
 * clocks and week-day masks, and the rule that tells which group types a set of modules allows.
 * Most tests are tables of plain numbers cast to the enum concerned, so they can also try values
 * without an entry. Clock names go through both the clock overload and the general object overload
 * of getNodeName(), which must agree. A last test collects the icon paths over whole ranges of
 * numbers and loads each one, so the tables need only hold samples.
 */
#include "core/io/myzvioobject.h"
#include "core/modules/bus/myxkroma01module.h"
#include "core/objects/myhorlastroobj.h"
#include "core/objects/qhorlobj.h"
#include "core/params/myparamglobal.h"
#include "core/status/myclockstatus.h"
#include "gui/trees/treedisplayutils.h"
#include "support/testlinks.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testmodules.h"

#include <QIcon>
#include <QtTest>

#include <memory>
#include <vector>

class TestTreeDisplayUtils : public QObject
{
    Q_OBJECT

private slots:
    void ioTypeIcon_data();
    void ioTypeIcon();
    void moduleTypeIcon_data();
    void moduleTypeIcon();
    void daliIcon_data();
    void daliIcon();
    void clockIcon_data();
    void clockIcon();
    void weekDays_data();
    void weekDays();
    void clockName_data();
    void clockName();
    void astroClockName_data();
    void astroClockName();
    void ioLikeName();
    void ioLikeNameOfAMismatchedObject();
    void canCreateMemo_data();
    void canCreateMemo();
    void canCreateMemoWithNoModuleLogsNothing();
    void everyIconNameIsAResource();
};

void TestTreeDisplayUtils::ioTypeIcon_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("path");
    // Types 0 and 11 get an icon of their own, whereas an empty path, as for 12, 59 and 68, means
    // that the type has no icon at all.
    QTest::newRow("0 undefined") << 0 << ":/Icons/InterroAway";
    QTest::newRow("11 placeholder") << 11 << ":/Icons/InterroAway";
    QTest::newRow("1 relay") << 1 << ":/Icons/TorBipOff";
    QTest::newRow("53 basic input as push-button") << 53 << ":/Icons/Quma04IcoOff";
    QTest::newRow("27 combined pulse") << 27 << ":/Icons/PulseIco";
    QTest::newRow("12 not listed") << 12 << "";
    QTest::newRow("59 not listed") << 59 << "";
    QTest::newRow("62 cloud status") << 62 << ":/PrgIcons/EarthTangoIco";
    QTest::newRow("67 bus gateway status") << 67 << ":/PrgIcons/BusScanIco";
    QTest::newRow("68 temperature zone") << 68 << "";
}

void TestTreeDisplayUtils::ioTypeIcon()
{
    QFETCH(int, type);
    QFETCH(QString, path);
    QCOMPARE(TreeDisplayUtils::getIconName(QBaseIoDefs::TypeIo(type)), path);
}

void TestTreeDisplayUtils::moduleTypeIcon_data()
{
    // Push-button variants: 20 is family 5 (XJUNA), 21 family 3 (XVAKO), 7
    // family 4 (XLERA), 1 family 1 (XKLOD).
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("path");
    QTest::newRow("68 XMIRO06") << 68 << 0 << "";
    QTest::newRow("65 XMIRO01") << 65 << 0 << ":/Icons/Miro1Off";
    QTest::newRow("67 XMIRO04") << 67 << 0 << ":/Icons/Miro4Off";
    // Type and variant decide together. Type 5 has an icon with variant 7 but none with 20 or 21,
    // and type 3 has one with 21 but none with 20.
    QTest::newRow("4 family 5") << 4 << 20 << ":/Icons/B4IcoOff";
    QTest::newRow("2 family 5") << 2 << 20 << "";
    QTest::newRow("3 family 5") << 3 << 20 << "";
    QTest::newRow("5 family 5") << 5 << 20 << "";
    QTest::newRow("5 family 3") << 5 << 21 << "";
    QTest::newRow("3 family 3") << 3 << 21 << ":/Icons/Eco2IcoOff";
    QTest::newRow("5 family 4") << 5 << 7 << ":/Icons/Xlera06IcoOff";
    QTest::newRow("2 family 1") << 2 << 1 << ":/Icons/B1IcoOff";
    // For type 100 the variant alone picks the icon: 252, 253 and 254 give the icons with 2, 4 and
    // 6 in their names, and 250 and 251 give none.
    QTest::newRow("100 variant 251, one key") << 100 << 251 << "";
    QTest::newRow("100 variant 252") << 100 << 252 << ":/Icons/Polut2ButOff";
    QTest::newRow("100 variant 253") << 100 << 253 << ":/Icons/Polut4ButOff";
    QTest::newRow("100 variant 254") << 100 << 254 << ":/Icons/Polut6ButOff";
    QTest::newRow("100 variant 250, not coded") << 100 << 250 << "";
    QTest::newRow("38 XVOKEN01") << 38 << 2 << ":/Icons/VokenIcoOff";
    QTest::newRow("38 XVOKEN02") << 38 << 3 << ":/Icons/VokenTemp";
    // This path and the next differ only in the case of one letter. Resource paths are
    // case-sensitive, so they are two separate entries and must not be merged.
    QTest::newRow("241 Modbus device") << 241 << 0 << ":/Icons/InterfaceModbusIco";
    QTest::newRow("242 energy meter") << 242 << 0 << ":/Icons/InterfaceModBusIco";
    QTest::newRow("244 room") << 244 << 0 << ":/Icons/PieceIco";
    QTest::newRow("245 door station") << 245 << 0 << ":/Icons/Xtiro";
    QTest::newRow("246 temperature profile") << 246 << 0 << ":/Icons/TempSensorTitleIco";
    QTest::newRow("247 zone") << 247 << 0 << ":/Icons/ZoneIco";
    QTest::newRow("248 clock") << 248 << 0 << ":/Icons/HorlIco";
    QTest::newRow("249 not listed") << 249 << 0 << "";
    QTest::newRow("250 not listed") << 250 << 0 << "";
    QTest::newRow("251 scene") << 251 << 0 << ":/Icons/SceneIco";
    QTest::newRow("252 group") << 252 << 0 << ":/Icons/MemoOffIco";
    QTest::newRow("253 system variable") << 253 << 0 << ":/Icons/VarSysIco";
    QTest::newRow("254 user variable") << 254 << 0 << ":/Icons/VarIcoOff";
    QTest::newRow("255 not listed") << 255 << 0 << "";
    QTest::newRow("256 out of range") << 256 << 0 << "";
}

void TestTreeDisplayUtils::moduleTypeIcon()
{
    QFETCH(int, type);
    QFETCH(int, variant);
    QFETCH(QString, path);
    // The enum type of the first argument selects the overload for modules; the same number cast
    // to TypeIo would be looked up as an I/O type. The variant is passed as a byte, so table
    // values must stay within 0 to 255.
    QCOMPARE(TreeDisplayUtils::getIconName(QBaseModuleDefs::ModuleType(type), static_cast<unsigned char>(variant)),
             path);
}

void TestTreeDisplayUtils::daliIcon_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("path");
    QTest::newRow("DT0") << 0 << ":/PrgIcons/DaliDt0Ico";
    QTest::newRow("DT7") << 7 << ":/PrgIcons/DaliDt7Ico";
    QTest::newRow("DT8") << 8 << ":/PrgIcons/DaliDt8Ico";
    // A DALI type without an icon of its own gets the unknown icon, not an empty path as in the
    // other tables.
    QTest::newRow("9 unknown") << 9 << ":/PrgIcons/DaliUnknownIco";
}

void TestTreeDisplayUtils::daliIcon()
{
    QFETCH(int, type);
    QFETCH(QString, path);
    QCOMPARE(TreeDisplayUtils::getDaliIconPath(MyZvEnum::DaliType(type)), path);
}

void TestTreeDisplayUtils::clockIcon_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("path");
    // Only 242, 243 and 244 have special icons; other numbers, sampled here by 0 and 5, show the
    // ordinary clock.
    QTest::newRow("0 ordinary") << 0 << ":/Icons/HorlIco";
    QTest::newRow("5 ordinary") << 5 << ":/Icons/HorlIco";
    QTest::newRow("242 sunrise") << 242 << ":/Icons/SunRiseIco";
    QTest::newRow("243 sunset") << 243 << ":/Icons/SunSetIco";
    QTest::newRow("244 startup") << 244 << ":/Icons/StartupHorlIco";
}

void TestTreeDisplayUtils::clockIcon()
{
    QFETCH(int, type);
    QFETCH(QString, path);
    QCOMPARE(TreeDisplayUtils::getClockIconPathFromType(MyZvEnum::ClockType(type)), path);
}

// The test runs in the C locale, whose day names are English.
void TestTreeDisplayUtils::weekDays_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("shortText");
    QTest::addColumn<QString>("longText");
    // Bit 0 is Sunday, bit 1 Monday and so on up to bit 6 for Saturday; bit 7 is no day and is
    // ignored. So 62 = 2+4+8+16+32 is Monday to Friday, 65 = 1+64 the weekend and 5 = 1+4 Sunday
    // and Tuesday. A mask without any day reads as every day, which is why 128 gives the same text
    // as 0.
    QTest::newRow("0 no day") << 0 << " [Everyday]" << " [Everyday]";
    QTest::newRow("127 all days") << 127 << " [Everyday]" << " [Everyday]";
    QTest::newRow("255 all days, bit 7 ignored") << 255 << " [Everyday]" << " [Everyday]";
    QTest::newRow("62 Monday to Friday") << 62 << " [Weekdays]" << " [Weekdays]";
    QTest::newRow("190 Monday to Friday, bit 7") << 190 << " [Weekdays]" << " [Weekdays]";
    QTest::newRow("65 Saturday and Sunday") << 65 << " [Weekend]" << " [Weekend]";
    QTest::newRow("64 Saturday") << 64 << " [Sat]" << " [Saturday]";
    QTest::newRow("5 Sunday and Tuesday") << 5 << " [Sun Tue]" << " [Sunday Tuesday]";
    QTest::newRow("128 bit 7 only") << 128 << " [Everyday]" << " [Everyday]";
}

void TestTreeDisplayUtils::weekDays()
{
    QFETCH(int, mask);
    QFETCH(QString, shortText);
    QFETCH(QString, longText);
    QCOMPARE(TreeDisplayUtils::getWeekDayShortString(static_cast<unsigned char>(mask)), shortText);
    QCOMPARE(TreeDisplayUtils::getWeekDayLongString(static_cast<unsigned char>(mask)), longText);
}

namespace TestTreeDisplayUtilsClocks {

// Builds the status a clock is given: the time in milliseconds since midnight, the day mask, and
// an offset in seconds that counts as earlier when anticipate is true and as later when it is
// false.
MyClockStatus status(quint32 time, quint8 mask, quint16 offset, bool anticipate, bool enable)
{
    MyClockStatus status;
    status.setTime(time);
    status.setWeekDayMask(mask);
    status.setOffset(offset);
    status.setAnticipate(anticipate);
    status.setEnable(enable);
    return status;
}

// Milliseconds since midnight: 07:30:00 gives (7*60+30)*60*1000 = 27000000. The largest time of
// day, 23:59:59, gives 86399000, which still fits an int before the conversion.
constexpr quint32 hms(int h, int m, int s)
{
    return quint32(((h * 60 + m) * 60 + s) * 1000);
}

} // namespace TestTreeDisplayUtilsClocks

// An ordinary clock is configured at 07:30 on Monday to Friday (weekDay, bit 7
// disabling it); every clock's stored status is the one given.
void TestTreeDisplayUtils::clockName_data()
{
    using namespace TestTreeDisplayUtilsClocks;
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("weekDay");
    QTest::addColumn<bool>("system");
    QTest::addColumn<MyClockStatus>("stored");
    QTest::addColumn<bool>("live");
    QTest::addColumn<QString>("text");

    // This status differs from the configuration in time, days and enabled state, so the text
    // shows at once which of the two was used.
    const MyClockStatus noon = status(hms(12, 0, 0), 5, 0, false, false);
    QTest::newRow("ordinary from its configuration")
        << 5 << "Morning" << 62 << false << noon << false << "Morning [07:30:00] [Weekdays]";
    // 62 | 0x80 is 190: the same five days with the disabling bit set. The text stays as in the
    // row above, because the enabled state is added only when live is true.
    QTest::newRow("ordinary disabled, not live: no mark")
        << 5 << "Morning" << (62 | 0x80) << false << noon << false << "Morning [07:30:00] [Weekdays]";
    // Live, all three parts come from the stored status: 12:00:00, mask 5 as Sunday and Tuesday,
    // and the disabled mark.
    QTest::newRow("ordinary live shows the stored status")
        << 5 << "Morning" << 62 << false << noon << true << "Morning [12:00:00] [Sun Tue] [Disabled]";
    // 1800 seconds are half an hour, and anticipate turns them into -00h30. The stored mask 0
    // reads as every day.
    QTest::newRow("sunset anticipated, live and enabled")
        << 243 << "Evening" << 0 << false << status(hms(21, 4, 10), 0, 1800, true, true) << true
        << "Evening [Sunset 21:04:10 -00h30] [Everyday] [Enabled]";
    // The offset is 7439 seconds, shown as +02h03 with the last 59 seconds cut off and not
    // rounded. Even when not live, a sunrise clock takes its time from the stored status.
    QTest::newRow("sunrise delayed, seconds of the offset dropped")
        << 242 << "Dawn" << 0 << false << status(hms(6, 5, 0), 127, 2 * 3600 + 3 * 60 + 59, false, true) << false
        << "Dawn [Sunrise 06:05:00 +02h03] [Everyday]";
    // An offset of 0 leaves out the offset part altogether, even with anticipate set. [Weekend]
    // comes from the stored mask 65, as the configured weekDay of this row is 0.
    QTest::newRow("sunrise without offset")
        << 242 << "Dawn" << 0 << false << status(hms(6, 5, 0), 65, 0, true, true) << false
        << "Dawn [Sunrise 06:05:00] [Weekend]";
    // A startup clock shows neither time nor days, although its status holds 01:00:00 and mask 5.
    QTest::newRow("startup, system, live")
        << 244 << "Boot" << 0 << true << status(hms(1, 0, 0), 5, 0, false, true) << true
        << "Boot [Startup] [System] [Enabled]";
    QTest::newRow("system mark before the live mark")
        << 5 << "Night" << 127 << true << status(hms(23, 59, 59), 64, 0, false, true) << true
        << "Night [23:59:59] [Sat] [System] [Enabled]";
}

void TestTreeDisplayUtils::clockName()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(int, weekDay);
    QFETCH(bool, system);
    QFETCH(MyClockStatus, stored);
    QFETCH(bool, live);
    QFETCH(QString, text);

    QHorlObj clock{MyZvEnum::ClockType(type)};
    clock.setName(name);
    // Set for each kind of clock, so the sunrise, sunset and startup rows also prove that this
    // configured time does not reach their text.
    clock.setTime(TestTreeDisplayUtilsClocks::hms(7, 30, 0));
    clock.setWeekDay(static_cast<uchar>(weekDay));
    clock.setSystem(system);
    clock.setClockStatus(stored);

    QCOMPARE(TreeDisplayUtils::getNodeName(&clock, live), text);
    // Goes through the overload for the general object type, which has to find out that the object
    // is a clock and then give the same text.
    QCOMPARE(TreeDisplayUtils::getNodeName(static_cast<const MyZvIoObject&>(clock), live), text);
}

void TestTreeDisplayUtils::astroClockName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("zoneId");
    QTest::addColumn<QString>("prefix");
    // A zone named after this computer's zone database was built.
    const QByteArray unknown("Europe/Novaria");
    // Guards the two rows with an unknown zone: on a computer that knew this name they would no
    // longer reach the case they are meant for.
    QVERIFY(!QTimeZone::isTimeZoneIdAvailable(unknown));
    // The expected text stops before the time, because the hour of sunrise depends on the day on
    // which the test runs.
    QTest::newRow("sunrise, zone known") << int(MyZvEnum::ClockSunrise) << QByteArray("Europe/Brussels")
                                         << "Dawn [Sunrise ";
    QTest::newRow("sunrise, zone unknown here")
        << int(MyZvEnum::ClockSunrise) << unknown << "Dawn [Sunrise unknown zone]";
    QTest::newRow("sunset, zone known") << int(MyZvEnum::ClockSunset) << QByteArray("Europe/Brussels")
                                        << "Dawn [Sunset ";
    QTest::newRow("sunset, zone unknown here")
        << int(MyZvEnum::ClockSunset) << unknown << "Dawn [Sunset unknown zone]";
}

// A sunrise or sunset clock whose installation zone this computer lacks holds
// no time: its node says the zone is unknown, live or not.
void TestTreeDisplayUtils::astroClockName()
{
    QFETCH(int, type);
    QFETCH(QByteArray, zoneId);
    QFETCH(QString, prefix);
    MyParamGlobal param;
    // The settings are copied out, changed and written back; without setNtpInfo() the new zone
    // would stay in the local copy. This has to happen before the clock is built, since its
    // constructor is handed param.getTimeZone().
    MyNtpInfo ntp = param.getNtpInfo();
    ntp.setTimeZone(zoneId);
    param.setNtpInfo(ntp);
    MyHorlAstroObj clock(MyZvEnum::ClockType(type), QStringLiteral("Brussels"), param.getTimeZone(), true);
    clock.setName(QStringLiteral("Dawn"));
    for (const bool live : {false, true}) {
        const QString text = TreeDisplayUtils::getNodeName(&clock, live);
        QVERIFY2(text.startsWith(prefix), qPrintable(text));
        // Comparing the two answers checks both directions: the words must appear for an unknown
        // zone and must be absent for a known one.
        QCOMPARE(text.contains(QStringLiteral("unknown zone")), prefix.contains(QStringLiteral("unknown zone")));
        // A clock without a time must not pass for one set to midnight.
        QCOMPARE(text.contains(QStringLiteral("00:00:00")), false);
        QCOMPARE(TreeDisplayUtils::getNodeName(static_cast<const MyZvIoObject&>(clock), live), text);
    }
}

void TestTreeDisplayUtils::ioLikeName()
{
    auto module = TestModules::dummyModule(6, 0x10);
    auto io = TestLinks::ioOfType(QBaseIoDefs::TypeTorIo, module.get(), 2);
    io->setIoName(QStringLiteral("Porch"));
    // Collects log lines from here on, so the check at the end shows that naming an ordinary I/O
    // logs nothing, unlike the mismatched objects in the next test.
    TestLog::Lines log;
    // The live flag is true, yet the text is just the I/O's own name with its address: the state
    // marks belong to clocks.
    QCOMPARE(TreeDisplayUtils::getNodeName(*io, true), io->getNameWithAddress(false, false, false));
    QVERIFY(TreeDisplayUtils::getNodeName(*io, true).startsWith(QLatin1String("Porch [")));
    QCOMPARE(log.lines(), QStringList());
}

void TestTreeDisplayUtils::ioLikeNameOfAMismatchedObject()
{
    // An identity of type 45 that is no clock, and one of type 1 that is no I/O.
    const MyZvIoObject clockIdentity(0xEF00000000000000ULL, QBaseIoDefs::TypeHorlObj, 3);
    QTest::ignoreMessage(QtWarningMsg, "Unable to cast IO type 45 to its object");
    QCOMPARE(TreeDisplayUtils::getNodeName(clockIdentity, false),
             QString::number(clockIdentity.getExtendedAddr(), 16));

    const MyZvIoObject relayIdentity(0x0600001000000000ULL, QBaseIoDefs::TypeTorIo, 0xAB);
    QTest::ignoreMessage(QtWarningMsg, "Unable to cast IO type 1 to its object");
    const QString text = TreeDisplayUtils::getNodeName(relayIdentity, true);
    QCOMPARE(text, QString::number(relayIdentity.getExtendedAddr(), 16));
    // The fallback is bare lower-case hexadecimal, without a 0x prefix.
    QCOMPARE(text, text.toLower());
    QVERIFY(!text.startsWith(QLatin1String("0x")));
}

namespace TestTreeDisplayUtilsMemos {

// A module of the type; an RGBW controller (92) in the mode given.
std::unique_ptr<QBaseModule> moduleFor(int type, int mode)
{
    // Only type XKROMA01 needs its real class, because setCurrentMode() belongs to it. For the
    // other types the number is enough, so a dummy serves and mode is ignored.
    if (type != QBaseModuleDefs::XKROMA01)
        return TestModules::dummyModule(quint16(type), 0x20);
    // The type goes into the top byte of the address and 0x21 into the low end: for type 92, which
    // is 0x5C, this gives 0x5C000021.
    auto controller = std::make_unique<MyXkroma01Module>(quint32(type) << 24 | 0x21,
                                                         MyXkroma01Module::getVirtualVersion());
    controller->setCurrentMode(MyXkroma01Module::Xkroma01OperatingMode(mode));
    return controller;
}

} // namespace TestTreeDisplayUtilsMemos

void TestTreeDisplayUtils::canCreateMemo_data()
{
    QTest::addColumn<int>("memoType");
    QTest::addColumn<QList<int>>("moduleTypes");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("warned");
    QTest::newRow("shutters with an XNEPO01") << 1 << QList<int>{7} << 0 << true << false;
    QTest::newRow("shutters with an XJERV02") << 1 << QList<int>{82} << 0 << true << false;
    QTest::newRow("shutters with a relay module only") << 1 << QList<int>{6} << 0 << false << false;
    // One suitable module is enough, and the unsuitable ones beside it do not spoil the result.
    QTest::newRow("dimmers among other modules") << 2 << QList<int>{6, 15, 36} << 0 << true << false;
    QTest::newRow("colour LEDs with an XMIRO06") << 9 << QList<int>{68} << 0 << true << false;
    QTest::newRow("video outputs with an XOLM02 only") << 8 << QList<int>{50} << 0 << false << false;
    QTest::newRow("LED drivers with an XVEDALO01") << 13 << QList<int>{90} << 0 << true << false;
    // For this controller the operating mode decides: 161 allows dimmer groups but no RGBW groups,
    // and 163 the reverse.
    QTest::newRow("dimmers, XKROMA01 in mode 161") << 2 << QList<int>{92} << 161 << true << false;
    QTest::newRow("RGBW, XKROMA01 in mode 161") << 14 << QList<int>{92} << 161 << false << false;
    QTest::newRow("dimmers, XKROMA01 in mode 163") << 2 << QList<int>{92} << 163 << false << false;
    QTest::newRow("RGBW, XKROMA01 in mode 163") << 14 << QList<int>{92} << 163 << true << false;
    // Mode -1 is a marker for the test: it asks for a dummy of type 92 in place of the real
    // controller. Such a module has no mode to read, so the answer is false, without the warning
    // for an unhandled group type.
    QTest::newRow("RGBW, a dummy of type 92 has no mode") << 14 << QList<int>{92} << -1 << false << false;
    // A group type without a rule gives false whatever the modules are, and logs a warning that
    // names the type.
    QTest::newRow("mixed group has no rule") << 0 << QList<int>{7} << 0 << false << true;
    QTest::newRow("follower group has no rule") << 5 << QList<int>{7} << 0 << false << true;
    QTest::newRow("type 12 has no rule") << 12 << QList<int>{63} << 0 << false << true;
    QTest::newRow("type 15 has no rule") << 15 << QList<int>{63} << 0 << false << true;
}

void TestTreeDisplayUtils::canCreateMemo()
{
    QFETCH(int, memoType);
    QFETCH(QList<int>, moduleTypes);
    QFETCH(int, mode);
    QFETCH(bool, result);
    QFETCH(bool, warned);

    // The hash holds raw pointers only, so this vector must keep the modules alive until the last
    // check.
    std::vector<std::unique_ptr<QBaseModule>> owned;
    QHash<unsigned int, QBaseModule*> modules;
    for (int type : moduleTypes) {
        owned.push_back(mode < 0 ? TestModules::dummyModule(quint16(type), 0x22)
                                 : TestTreeDisplayUtilsMemos::moduleFor(type, mode));
        // insert() replaces an entry with the same key, so the modules of one row need different
        // absolute addresses or some of them would drop out unnoticed.
        modules.insert(owned.back()->getAbsoluteAdr(), owned.back().get());
    }
    const QString warning = QStringLiteral("EnumMemoType not handled %1").arg(memoType);
    TestLog::Lines log;
    QCOMPARE(TreeDisplayUtils::canCreateMemo(QMemoObj::EnumMemoType(memoType), modules), result);
    // Looks for this one line, so other log lines do not matter. In rows where no warning is
    // expected, the line must be absent.
    QCOMPARE(log.lines().contains(warning), warned);
}

void TestTreeDisplayUtils::canCreateMemoWithNoModuleLogsNothing()
{
    TestLog::Lines log;
    QVERIFY(!TreeDisplayUtils::canCreateMemo(QMemoObj::MemoShutter, {}));
    // The mixed type warns when there is a module, as in canCreateMemo_data(), but stays silent
    // with an empty set. No warning may be given before there is a module to examine.
    QVERIFY(!TreeDisplayUtils::canCreateMemo(QMemoObj::MemoMixed, {}));
    QCOMPARE(log.lines(), QStringList());
}

void TestTreeDisplayUtils::everyIconNameIsAResource()
{
    Q_INIT_RESOURCE(ambervault);
    QStringList paths;
    for (int type = 0; type <= 68; ++type)
        paths << TreeDisplayUtils::getIconName(QBaseIoDefs::TypeIo(type));
    for (int type = 0; type <= 255; ++type) {
        // A module icon depends on both numbers, so all 65536 pairs are tried. Most of them repeat
        // a path or give none, which makes it worthwhile to remove duplicates before loading
        // images.
        for (int variant = 0; variant <= 255; ++variant)
            paths << TreeDisplayUtils::getIconName(QBaseModuleDefs::ModuleType(type), static_cast<unsigned char>(variant));
    }
    for (int type = 0; type <= 9; ++type)
        paths << TreeDisplayUtils::getDaliIconPath(MyZvEnum::DaliType(type));
    for (int type = 0; type <= 255; ++type)
        paths << TreeDisplayUtils::getClockIconPathFromType(MyZvEnum::ClockType(type));
    paths.removeDuplicates();
    // An empty path means that there is no icon, which is a valid answer and not a file to look
    // for.
    paths.removeAll(QString());
    // Without this lower limit the test would also pass if the functions returned almost nothing
    // but empty paths, as the loop would then have little to check.
    QVERIFY(paths.size() > 100);
    for (const QString& path : qAsConst(paths)) {
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QVERIFY2(!QIcon(path).pixmap(16, 16).isNull(), qPrintable(path));
    }
}

AMBERVAULT_TEST_WIDGETS(TestTreeDisplayUtils)
#include "tst_treedisplayutils.moc"
