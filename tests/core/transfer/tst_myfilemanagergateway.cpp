/*
 * Sends files end to end inside one process: a MyFileManagerClient plays the program, MyTreatComPc
 * carries its frames to a FakeMaster, and the master relays the data to a MyFileManagerServer that
 * plays the device. init() builds the settings, the master and an open session in that order,
 * newClient() wires a client to them, and the tests then judge the outcome from m_finished, the
 * master's gatewayDoneCount() and the file on disk. startChecks() works differently: it calls a
 * MyFileManagerGateway directly and looks at the frame it emits. Most results arrive through
 * signals, so the tests wait with the event loop running before they compare.
 */
#include "core/com/mytreatcompc.h"
#include "core/foundation/qinisettings.h"
#include "core/transfer/myfilemanagerclient.h"
#include "core/transfer/myfilemanagergateway.h"
#include "core/transfer/myfilemanagerserver.h"
#include "support/fakemaster.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QtTest>

#include <memory>

namespace {

using E = MyFrameDecEnum;

// Upper bound in milliseconds for the polled waits. It has to stay above the 3000 given to the
// master and the client, otherwise a test would give up before their own timeouts had produced a
// result.
constexpr int WaitGatewayTest = 10000;
constexpr quint32 DeviceGatewayTest = 0x55000005; // a touch screen behind the master

} // namespace

// A program's send to a device behind the fake master, relayed by the gateway.
class TestMyFileManagerGateway : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startChecks();
    void relayGivesTheSameFile();
    void deviceRefusal_data();
    void deviceRefusal();
    void deviceUnreachable();
    void secondProgramConnectionClosed();

private:
    // Names a file in m_dir, the folder given to the master's enableFileTransfer().
    // deviceRefusal() uses m_root instead precisely because it lies outside that folder.
    QString path(const QString& name) const { return m_dir->path() + QLatin1Char('/') + name; }
    MyFileManagerClient* newClient();

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QIniSettings> m_settings;
    std::unique_ptr<FakeMaster> m_master;
    std::unique_ptr<MyTreatComPc> m_manager;
    // One entry for each finished signal of a client from newClient(): "1 " for a success with no
    // message, "0 some text" for a failure. The size therefore also shows a client that finishes
    // twice.
    QStringList m_finished;
};

void TestMyFileManagerGateway::initTestCase()
{
    // Sends QStandardPaths to its test locations, so a run does not touch the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    MyFrameDec::registerMetaType();
}

void TestMyFileManagerGateway::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    m_dir = std::make_unique<QTemporaryDir>();
    QDir().mkpath(m_root->path() + "/prog");
    // The roots are set before QIniSettings is constructed, so the object starts out on the
    // temporary folders.
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    m_settings = std::make_unique<QIniSettings>();
    m_master = std::make_unique<FakeMaster>();
    QVERIFY(m_master->listen());
    m_master->enableFileTransfer(m_dir->path());
    m_master->setTransferTimings(3000, 3000, 200);
    m_manager = std::make_unique<MyTreatComPc>(*m_settings, nullptr);
    MyZvComDevice device;
    device.setUrl(m_master->tcpUrl(), MyZvComDevice::TargetLan, true);
    QVERIFY(m_manager->joinUrl(device));
    // joinUrl() returns before the session is open. The tests send frames at once, so init() has
    // to wait here; if it fails, QtTest skips the test function.
    QTRY_COMPARE_WITH_TIMEOUT(m_manager->getSessionState(), MyZvFtdi::SessionOpened, WaitGatewayTest);
    m_finished.clear();
}

void TestMyFileManagerGateway::cleanup()
{
    // Teardown runs against the order of construction: the manager goes before the master it talks
    // to and before the settings it was built from. The short qWait() runs the event loop, so
    // deferred deletions and late socket events are handled while the settings and folders still
    // exist.
    m_manager.reset();
    m_master.reset();
    QTest::qWait(10);
    m_settings.reset();
    QIniSettings::setTestRoots(QString(), QString());
    m_dir.reset();
    m_root.reset();
}

// Joins a client to the session in both directions: its newFrame goes out through the manager, and
// the manager's transfertFrame comes back to cb_treatFrame. Call it before startSend(), or the
// frames and the result would have no receiver.
MyFileManagerClient* TestMyFileManagerGateway::newClient()
{
    auto* client = new MyFileManagerClient(m_manager.get(), 0);
    client->setWaitInterval(3000);
    MyTreatComPc* manager = m_manager.get();
    connect(client, &MyFileManagerClient::newFrame, manager, [manager](QSharedPointer<MyFrameDec> frame) {
        manager->sendFrame(*frame, MyTreatComPc::defaultNoRetry());
    });
    connect(manager, &MyTreatComPc::transfertFrame, client,
            QOverload<MyFrameDec>::of(&MyFileManagerClient::cb_treatFrame));
    // The relay's port is known only once the master listens for the transfer, so it reaches the
    // client through this signal and not through startSend().
    connect(m_master.get(), &FakeMaster::transferListening, client, &MyFileManagerClient::setServerPort);
    // arg() prints the bool as 1 or 0, and the space stays even when the message is empty, hence
    // the "1 " expected by the tests.
    connect(client, &MyFileManagerClient::finished, this,
            [this](bool success, QString message) { m_finished << QStringLiteral("%1 %2").arg(success).arg(message); });
    return client;
}

// Shows that a refused startGateway() emits no frame and that an accepted one emits exactly one.
// No event loop runs in between, so the accepted call returns true without waiting for a
// connection to its URL.
void TestMyFileManagerGateway::startChecks()
{
    MyFileManagerGateway gateway;
    QSignalSpy frames(&gateway, &MyFileManagerGateway::newFrame);
    QTest::ignoreMessage(QtWarningMsg, "startGateway fails : Invalid URL provided !");
    QVERIFY(!gateway.startGateway(1, E::TXRX_MASTER, 3, QByteArray(16, 'm'), QUrl(), "p", {}));
    QTest::ignoreMessage(QtWarningMsg, "startGateway fails : No remote file provided !");
    QVERIFY(!gateway.startGateway(1, E::TXRX_MASTER, 3, QByteArray(16, 'm'), QUrl("ws://127.0.0.1:1"), QString(), {}));
    QVERIFY(!gateway.startGateway(1, E::TXRX_PC, 3, QByteArray(16, 'm'), QUrl("ws://127.0.0.1:1"), "p", {}));
    QCOMPARE(frames.count(), 0);

    QVERIFY(gateway.startGateway(DeviceGatewayTest, E::TXRX_MASTER, 3, QByteArray(16, 'm'),
                                 QUrl("ws://127.0.0.1:1"), "p", {}));
    QCOMPARE(frames.count(), 1);
    const auto request = frames.at(0).at(0).value<QSharedPointer<MyFrameDec>>();
    // The four bytes after the first two are the device address 0x55000005, most significant byte
    // first.
    QCOMPARE(request->getFrame(E::FORMAT_RAW).left(7).toHex(), QByteArray("bd0c550000051f"));
    QCOMPARE(gateway.getRxAdress(), DeviceGatewayTest);
}

void TestMyFileManagerGateway::relayGivesTheSameFile()
{
    const QUrl deviceUrl = m_master->addTransferDevice(DeviceGatewayTest);
    QSignalSpy deviceDone(m_master->transferDevice(DeviceGatewayTest), &MyFileManagerServer::finished);
    // The bytes are i * 7 cut to 8 bits, for example 259 becomes 3 at i = 37. All 256 values
    // occur, so zeros and bytes above 127 cross the relay too.
    QByteArray content;
    for (int i = 0; i < 30000; ++i)
        content.append(char(i * 7));
    QFile source(path("wallpaper.png"));
    QVERIFY(source.open(QIODevice::ReadWrite));
    source.write(content);
    // Writing leaves the position at the end of the file; the client must be handed the source at
    // its first byte.
    source.seek(0);
    // A QPointer becomes null if the client is destroyed elsewhere, which would turn the explicit
    // delete below into a no-op.
    QPointer<MyFileManagerClient> client = newClient();
    QVERIFY(client->startSend(m_master->tcpUrl(), E::FILE_WALLPAPER, DeviceGatewayTest, E::TXRX_PC, deviceUrl,
                              path("device-wallpaper.png"), &source));
    QTRY_COMPARE_WITH_TIMEOUT(m_finished.size(), 1, WaitGatewayTest);
    QCOMPARE(m_finished, QStringList{QStringLiteral("1 ")});
    // The device reports its end separately from the client, so it gets its own wait before the
    // stored file is read.
    QTRY_COMPARE_WITH_TIMEOUT(deviceDone.count(), 1, WaitGatewayTest);
    QCOMPARE(deviceDone.at(0).at(0).value<MyFileManagerServer::MyFileManagerServerFinishCode>(),
             MyFileManagerServer::FinishOk);
    QFile stored(path("device-wallpaper.png"));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QVERIFY(stored.readAll() == content);
    // The owner deletes the client: its connection ends and so does the relay.
    delete client;
    QTRY_COMPARE_WITH_TIMEOUT(m_master->gatewayDoneCount(), 1, WaitGatewayTest);
    // Leaves time for a second end of the relay to show up, which the repeated comparison would
    // catch.
    QTest::qWait(100);
    QCOMPARE(m_master->gatewayDoneCount(), 1);
}

void TestMyFileManagerGateway::deviceRefusal_data()
{
    QTest::addColumn<bool>("silent");
    QTest::newRow("refuses") << false;
    QTest::newRow("never answers") << true;
}

// A device that refuses and one that stays silent must look the same to the program: one failure
// with the same text, one end of the relay, and no file at the target.
void TestMyFileManagerGateway::deviceRefusal()
{
    QFETCH(bool, silent);
    const QUrl deviceUrl = m_master->addTransferDevice(DeviceGatewayTest, silent);
    QFile source(path("wallpaper.png"));
    QVERIFY(source.open(QIODevice::ReadWrite));
    source.write("picture");
    source.seek(0);
    MyFileManagerClient* client = newClient();
    // Outside the device's white list, so a device that answers refuses.
    QVERIFY(client->startSend(m_master->tcpUrl(), E::FILE_WALLPAPER, DeviceGatewayTest, E::TXRX_PC, deviceUrl,
                              m_root->path() + "/wallpaper.png", &source));
    QTRY_COMPARE_WITH_TIMEOUT(m_finished.size(), 1, WaitGatewayTest);
    QTest::qWait(300);
    QCOMPARE(m_finished, QStringList{QStringLiteral("0 Remote host reject transfert request")});
    QCOMPARE(m_master->gatewayDoneCount(), 1);
    QVERIFY(!QFile::exists(m_root->path() + "/wallpaper.png"));
}

// The device accepts but its file service cannot be reached: the relay aborts
// with two refusals ("Error:Gateway abort", then the socket's text) and ends once.
void TestMyFileManagerGateway::deviceUnreachable()
{
    m_master->addTransferDevice(DeviceGatewayTest);
    QTcpServer closed;
    // Port 0 lets the system pick a free port. It is read before close(), because serverPort()
    // returns 0 afterwards; once closed, connections to it are refused.
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const QUrl nowhere(QStringLiteral("ws://127.0.0.1:%1").arg(closed.serverPort()));
    closed.close();
    QStringList refusals;
    connect(m_master.get(), &FakeMaster::frameReceived, this, [](const FakeMasterFrame&) {});
    QFile source(path("wallpaper.png"));
    QVERIFY(source.open(QIODevice::ReadWrite));
    source.write("picture");
    source.seek(0);
    MyFileManagerClient* client = newClient();
    connect(m_manager.get(), &MyTreatComPc::transfertFrame, this, [&refusals](MyFrameDec frame) {
        // The text sits between one leading and one trailing byte, so more than 2 bytes are needed
        // to hold any. "Error:Gateway abort" has 19 characters and comes from 21 bytes of data.
        if (frame.getCommand() == E::CONACK && frame.getConstData().size() > 2)
            refusals << QString::fromLatin1(frame.getConstData().mid(1, frame.getConstData().size() - 2));
    });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Error occured on gateway \\(MASTER --> DEVICE\\) "));
    QVERIFY(client->startSend(m_master->tcpUrl(), E::FILE_WALLPAPER, DeviceGatewayTest, E::TXRX_PC, nowhere,
                              path("device-wallpaper.png"), &source));
    QTRY_COMPARE_WITH_TIMEOUT(refusals.size(), 2, WaitGatewayTest);
    QTest::qWait(200);
    QCOMPARE(refusals.first(), QStringLiteral("Error:Gateway abort"));
    // Two refusals reach the client, yet it must report its failure once.
    QCOMPARE(m_finished, QStringList{QStringLiteral("0 Remote host reject transfert request")});
    QCOMPARE(m_master->gatewayDoneCount(), 1);
}

// The relay serves one program connection. A second is closed with a reason, and that must not end
// the relay for the first.
void TestMyFileManagerGateway::secondProgramConnectionClosed()
{
    const QUrl deviceUrl = m_master->addTransferDevice(DeviceGatewayTest);
    quint16 relayPort = 0;
    connect(m_master.get(), &FakeMaster::transferListening, this, [&relayPort](quint16 port) { relayPort = port; });
    QFile source(path("wallpaper.png"));
    QVERIFY(source.open(QIODevice::ReadWrite));
    source.write(QByteArray(20000, 'w'));
    source.seek(0);
    // This client has to stay alive while the second socket tries, since deleting it is what ends
    // the relay.
    QPointer<MyFileManagerClient> client = newClient();
    QVERIFY(client->startSend(m_master->tcpUrl(), E::FILE_WALLPAPER, DeviceGatewayTest, E::TXRX_PC, deviceUrl,
                              path("device-wallpaper.png"), &source));
    QTRY_COMPARE_WITH_TIMEOUT(m_finished.size(), 1, WaitGatewayTest);
    QCOMPARE(m_finished.first(), QStringLiteral("1 "));
    QVERIFY(relayPort != 0);
    QWebSocket second;
    second.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(relayPort)));
    QTRY_COMPARE_WITH_TIMEOUT(second.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated, WaitGatewayTest);
    QCOMPARE(second.closeReason(), QStringLiteral("Too much client connected"));
    QCOMPARE(m_master->gatewayDoneCount(), 0);
    delete client;
    QTRY_COMPARE_WITH_TIMEOUT(m_master->gatewayDoneCount(), 1, WaitGatewayTest);
}

AMBERVAULT_TEST_GUILESS(TestMyFileManagerGateway)
#include "tst_myfilemanagergateway.moc"
