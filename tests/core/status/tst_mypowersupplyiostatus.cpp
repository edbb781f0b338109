/*
 * Checks the power supply record: its defaults, its 11-byte stream form, its comparison, its two
 * range checks and its meta-type names. One helper builds records and another builds raw input, so
 * a table row can pair bytes with the record they must give. Unknown numbers are treated in two
 * ways: the reader keeps an update type of 8 or an alarm of 165 as it came, while the validators
 * replace it with a default and report false. Qt Test runs initTestCase first and then the slots
 * in the order they are declared.
 */
#include "core/status/mypowersupplyiostatus.h"
#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

using Status = MyPowerSupplyIoStatus;

// Sets all six fields, so a caller states the whole record and not a change from the defaults. The
// alarm may be left out and is then AlarmNone, which travels as 160.
Status report(Status::UpdateType type, quint16 current, quint8 voltage, quint8 temperature, quint8 load,
              Status::PowerSupplyAlarmCode alarm = Status::AlarmNone)
{
    Status status;
    status.setUpdateType(type);
    status.setCurrent(current);
    status.setVoltage(voltage);
    status.setTemperature(temperature);
    status.setLoad(load);
    status.setAlarmCode(alarm);
    return status;
}

// Version 1 with the six fields as bytes: type, current (2), voltage, temperature, load, alarm.
QByteArray wire(qint32 version, quint8 type, quint16 current, quint8 voltage, quint8 temperature, quint8 load,
                quint8 alarm)
{
    // Takes plain numbers and not the record's enums, so a row can send any version, type or
    // alarm. The width of each item comes from its C++ type: 4 + 1 + 2 + 1 + 1 + 1 + 1 = 11 bytes.
    return TestStreams::written(
        [&](QDataStream& out) { out << version << type << current << voltage << temperature << load << alarm; });
}

} // namespace

// Qt Test finds the tests through the private slots. A slot with a _data twin runs once for each
// row of its table.
class TestMyPowerSupplyIoStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void defaults();
    void goldenBytes();
    void roundTrip();
    void comparison();

    void reader_data();
    void reader();

    void validateUpdateType_data();
    void validateUpdateType();
    void validateAlarmCode_data();
    void validateAlarmCode();

    void registration();
};

void TestMyPowerSupplyIoStatus::initTestCase()
{
    // Kept in initTestCase because a meta-type, once registered, stays so for the whole process; a
    // check that depends on what is registered has to come ahead of the other slots.
    TestRecords::checkStreamsWhenNameKnownEarly(report(Status::UpdateAllMeasures, 120, 161, 41, 35),
                                                "MyPowerSupplyIoStatus");
}

void TestMyPowerSupplyIoStatus::defaults()
{
    const Status status;
    QCOMPARE(status.getUpdateType(), Status::UpdateNone);
    QCOMPARE(status.getCurrent(), quint16(0));
    QCOMPARE(status.getVoltage(), quint8(0));
    QCOMPARE(status.getTemperature(), quint8(0));
    QCOMPARE(status.getLoad(), quint8(0));
    // The alarm is the one field whose rest value is not zero: AlarmNone is 160, the a0 at the end
    // of the first record in goldenBytes().
    QCOMPARE(status.getAlarmCode(), Status::AlarmNone);
}

void TestMyPowerSupplyIoStatus::goldenBytes()
{
    // The groups are version, type, current, voltage, temperature, load and alarm, high byte
    // first. In the second record 245 gives f5, 41 gives 29, 35 gives 23 and Alarm163 gives a3.
    QCOMPARE(TestStreams::streamed(Status()), QByteArray::fromHex("00000001" "00" "0000" "00" "00" "00" "a0"));
    // Every field is written, whatever the update type.
    QCOMPARE(TestStreams::streamed(report(Status::UpdateVoltage, 0x1234, 245, 41, 35, Status::Alarm163)),
             QByteArray::fromHex("00000001" "05" "1234" "f5" "29" "23" "a3"));
}

void TestMyPowerSupplyIoStatus::roundTrip()
{
    // Current and voltage hold the highest values of their types, so a field narrowed or cut on
    // the way would show.
    const Status original = report(Status::UpdateAlarmCode, 65535, 255, 1, 100, Status::Alarm164);
    QDataStream in(TestStreams::streamed(original));
    Status back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back, original);
}

void TestMyPowerSupplyIoStatus::comparison()
{
    // Each unequal record differs from base in one field, so a field left out of the comparison
    // fails on a line of its own.
    const Status base = report(Status::UpdateAllMeasures, 120, 161, 41, 35);
    QVERIFY(base == report(Status::UpdateAllMeasures, 120, 161, 41, 35));
    QVERIFY(base != report(Status::UpdateLoad, 120, 161, 41, 35));
    QVERIFY(base != report(Status::UpdateAllMeasures, 121, 161, 41, 35));
    QVERIFY(base != report(Status::UpdateAllMeasures, 120, 160, 41, 35));
    QVERIFY(base != report(Status::UpdateAllMeasures, 120, 161, 40, 35));
    QVERIFY(base != report(Status::UpdateAllMeasures, 120, 161, 41, 36));
    QVERIFY(base != report(Status::UpdateAllMeasures, 120, 161, 41, 35, Status::Alarm161));
    // Qt 5 compares two variants of a custom type by value only if a comparison is registered for
    // it; otherwise these two separate copies would count as different.
    QVERIFY(QVariant::fromValue(base) == QVariant::fromValue(report(Status::UpdateAllMeasures, 120, 161, 41, 35)));
}

void TestMyPowerSupplyIoStatus::reader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Status>("expected");
    QTest::addColumn<int>("status");

    // Must stay equal to the record that reader() fills before it reads, as a refused read has to
    // leave exactly these values.
    const Status before = report(Status::UpdateLoad, 7, 8, 9, 10, Status::Alarm162);
    QTest::newRow("valid") << wire(1, 2, 120, 161, 41, 35, 160) << report(Status::UpdateAllMeasures, 120, 161, 41, 35)
                           << int(QDataStream::Ok);
    QTest::newRow("version 2 is skipped") << wire(2, 2, 120, 161, 41, 35, 160) << before
        << int(QDataStream::ReadCorruptData);
    QTest::newRow("version 0 is skipped") << wire(0, 2, 120, 161, 41, 35, 160) << before
        << int(QDataStream::ReadCorruptData);
    // Nine of the 11 bytes end after the temperature, so load and alarm are missing. The four
    // fields that did arrive must not reach the record.
    QTest::newRow("short record") << wire(1, 2, 120, 161, 41, 35, 160).left(9) << before
                                  << int(QDataStream::ReadPastEnd);
    // A kind or an alarm a newer supply names is kept as it came.
    QTest::newRow("update type 8 kept") << wire(1, 8, 120, 161, 41, 35, 160)
                                        << report(Status::UpdateType(8), 120, 161, 41, 35, Status::PowerSupplyAlarmCode(160))
                                        << int(QDataStream::Ok);
    QTest::newRow("alarm code 165 kept") << wire(1, 2, 120, 161, 41, 35, 165)
                                         << report(Status::UpdateAllMeasures, 120, 161, 41, 35,
                                                   Status::PowerSupplyAlarmCode(165))
                                         << int(QDataStream::Ok);
}

void TestMyPowerSupplyIoStatus::reader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Status, expected);
    QFETCH(int, status);

    // Every field differs from what the valid row sends, so a field the reader forgot to fill
    // would show there, and a field it filled too early shows in the refused rows.
    Status record = report(Status::UpdateLoad, 7, 8, 9, 10, Status::Alarm162);
    QDataStream in(bytes);
    in >> record;
    QCOMPARE(int(in.status()), status);
    QCOMPARE(record, expected);
}

void TestMyPowerSupplyIoStatus::validateUpdateType_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("ok");

    // Types 0 to 7 are valid; anything else becomes 0 with false. The reader does not apply this,
    // as the row with update type 8 in reader_data() shows.
    QTest::newRow("0") << 0 << 0 << true;
    QTest::newRow("7") << 7 << 7 << true;
    QTest::newRow("8") << 8 << 0 << false;
    // Compared unsigned, so a negative number is out of range too.
    QTest::newRow("-1") << -1 << 0 << false;
}

void TestMyPowerSupplyIoStatus::validateUpdateType()
{
    QFETCH(int, raw);
    QFETCH(int, expected);
    QFETCH(bool, ok);

    // Starts as the opposite of the expected answer, so the test passes only if the call writes
    // the flag, for true as well as for false.
    bool reported = !ok;
    QCOMPARE(int(Status::validateUpdateType(raw, reported)), expected);
    QCOMPARE(reported, ok);
}

void TestMyPowerSupplyIoStatus::validateAlarmCode_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("ok");

    // The valid codes are 160 to 164, and both sides of each end are tried. The fallback is 160
    // and not 0, since 0 is outside the range itself.
    QTest::newRow("159") << 159 << 160 << false;
    QTest::newRow("160") << 160 << 160 << true;
    QTest::newRow("164") << 164 << 164 << true;
    QTest::newRow("165") << 165 << 160 << false;
    QTest::newRow("0") << 0 << 160 << false;
}

void TestMyPowerSupplyIoStatus::validateAlarmCode()
{
    QFETCH(int, raw);
    QFETCH(int, expected);
    QFETCH(bool, ok);

    bool reported = !ok;
    QCOMPARE(int(Status::validatePowerSupplyAlarmCode(raw, reported)), expected);
    QCOMPARE(reported, ok);
}

void TestMyPowerSupplyIoStatus::registration()
{
    QVERIFY(!Status::registerMetaType());
    // QMetaType::type() gives 0 for a name it does not know, so each line ties the spelled-out
    // name to the id of the C++ type.
    QCOMPARE(QMetaType::type("MyPowerSupplyIoStatus::UpdateType"), qMetaTypeId<Status::UpdateType>());
    QCOMPARE(QMetaType::type("MyPowerSupplyIoStatus::PowerSupplyAlarmCode"),
             qMetaTypeId<Status::PowerSupplyAlarmCode>());
    QCOMPARE(QMetaType::type("QList<MyPowerSupplyIoStatus>"), qMetaTypeId<QList<Status>>());
}

// The class is declared in a .cpp file, so its generated moc source has to be included here, after
// the declaration.
AMBERVAULT_TEST_APPLESS(TestMyPowerSupplyIoStatus)
#include "tst_mypowersupplyiostatus.moc"
