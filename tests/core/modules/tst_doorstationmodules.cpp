#include "core/doorstation/mydoorbirditem.h"
#include "core/io/myinputtriggerio.h"
#include "core/io/mytorbasictempoio.h"
#include "core/io/qcamio.h"
#include "core/io/qinputio.h"
#include "core/io/qmovio.h"
#include "core/modules/bus/mydoorbirdmodule.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/teststreams.h"
#include "testmodule.h"

#include <QDataStream>
#include <QHostAddress>
#include <QtTest>

#include <memory>

using Io = QBaseIoDefs;

namespace {

const quint32 AdrDoorStationModules = 0xF5000003;
const char* const PasswordDoorStationModules = "s3cret@#/pw";

// A station with that many buttons and relays, at 192.168.1.50, with one account.
QSharedPointer<MyDoorBirdItem> stationDoorStationModules(int buttons, int relays,
                                                         const QString& mac = QStringLiteral("1CCAE3AABBCC"))
{
    auto station = QSharedPointer<MyDoorBirdItem>::create();
    station->setDeviceType(MyDoorStationItem::DoorStationDoorBird);
    station->setIp(QHostAddress(QStringLiteral("192.168.1.50")));
    station->setMAC(mac);
    station->setFirmwareVersion(QStringLiteral("000125"));
    QHash<QString, quint16> buttonTable;
    for (int i = 0; i < buttons; ++i)
        buttonTable.insert(QStringLiteral("Bell %1").arg(i + 1), quint16(i + 1));
    station->setListOfButton(buttonTable);
    QList<QString> relayList;
    for (int i = 0; i < relays; ++i)
        relayList.append(QString::number(i + 1));
    station->setListOfRelay(relayList);
    station->addUser(qMakePair(QStringLiteral("ghi0001"), QString::fromLatin1(PasswordDoorStationModules)));
    return station;
}

std::unique_ptr<MyDoorBirdModule> moduleDoorStationModules(int buttons = 2, int relays = 1)
{
    return std::make_unique<MyDoorBirdModule>(AdrDoorStationModules, stationDoorStationModules(buttons, relays));
}

MyStatusData pushDoorStationModules(Io::TypeIo type, const MyStatusData::IoStatusList& pairs)
{
    return TestModules::ModuleTestSupport::statusPush(AdrDoorStationModules, type, pairs);
}

QVariant eventDoorStationModules(MyZvEnum::InputPushStatus status)
{
    return QVariant::fromValue(MyZvEnum::InputPushStatusEvent(status, true));
}

QList<int> numbersDoorStationModules(const MyStatusData& status)
{
    QList<int> numbers;
    for (const QPair<int, QVariant>& pair : status.getIoStatusList())
        numbers.append(pair.first);
    return numbers;
}

QByteArray blockDoorStationModules(const QBaseModule& module)
{
    return TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); });
}

// The station as the master relays it: no account, the given address.
QVariant relayedStationDoorStationModules(const QString& ip, const QString& firmware)
{
    MyDoorBirdItem relayed(*stationDoorStationModules(2, 1));
    relayed.setListOfUser({});
    relayed.setIp(QHostAddress(ip));
    relayed.setFirmwareVersion(firmware);
    return QVariant::fromValue(relayed);
}

} // namespace

class TestDoorStationModules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void identity();
    void iosFromStationRecord_data();
    void iosFromStationRecord();
    void camera();
    void familyGetters();
    void lookups();
    void dynamicIosFollowFixedOnes();
    void sharedRecordAndParameters();
    void paramBlocks_data();
    void paramBlocks();
    void snapshots();
    void pushesToRelaysAndInputs();
    void cameraFlagsAlwaysReported();
    void stationRecordRefreshesCamera();
    void stationRecordRefused_data();
    void stationRecordRefused();
    void pushKeepsStoredStation();
    void countsBoundedToByteNumbers_data();
    void countsBoundedToByteNumbers();
};

void TestDoorStationModules::initTestCase()
{
    MyZvEnum::registerMetaTypes();
    MyDoorBirdItem::registerMetaType();
    MyStatusData::registerMetaType();
}

void TestDoorStationModules::identity()
{
    const auto module = moduleDoorStationModules();
    QCOMPARE(module->getModuleType(), QBaseModuleDefs::DOORSTATION);
    QCOMPARE(module->getAbsoluteAdr(), AdrDoorStationModules);
    QCOMPARE(module->getRefName(), QStringLiteral("DOORSTATION"));
    QVERIFY(module->getVersion().isNull());
    QCOMPARE(module->getModuleName(), QStringLiteral("DoorBird door intercom (1CCAE3AABBCC)"));
    QVERIFY(module->getIs3rdPartyEth());
    QCOMPARE(module->getMainBusType(), QBaseModule::BusTypeEthernet);
    QCOMPARE(module->getDoorStationType(), MyDoorStationItem::DoorStationDoorBird);
    QCOMPARE(module->getNodeIcon(), QStringLiteral(":/Icons/Xtiro"));
    QCOMPARE(MyDoorBirdModule::getMenuIcon(), QStringLiteral(":/Icons/Xtiro"));
    QCOMPARE(MyDoorBirdModule::getVirtualVersion(), QVersionNumber(0));
    QVERIFY(!module->isBaseIpModule());
    QVERIFY(!module->getParamDoorStation().getAllowCallerStopCall());

    // From a project-file record: the record names the module.
    const TModule record = TestModules::moduleRecord(AdrDoorStationModules, 0x20, 0, "Front gate");
    const MyDoorBirdModule read(&record, stationDoorStationModules(1, 2), nullptr);
    QCOMPARE(read.getModuleName(), QStringLiteral("Front gate"));
    QCOMPARE(read.getLocalAdr(), quint16(0x20));
    QCOMPARE(read.getNumberOfIo(), 6);
    QVERIFY(read.getIs3rdPartyEth());
    QCOMPARE(read.getMainBusType(), QBaseModule::BusTypeEthernet);
}

void TestDoorStationModules::iosFromStationRecord_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("relays");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("2 buttons, 1 relay")
        << 2 << 1 << QList<int>{53, 53, 52, 34, 2, 14}
        << QStringList{"DoorBird input 1",         "DoorBird input 2",       "DoorBird relay 1",
                       "DoorBird motion detector", "DoorBird unlock door 1", "DoorBird camera (1CCAE3AABBCC)"};
    QTest::newRow("none") << 0 << 0 << QList<int>{34, 2, 14}
                          << QStringList{"DoorBird motion detector", "DoorBird unlock door 1",
                                         "DoorBird camera (1CCAE3AABBCC)"};
}

void TestDoorStationModules::iosFromStationRecord()
{
    QFETCH(int, buttons);
    QFETCH(int, relays);
    QFETCH(QList<int>, types);
    QFETCH(QStringList, names);

    const auto module = moduleDoorStationModules(buttons, relays);
    QCOMPARE(module->getNumberOfIo(), types.size());
    for (int n = 0; n < types.size(); ++n) {
        const QBaseIo* io = module->getIo(n);
        QVERIFY(io);
        QCOMPARE(int(io->getIoNum()), n);
        QCOMPARE(int(io->getQBaseIoType()), types.at(n));
        QCOMPARE(io->getIoName(), names.at(n));
        QCOMPARE(io->getModule(), module.get());
    }
    QCOMPARE(module->getIo(types.size()), nullptr);
    QCOMPARE(module->getIo(-1), nullptr);

    struct Look
    {
        const QBaseIo* io;
        const char* off;
        const char* on;
        int image0;
        int image1;
    };
    QList<Look> looks;
    if (buttons > 0)
        looks.append({module->getPbIo(0), ":/Icons/XtiroOffIco", ":/Icons/XtiroOnIco", 178, 139});
    looks.append({module->getMovIo(0), ":/Icons/MovIcoOff", ":/Icons/MovIcoOn", 158, 159});
    looks.append({module->getUnlockIo(0), ":/Icons/screenLockOffIco", ":/Icons/screenLockOnIco", 27, 26});
    for (const Look& look : looks) {
        QCOMPARE(look.io->getIconOff(), QString::fromLatin1(look.off));
        QCOMPARE(look.io->getIconOn(), QString::fromLatin1(look.on));
        QCOMPARE(int(look.io->getImage(0)), look.image0);
        QCOMPARE(int(look.io->getImage(1)), look.image1);
    }
    if (relays > 0) {
        const auto* relay = dynamic_cast<const MyTorBasicTempoIo*>(module->getRelayIo(0));
        QVERIFY(relay);
        QCOMPARE(relay->getFixedTempoVal(), 5);
        QCOMPARE(relay->getIconOff(), QStringLiteral(":/Icons/TorMonTempoOff"));
        QCOMPARE(relay->getIconOn(), QStringLiteral(":/Icons/TorMonTempoOn"));
    }
    QVERIFY(dynamic_cast<const MyInputTriggerIo*>(module->getPbIo(0)) || buttons == 0);
    QVERIFY(dynamic_cast<const QMovIo*>(module->getMovIo(0)));
}

void TestDoorStationModules::camera()
{
    const auto module = moduleDoorStationModules();
    const auto* cameraIo = dynamic_cast<const QCamIo*>(module->getIo(Io::TypeCamIo, 0));
    QVERIFY(cameraIo);
    const QCameraObj& camera = cameraIo->getCamObjectConst();
    QCOMPARE(camera.getDeviceType(), QCameraObj::VideoTypeDoorStation);
    QVERIFY(!camera.getStillJpeg());
    QCOMPARE(camera.getUrl(), QUrl(module->getDoorStationItem()->getVideoLink(), QUrl::TolerantMode));
    QCOMPARE(camera.getUrl().host(), QStringLiteral("192.168.1.50"));
    QCOMPARE(camera.getName(), QStringLiteral("DoorBird camera (1CCAE3AABBCC)"));

    const MyDoorBirdModule noMac(AdrDoorStationModules, stationDoorStationModules(1, 0, QString()));
    QCOMPARE(noMac.getModuleName(), QStringLiteral("DoorBird door intercom ()"));
    QCOMPARE(noMac.getIo(Io::TypeCamIo, 0)->getIoName(), QStringLiteral("DoorBird camera"));
}

void TestDoorStationModules::familyGetters()
{
    const auto module = moduleDoorStationModules(3, 2);
    QCOMPARE(module->getPbIoCount(), 3);
    QCOMPARE(module->getRelayIoCount(), 2);
    QCOMPARE(module->getMovIoCount(), 1);
    QCOMPARE(module->getUnlockIoCount(), 1);
    QCOMPARE(module->getPbIo(2), module->getIo(2));
    QCOMPARE(module->getRelayIo(1), module->getIo(4));
    QCOMPARE(module->getMovIo(0), module->getIo(5));
    QCOMPARE(module->getUnlockIo(0), module->getIo(6));
    QCOMPARE(module->getPbIo(module->getPbIoCount()), nullptr);
    QCOMPARE(module->getRelayIo(module->getRelayIoCount()), nullptr);
    QCOMPARE(module->getMovIo(1), nullptr);
    QCOMPARE(module->getUnlockIo(1), nullptr);
}

void TestDoorStationModules::lookups()
{
    const auto module = moduleDoorStationModules(2, 1);
    QCOMPARE(module->getIo(Io::TypeTorBasicTempoIo, 0), module->getRelayIo(0));
    QCOMPARE(module->getIo(Io::TypeInputTriggerIo, 1), module->getPbIo(1));
    QCOMPARE(module->getIo(Io::TypeInputIo, 0), module->getUnlockIo(0));
    QCOMPARE(module->getIo(Io::TypeMovIo, -1), nullptr);
    QCOMPARE(module->getIo(Io::TypeMovIo, 1), nullptr);
    QCOMPARE(module->getIo(Io::TypeTempIo, 0), nullptr);
    for (int n = -1; n <= 6; ++n)
        QCOMPARE(module->getIo(Io::TypeUnknown, n), module->getIo(n));

    QCOMPARE(module->getNumberOfIo(Io::TypeInputTriggerIo), 2);
    QCOMPARE(module->getNumberOfIo(Io::TypeTorBasicTempoIo), 1);
    QCOMPARE(module->getNumberOfIo(Io::TypeCamIo), 1);
    QCOMPARE(module->getNumberOfIo(Io::TypeTempIo), 0);

    QCOMPARE(module->getIoTypeIndex(nullptr), -1);
    QCOMPARE(module->getIoTypeIndex(module->getIo(5)), 0); // the camera
    QCOMPARE(module->getIoTypeIndex(module->getPbIo(1)), 1);
    const auto other = moduleDoorStationModules(2, 1);
    QCOMPARE(module->getIoTypeIndex(other->getPbIo(1)), -1);
    TestModules::CountingIo sensor(nullptr, Io::TypeTempIo, 0);
    QTest::ignoreMessage(QtDebugMsg, "Type of Io not handled in MyDoorBirdModule");
    QCOMPARE(module->getIoTypeIndex(&sensor), -1);
}

void TestDoorStationModules::dynamicIosFollowFixedOnes()
{
    // A project file may give the module I/Os of its own; they come after the
    // fixed ones of their type, as the count has them.
    const auto module = moduleDoorStationModules(2, 1);
    QBaseIo* extraUnlock = module->createDynamicIo(Io::TypeInputIo, 20);
    QBaseIo* extraRelay = module->createDynamicIo(Io::TypeTorIo, 21);
    QCOMPARE(module->getNumberOfIo(Io::TypeInputIo), 2);
    QCOMPARE(module->getIo(Io::TypeInputIo, 0), module->getUnlockIo(0));
    QCOMPARE(module->getIo(Io::TypeInputIo, 1), extraUnlock);
    QCOMPARE(module->getIo(Io::TypeInputIo, 2), nullptr);
    QCOMPARE(module->getIoTypeIndex(extraUnlock), 1);
    QCOMPARE(module->getNumberOfIo(Io::TypeTorIo), 1);
    QCOMPARE(module->getIo(Io::TypeTorIo, 0), extraRelay);
    QTest::ignoreMessage(QtDebugMsg, "Type of Io not handled in MyDoorBirdModule");
    QCOMPARE(module->getIoTypeIndex(extraRelay), 0);
    // The module-wide positions hold the fixed I/Os only.
    QCOMPARE(module->getNumberOfIo(), 6);

    QTest::ignoreMessage(QtWarningMsg, "Unhandled type of IO 1");
    QVERIFY(module->updateStatus(pushDoorStationModules(Io::TypeTorIo, {{0, true}})).getIoStatusList().isEmpty());
}

void TestDoorStationModules::sharedRecordAndParameters()
{
    const auto station = stationDoorStationModules(1, 1);
    MyDoorBirdModule module(AdrDoorStationModules, station);
    QCOMPARE(module.getDoorStationItem().data(), station.data());
    module.getDoorStationItem()->setFirmwareVersion(QStringLiteral("000200"));
    QCOMPARE(station->getFirmwareVersion(), QStringLiteral("000200"));

    MyParamDoorStation param;
    param.setAllowCallerStopCall(true);
    module.setParamDoorStation(param);
    QVERIFY(module.getParamDoorStation() == param);
    // The parameters change, the shared station record stays.
    QCOMPARE(module.getDoorStationItem().data(), station.data());

    MyDoorBirdModule reloaded(AdrDoorStationModules, station);
    QDataStream in(blockDoorStationModules(module));
    in.setVersion(QDataStream::Qt_5_15);
    reloaded.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(reloaded.getParamDoorStation().getAllowCallerStopCall());
    QCOMPARE(reloaded.getDoorStationItem().data(), station.data());
    // Version 3, then the family's version 2 with the option, then the base.
    QCOMPARE(blockDoorStationModules(module),
             QByteArray::fromHex("00000003" "00000002") + TestStreams::streamed(param)
                 + TestModules::ModuleTestSupport::newBaseBlock());
}

void TestDoorStationModules::paramBlocks_data()
{
    QTest::addColumn<bool>("doorBird");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("status");

    MyParamDoorStation param;
    param.setAllowCallerStopCall(true);
    const QByteArray record = TestStreams::streamed(param);
    // Parent 0x5D000001, no child, built in.
    const QByteArray base = QByteArray::fromHex("00000001" "5D000001" "00000000" "01");
    const QByteArray family = QByteArray::fromHex("00000002") + record + base;
    const QString familyCut = QStringLiteral("MyBaseDoorStationModule : Unable to deSerializeParam version");

    // The family's own reader: no transaction, version 1 without the base block.
    QTest::newRow("family 1") << false << QByteArray::fromHex("00000001") + record + base << QString() << true
                              << false << int(base.size()) << int(QDataStream::Ok);
    QTest::newRow("family 2") << false << family << QString() << true << true << 0 << int(QDataStream::Ok);
    QTest::newRow("family option cut") << false << QByteArray::fromHex("00000002") + record.left(record.size() - 1)
                                       << familyCut << false << false << 0 << int(QDataStream::ReadPastEnd);
    QTest::newRow("family 5") << false << QByteArray::fromHex("00000005") + record + base
                              << QStringLiteral(
                                     "Unexpected param version for MyBaseDoorStationModule, unable to read param 5")
                              << false << false << int(record.size() + base.size())
                              << int(QDataStream::ReadCorruptData);
    QTest::newRow("family version cut") << false << QByteArray::fromHex("00") << familyCut << false << false << 0
                                        << int(QDataStream::ReadPastEnd);

    // The DoorBird's: version 3 over the family's block, read in a transaction.
    QTest::newRow("doorbird 3") << true << QByteArray::fromHex("00000003") + family << QString() << true << true << 0
                                << int(QDataStream::Ok);
    QTest::newRow("doorbird family block alone")
        << true << family << QStringLiteral("MyDoorBirdModule::deSerializeParam : unhandled old version. Rollback.")
        << true << true << 0 << int(QDataStream::Ok);
    QTest::newRow("doorbird 4") << true << QByteArray::fromHex("00000004") + family
                                << QStringLiteral("MyDoorBirdModule: Unexpected version, unable to read param")
                                << false << false << int(family.size()) << int(QDataStream::ReadCorruptData);
    QTest::newRow("doorbird version cut")
        << true << QByteArray::fromHex("000000")
        << QStringLiteral("MyDoorBirdModule : Unable to deSerializeParam version") << false << false << 0
        << int(QDataStream::ReadCorruptData);
}

void TestDoorStationModules::paramBlocks()
{
    QFETCH(bool, doorBird);
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, flag);
    QFETCH(bool, baseRead);
    QFETCH(int, left);
    QFETCH(int, status);

    const auto module = moduleDoorStationModules();
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    if (doorBird)
        module->deSerializeParam(in);
    else
        module->MyBaseDoorStationModule::deSerializeParam(in);
    QCOMPARE(int(in.status()), status);
    QCOMPARE(module->getParamDoorStation().getAllowCallerStopCall(), flag);
    QCOMPARE(module->getBuiltIn(), baseRead);
    QCOMPARE(module->getParentModule().first, baseRead ? 0x5D000001u : 0u);
    if (status == QDataStream::Ok)
        QCOMPARE(int(block.size() - in.device()->pos()), left);
}

void TestDoorStationModules::snapshots()
{
    const auto module = moduleDoorStationModules(2, 1);
    QCOMPARE(module->getStatus(MyZvEnum::StatusAll), MyStatusData());

    module->updateStatus(pushDoorStationModules(
        Io::TypeUnknown,
        {{2, true},
         {0, eventDoorStationModules(MyZvEnum::DEB_COURT)},
         {3, eventDoorStationModules(MyZvEnum::DEB_LONG)},
         {4, eventDoorStationModules(MyZvEnum::FIN_COURT)},
         {5, QVariant::fromValue(MyZvEnum::DoorStationStatuses(MyZvEnum::Online | MyZvEnum::Calling))}}));

    const MyStatusData all = module->getStatus(MyZvEnum::StatusAll);
    QCOMPARE(all.getType(), Io::TypeUnknown);
    QCOMPARE(all.getAdrAbsolue(), AdrDoorStationModules);
    // Relays (a basic temporised relay keeps no state, so none); the unlock
    // input, the buttons, the motion detector; camera records; camera states.
    QCOMPARE(numbersDoorStationModules(all), (QList<int>{4, 0, 3, 5, 5}));
    QCOMPARE(all.getIoStatusList().at(1).second.value<MyZvEnum::InputPushStatusEvent>().first, MyZvEnum::DEB_COURT);
    const MyDoorBirdItem record = all.getIoStatusList().at(3).second.value<MyDoorBirdItem>();
    QCOMPARE(record.getMAC(), QStringLiteral("1CCAE3AABBCC"));
    QCOMPARE(all.getIoStatusList().at(4).second.value<MyZvEnum::DoorStationStatuses>(),
             MyZvEnum::DoorStationStatuses(MyZvEnum::Online | MyZvEnum::Calling));

    QCOMPARE(module->getStatus(MyZvEnum::StatusOutputs), MyStatusData());
    QCOMPARE(numbersDoorStationModules(module->getStatus(MyZvEnum::StatusInputs)), (QList<int>{4, 0, 3}));
    QCOMPARE(numbersDoorStationModules(module->getStatus(MyZvEnum::StatusKind17)), QList<int>{5});
    QCOMPARE(numbersDoorStationModules(module->getStatus(MyZvEnum::StatusKind99)), QList<int>{5});
    QCOMPARE(QString::fromLatin1(module->getStatus(MyZvEnum::StatusKind17).getIoStatusList().at(0).second.typeName()),
             QStringLiteral("MyZvEnum::DoorStationStatuses"));
    QCOMPARE(QString::fromLatin1(module->getStatus(MyZvEnum::StatusKind99).getIoStatusList().at(0).second.typeName()),
             QStringLiteral("MyDoorBirdItem"));
    QCOMPARE(module->getStatus(MyZvEnum::StatusTempSensors), MyStatusData());
}

void TestDoorStationModules::pushesToRelaysAndInputs()
{
    const auto module = moduleDoorStationModules(2, 1);
    module->setAway(true);
    // The relay takes the value; a basic temporised relay keeps no state, so
    // nothing is reported. A position with no I/O is skipped without a word.
    MyStatusData answer = module->updateStatus(
        pushDoorStationModules(Io::TypeTorBasicTempoIo, {{0, true}, {7, true}}));
    QVERIFY(!module->isAway());
    QCOMPARE(answer.getType(), Io::TypeTorBasicTempoIo);
    QCOMPARE(answer.getAdrAbsolue(), AdrDoorStationModules);
    QVERIFY(answer.getIoStatusList().isEmpty());

    // Position 1 among the buttons is the second button.
    const QVariant press = eventDoorStationModules(MyZvEnum::DEB_COURT);
    answer = module->updateStatus(pushDoorStationModules(Io::TypeInputTriggerIo, {{1, press}}));
    QCOMPARE(answer.getIoStatusList(), (MyStatusData::IoStatusList{{1, press}}));
    QCOMPARE(dynamic_cast<const QInputIo*>(module->getPbIo(1))->getPushStatus(), MyZvEnum::DEB_COURT);
    QVERIFY(!module->getPbIo(0)->isInitialStatusReceived());

    // A value that is no event stands for no action, released.
    answer = module->updateStatus(pushDoorStationModules(Io::TypeMovIo, {{0, QStringLiteral("noise")}}));
    QCOMPARE(dynamic_cast<const QInputIo*>(module->getMovIo(0))->getPushStatus(), MyZvEnum::NO_ACTION);
}

void TestDoorStationModules::cameraFlagsAlwaysReported()
{
    const auto module = moduleDoorStationModules();
    const QVariant flags = QVariant::fromValue(MyZvEnum::DoorStationStatuses(MyZvEnum::Online));
    for (int round = 0; round < 2; ++round) {
        const MyStatusData answer = module->updateStatus(pushDoorStationModules(Io::TypeCamIo, {{0, flags}}));
        QCOMPARE(answer.getIoStatusList(), (MyStatusData::IoStatusList{{0, flags}}));
    }
    QCOMPARE(dynamic_cast<const QCamIo*>(module->getIo(Io::TypeCamIo, 0))->getStatus(),
             MyZvEnum::DoorStationStatuses(MyZvEnum::Online));
    // Neither a record nor flags: ignored.
    QVERIFY(module->updateStatus(pushDoorStationModules(Io::TypeCamIo, {{0, 3.5}})).getIoStatusList().isEmpty());
}

void TestDoorStationModules::stationRecordRefreshesCamera()
{
    const auto station = stationDoorStationModules(2, 1);
    MyDoorBirdModule module(AdrDoorStationModules, station);
    auto* cameraIo = dynamic_cast<QCamIo*>(module.getIo(Io::TypeCamIo, 0));
    // The installer changed the account since the camera was made.
    station->setListOfUser({qMakePair(QStringLiteral("ghi0002"), QStringLiteral("n3w@pass"))});
    const QUrl before = cameraIo->getCamObjectConst().getUrl();

    const QVariant relayed = relayedStationDoorStationModules(QStringLiteral("192.168.1.50"), QStringLiteral("000130"));
    TestLog::Lines log;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Update cam URL"));
    MyStatusData answer = module.updateStatus(pushDoorStationModules(Io::TypeCamIo, {{0, relayed}}));
    QCOMPARE(answer.getIoStatusList(), (MyStatusData::IoStatusList{{0, relayed}}));

    // The camera follows the station, with the stored account; the stored
    // record keeps what the project rebuilds its I/Os from.
    const QUrl after = cameraIo->getCamObjectConst().getUrl();
    QVERIFY(after != before);
    QCOMPARE(after, QUrl(station->getVideoLink(), QUrl::TolerantMode));
    QCOMPARE(after.userName(), QStringLiteral("ghi0002"));
    QCOMPARE(station->getListOfUser().size(), 1);
    QCOMPARE(station->getPassword(0), QStringLiteral("n3w@pass"));
    for (const QString& line : log.lines()) {
        QVERIFY2(!line.contains(QLatin1String("n3w")), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("ghi000")), qPrintable(line));
    }

    // Nothing new the second time.
    answer = module.updateStatus(pushDoorStationModules(Io::TypeCamIo, {{0, relayed}}));
    QVERIFY(answer.getIoStatusList().isEmpty());
    QCOMPARE(cameraIo->getCamObjectConst().getUrl(), after);
}

void TestDoorStationModules::stationRecordRefused_data()
{
    QTest::addColumn<QVariant>("relayed");
    QTest::addColumn<QString>("warning");

    QTest::newRow("another host") << relayedStationDoorStationModules(QStringLiteral("10.0.0.66"),
                                                                      QStringLiteral("000130"))
                                  << QStringLiteral("Door station record pushed with another video link, ignored");

    MyDoorBirdItem withAccount = relayedStationDoorStationModules(QStringLiteral("192.168.1.50"),
                                                                  QStringLiteral("000130"))
                                     .value<MyDoorBirdItem>();
    withAccount.addUser(qMakePair(QStringLiteral("intruder"), QStringLiteral("pw")));
    QTest::newRow("credentials") << QVariant::fromValue(withAccount)
                                 << QStringLiteral("Door station record pushed with credentials, ignored");

    MyDoorBirdItem noHost = relayedStationDoorStationModules(QStringLiteral("192.168.1.50"),
                                                             QStringLiteral("000130"))
                                .value<MyDoorBirdItem>();
    noHost.setIp(QHostAddress());
    noHost.setHostName(QStringLiteral("bad host/evil"));
    QTest::newRow("no valid host") << QVariant::fromValue(noHost)
                                   << QStringLiteral("Door station record pushed with another video link, ignored");
}

void TestDoorStationModules::stationRecordRefused()
{
    QFETCH(QVariant, relayed);
    QFETCH(QString, warning);

    const auto station = stationDoorStationModules(2, 1);
    MyDoorBirdModule module(AdrDoorStationModules, station);
    auto* cameraIo = dynamic_cast<QCamIo*>(module.getIo(Io::TypeCamIo, 0));
    // A stale camera address, which a good record would refresh.
    cameraIo->getCamObject()->setUrl(QUrl(QStringLiteral("rtsp://old.invalid/")));
    const MyDoorBirdItem stored(*station);

    TestLog::Lines log;
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    const MyStatusData answer = module.updateStatus(pushDoorStationModules(Io::TypeCamIo, {{0, relayed}}));
    QVERIFY(answer.getIoStatusList().isEmpty());
    QVERIFY(*station == stored);
    QCOMPARE(station->getListOfUser(), stored.getListOfUser());
    QCOMPARE(station->getFirmwareVersion(), QStringLiteral("000125"));
    QCOMPARE(cameraIo->getCamObjectConst().getUrl(), QUrl(QStringLiteral("rtsp://old.invalid/")));
    for (const QString& line : log.lines())
        QVERIFY2(!line.contains(QLatin1String("pw")) && !line.contains(QLatin1String("s3cret")), qPrintable(line));
}

void TestDoorStationModules::pushKeepsStoredStation()
{
    const auto station = stationDoorStationModules(2, 1);
    MyDoorBirdModule module(AdrDoorStationModules, station);
    station->setListOfUser({qMakePair(QStringLiteral("ghi0002"), QStringLiteral("n3w@pass"))});
    const MyDoorBirdItem stored(*station);

    // The station reports another MAC, model, firmware, and more buttons and relays.
    MyDoorBirdItem relayed(*stationDoorStationModules(5, 3, QStringLiteral("1CCAE3FFFFFF")));
    relayed.setListOfUser({});
    relayed.setModelType(QStringLiteral("D2104V"));
    relayed.setFirmwareVersion(QStringLiteral("000130"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Update cam URL"));
    const MyStatusData answer =
        module.updateStatus(pushDoorStationModules(Io::TypeCamIo, {{0, QVariant::fromValue(relayed)}}));
    QCOMPARE(answer.getIoStatusList().size(), 1);

    QVERIFY(*station == stored);
    QCOMPARE(station->getMAC(), QStringLiteral("1CCAE3AABBCC"));
    QCOMPARE(station->getFirmwareVersion(), QStringLiteral("000125"));
    QCOMPARE(station->getButtonCount(), 2);
    QCOMPARE(station->getRelayCount(), 1);
    // A module rebuilt from the stored record has the same I/Os.
    MyDoorBirdModule reopened(AdrDoorStationModules, station);
    QCOMPARE(reopened.getNumberOfIo(), module.getNumberOfIo());
}

void TestDoorStationModules::countsBoundedToByteNumbers_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("relays");
    QTest::addColumn<int>("buttonIos");
    QTest::addColumn<int>("relayIos");

    QTest::newRow("within") << 10 << 5 << 10 << 5;
    QTest::newRow("exactly 256 I/Os") << 250 << 3 << 250 << 3;
    QTest::newRow("too many buttons") << 300 << 0 << 253 << 0;
    QTest::newRow("buttons and relays") << 200 << 100 << 200 << 53;
}

void TestDoorStationModules::countsBoundedToByteNumbers()
{
    QFETCH(int, buttons);
    QFETCH(int, relays);
    QFETCH(int, buttonIos);
    QFETCH(int, relayIos);

    if (buttonIos < buttons || relayIos < relays)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Door station with"));
    const auto module = moduleDoorStationModules(buttons, relays);
    QCOMPARE(module->getNumberOfIo(Io::TypeInputTriggerIo), buttonIos);
    QCOMPARE(module->getRelayIoCount(), relayIos);
    QCOMPARE(module->getNumberOfIo(), buttonIos + relayIos + 3);
    // Every I/O keeps its own number: none wraps past 255.
    QSet<int> numbers;
    for (int n = 0; n < module->getNumberOfIo(); ++n) {
        const QBaseIo* io = module->getIo(n);
        QVERIFY(io);
        numbers.insert(int(io->getIoNum()));
    }
    QCOMPARE(numbers.size(), module->getNumberOfIo());
}

AMBERVAULT_TEST_APPLESS(TestDoorStationModules)
#include "tst_doorstationmodules.moc"
