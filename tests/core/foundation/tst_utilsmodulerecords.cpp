#include "core/com/myreplacedcardinfo.h"
#include "core/com/myscannedcardinfo.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/utils.h"
#include "core/transfer/mymultimasterdata.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testmodules.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>
#include <QtTest>

#include <memory>

namespace {

constexpr quint32 SenderModuleRecordsTest = 0x06000123; // an XMIRE01, serial 291
constexpr int WaitModuleRecordsTest = 5000;

// A hello answer from a module to the program, as the master relays it.
QByteArray helloFromModuleRecordsTest(quint8 command, const QByteArray& data)
{
    FakeMasterFrame frame;
    frame.priority = 0x40;
    frame.addressFormat = 0x18;
    frame.txType = 3;
    frame.txAddr = SenderModuleRecordsTest;
    frame.rxType = 2;
    frame.command = command;
    frame.data = data;
    return frame.toWire();
}

bool openModuleRecordsTest(MyTreatComPc& manager, const FakeMaster& master)
{
    MyZvComDevice device;
    device.setUrl(master.tcpUrl(), MyZvComDevice::TargetLan, true);
    if (!manager.joinUrl(device))
        return false;
    QSignalSpy states(&manager, &MyTreatComPc::connectStateChanged);
    for (int i = 0; i < 100 && manager.getSessionState() != MyZvFtdi::SessionOpened; ++i)
        states.wait(50);
    return manager.getSessionState() == MyZvFtdi::SessionOpened;
}

} // namespace

class TestUtilsModuleRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void recordsStartEmptyAndTravelInVariants();
    void replacedRecordTakesScannedFields();
    void decodeCoHello_data();
    void decodeCoHello();
    void recordsFromModule_data();
    void recordsFromModule();
    void descendants();
    void descendantsOfDamagedTrees();
    void multiMasterData_data();
    void multiMasterData();
    void multiMasterDataOfUnconnectedMaster();

private:
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<QIniSettings> m_settings;
};

void TestUtilsModuleRecords::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    MyFrameDec::registerMetaType();
}

void TestUtilsModuleRecords::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QDir().mkpath(m_root->path() + "/prog");
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    m_settings = std::make_unique<QIniSettings>();
}

void TestUtilsModuleRecords::cleanup()
{
    m_settings.reset();
    // Connection managers are deleted by the event loop.
    QTest::qWait(10);
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

// ---- The records ------------------------------------------------------------

void TestUtilsModuleRecords::recordsStartEmptyAndTravelInVariants()
{
    const MyScannedCardInfo scanned;
    QCOMPARE(scanned.getAbsAddr(), 0u);
    QCOMPARE(scanned.getLocAddr(), quint16(0));
    QVERIFY(scanned.getVersion().isNull());
    QVERIFY(!scanned.getLoaderMode());
    QVERIFY(!scanned.getAway());
    QCOMPARE(scanned.getBusType(), MyScannedCardInfo::BusTypeZvBus);

    const MyReplacedCardInfo replaced;
    QVERIFY(replaced.getModuleName().isEmpty());
    QCOMPARE(replaced.getAbsAddr(), 0u);
    QVERIFY(replaced.getVersion().isNull());

    const MyMultiMasterData master;
    QCOMPARE(master.getSerial(), 0u);
    QCOMPARE(master.getCurrentSessionState(), MyZvFtdi::SessionUndefined);
    QCOMPARE(master.getLastSessionStateError(), MyZvFtdi::SessionUndefined);
    QVERIFY(master.isChecked());
    QVERIFY(master.getName().isEmpty());
    QVERIFY(master.getHostname().isEmpty());
    QVERIFY(master.getInfo().isEmpty());

    // Registered by name, so they can travel in queued calls.
    for (const char* name : {"MyScannedCardInfo", "QList<MyScannedCardInfo>", "MyReplacedCardInfo",
                             "QList<MyReplacedCardInfo>", "MyMultiMasterData", "QList<MyMultiMasterData>"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);

    MyScannedCardInfo changed;
    changed.setAbsAddr(SenderModuleRecordsTest);
    changed.setLocAddr(7);
    changed.setVersion(QVersionNumber(4));
    changed.setLoaderMode(true);
    changed.setBusType(MyScannedCardInfo::BusTypeEthernet);
    QCOMPARE(QVariant::fromValue(changed).value<MyScannedCardInfo>(), changed);
    QVERIFY(QVariant::fromValue(changed) != QVariant::fromValue(MyScannedCardInfo()));

    MyMultiMasterData row;
    row.setSerial(SenderModuleRecordsTest);
    row.setCurrentSessionState(MyZvFtdi::SessionOpened);
    row.setLastSessionStateError(MyZvFtdi::SessionBadPsw);
    row.setName(QStringLiteral("Main"));
    row.setHostname(QStringLiteral("192.0.2.1"));
    row.setInfo(QStringLiteral("ok"));
    row.setChecked(false);
    QCOMPARE(QVariant::fromValue(row).value<MyMultiMasterData>(), row);
    QVERIFY(row != MyMultiMasterData());
}

void TestUtilsModuleRecords::replacedRecordTakesScannedFields()
{
    MyScannedCardInfo scanned;
    scanned.setAbsAddr(SenderModuleRecordsTest);
    scanned.setLocAddr(9);
    scanned.setVersion(QVersionNumber(12));
    scanned.setAway(true);
    scanned.setLoaderMode(true);
    scanned.setBusType(MyScannedCardInfo::BusTypeEthernet);

    MyReplacedCardInfo replaced;
    replaced.setModuleName(QStringLiteral("Hall"));
    replaced = scanned;
    QCOMPARE(replaced.getModuleName(), QStringLiteral("Hall"));
    QCOMPARE(replaced.getAbsAddr(), SenderModuleRecordsTest);
    QCOMPARE(replaced.getLocAddr(), quint16(9));
    QCOMPARE(replaced.getVersion(), QVersionNumber(12));
    QVERIFY(replaced.getAway());
    QVERIFY(replaced.getLoaderMode());
    QCOMPARE(replaced.getBusType(), MyScannedCardInfo::BusTypeEthernet);
}

// ---- Hello answers ------------------------------------------------------------

void TestUtilsModuleRecords::decodeCoHello_data()
{
    QTest::addColumn<QByteArray>("answer"); // empty: the fake master's own COHELLO
    QTest::addColumn<int>("helloVersion");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<quint32>("absAddr");
    QTest::addColumn<int>("locAddr");
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("loader");

    const QVersionNumber none;
    QTest::newRow("00 2A 00 05: address 42, version 5")
        << QByteArray() << 5 << true << SenderModuleRecordsTest << 42 << QVersionNumber(5) << false;
    QTest::newRow("00 2A 00 05 4C 44 52: loader")
        << helloFromModuleRecordsTest(MyFrameDecEnum::COHELLO, QByteArray("\x00\x2A\x00\x05" "LDR", 7)) << 0 << true
        << SenderModuleRecordsTest << 42 << QVersionNumber(5) << true;
    QTest::newRow("00 2A 05: too short")
        << helloFromModuleRecordsTest(MyFrameDecEnum::COHELLO, QByteArray("\x00\x2A\x05", 3)) << 0 << false << 0u << 0 << none
        << false;
    QTest::newRow("version C8 is 200")
        << QByteArray() << 0xC8 << true << SenderModuleRecordsTest << 42 << QVersionNumber(200) << false;
    QTest::newRow("another command")
        << helloFromModuleRecordsTest(MyFrameDecEnum::COVERSION, QByteArray("\x00\x2A\x00\x05", 4)) << 0 << false << 0u << 0
        << none << false;
}

void TestUtilsModuleRecords::decodeCoHello()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, helloVersion);
    QFETCH(bool, ok);
    QFETCH(quint32, absAddr);
    QFETCH(int, locAddr);
    QFETCH(QVersionNumber, version);
    QFETCH(bool, loader);

    FakeMaster master;
    master.setAbsoluteAddress(SenderModuleRecordsTest);
    master.setLocalAddress(42);
    master.setHelloVersion(quint8(helloVersion));
    if (!answer.isEmpty())
        master.setScript(MyFrameDecEnum::COREADLOCALADR, {answer});
    QVERIFY(master.listen());
    MyTreatComPc manager(*m_settings, nullptr);
    QVERIFY(openModuleRecordsTest(manager, master));

    QList<MyFrameDec> received;
    connect(&manager, &MyTreatComPc::transfertFrame, this, [&received](MyFrameDec frame) {
        if (frame.getCommand() != MyFrameDecEnum::COACKN)
            received << frame;
    });
    MyFrameDec sent;
    QCOMPARE(manager.SendCmdToMaster(MyFrameDecEnum::COREADLOCALADR, QByteArray(), MyTreatComPc::defaultNoRetry(), sent),
             MyTreatComPc::ComSuccess);
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, WaitModuleRecordsTest);

    bool decoded = !ok;
    const MyScannedCardInfo info = Utils::decodeCoHello(received.first(), &decoded);
    QCOMPARE(decoded, ok);
    QCOMPARE(info.getAway(), !ok);
    QCOMPARE(info.getAbsAddr(), absAddr);
    QCOMPARE(int(info.getLocAddr()), locAddr);
    QCOMPARE(info.getVersion(), version);
    QCOMPARE(info.getLoaderMode(), loader);
    // The flag may be left out.
    QCOMPARE(Utils::decodeCoHello(received.first()), info);
}

// ---- Records from a module ------------------------------------------------------

void TestUtilsModuleRecords::recordsFromModule_data()
{
    QTest::addColumn<int>("moduleBus");
    QTest::addColumn<bool>("away");
    QTest::addColumn<int>("recordBus");

    QTest::newRow("bus 0, present") << int(QBaseModule::BusTypeZvBus) << false << int(MyScannedCardInfo::BusTypeZvBus);
    QTest::newRow("bus 1, away") << int(QBaseModule::BusTypeEthernet) << true << int(MyScannedCardInfo::BusTypeEthernet);
    QTest::newRow("bus 2 keeps the record's own") << int(QBaseModule::BusTypeReserved) << false
                                                  << int(MyScannedCardInfo::BusTypeZvBus);
    QTest::newRow("bus 3 keeps the record's own") << int(QBaseModule::BusTypeZvBusNg) << true
                                                  << int(MyScannedCardInfo::BusTypeZvBus);
}

void TestUtilsModuleRecords::recordsFromModule()
{
    QFETCH(int, moduleBus);
    QFETCH(bool, away);
    QFETCH(int, recordBus);

    auto module = TestModules::dummyModule(6, 291);
    module->setMainBusType(QBaseModule::busType(moduleBus));
    module->setAway(away);
    module->setVersion(QVersionNumber(7, 1));
    module->setLocalAdr(5);
    module->setModuleName(QStringLiteral("Kitchen"));

    const MyScannedCardInfo scanned = Utils::scannedInfoFromModule(*module);
    QCOMPARE(scanned.getAbsAddr(), SenderModuleRecordsTest);
    QCOMPARE(scanned.getAway(), away);
    QCOMPARE(scanned.getVersion(), QVersionNumber(7, 1));
    QCOMPARE(int(scanned.getBusType()), recordBus);
    QVERIFY(!scanned.getLoaderMode());

    const MyReplacedCardInfo replaced = Utils::replacedInfoFromModule(*module);
    QCOMPARE(replaced.getModuleName(), QStringLiteral("Kitchen [291]"));
    QCOMPARE(replaced.getAbsAddr(), SenderModuleRecordsTest);
    QCOMPARE(replaced.getVersion(), QVersionNumber(7, 1));
    QCOMPARE(replaced.getAway(), away);
    QCOMPARE(int(replaced.getBusType()), recordBus);
}

// ---- Descendants ----------------------------------------------------------------

void TestUtilsModuleRecords::descendants()
{
    // root -> a, b; a -> c, d; c -> e
    auto root = TestModules::dummyModule(84, 1);
    auto a = TestModules::dummyModule(9, 10);
    auto b = TestModules::dummyModule(9, 11);
    auto c = TestModules::dummyModule(90, 20);
    auto d = TestModules::dummyModule(7, 21);
    auto e = TestModules::dummyModule(6, 30);
    root->addChildModule(a.get());
    root->addChildModule(b.get());
    a->addChildModule(c.get());
    a->addChildModule(d.get());
    c->addChildModule(e.get());

    const QHash<quint32, QBaseModule*> all = {
        {a->getAbsoluteAdr(), a.get()}, {b->getAbsoluteAdr(), b.get()}, {c->getAbsoluteAdr(), c.get()},
        {d->getAbsoluteAdr(), d.get()}, {e->getAbsoluteAdr(), e.get()}};
    QCOMPARE(Utils::getChildModulesRecursive(*root), all);
    const QHash<quint32, QBaseModule*> belowA = {
        {c->getAbsoluteAdr(), c.get()}, {d->getAbsoluteAdr(), d.get()}, {e->getAbsoluteAdr(), e.get()}};
    QCOMPARE(Utils::getChildModulesRecursive(*a), belowA);
    QCOMPARE(Utils::getChildModulesRecursive(*e), (QHash<quint32, QBaseModule*>()));
    QCOMPARE(Utils::getChildModulesRecursive(*b), (QHash<quint32, QBaseModule*>()));
}

void TestUtilsModuleRecords::descendantsOfDamagedTrees()
{
    auto root = TestModules::dummyModule(84, 1);
    auto first = TestModules::dummyModule(9, 10);
    auto second = TestModules::dummyModule(9, 11);
    auto older = TestModules::dummyModule(6, 30);
    auto newer = TestModules::dummyModule(6, 31);
    const quint32 repeated = older->getAbsoluteAdr();

    // The same address below two children: the child walked last (higher address) gives the pointer.
    root->setChildModules(QBaseModule::ChildHash{{first->getAbsoluteAdr(), first.get()},
                                                 {second->getAbsoluteAdr(), second.get()}});
    first->setChildModules(QBaseModule::ChildHash{{repeated, older.get()}});
    second->setChildModules(QBaseModule::ChildHash{{repeated, newer.get()}});
    QHash<quint32, QBaseModule*> expected = {
        {first->getAbsoluteAdr(), first.get()}, {second->getAbsoluteAdr(), second.get()}, {repeated, newer.get()}};
    QCOMPARE(Utils::getChildModulesRecursive(*root), expected);

    // A descendant under a child's own address replaces the child.
    first->setChildModules(QBaseModule::ChildHash{{second->getAbsoluteAdr(), older.get()}});
    second->setChildModules(QBaseModule::ChildHash());
    expected = {{first->getAbsoluteAdr(), first.get()}, {second->getAbsoluteAdr(), older.get()}};
    QCOMPARE(Utils::getChildModulesRecursive(*root), expected);

    // A loop ends: first -> second -> first.
    first->setChildModules(QBaseModule::ChildHash{{second->getAbsoluteAdr(), second.get()}});
    second->setChildModules(QBaseModule::ChildHash{{first->getAbsoluteAdr(), first.get()}});
    expected = {{first->getAbsoluteAdr(), first.get()}, {second->getAbsoluteAdr(), second.get()}};
    QCOMPARE(Utils::getChildModulesRecursive(*first), expected);
    QCOMPARE(Utils::getChildModulesRecursive(*root), expected);
    first->setChildModules(QBaseModule::ChildHash());
    second->setChildModules(QBaseModule::ChildHash());
}

// ---- Multi-master rows --------------------------------------------------------------

void TestUtilsModuleRecords::multiMasterData_data()
{
    QTest::addColumn<int>("ending"); // 0 open, 1 closed by the master, 2 closed by the program
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("lastError");
    QTest::addColumn<QString>("info");

    QTest::newRow("open") << 0 << int(MyZvFtdi::SessionOpened) << int(MyZvFtdi::SessionUndefined)
                          << QStringLiteral("INFO:Connected to tcp://127.0.0.1:%1:INFO");
    QTest::newRow("closed by the master") << 1 << int(MyZvFtdi::SessionClosed) << int(MyZvFtdi::SessionClosed)
                                          << QStringLiteral("ERROR:Connection closed by the master:ERROR");
    QTest::newRow("closed with a padded reason") << 2 << int(MyZvFtdi::SessionClosed)
                                                 << int(MyZvFtdi::SessionUndefined) << QStringLiteral("Bye now");
}

void TestUtilsModuleRecords::multiMasterData()
{
    QFETCH(int, ending);
    QFETCH(int, state);
    QFETCH(int, lastError);
    QFETCH(QString, info);

    FakeMaster master;
    QVERIFY(master.listen());
    MyTreatComPc manager(*m_settings, nullptr);
    QVERIFY(openModuleRecordsTest(manager, master));
    if (ending == 1) {
        master.closeAll();
        QTRY_COMPARE_WITH_TIMEOUT(int(manager.getSessionState()), int(MyZvFtdi::SessionClosed), WaitModuleRecordsTest);
    } else if (ending == 2) {
        manager.disconnectPort(QStringLiteral(" \t Bye now \r\n"));
    }

    auto xjerv = TestModules::dummyModule(84, 0x100);
    xjerv->setModuleName(QStringLiteral("Main master"));
    const MyMultiMasterData row = Utils::multiMasterDataFromModule(manager, *xjerv);
    QCOMPARE(row.getHostname(), QStringLiteral("127.0.0.1"));
    QCOMPARE(row.getSerial(), 0x54000100u);
    QCOMPARE(row.getName(), QStringLiteral("Main master"));
    QCOMPARE(int(row.getCurrentSessionState()), state);
    QCOMPARE(int(row.getLastSessionStateError()), lastError);
    QCOMPARE(row.getInfo(), info.contains(QLatin1String("%1")) ? info.arg(master.tcpPort()) : info);
    QVERIFY(row.isChecked());
}

void TestUtilsModuleRecords::multiMasterDataOfUnconnectedMaster()
{
    MyTreatComPc manager(*m_settings, nullptr);
    MyZvComDevice device;
    device.setUrl(QUrl(QStringLiteral("tcp://user@h%C3%B4te.de:17481/?alias=x")), MyZvComDevice::TargetLan,
                  true);
    QVERIFY(manager.setComDevice(device));
    auto xjerv = TestModules::dummyModule(84, 7);
    const MyMultiMasterData row = Utils::multiMasterDataFromModule(manager, *xjerv);
    QCOMPARE(row.getHostname(), QStringLiteral("h\u00f4te.de"));
    QCOMPARE(row.getSerial(), 0x54000007u);
    QCOMPARE(row.getName(), xjerv->getModuleName());
    QCOMPARE(row.getCurrentSessionState(), MyZvFtdi::SessionClosed);
    QCOMPARE(row.getLastSessionStateError(), MyZvFtdi::SessionUndefined);
    QVERIFY(row.isChecked());
}

AMBERVAULT_TEST_GUILESS(TestUtilsModuleRecords)
#include "tst_utilsmodulerecords.moc"
