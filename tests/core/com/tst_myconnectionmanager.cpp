#include "core/com/myconnectionmanager.h"
#include "core/com/myframedec.h"
#include "support/fakemaster.h"
#include "support/testmain.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

class TstMyConnectionManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newManager();
    void forwards();
    void sendRefused_data();
    void sendRefused();
    void sendOnOpenedSession();
    void closedAfterBadPasswordAsksForCredentials_data();
    void closedAfterBadPasswordAsksForCredentials();
    void stateChangeLogged();
    void blockedSignalsUnblocked();
    void setComDeviceRefusedWhileConnected();
    void receivedFramesRelayed();
    void destructorDisconnects();
};

namespace {

constexpr int TimeoutConnectionManagerTest = 10000;
const QByteArray AskVersionConnectionManagerTest("\x02" "A50122C8" "\x03");

MyZvComDevice deviceForConnectionManagerTest(const QUrl& url)
{
    MyZvComDevice device;
    device.setUrl(url, MyZvComDevice::TargetLan, true);
    return device;
}

bool openConnectionManager(MyConnectionManager& manager, const FakeMaster& master)
{
    if (!manager.connectPort(deviceForConnectionManagerTest(master.tcpUrl())))
        return false;
    QSignalSpy states(&manager, &MyConnectionManager::connectStateChanged);
    for (int i = 0; i < 100 && manager.getSessionState() != MyZvFtdi::SessionOpened; ++i)
        states.wait(100);
    return manager.getSessionState() == MyZvFtdi::SessionOpened;
}

} // namespace

void TstMyConnectionManager::initTestCase()
{
    MyFrameDec::registerMetaType();
}

void TstMyConnectionManager::newManager()
{
    MyConnectionManager manager;
    QVERIFY(manager.sessionForTest());
    QCOMPARE(manager.sessionForTest()->parent(), nullptr);
    QCOMPARE(manager.isConnected(), false);
    QCOMPARE(manager.getSessionState(), MyZvFtdi::SessionClosed);
    QCOMPARE(manager.getSessionLastError(), MyZvFtdi::SessionUndefined);
    QCOMPARE(manager.getSessionLastMessage(), QString());
    QCOMPARE(manager.getMaxFrameLength(), MyZvFtdi::DefaultMaxBufferLen);
}

void TstMyConnectionManager::forwards()
{
    MyConnectionManager manager;
    MyZvComDevice device = deviceForConnectionManagerTest(QUrl(QStringLiteral("tcp://192.168.1.20:17481")));
    device.setSerial(0x54000123);
    device.setModType(MyZvComDevice::MODXJERV04);
    QVERIFY(manager.setComDevice(device));
    QCOMPARE(manager.getComDevice(), device);
    QCOMPARE(manager.getUrl(false), QUrl(QStringLiteral("tcp://192.168.1.20:17481")));
    QCOMPARE(manager.getUrl(true), device.getUrl(true));
    manager.setComDeviceSerial(0x54000456);
    manager.setComDeviceVersion(QVersionNumber(2, 31));
    QCOMPARE(manager.getComDevice().getSerial(), quint32(0x54000456));
    QCOMPARE(manager.getComDevice().getVersion(), QVersionNumber(2, 31));
    manager.sessionForTest()->setMaxBufferLen(512);
    QCOMPARE(manager.getMaxFrameLength(), quint16(512));

    QSignalSpy states(&manager, &MyConnectionManager::connectStateChanged);
    manager.disconnectPort(QStringLiteral("INFO:reason:INFO"));
    QCOMPARE(states.size(), 1);
    QCOMPARE(manager.getSessionLastMessage(), QStringLiteral("INFO:reason:INFO"));
    const MyZvComDevice http = deviceForConnectionManagerTest(QUrl(QStringLiteral("http://127.0.0.1:1")));
    QTest::ignoreMessage(QtWarningMsg, "Connection scheme not handled: http://127.0.0.1:1");
    QCOMPARE(manager.connectPort(http), false);
}

void TstMyConnectionManager::sendRefused_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("state");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("warning");

    QTest::newRow("closed") << false << int(MyZvFtdi::SessionClosed) << AskVersionConnectionManagerTest
                            << QStringLiteral("Error while sending data. Com port not ready false SessionClosed");
    QTest::newRow("connected, waiting for the login")
        << true << int(MyZvFtdi::SessionWaitLogin) << AskVersionConnectionManagerTest
        << QStringLiteral("Error while sending data. Com port not ready true SessionWaitLogin");
    QTest::newRow("connected, bad password")
        << true << int(MyZvFtdi::SessionBadPsw) << AskVersionConnectionManagerTest
        << QStringLiteral("Error while sending data. Com port not ready true SessionBadPsw");
    QTest::newRow("opened, empty frame") << true << int(MyZvFtdi::SessionOpened) << QByteArray()
                                         << QStringLiteral("There is no data to send. Abort.");
}

void TstMyConnectionManager::sendRefused()
{
    QFETCH(bool, open);
    QFETCH(int, state);
    QFETCH(QByteArray, frame);
    QFETCH(QString, warning);

    FakeMaster master;
    QVERIFY(master.listen());
    MyConnectionManager manager;
    if (open) {
        QVERIFY(openConnectionManager(manager, master));
        manager.sessionForTest()->setStateForTest(MyZvFtdi::SessionState(state), MyZvFtdi::SessionUndefined,
                                                  QString());
        QVERIFY(manager.isConnected());
    }
    QSignalSpy states(&manager, &MyConnectionManager::connectStateChanged);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QCOMPARE(manager.sendFrame(frame), -1);
    QCOMPARE(states.size(), 0);
    QCOMPARE(manager.getSessionState(), MyZvFtdi::SessionState(state));
    QTest::qWait(100);
    QCOMPARE(master.received().size(), 0);
}

void TstMyConnectionManager::sendOnOpenedSession()
{
    FakeMaster master;
    QVERIFY(master.listen());
    MyConnectionManager manager;
    QVERIFY(openConnectionManager(manager, master));
    QCOMPARE(manager.sendFrame(AskVersionConnectionManagerTest), AskVersionConnectionManagerTest.size());
    QTRY_COMPARE_WITH_TIMEOUT(master.received().size(), 1, TimeoutConnectionManagerTest);
    QCOMPARE(master.received().first().item, AskVersionConnectionManagerTest);
}

void TstMyConnectionManager::closedAfterBadPasswordAsksForCredentials_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("lastError");
    QTest::addColumn<bool>("asked");

    QTest::newRow("closed after a bad password") << int(MyZvFtdi::SessionClosed) << int(MyZvFtdi::SessionBadPsw)
                                                 << true;
    QTest::newRow("closed after a TLS error") << int(MyZvFtdi::SessionClosed) << int(MyZvFtdi::SessionTlsError)
                                              << false;
    QTest::newRow("closed, no error") << int(MyZvFtdi::SessionClosed) << int(MyZvFtdi::SessionUndefined)
                                      << false;
    QTest::newRow("bad password, not closed") << int(MyZvFtdi::SessionBadPsw) << int(MyZvFtdi::SessionBadPsw)
                                              << false;
}

void TstMyConnectionManager::closedAfterBadPasswordAsksForCredentials()
{
    QFETCH(int, state);
    QFETCH(int, lastError);
    QFETCH(bool, asked);

    MyConnectionManager manager;
    QStringList order;
    connect(&manager, &MyConnectionManager::connectStateChanged, this,
            [&order] { order.append(QStringLiteral("state")); });
    connect(&manager, &MyConnectionManager::credentialsRequired, this,
            [&order] { order.append(QStringLiteral("credentials")); });
    QSignalSpy states(&manager, &MyConnectionManager::connectStateChanged);

    manager.sessionForTest()->setStateForTest(MyZvFtdi::SessionState(state), MyZvFtdi::SessionState(lastError),
                                              QStringLiteral("ERROR:Bad password:ERROR"));
    // The state change is relayed at once; credentials are asked from the event loop.
    QCOMPARE(order, QStringList{QStringLiteral("state")});
    QCOMPARE(states.first().at(0).toBool(), false);
    QCOMPARE(states.first().at(1).value<MyZvFtdi::SessionState>(), MyZvFtdi::SessionState(state));
    QCOMPARE(states.first().at(2).toString(), QStringLiteral("ERROR:Bad password:ERROR"));
    QCoreApplication::processEvents();
    QCOMPARE(order, asked ? (QStringList{QStringLiteral("state"), QStringLiteral("credentials")})
                          : QStringList{QStringLiteral("state")});
}

void TstMyConnectionManager::stateChangeLogged()
{
    MyConnectionManager manager;
    QTest::ignoreMessage(QtDebugMsg, "CMANAGER Connect : false SessionBadPsw INFO:x:INFO");
    manager.sessionForTest()->setStateForTest(MyZvFtdi::SessionBadPsw, MyZvFtdi::SessionBadPsw,
                                              QStringLiteral("INFO:x:INFO"));
    QTest::ignoreMessage(QtDebugMsg, "CMANAGER Connect : false SessionClosed ");
    QTest::ignoreMessage(QtDebugMsg, "Creds wanted");
    manager.sessionForTest()->setStateForTest(MyZvFtdi::SessionClosed, MyZvFtdi::SessionBadPsw, QString());
}

void TstMyConnectionManager::blockedSignalsUnblocked()
{
    MyConnectionManager manager;
    QSignalSpy states(&manager, &MyConnectionManager::connectStateChanged);
    manager.blockSignals(true);
    QTest::ignoreMessage(QtDebugMsg, "CMANAGER ENABLE SIG AGAIN");
    manager.sessionForTest()->setStateForTest(MyZvFtdi::SessionClosed, MyZvFtdi::SessionUndefined,
                                              QStringLiteral("INFO:closed:INFO"));
    QCOMPARE(manager.signalsBlocked(), false);
    QCOMPARE(states.size(), 1);
    QCOMPARE(states.first().at(2).toString(), QStringLiteral("INFO:closed:INFO"));
}

void TstMyConnectionManager::setComDeviceRefusedWhileConnected()
{
    FakeMaster master;
    QVERIFY(master.listen());
    MyConnectionManager manager;
    QVERIFY(openConnectionManager(manager, master));
    const MyZvComDevice held = manager.getComDevice();
    const MyZvComDevice other = deviceForConnectionManagerTest(QUrl(QStringLiteral("tcp://10.0.0.9:1")));
    QCOMPARE(manager.setComDevice(other), false);
    QCOMPARE(manager.getComDevice(), held);
}

void TstMyConnectionManager::receivedFramesRelayed()
{
    FakeMaster master;
    QVERIFY(master.listen());
    MyConnectionManager manager;
    QVERIFY(openConnectionManager(manager, master));
    QSignalSpy received(&manager, &MyConnectionManager::newFrame);
    QCOMPARE(manager.sendFrame(AskVersionConnectionManagerTest), AskVersionConnectionManagerTest.size());
    QTRY_VERIFY_WITH_TIMEOUT(manager.sessionForTest()->countFrame() == 2, TimeoutConnectionManagerTest);
    QVERIFY(!received.isEmpty());
    QCOMPARE(received.first().first().value<MyZvFtdi*>(), manager.sessionForTest());
}

void TstMyConnectionManager::destructorDisconnects()
{
    FakeMaster master;
    QVERIFY(master.listen());
    auto* manager = new MyConnectionManager;
    QVERIFY(openConnectionManager(*manager, master));
    QTRY_COMPARE_WITH_TIMEOUT(master.clientCount(), 1, TimeoutConnectionManagerTest);
    QPointer<MyZvFtdi> session(manager->sessionForTest());
    QSignalSpy states(manager, &MyConnectionManager::connectStateChanged);

    delete manager;
    QCOMPARE(states.size(), 1);
    QCOMPARE(states.first().at(0).toBool(), false);
    QCOMPARE(states.first().at(1).value<MyZvFtdi::SessionState>(), MyZvFtdi::SessionClosed);
    QCOMPARE(states.first().at(2).toString(), QStringLiteral("INFO:CONNECTION MANAGER DESTROYED:INFO"));
    // The session goes with the next turn of the event loop.
    QTRY_VERIFY_WITH_TIMEOUT(session.isNull(), TimeoutConnectionManagerTest);
    QTRY_COMPARE_WITH_TIMEOUT(master.clientCount(), 0, TimeoutConnectionManagerTest);
}

AMBERVAULT_TEST_GUILESS(TstMyConnectionManager)
#include "tst_myconnectionmanager.moc"
