/*
 * Runs one set of table-driven checks over four sensor classes (lux, humidity, pressure and CO2),
 * so that a rule of the family is tested on each of them. A table row names a class, makeSensor
 * builds the object with a setter and a getter, and the test body pushes values and then reads
 * back the value, label, received flag or condition result. Objects are built anew for each row,
 * so no state is carried between rows. Further tests write and read parameter blocks, including
 * blocks with a version that must be refused.
 */
#include "core/io/myco2io.h"
#include "core/io/myhumidityio.h"
#include "core/io/myluxio.h"
#include "core/io/mypressureio.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// One sensor of the family behind a common face, so each table runs on all four.
struct Sensor
{
    // Owns the sensor, while set and value keep a raw pointer to the same heap object. Moving a
    // Sensor leaves that object where it is, so the callables stay valid after makeSensor returns,
    // but they must not be called once io is reset or destroyed.
    std::unique_ptr<QBaseIo> io;
    std::function<bool(double)> set;
    std::function<double()> value;
};

// Whatever does not match the first three names becomes a MyCo2Io, so a misspelt kind in a table
// yields a CO2 sensor instead of a failure. The typed pointer is kept for the lambdas because the
// value getters have a different name in each class.
Sensor makeSensor(const QString& kind)
{
    Sensor sensor;
    if (kind == QLatin1String("MyLuxIo")) {
        auto* io = new MyLuxIo(nullptr, 1);
        sensor.io.reset(io);
        // Lux takes a 16-bit whole number, so the cast drops any fraction. Rows for this kind must
        // therefore use whole values from 0 to 65535.
        sensor.set = [io](double v) { return io->setStatus(quint16(v)); };
        sensor.value = [io] { return double(io->getCurrentLux()); };
    } else if (kind == QLatin1String("MyHumidityIo")) {
        auto* io = new MyHumidityIo(nullptr, 1);
        sensor.io.reset(io);
        sensor.set = [io](double v) { return io->setStatus(v); };
        sensor.value = [io] { return io->getHumidty(); };
    } else if (kind == QLatin1String("MyPressureIo")) {
        auto* io = new MyPressureIo(nullptr, 1);
        sensor.io.reset(io);
        sensor.set = [io](double v) { return io->setStatus(v); };
        sensor.value = [io] { return io->getPressure(); };
    } else {
        auto* io = new MyCo2Io(nullptr, 1);
        sensor.io.reset(io);
        sensor.set = [io](double v) { return io->setStatus(v); };
        sensor.value = [io] { return io->getCo2(); };
    }
    return sensor;
}

const QStringList KindsEnvironmentSensorIos{QStringLiteral("MyLuxIo"), QStringLiteral("MyHumidityIo"), QStringLiteral("MyPressureIo"),
                        QStringLiteral("MyCo2Io")};

// Pads the decoded operand with zero bytes up to 10, so a row spells out only the bytes that
// matter to it. For example "0003e8" becomes 00 03 E8 followed by seven zeros. The hex text must
// decode to 10 bytes or fewer for the result to have that length.
QByteArray conditionBytesEnvironmentSensorIos(const QByteArray& hex)
{
    QByteArray bytes = QByteArray::fromHex(hex);
    bytes.append(QByteArray(10 - bytes.size(), '\0'));
    return bytes;
}

} // namespace

class TstEnvironmentSensorIos : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: the slot ending in _data fills a table, then the slot without
    // the suffix runs once for each row. Renaming one of a pair without the other breaks the link.
    void construction_data();
    void construction();
    void setStatus_data();
    void setStatus();
    void resetReturnsToTheFirstState_data();
    void resetReturnsToTheFirstState();
    void airQuality_data();
    void airQuality();
    void humidityUpdateFromVariant();
    void conditions_data();
    void conditions();
    void conditionNeedsBytesAndStatus_data();
    void conditionNeedsBytesAndStatus();
    void parameterRecord_data();
    void parameterRecord();
    void unknownVersions_data();
    void unknownVersions();
};

void TstEnvironmentSensorIos::construction_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");

    QTest::newRow("lux") << "MyLuxIo" << 36 << "- Lux";
    QTest::newRow("humidity") << "MyHumidityIo" << 37 << "-.- %rH";
    QTest::newRow("pressure") << "MyPressureIo" << 38 << "-.- hPa";
    QTest::newRow("co2") << "MyCo2Io" << 39 << "-.- ppm";
}

void TstEnvironmentSensorIos::construction()
{
    QFETCH(QString, kind);
    const Sensor sensor = makeSensor(kind);
    const QBaseIo& io = *sensor.io;
    QTEST(int(io.getQBaseIoType()), "type");
    QTEST(io.getLabelStatus(), "label");
    // The value reads 0.0 before anything is received, so a getter alone cannot tell a new sensor
    // from a measured zero. The received flag and the dashed label make that difference.
    QCOMPARE(sensor.value(), 0.0);
    QVERIFY(!io.isInitialStatusReceived());
    QVERIFY(io.isEnableForScreen());
    QVERIFY(io.isEnableForCondition());
    QVERIFY(!io.isEnableForMemo());
    QVERIFY(!io.isEnableForRestore());
    QVERIFY(!io.isEnableForSimulation());
    QVERIFY(!io.isEnableForAmbiance());
    QVERIFY(!io.getIconStatus());
    QCOMPARE(io.getIoName(), QString());

    const QHash<QString, MyCondition::EnumConditionAction> expected{
        {QStringLiteral("Between"), MyCondition::CondActValueBetween},
        {QStringLiteral("Lower than"), MyCondition::CondActValueLower},
        {QStringLiteral("Equal to"), MyCondition::CondActValueEqual},
        {QStringLiteral("Higher than"), MyCondition::CondActValueHigher},
    };
    // Comparing whole hashes checks for missing and extra entries alike, and does not depend on
    // their order.
    QCOMPARE(io.getConditionMap(), expected);
}

// Each row pushes the values in "before" and then "pushed", and gives the expected return value,
// stored value and label. The rows fix two rules: the first value counts as a change even when it
// equals the initial 0, and a later small change to humidity or pressure is dropped, leaving value
// and label alone.
void TstEnvironmentSensorIos::setStatus_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<double>>("before");
    QTest::addColumn<double>("pushed");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("label");

    using L = QList<double>;
    QTest::newRow("lux: first value equal to 0") << "MyLuxIo" << L{} << 0.0 << true << 0.0 << "0 Lux";
    QTest::newRow("lux: same value") << "MyLuxIo" << L{300} << 300.0 << false << 300.0 << "300 Lux";
    QTest::newRow("lux: one more") << "MyLuxIo" << L{300} << 301.0 << true << 301.0 << "301 Lux";
    QTest::newRow("humidity: first value equal to 0") << "MyHumidityIo" << L{} << 0.0 << true << 0.0 << "0.0 %rH";
    QTest::newRow("humidity: 45.0 to 45.05 dropped") << "MyHumidityIo" << L{45.0} << 45.05 << false << 45.0
                                                     << "45.0 %rH";
    QTest::newRow("humidity: 45.0 to 45.2") << "MyHumidityIo" << L{45.0} << 45.2 << true << 45.2 << "45.2 %rH";
    // 45.08 is dropped against 45.0, so 45.0 stays the reference for the next push. 45.09 is then
    // 0.09 away from it and is dropped too.
    QTest::newRow("humidity: small steps never add up") << "MyHumidityIo" << L{45.0, 45.08} << 45.09 << false
                                                        << 45.0 << "45.0 %rH";
    QTest::newRow("pressure: first value") << "MyPressureIo" << L{} << 1013.24 << true << 1013.24 << "1013.2 hPa";
    // The step here is 0.05, from 1013.0 down to 1012.95, so small falls are dropped like small
    // rises.
    QTest::newRow("pressure: 0.1 is dropped") << "MyPressureIo" << L{1013.0} << 1012.95 << false << 1013.0
                                              << "1013.0 hPa";
    QTest::newRow("co2: first value equal to 0") << "MyCo2Io" << L{} << 0.0 << true << 0.0 << "0 ppm (Unknown)";
    QTest::newRow("co2: 1000 is excellent") << "MyCo2Io" << L{} << 1000.0 << true << 1000.0
                                            << "1000 ppm (Excellent)";
    // The quality comes from the unrounded value while the label shows it rounded: 1000.6 is above
    // the limit of 1000, hence Good, and is printed as 1001.
    QTest::newRow("co2: 1000.6 is good") << "MyCo2Io" << L{1000.0} << 1000.6 << true << 1000.6
                                         << "1001 ppm (Good)";
    // A negative reading is stored and reported, yet its label is the same as that of a new
    // sensor. The received flag, checked in the test body, is what tells them apart.
    QTest::newRow("co2: negative") << "MyCo2Io" << L{} << -5.0 << true << -5.0 << "-.- ppm";
    QTest::newRow("co2: toxic") << "MyCo2Io" << L{} << 4600.0 << true << 4600.0 << "4600 ppm (Toxic)";
}

void TstEnvironmentSensorIos::setStatus()
{
    QFETCH(QString, kind);
    QFETCH(QList<double>, before);
    QFETCH(double, pushed);

    Sensor sensor = makeSensor(kind);
    for (const double value : before)
        sensor.set(value);
    // The push has to come first, because the value and label checks below read the state it
    // leaves.
    QTEST(sensor.set(pushed), "reported");
    QTEST(sensor.value(), "stored");
    QTEST(sensor.io->getLabelStatus(), "label");
    QVERIFY(sensor.io->isInitialStatusReceived());
}

void TstEnvironmentSensorIos::resetReturnsToTheFirstState_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString& kind : KindsEnvironmentSensorIos)
        QTest::newRow(qPrintable(kind)) << kind;
}

void TstEnvironmentSensorIos::resetReturnsToTheFirstState()
{
    QFETCH(QString, kind);
    Sensor sensor = makeSensor(kind);
    const QString fresh = sensor.io->getLabelStatus();
    QVERIFY(sensor.set(55));

    sensor.io->resetStatus();
    QVERIFY(!sensor.io->isInitialStatusReceived());
    QCOMPARE(sensor.value(), 0.0);
    QCOMPARE(sensor.io->getLabelStatus(), fresh);
    // The stored value is already 0 here, so a report of true proves that resetStatus also cleared
    // the received flag that makes the next push a first value.
    QVERIFY(sensor.set(0));
}

// The rows sit on both sides of each limit, and an upper limit belongs to the lower band: above 0
// up to 1000 gives 1, up to 2500 gives 2, up to 4500 gives 3, and anything higher gives 4. Zero,
// negative values and NaN give 0.
void TstEnvironmentSensorIos::airQuality_data()
{
    QTest::addColumn<double>("co2");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("text");

    QTest::newRow("negative") << -1.0 << 0 << "Unknown";
    QTest::newRow("zero") << 0.0 << 0 << "Unknown";
    QTest::newRow("not a number") << std::nan("") << 0 << "Unknown";
    QTest::newRow("just above zero") << 0.5 << 1 << "Excellent";
    QTest::newRow("1000") << 1000.0 << 1 << "Excellent";
    QTest::newRow("1000.5") << 1000.5 << 2 << "Good";
    QTest::newRow("2500") << 2500.0 << 2 << "Good";
    QTest::newRow("2500.1") << 2500.1 << 3 << "Poor";
    QTest::newRow("4500") << 4500.0 << 3 << "Poor";
    QTest::newRow("4500.1") << 4500.1 << 4 << "Toxic";
}

// Asks for the same answer in several ways: the static functions taking a concentration, the text
// overload taking the enum value, and the members that work on the stored value. They must agree
// on each limit.
void TstEnvironmentSensorIos::airQuality()
{
    QFETCH(double, co2);
    QFETCH(int, quality);
    QFETCH(QString, text);

    QCOMPARE(int(MyCo2Io::getQuality(co2)), quality);
    QCOMPARE(MyCo2Io::getQualityString(co2), text);
    QCOMPARE(MyCo2Io::getQualityString(MyCo2Io::AirQuality(quality)), text);

    MyCo2Io io(nullptr, 0);
    io.setStatus(co2);
    QCOMPARE(int(io.getQuality()), quality);
    QCOMPARE(io.getQualityString(), text);
}

// The variant must hold a double. An empty variant, an int 50 and the text "50" are refused rather
// than converted, and a refusal leaves the sensor without a received status.
void TstEnvironmentSensorIos::humidityUpdateFromVariant()
{
    MyHumidityIo io(nullptr, 0);
    QVERIFY(!io.updateStatus(QVariant()));
    QVERIFY(!io.updateStatus(QVariant(50)));
    QVERIFY(!io.updateStatus(QVariant(QStringLiteral("50"))));
    QVERIFY(!io.isInitialStatusReceived());

    QVERIFY(io.updateStatus(QVariant(50.0)));
    QCOMPARE(io.getHumidty(), 50.0);
    // Only a real change is reported, as with setStatus.
    QVERIFY(!io.updateStatus(QVariant(50.0)));
    QVERIFY(!io.updateStatus(QVariant(50.05)));
    QVERIFY(io.updateStatus(QVariant(51.0)));
    QCOMPARE(io.getHumidty(), 51.0);
}

// In the operands the first value starts at the second byte. Lux has its second word right behind
// the first, while the other kinds have a tenths byte after each word, so their upper bound starts
// one byte later. Both bounds of "between" are included, and "higher" is strict.
void TstEnvironmentSensorIos::conditions_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");

    // The columns are declared as int and Qt Test checks the type of each value put into a row, so
    // the enum values are converted first.
    const int between = MyCondition::CondActValueBetween;
    const int higher = MyCondition::CondActValueHigher;
    const int lower = MyCondition::CondActValueLower;
    const int equal = MyCondition::CondActValueEqual;

    // Lux: two plain big-endian words.
    QTest::newRow("lux: 03 E8 is 1000, not higher") << "MyLuxIo" << 1000.0 << higher << conditionBytesEnvironmentSensorIos("0003e8") << 0;
    QTest::newRow("lux: 1001 higher than 1000") << "MyLuxIo" << 1001.0 << higher << conditionBytesEnvironmentSensorIos("0003e8") << 1;
    QTest::newRow("lux: equal to 1000") << "MyLuxIo" << 1000.0 << equal << conditionBytesEnvironmentSensorIos("0003e8") << 1;
    QTest::newRow("lux: 999 lower") << "MyLuxIo" << 999.0 << lower << conditionBytesEnvironmentSensorIos("0003e8") << 1;
    // Bytes 00 64 are 100 and 01 2C are 300. A value equal to either bound still matches, and 301
    // does not.
    QTest::newRow("lux: between 100 and 300, low end") << "MyLuxIo" << 100.0 << between
                                                       << conditionBytesEnvironmentSensorIos("000064012c") << 1;
    QTest::newRow("lux: between 100 and 300, high end") << "MyLuxIo" << 300.0 << between
                                                        << conditionBytesEnvironmentSensorIos("000064012c") << 1;
    QTest::newRow("lux: between 100 and 300, above") << "MyLuxIo" << 301.0 << between
                                                     << conditionBytesEnvironmentSensorIos("000064012c") << 0;
    QTest::newRow("lux: other action") << "MyLuxIo" << 1.0 << int(MyCondition::CondActOn) << conditionBytesEnvironmentSensorIos("00")
                                       << 2;
    // The others: a big-endian word plus a tenths byte.
    QTest::newRow("co2: 03 E8 00 is 1000, not higher") << "MyCo2Io" << 1000.0 << higher
                                                       << conditionBytesEnvironmentSensorIos("0003e800") << 0;
    QTest::newRow("co2: 1000.5 higher than 1000") << "MyCo2Io" << 1000.5 << higher << conditionBytesEnvironmentSensorIos("0003e800")
                                                  << 1;
    // 03 E8 05 reads as 1000 plus 5 tenths. 1000.4 is lower than 1000.5, but would not be lower
    // than 1000 if the tenths byte were ignored.
    QTest::newRow("co2: tenths byte") << "MyCo2Io" << 1000.4 << lower << conditionBytesEnvironmentSensorIos("0003e805") << 1;
    // Equality allows a small distance: 50.05 matches 50.0, which is 0.05 away, but not 49.9,
    // written as 31 09, which is 0.15 away.
    QTest::newRow("humidity: 50.05 equal to 50.0") << "MyHumidityIo" << 50.05 << equal << conditionBytesEnvironmentSensorIos("00003200")
                                                   << 1;
    QTest::newRow("humidity: 50.05 not equal to 49.9") << "MyHumidityIo" << 50.05 << equal
                                                       << conditionBytesEnvironmentSensorIos("00003109") << 0;
    // 28 05 is 40.5 and 3C 00 is 60.0, so this value lies exactly on the lower bound.
    QTest::newRow("humidity: between 40.5 and 60.0") << "MyHumidityIo" << 40.5 << between
                                                     << conditionBytesEnvironmentSensorIos("00002805003c00") << 1;
    QTest::newRow("humidity: below 40.5") << "MyHumidityIo" << 40.4 << between << conditionBytesEnvironmentSensorIos("00002805003c00")
                                          << 0;
    QTest::newRow("pressure: between, high end") << "MyPressureIo" << 1020.0 << between
                                                 << conditionBytesEnvironmentSensorIos("0003e80503fc00") << 1;
    QTest::newRow("pressure: between, above") << "MyPressureIo" << 1020.2 << between
                                              << conditionBytesEnvironmentSensorIos("0003e80503fc00") << 0;
    QTest::newRow("pressure: other action") << "MyPressureIo" << 1.0 << int(MyCondition::CondActTempHigher)
                                            << conditionBytesEnvironmentSensorIos("00") << 2;
}

void TstEnvironmentSensorIos::conditions()
{
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(int, action);
    QFETCH(QByteArray, bytes);

    Sensor sensor = makeSensor(kind);
    sensor.set(value);
    QTEST(int(sensor.io->isStatusMatches(MyCondition::EnumConditionAction(action), QVariant(bytes))), "result");
}

void TstEnvironmentSensorIos::conditionNeedsBytesAndStatus_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");

    QTest::newRow("lux") << "MyLuxIo" << "Lux not updated yet";
    QTest::newRow("humidity") << "MyHumidityIo" << "humidity was not yet updated";
    QTest::newRow("pressure") << "MyPressureIo" << "pressure was not yet updated";
    QTest::newRow("co2") << "MyCo2Io" << "CO2 was not yet updated";
}

// A condition gets a real answer once the operand is a byte array of sufficient length and a
// status has been received. The calls take these requirements away one at a time, then satisfy
// them together in the last check.
void TstEnvironmentSensorIos::conditionNeedsBytesAndStatus()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);

    Sensor sensor = makeSensor(kind);
    // The word at the second byte is 1 with no tenths, so the 20 pushed further down is higher for
    // each of the four kinds.
    const QVariant bytes(conditionBytesEnvironmentSensorIos("0000010000000000"));
    const auto higher = MyCondition::CondActValueHigher;
    QCOMPARE(sensor.io->isStatusMatches(higher, QVariant(1)), MyCondition::CondNotApplicable);
    // Must be registered before the call that logs. Qt Test fails the function if the announced
    // message does not arrive, so this also checks that the message is written.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    QCOMPARE(sensor.io->isStatusMatches(higher, bytes), MyCondition::CondNotApplicable);

    sensor.set(20);
    QCOMPARE(sensor.io->isStatusMatches(higher, QVariant(1)), MyCondition::CondNotApplicable);
    // Two bytes are too few to hold the threshold, so the answer stays "not applicable" even
    // though a status is now present.
    QCOMPARE(sensor.io->isStatusMatches(higher, QVariant(QByteArray::fromHex("0000"))),
             MyCondition::CondNotApplicable);
    QCOMPARE(sensor.io->isStatusMatches(higher, bytes), MyCondition::CondMet);
}

void TstEnvironmentSensorIos::parameterRecord_data()
{
    // Reuses the table with one row per kind. The column and rows go to the test whose data slot
    // is running, so the borrowed function fills this one's table.
    resetReturnsToTheFirstState_data();
}

void TstEnvironmentSensorIos::parameterRecord()
{
    QFETCH(QString, kind);
    Sensor source = makeSensor(kind);
    source.set(77);
    source.io->setSubTypeIo(QBaseIoDefs::SubTypeModbus);

    // The qualified call bypasses the virtual override and writes the base part alone. The full
    // record must be that part behind a 32-bit version 1, which shows that these sensors add no
    // settings of their own.
    const QByteArray base = TestStreams::written([&](QDataStream& out) { source.io->QBaseIo::serializeParam(out); });
    const QByteArray record = TestStreams::written([&](QDataStream& out) { source.io->serializeParam(out); });
    QCOMPARE(record, QByteArray::fromHex("00000001") + base);

    Sensor target = makeSensor(kind);
    QDataStream in(record);
    in.setVersion(QDataStream::Qt_5_15);
    target.io->deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(target.io->getSubTypeIo(), QBaseIoDefs::SubTypeModbus);
    // The source held 77, but a record carries settings and no measurement. The target therefore
    // takes over the subtype and still counts as not updated.
    QCOMPARE(target.value(), 0.0);
    QVERIFY(!target.io->isInitialStatusReceived());
}

void TstEnvironmentSensorIos::unknownVersions_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    for (const QString& kind : KindsEnvironmentSensorIos) {
        // Four bytes follow version 2, so the test can see whether reading stopped right after the
        // version.
        QTest::addRow("%s version 2", qPrintable(kind))
            << kind << QByteArray::fromHex("0000000200000004")
            << QStringLiteral("Version 2 of %1 \"Sensor\" parameters not handled !!").arg(kind);
        // Three bytes cannot fill the 32-bit version, which leads to the other message.
        QTest::addRow("%s no version", qPrintable(kind))
            << kind << QByteArray::fromHex("000000")
            << QStringLiteral("Unable to extract version of %1 \"Sensor\" parameters !!").arg(kind);
    }
}

void TstEnvironmentSensorIos::unknownVersions()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    Sensor sensor = makeSensor(kind);
    // The name appears in the expected warning, so it must be set before the block is read.
    sensor.io->setIoName(QStringLiteral("Sensor"));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    sensor.io->deSerializeParam(in);
    QCOMPARE(sensor.io->getSubTypeIo(), QBaseIoDefs::SubTypeStandard);
    // Holds for the version 2 rows, whose data is 8 bytes long: the stream is marked corrupt and
    // the bytes behind the version remain unread. The 3-byte rows skip these checks.
    if (bytes.size() > 4) {
        QCOMPARE(in.status(), QDataStream::ReadCorruptData);
        QVERIFY(!in.atEnd());
    }
}

// The moc file included below is needed because the Q_OBJECT class is declared in this source file
// and not in a header.
AMBERVAULT_TEST_APPLESS(TstEnvironmentSensorIos)
#include "tst_environmentsensorios.moc"
