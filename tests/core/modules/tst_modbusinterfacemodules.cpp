/*
 * Checks how two generations of Modbus interface module, QModBusModule and MyRamq02Module, answer
 * their callers and act on the devices attached to them. The first-generation slots look for fixed
 * answers: a single IO reachable by index, empty status data and an address limit on the device
 * side. The second-generation slots attach devices with addChildModule, drive the interface
 * through setParam, setAway or deSerializeParam, and read the effect back from the devices. Small
 * local helpers build the serial settings, the record and the status push, so the value put in and
 * the value expected come from the same place. The slots build their own modules and share no
 * state.
 */
#include "core/io/mybasemodbusio.h"
#include "core/io/qdummyio.h"
#include "core/modules/bus/myramq02module.h"
#include "core/modules/bus/qmodbusdevicemodule.h"
#include "core/modules/bus/qmodbusmodule.h"
#include "core/modules/virtual/myaircomodbusmodule.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "core/params/myparambasemodbusmodule.h"
#include "support/testmain.h"
#include "support/teststreams.h"
#include "testmodule.h"

#include <QDataStream>
#include <QtTest>

#include <memory>

using Defs = QBaseModuleDefs;

namespace {

// The smallest concrete device of the first-generation Modbus line.
class DeviceOfModbusInterfaceModules : public QModBusDeviceModule
{
public:
    // The type given here equals the top byte of the address the tests pass, 0x3A000001.
    explicit DeviceOfModbusInterfaceModules(quint32 absoluteAdr)
        : QModBusDeviceModule(Defs::ModuleType(0x3A), absoluteAdr, QVersionNumber(2))
    {
    }
    // The overrides give neutral answers, so the address, Modbus type, interface and IO counts
    // seen in firstLineDevice come from the base classes and not from this stub.
    QString getNodeIcon() const override { return QString(); }
    bool isBaseIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData) override { return MyStatusData(); }
    MyStatusData getStatus(const MyZvEnum::StatusType&) const override { return MyStatusData(); }
    int getIoTypeIndex(const QBaseIo*) const override { return -1; }
};

// Data bits, stop bits and parity all differ from the defaults checked in
// secondInterfaceDefaultsAndLimits (8 bits, 1 stop bit, no parity). A record left at its defaults
// can therefore not pass for one that was set.
MyModbusSlaveSerialConfigItem serialOfModbusInterfaceModules(quint32 baud)
{
    MyModbusSlaveSerialConfigItem serial;
    serial.setBaudRate(baud);
    serial.setDataBits(MyModbusSlaveSerialConfigItem::Data7Bits);
    serial.setStopBits(MyModbusSlaveSerialConfigItem::Stop2Bits);
    serial.setParityBits(MyModbusSlaveSerialConfigItem::ParityEven);
    return serial;
}

// The period goes in unscaled and is read back the same way: 50 set is 50 from
// getPollingPeriod10msConst.
MyParamRamq02Module paramOfModbusInterfaceModules(quint32 baud, quint16 period)
{
    MyParamRamq02Module param;
    param.setSerialCfg(serialOfModbusInterfaceModules(baud));
    param.setPollingPeriod10ms(period);
    return param;
}

// The push carries two entries, a number at key 0 and a text at key 3. With an empty push, an
// empty answer from updateStatus would prove nothing.
MyStatusData pushOfModbusInterfaceModules(quint32 adr)
{
    return TestModules::ModuleTestSupport::statusPush(adr, QBaseIoDefs::TypeDummyIo,
                                                      {{0, 1}, {3, QStringLiteral("x")}});
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each row
// of that table.
class TestModbusInterfaceModules : public QObject
{
    Q_OBJECT

private slots:
    void firstInterfaceIos();
    void firstInterfaceStatusAndUpdates_data();
    void firstInterfaceStatusAndUpdates();
    void firstInterfaceParamBlock();
    void firstLineDevice();
    void secondInterfaceDefaultsAndLimits();
    void secondInterfaceUpdates_data();
    void secondInterfaceUpdates();
    void setParamReachesAttachedDevicesOnly();
    void moduleBySlaveId();
    void secondInterfacePushReportsNothing();
    void secondInterfaceAwayReachesDevices();
    void secondInterfaceParamBlock_data();
    void secondInterfaceParamBlock();
};

void TestModbusInterfaceModules::firstInterfaceIos()
{
    const QModBusModule module(0x35000012, QVersionNumber(3));
    QCOMPARE(module.getModuleType(), Defs::XRAMQ01);
    QCOMPARE(module.getRefName(), QStringLiteral("XRAMQ01"));
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/ModBusIco"));
    QCOMPARE(QModBusModule::getMenuIcon(), QStringLiteral(":/Icons/ModBusIco"));
    QVERIFY(!module.isBaseIpModule());

    QCOMPARE(module.getNumberOfIo(), 1);
    const auto* io = dynamic_cast<const QDummyIo*>(module.getIo(0));
    // QVERIFY leaves the slot when the cast gave null, so the lines below can use io freely.
    QVERIFY(io);
    QCOMPARE(int(io->getIoNum()), 0);
    QCOMPARE(io->getQBaseIoType(), QBaseIoDefs::TypeDummyIo);
    QCOMPARE(io->getIoName(), QStringLiteral("ModBus interface"));
    QCOMPARE(io->getModule(), &module);
    // Valid indexes run from 0 to getNumberOfIo() - 1, here just 0; one step past either end gives
    // null instead of an error.
    QCOMPARE(module.getIo(1), nullptr);
    QCOMPARE(module.getIo(-1), nullptr);
    // Reachable by index only.
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeDummyIo), 0);
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeUnknown), 0);
    QCOMPARE(module.getIo(QBaseIoDefs::TypeDummyIo, 0), nullptr);
    QCOMPARE(module.getIo(QBaseIoDefs::TypeUnknown, 0), nullptr);
    // Even the module's own IO gets -1, in line with the zero counts by type above.
    QCOMPARE(module.getIoTypeIndex(io), -1);
}

// The column names and types must match the QFETCH lines of two slots, since
// secondInterfaceUpdates_data calls this function too.
void TestModbusInterfaceModules::firstInterfaceStatusAndUpdates_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("updatable");
    QTest::newRow("real") << QVersionNumber(3) << true;
    // 255 is also what MyRamq02Module::getVirtualVersion() returns. The version alone decides the
    // outcome here: 3 can be updated, 255 cannot.
    QTest::newRow("virtual") << QVersionNumber(255) << false;
}

void TestModbusInterfaceModules::firstInterfaceStatusAndUpdates()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, updatable);

    QModBusModule module(0x35000012, version);
    QCOMPARE(module.isStm32Updatable(), updatable);
    QCOMPARE(module.isUpdatable(), updatable);

    // Away is set first so that the push has something to clear; on a module already present, the
    // isAway() check below would hold without any effect of updateStatus.
    module.setAway(true);
    QCOMPARE(module.updateStatus(pushOfModbusInterfaceModules(0x35000012)), MyStatusData());
    QVERIFY(!module.isAway());
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());
    QCOMPARE(module.getStatus(MyZvEnum::StatusOutputs), MyStatusData());
}

void TestModbusInterfaceModules::firstInterfaceParamBlock()
{
    TestModules::checkBaseOnlyParamBlock(
        [] { return std::make_unique<QModBusModule>(0x35000012, QVersionNumber(3)); },
        QStringLiteral("QModBusModule"), 2);
    // The name passed is that of the base class, because the stub adds no parameter code of its
    // own.
    TestModules::checkBaseOnlyParamBlock([] { return std::make_unique<DeviceOfModbusInterfaceModules>(0x3A000001); },
                                         QStringLiteral("QModBusDeviceModule"), 2);
}

void TestModbusInterfaceModules::firstLineDevice()
{
    DeviceOfModbusInterfaceModules device(0x3A000001);
    QCOMPARE(int(device.getModBusAdr()), 0);
    QCOMPARE(device.getModbusType(), QModBusDeviceModule::ModbusTypeUnknown);
    QCOMPARE(device.getInterface(), nullptr);
    QCOMPARE(device.getNumberOfIo(), 0);
    QCOMPARE(device.getNumberOfIo(QBaseIoDefs::TypeTorIo), 0);
    QCOMPARE(device.getIo(0), nullptr);
    QCOMPARE(device.getIo(QBaseIoDefs::TypeTorIo, 0), nullptr);

    // 63 is the highest address taken. 64 is refused with false and the stored 63 stays, so a
    // failed call does not disturb the earlier setting.
    QVERIFY(device.setModBusAdr(63));
    QCOMPARE(int(device.getModBusAdr()), 63);
    // Must stand before the call that logs. The text has to match exactly, down to the two spaces:
    // one ends the literal, the other is put in by the debug stream.
    QTest::ignoreMessage(QtDebugMsg, "Error bad ModBus address (max 63):  64");
    QVERIFY(!device.setModBusAdr(64));
    QCOMPARE(int(device.getModBusAdr()), 63);

    QModBusModule interfaceModule(0x35000012, QVersionNumber(3));
    device.setInterface(&interfaceModule);
    QCOMPARE(device.getInterface(), &interfaceModule);
}

void TestModbusInterfaceModules::secondInterfaceDefaultsAndLimits()
{
    const MyRamq02Module module(0x61000020, QVersionNumber(5));
    QCOMPARE(module.getModuleType(), Defs::XRAMQ02);
    const MyModbusSlaveSerialConfigItem& serial = module.getParamConst().getSerialCfgConst();
    QCOMPARE(serial.getBaudRate(), 9600u);
    QCOMPARE(serial.getDataBits(), MyModbusSlaveSerialConfigItem::Data8Bits);
    QCOMPARE(serial.getStopBits(), MyModbusSlaveSerialConfigItem::Stop1Bit);
    QCOMPARE(serial.getParityBits(), MyModbusSlaveSerialConfigItem::ParityNone);
    // The cast gives both sides of QCOMPARE the same type.
    QCOMPARE(module.getParamConst().getPollingPeriod10msConst(), quint16(10));

    QCOMPARE(module.getMaxNumberOfChildren(), 64);
    QCOMPARE(MyRamq02Module::getMaxItems(), 96);
    QCOMPARE(MyRamq02Module::getMaxMbRegPerItems(), 5);
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/ModBus3Ico"));
    QCOMPARE(MyRamq02Module::getMenuIcon(), QStringLiteral(":/Icons/ModBus3Ico"));
    QCOMPARE(MyRamq02Module::getVirtualVersion(), QVersionNumber(255));
    QVERIFY(!module.isBaseIpModule());
    // Unlike the first interface, this one has no IO at all, so index 0 is already out of range.
    QCOMPARE(module.getNumberOfIo(), 0);
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeUnknown), 0);
    QCOMPARE(module.getIo(0), nullptr);
    QCOMPARE(module.getIo(QBaseIoDefs::TypeUnknown, 0), nullptr);
    // A null IO is accepted and counts as not found.
    QCOMPARE(module.getIoTypeIndex(nullptr), -1);
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());
}

void TestModbusInterfaceModules::secondInterfaceUpdates_data()
{
    // Both interfaces follow the same version rule, so they share one table; a row added there
    // runs for both.
    firstInterfaceStatusAndUpdates_data();
}

void TestModbusInterfaceModules::secondInterfaceUpdates()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, updatable);
    const MyRamq02Module module(0x61000020, version);
    QCOMPARE(module.isStm32Updatable(), updatable);
    QCOMPARE(module.isUpdatable(), updatable);
}

void TestModbusInterfaceModules::setParamReachesAttachedDevicesOnly()
{
    MyRamq02Module interfaceModule(0x61000020, QVersionNumber(5));
    MyGenModbusModule generic(0xF1FFFFFE, QVersionNumber(1, 0, 0));
    MyAircoModbusModule hvac(0xF3FFFFFD, QVersionNumber(1, 0, 0));
    MyGenModbusModule elsewhere(0xF1FFFFFC, QVersionNumber(1, 0, 0));
    // An attached child that is no Modbus device. setParam has to get past it while handing the
    // serial settings to its siblings.
    TestModules::TestModule other(Defs::XWIKA01, 0x08000001, QVersionNumber(3));
    interfaceModule.addChildModule(&generic);
    interfaceModule.addChildModule(&hvac);
    interfaceModule.addChildModule(&other);

    // 19200 and 25 differ from the defaults of 9600 and 10, so the comparison below shows that the
    // record was really replaced.
    const MyParamRamq02Module param = paramOfModbusInterfaceModules(19200, 25);
    interfaceModule.setParam(param);
    QVERIFY(interfaceModule.getParamConst() == param);
    // The casts to the common base give the braced list a single element type; without them the
    // two device classes would not deduce to one.
    for (const MyBaseModbusModule* device : {static_cast<MyBaseModbusModule*>(&generic),
                                             static_cast<MyBaseModbusModule*>(&hvac)}) {
        const MyModbusComConfigItem& cfg = device->getParamConst()->getComCfgConst();
        QCOMPARE(cfg.getConnectionType(), quint8(MyModbusComConfigItem::ConnectionSerial));
        QVERIFY(cfg.getComSerialConfig() == serialOfModbusInterfaceModules(19200));
    }
    // This device was never attached and still has no connection, which shows that the serial
    // connection on the others came through the interface.
    QCOMPARE(elsewhere.getParamConst()->getComCfgConst().getConnectionType(),
             quint8(MyModbusComConfigItem::ConnectionNone));

    // The dialog's way in changes the record alone.
    interfaceModule.getParam().setPollingPeriod10ms(50);
    QCOMPARE(interfaceModule.getParamConst().getPollingPeriod10msConst(), quint16(50));
}

void TestModbusInterfaceModules::moduleBySlaveId()
{
    MyRamq02Module interfaceModule(0x61000020, QVersionNumber(5));
    MyGenModbusModule first(0xF1FFFFFE, QVersionNumber(1, 0, 0));
    MyAircoModbusModule second(0xF3FFFFFD, QVersionNumber(1, 0, 0));
    TestModules::TestModule other(Defs::XWIKA01, 0x08000001, QVersionNumber(3));
    first.setSlaveId(3);
    second.setSlaveId(0x0107);
    interfaceModule.addChildModule(&first);
    interfaceModule.addChildModule(&second);
    interfaceModule.addChildModule(&other);

    // Identifiers are compared whole. 0x0107 has 7 as its low byte, so a lookup cut to eight bits
    // would wrongly return the second device here.
    QCOMPARE(interfaceModule.getModulebySlaveId(7), nullptr);
    QCOMPARE(interfaceModule.getModulebySlaveId(3), &first);
    QCOMPARE(interfaceModule.getModulebySlaveId(0x0107), &second);
    // No device has identifier 0, and the attached module that is not a Modbus device must not
    // turn up for it either.
    QCOMPARE(interfaceModule.getModulebySlaveId(0), nullptr);
}

void TestModbusInterfaceModules::secondInterfacePushReportsNothing()
{
    MyRamq02Module interfaceModule(0x61000020, QVersionNumber(5));
    interfaceModule.setAway(true);
    // Nothing is applied, so nothing is reported; a push does not show the
    // interface present.
    QCOMPARE(interfaceModule.updateStatus(pushOfModbusInterfaceModules(0x61000020)), MyStatusData());
    // The opposite of QModBusModule, whose updateStatus clears the away flag.
    QVERIFY(interfaceModule.isAway());
}

void TestModbusInterfaceModules::secondInterfaceAwayReachesDevices()
{
    MyRamq02Module interfaceModule(0x61000020, QVersionNumber(5));
    MyAircoModbusModule hvac(0xF3FFFFFD, QVersionNumber(1, 0, 0));
    interfaceModule.addChildModule(&hvac);
    const auto* fan = dynamic_cast<const MyBaseModbusIo*>(hvac.getIo(QBaseIoDefs::TypeFanIo, 0));
    QVERIFY(fan);

    // Away is set on the interface alone. The device's own flag has to follow, and so does the
    // last error of the registers, reached from the IO through its Lua items.
    interfaceModule.setAway(true);
    QVERIFY(hvac.isAway());
    for (const MyLuaModbusItem& item : fan->getLuaItems()) {
        for (const MyModbusRegItem& reg : item.getModbusZvItemConst().getModbusRegsConst())
            QCOMPARE(reg.getLastError(), MyModbusRegItem::MbErrorInterfaceAway);
    }
    interfaceModule.setAway(false);
    QVERIFY(!hvac.isAway());
}

void TestModbusInterfaceModules::secondInterfaceParamBlock_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<int>("status");

    // The slot rebuilds this record with the same 38400 and 7 to compare, so the numbers must
    // change in both places.
    const MyParamRamq02Module param = paramOfModbusInterfaceModules(38400, 7);
    // Parent 0x10000002, no child, not built in.
    const QByteArray base = QByteArray::fromHex("00000001" "10000002" "00000000" "00");
    // The record's bytes are produced from param instead of spelled out, so the rows follow the
    // record's format. A block is a four-byte version, then the record, then the 13 bytes of the
    // base.
    const QByteArray record = TestStreams::streamed(param);
    QTest::newRow("version 1") << QByteArray::fromHex("00000001") + record + base << QString() << true
                               << int(QDataStream::Ok);
    // The bytes after the version are well formed, so the version alone causes the refusal and the
    // corrupt-data status.
    QTest::newRow("version 2") << QByteArray::fromHex("00000002") + record + base
                               << QStringLiteral("Unexpected version, unable to read param") << false
                               << int(QDataStream::ReadCorruptData);
    // One missing byte at the end of the record is enough to drop the whole block, including the
    // fields that could still be read.
    QTest::newRow("record cut") << QByteArray::fromHex("00000001") + record.left(record.size() - 1)
                                << QStringLiteral("MyRamq02Module : Unable to deSerializeParam version") << false
                                << int(QDataStream::ReadPastEnd);
    // Three bytes of a four-byte version: reading ends before there is any version to judge.
    QTest::newRow("version cut") << QByteArray::fromHex("000000")
                                 << QStringLiteral("MyRamq02Module : Unable to deSerializeParam version") << false
                                 << int(QDataStream::ReadPastEnd);
}

void TestModbusInterfaceModules::secondInterfaceParamBlock()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, applied);
    QFETCH(int, status);

    MyRamq02Module interfaceModule(0x61000020, QVersionNumber(5));
    MyGenModbusModule device(0xF1FFFFFE, QVersionNumber(1, 0, 0));
    interfaceModule.addChildModule(&device);
    // A copy taken before reading, so that the failing rows can show the record unchanged.
    const MyParamRamq02Module before = interfaceModule.getParamConst();

    // Registered just for rows that expect a warning, since Qt Test fails a slot whose announced
    // message never arrives.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    interfaceModule.deSerializeParam(in);
    QCOMPARE(int(in.status()), status);
    // The base block comes last, so the parent is set only when everything before it was read;
    // otherwise it keeps its initial 0.
    QCOMPARE(interfaceModule.getParentModule().first, applied ? 0x10000002u : 0u);
    const MyModbusComConfigItem& cfg = device.getParamConst()->getComCfgConst();
    if (applied) {
        QVERIFY(in.atEnd());
        QVERIFY(interfaceModule.getParamConst() == paramOfModbusInterfaceModules(38400, 7));
        // Reading a block hands the serial settings to attached devices, just as setParam does.
        QCOMPARE(cfg.getConnectionType(), quint8(MyModbusComConfigItem::ConnectionSerial));
        QCOMPARE(cfg.getComSerialConfig().getBaudRate(), 38400u);
        // Written back the same.
        QCOMPARE(TestStreams::written([&](QDataStream& out) { interfaceModule.serializeParam(out); }), block);
    } else {
        QVERIFY(interfaceModule.getParamConst() == before);
        // A refused block must not reach the device either.
        QCOMPARE(cfg.getConnectionType(), quint8(MyModbusComConfigItem::ConnectionNone));
    }
}

AMBERVAULT_TEST_APPLESS(TestModbusInterfaceModules)
#include "tst_modbusinterfacemodules.moc"
