/*
 * Checks the sensor record and its conversions between modes and mask bits. The static conversions
 * are tested in both directions from tables of numbers. The display checks then combine them with
 * a record: its hide mask, and for regulation also its set of supported modes, decide whether a
 * mode is shown. Modes stay plain integers in the tables and are cast in the test bodies, so rows
 * can hold numbers that have no enumerator.
 */
#include "core/params/qparamsensor.h"
#include "support/testmain.h"

#include <QtTest>

using RegulMasks = QParamSensor::ConfigModeRegulMasks;
using TempMasks = QParamSensor::ConfigModeTempMasks;
using RegulModes = QSet<MyZvEnum::ModeRegulation>;

namespace {

// Casts without a check, so the rows can hand 8, 255 or -1 to the code under test.
MyZvEnum::ModeRegulation regul(qint32 raw)
{
    return MyZvEnum::ModeRegulation(raw);
}

MyZvEnum::ModeTemperature temp(qint32 raw)
{
    return MyZvEnum::ModeTemperature(raw);
}

// Includes ModeRegulUnkown on purpose: the rows for mode 4 in regulModeDisplayed_data need it in
// the supported set, otherwise missing support alone would explain their result.
RegulModes allRegulModes()
{
    return {MyZvEnum::ModeOff, MyZvEnum::ModeHeat, MyZvEnum::ModeCool, MyZvEnum::ModeMix,
            MyZvEnum::ModeRegulUnkown, MyZvEnum::ModeAutoHvac, MyZvEnum::ModeDry, MyZvEnum::ModeFan};
}

} // namespace

class TestQParamSensor : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void settersKeepAnyValue();
    void regulModeMask_data();
    void regulModeMask();
    void regulModeFromMask_data();
    void regulModeFromMask();
    void tempModeMask_data();
    void tempModeMask();
    void tempModeFromMask_data();
    void tempModeFromMask();
    void tempModeDisplayed_data();
    void tempModeDisplayed();
    void regulModeDisplayed_data();
    void regulModeDisplayed();
};

void TestQParamSensor::defaults()
{
    const QParamSensor param;
    QCOMPARE(param.getParamType(), qint32(0));
    QCOMPARE(param.getVersion(), quint32(0));
    QCOMPARE(param.getCompensation(), 0.0);
    QCOMPARE(param.getHysterese(), 0.5);
    QCOMPARE(param.getSetPointIncrement(), 0.5);
    // The default ranges overlap: heating spans 10 to 30 and cooling 20 to 40, so 20 to 30 belongs
    // to both.
    QCOMPARE(param.getMaxTempHeat(), 30.0);
    QCOMPARE(param.getMinTempHeat(), 10.0);
    QCOMPARE(param.getMaxTempCool(), 40.0);
    QCOMPARE(param.getMinTempCool(), 20.0);
    QCOMPARE(quint32(param.getHideModeRegul()), quint32(0));
    QCOMPARE(quint32(param.getHideModeTemp()), quint32(0));
    QCOMPARE(param.getReturnToProfileAtMidnight(), true);
    // The set starts empty, and regulModeDisplayed_data expects a record in that state not to show
    // heating even with nothing hidden. The set has to be filled before regulation modes appear.
    QVERIFY(param.getSupportedRegulMode().isEmpty());
}

void TestQParamSensor::settersKeepAnyValue()
{
    // Nothing is checked here: ranges crossing each other and unknown mask
    // bits come from the master tables and must survive as they are.
    QParamSensor param;
    param.setCompensation(-12.5);
    param.setHysterese(0.0);
    param.setSetPointIncrement(7.25);
    param.setMaxTempHeat(-5.0);
    // The heating minimum of 99 now lies above its maximum of -5; neither setter may adjust the
    // other's value.
    param.setMinTempHeat(99.0);
    param.setMaxTempCool(1000.0);
    param.setMinTempCool(-1000.0);
    // All 32 bits are set, though the conversions know only the seven up to 64. A setter that
    // dropped the rest would give back 127.
    param.setHideModeRegul(RegulMasks(QParamSensor::ConfigModeRegulMask(0xFFFFFFFFu)));
    // Bits 4 and 31 both lie outside the four temperature bits 1, 2, 4 and 8; a setter masking
    // with 15 would leave 0.
    param.setHideModeTemp(TempMasks(QParamSensor::ConfigModeTempMask(0x80000010u)));
    param.setReturnToProfileAtMidnight(false);
    param.setSupportedRegulMode({MyZvEnum::ModeHeat, MyZvEnum::ModeFan});

    QCOMPARE(param.getCompensation(), -12.5);
    // Differs from the default 0.5, so the setter must have stored it. QCOMPARE allows doubles a
    // tiny relative difference, which shrinks to nothing at 0.0, so only an exact zero passes.
    QCOMPARE(param.getHysterese(), 0.0);
    QCOMPARE(param.getSetPointIncrement(), 7.25);
    QCOMPARE(param.getMaxTempHeat(), -5.0);
    QCOMPARE(param.getMinTempHeat(), 99.0);
    QCOMPARE(param.getMaxTempCool(), 1000.0);
    QCOMPARE(param.getMinTempCool(), -1000.0);
    QCOMPARE(quint32(param.getHideModeRegul()), 0xFFFFFFFFu);
    QCOMPARE(quint32(param.getHideModeTemp()), 0x80000010u);
    QCOMPARE(param.getReturnToProfileAtMidnight(), false);
    QCOMPARE(param.getSupportedRegulMode(), RegulModes({MyZvEnum::ModeHeat, MyZvEnum::ModeFan}));
}

void TestQParamSensor::regulModeMask_data()
{
    QTest::addColumn<qint32>("mode");
    QTest::addColumn<quint32>("mask");

    // Modes 0 to 3 give 1 shifted left by the mode. Mode 4 has no bit, so the later modes shift by
    // one less: mode 5 gives 1 << 4 = 16, and mode 7 gives 1 << 6 = 64.
    QTest::newRow("off") << 0 << 1u;
    QTest::newRow("heating") << 1 << 2u;
    QTest::newRow("cooling") << 2 << 4u;
    QTest::newRow("mixed") << 3 << 8u;
    QTest::newRow("4 has no bit") << 4 << 0u;
    QTest::newRow("auto HVAC") << 5 << 16u;
    QTest::newRow("dry") << 6 << 32u;
    QTest::newRow("fan") << 7 << 64u;
    // Numbers outside the enum must give an empty mask. Shifting blindly would turn 8 into a bit
    // no mode owns, and a shift by 255 or -1 is undefined in C++.
    QTest::newRow("8, above") << 8 << 0u;
    QTest::newRow("255") << 255 << 0u;
    QTest::newRow("-1") << -1 << 0u;
}

void TestQParamSensor::regulModeMask()
{
    QFETCH(qint32, mode);
    QFETCH(quint32, mask);

    QCOMPARE(quint32(QParamSensor::getMaskFromRegulMode(regul(mode))), mask);
}

void TestQParamSensor::regulModeFromMask_data()
{
    QTest::addColumn<quint32>("mask");
    QTest::addColumn<qint32>("mode");

    // The reverse of regulModeMask_data for the seven modes with a bit; a mode added to one
    // direction belongs in the other too.
    QTest::newRow("1") << 1u << 0;
    QTest::newRow("2") << 2u << 1;
    QTest::newRow("4") << 4u << 2;
    QTest::newRow("8") << 8u << 3;
    QTest::newRow("16") << 16u << 5;
    QTest::newRow("32") << 32u << 6;
    QTest::newRow("64") << 64u << 7;
    // Zero, several bits at once, or a bit above 64 name no single mode, and the answer is then 4.
    // The pair is consistent: mode 4 gives mask 0, and mask 0 gives mode 4.
    QTest::newRow("no bit") << 0u << 4;
    // 3 is off (1) plus heating (2). The lower bit does not win; the mask has to match one bit
    // exactly.
    QTest::newRow("two bits") << 3u << 4;
    QTest::newRow("all bits") << 127u << 4;
    QTest::newRow("128, above") << 128u << 4;
    QTest::newRow("top bit") << 0x80000000u << 4;
}

void TestQParamSensor::regulModeFromMask()
{
    QFETCH(quint32, mask);
    QFETCH(qint32, mode);

    QCOMPARE(qint32(QParamSensor::getRegulModeFromMask(QParamSensor::ConfigModeRegulMask(mask))), mode);
}

void TestQParamSensor::tempModeMask_data()
{
    QTest::addColumn<qint32>("mode");
    QTest::addColumn<quint32>("mask");

    QTest::newRow("0") << 0 << 0u;
    // Temperature bits do not follow the mode numbers: mode 2 has bit 1, mode 5 has 2, mode 1 has
    // 4 and mode 6 has 8. No shift by the mode yields these, so the pairs have to be spelled out.
    QTest::newRow("absence") << 1 << 4u;
    QTest::newRow("auto") << 2 << 1u;
    QTest::newRow("3 has no bit") << 3 << 0u;
    QTest::newRow("4 has no bit") << 4 << 0u;
    QTest::newRow("comfort") << 5 << 2u;
    QTest::newRow("no frost") << 6 << 8u;
    QTest::newRow("7, above") << 7 << 0u;
    QTest::newRow("unknown") << 255 << 0u;
}

void TestQParamSensor::tempModeMask()
{
    QFETCH(qint32, mode);
    QFETCH(quint32, mask);

    QCOMPARE(quint32(QParamSensor::getMaskFromTempMode(temp(mode))), mask);
}

void TestQParamSensor::tempModeFromMask_data()
{
    QTest::addColumn<quint32>("mask");
    QTest::addColumn<qint32>("mode");

    QTest::newRow("1") << 1u << 2;
    QTest::newRow("2") << 2u << 5;
    QTest::newRow("4") << 4u << 1;
    QTest::newRow("8") << 8u << 6;
    // The fallback for temperature is 255, not 4 as for regulation. Several modes (0, 3, 4, 7 and
    // 255) give mask 0, so going to a mask and back does not restore them.
    QTest::newRow("no bit") << 0u << 255;
    QTest::newRow("two bits") << 3u << 255;
    QTest::newRow("16, above") << 16u << 255;
}

void TestQParamSensor::tempModeFromMask()
{
    QFETCH(quint32, mask);
    QFETCH(qint32, mode);

    QCOMPARE(qint32(QParamSensor::getTempModeFromMask(QParamSensor::ConfigModeTempMask(mask))), mode);
}

void TestQParamSensor::tempModeDisplayed_data()
{
    QTest::addColumn<quint32>("hidden");
    QTest::addColumn<qint32>("mode");
    QTest::addColumn<bool>("displayed");

    QTest::newRow("none hidden, absence") << 0u << 1 << true;
    QTest::newRow("none hidden, auto") << 0u << 2 << true;
    // Modes without a bit have mask 0, and the hide mask decides oddly for them: with nothing
    // hidden they are not shown. This agrees with QFlags::testFlag, which counts a zero flag as
    // set only when no flag is set, so mode 3 passes for hidden here.
    QTest::newRow("none hidden, 3") << 0u << 3 << false;
    QTest::newRow("none hidden, 4") << 0u << 4 << false;
    QTest::newRow("none hidden, comfort") << 0u << 5 << true;
    QTest::newRow("none hidden, no frost") << 0u << 6 << true;
    QTest::newRow("none hidden, unknown") << 0u << 255 << false;
    QTest::newRow("comfort hidden, absence") << 2u << 1 << true;
    QTest::newRow("comfort hidden, auto") << 2u << 2 << true;
    // The same mode 3 is shown once any bit is hidden: its mask 0 no longer equals the hide mask
    // 2.
    QTest::newRow("comfort hidden, 3") << 2u << 3 << true;
    QTest::newRow("comfort hidden, 4") << 2u << 4 << true;
    QTest::newRow("comfort hidden, comfort") << 2u << 5 << false;
    QTest::newRow("comfort hidden, no frost") << 2u << 6 << true;
    QTest::newRow("all hidden, absence") << 15u << 1 << false;
    QTest::newRow("all hidden, no frost") << 15u << 6 << false;
    // 15 hides all four modes that have a bit, yet mode 3 is shown, because the hide mask is not
    // empty.
    QTest::newRow("all hidden, 3") << 15u << 3 << true;
    // Bit 16 belongs to no temperature mode. It hides nothing by itself, but it makes the hide
    // mask non-empty, which is enough to show mode 3 in the next row.
    QTest::newRow("unknown bit hidden, auto") << 16u << 2 << true;
    QTest::newRow("unknown bit hidden, 3") << 16u << 3 << true;
}

void TestQParamSensor::tempModeDisplayed()
{
    QFETCH(quint32, hidden);
    QFETCH(qint32, mode);
    QFETCH(bool, displayed);

    QParamSensor param;
    param.setHideModeTemp(TempMasks(QParamSensor::ConfigModeTempMask(hidden)));
    QCOMPARE(param.hasModeTempDisplayed(temp(mode)), displayed);
}

void TestQParamSensor::regulModeDisplayed_data()
{
    QTest::addColumn<RegulModes>("supported");
    QTest::addColumn<quint32>("hidden");
    QTest::addColumn<qint32>("mode");
    QTest::addColumn<bool>("displayed");

    const RegulModes heatCool {MyZvEnum::ModeHeat, MyZvEnum::ModeCool};
    QTest::newRow("nothing supported, heating") << RegulModes() << 0u << 1 << false;
    // Mode 4 has no bit, and a non-empty hide mask would let it through. Missing support still
    // keeps it from being shown, so both conditions have to hold.
    QTest::newRow("nothing supported, 4, cooling hidden") << RegulModes() << 4u << 4 << false;
    QTest::newRow("supported, none hidden") << heatCool << 0u << 1 << true;
    QTest::newRow("not supported, none hidden") << heatCool << 0u << 3 << false;
    QTest::newRow("supported, other mode hidden") << heatCool << 4u << 1 << true;
    // Heating is supported, but its own bit 2 is hidden. In the row before, hiding cooling's bit 4
    // left heating alone.
    QTest::newRow("supported, own bit hidden") << heatCool << 2u << 1 << false;
    QTest::newRow("not supported, own bit free") << heatCool << 2u << 0 << false;
    // With support given, mode 4 follows the rule for modes without a bit: not shown while the
    // hide mask is 0, shown in the next row as soon as bit 1 is set.
    QTest::newRow("4 supported, none hidden") << allRegulModes() << 0u << 4 << false;
    QTest::newRow("4 supported, off hidden") << allRegulModes() << 1u << 4 << true;
    QTest::newRow("fan supported, fan hidden") << allRegulModes() << 64u << 7 << false;
    // 63 is 1 + 2 + 4 + 8 + 16 + 32, every regulation bit except the 64 of the fan.
    QTest::newRow("fan supported, all but fan hidden") << allRegulModes() << 63u << 7 << true;
}

void TestQParamSensor::regulModeDisplayed()
{
    QFETCH(RegulModes, supported);
    QFETCH(quint32, hidden);
    QFETCH(qint32, mode);
    QFETCH(bool, displayed);

    QParamSensor param;
    // Starts from an empty set in a new record, so support comes from the row alone.
    param.setSupportedRegulMode(supported);
    param.setHideModeRegul(RegulMasks(QParamSensor::ConfigModeRegulMask(hidden)));
    QCOMPARE(param.hasModeRegulDisplayed(regul(mode)), displayed);
}

AMBERVAULT_TEST_APPLESS(TestQParamSensor)
#include "tst_qparamsensor.moc"
