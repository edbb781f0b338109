#include "core/foundation/mydatetime.h"
#include "core/io/myvirtualcloudio.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/modules/ip/myupok02module.h"
#include "core/status/mystatusdata.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const quint32 AdrMyBaseIpModule = (quint32(QBaseModuleDefs::XUPOK02) << 24) | 0x000321;

MyEthServiceItem serviceMyBaseIpModule(MyEthServiceItem::EnumService kind, quint16 port)
{
    MyEthServiceItem item;
    item.setService(kind);
    item.setProtocol(MyEthServiceItem::ProtocolTcp);
    item.setPort(port);
    item.setIpAddress(QHostAddress(QStringLiteral("192.168.1.9")));
    return item;
}

} // namespace

// The base of the network modules, through the network master and the XJERV04
// (the smallest classes that build on it).
class TestMyBaseIpModule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void newModule();
    void cloudStatus();
    void updateStatus();
    void boardIds_data();
    void boardIds();
    void boardIdsOutsideTable();
    void comparisonAndCopy();
    void ipServices();
    void paramBlock_data();
    void paramBlock();
};

void TestMyBaseIpModule::initTestCase()
{
    MyStatusData::registerMetaType();
}

void TestMyBaseIpModule::cleanup()
{
    MyDateTime::clearFixed();
}

void TestMyBaseIpModule::newModule()
{
    MyJerv04Module master(0x54000010, QVersionNumber(14));
    const QBaseIo* cloud = master.getIo(0);
    QVERIFY(dynamic_cast<const MyVirtualCloudIo*>(cloud));
    QCOMPARE(cloud->getQBaseIoType(), QBaseIoDefs::TypeVirtualCloudIo);
    QCOMPARE(cloud->getIoName(), QStringLiteral("Cloud"));
    QCOMPARE(cloud->getIconOff(), QStringLiteral(":/PrgIcons/EarthTangoIco"));
    QCOMPARE(cloud->getIconOn(), QStringLiteral(":/PrgIcons/EarthTangoIco"));
    QCOMPARE(cloud->getModule(), &master);

    MyUpok02Module module(AdrMyBaseIpModule, QVersionNumber(3));
    QVERIFY(module.isBaseIpModule());
    QVERIFY(module.isCloudCapable());
    QCOMPARE(module.getCurrentIp().ip(), QHostAddress(QHostAddress::AnyIPv4));
    QVERIFY(module.getIpServices().isEmpty());
    QCOMPARE(module.getUpdateStatusTime().toMSecsSinceEpoch(), qint64(0));
    QVERIFY(!module.isConnected());
}

void TestMyBaseIpModule::cloudStatus()
{
    MyUpok02Module module(AdrMyBaseIpModule, QVersionNumber(3));
    MyCloudStatus status;
    status.setRegistered(true);
    status.setServer(QByteArrayLiteral("cloud.zorvanis.com"));
    // The first record counts even when it equals the default one.
    QVERIFY(module.setCloudStatus(MyCloudStatus()));
    QVERIFY(module.setCloudStatus(status));
    QVERIFY(!module.setCloudStatus(status));
    QCOMPARE(module.getCloudStatus(), status);
}

void TestMyBaseIpModule::updateStatus()
{
    MyDateTime::setFixed(QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
    MyUpok02Module module(AdrMyBaseIpModule, QVersionNumber(3));
    QSignalSpy spy(&module, &MyBaseIpModule::newUpdateStatus);

    const QByteArray withNul("Done\0garbage", 12);
    module.setUpdateStatus(withNul);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.takeFirst().at(0).toString(), QStringLiteral("Done"));
    QCOMPARE(module.getUpdateStatus(), withNul);
    QCOMPARE(module.getUpdateStatusTime(), QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));

    // Texts from the network come as they are: no NUL takes all bytes, and
    // markup is neither interpreted nor stripped here.
    module.setUpdateStatus(QByteArrayLiteral("<b>Up</b> \xc3\xa0 jour"));
    QCOMPARE(spy.takeFirst().at(0).toString(), QStringLiteral("<b>Up</b> \u00e0 jour"));

    const QDateTime later(QDate(2024, 3, 2), QTime(8, 30), Qt::UTC);
    module.setUpdateStatusTime(later);
    QCOMPARE(module.getUpdateStatusTime(), later);
    QCOMPARE(module.getUpdateStatus(), QByteArrayLiteral("<b>Up</b> \xc3\xa0 jour"));
}

void TestMyBaseIpModule::boardIds_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("type");
    const QList<QPair<int, int>> table{{1, 82},  {2, 43},  {3, 44},  {4, 45},  {5, 72},   {7, 49},
                                       {8, 83},  {9, 50},  {10, 55}, {11, 56}, {12, 85},  {13, 58},
                                       {14, 62}, {15, 84}, {16, 93}, {17, 98}, {18, 103}, {19, 104},
                                       {20, 107}, {21, 108}, {22, 109}, {23, 110}};
    for (const auto& row : table)
        QTest::addRow("board %d", row.first) << row.first << row.second;
}

void TestMyBaseIpModule::boardIds()
{
    QFETCH(int, board);
    QFETCH(int, type);
    QCOMPARE(int(MyBaseIpModule::getModTypeFromMacType(MyZvEnum::MacBoardId(board))), type);
    QCOMPARE(int(MyBaseIpModule::getMacTypeFromModType(QBaseModuleDefs::ModuleType(type))), board);
}

void TestMyBaseIpModule::boardIdsOutsideTable()
{
    for (const int board : {0, 6, 24, 255})
        QCOMPARE(MyBaseIpModule::getModTypeFromMacType(MyZvEnum::MacBoardId(board)), QBaseModuleDefs::NO_MODULE_TYPE);
    QCOMPARE(MyBaseIpModule::getMacTypeFromModType(QBaseModuleDefs::ModuleType(9)), MyZvEnum::MacBoardUnknown);
    QCOMPARE(MyBaseIpModule::getMacTypeFromModType(QBaseModuleDefs::NO_MODULE_TYPE), MyZvEnum::MacBoardUnknown);
}

void TestMyBaseIpModule::comparisonAndCopy()
{
    MyUpok02Module first(AdrMyBaseIpModule, QVersionNumber(3));
    MyUpok02Module second(AdrMyBaseIpModule + 1, QVersionNumber(4));
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("10.0.0.5")));
    entry.setNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
    first.setCurrentIp(entry);
    second.setCurrentIp(entry);
    first.setGateway(QHostAddress(QStringLiteral("10.0.0.1")));
    second.setGateway(QHostAddress(QStringLiteral("10.0.0.254")));
    first.setIpv6(QHostAddress(QStringLiteral("fe80::1")));
    QVERIFY(first == second);

    second.setDhcpState(true);
    QVERIFY(first != second);
    second.setDhcpState(false);
    first.setIpService(serviceMyBaseIpModule(MyEthServiceItem::ServiceKind2, 80));
    QVERIFY(first != second);
    second.setIpService(serviceMyBaseIpModule(MyEthServiceItem::ServiceKind2, 80));
    QVERIFY(first == second);
    MyCloudStatus cloud;
    cloud.setConnected(true);
    first.setCloudStatus(cloud);
    QVERIFY(first != second);

    MyUpok02Module target(AdrMyBaseIpModule + 2, QVersionNumber(5));
    first.setConnected(true);
    first.setDhcpState(true);
    first.setUpdateStatus(QByteArrayLiteral("Running"));
    first.setUpdateStatusTime(QDateTime::fromMSecsSinceEpoch(123456, Qt::UTC));
    target = first;
    QCOMPARE(target.getCurrentIp(), entry);
    QCOMPARE(target.getGateway(), QHostAddress(QStringLiteral("10.0.0.1")));
    QVERIFY(target.getDhcpState());
    QVERIFY(target.isConnected());
    QCOMPARE(target.getIpServices(), first.getIpServices());
    QCOMPARE(target.getUpdateStatus(), QByteArrayLiteral("Running"));
    QCOMPARE(target.getUpdateStatusTime().toMSecsSinceEpoch(), qint64(123456));
    // Identity, the other addresses and the cloud state stay the target's.
    QCOMPARE(target.getAbsoluteAdr(), AdrMyBaseIpModule + 2);
    QCOMPARE(target.getIpv6(), QHostAddress());
    QCOMPARE(target.getCloudStatus(), MyCloudStatus());
}

void TestMyBaseIpModule::ipServices()
{
    MyUpok02Module module(AdrMyBaseIpModule, QVersionNumber(3));
    const MyEthServiceItem web = serviceMyBaseIpModule(MyEthServiceItem::ServiceKind1, 80);
    const MyEthServiceItem ssh = serviceMyBaseIpModule(MyEthServiceItem::ServiceKind3, 22);
    const MyEthServiceItem web2 = serviceMyBaseIpModule(MyEthServiceItem::ServiceKind1, 8080);

    QCOMPARE(module.getIpService(MyEthServiceItem::ServiceKind1), MyEthServiceItem());
    module.setIpService(web);
    module.setIpService(ssh);
    module.setIpService(web);
    QCOMPARE(module.getIpServices(), (QList<MyEthServiceItem>{ssh, web}));
    module.setIpService(web2);
    QCOMPARE(module.getIpServices(), (QList<MyEthServiceItem>{ssh, web, web2}));
    QCOMPARE(module.getIpService(MyEthServiceItem::ServiceKind1), web);
    QCOMPARE(module.getIpService(MyEthServiceItem::ServiceKind3), ssh);
}

void TestMyBaseIpModule::paramBlock_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    // QBaseModule block: version 1, parent 0x54000001, no child, built in.
    const QByteArray base = QByteArray::fromHex("00000001" "54000001" "00000000" "01");
    QTest::newRow("version 1") << QByteArray::fromHex("00000001") + base << QString() << true
                               << int(QDataStream::Ok);
    QTest::newRow("version 2") << QByteArray::fromHex("00000002") + base
                               << QStringLiteral("Unexpected version, unable to read param") << false
                               << int(QDataStream::ReadCorruptData);
    QTest::newRow("short") << QByteArray::fromHex("0000")
                           << QStringLiteral("MyBaseIpModule : Unable to deSerializeParam version") << false
                           << int(QDataStream::ReadPastEnd);
}

void TestMyBaseIpModule::paramBlock()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    MyUpok02Module module(AdrMyBaseIpModule, QVersionNumber(3));
    const QByteArray written =
        TestStreams::written([&module](QDataStream& out) { module.MyBaseIpModule::serializeParam(out); });
    QCOMPARE(written, QByteArray::fromHex("00000001" "00000001" "00000000" "00000000" "00"));

    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module.MyBaseIpModule::deSerializeParam(in);
    QCOMPARE(int(in.status()), status);
    QCOMPARE(module.getParentModule().first, baseRead ? 0x54000001u : 0u);
    QCOMPARE(module.getBuiltIn(), baseRead);
}

AMBERVAULT_TEST_APPLESS(TestMyBaseIpModule)
#include "tst_mybaseipmodule.moc"
