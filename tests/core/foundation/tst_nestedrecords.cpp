/*
 * Streams records that hold other records, overwrites the version of one embedded record with an
 * unknown number, and checks that reading the result fails and leaves the target as it was. Each
 * data row stores a closure that builds its own source and target, so rows share no objects. The
 * closure passes the outer and inner bytes to one of the readNested helpers, which patch the
 * stream, read it into the target and return a NestedOutcome. The one test function runs that
 * closure and judges the outcome.
 */
#include "core/io/mydevicestatusio.h"
#include "core/io/mytempmodbusio.h"
#include "core/io/mytormodbusio.h"
#include "core/io/qdimio.h"
#include "core/io/qelecio.h"
#include "core/modbus/mymodbusregitem.h"
#include "core/modbus/mymodbuszvitem.h"
#include "core/modules/bus/myxkroma01module.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/params/mycardaccessitem.h"
#include "core/scripting/myluamodbusitem.h"
#include "core/status/myemmcstoragestatus.h"
#include "core/status/myeventlogitem.h"
#include "core/status/mystatusdata.h"
#include "core/tempprofiles/mytempprofileitem.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QDateTime>
#include <QtTest>

#include <functional>

namespace {

// What one nested read did: the outer object's bytes before and after, and
// the stream status it left.
struct NestedOutcome
{
    QByteArray before;
    QByteArray after;
    // Held as int, so the test casts the expected QDataStream status to int before comparing.
    int status = QDataStream::Ok;
    // Stays false when the inner bytes do not occur in the outer ones. The stream is then
    // unpatched and the rest of the outcome proves nothing about versions.
    bool innerFound = false;
};

using NestedCase = std::function<NestedOutcome()>;

// The type matters as much as the value: a qint32 streams as four bytes, the same width that
// withUnknownInnerVersion replaces.
constexpr qint32 UnknownNestedVersion = 0x7e;

// The outer bytes with the version of the embedded record (found by its own
// bytes) replaced by one no reader knows.
QByteArray withUnknownInnerVersion(QByteArray outer, const QByteArray& inner, bool* found)
{
    // indexOf returns the first match, so the inner bytes must be unique within the outer ones for
    // the intended record to be hit. An empty inner array would match at 0, hence the extra
    // isEmpty test.
    const int at = outer.indexOf(inner);
    *found = at >= 0 && !inner.isEmpty();
    // The version is taken to be the first four bytes of the inner record. For an inner record
    // found at offset 12, bytes 12 to 15 are replaced; the total length and all later offsets stay
    // the same, so the version is the only difference the reader meets.
    if (*found)
        outer.replace(at, 4, TestStreams::streamed(UnknownNestedVersion));
    return outer;
}

// Reads bytes into target with read, snapshotting target with write.
template <typename T, typename Write, typename Read>
NestedOutcome readNested(T& target, const QByteArray& outer, const QByteArray& inner, Write write, Read read)
{
    // The target is changed in place, so the order matters: snapshot, read, snapshot again. Both
    // snapshots use the same write function, so they differ only if the read altered something
    // that write puts out. State that is not serialized goes unnoticed.
    NestedOutcome outcome;
    const QByteArray bytes = withUnknownInnerVersion(outer, inner, &outcome.innerFound);
    outcome.before = TestStreams::written([&](QDataStream& out) { write(target, out); });
    QDataStream in(bytes);
    // The stream version decides how Qt types are encoded, so it has to suit the bytes being read.
    in.setVersion(QDataStream::Qt_5_15);
    read(target, in);
    // Bytes left unread after a failure are not checked; only the status counts.
    outcome.status = in.status();
    outcome.after = TestStreams::written([&](QDataStream& out) { write(target, out); });
    return outcome;
}

// For types with stream operators. The caller supplies the outer bytes.
template <typename T>
NestedOutcome readNestedRecord(T& target, const QByteArray& outer, const QByteArray& inner)
{
    return readNested(target, outer, inner, [](const T& t, QDataStream& out) { out << t; },
                      [](T& t, QDataStream& in) { in >> t; });
}

// For types that use serializeParam and deSerializeParam. The outer bytes are made here from
// source, so source must be fully set up, and match inner, before the call.
template <typename Io>
NestedOutcome readNestedIo(Io& target, const Io& source, const QByteArray& inner)
{
    const QByteArray outer = TestStreams::written([&source](QDataStream& out) { source.serializeParam(out); });
    return readNested(target, outer, inner, [](const Io& io, QDataStream& out) { io.serializeParam(out); },
                      [](Io& io, QDataStream& in) { io.deSerializeParam(in); });
}

// Address and name differ between the registers of one item, which keeps their streamed bytes
// distinct for the search.
MyModbusRegItem makeRegisterNestedRecords(quint16 address, const char* name)
{
    MyModbusRegItem reg;
    reg.setModbusType(MyModbusRegItem::ModbusRegTypeHolding);
    reg.setAddressOffset(address);
    reg.setRegisterName(QString::fromLatin1(name));
    return reg;
}

// Must give the same content on every call: the script item row searches for the bytes of one
// result inside a record built from another. Two registers are added so that a row can break the
// second after an intact first.
MyModbusZvItem makeZvItemNestedRecords()
{
    MyModbusZvItem item;
    item.setZvRegType(MyZvEnum::RegisterFanSpeed);
    item.setSendOnChange(true);
    item.addModbusReg(makeRegisterNestedRecords(10, "first"));
    item.addModbusReg(makeRegisterNestedRecords(20, "second"));
    item.setModbus2zvRetInfo(QStringLiteral("in"));
    return item;
}

MyCloudNotificationObj makeNotificationNestedRecords(quint32 number, const char* name)
{
    MyCloudNotificationObj notification(Q_UINT64_C(0x1122334400000000), number);
    notification.setName(QString::fromLatin1(name));
    return notification;
}

MyEventLogItem makeEventNestedRecords(qint64 timestamp, const QByteArray& text)
{
    MyEventLogItem event;
    event.setTimestamp(timestamp);
    event.setLevelStatus(MyEventLogItem::LvlWarning);
    event.setData(text);
    return event;
}

// The qualified call writes the QBaseIo part alone, even when io is a derived object.
QByteArray baseBlockNestedRecords(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.QBaseIo::serializeParam(out); });
}

} // namespace

// Needed for a test data column of this type, and placed at global scope because the macro
// specializes a Qt template.
Q_DECLARE_METATYPE(NestedCase)

class TestNestedRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unknownInnerVersion_data();
    void unknownInnerVersion();
};

// Qt Test runs this once before the data function, so the registration is done before any row
// creates an object.
void TestNestedRecords::initTestCase()
{
    MyStatusData::registerMetaType();
}

// A status push is the one outer record that keeps an inner record of a newer
// version, unread with the values after it (TestMyStatusData).
void TestNestedRecords::unknownInnerVersion_data()
{
    // The column holds closures, so building the table creates no records; each is built when its
    // row runs.
    QTest::addColumn<NestedCase>("run");

    // Source and target minimums differ (9 against 3), so a value copied before the failure would
    // show in the second snapshot.
    QTest::newRow("dimmer parameters in the dimmer output") << NestedCase([] {
        QDimIo source(nullptr, 0);
        source.getDimParamRef().setValMin(9);
        source.getDimParamRef().setValMax(200);
        QDimIo target(nullptr, 1);
        target.getDimParamRef().setValMin(3);
        return readNestedIo(target, source, TestStreams::streamed(source.getDimParamConst()));
    });
    QTest::newRow("base block in the meter output") << NestedCase([] {
        QElecIo source(nullptr, 0);
        source.setImageXolm05(QStringLiteral("meter.png"), QBaseIo::ImageXolm05);
        QElecIo target(nullptr, 1);
        return readNestedIo(target, source, baseBlockNestedRecords(source));
    });
    // The inner record sits inside the base part of the output, so its failure has to pass up
    // through two readers.
    QTest::newRow("voice control in the base block") << NestedCase([] {
        QElecIo source(nullptr, 0);
        MyParamVoiceControl voice;
        voice.setUseVoiceControl(true);
        voice.setFriendlyName(QStringLiteral("Lamp"));
        source.setParamVoiceControl(voice);
        QElecIo target(nullptr, 1);
        return readNestedIo(target, source, TestStreams::streamed(voice));
    });
    // The second event is the broken one. A reader that appended events as it went would already
    // have added "first" to the log, while the target must still hold only "kept".
    QTest::newRow("event in the device status log") << NestedCase([] {
        MyDeviceStatusIo source(nullptr, 0);
        source.addEvent(makeEventNestedRecords(10, "first"));
        source.addEvent(makeEventNestedRecords(20, "second"));
        MyDeviceStatusIo target(nullptr, 1);
        target.addEvent(makeEventNestedRecords(5, "kept"));
        return readNestedIo(target, source, TestStreams::streamed(makeEventNestedRecords(20, "second")));
    });
    QTest::newRow("base block in the device status output") << NestedCase([] {
        MyDeviceStatusIo source(nullptr, 0);
        source.addEvent(makeEventNestedRecords(10, "new"));
        MyDeviceStatusIo target(nullptr, 1);
        target.addEvent(makeEventNestedRecords(5, "kept"));
        return readNestedIo(target, source, baseBlockNestedRecords(source));
    });
    // Register 20 is patched after register 10 has been left intact. The target starts with no
    // registers and must end with none, its own text "kept" included in the comparison.
    QTest::newRow("register in the device register set") << NestedCase([] {
        const MyModbusZvItem source = makeZvItemNestedRecords();
        MyModbusZvItem target;
        target.setZv2modbusRetInfo(QStringLiteral("kept"));
        return readNestedRecord(target, TestStreams::streamed(source),
                                TestStreams::streamed(makeRegisterNestedRecords(20, "second")));
    });
    // Only the version of the register set itself is changed; those of the registers inside it
    // stay valid.
    QTest::newRow("register set in the script item") << NestedCase([] {
        MyLuaModbusItem source;
        source.setModbusZvItem(makeZvItemNestedRecords());
        source.setScriptIn(QStringLiteral("return 1"));
        MyLuaModbusItem target;
        target.setScriptOut(QStringLiteral("return 2"));
        return readNestedRecord(target, TestStreams::streamed(source), TestStreams::streamed(makeZvItemNestedRecords()));
    });
    // No script item is added here, so the row depends on the relay already having one: reading
    // constBegin() of an empty hash is invalid.
    QTest::newRow("script item in the Modbus relay") << NestedCase([] {
        MyTorModbusIo source(nullptr, 0);
        source.setBcstWorkingValues(false);
        MyTorModbusIo target(nullptr, 1);
        const MyLuaModbusItem item = source.getLuaItemsHashConst().constBegin().value();
        return readNestedIo(target, source, TestStreams::streamed(item));
    });
    QTest::newRow("sensor part in the Modbus temperature sensor") << NestedCase([] {
        MyTempModbusIo source(nullptr, 0);
        source.setMinimalStep(1.0);
        source.setMBMaxHeatTemp(25.0);
        MyTempModbusIo target(nullptr, 1);
        const QByteArray sensorPart =
            TestStreams::written([&source](QDataStream& out) { source.QTempIo::serializeParam(out); });
        return readNestedIo(target, source, sensorPart);
    });
    // "door" is readable and "window" is not, so a partly read list must not replace or extend the
    // target's single entry, number 3.
    QTest::newRow("notification in the notification list") << NestedCase([] {
        const QList<MyCloudNotificationObj> source{makeNotificationNestedRecords(1, "door"),
                                                   makeNotificationNestedRecords(2, "window")};
        QList<MyCloudNotificationObj> target{makeNotificationNestedRecords(3, "kept")};
        return readNestedRecord(target, TestStreams::streamed(source), TestStreams::streamed(source.at(1)));
    });
    QTest::newRow("identity in the notification") << NestedCase([] {
        const MyCloudNotificationObj source = makeNotificationNestedRecords(1, "door");
        MyCloudNotificationObj target = makeNotificationNestedRecords(3, "kept");
        const QByteArray identity = TestStreams::written(
            [&source](QDataStream& out) { static_cast<const MyZvIoObject&>(source).MyZvIoObject::serialize(out); });
        return readNestedRecord(target, TestStreams::streamed(source), identity);
    });
    // Calls readNested directly because this type is written and read through serialize and
    // deSerialize, which neither wrapper uses.
    QTest::newRow("object identity in the I/O identity") << NestedCase([] {
        const MyZvIoObject source(Q_UINT64_C(0x2A00000500000000), QBaseIoDefs::TypeTorIo, 7);
        MyZvIoObject target(Q_UINT64_C(0x1100000100000000), QBaseIoDefs::TypeDimIo, 2);
        const QByteArray object =
            TestStreams::written([&source](QDataStream& out) { source.MyZvObject::serialize(out); });
        return readNested(target, TestStreams::streamed(static_cast<const MyZvObject&>(source)), object,
                          [](const MyZvIoObject& t, QDataStream& out) { t.serialize(out); },
                          [](MyZvIoObject& t, QDataStream& in) { t.deSerialize(in); });
    });
    QTest::newRow("identity in the card") << NestedCase([] {
        MyCardAccessItem source(Q_UINT64_C(0x0700000000000000), 3);
        MyCardAccessItem target(Q_UINT64_C(0x0900000000000000), 4);
        const QByteArray identity = TestStreams::written(
            [&source](QDataStream& out) { static_cast<const MyZvIoObject&>(source).MyZvIoObject::serialize(out); });
        return readNestedRecord(target, TestStreams::streamed(source), identity);
    });
    QTest::newRow("time slot in the temperature profile") << NestedCase([] {
        MyTempProfileItem source;
        source.setName(QStringLiteral("Week"));
        MyTempPlageItem plage;
        plage.setTemperature(21.5);
        plage.setTimeBegin(QTime(7, 30));
        source.setPlages({plage});
        // An explicit UTC time keeps the streamed value independent of the machine's time zone.
        source.setLastProfileUpdateTime(QDateTime(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC));
        MyTempProfileItem target;
        target.setName(QStringLiteral("Kept"));
        target.setLastProfileUpdateTime(QDateTime(QDate(2023, 1, 1), QTime(9, 0), Qt::UTC));
        return readNestedRecord(target, TestStreams::streamed(source), TestStreams::streamed(plage));
    });
    // The outer size differs too, 4000 against 1, so the check covers the outer record's own
    // values as well as its partition list.
    QTest::newRow("partition in the storage status") << NestedCase([] {
        MyPartitionInfo partition;
        partition.setSize(1000);
        partition.setDevNodeName("mmcblk0p1");
        MyEmmcStorageStatus source;
        source.setSize(4000);
        source.addPartition(partition);
        MyEmmcStorageStatus target;
        target.setSize(1);
        return readNestedRecord(target, TestStreams::streamed(source), TestStreams::streamed(partition));
    });
    // Both flags are set before either byte array is made, so the base part appears unchanged
    // inside the outer bytes.
    QTest::newRow("base block in the RGBW controller") << NestedCase([] {
        MyXkroma01Module source(0x95000001, QVersionNumber(1));
        source.setFollow1stOutput(true);
        source.setBuiltIn(true);
        MyXkroma01Module target(0x95000002, QVersionNumber(1));
        const QByteArray base =
            TestStreams::written([&source](QDataStream& out) { source.QBaseModule::serializeParam(out); });
        return readNested(target, TestStreams::written([&source](QDataStream& out) { source.serializeParam(out); }),
                          base, [](const MyXkroma01Module& m, QDataStream& out) { m.serializeParam(out); },
                          [](MyXkroma01Module& m, QDataStream& in) { m.deSerializeParam(in); });
    });
}

void TestNestedRecords::unknownInnerVersion()
{
    QFETCH(NestedCase, run);
    const NestedOutcome outcome = run();
    // Checked first, since the later comparisons mean nothing on an unpatched stream.
    QVERIFY(outcome.innerFound);
    // The status must be exactly this one; running off the end of the data would give ReadPastEnd
    // and fail the row.
    QCOMPARE(outcome.status, int(QDataStream::ReadCorruptData));
    // Hex text makes a mismatch readable in the test log.
    QCOMPARE(outcome.after.toHex(), outcome.before.toHex());
}

AMBERVAULT_TEST_APPLESS(TestNestedRecords)
#include "tst_nestedrecords.moc"
