/*
 * Adds device limits and a set-point step to a Modbus temperature input and checks the sensor's
 * settings and profiles against them. The limits exist both as members here and as bounds of the
 * sensor parameters: in asynchronous mode the members count and the sensor may be narrower,
 * otherwise the sensor's bounds count and the setters write both. Steps are checked in whole
 * tenths of a degree. Reading parameters applies the new values before the sensor part is read and
 * takes them back if that part fails.
 */
#include "core/io/mytempmodbusio.h"

#include "core/foundation/mybytewriter.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/params/qparamsensor.h"

#include <QDebug>

#include <cmath>

namespace {

// Whole tenths in value (temperatures and steps in tenths of a degree), the
// integer part of value × 10 taken towards zero. A value a hair short of a
// whole tenth through float rounding counts as that tenth: 0.7 held as a float
// is 6.99999... tenths, which is 7. 0 for a value that is not finite or does
// not fit.
qint64 tenthsOf(double value)
{
    // Far above the error of a float temperature, far below a tenth.
    constexpr double FloatSlack = 1e-3;
    // The sign is taken off first so that floor cuts towards zero for negative values as well:
    // -0.75 becomes 7.5, then 7, and is returned as -7.
    const double tenths = std::fabs(value * 10.0);
    // Converting a double beyond the range of qint64 is undefined, so large values stop here along
    // with NaN and infinity.
    if (!std::isfinite(tenths) || tenths >= 1e15)
        return 0;
    const qint64 whole = qint64(std::floor(tenths + FloatSlack));
    return value < 0 ? -whole : whole;
}

} // namespace

MyTempModbusIo::MyTempModbusIo(QBaseModule* module, int number)
    : MyModbusIo(module, number, MyModbusIoKind::of(MyModbusIoKind::Temp))
{
    // The set-point and mode items, when the sensor starts in asynchronous mode.
    createRegister();
    // The limits start as a copy of the sensor's own bounds and the step as its set-point
    // increment.
    if (const QParamSensor* sensor = getParamSensorConst()) {
        m_mbMaxHeatTemp = sensor->getMaxTempHeat();
        m_mbMinHeatTemp = sensor->getMinTempHeat();
        m_mbMaxCoolTemp = sensor->getMaxTempCool();
        m_mbMinCoolTemp = sensor->getMinTempCool();
        m_minimalStep = sensor->getSetPointIncrement();
    }
}

MyTempModbusIo::~MyTempModbusIo() = default;

QList<MyBaseModbusIo::RegisterType> MyTempModbusIo::getHandledZvRegTypesForLua()
{
    return MyModbusIoKind::of(MyModbusIoKind::Temp).handled;
}

void MyTempModbusIo::createRegister()
{
    // This runs from the constructor and again when asynchronous mode is switched on, so an item
    // that already exists is kept instead of being replaced by a default one.
    if (!hasRegister(MyZvEnum::RegisterMeasuredTemp))
        updateRegister(makeDefaultItem(MyZvEnum::RegisterMeasuredTemp, true));
    if (getUseAsyncModeRegul()) {
        if (!hasRegister(MyZvEnum::RegisterSetPoint))
            updateRegister(makeDefaultItem(MyZvEnum::RegisterSetPoint, true));
        if (!hasRegister(MyZvEnum::RegisterTempMode))
            updateRegister(makeDefaultItem(MyZvEnum::RegisterTempMode, true));
    }
    fillZvLuaConstants();
}

void MyTempModbusIo::setUseAsyncModeRegul(bool enable)
{
    QTempIo::setUseAsyncModeRegul(enable);
    // Reads the flag back from the base instead of trusting the argument. Switching the mode off
    // removes no items here.
    if (getUseAsyncModeRegul())
        createRegister();
}

double MyTempModbusIo::getNearestIncStep(const double& value, const double& step)
{
    // Without a usable step there is no multiple to find, and zero would be a division by zero.
    // Otherwise a value halfway between two multiples moves away from zero: 0.75 with a step of
    // 0.5 gives 1.0, and 0.7 gives 0.5.
    if (step == 0.0 || !std::isfinite(step))
        return value;
    return std::round(value / step) * step;
}

void MyTempModbusIo::setMinimalStep(double step)
{
    // Stored even when it cannot be used, in which case isParameterValid and isTempInProfileValid
    // return false later.
    m_minimalStep = step;
    // A step that is not a positive number has no multiples to snap to.
    if (!std::isfinite(step) || step <= 0.0)
        return;
    const double increment = double(getSetPointIncrement());
    setSetPointIncrement(float(getNearestIncStep(increment, step)));
}

// Outside asynchronous mode the sensor is the source, so a bound changed directly on the sensor
// shows here although the member still holds the older value. The other three limit getters work
// the same way.
double MyTempModbusIo::getMBMinHeatTemp() const
{
    const QParamSensor* sensor = getParamSensorConst();
    return (getUseAsyncModeRegul() || !sensor) ? m_mbMinHeatTemp : sensor->getMinTempHeat();
}

double MyTempModbusIo::getMBMaxHeatTemp() const
{
    const QParamSensor* sensor = getParamSensorConst();
    return (getUseAsyncModeRegul() || !sensor) ? m_mbMaxHeatTemp : sensor->getMaxTempHeat();
}

double MyTempModbusIo::getMBMinCoolTemp() const
{
    const QParamSensor* sensor = getParamSensorConst();
    return (getUseAsyncModeRegul() || !sensor) ? m_mbMinCoolTemp : sensor->getMinTempCool();
}

double MyTempModbusIo::getMBMaxCoolTemp() const
{
    const QParamSensor* sensor = getParamSensorConst();
    return (getUseAsyncModeRegul() || !sensor) ? m_mbMaxCoolTemp : sensor->getMaxTempCool();
}

void MyTempModbusIo::setMBMinHeatTemp(double temperature)
{
    m_mbMinHeatTemp = temperature;
    QParamSensor* sensor = getParamSensor();
    // In asynchronous mode the limit can only narrow the sensor's range: with a sensor minimum of
    // 10, a limit of 12 raises it to 12 and a limit of 8 leaves it at 10. In the other mode the
    // sensor takes the limit as it is.
    if (sensor && (!getUseAsyncModeRegul() || temperature > sensor->getMinTempHeat()))
        sensor->setMinTempHeat(temperature);
}

void MyTempModbusIo::setMBMaxHeatTemp(double temperature)
{
    m_mbMaxHeatTemp = temperature;
    QParamSensor* sensor = getParamSensor();
    // The mirror of the minimum: in asynchronous mode a sensor maximum of 28 stays under a limit
    // of 30 and drops to 25 under a limit of 25.
    if (sensor && (!getUseAsyncModeRegul() || temperature < sensor->getMaxTempHeat()))
        sensor->setMaxTempHeat(temperature);
}

void MyTempModbusIo::setMBMinCoolTemp(double temperature)
{
    m_mbMinCoolTemp = temperature;
    QParamSensor* sensor = getParamSensor();
    if (sensor && (!getUseAsyncModeRegul() || temperature > sensor->getMinTempCool()))
        sensor->setMinTempCool(temperature);
}

void MyTempModbusIo::setMBMaxCoolTemp(double temperature)
{
    m_mbMaxCoolTemp = temperature;
    QParamSensor* sensor = getParamSensor();
    if (sensor && (!getUseAsyncModeRegul() || temperature < sensor->getMaxTempCool()))
        sensor->setMaxTempCool(temperature);
}

// On false the argument keeps the caller's value, so the result has to be tested before setPoint
// is used.
bool MyTempModbusIo::getCurrentSetPoint(double& setPoint) const
{
    switch (getCurrentModeRegul()) {
    case MyZvEnum::ModeHeat:
        if (!canHeat())
            return false;
        setPoint = double(getCurrentHeatSetPoint());
        return true;
    case MyZvEnum::ModeCool:
        if (!canCool())
            return false;
        setPoint = double(getCurrentCoolSetPoint());
        return true;
    case MyZvEnum::ModeMix:
        // In mixed mode the heating set-point takes precedence, and the cooling one stands in when
        // the input cannot heat.
        if (canHeat()) {
            setPoint = double(getCurrentHeatSetPoint());
            return true;
        }
        if (canCool()) {
            setPoint = double(getCurrentCoolSetPoint());
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool MyTempModbusIo::isParameterValid() const
{
    const QParamSensor* sensor = getParamSensorConst();
    if (!sensor)
        return false;
    // The sensor's range must lie within the device limits; a bound equal to its limit passes.
    if (sensor->getMinTempHeat() < m_mbMinHeatTemp)
        return false;
    if (sensor->getMinTempCool() < m_mbMinCoolTemp)
        return false;
    if (sensor->getMaxTempHeat() > m_mbMaxHeatTemp)
        return false;
    if (sensor->getMaxTempCool() > m_mbMaxCoolTemp)
        return false;
    // A negative step would pass the multiple test below.
    const qint64 step = tenthsOf(m_minimalStep);
    // Zero is refused as well, since it would be the divisor below. A step under a tenth, such as
    // 0.05, comes out as zero tenths.
    if (step <= 0)
        return false;
    // With a step of 0.5, which is 5 tenths, an increment of 1.0 gives 10 and fits, while 0.7
    // gives 7 and leaves a remainder of 2.
    return tenthsOf(sensor->getSetPointIncrement()) % step == 0;
}

bool MyTempModbusIo::isTempInProfileValid() const
{
    const qint64 step = tenthsOf(m_minimalStep);
    if (step <= 0) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytempmodbusio Increment step is at 0") << "Increment step is at 0";
        return false;
    }
    // A null profile has no temperatures that could break the step, so it passes. With a step of 5
    // tenths, 20.5 fits as 205 and 20.7 fails as 207.
    const auto rangesFit = [step](const ProfilePointer& profile) {
        if (!profile)
            return true;
        for (const MyTempPlageItem& range : profile->getPlages()) {
            if (tenthsOf(range.getTemperature()) % step != 0)
                return false;
        }
        return true;
    };
    // Walks the enum by number, so the entries from WeekMonday to WeekComfort must stay
    // consecutive.
    for (int week = MyZvEnum::WeekMonday; week <= MyZvEnum::WeekComfort; ++week) {
        const auto entry = MyZvEnum::OneWeekOfProfile(week);
        bool found = false;
        const ProfilePointer heating = getHeatingProfile(entry, found);
        if (found && !rangesFit(heating))
            return false;
        // Cleared again so that the answer for heating cannot pass for one about cooling.
        found = false;
        const ProfilePointer cooling = getCoolingProfile(entry, found);
        if (found && !rangesFit(cooling))
            return false;
    }
    return true;
}

void MyTempModbusIo::serializeParam(QDataStream& out) const
{
    // deSerializeParam reads in this same order: version, step, the four limits, the Modbus block
    // and last the sensor part.
    out << ParamVersion << m_minimalStep << m_mbMinHeatTemp << m_mbMaxHeatTemp << m_mbMinCoolTemp
        << m_mbMaxCoolTemp;
    MyBaseModbusIo::serializeParam(out);
    QTempIo::serializeParam(out);
}

// The modbus block only a stream writes.
void MyTempModbusIo::serializeParam(MyByteWriter& out) const
{
    serializeParamThroughStream(out);
}

void MyTempModbusIo::deSerializeParam(MyByteReader& in)
{
    QBaseIo::deSerializeParam(in);
}

void MyTempModbusIo::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "MyTempModbusIo", version, {ParamVersion}))
        return;

    // The values and the Modbus block are read into locals, so a failure up to the block returns
    // with the object unchanged.
    double minimalStep = 0.0;
    double minHeat = 0.0;
    double maxHeat = 0.0;
    double minCool = 0.0;
    double maxCool = 0.0;
    in >> minimalStep >> minHeat >> maxHeat >> minCool >> maxCool;
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytempmodbusio Unable to extract MyTempModbusIo")
            << "Unable to extract MyTempModbusIo" << getIoName(false) << "parameters in version" << version << "!!";
        return;
    }
    ModbusBlock block;
    if (!readModbusBlock(in, block)) {
        // Marks the stream itself as corrupt, so the caller can tell from its status that the
        // block was refused.
        MyStreamTools::fail(in, QDataStream::ReadCorruptData);
        return;
    }

    // Applied before the sensor part is read, so the sensor bounds follow the
    // asynchronous flag the object holds now. A sensor part that cannot be
    // read puts everything back, so the block changes nothing.
    const double stepBefore = m_minimalStep;
    const double minHeatBefore = m_mbMinHeatTemp;
    const double maxHeatBefore = m_mbMaxHeatTemp;
    const double minCoolBefore = m_mbMinCoolTemp;
    const double maxCoolBefore = m_mbMaxCoolTemp;
    const ModbusBlock blockBefore = currentModbusBlock();
    const QParamSensor* sensor = getParamSensorConst();
    // A full copy is needed because the limit setters below write into the sensor too. The default
    // object just fills the place when there is no sensor.
    const QParamSensor sensorBefore = sensor ? *sensor : QParamSensor();

    setMinimalStep(minimalStep);
    setMBMinHeatTemp(minHeat);
    setMBMaxHeatTemp(maxHeat);
    setMBMinCoolTemp(minCool);
    setMBMaxCoolTemp(maxCool);
    applyModbusBlock(block);
    QTempIo::deSerializeParam(in);
    if (in.status() == QDataStream::Ok)
        return;

    // Assigned directly, since the setters would change the sensor's bounds again.
    m_minimalStep = stepBefore;
    m_mbMinHeatTemp = minHeatBefore;
    m_mbMaxHeatTemp = maxHeatBefore;
    m_mbMinCoolTemp = minCoolBefore;
    m_mbMaxCoolTemp = maxCoolBefore;
    applyModbusBlock(blockBefore);
    // Put back last, so that none of the steps above can alter the restored sensor.
    if (QParamSensor* current = getParamSensor())
        *current = sensorBefore;
}
