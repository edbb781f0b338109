/*
 * Checks the temperature I/O on Modbus: its limits, setpoint step, weekly profiles and saved
 * record. The limits exist twice, once stored in the I/O and once as bounds of its QParamSensor,
 * and asynchronous mode decides which of the two the getters show and how the setters treat the
 * sensor. Most tests start from a new I/O with step 0.5, heating 10 to 30 and cooling 20 to 40,
 * and change one thing. The record tests check the layout, a full round trip and that a damaged
 * record leaves the object as it was.
 */
#include "core/io/mytempmodbusio.h"

#include "core/params/qparamsensor.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

#include <limits>

namespace {

using ProfileMyTempModbusIo = QTempIo::ProfilePointer;

// Lists the register types in the order the I/O holds them, so the comparisons check order and
// duplicates as well as content.
QList<int> typesMyTempModbusIo(const MyTempModbusIo& io)
{
    QList<int> result;
    for (const auto type : io.getRegisterTypeList())
        result.append(int(type));
    return result;
}

// Builds a profile with 20.0 from 6:00 and the given temperature from 20:00. 20.0 is a multiple of
// both steps used in profileValidity and lies within the heating and cooling limits, so only the
// second temperature decides the outcome.
ProfileMyTempModbusIo profileAt(double temperature)
{
    ProfileMyTempModbusIo profile(new MyTempProfileItem);
    MyTempPlageItem early;
    early.setTimeBegin(QTime(6, 0));
    early.setTemperature(20.0);
    profile->addPlage(early);
    MyTempPlageItem late;
    late.setTimeBegin(QTime(20, 0));
    late.setTemperature(temperature);
    profile->addPlage(late);
    return profile;
}

// Assigns the same profile to every week entry from WeekMonday to WeekComfort, counting through
// the enum by number, so the entries between them must be consecutive.
void assignWeek(MyTempModbusIo& io, bool heating, const ProfileMyTempModbusIo& profile)
{
    for (int entry = MyZvEnum::WeekMonday; entry <= MyZvEnum::WeekComfort; ++entry) {
        if (heating)
            io.assignHeatingProfile(MyZvEnum::OneWeekOfProfile(entry), profile);
        else
            io.assignCoolingProfile(MyZvEnum::OneWeekOfProfile(entry), profile);
    }
}

QByteArray recordMyTempModbusIo(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); });
}

// Names the four limits for the data tables, which store them as ints. setLimit, sensorBound and
// reportedLimit each switch over it, so a new value needs a case in all three.
enum Limit { MinHeat, MaxHeat, MinCool, MaxCool };

void setLimit(MyTempModbusIo& io, int limit, double value)
{
    switch (Limit(limit)) {
    case MinHeat:
        io.setMBMinHeatTemp(value);
        break;
    case MaxHeat:
        io.setMBMaxHeatTemp(value);
        break;
    case MinCool:
        io.setMBMinCoolTemp(value);
        break;
    case MaxCool:
        io.setMBMaxCoolTemp(value);
        break;
    }
}

// Reads the bound from the sensor itself. reportedLimit asks the I/O instead, and the two differ
// when asynchronous mode shows a stored limit that the sensor did not follow.
double sensorBound(const MyTempModbusIo& io, int limit)
{
    const QParamSensor* sensor = io.getParamSensorConst();
    switch (Limit(limit)) {
    case MinHeat:
        return sensor->getMinTempHeat();
    case MaxHeat:
        return sensor->getMaxTempHeat();
    case MinCool:
        return sensor->getMinTempCool();
    case MaxCool:
        return sensor->getMaxTempCool();
    }
    // Reached only for a number that is none of the four limits.
    return 0.0;
}

double reportedLimit(const MyTempModbusIo& io, int limit)
{
    switch (Limit(limit)) {
    case MinHeat:
        return io.getMBMinHeatTemp();
    case MaxHeat:
        return io.getMBMaxHeatTemp();
    case MinCool:
        return io.getMBMinCoolTemp();
    case MaxCool:
        return io.getMBMaxCoolTemp();
    }
    return 0.0;
}

} // namespace

class TestMyTempModbusIo : public QObject
{
    Q_OBJECT

private slots:
    void constructorTakesSensorSettings();
    void asyncModeAddsItems();
    void createRegisterKeepsEditedItems();
    void nearestIncStep_data();
    void nearestIncStep();
    void minimalStepSnapsIncrement_data();
    void minimalStepSnapsIncrement();
    void limitSetters_data();
    void limitSetters();
    void syncGetterFollowsSensor();
    void parameterValidity_data();
    void parameterValidity();
    void profileValidity_data();
    void profileValidity();
    void currentSetPoint_data();
    void currentSetPoint();
    void writesRecord();
    void recordRoundTrip();
    void damagedRecords_data();
    void damagedRecords();
};

void TestMyTempModbusIo::constructorTakesSensorSettings()
{
    MyTempModbusIo io(nullptr, 3);
    QCOMPARE(int(io.getQBaseIoType()), 8);
    QCOMPARE(io.getSubTypeIo(), QBaseIoDefs::SubTypeModbus);
    // A new I/O holds the measured temperature alone; the setpoint and mode items come with
    // asynchronous mode.
    QCOMPARE(typesMyTempModbusIo(io), QList<int> {1});
    QCOMPARE(io.getMinimalStep(), 0.5);
    QCOMPARE(io.getUpdateSetpointNeeded(), false);
    QCOMPARE(io.getBcstWorkingValues(), true);

    const MyLuaModbusItem measured = io.getLuaItemConst(MyZvEnum::RegisterMeasuredTemp);
    QCOMPARE(measured.getScriptInMandatory(), true);
    // The measured temperature is only read, so it needs an in script but no out script, and it is
    // not sent on change.
    QCOMPARE(measured.getScriptOutMandatory(), false);
    QCOMPARE(measured.getModbusZvItemConst().getSendOnChange(), false);
    QCOMPARE(measured.getModbusZvItemConst().getModbus2zvRetInfo(),
             MyLuaModbusItem::getRegisterDescription(MyZvEnum::RegisterMeasuredTemp));

    // The stored limits are the sensor's bounds (shown in asynchronous mode).
    io.setUseAsyncModeRegul(true);
    QCOMPARE(io.getMBMinHeatTemp(), 10.0);
    QCOMPARE(io.getMBMaxHeatTemp(), 30.0);
    QCOMPARE(io.getMBMinCoolTemp(), 20.0);
    QCOMPARE(io.getMBMaxCoolTemp(), 40.0);
}

void TestMyTempModbusIo::asyncModeAddsItems()
{
    MyTempModbusIo io(nullptr, 0);
    io.setUseAsyncModeRegul(true);
    QCOMPARE(typesMyTempModbusIo(io), (QList<int> {1, 2, 3}));
    // Unlike the measured temperature, these two are also written to the device, hence the
    // mandatory out script and sending on change.
    for (const auto type : {MyZvEnum::RegisterSetPoint, MyZvEnum::RegisterTempMode}) {
        const MyLuaModbusItem item = io.getLuaItemConst(type);
        QCOMPARE(item.getScriptInMandatory(), true);
        QCOMPARE(item.getScriptOutMandatory(), true);
        QCOMPARE(item.getModbusZvItemConst().getSendOnChange(), true);
        QCOMPARE(item.getZvLuaConstants(), MyLuaModbusItem::getZvRegAndConstLuaList(type));
    }

    // Switching the mode on a second time must not add the items again, and switching it off
    // leaves them in the list; only the flag changes.
    io.setUseAsyncModeRegul(true);
    QCOMPARE(typesMyTempModbusIo(io), (QList<int> {1, 2, 3}));
    io.setUseAsyncModeRegul(false);
    QCOMPARE(typesMyTempModbusIo(io), (QList<int> {1, 2, 3}));
    QCOMPARE(io.getUseAsyncModeRegul(), false);
}

void TestMyTempModbusIo::createRegisterKeepsEditedItems()
{
    MyTempModbusIo io(nullptr, 0);
    // This is a copy, so the edited script reaches the I/O only through updateRegister.
    MyLuaModbusItem measured = io.getLuaItemConst(MyZvEnum::RegisterMeasuredTemp);
    measured.setScriptIn(QStringLiteral("return regs[1] / 10"));
    io.updateRegister(measured);
    // Switching the mode on adds items 2 and 3. The existing item 1 has to keep its edited script
    // and not be created anew with defaults.
    io.setUseAsyncModeRegul(true);
    QCOMPARE(io.getLuaItemConst(MyZvEnum::RegisterMeasuredTemp).getScriptIn(), QStringLiteral("return regs[1] / 10"));
}

void TestMyTempModbusIo::nearestIncStep_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("expected");
    // The value is divided by the step, rounded to a whole number and multiplied back: 0.7 / 0.5 =
    // 1.4 gives 1 and so 0.5, while 0.8 / 0.5 = 1.6 gives 2 and so 1.0. Exact halves go away from
    // zero, so 2.5 steps become 3 and -2.5 become -3.
    QTest::newRow("0.7 by 0.5") << 0.7 << 0.5 << 0.5;
    QTest::newRow("0.8 by 0.5") << 0.8 << 0.5 << 1.0;
    QTest::newRow("half away from zero") << 1.25 << 0.5 << 1.5;
    QTest::newRow("negative half away from zero") << -1.25 << 0.5 << -1.5;
    QTest::newRow("already a multiple") << 2.0 << 0.5 << 2.0;
    // A step of 0 or infinity returns the value unchanged. Calculated as above, an infinite step
    // would give 0 times infinity, which is NaN.
    QTest::newRow("step 0") << 0.7 << 0.0 << 0.7;
    QTest::newRow("infinite step") << 0.7 << std::numeric_limits<double>::infinity() << 0.7;
}

void TestMyTempModbusIo::nearestIncStep()
{
    QFETCH(double, value);
    QFETCH(double, step);
    QFETCH(double, expected);
    QCOMPARE(MyTempModbusIo::getNearestIncStep(value, step), expected);
}

void TestMyTempModbusIo::minimalStepSnapsIncrement_data()
{
    QTest::addColumn<double>("increment");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("expected");
    QTest::newRow("0.7 to 0.5") << 0.7 << 0.5 << 0.5;
    QTest::newRow("0.8 to 1.0") << 0.8 << 0.5 << 1.0;
    QTest::newRow("1.25 to 1.5") << 1.25 << 0.5 << 1.5;
    // The float matters here. As doubles, 0.3 / 0.2 falls just below 1.5 and would round down to
    // 0.2; the float nearest to 0.3 is slightly larger, so the quotient passes 1.5 and the result
    // is 0.4.
    QTest::newRow("0.3 to 0.2") << 0.3 << 0.2 << 0.4;
    // Steps that are not positive numbers leave the increment alone.
    QTest::newRow("step 0") << 0.7 << 0.0 << 0.7;
    QTest::newRow("negative step") << 0.7 << -0.5 << 0.7;
    QTest::newRow("NaN step") << 0.7 << std::numeric_limits<double>::quiet_NaN() << 0.7;
}

void TestMyTempModbusIo::minimalStepSnapsIncrement()
{
    QFETCH(double, increment);
    QFETCH(double, step);
    QFETCH(double, expected);
    MyTempModbusIo io(nullptr, 0);
    // The increment has to be in place first, because it is setMinimalStep that snaps the
    // increment already held.
    io.setSetPointIncrement(float(increment));
    io.setMinimalStep(step);
    // The increment is kept as a float.
    QCOMPARE(io.getSetPointIncrement(), float(expected));
    // NaN is not equal to itself, so it is checked with isnan. The step is stored as given even
    // when it cannot be used.
    if (std::isnan(step))
        QVERIFY(std::isnan(io.getMinimalStep()));
    else
        QCOMPARE(io.getMinimalStep(), step);
    // Written as a negation so that NaN is included; step <= 0.0 would be false for it. With such
    // a step the I/O must call its parameters invalid.
    if (!(step > 0.0))
        QVERIFY(!io.isParameterValid());
}

void TestMyTempModbusIo::limitSetters_data()
{
    QTest::addColumn<bool>("async");
    QTest::addColumn<int>("limit");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("sensor");
    // Sensor bounds: heating 10 to 30, cooling 20 to 40.
    QTest::newRow("async min heat raises") << true << int(MinHeat) << 15.0 << 15.0;
    // In asynchronous mode a new limit only narrows the sensor's range. A minimum of 15 lifts the
    // bound from 10 to 15, but a minimum of 5 leaves it at 10; maximums work the other way round.
    // In synchronous mode the bound takes the value in both directions.
    QTest::newRow("async min heat below keeps") << true << int(MinHeat) << 5.0 << 10.0;
    QTest::newRow("async max heat lowers") << true << int(MaxHeat) << 25.0 << 25.0;
    QTest::newRow("async max heat above keeps") << true << int(MaxHeat) << 35.0 << 30.0;
    QTest::newRow("async min cool raises") << true << int(MinCool) << 22.0 << 22.0;
    QTest::newRow("async min cool below keeps") << true << int(MinCool) << 18.0 << 20.0;
    QTest::newRow("async max cool lowers") << true << int(MaxCool) << 35.0 << 35.0;
    QTest::newRow("async max cool above keeps") << true << int(MaxCool) << 45.0 << 40.0;
    QTest::newRow("sync min heat sets") << false << int(MinHeat) << 5.0 << 5.0;
    QTest::newRow("sync max heat sets") << false << int(MaxHeat) << 35.0 << 35.0;
    QTest::newRow("sync min cool sets") << false << int(MinCool) << 18.0 << 18.0;
    QTest::newRow("sync max cool sets") << false << int(MaxCool) << 45.0 << 45.0;
}

void TestMyTempModbusIo::limitSetters()
{
    QFETCH(bool, async);
    QFETCH(int, limit);
    QFETCH(double, value);
    QFETCH(double, sensor);
    MyTempModbusIo io(nullptr, 0);
    // The mode must be set before the limit, since the setter treats the sensor differently in
    // each mode.
    io.setUseAsyncModeRegul(async);
    setLimit(io, limit, value);
    QCOMPARE(sensorBound(io, limit), sensor);
    // In asynchronous mode the stored limit shows; otherwise the sensor's bound.
    QCOMPARE(reportedLimit(io, limit), async ? value : sensor);
}

void TestMyTempModbusIo::syncGetterFollowsSensor()
{
    MyTempModbusIo io(nullptr, 0);
    // In synchronous mode this sets both the stored limit and the sensor's bound.
    io.setMBMaxHeatTemp(35.0);
    QCOMPARE(io.getParamSensorConst()->getMaxTempHeat(), 35.0);
    // Changes the sensor behind the I/O's back, so the two values part: the synchronous getter
    // gives 28, and the stored 35 shows once the mode is switched on.
    io.getParamSensor()->setMaxTempHeat(28.0);
    QCOMPARE(io.getMBMaxHeatTemp(), 28.0);
    io.setUseAsyncModeRegul(true);
    QCOMPARE(io.getMBMaxHeatTemp(), 35.0);
}

void TestMyTempModbusIo::parameterValidity_data()
{
    QTest::addColumn<int>("bound");
    QTest::addColumn<double>("sensorValue");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("increment");
    QTest::addColumn<bool>("valid");
    // The limits stay those of a new I/O: heating 10 to 30, cooling 20 to 40.
    QTest::newRow("fits") << int(MinHeat) << 10.0 << 0.5 << 1.0 << true;
    // The sensor's range may be narrower than the limits, or equal to them as in the row above,
    // but must not reach outside them.
    QTest::newRow("sensor inside the limits") << int(MaxCool) << 38.0 << 0.5 << 1.0 << true;
    QTest::newRow("increment 0.3 not a multiple of 0.5") << int(MinHeat) << 10.0 << 0.5 << 0.3 << false;
    // Increments held as floats a hair below their tenth still count whole.
    QTest::newRow("increment 0.7 by 0.1") << int(MinHeat) << 10.0 << 0.1 << 0.7 << true;
    // The float for 0.9 is slightly below 0.9, so dividing by 0.3 gives a hair under 3. The check
    // needs a tolerance to count that as whole, yet must still refuse 1.3 / 0.2 = 6.5.
    QTest::newRow("increment 0.9 by 0.3") << int(MinHeat) << 10.0 << 0.3 << 0.9 << true;
    QTest::newRow("increment 1.3 by 0.1") << int(MinHeat) << 10.0 << 0.1 << 1.3 << true;
    QTest::newRow("increment 0.7 by 0.7") << int(MinHeat) << 10.0 << 0.7 << 0.7 << true;
    QTest::newRow("increment 1.3 by 0.2") << int(MinHeat) << 10.0 << 0.2 << 1.3 << false;
    // 1.0 is a multiple of 0.05, so this fails only because the step is too small.
    QTest::newRow("step below 0.1") << int(MinHeat) << 10.0 << 0.05 << 1.0 << false;
    QTest::newRow("negative step") << int(MinHeat) << 10.0 << -0.5 << 1.0 << false;
    QTest::newRow("sensor min heat below limit") << int(MinHeat) << 9.0 << 0.5 << 1.0 << false;
    QTest::newRow("sensor min cool below limit") << int(MinCool) << 19.5 << 0.5 << 1.0 << false;
    QTest::newRow("sensor max heat above limit") << int(MaxHeat) << 30.5 << 0.5 << 1.0 << false;
    QTest::newRow("sensor max cool above limit") << int(MaxCool) << 41.0 << 0.5 << 1.0 << false;
}

void TestMyTempModbusIo::parameterValidity()
{
    QFETCH(int, bound);
    QFETCH(double, sensorValue);
    QFETCH(double, step);
    QFETCH(double, increment);
    QFETCH(bool, valid);
    MyTempModbusIo io(nullptr, 0);
    // Writing to the sensor directly moves its bound without touching the I/O's stored limits,
    // which is how the two can be made to disagree.
    QParamSensor* sensor = io.getParamSensor();
    switch (Limit(bound)) {
    case MinHeat:
        sensor->setMinTempHeat(sensorValue);
        break;
    case MaxHeat:
        sensor->setMaxTempHeat(sensorValue);
        break;
    case MinCool:
        sensor->setMinTempCool(sensorValue);
        break;
    case MaxCool:
        sensor->setMaxTempCool(sensorValue);
        break;
    }
    io.setMinimalStep(step);
    // Set after the step, so it is not snapped.
    io.setSetPointIncrement(float(increment));
    QCOMPARE(io.isParameterValid(), valid);
}

void TestMyTempModbusIo::profileValidity_data()
{
    QTest::addColumn<bool>("heating");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("valid");
    // 21.5 is 43 steps of 0.5 but lies between two steps of 1.0. Heating and cooling profiles are
    // both checked.
    QTest::newRow("heating 21.5 by 0.5") << true << 21.5 << 0.5 << true;
    QTest::newRow("heating 21.5 by 1.0") << true << 21.5 << 1.0 << false;
    QTest::newRow("cooling 21.5 by 1.0") << false << 21.5 << 1.0 << false;
    QTest::newRow("cooling 23 by 1.0") << false << 23.0 << 1.0 << true;
}

void TestMyTempModbusIo::profileValidity()
{
    QFETCH(bool, heating);
    QFETCH(double, temperature);
    QFETCH(double, step);
    QFETCH(bool, valid);
    MyTempModbusIo io(nullptr, 0);
    io.setMinimalStep(step);
    // Without the profile the check passes for either step, so a failure after the assignment
    // comes from the profile.
    QVERIFY(io.isTempInProfileValid());
    assignWeek(io, heating, profileAt(temperature));
    QCOMPARE(io.isTempInProfileValid(), valid);

    // With a step this small the check logs the message and answers false, whatever the profile
    // holds, so the row's own result plays no part.
    io.setMinimalStep(0.05);
    QTest::ignoreMessage(QtDebugMsg, "Increment step is at 0");
    QVERIFY(!io.isTempInProfileValid());
}

void TestMyTempModbusIo::currentSetPoint_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("canHeat");
    QTest::addColumn<bool>("canCool");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("expected");
    const int heat = MyZvEnum::ModeHeat;
    const int cool = MyZvEnum::ModeCool;
    const int mix = MyZvEnum::ModeMix;
    // Heating and cooling have different setpoints, 21 and 25, so the value tells which one was
    // picked. Mixed mode takes heating when it is available and cooling otherwise; off and auto
    // give none, even when both are available.
    QTest::newRow("heat") << heat << true << false << true << 21.0;
    QTest::newRow("heat without heating") << heat << false << true << false << -1.0;
    QTest::newRow("cool") << cool << false << true << true << 25.0;
    QTest::newRow("cool without cooling") << cool << true << false << false << -1.0;
    QTest::newRow("mix prefers heating") << mix << true << true << true << 21.0;
    QTest::newRow("mix cooling only") << mix << false << true << true << 25.0;
    QTest::newRow("mix neither") << mix << false << false << false << -1.0;
    QTest::newRow("off") << int(MyZvEnum::ModeOff) << true << true << false << -1.0;
    QTest::newRow("auto") << int(MyZvEnum::ModeAutoHvac) << true << true << false << -1.0;
}

void TestMyTempModbusIo::currentSetPoint()
{
    QFETCH(int, mode);
    QFETCH(bool, canHeat);
    QFETCH(bool, canCool);
    QFETCH(bool, found);
    QFETCH(double, expected);
    MyTempModbusIo io(nullptr, 0);
    // An empty profile pointer assigned to the week entries is enough for the I/O to count as able
    // to heat; the line for cooling works the same way. With neither, it can do neither.
    if (canHeat)
        assignWeek(io, true, ProfileMyTempModbusIo());
    if (canCool)
        assignWeek(io, false, ProfileMyTempModbusIo());
    io.setCurrentHeatSetPoint(21.0f);
    io.setCurrentCoolSetPoint(25.0f);
    io.setCurrentModeRegul(MyZvEnum::ModeRegulation(mode));

    // -1 marks the value as untouched: when no setpoint is found, the argument must keep what the
    // caller put in.
    double setPoint = -1.0;
    QCOMPARE(io.getCurrentSetPoint(setPoint), found);
    QCOMPARE(setPoint, expected);
}

void TestMyTempModbusIo::writesRecord()
{
    MyTempModbusIo io(nullptr, 0);
    // The class-qualified calls bypass virtual dispatch and write just the part of each base, so
    // the expected record can be put together from them. The class's own part is 44 bytes, the
    // Modbus block follows and the sensor part comes last; a reader depends on that order.
    const QByteArray block = TestStreams::written([&io](QDataStream& out) { io.MyBaseModbusIo::serializeParam(out); });
    const QByteArray sensor = TestStreams::written([&io](QDataStream& out) { io.QTempIo::serializeParam(out); });
    // Version, then step 0.5 and the limits 10, 30, 20, 40 as doubles.
    QCOMPARE(recordMyTempModbusIo(io), QByteArray::fromHex("00000001" "3fe0000000000000" "4024000000000000" "403e000000000000"
                                             "4034000000000000" "4044000000000000")
                             + block + sensor);
}

void TestMyTempModbusIo::recordRoundTrip()
{
    MyTempModbusIo source(nullptr, 0);
    // Switched on first because it adds the RegisterTempMode item edited below. It also makes the
    // getters show the stored limits, which are what the record holds.
    source.setUseAsyncModeRegul(true);
    source.setMBMinHeatTemp(16.0);
    source.setMBMaxCoolTemp(32.0);
    source.setMinimalStep(1.0);
    source.setBcstWorkingValues(false);
    MyLuaModbusItem mode = source.getLuaItemConst(MyZvEnum::RegisterTempMode);
    mode.setScriptOut(QStringLiteral("return value"));
    source.updateRegister(mode);
    const QByteArray bytes = recordMyTempModbusIo(source);

    MyTempModbusIo target(nullptr, 0);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    target.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(in.atEnd(), true);
    // A new I/O is synchronous, so the mode must come from the record. The limit checks below
    // depend on it, since otherwise they would read the sensor's bounds.
    QCOMPARE(target.getUseAsyncModeRegul(), true);
    QCOMPARE(target.getMinimalStep(), 1.0);
    QCOMPARE(target.getMBMinHeatTemp(), 16.0);
    QCOMPARE(target.getMBMaxCoolTemp(), 32.0);
    QCOMPARE(target.getBcstWorkingValues(), false);
    QCOMPARE(target.getLuaItemsCopy(), source.getLuaItemsCopy());
    QCOMPARE(recordMyTempModbusIo(target), bytes);
}

void TestMyTempModbusIo::damagedRecords_data()
{
    // The step, the lowest heating limit and the highest cooling limit differ from those of a new
    // I/O, so applying any of them would change the record compared in damagedRecords.
    const QByteArray doubles = QByteArray::fromHex("3ff0000000000000" "4030000000000000" "403e000000000000"
                                                   "4034000000000000" "4040000000000000");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("status");
    QTest::newRow("no version") << QByteArray::fromHex("0000")
                                << "Unable to extract version of MyTempModbusIo \"Unit\" parameters !!"
                                << int(QDataStream::ReadPastEnd);
    QTest::newRow("version 2") << QByteArray::fromHex("00000002") + doubles
                               << "Version 2 of MyTempModbusIo \"Unit\" parameters not handled !!"
                               << int(QDataStream::ReadCorruptData);
    // 30 of the 40 bytes are left: three whole doubles and six bytes of the fourth.
    QTest::newRow("doubles cut short") << QByteArray::fromHex("00000001") + doubles.left(30)
                                       << "Unable to extract MyTempModbusIo \"Unit\" parameters in version 1 !!"
                                       << int(QDataStream::ReadPastEnd);
    // The limits read before a damaged Modbus block are not applied either.
    QTest::newRow("Modbus block of unknown version")
        << QByteArray::fromHex("00000001") + doubles + QByteArray::fromHex("00000009")
        << "Version 9 of MyBaseModbusIo parameters not handled !!" << int(QDataStream::ReadCorruptData);
}

void TestMyTempModbusIo::damagedRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(int, status);
    MyTempModbusIo io(nullptr, 0);
    io.setIoName(QStringLiteral("Unit"));
    // Taken after the name is set, so that the comparison below sees only what the failed load
    // did.
    const QByteArray before = recordMyTempModbusIo(io);

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    io.deSerializeParam(in);
    QCOMPARE(int(in.status()), status);
    // Loading is all or nothing: values are applied only once the record has been read far enough
    // to be accepted, so a damaged one leaves every saved setting as it was.
    QCOMPARE(recordMyTempModbusIo(io), before);
    QCOMPARE(io.getMinimalStep(), 0.5);
    QCOMPARE(typesMyTempModbusIo(io), QList<int> {1});
}

AMBERVAULT_TEST_APPLESS(TestMyTempModbusIo)
#include "tst_mytempmodbusio.moc"
