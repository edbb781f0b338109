#include "core/modbus/mycoolmasterscanner.h"
#include "support/testmain.h"
#include "support/testmodbusslave.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace TstCoolmasterScanner {

using Unit = MyCoolmasterScanner::CoolMasterIndoorUnitData;
using Units = QList<Unit>;
using Chunks = QList<QByteArray>;

// A unit line of 41 bytes with the four fields at their places, then CR LF.
QByteArray unitLine(int line, int unit, int at11, int at36)
{
    QByteArray text = QByteArray("L") + QByteArray::number(line) + "." + QByteArray::number(unit).rightJustified(3, '0');
    text = text.leftJustified(11, ' ') + QByteArray::number(at11).rightJustified(4, ' ');
    text = text.leftJustified(36, ' ') + QByteArray::number(at36).rightJustified(5, ' ');
    return text + "\r\n";
}

Unit unit(int line, int number, int at11, int at36)
{
    Unit data;
    data.lineNo = quint8(line);
    data.unitNo = quint16(number);
    data.numberAt11 = quint16(at11);
    data.numberAt36 = quint16(at36);
    return data;
}

const QByteArray Header = "va\r\nINDOORS\r\n";
const QByteArray End = "OK\r\n>";

// A short connect time-out for the tests, put back afterwards.
constexpr int ShortConnectTimeoutMs = 300;

} // namespace TstCoolmasterScanner

using namespace TstCoolmasterScanner;

class TestMyCoolmasterScanner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void scan_data();
    void scan();
    void unitLineLength_data();
    void unitLineLength();
    void overlongPartialLineIsDropped();
    void outsideAScanChunksAreHandedOn();
    void stateTextsAndSentLines();
    void scanWhileNotConnectedSendsNothing();
    void silentPeerIsGivenUpWithoutBlocking();

private:
    bool connectTo(MyCoolmasterScanner& scanner, TestCoolMasterGateway& gateway);

    int m_savedTimeout = 0;
};

void TestMyCoolmasterScanner::initTestCase()
{
    m_savedTimeout = MyCoolmasterScanner::connectTimeoutMs();
    MyCoolmasterScanner::setConnectTimeoutMs(ShortConnectTimeoutMs);
}

void TestMyCoolmasterScanner::cleanupTestCase()
{
    MyCoolmasterScanner::setConnectTimeoutMs(m_savedTimeout);
}

bool TestMyCoolmasterScanner::connectTo(MyCoolmasterScanner& scanner, TestCoolMasterGateway& gateway)
{
    QSignalSpy states(&scanner, &MyCoolmasterScanner::connectStateChanged);
    scanner.connectTcp(gateway.url());
    return QTest::qWaitFor(
        [&states] { return !states.isEmpty() && states.last().at(0).toBool(); }, 5000);
}

void TestMyCoolmasterScanner::scan_data()
{
    QTest::addColumn<Chunks>("chunks");
    QTest::addColumn<Units>("expected");

    const QByteArray a = unitLine(1, 100, 24, 3);
    const QByteArray b = unitLine(2, 201, 1234, 65535);
    const QByteArray c = unitLine(3, 7, 0, 12345);
    const Units three{unit(1, 100, 24, 3), unit(2, 201, 1234, 65535), unit(3, 7, 0, 12345)};
    const QByteArray all = Header + a + b + c + End;

    QTest::newRow("one read") << Chunks{all} << three;
    QTest::newRow("a read per line") << Chunks{Header, a, b, c, End} << three;
    QTest::newRow("lines cut in the middle")
        << Chunks{all.left(20), all.mid(20, 30), all.mid(50, 1), all.mid(51, 70), all.mid(121)} << three;
    QTest::newRow("cut between CR and LF") << Chunks{Header + a.chopped(1), a.right(1) + b + c + "OK\r", "\n"}
                                           << Units{three.at(0), three.at(1), three.at(2)};
    QByteArray badField = b;
    badField.replace(11, 4, " 1x4");
    QTest::newRow("a non-numeric field between two good lines")
        << Chunks{Header + a + badField + c + End} << Units{three.at(0), three.at(2)};
    QByteArray noL = b;
    noL[0] = 'M';
    QTest::newRow("a line not beginning with L") << Chunks{Header + a + noL + End} << Units{three.at(0)};
    QTest::newRow("OK before INDOORS, same read") << Chunks{"OK\r\n" + Header + a + End} << Units{three.at(0)};
    QTest::newRow("OK before INDOORS, reads apart") << Chunks{"OK\r\n", Header + a, End} << Units{three.at(0)};
    QTest::newRow("a second INDOORS starts again") << Chunks{Header + a + Header + b + End} << Units{three.at(1)};
    QTest::newRow("OK without CR goes on") << Chunks{Header + a + "OK\n" + b + End} << Units{three.at(0), three.at(1)};
}

void TestMyCoolmasterScanner::scan()
{
    QFETCH(Chunks, chunks);
    QFETCH(Units, expected);

    TestCoolMasterGateway gateway;
    QVERIFY(gateway.start());
    gateway.setVaReply(chunks);
    MyCoolmasterScanner scanner;
    QVERIFY(connectTo(scanner, gateway));
    QSignalSpy found(&scanner, &MyCoolmasterScanner::indoorUnitFound);
    QSignalSpy data(&scanner, &MyCoolmasterScanner::datareceived);
    QVERIFY(scanner.scanIndoorIo());
    QTRY_COMPARE(found.size(), 1);
    QCOMPARE(found.at(0).at(0).value<Units>(), expected);
    QCOMPARE(data.size(), 0);
    QCOMPARE(gateway.received(), QByteArray("va\n"));

    // The scan is over: what comes next is handed on as it is.
    scanner.sendString(QStringLiteral("ls"));
    QTRY_COMPARE(gateway.received(), QByteArray("va\nls\n"));
}

void TestMyCoolmasterScanner::unitLineLength_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("units");

    const QByteArray line = unitLine(1, 100, 24, 3).chopped(2);
    QCOMPARE(line.size(), 41);
    QTest::newRow("41 bytes") << line << 1;
    QTest::newRow("40 bytes") << line.left(40) << 0;
}

void TestMyCoolmasterScanner::unitLineLength()
{
    QFETCH(QByteArray, line);
    QFETCH(int, units);

    TestCoolMasterGateway gateway;
    QVERIFY(gateway.start());
    gateway.setVaReply({Header + line + "\n" + End});
    MyCoolmasterScanner scanner;
    QVERIFY(connectTo(scanner, gateway));
    QSignalSpy found(&scanner, &MyCoolmasterScanner::indoorUnitFound);
    if (units == 0)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^length too short \"L1.100")));
    QVERIFY(scanner.scanIndoorIo());
    QTRY_COMPARE(found.size(), 1);
    QCOMPARE(found.at(0).at(0).value<Units>().size(), units);
}

void TestMyCoolmasterScanner::overlongPartialLineIsDropped()
{
    // A line without end beyond the limit goes; the lines after its end are read.
    const QByteArray flood(MyCoolmasterScanner::MaxPendingLine + 1, 'x');
    TestCoolMasterGateway gateway;
    QVERIFY(gateway.start());
    gateway.setVaReply({Header + flood, "\r\n" + unitLine(1, 100, 24, 3) + End});
    MyCoolmasterScanner scanner;
    QVERIFY(connectTo(scanner, gateway));
    QSignalSpy found(&scanner, &MyCoolmasterScanner::indoorUnitFound);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^CoolMaster line without end dropped")));
    QVERIFY(scanner.scanIndoorIo());
    QTRY_COMPARE(found.size(), 1);
    QCOMPARE(found.at(0).at(0).value<Units>(), (Units{unit(1, 100, 24, 3)}));
}

void TestMyCoolmasterScanner::outsideAScanChunksAreHandedOn()
{
    TestCoolMasterGateway gateway;
    QVERIFY(gateway.start());
    gateway.setVaReply({"no list\r\n"});
    MyCoolmasterScanner scanner;
    QVERIFY(connectTo(scanner, gateway));
    QSignalSpy data(&scanner, &MyCoolmasterScanner::datareceived);
    // A command line written by hand gets its answer as raw bytes.
    scanner.sendString(QStringLiteral("va"));
    QTRY_COMPARE(data.size(), 1);
    QCOMPARE(data.at(0).at(0).toByteArray(), QByteArray("no list\r\n"));
}

void TestMyCoolmasterScanner::stateTextsAndSentLines()
{
    TestCoolMasterGateway gateway;
    QVERIFY(gateway.start());
    MyCoolmasterScanner scanner;
    QSignalSpy states(&scanner, &MyCoolmasterScanner::connectStateChanged);
    QVERIFY(connectTo(scanner, gateway));
    scanner.sendString(QStringLiteral("set \u00e9"));
    QTRY_COMPARE(gateway.received(), QByteArray("set \xe9\n"));

    // A new connection replaces the socket; the old one says goodbye first.
    QVERIFY(connectTo(scanner, gateway));
    QTRY_COMPARE(gateway.connectionCount(), 2);

    const QString url = gateway.url().toString();
    QStringList messages;
    QList<bool> connected;
    for (const QList<QVariant>& state : qAsConst(states)) {
        connected << state.at(0).toBool();
        messages << state.at(2).toString();
    }
    QCOMPARE(messages, (QStringList{QStringLiteral("Connecting on %1 ...").arg(url),
                                    QStringLiteral("Connected on %1").arg(url),
                                    QStringLiteral("Disconnecting from %1 ...").arg(url),
                                    QStringLiteral("Disconnected from %1").arg(url),
                                    QStringLiteral("Connecting on %1 ...").arg(url),
                                    QStringLiteral("Connected on %1").arg(url)}));
    QCOMPARE(connected, (QList<bool>{false, true, false, false, false, true}));
    QCOMPARE(states.at(1).at(1).value<QAbstractSocket::SocketState>(), QAbstractSocket::ConnectedState);
}

void TestMyCoolmasterScanner::scanWhileNotConnectedSendsNothing()
{
    TestCoolMasterGateway gateway;
    QVERIFY(gateway.start());
    MyCoolmasterScanner scanner;
    QTest::ignoreMessage(QtDebugMsg, "CoolMaster not connected");
    QVERIFY(!scanner.scanIndoorIo());

    // Still connecting: not connected yet either.
    scanner.connectTcp(gateway.url());
    QTest::ignoreMessage(QtDebugMsg, "CoolMaster not connected");
    QVERIFY(!scanner.scanIndoorIo());
    QTRY_COMPARE(gateway.connectionCount(), 1);
    QTest::qWait(50);
    QCOMPARE(gateway.received(), QByteArray());
}

void TestMyCoolmasterScanner::silentPeerIsGivenUpWithoutBlocking()
{
    TestSilentListener peer;
    if (!peer.isSilent())
        QSKIP("the system completes every connection to a full listen queue");
    MyCoolmasterScanner scanner;
    QSignalSpy states(&scanner, &MyCoolmasterScanner::connectStateChanged);
    bool timerFired = false;
    QTimer::singleShot(0, this, [&timerFired] { timerFired = true; });
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error: .*127\\.0\\.0\\.1")));
    QElapsedTimer clock;
    clock.start();
    scanner.connectTcp(peer.url());
    QVERIFY(clock.elapsed() < ShortConnectTimeoutMs);
    QVERIFY(!timerFired);
    QTRY_VERIFY(timerFired);
    QTRY_VERIFY_WITH_TIMEOUT(!states.isEmpty() && states.last().at(1).value<QAbstractSocket::SocketState>()
                                                      == QAbstractSocket::UnconnectedState,
                             3000);
    QVERIFY(clock.elapsed() >= ShortConnectTimeoutMs);
    QVERIFY(!states.last().at(0).toBool());
}

AMBERVAULT_TEST_GUILESS(TestMyCoolmasterScanner)
#include "tst_mycoolmasterscanner.moc"
