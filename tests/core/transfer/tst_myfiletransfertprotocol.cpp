/*
 * Checks the transfer protocol's messages byte for byte, its refusal of bad data, the server port
 * it chooses and the frames it takes as replies. The helpers at the top build one fixed request
 * and its parts. The layout tests compare the encoder with bytes put together by hand, so a
 * mistake shared by encoder and decoder still shows. The tests are independent except for the
 * fixed server port, shared state that the port test overrides and then restores.
 */
#include "core/transfer/myfiletransfertprotocol.h"
#include "support/testmain.h"

#include <QtTest>

namespace {

namespace P = MyFileTransfertProtocol;
using E = MyFrameDecEnum;

constexpr quint32 MasterProtocolTest = 0x52000100;

QByteArray md5ProtocolTest()
{
    QByteArray md5;
    for (int i = 0; i < 16; ++i)
        md5.append(char(0xA0 + i));
    return md5;
}

// Shifts by 24, 16, 8 and 0 to put the top byte first: 0x01020304 becomes 01 02 03 04. It uses
// none of the protocol's own code.
QByteArray be32ProtocolTest(quint32 value)
{
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xFF));
    return bytes;
}

// The sample shared by the send tests. The four bytes of the size all differ, so a wrong byte
// order shows. The accented letter takes one byte in Latin-1 but two in UTF-8, so a wrong encoding
// changes the path's length too.
P::SendRequest sendRequestProtocolTest()
{
    P::SendRequest request;
    request.moduleType = 0x52;
    request.size = 0x01020304;
    request.md5 = md5ProtocolTest();
    request.remoteUrl = QUrl(QStringLiteral("ws://host.example:17484"));
    request.remotePath = QStringLiteral("/data/caf\u00e9.obx");
    return request;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is no test of its
// own: it fills the table for the slot of the same name without the ending, so the two must be
// renamed together.
class TestMyFileTransfertProtocol : public QObject
{
    Q_OBJECT

private slots:
    void sendRequestMatchesOffsetTable();
    void sendRequestFrameHead();
    void urlEncodedOrNull();
    void readRequestAndReply();
    void statusReport();
    void sendRequestRoundTrip();
    void malformedReadReply_data();
    void malformedReadReply();
    void cutMessagesNeverDecode();
    void serverPortFollowsTheSession_data();
    void serverPortFollowsTheSession();
    void replyTest_data();
    void replyTest();
};

void TestMyFileTransfertProtocol::sendRequestMatchesOffsetTable()
{
    // The url has 23 bytes and the path 14. With U = 23 the path length stands at 53 and the path
    // at 57, and the whole message is 71 bytes.
    const QByteArray url("ws://host.example:17484");
    const QByteArray path("/data/caf\xe9.obx"); // Latin-1
    QByteArray expected;
    expected.append('\x52');                        // 0: module type
    expected.append('\x06');                        // 1: sub-command
    expected.append(be32ProtocolTest(0x01020304));  // 2: size
    expected.append(be32ProtocolTest(16));          // 6: MD5 length
    expected.append(md5ProtocolTest());             // 10: MD5
    expected.append(be32ProtocolTest(quint32(url.size()))); // 26: U
    expected.append(url);                           // 30
    expected.append(be32ProtocolTest(quint32(path.size()))); // 30 + U: P
    expected.append(path);                          // 34 + U
    QCOMPARE(P::encodeSendRequest(sendRequestProtocolTest()).toHex(), expected.toHex());
}

void TestMyFileTransfertProtocol::sendRequestFrameHead()
{
    const MyFrameDec frame = P::sendRequestFrame(E::TXRX_PC, MasterProtocolTest, sendRequestProtocolTest());
    QVERIFY(frame.isValid());
    const QByteArray raw = frame.getFrame(E::FORMAT_RAW);
    // Seven head bytes come first, with the address in positions 2 to 5, and one checksum byte
    // ends the frame. The payload is therefore the raw size less 8.
    QCOMPARE(raw.left(7).toHex(), QByteArray("bd0e520001001f"));
    QCOMPARE(raw.mid(7, raw.size() - 8), P::encodeSendRequest(sendRequestProtocolTest()));
    QCOMPARE(quint8(raw.back()), MyFrameDec::computeChecksum(raw.left(raw.size() - 1)));
}

void TestMyFileTransfertProtocol::urlEncodedOrNull()
{
    P::SendRequest request = sendRequestProtocolTest();
    request.remoteUrl = QUrl(QStringLiteral("ws://h/a b"));
    QByteArray data = P::encodeSendRequest(request);
    // Module type, sub-command, size, MD5 length and MD5 take 1 + 1 + 4 + 4 + 16 = 26 bytes, so
    // the url length starts at 26. The space becomes %20, which makes the url 12 bytes instead of
    // 10.
    QCOMPARE(data.mid(26, 4 + 12), be32ProtocolTest(12) + QByteArray("ws://h/a%20b"));

    // The bracket of the IPv6 host is not closed, so QUrl rejects the text. An invalid url goes
    // out as the length FFFFFFFF with no bytes behind it, and the path must still be found
    // directly after that.
    request.remoteUrl = QUrl(QStringLiteral("http://[::1"));
    QVERIFY(!request.remoteUrl.isValid());
    data = P::encodeSendRequest(request);
    QCOMPARE(data.mid(26, 4).toHex(), QByteArray("ffffffff"));
    P::SendRequest read;
    QCOMPARE(P::decodeSendRequest(data, read), P::DecodeOk);
    QVERIFY(!read.remoteUrl.isValid());
    QCOMPARE(read.remotePath, request.remotePath);
}

void TestMyFileTransfertProtocol::readRequestAndReply()
{
    const MyFrameDec request = P::readRequestFrame(E::TXRX_PC, MasterProtocolTest, E::FILE_STATUS_LOG_DB);
    QCOMPARE(request.getFrame(E::FORMAT_RAW).left(7).toHex(), QByteArray("bd0e520001001d"));
    QCOMPARE(request.getConstData().toHex(), QByteArray("520b01"));
    quint8 type = 0;
    quint8 file = 0;
    QCOMPARE(P::decodeReadRequest(request.getConstData(), type, file), P::DecodeOk);
    QCOMPARE(type, quint8(0x52));
    QCOMPARE(file, quint8(1));

    P::ReadReply reply;
    reply.moduleType = 0x52;
    reply.size = 0x100000;
    reply.md5 = md5ProtocolTest();
    const QByteArray data = P::encodeReadReply(reply);
    QCOMPARE(data.toHex(), (QByteArray("\x52\x0c", 2) + be32ProtocolTest(0x100000) + be32ProtocolTest(16)
                            + md5ProtocolTest()).toHex());
    P::ReadReply back;
    // This decoder is told which module type to expect and refuses another, whereas the request
    // and status decoders hand back the type they find.
    QCOMPARE(P::decodeReadReply(data, 0x52, back), P::DecodeOk);
    QCOMPARE(back.size, reply.size);
    QCOMPARE(back.md5, reply.md5);
}

void TestMyFileTransfertProtocol::statusReport()
{
    // Has the same three-byte shape and the same second byte, 0b, as a read request. The bytes
    // alone do not tell the two apart, so the caller has to know which one it is reading.
    const QByteArray data = P::encodeStatusReport(0x52, 3);
    QCOMPARE(data.toHex(), QByteArray("520b03"));
    quint8 type = 0;
    quint8 code = 0;
    QCOMPARE(P::decodeStatusReport(data, type, code), P::DecodeOk);
    QCOMPARE(code, quint8(3));
}

void TestMyFileTransfertProtocol::sendRequestRoundTrip()
{
    P::SendRequest back;
    QCOMPARE(P::decodeSendRequest(P::encodeSendRequest(sendRequestProtocolTest()), back), P::DecodeOk);
    QCOMPARE(back.moduleType, quint8(0x52));
    QCOMPARE(back.size, quint32(0x01020304));
    QCOMPARE(back.md5, md5ProtocolTest());
    QCOMPARE(back.remoteUrl, QUrl(QStringLiteral("ws://host.example:17484")));
    QCOMPARE(back.remotePath, QStringLiteral("/data/caf\u00e9.obx"));
}

void TestMyFileTransfertProtocol::malformedReadReply_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("result");
    const QByteArray head("\x52\x0c", 2);
    const QByteArray size = be32ProtocolTest(10);
    QTest::newRow("other module") << QByteArray("\x53\x0c", 2) + size + be32ProtocolTest(16) + md5ProtocolTest()
                                  << int(P::DecodeOtherModule);
    QTest::newRow("wrong sub-command") << QByteArray("\x52\x0b", 2) + size << int(P::DecodeWrongSubCommand);
    QTest::newRow("one byte") << QByteArray("\x52") << int(P::DecodeWrongSubCommand);
    QTest::newRow("no size") << head << int(P::DecodeError);
    // In this row and the next the length agrees with the bytes that follow, so they are refused
    // for not being 16, not for running out of data.
    QTest::newRow("MD5 of 15") << head + size + be32ProtocolTest(15) + md5ProtocolTest().left(15) << int(P::DecodeError);
    QTest::newRow("MD5 of 17") << head + size + be32ProtocolTest(17) + md5ProtocolTest() + "x" << int(P::DecodeError);
    QTest::newRow("null MD5") << head + size + be32ProtocolTest(0xFFFFFFFF) << int(P::DecodeError);
    QTest::newRow("length past the end") << head + size + be32ProtocolTest(0x7FFFFFFF) + md5ProtocolTest()
                                         << int(P::DecodeError);
    QTest::newRow("MD5 cut") << head + size + be32ProtocolTest(16) + md5ProtocolTest().left(8) << int(P::DecodeError);
}

void TestMyFileTransfertProtocol::malformedReadReply()
{
    QFETCH(QByteArray, data);
    QFETCH(int, result);
    P::ReadReply reply;
    // A marker that reveals partial writes. The rows with a size carry 10, so a decoder that
    // stored the size before it met the bad MD5 would leave 10 here.
    reply.size = 77;
    QCOMPARE(int(P::decodeReadReply(data, 0x52, reply)), result);
    QCOMPARE(reply.size, quint32(77)); // left as it was
}

void TestMyFileTransfertProtocol::cutMessagesNeverDecode()
{
    const QByteArray send = P::encodeSendRequest(sendRequestProtocolTest());
    // Tries each cut from 0 to 70 bytes of the 71-byte message; the full length is left out
    // because it does decode.
    for (int length = 0; length < send.size(); ++length) {
        P::SendRequest request;
        QVERIFY2(P::decodeSendRequest(send.left(length), request) != P::DecodeOk, qPrintable(QString::number(length)));
    }
    P::ReadReply reply;
    reply.moduleType = 0x52;
    reply.md5 = md5ProtocolTest();
    const QByteArray data = P::encodeReadReply(reply);
    for (int length = 0; length < data.size(); ++length) {
        P::ReadReply back;
        QVERIFY(P::decodeReadReply(data.left(length), 0x52, back) != P::DecodeOk);
    }
}

void TestMyFileTransfertProtocol::serverPortFollowsTheSession_data()
{
    QTest::addColumn<QUrl>("session");
    QTest::addColumn<int>("send");
    QTest::addColumn<int>("fixed");
    // The application send: the session's port plus one, 17484 without a
    // port; read back, log download and wallpaper: 17484 whatever the session.
    QTest::newRow("default port, tcp") << QUrl("tcp://192.168.1.20:17481") << 17482 << 17484;
    QTest::newRow("default port, web socket") << QUrl("ws://192.168.1.20:17481") << 17482 << 17484;
    QTest::newRow("17483") << QUrl("wss://192.168.1.20:17483") << 17484 << 17484;
    QTest::newRow("moved port") << QUrl("tcp://127.0.0.1:4000") << 4001 << 17484;
    QTest::newRow("no port") << QUrl("ws://master.local") << 17484 << 17484;
    QTest::newRow("tcp, no port") << QUrl("tcp://127.0.0.1") << 17484 << 17484;
    // 65535 + 1 does not fit a port number, so the session's port is ignored here.
    QTest::newRow("last port") << QUrl("ws://master.local:65535") << 17484 << 17484;
    QTest::newRow("no session") << QUrl() << 17484 << 17484;
}

void TestMyFileTransfertProtocol::serverPortFollowsTheSession()
{
    QFETCH(QUrl, session);
    QFETCH(int, send);
    QFETCH(int, fixed);
    using P = MyFileTransfertProtocol::TransferUse;
    // Inside this function P means the enum and hides the namespace alias of the same name, which
    // is why the calls spell the namespace out.
    QCOMPARE(int(MyFileTransfertProtocol::fixedServerPort()), 17484);
    QCOMPARE(int(MyFileTransfertProtocol::serverPortFor(P::UseApplicationSend, session)), send);
    for (const P use : {P::UseApplicationRead, P::UseLogDownload, P::UseWallpaperUpload})
        QCOMPARE(int(MyFileTransfertProtocol::serverPortFor(use, session)), fixed);
    // A test's fixed port stands for 17484 in both rules, and 0 restores it.
    MyFileTransfertProtocol::setFixedServerPort(23456);
    // port(-1) gives -1 for a url without a port, and 65535 has no successor, so only 1 to 65534
    // count. The row with 17483 still expects 17484 under the override, because its value comes
    // from the session.
    const bool fromSession = session.port(-1) > 0 && session.port(-1) < 65535;
    QCOMPARE(int(MyFileTransfertProtocol::serverPortFor(P::UseApplicationSend, session)),
             fromSession ? send : 23456);
    QCOMPARE(int(MyFileTransfertProtocol::serverPortFor(P::UseApplicationRead, session)), 23456);
    // The override outlives this row, and the next row begins by expecting 17484.
    MyFileTransfertProtocol::setFixedServerPort(0);
    QCOMPARE(int(MyFileTransfertProtocol::fixedServerPort()), 17484);
}

void TestMyFileTransfertProtocol::replyTest_data()
{
    QTest::addColumn<int>("txType");
    QTest::addColumn<quint32>("txAddr");
    QTest::addColumn<int>("rxType");
    QTest::addColumn<bool>("accepted");
    // The first row is the accepted one. The second changes only the sender's address, the third
    // only the receiver type, the fourth the sender's type and address together.
    QTest::newRow("from the receiver") << 3 << MasterProtocolTest << 2 << true;
    QTest::newRow("another module") << 3 << quint32(0x52000101) << 2 << false;
    QTest::newRow("to another TX type") << 3 << MasterProtocolTest << 0 << false;
    QTest::newRow("from the master itself") << 0 << quint32(0) << 2 << false;
}

void TestMyFileTransfertProtocol::replyTest()
{
    QFETCH(int, txType);
    QFETCH(quint32, txAddr);
    QFETCH(int, rxType);
    QFETCH(bool, accepted);
    MyFrameDec frame;
    frame.fillFrame(E::SEND_MODE_1, E::ACK_NONE, E::ADR_ABSOLUTE, E::PRIORITY_2, E::HDR_TxRxType(txType),
                    E::HDR_TxRxType(rxType), txAddr, 0, E::COACKN, QByteArray());
    QCOMPARE(P::isReplyTo(frame, MasterProtocolTest, E::TXRX_PC), accepted);
}

AMBERVAULT_TEST_APPLESS(TestMyFileTransfertProtocol)
#include "tst_myfiletransfertprotocol.moc"
