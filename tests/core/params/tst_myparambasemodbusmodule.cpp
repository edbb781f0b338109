#include "core/params/myparambasemodbusmodule.h"

#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

using RegType = MyModbusRegItem::EnumModbusRegType;

MyParamBaseModbusModule tcpDeviceTstBaseModbus()
{
    MyParamBaseModbusModule param;
    param.setIdSlave(17);
    param.setInitRegister(MyModbusRegItem::ModbusRegTypeHolding, 40, 65535);
    param.setInitRegister(MyModbusRegItem::ModbusRegTypeCoil, 2, 1);
    param.setInitRegister(MyModbusRegItem::ModbusRegTypeHolding, 3, 300);
    MyModbusSlaveTcpConfigItem tcp;
    tcp.setIp(QHostAddress(QStringLiteral("192.0.2.9")));
    tcp.setPort(1502);
    MyModbusComConfigItem cfg;
    cfg.setComConfig(tcp);
    param.setComCfg(cfg);
    return param;
}

// Version, slave 17, three values in ascending (type, address), then the TCP link.
const char* const TcpDeviceHexTstBaseModbus =
    "00000001" "0011" "00000003"
    "01" "0003" "012c"
    "01" "0028" "ffff"
    "03" "0002" "0001"
    "00000001" "02" "00000001" "05de" "00000009" "3139322e302e322e39";

} // namespace

class TestMyParamBaseModbusModule : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void initialRegisters();
    void comparisonLeavesOutLinkAndValues();
    void assignmentCopiesEverything();
    void pointerForms();
    void streamForm();
    void readingAddsToTheValuesHeld();
    void refusedRecordsChangeNothing_data();
    void refusedRecordsChangeNothing();
    void registeredNames();
};

void TestMyParamBaseModbusModule::defaults()
{
    const MyParamBaseModbusModule param;
    QCOMPARE(param.getParamType(), qint32(QBaseParam::ParamKindNone));
    QCOMPARE(param.getIdSlave(), quint16(0));
    QVERIFY(param.getInitRegisters().isEmpty());
    QCOMPARE(param.getComCfgConst().getConnectionType(), quint8(0));
    QVERIFY(param.getComCfgConst() == MyModbusComConfigItem());
}

void TestMyParamBaseModbusModule::initialRegisters()
{
    MyParamBaseModbusModule param;
    QCOMPARE(param.getInitRegister(MyModbusRegItem::ModbusRegTypeHolding, 7), -1);
    param.setInitRegister(MyModbusRegItem::ModbusRegTypeHolding, 7, 65535);
    QCOMPARE(param.getInitRegister(MyModbusRegItem::ModbusRegTypeHolding, 7), 65535);
    QCOMPARE(param.getInitRegister(MyModbusRegItem::ModbusRegTypeInput, 7), -1);
    param.setInitRegister(MyModbusRegItem::ModbusRegTypeHolding, 7, 12);
    QCOMPARE(param.getInitRegister(MyModbusRegItem::ModbusRegTypeHolding, 7), 12);
    QCOMPARE(param.getInitRegisters().size(), 1);
}

void TestMyParamBaseModbusModule::comparisonLeavesOutLinkAndValues()
{
    const MyParamBaseModbusModule base = tcpDeviceTstBaseModbus();
    MyParamBaseModbusModule other = base;
    other.setComCfg(MyModbusComConfigItem());
    other.setInitRegister(MyModbusRegItem::ModbusRegTypeInput, 1, 1);
    QVERIFY(other == base);
    other.setIdSlave(18);
    QVERIFY(other != base);
    other = base;
    other.setVersion(2);
    QVERIFY(other != base);
}

void TestMyParamBaseModbusModule::assignmentCopiesEverything()
{
    const MyParamBaseModbusModule source = tcpDeviceTstBaseModbus();
    MyParamBaseModbusModule target;
    target = source;
    QCOMPARE(target.getInitRegisters(), source.getInitRegisters());
    QVERIFY(target.getComCfgConst() == source.getComCfgConst());
    QCOMPARE(TestStreams::streamed(target), TestStreams::streamed(source));
}

void TestMyParamBaseModbusModule::pointerForms()
{
    TestRecords::checkPointerForms(tcpDeviceTstBaseModbus());
}

void TestMyParamBaseModbusModule::streamForm()
{
    QCOMPARE(TestStreams::streamed(tcpDeviceTstBaseModbus()).toHex(), QByteArray(TcpDeviceHexTstBaseModbus));
    QDataStream::Status status = QDataStream::Ok;
    const MyParamBaseModbusModule read =
        TestStreams::readInto(QByteArray::fromHex(TcpDeviceHexTstBaseModbus), MyParamBaseModbusModule(), status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read.getIdSlave(), quint16(17));
    QCOMPARE(read.getInitRegisters(), tcpDeviceTstBaseModbus().getInitRegisters());
    QVERIFY(read.getComCfgConst() == tcpDeviceTstBaseModbus().getComCfgConst());
    QCOMPARE(TestStreams::streamed(read).toHex(), QByteArray(TcpDeviceHexTstBaseModbus));
}

void TestMyParamBaseModbusModule::readingAddsToTheValuesHeld()
{
    MyParamBaseModbusModule empty;
    empty.setIdSlave(3);
    MyParamBaseModbusModule target = tcpDeviceTstBaseModbus();
    QDataStream::Status status = QDataStream::Ok;
    const MyParamBaseModbusModule read = TestStreams::readInto(TestStreams::streamed(empty), target, status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read.getIdSlave(), quint16(3));
    QCOMPARE(read.getInitRegisters(), target.getInitRegisters());
    // The link read replaces the record's: here one without a link.
    QCOMPARE(read.getComCfgConst().getConnectionType(), quint8(0));
}

void TestMyParamBaseModbusModule::refusedRecordsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("log");
    QTest::addColumn<int>("level");

    const QByteArray golden = QByteArray::fromHex(TcpDeviceHexTstBaseModbus);
    QTest::newRow("no version") << QByteArray::fromHex("0000") << int(QDataStream::ReadPastEnd)
                                << "Unable to extract version of MyParamBaseModbusModule param !!" << int(QtWarningMsg);
    QTest::newRow("version 2") << QByteArray::fromHex("00000002") + golden.mid(4) << int(QDataStream::ReadCorruptData)
                               << "!! version of MyParamBaseModbusModule not handled 2" << int(QtDebugMsg);
    QTest::newRow("no slave") << golden.left(5) << int(QDataStream::ReadPastEnd)
                              << "Unable to extract version of MyParamBaseModbusModule param idSlave!!" << int(QtWarningMsg);
    QTest::newRow("count beyond the data") << QByteArray::fromHex("00000001" "0011" "00001000" "010003012c")
                                           << int(QDataStream::ReadPastEnd)
                                           << "Unable to extract version of MyParamBaseModbusModule param registerCount!!"
                                           << int(QtWarningMsg);
    // The count is checked against what is left before any value is read.
    QTest::newRow("cut in the second value") << golden.left(16) << int(QDataStream::ReadPastEnd)
                                             << "Unable to extract version of MyParamBaseModbusModule param registerCount!!"
                                             << int(QtWarningMsg);
    QTest::newRow("cut in the link") << golden.left(golden.size() - 3) << int(QDataStream::ReadPastEnd) << QString()
                                     << 0;
    QByteArray type3 = golden;
    type3[29] = 3;
    QTest::newRow("link type 3") << type3 << int(QDataStream::ReadCorruptData) << QString() << 0;
}

void TestMyParamBaseModbusModule::refusedRecordsChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, log);
    QFETCH(int, level);

    if (!log.isEmpty())
        QTest::ignoreMessage(QtMsgType(level), qPrintable(log));
    MyParamBaseModbusModule before;
    before.setIdSlave(99);
    before.setInitRegister(MyModbusRegItem::ModbusRegTypeInput, 5, 6);
    QDataStream::Status got = QDataStream::Ok;
    const MyParamBaseModbusModule after = TestStreams::readInto(bytes, before, got);
    QCOMPARE(int(got), status);
    QCOMPARE(TestStreams::streamed(after).toHex(), TestStreams::streamed(before).toHex());
}

void TestMyParamBaseModbusModule::registeredNames()
{
    MyParamBaseModbusModule::registerMetaType();
    QVERIFY(QMetaType::type("MyParamBaseModbusModule") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QList<QSharedPointer<MyParamBaseModbusModule>>") != QMetaType::UnknownType);
    TestRecords::checkStreamsWhenNameKnownEarly(tcpDeviceTstBaseModbus(), "MyParamBaseModbusModule");
}

AMBERVAULT_TEST_APPLESS(TestMyParamBaseModbusModule)
#include "tst_myparambasemodbusmodule.moc"
