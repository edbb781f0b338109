#include "core/com/myframedec.h"
#include "core/com/myqtclasscodec.h"
#include "core/com/myrxframe.h"
#include "core/com/myzvftdi.h"
#include "core/foundation/mydatetime.h"
#include "support/fakemaster.h"
#include "support/testloglines.h"
#include "support/testmain.h"

#include <QFile>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslSocket>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include "core/foundation/mylogrepeats.h"

#include <QtTest>

class TstMyZvFtdi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void newSessionIsClosed();
    void stateSequence_data();
    void stateSequence();
    void refusedConnection();
    void silentPeerGivesUp_data();
    void silentPeerGivesUp();
    void frameGoesOutAndAckComesBack_data();
    void frameGoesOutAndAckComesBack();
    void statusPushArrivesAsObject();
    void schemesRefused_data();
    void schemesRefused();
    void malformedUrlRefused();
    void userInfoNeverLogged();
    void secureWebSocket_data();
    void secureWebSocket();
    void tcpFraming_data();
    void tcpFraming();
    void webSocketMessageEndingInsideAnItem();
    void strayStxFloodLogsOnce();
    void dropLinesCountedOverTime_data();
    void dropLinesCountedOverTime();
    void floodQueueStaysBoundedAndLosesNothing_data();
    void floodQueueStaysBoundedAndLosesNothing();
    void disconnectPortCloses();
    void disconnectPortWhenClosedSignalsAgain();
    void deviceRefusedWhileConnected();
    void connectPortClearsTheQueue();
    void sendWithoutLinkWritesNothing();
    void versionText();
};

namespace {

constexpr int TimeoutZvFtdiTest = 10000;

MyZvComDevice deviceForZvFtdiTest(const QUrl& url)
{
    MyZvComDevice device;
    device.setUrl(url, MyZvComDevice::TargetLan, true);
    return device;
}

QByteArray askVersionZvFtdiTest()
{
    MyFrameDec frame;
    frame.fillFrame(MyFrameDecEnum::SEND_MODE_1, MyFrameDecEnum::ACK_REQUESTED, MyFrameDecEnum::ADR_NONE,
                    MyFrameDecEnum::PRIORITY_1, MyFrameDecEnum::TXRX_PC_NETWORK, MyFrameDecEnum::TXRX_MASTER, 0, 0,
                    MyFrameDecEnum::COASKVERSION, QByteArray());
    return frame.getFrame(MyFrameDecEnum::FORMAT_STX_HEX_ETX);
}

QList<MyZvFtdi::SessionState> statesOfZvFtdiSpy(const QSignalSpy& spy)
{
    QList<MyZvFtdi::SessionState> states;
    for (const QList<QVariant>& arguments : spy)
        states.append(arguments.at(1).value<MyZvFtdi::SessionState>());
    return states;
}

QList<MyRxFrame> drainZvFtdi(MyZvFtdi& session)
{
    QList<MyRxFrame> items;
    while (session.countFrame() > 0)
        items.append(session.getNextFrame());
    return items;
}

QString tlsFixtureZvFtdi(const QString& name)
{
    return QFINDTESTDATA(QStringLiteral("../../data/tls/") + name);
}

// Opens a session to the fake master's TCP port.
bool openZvFtdiTcp(MyZvFtdi& session, const FakeMaster& master)
{
    if (!session.connectPort(deviceForZvFtdiTest(master.tcpUrl())))
        return false;
    QSignalSpy opened(&session, &MyZvFtdi::connectStateChanged);
    for (int i = 0; i < 100 && session.getSessionState() != MyZvFtdi::SessionOpened; ++i)
        opened.wait(100);
    return session.getSessionState() == MyZvFtdi::SessionOpened;
}

// Warnings seen while a test's own handler is installed.
QStringList* g_zvFtdiWarnings = nullptr;

void recordZvFtdiWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (g_zvFtdiWarnings && type == QtWarningMsg)
        g_zvFtdiWarnings->append(message);
}

} // namespace

// Each test counts its own repeated lines, whatever ran just before.
void TstMyZvFtdi::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TstMyZvFtdi::initTestCase()
{
    MyFrameDec::registerMetaType();
}

void TstMyZvFtdi::newSessionIsClosed()
{
    MyZvFtdi session;
    QCOMPARE(session.getSessionState(), MyZvFtdi::SessionClosed);
    QCOMPARE(session.getLastError(), MyZvFtdi::SessionUndefined);
    QCOMPARE(session.isConnected(), false);
    QCOMPARE(session.getLinkMode(), MyZvFtdi::LinkNone);
    QCOMPARE(session.getMaxBufferLen(), MyZvFtdi::DefaultMaxBufferLen);
    QCOMPARE(session.countFrame(), 0);
    QCOMPARE(session.getNextFrame().getType(), MyRxFrame::RxFrameNone);
}

void TstMyZvFtdi::stateSequence_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::newRow("tcp") << QStringLiteral("tcp");
    QTest::newRow("ws") << QStringLiteral("ws");
}

void TstMyZvFtdi::stateSequence()
{
    QFETCH(QString, scheme);
    FakeMaster master;
    QVERIFY(master.listen());
    MyZvFtdi session;
    QSignalSpy states(&session, &MyZvFtdi::connectStateChanged);
    const QUrl url = scheme == QLatin1String("tcp") ? master.tcpUrl() : master.wsUrl();

    QVERIFY(session.connectPort(deviceForZvFtdiTest(url)));
    QCOMPARE(session.getLinkMode(), MyZvFtdi::LinkEth);
    QTRY_COMPARE_WITH_TIMEOUT(states.size(), 2, TimeoutZvFtdiTest);
    QCOMPARE(statesOfZvFtdiSpy(states),
             (QList<MyZvFtdi::SessionState>{MyZvFtdi::SessionConnecting, MyZvFtdi::SessionOpened}));
    QCOMPARE(states.at(0).at(0).toBool(), false);
    QCOMPARE(states.at(1).at(0).toBool(), true);
    QCOMPARE(states.at(1).at(2).toString(),
             QStringLiteral("INFO:Connected to %1:INFO").arg(url.toString()));
    QVERIFY(session.isConnected());
    QTRY_COMPARE_WITH_TIMEOUT(master.clientCount(), 1, TimeoutZvFtdiTest);

    // The master drops the link: one change to Closed, with a message.
    master.closeAll();
    QTRY_COMPARE_WITH_TIMEOUT(states.size(), 3, TimeoutZvFtdiTest);
    QTest::qWait(200);
    QCOMPARE(states.size(), 3);
    QCOMPARE(states.at(2).at(0).toBool(), false);
    QCOMPARE(states.at(2).at(1).value<MyZvFtdi::SessionState>(), MyZvFtdi::SessionClosed);
    QVERIFY(states.at(2).at(2).toString().startsWith(QLatin1String("ERROR:")));
    QVERIFY(states.at(2).at(2).toString().endsWith(QLatin1String(":ERROR")));
    QCOMPARE(session.isConnected(), false);
    QCOMPARE(session.getLinkMode(), MyZvFtdi::LinkNone);
    QCOMPARE(session.getLastError(), MyZvFtdi::SessionClosed);
    QCOMPARE(session.send(askVersionZvFtdiTest()), qint64(0));
}

void TstMyZvFtdi::refusedConnection()
{
    quint16 port = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    MyZvFtdi session;
    QSignalSpy states(&session, &MyZvFtdi::connectStateChanged);
    QVERIFY(session.connectPort(deviceForZvFtdiTest(QUrl(QStringLiteral("tcp://127.0.0.1:%1").arg(port)))));
    QTRY_COMPARE_WITH_TIMEOUT(states.size(), 2, TimeoutZvFtdiTest);
    QTest::qWait(200);
    QCOMPARE(statesOfZvFtdiSpy(states),
             (QList<MyZvFtdi::SessionState>{MyZvFtdi::SessionConnecting, MyZvFtdi::SessionClosed}));
    QVERIFY(states.at(1).at(2).toString().startsWith(QLatin1String("ERROR:")));
    QCOMPARE(session.getLastMessage(), states.at(1).at(2).toString());
    QCOMPARE(session.getLastError(), MyZvFtdi::SessionClosed);
    QCOMPARE(session.getLinkMode(), MyZvFtdi::LinkNone);
}

void TstMyZvFtdi::silentPeerGivesUp_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::newRow("WebSocket upgrade never answered") << QStringLiteral("ws");
    QTest::newRow("TLS handshake never answered") << QStringLiteral("wss");
}

// A peer that takes the TCP connection and then says nothing.
void TstMyZvFtdi::silentPeerGivesUp()
{
    QFETCH(QString, scheme);
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    MyZvFtdi session;
    session.setConnectTimeoutMs(200);
    QSignalSpy states(&session, &MyZvFtdi::connectStateChanged);
    const QString url = QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(silent.serverPort());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("lost: ERROR:No answer from ")));
    QVERIFY(session.connectPort(deviceForZvFtdiTest(QUrl(url))));
    QTRY_COMPARE_WITH_TIMEOUT(states.size(), 2, TimeoutZvFtdiTest);
    QVERIFY(silent.hasPendingConnections() || silent.waitForNewConnection(0));
    QCOMPARE(statesOfZvFtdiSpy(states),
             (QList<MyZvFtdi::SessionState>{MyZvFtdi::SessionConnecting, MyZvFtdi::SessionClosed}));
    QCOMPARE(states.at(1).at(2).toString(),
             QStringLiteral("ERROR:No answer from %1 within 200 ms, connection given up:ERROR").arg(url));
    QCOMPARE(session.getLastError(), MyZvFtdi::SessionClosed);
    QCOMPARE(session.getLinkMode(), MyZvFtdi::LinkNone);
    QVERIFY(!session.isConnected());
}

void TstMyZvFtdi::frameGoesOutAndAckComesBack_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::newRow("tcp") << QStringLiteral("tcp");
    QTest::newRow("ws") << QStringLiteral("ws");
}

void TstMyZvFtdi::frameGoesOutAndAckComesBack()
{
    QFETCH(QString, scheme);
    FakeMaster master;
    QVERIFY(master.listen());
    MyZvFtdi session;
    QSignalSpy states(&session, &MyZvFtdi::connectStateChanged);
    QSignalSpy received(&session, &MyZvFtdi::newFrame);
    QVERIFY(session.connectPort(
        deviceForZvFtdiTest(scheme == QLatin1String("tcp") ? master.tcpUrl() : master.wsUrl())));
    QTRY_VERIFY_WITH_TIMEOUT(session.isConnected(), TimeoutZvFtdiTest);

    const QByteArray frame = askVersionZvFtdiTest();
    QCOMPARE(frame, QByteArray("\x02" "A50122C8" "\x03"));
    QCOMPARE(session.send(frame), qint64(frame.size()));
    QTRY_COMPARE_WITH_TIMEOUT(master.received().size(), 1, TimeoutZvFtdiTest);
    QCOMPARE(master.received().first().item, frame);
    QCOMPARE(master.receivedFrames().first().command, quint8(MyFrameDecEnum::COASKVERSION));

    // The acknowledge, then the answer.
    QTRY_COMPARE_WITH_TIMEOUT(session.countFrame(), 2, TimeoutZvFtdiTest);
    QVERIFY(!received.isEmpty());
    QCOMPARE(received.first().first().value<MyZvFtdi*>(), &session);
    const QList<MyRxFrame> items = drainZvFtdi(session);
    QCOMPARE(items.at(0).getType(), MyRxFrame::RxFrameZv);
    const MyFrameDec ack(items.at(0).getDataConst(), MyFrameDecEnum::FORMAT_STX_HEX_ETX);
    QVERIFY(ack.isValid());
    QCOMPARE(ack.getCommand(), MyFrameDecEnum::COACKN);
    QCOMPARE(ack.getRXType(), MyFrameDecEnum::TXRX_PC_NETWORK);
    QCOMPARE(ack.getTXType(), MyFrameDecEnum::TXRX_MASTER);
    const MyFrameDec version(items.at(1).getDataConst(), MyFrameDecEnum::FORMAT_STX_HEX_ETX);
    QCOMPARE(version.getCommand(), MyFrameDecEnum::COVERSION);
    QCOMPARE(version.getConstData(), QByteArray("PROG C 2.31"));
    QCOMPARE(items.at(0).getNumber(), quint64(1));
    QCOMPARE(items.at(1).getNumber(), quint64(2));
    QCOMPARE(session.getReceivedCount(), quint64(2));
    QCOMPARE(session.getSessionState(), MyZvFtdi::SessionOpened);
    QCOMPARE(states.size(), 2);
}

void TstMyZvFtdi::statusPushArrivesAsObject()
{
    FakeMaster master;
    QVERIFY(master.listen());
    MyStatusData status;
    status.setType(QBaseIoDefs::TypeIo(8));
    status.setAdrAbsolue(0x0C000042);
    status.appendStatusItem(qMakePair(1, QVariant(215)));
    master.setStatusPush(status);
    MyZvFtdi session;
    QVERIFY(session.connectPort(deviceForZvFtdiTest(master.wsUrl())));
    QTRY_VERIFY_WITH_TIMEOUT(session.isConnected(), TimeoutZvFtdiTest);

    MyFrameDec readState;
    readState.fillFrame(MyFrameDecEnum::SEND_MODE_1, MyFrameDecEnum::ACK_REQUESTED, MyFrameDecEnum::ADR_NONE,
                        MyFrameDecEnum::PRIORITY_1, MyFrameDecEnum::TXRX_PC_NETWORK, MyFrameDecEnum::TXRX_MASTER, 0,
                        0, MyFrameDecEnum::COREADSTATE, QByteArray());
    const QByteArray bytes = readState.getFrame(MyFrameDecEnum::FORMAT_STX_HEX_ETX);
    QCOMPARE(session.send(bytes), qint64(bytes.size()));
    QTRY_COMPARE_WITH_TIMEOUT(session.countFrame(), 2, TimeoutZvFtdiTest);
    QCOMPARE(session.getNextFrame().getType(), MyRxFrame::RxFrameZv);
    const MyRxFrame push = session.getNextFrame();
    QCOMPARE(push.getType(), MyRxFrame::RxFrameQtClass);
    const MyQtClassCodec codec(push.getDataConst(), MyQtClassCodec::FormatDataStream);
    QCOMPARE(codec.getSendClassName(), QStringLiteral("MyStatusData"));
    QCOMPARE(MyStatusData(codec.getData()), status);
}

void TstMyZvFtdi::schemesRefused_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("udp") << QStringLiteral("udp://127.0.0.1:17481");
    QTest::newRow("http") << QStringLiteral("http://127.0.0.1:17481");
    QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1:21");
}

void TstMyZvFtdi::schemesRefused()
{
    QFETCH(QString, url);
    MyZvFtdi session;
    QSignalSpy states(&session, &MyZvFtdi::connectStateChanged);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Connection scheme not handled: ") + url));
    QCOMPARE(session.connectPort(deviceForZvFtdiTest(QUrl(url))), false);
    QCOMPARE(session.getSessionState(), MyZvFtdi::SessionClosed);
    QCOMPARE(session.getLinkMode(), MyZvFtdi::LinkNone);
    QCOMPARE(states.size(), 0);
    // The port was taken; only the connection was not started.
    QCOMPARE(session.getUrl(false), QUrl(url));
}

void TstMyZvFtdi::malformedUrlRefused()
{
    MyZvFtdi session;
    MyZvComDevice device;
    device.setUrl(QUrl(QStringLiteral("tcp:relative")), MyZvComDevice::TargetLan, true);
    QSignalSpy states(&session, &MyZvFtdi::connectStateChanged);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Malformed URL:")));
    QCOMPARE(session.connectPort(device), false);
    QCOMPARE(session.getSessionState(), MyZvFtdi::SessionClosed);
    QCOMPARE(session.getLastMessage(), QStringLiteral("ERROR:Malformed URL:ERROR"));
    QCOMPARE(states.size(), 0);
}

void TstMyZvFtdi::userInfoNeverLogged()
{
    FakeMaster master;
    QVERIFY(master.listen());
    TestLog::Lines log;
    MyZvFtdi session;
    QSignalSpy states(&session, &MyZvFtdi::connectStateChanged);
    QVERIFY(session.connectPort(deviceForZvFtdiTest(
        QUrl(QStringLiteral("tcp://installer:s3cr3t@127.0.0.1:%1").arg(master.tcpPort())))));
    QTRY_VERIFY_WITH_TIMEOUT(session.isConnected(), TimeoutZvFtdiTest);
    session.disconnectPort(QStringLiteral("done"));
    for (const QString& line : log.lines()) {
        QVERIFY2(!line.contains(QLatin1String("s3cr3t")), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("installer")), qPrintable(line));
    }
    for (const QList<QVariant>& change : states)
        QVERIFY(!change.at(2).toString().contains(QLatin1String("s3cr3t")));
    // Kept in memory for the session's owner.
    QCOMPARE(session.getUrl(false).password(), QStringLiteral("s3cr3t"));
}

void TstMyZvFtdi::secureWebSocket_data()
{
    QTest::addColumn<bool>("trusted");
    QTest::newRow("trusted CA") << true;
    QTest::newRow("unknown CA") << false;
}

void TstMyZvFtdi::secureWebSocket()
{
    QFETCH(bool, trusted);
    if (!QSslSocket::supportsSsl())
        QSKIP("No TLS library");
    FakeMaster master;
    QVERIFY(master.listenSecure(tlsFixtureZvFtdi(QStringLiteral("server.crt")),
                                tlsFixtureZvFtdi(QStringLiteral("server.key"))));
    MyZvFtdi session;
    if (trusted) {
        QFile ca(tlsFixtureZvFtdi(QStringLiteral("ca.crt")));
        QVERIFY(ca.open(QIODevice::ReadOnly));
        session.setTrustedCaCertificates(QSslCertificate::fromDevice(&ca, QSsl::Pem));
        QCOMPARE(session.getTrustedCaCertificates().size(), 1);
    }
    QSignalSpy states(&session, &MyZvFtdi::connectStateChanged);
    QVERIFY(session.connectPort(deviceForZvFtdiTest(master.wssUrl())));
    QTRY_COMPARE_WITH_TIMEOUT(states.size(), 2, TimeoutZvFtdiTest);

    if (trusted) {
        QCOMPARE(statesOfZvFtdiSpy(states).last(), MyZvFtdi::SessionOpened);
        const QByteArray frame = askVersionZvFtdiTest();
        QCOMPARE(session.send(frame), qint64(frame.size()));
        QTRY_COMPARE_WITH_TIMEOUT(session.countFrame(), 2, TimeoutZvFtdiTest);
        QCOMPARE(master.received().first().item, frame);
        return;
    }
    QTest::qWait(200);
    QCOMPARE(states.size(), 2);
    QCOMPARE(statesOfZvFtdiSpy(states).last(), MyZvFtdi::SessionClosed);
    QCOMPARE(session.getLastError(), MyZvFtdi::SessionTlsError);
    const QString message = states.last().at(2).toString();
    QVERIFY2(message.startsWith(QLatin1String("ERROR:")) && message.size() > 12, qPrintable(message));
    QCOMPARE(session.isConnected(), false);
    QCOMPARE(session.send(askVersionZvFtdiTest()), qint64(0));
    QCOMPARE(master.received().size(), 0);
}

void TstMyZvFtdi::tcpFraming_data()
{
    QTest::addColumn<QList<QByteArray>>("writes");
    QTest::addColumn<int>("maxBufferLen"); // data bytes; 10 caps items at 56 characters
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QList<QByteArray>>("data");
    QTest::addColumn<QString>("warning");

    const QByteArray a("\x02" "A50122C8" "\x03");
    const QByteArray b("\x02" "9D00230C" "\x03");
    const QByteArray c("\x02" "BD01A0" "\x03");
    const int zv = MyRxFrame::RxFrameZv;

    QTest::newRow("one frame in three writes")
        << QList<QByteArray>{a.left(3), a.mid(3, 4), a.mid(7)} << int(MyZvFtdi::DefaultMaxBufferLen)
        << QList<int>{zv} << QList<QByteArray>{a} << QString();
    QTest::newRow("three frames in one write")
        << QList<QByteArray>{a + b + c} << int(MyZvFtdi::DefaultMaxBufferLen)
        << QList<int>{zv, zv, zv} << QList<QByteArray>{a, b, c} << QString();
    QTest::newRow("garbage between frames")
        << QList<QByteArray>{QByteArray("noise") + a + QByteArray("\x03junk\x03") + b + QByteArray("tail")}
        << int(MyZvFtdi::DefaultMaxBufferLen) << QList<int>{zv, zv} << QList<QByteArray>{a, b} << QString();
    QTest::newRow("frame cut short by the next STX")
        << QList<QByteArray>{QByteArray("\x02" "A501") + a} << int(MyZvFtdi::DefaultMaxBufferLen)
        << QList<int>{zv} << QList<QByteArray>{a}
        << QStringLiteral("Session: item cut short by the next STX, 5 bytes dropped");
    QTest::newRow("unterminated STX beyond the maximum")
        << QList<QByteArray>{QByteArray("\x02") + QByteArray(40, 'A'), QByteArray(40, 'B'), QByteArray(40, 'C') + a}
        << 10 << QList<int>{zv} << QList<QByteArray>{a}
        << QStringLiteral("Session: item longer than 56 bytes without ETX dropped");
    QTest::newRow("terminated frame beyond the maximum")
        << QList<QByteArray>{QByteArray("\x02") + QByteArray(70, 'A') + QByteArray("\x03") + b} << 10
        << QList<int>{zv} << QList<QByteArray>{b} << QStringLiteral("Session: item of 72 bytes longer than 56 dropped");
    QTest::newRow("information text and serialised object")
        << QList<QByteArray>{MyRxFrame::toWire(MyRxFrame::RxFrameInfo, "hello") + a
                             + MyRxFrame::toWire(MyRxFrame::RxFrameQtClass, QByteArray("\x00\x01\x02\x03", 4))}
        << int(MyZvFtdi::DefaultMaxBufferLen)
        << QList<int>{int(MyRxFrame::RxFrameInfo), zv, int(MyRxFrame::RxFrameQtClass)}
        << QList<QByteArray>{"hello", a, QByteArray("\x00\x01\x02\x03", 4)} << QString();
    QTest::newRow("marked item with bad digits")
        << QList<QByteArray>{QByteArray("\x02" "OZZ" "\x03") + a} << int(MyZvFtdi::DefaultMaxBufferLen)
        << QList<int>{zv} << QList<QByteArray>{a} << QStringLiteral("Session: malformed item of 5 bytes dropped");
}

void TstMyZvFtdi::tcpFraming()
{
    QFETCH(QList<QByteArray>, writes);
    QFETCH(int, maxBufferLen);
    QFETCH(QList<int>, types);
    QFETCH(QList<QByteArray>, data);
    QFETCH(QString, warning);

    FakeMaster master;
    QVERIFY(master.listen());
    MyZvFtdi session;
    session.setMaxBufferLen(quint16(maxBufferLen));
    QVERIFY(openZvFtdiTcp(session, master));
    QTRY_COMPARE_WITH_TIMEOUT(master.clientCount(), 1, TimeoutZvFtdiTest);
    QSignalSpy states(&session, &MyZvFtdi::connectStateChanged);

    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // Each write is given time to arrive on its own.
    for (const QByteArray& bytes : writes) {
        master.sendToAll(bytes);
        QTest::qWait(50);
    }
    // Every item expected is there, and nothing else.
    QTRY_COMPARE_WITH_TIMEOUT(session.countFrame(), types.size(), TimeoutZvFtdiTest);
    QList<int> typesSeen;
    QList<QByteArray> dataSeen;
    for (const MyRxFrame& item : drainZvFtdi(session)) {
        typesSeen.append(item.getType());
        dataSeen.append(item.getDataConst());
    }
    QCOMPARE(typesSeen, types);
    QCOMPARE(dataSeen, data);
    QCOMPARE(session.getSessionState(), MyZvFtdi::SessionOpened);
    QVERIFY(session.isConnected());
    QCOMPARE(states.size(), 0);
}

void TstMyZvFtdi::webSocketMessageEndingInsideAnItem()
{
    FakeMaster master;
    QVERIFY(master.listen());
    MyZvFtdi session;
    QVERIFY(session.connectPort(deviceForZvFtdiTest(master.wsUrl())));
    QTRY_VERIFY_WITH_TIMEOUT(session.isConnected(), TimeoutZvFtdiTest);
    QTRY_COMPARE_WITH_TIMEOUT(master.clientCount(), 1, TimeoutZvFtdiTest);

    const QByteArray a("\x02" "A50122C8" "\x03");
    QTest::ignoreMessage(QtWarningMsg, "Session: message ended inside an item, 5 bytes dropped");
    master.sendToAll(a + QByteArray("\x02" "A501"));
    QTRY_COMPARE_WITH_TIMEOUT(session.countFrame(), 1, TimeoutZvFtdiTest);
    // The next message starts afresh: the unfinished item does not join it.
    master.sendToAll(QByteArray("22C8\x03") + a);
    QTRY_COMPARE_WITH_TIMEOUT(session.countFrame(), 2, TimeoutZvFtdiTest);
    QCOMPARE(session.getNextFrame().getDataConst(), a);
    QCOMPARE(session.getNextFrame().getDataConst(), a);

    // An item beyond the maximum is dropped; the link stays up.
    session.setMaxBufferLen(10);
    QTest::ignoreMessage(QtWarningMsg, "Session: item of 102 bytes longer than 56 dropped");
    master.sendToAll(QByteArray("\x02") + QByteArray(100, 'A') + QByteArray("\x03") + a);
    QTRY_COMPARE_WITH_TIMEOUT(session.countFrame(), 1, TimeoutZvFtdiTest);
    QCOMPARE(session.getNextFrame().getDataConst(), a);
    QVERIFY(session.isConnected());
}

// A message full of STX bytes: one pass over it and one line with the count,
// not one line and one search to its end per byte.
void TstMyZvFtdi::strayStxFloodLogsOnce()
{
    FakeMaster master;
    QVERIFY(master.listen());
    MyZvFtdi session;
    QVERIFY(session.connectPort(deviceForZvFtdiTest(master.wsUrl())));
    QTRY_VERIFY_WITH_TIMEOUT(session.isConnected(), TimeoutZvFtdiTest);
    QTRY_COMPARE_WITH_TIMEOUT(master.clientCount(), 1, TimeoutZvFtdiTest);

    const QByteArray a("\x02" "A50122C8" "\x03");
    const int flood = 60000;
    QStringList warnings;
    g_zvFtdiWarnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(recordZvFtdiWarning);
    master.sendToAll(QByteArray(flood, '\x02') + a);
    const qint64 cpuBefore = TestMain::threadCpuMs();
    const bool arrived = TestMain::waitFor([&] { return session.countFrame() == 1; }, TimeoutZvFtdiTest);
    qInstallMessageHandler(previous);
    g_zvFtdiWarnings = nullptr;
    QVERIFY(arrived);
    QCOMPARE(warnings, QStringList(QStringLiteral("Session: %1 items cut short by the next STX, %1 bytes dropped").arg(flood)));
    QCOMPARE(session.getNextFrame().getDataConst(), a);
    // One pass costs a millisecond or so of processor time, a search per byte seconds.
    const qint64 cpu = TestMain::threadCpuMs() - cpuBefore;
    QVERIFY2(cpu < 500, qPrintable(QStringLiteral("%1 ms of processor time").arg(cpu)));
}

void TstMyZvFtdi::dropLinesCountedOverTime_data()
{
    QTest::addColumn<QByteArray>("garbage");
    QTest::addColumn<QString>("kind");
    QTest::newRow("bytes outside an item") << QByteArray("xyz") << "bytes outside an item dropped";
    QTest::newRow("an item cut short") << QByteArray("\x02" "AB") << "Session: item cut short by the next STX";
    QTest::newRow("items cut short") << QByteArray("\x02" "A" "\x02" "B") << "items cut short by the next STX";
    QTest::newRow("a malformed item") << QByteArray("\x02" "OZZ" "\x03") << "Session: malformed item of";
    QTest::newRow("an item longer than the longest") << QByteArray() << "longer than";
}

// A peer whose every message holds the same drop, four messages a second for
// five minutes of the clock: the port's line of that drop comes as a burst,
// then about once a second, and every drop is counted in a line.
void TstMyZvFtdi::dropLinesCountedOverTime()
{
    QFETCH(QByteArray, garbage);
    QFETCH(QString, kind);
    constexpr int PerSecond = 4;
    constexpr int Seconds = 300;
    FakeMaster master;
    QVERIFY(master.listen());
    MyZvFtdi session;
    QVERIFY(openZvFtdiTcp(session, master));
    if (garbage.isEmpty())
        garbage = "\x02" + QByteArray(session.getMaxItemLength() + 1, 'A') + "\x03";
    const QByteArray good("\x02" "A50122C8" "\x03");
    const QDateTime start(QDate(2026, 12, 1), QTime(8, 0));
    int messages = 0;
    QStringList lines;
    {
        TestLog::Lines log(false);
        for (int step = 0; step < Seconds * PerSecond; ++step) {
            MyDateTime::setFixed(start.addMSecs(qint64(step) * 1000 / PerSecond));
            master.sendToAll(garbage + good);
            // The good item after the drop tells that the message was read.
            QVERIFY(TestMain::waitFor([&session] { return session.countFrame() == 1; }, TimeoutZvFtdiTest));
            session.getNextFrame();
            ++messages;
        }
        MyDateTime::setFixed(start.addSecs(Seconds + 10));
        MyLogRepeats::tellHeldLines();
        lines = log.lines();
    }
    MyDateTime::clearFixed();
    static const QRegularExpression more(QStringLiteral(" \\.\\.\\. and (\\d+) more like it$"));
    int written = 0;
    qint64 counted = 0;
    int countLines = 0;
    for (const QString& line : qAsConst(lines)) {
        if (!line.contains(kind))
            continue;
        ++written;
        const QRegularExpressionMatch count = more.match(line);
        if (count.hasMatch()) {
            ++countLines;
            counted += count.captured(1).toLongLong();
        }
    }
    QCOMPARE(written - countLines + counted, qint64(messages));
    QVERIFY2(written <= MyLogRepeats::BurstLines + Seconds + 2, qPrintable(QString::number(written)));
    QVERIFY(countLines > 0);
}

void TstMyZvFtdi::floodQueueStaysBoundedAndLosesNothing_data()
{
    QTest::addColumn<bool>("webSocket");
    QTest::addColumn<int>("items");
    QTest::newRow("below the cap") << false << 2000;
    QTest::newRow("ten times the cap") << false << 40000;
    QTest::newRow("WebSocket, below the cap") << true << 2000;
    QTest::newRow("WebSocket, ten times the cap") << true << 40000;
}

// A master writing faster than anyone takes: the queue and the socket's
// buffer stay bounded, the link holds the rest back, and every item arrives
// once, in order, as it is taken.
void TstMyZvFtdi::floodQueueStaysBoundedAndLosesNothing()
{
    QFETCH(bool, webSocket);
    QFETCH(int, items);
    FakeMaster master;
    QVERIFY(master.listen());
    MyZvFtdi session;
    if (webSocket) {
        QVERIFY(session.connectPort(deviceForZvFtdiTest(master.wsUrl())));
        QTRY_VERIFY_WITH_TIMEOUT(session.isConnected(), TimeoutZvFtdiTest);
    } else {
        QVERIFY(openZvFtdiTcp(session, master));
    }
    QTRY_COMPARE_WITH_TIMEOUT(master.clientCount(), 1, TimeoutZvFtdiTest);
    QByteArray flood;
    QList<QByteArray> sent;
    for (int n = 0; n < items; ++n) {
        FakeMasterFrame frame;
        frame.command = MyFrameDecEnum::COSENDTASK;
        frame.data = QByteArray::number(n);
        sent.append(frame.toWire());
        flood += sent.last();
        // A WebSocket message holds whole items, a hundred at most here.
        if (webSocket && (n % 100 == 99 || n == items - 1)) {
            master.sendToAll(flood);
            flood.clear();
        }
    }
    if (!webSocket)
        master.sendToAll(flood);
    auto* socket = session.findChild<QAbstractSocket*>();
    QVERIFY(socket);
    // Items one read can add beyond the cap: the smallest item is ten bytes.
    const int bound = MyZvFtdi::MaxQueuedItems + int(MyZvFtdi::ReadBufferBytes / 10);
    int largest = 0;
    qint64 largestBuffered = 0;
    const auto watch = [&] {
        largest = qMax(largest, session.countFrame());
        largestBuffered = qMax(largestBuffered, socket->bytesAvailable());
    };
    QTest::qWait(300);
    watch();
    QList<QByteArray> taken;
    QElapsedTimer timer;
    timer.start();
    while (taken.size() < items && timer.elapsed() < TimeoutZvFtdiTest * TestMain::timeoutScale()) {
        watch();
        // Taken a few at a time, as a slow reader would.
        for (int n = 0; n < 500 && session.countFrame() > 0; ++n)
            taken.append(session.getNextFrame().getDataConst());
        QCoreApplication::processEvents();
    }
    QVERIFY2(largest <= bound, qPrintable(QString::number(largest)));
    QVERIFY2(largestBuffered <= MyZvFtdi::ReadBufferBytes, qPrintable(QString::number(largestBuffered)));
    QCOMPARE(taken.size(), items);
    QCOMPARE(taken, sent);
    QCOMPARE(session.getReceivedCount(), quint64(items));
    QVERIFY(session.isConnected());
}

void TstMyZvFtdi::disconnectPortCloses()
{
    FakeMaster master;
    QVERIFY(master.listen());
    MyZvFtdi session;
    QVERIFY(openZvFtdiTcp(session, master));
    QTRY_COMPARE_WITH_TIMEOUT(master.clientCount(), 1, TimeoutZvFtdiTest);
    QSignalSpy states(&session, &MyZvFtdi::connectStateChanged);

    QTest::ignoreMessage(QtDebugMsg, "### Disconnect");
    session.disconnectPort(QStringLiteral("INFO:bye:INFO"));
    QCOMPARE(states.size(), 1);
    QCOMPARE(states.first().at(0).toBool(), false);
    QCOMPARE(states.first().at(1).value<MyZvFtdi::SessionState>(), MyZvFtdi::SessionClosed);
    QCOMPARE(states.first().at(2).toString(), QStringLiteral("INFO:bye:INFO"));
    QCOMPARE(session.getLastMessage(), QStringLiteral("INFO:bye:INFO"));
    QCOMPARE(session.getLastError(), MyZvFtdi::SessionUndefined);
    QCOMPARE(session.isConnected(), false);
    QTRY_COMPARE_WITH_TIMEOUT(master.clientCount(), 0, TimeoutZvFtdiTest);
    QTest::qWait(100);
    QCOMPARE(states.size(), 1);
}

void TstMyZvFtdi::disconnectPortWhenClosedSignalsAgain()
{
    MyZvFtdi session;
    QSignalSpy states(&session, &MyZvFtdi::connectStateChanged);
    QTest::ignoreMessage(QtDebugMsg, "### Disconnect");
    session.disconnectPort(QStringLiteral("first"));
    QTest::ignoreMessage(QtDebugMsg, "### Disconnect");
    session.disconnectPort(QString());
    QCOMPARE(states.size(), 2);
    QCOMPARE(states.at(0).at(2).toString(), QStringLiteral("first"));
    QCOMPARE(states.at(1).at(1).value<MyZvFtdi::SessionState>(), MyZvFtdi::SessionClosed);
    QCOMPARE(states.at(1).at(2).toString(), QString());
    QCOMPARE(session.getLastMessage(), QString());
}

void TstMyZvFtdi::deviceRefusedWhileConnected()
{
    FakeMaster master;
    QVERIFY(master.listen());
    MyZvFtdi session;
    QVERIFY(openZvFtdiTcp(session, master));
    const MyZvComDevice held = session.getComDevice();
    const MyZvComDevice other = deviceForZvFtdiTest(QUrl(QStringLiteral("tcp://10.1.2.3:1000")));
    QCOMPARE(session.setZvComDevice(other), false);
    QCOMPARE(session.getComDevice(), held);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Session already open to")));
    QCOMPARE(session.connectPort(other), false);
    QCOMPARE(session.getComDevice(), held);
    // Serial and version may change on an open session.
    session.setZvComDeviceSerial(0x52000100);
    session.setDeviceVersion(QVersionNumber(2, 31));
    QCOMPARE(session.getComDevice().getSerial(), quint32(0x52000100));
    QCOMPARE(session.getComDevice().getVersion(), QVersionNumber(2, 31));

    session.disconnectPort(QString());
    QCOMPARE(session.setZvComDevice(other), true);
    QCOMPARE(session.getComDevice(), other);
}

void TstMyZvFtdi::connectPortClearsTheQueue()
{
    FakeMaster master;
    QVERIFY(master.listen());
    MyZvFtdi session;
    QVERIFY(openZvFtdiTcp(session, master));
    QTRY_COMPARE_WITH_TIMEOUT(master.clientCount(), 1, TimeoutZvFtdiTest);
    master.sendToAll(QByteArray("\x02" "A50122C8" "\x03"));
    QTRY_COMPARE_WITH_TIMEOUT(session.countFrame(), 1, TimeoutZvFtdiTest);
    master.closeAll();
    QTRY_COMPARE_WITH_TIMEOUT(session.isConnected(), false, TimeoutZvFtdiTest);
    QCOMPARE(session.countFrame(), 1);
    QVERIFY(session.connectPort());
    QCOMPARE(session.countFrame(), 0);
}

void TstMyZvFtdi::sendWithoutLinkWritesNothing()
{
    MyZvFtdi session;
    QCOMPARE(session.send(QByteArray("\x02" "A50122C8" "\x03")), qint64(0));
}

void TstMyZvFtdi::versionText()
{
    QCOMPARE(MyZvFtdi::getVersion().size(), 8);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}$")).match(MyZvFtdi::getVersion()).hasMatch());
    QCOMPARE(MyZvFtdi::getSessionStateName(MyZvFtdi::SessionBadPsw), QStringLiteral("SessionBadPsw"));
    QCOMPARE(MyZvFtdi::getSessionStateName(MyZvFtdi::SessionState(99)), QStringLiteral("99"));
}

AMBERVAULT_TEST_GUILESS(TstMyZvFtdi)
#include "tst_myzvftdi.moc"
