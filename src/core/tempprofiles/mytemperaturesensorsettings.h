#pragma once

#include "core/foundation/myzvenum.h"
#include "core/params/qparamsensor.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class MyObxManager;
class MyParamGlobal;
class QTempIo;

// What the settings tabs of a temperature sensor window edit, with the form's
// defaults. Temperatures in °C.
struct MyTemperatureSensorSettingsValues
{
    double adjustment = 0.0;        // sensor's temperature compensation
    double hysteresis = 0.5;        // sensor's hysteresis
    double absenceHeating = 12.0;   // project-wide absence temperature, heating
    double absenceCooling = 30.0;   // project-wide absence temperature, cooling
    double frost = 5.0;             // project-wide frost-protection temperature
    double heatingMax = 30.0;       // sensor's highest heating set point
    double heatingMin = 10.0;       // sensor's lowest heating set point
    double coolingMax = 40.0;       // sensor's highest cooling set point
    double coolingMin = 20.0;       // sensor's lowest cooling set point
    double increment = 0.1;         // sensor's set-point increment
    bool profileAtMidnight = false; // back to the profile's set point at midnight
    // Bits (QParamSensor::ConfigModeTempMask) of the ticked, i.e. shown,
    // temperature-mode boxes; all four by default.
    QParamSensor::ConfigModeTempMasks shownTempModes = QParamSensor::ConfigModeTempMasks(0x0F);
    // Regulation modes whose box is ticked (shown); modes without a box are ignored.
    QSet<MyZvEnum::ModeRegulation> shownRegulModes;

    bool operator==(const MyTemperatureSensorSettingsValues& other) const;
    bool operator!=(const MyTemperatureSensorSettingsValues& other) const { return !(*this == other); }
};

// One regulation-mode check box of the "Disp. regul. mode" grid.
struct MyTemperatureSensorRegulModeBox
{
    MyZvEnum::ModeRegulation mode = MyZvEnum::ModeRegulUnkown; // the mode it shows or hides
    int row = 0;          // grid row: display rank / 2
    int column = 0;       // grid column: display rank % 2
    QString objectName;   // getCheckBoxRegulModeObjName(mode)
    QString text;         // MyZvEnum::getModeRegulString(mode)
};

// The settings of one temperature sensor apart from its week, without widgets:
// how the window's tabs are filled from the sensor and the project, written
// back on save, spread by "Copy settings", and the slave list. Saving writes a
// value only when it differs from what the sensor or project holds in the
// precision it is stored, so an untouched window writes back the same bytes.
class MyTemperatureSensorSettings
{
public:
    // Display rank of a regulation mode: Heating 1, Cooling 2, Mixed 3,
    // Auto HVAC 4, Dry 5, Fan 6, Off 7; any other value -1.
    static int getModeRegulDisplayPriority(MyZvEnum::ModeRegulation mode);
    // "dynCb" followed by the mode's text with every space removed.
    static QString getCheckBoxRegulModeObjName(MyZvEnum::ModeRegulation mode);
    // The boxes of a supported set in display order (rank k at row k/2,
    // column k%2); of two modes with one rank the later, by value, stays.
    static QList<MyTemperatureSensorRegulModeBox> getRegulModeBoxes(const QSet<MyZvEnum::ModeRegulation>& supported);

    // The form's values for a sensor and the project's global parameters. An
    // increment of 0 or less shows the project's default step, with the warning
    // " setpoint increment take from global param".
    static MyTemperatureSensorSettingsValues load(const QTempIo& sensor, const MyParamGlobal& globals);

    // The values as the form's spin boxes show them: one decimal, within
    // -20.0 to 100.0 (adjustment, hysteresis, limits), 0.0 to 100.0 (absence
    // and frost) or 0.1 to 100.0 (increment).
    static MyTemperatureSensorSettingsValues getShownInForm(const MyTemperatureSensorSettingsValues& values);
    // The form's values with each number the user left as shown put back as
    // loaded, so a value the boxes cannot show exactly is saved unchanged.
    static MyTemperatureSensorSettingsValues keepUntouched(const MyTemperatureSensorSettingsValues& form,
                                                           const MyTemperatureSensorSettingsValues& loaded);

    // Hidden temperature-mode mask saved for the shown bits: shown XOR 15.
    static QParamSensor::ConfigModeTempMasks getHiddenModeTempOnSave(QParamSensor::ConfigModeTempMasks shown);
    // Hidden temperature-mode mask "Copy temperature modes" writes: ~shown (all
    // four shown gives -16).
    static QParamSensor::ConfigModeTempMasks getHiddenModeTempOnCopy(QParamSensor::ConfigModeTempMasks shown);
    // Hidden regulation-mode mask: the complement of the bits of the shown
    // modes that are supported; an empty supported set gives -1.
    static QParamSensor::ConfigModeRegulMasks getHiddenModeRegul(const QSet<MyZvEnum::ModeRegulation>& supported,
                                                                const QSet<MyZvEnum::ModeRegulation>& shown);

    // "Settings": compensation and hysteresis into the sensor, the absence and
    // frost temperatures into the project's global parameters.
    static void saveParam(const MyTemperatureSensorSettingsValues& values, QTempIo& sensor, MyParamGlobal& globals);
    // "Setpoint adjustment": heating max, min, cooling max, min, the increment
    // (single precision), the midnight flag; the increment also becomes the
    // project's default step unless the sensor's module is of type 243. An
    // increment equal to the loaded one in single precision writes nothing.
    static void saveSetpointAdjust(const MyTemperatureSensorSettingsValues& values, QTempIo& sensor,
                                   MyParamGlobal& globals);
    // "Disp. temp. mode": the hidden mask becomes shown XOR 15, unless the four
    // mode bits already read so (higher bits are then kept).
    static void saveModeTemp(const MyTemperatureSensorSettingsValues& values, QTempIo& sensor);
    // "Disp. regul. mode": the hidden mask becomes getHiddenModeRegul(), unless
    // the bits of the supported modes already read so (a sensor without a
    // supported mode thus keeps its stored mask).
    static void saveModeRegul(const MyTemperatureSensorSettingsValues& values, QTempIo& sensor);

    // "Copy settings": each writes into every temperature sensor of the project
    // (the edited one included) and emits the project's modified(true) once.
    // Limits and increment; not the midnight flag nor the default step.
    static void copySetpointAdjust(const MyTemperatureSensorSettingsValues& values, MyObxManager& project);
    // Hidden temperature-mode mask getHiddenModeTempOnCopy().
    static void copyModeTemp(const MyTemperatureSensorSettingsValues& values, MyObxManager& project);
    // Hidden regulation-mode mask from the edited sensor's supported set and
    // the shown modes, whatever each sensor supports.
    static void copyModeRegul(const MyTemperatureSensorSettingsValues& values, const QTempIo& edited,
                              MyObxManager& project);
    // The three above in that order, modified(true) once in total.
    static void copyAll(const MyTemperatureSensorSettingsValues& values, const QTempIo& edited,
                        MyObxManager& project);

    // One text per slave, in list order: the slave's name and address
    // (getNameWithAddress(false, false, false)); an entry whose sensor is not
    // in the project shows its extended address as "0x…". Empty without slaves.
    static QStringList getSlaveTexts(const QTempIo& sensor, const MyObxManager& project);
    // Empties the sensor's slave list and emits modified(true) once; nothing
    // when it has no slave.
    static void removeAllSlaves(QTempIo& sensor, MyObxManager& project);
};
