#include "core/params/mytempioslave.h"

#include "core/io/qtempio.h"

#include "support/testmain.h"
#include "support/teststreams.h"
#include "support/testrecords.h"

#include <QtTest>

namespace {

MyTempIoSlave makeSlave(quint64 address, bool setpoint, bool tempMode, bool regulMode)
{
    MyTempIoSlave slave;
    slave.setSlaveTempIoExtAddr(address);
    slave.setPropagateSetpoint(setpoint);
    slave.setPropagateTempMode(tempMode);
    slave.setPropagateRegulMode(regulMode);
    return slave;
}

// Every field away from its default, to see that a refused read keeps them.
MyTempIoSlave nonDefaultMyTempIoSlave()
{
    return makeSlave(Q_UINT64_C(0x1122334455667788), true, false, true);
}

// A stream on bytes that can be asked how far the reader went.
struct ReaderMyTempIoSlave
{
    explicit ReaderMyTempIoSlave(const QByteArray& bytes)
        : data(bytes)
        , in(&data, QIODevice::ReadOnly)
    {
        in.setVersion(QDataStream::Qt_5_15);
    }
    QByteArray data;
    QDataStream in;
};

} // namespace

class TestMyTempIoSlave : public QObject
{
    Q_OBJECT

private slots:
    void variantMadeBeforeRegistrationStillStreams();
    void defaults();
    void comparison_data();
    void comparison();
    void pointerForms();
    void streamForm_data();
    void streamForm();
    void anyNonZeroByteIsTrue_data();
    void anyNonZeroByteIsTrue();
    void unknownVersionReadsOnlyTheVersion_data();
    void unknownVersionReadsOnlyTheVersion();
    void truncatedRecordChangesNothing_data();
    void truncatedRecordChangesNothing();
    void registeredNames();
    void listTravelsInVariant();
    void listReaderRefuses_data();
    void listReaderRefuses();
    void sensorGivesItsAddress();
    void writerFallsBackToTheSensorAddress_data();
    void writerFallsBackToTheSensorAddress();
    void debugOutput();
};

void TestMyTempIoSlave::variantMadeBeforeRegistrationStillStreams()
{
    TestRecords::checkStreamsWhenNameKnownEarly(nonDefaultMyTempIoSlave(), "MyTempIoSlave");
}

void TestMyTempIoSlave::defaults()
{
    const MyTempIoSlave slave;
    QVERIFY(!slave.getSlaveTempIo());
    QCOMPARE(slave.getSlaveTempIoExtAddr(), quint64(0));
    QCOMPARE(slave.getPropagateSetpoint(), false);
    QCOMPARE(slave.getPropagateTempMode(), false);
    QCOMPARE(slave.getPropagateRegulMode(), false);
    QCOMPARE(MyTempIoSlave::metatypeName(), QStringLiteral("MyTempIoSlave"));
}

void TestMyTempIoSlave::comparison_data()
{
    QTest::addColumn<MyTempIoSlave>("other");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same fields") << nonDefaultMyTempIoSlave() << true;
    QTest::newRow("other address") << makeSlave(Q_UINT64_C(0x1122334455667789), true, false, true) << false;
    QTest::newRow("other set point") << makeSlave(Q_UINT64_C(0x1122334455667788), false, false, true) << false;
    QTest::newRow("other temperature mode") << makeSlave(Q_UINT64_C(0x1122334455667788), true, true, true) << false;
    QTest::newRow("other regulation mode") << makeSlave(Q_UINT64_C(0x1122334455667788), true, false, false) << false;
}

void TestMyTempIoSlave::comparison()
{
    QFETCH(MyTempIoSlave, other);
    QFETCH(bool, equal);

    const MyTempIoSlave slave = nonDefaultMyTempIoSlave();
    QCOMPARE(slave == other, equal);
    QCOMPARE(slave != other, !equal);
    QCOMPARE(slave == &other, equal);
    QCOMPARE(slave != &other, !equal);

    MyTempIoSlave copy;
    copy = other;
    QVERIFY(copy == other);
}

void TestMyTempIoSlave::pointerForms()
{
    MyTempIoSlave slave = nonDefaultMyTempIoSlave();
    const MyTempIoSlave* none = nullptr;
    QVERIFY(!(slave == none));
    QVERIFY(slave != none);

    slave = none;
    QVERIFY(slave == nonDefaultMyTempIoSlave());
    slave = &slave;
    QVERIFY(slave == nonDefaultMyTempIoSlave());

    const MyTempIoSlave other = makeSlave(42, false, true, false);
    slave = &other;
    QVERIFY(slave == other);
}

void TestMyTempIoSlave::streamForm_data()
{
    QTest::addColumn<MyTempIoSlave>("slave");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("default")
        << MyTempIoSlave() << QByteArray::fromHex("00000001" "0000000000000000" "000000");
    QTest::newRow("set point only")
        << makeSlave(Q_UINT64_C(0x0A00001208000003), true, false, false)
        << QByteArray::fromHex("00000001" "0a00001208000003" "010000");
    QTest::newRow("temperature mode only")
        << makeSlave(1, false, true, false) << QByteArray::fromHex("00000001" "0000000000000001" "000100");
    QTest::newRow("regulation mode only")
        << makeSlave(1, false, false, true) << QByteArray::fromHex("00000001" "0000000000000001" "000001");
    QTest::newRow("top bit of the address")
        << makeSlave(Q_UINT64_C(0xFFFFFFFFFFFFFFFE), true, true, true)
        << QByteArray::fromHex("00000001" "fffffffffffffffe" "010101");
}

void TestMyTempIoSlave::streamForm()
{
    QFETCH(MyTempIoSlave, slave);
    QFETCH(QByteArray, bytes);

    QCOMPARE(TestStreams::streamed(slave), bytes);

    ReaderMyTempIoSlave reader(bytes);
    MyTempIoSlave back = nonDefaultMyTempIoSlave();
    reader.in >> back;
    QCOMPARE(reader.in.status(), QDataStream::Ok);
    QVERIFY(reader.in.atEnd());
    QVERIFY(back == slave);
}

void TestMyTempIoSlave::anyNonZeroByteIsTrue_data()
{
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<bool>("setpoint");
    QTest::addColumn<bool>("tempMode");
    QTest::addColumn<bool>("regulMode");

    QTest::newRow("two") << QByteArray::fromHex("020000") << true << false << false;
    QTest::newRow("minus one") << QByteArray::fromHex("00ff00") << false << true << false;
    QTest::newRow("top bit") << QByteArray::fromHex("000080") << false << false << true;
}

void TestMyTempIoSlave::anyNonZeroByteIsTrue()
{
    QFETCH(QByteArray, flags);
    QFETCH(bool, setpoint);
    QFETCH(bool, tempMode);
    QFETCH(bool, regulMode);

    ReaderMyTempIoSlave reader(QByteArray::fromHex("00000001" "0000000000000007") + flags);
    MyTempIoSlave slave;
    reader.in >> slave;
    QCOMPARE(reader.in.status(), QDataStream::Ok);
    QCOMPARE(slave.getSlaveTempIoExtAddr(), quint64(7));
    QCOMPARE(slave.getPropagateSetpoint(), setpoint);
    QCOMPARE(slave.getPropagateTempMode(), tempMode);
    QCOMPARE(slave.getPropagateRegulMode(), regulMode);
}

void TestMyTempIoSlave::unknownVersionReadsOnlyTheVersion_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QString>("log");

    QTest::newRow("0") << QByteArray::fromHex("00000000") << "!! version of MyTempIoSlave not handled 0";
    QTest::newRow("2") << QByteArray::fromHex("00000002") << "!! version of MyTempIoSlave not handled 2";
    QTest::newRow("-1") << QByteArray::fromHex("ffffffff") << "!! version of MyTempIoSlave not handled -1";
}

void TestMyTempIoSlave::unknownVersionReadsOnlyTheVersion()
{
    QFETCH(QByteArray, version);
    QFETCH(QString, log);

    // A well-formed version 1 body follows; none of it may be taken.
    ReaderMyTempIoSlave reader(version + QByteArray::fromHex("0000000000000005" "010101"));
    MyTempIoSlave slave = nonDefaultMyTempIoSlave();
    QTest::ignoreMessage(QtDebugMsg, log.toUtf8().constData());
    reader.in >> slave;
    QCOMPARE(reader.in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(reader.in.device()->pos(), qint64(4));
    QVERIFY(slave == nonDefaultMyTempIoSlave());
}

void TestMyTempIoSlave::truncatedRecordChangesNothing_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("logged");

    // 4 bytes of version, 8 of address, 3 flags.
    QTest::newRow("empty") << 0 << false;
    QTest::newRow("half a version") << 2 << false;
    QTest::newRow("version only") << 4 << true;
    QTest::newRow("address cut") << 11 << true;
    QTest::newRow("no flags") << 12 << true;
    QTest::newRow("last flag missing") << 14 << true;
}

void TestMyTempIoSlave::truncatedRecordChangesNothing()
{
    QFETCH(int, length);
    QFETCH(bool, logged);

    const QByteArray full = TestStreams::streamed(makeSlave(9, false, true, false));
    QCOMPARE(full.size(), 15);

    ReaderMyTempIoSlave reader(full.left(length));
    MyTempIoSlave slave = nonDefaultMyTempIoSlave();
    if (logged)
        QTest::ignoreMessage(QtWarningMsg, "Unable to extract MyTempIoSlave in version 1 !!");
    reader.in >> slave;
    QCOMPARE(reader.in.status(), QDataStream::ReadPastEnd);
    QVERIFY(slave == nonDefaultMyTempIoSlave());
}

void TestMyTempIoSlave::registeredNames()
{
    MyTempIoSlave::registerMetaType();
    for (const char* name : {"MyTempIoSlave", "MyTempIoSlave*", "const MyTempIoSlave*", "QList<MyTempIoSlave>",
                             "QList<MyTempIoSlave*>"}) {
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
    }
    QCOMPARE(QMetaType::type("QList<MyTempIoSlave>"), qMetaTypeId<QList<MyTempIoSlave>>());
}

void TestMyTempIoSlave::listTravelsInVariant()
{
    MyTempIoSlave::registerMetaType();
    const QList<MyTempIoSlave> slaves {nonDefaultMyTempIoSlave(), makeSlave(3, false, false, false)};
    const QByteArray bytes = TestStreams::streamed(QVariant::fromValue(slaves));
    // The list is a count followed by each entry in its own form.
    QVERIFY(bytes.endsWith(TestStreams::written([&slaves](QDataStream& out) {
        out << quint32(2) << slaves.at(0) << slaves.at(1);
    })));

    ReaderMyTempIoSlave reader(bytes);
    QVariant back;
    reader.in >> back;
    QCOMPARE(reader.in.status(), QDataStream::Ok);
    QCOMPARE(QByteArray(back.typeName()), QByteArray("QList<MyTempIoSlave>"));
    QVERIFY(back.value<QList<MyTempIoSlave>>() == slaves);
}

void TestMyTempIoSlave::listReaderRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("logged");
    QTest::addColumn<qint64>("consumed");

    // A count that the bytes left cannot hold is refused before any entry is read.
    const QByteArray entry = TestStreams::streamed(makeSlave(5, true, true, true));
    QTest::newRow("count cut") << QByteArray::fromHex("0000") << false << qint64(2);
    QTest::newRow("huge count, nothing behind") << QByteArray::fromHex("ffffffff") << false << qint64(4);
    QTest::newRow("huge count, one entry behind") << QByteArray::fromHex("7fffffff") + entry << false << qint64(4);
    QTest::newRow("five promised, fifteen bytes") << QByteArray::fromHex("00000005") + entry << false << qint64(4);
    QTest::newRow("two promised, one given") << QByteArray::fromHex("00000002") + entry << false << qint64(19);
    QTest::newRow("second entry cut")
        << QByteArray::fromHex("00000002") + entry + entry.left(13) << true << qint64(32);
}

void TestMyTempIoSlave::listReaderRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, logged);
    QFETCH(qint64, consumed);

    ReaderMyTempIoSlave reader(bytes);
    QList<MyTempIoSlave> slaves {nonDefaultMyTempIoSlave()};
    if (logged)
        QTest::ignoreMessage(QtWarningMsg, "Unable to extract MyTempIoSlave in version 1 !!");
    reader.in >> slaves;
    QCOMPARE(reader.in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(reader.in.device()->pos(), consumed);
    QCOMPARE(slaves.size(), 1);
    QVERIFY(slaves.first() == nonDefaultMyTempIoSlave());
}

void TestMyTempIoSlave::sensorGivesItsAddress()
{
    QTempIo sensor(nullptr, 3);
    MyTempIoSlave slave = nonDefaultMyTempIoSlave();
    slave.setSlaveTempIo(&sensor);
    QCOMPARE(slave.getSlaveTempIo(), &sensor);
    QCOMPARE(slave.getSlaveTempIoExtAddr(), sensor.getExtendedAddr());
    QVERIFY(slave.getPropagateSetpoint());

    // Clearing the sensor keeps the address it gave.
    slave.setSlaveTempIo(nullptr);
    QVERIFY(!slave.getSlaveTempIo());
    QCOMPARE(slave.getSlaveTempIoExtAddr(), sensor.getExtendedAddr());

    // Setting the address leaves the sensor alone.
    slave.setSlaveTempIo(&sensor);
    slave.setSlaveTempIoExtAddr(5);
    QCOMPARE(slave.getSlaveTempIo(), &sensor);
    QCOMPARE(slave.getSlaveTempIoExtAddr(), quint64(5));
}

void TestMyTempIoSlave::writerFallsBackToTheSensorAddress_data()
{
    QTest::addColumn<quint64>("address");
    QTest::addColumn<bool>("withSensor");
    QTest::addColumn<QByteArray>("writtenAddress");

    // The sensor without module sits under the project's pseudo-module.
    QTest::newRow("address 0, sensor set") << quint64(0) << true << QByteArray::fromHex("ef00000008000003");
    QTest::newRow("own address wins") << quint64(0x42) << true << QByteArray::fromHex("0000000000000042");
    QTest::newRow("address 0, no sensor") << quint64(0) << false << QByteArray::fromHex("0000000000000000");
}

void TestMyTempIoSlave::writerFallsBackToTheSensorAddress()
{
    QFETCH(quint64, address);
    QFETCH(bool, withSensor);
    QFETCH(QByteArray, writtenAddress);

    QTempIo sensor(nullptr, 3);
    QCOMPARE(sensor.getExtendedAddr(), Q_UINT64_C(0xEF00000008000003));
    MyTempIoSlave slave;
    if (withSensor)
        slave.setSlaveTempIo(&sensor);
    slave.setSlaveTempIoExtAddr(address);
    slave.setPropagateTempMode(true);

    const QByteArray bytes = QByteArray::fromHex("00000001") + writtenAddress + QByteArray::fromHex("000100");
    QCOMPARE(TestStreams::streamed(slave).toHex(), bytes.toHex());

    ReaderMyTempIoSlave reader(bytes);
    MyTempIoSlave back;
    reader.in >> back;
    QCOMPARE(reader.in.status(), QDataStream::Ok);
    QVERIFY(!back.getSlaveTempIo());
    QCOMPARE(back.getSlaveTempIoExtAddr(), withSensor && address == 0 ? sensor.getExtendedAddr() : address);
}

void TestMyTempIoSlave::debugOutput()
{
    QTempIo sensor(nullptr, 3);
    sensor.setIoName(QStringLiteral("Living room"));
    MyTempIoSlave slave;
    slave.setSlaveTempIo(&sensor);
    slave.setPropagateSetpoint(true);
    slave.setPropagateRegulMode(true);

    QString text;
    QDebug(&text) << slave;
    QCOMPARE(text.trimmed(), QStringLiteral("(Io:Living room, ExtAddr:ef00000008000003, Prop. Setpoint:true, "
                                            "Prop. temp mode:false, Prop. regul mode:true)"));

    text.clear();
    QDebug(&text) << makeSlave(0x1F, false, true, false);
    QCOMPARE(text.trimmed(), QStringLiteral("(Io:nullptr, ExtAddr:1f, Prop. Setpoint:false, "
                                            "Prop. temp mode:true, Prop. regul mode:false)"));
}

AMBERVAULT_TEST_APPLESS(TestMyTempIoSlave)
#include "tst_mytempioslave.moc"
