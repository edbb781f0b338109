#include "core/io/mydevicestatusmodbusio.h"
#include "core/io/myfanmodbusio.h"
#include "core/io/myswingmodbusio.h"
#include "core/io/mytempmodbusio.h"
#include "core/modules/virtual/myaircomodbusmodule.h"
#include "core/params/qparamsensor.h"
#include "core/status/myeventlogitem.h"
#include "support/testmain.h"
#include "testmodule.h"

#include <QtTest>

using Io = QBaseIoDefs;

namespace {

const quint32 AdrAircoModbusModule = 0xF3FFFFFE;

MyStatusData pushAircoModbusModule(Io::TypeIo type, const MyStatusData::IoStatusList& pairs)
{
    return TestModules::ModuleTestSupport::statusPush(AdrAircoModbusModule, type, pairs);
}

QVariant eventAircoModbusModule(qint64 timestamp)
{
    MyEventLogItem event;
    event.setTimestamp(timestamp);
    return QVariant::fromValue(event);
}

QVariant temperatureAircoModbusModule(double temperature)
{
    MytemperatureFullUpdateType update;
    update.finalTemperature = temperature;
    update.currentHeatingSetPoint = 20.0;
    update.currentCoolingSetPoint = 24.0;
    update.modeTemperature = MyZvEnum::ModeComfort;
    update.modeRegulation = MyZvEnum::ModeCool;
    return QVariant::fromValue(update);
}

// No working values, so a snapshot holds the I/O values alone.
void quietAircoModbusModule(const MyAircoModbusModule& unit)
{
    for (QBaseIo* io : unit.getFlattenedDynamicIos())
        dynamic_cast<MyBaseModbusIo*>(io)->setBcstWorkingValues(false);
}

QList<int> numbersAircoModbusModule(const MyStatusData& status)
{
    QList<int> numbers;
    for (const QPair<int, QVariant>& pair : status.getIoStatusList())
        numbers.append(pair.first);
    return numbers;
}

} // namespace

class TestMyAircoModbusModule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newUnitIos();
    void factory_data();
    void factory();
    void snapshotKinds();
    void sensorsFoundByNumber();
    void pushes();
    void wrongKindSkipsOnlyItsPair();
};

void TestMyAircoModbusModule::initTestCase()
{
    MyStatusData::registerMetaType();
    MyEventLogItem::registerMetaType();
    QTempIo::registerMetaType();
}

void TestMyAircoModbusModule::newUnitIos()
{
    const MyAircoModbusModule unit(AdrAircoModbusModule, QVersionNumber(1, 0, 0));
    auto* sensor = dynamic_cast<MyTempModbusIo*>(unit.getIo(0));
    auto* fan = dynamic_cast<MyFanModbusIo*>(unit.getIo(1));
    auto* vanes = dynamic_cast<MySwingModbusIo*>(unit.getIo(2));
    auto* status = dynamic_cast<MyDeviceStatusModbusIo*>(unit.getIo(3));
    QVERIFY(sensor && fan && vanes && status);
    QCOMPARE(unit.getIo(Io::TypeTempIo, 0), sensor);
    QCOMPARE(unit.getIo(Io::TypeDeviceStatusIo, 0), status);

    QVERIFY(sensor->getUseAsyncModeRegul());
    QCOMPARE(sensor->getParamSensorConst()->getSupportedRegulMode(),
             (QSet<MyZvEnum::ModeRegulation>{MyZvEnum::ModeOff, MyZvEnum::ModeHeat, MyZvEnum::ModeCool,
                                             MyZvEnum::ModeAutoHvac, MyZvEnum::ModeDry, MyZvEnum::ModeFan}));
    // The sensor keeps its class's screen flags; the others are kept off screens.
    const MyTempModbusIo plain(nullptr, 0);
    QCOMPARE(sensor->isHiddenScreen(), plain.isHiddenScreen());
    QCOMPARE(sensor->isEnableForScreen(), plain.isEnableForScreen());
    for (const QBaseIo* io : {unit.getIo(1), unit.getIo(2), unit.getIo(3)}) {
        QVERIFY(io->isHiddenScreen());
        QVERIFY(!io->isEnableForScreen());
    }
    QCOMPARE(unit.getLastIoSerial(), 3u);
}

void TestMyAircoModbusModule::factory_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("made");
    for (int type : {8, 13, 54, 55})
        QTest::addRow("%d", type) << type << true;
    for (int type : {1, 2, 24, 56, 57})
        QTest::addRow("%d", type) << type << false;
}

void TestMyAircoModbusModule::factory()
{
    QFETCH(int, type);
    QFETCH(bool, made);

    const TModule record = TestModules::moduleRecord(AdrAircoModbusModule, 0xFFFF, 1, "Unit");
    MyAircoModbusModule unit(&record, nullptr);
    QCOMPARE(unit.getNumberOfIo(), 0);
    QBaseIo* io = unit.createDynamicIo(Io::TypeIo(type), 6);
    QCOMPARE(bool(io), made);
    QCOMPARE(unit.getNumberOfIo(), made ? 1 : 0);
    if (made) {
        QVERIFY(dynamic_cast<MyBaseModbusIo*>(io));
        QCOMPARE(int(io->getQBaseIoType()), type);
        QCOMPARE(unit.getIo(6), io);
    }
}

void TestMyAircoModbusModule::snapshotKinds()
{
    MyAircoModbusModule unit(AdrAircoModbusModule, QVersionNumber(1, 0, 0));
    quietAircoModbusModule(unit);
    dynamic_cast<MySwingIo*>(unit.getIo(2))->setNumberOfPosition(6);
    QCOMPARE(unit.getStatus(MyZvEnum::StatusTempSensors), MyStatusData());
    QCOMPARE(unit.getStatus(MyZvEnum::StatusAll), MyStatusData());

    unit.updateStatus(pushAircoModbusModule(Io::TypeUnknown, {{0, temperatureAircoModbusModule(23.5)},
                                                              {1, 2},
                                                              {2, 4},
                                                              {3, eventAircoModbusModule(31)}}));
    const MyStatusData all = unit.getStatus(MyZvEnum::StatusAll);
    QCOMPARE(all.getType(), Io::TypeUnknown);
    QCOMPARE(all.getAdrAbsolue(), AdrAircoModbusModule);
    QCOMPARE(numbersAircoModbusModule(all), (QList<int>{0, 1, 2, 3}));
    const MytemperatureFullUpdateType sensor = all.getIoStatusList().at(0).second.value<MytemperatureFullUpdateType>();
    QCOMPARE(sensor.finalTemperature, 23.5);
    QCOMPARE(sensor.modeRegulation, MyZvEnum::ModeCool);
    QCOMPARE(all.getIoStatusList().at(1).second, QVariant(2));
    QCOMPARE(all.getIoStatusList().at(2).second, QVariant(4));
    QCOMPARE(all.getIoStatusList().at(3).second.value<MyEventLogItem>().getTimestamp(), qint64(31));

    QCOMPARE(numbersAircoModbusModule(unit.getStatus(MyZvEnum::StatusTempSensors)), QList<int>{0});
    QCOMPARE(numbersAircoModbusModule(unit.getStatus(MyZvEnum::StatusOutputs)), (QList<int>{1, 2}));
    QCOMPARE(unit.getStatus(MyZvEnum::StatusInputs), MyStatusData());
    QCOMPARE(unit.getStatus(MyZvEnum::StatusKind3), MyStatusData());
    QCOMPARE(unit.getStatus(MyZvEnum::StatusElecMeter), MyStatusData());

    // With the flag on, each I/O adds its register and script lists after its value.
    dynamic_cast<MyBaseModbusIo*>(unit.getIo(1))->setBcstWorkingValues(true);
    const MyStatusData::IoStatusList outputs = unit.getStatus(MyZvEnum::StatusOutputs).getIoStatusList();
    QCOMPARE(numbersAircoModbusModule(unit.getStatus(MyZvEnum::StatusOutputs)), (QList<int>{1, 1, 1, 2}));
    QCOMPARE(QString::fromLatin1(outputs.at(1).second.typeName()), QStringLiteral("QList<MyModbusRegStatus>"));
    QCOMPARE(QString::fromLatin1(outputs.at(2).second.typeName()), QStringLiteral("QList<MyLuaScriptStatus>"));
}

void TestMyAircoModbusModule::sensorsFoundByNumber()
{
    const TModule record = TestModules::moduleRecord(AdrAircoModbusModule, 0xFFFF, 1, "Unit");
    MyAircoModbusModule unit(&record, nullptr);
    unit.createDynamicIo(Io::TypeTempIo, 5);
    quietAircoModbusModule(unit);
    unit.updateStatus(pushAircoModbusModule(Io::TypeTempIo, {{0, temperatureAircoModbusModule(19.0)}}));
    QVERIFY(unit.getIo(Io::TypeTempIo, 0)->isInitialStatusReceived());
    // One sensor: the walk asks for I/O number 0, which this unit does not have.
    QCOMPARE(unit.getStatus(MyZvEnum::StatusTempSensors), MyStatusData());

    MyAircoModbusModule fresh(AdrAircoModbusModule, QVersionNumber(1, 0, 0));
    quietAircoModbusModule(fresh);
    fresh.updateStatus(pushAircoModbusModule(Io::TypeTempIo, {{0, temperatureAircoModbusModule(19.0)}}));
    QCOMPARE(numbersAircoModbusModule(fresh.getStatus(MyZvEnum::StatusTempSensors)), QList<int>{0});
}

void TestMyAircoModbusModule::pushes()
{
    MyAircoModbusModule unit(AdrAircoModbusModule, QVersionNumber(1, 0, 0));
    unit.setAway(true);
    auto* fan = dynamic_cast<MyFanModbusIo*>(unit.getIo(1));
    auto* status = dynamic_cast<MyDeviceStatusModbusIo*>(unit.getIo(3));

    MyStatusData answer = unit.updateStatus(pushAircoModbusModule(Io::TypeFanIo, {{0, 3}}));
    QVERIFY(!unit.isAway());
    QCOMPARE(answer.getType(), Io::TypeFanIo);
    QCOMPARE(answer.getAdrAbsolue(), AdrAircoModbusModule);
    QCOMPARE(answer.getIoStatusList(), (MyStatusData::IoStatusList{{0, 3}}));
    QCOMPARE(int(fan->getFanSpeed()), 3);
    // The same speed again is no change.
    QVERIFY(unit.updateStatus(pushAircoModbusModule(Io::TypeFanIo, {{0, 3}})).getIoStatusList().isEmpty());

    // An event is echoed every time.
    for (int round = 0; round < 2; ++round) {
        answer = unit.updateStatus(pushAircoModbusModule(Io::TypeDeviceStatusIo, {{0, eventAircoModbusModule(8)}}));
        QCOMPARE(answer.getIoStatusList().size(), 1);
    }
    QCOMPARE(status->getLastEvent().getTimestamp(), qint64(8));

    // The vanes take the low byte; a type the unit does not hold is logged.
    dynamic_cast<MySwingIo*>(unit.getIo(2))->setNumberOfPosition(6);
    answer = unit.updateStatus(pushAircoModbusModule(Io::TypeUnknown, {{2, 0x105}}));
    QCOMPARE(int(dynamic_cast<MySwingModbusIo*>(unit.getIo(2))->getPosition()), 5);
    QTest::ignoreMessage(QtDebugMsg, "io not found 1 0");
    QVERIFY(unit.updateStatus(pushAircoModbusModule(Io::TypeTorIo, {{0, true}})).getIoStatusList().isEmpty());
}

void TestMyAircoModbusModule::wrongKindSkipsOnlyItsPair()
{
    MyAircoModbusModule unit(AdrAircoModbusModule, QVersionNumber(1, 0, 0));
    auto* fan = dynamic_cast<MyFanModbusIo*>(unit.getIo(1));
    auto* status = dynamic_cast<MyDeviceStatusModbusIo*>(unit.getIo(3));

    // An event is no fan speed: that pair is dropped, the others still apply
    // and are reported.
    QTest::ignoreMessage(QtDebugMsg, "status must be a char MyEventLogItem");
    QTest::ignoreMessage(QtDebugMsg, "status must be a MyEventLogItem int");
    const MyStatusData answer = unit.updateStatus(pushAircoModbusModule(
        Io::TypeUnknown, {{1, eventAircoModbusModule(4)}, {3, 7}, {1, 2}, {3, eventAircoModbusModule(5)}}));
    QCOMPARE(numbersAircoModbusModule(answer), (QList<int>{1, 3}));
    QCOMPARE(int(fan->getFanSpeed()), 2);
    QCOMPARE(status->getLastEvent().getTimestamp(), qint64(5));
}

AMBERVAULT_TEST_APPLESS(TestMyAircoModbusModule)
#include "tst_aircomodbusmodule.moc"
