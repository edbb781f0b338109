/*
 * Moves a temperature sensor's settings between the sensor, the project's global parameters and a
 * plain values struct that a form can edit. load() fills the struct, getShownInForm() reproduces
 * the rounding of the form's boxes, and keepUntouched() uses that to restore unedited numbers,
 * which has to happen before the save functions get the values. The struct holds the modes that
 * are shown while the sensor stores those that are hidden, so masks are inverted on the way in and
 * out. The copy functions write to the sensors that have parameters and then mark the project
 * modified; the save functions do not call setModified() themselves.
 */
#include "core/tempprofiles/mytemperaturesensorsettings.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qtempio.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "core/tempprofiles/myioextractor.h"

#include <QDebug>
#include <QMap>

#include <algorithm>

namespace MyTemperatureSensorSettingsPrivate {

using TempMasks = QParamSensor::ConfigModeTempMasks;
using RegulMasks = QParamSensor::ConfigModeRegulMasks;

// The four temperature-mode bits the form governs.
constexpr quint32 TempModeBits = 0x0F;

// The temperature-mode boxes in form order with their mode.
const MyZvEnum::ModeTemperature TempModes[] = {MyZvEnum::ModeAuto, MyZvEnum::ModeComfort, MyZvEnum::ModeAbsence,
                                               MyZvEnum::ModeFrost};

// The bits pass through int because QFlag takes one, so a mask with its top bit set reads as
// negative: 0xFFFFFFF0 becomes -16.
TempMasks tempMasks(quint32 bits)
{
    return TempMasks(QFlag(int(bits)));
}

RegulMasks regulMasks(quint32 bits)
{
    return RegulMasks(QFlag(int(bits)));
}

quint32 regulBits(const QSet<MyZvEnum::ModeRegulation>& modes)
{
    // Starts from 0, so an empty set has no bits and its complement in getHiddenModeRegul() is -1.
    quint32 bits = 0;
    for (const MyZvEnum::ModeRegulation mode : modes)
        bits |= quint32(QParamSensor::getMaskFromRegulMode(mode));
    return bits;
}

// What a one-decimal spin box of that range shows for a value: rounded, then
// bounded.
double shownInBox(double value, double minimum, double maximum)
{
    // Going through text gives exactly the double that parsing the displayed number gives: 21.26
    // becomes "21.3" and then 21.3. keepNumber() relies on this for its exact comparison. Rounding
    // comes before bounding, so a minimum or maximum is returned as it was passed in.
    return qBound(minimum, QString::number(value, 'f', 1).toDouble(), maximum);
}

// The loaded number when the form still shows it as loaded.
void keepNumber(double& form, double shown, double loaded)
{
    // Exact equality is intended, as both sides should be the same one-decimal number. A user who
    // retypes the number already shown cannot be told from one who left it alone, so the loaded
    // value comes back in both cases.
    if (form == shown)
        form = loaded;
}

QList<QTempIo*> allSensors(const MyObxManager& project)
{
    return MyIoExtractor<QTempIo, QBaseIoDefs::TypeIo(8)>(&project).getIos();
}

// Heating max, heating min, cooling max, cooling min, in that order.
void writeLimits(const MyTemperatureSensorSettingsValues& values, QParamSensor& param)
{
    param.setMaxTempHeat(values.heatingMax);
    param.setMinTempHeat(values.heatingMin);
    param.setMaxTempCool(values.coolingMax);
    param.setMinTempCool(values.coolingMin);
}

void copySetpointAdjustInto(const MyTemperatureSensorSettingsValues& values, const MyObxManager& project)
{
    for (QTempIo* sensor : allSensors(project)) {
        // A sensor without parameters is passed over entirely, its increment included, although
        // the increment is set on the sensor itself.
        if (QParamSensor* param = sensor->getParamSensor()) {
            writeLimits(values, *param);
            sensor->setSetPointIncrement(float(values.increment));
        }
    }
}

void copyModeTempInto(const MyTemperatureSensorSettingsValues& values, const MyObxManager& project)
{
    // The mask depends only on the ticked boxes, so it is computed once and the same value goes to
    // each sensor.
    const TempMasks hidden = MyTemperatureSensorSettings::getHiddenModeTempOnCopy(values.shownTempModes);
    for (QTempIo* sensor : allSensors(project)) {
        if (QParamSensor* param = sensor->getParamSensor())
            param->setHideModeTemp(hidden);
    }
}

void copyModeRegulInto(const MyTemperatureSensorSettingsValues& values, const QTempIo& edited,
                       const MyObxManager& project)
{
    const QParamSensor* source = edited.getParamSensorConst();
    // An edited sensor without parameters counts as supporting no mode, which makes the mask -1.
    const RegulMasks hidden = MyTemperatureSensorSettings::getHiddenModeRegul(
        source ? source->getSupportedRegulMode() : QSet<MyZvEnum::ModeRegulation>(), values.shownRegulModes);
    for (QTempIo* sensor : allSensors(project)) {
        if (QParamSensor* param = sensor->getParamSensor())
            param->setHideModeRegul(hidden);
    }
}

} // namespace MyTemperatureSensorSettingsPrivate

using namespace MyTemperatureSensorSettingsPrivate;

bool MyTemperatureSensorSettingsValues::operator==(const MyTemperatureSensorSettingsValues& other) const
{
    // Numbers are compared exactly, in double precision: a stored 21.26 and the 21.3 a box shows
    // for it are different. Pass form values through keepUntouched() first if such a pair should
    // count as unchanged.
    return adjustment == other.adjustment && hysteresis == other.hysteresis
           && absenceHeating == other.absenceHeating && absenceCooling == other.absenceCooling
           && frost == other.frost && heatingMax == other.heatingMax && heatingMin == other.heatingMin
           && coolingMax == other.coolingMax && coolingMin == other.coolingMin && increment == other.increment
           && profileAtMidnight == other.profileAtMidnight && shownTempModes == other.shownTempModes
           && shownRegulModes == other.shownRegulModes;
}

// The ranks serve as map keys in getRegulModeBoxes(), so a new mode needs a rank of its own;
// sharing one would leave two modes with a single box, and getHiddenModeRegul() counts on one box
// for each mode that has a bit.
int MyTemperatureSensorSettings::getModeRegulDisplayPriority(MyZvEnum::ModeRegulation mode)
{
    switch (mode) {
    case MyZvEnum::ModeHeat:
        return 1;
    case MyZvEnum::ModeCool:
        return 2;
    case MyZvEnum::ModeMix:
        return 3;
    case MyZvEnum::ModeAutoHvac:
        return 4;
    case MyZvEnum::ModeDry:
        return 5;
    case MyZvEnum::ModeFan:
        return 6;
    case MyZvEnum::ModeOff:
        return 7;
    case MyZvEnum::ModeRegulUnkown:
        break;
    }
    return -1;
}

QString MyTemperatureSensorSettings::getCheckBoxRegulModeObjName(MyZvEnum::ModeRegulation mode)
{
    // simplified() first turns tabs and line breaks into plain spaces, so that removing the spaces
    // leaves no white space in the name.
    return QStringLiteral("dynCb") + MyZvEnum::getModeRegulString(mode).simplified().remove(QLatin1Char(' '));
}

QList<MyTemperatureSensorRegulModeBox>
MyTemperatureSensorSettings::getRegulModeBoxes(const QSet<MyZvEnum::ModeRegulation>& supported)
{
    // Walked by value so that "the later of one rank" does not depend on the
    // set's hash order.
    QList<MyZvEnum::ModeRegulation> modes = supported.values();
    std::sort(modes.begin(), modes.end());
    QMap<int, MyZvEnum::ModeRegulation> byPriority;
    for (const MyZvEnum::ModeRegulation mode : modes)
        byPriority.insert(getModeRegulDisplayPriority(mode), mode);

    QList<MyTemperatureSensorRegulModeBox> boxes;
    int rank = 0;
    // The rank counts the boxes actually made, not the display priority, so unsupported modes
    // leave no gaps. With Heating (1), Mixed (3) and Off (7) supported, the cells are (0,0), (0,1)
    // and (1,0).
    for (auto it = byPriority.cbegin(); it != byPriority.cend(); ++it, ++rank) {
        MyTemperatureSensorRegulModeBox box;
        box.mode = it.value();
        box.row = rank / 2;
        box.column = rank % 2;
        box.objectName = getCheckBoxRegulModeObjName(box.mode);
        box.text = MyZvEnum::getModeRegulString(box.mode);
        boxes.append(box);
    }
    return boxes;
}

MyTemperatureSensorSettingsValues MyTemperatureSensorSettings::load(const QTempIo& sensor,
                                                                     const MyParamGlobal& globals)
{
    MyTemperatureSensorSettingsValues values;
    values.absenceHeating = globals.getTempAbsenceHeat();
    values.absenceCooling = globals.getTempAbsenceCool();
    values.frost = globals.getTempFrost();

    const QParamSensor* param = sensor.getParamSensorConst();
    // Without parameters the sensor's own fields keep the struct's defaults and no regulation mode
    // is shown, but the absence and frost temperatures already come from the project.
    if (!param)
        return values;
    values.adjustment = param->getCompensation();
    values.hysteresis = param->getHysterese();
    values.heatingMax = param->getMaxTempHeat();
    values.heatingMin = param->getMinTempHeat();
    values.coolingMax = param->getMaxTempCool();
    values.coolingMin = param->getMinTempCool();
    const float increment = sensor.getSetPointIncrement();
    if (increment > 0.0f) {
        // Widening keeps the single-precision value exactly, so a stored 0.1 becomes about
        // 0.1000000015. It is displayed as 0.1, and narrowing it in saveSetpointAdjust() gives the
        // stored number back.
        values.increment = double(increment);
    } else {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytemperaturesensorsettings setpoint increment take from")
            << " setpoint increment take from global param";
        values.increment = globals.getDefautIncStep();
    }
    values.profileAtMidnight = param->getReturnToProfileAtMidnight();

    // Built by asking about each of the four form modes, so higher bits in the stored mask do not
    // reach the form.
    quint32 shown = 0;
    for (const MyZvEnum::ModeTemperature mode : TempModes) {
        if (param->hasModeTempDisplayed(mode))
            shown |= quint32(QParamSensor::getMaskFromTempMode(mode));
    }
    values.shownTempModes = tempMasks(shown);

    // Only modes that have a box are asked about, which keeps the loaded set equal to what the
    // form can tick.
    values.shownRegulModes.clear();
    for (const MyTemperatureSensorRegulModeBox& box : getRegulModeBoxes(param->getSupportedRegulMode())) {
        if (param->hasModeRegulDisplayed(box.mode))
            values.shownRegulModes.insert(box.mode);
    }
    return values;
}

MyTemperatureSensorSettingsValues
MyTemperatureSensorSettings::getShownInForm(const MyTemperatureSensorSettingsValues& values)
{
    MyTemperatureSensorSettingsValues shown = values;
    // The pointers refer to the local copy, so the caller's values stay as they are.
    for (double* limit : {&shown.adjustment, &shown.hysteresis, &shown.heatingMax, &shown.heatingMin,
                          &shown.coolingMax, &shown.coolingMin})
        *limit = shownInBox(*limit, -20.0, 100.0);
    for (double* temperature : {&shown.absenceHeating, &shown.absenceCooling, &shown.frost})
        *temperature = shownInBox(*temperature, 0.0, 100.0);
    // The lower bound matters for small steps: 0.04 rounds to 0.0 and is then raised to 0.1.
    shown.increment = shownInBox(shown.increment, 0.1, 100.0);
    return shown;
}

MyTemperatureSensorSettingsValues
MyTemperatureSensorSettings::keepUntouched(const MyTemperatureSensorSettingsValues& form,
                                           const MyTemperatureSensorSettingsValues& loaded)
{
    // The comparison needs the loaded values as the boxes displayed them. With a loaded heating
    // maximum of 28.46 the box shows 28.5: a form value of 28.5 is put back to 28.46, while 29.0
    // is kept as the user's change.
    const MyTemperatureSensorSettingsValues shown = getShownInForm(loaded);
    // Starting from the form takes over the midnight flag and both sets of shown modes as edited;
    // only the ten numbers can lose precision in a box.
    MyTemperatureSensorSettingsValues kept = form;
    keepNumber(kept.adjustment, shown.adjustment, loaded.adjustment);
    keepNumber(kept.hysteresis, shown.hysteresis, loaded.hysteresis);
    keepNumber(kept.absenceHeating, shown.absenceHeating, loaded.absenceHeating);
    keepNumber(kept.absenceCooling, shown.absenceCooling, loaded.absenceCooling);
    keepNumber(kept.frost, shown.frost, loaded.frost);
    keepNumber(kept.heatingMax, shown.heatingMax, loaded.heatingMax);
    keepNumber(kept.heatingMin, shown.heatingMin, loaded.heatingMin);
    keepNumber(kept.coolingMax, shown.coolingMax, loaded.coolingMax);
    keepNumber(kept.coolingMin, shown.coolingMin, loaded.coolingMin);
    keepNumber(kept.increment, shown.increment, loaded.increment);
    return kept;
}

QParamSensor::ConfigModeTempMasks
MyTemperatureSensorSettings::getHiddenModeTempOnSave(QParamSensor::ConfigModeTempMasks shown)
{
    // Masking first keeps the result within 0 to 15 whatever higher bits are passed in. Shown bits
    // 0101 give hidden bits 1010, that is 10.
    return tempMasks((quint32(shown) & TempModeBits) ^ TempModeBits);
}

QParamSensor::ConfigModeTempMasks
MyTemperatureSensorSettings::getHiddenModeTempOnCopy(QParamSensor::ConfigModeTempMasks shown)
{
    // The complement also sets each bit above the four modes. Shown bits 0101 give -6 here, where
    // saving gives 10; the low four bits agree, which is why saveModeTemp() compares only those.
    return tempMasks(~(quint32(shown) & TempModeBits));
}

QParamSensor::ConfigModeRegulMasks
MyTemperatureSensorSettings::getHiddenModeRegul(const QSet<MyZvEnum::ModeRegulation>& supported,
                                                const QSet<MyZvEnum::ModeRegulation>& shown)
{
    // Every mode with a bit has a display rank of its own, so each supported
    // mode with a bit has its box.
    QSet<MyZvEnum::ModeRegulation> ticked = supported;
    // intersect() changes the set it is called on, hence the copy. The complement marks as hidden
    // each mode that is unticked or unsupported, along with the bits that belong to no mode.
    return regulMasks(~regulBits(ticked.intersect(shown)));
}

void MyTemperatureSensorSettings::saveParam(const MyTemperatureSensorSettingsValues& values, QTempIo& sensor,
                                            MyParamGlobal& globals)
{
    if (QParamSensor* param = sensor.getParamSensor()) {
        param->setCompensation(values.adjustment);
        param->setHysterese(values.hysteresis);
    }
    // These belong to the project, so they are written even when the sensor has no parameters, and
    // they apply to more than the sensor being edited.
    globals.setTempAbsenceHeat(values.absenceHeating);
    globals.setTempAbsenceCool(values.absenceCooling);
    globals.setTempFrost(values.frost);
}

void MyTemperatureSensorSettings::saveSetpointAdjust(const MyTemperatureSensorSettingsValues& values,
                                                     QTempIo& sensor, MyParamGlobal& globals)
{
    QParamSensor* param = sensor.getParamSensor();
    if (!param)
        return;
    writeLimits(values, *param);

    // The increment is kept in single precision; one that reads as loaded
    // (the default step included, when the sensor had none) is left as stored,
    // and so is the project's default step.
    const float loaded = sensor.getSetPointIncrement() > 0.0f ? sensor.getSetPointIncrement()
                                                              : float(globals.getDefautIncStep());
    // Both sides must be single precision: a double 0.1 never equals a float 0.1, so comparing
    // without narrowing would report a change on an untouched form.
    const float increment = float(values.increment);
    // Decided once, before the sensor is written, because the default step below depends on the
    // same answer. With no increment of its own and a project default of 0.5, a form value of 0.5
    // counts as unchanged and the sensor keeps following the default; 1.0 is stored in the sensor.
    const bool incrementChanged = increment != loaded;
    if (incrementChanged)
        sensor.setSetPointIncrement(increment);
    param->setReturnToProfileAtMidnight(values.profileAtMidnight);
    // A new default also changes what load() shows for each other sensor whose own increment is 0
    // or less.
    if (incrementChanged && sensor.getTypeModuleOfParent() != QBaseModuleDefs::MODBUS_HVAC)
        globals.setDefautIncStep(double(increment));
}

void MyTemperatureSensorSettings::saveModeTemp(const MyTemperatureSensorSettingsValues& values, QTempIo& sensor)
{
    QParamSensor* param = sensor.getParamSensor();
    if (!param)
        return;
    const TempMasks hidden = getHiddenModeTempOnSave(values.shownTempModes);
    // A mask of -16, as written by a copy with all four modes shown, has four low bits of 0 and
    // matches a hidden mask of 0, so it stays -16. Once a mode differs, the whole mask is replaced
    // and the higher bits become 0.
    if ((quint32(param->getHideModeTemp()) & TempModeBits) != quint32(hidden))
        param->setHideModeTemp(hidden);
}

void MyTemperatureSensorSettings::saveModeRegul(const MyTemperatureSensorSettingsValues& values, QTempIo& sensor)
{
    QParamSensor* param = sensor.getParamSensor();
    if (!param)
        return;
    const QSet<MyZvEnum::ModeRegulation>& supported = param->getSupportedRegulMode();
    const RegulMasks hidden = getHiddenModeRegul(supported, values.shownRegulModes);
    // The form only shows the supported modes: bits of the others stay as
    // stored unless a shown mode changes.
    const quint32 governed = regulBits(supported);
    // Both masks are cut down to the supported bits because the new one has all others set;
    // comparing them whole would find a difference on an untouched form. When a supported mode
    // does differ, the full mask is stored, and the unsupported modes become hidden with it.
    if ((quint32(param->getHideModeRegul()) & governed) != (quint32(hidden) & governed))
        param->setHideModeRegul(hidden);
}

void MyTemperatureSensorSettings::copySetpointAdjust(const MyTemperatureSensorSettingsValues& values,
                                                     MyObxManager& project)
{
    copySetpointAdjustInto(values, project);
    // Called once after the loop, not per sensor, and also when no sensor was written.
    project.setModified(true);
}

void MyTemperatureSensorSettings::copyModeTemp(const MyTemperatureSensorSettingsValues& values,
                                               MyObxManager& project)
{
    copyModeTempInto(values, project);
    project.setModified(true);
}

void MyTemperatureSensorSettings::copyModeRegul(const MyTemperatureSensorSettingsValues& values,
                                                const QTempIo& edited, MyObxManager& project)
{
    copyModeRegulInto(values, edited, project);
    project.setModified(true);
}

void MyTemperatureSensorSettings::copyAll(const MyTemperatureSensorSettingsValues& values, const QTempIo& edited,
                                          MyObxManager& project)
{
    // Uses the internal helpers, not the three public copy functions, as each of those would mark
    // the project modified on its own.
    copySetpointAdjustInto(values, project);
    copyModeTempInto(values, project);
    copyModeRegulInto(values, edited, project);
    project.setModified(true);
}

QStringList MyTemperatureSensorSettings::getSlaveTexts(const QTempIo& sensor, const MyObxManager& project)
{
    QStringList texts;
    for (const MyTempIoSlave& slave : sensor.getDependenciesListConst()) {
        const QTempIo* io = slave.getSlaveTempIo();
        // A slave without a direct pointer is looked up by its extended address. The type is
        // checked before the cast, so an address that belongs to another kind of I/O is treated
        // like one that was not found.
        if (!io) {
            MyZvIoObject* found = project.getZvIoObjectFromExtendedAddress(slave.getSlaveTempIoExtAddr());
            io = found && found->getZvIoObjType() == QBaseIoDefs::TypeTempIo ? dynamic_cast<QTempIo*>(found)
                                                                            : nullptr;
        }
        // The fallback pads the address to 16 hexadecimal digits, so 0x1A reads
        // 0x000000000000001a.
        texts.append(io ? io->getNameWithAddress(false, false, false)
                        : QStringLiteral("0x%1").arg(slave.getSlaveTempIoExtAddr(), 16, 16, QLatin1Char('0')));
    }
    return texts;
}

void MyTemperatureSensorSettings::removeAllSlaves(QTempIo& sensor, MyObxManager& project)
{
    // Returning early keeps a project from being marked modified when there is nothing to remove.
    if (sensor.getDependenciesListConst().isEmpty())
        return;
    sensor.getDependenciesList().clear();
    project.setModified(true);
}
