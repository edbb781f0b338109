/*
 * Drives a MyXolm05Module through its public calls and checks the I/Os, record, statuses and pages
 * it then reports. Helpers build addresses, status payloads and a stored record, and the tests
 * wrap these in pushes or byte streams. I/Os are reached in two ways, by their number in the
 * module or by type and position within that type, and many expectations rest on converting one to
 * the other. The page tests also fix ownership: the module frees the handles on its temperature
 * page but not the clocks on its clock page. Meta types are registered once before the other
 * tests, because the payloads travel inside QVariant.
 */
#include "core/io/myabstractobject.h"
#include "core/io/mygestureio.h"
#include "core/io/myhumidityio.h"
#include "core/io/myledindicatorio.h"
#include "core/io/qinputio.h"
#include "core/io/qtempio.h"
#include "core/io/qvideoio.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qzoneobj.h"
#include "support/testmain.h"
#include "support/teststatuslist.h"
#include "support/teststreams.h"
#include "testmodule.h"
#include "testtouchscreen.h"

#include <QDataStream>
#include <QtTest>

#include <memory>

// The colour touch screen: its twelve fixed I/Os and their lookups, the
// record-backed settings, the status exchange, the pages and what deleting a
// module, I/O, zone or clock removes from them, and its parameter block.
struct TstMyXolm05Module : TestModules::ModuleTestSupport
{
    using Io = QBaseIoDefs;
    using Pairs = MyStatusData::IoStatusList;

    // The type code goes in the top byte and the serial below it. Tests that need a second screen
    // pass another serial, such as 99, to get a different address.
    static quint32 adr(quint32 serial = 1234)
    {
        return (quint32(QBaseModuleDefs::XOLM05) << 24) | serial;
    }

    // The event's second argument is true in a push. Reading the status back later gives the same
    // key state with false, so the two must not be compared directly.
    static QVariant pushEvent(MyZvEnum::InputPushStatus status = MyZvEnum::DEB_COURT)
    {
        return QVariant::fromValue(MyZvEnum::InputPushStatusEvent(status, true));
    }

    // Raw and final temperatures are separate types, and the module tells them apart by the type
    // held in the QVariant. The number alone would not show which one was sent.
    static QVariant rawTemperature(double value)
    {
        MyTemperatureUpdateRawType raw;
        raw.rawTemperature = value;
        return QVariant::fromValue(raw);
    }

    static QVariant finalTemperature(double value)
    {
        MytemperatureUpdateType update;
        update.finalTemperature = value;
        return QVariant::fromValue(update);
    }

    // The offsets 12, 3 and 7 and the volume 4 all differ, so two swapped fields would show up in
    // a comparison. No displayed sensor is set, which leaves a module that takes this record
    // without one.
    static MyParamXolmNg storedParam()
    {
        MyParamXolmNg param;
        MyEthCfg cfg;
        cfg.setDhcpEnabled(false);
        QNetworkAddressEntry entry;
        entry.setIp(QHostAddress(QStringLiteral("10.0.0.7")));
        entry.setNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
        cfg.setIpAddress(entry);
        param.setEthCfg(cfg);
        param.setUsedDefaultScreenLayout(false);
        param.setZv2HouseLayoutOffset(12);
        param.setZv2_temperatureLayoutOffset(3);
        param.setZv2_clockLayoutOffset(7);
        param.setSoundVolume(4);
        param.setMenusToHide(MyZvEnum::MenuCameras | MyZvEnum::MenuWebradios);
        return param;
    }
};

// QObject has to stay the first base class, as moc requires. The helper struct is inherited
// privately, which lets the slots use its functions and the short names Io and Pairs directly.
class TestMyXolm05Module : public QObject, TstMyXolm05Module
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ioTable_data();
    void ioTable();
    void newModule();
    void recordConstructor();
    void lookups();
    void ledFollow();
    void recordBackedSettings();
    void osVersion();
    void statusReadOut();
    void pushes_data();
    void pushes();
    void temperaturePage();
    void deleteModuleFromPages();
    void deleteIoZoneAndClock();
    void lostHandles();
    void screenLayout();
    void paramBlock_data();
    void paramBlock();
};

void TestMyXolm05Module::initTestCase()
{
    MyZvEnum::registerMetaTypes();
    MyStatusData::registerMetaType();
    QTempIo::registerMetaType();
}

// Rows follow the column order set by the shared helper: I/O number, type, name, two icons and a
// list of four numbers. The values here have to keep that order and those exact types, since
// QtTest checks each value against its column.
void TestMyXolm05Module::ioTable_data()
{
    TestTouchScreens::addIoColumns();
    const QString in = QStringLiteral(":/Icons/XOLM0xInputIco");
    const QString out = QStringLiteral(":/Icons/XOLM0xOutputIco");
    // Names count from 1 while I/O numbers count from 0, so I/O 2 is "Input XOLM05 3".
    for (int i = 0; i < 4; ++i)
        QTest::addRow("input %d", i) << i << int(Io::TypeInputIo) << QStringLiteral("Input XOLM05 %1").arg(i + 1) << in
                                     << in + "On" << QList<int>{178, 139, 0, 0};
    // The LEDs follow the four inputs: i = 2 gives I/O 6, named "Output XOLM05 3".
    for (int i = 0; i < 4; ++i)
        QTest::addRow("led %d", i) << 4 + i << int(Io::TypeLedIo) << QStringLiteral("Output XOLM05 %1").arg(i + 1)
                                   << out + "Off" << out + "On" << QList<int>{115, 114, 0, 0};
    QTest::newRow("temperature") << 8 << int(Io::TypeTempIo) << QStringLiteral("T° Sensor XOLM05")
                                 << ":/Icons/TOLMSensorIco" << ":/Icons/TOLMSensorIco" << QList<int>{32, 165, 164, 0};
    QTest::newRow("gesture") << 9 << int(Io::TypeGestureIo) << QStringLiteral("Gesture XOLM05")
                             << ":/Icons/Xolm05GestureIco" << ":/Icons/Xolm05GestureIco" << QList<int>{5, 5, 0, 0};
    QTest::newRow("humidity") << 10 << int(Io::TypeHumidityIo) << QStringLiteral("Humidity XOLM05")
                              << ":/Icons/Xolm05HumidityIco" << ":/Icons/Xolm05HumidityIco" << QList<int>{5, 5, 0, 0};
    QTest::newRow("video") << 11 << int(Io::TypeVideoIo) << QStringLiteral("Video XOLM05") << ":/Icons/Xolm05VideoIco"
                           << ":/Icons/Xolm05VideoIcoOn" << QList<int>{5, 5, 0, 0};
}

void TestMyXolm05Module::ioTable()
{
    MyXolm05Module module(adr(), QVersionNumber(2), QVersionNumber(2));
    const QBaseIo* io = nullptr;
    TestTouchScreens::checkIoRow(module, &io);
    // A failed check inside the helper leaves only the helper, not this test. Without this return
    // the code below could go on with a null I/O.
    if (QTest::currentTestFailed())
        return;
    QFETCH(int, type);
    // The keys are not offered on the screen itself, the LEDs are.
    if (type == int(Io::TypeInputIo) || type == int(Io::TypeLedIo))
        QCOMPARE(io->isEnableForScreen(), type == int(Io::TypeLedIo));
}

void TestMyXolm05Module::newModule()
{
    // The two versions differ on purpose, so the check below can tell which one the module
    // reports.
    MyXolm05Module module(adr(), QVersionNumber(1), QVersionNumber(3, 2));
    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XOLM05);
    QCOMPARE(module.getAbsoluteAdr(), adr());
    // The OS version is the module's version; the other one is not read.
    QCOMPARE(module.getVersion(), QVersionNumber(3, 2));
    QCOMPARE(module.getNumberOfIo(), 12);
    QCOMPARE(module.getMainBusType(), QBaseModule::BusTypeEthernet);
    QVERIFY(!module.isCloudCapable());
    QVERIFY(module.isBaseIpModule());
    QVERIFY(module.isUpdatable());
    QVERIFY(module.isFtpUpdatable());
    QVERIFY(!module.isStm32Updatable());
    QVERIFY(!module.isTcpUpdatable());
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/XOLM0xInputIco"));
    QCOMPARE(MyXolm05Module::getMenuIcon(), QStringLiteral(":/Icons/XOLM0xInputIco"));
    QCOMPARE(MyXolm05Module::getVirtualVersion(), QVersionNumber(255));

    QVERIFY(module.isDefaultScreenLayout());
    QCOMPARE(module.getDisplayedSensor(), module.getIo(8));
    QCOMPARE(module.getParamXolm().getDisplaySensorAdr(), adr());
    // The record stores the sensor as a module address and a position among the temperature I/Os.
    // The only sensor is therefore 0 here, although its I/O number is 8.
    QCOMPARE(module.getParamXolm().getDisplaySensorIoOffset(), 0);
    QCOMPARE(int(module.getParamXolm().getSoundVolume()), 20);
    QCOMPARE(int(module.getParamXolm().getCallVolume()), 20);
    QCOMPARE(module.getScreenLayoutConst().getNumberOfFloor(), 0);
    QCOMPARE(module.getScreenLayoutConst().getNumberOfAbstractItem(), 0);
    QVERIFY(module.getTemperatureLayout().isEmpty());
    QVERIFY(module.getClockLayout().isEmpty());

    // Serial 0xFFFFFE together with the virtual version 255 gives a virtual module. It refuses the
    // updates that the real screen above accepts.
    const MyXolm05Module virtualModule((quint32(QBaseModuleDefs::XOLM05) << 24) | 0xFFFFFE,
                                       MyXolm05Module::getVirtualVersion(), MyXolm05Module::getVirtualVersion());
    QVERIFY(virtualModule.isVirtualModule());
    QVERIFY(!virtualModule.isUpdatable());
    QVERIFY(!virtualModule.isFtpUpdatable());
}

void TestMyXolm05Module::recordConstructor()
{
    // A module can also be built from a stored record, which then supplies the address and the
    // name. The I/Os, the default layout and the displayed sensor must come out as they do for a
    // new module.
    const TModule record = TestModules::moduleRecord(adr(77), 0x21, 5, "Hall screen");
    MyXolm05Module module(&record, nullptr);
    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XOLM05);
    QCOMPARE(module.getAbsoluteAdr(), adr(77));
    QCOMPARE(module.getModuleName(), QStringLiteral("Hall screen"));
    QCOMPARE(module.getNumberOfIo(), 12);
    QCOMPARE(module.getMainBusType(), QBaseModule::BusTypeEthernet);
    QVERIFY(module.isDefaultScreenLayout());
    QCOMPARE(module.getDisplayedSensor(), module.getSensorIo(0));
    // Only a module the user adds gets the louder volumes.
    QCOMPARE(int(module.getParamXolm().getSoundVolume()), int(MyParamXolmNg().getSoundVolume()));
    // Compared with a default record instead of a fixed number, so the test holds whatever that
    // default is.
    QCOMPARE(int(module.getParamXolm().getCallVolume()), int(MyParamXolmNg().getCallVolume()));
}

void TestMyXolm05Module::lookups()
{
    MyXolm05Module module(adr(), QVersionNumber(2), QVersionNumber(2));
    // The twelve I/Os are numbered 0 to 11, so both 12 and -1 are just outside the range and must
    // give null.
    QCOMPARE(module.getIo(12), nullptr);
    QCOMPARE(module.getIo(-1), nullptr);
    QCOMPARE(module.getIo(Io::TypeInputIo, 4), nullptr);
    QCOMPARE(module.getIo(Io::TypeInputIo, -1), nullptr);
    QCOMPARE(module.getIo(Io::TypeIo(50), 0), nullptr);
    // With the unknown type the position runs over all the I/Os, so 9 finds the gesture and 12 is
    // out of range. With a real type it counts within that type: LED 2 is I/O 6.
    QCOMPARE(module.getIo(Io::TypeUnknown, 12), nullptr);
    QCOMPARE(module.getIo(Io::TypeUnknown, 9)->getQBaseIoType(), Io::TypeGestureIo);
    QCOMPARE(module.getIo(Io::TypeLedIo, 2), module.getIo(6));

    // The unknown type counts everything: 4 inputs, 4 LEDs and one each of temperature, humidity,
    // gesture and video make 12. Types the screen does not have count 0.
    const QList<QPair<Io::TypeIo, int>> counts{
        {Io::TypeUnknown, 12}, {Io::TypeTorIo, 0},     {Io::TypeInputIo, 4},      {Io::TypeTempIo, 1},
        {Io::TypeLedIo, 4},    {Io::TypeVideoIo, 1},   {Io::TypeHumidityIo, 1},   {Io::TypeGestureIo, 1},
        {Io::TypeIrIo, 0},     {Io::TypeDummyIo, 0},
    };
    for (const auto& count : counts)
        QCOMPARE(module.getNumberOfIo(count.first), count.second);

    QCOMPARE(module.getInIo(3), module.getIo(3));
    // I/O 4 exists but is an LED, so asking for input 4 must not run on into the next group.
    QCOMPARE(module.getInIo(4), nullptr);
    QCOMPARE(module.getOutIo(0), module.getIo(4));
    QCOMPARE(module.getOutIo(-1), nullptr);
    QCOMPARE(module.getSensorIo(0), module.getIo(8));
    QCOMPARE(module.getSensorIo(1), nullptr);

    for (int number = 0; number < 12; ++number) {
        const QBaseIo* io = module.getIo(number);
        // The reverse of the lookup by type and position. Numbers 0 to 3 stay as they are, 4 to 7
        // become 0 to 3, so I/O 6 gives 2, and the four single I/Os give 0.
        QCOMPARE(module.getIoTypeIndex(io), number < 4 ? number : number < 8 ? number - 4 : 0);
    }
    QCOMPARE(module.getIoTypeIndex(nullptr), -1);
    const MyXolm05Module other(adr(99), QVersionNumber(2), QVersionNumber(2));
    // The other screen's I/Os have valid numbers here too, but they are different objects. The
    // index is given only for this module's own I/Os.
    QCOMPARE(module.getIoTypeIndex(other.getIo(5)), -1);
    QCOMPARE(module.getIoTypeIndex(other.getIo(8)), -1);
}

void TestMyXolm05Module::ledFollow()
{
    MyXolm05Module module(adr(), QVersionNumber(2), QVersionNumber(2));
    // Input and LED at the same position belong together, so input 2 goes with I/O 4 + 2 = 6. The
    // two calls are each other's reverse.
    QCOMPARE(module.getLedIOInput(module.getIo(2)), module.getIo(6));
    QCOMPARE(module.getInputOfLedFollow(module.getIo(6)), module.getIo(2));
    QCOMPARE(module.getLedIOInput(module.getIo(8)), nullptr);
    QCOMPARE(module.getInputOfLedFollow(module.getIo(8)), nullptr);
    // Each call accepts one side of the pair only: an LED passed as an input, or an input passed
    // as an LED, gives null, as the sensor does.
    QCOMPARE(module.getLedIOInput(module.getIo(6)), nullptr);
    QCOMPARE(module.getInputOfLedFollow(module.getIo(2)), nullptr);
    QCOMPARE(module.getLedIOInput(nullptr), nullptr);
}

void TestMyXolm05Module::recordBackedSettings()
{
    MyXolm05Module module(adr(), QVersionNumber(2), QVersionNumber(2));
    module.setDefaultScreenLayout(false);
    // Three neighbouring but different values, so an offset written to the wrong field is noticed.
    module.setZv2_houseLayoutOffset(40);
    module.setZv2_temperatureLayoutOffset(41);
    module.setZv2_clockLayoutOffset(42);
    module.setMenusToHide(MyZvEnum::MenuClocks);
    module.setPopupsReadonly(MyZvEnum::PopupRestart | MyZvEnum::PopupClean);
    const MyParamXolmNg param = module.getParamXolm();
    QVERIFY(!param.getUsedDefaultScreenLayout());
    QCOMPARE(param.getZv2HouseLayoutOffset(), 40);
    QCOMPARE(param.getZv2_temperatureLayoutOffset(), 41);
    QCOMPARE(param.getZv2_clockLayoutOffset(), 42);
    QCOMPARE(param.getMenusToHide(), MyZvEnum::ScreenMenuTypes(MyZvEnum::MenuClocks));
    QCOMPARE(param.getPopupsReadonly(), MyZvEnum::PopupRestart | MyZvEnum::PopupClean);

    // The whole record goes in and out, the fields the module never reads too.
    MyParamXolmNg stored = storedParam();
    // Set on top of the helper's values to include a field that has no getter use in this test
    // other than the comparison of whole records.
    stored.setRepeatCallBell(false);
    module.setParamXolm(stored);
    QCOMPARE(module.getParamXolm(), stored);
    QVERIFY(!module.isDefaultScreenLayout());
    QCOMPARE(module.getZv2_houseLayoutOffset(), 12);
    QCOMPARE(module.getZv2_temperatureLayoutOffset(), 3);
    QCOMPARE(module.getZv2_clockLayoutOffset(), 7);
    QCOMPARE(module.getMenusToHide(), MyZvEnum::MenuCameras | MyZvEnum::MenuWebradios);
    QCOMPARE(module.getModuleEthCfg(), stored.getEthCfg());
    // Replacing the record also replaces the displayed sensor. The stored one names none, so the
    // sensor the new module started with is gone until it is set again.
    QCOMPARE(module.getDisplayedSensor(), nullptr);
    module.setDisplayedSensor(static_cast<QTempIo*>(module.getSensorIo(0)));
    QCOMPARE(module.getParamXolm().getDisplayedSensor(), module.getSensorIo(0));
}

void TestMyXolm05Module::osVersion()
{
    MyXolm05Module module(adr(), QVersionNumber(2), QVersionNumber(2, 5));
    // An empty version must not wipe the known one. A real version afterwards replaces both the OS
    // version and the module version.
    module.setOsVersion(QVersionNumber());
    QCOMPARE(module.getOsVersion(), QVersionNumber(2, 5));
    QCOMPARE(module.getVersion(), QVersionNumber(2, 5));
    module.setOsVersion(QVersionNumber(3, 2, 1));
    QCOMPARE(module.getOsVersion(), QVersionNumber(3, 2, 1));
    QCOMPARE(module.getVersion(), QVersionNumber(3, 2, 1));
}

void TestMyXolm05Module::statusReadOut()
{
    MyXolm05Module module(adr(), QVersionNumber(2), QVersionNumber(2));
    // Before any push there is nothing to list, and the answer is then a fully default status
    // without the module's address.
    for (const int kind : {0, 1, 2, 4, 16, 97})
        QCOMPARE(module.getStatus(MyZvEnum::StatusType(kind)), MyStatusData());

    // The unknown type makes the pair numbers plain I/O numbers. They are sent in falling order to
    // show that the read-out uses its own order. I/Os left out of this push, such as 0 and 4, must
    // not be listed later.
    module.updateStatus(statusPush(adr(), Io::TypeUnknown,
                                   {{11, QVariant::fromValue(MyZvEnum::DoorStationStatuses(MyZvEnum::Online))},
                                    {10, 55.5},
                                    {9, QVariant::fromValue(MyZvEnum::GestureUp)},
                                    {8, rawTemperature(21.5)},
                                    {5, true},
                                    {1, pushEvent()}}));

    const MyStatusData all = module.getStatus(MyZvEnum::StatusAll);
    QCOMPARE(all.getType(), Io::TypeUnknown);
    QCOMPARE(all.getAdrAbsolue(), adr());
    const Pairs pairs = all.getIoStatusList();
    QList<int> numbers;
    for (const auto& pair : pairs)
        numbers.append(pair.first);
    // LED outputs, inputs, temperature, humidity, video; never the gesture.
    QCOMPARE(numbers, (QList<int>{5, 1, 8, 10, 11}));
    QCOMPARE(pairs.at(0).second, QVariant(true));
    // The key state survives, but the event flag that was pushed as true reads back as false.
    QCOMPARE(pairs.at(1).second.value<MyZvEnum::InputPushStatusEvent>(),
             MyZvEnum::InputPushStatusEvent(MyZvEnum::DEB_COURT, false));
    const auto temperature = pairs.at(2).second.value<MytemperatureFullUpdateType>();
    // A raw value went in and a full update comes out. The expected value is taken from the sensor
    // itself, so the test does not depend on how the sensor derives it from 21.5.
    QCOMPARE(temperature.finalTemperature, double(static_cast<QTempIo*>(module.getIo(8))->getStatusTemp()));
    QCOMPARE(pairs.at(3).second, QVariant(55.5));
    QCOMPARE(pairs.at(4).second.value<MyZvEnum::DoorStationStatuses>(),
             MyZvEnum::DoorStationStatuses(MyZvEnum::Online));

    // Each pair holds a status kind and the I/O numbers it must list. One kind selects one group
    // out of the five listed above, and kind 8 lists nothing even after the push.
    const QList<QPair<int, QList<int>>> kinds{{1, {1}}, {2, {5}}, {4, {8}}, {97, {10}}, {16, {11}}, {8, {}}};
    for (const auto& kind : kinds) {
        const MyStatusData status = module.getStatus(MyZvEnum::StatusType(kind.first));
        QList<int> listed;
        for (const auto& pair : status.getIoStatusList())
            listed.append(pair.first);
        QCOMPARE(listed, kind.second);
    }
}

// Pairs are numbered as the push type says: by position for a real type, by I/O number for the
// unknown type. The answer keeps the sender's numbering, while the received column always holds
// I/O numbers.
void TestMyXolm05Module::pushes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Pairs>("pairs");
    // The answer's pairs, and the I/O numbers whose first status came.
    QTest::addColumn<Pairs>("answer");
    QTest::addColumn<QList<int>>("received");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("log");

    // Qt's message types start at 0, so -1 can stand for a row that expects no message.
    const int none = -1;
    // LED position 1 is I/O 4 + 1 = 5, yet the answer still says 1.
    QTest::newRow("led by position") << int(Io::TypeLedIo) << Pairs{{1, true}} << Pairs{{1, true}}
                                     << QList<int>{5} << none << QString();
    // The integer 1 is not taken for true. A value of the wrong type is left out of the answer and
    // does not count as a first status.
    QTest::newRow("led, not a bool") << int(Io::TypeLedIo) << Pairs{{1, 1}} << Pairs{} << QList<int>{}
                                     << int(QtWarningMsg) << "status must be a boolean int";
    // The answer carries the final type even though the raw type was sent; in a new module the
    // value stays 21.5.
    QTest::newRow("raw temperature answered as final") << int(Io::TypeUnknown) << Pairs{{8, rawTemperature(21.5)}}
                                                       << Pairs{{8, finalTemperature(21.5)}} << QList<int>{8}
                                                       << none << QString();
    QTest::newRow("final temperature kept") << int(Io::TypeTempIo) << Pairs{{0, finalTemperature(19.0)}}
                                            << Pairs{{0, finalTemperature(19.0)}} << QList<int>{8} << none
                                            << QString();
    QTest::newRow("input event") << int(Io::TypeInputIo) << Pairs{{3, pushEvent()}} << Pairs{{3, pushEvent()}}
                                 << QList<int>{3} << none << QString();
    QTest::newRow("input, not an event") << int(Io::TypeUnknown) << Pairs{{0, 2}} << Pairs{} << QList<int>{}
                                         << int(QtDebugMsg) << "bad QVariant format int";
    QTest::newRow("humidity") << int(Io::TypeHumidityIo) << Pairs{{0, 48.0}} << Pairs{{0, 48.0}} << QList<int>{10}
                              << none << QString();
    // The integer 48 is refused where 48.0 is accepted, and unlike the other wrong types this one
    // expects no message.
    QTest::newRow("humidity, not a double") << int(Io::TypeUnknown) << Pairs{{10, 48}} << Pairs{} << QList<int>{}
                                            << none << QString();
    QTest::newRow("gesture") << int(Io::TypeGestureIo) << Pairs{{0, QVariant::fromValue(MyZvEnum::GestureDown)}}
                             << Pairs{{0, QVariant::fromValue(MyZvEnum::GestureDown)}} << QList<int>{9} << none
                             << QString();
    QTest::newRow("gesture, not a gesture") << int(Io::TypeUnknown) << Pairs{{9, 5}} << Pairs{} << QList<int>{}
                                            << int(QtDebugMsg) << "bad QVariant format int";
    QTest::newRow("video") << int(Io::TypeVideoIo)
                           << Pairs{{0, QVariant::fromValue(MyZvEnum::DoorStationStatuses(MyZvEnum::Calling))}}
                           << Pairs{{0, QVariant::fromValue(MyZvEnum::DoorStationStatuses(MyZvEnum::Calling))}}
                           << QList<int>{11} << none << QString();
    // Positions 4 and -1 are skipped without stopping the loop, so the good pair after them still
    // counts. Unchecked, LED position 4 would land on I/O 8, the temperature sensor.
    QTest::newRow("no such I/O, the rest applied")
        << int(Io::TypeLedIo) << Pairs{{4, true}, {-1, true}, {0, true}} << Pairs{{0, true}} << QList<int>{4}
        << none << QString();
    // Position 0 must not fall back to I/O 0 when the type is missing from the screen.
    QTest::newRow("type the screen does not have") << int(Io::TypeTorIo) << Pairs{{0, true}} << Pairs{}
                                                   << QList<int>{} << none << QString();
}

void TestMyXolm05Module::pushes()
{
    QFETCH(int, type);
    QFETCH(Pairs, pairs);
    QFETCH(Pairs, answer);
    QFETCH(QList<int>, received);
    QFETCH(int, level);
    QFETCH(QString, log);

    MyXolm05Module module(adr(), QVersionNumber(2), QVersionNumber(2));
    // Set first so that the check after the push means something. Each row must clear it, also the
    // rows whose values are refused: hearing from the module is enough.
    module.setAway(true);
    if (level >= 0)
        QTest::ignoreMessage(QtMsgType(level), qPrintable(log));
    const MyStatusData result = module.updateStatus(statusPush(adr(), Io::TypeIo(type), pairs));
    QVERIFY(!module.isAway());
    QCOMPARE(int(result.getType()), type);
    QCOMPARE(result.getAdrAbsolue(), adr());
    QCOMPARE(result.getIoStatusList(), answer);
    QList<int> got;
    // Walks over all the I/Os, not just the pushed one, so a status that reached a wrong I/O is
    // caught too.
    for (int number = 0; number < module.getNumberOfIo(); ++number) {
        if (module.getIo(number)->isInitialStatusReceived())
            got.append(number);
    }
    QCOMPARE(got, received);
}

void TestMyXolm05Module::temperaturePage()
{
    // The sanitizer run catches a handle freed twice or never.
    auto module = std::make_unique<MyXolm05Module>(adr(), QVersionNumber(2), QVersionNumber(2));
    // Declared after the module but on the stack, so the zone outlives the module that is
    // destroyed by hand below. Handles point to it and do not own it.
    QZoneObj zone(0x44000001);
    auto* sensor = new MyAbstractObject(module->getIo(8));
    auto* zoneHandle = new MyAbstractObject(&zone);
    // From here on the module owns both handles, and the test must not delete them.
    module->setTemperatureLayout({sensor, zoneHandle});
    QCOMPARE(module->getTemperatureLayout(), (QList<MyAbstractObject*>{sensor, zoneHandle}));

    // The shared handle is kept and still usable; the replaced one is freed.
    auto* again = new MyAbstractObject(&zone);
    // The sensor handle is in the old and the new list, and twice in the new one. It has to
    // survive the change and later be freed once, not once per entry; only the old zone handle is
    // dropped.
    module->setTemperatureLayout({again, sensor, sensor});
    QCOMPARE(module->getTemperatureLayout(), (QList<MyAbstractObject*>{again, sensor, sensor}));
    QCOMPARE(sensor->getIoData(), module->getIo(8));
    // Deleting its I/O takes every copy of the handle off the page at once.
    QTest::ignoreMessage(QtDebugMsg, "Can't get io data 7");
    // Both entries of the sensor handle go and the handle is freed, so the pointer must not be
    // used afterwards. The remaining zone handle is what causes the expected message.
    QVERIFY(module->deleteInSensorLayout(module->getIo(8)));
    QCOMPARE(module->getTemperatureLayout(), QList<MyAbstractObject*>{again});
    // Leaves one handle on the page twice, so destroying the module next has to free it a single
    // time.
    module->setTemperatureLayout({again, again});
    module.reset();

    auto* clock = new QHorlObj(MyZvEnum::ClockType(0));
    MyXolm05Module screen(adr(), QVersionNumber(2), QVersionNumber(2));
    // Unlike the temperature page, the clock page only borrows its objects. The clock is deleted
    // below while the screen still lists it, so the screen's destructor must not touch it.
    screen.setClockLayout({clock});
    QCOMPARE(screen.getClockLayout(), QList<QHorlObj*>{clock});
    // The clocks belong to the project.
    delete clock;
}

void TestMyXolm05Module::deleteModuleFromPages()
{
    MyXolm05Module screen(adr(), QVersionNumber(2), QVersionNumber(2));
    TestModules::TestModule other(QBaseModuleDefs::XRULA01, 0x2A000001, QVersionNumber(1));
    TestModules::CountingIo first(&other, Io::TypeTempIo, 0);
    TestModules::CountingIo second(&other, Io::TypeTempIo, 1);
    QZoneObj zone(0x44000001);
    auto* own = new MyAbstractObject(screen.getIo(8));
    auto* zoneHandle = new MyAbstractObject(&zone);
    // The two handles to remove stand first and last, around two to keep, which shows that removal
    // skips no entry and keeps the order. Handles made in place need no pointer here, because the
    // page owns them.
    screen.setTemperatureLayout({new MyAbstractObject(&first), own, zoneHandle, new MyAbstractObject(&second)});

    QVERIFY(screen.deleteInSensorLayout(static_cast<QBaseModule*>(&other)));
    QCOMPARE(screen.getTemperatureLayout(), (QList<MyAbstractObject*>{own, zoneHandle}));
    // The result tells whether anything was removed, so a second call for the same module gives
    // false.
    QVERIFY(!screen.deleteInSensorLayout(static_cast<QBaseModule*>(&other)));
    // The cast picks the module overload, since a bare nullptr would fit the I/O and zone
    // overloads as well. Null matches nothing and leaves the page unchanged.
    QVERIFY(!screen.deleteInSensorLayout(static_cast<QBaseModule*>(nullptr)));
    QCOMPARE(screen.getTemperatureLayout().size(), 2);
}

void TestMyXolm05Module::deleteIoZoneAndClock()
{
    MyXolm05Module screen(adr(), QVersionNumber(2), QVersionNumber(2));
    QZoneObj zone(0x44000001);
    QZoneObj otherZone(0x44000002);
    auto* sensor = new MyAbstractObject(screen.getIo(8));
    auto* zoneHandle = new MyAbstractObject(&zone);
    auto* otherHandle = new MyAbstractObject(&otherZone);
    screen.setTemperatureLayout({sensor, zoneHandle, otherHandle});

    // Only the handle of this very zone goes; the other zone and the sensor keep their order.
    QVERIFY(screen.deleteInSensorLayout(&zone));
    QCOMPARE(screen.getTemperatureLayout(), (QList<MyAbstractObject*>{sensor, otherHandle}));
    QVERIFY(!screen.deleteInSensorLayout(&zone));

    // The zone handle has no I/O: logged with its kind and kept.
    QTest::ignoreMessage(QtDebugMsg, "Can't get io data 7");
    QVERIFY(screen.deleteInSensorLayout(screen.getIo(8)));
    QCOMPARE(screen.getTemperatureLayout(), QList<MyAbstractObject*>{otherHandle});
    // An expected message is used up by one occurrence, so it is announced again. The zone handle
    // is still looked at, but the sensor is already gone and the result is false.
    QTest::ignoreMessage(QtDebugMsg, "Can't get io data 7");
    QVERIFY(!screen.deleteInSensorLayout(screen.getIo(8)));

    // Clocks on the stack are enough because the screen never frees them; taking one off the page
    // just drops the pointer.
    QHorlObj first(MyZvEnum::ClockType(0));
    QHorlObj second(MyZvEnum::ClockType(0));
    QHorlObj absent(MyZvEnum::ClockType(0));
    screen.setClockLayout({&first, &second});
    // A clock that is not on the page, like a null one further down, leaves the list as it is.
    screen.deleteInClockLayout(&absent);
    QCOMPARE(screen.getClockLayout(), (QList<QHorlObj*>{&first, &second}));
    screen.deleteInClockLayout(&first);
    QCOMPARE(screen.getClockLayout(), QList<QHorlObj*>{&second});
    screen.deleteInClockLayout(nullptr);
    QCOMPARE(screen.getClockLayout(), QList<QHorlObj*>{&second});
}

void TestMyXolm05Module::lostHandles()
{
    MyXolm05Module screen(adr(), QVersionNumber(2), QVersionNumber(2));
    // The cast picks the constructor and with it the handle's kind, even though the target is
    // null. In the messages below, kind 0 is the I/O handle and kind 7 the zone handle.
    auto* lostIo = new MyAbstractObject(static_cast<QBaseIo*>(nullptr));
    auto* lostZone = new MyAbstractObject(static_cast<QZoneObj*>(nullptr));
    screen.setTemperatureLayout({lostIo, lostZone});

    // A module deletion looks at the I/O handles only.
    QTest::ignoreMessage(QtDebugMsg, "Can't get io data 0");
    // A handle without a target belongs to no module, so it is logged and kept, not removed as a
    // match. The same holds for the lost zone handle in the zone deletion that follows.
    QVERIFY(!screen.deleteInSensorLayout(static_cast<QBaseModule*>(&screen)));
    QZoneObj zone(0x44000001);
    QTest::ignoreMessage(QtDebugMsg, "Can't get zone data 7");
    QVERIFY(!screen.deleteInSensorLayout(&zone));
    QCOMPARE(screen.getTemperatureLayout(), (QList<MyAbstractObject*>{lostIo, lostZone}));
}

void TestMyXolm05Module::screenLayout()
{
    MyXolm05Module screen(adr(), QVersionNumber(2), QVersionNumber(2));
    TestModules::TestModule other(QBaseModuleDefs::XRULA01, 0x2A000001, QVersionNumber(1), 2);
    QZoneObj zone(0x44000001);
    // A reference to the screen's own layout, so items added through it also show in the const
    // getter.
    MyHouseLayout& layout = screen.getScreenLayout();
    // Items are placed by floor id, so a floor has to exist before anything can be added.
    const int floor = layout.addnewFloor(QStringLiteral("Ground"))->getRoomId();
    QVERIFY(layout.addIteminList(other.getIo(0), floor));
    QVERIFY(layout.addIteminList(other.getIo(1), floor));
    QVERIFY(layout.addIteminList(screen.getIo(3), floor));
    QVERIFY(layout.addIteminList(&zone, floor));
    QCOMPARE(screen.getScreenLayoutConst().getNumberOfAbstractItem(), 4);

    // Both I/Os of the other module go in one call, from 4 items to 2. Removing the zone and then
    // the screen's own input takes the count to 1 and 0.
    QVERIFY(screen.deleteInScreenLayout(static_cast<QBaseModule*>(&other)));
    QCOMPARE(layout.getNumberOfAbstractItem(), 2);
    QVERIFY(screen.deleteInScreenLayout(&zone));
    QCOMPARE(layout.getNumberOfAbstractItem(), 1);
    QVERIFY(screen.deleteInScreenLayout(screen.getIo(3)));
    QCOMPARE(layout.getNumberOfAbstractItem(), 0);
    // True although nothing was there to remove. The result therefore does not tell whether an
    // item was found, unlike the one from the temperature page.
    QVERIFY(screen.deleteInScreenLayout(static_cast<QMemoObj*>(nullptr)));
}

void TestMyXolm05Module::paramBlock_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("recordRead");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const QByteArray record = TestStreams::streamed(storedParam());
    // The base block names a parent module and marks the module as built in, two values a new
    // module does not have, so reading it leaves a visible trace.
    const QByteArray base = storedBaseBlock();
    QTest::newRow("version 1") << qint32Bytes({1}) + record + base << QString() << true << true
                               << int(QDataStream::Ok);
    // Apart from its version number this block equals the valid one, so the version alone must
    // cause the refusal.
    QTest::newRow("version 2") << qint32Bytes({2}) + record + base
                               << QStringLiteral("Unexpected class version unable to read param ! Got class version : 2")
                               << false << false << int(QDataStream::ReadCorruptData);
    // There is no fallback for old blocks here: version 0 is refused outright and the base block
    // behind it is not read.
    QTest::newRow("version 0") << qint32Bytes({0}) + base
                               << QStringLiteral("Unexpected class version unable to read param ! Got class version : 0")
                               << false << false << int(QDataStream::ReadCorruptData);
    // Ten bytes of the record are too few, and the stream's own read past end status must be kept.
    QTest::newRow("record cut short") << qint32Bytes({1}) + record.left(10)
                                      << QStringLiteral("Error while extracting XOLM05 param 1") << false << false
                                      << int(QDataStream::ReadPastEnd);
    // Two of the four version bytes. The stream ends as read past end.
    QTest::newRow("no version") << QByteArray::fromHex("0000")
                                << QStringLiteral("MyXolm05Module : Unable to deSerializeParam version") << false
                                << false << int(QDataStream::ReadPastEnd);
}

void TestMyXolm05Module::paramBlock()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, recordRead);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    MyXolm05Module module(adr(), QVersionNumber(2), QVersionNumber(2));
    // Kept to check that a refused block changes nothing in the record.
    const MyParamXolmNg before = module.getParamXolm();
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    // Fixes the stream format, so the bytes mean the same whichever Qt release runs the test.
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);
    QCOMPARE(int(in.status()), status);
    // The two comparisons together rule out a half-read record: it must equal either the stored
    // one or the one from before, in full.
    QCOMPARE(module.getParamXolm() == storedParam(), recordRead);
    QCOMPARE(module.getParamXolm() == before, !recordRead);
    QCOMPARE(module.getBuiltIn(), baseRead);
    // Zero is the address of a module without a parent, which is what a refused block must leave.
    QCOMPARE(module.getParentModule().first, baseRead ? 0x54000001u : 0u);
    if (recordRead) {
        // A leftover byte would mean that the reader and the block disagree on the layout, even
        // with a good stream status.
        QVERIFY(in.atEnd());
        // No IP module block between the record and the base block.
        QCOMPARE(TestStreams::paramBlock(module), block);
    }
}

AMBERVAULT_TEST_APPLESS(TestMyXolm05Module)
#include "tst_myxolm05module.moc"
