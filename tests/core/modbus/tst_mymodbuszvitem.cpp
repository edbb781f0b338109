#include "core/modbus/mymodbuszvitem.h"
#include "core/status/mymodbusregstatus.h"
#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

using RegMyModbusZvItem = MyModbusRegItem;

RegMyModbusZvItem regMyModbusZvItem(RegMyModbusZvItem::EnumModbusRegType type, quint16 address, RegMyModbusZvItem::RegisterAccess access, const QString& name = "mb_r")
{
    RegMyModbusZvItem item;
    item.setRegisterName(name);
    item.setModbusType(type);
    item.setRegisterAccess(access);
    item.setAddressOffset(address);
    return item;
}

// A relay register set whose first two registers share type and address.
MyModbusZvItem relaySet()
{
    MyModbusZvItem set;
    set.setZvRegType(MyZvEnum::RegisterRelayState);
    set.addModbusReg(QList<RegMyModbusZvItem>{regMyModbusZvItem(RegMyModbusZvItem::ModbusRegTypeHolding, 16, RegMyModbusZvItem::RegisterAccessWriteOnly),
                                regMyModbusZvItem(RegMyModbusZvItem::ModbusRegTypeHolding, 16, RegMyModbusZvItem::RegisterAccessReadOnly),
                                regMyModbusZvItem(RegMyModbusZvItem::ModbusRegTypeInput, 16, RegMyModbusZvItem::RegisterAccessReadOnly),
                                regMyModbusZvItem(RegMyModbusZvItem::ModbusRegTypeCoil, 5, RegMyModbusZvItem::RegisterAccessWriteOnly)});
    return set;
}

QByteArray textMyModbusZvItem(qint32 count, const QByteArray& bytes)
{
    return TestStreams::written([&](QDataStream& out) {
        out << count;
        out.writeRawData(bytes.constData(), bytes.size());
    });
}

QByteArray setHead(qint32 kind, qint8 sendOnChange, qint32 count)
{
    return TestStreams::written([&](QDataStream& out) { out << qint32(1) << kind << sendOnChange << count; });
}

QByteArray regBytes(quint16 address, qint8 access = 0)
{
    return TestStreams::written([&](QDataStream& out) {
        out << qint32(1) << qint32(1) << qint32(address) << access << qint8(1) << qint16(1);
    }) + textMyModbusZvItem(0, {}) + textMyModbusZvItem(0, {});
}

} // namespace

class TestMyModbusZvItem : public QObject
{
    Q_OBJECT

private slots:
    void streamsWhenNameKnownEarly();
    void defaults();
    void lookups();
    void setRegisterValue_data();
    void setRegisterValue();
    void repeatedValueIsNoChange();
    void statusRecordKindNotConsulted();
    void equality();
    void goldenRecordAndRoundTrip();
    void readAppendsToExistingRegisters();
    void innerRegisterOfUnknownVersion();
    void damagedRecordLeavesSet_data();
    void damagedRecordLeavesSet();
    void unknownVersion();
};

void TestMyModbusZvItem::streamsWhenNameKnownEarly()
{
    MyModbusZvItem value = relaySet();
    value.setModbus2zvRetInfo("info");
    TestRecords::checkStreamsWhenNameKnownEarly(value, "MyModbusZvItem");
    TestRecords::checkPointerForms(value);
}

void TestMyModbusZvItem::defaults()
{
    const MyModbusZvItem set;
    QCOMPARE(set.getSendOnChange(), false);
    QCOMPARE(set.getZvRegType(), MyZvEnum::RegisterUnknown);
    QVERIFY(set.getModbusRegsConst().isEmpty());
    QVERIFY(set.getModbus2zvRetInfo().isEmpty());
    QVERIFY(set.getZv2modbusRetInfo().isEmpty());
}

void TestMyModbusZvItem::lookups()
{
    MyModbusZvItem set;
    QVERIFY(set.isInitialValueReceived());
    set = relaySet();
    QVERIFY(set.hasRegister(RegMyModbusZvItem::ModbusRegTypeCoil, 5));
    QVERIFY(!set.hasRegister(RegMyModbusZvItem::ModbusRegTypeCoil, 16));
    QVERIFY(!set.hasRegister(RegMyModbusZvItem::ModbusRegTypeDiscreteInput, 5));
    QVERIFY(!set.isInitialValueReceived());
    for (RegMyModbusZvItem& r : set.getModbusRegs())
        r.setLastValue(1);
    QVERIFY(set.isInitialValueReceived());
}

void TestMyModbusZvItem::setRegisterValue_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("receivedIndex");
    QTest::addColumn<QString>("warning");

    QTest::newRow("write-only skipped") << 1 << 16 << 5 << 0 << true << 1 << "";
    QTest::newRow("other type, same address") << 2 << 16 << 5 << 4 << true << 2 << "";
    QTest::newRow("cleared state again") << 1 << 16 << 0 << 227 << false << -1 << "";
    QTest::newRow("only write-only")
        << 3 << 5 << 1 << 0 << false << -1 << "This ModBus reg not declared for 34 : type= 3 - addr= 5 - value= 1 - error= 0";
    QTest::newRow("unknown address")
        << 1 << 17 << 9 << 224 << false << -1
        << "This ModBus reg not declared for 34 : type= 1 - addr= 17 - value= 9 - error= 224";
}

void TestMyModbusZvItem::setRegisterValue()
{
    QFETCH(int, type);
    QFETCH(int, address);
    QFETCH(int, value);
    QFETCH(int, error);
    QFETCH(bool, changed);
    QFETCH(int, receivedIndex);
    QFETCH(QString, warning);

    MyModbusZvItem set = relaySet();
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QCOMPARE(set.setRegisterValue(RegMyModbusZvItem::EnumModbusRegType(type), quint16(address), quint16(value),
                                  RegMyModbusZvItem::ModBusError(error)),
             changed);

    const QList<RegMyModbusZvItem>& regs = set.getModbusRegsConst();
    for (int i = 0; i < regs.size(); ++i) {
        const bool hit = i == receivedIndex;
        QCOMPARE(regs.at(i).getInitialStatusReceived(), hit);
        QCOMPARE(int(regs.at(i).getLastValue()), hit ? value : 0);
        QCOMPARE(int(regs.at(i).getLastError()), hit ? error : 227);
    }
}

void TestMyModbusZvItem::repeatedValueIsNoChange()
{
    MyModbusZvItem set = relaySet();
    QVERIFY(set.setRegisterValue(RegMyModbusZvItem::ModbusRegTypeHolding, 16, 7, RegMyModbusZvItem::MbErrorNone));
    QVERIFY(!set.setRegisterValue(RegMyModbusZvItem::ModbusRegTypeHolding, 16, 7, RegMyModbusZvItem::MbErrorNone));
    QVERIFY(set.setRegisterValue(RegMyModbusZvItem::ModbusRegTypeHolding, 16, 7, RegMyModbusZvItem::MbErrorNoReply));
    QCOMPARE(set.getModbusRegsConst().at(1).getLastError(), RegMyModbusZvItem::MbErrorNoReply);
}

void TestMyModbusZvItem::statusRecordKindNotConsulted()
{
    MyModbusRegStatus status;
    status.setZvReg(MyZvEnum::RegisterMeasuredTemp);
    status.setType(RegMyModbusZvItem::ModbusRegTypeInput);
    status.setAddress(16);
    status.setValue(321);
    status.setError(RegMyModbusZvItem::MbErrorNone);

    MyModbusZvItem set = relaySet();
    QVERIFY(set.setRegisterValue(status));
    QCOMPARE(set.getModbusRegsConst().at(2).getLastValue(), quint16(321));
    QVERIFY(!set.setRegisterValue(status));
}

void TestMyModbusZvItem::equality()
{
    const MyModbusZvItem a = relaySet();
    MyModbusZvItem b = relaySet();
    b.getModbusRegs()[1].setLastValue(99);
    QVERIFY(a == b);

    b = relaySet();
    b.setZv2modbusRetInfo("x");
    QVERIFY(a != b);
    b = relaySet();
    b.setSendOnChange(true);
    QVERIFY(a != b);
    b = relaySet();
    b.getModbusRegs().move(0, 3);
    QVERIFY(a != b);
    b = relaySet();
    b.getModbusRegs().removeLast();
    QVERIFY(a != b);
}

void TestMyModbusZvItem::goldenRecordAndRoundTrip()
{
    MyModbusZvItem set;
    set.setZvRegType(MyZvEnum::RegisterRelayState);
    set.setSendOnChange(true);
    set.addModbusReg(regMyModbusZvItem(RegMyModbusZvItem::ModbusRegTypeHolding, 0x10, RegMyModbusZvItem::RegisterAccessNormal, "mb_r"));
    set.setModbus2zvRetInfo("in");

    const QByteArray bytes = TestStreams::streamed(set);
    QCOMPARE(bytes.toHex(), QByteArray("00000001"
                                       "00000022"
                                       "01"
                                       "00000001"
                                       "00000001" "00000001" "00000010" "00" "01" "0001" "000000046d625f72" "00000000"
                                       "00000002" "696e"
                                       "00000000"));

    MyModbusZvItem read;
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(read == set);
}

void TestMyModbusZvItem::readAppendsToExistingRegisters()
{
    const QByteArray bytes = setHead(5, 0, 1) + regBytes(40) + textMyModbusZvItem(1, "a") + textMyModbusZvItem(1, "b");
    MyModbusZvItem read;
    read.addModbusReg(regMyModbusZvItem(RegMyModbusZvItem::ModbusRegTypeCoil, 1, RegMyModbusZvItem::RegisterAccessNormal));
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.getModbusRegsConst().size(), 2);
    QCOMPARE(read.getModbusRegsConst().at(0).getModbusType(), RegMyModbusZvItem::ModbusRegTypeCoil);
    QCOMPARE(read.getModbusRegsConst().at(1).getAddressOffset(), quint16(40));
    QCOMPARE(read.getZvRegType(), MyZvEnum::RegisterFanSpeed);
}

void TestMyModbusZvItem::innerRegisterOfUnknownVersion()
{
    const QByteArray bytes =
        setHead(1, 1, 2) + QByteArray::fromHex("00000002") + regBytes(40) + textMyModbusZvItem(1, "a") + textMyModbusZvItem(1, "b");
    MyModbusZvItem read;
    const MyModbusZvItem before = read;
    QTest::ignoreMessage(QtWarningMsg, "!! version of MyModBusRegItem not handled 2");
    QDataStream in(bytes);
    in >> read;
    // Nothing gives the length of the register: the set stops there and changes nothing.
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QVERIFY(!in.atEnd());
    QVERIFY(read == before);
    QCOMPARE(read.getModbusRegsConst().size(), 0);
}

void TestMyModbusZvItem::damagedRecordLeavesSet_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("warning");

    QTest::newRow("cut in head") << setHead(1, 0, 1).left(8) << int(QDataStream::ReadPastEnd) << "";
    QTest::newRow("ends after 2 of 3 registers")
        << setHead(1, 0, 3) + regBytes(1) + regBytes(2) << int(QDataStream::ReadPastEnd) << "";
    QTest::newRow("count beyond data") << setHead(1, 0, 0x7FFFFFFF) + regBytes(1) << int(QDataStream::ReadPastEnd)
                                       << "";
    QTest::newRow("negative count") << setHead(1, 0, -1) << int(QDataStream::ReadCorruptData)
                                    << "Bad number of registers in MyModbusZvItem -1";
    // A kind or register access this program does not list is carried (see
    // TestCarriedRecordValues); a damaged register still costs the set.
    QTest::newRow("bad register")
        << setHead(1, 0, 1) + regBytes(1).left(16) + textMyModbusZvItem(-4, "abcd") + textMyModbusZvItem(0, {})
        << int(QDataStream::ReadCorruptData) << "Unable to perform MyModbusRegItem::operator>>() for setRegisterName 2";
    QTest::newRow("second text missing") << setHead(1, 0, 0) + textMyModbusZvItem(1, "a") << int(QDataStream::ReadPastEnd) << "";
    QTest::newRow("text beyond data") << setHead(1, 0, 0) + textMyModbusZvItem(50, "abc") << int(QDataStream::ReadPastEnd)
                                      << "";
}

void TestMyModbusZvItem::damagedRecordLeavesSet()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, warning);

    MyModbusZvItem before = relaySet();
    before.setModbus2zvRetInfo("keep in");
    before.setZv2modbusRetInfo("keep out");
    MyModbusZvItem read = before;
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(int(in.status()), status);
    QVERIFY(read == before);
}

void TestMyModbusZvItem::unknownVersion()
{
    const MyModbusZvItem before = relaySet();
    MyModbusZvItem read = before;
    QTest::ignoreMessage(QtWarningMsg, "!! version of MyModbusZvItem not handled 3");
    QDataStream in(QByteArray::fromHex("00000003") + setHead(1, 0, 0).mid(4));
    in >> read;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(in.device()->pos(), qint64(4));
    QVERIFY(read == before);
}

AMBERVAULT_TEST_APPLESS(TestMyModbusZvItem)
#include "tst_mymodbuszvitem.moc"
