#include "core/foundation/mylogrepeats.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/io/qtorio.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

constexpr quint32 VedaloAdr = (quint32(90) << 24) | 0x000321;

// A driver owned by the module, with its bus address and group mask.
MyBvokIo* addDriver(MyVedalo01Module& module, int number, quint32 address, quint64 groups = 0)
{
    auto* driver = new MyBvokIo(&module, number);
    driver->setAddress(address);
    driver->setGroup(groups);
    module.addBvokIo(driver);
    return driver;
}

MyBvokIoStatus bvokStatus(quint8 value, quint8 side)
{
    MyBvokIoStatus status;
    status.setValue(value);
    status.setDimSide(side);
    return status;
}

QVariant bvokValue(quint8 value, quint8 side = 0)
{
    return QVariant::fromValue(bvokStatus(value, side));
}

MyStatusData makePushLedDriverModule(quint32 absoluteAdr, int type, const MyStatusData::IoStatusList& pairs)
{
    MyStatusData push;
    push.setType(QBaseIoDefs::TypeIo(type));
    push.setAdrAbsolue(absoluteAdr);
    push.setIoStatusList(pairs);
    return push;
}

QByteArray qint32sLedDriverModule(std::initializer_list<qint32> values)
{
    return TestStreams::written([values](QDataStream& out) {
        for (qint32 value : values)
            out << value;
    });
}

QList<int> numbersOf(const QList<MyBvokIo*>& drivers)
{
    QList<int> numbers;
    for (const MyBvokIo* driver : drivers)
        numbers.append(driver->getIoNum());
    return numbers;
}

// Base block with parent 0x54000001, no child and built-in set.
const QByteArray BaseBlockLedDriverModule = QByteArray::fromHex("00000001" "54000001" "00000000" "01");

} // namespace

class TestLedDriverModule : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void newModule();
    void moduleFromRecord();
    void updatable_data();
    void updatable();
    void ioGetters_data();
    void ioGetters();
    void ioTypeIndex();
    void driverList();
    void setIoList();
    void nextFreeGroup_data();
    void nextFreeGroup();
    void statusUpdate();
    void statusUpdateSkips_data();
    void statusUpdateSkips();
    void statusQuery();
    void paramBlockBytes();
    void paramBlockRead_data();
    void paramBlockRead();
};

// Each case expects its own lines, whatever ran just before it.
void TestLedDriverModule::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestLedDriverModule::initTestCase()
{
    MyBvokIoStatus::registerMetaType();
}

void TestLedDriverModule::newModule()
{
    const MyVedalo01Module module(VedaloAdr, QVersionNumber(2, 1));

    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XVEDALO01);
    QCOMPARE(module.getRefName(), QStringLiteral("XVEDALO01"));
    QCOMPARE(module.getModuleName(), QStringLiteral("Module XVEDALO01"));
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/DaliIco"));
    QCOMPARE(MyVedalo01Module::getMenuIcon(), QStringLiteral(":/Icons/DaliIco"));
    QCOMPARE(MyVedalo01Module::getVirtualVersion(), QVersionNumber(255));
    QVERIFY(!module.isBaseIpModule());
    QCOMPARE(module.getNumberOfIo(), 0);
    QCOMPARE(module.getMaxNumberOfIo(), 64);
    QVERIFY(module.getIoList().isEmpty());
    QVERIFY(!module.getIo(0));
    QCOMPARE(module.getNextFreeGroup(), 1);
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());
}

void TestLedDriverModule::moduleFromRecord()
{
    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.absoluteAdr = qToLittleEndian(VedaloAdr);
    record.version = qToLittleEndian(quint16(3));
    std::memcpy(record.name, "Cove lights", 11);

    const MyVedalo01Module module(&record, nullptr);
    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XVEDALO01);
    QCOMPARE(module.getAbsoluteAdr(), VedaloAdr);
    QCOMPARE(module.getModuleName(), QStringLiteral("Cove lights"));
    QCOMPARE(module.getNumberOfIo(), 0);
    QVERIFY(module.isUpdatable());
}

void TestLedDriverModule::updatable_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("updatable");

    QTest::newRow("no version") << QVersionNumber() << true;
    QTest::newRow("1.0") << QVersionNumber(1, 0) << true;
    QTest::newRow("192") << QVersionNumber(192) << true;
    QTest::newRow("virtual 193") << QVersionNumber(193) << false;
    QTest::newRow("virtual 255") << MyVedalo01Module::getVirtualVersion() << false;
}

void TestLedDriverModule::updatable()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, updatable);

    const MyVedalo01Module module(VedaloAdr, version);
    QCOMPARE(module.isUpdatable(), updatable);
    QCOMPARE(module.isStm32Updatable(), updatable);
    QVERIFY(!module.isFtpUpdatable());
}

void TestLedDriverModule::ioGetters_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    // Position of the driver getIo(type, index) gives, -1 for none.
    QTest::addColumn<int>("expected");

    QTest::newRow("any 0") << 0 << 0 << 3 << 0;
    QTest::newRow("any 2") << 0 << 2 << 3 << 2;
    QTest::newRow("any 3") << 0 << 3 << 3 << -1;
    QTest::newRow("any -1") << 0 << -1 << 3 << -1;
    QTest::newRow("driver 1") << 42 << 1 << 3 << 1;
    QTest::newRow("driver 3") << 42 << 3 << 3 << -1;
    QTest::newRow("dimmer type") << 3 << 0 << 0 << -1;
    QTest::newRow("DALI type") << 29 << 1 << 0 << -1;
}

void TestLedDriverModule::ioGetters()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(int, expected);

    MyVedalo01Module module(VedaloAdr, QVersionNumber(2));
    // Numbers are whatever the creator gave; positions count for the getters.
    const QList<MyBvokIo*> drivers {addDriver(module, 7, 0x2A000001), addDriver(module, 3, 0x2A000002),
                                    addDriver(module, 9, 0x2A000003)};

    QCOMPARE(module.getNumberOfIo(), 3);
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeIo(type)), count);
    QBaseIo* io = module.getIo(QBaseIoDefs::TypeIo(type), index);
    QCOMPARE(io, expected < 0 ? nullptr : drivers.at(expected));
    const bool inRange = index >= 0 && index < 3;
    QCOMPARE(module.getIo(index), inRange ? drivers.at(index) : nullptr);
    QCOMPARE(module.getOutIo(index), module.getIo(index));
    QVERIFY(!module.getInIo(index));
}

void TestLedDriverModule::ioTypeIndex()
{
    MyVedalo01Module module(VedaloAdr, QVersionNumber(2));
    MyVedalo01Module other(VedaloAdr + 1, QVersionNumber(2));
    addDriver(module, 0, 0x2A000001);
    MyBvokIo* second = addDriver(module, 1, 0x2A000002);
    MyBvokIo* foreign = addDriver(other, 0, 0x2A000003);
    const QTorIo relay(nullptr, 0);

    QCOMPARE(module.getIoTypeIndex(second), 1);
    QCOMPARE(module.getIoTypeIndex(foreign), -1);
    QCOMPARE(module.getIoTypeIndex(nullptr), -1);
    QTest::ignoreMessage(QtDebugMsg, "Type of Io not handled in MyVedalo01Module 1");
    QCOMPARE(module.getIoTypeIndex(&relay), -1);
}

void TestLedDriverModule::driverList()
{
    MyVedalo01Module module(VedaloAdr, QVersionNumber(2));
    MyVedalo01Module other(VedaloAdr + 1, QVersionNumber(2));
    MyBvokIo* first = addDriver(module, 4, 0x2A000010);
    MyBvokIo* second = addDriver(module, 2, 0x2A000020);
    MyBvokIo* twin = addDriver(module, 6, 0x2A000020);
    MyBvokIo* foreign = addDriver(other, 0, 0x2A000030);

    // A driver held already, or none, is not added again.
    module.addBvokIo(first);
    module.addBvokIo(nullptr);
    QCOMPARE(module.getIoList(), (QList<MyBvokIo*> {first, second, twin}));
    QCOMPARE(numbersOf(module.getIoList()), (QList<int> {4, 2, 6}));

    QCOMPARE(module.getBvokioByAddress(0x2A000010), first);
    QCOMPARE(module.getBvokioByAddress(0x2A000020), second);
    QVERIFY(!module.getBvokioByAddress(0x2A000030));

    module.deleteBvokIo(foreign);
    module.deleteBvokIo(nullptr);
    QCOMPARE(module.getNumberOfIo(), 3);
    QCOMPARE(other.getIoList(), QList<MyBvokIo*> {foreign});

    module.deleteBvokIo(second);
    QCOMPARE(module.getIoList(), (QList<MyBvokIo*> {first, twin}));
    QCOMPARE(numbersOf(module.getIoList()), (QList<int> {4, 6}));
    QCOMPARE(module.getBvokioByAddress(0x2A000020), twin);
}

void TestLedDriverModule::setIoList()
{
    MyVedalo01Module module(VedaloAdr, QVersionNumber(2));
    MyBvokIo* dropped = addDriver(module, 0, 0x2A000001);
    auto* a = new MyBvokIo(&module, 5);
    auto* b = new MyBvokIo(&module, 9);
    auto* c = new MyBvokIo(&module, 2);

    module.setIoList({a, b, c});
    QCOMPARE(module.getIoList(), (QList<MyBvokIo*> {a, b, c}));
    QCOMPARE(numbersOf(module.getIoList()), (QList<int> {0, 1, 2}));
    QCOMPARE(module.getIoTypeIndex(c), 2);
    QCOMPARE(module.getIoTypeIndex(dropped), -1);

    // The driver left out belongs to the caller now.
    QCOMPARE(int(dropped->getIoNum()), 0);
    delete dropped;
}

void TestLedDriverModule::nextFreeGroup_data()
{
    QTest::addColumn<QList<quint64>>("masks");
    QTest::addColumn<int>("expected");

    const quint64 first40 = (quint64(1) << 40) - 1;
    const quint64 first63 = (quint64(1) << 63) - 1;
    QTest::newRow("one driver, no group") << QList<quint64> {0} << 1;
    QTest::newRow("group 1 used") << QList<quint64> {0x1} << 2;
    QTest::newRow("gap at group 3") << QList<quint64> {0x3, 0x18} << 3;
    QTest::newRow("groups 1 to 40 over two drivers")
        << QList<quint64> {first40 & 0xFFFFF, first40 & ~quint64(0xFFFFF)} << 41;
    QTest::newRow("group 64 alone") << QList<quint64> {quint64(1) << 63} << 1;
    QTest::newRow("groups 1 to 63") << QList<quint64> {first63} << 0;
    QTest::newRow("all 64") << QList<quint64> {~quint64(0)} << 0;
    QTest::newRow("63 only free") << QList<quint64> {first63 & ~(quint64(1) << 62)} << 63;
}

void TestLedDriverModule::nextFreeGroup()
{
    QFETCH(QList<quint64>, masks);
    QFETCH(int, expected);

    MyVedalo01Module module(VedaloAdr, QVersionNumber(2));
    for (int i = 0; i < masks.size(); ++i)
        addDriver(module, i, 0x2A000000 + quint32(i), masks.at(i));
    QCOMPARE(module.getNextFreeGroup(), expected);
}

void TestLedDriverModule::statusUpdate()
{
    MyVedalo01Module module(VedaloAdr, QVersionNumber(2));
    addDriver(module, 0, 0x2A000001);
    MyBvokIo* second = addDriver(module, 1, 0x2A000002);
    module.setIoList({module.getIoList().at(0), second});
    second->setIoNum(12);
    module.setAway(true);

    // The answer names the driver by its I/O number, not its position.
    const QVariant half = bvokValue(50, 1);
    MyStatusData changed = module.updateStatus(makePushLedDriverModule(VedaloAdr, 42, {qMakePair(1, half)}));
    QVERIFY(!module.isAway());
    QCOMPARE(changed, makePushLedDriverModule(VedaloAdr, 42, {qMakePair(12, half)}));
    QVERIFY(second->getStatus() == bvokStatus(50, 1));

    // Found but unchanged: type and address stay set, the list is empty.
    changed = module.updateStatus(makePushLedDriverModule(VedaloAdr, 0, {qMakePair(1, half)}));
    QCOMPARE(int(changed.getType()), 0);
    QCOMPARE(changed.getAdrAbsolue(), VedaloAdr);
    QVERIFY(changed.getIoStatusList().isEmpty());

    // A value of another type is refused by the driver.
    QTest::ignoreMessage(QtDebugMsg, "Bad status type");
    changed = module.updateStatus(makePushLedDriverModule(VedaloAdr, 42, {qMakePair(0, QVariant(50))}));
    QVERIFY(changed.getIoStatusList().isEmpty());
    QVERIFY(!module.getIo(0)->isInitialStatusReceived());
}

void TestLedDriverModule::statusUpdateSkips_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("away");

    QTest::newRow("index beyond the list") << VedaloAdr << 42 << 2 << false;
    QTest::newRow("negative index") << VedaloAdr << 0 << -1 << false;
    QTest::newRow("dimmer type") << VedaloAdr << 3 << 0 << false;
    QTest::newRow("another module") << VedaloAdr + 1 << 42 << 0 << true;
}

void TestLedDriverModule::statusUpdateSkips()
{
    QFETCH(quint32, address);
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(bool, away);

    MyVedalo01Module module(VedaloAdr, QVersionNumber(2));
    addDriver(module, 0, 0x2A000001);
    addDriver(module, 1, 0x2A000002);
    module.setAway(true);
    if (away)
        QTest::ignoreMessage(QtWarningMsg, "Wrong absolute address, abort");
    QCOMPARE(module.updateStatus(makePushLedDriverModule(address, type, {qMakePair(index, bvokValue(20))})), MyStatusData());
    QCOMPARE(module.isAway(), away);
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());
}

void TestLedDriverModule::statusQuery()
{
    MyVedalo01Module module(VedaloAdr, QVersionNumber(2));
    addDriver(module, 0, 0x2A000001);
    addDriver(module, 5, 0x2A000002);
    addDriver(module, 6, 0x2A000003);
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), MyStatusData());

    const QVariant full = bvokValue(100);
    const QVariant dim = bvokValue(10, 1);
    module.updateStatus(makePushLedDriverModule(VedaloAdr, 42, {qMakePair(2, dim), qMakePair(1, full)}));

    const MyStatusData expected = makePushLedDriverModule(VedaloAdr, 42, {qMakePair(5, full), qMakePair(6, dim)});
    QCOMPARE(module.getStatus(MyZvEnum::StatusAll), expected);
    QCOMPARE(module.getStatus(MyZvEnum::StatusOutputs), expected);
    QCOMPARE(module.getStatus(MyZvEnum::StatusInputs), MyStatusData());
    QCOMPARE(module.getStatus(MyZvEnum::StatusType(9)), MyStatusData());
}

void TestLedDriverModule::paramBlockBytes()
{
    MyVedalo01Module module(VedaloAdr, QVersionNumber(2));
    // The drivers are kept as master-table input records, not here.
    addDriver(module, 0, 0x2A000001);
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }).toHex(),
             QByteArray("00000001" "00000001" "00000000" "00000000" "00"));
}

void TestLedDriverModule::paramBlockRead_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    QTest::newRow("version 1") << qint32sLedDriverModule({1}) + BaseBlockLedDriverModule << QString() << true << ok;
    QTest::newRow("version 2") << qint32sLedDriverModule({2}) + BaseBlockLedDriverModule << "MyVedalo01Module: Unexpected version, unable to read param"
                               << false << int(QDataStream::ReadCorruptData);
    QTest::newRow("version 0") << qint32sLedDriverModule({0}) + BaseBlockLedDriverModule << "MyVedalo01Module: Unexpected version, unable to read param"
                               << false << int(QDataStream::ReadCorruptData);
    QTest::newRow("unreadable") << QByteArray("\x00\x00", 2) << "MyVedalo01Module : Unable to deSerializeParam version"
                                << false << int(QDataStream::ReadPastEnd);
}

void TestLedDriverModule::paramBlockRead()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    MyVedalo01Module module(VedaloAdr, QVersionNumber(2));
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    QCOMPARE(module.getParentModule().first, baseRead ? 0x54000001u : 0u);
    QCOMPARE(module.getBuiltIn(), baseRead);
    if (baseRead)
        QVERIFY(in.atEnd());
}

AMBERVAULT_TEST_APPLESS(TestLedDriverModule)
#include "tst_leddrivermodule.moc"
