#include "core/foundation/mylogrepeats.h"
#include "core/modules/bus/myxhavi0xmodule.h"
#include "core/modules/bus/qselumodule.h"

#include "core/io/qtorio.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

constexpr quint32 SeluAdr = (quint32(63) << 24) | 0x000321;
constexpr quint32 Xhavi04Adr = (quint32(94) << 24) | 0x000444;
constexpr quint32 Xhavi05Adr = (quint32(95) << 24) | 0x000555;

TModule makeRecordDaliModules(quint32 absoluteAdr, const QByteArray& name)
{
    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.graph = 0x40;
    record.localAdr = qToLittleEndian(quint16(0x0021));
    record.absoluteAdr = qToLittleEndian(absoluteAdr);
    // The class gives the type; the record's own field is not read.
    record.moduleType = qToLittleEndian(quint16(99));
    record.version = qToLittleEndian(quint16(7));
    std::memcpy(record.name, name.constData(), size_t(qMin(name.size(), 63)));
    return record;
}

MyStatusData makePushDaliModules(quint32 absoluteAdr, QBaseIoDefs::TypeIo type, const MyStatusData::IoStatusList& pairs)
{
    MyStatusData push;
    push.setType(type);
    push.setAdrAbsolue(absoluteAdr);
    push.setIoStatusList(pairs);
    return push;
}

// A DALI output with its slave identity, added to the module.
QDaliIo* addDali(QSeluModule& module, quint8 shortAdr, quint16 groups = 0, quint64 ean = 0, quint32 serial = 0)
{
    auto* io = static_cast<QDaliIo*>(module.createDynamicIo(QBaseIoDefs::TypeDaliIo, quint32(module.getNumberOfIo())));
    MyParamDaliSlave& param = io->getDaliParamRef();
    param.setDaliAddress(shortAdr);
    param.setDaliGroup(groups);
    param.setDaliEAN(ean);
    param.setDaliSerial(serial);
    return io;
}

QVariant daliValue(quint8 level, quint32 hwState = 0)
{
    MyXseluIoStatus status;
    status.setValue(level);
    status.setHwStat(QFlags<MyXseluIoStatus::HwState>(hwState));
    return QVariant::fromValue(status);
}

MyPowerSupplyIoStatus supplyStatus(MyPowerSupplyIoStatus::UpdateType kind, quint16 current, quint8 voltage,
                                   quint8 temperature, quint8 load)
{
    MyPowerSupplyIoStatus status;
    status.setUpdateType(kind);
    status.setCurrent(current);
    status.setVoltage(voltage);
    status.setTemperature(temperature);
    status.setLoad(load);
    return status;
}

QByteArray qint32sDaliModules(std::initializer_list<qint32> values)
{
    return TestStreams::written([values](QDataStream& out) {
        for (qint32 value : values)
            out << value;
    });
}

// Base block with parent 0x54000001, no child and built-in set.
const QByteArray BaseBlockDaliModules = QByteArray::fromHex("00000001" "54000001" "00000000" "01");

std::unique_ptr<QBaseModule> makeModuleDaliModules(const QString& className)
{
    if (className == QLatin1String("QSeluModule"))
        return std::make_unique<QSeluModule>(SeluAdr, QVersionNumber(3));
    return std::make_unique<MyXhavi0xModule>(QBaseModuleDefs::XHAVI04, Xhavi04Adr, QVersionNumber(3));
}

} // namespace

class TestDaliModules : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();

    void seluNewModule();
    void seluFromRecord();
    void seluUpdatable_data();
    void seluUpdatable();
    void seluIoGetters_data();
    void seluIoGetters();
    void seluIoTypeIndex();
    void seluSlaveLookups();
    void seluNextFreeGroup_data();
    void seluNextFreeGroup();
    void seluStatus();
    void seluStatusSkips_data();
    void seluStatusSkips();

    void xhaviNewModule_data();
    void xhaviNewModule();
    void xhaviIoGetters_data();
    void xhaviIoGetters();
    void xhaviIoTypeIndex();
    void xhaviStatus();
    void xhaviStatusSkips_data();
    void xhaviStatusSkips();

    void paramBlockBytes_data();
    void paramBlockBytes();
    void paramBlockRead_data();
    void paramBlockRead();
};

// Each case expects its own lines, whatever ran just before it.
void TestDaliModules::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestDaliModules::initTestCase()
{
    MyXseluIoStatus::registerMetaType();
    MyPowerSupplyIoStatus::registerMetaType();
}

void TestDaliModules::seluNewModule()
{
    QSeluModule module(SeluAdr, QVersionNumber(3, 1));

    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XSELU01);
    QCOMPARE(module.getRefName(), QStringLiteral("XSELU01"));
    QCOMPARE(module.getModuleName(), QStringLiteral("Module XSELU01"));
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/DaliIco"));
    QCOMPARE(QSeluModule::getMenuIcon(), QStringLiteral(":/Icons/DaliIco"));
    QVERIFY(!module.isBaseIpModule());
    QCOMPARE(module.getNumberOfIo(), 0);
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeUnknown), 0);
    QCOMPARE(module.getMaxNumberOfIo(), 64);
    QVERIFY(!module.getIo(0));
    QCOMPARE(module.getDaliNextFreeGrp(), quint8(1));
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());
    QVERIFY(!module.getDaliFromShortAdr(0));
    QVERIFY(!module.getDaliIoFromEanSerial(0, 0));

    QCOMPARE(module.getLastCfgSendTime(), qint64(0));
    module.setLastCfgSendTime(Q_INT64_C(0x123456789A));
    QCOMPARE(module.getLastCfgSendTime(), Q_INT64_C(0x123456789A));
}

void TestDaliModules::seluFromRecord()
{
    const TModule record = makeRecordDaliModules(SeluAdr, "DALI hall");
    const QSeluModule module(&record, nullptr);

    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XSELU01);
    QCOMPARE(module.getAbsoluteAdr(), SeluAdr);
    QCOMPARE(module.getModuleName(), QStringLiteral("DALI hall"));
    QCOMPARE(module.getLocalAdr(), quint16(0x21));
    QVERIFY(module.isAway());
    QCOMPARE(module.getNumberOfIo(), 0);
    QCOMPARE(module.getLastCfgSendTime(), qint64(0));
}

void TestDaliModules::seluUpdatable_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("updatable");

    QTest::newRow("no version") << QVersionNumber() << true;
    QTest::newRow("3.1") << QVersionNumber(3, 1) << true;
    QTest::newRow("192") << QVersionNumber(192) << true;
    QTest::newRow("virtual 193") << QVersionNumber(193) << false;
    QTest::newRow("virtual 255") << QVersionNumber(255) << false;
}

void TestDaliModules::seluUpdatable()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, updatable);

    const QSeluModule module(SeluAdr, version);
    QCOMPARE(module.isUpdatable(), updatable);
    QCOMPARE(module.isStm32Updatable(), updatable);
    QVERIFY(!module.isFtpUpdatable());
}

void TestDaliModules::seluIoGetters_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    // Position among the DALI outputs of what getIo(type, index) gives, -1 for null.
    QTest::addColumn<int>("expected");

    QTest::newRow("dali, first") << 29 << 0 << 3 << 0;
    QTest::newRow("dali, last") << 29 << 2 << 3 << 2;
    QTest::newRow("dali, past the end") << 29 << 3 << 3 << -1;
    QTest::newRow("dali, negative") << 29 << -1 << 3 << -1;
    // Type 0 counts the DALI outputs but holds none itself.
    QTest::newRow("any type") << 0 << 0 << 3 << -1;
    // Another dynamic type is counted but never handed out.
    QTest::newRow("relay") << 1 << 0 << 1 << -1;
    QTest::newRow("absent type") << 3 << 0 << 0 << -1;
}

void TestDaliModules::seluIoGetters()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(int, expected);

    QSeluModule module(SeluAdr, QVersionNumber(3));
    QList<QDaliIo*> outputs;
    for (quint8 i = 0; i < 3; ++i)
        outputs << addDali(module, quint8(10 + i));
    QVERIFY(module.createDynamicIo(QBaseIoDefs::TypeTorIo, 3));

    QCOMPARE(module.getNumberOfIo(), 4);
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeIo(type)), count);
    QBaseIo* const io = module.getIo(QBaseIoDefs::TypeIo(type), index);
    QCOMPARE(io, expected < 0 ? nullptr : static_cast<QBaseIo*>(outputs.at(expected)));

    // The untyped and output getters answer the DALI outputs alone.
    const bool inList = index >= 0 && index < 3;
    QCOMPARE(module.getIo(index), inList ? static_cast<QBaseIo*>(outputs.at(index)) : nullptr);
    QCOMPARE(module.getOutIo(index), module.getIo(index));
    QVERIFY(!module.getInIo(index));
}

void TestDaliModules::seluIoTypeIndex()
{
    QSeluModule module(SeluAdr, QVersionNumber(3));
    QSeluModule other(SeluAdr + 1, QVersionNumber(3));
    QDaliIo* const first = addDali(module, 1);
    QDaliIo* const second = addDali(module, 2);
    QDaliIo* const foreign = addDali(other, 1);
    QBaseIo* const relay = module.createDynamicIo(QBaseIoDefs::TypeTorIo, 9);

    QCOMPARE(module.getIoTypeIndex(first), 0);
    QCOMPARE(module.getIoTypeIndex(second), 1);
    QCOMPARE(module.getIoTypeIndex(nullptr), -1);
    QCOMPARE(module.getIoTypeIndex(foreign), -1);
    QCOMPARE(module.getIoTypeIndex(relay), -1);

    // Removing an output moves the ones behind it up.
    module.delDynamicIo(first);
    QCOMPARE(module.getIoTypeIndex(second), 0);
    QCOMPARE(module.getIo(0), second);
}

void TestDaliModules::seluSlaveLookups()
{
    QSeluModule module(SeluAdr, QVersionNumber(3));
    QDaliIo* const a = addDali(module, 5, 0, 4006381333931ULL, 1000);
    QDaliIo* const b = addDali(module, 7, 0, 4006381333931ULL, 2000);
    QDaliIo* const c = addDali(module, 5, 0, 9780201379624ULL, 1000);

    // Same short address twice: the one added first.
    QCOMPARE(module.getDaliFromShortAdr(5), a);
    QCOMPARE(module.getDaliFromShortAdr(7), b);
    QVERIFY(!module.getDaliFromShortAdr(6));

    QCOMPARE(module.getDaliIoFromEanSerial(4006381333931ULL, 2000), b);
    QCOMPARE(module.getDaliIoFromEanSerial(9780201379624ULL, 1000), c);
    // Both must match.
    QVERIFY(!module.getDaliIoFromEanSerial(9780201379624ULL, 2000));
    QVERIFY(!module.getDaliIoFromEanSerial(1, 1000));

    // The records are read each time, nothing is cached.
    a->getDaliParamRef().setDaliAddress(9);
    QCOMPARE(module.getDaliFromShortAdr(5), c);
    QCOMPARE(module.getDaliFromShortAdr(9), a);
}

void TestDaliModules::seluNextFreeGroup_data()
{
    QTest::addColumn<QList<int>>("masks");
    QTest::addColumn<int>("group");

    QTest::newRow("no output") << QList<int>{} << 1;
    QTest::newRow("outputs in no group") << QList<int>{0, 0} << 1;
    QTest::newRow("groups 1-3 and 5") << QList<int>{0x0003, 0x0004, 0x0010} << 4;
    QTest::newRow("all but group 1") << QList<int>{0xFFFE} << 1;
    QTest::newRow("all but group 16") << QList<int>{0x00FF, 0x7F00} << 16;
    QTest::newRow("all 16 in one output") << QList<int>{0xFFFF} << 0;
    QTest::newRow("all 16 across outputs") << QList<int>{0x00FF, 0xFF00} << 0;
}

void TestDaliModules::seluNextFreeGroup()
{
    QFETCH(QList<int>, masks);
    QFETCH(int, group);

    QSeluModule module(SeluAdr, QVersionNumber(3));
    for (int mask : masks)
        addDali(module, 0, quint16(mask));
    QCOMPARE(int(module.getDaliNextFreeGrp()), group);
}

void TestDaliModules::seluStatus()
{
    QSeluModule module(SeluAdr, QVersionNumber(3));
    for (quint8 i = 0; i < 3; ++i)
        addDali(module, i);
    module.setAway(true);

    const QVariant on = daliValue(200, MyXseluIoStatus::HwLampOn);
    const QVariant half = daliValue(120);
    MyStatusData changed = module.updateStatus(
        makePushDaliModules(SeluAdr, QBaseIoDefs::TypeDaliIo, {qMakePair(2, on), qMakePair(5, half), qMakePair(0, half)}));

    QVERIFY(!module.isAway());
    // The pair without an output is dropped.
    QCOMPARE(changed, makePushDaliModules(SeluAdr, QBaseIoDefs::TypeDaliIo, {qMakePair(2, on), qMakePair(0, half)}));
    const auto* io2 = static_cast<QDaliIo*>(module.getIo(2));
    QCOMPARE(int(io2->getStatus().getValue()), 200);
    QCOMPARE(io2->getStatus().getHwStat(), QFlags<MyXseluIoStatus::HwState>(MyXseluIoStatus::HwLampOn));
    QVERIFY(!module.getIo(1)->isInitialStatusReceived());

    // Read back in index order, whatever the order of the push.
    const MyStatusData expected =
        makePushDaliModules(SeluAdr, QBaseIoDefs::TypeDaliIo, {qMakePair(0, half), qMakePair(2, on)});
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), expected);
    QCOMPARE(module.getStatus(MyZvEnum::StatusOutputs), expected);
    for (int kind : {1, 4, 98, 101})
        QCOMPARE(module.getStatus(MyZvEnum::StatusType(kind)), MyStatusData());

    // A repeat changes nothing: the answer keeps type and address, no pair.
    changed = module.updateStatus(makePushDaliModules(SeluAdr, QBaseIoDefs::TypeDaliIo, {qMakePair(2, on)}));
    QCOMPARE(changed.getType(), QBaseIoDefs::TypeDaliIo);
    QCOMPARE(changed.getAdrAbsolue(), SeluAdr);
    QVERIFY(changed.getIoStatusList().isEmpty());
}

void TestDaliModules::seluStatusSkips_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("message");

    const QVariant good = daliValue(80);
    QTest::newRow("another module's address") << SeluAdr + 1 << 29 << 0 << good << int(QtWarningMsg)
                                              << "Wrong absolute address, abort";
    QTest::newRow("type 0 finds no output") << SeluAdr << 0 << 0 << good << -1 << QString();
    QTest::newRow("type of another I/O") << SeluAdr << 1 << 0 << good << -1 << QString();
    QTest::newRow("negative index") << SeluAdr << 29 << -1 << good << -1 << QString();
    QTest::newRow("index past the outputs") << SeluAdr << 29 << 2 << good << -1 << QString();
    QTest::newRow("bool value") << SeluAdr << 29 << 0 << QVariant(true) << int(QtDebugMsg)
                                << "status must be a MyXseluIoStatus bool";
    QTest::newRow("other status record") << SeluAdr << 29 << 1
                                         << QVariant::fromValue(MyPowerSupplyIoStatus()) << int(QtDebugMsg)
                                         << "status must be a MyXseluIoStatus MyPowerSupplyIoStatus";
}

void TestDaliModules::seluStatusSkips()
{
    QFETCH(quint32, address);
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QVariant, value);
    QFETCH(int, level);
    QFETCH(QString, message);

    QSeluModule module(SeluAdr, QVersionNumber(3));
    addDali(module, 0);
    addDali(module, 1);
    if (level >= 0)
        QTest::ignoreMessage(QtMsgType(level), qPrintable(message));
    const MyStatusData changed =
        module.updateStatus(makePushDaliModules(address, QBaseIoDefs::TypeIo(type), {qMakePair(index, value)}));

    QVERIFY(changed.getIoStatusList().isEmpty());
    for (int i = 0; i < 2; ++i)
        QVERIFY(!module.getIo(i)->isInitialStatusReceived());
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());
}

void TestDaliModules::xhaviNewModule_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<bool>("fromRecord");
    QTest::addColumn<QString>("refName");

    QTest::newRow("XHAVI04 new") << 94 << Xhavi04Adr << false << "XHAVI04";
    QTest::newRow("XHAVI05 new") << 95 << Xhavi05Adr << false << "XHAVI05";
    QTest::newRow("XHAVI05 from record") << 95 << Xhavi05Adr << true << "XHAVI05";
}

void TestDaliModules::xhaviNewModule()
{
    QFETCH(int, type);
    QFETCH(quint32, address);
    QFETCH(bool, fromRecord);
    QFETCH(QString, refName);

    const TModule record = makeRecordDaliModules(address, "Line supply");
    const auto moduleType = QBaseModuleDefs::ModuleType(type);
    std::unique_ptr<MyXhavi0xModule> module =
        fromRecord ? std::make_unique<MyXhavi0xModule>(moduleType, &record, nullptr)
                   : std::make_unique<MyXhavi0xModule>(moduleType, address, QVersionNumber(2, 4));

    QCOMPARE(module->getModuleType(), moduleType);
    QCOMPARE(module->getAbsoluteAdr(), address);
    QCOMPARE(module->getRefName(), refName);
    QCOMPARE(module->getModuleName(), fromRecord ? QStringLiteral("Line supply") : "Module " + refName);
    QCOMPARE(module->getNodeIcon(), QStringLiteral(":/Icons/Xhavi0xIco"));
    QVERIFY(!module->isBaseIpModule());
    QVERIFY(!module->isUpdatable());
    QVERIFY(!module->isStm32Updatable());
    QCOMPARE(module->getNumberOfIo(), 1);

    const auto* io = dynamic_cast<MyPowerSupplyIo*>(module->getIo(0));
    QVERIFY(io);
    QCOMPARE(io->getModule(), module.get());
    QCOMPARE(io->getQBaseIoType(), QBaseIoDefs::TypePowerSupplyIo);
    QCOMPARE(int(io->getIoNum()), 0);
    QCOMPARE(io->getIoName(), refName);
    QCOMPARE(io->getImage(0), quint16(235));
    QCOMPARE(io->getImage(1), quint16(233));
    QCOMPARE(io->getIconOff(), QStringLiteral(":/Icons/Xhavi0xIco"));
    QCOMPARE(io->getIconOn(), QStringLiteral(":/Icons/Xhavi0xAlertIco"));
    QCOMPARE(io->getAlarmCode(), qint32(160));
    QVERIFY(!io->isInitialStatusReceived());

    QCOMPARE(MyXhavi0xModule::getMenuIcon(), QStringLiteral(":/Icons/Xhavi0xIco"));
    QCOMPARE(MyXhavi0xModule::getVirtualVersion(), QVersionNumber(255));
}

void TestDaliModules::xhaviIoGetters_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("found");

    QTest::newRow("supply, 0") << 51 << 0 << 1 << true;
    QTest::newRow("any type, 0") << 0 << 0 << 1 << true;
    QTest::newRow("supply, 1") << 51 << 1 << 1 << false;
    QTest::newRow("any type, 1") << 0 << 1 << 1 << false;
    QTest::newRow("supply, negative") << 51 << -1 << 1 << false;
    QTest::newRow("any type, negative") << 0 << -1 << 1 << false;
    QTest::newRow("dali type") << 29 << 0 << 0 << false;
}

void TestDaliModules::xhaviIoGetters()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(bool, found);

    const MyXhavi0xModule module(QBaseModuleDefs::XHAVI04, Xhavi04Adr, QVersionNumber(2));
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeIo(type)), count);
    QCOMPARE(module.getIo(QBaseIoDefs::TypeIo(type), index), found ? module.getIo(0) : nullptr);
    QCOMPARE(module.getIo(index) != nullptr, index == 0);
}

void TestDaliModules::xhaviIoTypeIndex()
{
    const MyXhavi0xModule module(QBaseModuleDefs::XHAVI04, Xhavi04Adr, QVersionNumber(2));
    const MyXhavi0xModule other(QBaseModuleDefs::XHAVI05, Xhavi05Adr, QVersionNumber(2));
    const QTorIo relay(nullptr, 0);

    QCOMPARE(module.getIoTypeIndex(module.getIo(0)), 0);
    QCOMPARE(module.getIoTypeIndex(nullptr), -1);
    QCOMPARE(module.getIoTypeIndex(other.getIo(0)), -1);
    QCOMPARE(module.getIoTypeIndex(&relay), -1);
}

void TestDaliModules::xhaviStatus()
{
    MyXhavi0xModule module(QBaseModuleDefs::XHAVI05, Xhavi05Adr, QVersionNumber(2));
    module.setAway(true);
    QCOMPARE(module.getStatus(MyZvEnum::StatusKind98), MyStatusData());
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());

    const QVariant measures =
        QVariant::fromValue(supplyStatus(MyPowerSupplyIoStatus::UpdateAllMeasures, 850, 162, 41, 37));
    MyStatusData changed = module.updateStatus(
        makePushDaliModules(Xhavi05Adr, QBaseIoDefs::TypePowerSupplyIo, {qMakePair(0, measures), qMakePair(1, measures)}));
    QVERIFY(!module.isAway());
    QCOMPARE(changed, makePushDaliModules(Xhavi05Adr, QBaseIoDefs::TypePowerSupplyIo, {qMakePair(0, measures)}));

    // An alarm arriving through a type-0 push reaches the supply too.
    MyPowerSupplyIoStatus alarm;
    alarm.setUpdateType(MyPowerSupplyIoStatus::UpdateAlarmCode);
    alarm.setAlarmCode(MyPowerSupplyIoStatus::Alarm162);
    changed = module.updateStatus(
        makePushDaliModules(Xhavi05Adr, QBaseIoDefs::TypeUnknown, {qMakePair(0, QVariant::fromValue(alarm))}));
    QCOMPARE(changed.getIoStatusList().size(), 1);

    MyPowerSupplyIoStatus expected = supplyStatus(MyPowerSupplyIoStatus::UpdateAllMeasures, 850, 162, 41, 37);
    expected.setAlarmCode(MyPowerSupplyIoStatus::Alarm162);
    const MyStatusData snapshot =
        makePushDaliModules(Xhavi05Adr, QBaseIoDefs::TypeUnknown, {qMakePair(0, QVariant::fromValue(expected))});
    QCOMPARE(module.getStatus(MyZvEnum::StatusKind98), snapshot);
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), snapshot);
    for (int kind : {1, 2, 97})
        QCOMPARE(module.getStatus(MyZvEnum::StatusType(kind)), MyStatusData());

    // A repeat answers with type and address and no pair.
    changed = module.updateStatus(makePushDaliModules(Xhavi05Adr, QBaseIoDefs::TypePowerSupplyIo, {qMakePair(0, measures)}));
    QCOMPARE(changed.getAdrAbsolue(), Xhavi05Adr);
    QCOMPARE(changed.getType(), QBaseIoDefs::TypePowerSupplyIo);
    QVERIFY(changed.getIoStatusList().isEmpty());
}

void TestDaliModules::xhaviStatusSkips_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("warned");

    const QVariant good =
        QVariant::fromValue(supplyStatus(MyPowerSupplyIoStatus::UpdateAllMeasures, 100, 160, 30, 20));
    QTest::newRow("bool value") << Xhavi04Adr << 51 << 0 << QVariant(true) << false;
    QTest::newRow("other status record") << Xhavi04Adr << 51 << 0 << daliValue(3) << false;
    QTest::newRow("invalid value") << Xhavi04Adr << 51 << 0 << QVariant() << false;
    QTest::newRow("index 1") << Xhavi04Adr << 51 << 1 << good << false;
    QTest::newRow("dali type") << Xhavi04Adr << 29 << 0 << good << false;
    QTest::newRow("another module's address") << Xhavi05Adr << 51 << 0 << good << true;
}

void TestDaliModules::xhaviStatusSkips()
{
    QFETCH(quint32, address);
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QVariant, value);
    QFETCH(bool, warned);

    MyXhavi0xModule module(QBaseModuleDefs::XHAVI04, Xhavi04Adr, QVersionNumber(2));
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, "Wrong absolute address, abort");
    const MyStatusData changed =
        module.updateStatus(makePushDaliModules(address, QBaseIoDefs::TypeIo(type), {qMakePair(index, value)}));

    // A push for another module is answered with the empty record.
    QCOMPARE(changed.getAdrAbsolue(), warned ? 0u : address);
    QCOMPARE(int(changed.getType()), warned ? 0 : type);
    QVERIFY(changed.getIoStatusList().isEmpty());
    QVERIFY(!module.getIo(0)->isInitialStatusReceived());
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());
}

void TestDaliModules::paramBlockBytes_data()
{
    QTest::addColumn<QString>("className");
    QTest::newRow("QSeluModule") << "QSeluModule";
    QTest::newRow("MyXhavi0xModule") << "MyXhavi0xModule";
}

void TestDaliModules::paramBlockBytes()
{
    QFETCH(QString, className);

    std::unique_ptr<QBaseModule> module = makeModuleDaliModules(className);
    auto write = [&module]() {
        return TestStreams::written([&module](QDataStream& out) { module->serializeParam(out); });
    };
    QCOMPARE(write().toHex(), QByteArray("00000002" "00000001" "00000000" "00000000" "00"));

    QDataStream in(qint32sDaliModules({2}) + BaseBlockDaliModules);
    in.setVersion(QDataStream::Qt_5_15);
    module->deSerializeParam(in);
    QVERIFY(in.atEnd());
    QCOMPARE(write(), qint32sDaliModules({2}) + BaseBlockDaliModules);
}

void TestDaliModules::paramBlockRead_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    for (const QString& name : {QStringLiteral("QSeluModule"), QStringLiteral("MyXhavi0xModule")}) {
        const QByteArray tag = name.toLatin1();
        QTest::newRow(tag + ", version 2") << name << qint32sDaliModules({2}) + BaseBlockDaliModules << QString() << true << ok;
        QTest::newRow(tag + ", base block only")
            << name << BaseBlockDaliModules << name + "::deSerializeParam : unhandled old version. Rollback." << true << ok;
        QTest::newRow(tag + ", version 3") << name << qint32sDaliModules({3}) + BaseBlockDaliModules
                                           << name + ": Unexpected version, unable to read param" << false
                                           << int(QDataStream::ReadCorruptData);
        QTest::newRow(tag + ", negative version") << name << qint32sDaliModules({-1}) + BaseBlockDaliModules
                                                  << name + ": Unexpected version, unable to read param" << false
                                                  << int(QDataStream::ReadCorruptData);
        QTest::newRow(tag + ", version unreadable")
            << name << QByteArray("\x00\x02", 2) << name + " : Unable to deSerializeParam version" << false
            << int(QDataStream::ReadCorruptData);
    }
}

void TestDaliModules::paramBlockRead()
{
    QFETCH(QString, className);
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    std::unique_ptr<QBaseModule> module = makeModuleDaliModules(className);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module->deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    QCOMPARE(module->getParentModule().first, baseRead ? 0x54000001u : 0u);
    QCOMPARE(module->getBuiltIn(), baseRead);
    if (baseRead)
        QVERIFY(in.atEnd());
    else if (status == QDataStream::Ok)
        QCOMPARE(in.device()->pos(), qint64(4));
}

AMBERVAULT_TEST_APPLESS(TestDaliModules)
#include "tst_dalimodules.moc"
