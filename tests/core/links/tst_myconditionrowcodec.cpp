/*
 * Checks how the raw bytes of a condition record become the values shown in an editor row, how
 * those values are written back, and which error text is given for bytes that do not fit.
 * codecRecord() builds a record from a hex string and codecHex() prints its data area again, so a
 * failed comparison shows readable bytes. Slots ending in _data supply rows to the test of the
 * same name, and no state passes from one row to the next. The first hex pair is byte 4 of the
 * record, so the second is byte 5, as numbered in the error texts.
 */
#include "core/io/qbaseiodefs.h"
#include "core/links/mycondition.h"
#include "core/links/myconditionrowcodec.h"
#include "support/testmain.h"

#include <QtTest>

#include <cstring>

// QTest stores table cells in QVariant, so both types are declared before addColumn() or QFETCH
// names them. The macro specialises a global template and must stay outside any namespace.
Q_DECLARE_METATYPE(MyConditionRowValues)
Q_DECLARE_METATYPE(MyConditionRowCodec::Shape)

namespace TstConditionRowCodec {
using RowShape = MyConditionRowCodec::Shape;
using CodecRecord = MyCondition::structConditionData;

// The action and the data bytes 4 to 15 as hex, zero-padded.
CodecRecord codecRecord(int action, const char* hex)
{
    // Value-initialised, so bytes that the hex string leaves out read as zero: "00 28" sets
    // data[0] to 0 and data[1] to 40, and the other ten stay 0.
    CodecRecord result{};
    result.conditionAction = MyCondition::EnumConditionAction(action);
    const QByteArray bytes = QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
    // Copies 12 bytes at most, so a longer string is cut instead of running past the data area. An
    // empty string copies nothing.
    std::memcpy(result.data, bytes.constData(), size_t(qMin(bytes.size(), 12)));
    return result;
}

// Prints the data bytes without conditionAction, so a test that cares about the action has to
// compare it separately. toHex() yields lower-case pairs, and expected strings must match that.
QByteArray codecHex(const CodecRecord& value)
{
    return QByteArray(reinterpret_cast<const char*>(value.data), 12).toHex(' ');
}

// Arguments are positional. Fields that an action does not use are expected as 0 or false, so
// roundTrip() also proves that decode() leaves them there.
MyConditionRowValues rowValues(int value1, int value2, double decimal1, double decimal2, int choice, int modeA,
                            int modeB, bool angle)
{
    MyConditionRowValues result;
    result.value1 = value1;
    result.value2 = value2;
    result.decimal1 = decimal1;
    result.decimal2 = decimal2;
    result.choice = choice;
    result.modeA = modeA;
    result.modeB = modeB;
    result.angle = angle;
    return result;
}
} // namespace TstConditionRowCodec

using namespace TstConditionRowCodec;

class TestMyConditionRowCodec : public QObject
{
    Q_OBJECT

private slots:
    void shapes_data();
    void shapes();
    void roundTrip_data();
    void roundTrip();
    void unusedBytesKept();
    void malformed_data();
    void malformed();
    void dmxChannelIndex_data();
    void dmxChannelIndex();
};

// Several I/O types share one byte layout: four dimmable outputs map to Dimmer, while humidity,
// pressure and air quality map to Decimal.
void TestMyConditionRowCodec::shapes_data()
{
    QTest::addColumn<int>("ioType");
    QTest::addColumn<RowShape>("shape");

    QTest::newRow("dimmer") << int(QBaseIoDefs::TypeDimIo) << RowShape::Dimmer;
    QTest::newRow("0-10 V output") << int(QBaseIoDefs::TypeOut10VIo) << RowShape::Dimmer;
    QTest::newRow("DALI") << int(QBaseIoDefs::TypeDaliIo) << RowShape::Dimmer;
    QTest::newRow("LED driver") << int(QBaseIoDefs::TypeBvokIo) << RowShape::Dimmer;
    QTest::newRow("temperature") << int(QBaseIoDefs::TypeTempIo) << RowShape::Temperature;
    QTest::newRow("fan regulator") << int(QBaseIoDefs::TypeXhumoComboIo) << RowShape::FanCoil;
    QTest::newRow("ventilation") << int(QBaseIoDefs::TypeFanIo) << RowShape::Fan;
    QTest::newRow("0-10 V input") << int(QBaseIoDefs::TypeIn10VIo) << RowShape::Volts;
    QTest::newRow("DMX") << int(QBaseIoDefs::TypeDmxIo) << RowShape::Dmx;
    QTest::newRow("luminosity") << int(QBaseIoDefs::TypeLuxIo) << RowShape::Lux;
    QTest::newRow("humidity") << int(QBaseIoDefs::TypeHumidityIo) << RowShape::Decimal;
    QTest::newRow("pressure") << int(QBaseIoDefs::TypePressureIo) << RowShape::Decimal;
    QTest::newRow("air quality") << int(QBaseIoDefs::TypeCo2Io) << RowShape::Decimal;
    QTest::newRow("wind") << int(QBaseIoDefs::TypeWindIo) << RowShape::Wind;
    QTest::newRow("RGBW") << int(QBaseIoDefs::TypeRgbwIo) << RowShape::Rgbw;
    QTest::newRow("relay") << int(QBaseIoDefs::TypeTorIo) << RowShape::None;
    QTest::newRow("push button") << int(QBaseIoDefs::TypeInputIo) << RowShape::None;
    QTest::newRow("0-100 % input") << int(QBaseIoDefs::TypePercentInputIo) << RowShape::None;
}

void TestMyConditionRowCodec::shapes()
{
    QFETCH(int, ioType);
    QFETCH(RowShape, shape);
    QCOMPARE(MyConditionRowCodec::shapeOf(ioType), shape);
}

void TestMyConditionRowCodec::roundTrip_data()
{
    QTest::addColumn<int>("ioType");
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<MyConditionRowValues>("shown");

    // The hex stays text in the table and is parsed by codecRecord() when the row runs. Plain int
    // parameters accept enumerators of both enums without casts.
    const auto row = [](const char* name, int ioType, int action, const char* hex, const MyConditionRowValues& shown) {
        QTest::newRow(name) << ioType << action << QByteArray(hex) << shown;
    };
    row("dimmer level above", QBaseIoDefs::TypeDimIo, MyCondition::CondActLevelHigher, "00 28",
        rowValues(40, 0, 0, 0, 0, 0, 0, false));
    // An on condition carries no level, so the record is all zeros and must stay so after
    // encoding.
    row("dimmer on", QBaseIoDefs::TypeDaliIo, MyCondition::CondActOn, "", rowValues(0, 0, 0, 0, 0, 0, 0, false));
    // Whole degrees and tenths sit in separate bytes: 0x15 and 05 give 21.5, and 0x17 and 00 give
    // 23.0. The 05 between them, byte 8, is the list choice.
    row("temperature between", QBaseIoDefs::TypeTempIo, MyCondition::CondActTempBetween, "00 15 05 00 05 17 00",
        rowValues(0, 0, 21.5, 23.0, 5, 0, 0, false));
    // The top bit of the degree byte is the sign, not part of a two's complement number: 0x85 is
    // minus 5, and 5 tenths make it -5.5.
    row("temperature below zero", QBaseIoDefs::TypeTempIo, MyCondition::CondActTempLower, "00 85 05 00 00 00 00",
        rowValues(0, 0, -5.5, 0.0, 0, 0, 0, false));
    // The action decides which field receives byte 5: modeA for a temperature mode, modeB for a
    // regulation mode in the next row.
    row("temperature mode", QBaseIoDefs::TypeTempIo, MyCondition::CondActTempModeIs, "00 05",
        rowValues(0, 0, 0, 0, 0, 5, 0, false));
    row("regulation mode", QBaseIoDefs::TypeTempIo, MyCondition::CondActRegulModeIsNot, "00 02",
        rowValues(0, 0, 0, 0, 0, 0, 2, false));
    row("fan-coil speed", QBaseIoDefs::TypeXhumoComboIo, MyCondition::CondActFanSpeed, "00 02",
        rowValues(2, 0, 0, 0, 0, 0, 0, false));
    // For the valve, byte 5 is expected in both value1 and modeA, whereas the fan speed row above
    // fills value1 alone.
    row("fan-coil valve", QBaseIoDefs::TypeXhumoComboIo, MyCondition::CondActFanValve, "00 08",
        rowValues(8, 0, 0, 0, 0, 8, 0, false));
    row("ventilation speed", QBaseIoDefs::TypeFanIo, MyCondition::CondActFanSpeed, "00 03",
        rowValues(3, 0, 0, 0, 0, 0, 0, false));
    row("0-10 V between", QBaseIoDefs::TypeIn10VIo, MyCondition::CondActValueBetween, "00 14 50",
        rowValues(20, 80, 0, 0, 0, 0, 0, false));
    row("0-10 V above", QBaseIoDefs::TypeIn10VIo, MyCondition::CondActValueHigher, "00 14",
        rowValues(20, 0, 0, 0, 0, 0, 0, false));
    // The DMX channel is stored as a bit, so 04 stays 4 in choice and means the third channel. The
    // level is in byte 7: 0x80 is 128.
    row("DMX channel equal", QBaseIoDefs::TypeDmxIo, MyCondition::CondActChannelEqual, "00 04 00 80",
        rowValues(128, 0, 0, 0, 4, 0, 0, false));
    row("DMX channel on", QBaseIoDefs::TypeDmxIo, MyCondition::CondActChannelOn, "00 02",
        rowValues(0, 0, 0, 0, 2, 0, 0, false));
    // Lux values take two bytes, high byte first: 03 e8 is 1000 and 2e e0 is 12000.
    row("lux between", QBaseIoDefs::TypeLuxIo, MyCondition::CondActValueBetween, "00 03 e8 2e e0",
        rowValues(1000, 12000, 0, 0, 0, 0, 0, false));
    // Decimal values take three bytes, a 16-bit whole part and then tenths: 00 2d 05 is 45.5 and
    // 00 3c 00 is 60.0.
    row("humidity between", QBaseIoDefs::TypeHumidityIo, MyCondition::CondActValueBetween, "00 00 2d 05 00 3c 00",
        rowValues(0, 0, 45.5, 60.0, 0, 0, 0, false));
    row("pressure above", QBaseIoDefs::TypePressureIo, MyCondition::CondActValueHigher, "00 03 f5 02",
        rowValues(0, 0, 1013.2, 0, 0, 0, 0, false));
    row("air quality tenth", QBaseIoDefs::TypeCo2Io, MyCondition::CondActValueLower, "00 00 02 03",
        rowValues(0, 0, 2.3, 0, 0, 0, 0, false));
    // Wind uses the same three-byte values, 00 5a 00 for 90.0 and 01 0e 05 for 270.5, plus a unit
    // in byte 11, where 1 means an angle.
    row("wind angle between", QBaseIoDefs::TypeWindIo, MyCondition::CondActValueBetween,
        "00 00 5a 00 01 0e 05 01", rowValues(0, 0, 90.0, 270.5, 0, 0, 0, true));
    row("wind speed", QBaseIoDefs::TypeWindIo, MyCondition::CondActValueEqual, "00 00 32 00",
        rowValues(0, 0, 50.0, 0, 0, 0, 0, false));
    // Unlike DMX, the RGBW channel is a plain index from 0 to 3, not a bit.
    row("RGBW white above", QBaseIoDefs::TypeRgbwIo, MyCondition::CondActChannelHigher, "00 03 00 c8",
        rowValues(200, 0, 0, 0, 3, 0, 0, false));
}

void TestMyConditionRowCodec::roundTrip()
{
    QFETCH(int, ioType);
    QFETCH(int, action);
    QFETCH(QByteArray, bytes);
    QFETCH(MyConditionRowValues, shown);

    const CodecRecord stored = codecRecord(action, bytes.constData());
    const MyConditionRowValues decoded = MyConditionRowCodec::decode(ioType, stored);
    QCOMPARE(decoded.value1, shown.value1);
    QCOMPARE(decoded.value2, shown.value2);
    // QCOMPARE allows doubles a small relative tolerance, so 1013 plus 2 tenths matches 1013.2
    // despite binary rounding.
    QCOMPARE(decoded.decimal1, shown.decimal1);
    QCOMPARE(decoded.decimal2, shown.decimal2);
    QCOMPARE(decoded.choice, shown.choice);
    QCOMPARE(decoded.modeA, shown.modeA);
    QCOMPARE(decoded.modeB, shown.modeB);
    QCOMPARE(decoded.angle, shown.angle);
    QVERIFY(MyConditionRowCodec::malformedText(ioType, stored).isEmpty());

    // Written into an empty record, the values give the stored bytes back.
    CodecRecord written = codecRecord(action, "");
    QVERIFY(MyConditionRowCodec::encode(ioType, MyCondition::EnumConditionAction(action), decoded, written));
    // Comparing the whole data area also catches a byte written outside the fields that the action
    // uses.
    QCOMPARE(codecHex(written), codecHex(stored));
}

void TestMyConditionRowCodec::unusedBytesKept()
{
    // Bytes the action does not use stay as they were, and a row without
    // value editors writes nothing.
    const char* hex = "11 22 33 44 55 66 77 88 99 aa bb cc";
    CodecRecord above = codecRecord(MyCondition::CondActValueHigher, hex);
    MyConditionRowValues values;
    values.value1 = 7;
    values.value2 = 9;
    // Above needs one value: 7 replaces 0x22 in byte 5, while byte 6 keeps 0x33 although value2 is
    // 9.
    QVERIFY(MyConditionRowCodec::encode(QBaseIoDefs::TypeIn10VIo, MyCondition::CondActValueHigher, values, above));
    QCOMPARE(codecHex(above), QByteArray("11 07 33 44 55 66 77 88 99 aa bb cc"));

    CodecRecord relay = codecRecord(MyCondition::CondActOn, hex);
    // A false result tells the caller that nothing was written, which the unchanged bytes confirm.
    QVERIFY(!MyConditionRowCodec::encode(QBaseIoDefs::TypeTorIo, MyCondition::CondActOn, values, relay));
    QCOMPARE(codecHex(relay), QByteArray(hex).toLower());
}

void TestMyConditionRowCodec::malformed_data()
{
    QTest::addColumn<int>("ioType");
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    // Error texts are compared in full, so wording changes in the codec must be repeated here.
    // fromUtf8() is needed for the degree sign.
    const auto row = [](const char* name, int ioType, int action, const char* hex, const char* error) {
        QTest::newRow(name) << ioType << action << QByteArray(hex) << QString::fromUtf8(error);
    };
    row("dimmer level above 100", QBaseIoDefs::TypeDimIo, MyCondition::CondActLevelLower, "00 c8",
        "Byte 5 holds 200, above the maximum 100.");
    row("0-10 V second value", QBaseIoDefs::TypeIn10VIo, MyCondition::CondActValueBetween, "00 10 ff",
        "Byte 6 holds 255, above the maximum 100.");
    // A two-byte value is reported under its first byte: ff ff is 65535 at byte 5.
    row("lux above 16000", QBaseIoDefs::TypeLuxIo, MyCondition::CondActValueHigher, "00 ff ff",
        "Byte 5 holds 65535, above the maximum 16000.");
    // 06 has two bits set, which would name the second and third channels at once.
    row("DMX two channels", QBaseIoDefs::TypeDmxIo, MyCondition::CondActChannelOn, "00 06",
        "Byte 5 (6) names more than one DMX channel.");
    row("RGBW channel 4", QBaseIoDefs::TypeRgbwIo, MyCondition::CondActChannelOn, "00 04",
        "Byte 5 holds 4, above the maximum 3.");
    row("humidity tenths", QBaseIoDefs::TypeHumidityIo, MyCondition::CondActValueHigher, "00 00 10 0c",
        "Byte 7 holds 12 tenths, above 9.");
    row("wind unit", QBaseIoDefs::TypeWindIo, MyCondition::CondActValueHigher, "00 00 10 00 00 00 00 07",
        "Byte 11 (7) is neither a speed (0) nor an angle (1).");
    row("temperature tenths", QBaseIoDefs::TypeTempIo, MyCondition::CondActTempBetween, "00 15 00 00 00 17 0f",
        "Byte 10 holds 15 tenths, above 9.");
    row("temperature out of range", QBaseIoDefs::TypeTempIo, MyCondition::CondActTempHigher, "00 78 00",
        "Bytes 5 and 6 hold 120 °C, outside -15 to 100 °C.");
    row("fan speed above 3", QBaseIoDefs::TypeFanIo, MyCondition::CondActFanSpeed, "00 09",
        "Byte 5 holds 9, above the maximum 3.");
    row("fan-coil speed above 3", QBaseIoDefs::TypeXhumoComboIo, MyCondition::CondActFanSpeed, "00 10",
        "Byte 5 holds 16, above the maximum 3.");
    // Values past the editors' ranges and lists.
    row("humidity above 100", QBaseIoDefs::TypeHumidityIo, MyCondition::CondActValueHigher, "00 00 96 00",
        "Bytes 5 to 7 hold 150, above the maximum 100.");
    row("humidity upper value above 100", QBaseIoDefs::TypeHumidityIo, MyCondition::CondActValueBetween,
        "00 00 14 00 00 96 00", "Bytes 8 to 10 hold 150, above the maximum 100.");
    row("pressure above 1100", QBaseIoDefs::TypePressureIo, MyCondition::CondActValueHigher, "00 04 b0 00",
        "Bytes 5 to 7 hold 1200, above the maximum 1100.");
    row("CO2 above 40000", QBaseIoDefs::TypeCo2Io, MyCondition::CondActValueHigher, "00 af c8 00",
        "Bytes 5 to 7 hold 45000, above the maximum 40000.");
    // The unit in byte 11 picks the limit: 100 for a speed here, 360 for an angle in the next row.
    row("wind speed above 100", QBaseIoDefs::TypeWindIo, MyCondition::CondActValueHigher, "00 00 96 00 00 00 00 00",
        "Bytes 5 to 7 hold 150, above the maximum 100.");
    row("wind angle above 360", QBaseIoDefs::TypeWindIo, MyCondition::CondActValueHigher, "00 01 90 00 00 00 00 01",
        "Bytes 5 to 7 hold 400, above the maximum 360.");
    // Byte 8 is the mode filter beside the temperature. The list has gaps, since 5 passes in
    // roundTrip_data() but 3 does not.
    row("temperature mode filter 3", QBaseIoDefs::TypeTempIo, MyCondition::CondActTempHigher, "00 00 00 00 03",
        "Byte 8 holds 3, which the list does not offer.");
    row("temperature mode 3", QBaseIoDefs::TypeTempIo, MyCondition::CondActTempModeIs, "00 03",
        "Byte 5 holds 3, which the list does not offer.");
    row("regulation mode unknown", QBaseIoDefs::TypeTempIo, MyCondition::CondActRegulModeIs, "00 04",
        "Byte 5 holds 4, which the list does not offer.");
    row("regulation mode 9", QBaseIoDefs::TypeTempIo, MyCondition::CondActRegulModeIsNot, "00 09",
        "Byte 5 holds 9, which the list does not offer.");
    row("fan-coil valve mode 4", QBaseIoDefs::TypeXhumoComboIo, MyCondition::CondActFanValve, "00 04",
        "Byte 5 holds 4, which the list does not offer.");
    // The level 0x78 is within range, so the error comes from the empty channel byte alone.
    row("DMX no channel", QBaseIoDefs::TypeDmxIo, MyCondition::CondActChannelEqual, "00 00 00 78",
        "Byte 5 names no DMX channel.");
}

void TestMyConditionRowCodec::malformed()
{
    QFETCH(int, ioType);
    QFETCH(int, action);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    const CodecRecord stored = codecRecord(action, bytes.constData());
    QCOMPARE(MyConditionRowCodec::malformedText(ioType, stored), error);
    // Decoding such bytes gives values without touching the record.
    const QByteArray before = codecHex(stored);
    MyConditionRowCodec::decode(ioType, stored);
    QCOMPARE(codecHex(stored), before);
    // codecHex() leaves the action out, so it is checked here.
    QCOMPARE(int(stored.conditionAction), action);
}

void TestMyConditionRowCodec::dmxChannelIndex_data()
{
    QTest::addColumn<int>("bit");
    QTest::addColumn<int>("index");

    // No bit and the first bit both give index 0, so the index alone cannot reveal a missing
    // channel. malformedText() reports that case.
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("first") << 1 << 0;
    QTest::newRow("second") << 2 << 1;
    QTest::newRow("eighth") << 128 << 7;
    // 6 is 4 + 2, and the higher bit, 4, gives index 2.
    QTest::newRow("two bits: the higher") << 6 << 2;
}

void TestMyConditionRowCodec::dmxChannelIndex()
{
    QFETCH(int, bit);
    QFETCH(int, index);
    QCOMPARE(MyConditionRowCodec::dmxChannelIndex(quint8(bit)), index);
}

AMBERVAULT_TEST_APPLESS(TestMyConditionRowCodec)
#include "tst_myconditionrowcodec.moc"
