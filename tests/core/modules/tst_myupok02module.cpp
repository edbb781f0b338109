/*
 * Builds a MyUpok02Module on the stack in each test and compares what its getters, status calls
 * and parameter stream give back. The tests share no module, so they do not depend on each other's
 * order; only the meta type registration has to come first, and QtTest runs that slot before the
 * others. One reference record serves both the setter checks and the stream checks, where the data
 * slot turns it into bytes and the test slot expects those bytes to restore an equal record.
 */
#include "core/modules/ip/myupok02module.h"
#include "core/status/mystatusdata.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

// The module type fills the top byte and the serial, 0x55 here, the lower 24 bits. Casting to
// quint32 before the shift keeps it unsigned, so a type code of 0x80 or more could not run into a
// sign bit.
const quint32 AdrMyUpok02Test = (quint32(QBaseModuleDefs::XUPOK02) << 24) | 0x000055;

// Differs from a new module's record in DHCP, which is off here, and in its services, so a
// comparison shows whether the record was really taken over.
MyParamXupok xupokMyUpok02Test()
{
    MyEthCfg cfg;
    cfg.setDhcpEnabled(false);
    cfg.setDns(QHostAddress(QStringLiteral("9.9.9.9")));
    MyParamXupok param;
    param.setEthCfg(cfg);
    param.setServiceOptions(MyParamXupok::ServicePlainWireUdp | MyParamXupok::ServiceConfigWss);
    return param;
}

} // namespace

// The network master: its record, what it answers for I/Os and status, its
// parameter block.
class TestMyUpok02Module : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newModule();
    void noIos();
    void status();
    void osVersion();
    void paramBlock_data();
    void paramBlock();
};

void TestMyUpok02Module::initTestCase()
{
    MyStatusData::registerMetaType();
}

void TestMyUpok02Module::newModule()
{
    MyUpok02Module module(AdrMyUpok02Test, QVersionNumber(2, 1));
    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XUPOK02);
    // Only services that ask for a login: no PlainWire over UDP at first.
    QCOMPARE(int(module.getXupokParam().getServiceOptions()), 0x14);
    QVERIFY(module.getXupokParam().getEthCfg().isDhcpEnabled());
    // The Ethernet settings are the ones inside the record; replacing the record further down
    // changes both getters together.
    QCOMPARE(module.getModuleEthCfg(), module.getXupokParam().getEthCfg());
    QCOMPARE(module.getMainBusType(), QBaseModule::BusTypeEthernet);
    QVERIFY(module.isCloudCapable());
    QVERIFY(module.isBaseIpModule());
    QVERIFY(module.isUpdatable());
    QVERIFY(module.isFtpUpdatable());
    QVERIFY(!module.isStm32Updatable());
    QVERIFY(!module.isTcpUpdatable());
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/Upok01IcoOn"));
    QCOMPARE(MyUpok02Module::getMenuIcon(), QStringLiteral(":/Icons/Upok01IcoOn"));
    QCOMPARE(MyUpok02Module::getVirtualVersion(), QVersionNumber(255));

    module.setXupokParam(xupokMyUpok02Test());
    QCOMPARE(module.getXupokParam(), xupokMyUpok02Test());
    QCOMPARE(module.getModuleEthCfg(), xupokMyUpok02Test().getEthCfg());
    // The reference writes straight into the module's record. Setting options replaces the earlier
    // two instead of adding to them, so exactly 0x40 is left.
    module.getXupokParamRef().setServiceOptions(MyParamXupok::ServiceDhcpServer);
    QCOMPARE(int(module.getXupokParam().getServiceOptions()), 0x40);
}

void TestMyUpok02Module::noIos()
{
    MyUpok02Module module(AdrMyUpok02Test, QVersionNumber(2));
    QCOMPARE(module.getNumberOfIo(), 0);
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeVirtualCloudIo), 0);
    QCOMPARE(module.getIo(0), nullptr);
    QCOMPARE(module.getIo(QBaseIoDefs::TypeVirtualCloudIo, 0), nullptr);
    // Minus one means not found, since 0 would be a valid index.
    QCOMPARE(module.getIoTypeIndex(nullptr), -1);
}

void TestMyUpok02Module::status()
{
    MyUpok02Module module(AdrMyUpok02Test, QVersionNumber(2));
    // An empty list yields a default record here instead of an out-of-range access. That would
    // look like a cloud state never received, so the list size is checked separately.
    const auto cloudOf = [](const MyStatusData& data) {
        return data.getIoStatusList().value(0).second.value<MyCloudStatus>();
    };

    // The cloud record is listed whether or not one was received.
    for (const MyZvEnum::StatusType type : {MyZvEnum::StatusAll, MyZvEnum::StatusModule102}) {
        const MyStatusData data = module.getStatus(type);
        QCOMPARE(data.getAdrAbsolue(), AdrMyUpok02Test);
        QCOMPARE(data.getType(), QBaseIoDefs::TypeUnknown);
        QCOMPARE(data.getIoStatusList().size(), 1);
        // The cloud record belongs to no I/O, so it is listed under -1.
        QCOMPARE(data.getIoStatusList().first().first, -1);
        QCOMPARE(cloudOf(data), MyCloudStatus());
    }
    // Kinds without data for this module answer with a wholly default status, without even the
    // module's address.
    for (const MyZvEnum::StatusType type : {MyZvEnum::StatusInputs, MyZvEnum::StatusOutputs, MyZvEnum::StatusModule104})
        QCOMPARE(module.getStatus(type), MyStatusData());

    MyCloudStatus cloud;
    cloud.setRegistered(true);
    module.setCloudStatus(cloud);
    QCOMPARE(cloudOf(module.getStatus(MyZvEnum::StatusAll)), cloud);

    // Pushes only mark the module present: the cloud state comes another way.
    MyStatusData push;
    // The pushed cloud record is a default one and so differs from the registered one stored
    // above. Had the push been applied, the last comparison would fail.
    push.setAdrAbsolue(AdrMyUpok02Test);
    push.setIoStatusList({{255, QVariant::fromValue(MyCloudStatus())}});
    module.setAway(true);
    QCOMPARE(module.updateStatus(push), MyStatusData());
    QVERIFY(!module.isAway());
    QCOMPARE(module.getCloudStatus(), cloud);
}

void TestMyUpok02Module::osVersion()
{
    MyUpok02Module module(AdrMyUpok02Test, QVersionNumber(2));
    module.setOsVersion(QVersionNumber(3, 4));
    QCOMPARE(module.getOsVersion(), QVersionNumber(3, 4));
    QCOMPARE(module.getVersion(), QVersionNumber(3, 4));
    // A null version is ignored, so the last known one stays.
    module.setOsVersion(QVersionNumber());
    QCOMPARE(module.getOsVersion(), QVersionNumber(3, 4));
}

// An empty warning means that none is expected. The two flags tell which parts of the block must
// reach the module, and the status is how the stream must end.
void TestMyUpok02Module::paramBlock_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("recordRead");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    // IP module block, then the QBaseModule block of a built-in module.
    const QByteArray base = QByteArray::fromHex("00000001" "00000001" "00000000" "00000000" "01");
    const QByteArray record = TestStreams::streamed(xupokMyUpok02Test());
    // Just the leading four bytes change, so the length still fits and the record fails on its
    // version, not on missing data.
    QByteArray damaged = TestStreams::streamed(xupokMyUpok02Test());
    damaged.replace(0, 4, QByteArray::fromHex("00000007"));

    QTest::newRow("version 3") << QByteArray::fromHex("00000003") + record + base << QString() << true << true
                               << int(QDataStream::Ok);
    // Version 2 carries no record, so the module keeps its default one.
    QTest::newRow("version 2") << QByteArray::fromHex("00000002") + base << QString() << false << true
                               << int(QDataStream::Ok);
    // The base block itself starts with 00000001, which is first taken for the version. The stream
    // then has to go back, so that the same four bytes are read again as part of the base block.
    QTest::newRow("version 1: base block only")
        << base << QStringLiteral("MyUpok02Module::deSerializeParam : unhandled old version. Rollback.") << false
        << true << int(QDataStream::Ok);
    QTest::newRow("version 4") << QByteArray::fromHex("00000004") + record + base
                               << QStringLiteral("MyUpok02Module: Unexpected version, unable to read param") << false
                               << false << int(QDataStream::ReadCorruptData);
    // A failed record also stops the base block from being read, although its bytes are intact.
    QTest::newRow("record of unknown version")
        << QByteArray::fromHex("00000003") + damaged + base
        << QStringLiteral("MyUpok02Module : Unable to deSerializeParam data") << false << false
        << int(QDataStream::ReadCorruptData);
    QTest::newRow("record cut short") << QByteArray::fromHex("00000003") + record.left(9)
                                      << QStringLiteral("MyUpok02Module : Unable to deSerializeParam data") << false
                                      << false << int(QDataStream::ReadPastEnd);
    // One byte is too short for the four-byte version. This ends as corrupt data, while the cut
    // record above ends as read past end.
    QTest::newRow("no version") << QByteArray::fromHex("00")
                                << QStringLiteral("MyUpok02Module : Unable to deSerializeParam version") << false
                                << false << int(QDataStream::ReadCorruptData);
}

void TestMyUpok02Module::paramBlock()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, recordRead);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    MyUpok02Module module(AdrMyUpok02Test, QVersionNumber(2));
    // Taken before reading, to prove that a refused block leaves the record as it was.
    const MyParamXupok defaults = module.getXupokParam();
    // QtTest fails a test whose announced message never comes, so this is set up before the read
    // and skipped for rows without a warning.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);
    QCOMPARE(int(in.status()), status);
    QCOMPARE(module.getXupokParam(), recordRead ? xupokMyUpok02Test() : defaults);
    QCOMPARE(module.getBuiltIn(), baseRead);
    if (baseRead)
        QVERIFY(in.atEnd());

    // Writing produces version 3, so the older blocks would not come back byte for byte.
    if (recordRead) {
        const QByteArray written =
            TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); });
        QCOMPARE(written, block);
    }
}

AMBERVAULT_TEST_APPLESS(TestMyUpok02Module)
#include "tst_myupok02module.moc"
