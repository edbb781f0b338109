#include "core/modbus/modbustestrecords.h"
#include "core/modbus/mymodbustestreply.h"
#include "support/testmain.h"

#include <QtTest>

namespace tstmymodbustestreply {

using Reply = MyModbusTestReply;
using Reg = MyModbusRegItem;

// Module type 0x61, kind 6, slave 5, then the records.
QByteArray replyOf(const QByteArray& records, int count, const QByteArray& head = QByteArray::fromHex("610605"))
{
    return head + char(count) + records;
}

using ModbusTestRecords::replyRecord;

Reply::Expected expectation(bool read = true, quint16 address = 17, bool addressOk = true)
{
    Reply::Expected expected;
    expected.moduleType = 0x61;
    expected.slaveId = 5;
    expected.regType = Reg::ModbusRegTypeHolding;
    expected.address = address;
    expected.addressOk = addressOk;
    expected.read = read;
    expected.moduleName = QStringLiteral("XRAMQ02[3]");
    return expected;
}

Reg result(quint8 type, quint16 address, quint16 value, int count = 1, quint8 error = 0)
{
    Reg item;
    item.setDataFormat(Reg::DataFormatRaw);
    item.setModbusType(Reg::EnumModbusRegType(type));
    item.setAddressOffset(address);
    item.setLastValue(value);
    item.setNbrData(quint16(count));
    item.setLastError(Reg::ModBusError(error));
    return item;
}

const char* const Malformed = "Malformed frame received. Please check the version of XRAMQ02[3]!";

} // namespace tstmymodbustestreply

using namespace tstmymodbustestreply;

class TstMyModbusTestReply : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void everyCutReplyIsReported();
    void nackText_data();
    void nackText();
    void readDisplayText_data();
    void readDisplayText();
    void readDisplayOfCoils();
};

void TstMyModbusTestReply::decode_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("addressOk");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("results"); // address=value, per kept record
    QTest::addColumn<QString>("error");

    const QByteArray three = replyRecord(1, 17, 0x4142) + replyRecord(0xFF, 18, 2) + replyRecord(0xFF, 19, 3);
    QTest::newRow("read of three") << replyOf(three, 3) << true << true << int(Reply::Decoded)
                                   << QStringList{"17=16706", "18=2", "19=3"} << QString();
    QTest::newRow("no record") << replyOf(QByteArray(), 0) << true << true << int(Reply::Decoded) << QStringList()
                               << QString();
    QTest::newRow("another module type") << replyOf(three, 3, QByteArray::fromHex("5d0605")) << true << true
                                         << int(Reply::NotOurs) << QStringList() << QString();
    QTest::newRow("another kind") << replyOf(three, 3, QByteArray::fromHex("610705")) << true << true
                                  << int(Reply::NotOurs) << QStringList() << QString();
    QTest::newRow("another slave") << replyOf(three, 3, QByteArray::fromHex("610606")) << true << true
                                   << int(Reply::NotOurs) << QStringList() << QString();
    QTest::newRow("header cut short") << QByteArray::fromHex("610605") << true << true << int(Reply::NotOurs)
                                      << QStringList() << QString();
    QTest::newRow("empty") << QByteArray() << true << true << int(Reply::NotOurs) << QStringList() << QString();
    QTest::newRow("another first address") << replyOf(replyRecord(1, 18, 1), 1) << true << true
                                           << int(Reply::OtherAddress) << QStringList() << QString();
    QTest::newRow("address field unreadable") << replyOf(replyRecord(1, 17, 1), 1) << true << false
                                              << int(Reply::OtherAddress) << QStringList() << QString();
    QTest::newRow("another first type") << replyOf(replyRecord(2, 17, 1), 1) << true << true << int(Reply::Decoded)
                                        << QStringList() << QString();
    QTest::newRow("second record not an extension")
        << replyOf(replyRecord(1, 17, 1) + replyRecord(1, 18, 2), 2) << true << true << int(Reply::Decoded)
        << QStringList{"17=1"} << QString();
    QTest::newRow("count above the records") << replyOf(replyRecord(1, 17, 1), 2) << true << true
                                             << int(Reply::Malformed) << QStringList{"17=1"} << Malformed;
    QTest::newRow("cut in the address") << replyOf(replyRecord(1, 17, 1) + QByteArray::fromHex("ff00"), 2) << true
                                        << true << int(Reply::Malformed) << QStringList{"17=1"} << Malformed;
    QTest::newRow("cut in the value") << replyOf(QByteArray::fromHex("01001141"), 1) << true << true
                                      << int(Reply::Malformed) << QStringList() << Malformed;
    QTest::newRow("cut before the error code") << replyOf(QByteArray::fromHex("0100114142"), 1) << true << true
                                               << int(Reply::Malformed) << QStringList() << Malformed;
    // A read keeps the error in the record: the display reports it.
    QTest::newRow("read with a Modbus error") << replyOf(replyRecord(1, 17, 0, 2), 1) << true << true
                                              << int(Reply::Decoded) << QStringList{"17=0"} << QString();
    QTest::newRow("write answered") << replyOf(replyRecord(1, 17, 1) + replyRecord(0xFF, 18, 2), 2) << false << true
                                    << int(Reply::Decoded) << QStringList() << QString();
    QTest::newRow("write with a Modbus error")
        << replyOf(replyRecord(1, 17, 1) + replyRecord(0xFF, 18, 2, 2), 2) << false << true << int(Reply::WriteRefused)
        << QStringList() << QStringLiteral("Unable to preform write operation! (02-ILLEGAL DATA ADDRESS)");
}

void TstMyModbusTestReply::decode()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, read);
    QFETCH(bool, addressOk);
    QFETCH(int, outcome);
    QFETCH(QStringList, results);
    QFETCH(QString, error);
    const Reply::Decoding decoding = Reply::decode(data, expectation(read, 17, addressOk));
    QCOMPARE(int(decoding.outcome), outcome);
    QCOMPARE(decoding.errorText, error);
    QStringList kept;
    for (const Reg& item : decoding.results) {
        kept.append(QStringLiteral("%1=%2").arg(item.getAddressOffset()).arg(item.getLastValue()));
        QCOMPARE(item.getDataFormat(), Reg::DataFormatRaw);
    }
    QCOMPARE(kept, results);
    if (!decoding.results.isEmpty()) {
        QCOMPARE(int(decoding.results.first().getNbrData()), int(quint8(data.at(3))));
        QCOMPARE(decoding.results.first().getModbusType(), Reg::ModbusRegTypeHolding);
    }
    for (int i = 1; i < decoding.results.size(); ++i) {
        QCOMPARE(int(decoding.results.at(i).getNbrData()), 1);
        QCOMPARE(decoding.results.at(i).getModbusType(), Reg::ModbusRegTypeExtension);
    }
}

void TstMyModbusTestReply::everyCutReplyIsReported()
{
    const QByteArray whole = replyOf(replyRecord(1, 17, 1) + replyRecord(0xFF, 18, 2) + replyRecord(0xFF, 19, 3), 3);
    for (int size = 0; size < whole.size(); ++size) {
        const Reply::Decoding decoding = Reply::decode(whole.left(size), expectation());
        // A cut header is no reply of ours; a cut record is a malformed reply
        // that keeps the records before it.
        QCOMPARE(int(decoding.outcome), int(size < 4 ? Reply::NotOurs : Reply::Malformed));
        QCOMPARE(decoding.results.size(), size < 4 ? 0 : (size - 4) / 6);
        QCOMPARE(decoding.errorText, size < 4 ? QString() : QString::fromLatin1(Malformed));
    }
    QCOMPARE(int(Reply::decode(whole, expectation()).outcome), int(Reply::Decoded));
}

void TstMyModbusTestReply::nackText_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("text");

    QTest::newRow("no code") << QByteArray() << "The command was rejected...";
    QTest::newRow("code 0x0a") << QByteArray::fromHex("0a") << "The command was rejected... (NACK-0xa)";
    QTest::newRow("code 0xff and more") << QByteArray::fromHex("ff01") << "The command was rejected... (NACK-0xff)";
}

void TstMyModbusTestReply::nackText()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, text);
    QCOMPARE(Reply::nackText(data), text);
}

void TstMyModbusTestReply::readDisplayText_data()
{
    QTest::addColumn<QList<Reg>>("results");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text"); // the text shown, or the error

    const QString notEnough = QStringLiteral("Not enough ModBus registers received, abort!");
    QTest::newRow("nothing") << QList<Reg>() << false << "No data to display!";
    QTest::newRow("Modbus error") << QList<Reg>{result(1, 17, 0, 1, 2)} << false
                                  << "Unable to perform read operation! (02-ILLEGAL DATA ADDRESS)";
    QTest::newRow("one register") << QList<Reg>{result(1, 17, 0x4142)} << true
                                  << "H0017: 16706 (0x4142)\n----\nU16: 16706 (0x4142)\nS16: 16706\n----\n"
                                     "ASCII: AB\nASCIIrev: BA";
    QTest::newRow("one negative register") << QList<Reg>{result(1, 17, 0xFFFE)} << true
                                           << QStringLiteral("H0017: 65534 (0xfffe)\n----\nU16: 65534 (0xfffe)\n"
                                                             "S16: -2\n----\nASCII: \u00ff\u00fe\n"
                                                             "ASCIIrev: \u00fe\u00ff");
    const QString zeros(2, QChar(0));
    QTest::newRow("two registers") << QList<Reg>{result(1, 0, 0x3FC0, 2), result(0xFF, 1, 0)} << true
                                   << QStringLiteral("H0000: 16320 (0x3fc0)\nE0001: 0 (0x0000)\n----\n"
                                                     "U32-4321: 1069547520 (0x3fc00000)\nS32-4321: 1069547520\n----\n"
                                                     "U32-2143: 16320 (0x00003fc0)\nS32-2143: 16320\n----\n"
                                                     "F32-IEEE754: 1.500000\n----\nASCII: ?")
                                          + QChar(0xC0) + zeros + QStringLiteral("\nASCIIrev: ") + QChar(0xC0)
                                          + QLatin1Char('?') + zeros;
    QTest::newRow("two announced, one received") << QList<Reg>{result(1, 0, 1, 2)} << false << notEnough;
    QTest::newRow("three registers") << QList<Reg>{result(1, 5, 0x4142, 3), result(0xFF, 6, 0x4344),
                                                   result(0xFF, 7, 0x4546)}
                                     << true
                                     << "H0005: 16706 (0x4142)\nE0006: 17220 (0x4344)\nE0007: 17734 (0x4546)\n----\n"
                                        "ASCII: ABCDEF\nASCIIrev: BADCFE";
    QTest::newRow("three announced, two received") << QList<Reg>{result(1, 5, 1, 3), result(0xFF, 6, 2)} << false
                                                   << notEnough;
}

void TstMyModbusTestReply::readDisplayText()
{
    QFETCH(QList<Reg>, results);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    const Reply::ReadDisplay display = Reply::readDisplay(results, Reg::ModbusRegTypeHolding);
    QCOMPARE(display.shown, shown);
    QCOMPARE(display.coils, false);
    QCOMPARE(shown ? display.text : display.errorText, text);
}

void TstMyModbusTestReply::readDisplayOfCoils()
{
    // Twenty coils come in two words.
    const QList<Reg> twenty{result(3, 0, 0x8001, 20), result(0xFF, 1, 0x000F)};
    for (const Reg::EnumModbusRegType type : {Reg::ModbusRegTypeCoil, Reg::ModbusRegTypeDiscreteInput}) {
        const Reply::ReadDisplay display = Reply::readDisplay(twenty, type);
        QVERIFY(display.shown);
        QVERIFY(display.coils);
        QCOMPARE(display.words, (QList<quint16>{0x8001, 0x000F}));
        QVERIFY(display.text.isEmpty());
    }
    const Reply::ReadDisplay cut = Reply::readDisplay({result(3, 0, 1, 20)}, Reg::ModbusRegTypeCoil);
    QVERIFY(!cut.shown);
    QCOMPARE(cut.errorText, QStringLiteral("Not enough ModBus registers received, abort!"));
    QVERIFY(cut.words.isEmpty());
}

AMBERVAULT_TEST_APPLESS(TstMyModbusTestReply)
#include "tst_mymodbustestreply.moc"
