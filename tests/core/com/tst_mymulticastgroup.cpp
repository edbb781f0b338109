/*
 * Checks the announcement frame's datagram form and the group object that receives such datagrams
 * over UDP sockets. Frames are encoded and decoded directly, with a table of datagrams that have
 * to be refused. The receiving tests join with port 0, read the port the system chose, send plain
 * datagrams to it on the local host and wait for newFrame. Where log lines are compared, the
 * shared repeat budgets are cleared first, and one test also moves the program's clock by hand.
 */
#include "core/com/mymulticastgroup.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/mylogrepeats.h"
#include "support/testloglines.h"
#include "support/testmain.h"

#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

class TstMyMulticastGroup : public QObject
{
    Q_OBJECT

private slots:
    void datagramLayout();
    void datagramRefused_data();
    void datagramRefused();
    void settings();
    void receivesAnnouncements();
    void dropsWhatIsNoAnnouncement();
    void garbageCostsFewLines_data();
    void garbageCostsFewLines();
    void leaveCloses();
    void joinAgainKeepsListening();
    void interfacesJoined_data();
    void interfacesJoined();
    void testsJoinOnLoopbackOnly();
};

namespace {

// Upper bound in ms for one wait on the event loop. A passing test goes on as soon as its signal
// arrives, so a large value costs time only on failure.
constexpr int TimeoutMulticastGroupTest = 10000;

// Sends straight to the bound port on the local host, not to the group address, so delivery needs
// no multicast route. A failed QCOMPARE in here marks the test as failed but returns from this
// helper only; the caller then runs on into its own wait.
void sendMulticastGroupTest(quint16 port, const QByteArray& datagram)
{
    QUdpSocket sender;
    QCOMPARE(sender.writeDatagram(datagram, QHostAddress::LocalHost, port), qint64(datagram.size()));
}

} // namespace

void TstMyMulticastGroup::datagramLayout()
{
    const MyMulticastFrame frame(0x6A123456, MyMulticastFrame::TypeUpdateStatus, QByteArray("\x05\x06", 2));
    const QByteArray datagram = frame.toDatagram();
    // Four bytes of sender, one of type, two of data length, highest byte first, then the data: 6A
    // 12 34 56, 01, 00 02, 05 06 make nine bytes. The explicit size is needed because a literal
    // taken without one would end at the zero byte.
    QCOMPARE(datagram, QByteArray("\x6A\x12\x34\x56\x01\x00\x02\x05\x06", 9));
    MyMulticastFrame read;
    QVERIFY(MyMulticastFrame::fromDatagram(datagram, read));
    QCOMPARE(read, frame);
    QCOMPARE(read.getAbsSender(), quint32(0x6A123456));
    QCOMPARE(read.getType(), quint8(1));
    QCOMPARE(read.getData(), QByteArray("\x05\x06", 2));
    // One byte over the maximum gives an empty datagram, not a shortened one, so a caller can tell
    // that nothing may be sent.
    QCOMPARE(MyMulticastFrame(1, 1, QByteArray(MyMulticastFrame::MaxDataLength + 1, 'x')).toDatagram(),
             QByteArray());
}

void TstMyMulticastGroup::datagramRefused_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header cut short") << QByteArray("\x6A\x12\x34\x56\x01\x00", 6);
    // The length field says 3 but two bytes follow. With the next row, where it says 1 and two
    // follow, this pins the rule that the length has to match the rest of the datagram exactly.
    QTest::newRow("data shorter than its length") << QByteArray("\x6A\x12\x34\x56\x01\x00\x03\x05\x06", 9);
    QTest::newRow("bytes after the data") << QByteArray("\x6A\x12\x34\x56\x01\x00\x01\x05\x06", 9);
    // The length field 04 01 is 1025 and 0x401 bytes follow, so length and size agree. What is
    // left to refuse the datagram is the limit on the data length.
    QByteArray tooLong("\x6A\x12\x34\x56\x01\x04\x01", 7);
    tooLong.append(QByteArray(0x401, 'x'));
    QTest::newRow("data longer than the maximum") << tooLong;
}

void TstMyMulticastGroup::datagramRefused()
{
    QFETCH(QByteArray, datagram);
    // The output frame starts with known content, so a decoder that fills in some fields before it
    // finds the error would be caught by the last comparison.
    const MyMulticastFrame kept(7, 1, "kept");
    MyMulticastFrame frame = kept;
    QVERIFY(!MyMulticastFrame::fromDatagram(datagram, frame));
    QCOMPARE(frame, kept);
}

void TstMyMulticastGroup::settings()
{
    QCOMPARE(MyMulticastGroup::defaultGroup(), QHostAddress(QStringLiteral("239.255.44.49")));
    QCOMPARE(MyMulticastGroup::DefaultPort, quint16(17490));
    MyMulticastGroup group(nullptr, MyMulticastGroup::defaultGroup(), MyMulticastGroup::DefaultPort);
    QCOMPARE(group.getGroup(), MyMulticastGroup::defaultGroup());
    QCOMPARE(group.getPort(), quint16(17490));
    group.setGroup(QHostAddress(QStringLiteral("239.255.0.1")));
    // Both setters work without a join. The configured port and the bound one are separate values:
    // before a join getLocalPort gives 0 whatever getPort says.
    group.setPort(0);
    QCOMPARE(group.getGroup(), QHostAddress(QStringLiteral("239.255.0.1")));
    QCOMPARE(group.getPort(), quint16(0));
    QCOMPARE(group.isListening(), false);
    QCOMPARE(group.getLocalPort(), quint16(0));
}

void TstMyMulticastGroup::receivesAnnouncements()
{
    // With port 0 the system picks a free port, so the test does not collide with another program
    // on the default one. The real number exists only after the join, hence the checks before the
    // first send.
    MyMulticastGroup group(nullptr, MyMulticastGroup::defaultGroup(), 0);
    QVERIFY(group.joinGroup(true, false));
    QVERIFY(group.isListening());
    QVERIFY(group.getLocalPort() != 0);
    QSignalSpy frames(&group, &MyMulticastGroup::newFrame);

    const MyMulticastFrame frame(0x6A123456, MyMulticastFrame::TypeUpdateStatus, QByteArray("\x01\x02", 2));
    sendMulticastGroupTest(group.getLocalPort(), frame.toDatagram());
    QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 1, TimeoutMulticastGroupTest);
    QCOMPARE(frames.first().at(0).value<MyMulticastFrame>(), frame);
    QCOMPARE(frames.first().at(1).value<QHostAddress>(), QHostAddress(QHostAddress::LocalHost));
}

void TstMyMulticastGroup::dropsWhatIsNoAnnouncement()
{
    MyLogRepeats::forgetBudgetsForTest();
    MyMulticastGroup group(nullptr, MyMulticastGroup::defaultGroup(), 0);
    QVERIFY(group.joinGroup(true, false));
    QSignalSpy frames(&group, &MyMulticastGroup::newFrame);
    const TestLog::Lines log(false);
    // Read as a frame, the text has "DISC" as sender, "O" as type and "VE", 0x5645 or 22085, as
    // data length, with one byte left. It is refused for its length, as the next datagram is for
    // its size.
    sendMulticastGroupTest(group.getLocalPort(), QByteArray("DISCOVER"));
    QByteArray tooLong("\x6A\x12\x34\x56\x01\x04\x01", 7);
    tooLong.append(QByteArray(0x401, 'x'));
    sendMulticastGroupTest(group.getLocalPort(), tooLong);
    // An announcement after them still arrives, alone.
    const MyMulticastFrame frame(0x6A000001, 1, QByteArray("z"));
    sendMulticastGroupTest(group.getLocalPort(), frame.toDatagram());
    QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 1, TimeoutMulticastGroupTest);
    QCOMPARE(frames.first().at(0).value<MyMulticastFrame>(), frame);
    // Both told: a line each, or one and its count when they came in one read.
    const QString dropped = QStringLiteral("Multicast group: datagram from 127.0.0.1 is no announcement, dropped");
    const QStringList lines = log.lines().filter(QStringLiteral("no announcement"));
    QVERIFY2(lines == QStringList({dropped, dropped}) || lines == QStringList({dropped, dropped + " ... and 1 more like it"}),
             qPrintable(lines.join('\n')));
}

void TstMyMulticastGroup::garbageCostsFewLines_data()
{
    QTest::addColumn<int>("rounds");
    QTest::addColumn<int>("perRound");
    QTest::newRow("a few") << 2 << 3;
    // This row sends 120 x 40 garbage datagrams and one more at the end, 4801 in all, and allows 8
    // + 60 + 3 = 71 lines. The row above sends 2 x 3 + 1 = 7 and allows 12.
    QTest::newRow("a flood of a minute") << 120 << 40;
}

// Anyone on the network may flood the group with garbage: on the clock of
// MyDateTime, two reads a second for a minute, the log takes a burst, then a
// line a second, and every datagram is counted.
void TstMyMulticastGroup::garbageCostsFewLines()
{
    QFETCH(int, rounds);
    QFETCH(int, perRound);
    MyLogRepeats::forgetBudgetsForTest();
    MyMulticastGroup group(nullptr, MyMulticastGroup::defaultGroup(), 0);
    QVERIFY(group.joinGroup(true, false));
    QSignalSpy frames(&group, &MyMulticastGroup::newFrame);
    const QDateTime start(QDate(2026, 12, 1), QTime(8, 0));
    QStringList lines;
    {
        const TestLog::Lines log(false);
        for (int round = 0; round <= rounds; ++round) {
            // Rounds lie half a second apart and the extra last one five seconds later: with 120
            // rounds, number 119 is at 59.5 s and number 120 at 65 s. The pause lets the log take
            // a line again, which tells the count still held back.
            MyDateTime::setFixed(start.addMSecs(qint64(round) * 500 + (round == rounds ? 5000 : 0)));
            // The number makes the datagrams differ while the log line names only their source, so
            // they still count as repeats of one line.
            for (int n = 0; n < (round == rounds ? 1 : perRound); ++n)
                sendMulticastGroupTest(group.getLocalPort(), QByteArray("DISCOVER") + QByteArray::number(n));
            // The announcement after them tells the read is over.
            sendMulticastGroupTest(group.getLocalPort(), MyMulticastFrame(0x6A000001, 1, QByteArray("z")).toDatagram());
            // One valid frame is sent per round, so round + 1 have to be there. Moving the clock
            // before they are would book this round's garbage under a later time.
            QTRY_COMPARE_WITH_TIMEOUT(frames.size(), round + 1, TimeoutMulticastGroupTest);
        }
        lines = log.lines().filter(QStringLiteral("no announcement"));
    }
    MyDateTime::clearFixed();
    const QRegularExpression summary(QStringLiteral(" \\.\\.\\. and (\\d+) more like it$"));
    qint64 told = 0;
    for (const QString& line : qAsConst(lines)) {
        const QRegularExpressionMatch match = summary.match(line);
        // A line ending in a count stands for that many datagrams, a plain one for a single
        // datagram. Added up they have to give the number sent, so folding lines may not lose any.
        told += match.hasMatch() ? match.captured(1).toLongLong() : 1;
    }
    QCOMPARE(told, qint64(rounds) * perRound + 1);
    // A burst of eight, a line a second of the simulated time, and the last read's.
    QVERIFY2(lines.size() <= 8 + rounds / 2 + 3, qPrintable(QString::number(lines.size())));
}

void TstMyMulticastGroup::leaveCloses()
{
    MyMulticastGroup group(nullptr, MyMulticastGroup::defaultGroup(), 0);
    QVERIFY(group.joinGroup(true, false));
    QVERIFY(group.joinGroup(false, false));
    QCOMPARE(group.isListening(), false);
    QVERIFY(group.getJoinedInterfaces().isEmpty());
}

void TstMyMulticastGroup::joinAgainKeepsListening()
{
    MyMulticastGroup group(nullptr, MyMulticastGroup::defaultGroup(), 0);
    QVERIFY(group.joinGroup(true, false));
    const quint16 port = group.getLocalPort();
    // Port and interfaces are kept from the first join, because a rejoin that closed and bound
    // again would get a new port from the system and break the comparison.
    const QSet<QString> joined = group.getJoinedInterfaces();
    // The periodic rejoin: same port, no interface joined twice.
    QVERIFY(group.joinGroup(true, false));
    QCOMPARE(group.getLocalPort(), port);
    QCOMPARE(group.getJoinedInterfaces(), joined);
    QSignalSpy frames(&group, &MyMulticastGroup::newFrame);
    sendMulticastGroupTest(port, MyMulticastFrame(1, 1, "a").toDatagram());
    QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 1, TimeoutMulticastGroupTest);
}

void TstMyMulticastGroup::interfacesJoined_data()
{
    using Flags = QNetworkInterface::InterfaceFlags;
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("loopbackOnly");
    QTest::addColumn<bool>("joined");
    const Flags card = QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::CanMulticast;
    // These flags leave out CanMulticast on purpose: the row for loopback in loopback-only mode
    // still expects a join, so that flag is demanded of cards but not of the loopback.
    const Flags loopback = QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::IsLoopBack;
    QTest::newRow("card") << int(card) << false << true;
    QTest::newRow("card, loopback only") << int(card) << true << false;
    // Each of the three rows from here clears one flag of a card that would otherwise be joined,
    // so a failure points at the one condition concerned.
    QTest::newRow("card down") << int(card & ~Flags(QNetworkInterface::IsUp)) << false << false;
    QTest::newRow("card not running") << int(card & ~Flags(QNetworkInterface::IsRunning)) << false << false;
    QTest::newRow("card without multicast") << int(card & ~Flags(QNetworkInterface::CanMulticast)) << false << false;
    QTest::newRow("loopback") << int(loopback) << false << false;
    QTest::newRow("loopback, loopback only") << int(loopback) << true << true;
    QTest::newRow("loopback with multicast, loopback only")
        << int(loopback | QNetworkInterface::CanMulticast) << true << true;
    QTest::newRow("loopback down, loopback only") << int(loopback & ~Flags(QNetworkInterface::IsUp)) << true << false;
}

void TstMyMulticastGroup::interfacesJoined()
{
    QFETCH(int, flags);
    QFETCH(bool, loopbackOnly);
    QFETCH(bool, joined);
    QCOMPARE(MyMulticastGroup::joinsInterface(QNetworkInterface::InterfaceFlags(flags), loopbackOnly), joined);
}

// The test programs limit the group to the loopback interface: whatever cards
// the machine has, no membership and no bound address leaves it.
void TstMyMulticastGroup::testsJoinOnLoopbackOnly()
{
    // Precondition of the whole test: without the limit the group could join the machine's cards
    // and the name check below would fail for another reason.
    QVERIFY(MyMulticastGroup::isLoopbackOnly());
    MyMulticastGroup group(nullptr, MyMulticastGroup::defaultGroup(), 0);
    QVERIFY(group.joinGroup(true, false));
    QSet<QString> loopbacks;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces())
        if (iface.flags().testFlag(QNetworkInterface::IsLoopBack))
            loopbacks.insert(iface.name());
    // A subset check, which an empty set of joined interfaces passes too. The datagram at the end
    // is what shows that the group receives.
    for (const QString& name : group.getJoinedInterfaces())
        QVERIFY2(loopbacks.contains(name), qPrintable(name));
    // Found through the object tree, so the socket has to remain a child of the group. Its bound
    // address is checked because a socket bound to every address would be reachable from outside
    // whatever its memberships.
    const auto* socket = group.findChild<QUdpSocket*>();
    QVERIFY(socket);
    QCOMPARE(socket->localAddress(), QHostAddress(QHostAddress::LocalHost));
    QSignalSpy frames(&group, &MyMulticastGroup::newFrame);
    sendMulticastGroupTest(group.getLocalPort(), MyMulticastFrame(1, 1, "a").toDatagram());
    QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 1, TimeoutMulticastGroupTest);
}

AMBERVAULT_TEST_GUILESS(TstMyMulticastGroup)
#include "tst_mymulticastgroup.moc"
