#include "core/io/qtempio.h"
#include "core/modules/bus/qmiremodule.h"
#include "core/modules/bus/qrula01module.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qvarobj.h"
#include "core/project/myobxmanager.h"
#include "core/status/myclockstatus.h"
#include "core/tempprofiles/mytempplageitem.h"
#include "core/tempprofiles/mytempprofileitem.h"
#include "support/testmain.h"
#include "support/teststatuslist.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using Pairs = MyStatusData::IoStatusList;

constexpr quint32 RelayAdrObxStatus = 0x06000001;
constexpr quint32 ThermostatAdrObxStatus = 0x0A000002;
constexpr quint32 ModbusAdrObxStatus = 0xF1FFFFF0;
constexpr quint32 VariableAdrObxStatus = 0xFE000004;
constexpr int ClockOffsetObxStatus = 3;
constexpr int SceneOffsetObxStatus = 7;

MyStatusData pushObxStatus(int type, quint32 address, const Pairs& pairs)
{
    MyStatusData data;
    data.setFrameCounter(12);
    data.setType(QBaseIoDefs::TypeIo(type));
    data.setAdrAbsolue(address);
    data.setIoStatusList(pairs);
    return data;
}

QVariant temperatureObxStatus(double value)
{
    MytemperatureUpdateType update;
    update.finalTemperature = value;
    return QVariant::fromValue(update);
}

MyTempProfileItem profileObxStatus(double temperature)
{
    MyTempProfileItem profile;
    profile.setName(QStringLiteral("Comfort"));
    MyTempPlageItem range;
    range.setTimeBegin(QTime(6, 0));
    range.setTemperature(temperature);
    profile.addPlage(range);
    // A fixed stamp, set last since each change renews it: profiles made a
    // millisecond apart must still compare equal.
    profile.setLastProfileUpdateTime(QDateTime(QDate(2026, 1, 5), QTime(12, 0)));
    return profile;
}

// A project holding one object of every kind a push can address.
struct StatusFixtureObx {
    MyObxManager project;
    int profileId = -1;

    StatusFixtureObx()
    {
        project.addModule(new QMireModule(RelayAdrObxStatus, QVersionNumber(3)));
        project.addModule(new QRula01Module(ThermostatAdrObxStatus, QVersionNumber(3)));
        auto* modbus = new MyGenModbusModule(ModbusAdrObxStatus, QVersionNumber(255));
        modbus->createDynamicIo(QBaseIoDefs::TypeTempIo, 0);
        modbus->createDynamicIo(QBaseIoDefs::TypeTempIo, 1);
        project.addModule(modbus);

        auto* variable = new QVarObj(1);
        variable->zv2_setOffset(int(VariableAdrObxStatus & 0xFFFFFF));
        variable->setTypeofVariable(QVarObj::VarNumeric);
        variable->setMaxi(10);
        project.getVariableList().append(variable);

        auto* clock = new QHorlObj(MyZvEnum::ClockType(0));
        clock->zv2_setOffset(ClockOffsetObxStatus);
        project.getClockList().append(clock);

        auto* group = new QAmbGroupObj;
        auto* scene = new QAmbScene(group);
        scene->zv2_setOffset(SceneOffsetObxStatus);
        group->appendScene(scene);
        project.getAmbGroupList().append(group);

        QExplicitlySharedDataPointer<MyTempProfileItem> profile(new MyTempProfileItem(profileObxStatus(19.0)));
        profileId = project.getGlobalData().addProfile(profile);
        project.setModified(false);
    }
};

} // namespace

class TestMyObxManagerStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dispatch_data();
    void dispatch();
    void profileReplacedOnlyWhenDifferent();
    void profilePushWithoutProfile();
    void dayNight();
    void dayNightWithoutVariable();
    void collectStatusData();
    void resetAllStatuses();
};

void TestMyObxManagerStatus::initTestCase()
{
    MyStatusData::registerMetaType();
}

void TestMyObxManagerStatus::dispatch_data()
{
    QTest::addColumn<MyStatusData>("first");     // pushed before the spies start; none when type 255
    QTest::addColumn<MyStatusData>("push");
    QTest::addColumn<QStringList>("expectedSignals");   // in emission order
    QTest::addColumn<int>("changedPairs");

    const MyStatusData none = pushObxStatus(255, 0, {});
    const MyStatusData relayOn = pushObxStatus(1, RelayAdrObxStatus, {{0, true}});
    const MyStatusData variableFive = pushObxStatus(16, VariableAdrObxStatus, {{0, 5}});
    MyClockStatus clockStatus;
    clockStatus.setEnable(true);
    const QStringList moduleOnly {QStringLiteral("module")};
    const QStringList sensorThenModule {QStringLiteral("sensor"), QStringLiteral("module")};

    QTest::newRow("relay output") << none << relayOn << moduleOnly << 1;
    QTest::newRow("relay unchanged") << relayOn << relayOn << QStringList() << 0;
    QTest::newRow("relay type, no module there") << none << pushObxStatus(1, 0x06000099, {{0, true}}) << QStringList() << 0;
    QTest::newRow("any type, sensor changed") << none << pushObxStatus(0, ThermostatAdrObxStatus, {{0, temperatureObxStatus(18.5)}})
                                              << sensorThenModule << 1;
    QTest::newRow("any type, relay only") << none << pushObxStatus(0, RelayAdrObxStatus, {{1, true}}) << moduleOnly << 1;
    QTest::newRow("sensor type") << none << pushObxStatus(8, ThermostatAdrObxStatus, {{0, temperatureObxStatus(21.0)}})
                                 << sensorThenModule << 1;
    QTest::newRow("sensor type, two sensors")
        << none << pushObxStatus(8, ModbusAdrObxStatus, {{0, temperatureObxStatus(21.0)}, {1, temperatureObxStatus(22.0)}})
        << sensorThenModule << 2;
    QTest::newRow("sensor type, nothing taken") << none << pushObxStatus(8, ThermostatAdrObxStatus, {{5, temperatureObxStatus(21.0)}})
                                                << QStringList() << 0;
    QTest::newRow("scene ignored") << none << pushObxStatus(44, 0xFB000000 | SceneOffsetObxStatus, {{0, true}})
                                   << QStringList() << 0;
    QTest::newRow("variable") << none << variableFive << moduleOnly << 1;
    QTest::newRow("variable unchanged") << variableFive << variableFive << QStringList() << 0;
    QTest::newRow("variable at no offset") << none << pushObxStatus(16, 0xFE000005, {{0, 5}}) << QStringList() << 0;
    QTest::newRow("system variable") << none << pushObxStatus(17, 0xFD000009, {{0, 1}}) << moduleOnly << 1;
    QTest::newRow("system variable unknown") << none << pushObxStatus(17, 0xFD000003, {{0, 1}}) << QStringList() << 0;
    QTest::newRow("clock") << none << pushObxStatus(45, 0xF8000000 | ClockOffsetObxStatus, {{0, QVariant::fromValue(clockStatus)}})
                           << moduleOnly << 1;
    QTest::newRow("clock unknown") << none << pushObxStatus(45, 0xF8000009, {{0, QVariant::fromValue(clockStatus)}})
                                   << QStringList() << 0;
}

void TestMyObxManagerStatus::dispatch()
{
    QFETCH(MyStatusData, first);
    QFETCH(MyStatusData, push);
    QFETCH(QStringList, expectedSignals);
    QFETCH(int, changedPairs);

    StatusFixtureObx fixture;
    MyObxManager& project = fixture.project;
    if (first.getType() != QBaseIoDefs::TypeIo(255))
        project.cb_moduleStatusUpDate(first, false);

    QStringList order;
    QList<QSharedPointer<MyStatusData>> records;
    QList<bool> ledFlags;
    connect(&project, &MyObxManager::sensorIoStatusChanged, this, [&](QSharedPointer<MyStatusData> status) {
        order << QStringLiteral("sensor");
        records << status;
    });
    connect(&project, &MyObxManager::moduleStatusChanged, this, [&](QSharedPointer<MyStatusData> status, bool led) {
        order << QStringLiteral("module");
        records << status;
        ledFlags << led;
    });
    QSignalSpy modified(&project, &MyObxManager::modified);

    project.cb_moduleStatusUpDate(push, true);

    QCOMPARE(order, expectedSignals);
    QCOMPARE(modified.size(), 0);
    if (expectedSignals.isEmpty())
        return;
    // Every receiver reads the same record.
    for (const auto& record : records)
        QCOMPARE(record, records.first());
    QCOMPARE(ledFlags, QList<bool>({true}));
    QCOMPARE(records.first()->getIoStatusList().size(), changedPairs);
    QCOMPARE(records.first()->getType(), push.getType());
}

void TestMyObxManagerStatus::profileReplacedOnlyWhenDifferent()
{
    StatusFixtureObx fixture;
    MyObxManager& project = fixture.project;
    QSignalSpy changed(&project, &MyObxManager::moduleStatusChanged);
    QSignalSpy modified(&project, &MyObxManager::modified);
    const quint32 address = 0xF6000000 | quint32(fixture.profileId);

    MyTempProfileItem same = profileObxStatus(19.0);
    same.setId(fixture.profileId);
    project.cb_moduleStatusUpDate(pushObxStatus(50, address, {{0, QVariant::fromValue(same)}}), false);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(modified.size(), 0);
    QVERIFY(!project.isModified());

    MyTempProfileItem warmer = profileObxStatus(21.5);
    warmer.setId(fixture.profileId);
    const MyStatusData push = pushObxStatus(50, address, {{0, QVariant::fromValue(warmer)}});
    project.cb_moduleStatusUpDate(push, true);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(*changed.first().at(0).value<QSharedPointer<MyStatusData>>(), push);
    QCOMPARE(changed.first().at(1).toBool(), true);
    QVERIFY(project.isModified());
    QCOMPARE(modified.size(), 1);
    QVERIFY(*project.getGlobalData().getProfilePtr(fixture.profileId) == warmer);
}

void TestMyObxManagerStatus::profilePushWithoutProfile()
{
    StatusFixtureObx fixture;
    MyObxManager& project = fixture.project;
    QSignalSpy changed(&project, &MyObxManager::moduleStatusChanged);
    const quint32 address = 0xF6000000 | quint32(fixture.profileId);

    QTest::ignoreMessage(QtWarningMsg, "bad QVariant format for QBaseIoDefs::TypeTempProfile int");
    project.cb_moduleStatusUpDate(pushObxStatus(50, address, {{0, 3}}), false);
    // No profile under the id, and an empty list: dropped without a word.
    project.cb_moduleStatusUpDate(pushObxStatus(50, 0xF6000063, {{0, QVariant::fromValue(profileObxStatus(30.0))}}), false);
    project.cb_moduleStatusUpDate(pushObxStatus(50, address, {}), false);
    QCOMPARE(changed.size(), 0);
    QVERIFY(!project.isModified());
    QCOMPARE(project.getGlobalData().getProfilePtr(fixture.profileId)->getPlages().first().getTemperature(), 19.0);
}

void TestMyObxManagerStatus::dayNight()
{
    MyObxManager project;
    QVarSysObj* dayNight = project.getVariableSysFromType(QVarSysObj::VarSysDayNight);
    QVERIFY(dayNight);
    QSignalSpy changed(&project, &MyObxManager::moduleStatusChanged);

    QTest::ignoreMessage(QtInfoMsg, "Day/Night variable is now : Day");
    project.setDayNightVarSys(true);
    QCOMPARE(int(dayNight->getState()), 1);
    QCOMPARE(changed.size(), 1);
    const auto record = changed.first().at(0).value<QSharedPointer<MyStatusData>>();
    QCOMPARE(record->getAdrAbsolue(), (253u << 24) + 9);
    QCOMPARE(int(record->getType()), 17);
    QCOMPARE(changed.first().at(1).toBool(), false);

    QTest::ignoreMessage(QtInfoMsg, "Day/Night variable is now : Day");
    project.setDayNightVarSys(true);
    QCOMPARE(changed.size(), 1);

    QTest::ignoreMessage(QtInfoMsg, "Day/Night variable is now : Night");
    project.setDayNightVarSys(false);
    QCOMPARE(int(dayNight->getState()), 0);
    QCOMPARE(changed.size(), 2);
}

void TestMyObxManagerStatus::dayNightWithoutVariable()
{
    MyObxManager project;
    project.getVariableSysFromType(QVarSysObj::VarSysDayNight)->zv2_setOffset(0);
    QVarSysObj* moved = project.getVariableSysList().takeLast();
    QSignalSpy changed(&project, &MyObxManager::moduleStatusChanged);
    QTest::ignoreMessage(QtWarningMsg, "Unable to find system var 9");
    project.setDayNightVarSys(true);
    QCOMPARE(changed.size(), 0);
    delete moved;
}

void TestMyObxManagerStatus::collectStatusData()
{
    StatusFixtureObx fixture;
    MyObxManager& project = fixture.project;
    const QList<QBaseModule*> modules = project.getModuleList();

    // Nothing received yet.
    QVERIFY(project.collectStatusData(MyZvEnum::StatusType(1), 0).isEmpty());
    QVERIFY(project.collectStatusData(MyZvEnum::StatusType(0), 0x54000077).isEmpty());
    QCOMPARE(project.getModuleList(), modules);

    project.cb_moduleStatusUpDate(pushObxStatus(1, RelayAdrObxStatus, {{0, true}}), false);
    project.cb_moduleStatusUpDate(pushObxStatus(16, VariableAdrObxStatus, {{0, 5}}), false);
    const auto all = project.collectStatusData(MyZvEnum::StatusType(0), 0);
    QStringList addresses;
    for (const auto& record : all)
        addresses << QString::number(record->getAdrAbsolue(), 16);
    QVERIFY2(addresses.contains(QString::number(RelayAdrObxStatus, 16)), qPrintable(addresses.join(',')));
    QCOMPARE(addresses.last(), QString::number(VariableAdrObxStatus, 16));
    // Status type 1 leaves variables, system variables and clocks out.
    for (const auto& record : project.collectStatusData(MyZvEnum::StatusType(1), 0))
        QVERIFY(record->getAdrAbsolue() >> 24 < 0xF0 || record->getAdrAbsolue() == ModbusAdrObxStatus);
    QCOMPARE(project.getModuleList(), modules);
}

void TestMyObxManagerStatus::resetAllStatuses()
{
    StatusFixtureObx fixture;
    MyObxManager& project = fixture.project;
    project.cb_moduleStatusUpDate(pushObxStatus(1, RelayAdrObxStatus, {{0, true}}), false);
    project.cb_moduleStatusUpDate(pushObxStatus(16, VariableAdrObxStatus, {{0, 5}}), false);
    QVERIFY(project.getModuleFromAddress(RelayAdrObxStatus)->getIo(0)->isInitialStatusReceived());
    QSignalSpy changed(&project, &MyObxManager::moduleStatusChanged);
    project.resetAllStatuses();
    QCOMPARE(changed.size(), 0);
    QVERIFY(!project.getModuleFromAddress(RelayAdrObxStatus)->getIo(0)->isInitialStatusReceived());
    QVERIFY(!project.getVariableList().first()->isInitialStatusReceived());
    QVERIFY(project.collectStatusData(MyZvEnum::StatusType(0), 0).size() < 2);
}

AMBERVAULT_TEST_APPLESS(TestMyObxManagerStatus)
#include "tst_myobxmanagerstatus.moc"
