#include "core/foundation/mylogrepeats.h"
#include "core/modbus/mymodbusregitem.h"
#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

using RegMyModbusRegItem = MyModbusRegItem;

RegMyModbusRegItem regMyModbusRegItem(const QString& name, RegMyModbusRegItem::EnumModbusRegType type, quint16 address, RegMyModbusRegItem::RegisterAccess access,
        RegMyModbusRegItem::DataFormat format, quint16 count, const QString& description = QString())
{
    RegMyModbusRegItem item;
    item.setRegisterName(name);
    item.setModbusType(type);
    item.setAddressOffset(address);
    item.setRegisterAccess(access);
    item.setDataFormat(format);
    item.setNbrData(count);
    item.setUserDescription(description);
    return item;
}

// Version 1 up to the number of data, for records damaged after it.
QByteArray head(qint32 type, qint32 address, qint8 access, qint8 format, qint16 count)
{
    return TestStreams::written([&](QDataStream& out) {
        out << qint32(1) << type << address << access << format << count;
    });
}

QByteArray textMyModbusRegItem(qint32 count, const QByteArray& bytes)
{
    return TestStreams::written([&](QDataStream& out) {
        out << count;
        out.writeRawData(bytes.constData(), bytes.size());
    });
}

} // namespace

class TestMyModbusRegItem : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void streamsWhenNameKnownEarly();
    void defaults();
    void countFitsFormat_data();
    void countFitsFormat();
    void typeMakesReadOnly_data();
    void typeMakesReadOnly();
    void statusUpdates();
    void texts_data();
    void texts();
    void validators_data();
    void validators();
    void equalityIgnoresStatus();
    void goldenRecordAndRoundTrip();
    void typeWordHighBitsIgnored();
    void nameCutAtZero();
    void damagedRecordLeavesItem_data();
    void damagedRecordLeavesItem();
    void unknownVersionConsumesOnlyVersion();
};

// Each case expects its own lines, whatever ran just before it.
void TestMyModbusRegItem::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestMyModbusRegItem::streamsWhenNameKnownEarly()
{
    const RegMyModbusRegItem value = regMyModbusRegItem("mb_t", RegMyModbusRegItem::ModbusRegTypeHolding, 7, RegMyModbusRegItem::RegisterAccessNormal, RegMyModbusRegItem::DataFormatRaw, 4);
    TestRecords::checkStreamsWhenNameKnownEarly(value, "MyModbusRegItem");
    TestRecords::checkPointerForms(value);
    QCOMPARE(QByteArray(QVariant::fromValue(RegMyModbusRegItem::MbErrorNoReply).typeName()),
             QByteArray("MyModbusRegItem::ModBusError"));
    QVERIFY(QMetaType::type("MyModbusRegItem::EnumModbusRegType") != QMetaType::UnknownType);
}

void TestMyModbusRegItem::defaults()
{
    const RegMyModbusRegItem item;
    QVERIFY(item.getRegisterName().isEmpty());
    QVERIFY(item.getUserDescription().isEmpty());
    QCOMPARE(item.getAddressOffset(), quint16(0));
    QCOMPARE(item.getModbusType(), RegMyModbusRegItem::ModbusRegTypeNone);
    QCOMPARE(item.getRegisterAccess(), RegMyModbusRegItem::RegisterAccessNormal);
    QCOMPARE(item.getDataFormat(), RegMyModbusRegItem::DataFormat16Bits);
    QCOMPARE(item.getNbrData(), quint16(1));
    QCOMPARE(item.getInitialStatusReceived(), false);
    QCOMPARE(item.getLastValue(), quint16(0));
    QCOMPARE(item.getLastError(), RegMyModbusRegItem::MbErrorUnknown);
}

void TestMyModbusRegItem::countFitsFormat_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("formatMax");

    QTest::newRow("bits clamped") << 1 << 0 << 5000 << 1968 << 1968;
    QTest::newRow("bits kept") << 3 << 0 << 12 << 12 << 1968;
    QTest::newRow("16 bits always 1") << 1 << 1 << 10 << 1 << 1;
    QTest::newRow("16 bits from 0") << 1 << 1 << 0 << 1 << 1;
    QTest::newRow("4321 always 2") << 1 << 2 << 7 << 2 << 2;
    QTest::newRow("2143 always 2") << 1 << 3 << 1 << 2 << 2;
    QTest::newRow("float always 2") << 2 << 4 << 9 << 2 << 2;
    QTest::newRow("raw clamped") << 1 << 5 << 5000 << 123 << 123;
    QTest::newRow("raw kept") << 1 << 5 << 3 << 3 << 123;
    QTest::newRow("extension keeps any count") << 255 << 1 << 5000 << 5000 << 1;
    QTest::newRow("not a format") << 1 << 9 << 777 << 777 << 0;
}

void TestMyModbusRegItem::countFitsFormat()
{
    QFETCH(int, type);
    QFETCH(int, format);
    QFETCH(int, requested);
    QFETCH(int, stored);
    QFETCH(int, formatMax);

    RegMyModbusRegItem item;
    item.setModbusType(RegMyModbusRegItem::EnumModbusRegType(type));
    item.setDataFormat(RegMyModbusRegItem::DataFormat(format));
    item.setNbrData(quint16(requested));
    QCOMPARE(int(item.getNbrData()), stored);
    QCOMPARE(RegMyModbusRegItem::getFormatMaxSize(RegMyModbusRegItem::DataFormat(format)), formatMax);
}

void TestMyModbusRegItem::typeMakesReadOnly_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("access");

    QTest::newRow("none") << 0 << int(RegMyModbusRegItem::RegisterAccessReadOnly);
    QTest::newRow("holding") << 1 << int(RegMyModbusRegItem::RegisterAccessWriteOnly);
    QTest::newRow("input") << 2 << int(RegMyModbusRegItem::RegisterAccessReadOnly);
    QTest::newRow("coil") << 3 << int(RegMyModbusRegItem::RegisterAccessWriteOnly);
    QTest::newRow("discrete input") << 4 << int(RegMyModbusRegItem::RegisterAccessReadOnly);
    QTest::newRow("extension") << 255 << int(RegMyModbusRegItem::RegisterAccessWriteOnly);
}

void TestMyModbusRegItem::typeMakesReadOnly()
{
    QFETCH(int, type);
    QFETCH(int, access);

    RegMyModbusRegItem item;
    item.setRegisterAccess(RegMyModbusRegItem::RegisterAccessWriteOnly);
    item.setModbusType(RegMyModbusRegItem::EnumModbusRegType(type));
    QCOMPARE(int(item.getRegisterAccess()), access);
}

void TestMyModbusRegItem::statusUpdates()
{
    RegMyModbusRegItem item;
    item.setModbusType(RegMyModbusRegItem::ModbusRegTypeInput);
    item.setModbusType(RegMyModbusRegItem::ModbusRegTypeHolding);
    QCOMPARE(item.getRegisterAccess(), RegMyModbusRegItem::RegisterAccessReadOnly);

    item.setDataFormat(RegMyModbusRegItem::DataFormatRaw);
    item.setNbrData(10);
    item.setDataFormat(RegMyModbusRegItem::DataFormat16Bits);
    QCOMPARE(item.getNbrData(), quint16(1));
    item.setDataFormat(RegMyModbusRegItem::DataFormatBit);
    QCOMPARE(item.getNbrData(), quint16(1));

    item.setLastValue(0);
    QVERIFY(item.getInitialStatusReceived());
    item.setLastValue(42);
    item.setLastError(RegMyModbusRegItem::MbErrorInterfaceAway);
    item.cleatStatus();
    QCOMPARE(item.getInitialStatusReceived(), false);
    QCOMPARE(item.getLastValue(), quint16(0));
    QCOMPARE(item.getLastError(), RegMyModbusRegItem::MbErrorUnknown);
}

void TestMyModbusRegItem::texts_data()
{
    QTest::addColumn<bool>("isType");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("type 0") << true << 0 << "No type set";
    QTest::newRow("type 4") << true << 4 << "Discrete Input";
    QTest::newRow("type 255") << true << 255 << "Extension";
    QTest::newRow("type 7") << true << 7 << "7";
    QTest::newRow("error 0") << false << 0 << "No error (0)";
    QTest::newRow("error 8") << false << 8 << "08-MEMORY PARITY ERROR";
    QTest::newRow("error 11") << false << 11 << "0B-GATEWAY TARGET DEVICE FAILED TO RESPOND";
    QTest::newRow("error 226") << false << 226 << "E2-BUILD FRAME ERROR";
    QTest::newRow("error 227") << false << 227 << "E3-UNKNOWN";
    QTest::newRow("error 228") << false << 228 << "E4-INTERFACE AWAY";
    QTest::newRow("error 9") << false << 9 << "9";
    QTest::newRow("error 229") << false << 229 << "229";
}

void TestMyModbusRegItem::texts()
{
    QFETCH(bool, isType);
    QFETCH(int, value);
    QFETCH(QString, text);
    if (isType)
        QCOMPARE(RegMyModbusRegItem::stringize(RegMyModbusRegItem::EnumModbusRegType(value)), text);
    else
        QCOMPARE(RegMyModbusRegItem::stringize(RegMyModbusRegItem::ModBusError(value)), text);
}

void TestMyModbusRegItem::validators_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<int>("raw");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("warning");

    QTest::newRow("type 4") << "type" << 4 << true << 4 << "";
    QTest::newRow("type 255") << "type" << 255 << true << 255 << "";
    QTest::newRow("type 5") << "type" << 5 << false << 0 << "Bad ModBusRegType 5";
    QTest::newRow("type 256") << "type" << 256 << false << 0 << "Bad ModBusRegType 256";
    QTest::newRow("access 2") << "access" << 2 << true << 2 << "";
    QTest::newRow("access 3") << "access" << 3 << false << 0 << "Bad RegAccess 3";
    QTest::newRow("format 5") << "format" << 5 << true << 5 << "";
    QTest::newRow("format 6") << "format" << 6 << false << 1 << "Bad DataFormat 6";
    QTest::newRow("error 6") << "error" << 6 << true << 6 << "";
    QTest::newRow("error 7") << "error" << 7 << false << 227 << "Bad MbError 7";
    QTest::newRow("error 9") << "error" << 9 << false << 227 << "Bad MbError 9";
    QTest::newRow("error 10") << "error" << 10 << true << 10 << "";
    QTest::newRow("error 12") << "error" << 12 << false << 227 << "Bad MbError 12";
    QTest::newRow("error 223") << "error" << 223 << false << 227 << "Bad MbError 223";
    QTest::newRow("error 224") << "error" << 224 << true << 224 << "";
    QTest::newRow("error 228") << "error" << 228 << true << 228 << "";
    QTest::newRow("error 229") << "error" << 229 << false << 227 << "Bad MbError 229";
}

void TestMyModbusRegItem::validators()
{
    QFETCH(QString, validator);
    QFETCH(int, raw);
    QFETCH(bool, accepted);
    QFETCH(int, result);
    QFETCH(QString, warning);

    if (!warning.isEmpty()) {
        // Once with the flag and once without: a null flag pointer is allowed.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    }
    bool ok = !accepted;
    int value = -1;
    int valueNoFlag = -2;
    if (validator == "type") {
        value = RegMyModbusRegItem::validateRegisterType(quint16(raw), &ok);
        valueNoFlag = RegMyModbusRegItem::validateRegisterType(quint16(raw));
    } else if (validator == "access") {
        value = RegMyModbusRegItem::validateRegisterAccess(quint8(raw), &ok);
        valueNoFlag = RegMyModbusRegItem::validateRegisterAccess(quint8(raw));
    } else if (validator == "format") {
        value = RegMyModbusRegItem::validateDataFormat(quint8(raw), &ok);
        valueNoFlag = RegMyModbusRegItem::validateDataFormat(quint8(raw));
    } else {
        value = RegMyModbusRegItem::validateModbusError(quint8(raw), &ok);
        valueNoFlag = RegMyModbusRegItem::validateModbusError(quint8(raw));
    }
    QCOMPARE(ok, accepted);
    QCOMPARE(value, result);
    QCOMPARE(valueNoFlag, result);
}

void TestMyModbusRegItem::equalityIgnoresStatus()
{
    const RegMyModbusRegItem a = regMyModbusRegItem("mb_a", RegMyModbusRegItem::ModbusRegTypeCoil, 3, RegMyModbusRegItem::RegisterAccessNormal, RegMyModbusRegItem::DataFormatBit, 8, "d");
    RegMyModbusRegItem b = a;
    b.setLastValue(9);
    b.setLastError(RegMyModbusRegItem::MbErrorNone);
    QVERIFY(a == b);

    RegMyModbusRegItem c = a;
    c.setUserDescription("other");
    QVERIFY(a != c);
    c = a;
    c.setNbrData(9);
    QVERIFY(a != c);
    c = a;
    c.setAddressOffset(4);
    QVERIFY(a != c);
    c = a;
    c.setRegisterAccess(RegMyModbusRegItem::RegisterAccessWriteOnly);
    QVERIFY(a != c);
}

void TestMyModbusRegItem::goldenRecordAndRoundTrip()
{
    const RegMyModbusRegItem item = regMyModbusRegItem(QString::fromUtf8("T\xc3\xb6"), RegMyModbusRegItem::ModbusRegTypeHolding, 0xABCD,
                         RegMyModbusRegItem::RegisterAccessWriteOnly, RegMyModbusRegItem::DataFormat32Bits4321, 2);
    const QByteArray bytes = TestStreams::streamed(item);
    QCOMPARE(bytes.toHex(), QByteArray("00000001"
                                       "00000001"
                                       "0000abcd"
                                       "02"
                                       "02"
                                       "0002"
                                       "0000000354c3b6"
                                       "00000000"));

    // The reader leaves the status of the register it fills alone.
    RegMyModbusRegItem read;
    read.setLastValue(77);
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(read == item);
    QCOMPARE(read.getRegisterName(), QString::fromUtf8("T\xc3\xb6"));
    QVERIFY(read.getUserDescription().isEmpty());
    QCOMPARE(read.getLastValue(), quint16(77));
    QVERIFY(read.getInitialStatusReceived());
}

void TestMyModbusRegItem::typeWordHighBitsIgnored()
{
    // The stored access of the record wins over the read-only that a type may imply.
    const QByteArray bytes = head(0x00010002, 0x00050010, 0, 5, 300) + textMyModbusRegItem(0, {}) + textMyModbusRegItem(0, {});
    RegMyModbusRegItem read;
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.getModbusType(), RegMyModbusRegItem::ModbusRegTypeInput);
    QCOMPARE(read.getAddressOffset(), quint16(0x0010));
    QCOMPARE(read.getRegisterAccess(), RegMyModbusRegItem::RegisterAccessNormal);
    QCOMPARE(read.getNbrData(), quint16(123));
}

void TestMyModbusRegItem::nameCutAtZero()
{
    const QByteArray bytes = head(1, 1, 0, 1, 1) + textMyModbusRegItem(7, QByteArray("Ann\0Bob", 7)) + textMyModbusRegItem(2, "ok");
    RegMyModbusRegItem read;
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.getRegisterName(), QStringLiteral("Ann"));
    QCOMPARE(read.getUserDescription(), QStringLiteral("ok"));
}

void TestMyModbusRegItem::damagedRecordLeavesItem_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("warning");

    const QByteArray good = head(1, 9, 0, 1, 1);
    QTest::newRow("empty") << QByteArray() << int(QDataStream::ReadPastEnd) << "";
    QTest::newRow("version only") << QByteArray::fromHex("00000001") << int(QDataStream::ReadPastEnd) << "";
    QTest::newRow("cut in fixed fields") << good.left(12) << int(QDataStream::ReadPastEnd) << "";
    // A type, access or format this program does not list is carried (see
    // TestCarriedRecordValues), not damage.
    QTest::newRow("no name") << good << int(QDataStream::ReadPastEnd)
                             << "Unable to perform MyModbusRegItem::operator>>() for setRegisterName 1";
    QTest::newRow("name beyond data") << good + textMyModbusRegItem(1000000, "abc") << int(QDataStream::ReadPastEnd)
                                      << "Unable to perform MyModbusRegItem::operator>>() for setRegisterName 1";
    QTest::newRow("name length negative") << good + textMyModbusRegItem(-4, "abcd") << int(QDataStream::ReadCorruptData)
                                          << "Unable to perform MyModbusRegItem::operator>>() for setRegisterName 2";
    QTest::newRow("description cut") << good + textMyModbusRegItem(1, "n") + textMyModbusRegItem(5, "ab") << int(QDataStream::ReadPastEnd)
                                     << "Unable to perform MyModbusRegItem::operator>>() for setUserDescription 1";
}

void TestMyModbusRegItem::damagedRecordLeavesItem()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, warning);

    RegMyModbusRegItem before = regMyModbusRegItem("keep", RegMyModbusRegItem::ModbusRegTypeCoil, 77, RegMyModbusRegItem::RegisterAccessWriteOnly, RegMyModbusRegItem::DataFormatBit, 16, "d");
    before.setLastValue(5);
    RegMyModbusRegItem read = before;
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(int(in.status()), status);
    QVERIFY(read == before);
    QCOMPARE(read.getAddressOffset(), quint16(77));
    QCOMPARE(read.getModbusType(), RegMyModbusRegItem::ModbusRegTypeCoil);
    QCOMPARE(read.getLastValue(), quint16(5));
}

void TestMyModbusRegItem::unknownVersionConsumesOnlyVersion()
{
    const QByteArray bytes = QByteArray::fromHex("00000002") + head(1, 9, 0, 1, 1).mid(4);
    const RegMyModbusRegItem before = regMyModbusRegItem("keep", RegMyModbusRegItem::ModbusRegTypeCoil, 77, RegMyModbusRegItem::RegisterAccessNormal, RegMyModbusRegItem::DataFormatBit, 16);
    RegMyModbusRegItem read = before;
    QTest::ignoreMessage(QtWarningMsg, "!! version of MyModBusRegItem not handled 2");
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(in.device()->pos(), qint64(4));
    QVERIFY(read == before);

    // A negative version word is reported as the unsigned number it is.
    QTest::ignoreMessage(QtWarningMsg, "!! version of MyModBusRegItem not handled 4294967295");
    QDataStream in2(QByteArray::fromHex("ffffffff"));
    in2 >> read;
    QCOMPARE(in2.status(), QDataStream::ReadCorruptData);
}

AMBERVAULT_TEST_APPLESS(TestMyModbusRegItem)
#include "tst_mymodbusregitem.moc"
