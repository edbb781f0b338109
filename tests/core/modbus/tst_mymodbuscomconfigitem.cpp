#include "core/modbus/mymodbuscomconfigitem.h"

#include "support/testmain.h"
#include "support/teststreams.h"

#include <QMetaEnum>
#include <QtTest>

namespace {

MyModbusSlaveSerialConfigItem oddLineTstComCfg()
{
    MyModbusSlaveSerialConfigItem serial;
    serial.setBaudRate(19200);
    serial.setDataBits(MyModbusSlaveSerialConfigItem::Data7Bits);
    serial.setStopBits(MyModbusSlaveSerialConfigItem::Stop15Bits);
    serial.setParityBits(MyModbusSlaveSerialConfigItem::ParityOdd);
    return serial;
}

MyModbusSlaveTcpConfigItem tcpTstComCfg()
{
    MyModbusSlaveTcpConfigItem tcp;
    tcp.setIp(QHostAddress(QStringLiteral("2001:db8::5")));
    tcp.setPort(40000);
    return tcp;
}

} // namespace

class TestMyModbusComConfigItem : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void validators_data();
    void validators();
    void enumerationKeys();
    void settingsOfTheOtherKindStay();
    void wrongKindWarnsAndGivesTheHeldSettings();
    void comparison();
    void serialStreamForm();
    void tcpStreamForm_data();
    void tcpStreamForm();
    void comStreamForm();
    void refusedRecordsChangeNothing_data();
    void refusedRecordsChangeNothing();
    void typeZeroRecordChangesNothing();
};

void TestMyModbusComConfigItem::defaults()
{
    const MyModbusComConfigItem item;
    QCOMPARE(item.getConnectionType(), quint8(0));
    const MyModbusSlaveSerialConfigItem serial;
    QCOMPARE(serial.getBaudRate(), quint32(9600));
    QCOMPARE(int(serial.getDataBits()), 2);
    QCOMPARE(int(serial.getStopBits()), 1);
    QCOMPARE(int(serial.getParityBits()), 0);
    const MyModbusSlaveTcpConfigItem tcp;
    QVERIFY(tcp.getIp().isNull());
    QCOMPARE(tcp.getPort(), quint16(502));
}

void TestMyModbusComConfigItem::validators_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("ok");

    // 0 data bits, 1 stop bits, 2 parity, 3 connection type.
    QTest::newRow("data 0") << 0 << 0 << 2 << false;
    QTest::newRow("data 1") << 0 << 1 << 1 << true;
    QTest::newRow("data 3") << 0 << 3 << 3 << true;
    QTest::newRow("data 4") << 0 << 4 << 2 << false;
    QTest::newRow("stop 0") << 1 << 0 << 1 << false;
    QTest::newRow("stop 3") << 1 << 3 << 3 << true;
    QTest::newRow("stop 4") << 1 << 4 << 1 << false;
    QTest::newRow("parity 4") << 2 << 4 << 4 << true;
    QTest::newRow("parity 5") << 2 << 5 << 0 << false;
    QTest::newRow("link 2") << 3 << 2 << 2 << true;
    QTest::newRow("link 3") << 3 << 3 << 0 << false;
}

void TestMyModbusComConfigItem::validators()
{
    QFETCH(int, which);
    QFETCH(int, raw);
    QFETCH(int, value);
    QFETCH(bool, ok);

    bool gotOk = !ok;
    int got = -1;
    switch (which) {
    case 0: got = MyModbusSlaveSerialConfigItem::validateDataBits(quint8(raw), &gotOk); break;
    case 1: got = MyModbusSlaveSerialConfigItem::validateStopBits(quint8(raw), &gotOk); break;
    case 2: got = MyModbusSlaveSerialConfigItem::validateParityBits(quint8(raw), &gotOk); break;
    case 3: got = MyModbusComConfigItem::validateConnectionType(quint8(raw), &gotOk); break;
    }
    QCOMPARE(got, value);
    QCOMPARE(gotOk, ok);
}

void TestMyModbusComConfigItem::enumerationKeys()
{
    const QMetaEnum parity = QMetaEnum::fromType<MyModbusSlaveSerialConfigItem::ParityBits>();
    QCOMPARE(parity.keyCount(), 5);
    QCOMPARE(parity.keyToValue("ParitySpace"), 4);
    QCOMPARE(QMetaEnum::fromType<MyModbusSlaveSerialConfigItem::StopBits>().keyToValue("Stop15Bits"), 3);
    QCOMPARE(QMetaEnum::fromType<MyModbusSlaveSerialConfigItem::DataBits>().keyToValue("Data9Bits"), 3);
}

void TestMyModbusComConfigItem::settingsOfTheOtherKindStay()
{
    MyModbusComConfigItem item;
    item.setComConfig(oddLineTstComCfg());
    item.setComConfig(tcpTstComCfg());
    QCOMPARE(item.getConnectionType(), quint8(2));
    QVERIFY(item.getComTcpConfig() == tcpTstComCfg());
    item.setComConfig(oddLineTstComCfg());
    QCOMPARE(item.getConnectionType(), quint8(1));
    QTest::ignoreMessage(QtWarningMsg, "TCP settings asked of a Modbus link of type 1");
    QVERIFY(item.getComTcpConfig() == tcpTstComCfg());

    // Assignment copies only the settings of the source's type.
    MyModbusComConfigItem serialSource;
    serialSource.setComConfig(MyModbusSlaveSerialConfigItem());
    MyModbusComConfigItem target;
    target.setComConfig(tcpTstComCfg());
    target = serialSource;
    QCOMPARE(target.getConnectionType(), quint8(1));
    QVERIFY(target.getComSerialConfig() == MyModbusSlaveSerialConfigItem());
    QTest::ignoreMessage(QtWarningMsg, "TCP settings asked of a Modbus link of type 1");
    QVERIFY(target.getComTcpConfig() == tcpTstComCfg());
}

void TestMyModbusComConfigItem::wrongKindWarnsAndGivesTheHeldSettings()
{
    const MyModbusComConfigItem item;
    QTest::ignoreMessage(QtWarningMsg, "Serial settings asked of a Modbus link of type 0");
    QVERIFY(item.getComSerialConfig() == MyModbusSlaveSerialConfigItem());
    QTest::ignoreMessage(QtWarningMsg, "TCP settings asked of a Modbus link of type 0");
    QCOMPARE(item.getComTcpConfig().getPort(), quint16(502));
}

void TestMyModbusComConfigItem::comparison()
{
    MyModbusComConfigItem first;
    MyModbusComConfigItem second;
    // Type 0: equal whatever the settings held.
    second.setComConfig(oddLineTstComCfg());
    MyModbusComConfigItem typeZero;
    QVERIFY(first == typeZero);
    first.setComConfig(oddLineTstComCfg());
    QVERIFY(first == second);
    second.setComConfig(MyModbusSlaveSerialConfigItem());
    QVERIFY(first != second);
    MyModbusSlaveSerialConfigItem baud = oddLineTstComCfg();
    baud.setBaudRate(0);
    QVERIFY(baud != oddLineTstComCfg());
}

void TestMyModbusComConfigItem::serialStreamForm()
{
    const QByteArray hex = "00000001" "00004b00" "01" "03" "01";
    QCOMPARE(TestStreams::streamed(oddLineTstComCfg()).toHex(), hex);
    QDataStream::Status status = QDataStream::Ok;
    const auto read = TestStreams::readInto(QByteArray::fromHex(hex), MyModbusSlaveSerialConfigItem(), status);
    QCOMPARE(status, QDataStream::Ok);
    QVERIFY(read == oddLineTstComCfg());

    // A baud rate of 0 is taken.
    MyModbusSlaveSerialConfigItem zero;
    zero.setBaudRate(0);
    QVERIFY(TestStreams::readInto(TestStreams::streamed(zero), MyModbusSlaveSerialConfigItem(), status) == zero);
    QCOMPARE(status, QDataStream::Ok);
}

void TestMyModbusComConfigItem::tcpStreamForm_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("hex");

    QTest::newRow("null address") << QString() << QByteArray("00000001" "9c40" "00000000");
    QTest::newRow("IPv6") << "2001:db8::5" << QByteArray("00000001" "9c40" "0000000b" "323030313a6462383a3a35");
}

void TestMyModbusComConfigItem::tcpStreamForm()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, hex);

    MyModbusSlaveTcpConfigItem tcp = tcpTstComCfg();
    tcp.setIp(address.isEmpty() ? QHostAddress() : QHostAddress(address));
    QCOMPARE(TestStreams::streamed(tcp).toHex(), hex);
    QDataStream::Status status = QDataStream::Ok;
    const auto read = TestStreams::readInto(QByteArray::fromHex(hex), MyModbusSlaveTcpConfigItem(), status);
    QCOMPARE(status, QDataStream::Ok);
    QVERIFY(read == tcp);
    QCOMPARE(read.getPort(), quint16(40000));
}

void TestMyModbusComConfigItem::comStreamForm()
{
    MyModbusComConfigItem item;
    item.setComConfig(oddLineTstComCfg());
    const QByteArray hex = "00000001" "01" "00000001" "00004b00" "01" "03" "01";
    QCOMPARE(TestStreams::streamed(item).toHex(), hex);
    QDataStream::Status status = QDataStream::Ok;
    const auto read = TestStreams::readInto(QByteArray::fromHex(hex), MyModbusComConfigItem(), status);
    QCOMPARE(status, QDataStream::Ok);
    QVERIFY(read == item);
    QCOMPARE(TestStreams::streamed(MyModbusComConfigItem()).toHex(), QByteArray("0000000100"));
}

void TestMyModbusComConfigItem::refusedRecordsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("log");

    QTest::newRow("link type 3") << QByteArray("00000001" "03") << int(QDataStream::ReadCorruptData) << QString();
    // A link type says what follows: one not listed cannot be read past. Serial
    // settings not listed are carried (see TestCarriedRecordValues).
    QTest::newRow("serial version 2") << QByteArray("00000001" "01" "00000002" "00004b00" "01" "03" "01")
                                      << int(QDataStream::ReadCorruptData)
                                      << "!! version of MyModbusSlaveSerialConfigItem not handled 2";
    QTest::newRow("TCP version 2") << QByteArray("00000001" "02" "00000002" "9c40" "00000000")
                                   << int(QDataStream::ReadCorruptData)
                                   << "!! version of MyModbusSlaveTcpConfigItem not handled 2";
    QTest::newRow("record version 2") << QByteArray("00000002" "01") << int(QDataStream::ReadCorruptData)
                                      << "!! version of MyModbusComConfigItem not handled 2";
    QTest::newRow("address beyond the data") << QByteArray("00000001" "02" "00000001" "9c40" "7fffffff")
                                             << int(QDataStream::ReadPastEnd) << QString();
}

void TestMyModbusComConfigItem::refusedRecordsChangeNothing()
{
    QFETCH(QByteArray, hex);
    QFETCH(int, status);
    QFETCH(QString, log);

    if (!log.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(log));
    MyModbusComConfigItem before;
    before.setComConfig(tcpTstComCfg());
    QDataStream::Status got = QDataStream::Ok;
    const auto after = TestStreams::readInto(QByteArray::fromHex(hex), before, got);
    QCOMPARE(int(got), status);
    QVERIFY(after == before);
    QCOMPARE(after.getConnectionType(), quint8(2));
}

void TestMyModbusComConfigItem::typeZeroRecordChangesNothing()
{
    MyModbusComConfigItem before;
    before.setComConfig(tcpTstComCfg());
    QDataStream::Status status = QDataStream::Ok;
    const auto after = TestStreams::readInto(QByteArray::fromHex("0000000100"), before, status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(after.getConnectionType(), quint8(2));
    QVERIFY(after.getComTcpConfig() == tcpTstComCfg());
}

AMBERVAULT_TEST_APPLESS(TestMyModbusComConfigItem)
#include "tst_mymodbuscomconfigitem.moc"
