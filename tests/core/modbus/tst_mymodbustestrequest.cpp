#include "core/com/myframedecenum.h"
#include "core/modbus/mymodbustestrequest.h"
#include "support/testmain.h"

#include <QDataStream>
#include <QtTest>

namespace tstmymodbustestrequest {

using Request = MyModbusTestRequest;
using Serial = MyModbusSlaveSerialConfigItem;

// Slave 5 of the interface 0x61 on a 9600-baud serial link; the serial codes
// are the record's defaults.
Request request(MyModbusRegItem::EnumModbusRegType type, const QString& address, int items)
{
    Request r;
    r.moduleType = 0x61;
    r.slaveId = 5;
    r.comConfig.setComConfig(Serial());
    r.regType = type;
    r.addressText = address;
    r.itemCount = items;
    return r;
}

// The ten bytes every register request begins with.
QByteArray header()
{
    QByteArray bytes = QByteArray::fromHex("610205" "00002580");
    const Serial serial;
    bytes.append(char(serial.getDataBits())).append(char(serial.getParityBits())).append(char(serial.getStopBits()));
    return bytes;
}

struct Built
{
    Request::Result result;
    QByteArray data;
    QDataStream::Status status;
};

Built build(const Request& r, bool write)
{
    Built built;
    QDataStream stream(&built.data, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_15);
    stream.setByteOrder(QDataStream::BigEndian);
    built.result = write ? r.fillAskWriteData(stream) : r.fillAskReadData(stream);
    built.status = stream.status();
    return built;
}

} // namespace tstmymodbustestrequest

using namespace tstmymodbustestrequest;

class TstMyModbusTestRequest : public QObject
{
    Q_OBJECT

private slots:
    void readRequest_data();
    void readRequest();
    void writeRequest_data();
    void writeRequest();
    void tcpLinkBuildsNothing();
    void refusalTexts();
    void rangeRefusals_data();
    void rangeRefusals();
    void clearAndRestoreRequests_data();
    void clearAndRestoreRequests();
};

void TstMyModbusTestRequest::readRequest_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("tail"); // after the ten common bytes

    const int holding = MyModbusRegItem::ModbusRegTypeHolding;
    QTest::newRow("hexadecimal") << "0x3EC" << holding << 3 << int(Request::Built) << QByteArray::fromHex("0103ec03");
    QTest::newRow("decimal") << "1004" << holding << 3 << int(Request::Built) << QByteArray::fromHex("0103ec03");
    QTest::newRow("octal") << "017" << holding << 1 << int(Request::Built) << QByteArray::fromHex("01000f01");
    QTest::newRow("coils") << "20" << int(MyModbusRegItem::ModbusRegTypeCoil) << 20 << int(Request::Built)
                           << QByteArray::fromHex("03001414");
    QTest::newRow("last address") << "65535" << holding << 1 << int(Request::Built) << QByteArray::fromHex("01ffff01");
    QTest::newRow("two items up to the last address") << "65534" << holding << 2 << int(Request::Built)
                                                      << QByteArray::fromHex("01fffe02");
    // An address or a range that does not fit is refused, never cut to 16 bits.
    QTest::newRow("address 0x12345") << "0x12345" << holding << 1 << int(Request::OutOfRange)
                                     << QByteArray::fromHex("01");
    QTest::newRow("address 70000") << "70000" << holding << 1 << int(Request::OutOfRange) << QByteArray::fromHex("01");
    QTest::newRow("address 99999") << "99999" << holding << 1 << int(Request::OutOfRange) << QByteArray::fromHex("01");
    QTest::newRow("address -1") << "-1" << holding << 1 << int(Request::OutOfRange) << QByteArray::fromHex("01");
    QTest::newRow("three items from 65534") << "65534" << holding << 3 << int(Request::OutOfRange)
                                            << QByteArray::fromHex("01");
    QTest::newRow("coils past the last address") << "0xFFF0" << int(MyModbusRegItem::ModbusRegTypeCoil) << 17
                                                 << int(Request::OutOfRange) << QByteArray::fromHex("03");
    QTest::newRow("255 items") << "0" << holding << 255 << int(Request::Built) << QByteArray::fromHex("010000ff");
    // The type is written before the address is looked at; nothing after it.
    QTest::newRow("address not a number") << "12a" << holding << 1 << int(Request::AddressInvalid)
                                          << QByteArray::fromHex("01");
    QTest::newRow("empty address") << "" << holding << 1 << int(Request::AddressInvalid) << QByteArray::fromHex("01");
    QTest::newRow("256 items") << "0" << holding << 256 << int(Request::TooManyItems) << QByteArray::fromHex("01");
    QTest::newRow("300 items") << "0" << holding << 300 << int(Request::TooManyItems) << QByteArray::fromHex("01");
}

void TstMyModbusTestRequest::readRequest()
{
    QFETCH(QString, address);
    QFETCH(int, type);
    QFETCH(int, items);
    QFETCH(int, result);
    QFETCH(QByteArray, tail);
    const Built built = build(request(MyModbusRegItem::EnumModbusRegType(type), address, items), false);
    QCOMPARE(int(built.result), result);
    QCOMPARE(built.data.toHex(), (header() + tail).toHex());
}

void TstMyModbusTestRequest::writeRequest_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QList<bool>>("coils");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("tail"); // after the ten common bytes

    const int holding = MyModbusRegItem::ModbusRegTypeHolding;
    const int coil = MyModbusRegItem::ModbusRegTypeCoil;
    const QList<bool> none;
    // Record: type (0xff after the first), address, items (1 after the first), value.
    QTest::newRow("16-bit") << holding << int(Request::Write16Bit) << 1 << "0x98FE" << "17" << none
                            << int(Request::Built) << QByteArray::fromHex("01" "01001101" "98fe");
    QTest::newRow("16-bit repeated") << holding << int(Request::Write16Bit) << 2 << "234" << "17" << none
                                     << int(Request::Built)
                                     << QByteArray::fromHex("02" "0100110200ea" "ff00120100ea");
    QTest::newRow("16-bit 65535") << holding << int(Request::Write16Bit) << 1 << "65535" << "0" << none
                                  << int(Request::Built) << QByteArray::fromHex("01" "01000001ffff");
    QTest::newRow("16-bit -32768") << holding << int(Request::Write16Bit) << 1 << "-32768" << "0" << none
                                   << int(Request::Built) << QByteArray::fromHex("01" "010000018000");
    // A value that does not fit is refused, never cut to 16 bits.
    QTest::newRow("16-bit 70000") << holding << int(Request::Write16Bit) << 1 << "70000" << "0" << none
                                  << int(Request::OutOfRange) << QByteArray::fromHex("01");
    QTest::newRow("16-bit -32769") << holding << int(Request::Write16Bit) << 1 << "-32769" << "0" << none
                                   << int(Request::OutOfRange) << QByteArray::fromHex("01");
    QTest::newRow("16-bit to address 70000") << holding << int(Request::Write16Bit) << 1 << "1" << "70000" << none
                                             << int(Request::OutOfRange) << QByteArray::fromHex("01");
    QTest::newRow("3 registers from 65534") << holding << int(Request::Write16Bit) << 3 << "1" << "65534" << none
                                            << int(Request::OutOfRange) << QByteArray::fromHex("03");
    QTest::newRow("2 registers from 65534") << holding << int(Request::Write16Bit) << 2 << "1" << "65534" << none
                                            << int(Request::Built)
                                            << QByteArray::fromHex("02" "01fffe020001" "ffffff010001");
    QTest::newRow("raw part 70000") << holding << int(Request::WriteRaw) << 1 << "5 70000" << "0" << none
                                    << int(Request::OutOfRange) << QByteArray::fromHex("02");
    QTest::newRow("32-bit high half first") << holding << int(Request::Write32Bit) << 2 << "0x12345678" << "0"
                                            << none << int(Request::Built)
                                            << QByteArray::fromHex("02" "010000021234" "ff0001015678");
    // The field's own example: every 32-bit pattern is taken.
    QTest::newRow("32-bit above the signed range") << holding << int(Request::Write32Bit) << 2 << "0xC27853EF" << "0"
                                                   << none << int(Request::Built)
                                                   << QByteArray::fromHex("02" "01000002c278" "ff00010153ef");
    QTest::newRow("32-bit 4294967295") << holding << int(Request::Write32Bit) << 2 << "4294967295" << "0" << none
                                       << int(Request::Built)
                                       << QByteArray::fromHex("02" "01000002ffff" "ff000101ffff");
    QTest::newRow("32-bit -2147483648") << holding << int(Request::Write32Bit) << 2 << "-2147483648" << "0" << none
                                        << int(Request::Built)
                                        << QByteArray::fromHex("02" "010000028000" "ff0001010000");
    QTest::newRow("32-bit 2^32") << holding << int(Request::Write32Bit) << 2 << "0x100000000" << "0" << none
                                 << int(Request::OutOfRange) << QByteArray::fromHex("02");
    QTest::newRow("32-bit -2147483649") << holding << int(Request::Write32Bit) << 2 << "-2147483649" << "0" << none
                                        << int(Request::OutOfRange) << QByteArray::fromHex("02");
    QTest::newRow("32-bit beyond two records") << holding << int(Request::Write32Bit) << 3 << "-1" << "0" << none
                                               << int(Request::Built)
                                               << QByteArray::fromHex("03" "01000003ffff" "ff000101ffff"
                                                                      "ff0002010000");
    QTest::newRow("float") << holding << int(Request::WriteFloat) << 2 << "1.5" << "0" << none << int(Request::Built)
                           << QByteArray::fromHex("02" "010000023fc0" "ff0001010000");
    QTest::newRow("float not a number") << holding << int(Request::WriteFloat) << 2 << "1,5" << "0" << none
                                        << int(Request::Failed) << QByteArray::fromHex("02");
    // The raw count is the part count, whatever the item count says.
    QTest::newRow("raw") << holding << int(Request::WriteRaw) << 1 << "500 0xF213 4" << "0" << none
                         << int(Request::Built)
                         << QByteArray::fromHex("03" "0100000301f4" "ff000101f213" "ff0002010004");
    QTest::newRow("raw with two spaces") << holding << int(Request::WriteRaw) << 1 << "500  4" << "0" << none
                                         << int(Request::Failed) << QByteArray::fromHex("03");
    QTest::newRow("raw of 256 parts") << holding << int(Request::WriteRaw) << 1
                                      << QStringLiteral("1 ").repeated(256).trimmed()
                                      << "0" << none << int(Request::TooManyItems) << QByteArray();
    QTest::newRow("256 items") << holding << int(Request::Write16Bit) << 256 << "1" << "0" << none
                               << int(Request::TooManyItems) << QByteArray();
    QTest::newRow("no write mode") << holding << int(Request::WriteNone) << 1 << "1" << "0" << none
                                   << int(Request::Failed) << QByteArray::fromHex("01");
    QTest::newRow("address not a number") << holding << int(Request::Write16Bit) << 1 << "1" << "x" << none
                                          << int(Request::AddressInvalid) << QByteArray::fromHex("01");
    QTest::newRow("input register") << int(MyModbusRegItem::ModbusRegTypeInput) << int(Request::Write16Bit) << 1
                                    << "1" << "0" << none << int(Request::Failed) << QByteArray();
    QTest::newRow("one coil set") << coil << int(Request::WriteNone) << 1 << "" << "8" << QList<bool>{true}
                                  << int(Request::Built) << QByteArray::fromHex("01" "030008" "01" "ff00");
    QTest::newRow("one coil clear") << coil << int(Request::WriteNone) << 1 << "" << "8" << QList<bool>{false}
                                    << int(Request::Built) << QByteArray::fromHex("01" "030008" "01" "0000");
    QTest::newRow("one coil without its box") << coil << int(Request::WriteNone) << 1 << "" << "8" << none
                                              << int(Request::Failed) << QByteArray::fromHex("01");
    // Coils 0 and 9 of the first word, coil 16 and 19 of the second: the
    // first eight coils of a word travel in its first byte.
    QList<bool> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.append(false);
    twenty[0] = true;
    twenty[9] = true;
    twenty[16] = true;
    twenty[19] = true;
    QByteArray records = QByteArray::fromHex("03000014" "0102" "ff000101" "0900");
    for (int i = 2; i < 20; ++i)
        records += QByteArray::fromHex("ff") + QByteArray::fromHex(QByteArray::number(i, 16).rightJustified(4, '0'))
                   + QByteArray::fromHex("010000");
    QTest::newRow("twenty coils") << coil << int(Request::WriteNone) << 20 << "" << "0" << twenty
                                  << int(Request::Built) << QByteArray::fromHex("02") + records;
    QTest::newRow("coils with a box missing") << coil << int(Request::WriteNone) << 3 << "" << "0"
                                              << QList<bool>{true, false} << int(Request::Failed)
                                              << QByteArray::fromHex("01");
}

void TstMyModbusTestRequest::writeRequest()
{
    QFETCH(int, type);
    QFETCH(int, mode);
    QFETCH(int, items);
    QFETCH(QString, value);
    QFETCH(QString, address);
    QFETCH(QList<bool>, coils);
    QFETCH(int, result);
    QFETCH(QByteArray, tail);
    Request r = request(MyModbusRegItem::EnumModbusRegType(type), address, items);
    r.writeMode = Request::WriteMode(mode);
    r.value16 = r.value32 = r.valueFloat = r.rawText = value;
    r.coils = coils;
    const Built built = build(r, true);
    QCOMPARE(int(built.result), result);
    QCOMPARE(built.data.toHex(), (header() + tail).toHex());
    if (result == Request::Built)
        QCOMPARE(built.data.size(), 11 + 6 * r.writeCount());
}

void TstMyModbusTestRequest::tcpLinkBuildsNothing()
{
    Request r = request(MyModbusRegItem::ModbusRegTypeHolding, "0", 1);
    r.comConfig.setComConfig(MyModbusSlaveTcpConfigItem());
    r.writeMode = Request::Write16Bit;
    r.value16 = QStringLiteral("1");
    for (const bool write : {false, true}) {
        const Built built = build(r, write);
        QCOMPARE(int(built.result), int(Request::Failed));
        QCOMPARE(built.status, QDataStream::WriteFailed);
        QCOMPARE(built.data.toHex(), QByteArray("610205"));
    }
    QByteArray serial;
    QDataStream stream(&serial, QIODevice::WriteOnly);
    QVERIFY(!r.fillSerialCfg(stream));
    QVERIFY(serial.isEmpty());
}

void TstMyModbusTestRequest::refusalTexts()
{
    QCOMPARE(Request::itemCountRefusal(300),
             QStringLiteral("The number of items (300) is above 255, the most one request can carry."));
    QCOMPARE(Request::lengthRefusal(1811, 1024),
             QStringLiteral("The request is too long for the connection (1811 bytes, at most 1024). "
                            "Please, ask for fewer items."));
    QCOMPARE(Request::lengthRefusal(1024, 1024), QString());
    QCOMPARE(Request::lengthRefusal(5000, 0), QString());
}

void TstMyModbusTestRequest::rangeRefusals_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("fits") << true << int(Request::Write16Bit) << "0xFFFF" << 1 << "0xFFFF" << QString();
    QTest::newRow("not a number is no range") << true << int(Request::Write16Bit) << "x" << 1 << "y" << QString();
    QTest::newRow("address") << false << int(Request::WriteNone) << "70000" << 1 << ""
                             << "The address 70000 is outside its range, 0 to 65535.";
    QTest::newRow("range") << false << int(Request::WriteNone) << "65534" << 3 << ""
                           << "3 items from address 65534 go past the last address, 65535.";
    QTest::newRow("address before value") << true << int(Request::Write16Bit) << "99999" << 1 << "70000"
                                          << "The address 99999 is outside its range, 0 to 65535.";
    QTest::newRow("16-bit") << true << int(Request::Write16Bit) << "0" << 1 << "70000"
                            << "The 16-bit integer 70000 is outside its range, -32768 to 65535.";
    QTest::newRow("32-bit") << true << int(Request::Write32Bit) << "0" << 2 << "0x1C27853EF"
                            << "The 32-bit integer 0x1C27853EF is outside its range, -2147483648 to 4294967295.";
    QTest::newRow("raw") << true << int(Request::WriteRaw) << "0" << 1 << "1 -40000 3"
                         << "The RAW value -40000 is outside its range, -32768 to 65535.";
    QTest::newRow("a read looks at no value") << false << int(Request::Write16Bit) << "0" << 1 << "70000" << QString();
}

void TstMyModbusTestRequest::rangeRefusals()
{
    QFETCH(bool, write);
    QFETCH(int, mode);
    QFETCH(QString, address);
    QFETCH(int, items);
    QFETCH(QString, value);
    Request r = request(MyModbusRegItem::ModbusRegTypeHolding, address, items);
    r.writeMode = Request::WriteMode(mode);
    r.value16 = r.value32 = r.rawText = value;
    QTEST(r.rangeRefusal(write), "text");
}

void TstMyModbusTestRequest::clearAndRestoreRequests_data()
{
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<int>("subcommand");

    QTest::newRow("XRAMQ02 clear") << 97 << true << 7;
    QTest::newRow("XRAMQ02 restore") << 97 << false << 7;
    QTest::newRow("XUPOK02 clear") << 93 << true << 32;
    QTest::newRow("other module") << 12 << true << 0;
}

void TstMyModbusTestRequest::clearAndRestoreRequests()
{
    QFETCH(int, moduleType);
    QFETCH(bool, clear);
    QFETCH(int, subcommand);
    QCOMPARE(int(Request::getSubcommandFromModType(moduleType)), subcommand);
    const QByteArray data = Request::clearRequest(moduleType, clear);
    QCOMPARE(data.size(), 8);
    QCOMPARE(quint8(data.at(0)), quint8(moduleType));
    QCOMPARE(quint8(data.at(1)), quint8(subcommand));
    QCOMPARE(data.mid(2, 5), MyFrameDecEnum::guardWord());
    QCOMPARE(int(data.at(7)), clear ? 1 : 0);
}

AMBERVAULT_TEST_APPLESS(TstMyModbusTestRequest)
#include "tst_mymodbustestrequest.moc"
