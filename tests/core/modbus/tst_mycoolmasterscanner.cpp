/*
 * Drives MyCoolmasterScanner over a local TCP connection to a test gateway and watches its
 * signals. A scan test starts the gateway, sets the chunks it answers to "va", connects through
 * connectTo() and attaches its spies before it calls scanIndoorIo(), so no signal is missed.
 * unitLineScanner() and unitScanner() take the same four numbers: one gives the line sent, the
 * other the record expected from it. The scanner's time-outs are static, so initTestCase()
 * shortens them for the whole run and cleanupTestCase() restores them. Connecting and reading go
 * on in the event loop, so results are waited for.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/modbus/mycoolmasterscanner.h"
#include "support/testmain.h"
#include "support/testmodbusslave.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

namespace TstCoolmasterScanner {

using UnitScanner = MyCoolmasterScanner::CoolMasterIndoorUnitData;
using UnitsScanner = QList<UnitScanner>;
using ChunksScanner = QList<QByteArray>;

// A unit line of 41 bytes with the four fields at their places, then CR LF.
QByteArray unitLineScanner(int line, int number, int at11, int at36)
{
    // The fields sit at fixed columns: the unit's name from 0, one number in 11 to 14 and one in
    // 36 to 40, both right-justified. For 1, 100, 24, 3 the line is "L1.100", blanks up to 11, "
    // 24", blanks up to 36 and "    3". A number wider than its field would shift what follows.
    QByteArray text = QByteArray("L") + QByteArray::number(line) + "." + QByteArray::number(number).rightJustified(3, '0');
    text = text.leftJustified(11, ' ') + QByteArray::number(at11).rightJustified(4, ' ');
    text = text.leftJustified(36, ' ') + QByteArray::number(at36).rightJustified(5, ' ');
    return text + "\r\n";
}

UnitScanner unitScanner(int line, int number, int at11, int at36)
{
    // The casts follow the widths of the fields: a line number goes up to 255, the other three up
    // to 65535, a value scan_data() uses for numberAt36.
    UnitScanner data;
    data.lineNo = quint8(line);
    data.unitNo = quint16(number);
    data.numberAt11 = quint16(at11);
    data.numberAt36 = quint16(at36);
    return data;
}

// The first line repeats the command that was sent; the units count from INDOORS on.
const QByteArray HeaderScanner = "va\r\nINDOORS\r\n";
// The prompt ">" has no line end, so it remains as an unfinished line. scan() checks that it is
// not handed on as data.
const QByteArray EndScanner = "OK\r\n>";

// A short connect time-out for the tests, put back afterwards.
constexpr int ShortConnectTimeoutMsScanner = 300;
// Likewise for a scan.
constexpr int ShortScanTimeoutMsScanner = 400;

QByteArray unitLinesScanner(int count)
{
    // A hundred units go on each line number, so the names within one call differ: i = 256 gives
    // L3.056 with 256 in both number fields.
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += unitLineScanner(1 + i / 100, i % 100, i, i);
    return lines;
}

} // namespace TstCoolmasterScanner

using namespace TstCoolmasterScanner;

class TestMyCoolmasterScanner : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void cleanupTestCase();
    void scan_data();
    void scan();
    void unitLineLength_data();
    void unitLineLength();
    void overlongPartialLineIsDropped();
    void scanIsBounded_data();
    void scanIsBounded();
    void outsideAScanChunksAreHandedOn();
    void stateTextsAndSentLines();
    void scanWhileNotConnectedSendsNothing();
    void silentPeerIsGivenUpWithoutBlocking();
    void invalidUrlSignalsNothing();

private:
    bool connectTo(MyCoolmasterScanner& scanner, TestCoolMasterGateway& gateway);

    int m_savedTimeout = 0;
    int m_savedScanTimeout = 0;
};

// Each case expects its own lines, whatever ran just before it.
void TestMyCoolmasterScanner::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestMyCoolmasterScanner::initTestCase()
{
    // Both values are read before they are replaced; in the other order cleanupTestCase() would
    // put the short ones back.
    m_savedTimeout = MyCoolmasterScanner::connectTimeoutMs();
    m_savedScanTimeout = MyCoolmasterScanner::scanTimeoutMs();
    MyCoolmasterScanner::setConnectTimeoutMs(ShortConnectTimeoutMsScanner);
    MyCoolmasterScanner::setScanTimeoutMs(ShortScanTimeoutMsScanner);
}

void TestMyCoolmasterScanner::cleanupTestCase()
{
    MyCoolmasterScanner::setConnectTimeoutMs(m_savedTimeout);
    MyCoolmasterScanner::setScanTimeoutMs(m_savedScanTimeout);
}

bool TestMyCoolmasterScanner::connectTo(MyCoolmasterScanner& scanner, TestCoolMasterGateway& gateway)
{
    // The spy is new on each call, so a connected state left from an earlier connection does not
    // count and the wait ends with the new one. connectTcp() only begins to connect; the result is
    // awaited for up to 5 seconds.
    QSignalSpy states(&scanner, &MyCoolmasterScanner::connectStateChanged);
    scanner.connectTcp(gateway.url());
    return TestMain::waitFor(
        [&states] { return !states.isEmpty() && states.last().at(0).toBool(); }, 5000);
}

void TestMyCoolmasterScanner::scan_data()
{
    QTest::addColumn<ChunksScanner>("chunks");
    QTest::addColumn<UnitsScanner>("expected");

    const QByteArray a = unitLineScanner(1, 100, 24, 3);
    const QByteArray b = unitLineScanner(2, 201, 1234, 65535);
    const QByteArray c = unitLineScanner(3, 7, 0, 12345);
    // The records stand in the order of the lines, and the comparison in scan() depends on that
    // order.
    const UnitsScanner three{unitScanner(1, 100, 24, 3), unitScanner(2, 201, 1234, 65535), unitScanner(3, 7, 0, 12345)};
    const QByteArray all = HeaderScanner + a + b + c + EndScanner;

    QTest::newRow("one read") << ChunksScanner{all} << three;
    QTest::newRow("a read per line") << ChunksScanner{HeaderScanner, a, b, c, EndScanner} << three;
    QTest::newRow("lines cut in the middle")
        << ChunksScanner{all.left(20), all.mid(20, 30), all.mid(50, 1), all.mid(51, 70), all.mid(121)} << three;
    // The second chunk begins with the LF of the first unit line, and the CR and LF of the closing
    // OK arrive apart as well.
    QTest::newRow("cut between CR and LF") << ChunksScanner{HeaderScanner + a.chopped(1), a.right(1) + b + c + "OK\r", "\n"}
                                           << UnitsScanner{three.at(0), three.at(1), three.at(2)};
    QByteArray badField = b;
    // Four bytes replace four, so the line keeps its length and fails by its field alone. It is
    // left out, and the lines after it are still read.
    badField.replace(11, 4, " 1x4");
    QTest::newRow("a non-numeric field between two good lines")
        << ChunksScanner{HeaderScanner + a + badField + c + EndScanner} << UnitsScanner{three.at(0), three.at(2)};
    QByteArray noL = b;
    noL[0] = 'M';
    QTest::newRow("a line not beginning with L") << ChunksScanner{HeaderScanner + a + noL + EndScanner} << UnitsScanner{three.at(0)};
    // An OK ends the scan only once INDOORS has come; here it is passed over, in the same read or
    // in an earlier one.
    QTest::newRow("OK before INDOORS, same read") << ChunksScanner{"OK\r\n" + HeaderScanner + a + EndScanner} << UnitsScanner{three.at(0)};
    QTest::newRow("OK before INDOORS, reads apart") << ChunksScanner{"OK\r\n", HeaderScanner + a, EndScanner} << UnitsScanner{three.at(0)};
    // The units gathered before the second INDOORS are dropped, so only the unit after it is
    // reported.
    QTest::newRow("a second INDOORS starts again") << ChunksScanner{HeaderScanner + a + HeaderScanner + b + EndScanner} << UnitsScanner{three.at(1)};
    // Only OK with CR LF closes the list. The bare "OK\n" is skipped and the unit after it still
    // counts.
    QTest::newRow("OK without CR goes on") << ChunksScanner{HeaderScanner + a + "OK\n" + b + EndScanner} << UnitsScanner{three.at(0), three.at(1)};
}

void TestMyCoolmasterScanner::scan()
{
    QFETCH(ChunksScanner, chunks);
    QFETCH(UnitsScanner, expected);

    TestCoolMasterGateway gateway;
    QVERIFY(gateway.start());
    gateway.setVaReply(chunks);
    MyCoolmasterScanner scanner;
    QVERIFY(connectTo(scanner, gateway));
    QSignalSpy found(&scanner, &MyCoolmasterScanner::indoorUnitFound);
    // The scan keeps its bytes to itself: this spy has to stay empty although the whole reply came
    // in through the same socket.
    QSignalSpy data(&scanner, &MyCoolmasterScanner::datareceived);
    QVERIFY(scanner.scanIndoorIo());
    QTRY_COMPARE(found.size(), 1);
    QCOMPARE(found.at(0).at(0).value<UnitsScanner>(), expected);
    QCOMPARE(data.size(), 0);
    // sendString() adds the line feed, as the later "ls\n" shows; the scan sends its "va" with the
    // same ending.
    QCOMPARE(gateway.received(), QByteArray("va\n"));

    // The scan is over: what comes next is handed on as it is.
    scanner.sendString(QStringLiteral("ls"));
    QTRY_COMPARE(gateway.received(), QByteArray("va\nls\n"));
}

void TestMyCoolmasterScanner::unitLineLength_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("units");

    // Without its CR LF the line is exactly 41 bytes. The test adds a bare LF, so a unit line,
    // unlike the closing OK, does not need the CR.
    const QByteArray line = unitLineScanner(1, 100, 24, 3).chopped(2);
    // Pins the length the two rows are named after, should unitLineScanner() ever change.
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
    gateway.setVaReply({HeaderScanner + line + "\n" + EndScanner});
    MyCoolmasterScanner scanner;
    QVERIFY(connectTo(scanner, gateway));
    QSignalSpy found(&scanner, &MyCoolmasterScanner::indoorUnitFound);
    if (units == 0)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^length too short \"L1.100")));
    QVERIFY(scanner.scanIndoorIo());
    // A line that is too short does not fail the scan: it still ends with indoorUnitFound,
    // carrying an empty list.
    QTRY_COMPARE(found.size(), 1);
    QCOMPARE(found.at(0).at(0).value<UnitsScanner>().size(), units);
}

void TestMyCoolmasterScanner::overlongPartialLineIsDropped()
{
    // A line without end beyond the limit goes; the lines after its end are read.
    const QByteArray flood(MyCoolmasterScanner::MaxPendingLine + 1, 'x');
    TestCoolMasterGateway gateway;
    QVERIFY(gateway.start());
    // The flood is one byte over the limit and has no end in the first chunk; its CR LF opens the
    // second. The scanner has to remember that it is inside a dropped line, or it would take the
    // rest of that line for a new one.
    gateway.setVaReply({HeaderScanner + flood, "\r\n" + unitLineScanner(1, 100, 24, 3) + EndScanner});
    MyCoolmasterScanner scanner;
    QVERIFY(connectTo(scanner, gateway));
    QSignalSpy found(&scanner, &MyCoolmasterScanner::indoorUnitFound);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^CoolMaster line without end dropped")));
    QVERIFY(scanner.scanIndoorIo());
    QTRY_COMPARE(found.size(), 1);
    QCOMPARE(found.at(0).at(0).value<UnitsScanner>(), (UnitsScanner{unitScanner(1, 100, 24, 3)}));
}

void TestMyCoolmasterScanner::scanIsBounded_data()
{
    // units: the list handed over, or -1 when the scan fails with message.
    QTest::addColumn<ChunksScanner>("chunks");
    QTest::addColumn<QByteArray>("repeat");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("message");

    // The messages below spell out 256, so these rows also pin the value of MaxIndoorUnits.
    const int most = MyCoolmasterScanner::MaxIndoorUnits;
    QTest::newRow("the largest list") << ChunksScanner{HeaderScanner + unitLinesScanner(most) + EndScanner}
                                      << QByteArray() << most << QString();
    QTest::newRow("one unit too many")
        << ChunksScanner{HeaderScanner + unitLinesScanner(most + 1) + EndScanner} << QByteArray() << -1
        << QStringLiteral("The gateway listed more than 256 indoor units: scan stopped");
    // The same 50 lines come again and again, and repeated units count towards the limit: five
    // rounds make 250, the sixth passes 256.
    QTest::newRow("unit lines without end") << ChunksScanner{HeaderScanner} << unitLinesScanner(50) << -1
                                            << QStringLiteral("The gateway listed more than 256 indoor units: scan stopped");
    // The three units read so far are not handed over: a scan that runs out of time gives
    // scanFailed and no partial list.
    QTest::newRow("no OK") << ChunksScanner{HeaderScanner + unitLinesScanner(3)} << QByteArray() << -1
                           << QStringLiteral("The gateway did not end its unit list within 0.4 s");
    // "L1 short" is too short for a unit and "OK\n" lacks its CR, so these lines neither fill the
    // list nor end it. The scan must still run out of time, which means arriving data does not
    // extend the deadline.
    QTest::newRow("other lines without end") << ChunksScanner{HeaderScanner} << QByteArray("L1 short\r\nOK\n").repeated(40)
                                             << -1 << QStringLiteral("The gateway did not end its unit list within 0.4 s");
    QTest::newRow("no answer") << ChunksScanner{} << QByteArray() << -1
                               << QStringLiteral("The gateway did not end its unit list within 0.4 s");
}

void TestMyCoolmasterScanner::scanIsBounded()
{
    QFETCH(ChunksScanner, chunks);
    QFETCH(QByteArray, repeat);
    QFETCH(int, units);
    QFETCH(QString, message);

    TestCoolMasterGateway gateway;
    QVERIFY(gateway.start());
    gateway.setVaReply(chunks);
    gateway.setVaRepeat(repeat);
    MyCoolmasterScanner scanner;
    QVERIFY(connectTo(scanner, gateway));
    QSignalSpy found(&scanner, &MyCoolmasterScanner::indoorUnitFound);
    QSignalSpy failed(&scanner, &MyCoolmasterScanner::scanFailed);
    QSignalSpy data(&scanner, &MyCoolmasterScanner::datareceived);
    // Drops the many lines a flood can log. The lambda captures nothing, since a message handler
    // is a plain function pointer.
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QElapsedTimer clock;
    clock.start();
    QVERIFY(scanner.scanIndoorIo());
    const bool ended = TestMain::waitFor([&] { return found.size() + failed.size() > 0; }, TestMain::scaledMs(60000));
    // Taken before the extra wait below, so that wait does not count towards the limit.
    const qint64 elapsed = clock.elapsed();
    // Waits one more scan time-out after the end. A deadline still running after the scan would
    // fire now and show up as a second signal.
    QTest::qWait(ShortScanTimeoutMsScanner);
    // Put back before the checks that follow, because a failed check returns from the test at
    // once.
    qInstallMessageHandler(previous);
    QVERIFY(ended);
    QVERIFY2(elapsed < TestMain::pastDeadlineMs(ShortScanTimeoutMsScanner), qPrintable(QString::number(elapsed)));
    if (units >= 0) {
        QCOMPARE(failed.size(), 0);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.at(0).at(0).value<UnitsScanner>().size(), units);
    } else {
        QCOMPARE(found.size(), 0);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), message);
    }
    // A flooding gateway is cut off, so nothing more comes in.
    if (!repeat.isEmpty() && units < 0 && message.contains(QLatin1String("more than")))
        QCOMPARE(data.size(), 0);
}

void TestMyCoolmasterScanner::outsideAScanChunksAreHandedOn()
{
    TestCoolMasterGateway gateway;
    QVERIFY(gateway.start());
    // sendString() with "va" sends the same line as a scan but starts none, so the answer comes
    // out through datareceived with its CR LF still on it.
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
    // The line goes out in Latin-1: é is the single byte e9, where UTF-8 would send c3 a9.
    QTRY_COMPARE(gateway.received(), QByteArray("set \xe9\n"));

    // A new connection replaces the socket; the old one says goodbye first.
    QVERIFY(connectTo(scanner, gateway));
    // The scanner can report the connection before the gateway has accepted it, so the count is
    // waited for.
    QTRY_COMPARE(gateway.connectionCount(), 2);

    const QString url = gateway.url().toString();
    QStringList messages;
    QList<bool> connected;
    for (const QList<QVariant>& state : qAsConst(states)) {
        connected << state.at(0).toBool();
        messages << state.at(2).toString();
    }
    // The order matters: both goodbye texts come before the second "Connecting". The first
    // argument is true only with the "Connected" texts and is already false at "Disconnecting".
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
    // connectTcp() has returned, but the event loop has not run since, so the connection cannot be
    // reported yet.
    QTest::ignoreMessage(QtDebugMsg, "CoolMaster not connected");
    QVERIFY(!scanner.scanIndoorIo());
    QTRY_COMPARE(gateway.connectionCount(), 1);
    // Leaves time for a late "va" to arrive: the refused scan must not be kept and sent once the
    // connection stands.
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
    // A timer of 0 ms fires as soon as the event loop runs. If it has not fired after
    // connectTcp(), the call did not run the loop to wait for the peer.
    QTimer::singleShot(0, this, [&timerFired] { timerFired = true; });
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error: .*127\\.0\\.0\\.1")));
    QElapsedTimer clock;
    clock.start();
    scanner.connectTcp(peer.url());
    // A busy machine may still refuse the connection instead of leaving it
    // unanswered: the scanner then ends at the refusal, as it should.
    auto* socket = scanner.findChild<QTcpSocket*>();
    QVERIFY(socket);
    // Tells the two endings apart: a refusal by the system shows up here and skips the test, while
    // giving up on time does not.
    QSignalSpy socketErrors(socket, &QAbstractSocket::errorOccurred);
    // Still trying: a call that waited for the deadline would have given up.
    QVERIFY(!timerFired);
    QVERIFY(states.isEmpty()
            || states.last().at(1).value<QAbstractSocket::SocketState>() != QAbstractSocket::UnconnectedState);
    // The event loop runs from here on, and with it the scanner's connect timer.
    QTRY_VERIFY(timerFired);
    QTRY_VERIFY_WITH_TIMEOUT(!states.isEmpty() && states.last().at(1).value<QAbstractSocket::SocketState>()
                                                      == QAbstractSocket::UnconnectedState,
                             3000);
    if (!socketErrors.isEmpty())
        QSKIP("the system refused the connection to a full listen queue");
    // Given up by its connect timer: a coarse one, which may fire some 5 %
    // early, and more once rounded to whole milliseconds.
    QVERIFY2(clock.elapsed() >= ShortConnectTimeoutMsScanner * 9 / 10, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!states.last().at(0).toBool());
}

void TestMyCoolmasterScanner::invalidUrlSignalsNothing()
{
    MyCoolmasterScanner scanner;
    QSignalSpy states(&scanner, &MyCoolmasterScanner::connectStateChanged);
    QTest::ignoreMessage(QtWarningMsg, "invalid url");
    // The address lacks its closing bracket, so QUrl holds it as invalid. The scanner warns and
    // emits no state, not even "Connecting", and a scan afterwards is refused as not connected.
    scanner.connectTcp(QUrl(QStringLiteral("tcp://[::1")));
    QTest::qWait(50);
    QCOMPARE(states.size(), 0);
    QTest::ignoreMessage(QtDebugMsg, "CoolMaster not connected");
    QVERIFY(!scanner.scanIndoorIo());
}

AMBERVAULT_TEST_GUILESS(TestMyCoolmasterScanner)
#include "tst_mycoolmasterscanner.moc"
