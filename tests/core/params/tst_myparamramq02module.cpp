#include "core/params/myparamramq02module.h"

#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

MyParamRamq02Module fastLineTstRamq02()
{
    MyModbusSlaveSerialConfigItem serial;
    serial.setBaudRate(115200);
    serial.setParityBits(MyModbusSlaveSerialConfigItem::ParityEven);
    serial.setStopBits(MyModbusSlaveSerialConfigItem::Stop2Bits);
    MyParamRamq02Module param;
    param.setSerialCfg(serial);
    param.setPollingPeriod10ms(50);
    return param;
}

// Version, serial record (version, 115200 baud, 8 data bits, 2 stop bits,
// even parity), period 50.
const char* const FastLineHexTstRamq02 = "00000001" "00000001" "0001c200" "02" "02" "02" "0032";

} // namespace

class TestMyParamRamq02Module : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void comparison();
    void pointerForms();
    void streamForm();
    void refusedRecordsChangeNothing_data();
    void refusedRecordsChangeNothing();
    void registeredNames();
};

void TestMyParamRamq02Module::defaults()
{
    const MyParamRamq02Module param;
    QCOMPARE(param.getSerialCfgConst().getBaudRate(), quint32(9600));
    QCOMPARE(param.getSerialCfgConst().getDataBits(), MyModbusSlaveSerialConfigItem::Data8Bits);
    QCOMPARE(param.getSerialCfgConst().getStopBits(), MyModbusSlaveSerialConfigItem::Stop1Bit);
    QCOMPARE(param.getSerialCfgConst().getParityBits(), MyModbusSlaveSerialConfigItem::ParityNone);
    // 10 times 10 ms.
    QCOMPARE(param.getPollingPeriod10msConst(), quint16(10));
}

void TestMyParamRamq02Module::comparison()
{
    const MyParamRamq02Module base = fastLineTstRamq02();
    MyParamRamq02Module other = base;
    QVERIFY(other == base);
    other.setPollingPeriod10ms(51);
    QVERIFY(other != base);
    other = base;
    other.setSerialCfg(MyModbusSlaveSerialConfigItem());
    QVERIFY(other != base);
}

void TestMyParamRamq02Module::pointerForms()
{
    TestRecords::checkPointerForms(fastLineTstRamq02());
}

void TestMyParamRamq02Module::streamForm()
{
    QCOMPARE(TestStreams::streamed(fastLineTstRamq02()).toHex(), QByteArray(FastLineHexTstRamq02));
    QDataStream in(QByteArray::fromHex(FastLineHexTstRamq02));
    MyParamRamq02Module read;
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(read == fastLineTstRamq02());
}

void TestMyParamRamq02Module::refusedRecordsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("log");
    QTest::addColumn<int>("level");

    const QByteArray golden = QByteArray::fromHex(FastLineHexTstRamq02);
    QTest::newRow("no version") << QByteArray::fromHex("00") << int(QDataStream::ReadPastEnd)
                                << "Unable to extract version of MyParamRamq02Module" << int(QtWarningMsg);
    QTest::newRow("version 2") << QByteArray::fromHex("00000002") + golden.mid(4) << int(QDataStream::ReadCorruptData)
                               << "!! version of MyParamRamq02Module not handled 2" << int(QtDebugMsg);
    QTest::newRow("cut in the period") << golden.left(golden.size() - 1) << int(QDataStream::ReadPastEnd)
                                       << "Unable to extract data of MyParamRamq02Module" << int(QtWarningMsg);
    // Serial settings this program does not list are carried (see
    // TestCarriedRecordValues), not damage.
}

void TestMyParamRamq02Module::refusedRecordsChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, log);
    QFETCH(int, level);

    QTest::ignoreMessage(QtMsgType(level), qPrintable(log));
    QDataStream in(bytes);
    MyParamRamq02Module read;
    in >> read;
    QCOMPARE(int(in.status()), status);
    QVERIFY(read == MyParamRamq02Module());
}

void TestMyParamRamq02Module::registeredNames()
{
    MyParamRamq02Module::registerMetaType();
    QVERIFY(QMetaType::type("MyParamRamq02Module") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("const MyParamRamq02Module*") != QMetaType::UnknownType);
    TestRecords::checkStreamsWhenNameKnownEarly(fastLineTstRamq02(), "MyParamRamq02Module");
}

AMBERVAULT_TEST_APPLESS(TestMyParamRamq02Module)
#include "tst_myparamramq02module.moc"
