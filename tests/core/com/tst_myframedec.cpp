#include "core/com/myframedec.h"
#include "core/foundation/mylogrepeats.h"
#include "support/testloglines.h"
#include "support/testmain.h"

#include <QMetaType>
#include <QRandomGenerator>
#include <QTextStream>
#include <QtTest>

class TstMyFrameDec : public QObject
{
    Q_OBJECT

    using E = MyFrameDecEnum;

    static QByteArray fromHex(const char* hex) { return QByteArray::fromHex(hex); }
    static QByteArray wordsLe(const QByteArray& raw);
    static QByteArray wordsBe(const QByteArray& raw);
    static MyFrameDec encoded(const E::zvHeader& header, E::HDR_Command command, const QByteArray& data);
    static E::zvHeader header(E::HDR_SendMode send, E::HDR_AckMode ack, E::HDR_AddressFormat format, int priority,
                              E::HDR_TxRxType tx, quint32 txAddr, E::HDR_TxRxType rx, quint32 rxAddr);

private slots:
    // Each case meets its lines' whole burst, whatever case ran before.
    void init() { MyLogRepeats::forgetBudgetsForTest(); }
    void emptyFrame();
    void goldenFrames_data();
    void goldenFrames();
    void askVersionWordForms();
    void resetFrame_data();
    void resetFrame();
    void malformedInputs_data();
    void malformedInputs();
    void checksumMismatchCarriesFreshChecksum();
    void unknownCommandKeepsData();
    void roundTripProperty();
    void modifiedRules_data();
    void modifiedRules();
    void unknownFormProducesNothing();
    void validateWithoutChecksumKeepsFrameId();
    void comparison();
    void copyAndAssign();
    void coTime_data();
    void coTime();
    void fillMissingAddress_data();
    void fillMissingAddress();
    void fillHeaderAddressesByFormat_data();
    void fillHeaderAddressesByFormat();
    void fillHeaderForReply_data();
    void fillHeaderForReply();
    void textStream();
    void metaTypes();
    void guardWordsNeverLogged();
};

QByteArray TstMyFrameDec::wordsLe(const QByteArray& raw)
{
    QByteArray out("\x02\x01", 2);
    for (const char byte : raw)
        out.append(byte).append('\0');
    return out.append("\x03\x01", 2);
}

QByteArray TstMyFrameDec::wordsBe(const QByteArray& raw)
{
    QByteArray out("\x01\x02", 2);
    for (const char byte : raw)
        out.append('\0').append(byte);
    return out.append("\x01\x03", 2);
}

MyFrameDec TstMyFrameDec::encoded(const E::zvHeader& header, E::HDR_Command command, const QByteArray& data)
{
    MyFrameDec frame;
    frame.fillHeader(header);
    frame.setCommand(command, data);
    frame.validateFrame(true);
    return frame;
}

MyFrameDecEnum::zvHeader TstMyFrameDec::header(E::HDR_SendMode send, E::HDR_AckMode ack, E::HDR_AddressFormat format,
                                              int priority, E::HDR_TxRxType tx, quint32 txAddr,
                                              E::HDR_TxRxType rx, quint32 rxAddr)
{
    MyFrameDec frame;
    frame.fillHeader(send, ack, format, E::HDR_Priority(priority), tx, rx, txAddr, rxAddr);
    return frame.getHeader();
}

void TstMyFrameDec::emptyFrame()
{
    MyFrameDec frame;
    QCOMPARE(frame.getTXType(), E::TXRX_PC);
    QCOMPARE(frame.getRXType(), E::TXRX_PC);
    QCOMPARE(int(frame.getSendMode()), 0);
    QCOMPARE(int(frame.getAckMode()), 0);
    QCOMPARE(int(frame.getAddressFormat()), 0);
    QCOMPARE(int(frame.getPriority()), 0);
    QCOMPARE(frame.getAddrTX(), 0u);
    QCOMPARE(frame.getAddrRXAbsolue(), 0u);
    QCOMPARE(frame.getCommand(), E::CONONE);
    QVERIFY(frame.getConstData().isEmpty());
    QVERIFY(frame.getFrameId().isEmpty());
    QCOMPARE(frame.getRxChecksum(), quint8(0));
    QVERIFY(!frame.isValid());
    QVERIFY(!frame.isModified());
    QCOMPARE(frame.getFrame(E::FORMAT_HEX), QByteArray());
    QCOMPARE(frame.getFrame(E::FORMAT_STX_HEX_ETX), QByteArray("\x02\x03"));

    frame.fillFrame(E::SEND_MODE_1, E::ACK_REQUESTED, E::ADR_ABSOLUTE, E::PRIORITY_1, E::TXRX_PC,
                    E::TXRX_MODULE, 0, 0x52000123, E::COASKVERSION, "x");
    frame.clear();
    QCOMPARE(frame.getHeader(), E::zvHeader());
    QVERIFY(frame.getFrameId().isEmpty());
    QVERIFY(!frame.isValid());
}

void TstMyFrameDec::goldenFrames_data()
{
    QTest::addColumn<E::zvHeader>("header");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("raw");

    QTest::newRow("COASKVERSION to the master")
        << header(E::SEND_MODE_1, E::ACK_REQUESTED, E::ADR_NONE, E::PRIORITY_1, E::TXRX_PC_NETWORK, 0, E::TXRX_MASTER, 0)
        << int(E::COASKVERSION) << QByteArray() << fromHex("A50122C8");
    QTest::newRow("to an absolute address")
        << header(E::SEND_MODE_1, E::ACK_REQUESTED, E::ADR_ABSOLUTE, E::PRIORITY_1, E::TXRX_PC, 0, E::TXRX_MODULE, 0x12345678)
        << int(E::COASKVERSION) << QByteArray() << fromHex("BD0E123456782201");
    QTest::newRow("between local addresses")
        << header(E::SEND_MODE_1, E::ACK_NONE, E::ADR_LOCAL, E::PRIORITY_3, E::TXRX_MODULE, 0x0102, E::TXRX_MODULE, 0x0304)
        << int(E::COTORON) << fromHex("01") << fromHex("F10F0102030484018F");
    QTest::newRow("between 8-bit addresses")
        << header(E::SEND_MODE_1, E::ACK_NONE, E::ADR_8BITS, E::PRIORITY_2, E::TXRX_MODULE, 0x05, E::TXRX_MODULE, 0x07)
        << int(E::COGIVEVALUE) << fromHex("1020") << fromHex("C90F05078710209B");
    // File-transfer send request: module type 0x52, sub-command 6, size 1024,
    // MD5 length 16, digest 00..0F, URL "ws://h", path "/p".
    const QByteArray request = fromHex("52060000040000000010000102030405060708090A0B0C0D0E0F"
                                       "0000000677733A2F2F68000000022F70");
    QTest::newRow("file-transfer send request")
        << header(E::SEND_MODE_1, E::ACK_REQUESTED, E::ADR_ABSOLUTE, E::PRIORITY_1, E::TXRX_PC, 0, E::TXRX_MODULE, 0x52000123)
        << int(E::COSETDATA) << request
        << fromHex("BD0E520001231F" "52060000040000000010000102030405060708090A0B0C0D0E0F"
                   "0000000677733A2F2F68000000022F70" "D5");
}

void TstMyFrameDec::goldenFrames()
{
    QFETCH(E::zvHeader, header);
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, raw);

    MyFrameDec frame;
    QVERIFY(frame.fillFrame(header.sendMode, header.ackMode, header.addressFormat, header.priority,
                            header.txType, header.rxType, header.addrTX, header.addrRX,
                            E::HDR_Command(command), data));
    QVERIFY(frame.isValid());
    QCOMPARE(frame.getHeader(), header);

    const QByteArray hex = raw.toHex().toUpper();
    QCOMPARE(frame.getFrame(E::FORMAT_RAW), raw);
    QCOMPARE(frame.getFrame(E::FORMAT_HEX), hex);
    QCOMPARE(frame.getFrame(E::FORMAT_STX_HEX_ETX), '\x02' + hex + '\x03');
    QCOMPARE(frame.getFrame(E::FORMAT_WORDS_LE), wordsLe(raw));
    QCOMPARE(frame.getFrame(E::FORMAT_WORDS_BE), wordsBe(raw));
    QCOMPARE(frame.getFrameId(), QCryptographicHash::hash(raw, QCryptographicHash::Md5));

    for (const E::Frame_Format format : {E::FORMAT_STX_HEX_ETX, E::FORMAT_RAW, E::FORMAT_WORDS_LE, E::FORMAT_HEX}) {
        const MyFrameDec decoded(frame.getFrame(format), format);
        QVERIFY2(decoded.isValid(), qPrintable(QString::number(format)));
        QCOMPARE(decoded.getHeader(), header);
        QCOMPARE(int(decoded.getCommand()), command);
        QCOMPARE(decoded.getConstData(), data);
        QCOMPARE(decoded.getFrameId(), frame.getFrameId());
        QCOMPARE(decoded.getRxChecksum(), quint8(raw.back()));
        QVERIFY(decoded == frame);
    }

    QTest::ignoreMessage(QtWarningMsg, "Frame format not handled 3");
    const MyFrameDec wordsBigEndian(frame.getFrame(E::FORMAT_WORDS_BE), E::FORMAT_WORDS_BE);
    QVERIFY(!wordsBigEndian.isValid());
    QCOMPARE(wordsBigEndian.getCommand(), E::CONONE);
}

void TstMyFrameDec::askVersionWordForms()
{
    MyFrameDec frame;
    frame.fillFrame(E::SEND_MODE_1, E::ACK_REQUESTED, E::ADR_NONE, E::PRIORITY_1, E::TXRX_PC_NETWORK,
                    E::TXRX_MASTER, 0, 0, E::COASKVERSION, QByteArray());
    QCOMPARE(frame.getFrame(E::FORMAT_STX_HEX_ETX), QByteArray("\x02" "A50122C8" "\x03"));
    QCOMPARE(frame.getFrame(E::FORMAT_WORDS_LE), fromHex("0201A50001002200C8000301"));
    QCOMPARE(frame.getFrame(E::FORMAT_WORDS_BE), fromHex("010200A50001002200C80103"));
}

void TstMyFrameDec::resetFrame_data()
{
    QTest::addColumn<bool>("allModules");
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QByteArray>("word");
    QTest::newRow("one module") << false << fromHex("FD0E5200012325475541524419") << QByteArray("GUARD");
    QTest::newRow("all modules") << true << fromHex("FD0E52000123254755415244414C4CF2") << QByteArray("GUARDALL");
}

void TstMyFrameDec::resetFrame()
{
    QFETCH(bool, allModules);
    QFETCH(QByteArray, raw);
    QFETCH(QByteArray, word);

    QCOMPARE(QByteArray(allModules ? E::GuardWordAllModules : E::GuardWord), word);
    const MyFrameDec frame = MyFrameDec::getResetFrame(0x52000123, allModules);
    QVERIFY(frame.isValid());
    QVERIFY(!frame.isModified());
    QCOMPARE(frame.getFrame(E::FORMAT_RAW), raw);

    const MyFrameDec decoded(frame.getFrame(E::FORMAT_STX_HEX_ETX), E::FORMAT_STX_HEX_ETX);
    QVERIFY(decoded.isValid());
    QCOMPARE(decoded.getHeader(), frame.getHeader());
    QCOMPARE(decoded.getSendMode(), E::SEND_MODE_1);
    QCOMPARE(decoded.getAckMode(), E::ACK_REQUESTED);
    QCOMPARE(decoded.getPriority(), E::PRIORITY_3);
    QCOMPARE(decoded.getTXType(), E::TXRX_PC);
    QCOMPARE(decoded.getRXType(), E::TXRX_MODULE);
    QCOMPARE(decoded.getAddrRXAbsolue(), 0x52000123u);
    QCOMPARE(decoded.getCommand(), E::CORESETSOFT);
    QCOMPARE(decoded.getConstData(), word);
    QCOMPARE(decoded.getFrameId(), frame.getFrameId());
}

void TstMyFrameDec::malformedInputs_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("line");

    const int none = -1;
    const int debug = QtDebugMsg;
    const int warning = QtWarningMsg;
    const QString incomplete = "Incomplete header. %1 option bytes detected but 2 options bytes are expected.";

    QTest::newRow("odd form 0") << QByteArray("\x02" "A50122C8" "\x03" "0") << int(E::FORMAT_STX_HEX_ETX) << none << QString();
    QTest::newRow("odd form 2") << fromHex("0201A50001002200C800030100") << int(E::FORMAT_WORDS_LE) << none << QString();
    QTest::newRow("odd form 4") << QByteArray("A50122C") << int(E::FORMAT_HEX) << none << QString();
    QTest::newRow("form 2 bad start") << fromHex("0101A50001002200C8000301") << int(E::FORMAT_WORDS_LE) << warning
                                      << "Malformed frame : Does not start with 0x02-0x01";
    QTest::newRow("form 2 bad end") << fromHex("0201A50001002200C8000300") << int(E::FORMAT_WORDS_LE) << warning
                                    << "Malformed frame : Does not end with 0x03-0x01";
    QTest::newRow("form 3") << fromHex("010200A50001002200C80103") << int(E::FORMAT_WORDS_BE) << warning
                            << "Frame format not handled 3";
    QTest::newRow("form 7") << fromHex("A50122C8") << 7 << warning << "Frame format not handled 7";
    QTest::newRow("missing STX") << QByteArray("\x01" "A50122C8" "\x03") << int(E::FORMAT_STX_HEX_ETX) << warning
                                 << "Malformed frame : Does not start with 0x02";
    QTest::newRow("missing ETX") << QByteArray("\x02" "A50122C8" "\x04") << int(E::FORMAT_STX_HEX_ETX) << warning
                                 << "Malformed frame : Does not end with 0x03";
    QTest::newRow("non-hex pair") << QByteArray("\x02" "A501G2C8" "\x03") << int(E::FORMAT_STX_HEX_ETX) << warning
                                  << "Malformed frame : Not an hexadecimal pair at position 4";
    QTest::newRow("non-hex pair form 4") << QByteArray("A5 122C8") << int(E::FORMAT_HEX) << warning
                                         << "Malformed frame : Not an hexadecimal pair at position 2";
    QTest::newRow("nothing between STX and ETX") << QByteArray("\x02\x03") << int(E::FORMAT_STX_HEX_ETX) << debug
                                                 << incomplete.arg(0);
    QTest::newRow("empty raw") << QByteArray() << int(E::FORMAT_RAW) << debug << incomplete.arg(0);
    QTest::newRow("bit 7 clear") << fromHex("25012248") << int(E::FORMAT_RAW) << debug << incomplete.arg(1);
    QTest::newRow("no last option byte") << fromHex("A58126") << int(E::FORMAT_RAW) << debug << incomplete.arg(2);
    QTest::newRow("three option bytes") << fromHex("A581012249") << int(E::FORMAT_RAW) << debug
                                        << "Big header not handled. 3option bytes detected but 2 options bytes are expected.";
    QTest::newRow("short TX 8-bit") << fromHex("AD03B0") << int(E::FORMAT_RAW) << debug << "rawFrame is too short fo TXAddr";
    QTest::newRow("short TX local") << fromHex("B50301B9") << int(E::FORMAT_RAW) << debug << "rawFrame is too short fo TXAddr";
    QTest::newRow("short TX absolute") << fromHex("BD031234565C") << int(E::FORMAT_RAW) << debug
                                       << "rawFrame is too short fo TXAddr";
    QTest::newRow("short RX 8-bit") << fromHex("AD0EBB") << int(E::FORMAT_RAW) << debug << "rawFrame is too short for RXAddr";
    QTest::newRow("short RX local") << fromHex("B50E01C4") << int(E::FORMAT_RAW) << debug << "rawFrame is too short for RXAddr";
    QTest::newRow("short RX absolute") << fromHex("BD0E12345667") << int(E::FORMAT_RAW) << debug
                                       << "rawFrame is too short for RXAddr";
    QTest::newRow("no command") << QByteArray("\x02" "A501A6" "\x03") << int(E::FORMAT_STX_HEX_ETX) << debug
                                << "rawFrame is too short. No command !";
    QTest::newRow("command 10") << QByteArray("A5010AB0") << int(E::FORMAT_HEX) << warning
                                << "Unhandled/Invalid command : \n";
    QTest::newRow("command 255") << fromHex("A501FFA5") << int(E::FORMAT_RAW) << warning
                                 << QString("Unhandled/Invalid command : ") + QChar(0xFF);
    QTest::newRow("checksum off by one") << QByteArray("\x02" "A50122C9" "\x03") << int(E::FORMAT_STX_HEX_ETX) << warning
                                         << "checksums mismatch. Rx=201 != Calc=200";
}

void TstMyFrameDec::malformedInputs()
{
    QFETCH(QByteArray, input);
    QFETCH(int, format);
    QFETCH(int, level);
    QFETCH(QString, line);

    if (level >= 0)
        QTest::ignoreMessage(QtMsgType(level), line.toUtf8().constData());
    TestLog::Lines log;
    const MyFrameDec frame(input, E::Frame_Format(format));

    QVERIFY(!frame.isValid());
    QCOMPARE(log.lines(), level >= 0 ? QStringList {line} : QStringList());
}

void TstMyFrameDec::checksumMismatchCarriesFreshChecksum()
{
    QTest::ignoreMessage(QtWarningMsg, "checksums mismatch. Rx=201 != Calc=200");
    const MyFrameDec frame(QByteArray("A50122C9"), E::FORMAT_HEX);
    QVERIFY(!frame.isValid());
    QCOMPARE(frame.getCommand(), E::COASKVERSION);
    QCOMPARE(frame.getTXType(), E::TXRX_PC_NETWORK);
    QCOMPARE(frame.getRxChecksum(), quint8(0xC9));
    QCOMPARE(frame.getFrame(E::FORMAT_RAW), fromHex("A50122C8"));
}

void TstMyFrameDec::unknownCommandKeepsData()
{
    QTest::ignoreMessage(QtWarningMsg, "Unhandled/Invalid command : \n");
    const MyFrameDec frame(fromHex("A5010A5505"), E::FORMAT_RAW);
    QVERIFY(!frame.isValid());
    QCOMPARE(frame.getCommand(), E::CONONE);
    QCOMPARE(frame.getConstData(), fromHex("55"));
}

void TstMyFrameDec::roundTripProperty()
{
    bool seedGiven = false;
    quint32 seed = qEnvironmentVariable("AMBERVAULT_FRAME_SEED").toUInt(&seedGiven);
    if (!seedGiven)
        seed = QRandomGenerator::global()->generate();
    qInfo("frame round-trip seed %u (AMBERVAULT_FRAME_SEED)", seed);
    QRandomGenerator random(seed);

    const QList<E::HDR_Command> commands = [] {
        QList<E::HDR_Command> codes = E::getCommandMap().keys();
        codes.removeAll(E::CONONE);
        codes.removeAll(E::COANY);
        return codes;
    }();
    const E::HDR_AddressFormat formats[] = {E::ADR_NONE, E::ADR_8BITS, E::ADR_LOCAL, E::ADR_ABSOLUTE};
    const quint32 masks[] = {0, 0xFF, 0xFFFF, 0xFFFFFFFF};

    for (int round = 0; round < 400; ++round) {
        const int formatIndex = random.bounded(4);
        const auto tx = E::HDR_TxRxType(random.bounded(4));
        const auto rx = E::HDR_TxRxType(random.bounded(4));
        const quint32 txAddr = tx == E::TXRX_MODULE ? random.generate() & masks[formatIndex] : 0;
        const quint32 rxAddr = rx == E::TXRX_MODULE ? random.generate() & masks[formatIndex] : 0;
        const E::zvHeader h = header(E::HDR_SendMode(random.bounded(4)), random.bounded(2) ? E::ACK_REQUESTED : E::ACK_NONE,
                                     formats[formatIndex], random.bounded(4) * 0x20, tx, txAddr, rx, rxAddr);
        const E::HDR_Command command = commands.at(random.bounded(commands.size()));
        QByteArray data(random.bounded(random.bounded(8) == 0 ? 600 : 24), '\0');
        for (char& byte : data)
            byte = char(random.bounded(256));

        const MyFrameDec frame = encoded(h, command, data);
        for (const E::Frame_Format format : {E::FORMAT_STX_HEX_ETX, E::FORMAT_RAW, E::FORMAT_WORDS_LE, E::FORMAT_HEX}) {
            const QByteArray wire = frame.getFrame(format);
            const MyFrameDec decoded(wire, format);
            const QByteArray where = QStringLiteral("seed %1 round %2 form %3").arg(seed).arg(round).arg(format).toLatin1();
            QVERIFY2(decoded.isValid(), where.constData());
            QVERIFY2(decoded.getHeader() == h, where.constData());
            QVERIFY2(decoded.getCommand() == command, where.constData());
            QVERIFY2(decoded.getConstData() == data, where.constData());
            QVERIFY2(decoded.getFrameId() == frame.getFrameId(), where.constData());
            QVERIFY2(decoded.getFrame(format) == wire, where.constData());
        }
    }
}

void TstMyFrameDec::modifiedRules_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("modifies");
    int change = 0;
    QTest::newRow("setCommand") << change++ << true;
    QTest::newRow("setData") << change++ << true;
    QTest::newRow("appendData") << change++ << true;
    QTest::newRow("setAddresses absolute") << change++ << true;
    QTest::newRow("setAddresses local") << change++ << true;
    QTest::newRow("setAddresses 8-bit") << change++ << true;
    QTest::newRow("fillHeader eight fields") << change++ << true;
    QTest::newRow("fillHeaderForReply") << change++ << true;
    QTest::newRow("fillMissingRxAddress completed") << change++ << true;
    QTest::newRow("fillMissingTxAddress completed") << change++ << true;
    QTest::newRow("fillMissingRxAddress refused") << change++ << false;
    QTest::newRow("setPriority") << change++ << false;
    QTest::newRow("setAckMode") << change++ << false;
    QTest::newRow("setSendMode") << change++ << false;
    QTest::newRow("fillHeader record") << change++ << false;
}

void TstMyFrameDec::modifiedRules()
{
    QFETCH(int, change);
    QFETCH(bool, modifies);

    MyFrameDec frame;
    frame.fillFrame(E::SEND_MODE_1, E::ACK_REQUESTED, E::ADR_ABSOLUTE, E::PRIORITY_1, E::TXRX_MODULE,
                    E::TXRX_MODULE, 0x11000001, 0x52000123, E::COASKVERSION, QByteArray());
    const QByteArray before = frame.getFrame(E::FORMAT_STX_HEX_ETX);
    switch (change) {
    case 0: frame.setCommand(E::COTIME, "1"); break;
    case 1: frame.setData("1"); break;
    case 2: frame.appendData("1"); break;
    case 3: frame.setAddresses(E::TXRX_PC, quint32(1), E::TXRX_MODULE, quint32(2)); break;
    case 4: frame.setAddresses(E::TXRX_PC, quint16(1), E::TXRX_MODULE, quint16(2)); break;
    case 5: frame.setAddresses(E::TXRX_PC, quint8(1), E::TXRX_MODULE, quint8(2)); break;
    case 6: frame.fillHeader(E::SEND_MODE_1, E::ACK_NONE, E::ADR_NONE, E::PRIORITY_1, E::TXRX_PC, E::TXRX_MASTER, 0, 0); break;
    case 7: frame.fillHeaderForReply(frame.getHeader(), 0x11000001); break;
    case 8: QVERIFY(frame.fillMissingRxAddress(7, 0x52000123)); break;
    case 9: QVERIFY(frame.fillMissingTxAddress(7, 0x11000001)); break;
    case 10: QVERIFY(!frame.fillMissingRxAddress(7, 0x52000124)); break;
    case 11: frame.setPriority(E::PRIORITY_3); break;
    case 12: frame.setAckMode(E::ACK_NONE); break;
    case 13: frame.setSendMode(E::SEND_MODE_2); break;
    case 14: frame.fillHeader(E::zvHeader()); break;
    }
    QCOMPARE(frame.isModified(), modifies);
    if (modifies) {
        QTest::ignoreMessage(QtWarningMsg, "Frame has been modified without calling validateFrame() !");
        QCOMPARE(frame.getFrame(E::FORMAT_STX_HEX_ETX), QByteArray());
        QVERIFY(frame.validateFrame(true));
        QVERIFY(!frame.isModified());
        QVERIFY(!frame.getFrame(E::FORMAT_STX_HEX_ETX).isEmpty());
    } else {
        QCOMPARE(frame.getFrame(E::FORMAT_STX_HEX_ETX), before);
    }
}

void TstMyFrameDec::unknownFormProducesNothing()
{
    const MyFrameDec frame = MyFrameDec::getResetFrame(0x52000123, false);
    TestLog::Lines log;
    QCOMPARE(frame.getFrame(E::Frame_Format(5)), QByteArray());
    QCOMPARE(log.lines(), QStringList());
}

void TstMyFrameDec::validateWithoutChecksumKeepsFrameId()
{
    MyFrameDec frame;
    frame.fillFrame(E::SEND_MODE_1, E::ACK_REQUESTED, E::ADR_NONE, E::PRIORITY_1, E::TXRX_PC_NETWORK,
                    E::TXRX_MASTER, 0, 0, E::COASKVERSION, QByteArray());
    const QByteArray id = frame.getFrameId();
    frame.setData(fromHex("0102"));
    QVERIFY(frame.validateFrame(false));
    QVERIFY(frame.isValid());
    QCOMPARE(frame.getFrame(E::FORMAT_RAW), fromHex("A501220102"));
    QCOMPARE(frame.getFrameId(), id);
}

void TstMyFrameDec::comparison()
{
    const E::zvHeader h = header(E::SEND_MODE_1, E::ACK_REQUESTED, E::ADR_ABSOLUTE, E::PRIORITY_1,
                                 E::TXRX_PC, 0, E::TXRX_MODULE, 0x52000123);
    const MyFrameDec a = encoded(h, E::COSETDATA, fromHex("010203"));
    const MyFrameDec b = encoded(h, E::COSETDATA, fromHex("010203"));
    const MyFrameDec c = encoded(h, E::COSETDATA, fromHex("010204"));
    QVERIFY(a == b);
    QVERIFY(!(a != b));
    QVERIFY(a != c);
    QVERIFY(a == &b);
    QVERIFY(a != &c);
    QVERIFY(a != static_cast<const MyFrameDec*>(nullptr));
    QVERIFY(MyFrameDec() == MyFrameDec());
    QVERIFY(MyFrameDec() != a);
}

void TstMyFrameDec::copyAndAssign()
{
    MyFrameDec source(QByteArray("\x02" "A50122C8" "\x03"), E::FORMAT_STX_HEX_ETX);
    source.setData("pending");

    const MyFrameDec copy(source);
    QCOMPARE(copy.getFrameId(), source.getFrameId());
    QCOMPARE(copy.getRxChecksum(), quint8(0xC8));
    QCOMPARE(copy.getConstData(), QByteArray("pending"));
    QVERIFY(copy.isValid());
    QVERIFY(copy.isModified());

    MyFrameDec assigned;
    assigned = source;
    QCOMPARE(assigned.getHeader(), source.getHeader());
    QVERIFY(assigned.isModified());
    assigned.validateFrame(true);
    const QByteArray body = fromHex("A5012270656E64696E67");
    QCOMPARE(assigned.getFrame(E::FORMAT_RAW), body + char(MyFrameDec::computeChecksum(body)));

    MyFrameDec& self = assigned;
    assigned = self;
    QVERIFY(assigned.isValid());

    MyFrameDec fromPointer;
    fromPointer = &assigned;
    QVERIFY(fromPointer == assigned);
    fromPointer = static_cast<const MyFrameDec*>(nullptr);
    QVERIFY(fromPointer == assigned);
    QVERIFY(fromPointer.isValid());
}

void TstMyFrameDec::coTime_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QDateTime>("expected");
    const QDateTime none;
    QTest::newRow("end of 2021") << int(E::COTIME) << QByteArray("211231235959")
                                 << QDateTime(QDate(2021, 12, 31), QTime(23, 59, 59), Qt::LocalTime);
    QTest::newRow("longer data") << int(E::COTIME) << QByteArray("240229000000xx")
                                 << QDateTime(QDate(2024, 2, 29), QTime(0, 0), Qt::LocalTime);
    QTest::newRow("eleven digits") << int(E::COTIME) << QByteArray("21123123595") << none;
    QTest::newRow("another command") << int(E::COASKTIME) << QByteArray("211231235959") << none;
    QTest::newRow("not digits") << int(E::COTIME) << QByteArray("21-231235959") << none;
    QTest::newRow("month 13") << int(E::COTIME) << QByteArray("211331235959") << none;
    QTest::newRow("hour 24") << int(E::COTIME) << QByteArray("211231245959") << none;
}

void TstMyFrameDec::coTime()
{
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(QDateTime, expected);

    MyFrameDec frame;
    frame.setCommand(E::HDR_Command(command), data);
    frame.validateFrame(true);
    const QDateTime result = MyFrameDec::coTimeToQDateTime(frame);
    QCOMPARE(result, expected);
    QCOMPARE(result.isNull(), expected.isNull());
    if (!expected.isNull()) {
        QCOMPARE(result.timeSpec(), Qt::LocalTime);
        QCOMPARE(result.time().msec(), 0);
    }
}

void TstMyFrameDec::fillMissingAddress_data()
{
    QTest::addColumn<bool>("txSide");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("storedLocal");
    QTest::addColumn<uint>("storedAbsolute");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<int>("local");
    QTest::addColumn<uint>("absolute");
    QTest::addColumn<QString>("line");

    for (const bool tx : {false, true}) {
        const QByteArray side = tx ? "TX " : "RX ";
        QTest::newRow(side + "local matches") << tx << 3 << 0x10 << 7 << 0u << true << 7 << 0x52000123u << QString();
        QTest::newRow(side + "local differs") << tx << 3 << 0x10 << 8 << 0u << false << 8 << 0u << QString();
        QTest::newRow(side + "absolute matches") << tx << 3 << 0x18 << 0 << 0x52000123u << true << 7 << 0x52000123u << QString();
        QTest::newRow(side + "absolute differs") << tx << 3 << 0x18 << 0 << 0x52000124u << false << 0 << 0x52000124u << QString();
        QTest::newRow(side + "8-bit") << tx << 3 << 0x08 << 0 << 0u << false << 0 << 0u << "Unhandled FromAddr 8";
        QTest::newRow(side + "no address") << tx << 3 << 0x00 << 0 << 0u << false << 0 << 0u << "Unhandled FromAddr 0";
        QTest::newRow(side + "not a module") << tx << 2 << 0x10 << 7 << 0u << false << 7 << 0u << QString();
    }
}

void TstMyFrameDec::fillMissingAddress()
{
    QFETCH(bool, txSide);
    QFETCH(int, type);
    QFETCH(int, format);
    QFETCH(int, storedLocal);
    QFETCH(uint, storedAbsolute);
    QFETCH(bool, completed);
    QFETCH(int, local);
    QFETCH(uint, absolute);
    QFETCH(QString, line);

    E::zvHeader h;
    h.addressFormat = E::HDR_AddressFormat(format);
    (txSide ? h.txType : h.rxType) = E::HDR_TxRxType(type);
    (txSide ? h.addrTXLocale : h.addrRXLocale) = quint16(storedLocal);
    (txSide ? h.addrTXAbsolue : h.addrRXAbsolue) = storedAbsolute;
    MyFrameDec frame = encoded(h, E::COASKVERSION, QByteArray());
    const E::zvHeader before = frame.getHeader();

    if (!line.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, line.toUtf8().constData());
    TestLog::Lines log;
    const bool result = txSide ? frame.fillMissingTxAddress(7, 0x52000123) : frame.fillMissingRxAddress(7, 0x52000123);
    QCOMPARE(result, completed);
    QCOMPARE(frame.isModified(), completed);
    QCOMPARE(log.lines(), line.isEmpty() ? QStringList() : QStringList {line});
    QCOMPARE(int(txSide ? frame.getAddrTXLocale() : frame.getAddrRXLocale()), local);
    QCOMPARE(txSide ? frame.getAddrTXAbsolue() : frame.getAddrRXAbsolue(), absolute);
    if (!completed)
        QCOMPARE(frame.getHeader(), before);
}

void TstMyFrameDec::fillHeaderAddressesByFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<uint>("txLocal");
    QTest::addColumn<uint>("txAbsolute");
    QTest::addColumn<uint>("rxLocal");
    QTest::addColumn<uint>("rxAbsolute");
    QTest::newRow("none") << 0x00 << 0u << 0u << 0u << 0u;
    QTest::newRow("8-bit") << 0x08 << 0u << 0u << 0u << 0u;
    QTest::newRow("local") << 0x10 << 0x0001u << 0u << 0x0123u << 0u;
    QTest::newRow("absolute") << 0x18 << 0u << 0x11000001u << 0u << 0x52000123u;
}

void TstMyFrameDec::fillHeaderAddressesByFormat()
{
    QFETCH(int, format);
    QFETCH(uint, txLocal);
    QFETCH(uint, txAbsolute);
    QFETCH(uint, rxLocal);
    QFETCH(uint, rxAbsolute);

    MyFrameDec frame = MyFrameDec::getResetFrame(0x7F7F7F7F, false);
    frame.setAddresses(E::TXRX_MODULE, quint16(0x7F7F), E::TXRX_MODULE, quint16(0x7F7F));
    frame.fillHeader(E::SEND_MODE_1, E::ACK_REQUESTED, E::HDR_AddressFormat(format), E::PRIORITY_1,
                     E::TXRX_MODULE, E::TXRX_MODULE, 0x11000001, 0x52000123);
    QCOMPARE(frame.getAddrTX(), 0x11000001u);
    QCOMPARE(frame.getAddrRX(), 0x52000123u);
    QCOMPARE(uint(frame.getAddrTXLocale()), txLocal);
    QCOMPARE(frame.getAddrTXAbsolue(), txAbsolute);
    QCOMPARE(uint(frame.getAddrRXLocale()), rxLocal);
    QCOMPARE(frame.getAddrRXAbsolue(), rxAbsolute);
    QCOMPARE(int(frame.getAddressFormat()), format);
    QCOMPARE(frame.getPriority(), E::PRIORITY_1);
}

void TstMyFrameDec::fillHeaderForReply_data()
{
    QTest::addColumn<E::zvHeader>("received");
    QTest::addColumn<E::zvHeader>("reply");

    auto reply = [](E::HDR_AddressFormat format, E::HDR_TxRxType tx, quint32 txAddr, quint32 txAbs, quint16 txLocal,
                    E::HDR_TxRxType rx, quint32 rxAddr, quint32 rxAbs, quint16 rxLocal) {
        E::zvHeader h;
        h.sendMode = E::SEND_MODE_1;
        h.ackMode = E::ACK_NONE;
        h.priority = E::PRIORITY_2;
        h.addressFormat = format;
        h.txType = tx;
        h.addrTX = txAddr;
        h.addrTXAbsolue = txAbs;
        h.addrTXLocale = txLocal;
        h.rxType = rx;
        h.addrRX = rxAddr;
        h.addrRXAbsolue = rxAbs;
        h.addrRXLocale = rxLocal;
        return h;
    };
    const quint32 own = 0x52000123;

    QTest::newRow("send mode 0, no addresses: from our own address")
        << header(E::SEND_MODE_0, E::ACK_REQUESTED, E::ADR_NONE, E::PRIORITY_1, E::TXRX_MASTER, 0, E::TXRX_PC, 0)
        << reply(E::ADR_ABSOLUTE, E::TXRX_MODULE, own, own, 0, E::TXRX_MASTER, 0, 0, 0);
    QTest::newRow("send mode 0, 8-bit addresses: from our own address")
        << header(E::SEND_MODE_0, E::ACK_REQUESTED, E::ADR_8BITS, E::PRIORITY_1, E::TXRX_MODULE, 0x21, E::TXRX_MODULE, 0x22)
        << reply(E::ADR_ABSOLUTE, E::TXRX_MODULE, own, own, 0, E::TXRX_MODULE, 0x21, 0, 0);
    QTest::newRow("send mode 0, local addresses: sides swapped")
        << header(E::SEND_MODE_0, E::ACK_REQUESTED, E::ADR_LOCAL, E::PRIORITY_3, E::TXRX_MODULE, 0x0102, E::TXRX_MODULE, 0x0304)
        << reply(E::ADR_LOCAL, E::TXRX_MODULE, 0x0304, 0, 0x0304, E::TXRX_MODULE, 0x0102, 0, 0x0102);
    QTest::newRow("send mode 1, module to program: sides swapped")
        << header(E::SEND_MODE_1, E::ACK_REQUESTED, E::ADR_ABSOLUTE, E::PRIORITY_1, E::TXRX_MODULE, 0x11000001, E::TXRX_PC, 0)
        << reply(E::ADR_ABSOLUTE, E::TXRX_PC, 0, 0, 0, E::TXRX_MODULE, 0x11000001, 0x11000001, 0);
    QTest::newRow("send mode 1, no addresses: sides swapped")
        << header(E::SEND_MODE_1, E::ACK_NONE, E::ADR_NONE, E::PRIORITY_1, E::TXRX_MASTER, 0, E::TXRX_PC_NETWORK, 0)
        << reply(E::ADR_NONE, E::TXRX_PC_NETWORK, 0, 0, 0, E::TXRX_MASTER, 0, 0, 0);
}

void TstMyFrameDec::fillHeaderForReply()
{
    QFETCH(E::zvHeader, received);
    QFETCH(E::zvHeader, reply);

    MyFrameDec frame = MyFrameDec::getResetFrame(0x99999999, true);
    frame.fillHeaderForReply(received, 0x52000123);
    QVERIFY(frame.isModified());
    QCOMPARE(frame.getHeader(), reply);
}

void TstMyFrameDec::textStream()
{
    const MyFrameDec frame(fromHex("BD0E123456782201"), E::FORMAT_RAW);
    QString text;
    QTextStream out(&text);
    out << frame;
    out.flush();
    QCOMPARE(text, QString("BD0E123456782201"));

    QString input("BD0E123456782201");
    QTextStream in(&input);
    MyFrameDec read = MyFrameDec::getResetFrame(1, false);
    in >> read;
    QVERIFY(read.isValid());
    QVERIFY(read == frame);
    QCOMPARE(read.getAddrRXAbsolue(), 0x12345678u);
    QVERIFY(in.atEnd());

    QString odd("BD0E1");
    QTextStream oddIn(&odd);
    oddIn >> read;
    QVERIFY(!read.isValid());
    QVERIFY(read.getFrameId().isEmpty());
}

void TstMyFrameDec::metaTypes()
{
    MyFrameDec::registerMetaType();
    for (const char* name : {"MyFrameDec", "MyFrameDec*", "const MyFrameDec*", "QSharedPointer<MyFrameDec>",
                             "QList<MyFrameDec>", "QList<MyFrameDec*>", "QList<QSharedPointer<MyFrameDec>>",
                             "MyFrameDecEnum::GR_Masks"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
    QCOMPARE(QMetaType::type("MyFrameDec"), qMetaTypeId<MyFrameDec>());
    QCOMPARE(QMetaType::type("MyFrameDecEnum::GR_Masks"), qMetaTypeId<MyFrameDecEnum::GR_Masks>());

    const MyFrameDec frame = MyFrameDec::getResetFrame(0x52000123, false);
    const QVariant variant = QVariant::fromValue(frame);
    QVERIFY(variant.value<MyFrameDec>() == frame);
    QCOMPARE(MyFrameDec::getVersion(), QString("ed5ae2ed"));
}

void TstMyFrameDec::guardWordsNeverLogged()
{
    TestLog::Lines log;
    const MyFrameDec frame = MyFrameDec::getResetFrame(0x52000123, true);
    QByteArray damaged = frame.getFrame(E::FORMAT_RAW);
    damaged[damaged.size() - 1] = char(damaged.back() + 1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^checksums mismatch"));
    const MyFrameDec decoded(damaged, E::FORMAT_RAW);
    QCOMPARE(decoded.getConstData(), QByteArray(E::GuardWordAllModules));
    MyFrameDec modified = frame;
    modified.appendData("x");
    QTest::ignoreMessage(QtWarningMsg, "Frame has been modified without calling validateFrame() !");
    modified.getFrame(E::FORMAT_HEX);

    QVERIFY(!log.lines().isEmpty());
    for (const QString& line : log.lines()) {
        QVERIFY2(!line.contains(QLatin1String(E::GuardWord), Qt::CaseInsensitive), qPrintable(line));
        QVERIFY2(!line.contains(QString::fromLatin1(QByteArray(E::GuardWord).toHex()), Qt::CaseInsensitive),
                 qPrintable(line));
    }
}

AMBERVAULT_TEST_APPLESS(TstMyFrameDec)
#include "tst_myframedec.moc"
