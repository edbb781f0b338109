#include "core/io/myabstractobject.h"
#include "core/io/myledindicatorio.h"
#include "core/io/qdummyio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/io/qvideoio.h"
#include "core/modules/ip/qxolm02module.h"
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

// The older touch screens XOLM02 and XOLM04: the fixed numbering of their 25
// I/Os with placeholders, the lookups that skip them, the network settings
// from the older record, the separate OS version, the status exchange, the
// pages and the parameter block with its rollback of old versions.
struct TstQXolm02Module : TestModules::ModuleTestSupport
{
    using Defs = QBaseModuleDefs;
    using Io = QBaseIoDefs;
    using Pairs = MyStatusData::IoStatusList;

    static quint32 adr(Defs::ModuleType type, quint32 serial = 0x00BEEF)
    {
        return (quint32(type) << 24) | serial;
    }

    static std::unique_ptr<QXolm02Module> make(Defs::ModuleType type)
    {
        return std::make_unique<QXolm02Module>(type, adr(type), QVersionNumber(3), QVersionNumber(1, 2));
    }

    static QVariant pushEvent()
    {
        return QVariant::fromValue(MyZvEnum::InputPushStatusEvent(MyZvEnum::DEB_COURT, true));
    }

    static QVariant remoteEvent(int key)
    {
        return QVariant::fromValue(MyZvEnum::TelecoPushStatusEvent(MyZvEnum::DEB_COURT, key));
    }
};

class TestQXolm02Module : public QObject, TstQXolm02Module
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ioTable_data();
    void ioTable();
    void numbering_data();
    void numbering();
    void newModule();
    void recordConstructor();
    void ethCfg();
    void osVersion();
    void statusReadOut();
    void pushes_data();
    void pushes();
    void pages();
    void paramBlock_data();
    void paramBlock();
};

void TestQXolm02Module::initTestCase()
{
    MyZvEnum::registerMetaTypes();
    MyStatusData::registerMetaType();
    QTempIo::registerMetaType();
}

void TestQXolm02Module::ioTable_data()
{
    TestTouchScreens::addIoColumns();
    const QString in = QStringLiteral(":/Icons/XOLM0xInputIco");
    const QString out = QStringLiteral(":/Icons/XOLM0xOutputIco");
    for (int i = 0; i < 4; ++i)
        QTest::addRow("input %d", i) << i << int(Io::TypeInputIo) << QStringLiteral("Input XOLM04 %1").arg(i + 1) << in
                                     << in + "On" << QList<int>{178, 139, 0, 0};
    for (int i = 0; i < 4; ++i)
        QTest::addRow("led %d", i) << 10 + i << int(Io::TypeLedIo) << QStringLiteral("Output XOLM04 %1").arg(i + 1)
                                   << out + "Off" << out + "On" << QList<int>{115, 114, 0, 0};
    QTest::newRow("temperature") << 4 << int(Io::TypeTempIo) << QStringLiteral("T° Sensor XOLM04")
                                 << ":/Icons/TOLMSensorIco" << ":/Icons/TOLMSensorIco" << QList<int>{32, 165, 164, 0};
    QTest::newRow("infrared") << 5 << int(Io::TypeIrIo) << QStringLiteral("Ir Sensor XOLM04") << ":/Icons/TOLMIrIco"
                              << ":/Icons/TOLMIrIco" << QList<int>{0, 0, 0, 0};
    QTest::newRow("screen lock") << 20 << int(Io::TypeTorIo) << QStringLiteral("Screen lock XOLM04")
                                 << ":/Icons/screenLockOffIco" << ":/Icons/screenLockOnIco" << QList<int>{0, 0, 0, 0};
}

void TestQXolm02Module::ioTable()
{
    const auto module = make(Defs::XOLM04);
    const QBaseIo* io = nullptr;
    TestTouchScreens::checkIoRow(*module, &io);
    if (QTest::currentTestFailed())
        return;
    QFETCH(int, type);
    // Unlike the new generation, the keys stay offered on the screen; the lock is never.
    if (type == int(Io::TypeInputIo))
        QVERIFY(io->isEnableForScreen());
    if (type == int(Io::TypeTorIo)) {
        QVERIFY(!io->isEnableForScreen());
        QVERIFY(!io->isEnableForSimulation());
        QVERIFY(!io->isEnableForRestore());
    }
}

void TestQXolm02Module::numbering_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("io19");
    QTest::addColumn<int>("videos");
    QTest::addColumn<int>("placeholders");
    QTest::newRow("XOLM02") << int(Defs::XOLM02) << int(Io::TypeDummyIo) << 0 << 14;
    QTest::newRow("XOLM04") << int(Defs::XOLM04) << int(Io::TypeVideoIo) << 1 << 13;
}

void TestQXolm02Module::numbering()
{
    QFETCH(int, type);
    QFETCH(int, io19);
    QFETCH(int, videos);
    QFETCH(int, placeholders);

    const auto module = make(Defs::ModuleType(type));
    QCOMPARE(module->getNumberOfIo(), 25);
    for (int number = 0; number < 25; ++number) {
        QVERIFY(module->getIo(number));
        QCOMPARE(int(module->getIo(number)->getIoNum()), number);
    }
    QCOMPARE(module->getIo(25), nullptr);
    QCOMPARE(module->getIo(-1), nullptr);

    QCOMPARE(int(module->getIo(19)->getQBaseIoType()), io19);
    QCOMPARE(module->getNumberOfIo(Io::TypeVideoIo), videos);
    QCOMPARE(module->getNumberOfIo(Io::TypeDummyIo), placeholders);
    const QList<QPair<Io::TypeIo, int>> counts{{Io::TypeUnknown, 25}, {Io::TypeTorIo, 1},  {Io::TypeInputIo, 4},
                                               {Io::TypeTempIo, 1},   {Io::TypeIrIo, 1},   {Io::TypeLedIo, 4},
                                               {Io::TypeGestureIo, 0}, {Io::TypeHumidityIo, 0}};
    for (const auto& count : counts)
        QCOMPARE(module->getNumberOfIo(count.first), count.second);

    // By type 0 the placeholders are not there, I/O 19 only as a video display.
    for (int number = 0; number < 25; ++number) {
        const QBaseIo* io = module->getIo(number);
        const bool placeholder = io->getQBaseIoType() == Io::TypeDummyIo;
        QCOMPARE(module->getIo(Io::TypeUnknown, number), placeholder ? nullptr : io);
    }
    QCOMPARE(module->getIo(Io::TypeUnknown, 7), nullptr);
    QVERIFY(module->getIo(7));
    QCOMPARE(module->getIo(Io::TypeDummyIo, 0), nullptr);
    QCOMPARE(module->getIo(Io::TypeVideoIo, 0), videos ? module->getIo(19) : nullptr);
    QCOMPARE(module->getIo(Io::TypeIo(37), 0), nullptr);
    QCOMPARE(module->getIo(Io::TypeInputIo, 4), nullptr);
    // The placeholder list of an XOLM02 starts with I/O 19.
    QCOMPARE(module->getIoTypeIndex(module->getIo(19)), 0);
    QCOMPARE(module->getIoTypeIndex(module->getIo(24)), placeholders - 1);

    QCOMPARE(module->getInIo(3), module->getIo(3));
    QCOMPARE(module->getInIo(4), nullptr);
    QCOMPARE(module->getOutIo(0), module->getIo(10));
    QCOMPARE(module->getOutIo(4), module->getIo(20));
    QCOMPARE(module->getOutIo(5), nullptr);
    QCOMPARE(module->getOutIo(-1), nullptr);
    QCOMPARE(module->getSensorIo(0), module->getIo(4));
    QCOMPARE(module->getSensorIo(1), nullptr);

    QCOMPARE(module->getLedIOInput(module->getIo(1)), module->getIo(11));
    QCOMPARE(module->getInputOfLedFollow(module->getIo(13)), module->getIo(3));
    QCOMPARE(module->getLedIOInput(module->getIo(5)), nullptr);
    QCOMPARE(module->getInputOfLedFollow(module->getIo(20)), nullptr);

    const auto other = make(Defs::ModuleType(type));
    QCOMPARE(module->getIoTypeIndex(nullptr), -1);
    for (int number = 0; number < 25; ++number)
        QCOMPARE(module->getIoTypeIndex(other->getIo(number)), -1);
}

void TestQXolm02Module::newModule()
{
    const auto module = make(Defs::XOLM02);
    QCOMPARE(module->getModuleType(), Defs::XOLM02);
    QCOMPARE(module->getVersion(), QVersionNumber(3));
    QCOMPARE(module->getOsVersion(), QVersionNumber(1, 2));
    QCOMPARE(module->getMainBusType(), QBaseModule::BusTypeEthernet);
    QVERIFY(!module->isCloudCapable());
    QVERIFY(module->isBaseIpModule());
    QVERIFY(module->isUpdatable());
    QVERIFY(module->isFtpUpdatable());
    QVERIFY(!module->isStm32Updatable());
    QVERIFY(!module->isTcpUpdatable());
    QCOMPARE(module->getNodeIcon(), QStringLiteral(":/Icons/XOLM0xInputIco"));
    QCOMPARE(QXolm02Module::getMenuIcon(), QStringLiteral(":/Icons/XOLM0xInputIco"));
    QCOMPARE(QXolm02Module::getVirtualVersion(), QVersionNumber(255));
    QVERIFY(module->isDefaultScreenLayout());
    QCOMPARE(module->getZv2_temperatureLayoutOffset(), 0);
    QCOMPARE(module->getZv2_clockLayoutOffset(), 0);
    QCOMPARE(module->getIo(20)->getIoName(), QStringLiteral("Screen lock XOLM02"));

    module->setDefaultScreenLayout(false);
    module->setZv2_temperatureLayoutOffset(5);
    module->setZv2_clockLayoutOffset(6);
    QVERIFY(!module->isDefaultScreenLayout());
    QCOMPARE(module->getZv2_temperatureLayoutOffset(), 5);
    QCOMPARE(module->getZv2_clockLayoutOffset(), 6);

    const QXolm02Module virtualModule(Defs::XOLM04, adr(Defs::XOLM04, 0xFFFFFE), QXolm02Module::getVirtualVersion(),
                                      QXolm02Module::getVirtualVersion());
    QVERIFY(!virtualModule.isUpdatable());
    QVERIFY(!virtualModule.isFtpUpdatable());
}

void TestQXolm02Module::recordConstructor()
{
    const TModule record = TestModules::moduleRecord(adr(Defs::XOLM04, 3), 0x22, 4, "Kitchen");
    QXolm02Module module(Defs::XOLM04, &record, nullptr);
    QCOMPARE(module.getModuleType(), Defs::XOLM04);
    QCOMPARE(module.getModuleName(), QStringLiteral("Kitchen"));
    QCOMPARE(module.getVersion(), QVersionNumber(4));
    QCOMPARE(module.getOsVersion(), QVersionNumber(0, 0, 0));
    QCOMPARE(module.getNumberOfIo(Io::TypeVideoIo), 1);
    QCOMPARE(module.getMainBusType(), QBaseModule::BusTypeEthernet);
    QVERIFY(module.isDefaultScreenLayout());
}

void TestQXolm02Module::ethCfg()
{
    const auto module = make(Defs::XOLM02);
    module->getParamRef().setUseDhcp(false);
    module->getParamRef().setHostAdress(QHostAddress(QStringLiteral("192.168.4.9")));
    QCOMPARE(module->getParamConst().getIpAdr(), QHostAddress(QStringLiteral("192.168.4.9")).toIPv4Address());

    const MyEthCfg cfg = module->getModuleEthCfg();
    QVERIFY(!cfg.isDhcpEnabled());
    QCOMPARE(cfg.getIpAddress().ip(), QHostAddress(QStringLiteral("192.168.4.9")));
    QVERIFY(cfg.getIpAddress().netmask().isNull());
    QCOMPARE(cfg.getGateway(), QHostAddress(QStringLiteral("0.0.0.0")));
    QCOMPARE(cfg.getDns(), QHostAddress(QStringLiteral("0.0.0.0")));

    QVERIFY(make(Defs::XOLM04)->getModuleEthCfg().isDhcpEnabled());
}

void TestQXolm02Module::osVersion()
{
    const auto module = make(Defs::XOLM04);
    module->setOsVersion(QVersionNumber(1, 4));
    QCOMPARE(module->getOsVersion(), QVersionNumber(1, 4));
    QCOMPARE(module->getVersion(), QVersionNumber(3));
    module->setOsVersion(QVersionNumber());
    QCOMPARE(module->getOsVersion(), QVersionNumber(1, 4));
}

void TestQXolm02Module::statusReadOut()
{
    const auto module = make(Defs::XOLM04);
    for (const int kind : {0, 1, 2, 4, 8, 16})
        QCOMPARE(module->getStatus(MyZvEnum::StatusType(kind)), MyStatusData());

    MytemperatureFullUpdateType temperature;
    temperature.finalTemperature = 22.5;
    module->updateStatus(statusPush(adr(Defs::XOLM04), Io::TypeUnknown,
                                    {{19, QVariant::fromValue(MyZvEnum::DoorStationStatuses(MyZvEnum::Talking))},
                                     {4, QVariant::fromValue(temperature)},
                                     {20, true},
                                     {12, true},
                                     {5, remoteEvent(17)},
                                     {2, pushEvent()}}));
    // Only the remote event leaves the input without a first status.
    const MyStatusData all = module->getStatus(MyZvEnum::StatusAll);
    QCOMPARE(all.getType(), Io::TypeUnknown);
    QCOMPARE(all.getAdrAbsolue(), adr(Defs::XOLM04));
    QList<int> numbers;
    for (const auto& pair : all.getIoStatusList())
        numbers.append(pair.first);
    QCOMPARE(numbers, (QList<int>{2, 12, 20, 4, 19}));
    const Pairs pairs = all.getIoStatusList();
    QCOMPARE(pairs.at(0).second.value<MyZvEnum::InputPushStatusEvent>(),
             MyZvEnum::InputPushStatusEvent(MyZvEnum::DEB_COURT, false));
    QCOMPARE(pairs.at(1).second, QVariant(true));
    QCOMPARE(pairs.at(2).second, QVariant(true));
    QCOMPARE(pairs.at(3).second.value<MytemperatureFullUpdateType>().finalTemperature, 22.5);
    QCOMPARE(pairs.at(4).second.value<MyZvEnum::DoorStationStatuses>(),
             MyZvEnum::DoorStationStatuses(MyZvEnum::Talking));

    const MyStatusData outputs = module->getStatus(MyZvEnum::StatusOutputs);
    QCOMPARE(outputs.getIoStatusList().size(), 2);
    QCOMPARE(module->getStatus(MyZvEnum::StatusHumidityAnalog), MyStatusData());
}

void TestQXolm02Module::pushes_data()
{
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<int>("type");
    QTest::addColumn<Pairs>("pairs");
    QTest::addColumn<Pairs>("answer");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("log");

    const int x02 = Defs::XOLM02;
    const int x04 = Defs::XOLM04;
    const int none = -1;
    QTest::newRow("screen lock") << x02 << int(Io::TypeTorIo) << Pairs{{0, true}} << Pairs{{0, true}} << none
                                 << QString();
    QTest::newRow("screen lock, not a bool") << x02 << int(Io::TypeUnknown) << Pairs{{20, 1}} << Pairs{}
                                             << int(QtDebugMsg) << "status must be a boolean int";
    QTest::newRow("led") << x02 << int(Io::TypeLedIo) << Pairs{{3, true}} << Pairs{{3, true}} << none << QString();
    QTest::newRow("led, not a bool") << x02 << int(Io::TypeLedIo) << Pairs{{3, 2}} << Pairs{} << int(QtDebugMsg)
                                     << "status must be a boolean int";
    QTest::newRow("input") << x02 << int(Io::TypeInputIo) << Pairs{{1, pushEvent()}} << Pairs{{1, pushEvent()}}
                           << none << QString();
    QTest::newRow("input, not an event") << x02 << int(Io::TypeUnknown) << Pairs{{1, true}} << Pairs{}
                                         << int(QtDebugMsg) << "bad QVariant format bool";
    QTest::newRow("infrared") << x02 << int(Io::TypeIrIo) << Pairs{{0, remoteEvent(9)}} << Pairs{{0, remoteEvent(9)}}
                              << none << QString();
    QTest::newRow("infrared, not an event") << x02 << int(Io::TypeUnknown) << Pairs{{5, pushEvent()}} << Pairs{}
                                            << int(QtDebugMsg) << "bad QVariant format QPair<MyZvEnum::InputPushStatus,bool>";
    MyTemperatureUpdateRawType raw;
    raw.rawTemperature = 20.0;
    // The older screen answers the raw value as pushed.
    QTest::newRow("raw temperature kept") << x02 << int(Io::TypeTempIo) << Pairs{{0, QVariant::fromValue(raw)}}
                                          << Pairs{{0, QVariant::fromValue(raw)}} << none << QString();
    QTest::newRow("video on an XOLM04") << x04 << int(Io::TypeVideoIo)
                                        << Pairs{{0, QVariant::fromValue(MyZvEnum::DoorStationStatuses(MyZvEnum::Online))}}
                                        << Pairs{{0, QVariant::fromValue(MyZvEnum::DoorStationStatuses(MyZvEnum::Online))}}
                                        << none << QString();
    QTest::newRow("no video on an XOLM02") << x02 << int(Io::TypeUnknown) << Pairs{{19, true}} << Pairs{} << none
                                           << QString();
    QTest::newRow("placeholder by number") << x04 << int(Io::TypeUnknown) << Pairs{{7, true}} << Pairs{} << none
                                           << QString();
}

void TestQXolm02Module::pushes()
{
    QFETCH(int, moduleType);
    QFETCH(int, type);
    QFETCH(Pairs, pairs);
    QFETCH(Pairs, answer);
    QFETCH(int, level);
    QFETCH(QString, log);

    const auto module = make(Defs::ModuleType(moduleType));
    module->setAway(true);
    if (level >= 0)
        QTest::ignoreMessage(QtMsgType(level), qPrintable(log));
    const MyStatusData result =
        module->updateStatus(statusPush(adr(Defs::ModuleType(moduleType)), Io::TypeIo(type), pairs));
    QVERIFY(!module->isAway());
    QCOMPARE(int(result.getType()), type);
    QCOMPARE(result.getIoStatusList(), answer);
}

void TestQXolm02Module::pages()
{
    // The pages work as on the new generation; the lost-handle lines carry no kind.
    const auto screen = make(Defs::XOLM02);
    TestModules::TestModule other(Defs::XRULA01, 0x2A000001, QVersionNumber(1));
    TestModules::CountingIo first(&other, Io::TypeTempIo, 0);
    TestModules::CountingIo second(&other, Io::TypeTempIo, 1);
    QZoneObj zone(0x44000001);
    auto* own = new MyAbstractObject(screen->getIo(4));
    auto* zoneHandle = new MyAbstractObject(&zone);
    screen->setTemperatureLayout({new MyAbstractObject(&first), own, zoneHandle, new MyAbstractObject(&second)});

    // Every handle is looked at: the zone handle is logged.
    QTest::ignoreMessage(QtDebugMsg, "Can't get io data");
    QVERIFY(screen->deleteInSensorLayout(static_cast<QBaseModule*>(&other)));
    QCOMPARE(screen->getTemperatureLayout(), (QList<MyAbstractObject*>{own, zoneHandle}));
    QVERIFY(screen->deleteInSensorLayout(&zone));
    QCOMPARE(screen->getTemperatureLayout(), QList<MyAbstractObject*>{own});

    auto* lostZone = new MyAbstractObject(static_cast<QZoneObj*>(nullptr));
    screen->setTemperatureLayout({own, lostZone});
    QTest::ignoreMessage(QtDebugMsg, "Can't get zone data");
    QVERIFY(!screen->deleteInSensorLayout(&zone));
    QTest::ignoreMessage(QtDebugMsg, "Can't get io data");
    QVERIFY(screen->deleteInSensorLayout(screen->getIo(4)));
    QCOMPARE(screen->getTemperatureLayout(), QList<MyAbstractObject*>{lostZone});

    QHorlObj clock(MyZvEnum::ClockStandard);
    screen->setClockLayout({&clock});
    screen->deleteInClockLayout(&clock);
    QVERIFY(screen->getClockLayout().isEmpty());

    MyHouseLayout& layout = screen->getScreenLayout();
    const int floor = layout.addnewFloor(QStringLiteral("First"))->getRoomId();
    QVERIFY(layout.addIteminList(screen->getIo(20), floor));
    QVERIFY(screen->deleteInScreenLayout(static_cast<QBaseModule*>(screen.get())));
    QCOMPARE(screen->getScreenLayoutConst().getNumberOfAbstractItem(), 0);
}

void TestQXolm02Module::paramBlock_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    // The IP module base's block: its version, then the QBaseModule block.
    const QByteArray ipBlock = qint32Bytes({1}) + storedBaseBlock();
    const QString rollback = QStringLiteral("QXolm02Module::deSerializeParam : unhandled old version. Rollback.");
    const QString unknown = QStringLiteral("QXolm02Module: Unexpected version, unable to read param");
    QTest::newRow("version 2") << qint32Bytes({2}) + ipBlock << QString() << true << int(QDataStream::Ok);
    QTest::newRow("version 1: the IP block itself") << ipBlock << rollback << true << int(QDataStream::Ok);
    QTest::newRow("version 0: read again from the start")
        << qint32Bytes({0}) + storedBaseBlock() << rollback << false << int(QDataStream::ReadCorruptData);
    QTest::newRow("version 3") << qint32Bytes({3}) + ipBlock << unknown << false << int(QDataStream::ReadCorruptData);
    QTest::newRow("negative version") << qint32Bytes({-2}) + ipBlock << unknown << false
                                      << int(QDataStream::ReadCorruptData);
    QTest::newRow("no version") << QByteArray::fromHex("0002")
                                << QStringLiteral("QXolm02Module : Unable to deSerializeParam version") << false
                                << int(QDataStream::ReadCorruptData);
}

void TestQXolm02Module::paramBlock()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    const auto module = make(Defs::XOLM04);
    QCOMPARE(TestStreams::paramBlock(*module), qint32Bytes({2, 1}) + newBaseBlock());

    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // Version 0 is rolled back and read as the IP module base's block, whose
    // version 0 that base does not know.
    if (block.startsWith(qint32Bytes({0})))
        QTest::ignoreMessage(QtWarningMsg, "Unexpected version, unable to read param");
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module->deSerializeParam(in);
    QCOMPARE(int(in.status()), status);
    QCOMPARE(module->getBuiltIn(), baseRead);
    QCOMPARE(module->getParentModule().first, baseRead ? 0x54000001u : 0u);
    if (baseRead) {
        QVERIFY(in.atEnd());
        QCOMPARE(TestStreams::paramBlock(*module), qint32Bytes({2, 1}) + storedBaseBlock());
    }
}

AMBERVAULT_TEST_APPLESS(TestQXolm02Module)
#include "tst_qxolm02module.moc"
