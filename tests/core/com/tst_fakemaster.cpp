/*
 * Talks to FakeMaster over a real TCP socket and checks the items it sends back. Most tests start
 * a master, set an answer, script or fault, connect a FakeMasterTestClient, send frames from
 * requestFakeMasterTest and wait until the expected number of items has come. Order matters in
 * these counts: the acknowledge comes before the answer. The codec tests need no socket, and the
 * last ones cover how ports are drawn and how two masters share them.
 */
#include "core/com/myqtclasscodec.h"
#include "core/com/myrxframe.h"
#include "core/transfer/myfilemanagerserver.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testports.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

// The fake master seen from a plain TCP client, so that what it puts on the
// wire is checked without the program's session or codec.
class TstFakeMaster : public QObject
{
    Q_OBJECT

private slots:
    void codecGolden();
    void codecRefuses_data();
    void codecRefuses();
    void builtInAnswers_data();
    void builtInAnswers();
    void statusRequestPushesStatus();
    void defaultStatusPushNamesTheMaster_data();
    void defaultStatusPushNamesTheMaster();
    void scriptReplacesAnswer();
    void ownScriptLeavesBusModulesTheirAnswers();
    void faults_data();
    void faults();
    void faultForNextFrames();
    void delayFault();
    void closeFault();
    void recordsWhatDoesNotDecode();
    void itemCap_data();
    void itemCap();
    void twoMastersShareOnePort();
    void portPairsAvoidTheProgramPorts_data();
    void portPairsAvoidTheProgramPorts();
};

namespace {

// An upper bound for waits that normally end much sooner, in milliseconds.
constexpr int TimeoutFakeMasterTest = 10000;

// A client that cuts what it reads into STX..ETX items.
class FakeMasterTestClient
{
public:
    explicit FakeMasterTestClient(quint16 port, const QHostAddress& host = QHostAddress(QHostAddress::LocalHost))
    {
        // The handler keeps a pointer to this client. The socket is a member, so the connection
        // ends together with the object it refers to.
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] {
            m_buffer.append(m_socket.readAll());
            // One read may bring several items or part of one. The loop takes out the complete
            // ones and leaves the rest in the buffer for the next read.
            for (;;) {
                const int stx = m_buffer.indexOf('\x02');
                const int etx = m_buffer.indexOf('\x03', stx + 1);
                if (stx < 0 || etx < 0)
                    break;
                // The item keeps its STX and ETX, as fromWire refuses one without them. Bytes in
                // front of the STX are dropped along with it.
                m_items.append(m_buffer.mid(stx, etx - stx + 1));
                m_buffer.remove(0, etx + 1);
            }
        });
        m_socket.connectToHost(host, port);
    }

    bool waitConnected() { return m_socket.waitForConnected(TimeoutFakeMasterTest); }
    // Writing only queues the bytes, and answers are collected in readyRead. Tests therefore
    // follow a send with a QTRY macro, which keeps the event loop running.
    void send(const FakeMasterFrame& frame) { m_socket.write(frame.toWire()); }
    QTcpSocket& socket() { return m_socket; }
    QList<QByteArray> items() const { return m_items; }

private:
    QTcpSocket m_socket;
    QByteArray m_buffer;
    QList<QByteArray> m_items;
};

// A command from sender type 1 to the master, type 0. With the acknowledge asked for, command 34
// encodes to A5 01 22 and the sum C8.
FakeMasterFrame requestFakeMasterTest(quint8 command, bool ack = true)
{
    FakeMasterFrame frame;
    frame.sendMode = 1;
    frame.ackRequested = ack;
    frame.priority = 0x20;
    frame.txType = 1;
    frame.rxType = 0;
    frame.command = command;
    return frame;
}

// A refused item gives a default frame and a warning with the reason, so the caller's comparison
// fails next to an explanation.
FakeMasterFrame decodedFakeMasterTest(const QByteArray& item)
{
    FakeMasterFrame frame;
    QString why;
    if (!FakeMasterFrame::fromWire(item, frame, &why))
        qWarning().noquote() << "item does not decode:" << why;
    return frame;
}

QList<quint8> commandsFakeMasterTest(const QList<QByteArray>& items)
{
    QList<quint8> commands;
    for (const QByteArray& item : items)
        commands.append(decodedFakeMasterTest(item).command);
    return commands;
}

} // namespace

void TstFakeMaster::codecGolden()
{
    // The command frame to the master of the protocol's byte table.
    const FakeMasterFrame frame = requestFakeMasterTest(34);
    // The last byte is the sum of those before it: A5 + 01 + 22 = C8.
    QCOMPARE(frame.encode(), QByteArray("\xA5\x01\x22\xC8", 4));
    // The literal is split because a hexadecimal escape takes in every hex digit after it: joined,
    // \x02 would swallow the A5 and the rest.
    QCOMPARE(frame.toWire(), QByteArray("\x02" "A50122C8" "\x03"));

    FakeMasterFrame module;
    module.ackRequested = true;
    module.addressFormat = 0x18;
    module.priority = 0x20;
    module.txType = 1;
    module.rxType = 3;
    module.rxAddr = 0x0C123456;
    module.command = 54;
    module.data = QByteArray("\x01", 1);
    const QByteArray raw = module.encode();
    QCOMPARE(raw.size(), 9);
    // The address format 0x18 is added to the first byte, A5 becoming BD. The second byte holds
    // both types, 1 + 3 * 4 = 0x0D. The address follows high byte first, then command 54 = 0x36.
    QCOMPARE(raw.left(7), QByteArray("\xBD\x0D\x0C\x12\x34\x56\x36", 7));
    FakeMasterFrame back;
    QVERIFY(FakeMasterFrame::fromRaw(raw, back));
    QCOMPARE(back.rxAddr, quint32(0x0C123456));
    QCOMPARE(back.command, quint8(54));
    QCOMPARE(back.data, QByteArray("\x01", 1));
    QCOMPARE(back.ackRequested, true);
}

void TstFakeMaster::codecRefuses_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("why");
    // Each item is sound except for the one fault named. C9 stands where the sum is C8, and A5A5
    // has a matching sum but too few bytes. In the last row BD + 0D + 0C + 12 gives E8, so the sum
    // holds and the missing address bytes are what gets refused.
    QTest::newRow("bad sum") << QByteArray("\x02" "A50122C9" "\x03") << QStringLiteral("bad sum");
    QTest::newRow("odd digits") << QByteArray("\x02" "A50122C" "\x03") << QStringLiteral("odd number of digits");
    QTest::newRow("not hexadecimal") << QByteArray("\x02" "A5012XC8" "\x03") << QStringLiteral("not hexadecimal");
    QTest::newRow("too short") << QByteArray("\x02" "A5A5" "\x03") << QStringLiteral("too short");
    QTest::newRow("no ETX") << QByteArray("\x02" "A50122C8") << QStringLiteral("not framed by STX and ETX");
    QTest::newRow("address cut short") << QByteArray("\x02" "BD0D0C12E8" "\x03")
                                       << QStringLiteral("no room for the RX address");
}

void TstFakeMaster::codecRefuses()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, why);
    FakeMasterFrame frame;
    // A marker value: a refused item must leave the caller's frame untouched.
    frame.command = 99;
    QString reason;
    QVERIFY(!FakeMasterFrame::fromWire(item, frame, &reason));
    QCOMPARE(reason, why);
    QCOMPARE(frame.command, quint8(99));
}

void TstFakeMaster::builtInAnswers_data()
{
    QTest::addColumn<quint8>("command");
    QTest::addColumn<quint8>("answer");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("COASKVERSION") << quint8(34) << quint8(35) << QByteArray("PROG C 2.31");
    // The length is passed because these answers contain zero bytes, which would otherwise end the
    // string.
    QTest::newRow("COASKMASTERID") << quint8(41) << quint8(42) << QByteArray("\x52\x00\x01\x00", 4);
    QTest::newRow("COREADLOCALADR") << quint8(52) << quint8(50) << QByteArray("\x00\x01\x00\xE7", 4);
    QTest::newRow("COREADABSOLADR") << quint8(54) << quint8(50) << QByteArray("\x00\x01\x00\xE7", 4);
}

void TstFakeMaster::builtInAnswers()
{
    QFETCH(quint8, command);
    QFETCH(quint8, answer);
    QFETCH(QByteArray, data);

    FakeMaster master;
    QVERIFY(master.listen());
    QSignalSpy frames(&master, &FakeMaster::frameReceived);
    FakeMasterTestClient client(master.tcpPort());
    QVERIFY(client.waitConnected());
    client.send(requestFakeMasterTest(command));
    // One request that asks for an acknowledge brings two items, the acknowledge and then the
    // answer.
    QTRY_COMPARE_WITH_TIMEOUT(client.items().size(), 2, TimeoutFakeMasterTest);

    const FakeMasterFrame ack = decodedFakeMasterTest(client.items().at(0));
    // The acknowledge is command 1, sent from the master back to the program, with a priority of
    // its own and no request to be acknowledged in turn.
    QCOMPARE(ack.command, quint8(1));
    QCOMPARE(ack.txType, quint8(0));
    QCOMPARE(ack.rxType, quint8(1));
    QCOMPARE(ack.priority, quint8(0x60));
    QCOMPARE(ack.ackRequested, false);
    const FakeMasterFrame reply = decodedFakeMasterTest(client.items().at(1));
    QCOMPARE(reply.command, answer);
    QCOMPARE(reply.data, data);
    if (answer == 50) {
        // The master answers as a module, with its absolute address, to the program.
        QCOMPARE(reply.addressFormat, quint8(0x18));
        QCOMPARE(reply.txType, quint8(3));
        QCOMPARE(reply.txAddr, master.absoluteAddress());
        QCOMPARE(reply.rxType, quint8(2));
    } else {
        QCOMPARE(reply.txType, quint8(0));
        QCOMPARE(reply.rxType, quint8(1));
    }
    // The signal comes once per decoded frame; the master's own acknowledge and answer do not
    // count.
    QCOMPARE(frames.size(), 1);
    QCOMPARE(master.receivedFrames().first().command, command);
}

void TstFakeMaster::statusRequestPushesStatus()
{
    FakeMaster master;
    QVERIFY(master.listen());
    MyStatusData status;
    status.setType(QBaseIoDefs::TypeIo(8));
    status.setAdrAbsolue(0x0C000042);
    status.appendStatusItem(qMakePair(2, QVariant(21)));
    master.setStatusPush(status);

    FakeMasterTestClient client(master.tcpPort());
    QVERIFY(client.waitConnected());
    // Command 128 is acknowledged like the others, but its answer is a serialized MyStatusData
    // object instead of a command frame.
    client.send(requestFakeMasterTest(128));
    QTRY_COMPARE_WITH_TIMEOUT(client.items().size(), 2, TimeoutFakeMasterTest);
    QCOMPARE(decodedFakeMasterTest(client.items().at(0)).command, quint8(1));

    MyRxFrame::RxFrameType type = MyRxFrame::RxFrameNone;
    QByteArray envelope;
    // fromWire tells the kind of item and unpacks its envelope. The codec then gives the class
    // name and the data from which the status is rebuilt and compared as a whole.
    QVERIFY(MyRxFrame::fromWire(client.items().at(1), type, envelope));
    QCOMPARE(type, MyRxFrame::RxFrameQtClass);
    const MyQtClassCodec codec(envelope, MyQtClassCodec::FormatDataStream);
    QCOMPARE(codec.getSendClassName(), QStringLiteral("MyStatusData"));
    QCOMPARE(MyStatusData(codec.getData()), status);
}

void TstFakeMaster::defaultStatusPushNamesTheMaster_data()
{
    // Whether a push was set before the address, and the address the push names.
    QTest::addColumn<bool>("pushSet");
    QTest::addColumn<quint32>("named");
    QTest::newRow("the default push") << false << 0x54000201u;
    QTest::newRow("a push set first") << true << 0x0C000042u;
}

// A master's own state names it: the default push follows the address the
// master is given; a push set by a test stays as set.
void TstFakeMaster::defaultStatusPushNamesTheMaster()
{
    QFETCH(bool, pushSet);
    QFETCH(quint32, named);
    FakeMaster master;
    QVERIFY(master.listen());
    if (pushSet) {
        MyStatusData status;
        status.setAdrAbsolue(0x0C000042);
        master.setStatusPush(status);
    }
    // Set after the push on purpose: this is the step that must rename the default push and must
    // leave one set by the test alone.
    master.setAbsoluteAddress(0x54000201);
    FakeMasterTestClient client(master.tcpPort());
    QVERIFY(client.waitConnected());
    client.send(requestFakeMasterTest(128));
    QTRY_COMPARE_WITH_TIMEOUT(client.items().size(), 2, TimeoutFakeMasterTest);
    MyRxFrame::RxFrameType type = MyRxFrame::RxFrameNone;
    QByteArray envelope;
    QVERIFY(MyRxFrame::fromWire(client.items().at(1), type, envelope));
    const MyQtClassCodec codec(envelope, MyQtClassCodec::FormatDataStream);
    QCOMPARE(MyStatusData(codec.getData()).getAdrAbsolue(), named);
}

void TstFakeMaster::scriptReplacesAnswer()
{
    FakeMaster master;
    QVERIFY(master.listen());
    FakeMasterFrame data = FakeMaster::replyTo(requestFakeMasterTest(29), 30, QByteArray("\x05\x01", 2));
    // A script lists the items sent in place of the built-in answer. They go out as they are, so
    // the second may be something that is not a command frame.
    master.setScript(29, {data.toWire(), QByteArray("\x02" "Ixx" "\x03")});
    // An empty script silences the answer to 34, but not its acknowledge.
    master.setScript(34, {});

    FakeMasterTestClient client(master.tcpPort());
    QVERIFY(client.waitConnected());
    client.send(requestFakeMasterTest(34));
    client.send(requestFakeMasterTest(29));
    // Four items: the acknowledge of 34 alone, then the acknowledge of 29 and its two scripted
    // items.
    QTRY_COMPARE_WITH_TIMEOUT(client.items().size(), 4, TimeoutFakeMasterTest);
    QCOMPARE(client.items().at(0), FakeMaster::ackFor(requestFakeMasterTest(34)).toWire());
    QCOMPARE(client.items().at(1), FakeMaster::ackFor(requestFakeMasterTest(29)).toWire());
    QCOMPARE(client.items().at(2), data.toWire());
    QCOMPARE(client.items().at(3), QByteArray("\x02" "Ixx" "\x03"));

    // Without acknowledges, a frame that asks for one gets only its answer.
    master.setAutoAck(false);
    // With the script gone the built-in answer returns, so the fifth item is command 35 with no
    // acknowledge before it.
    master.clearScript(34);
    client.send(requestFakeMasterTest(34));
    QTRY_COMPARE_WITH_TIMEOUT(client.items().size(), 5, TimeoutFakeMasterTest);
    QCOMPARE(decodedFakeMasterTest(client.items().at(4)).command, quint8(35));
}

// A script of the master's own frames answers those alone, and a script of
// one module's address that module alone: a module of its bus keeps its
// built-in answer to the same command, and a frame to another address gets
// no scripted answer.
void TstFakeMaster::ownScriptLeavesBusModulesTheirAnswers()
{
    constexpr quint8 EthStat = 152;
    constexpr quint32 MasterAddress = 0x52000130;
    constexpr quint32 ModuleAddress = 0x3200011e;
    constexpr quint32 NetworkAddress = 0x5d000140;
    constexpr quint32 OtherAddress = 0x5d000141;
    FakeMaster master;
    QVERIFY(master.listen());
    master.setAbsoluteAddress(MasterAddress);
    master.addBusModule(ModuleAddress, 0x32, 1);
    // Builds a frame to a module by absolute address. It asks for no acknowledge, so every item
    // the client gets is an answer.
    const auto to = [](quint32 address) {
        FakeMasterFrame frame = requestFakeMasterTest(EthStat, false);
        frame.addressFormat = 0x18;
        frame.rxType = 3;
        frame.rxAddr = address;
        return frame;
    };
    // The three possible answers carry different data, 07 for the master's own script, 09 for the
    // address script and 01 built in, so each shows where it came from.
    const QByteArray scripted = FakeMaster::moduleReplyTo(to(MasterAddress), EthStat, QByteArray("\x07", 1)).toWire();
    master.setOwnScriptFor(EthStat, QByteArray(), {scripted});
    const QByteArray network = FakeMaster::moduleReplyTo(to(NetworkAddress), EthStat, QByteArray("\x09", 1)).toWire();
    master.setScriptForAddress(NetworkAddress, EthStat, QByteArray(), {network});

    FakeMasterTestClient client(master.tcpPort());
    QVERIFY(client.waitConnected());
    // Answered in order: an answer to the first would come before the others.
    client.send(to(OtherAddress));
    client.send(to(MasterAddress));
    client.send(to(ModuleAddress));
    client.send(to(NetworkAddress));
    // Four requests give three answers, since the other address gets none. The answers keep the
    // order of the requests.
    QTRY_COMPARE_WITH_TIMEOUT(client.items().size(), 3, TimeoutFakeMasterTest);
    QCOMPARE(client.items().at(0), scripted);
    const FakeMasterFrame fromModule = decodedFakeMasterTest(client.items().at(1));
    QCOMPARE(fromModule.txAddr, ModuleAddress);
    QCOMPARE(fromModule.command, EthStat);
    QCOMPARE(fromModule.data, QByteArray("\x01", 1));
    QCOMPARE(client.items().at(2), network);
}

void TstFakeMaster::faults_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<quint8>>("commands");
    QTest::addColumn<bool>("garbled");

    // The expected commands for a request 34 that wants an acknowledge: 1 is the acknowledge, 35
    // the answer, 2 the refusal and 42 an identity. The item that closes the test is not listed.
    QTest::newRow("no fault") << int(FakeMaster::NoFault) << QList<quint8>{1, 35} << false;
    QTest::newRow("drop") << int(FakeMaster::Drop) << QList<quint8>{} << false;
    QTest::newRow("duplicate") << int(FakeMaster::Duplicate) << QList<quint8>{1, 1, 35, 35} << false;
    QTest::newRow("garble") << int(FakeMaster::Garble) << QList<quint8>{1, 35} << true;
    QTest::newRow("CONACK 13") << int(FakeMaster::Nack) << QList<quint8>{2} << false;
    // An identity answer naming 52000202, neither acknowledge nor answer.
    QTest::newRow("answer as another master") << int(FakeMaster::AnswerAs) << QList<quint8>{42} << false;
    QTest::newRow("acknowledge lost") << int(FakeMaster::LoseAck) << QList<quint8>{35} << false;
}

void TstFakeMaster::faults()
{
    QFETCH(int, kind);
    QFETCH(QList<quint8>, commands);
    QFETCH(bool, garbled);

    FakeMaster master;
    QVERIFY(master.listen());
    // One Fault value serves every row: the refusal uses its 13 and the answer as another master
    // uses its address, while the other kinds need neither.
    master.setCommandFault(34, FakeMaster::Fault{FakeMaster::FaultKind(kind), 0, 13, 0x52000202});
    FakeMasterTestClient client(master.tcpPort());
    QVERIFY(client.waitConnected());
    client.send(requestFakeMasterTest(34));
    // A frame of another command after it is answered as usual and marks the end.
    client.send(requestFakeMasterTest(41, false));
    QTRY_VERIFY_WITH_TIMEOUT(!client.items().isEmpty() && decodedFakeMasterTest(client.items().last()).command == 42,
                             TimeoutFakeMasterTest);
    QList<QByteArray> items = client.items();
    items.removeLast();
    QCOMPARE(items.size(), commands.size());
    for (int i = 0; i < items.size(); ++i) {
        FakeMasterFrame frame;
        QString why;
        const bool decoded = FakeMasterFrame::fromWire(items.at(i), frame, &why);
        if (garbled) {
            QVERIFY(!decoded);
            QCOMPARE(why, QStringLiteral("bad sum"));
            // The acknowledge and the answer, damaged in their last digit only.
            const FakeMasterFrame request = requestFakeMasterTest(34);
            // The undamaged form of each item, built by the master's own helpers, to compare with
            // what arrived.
            const QByteArray sound = i == 0 ? FakeMaster::ackFor(request).toWire()
                                            : FakeMaster::replyTo(request, 35, "PROG C 2.31").toWire();
            QCOMPARE(items.at(i).size(), sound.size());
            // The ETX is the last character, so the final digit is at size - 2. In a ten-character
            // item that is index 8, the second digit of the sum, which is why the reason is a bad
            // sum.
            QCOMPARE(items.at(i).left(sound.size() - 2), sound.left(sound.size() - 2));
            QVERIFY(items.at(i).at(sound.size() - 2) != sound.at(sound.size() - 2));
            continue;
        }
        QVERIFY2(decoded, qPrintable(why));
        QCOMPARE(frame.command, commands.at(i));
        // The refusal carries its code as one byte, 13 = 0x0D.
        if (frame.command == 2)
            QCOMPARE(frame.data, QByteArray("\x0D", 1));
        // The identity is the address given in the fault, and it still comes from sender type 0,
        // the master.
        if (frame.command == 42) {
            QCOMPARE(frame.data, QByteArray("\x52\x00\x02\x02", 4));
            QCOMPARE(frame.txType, quint8(0));
        }
    }
    // Both requests are recorded under every fault, even when the first gets no reply.
    QCOMPARE(master.received().size(), 2);
}

void TstFakeMaster::faultForNextFrames()
{
    FakeMaster master;
    QVERIFY(master.listen());
    // Two faults are set at once. The one for the next frames is used up first, and the one tied
    // to a command applies after that.
    master.setCommandFault(41, FakeMaster::duplicate());
    master.setNextFramesFault(2, FakeMaster::drop());
    FakeMasterTestClient client(master.tcpPort());
    QVERIFY(client.waitConnected());
    client.send(requestFakeMasterTest(34));
    client.send(requestFakeMasterTest(41, false));
    client.send(requestFakeMasterTest(34));
    client.send(requestFakeMasterTest(41, false));
    QTRY_COMPARE_WITH_TIMEOUT(client.items().size(), 4, TimeoutFakeMasterTest);
    // The first two were dropped whatever their command; then the command's own fault.
    QCOMPARE(commandsFakeMasterTest(client.items()), (QList<quint8>{1, 35, 42, 42}));
    QCOMPARE(master.received().size(), 4);

    master.clearFaults();
    client.send(requestFakeMasterTest(41, false));
    QTRY_COMPARE_WITH_TIMEOUT(client.items().size(), 5, TimeoutFakeMasterTest);
    // The count reaches 5 with the first copy, so the wait gives a second one time to show that
    // the fault was not cleared.
    QTest::qWait(100);
    QCOMPARE(client.items().size(), 5);
}

void TstFakeMaster::delayFault()
{
    FakeMaster master;
    QVERIFY(master.listen());
    master.setCommandFault(34, FakeMaster::delay(300));
    FakeMasterTestClient client(master.tcpPort());
    QVERIFY(client.waitConnected());
    QElapsedTimer clock;
    // Started before the send, so that the measured time covers the whole delay.
    clock.start();
    client.send(requestFakeMasterTest(34));
    QTRY_COMPARE_WITH_TIMEOUT(master.received().size(), 1, TimeoutFakeMasterTest);
    // The request is recorded on arrival, while both the acknowledge and the answer are still held
    // back.
    QCOMPARE(client.items().size(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(client.items().size(), 2, TimeoutFakeMasterTest);
    QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(commandsFakeMasterTest(client.items()), (QList<quint8>{1, 35}));
}

void TstFakeMaster::closeFault()
{
    FakeMaster master;
    QVERIFY(master.listen());
    master.setCommandFault(34, FakeMaster::close());
    FakeMasterTestClient client(master.tcpPort());
    QVERIFY(client.waitConnected());
    // A client can be connected before the master has accepted it, so the count is awaited here.
    // The zero checked at the end then means a client was dropped.
    QTRY_COMPARE_WITH_TIMEOUT(master.clientCount(), 1, TimeoutFakeMasterTest);
    QSignalSpy closed(&client.socket(), &QTcpSocket::disconnected);
    client.send(requestFakeMasterTest(34));
    QVERIFY(closed.wait(TimeoutFakeMasterTest));
    QCOMPARE(client.items().size(), 0);
    QCOMPARE(master.clientCount(), 0);
    // The frame is recorded before the connection is closed, and nothing is sent in reply.
    QCOMPARE(master.received().size(), 1);
}

void TstFakeMaster::recordsWhatDoesNotDecode()
{
    FakeMaster master;
    QVERIFY(master.listen());
    QSignalSpy items(&master, &FakeMaster::itemReceived);
    FakeMasterTestClient client(master.tcpPort());
    QVERIFY(client.waitConnected());
    // Bytes outside STX and ETX are skipped. The first item has a wrong sum, C9 for C8, and the
    // second is sound.
    client.socket().write(QByteArray("junk\x02" "A50122C9" "\x03" "more\x02" "A50122C8" "\x03"));
    QTRY_COMPARE_WITH_TIMEOUT(items.size(), 2, TimeoutFakeMasterTest);
    // An item that does not decode is still kept with its raw bytes and marked invalid, but it
    // does not appear among the received frames.
    QCOMPARE(master.received().at(0).valid, false);
    QCOMPARE(master.received().at(0).item, QByteArray("\x02" "A50122C9" "\x03"));
    QCOMPARE(master.received().at(1).valid, true);
    QCOMPARE(master.receivedFrames().size(), 1);
    // Only the frame that decoded is answered.
    QTRY_COMPARE_WITH_TIMEOUT(client.items().size(), 2, TimeoutFakeMasterTest);
    master.clearReceived();
    QCOMPARE(master.received().size(), 0);
}

// Items up to the cap are read and answered; a longer one is dropped unread,
// and the items around it still are.
void TstFakeMaster::itemCap_data()
{
    QTest::addColumn<int>("extra"); // data bytes beyond those that fill the cap
    QTest::newRow("at the cap") << 0;
    QTest::newRow("one byte over") << 1;
}

void TstFakeMaster::itemCap()
{
    QFETCH(int, extra);
    FakeMaster master;
    QVERIFY(master.listen());
    // The cap counts characters on the wire, with STX and ETX included.
    master.setMaxItemLength(200);
    QSignalSpy items(&master, &FakeMaster::itemReceived);
    FakeMasterTestClient client(master.tcpPort());
    QVERIFY(client.waitConnected());
    FakeMasterFrame big = requestFakeMasterTest(0x7E, false);
    // Each data byte takes two digits. An empty request is 10 characters long, so (200 - 10) / 2 =
    // 95 data bytes fill the cap exactly, and one more gives 202.
    big.data = QByteArray((200 - requestFakeMasterTest(0x7E, false).toWire().size()) / 2 + extra, 'x');
    QCOMPARE(big.toWire().size(), 200 + 2 * extra);
    const QByteArray small = requestFakeMasterTest(0x7E, false).toWire();
    // Sent in one write, so the master has to find the borders itself and pick up again after the
    // long item.
    client.socket().write(small + big.toWire() + small);
    // The last item comes after the long one: once it is read, so was that.
    QTRY_COMPARE_WITH_TIMEOUT(items.size(), extra ? 2 : 3, TimeoutFakeMasterTest);
    QCOMPARE(master.overlongItems(), extra ? 1 : 0);
    // The longest length counts a dropped item too, so the second row expects 202, above the cap.
    QCOMPARE(master.longestItem(), big.toWire().size());
}

void TstFakeMaster::portPairsAvoidTheProgramPorts_data()
{
    QTest::addColumn<bool>("pair");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    for (const bool pair : {false, true}) {
        const QString kind = pair ? QStringLiteral("pair, ") : QStringLiteral("port, ");
        // The upper end is exclusive: this range covers 17470 to 17499, thirty ports of which
        // eleven are the program's.
        QTest::newRow(qPrintable(kind + "a range across the program's ports")) << pair << 17470 << 17500;
        QTest::newRow(qPrintable(kind + "only the program's ports")) << pair << 17480 << 17491;
    }
    // The range runs from 17479 to 17491, yet no pair fits: 17479 would need 17480 beside it, and
    // 17491 could pair only with 17490 or lie outside.
    QTest::newRow("pair, only the program's ports and the port below them") << true << 17479 << 17492;
}

// A test that moves the fixed file-server port away from 17484 must not be
// given it, or the master's session port, back by a draw.
void TstFakeMaster::portPairsAvoidTheProgramPorts()
{
    QFETCH(bool, pair);
    QFETCH(int, low);
    QFETCH(int, high);
    // The ports the program uses itself, both ends included.
    const auto ours = [](int port) { return port >= 17480 && port <= 17490; };
    // Enough draws that a range left to chance meets the program's ports.
    for (int draw = 0; draw < 40; ++draw) {
        const int port = pair ? testReservedLoopbackPortPairIn(low, high) : testReservedLoopbackPortIn(low, high, false);
        // Zero means that no port was given, as happens when the range holds nothing but the
        // program's ports. There is nothing to check in that draw.
        if (port == 0)
            continue;
        // In a pair the second port is the next one up, and it must meet the same limits as the
        // first.
        const int last = pair ? port + 1 : port;
        QVERIFY2(port >= low && last < high, qPrintable(QString::number(port)));
        QVERIFY2(!ours(port) && !ours(last), qPrintable(QString::number(port)));
    }
}

// Two masters of a site on two loopback addresses take one session port and
// one file-server port, each answering as itself.
void TstFakeMaster::twoMastersShareOnePort()
{
    FakeMaster refused;
    // An address outside loopback is refused, and the master stays on its default host.
    QVERIFY(!refused.setListenAddress(QHostAddress(QStringLiteral("192.0.2.1"))));
    QCOMPARE(refused.listenHost(), QStringLiteral("127.0.0.1"));
    const quint16 session = testReservedLoopbackPortPair();
    QVERIFY(session != 0);
    // The pair is drawn as two neighbouring ports, so the file server takes the one after the
    // session port.
    const quint16 files = quint16(session + 1);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    FakeMaster first;
    FakeMaster second;
    QVERIFY(second.setListenAddress(QHostAddress(QStringLiteral("127.0.0.2"))));
    first.setAbsoluteAddress(0x54000101);
    second.setAbsoluteAddress(0x54000102);
    for (FakeMaster* master : {&first, &second}) {
        // Each master gets a folder named after its address in hexadecimal, with a log file of its
        // own to offer.
        const QString own = folder.path() + QStringLiteral("/%1").arg(master->absoluteAddress(), 0, 16);
        QVERIFY(QDir().mkpath(own));
        QFile log(own + QStringLiteral("/logstatus.db"));
        QVERIFY(log.open(QIODevice::WriteOnly) && log.write("log") == 3);
        log.close();
        // The folder is set before the master starts to listen on its two ports.
        master->setApplicationFolder(own);
        QVERIFY(master->listenOnMasterPorts(false, session, files));
    }
    QCOMPARE(first.tcpUrl(), QUrl(QStringLiteral("tcp://127.0.0.1:%1").arg(session)));
    QCOMPARE(second.tcpUrl(), QUrl(QStringLiteral("tcp://127.0.0.2:%1").arg(session)));
    // Once a master listens, its address can no longer be changed, not even to another loopback
    // one.
    QVERIFY(!second.setListenAddress(QHostAddress(QStringLiteral("127.0.0.3"))));

    for (FakeMaster* master : {&first, &second}) {
        QSignalSpy listening(master, &FakeMaster::transferListening);
        FakeMasterTestClient client(session, QHostAddress(master->listenHost()));
        QVERIFY(client.waitConnected());
        // Neither request asks for an acknowledge, so two items are expected: the identity and the
        // answer to the read.
        client.send(requestFakeMasterTest(41, false));
        FakeMasterFrame read;
        read.addressFormat = 0x18;
        read.txType = 2;
        read.rxType = 3;
        // The read is addressed to this master as a module, by its absolute address. Its answer is
        // command 30, and it makes the master announce its file-server port.
        read.rxAddr = master->absoluteAddress();
        read.command = 29;
        read.data = QByteArray::fromHex("540b01");
        client.send(read);
        QTRY_COMPARE_WITH_TIMEOUT(client.items().size(), 2, TimeoutFakeMasterTest);
        const FakeMasterFrame identity = decodedFakeMasterTest(client.items().at(0));
        QCOMPARE(identity.command, quint8(42));
        // The identity data starts with the address, high byte first. The comparison works as text
        // because these addresses have no leading zero, which number would leave out.
        QCOMPARE(identity.data.left(4).toHex(), QByteArray::number(master->absoluteAddress(), 16));
        QCOMPARE(decodedFakeMasterTest(client.items().at(1)).command, quint8(30));
        QCOMPARE(listening.size(), 1);
        // The announced port is the same for both masters; only the host tells their file servers
        // apart.
        QCOMPARE(listening.first().first().value<quint16>(), files);
    }
    // Both file servers listen at once, each on its own address.
    QVERIFY(first.fileServer()->getListeningPort() == files && second.fileServer()->getListeningPort() == files);
}

AMBERVAULT_TEST_GUILESS(TstFakeMaster)
#include "tst_fakemaster.moc"
