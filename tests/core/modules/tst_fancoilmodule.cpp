/*
 * Checks a QFanModule from outside: what it holds after construction, how its I/Os are looked up,
 * how pushed statuses change it and how its parameter block is read and written. Small helpers
 * build a combined speed and regulation status, wrap it in a QVariant and put it into a
 * MyStatusData push. The push goes through updateStatus(), and its effect is read back from I/O 0,
 * from the returned record and from getStatus(). Tests build their own modules, so no module state
 * passes between them, but init() must reset the log budgets before each run because several cases
 * wait for a log line.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/io/qdummyio.h"
#include "core/io/qtempio.h"
#include "core/modules/bus/qfanmodule.h"
#include "core/modules/bus/qrula01module.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QtEndian>
#include <QtTest>

#include <cstring>

using Combo = MyXhumoComboIoStatus;

namespace {

// The high byte holds 39 and the low 24 bits hold 0x789, giving 0x27000789. Neighbouring values,
// FanAdr + 1 and FanAdr - 1, serve below as addresses of other modules.
constexpr quint32 FanAdr = (quint32(39) << 24) | 0x000789;

Combo comboStatus(Combo::SpeedStatus speed, Combo::RegulationStatus regulation)
{
    Combo status;
    status.setSpeed(speed);
    status.setRegulation(regulation);
    return status;
}

// Status pushes carry QVariants, so the combined status must be wrapped before it can go into a
// pair list.
QVariant comboValue(Combo::SpeedStatus speed, Combo::RegulationStatus regulation)
{
    return QVariant::fromValue(comboStatus(speed, regulation));
}

// Takes the I/O type as a plain int so that data tables can list numbers; the cast to TypeIo
// happens here. The same helper builds the input and the expected result, so the comparisons cover
// type, address and pairs together.
MyStatusData makePushFanCoilModule(quint32 absoluteAdr, int type, const MyStatusData::IoStatusList& pairs)
{
    MyStatusData push;
    push.setType(QBaseIoDefs::TypeIo(type));
    push.setAdrAbsolue(absoluteAdr);
    push.setIoStatusList(pairs);
    return push;
}

// The element type fixes the width: a qint32 takes four bytes in a QDataStream, so {2} becomes
// 00000002.
QByteArray qint32sFanCoilModule(std::initializer_list<qint32> values)
{
    // Capturing an initializer_list by value copies its handle, not the numbers. The numbers live
    // until the end of the caller's full expression, so the lambda has to run within this call.
    return TestStreams::written([values](QDataStream& out) {
        for (qint32 value : values)
            out << value;
    });
}

// Gives null when I/O 0 is missing or has another type, so newModule() verifies the pointer before
// other tests rely on it. The I/O is reached through the module; don't keep the pointer longer
// than the module.
const MyXhumoComboIo* comboOf(const QFanModule& module)
{
    return dynamic_cast<const MyXhumoComboIo*>(module.getIo(0));
}

// Base block with parent 0x54000001, no child and built-in set.
const QByteArray BaseBlockFanCoilModule = QByteArray::fromHex("00000001" "54000001" "00000000" "01");

} // namespace

// Qt Test runs the private slots as test functions. A slot ending in _data fills the table for the
// slot of the same name, which then runs once for each row.
class TestFanCoilModule : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void newModule();
    void moduleFromRecord();
    void ioGetters_data();
    void ioGetters();
    void ioTypeIndex();
    void relatedTempIo();
    void relatedTempIoClearedWhenSensorDeleted();
    void speedMap();
    void statusUpdate_data();
    void statusUpdate();
    void statusUpdateSkips_data();
    void statusUpdateSkips();
    void statusQuery();
    void paramBlockBytes();
    void paramBlockRead_data();
    void paramBlockRead();
};

// Each case expects its own lines, whatever ran just before it.
void TestFanCoilModule::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

// Runs once, ahead of the other tests and their data functions, whereas init() is repeated before
// each data row.
void TestFanCoilModule::initTestCase()
{
    MyXhumoComboIoStatus::registerMetaType();
}

void TestFanCoilModule::newModule()
{
    const QFanModule module(FanAdr, QVersionNumber(4));

    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XHUMO01);
    QCOMPARE(module.getRefName(), QStringLiteral("XHUMO01"));
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/XhumoOff"));
    QCOMPARE(QFanModule::getMenuIcon(), QStringLiteral(":/Icons/XhumoOff"));
    QCOMPARE(QFanModule::getVirtualVersion(), QVersionNumber(255));
    QVERIFY(module.isEnableForMemo());
    QVERIFY(!module.isBaseIpModule());
    QVERIFY(!module.isUpdatable());
    QVERIFY(!module.isStm32Updatable());
    QVERIFY(!module.getRelatedTempIo());
    // The untyped count covers the combined I/O at 0 and the five dummies at 1 to 5. The count by
    // type is smaller, as ioGetters() shows.
    QCOMPARE(module.getNumberOfIo(), 6);

    const MyXhumoComboIo* combo = comboOf(module);
    QVERIFY(combo);
    QCOMPARE(combo->getModule(), &module);
    QCOMPARE(int(combo->getIoNum()), 0);
    QCOMPARE(combo->getIoName(), QStringLiteral("Output XHUMO01"));
    QCOMPARE(combo->getIconOff(), QStringLiteral(":/Icons/XhumoOff"));
    QCOMPARE(combo->getIconOn(), QStringLiteral(":/Icons/XhumoOn"));
    const quint16 images[] = {107, 106, 221, 222};
    for (int slot = 0; slot < 4; ++slot)
        QCOMPARE(combo->getImage(slot), images[slot]);

    // The list starts with I/O 1, hence the number - 1 below. The fifth dummy breaks the pattern:
    // its name begins with "mode" instead of "output".
    const QStringList names {"output (dummy) XHUMO01 1", "output (dummy) XHUMO01 2", "output (dummy) XHUMO01 3",
                             "output (dummy) XHUMO01 4", "mode (dummy) XHUMO01 5"};
    for (int number = 1; number <= 5; ++number) {
        const QBaseIo* io = module.getIo(number);
        // A dynamic_cast of null is null, so a missing I/O ends the test here, before io is
        // dereferenced.
        QVERIFY(dynamic_cast<const QDummyIo*>(io));
        QCOMPARE(int(io->getIoNum()), number);
        QCOMPARE(io->getIoName(), names.at(number - 1));
        QCOMPARE(io->getModule(), &module);
    }

    // Defaults of the fan-coil settings.
    QCOMPARE(module.getParamConst().getSpeedOffset1(), MyParamXhumo().getSpeedOffset1());
    // The expected value comes from a fresh MyParamXhumo, so the test ties the module to the
    // defaults of that type and not to fixed numbers.
    QCOMPARE(module.getParamConst().getDisableInGelCool(), MyParamXhumo().getDisableInGelCool());
}

// Builds the module from a stored record. The moduleType field stays 0 from the memset, yet the
// module must report XHUMO01.
void TestFanCoilModule::moduleFromRecord()
{
    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.graph = 0x80;
    // The record keeps the address in little-endian order, so it is converted on write and must
    // come back as plain FanAdr from getAbsoluteAdr().
    record.absoluteAdr = qToLittleEndian(FanAdr);
    // Copies six letters without a terminator; the zeros left by memset end the name.
    std::memcpy(record.name, "Office", 6);

    const QFanModule module(&record, nullptr);
    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XHUMO01);
    QCOMPARE(module.getAbsoluteAdr(), FanAdr);
    QCOMPARE(module.getModuleName(), QStringLiteral("Office"));
    QVERIFY(module.isExpand());
    QCOMPARE(module.getIo(5)->getIoName(), QStringLiteral("mode (dummy) XHUMO01 5"));
}

// The column "combined" tells whether the lookup must give I/O 0 or null. The count depends on the
// type alone, so "any 1" still expects 1 although its index finds nothing.
void TestFanCoilModule::ioGetters_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("combined");

    QTest::newRow("any 0") << 0 << 0 << 1 << true;
    QTest::newRow("any 1") << 0 << 1 << 1 << false;
    QTest::newRow("any -1") << 0 << -1 << 1 << false;
    QTest::newRow("fan-coil 0") << 12 << 0 << 1 << true;
    QTest::newRow("fan-coil 1") << 12 << 1 << 1 << false;
    // Five dummy I/Os exist, but asking for them by type gives a count of 0 and no I/O.
    QTest::newRow("dummy 0") << 11 << 0 << 0 << false;
    QTest::newRow("ventilation 0") << 13 << 0 << 0 << false;
}

void TestFanCoilModule::ioGetters()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(bool, combined);

    QFanModule module(FanAdr, QVersionNumber(4));
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeIo(type)), count);
    // Compares with the pointer from getIo(0), so a different I/O would fail even if it were not
    // null.
    QCOMPARE(module.getIo(QBaseIoDefs::TypeIo(type), index), combined ? module.getIo(0) : nullptr);
}

// Sets the untyped lookup, which reaches all six I/Os, against the output lookup and the type
// index, which know the combined I/O alone.
void TestFanCoilModule::ioTypeIndex()
{
    QFanModule module(FanAdr, QVersionNumber(4));
    // Has an I/O 0 of the same kind. Asking module for its index must still give -1, so the search
    // goes by object and not by number or type.
    QFanModule other(FanAdr + 1, QVersionNumber(4));

    QVERIFY(module.getIo(5));
    QVERIFY(!module.getIo(6));
    QVERIFY(!module.getIo(-1));
    QCOMPARE(module.getOutIo(0), module.getIo(0));
    // I/O 1 exists, but it is no output.
    QVERIFY(!module.getOutIo(1));
    QVERIFY(!module.getOutIo(-1));
    QVERIFY(!module.getInIo(0));

    QCOMPARE(module.getIoTypeIndex(module.getIo(0)), 0);
    // I/O 3 belongs to this module but is a dummy, so it has no type index.
    QCOMPARE(module.getIoTypeIndex(module.getIo(3)), -1);
    QCOMPARE(module.getIoTypeIndex(other.getIo(0)), -1);
    QCOMPARE(module.getIoTypeIndex(nullptr), -1);
}

void TestFanCoilModule::relatedTempIo()
{
    // Created without a module, so the test owns it and deletes it below. The inner scope destroys
    // the fan module first; had the module deleted the sensor, the read and the delete that follow
    // would touch freed memory.
    auto* sensor = new QTempIo(nullptr, 0);
    {
        QFanModule module(FanAdr, QVersionNumber(4));
        module.setRelatedTempIo(sensor);
        QCOMPARE(module.getRelatedTempIo(), sensor);
    }
    // The module left the sensor alone.
    QCOMPARE(int(sensor->getIoNum()), 0);
    delete sensor;

    QFanModule module(FanAdr, QVersionNumber(4));
    module.setRelatedTempIo(nullptr);
    QVERIFY(!module.getRelatedTempIo());
}

// The module refers to a sensor it doesn't own, so the reference has to become null when the
// sensor dies, whichever way that happens.
void TestFanCoilModule::relatedTempIoClearedWhenSensorDeleted()
{
    QFanModule module(FanAdr, QVersionNumber(4));
    auto* sensor = new QTempIo(nullptr, 0);
    module.setRelatedTempIo(sensor);
    delete sensor;
    QVERIFY(!module.getRelatedTempIo());

    // The same when the sensor goes with its module, and for a replaced one.
    auto* sensorModule = new QRula01Module((quint32(10) << 24) | 0x77, QVersionNumber(3));
    // Still alive when sensorModule is deleted further down. The getter turning null there shows
    // that the module follows the replacement and no longer this sensor.
    QTempIo first(nullptr, 1);
    module.setRelatedTempIo(&first);
    module.setRelatedTempIo(dynamic_cast<QTempIo*>(sensorModule->getIo(0)));
    // If I/O 0 of the sensor module were no QTempIo, the cast would have set null, and the test
    // would stop here.
    QVERIFY(module.getRelatedTempIo());
    QCOMPARE(module.getRelatedTempIo(), sensorModule->getIo(0));
    delete sensorModule;
    QVERIFY(!module.getRelatedTempIo());

    // Two modules may share one sensor.
    QFanModule second(FanAdr + 1, QVersionNumber(4));
    auto* shared = new QTempIo(nullptr, 2);
    module.setRelatedTempIo(shared);
    // Both modules must be cleared by one delete. A sensor that remembered just its latest user
    // would leave the first module with a dangling pointer.
    second.setRelatedTempIo(shared);
    delete shared;
    QVERIFY(!module.getRelatedTempIo());
    QVERIFY(!second.getRelatedTempIo());
}

// The map's numbers are not the enum's: "Speed 3" maps to 3 while Combo::Speed3 is 4, so a map
// value must not be cast to a SpeedStatus. The default -1 keeps a missing key apart from "Off",
// which is 0.
void TestFanCoilModule::speedMap()
{
    const QMap<QString, int> speeds = QFanModule::getSpeedMap();
    QCOMPARE(speeds.size(), 4);
    QCOMPARE(speeds.value(QStringLiteral("Off"), -1), 0);
    QCOMPARE(speeds.value(QStringLiteral("Speed 1"), -1), 1);
    QCOMPARE(speeds.value(QStringLiteral("Speed 2"), -1), 2);
    QCOMPARE(speeds.value(QStringLiteral("Speed 3"), -1), 3);
    QCOMPARE(int(Combo::Speed3), 4);
}

void TestFanCoilModule::statusUpdate_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("fan-coil type") << 12;
    QTest::newRow("any type") << 0;
}

void TestFanCoilModule::statusUpdate()
{
    QFETCH(int, type);

    QFanModule module(FanAdr, QVersionNumber(4));
    // Set beforehand so that the accepted push can be seen to clear it.
    module.setAway(true);
    const auto pair = qMakePair(0, comboValue(Combo::Speed2, Combo::RegulationHeating));

    MyStatusData changed = module.updateStatus(makePushFanCoilModule(FanAdr, type, {pair}));
    QVERIFY(!module.isAway());
    QCOMPARE(changed, makePushFanCoilModule(FanAdr, type, {pair}));
    QVERIFY(comboOf(module)->getFanStatus() == comboStatus(Combo::Speed2, Combo::RegulationHeating));
    // The icon follows the status: speed 2 with heating gives FanHeatSpeed2, where a new module
    // shows XhumoOn.
    QCOMPARE(comboOf(module)->getIconOn(), QStringLiteral(":/Icons/FanHeatSpeed2"));

    // Only the first of two equal pushes is reported; the record keeps
    // type and address.
    changed = module.updateStatus(makePushFanCoilModule(FanAdr, type, {pair}));
    QCOMPARE(int(changed.getType()), type);
    QCOMPARE(changed.getAdrAbsolue(), FanAdr);
    QVERIFY(changed.getIoStatusList().isEmpty());
}

// Pushes that must leave the module untouched. A level of -1 means that no log line is expected;
// otherwise level and message describe the line to wait for.
void TestFanCoilModule::statusUpdateSkips_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("message");

    const QVariant good = comboValue(Combo::Speed1, Combo::RegulationCooling);
    const int debug = int(QtDebugMsg);
    QTest::newRow("plain int") << FanAdr << 12 << 0 << QVariant(4) << debug << "bad QVariant format int";
    // An invalid QVariant has no type name, so the expected message ends with the blank after
    // "format".
    QTest::newRow("invalid value") << FanAdr << 0 << 0 << QVariant() << debug << "bad QVariant format ";
    QTest::newRow("other record") << FanAdr << 0 << 0 << QVariant::fromValue(MyStatusData()) << debug
                                  << "bad QVariant format MyStatusData";
    // The count for any type is 1: the dummy I/Os are out of reach.
    QTest::newRow("dummy number") << FanAdr << 0 << 1 << good << -1 << QString();
    // The count for type 11 is 0, so index 1 is out of range even though I/O 1 is a dummy.
    QTest::newRow("dummy type") << FanAdr << 11 << 1 << good << -1 << QString();
    QTest::newRow("negative number") << FanAdr << 12 << -1 << good << -1 << QString();
    // The value itself is good here; the address alone causes the refusal, and the line is a
    // warning instead of a debug message.
    QTest::newRow("another module") << FanAdr - 1 << 12 << 0 << good << int(QtWarningMsg)
                                    << "Wrong absolute address, abort";
}

void TestFanCoilModule::statusUpdateSkips()
{
    QFETCH(quint32, address);
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QVariant, value);
    QFETCH(int, level);
    QFETCH(QString, message);

    QFanModule module(FanAdr, QVersionNumber(4));
    // Has to come before the push. ignoreMessage() also makes the test fail if the announced line
    // never arrives.
    if (level >= 0)
        QTest::ignoreMessage(QtMsgType(level), qPrintable(message));
    const MyStatusData changed = module.updateStatus(makePushFanCoilModule(address, type, {qMakePair(index, value)}));
    QVERIFY(changed.getIoStatusList().isEmpty());
    // Runs over all six I/Os, so a push that strayed to a dummy would be noticed too.
    for (int i = 0; i < module.getNumberOfIo(); ++i)
        QVERIFY(!module.getIo(i)->isInitialStatusReceived());
    // With no status received by an I/O, the full query gives the empty record, without even type
    // or address.
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());
}

// Follows a status from push to query, into a second module and through a reset. Before the first
// push and after resetStatus() the query gives the empty record.
void TestFanCoilModule::statusQuery()
{
    QFanModule module(FanAdr, QVersionNumber(4));
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());

    const QVariant value = comboValue(Combo::Speed3, Combo::RegulationCooling);
    module.updateStatus(makePushFanCoilModule(FanAdr, 12, {qMakePair(0, value)}));

    // Type 0, not 12.
    const MyStatusData snapshot = module.getStatus(MyZvEnum::StatusAll);
    QCOMPARE(snapshot, makePushFanCoilModule(FanAdr, 0, {qMakePair(0, value)}));
    QCOMPARE(module.getStatus(MyZvEnum::StatusOutputs), snapshot);
    // The combined I/O counts as an output, so a query for inputs stays empty even after a push.
    QCOMPARE(module.getStatus(MyZvEnum::StatusInputs), MyStatusData());

    // Pushed back into a fresh module, the snapshot still reaches the output.
    QFanModule copy(FanAdr, QVersionNumber(4));
    QCOMPARE(copy.updateStatus(snapshot), snapshot);
    QVERIFY(comboOf(copy)->getFanStatus() == comboStatus(Combo::Speed3, Combo::RegulationCooling));

    module.getIo(0)->resetStatus();
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());
}

// The expected bytes are the block version 2, then the base block: its version 1, parent 0, child
// 0 and a built-in byte of 0, 17 bytes in all.
void TestFanCoilModule::paramBlockBytes()
{
    QFanModule module(FanAdr, QVersionNumber(4));
    // Neither the fan-coil settings nor the sensor are written here.
    module.getParamRef().setSpeedOffset1(9);
    QTempIo sensor(nullptr, 0);
    module.setRelatedTempIo(&sensor);
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }).toHex(),
             QByteArray("00000002" "00000001" "00000000" "00000000" "00"));
    // Detaches the sensor while both objects still exist; the sensor, declared later, is destroyed
    // before the module.
    module.setRelatedTempIo(nullptr);
}

void TestFanCoilModule::paramBlockRead_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    QTest::newRow("version 2") << qint32sFanCoilModule({2}) + BaseBlockFanCoilModule << QString() << true << ok;
    // Here the first integer is the base block's own version, 1. The module takes it for an old
    // block version, warns, goes back and reads the base block from its start, so the stream stays
    // Ok.
    QTest::newRow("base block only") << BaseBlockFanCoilModule
                                     << "QFanModule::deSerializeParam : unhandled old version. Rollback." << true << ok;
    // A base block follows the version but must not be read; parent and built-in keep their
    // defaults.
    QTest::newRow("version 7") << qint32sFanCoilModule({7}) + BaseBlockFanCoilModule << "QFanModule: Unexpected version, unable to read param"
                               << false << int(QDataStream::ReadCorruptData);
    // Running out of bytes at the version is reported as corrupt data, not as reading past the
    // end.
    QTest::newRow("unreadable") << QByteArray() << "QFanModule : Unable to deSerializeParam version" << false
                                << int(QDataStream::ReadCorruptData);
}

void TestFanCoilModule::paramBlockRead()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    QFanModule module(FanAdr, QVersionNumber(4));
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    QCOMPARE(module.getParentModule().first, baseRead ? 0x54000001u : 0u);
    QCOMPARE(module.getBuiltIn(), baseRead);
}

// The class with Q_OBJECT is declared in a source file, so its generated .moc has to be included
// after it.
AMBERVAULT_TEST_APPLESS(TestFanCoilModule)
#include "tst_fancoilmodule.moc"
