/*
 * Models a temperature sensor that also regulates a zone. Pushed values enter through
 * updateStatus(), which picks a handler by type name; the handlers store into the status record
 * and the heating and cooling ranges and report whether something changed. Weekly profiles feed
 * the ranges through setCurrentModeTemp(), and verifyNewSetPoint() calls it again when the day,
 * the profile or the time slot has moved on. The set point in force is held both in a range and in
 * the status record, and labels, conditions and demand are worked out from them. Regulation links
 * are held as raw pointers that this object deletes.
 */
#include "core/io/qtempio.h"

#include "core/foundation/mybytereader.h"
#include "core/foundation/mybytewriter.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/links/qregulationlink.h"
#include "core/params/qparamsensor.h"
#include "core/project/qobxtools.h"

#include <QDebug>
#include <QSet>

#include <cstddef>

namespace {

const QString TempIcon = QStringLiteral(":/Icons/T1Ico");
// Shown in place of a number as long as no temperature has been received, so a default of zero is
// not mistaken for a measurement.
const QString NoTemperatureText = QStringLiteral("-.-°C");

// Regulation commands that heat and that cool; the mixed ones do both.
constexpr QBaseLinkDefs::EnumCommand HeatingCommands[] = {
    QBaseLinkDefs::CMDDIRECTE, QBaseLinkDefs::CMDPROPODIRECT, QBaseLinkDefs::CMDDIRECTMIX, QBaseLinkDefs::CMDPROPOMIX};
constexpr QBaseLinkDefs::EnumCommand CoolingCommands[] = {
    QBaseLinkDefs::CMDINVERSE, QBaseLinkDefs::CMDPROPOINVERSE, QBaseLinkDefs::CMDDIRECTMIX, QBaseLinkDefs::CMDPROPOMIX};

// A zone counts as fully configured for heating or cooling only when all eight entries, the seven
// days and comfort, are present in its hash.
constexpr MyZvEnum::OneWeekOfProfile AllWeekEntries[] = {
    MyZvEnum::WeekMonday, MyZvEnum::WeekTuesday,  MyZvEnum::WeekWednesday, MyZvEnum::WeekThursday,
    MyZvEnum::WeekFriday, MyZvEnum::WeekSaturday, MyZvEnum::WeekSunday,    MyZvEnum::WeekComfort,
};

// The order here is the order in which stepModeTemp() walks, wrapping at both ends. A mode that is
// not listed, such as ModeTempUnknown, cannot be stepped from.
constexpr MyZvEnum::ModeTemperature TempModeCycle[] = {
    MyZvEnum::ModeAbsence,
    MyZvEnum::ModeAuto,
    MyZvEnum::ModeComfort,
    MyZvEnum::ModeFrost,
};

// Walked by stepModeRegul() in the same way; moving an entry changes what next and previous give.
constexpr MyZvEnum::ModeRegulation RegulModeCycle[] = {
    MyZvEnum::ModeOff,      MyZvEnum::ModeHeat, MyZvEnum::ModeCool, MyZvEnum::ModeMix,
    MyZvEnum::ModeAutoHvac, MyZvEnum::ModeDry,  MyZvEnum::ModeFan,
};

// Pushed values are taken from a change of 0.1 degree on. Temperatures come in
// tenths, so a step of one tenth must count although its binary value falls a
// hair short of 0.1 (20.1 - 20.0 in double, or 0.1 as a float).
constexpr double kTenth = 0.1 - 1e-4;

// Compares in double after widening both floats. From 20.2f to 20.3f the difference is about
// 0.0999985, which passes the 0.0999 threshold although it is below 0.1.
bool floatDiffers(float pushed, float stored)
{
    return qAbs(double(pushed) - double(stored)) >= kTenth;
}

// For pushes that carry a double while the status record holds a float; the threshold is the same
// as for two floats.
bool doubleDiffers(double pushed, float stored)
{
    return qAbs(pushed - double(stored)) >= kTenth;
}

// Rounds to one decimal, so 19.96 is shown as 20.0.
QString degrees(double value)
{
    return QString::number(value, 'f', 1) + QStringLiteral("°C");
}

// QDate numbers the days from 1 for Monday to 7 for Sunday, the same values as Qt::DayOfWeek,
// which makes the cast valid for a valid date.
MyZvEnum::OneWeekOfProfile weekEntryOf(const QDate& date)
{
    return MyZvEnum::convertDateDayToDayOfWeekProfile(Qt::DayOfWeek(date.dayOfWeek()));
}

// The table is taken by reference to keep its length as N; passed as a pointer, the range loop
// would not compile.
template<std::size_t N>
bool isOneOf(QBaseLinkDefs::EnumCommand value, const QBaseLinkDefs::EnumCommand (&values)[N])
{
    for (const QBaseLinkDefs::EnumCommand candidate : values) {
        if (candidate == value)
            return true;
    }
    return false;
}

// Reads a value of the stream form "one double" into target only when the
// read succeeded.
QDataStream& readDouble(QDataStream& in, double& target)
{
    double value = 0.0;
    in >> value;
    if (in.status() == QDataStream::Ok)
        target = value;
    return in;
}

} // namespace

// ---- Pushed value types ----

QDataStream& operator<<(QDataStream& out, const MyHeatingSetPointType& value)
{
    return out << value.heatingSetPoint;
}

QDataStream& operator>>(QDataStream& in, MyHeatingSetPointType& value)
{
    return readDouble(in, value.heatingSetPoint);
}

QDataStream& operator<<(QDataStream& out, const MyCoolingSetPointType& value)
{
    return out << value.coolingSetPoint;
}

QDataStream& operator>>(QDataStream& in, MyCoolingSetPointType& value)
{
    return readDouble(in, value.coolingSetPoint);
}

QDataStream& operator<<(QDataStream& out, const MyModeTemperatureType& value)
{
    return out << value.modeTemperature;
}

QDataStream& operator>>(QDataStream& in, MyModeTemperatureType& value)
{
    // Read into a local first, so a short stream leaves the caller's mode untouched.
    MyZvEnum::ModeTemperature mode = MyZvEnum::ModeTempUnknown;
    in >> mode;
    if (in.status() == QDataStream::Ok)
        value.modeTemperature = mode;
    return in;
}

QDataStream& operator<<(QDataStream& out, const MyModeRegulType& value)
{
    return out << value.modeRegulation;
}

QDataStream& operator>>(QDataStream& in, MyModeRegulType& value)
{
    MyZvEnum::ModeRegulation mode = MyZvEnum::ModeRegulUnkown;
    in >> mode;
    if (in.status() == QDataStream::Ok)
        value.modeRegulation = mode;
    return in;
}

QDataStream& operator<<(QDataStream& out, const MytemperatureUpdateType& value)
{
    return out << value.finalTemperature;
}

QDataStream& operator>>(QDataStream& in, MytemperatureUpdateType& value)
{
    return readDouble(in, value.finalTemperature);
}

QDataStream& operator<<(QDataStream& out, const MyTemperatureUpdateRawType& value)
{
    return out << value.rawTemperature;
}

QDataStream& operator>>(QDataStream& in, MyTemperatureUpdateRawType& value)
{
    return readDouble(in, value.rawTemperature);
}

// The field order is the stream format: cooling comes before heating, in the current set points as
// in the profile ones. The reader below must follow it exactly, since the doubles carry no tag and
// swapped fields would read without an error.
QDataStream& operator<<(QDataStream& out, const MytemperatureFullUpdateType& value)
{
    return out << value.currentCoolingSetPoint << value.currentHeatingSetPoint << value.finalTemperature
               << value.modeRegulation << value.modeTemperature << value.profileCoolingSetPoint
               << value.profileHeatingSetPoint;
}

QDataStream& operator>>(QDataStream& in, MytemperatureFullUpdateType& value)
{
    // All seven fields are read into a temporary and copied only if the stream is still good, so a
    // truncated record never leaves a mix of old and new fields.
    MytemperatureFullUpdateType read;
    in >> read.currentCoolingSetPoint >> read.currentHeatingSetPoint >> read.finalTemperature
        >> read.modeRegulation >> read.modeTemperature >> read.profileCoolingSetPoint
        >> read.profileHeatingSetPoint;
    if (in.status() == QDataStream::Ok)
        value = read;
    return in;
}

// ---- Construction ----

QTempIo::QTempIo(QBaseModule* module, int ioNumber)
    : QBaseIo(module, QBaseIoDefs::TypeTempIo, ioNumber)
    , m_paramSensor(new QParamSensor)
{
    m_paramSensor->setSupportedRegulMode(
        {MyZvEnum::ModeOff, MyZvEnum::ModeHeat, MyZvEnum::ModeCool, MyZvEnum::ModeMix});

    // Written straight into the status record: setCurrentModeTemp() would read the clock and look
    // for profiles, and none is assigned yet.
    m_status.setModeRegul(MyZvEnum::ModeHeat);
    m_status.setModeTemp(MyZvEnum::ModeAuto);

    // A sensor is not something a memo, a restore, a simulation or an
    // atmosphere can switch.
    setEnableForMemo(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    setEnableForAmbiance(false);

    setImage(32, 0);
    setImage(165, 1);
    setImage(164, 2);
    setIconOff(TempIcon);
    setIconOn(TempIcon);

    // These are the twelve kinds isStatusMatches() has a case for. A kind added here needs a case
    // there too, or it will answer not applicable.
    setConditionActions({MyCondition::CondActTempHigher, MyCondition::CondActTempLower,
                         MyCondition::CondActTempEqual, MyCondition::CondActTempBetween,
                         MyCondition::CondActSetPointHigher,
                         MyCondition::CondActSetPointLower,
                         MyCondition::CondActSetPointEqual,
                         MyCondition::CondActSetPointBetween,
                         MyCondition::CondActTempModeIs, MyCondition::CondActTempModeIsNot,
                         MyCondition::CondActRegulModeIs,
                         MyCondition::CondActRegulModeIsNot}, QBaseIoDefs::TypeTempIo);

    registerMetaType();
}

QTempIo::~QTempIo()
{
    delete m_paramSensor;
    m_paramSensor = nullptr;
    // Emptied here so the base destructor finds nothing left to delete.
    deleteAllLink();
    // The list is emptied before the links are deleted, so from here on this object no longer
    // refers to them.
    const QList<QRegulationLink*> links = takeRegulationLinks();
    // addRegulationLink() does not refuse a link that is already listed, so the same pointer may
    // occur twice. The set makes sure each link is deleted once.
    QSet<QRegulationLink*> deleted;
    for (QRegulationLink* link : links) {
        if (link && !deleted.contains(link)) {
            deleted.insert(link);
            delete link;
        }
    }
}

// Covers the types updateStatus() recognises; a new pushed type has to be added in both places,
// along with its stream operators.
void QTempIo::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyHeatingSetPointType>();
    MyStatusRecord::registerMetaType<MyCoolingSetPointType>();
    MyStatusRecord::registerMetaType<MyModeTemperatureType>();
    MyStatusRecord::registerMetaType<MyModeRegulType>();
    MyStatusRecord::registerMetaType<MytemperatureUpdateType>();
    MyStatusRecord::registerMetaType<MyTemperatureUpdateRawType>();
    MyStatusRecord::registerMetaType<MytemperatureFullUpdateType>();
    // The whole record is pushed too; the sensor must be able to read it.
    MyTempIoStatus::registerMetaType();
}

// ---- Parameters ----

float QTempIo::getCompensation() const
{
    // This offset is added to a raw reading to get the final temperature. Without a parameter
    // object it is 0 and both are equal.
    return m_paramSensor ? float(m_paramSensor->getCompensation()) : 0.0f;
}

float QTempIo::getHysterese() const
{
    return m_paramSensor ? float(m_paramSensor->getHysterese()) : 0.0f;
}

float QTempIo::getSetPointIncrement() const
{
    return m_paramSensor ? float(m_paramSensor->getSetPointIncrement()) : 0.0f;
}

void QTempIo::setSetPointIncrement(float increment)
{
    if (m_paramSensor)
        m_paramSensor->setSetPointIncrement(double(increment));
}

// deSerializeTempParam() sets the flag by calling this method rather than writing the field, so an
// override also takes effect while parameters are loaded.
void QTempIo::setUseAsyncModeRegul(bool enable)
{
    m_useAsyncModeRegul = enable;
}

// ---- Status ----

QString QTempIo::getStatusTempString() const
{
    if (!isInitialStatusReceived())
        return NoTemperatureText;
    return degrees(double(m_status.getFinalTemp()));
}

// Stores unconditionally and reports nothing; setTempIoStatus() is the variant that filters out
// small steps and tells the caller about a change.
void QTempIo::setTempStatus(const float& value)
{
    m_status.setFinalTemp(value);
    setInitialStatus(true);
}

bool QTempIo::setTempIoStatus(float& value)
{
    // The same one-tenth rule as the pushes: a step of one tenth is a change.
    if (isInitialStatusReceived() && !floatDiffers(value, m_status.getFinalTemp()))
        return false;
    m_status.setFinalTemp(value);
    setInitialStatus(true);
    return true;
}

void QTempIo::setCurrentModeRegul(const MyZvEnum::ModeRegulation& mode)
{
    m_status.setModeRegul(mode);
    // Off and unknown are not remembered, so after heating is switched off the last active mode
    // still says heating.
    if (mode != MyZvEnum::ModeOff && mode != MyZvEnum::ModeRegulUnkown)
        m_lastActiveModeRegul = mode;
}

// Only the status record and the received flag are reset. The ranges, profiles, links and last
// active modes stay, and the next temperature counts as the first one.
void QTempIo::resetStatus()
{
    setInitialStatus(false);
    m_status.clear();
}

QString QTempIo::getLabelStatus() const
{
    if (!isInitialStatusReceived())
        return NoTemperatureText;

    const MyZvEnum::ModeTemperature modeTemp = m_status.getModeTemp();
    const MyZvEnum::ModeRegulation modeRegul = m_status.getModeRegul();
    // The text starts without an opening bracket and ends without a closing one. Every later part
    // begins with "] [" to close the part before it, so whoever shows the label must supply the
    // outer pair.
    QString text = QStringLiteral("%1°C] [%2] [%3")
                       .arg(QString::number(double(m_status.getFinalTemp()), 'f', 1),
                            MyZvEnum::getModeTempString(modeTemp), MyZvEnum::getModeRegulString(modeRegul));

    // The ranges hold the set points in force. Absence replaces both with its fixed values, frost
    // only the heating one, since frost protection has no cooling value.
    double heat = m_currentHeatRange.getTemperature();
    double cool = m_currentCoolRange.getTemperature();
    if (modeTemp == MyZvEnum::ModeAbsence) {
        heat = double(m_absenceHeatSetPoint);
        cool = double(m_absenceCoolSetPoint);
    } else if (modeTemp == MyZvEnum::ModeFrost) {
        heat = double(m_frostSetPoint);
    }
    const bool frost = modeTemp == MyZvEnum::ModeFrost;

    switch (modeRegul) {
    case MyZvEnum::ModeHeat:
        // m_canHeat is true only with all eight heating entries, so a zone with seven of them
        // shows "no profile" here, even in absence or frost mode.
        text += QStringLiteral("] [") + (m_canHeat ? tr("set point: ") + degrees(heat) : tr("no profile"));
        break;
    case MyZvEnum::ModeCool:
        if (!frost)
            text += QStringLiteral("] [") + (m_canCool ? tr("Set point: ") + degrees(cool) : tr("no profile"));
        break;
    case MyZvEnum::ModeMix:
        if (!frost)
            text += QStringLiteral("] [") + tr("Set point: ") + degrees(heat) + QStringLiteral(" - ") + degrees(cool);
        break;
    // Off, automatic, dry, fan and unknown modes have no set point to show; the label ends after
    // the mode names.
    default:
        break;
    }
    return text;
}

MyCondition::ConditionResult QTempIo::isStatusMatches(const MyCondition::EnumConditionAction& kind,
                                                      const QVariant& value) const
{
    // The condition's operands arrive as a byte array; with another type nothing can be compared,
    // which is answered as not applicable rather than not met.
    if (value.userType() != QMetaType::QByteArray)
        return MyCondition::CondNotApplicable;
    if (!isInitialStatusReceived()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qtempio Temperature was not yet updated")
            << "Temperature was not yet updated";
        return MyCondition::CondNotApplicable;
    }
    const QByteArray data = value.toByteArray();
    // Bytes 1 to 6 of the condition's data are read below.
    if (data.size() < 7)
        return MyCondition::CondNotApplicable;
    // The bytes are made unsigned before use; a plain char may be signed, and values from 128 on
    // would then turn negative.
    const auto byteAt = [&data](int index) { return quint8(data.at(index)); };

    // The layout depends on the kind: bytes 1 and 2 hold the first temperature, bytes 5 and 6 the
    // second, byte 4 the mode filter. For mode kinds byte 1 alone is the mode. All are decoded up
    // front, and each case uses only those that apply to it.
    const float t1 = float(QObxTools::zvTempToDouble(byteAt(1), byteAt(2)));
    const float t2 = float(QObxTools::zvTempToDouble(byteAt(5), byteAt(6)));
    const int modeFilter = byteAt(4);
    // Signed on purpose of the comparison with the mode enumerators: a byte of 0xFF is compared as
    // -1, whereas the filter byte above would give 255.
    const int modeByte = qint8(byteAt(1));
    const MyZvEnum::ModeTemperature modeTemp = m_status.getModeTemp();
    const MyZvEnum::ModeRegulation modeRegul = m_status.getModeRegul();

    // The condition holds only in the temperature mode it names, if any.
    if (modeFilter != 0 && modeFilter != int(modeTemp))
        return MyCondition::CondNotMet;

    // From here on the received flag is known to be set, so the final temperature is a real value
    // and not the default.
    const float temp = m_status.getFinalTemp();
    // Set-point conditions always test the heating set point in force.
    const float setPoint = float(m_currentHeatRange.getTemperature());
    const auto result = [](bool met) { return met ? MyCondition::CondMet : MyCondition::CondNotMet; };

    switch (kind) {
    case MyCondition::CondActTempHigher:
        return result(temp > t1);
    case MyCondition::CondActTempLower:
        return result(t1 > temp);
    case MyCondition::CondActTempEqual:
        return result(qAbs(temp - t1) < 0.1f);
    case MyCondition::CondActSetPointHigher:
        return result(setPoint > t1);
    case MyCondition::CondActSetPointLower:
        return result(t1 > setPoint);
    case MyCondition::CondActSetPointEqual:
        return result(qAbs(setPoint - t1) < 0.1f);
    // Both bounds are excluded here, while the temperature case includes them. Between 19 and 21,
    // a set point of exactly 19.0 does not match but a temperature of exactly 19.0 does.
    case MyCondition::CondActSetPointBetween:
        return result(setPoint > t1 && t2 > setPoint);
    case MyCondition::CondActTempBetween:
        return result(temp >= t1 && t2 >= temp);
    case MyCondition::CondActTempModeIs:
        return result(modeByte == int(modeTemp));
    case MyCondition::CondActTempModeIsNot:
        return result(modeByte != int(modeTemp));
    case MyCondition::CondActRegulModeIs:
        return result(modeByte == int(modeRegul));
    case MyCondition::CondActRegulModeIsNot:
        return result(modeByte != int(modeRegul));
    default:
        return MyCondition::CondNotApplicable;
    }
}

// ---- Status pushes ----

bool QTempIo::applyHeatSetPoint(double value)
{
    // Compared with the status copy, not with the range. With 20.0 kept, 20.05 is dropped and 20.1
    // is taken; a dropped value changes neither copy.
    if (!doubleDiffers(value, m_status.getCurrentHeatSp()))
        return false;
    // Range and status are written together: labels, conditions and demand read the range, while
    // later pushes are compared with the status.
    m_currentHeatRange.setTemperature(value);
    m_status.setCurrentHeatSp(float(value));
    return true;
}

bool QTempIo::applyCoolSetPoint(double value)
{
    if (!doubleDiffers(value, m_status.getCurrentCoolSp()))
        return false;
    m_currentCoolRange.setTemperature(value);
    m_status.setCurrentCoolSp(float(value));
    return true;
}

bool QTempIo::mergeStatus(const MyTempIoStatus& pushed)
{
    using Flag = MyTempIoStatus::UpdateTempType;
    // Only fields whose flag is set in the pushed record are looked at; the others may hold
    // defaults and must not overwrite kept values.
    const MyTempIoStatus::UpdateTempTypes flags = pushed.getUsedData();
    bool changed = false;

    if (flags.testFlag(Flag::UpdateTempRaw)
        && (!isInitialStatusReceived() || floatDiffers(pushed.getRawTemp(), m_status.getRawTemp()))) {
        m_status.setRawTemp(pushed.getRawTemp());
        // The raw block runs before the final one, so a final temperature in the same record has
        // the last word. With raw 20.0 and an offset of 0.5 the final value becomes 20.5; a pushed
        // final of 21.0 then replaces it.
        m_status.setFinalTemp(pushed.getRawTemp() + getCompensation());
        setInitialStatus(true);
        changed = true;
    }
    if (flags.testFlag(Flag::UpdateTempValue)
        && (!isInitialStatusReceived() || floatDiffers(pushed.getFinalTemp(), m_status.getFinalTemp()))) {
        m_status.setFinalTemp(pushed.getFinalTemp());
        // Only temperatures mark the status as received. A record with just modes or set points is
        // stored, but the label keeps its placeholder text.
        setInitialStatus(true);
        changed = true;
    }
    if (flags.testFlag(Flag::UpdateTempModeRegul) && pushed.getModeRegul() != m_status.getModeRegul()) {
        setCurrentModeRegul(pushed.getModeRegul());
        changed = true;
    }
    if (flags.testFlag(Flag::UpdateTempModeTemp) && pushed.getModeTemp() != m_status.getModeTemp()) {
        // Must come before the set points below, because a mode change loads set points of its
        // own. If absence loads 16.0 and the same record carries 17.0, the result is 17.0; in the
        // reverse order 16.0 would win.
        setCurrentModeTemp(pushed.getModeTemp(), false, false);
        changed = true;
    }
    if (flags.testFlag(Flag::UpdateTempHeatSp)
        && floatDiffers(pushed.getCurrentHeatSp(), m_status.getCurrentHeatSp())) {
        m_currentHeatRange.setTemperature(double(pushed.getCurrentHeatSp()));
        m_status.setCurrentHeatSp(pushed.getCurrentHeatSp());
        changed = true;
    }
    if (flags.testFlag(Flag::UpdateTempCoolSp)
        && floatDiffers(pushed.getCurrentCoolSp(), m_status.getCurrentCoolSp())) {
        m_currentCoolRange.setTemperature(double(pushed.getCurrentCoolSp()));
        m_status.setCurrentCoolSp(pushed.getCurrentCoolSp());
        changed = true;
    }
    if (flags.testFlag(Flag::UpdateTempHeatSpProfile)
        && floatDiffers(pushed.getProfileHeatSp(), m_status.getProfileHeatSp())) {
        // Profile set points are kept in the status record only. They do not touch the ranges,
        // which hold what is in force.
        m_status.setProfileHeatSp(pushed.getProfileHeatSp());
        changed = true;
    }
    if (flags.testFlag(Flag::UpdateTempCoolSpProfile)
        && floatDiffers(pushed.getProfileCoolSp(), m_status.getProfileCoolSp())) {
        m_status.setProfileCoolSp(pushed.getProfileCoolSp());
        changed = true;
    }
    return changed;
}

bool QTempIo::applyFullUpdate(const MytemperatureFullUpdateType& update)
{
    using Flag = MyTempIoStatus::UpdateTempType;
    // Taken before anything is written, since it tells which fields the kept record already had.
    const MyTempIoStatus::UpdateTempTypes present = m_status.getUsedData();
    // A field the kept record did not have counts as different whatever its value, so its first
    // appearance is reported even when it equals the default.
    const auto differs = [&present](Flag flag, double pushed, float stored) {
        return !present.testFlag(flag) || doubleDiffers(pushed, stored);
    };
    // Any field that moves (or appears) is a change worth reporting, not
    // only the first update after a reset.
    const bool changed = !isInitialStatusReceived()
        || differs(Flag::UpdateTempValue, update.finalTemperature, m_status.getFinalTemp())
        || differs(Flag::UpdateTempHeatSp, update.currentHeatingSetPoint, m_status.getCurrentHeatSp())
        || differs(Flag::UpdateTempCoolSp, update.currentCoolingSetPoint, m_status.getCurrentCoolSp())
        || differs(Flag::UpdateTempHeatSpProfile, update.profileHeatingSetPoint, m_status.getProfileHeatSp())
        || differs(Flag::UpdateTempCoolSpProfile, update.profileCoolingSetPoint, m_status.getProfileCoolSp())
        || !present.testFlag(Flag::UpdateTempModeRegul) || update.modeRegulation != m_status.getModeRegul()
        || !present.testFlag(Flag::UpdateTempModeTemp) || update.modeTemperature != m_status.getModeTemp();

    // All fields are stored whatever the comparison gave, so a step too small to report still
    // replaces the kept value, and the next update is compared with this one.
    m_status.setFinalTemp(float(update.finalTemperature));
    m_currentHeatRange.setTemperature(update.currentHeatingSetPoint);
    m_status.setCurrentHeatSp(float(update.currentHeatingSetPoint));
    m_currentCoolRange.setTemperature(update.currentCoolingSetPoint);
    m_status.setCurrentCoolSp(float(update.currentCoolingSetPoint));
    // Goes through the setter so that the last active regulation mode is kept up to date as well.
    setCurrentModeRegul(update.modeRegulation);
    // The master sent the set points with the mode: nothing to recompute.
    m_status.setModeTemp(update.modeTemperature);
    // Repeats the rule at the end of setCurrentModeTemp(), which is bypassed here: absence and
    // unknown never become the last active mode.
    if (update.modeTemperature != MyZvEnum::ModeAbsence && update.modeTemperature != MyZvEnum::ModeTempUnknown)
        m_lastActiveModeTemp = update.modeTemperature;
    m_status.setProfileHeatSp(float(update.profileHeatingSetPoint));
    m_status.setProfileCoolSp(float(update.profileCoolingSetPoint));
    setInitialStatus(true);
    return changed;
}

// Returns true only when something worth reporting changed; an invalid value, an unknown type and
// a step under a tenth all give false.
bool QTempIo::updateStatus(const QVariant& value)
{
    if (!value.isValid())
        return false;
    // The handler is chosen by the exact type name the variant carries; value() is called only
    // after the name has matched, so it does not fall back on a default object.
    const QByteArray typeName(value.typeName());

    if (typeName == MyTempIoStatus::metatypeName())
        return mergeStatus(value.value<MyTempIoStatus>());

    if (typeName == MytemperatureUpdateType::metatypeName()) {
        const double temperature = value.value<MytemperatureUpdateType>().finalTemperature;
        // The first temperature after creation or a reset is taken whatever its value, even if it
        // equals the cleared one.
        if (isInitialStatusReceived() && !doubleDiffers(temperature, m_status.getFinalTemp()))
            return false;
        m_status.setFinalTemp(float(temperature));
        setInitialStatus(true);
        return true;
    }
    if (typeName == MyTemperatureUpdateRawType::metatypeName()) {
        const double raw = value.value<MyTemperatureUpdateRawType>().rawTemperature;
        // Raw is compared with raw. Comparing it with the final temperature would see the
        // compensation as a change: with an offset of 0.5, a steady 20.0 would be reported on
        // every push.
        if (isInitialStatusReceived() && !doubleDiffers(raw, m_status.getRawTemp()))
            return false;
        m_status.setRawTemp(float(raw));
        m_status.setFinalTemp(float(raw + double(getCompensation())));
        setInitialStatus(true);
        return true;
    }
    if (typeName == MyHeatingSetPointType::metatypeName())
        return applyHeatSetPoint(value.value<MyHeatingSetPointType>().heatingSetPoint);
    if (typeName == MyCoolingSetPointType::metatypeName())
        return applyCoolSetPoint(value.value<MyCoolingSetPointType>().coolingSetPoint);
    if (typeName == MyModeTemperatureType::metatypeName()) {
        const MyZvEnum::ModeTemperature mode = value.value<MyModeTemperatureType>().modeTemperature;
        // An unchanged mode stops here, so a repeated push does not reload the set points and
        // overwrite one the user has adjusted.
        if (mode == m_status.getModeTemp())
            return false;
        setCurrentModeTemp(mode, false, false);
        return true;
    }
    if (typeName == MyModeRegulType::metatypeName()) {
        const MyZvEnum::ModeRegulation mode = value.value<MyModeRegulType>().modeRegulation;
        if (mode == m_status.getModeRegul())
            return false;
        setCurrentModeRegul(mode);
        return true;
    }
    if (typeName == MytemperatureFullUpdateType::metatypeName())
        return applyFullUpdate(value.value<MytemperatureFullUpdateType>());
    return false;
}

// ---- Regulation links ----

void QTempIo::addRegulationLink(QRegulationLink* link)
{
    // The sensor takes over the link and deletes it in its destructor. The link itself is not
    // altered, unlike in appendRegulationLinks(), so it should already refer to this sensor as its
    // input.
    if (link)
        m_regulationLinks.append(link);
}

void QTempIo::appendRegulationLinks(const QList<QRegulationLink*>& links)
{
    for (QRegulationLink* link : links) {
        if (!link)
            continue;
        // The links come from elsewhere, so their input is replaced by this sensor before they are
        // listed; otherwise they would still refer to their former one.
        link->replaceIo(link->getInput(), this);
        m_regulationLinks.append(link);
    }
}

// Hands the links over: the list is empty afterwards and the caller must delete them or give them
// to another sensor.
QList<QRegulationLink*> QTempIo::takeRegulationLinks()
{
    QList<QRegulationLink*> links;
    links.swap(m_regulationLinks);
    return links;
}

QRegulationLink* QTempIo::getRegulationLink(int index) const
{
    return index >= 0 && index < m_regulationLinks.size() ? m_regulationLinks.at(index) : nullptr;
}

bool QTempIo::moveRegulationLink(QRegulationLink* link, QRegulationLink* before)
{
    // With fewer than two links there is no order to change, so this succeeds before the link is
    // even looked at; a null link returns true here as well.
    if (m_regulationLinks.size() < 2)
        return true;
    if (!link) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qtempio No source regulationlink")
            << "No source regulationlink provided, abort. link == nullptr";
        return false;
    }
    const int from = m_regulationLinks.indexOf(link);
    if (from < 0)
        return false;
    // No reference link means the front of the list.
    if (!before) {
        m_regulationLinks.move(from, 0);
        return true;
    }
    const int to = m_regulationLinks.indexOf(before);
    if (to < 0)
        return false;
    m_regulationLinks.move(from, to);
    return true;
}

// The link is freed here, so the caller's pointer must not be used after a true result. On false
// the link was not in the list and still belongs to the caller.
bool QTempIo::deleteRegulationLink(QRegulationLink* link)
{
    const int index = link ? m_regulationLinks.indexOf(link) : -1;
    if (index < 0) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qtempio Error: regulation link not found")
            << "Error: regulation link not found";
        return false;
    }
    m_regulationLinks.removeAt(index);
    delete link;
    return true;
}

// Despite its name this deletes the one given link, as deleteRegulationLink() does; use
// takeRegulationLinks() to detach links without freeing them.
bool QTempIo::removeRegulationList(QRegulationLink* link)
{
    const int index = link ? m_regulationLinks.indexOf(link) : -1;
    if (index < 0) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qtempio Error unable to erase regulation")
            << "Error unable to erase regulation not in list";
        return false;
    }
    m_regulationLinks.removeAt(index);
    delete link;
    return true;
}

// A link with a mixed command counts for heating and for cooling, so one such link makes both
// checks true.
bool QTempIo::hasHeatingRegulationLink() const
{
    for (const QRegulationLink* link : m_regulationLinks) {
        if (link && isOneOf(link->getAction(), HeatingCommands))
            return true;
    }
    return false;
}

bool QTempIo::hasCoolingRegulationLink() const
{
    for (const QRegulationLink* link : m_regulationLinks) {
        if (link && isOneOf(link->getAction(), CoolingCommands))
            return true;
    }
    return false;
}

// Profiles are only demanded when something heats. With one heating link and the seven days but no
// comfort entry this is false; with cooling links only it is true.
bool QTempIo::isHeatingConfigurationValid() const
{
    return m_regulationLinks.isEmpty() || !hasHeatingRegulationLink() || hasAllHeatingProfiles();
}

bool QTempIo::isCoolingConfigurationValid() const
{
    return m_regulationLinks.isEmpty() || !hasCoolingRegulationLink() || hasAllCoolingProfiles();
}

// Returns the links that have the given io in at least one condition. The pointers stay owned by
// this sensor.
QList<QRegulationLink*> QTempIo::searchRegulCondition(QBaseIo* io) const
{
    QList<QRegulationLink*> found;
    if (!io)
        return found;
    for (QRegulationLink* link : m_regulationLinks) {
        // A link listed twice is returned once; the break below does the same for a link with
        // several conditions on this io.
        if (!link || found.contains(link))
            continue;
        for (int i = 0; i < link->getConditionCount(); ++i) {
            if (link->getConditionConst(i).getQBaseIo() == io) {
                found.append(link);
                break;
            }
        }
    }
    return found;
}

// ---- Slave sensors ----

void QTempIo::AddDependSensor(const MyTempIoSlave& slave)
{
    // The external address identifies a slave. A known one is overwritten where it stands, so the
    // indexes used by getDependencySensor() do not shift.
    for (MyTempIoSlave& existing : m_slaves) {
        if (existing.getSlaveTempIoExtAddr() == slave.getSlaveTempIoExtAddr()) {
            existing = slave;
            return;
        }
    }
    m_slaves.append(slave);
}

MyTempIoSlave* QTempIo::getDependencySensor(int index)
{
    // Points into the list itself, so edits go straight to the stored slave. Do not keep it across
    // a call that adds slaves, because the list may move its elements.
    return index >= 0 && index < m_slaves.size() ? &m_slaves[index] : nullptr;
}

// ---- Profiles ----

bool QTempIo::hasAllProfiles(const ProfileHash& profiles)
{
    // Tests the keys only; whether the pointer stored under a key is empty is not looked at.
    for (const MyZvEnum::OneWeekOfProfile entry : AllWeekEntries) {
        if (!profiles.contains(entry))
            return false;
    }
    return true;
}

void QTempIo::unsetProfile(ProfileHash& profiles, const ProfilePointer& profile)
{
    // An empty pointer is no profile object: it removes nothing.
    if (!profile)
        return;
    // One profile object can serve several days, so the whole hash is walked. erase() gives the
    // next position, which is why the iterator is advanced only when nothing was removed.
    for (auto it = profiles.begin(); it != profiles.end();) {
        if (it.value().data() == profile.data())
            it = profiles.erase(it);
        else
            ++it;
    }
}

void QTempIo::assignHeatingProfile(const MyZvEnum::OneWeekOfProfile& entry, ProfilePointer profile)
{
    // Inserting replaces the profile already held for this entry.
    m_heatingListProfile.insert(entry, profile);
    // m_canHeat caches the completeness test for getLabelStatus() and isOnDemand(). Every change
    // to the heating hash must refresh it, after the change; m_canCool follows the same rule for
    // cooling.
    m_canHeat = hasAllHeatingProfiles();
}

void QTempIo::assignCoolingProfile(const MyZvEnum::OneWeekOfProfile& entry, ProfilePointer profile)
{
    m_coolingListProfile.insert(entry, profile);
    m_canCool = hasAllCoolingProfiles();
}

void QTempIo::unsetHeatingProfile(const MyZvEnum::OneWeekOfProfile& entry)
{
    m_heatingListProfile.remove(entry);
    m_canHeat = hasAllHeatingProfiles();
}

void QTempIo::unsetCoolingProfile(const MyZvEnum::OneWeekOfProfile& entry)
{
    m_coolingListProfile.remove(entry);
    m_canCool = hasAllCoolingProfiles();
}

void QTempIo::unsetHeatingProfile(ProfilePointer profile)
{
    unsetProfile(m_heatingListProfile, profile);
    m_canHeat = hasAllHeatingProfiles();
}

void QTempIo::unsetCoolingProfile(ProfilePointer profile)
{
    unsetProfile(m_coolingListProfile, profile);
    m_canCool = hasAllCoolingProfiles();
}

// Compares object identity, not content: a copy with the same set points is a different profile.
bool QTempIo::isProfileUsed(ProfilePointer profile) const
{
    if (!profile)
        return false;
    for (const ProfileHash* profiles : {&m_heatingListProfile, &m_coolingListProfile}) {
        for (const ProfilePointer& held : *profiles) {
            if (held.data() == profile.data())
                return true;
        }
    }
    return false;
}

QTempIo::ProfilePointer QTempIo::getHeatingProfile(const MyZvEnum::OneWeekOfProfile& entry, bool& found) const
{
    // The flag tells an entry that is absent from one that holds an empty pointer; both return an
    // empty pointer.
    found = m_heatingListProfile.contains(entry);
    return m_heatingListProfile.value(entry);
}

QTempIo::ProfilePointer QTempIo::getCoolingProfile(const MyZvEnum::OneWeekOfProfile& entry, bool& found) const
{
    found = m_coolingListProfile.contains(entry);
    return m_coolingListProfile.value(entry);
}

bool QTempIo::hasAllHeatingProfiles() const
{
    return hasAllProfiles(m_heatingListProfile);
}

bool QTempIo::hasAllCoolingProfiles() const
{
    return hasAllProfiles(m_coolingListProfile);
}

// The ids are kept in a hash of their own. Setting one neither assigns a profile nor affects
// m_canHeat.
void QTempIo::zv2_setHeatingProfileId(int id, const MyZvEnum::OneWeekOfProfile& entry)
{
    m_heatingProfileIds.insert(entry, id);
}

void QTempIo::zv2_setCoolingProfileId(int id, const MyZvEnum::OneWeekOfProfile& entry)
{
    m_coolingProfileIds.insert(entry, id);
}

int QTempIo::zv2_getHeatingProfileId(const MyZvEnum::OneWeekOfProfile& entry) const
{
    // -1 stands for an entry without an id.
    return m_heatingProfileIds.value(entry, -1);
}

int QTempIo::zv2_getCoolingProfileId(const MyZvEnum::OneWeekOfProfile& entry) const
{
    return m_coolingProfileIds.value(entry, -1);
}

int QTempIo::getHeatingProfileId(MyZvEnum::OneWeekOfProfile entry) const
{
    return zv2_getHeatingProfileId(entry);
}

int QTempIo::getCoolingProfileId(MyZvEnum::OneWeekOfProfile entry) const
{
    return zv2_getCoolingProfileId(entry);
}

// ---- Set points ----

void QTempIo::setCurrentHeatSetPoint(float value)
{
    // Applied at once, without the one-tenth filter used for pushes. The valid-to time of the
    // range stays, so the value holds until the profile's next slot is due.
    m_currentHeatRange.setTemperature(double(value));
    m_status.setCurrentHeatSp(value);
}

void QTempIo::setCurrentCoolSetPoint(float value)
{
    m_currentCoolRange.setTemperature(double(value));
    m_status.setCurrentCoolSp(value);
}

// Makes a mode current and loads the set points that belong to it. Force reloads them although the
// mode is the same, which verifyNewSetPoint() needs; keep is passed on to the profile lookup so
// that set points can be retained.
void QTempIo::setCurrentModeTemp(const MyZvEnum::ModeTemperature& mode, bool force, bool keep)
{
    const QDateTime now = MyDateTime::currentDateTime();

    // For an unchanged mode without force the set points stay as they are, and only the mode is
    // written again below.
    if (mode != m_status.getModeTemp() || force) {
        switch (mode) {
        case MyZvEnum::ModeAbsence:
            m_currentHeatRange.setTemperature(double(m_absenceHeatSetPoint));
            m_status.setCurrentHeatSp(m_absenceHeatSetPoint);
            m_currentCoolRange.setTemperature(double(m_absenceCoolSetPoint));
            m_status.setCurrentCoolSp(m_absenceCoolSetPoint);
            // An invalid time means the set point has no end. A leftover slot time would let
            // profileNeedspdated() report a new slot for a value that follows no profile.
            m_currentHeatRange.setTimeBegin(QTime());
            m_currentCoolRange.setTimeBegin(QTime());
            break;
        case MyZvEnum::ModeAuto: {
            const MyZvEnum::OneWeekOfProfile entry = weekEntryOf(now.date());
            // A day without a profile gives an empty pointer; that side then keeps its range and
            // stamp, while the other side is still updated.
            const ProfilePointer heating = m_heatingListProfile.value(entry);
            if (heating) {
                if (!heating->getSetPointAndTimeValidTo(now.time(), m_currentHeatRange, keep))
                    MY_LOG_REPEATS_STREAM(QtWarningMsg, "qtempio Unable to")
                        << "Unable to getSetPointAndTimeValidTo for day" << int(entry) << "in m_heatingListProfile @"
                        << now.time();
                // Remembers which edit of the profile was applied; profileNeedspdated() compares
                // it to notice later edits. It is written even if the lookup above failed, so the
                // failure alone does not trigger another recomputation through the stamp.
                m_lastHeatProfileUpdate = heating->getLastProfileUpdateTime();
            }
            const ProfilePointer cooling = m_coolingListProfile.value(entry);
            if (cooling) {
                if (!cooling->getSetPointAndTimeValidTo(now.time(), m_currentCoolRange, keep))
                    MY_LOG_REPEATS_STREAM(QtWarningMsg, "qtempio Unable to (873)")
                        << "Unable to getSetPointAndTimeValidTo for day" << int(entry) << "in m_coolingListProfile @"
                        << now.time();
                m_lastCoolProfileUpdate = cooling->getLastProfileUpdateTime();
            }
            break;
        }
        case MyZvEnum::ModeComfort: {
            // Comfort uses one profile for every day, stored under its own entry in the same hash;
            // the time of day still selects the slot.
            const ProfilePointer heating = m_heatingListProfile.value(MyZvEnum::WeekComfort);
            if (heating) {
                if (!heating->getSetPointAndTimeValidTo(now.time(), m_currentHeatRange, keep))
                    MY_LOG_REPEATS_STREAM(QtWarningMsg, "qtempio Unable to")
                        << "Unable to getSetPointAndTimeValidTo for comfort in m_heatingComfortProfile @" << now.time();
                m_lastHeatProfileUpdate = heating->getLastProfileUpdateTime();
            }
            const ProfilePointer cooling = m_coolingListProfile.value(MyZvEnum::WeekComfort);
            if (cooling) {
                if (!cooling->getSetPointAndTimeValidTo(now.time(), m_currentCoolRange, keep))
                    MY_LOG_REPEATS_STREAM(QtWarningMsg, "qtempio Unable to (890)")
                        << "Unable to getSetPointAndTimeValidTo for comfort in m_coolingComfortProfile @" << now.time();
                m_lastCoolProfileUpdate = cooling->getLastProfileUpdateTime();
            }
            break;
        }
        case MyZvEnum::ModeFrost:
            // Frost concerns heating alone: the cooling range and its valid-to time stay as they
            // were.
            m_currentHeatRange.setTemperature(double(m_frostSetPoint));
            m_status.setCurrentHeatSp(m_frostSetPoint);
            m_currentHeatRange.setTimeBegin(QTime());
            break;
        default:
            break;
        }
    }

    m_status.setModeTemp(mode);
    if (mode != MyZvEnum::ModeAbsence && mode != MyZvEnum::ModeTempUnknown)
        m_lastActiveModeTemp = mode;
}

// Tells whether the range must be recomputed from the profile. The tests run in order: new day,
// edited profile, then end of the current slot. The first that holds decides.
bool QTempIo::profileNeedspdated(ProfilePointer profile, MyTempPlageItem range, bool cooling)
{
    if (!profile) {
        // A zone without links may well have no profile, so the warning is limited to sensors that
        // have at least one link.
        if (hasAtLeastOneLink())
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "qtempio profile not found for")
                << "profile not found for" << getIoName();
        return false;
    }
    const QDateTime now = MyDateTime::currentDateTime();
    // A new day selects another profile entry in automatic mode, so the range is stale whatever
    // its slot says.
    if (now.date() != m_lastVerifiedDate)
        return true;

    bool checkStamp = true;
    QDateTime stamp;
    // The stamp must belong to the side being tested. In mixed mode both sides regulate and the
    // cooling argument decides; in the other modes the regulation mode alone does.
    switch (m_status.getModeRegul()) {
    case MyZvEnum::ModeHeat:
    case MyZvEnum::ModeAutoHvac:
        stamp = m_lastHeatProfileUpdate;
        break;
    case MyZvEnum::ModeCool:
        stamp = m_lastCoolProfileUpdate;
        break;
    case MyZvEnum::ModeMix:
        stamp = cooling ? m_lastCoolProfileUpdate : m_lastHeatProfileUpdate;
        break;
    default:
        // Without a side in use there is no stamp to compare, but the end of the slot is still
        // tested.
        checkStamp = false;
        break;
    }
    // The profile was edited since its set point was applied.
    if (checkStamp && profile->getLastProfileUpdateTime() != stamp)
        return true;

    // Despite its name, the begin time of the range holds the moment up to which its set point is
    // valid. With 08:00 stored, 07:59 gives false and 08:00 gives true; an invalid time never
    // expires.
    const QTime validTo = range.getTimeBegin();
    if (validTo.isValid() && now.time() >= validTo) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qtempio new plage detected") << "new plage detected";
        return true;
    }
    return false;
}

// Brings the set points in force up to date with the profiles, and is meant to be called
// repeatedly as time passes. It returns true when they were recomputed from the profile, and false
// when nothing was due or the old ones were kept.
bool QTempIo::verifyNewSetPoint()
{
    const QDateTime now = MyDateTime::currentDateTime();
    const QDate today = now.date();
    // On the first recomputation of a new day a zone that does not return to
    // its profile at midnight keeps its set points; only their valid-to
    // times follow the profile.
    const bool keep =
        today != m_lastVerifiedDate && m_paramSensor && !m_paramSensor->getReturnToProfileAtMidnight();

    // Only automatic and comfort follow a profile. In absence, frost or unknown mode this ends
    // before the verified date is touched.
    const MyZvEnum::ModeTemperature modeTemp = m_status.getModeTemp();
    MyZvEnum::OneWeekOfProfile entry = MyZvEnum::WeekNone;
    if (modeTemp == MyZvEnum::ModeAuto)
        entry = weekEntryOf(today);
    else if (modeTemp == MyZvEnum::ModeComfort)
        entry = MyZvEnum::WeekComfort;
    else
        return false;

    const auto recomputeHeating = [&](bool keepSetPoint) {
        if (!m_heatingListProfile.contains(entry))
            return false;
        const ProfilePointer profile = m_heatingListProfile.value(entry);
        if (!profileNeedspdated(profile, m_currentHeatRange, false))
            return false;
        // Force is needed because the mode itself is unchanged and setCurrentModeTemp() would
        // otherwise skip the lookup. The call refreshes both ranges, not just the heating one.
        setCurrentModeTemp(modeTemp, true, keepSetPoint);
        m_lastHeatProfileUpdate = profile->getLastProfileUpdateTime();
        return true;
    };
    const auto recomputeCooling = [&](bool keepSetPoint) {
        if (!m_coolingListProfile.contains(entry))
            return false;
        const ProfilePointer profile = m_coolingListProfile.value(entry);
        if (!profileNeedspdated(profile, m_currentCoolRange, true))
            return false;
        setCurrentModeTemp(modeTemp, true, keepSetPoint);
        m_lastCoolProfileUpdate = profile->getLastProfileUpdateTime();
        return true;
    };

    bool recomputed = false;
    // Only the side that regulates is tested, so an edited cooling profile does not cause a
    // recomputation while the zone heats.
    switch (m_status.getModeRegul()) {
    case MyZvEnum::ModeHeat:
    case MyZvEnum::ModeAutoHvac:
        recomputed = recomputeHeating(keep);
        break;
    case MyZvEnum::ModeCool:
        recomputed = recomputeCooling(keep);
        break;
    case MyZvEnum::ModeMix: {
        const bool heating = recomputeHeating(modeTemp == MyZvEnum::ModeComfort ? false : keep);
        const bool cooling = recomputeCooling(keep);
        // Both sides have run before they are combined; calling them inside the expression would
        // skip cooling whenever heating had been recomputed.
        recomputed = heating || cooling;
        break;
    }
    default:
        break;
    }
    // The verified date stays old when nothing was recomputed, so the next call still treats the
    // day as new.
    if (!recomputed)
        return false;

    // Written only after both sides are done. Set earlier, it would hide the new day from the
    // cooling test in mixed mode, and the keep rule would no longer see a first run of the day.
    m_lastVerifiedDate = today;
    // With kept set points only the valid-to times moved, so there is no new set point to
    // announce. On the next call that day keep is false again and a slot change returns true.
    return !keep;
}

// What the profile or the fixed mode asks for now, which may differ from the range after a manual
// adjustment or a push. A result of 0 also stands for no profile or an unknown mode.
float QTempIo::getCurrentHeatProfileSetPoint() const
{
    const QDateTime now = MyDateTime::currentDateTime();
    switch (m_status.getModeTemp()) {
    case MyZvEnum::ModeAbsence:
        return m_absenceHeatSetPoint;
    case MyZvEnum::ModeAuto:
    case MyZvEnum::ModeComfort: {
        const MyZvEnum::OneWeekOfProfile entry =
            m_status.getModeTemp() == MyZvEnum::ModeAuto ? weekEntryOf(now.date()) : MyZvEnum::WeekComfort;
        const ProfilePointer profile = m_heatingListProfile.value(entry);
        return profile ? float(profile->getSetPointAt(now.time())) : 0.0f;
    }
    case MyZvEnum::ModeFrost:
        return m_frostSetPoint;
    default:
        return 0.0f;
    }
}

// The cooling counterpart, reading the cooling hash and the cooling value for absence.
float QTempIo::getCurrentCoolProfileSetPoint() const
{
    const QDateTime now = MyDateTime::currentDateTime();
    switch (m_status.getModeTemp()) {
    case MyZvEnum::ModeAbsence:
        return m_absenceCoolSetPoint;
    case MyZvEnum::ModeAuto:
    case MyZvEnum::ModeComfort: {
        const MyZvEnum::OneWeekOfProfile entry =
            m_status.getModeTemp() == MyZvEnum::ModeAuto ? weekEntryOf(now.date()) : MyZvEnum::WeekComfort;
        const ProfilePointer profile = m_coolingListProfile.value(entry);
        return profile ? float(profile->getSetPointAt(now.time())) : 0.0f;
    }
    case MyZvEnum::ModeFrost:
        return m_frostSetPoint;
    default:
        return 0.0f;
    }
}

// Tells whether the zone is asking for heat or cold at this moment. It only reads kept state, so
// the ranges must have been brought up to date before.
bool QTempIo::isOnDemand() const
{
    const MyZvEnum::ModeRegulation modeRegul = m_status.getModeRegul();
    switch (modeRegul) {
    case MyZvEnum::ModeOff:
        return false;
    // These modes count as running whatever the temperature is, so they are answered before a
    // measurement is required.
    case MyZvEnum::ModeAutoHvac:
    case MyZvEnum::ModeDry:
    case MyZvEnum::ModeFan:
        return true;
    default:
        break;
    }
    // Heating, cooling and mixed modes compare with a temperature; without one there is no demand.
    if (!isInitialStatusReceived())
        return false;

    // Mixed mode sets both flags, so either side can raise the demand. An unknown regulation mode
    // sets neither and ends in false.
    const bool heatingSide = modeRegul == MyZvEnum::ModeHeat || modeRegul == MyZvEnum::ModeMix;
    const bool coolingSide = modeRegul == MyZvEnum::ModeCool || modeRegul == MyZvEnum::ModeMix;
    const float temp = m_status.getFinalTemp();
    // The ranges hold doubles while the absence and frost set points are floats; the temperature
    // is kept in both types so that each comparison is made in one.
    const double tempD = double(temp);
    const double heatRange = m_currentHeatRange.getTemperature();
    const double coolRange = m_currentCoolRange.getTemperature();

    switch (m_status.getModeTemp()) {
    case MyZvEnum::ModeAbsence:
        // The comparisons are strict: at a heating set point of 16.0, a temperature of 15.9 is a
        // demand and 16.0 is not.
        return (heatingSide && m_absenceHeatSetPoint > temp) || (coolingSide && temp > m_absenceCoolSetPoint);
    case MyZvEnum::ModeAuto:
        // Automatic mode needs the complete set of entries on a side before that side can ask for
        // anything, not just today's.
        return (heatingSide && m_canHeat && heatRange > tempD) || (coolingSide && m_canCool && tempD > coolRange);
    case MyZvEnum::ModeComfort:
        // Comfort depends only on its own entry, so a zone without weekday profiles can still
        // regulate in this mode.
        return (heatingSide && m_heatingListProfile.contains(MyZvEnum::WeekComfort) && heatRange > tempD)
            || (coolingSide && m_coolingListProfile.contains(MyZvEnum::WeekComfort) && tempD > coolRange);
    case MyZvEnum::ModeFrost:
        return m_frostSetPoint > temp && heatingSide;
    default:
        return false;
    }
}

// Computes the next set point without applying it; the range and the status stay as they are.
// Heating selects the side, up the direction.
float QTempIo::stepSetPoint(bool heating, bool up) const
{
    switch (m_status.getModeTemp()) {
    case MyZvEnum::ModeAbsence:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qtempio no set point incrementation in")
            << (up ? "no set point incrementation in absence mode" : "no set point decrementation in absence mode");
        // The fixed modes cannot be stepped: their own set point is returned, which makes an
        // attempt to step harmless to apply.
        return heating ? m_absenceHeatSetPoint : m_absenceCoolSetPoint;
    case MyZvEnum::ModeFrost:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qtempio no set point incrementation in")
            << (up ? "no set point incrementation in frost mode" : "no set point decrementation in frost mode");
        return m_frostSetPoint;
    case MyZvEnum::ModeAuto:
    case MyZvEnum::ModeComfort:
        break;
    default:
        return 0.0f;
    }

    const double increment = m_paramSensor ? m_paramSensor->getSetPointIncrement() : 0.0;
    // Only logged. The step is still computed, and with an increment of 0 the result is the
    // current set point, subject to the limits.
    if (increment < 0.1)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qtempio increment is at 0") << "increment is at 0";
    const double current = heating ? m_currentHeatRange.getTemperature() : m_currentCoolRange.getTemperature();
    const double value = up ? current + increment : current - increment;
    // The limits live in the parameter object; without it the increment is 0 and the current value
    // comes back.
    if (!m_paramSensor)
        return float(value);
    if (up) {
        const double maximum = heating ? m_paramSensor->getMaxTempHeat() : m_paramSensor->getMaxTempCool();
        // Only the limit in the direction of travel is tested. With a maximum of 30.0, a current
        // value of 29.8 and an increment of 0.5, 30.3 is cut to 30.0.
        if (value > maximum) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qtempio temperature reached max value")
                << "temperature reached max value" << value;
            return float(maximum);
        }
    } else {
        const double minimum = heating ? m_paramSensor->getMinTempHeat() : m_paramSensor->getMinTempCool();
        if (value < minimum) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qtempio temperature reached min value")
                << "temperature reached min value" << value;
            return float(minimum);
        }
    }
    return float(value);
}

float QTempIo::getIncHeatSetPoint() const
{
    return stepSetPoint(true, true);
}

float QTempIo::getDecHeatSetPoint() const
{
    return stepSetPoint(true, false);
}

float QTempIo::getIncCoolSetPoint() const
{
    return stepSetPoint(false, true);
}

float QTempIo::getDecCoolSetPoint() const
{
    return stepSetPoint(false, false);
}

// ---- Mode cycling ----

MyZvEnum::ModeTemperature QTempIo::stepModeTemp(int direction) const
{
    const MyZvEnum::ModeTemperature current = m_status.getModeTemp();
    constexpr int count = int(sizeof(TempModeCycle) / sizeof(TempModeCycle[0]));
    // Stays -1 for a mode outside the table, which has no neighbours and is returned as it is.
    int index = -1;
    for (int i = 0; i < count; ++i) {
        if (TempModeCycle[i] == current)
            index = i;
    }
    if (index < 0 || !m_paramSensor)
        return current;
    // Stops one short of a full turn, so the current mode is never its own candidate. If no other
    // mode is displayed, it is returned at the end.
    for (int step = 1; step < count; ++step) {
        // Adding count keeps the left side from going negative, as the remainder in C++ takes its
        // sign. From index 0 going back, (0 - 1 + 4) % 4 is 3, the last entry.
        const MyZvEnum::ModeTemperature candidate = TempModeCycle[(index + direction * step + count) % count];
        if (m_paramSensor->hasModeTempDisplayed(candidate))
            return candidate;
    }
    return current;
}

MyZvEnum::ModeRegulation QTempIo::stepModeRegul(int direction) const
{
    const MyZvEnum::ModeRegulation current = m_status.getModeRegul();
    constexpr int count = int(sizeof(RegulModeCycle) / sizeof(RegulModeCycle[0]));
    int index = -1;
    for (int i = 0; i < count; ++i) {
        if (RegulModeCycle[i] == current)
            index = i;
    }
    if (index < 0 || !m_paramSensor)
        return current;
    for (int step = 1; step < count; ++step) {
        // The same wrap over seven entries: from the last one going forward, (6 + 1 + 7) % 7 is 0,
        // which is ModeOff.
        const MyZvEnum::ModeRegulation candidate = RegulModeCycle[(index + direction * step + count) % count];
        if (m_paramSensor->hasModeRegulDisplayed(candidate))
            return candidate;
    }
    return current;
}

MyZvEnum::ModeTemperature QTempIo::getNextModeTemp() const
{
    return stepModeTemp(1);
}

MyZvEnum::ModeTemperature QTempIo::getPreviousModeTemp() const
{
    return stepModeTemp(-1);
}

MyZvEnum::ModeRegulation QTempIo::getNextModeRegul() const
{
    return stepModeRegul(1);
}

MyZvEnum::ModeRegulation QTempIo::getPreviousModeRegul() const
{
    return stepModeRegul(-1);
}

// ---- Parameter record ----

void QTempIo::serializeParam(QDataStream& out) const
{
    serializeTempParam(out);
}

void QTempIo::serializeParam(MyByteWriter& out) const
{
    serializeTempParam(out);
}

// One body for both stream classes, so the two formats cannot drift apart. A new field belongs
// after the existing flags and ahead of the base block, together with a new version and a matching
// case in deSerializeTempParam().
template <typename Stream>
void QTempIo::serializeTempParam(Stream& out) const
{
    // The flags are written as 8-bit numbers, not as bool, to match the types the reader extracts.
    out << ParamVersion << qint8(m_hasAccurateMeasTemp ? 1 : 0) << qint8(m_useAsyncModeRegul ? 1 : 0);
    serializeBaseParam(out);
}

void QTempIo::deSerializeParam(QDataStream& in)
{
    deSerializeTempParam(in);
}

void QTempIo::deSerializeParam(MyByteReader& in)
{
    deSerializeTempParam(in);
}

template <typename Stream>
void QTempIo::deSerializeTempParam(Stream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "QTempIo", version, {1, 2, 3}))
        return;
    // Logs and returns true once the stream has gone bad. The version is captured by reference, so
    // the message shows the one that was read.
    const auto failed = [&]() {
        if (in.status() == QDataStream::Ok)
            return false;
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qtempio Unable to extract QTempIo")
            << "Unable to extract QTempIo" << getIoName(false) << "parameters in version" << version << "!!";
        return true;
    };

    // Read whole, the base block included, before anything is set.
    qint8 accurate = m_hasAccurateMeasTemp ? 1 : 0;
    // Both locals start from the current settings, so a flag that an older block does not carry
    // keeps its value.
    qint8 async = m_useAsyncModeRegul ? 1 : 0;
    switch (version) {
    // Version 1 has no flags: the base block follows the version directly.
    case 1:
        break;
    case 2:
        in >> accurate;
        if (failed())
            return;
        break;
    case 3:
        in >> accurate >> async;
        if (failed())
            return;
        break;
    }
    // The base block comes last in all three versions, so the flags must have been consumed by now
    // or it would start at the wrong byte.
    deSerializeBaseParam(in);
    // A failure inside the base block also leaves both flags as they were.
    if (in.status() != QDataStream::Ok)
        return;
    m_hasAccurateMeasTemp = accurate != 0;
    // Through the virtual setter, so a subclass sees the flag.
    if (version == 3)
        setUseAsyncModeRegul(async != 0);
}
