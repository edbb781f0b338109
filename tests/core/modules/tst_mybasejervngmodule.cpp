#include "core/foundation/mymemorykeyring.h"
#include "core/modules/ip/myjerv02module.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/modules/ip/myjerv05module.h"
#include "core/status/mystatusdata.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

const quint32 AdrMyBaseJervNgModule = (quint32(QBaseModuleDefs::XJERV04) << 24) | 0x00BEEF;
const char PasswordMyBaseJervNgModule[] = "s3cr@t:pw";
const char WanPasswordMyBaseJervNgModule[] = "wan-Pa55";

MyParamPeriodicReset resetMyBaseJervNgModule()
{
    MyParamPeriodicReset reset;
    reset.setEnabled(true);
    reset.setInterval(2, MyParamPeriodicReset::GranularityDays);
    reset.setExecutionHour(QTime(4, 30));
    return reset;
}

MyParamXupok xupokMyBaseJervNgModule()
{
    MyEthCfg cfg;
    cfg.setDhcpEnabled(false);
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("192.168.7.20")));
    entry.setNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
    cfg.setIpAddress(entry);
    cfg.setGateway(QHostAddress(QStringLiteral("192.168.7.1")));
    MyParamXupok param;
    param.setEthCfg(cfg);
    param.setServiceOptions(MyParamXupok::ServiceConfigWss | MyParamXupok::ServiceConfigWssUpnp);
    return param;
}

// A port with a password in both URLs, a user name and an alias.
MyZvComDevice portMyBaseJervNgModule(bool saveCredentials)
{
    MyZvComDevice port;
    QUrl lan(QStringLiteral("wss://installer@192.168.7.20:17483"));
    lan.setPassword(QLatin1String(PasswordMyBaseJervNgModule), QUrl::DecodedMode);
    QUrl wan(QStringLiteral("wss://installer@home.example.net:27483"));
    wan.setPassword(QLatin1String(WanPasswordMyBaseJervNgModule), QUrl::DecodedMode);
    port.setUrl(lan, MyZvComDevice::TargetLan, true);
    port.setUrl(wan, MyZvComDevice::TargetWan, true);
    port.setSerial(AdrMyBaseJervNgModule);
    port.setModType(MyZvComDevice::MODXJERV04);
    port.setAlias(QStringLiteral("Home"));
    port.setSaveCredentials(saveCredentials);
    return port;
}

QString passwordMyBaseJervNgModule(const MyZvComDevice& port, MyZvComDevice::TargetUrl target)
{
    return port.getUrl(target, false).password(QUrl::FullyDecoded);
}

QByteArray writtenMyBaseJervNgModule(const QBaseModule& module)
{
    return TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); });
}

// Whether the bytes hold a piece of either password, as UTF-8 (URLs are
// streamed encoded) or as UTF-16 (texts).
bool holdsSecretMyBaseJervNgModule(const QByteArray& bytes)
{
    for (const char* piece : {"s3cr", "Pa55"}) {
        const QString text = QLatin1String(piece);
        QByteArray utf16;
        for (const QChar c : text)
            utf16 += QByteArray(1, char(c.unicode() >> 8)) + QByteArray(1, char(c.unicode() & 0xFF));
        if (bytes.contains(text.toUtf8()) || bytes.contains(utf16))
            return true;
    }
    return false;
}

} // namespace

// The new-generation master base: its records, the update-free facts of the
// family, its block of the module parameters, and the credentials that never
// reach the project file.
class TestMyBaseJervNgModule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newMasters_data();
    void newMasters();
    void records();
    void osVersion();
    void blockLayout();
    void blockHoldsNoPassword_data();
    void blockHoldsNoPassword();
    void credentialsThroughKeyring();
    void credentialsNotKept();
    void credentialsWithoutKeyring();
    void credentialsAnswerAfterModuleGone();
    void olderFileWithPasswords();
    void blockVersions_data();
    void blockVersions();
    void damagedBlockChangesNothing_data();
    void damagedBlockChangesNothing();
};

void TestMyBaseJervNgModule::initTestCase()
{
    MyStatusData::registerMetaType();
    MyParamPeriodicReset::registerMetaType();
}

void TestMyBaseJervNgModule::newMasters_data()
{
    QTest::addColumn<int>("type");
    QTest::addRow("XJERV02") << int(QBaseModuleDefs::XJERV02);
    QTest::addRow("XJERV04") << int(QBaseModuleDefs::XJERV04);
    QTest::addRow("XJERV05") << int(QBaseModuleDefs::XJERV05);
}

void TestMyBaseJervNgModule::newMasters()
{
    QFETCH(int, type);
    const quint32 adr = (quint32(type) << 24) | 0x10;
    std::unique_ptr<MyBaseJervNgModule> master;
    if (type == QBaseModuleDefs::XJERV02)
        master.reset(new MyJerv02Module(adr, QVersionNumber(14)));
    else if (type == QBaseModuleDefs::XJERV04)
        master.reset(new MyJerv04Module(adr, QVersionNumber(14)));
    else
        master.reset(new MyJerv05Module(adr, QVersionNumber(14)));

    QCOMPARE(int(master->getModuleType()), type);
    // Only the services that need a login: the integration service and the
    // configuration program, both over secure WebSocket; no UDP, no UPnP.
    QCOMPARE(int(master->getXupokParam().getServiceOptions()), 0x14);
    QVERIFY(master->getXupokParam().getEthCfg().isDhcpEnabled());
    QVERIFY(!master->isEnableForMemo());
    QCOMPARE(master->getMainBusType(), QBaseModule::BusTypeZvBusNg);
    QVERIFY(master->isCloudCapable());
    QVERIFY(master->isBaseIpModule());
    QVERIFY(master->isUpdatable());
    QVERIFY(master->isFtpUpdatable());
    QVERIFY(!master->isStm32Updatable());
    QVERIFY(!master->isTcpUpdatable());
    QCOMPARE(master->getPeriodicReset(), MyParamPeriodicReset());
    QVERIFY(!master->getPeriodicReset().getEnabled());
    QCOMPARE(master->getPeriodicReset().getExecutionHour(), QTime(3, 0));
    QCOMPARE(master->getAssociatedPort(), MyZvComDevice());
    QCOMPARE(MyBaseJervNgModule::getVirtualVersion(), QVersionNumber(255));
}

void TestMyBaseJervNgModule::records()
{
    MyJerv04Module master(AdrMyBaseJervNgModule, QVersionNumber(14));
    master.setXupokParam(xupokMyBaseJervNgModule());
    QCOMPARE(master.getXupokParam(), xupokMyBaseJervNgModule());
    QCOMPARE(master.getModuleEthCfg(), xupokMyBaseJervNgModule().getEthCfg());
    master.getXupokParamRef().setServiceOptions(MyParamXupok::ServicePlainWireWss);
    QCOMPARE(int(master.getXupokParam().getServiceOptions()), 0x04);

    master.setPeriodicReset(resetMyBaseJervNgModule());
    QCOMPARE(master.getPeriodicReset(), resetMyBaseJervNgModule());
    master.setAssociatedPort(portMyBaseJervNgModule(false));
    QCOMPARE(master.getAssociatedPort(), portMyBaseJervNgModule(false));
}

void TestMyBaseJervNgModule::osVersion()
{
    MyJerv04Module master(AdrMyBaseJervNgModule, QVersionNumber(13, 9, 9));
    QCOMPARE(master.getOsVersion(), QVersionNumber(13, 9, 9));
    master.setOsVersion(QVersionNumber(14, 0, 1));
    QCOMPARE(master.getVersion(), QVersionNumber(14, 0, 1));
    master.setOsVersion(QVersionNumber());
    QCOMPARE(master.getOsVersion(), QVersionNumber(14, 0, 1));
}

void TestMyBaseJervNgModule::blockLayout()
{
    MyJerv04Module master(AdrMyBaseJervNgModule, QVersionNumber(14));
    master.setPeriodicReset(resetMyBaseJervNgModule());
    master.setXupokParam(xupokMyBaseJervNgModule());
    master.setAssociatedPort(MyBaseJervNgModule::withoutPasswords(portMyBaseJervNgModule(false)));

    const QByteArray expected = TestStreams::written([](QDataStream& out) {
        out << qint32(2) << qint32(3) << resetMyBaseJervNgModule()
            << MyBaseJervNgModule::withoutPasswords(portMyBaseJervNgModule(false)) << xupokMyBaseJervNgModule()
            << qint32(1);
    }) + QByteArray::fromHex("00000001" "00000000" "00000000" "00");
    QTest::ignoreMessage(QtInfoMsg, "Password of MyBaseJervNgModule is been dropped!");
    QCOMPARE(writtenMyBaseJervNgModule(master), expected);
}

void TestMyBaseJervNgModule::blockHoldsNoPassword_data()
{
    QTest::addColumn<bool>("saveCredentials");
    QTest::newRow("keep credentials off") << false;
    QTest::newRow("keep credentials on") << true;
}

void TestMyBaseJervNgModule::blockHoldsNoPassword()
{
    QFETCH(bool, saveCredentials);
    MyJerv04Module master(AdrMyBaseJervNgModule, QVersionNumber(14));
    master.setPeriodicReset(resetMyBaseJervNgModule());
    master.setXupokParam(xupokMyBaseJervNgModule());
    master.setAssociatedPort(portMyBaseJervNgModule(saveCredentials));

    // The check itself finds a password written the plain way.
    QVERIFY(holdsSecretMyBaseJervNgModule(TestStreams::streamed(portMyBaseJervNgModule(saveCredentials))));

    QTest::ignoreMessage(QtInfoMsg, "Password of MyBaseJervNgModule is been dropped!");
    const QByteArray bytes = writtenMyBaseJervNgModule(master);
    QVERIFY(!holdsSecretMyBaseJervNgModule(bytes));
    QVERIFY(bytes.contains(QByteArrayLiteral("installer@192.168.7.20")));
    // The module itself keeps the passwords for this session.
    QCOMPARE(passwordMyBaseJervNgModule(master.getAssociatedPort(), MyZvComDevice::TargetLan),
             QLatin1String(PasswordMyBaseJervNgModule));

    // Everything else comes back.
    MyJerv04Module read(AdrMyBaseJervNgModule, QVersionNumber(14));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    read.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(read.getPeriodicReset(), resetMyBaseJervNgModule());
    QCOMPARE(read.getXupokParam(), xupokMyBaseJervNgModule());
    const MyZvComDevice port = read.getAssociatedPort();
    QCOMPARE(port, MyBaseJervNgModule::withoutPasswords(portMyBaseJervNgModule(saveCredentials)));
    QCOMPARE(port.getSaveCredentials(), saveCredentials);
    QVERIFY(!port.getCacheCredentials());
    QCOMPARE(port.getUrl(MyZvComDevice::TargetLan, false).userName(), QStringLiteral("installer"));
    QCOMPARE(port.getUrl(MyZvComDevice::TargetWan, false).host(), QStringLiteral("home.example.net"));
    QCOMPARE(port.getAlias(), QStringLiteral("Home"));
    QCOMPARE(port.getSerial(), AdrMyBaseJervNgModule);
    QVERIFY(passwordMyBaseJervNgModule(port, MyZvComDevice::TargetLan).isEmpty());
    QVERIFY(passwordMyBaseJervNgModule(port, MyZvComDevice::TargetWan).isEmpty());
    QTest::ignoreMessage(QtInfoMsg, "Password of MyBaseJervNgModule is been dropped!");
    QCOMPARE(writtenMyBaseJervNgModule(read), bytes);
}

void TestMyBaseJervNgModule::credentialsThroughKeyring()
{
    MyMemoryKeyring keyring;
    MyJerv04Module master(AdrMyBaseJervNgModule, QVersionNumber(14));
    master.setAssociatedPort(portMyBaseJervNgModule(true));
    QCOMPARE(master.getCredentialKey(MyZvComDevice::TargetLan), QStringLiteral("master-5400beef-lan"));
    QCOMPARE(master.getCredentialKey(MyZvComDevice::TargetWan), QStringLiteral("master-5400beef-wan"));

    master.storeCredentials(keyring);
    QCOMPARE(keyring.count(), 2);

    QTest::ignoreMessage(QtInfoMsg, "Password of MyBaseJervNgModule is been dropped!");
    const QByteArray bytes = writtenMyBaseJervNgModule(master);
    MyJerv04Module read(AdrMyBaseJervNgModule, QVersionNumber(14));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    read.deSerializeParam(in);

    // A project without the passwords in memory must not wipe the kept ones.
    read.storeCredentials(keyring);
    QCOMPARE(keyring.count(), 2);

    QList<MyKeyring::Result> answers;
    read.restoreCredentials(keyring, [&answers](MyKeyring::Result answer) { answers.append(answer); });
    QCOMPARE(answers, QList<MyKeyring::Result>{MyKeyring::ResultOk});
    const MyZvComDevice port = read.getAssociatedPort();
    QCOMPARE(passwordMyBaseJervNgModule(port, MyZvComDevice::TargetLan), QLatin1String(PasswordMyBaseJervNgModule));
    QCOMPARE(passwordMyBaseJervNgModule(port, MyZvComDevice::TargetWan),
             QLatin1String(WanPasswordMyBaseJervNgModule));
    QVERIFY(port.getCacheCredentials());
    QCOMPARE(port.getUrl(MyZvComDevice::TargetLan, false), master.getAssociatedPort().getUrl(MyZvComDevice::TargetLan, false));

    // Turning the option off removes what was kept.
    MyZvComDevice off = read.getAssociatedPort();
    off.setSaveCredentials(false);
    read.setAssociatedPort(off);
    read.storeCredentials(keyring);
    QCOMPARE(keyring.count(), 0);
}

void TestMyBaseJervNgModule::credentialsNotKept()
{
    MyMemoryKeyring keyring;
    keyring.writeSecret(QStringLiteral("master-5400beef-lan"), QStringLiteral("stale"));
    MyJerv04Module master(AdrMyBaseJervNgModule, QVersionNumber(14));
    MyZvComDevice port = portMyBaseJervNgModule(false);
    port.setUrl(QUrl(QStringLiteral("wss://installer@192.168.7.20:17483")), MyZvComDevice::TargetLan, true);
    master.setAssociatedPort(port);

    QList<MyKeyring::Result> answers;
    master.restoreCredentials(keyring, [&answers](MyKeyring::Result answer) { answers.append(answer); });
    QCOMPARE(answers, QList<MyKeyring::Result>{MyKeyring::ResultNotFound});
    QVERIFY(passwordMyBaseJervNgModule(master.getAssociatedPort(), MyZvComDevice::TargetLan).isEmpty());

    master.storeCredentials(keyring);
    QCOMPARE(keyring.count(), 0);
}

void TestMyBaseJervNgModule::credentialsWithoutKeyring()
{
    MyMemoryKeyring keyring;
    keyring.setAvailable(false);
    MyJerv04Module master(AdrMyBaseJervNgModule, QVersionNumber(14));
    MyZvComDevice port = MyBaseJervNgModule::withoutPasswords(portMyBaseJervNgModule(true));
    master.setAssociatedPort(port);

    // No keyring: the wait ends with the keyring's error and the user is
    // asked again.
    QList<MyKeyring::Result> answers;
    master.restoreCredentials(keyring, [&answers](MyKeyring::Result answer) { answers.append(answer); });
    QCOMPARE(answers, QList<MyKeyring::Result>{MyKeyring::ResultUnavailable});
    QCOMPARE(master.getAssociatedPort(), port);
    QVERIFY(!master.getAssociatedPort().getCacheCredentials());
}

void TestMyBaseJervNgModule::credentialsAnswerAfterModuleGone()
{
    // A keyring that answers later, from the event loop.
    class LateKeyring : public MyMemoryKeyring
    {
    public:
        QList<std::function<void()>> pending;
        void readSecret(const QString& key, const ReadDone& done) override
        {
            pending.append([this, key, done] { MyMemoryKeyring::readSecret(key, done); });
        }
    };

    LateKeyring keyring;
    auto master = std::make_unique<MyJerv04Module>(AdrMyBaseJervNgModule, QVersionNumber(14));
    master->setAssociatedPort(portMyBaseJervNgModule(true));
    master->storeCredentials(keyring);
    master->setAssociatedPort(MyBaseJervNgModule::withoutPasswords(portMyBaseJervNgModule(true)));

    QList<MyKeyring::Result> answers;
    master->restoreCredentials(keyring, [&answers](MyKeyring::Result answer) { answers.append(answer); });
    QCOMPARE(keyring.pending.size(), 2);
    QVERIFY(answers.isEmpty());
    keyring.pending.takeFirst()();
    QVERIFY(answers.isEmpty());
    master.reset();
    keyring.pending.takeFirst()();
    QCOMPARE(answers, QList<MyKeyring::Result>{MyKeyring::ResultNotFound});
}

void TestMyBaseJervNgModule::olderFileWithPasswords()
{
    // Older programs wrote the port as it was, passwords included.
    const QByteArray block = TestStreams::written([](QDataStream& out) {
        out << qint32(3) << resetMyBaseJervNgModule() << portMyBaseJervNgModule(true) << xupokMyBaseJervNgModule()
            << qint32(1);
    }) + QByteArray::fromHex("00000001" "00000000" "00000000" "00");
    MyJerv04Module master(AdrMyBaseJervNgModule, QVersionNumber(14));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    master.MyBaseJervNgModule::deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(master.getAssociatedPort().getCacheCredentials());
    QCOMPARE(passwordMyBaseJervNgModule(master.getAssociatedPort(), MyZvComDevice::TargetLan),
             QLatin1String(PasswordMyBaseJervNgModule));

    // Saved again, they move to the keyring and leave the file.
    MyMemoryKeyring keyring;
    master.storeCredentials(keyring);
    QCOMPARE(keyring.count(), 2);
    QTest::ignoreMessage(QtInfoMsg, "Password of MyBaseJervNgModule is been dropped!");
    QVERIFY(!holdsSecretMyBaseJervNgModule(writtenMyBaseJervNgModule(master)));
}

void TestMyBaseJervNgModule::blockVersions_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("resetRead");
    QTest::addColumn<bool>("portRead");
    QTest::addColumn<bool>("xupokRead");
    QTest::addColumn<bool>("baseRead");

    const QByteArray ipBlock =
        QByteArray::fromHex("00000001") + QByteArray::fromHex("00000001" "54000001" "00000000" "01");
    const MyZvComDevice port = MyBaseJervNgModule::withoutPasswords(portMyBaseJervNgModule(false));
    const auto block = [&](qint32 version, bool withPort, bool withXupok) {
        return TestStreams::written([&](QDataStream& out) {
                   out << version << resetMyBaseJervNgModule();
                   if (withPort)
                       out << port;
                   if (withXupok)
                       out << xupokMyBaseJervNgModule();
               })
            + ipBlock;
    };
    QTest::newRow("version 3") << block(3, true, true) << QString() << true << true << true << true;
    QTest::newRow("version 2") << block(2, true, false) << QString() << true << true << false << true;
    QTest::newRow("version 1") << block(1, false, false) << QString() << true << false << false << true;
    QTest::newRow("version 4") << block(4, true, true)
                               << QStringLiteral("MyBaseJervNgModule: Unexpected version, unable to read param")
                               << false << false << false << false;
    QTest::newRow("version 0") << block(0, true, true)
                               << QStringLiteral("MyBaseJervNgModule: Unexpected version, unable to read param")
                               << false << false << false << false;
    QTest::newRow("no version") << QByteArray::fromHex("000000")
                                << QStringLiteral("MyBaseJervNgModule : Unable to deSerializeParam version")
                                << false << false << false << false;
}

void TestMyBaseJervNgModule::blockVersions()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(bool, resetRead);
    QFETCH(bool, portRead);
    QFETCH(bool, xupokRead);
    QFETCH(bool, baseRead);

    MyJerv04Module master(AdrMyBaseJervNgModule, QVersionNumber(14));
    // What the project reader filled in from the master tables.
    MyParamXupok fromTables;
    fromTables.setServiceOptions(MyParamXupok::ServiceDhcpServer);
    master.getXupokParamRef() = fromTables;
    MyZvComDevice before;
    before.setAlias(QStringLiteral("before"));
    master.setAssociatedPort(before);

    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    master.MyBaseJervNgModule::deSerializeParam(in);

    QCOMPARE(master.getPeriodicReset() == resetMyBaseJervNgModule(), resetRead);
    if (portRead) {
        QCOMPARE(master.getAssociatedPort(), MyBaseJervNgModule::withoutPasswords(portMyBaseJervNgModule(false)));
    } else if (resetRead) {
        // A version-1 block gives a fresh port for this master.
        MyZvComDevice fresh;
        fresh.setSerial(AdrMyBaseJervNgModule);
        QCOMPARE(master.getAssociatedPort(), fresh);
    } else {
        QCOMPARE(master.getAssociatedPort(), before);
    }
    QCOMPARE(master.getXupokParam(), xupokRead ? xupokMyBaseJervNgModule() : fromTables);
    QCOMPARE(master.getParentModule().first, baseRead ? 0x54000001u : 0u);
    QCOMPARE(master.getBuiltIn(), baseRead);
    if (baseRead)
        QVERIFY(in.atEnd());
}

void TestMyBaseJervNgModule::damagedBlockChangesNothing_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");

    QByteArray portCut = TestStreams::written([](QDataStream& out) {
        out << qint32(3) << resetMyBaseJervNgModule() << portMyBaseJervNgModule(false);
    });
    portCut.chop(3);
    QTest::newRow("port record cut short") << portCut
                                           << QStringLiteral("MyBaseJervNgModule : Unable to deSerializeParam data");

    // Every field of the master's own block is whole; the nested block after it is not.
    MyJerv04Module written(AdrMyBaseJervNgModule, QVersionNumber(14));
    written.setPeriodicReset(resetMyBaseJervNgModule());
    written.setAssociatedPort(portMyBaseJervNgModule(false));
    written.setXupokParam(xupokMyBaseJervNgModule());
    QByteArray nestedCut =
        TestStreams::written([&written](QDataStream& out) { written.MyBaseJervNgModule::serializeParam(out); });
    nestedCut.chop(3);
    QTest::newRow("nested block cut short") << nestedCut << QString();
}

void TestMyBaseJervNgModule::damagedBlockChangesNothing()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    MyJerv04Module master(AdrMyBaseJervNgModule, QVersionNumber(14));
    const MyParamXupok options = master.getXupokParam();

    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    master.MyBaseJervNgModule::deSerializeParam(in);
    QVERIFY(in.status() != QDataStream::Ok);
    QCOMPARE(master.getPeriodicReset(), MyParamPeriodicReset());
    QCOMPARE(master.getAssociatedPort(), MyZvComDevice());
    QCOMPARE(master.getXupokParam(), options);
}

AMBERVAULT_TEST_APPLESS(TestMyBaseJervNgModule)
#include "tst_mybasejervngmodule.moc"
