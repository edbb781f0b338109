/*
 * Checks how a sensor's settings travel between the project, a plain values struct and the form,
 * and what ends up stored. load() fills the values from the sensor and the global parameters,
 * getShownInForm() limits them to what the boxes can hold, keepUntouched() puts loaded values back
 * where nothing was typed, and the save and copy functions write to one sensor or to all of them.
 * Two rules run through the tests: saving untouched settings must not alter a byte of the saved
 * project, and marking the project modified belongs to the copies and the slave removal, not to
 * the saves. Stored state is mostly compared as compact strings.
 */
#include "core/obx/myobxfilereader.h"
#include "core/params/myparamglobal.h"
#include "core/params/qparamsensor.h"
#include "core/tempprofiles/myioextractor.h"
#include "core/tempprofiles/mytemperaturesensorsettings.h"
#include "support/testmain.h"
#include "support/testobxproject.h"
#include "support/testtempsensors.h"

#include <QSignalSpy>
#include <QtTest>

using namespace TestTempSensors;

namespace SensorSettingsTest {

using Mode = MyZvEnum::ModeRegulation;
using Settings = MyTemperatureSensorSettings;
using Values = MyTemperatureSensorSettingsValues;

// A set drops order and duplicates. Numbers are cast unchecked, so rows can use 4 and 9 as modes
// that do not exist.
QSet<Mode> modesOf(const QList<int>& numbers)
{
    QSet<Mode> modes;
    for (const int number : numbers)
        modes.insert(static_cast<Mode>(number));
    return modes;
}

QList<int> numbersOf(const QSet<Mode>& modes)
{
    QList<int> numbers;
    for (const Mode mode : modes)
        numbers.append(int(mode));
    // QSet iterates in no defined order; without sorting, the comparison with a row's list would
    // depend on hashing.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// QFlags accepts a plain int only by way of QFlag. Bits without a named flag survive, so -16 can
// be stored and read back as -16.
QParamSensor::ConfigModeTempMasks tempMask(int bits)
{
    return QParamSensor::ConfigModeTempMasks(QFlag(bits));
}

QParamSensor::ConfigModeRegulMasks regulMask(int bits)
{
    return QParamSensor::ConfigModeRegulMasks(QFlag(bits));
}

// "Heating@0,0:dynCbHeating Cooling@0,1:dynCbCooling": boxes as text@row,column:name.
QString boxesOf(const QList<MyTemperatureSensorRegulModeBox>& boxes)
{
    QStringList texts;
    // A box without text starts at the @ sign, as in "@0,0:dynCb".
    for (const MyTemperatureSensorRegulModeBox& box : boxes)
        texts.append(QStringLiteral("%1@%2,%3:%4").arg(box.text).arg(box.row).arg(box.column).arg(box.objectName));
    return texts.join(QLatin1Char(' '));
}

// "A:31/11/41/21/0.2/m1/t-16/r-3": what the copies touch in one sensor, as
// heating max/min, cooling max/min, increment, midnight flag, hidden
// temperature and regulation masks; sensors in project order.
QString copiedOf(const Installation& install)
{
    QStringList texts;
    for (QTempIo* sensor : install.order) {
        const QParamSensor* param = sensor->getParamSensorConst();
        // Printing shortens the float nearest 0.2 to "0.2", so this text cannot tell single from
        // double precision; copies() checks that separately. Masks are printed as signed ints,
        // which is why complements show up as negative numbers.
        texts.append(QStringLiteral("%1:%2/%3/%4/%5/%6/m%7/t%8/r%9")
                         .arg(sensor->getIoName())
                         .arg(param->getMaxTempHeat())
                         .arg(param->getMinTempHeat())
                         .arg(param->getMaxTempCool())
                         .arg(param->getMinTempCool())
                         .arg(double(sensor->getSetPointIncrement()))
                         .arg(int(param->getReturnToProfileAtMidnight()))
                         .arg(int(param->getHideModeTemp()))
                         .arg(int(param->getHideModeRegul())));
    }
    return texts.join(QLatin1Char(' '));
}

// Three sensors A, B (module 1) and C (module 2) with settings of their own:
// A supports heating and cooling, B every mode, C none.
struct SettingsRig : Installation
{
    SettingsRig()
    {
        sensors.value(QStringLiteral("A"))->getParamSensor()->setSupportedRegulMode(modesOf({1, 2}));
        sensors.value(QStringLiteral("B"))->getParamSensor()->setSupportedRegulMode(modesOf({0, 1, 2, 3, 5, 6, 7}));
        sensors.value(QStringLiteral("C"))->getParamSensor()->setSupportedRegulMode({});
        for (QTempIo* sensor : order) {
            // Both masks start at values that no copy in the tables produces (5 and 64), so a mask
            // that was not written can be told from one that was.
            sensor->getParamSensor()->setHideModeTemp(tempMask(0x05));
            sensor->getParamSensor()->setHideModeRegul(regulMask(0x40));
        }
        // Clears what the set-up may have left, so copies() can take isModified() as the effect of
        // the copy.
        project->setModified(false);
    }
    MyParamGlobal& globals() { return project->getParamGlobal(); }
};

// Empty when both saves are the same bytes; otherwise the first line that
// differs.
QString firstDifference(const QByteArray& before, const QByteArray& after)
{
    if (before == after)
        return QString();
    const QList<QByteArray> left = before.split('\n');
    const QList<QByteArray> right = after.split('\n');
    // Runs to the longer side. value() returns an empty array past the end, so surplus lines are
    // reported against an empty one instead of reading out of range.
    for (int line = 0; line < qMax(left.size(), right.size()); ++line) {
        if (left.value(line) != right.value(line))
            return QStringLiteral("line %1: %2 became %3")
                .arg(line + 1)
                .arg(QString::fromLatin1(left.value(line).trimmed()), QString::fromLatin1(right.value(line).trimmed()));
    }
    // Reached when one save merely ends in an additional line feed: split() then yields a last
    // empty piece, which equals the empty array value() gives for the shorter side.
    return QStringLiteral("same lines, other bytes");
}

// Every save, in the window's order.
void saveAll(const Values& values, QTempIo& sensor, MyParamGlobal& globals)
{
    // The first two saves need the globals because the absence and frost temperatures and the
    // default step live there; the last two write to the sensor alone.
    Settings::saveParam(values, sensor, globals);
    Settings::saveSetpointAdjust(values, sensor, globals);
    Settings::saveModeTemp(values, sensor);
    Settings::saveModeRegul(values, sensor);
}

} // namespace SensorSettingsTest

using namespace SensorSettingsTest;

// A test with a _data function runs once per row, and tests that need sensors build their own
// project in the body, so rows do not depend on each other or on their order.
class TestMyTemperatureSensorSettings : public QObject
{
    Q_OBJECT

private slots:
    void formDefaults();
    void regulModeNames_data();
    void regulModeNames();
    void regulModeBoxes_data();
    void regulModeBoxes();
    void load_data();
    void load();
    void saveParam();
    void saveSetpointAdjust_data();
    void saveSetpointAdjust();
    void saveModeTemp_data();
    void saveModeTemp();
    void saveModeRegul_data();
    void saveModeRegul();
    void copies_data();
    void copies();
    void slaveTexts();
    void removeAllSlaves_data();
    void removeAllSlaves();
    void formRounding_data();
    void formRounding();
    void untouchedSavesKeepBytes_data();
    void untouchedSavesKeepBytes();
    void copiesSurviveSaveAndOpen();
    void untouchedSavesKeepGeneratedProject_data();
    void untouchedSavesKeepGeneratedProject();
};

// Later tests set just the fields they care about and rely on these defaults for the rest, so a
// changed default also shifts their results.
void TestMyTemperatureSensorSettings::formDefaults()
{
    const Values values;
    QCOMPARE(values.adjustment, 0.0);
    QCOMPARE(values.hysteresis, 0.5);
    QCOMPARE(values.absenceHeating, 12.0);
    QCOMPARE(values.absenceCooling, 30.0);
    QCOMPARE(values.frost, 5.0);
    QCOMPARE(values.heatingMax, 30.0);
    QCOMPARE(values.heatingMin, 10.0);
    QCOMPARE(values.coolingMax, 40.0);
    QCOMPARE(values.coolingMin, 20.0);
    QCOMPARE(values.increment, 0.1);
    QCOMPARE(values.profileAtMidnight, false);
    // 15 is 0x01 | 0x02 | 0x04 | 0x08, the four temperature modes. copies() leaves the field alone
    // and therefore expects ~15 = -16.
    QCOMPARE(int(values.shownTempModes), 15);
    QVERIFY(values.shownRegulModes.isEmpty());
}

// The priority is a rank and differs from the mode's number: Off is mode 0 but ranks 7, Auto HVAC
// is mode 5 but ranks 4. Numbers without a mode get rank -1 and the bare prefix as object name.
void TestMyTemperatureSensorSettings::regulModeNames_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("priority");
    QTest::addColumn<QString>("objectName");

    QTest::newRow("Off") << 0 << 7 << "dynCbOff";
    QTest::newRow("Heating") << 1 << 1 << "dynCbHeating";
    QTest::newRow("Cooling") << 2 << 2 << "dynCbCooling";
    QTest::newRow("Mixed") << 3 << 3 << "dynCbMixed";
    QTest::newRow("unknown") << 4 << -1 << "dynCb";
    QTest::newRow("Auto HVAC") << 5 << 4 << "dynCbAutoHVAC";
    QTest::newRow("Dry") << 6 << 5 << "dynCbDry";
    QTest::newRow("Fan") << 7 << 6 << "dynCbFan";
    QTest::newRow("out of range") << 9 << -1 << "dynCb";
}

void TestMyTemperatureSensorSettings::regulModeNames()
{
    QFETCH(int, mode);
    QFETCH(int, priority);
    QFETCH(QString, objectName);
    QCOMPARE(Settings::getModeRegulDisplayPriority(static_cast<Mode>(mode)), priority);
    QCOMPARE(Settings::getCheckBoxRegulModeObjName(static_cast<Mode>(mode)), objectName);
}

// Boxes are sorted by rank and fill a grid of two columns row by row: position i lands in row i /
// 2, column i % 2. With seven modes Off has position 6 and stands alone at 3,0.
void TestMyTemperatureSensorSettings::regulModeBoxes_data()
{
    QTest::addColumn<QList<int>>("supported");
    QTest::addColumn<QString>("boxes");

    QTest::newRow("no supported mode: no box") << QList<int>{} << "";
    QTest::newRow("heating and cooling: Heating left, Cooling right")
        << QList<int>{2, 1} << "Heating@0,0:dynCbHeating Cooling@0,1:dynCbCooling";
    QTest::newRow("every mode: the full grid")
        << QList<int>{0, 1, 2, 3, 5, 6, 7}
        << "Heating@0,0:dynCbHeating Cooling@0,1:dynCbCooling Mixed@1,0:dynCbMixed "
           "Auto HVAC@1,1:dynCbAutoHVAC Dry@2,0:dynCbDry Fan@2,1:dynCbFan Off@3,0:dynCbOff";
    // Modes 5, 7 and 0 have the ranks 4, 6 and 7, so Off comes third, at row 1, column 0. Sorting
    // by value would put it first.
    QTest::newRow("ranks, not values, give the order") << QList<int>{0, 7, 5} << "Auto HVAC@0,0:dynCbAutoHVAC "
                                                                                  "Fan@0,1:dynCbFan Off@1,0:dynCbOff";
    // Rank -1 sorts ahead of Heating's 1, so the box without text takes the left column and moves
    // Heating to the right.
    QTest::newRow("the unknown mode ranks first") << QList<int>{4, 1} << "@0,0:dynCb Heating@0,1:dynCbHeating";
    // Modes 9 and 4 both rank -1 and share a single box; Cooling therefore has position 1 and
    // stays in row 0.
    QTest::newRow("two modes of one rank: one box") << QList<int>{9, 4, 2} << "@0,0:dynCb Cooling@0,1:dynCbCooling";
}

void TestMyTemperatureSensorSettings::regulModeBoxes()
{
    QFETCH(QList<int>, supported);
    QFETCH(QString, boxes);
    QCOMPARE(boxesOf(Settings::getRegulModeBoxes(modesOf(supported))), boxes);
}

// The stored masks name hidden modes while the values name shown ones, so the shown columns are
// the inverse of the hidden ones. stored is the sensor's increment, increment is what load() has
// to report for it.
void TestMyTemperatureSensorSettings::load_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("increment");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<int>("hiddenTemp");
    QTest::addColumn<int>("shownTemp");
    QTest::addColumn<QList<int>>("supported");
    QTest::addColumn<int>("hiddenRegul");
    QTest::addColumn<QList<int>>("shownRegul");

    // The default step is 0.5 throughout.
    QTest::newRow("everything shown") << 0.2 << double(0.2f) << false << 0 << 15 << QList<int>{1, 2} << 0
                                      << QList<int>{1, 2};
    // A step of 0 cannot be used, so load() reports the global default and warns. The sensor's own
    // 0 is not replaced by loading.
    QTest::newRow("increment 0 falls back to the default step")
        << 0.0 << 0.5 << true << 0 << 15 << QList<int>{} << 0 << QList<int>{};
    QTest::newRow("negative increment falls back too")
        << -1.0 << 0.5 << true << 0 << 15 << QList<int>{} << 0 << QList<int>{};
    // 0x0A is 0x02 | 0x08; taking these from 15 leaves 0x05.
    QTest::newRow("comfort and frost hidden") << 1.0 << 1.0 << false << 0x0A << 0x05 << QList<int>{} << 0
                                              << QList<int>{};
    // In -16 the low four bits are clear, so nothing is hidden and 15 is shown. The set bits above
    // them come from a copy, which stores a plain complement.
    QTest::newRow("after a copy of all four: higher bits ignored")
        << 0.5 << 0.5 << false << -16 << 15 << QList<int>{} << 0 << QList<int>{};
    // Bit 0x02 hides Heating. Bit 0x08 belongs to none of the supported modes 1, 2 and 7, so it
    // takes nothing away.
    QTest::newRow("heating hidden, an unsupported mode's bit set")
        << 0.5 << 0.5 << false << 0 << 15 << QList<int>{1, 2, 7} << (0x02 | 0x08) << QList<int>{2, 7};
    // -1 has each mode's bit set, so nothing of the supported set remains.
    QTest::newRow("every regulation mode hidden") << 0.5 << 0.5 << false << 0 << 15
                                                  << QList<int>{0, 1, 2, 3, 5, 6, 7} << -1 << QList<int>{};
}

// The temperatures and the midnight flag are stored with values unlike the struct's defaults, so a
// field that load() leaves out shows up as its default.
void TestMyTemperatureSensorSettings::load()
{
    QFETCH(double, stored);
    QFETCH(double, increment);
    QFETCH(bool, warned);
    QFETCH(int, hiddenTemp);
    QFETCH(int, shownTemp);
    QFETCH(QList<int>, supported);
    QFETCH(int, hiddenRegul);
    QFETCH(QList<int>, shownRegul);

    Installation install(1);
    QTempIo* sensor = install[QStringLiteral("A")];
    QParamSensor* param = sensor->getParamSensor();
    param->setCompensation(-1.5);
    param->setHysterese(0.8);
    param->setMaxTempHeat(28.0);
    param->setMinTempHeat(8.5);
    param->setMaxTempCool(35.0);
    param->setMinTempCool(18.0);
    param->setSetPointIncrement(stored);
    param->setReturnToProfileAtMidnight(true);
    param->setHideModeTemp(tempMask(hiddenTemp));
    param->setSupportedRegulMode(modesOf(supported));
    param->setHideModeRegul(regulMask(hiddenRegul));
    MyParamGlobal& globals = install.project->getParamGlobal();
    globals.setTempAbsenceHeat(14.0);
    globals.setTempAbsenceCool(28.0);
    globals.setTempFrost(6.5);
    globals.setDefautIncStep(0.5);

    // Has to be announced before load() runs. Qt Test fails a function whose announced message
    // never arrives, so this also demands the warning; the text must match exactly, leading blank
    // included.
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, " setpoint increment take from global param");
    const Values values = Settings::load(*sensor, globals);
    QCOMPARE(values.adjustment, -1.5);
    QCOMPARE(values.hysteresis, 0.8);
    QCOMPARE(values.absenceHeating, 14.0);
    QCOMPARE(values.absenceCooling, 28.0);
    QCOMPARE(values.frost, 6.5);
    QCOMPARE(values.heatingMax, 28.0);
    QCOMPARE(values.heatingMin, 8.5);
    QCOMPARE(values.coolingMax, 35.0);
    QCOMPARE(values.coolingMin, 18.0);
    // load() reads the increment in single precision, so the row with 0.2 expects double(0.2f).
    // The two differ by about 1.5e-8 relative, far more than the tolerance QCOMPARE allows for
    // doubles. 0.5 and 1.0 are exact in both.
    QCOMPARE(values.increment, increment);
    QCOMPARE(values.profileAtMidnight, true);
    QCOMPARE(int(values.shownTempModes), shownTemp);
    QCOMPARE(numbersOf(values.shownRegulModes), shownRegul);
    // Neither the setters above, called on the parameter objects, nor load() may mark the project.
    QVERIFY(!install.project->isModified());
}

void TestMyTemperatureSensorSettings::saveParam()
{
    SettingsRig rig;
    QSignalSpy modified(rig.project.get(), &MyObxManager::modified);
    Values values;
    // Just the fields of this save are set; limits and increment are the business of
    // saveSetpointAdjust().
    values.adjustment = -2.5;
    values.hysteresis = 1.5;
    values.absenceHeating = 0.0;
    values.absenceCooling = 100.0;
    values.frost = 7.5;
    Settings::saveParam(values, *rig[QStringLiteral("A")], rig.globals());

    const QParamSensor* a = rig[QStringLiteral("A")]->getParamSensorConst();
    QCOMPARE(a->getCompensation(), -2.5);
    QCOMPARE(a->getHysterese(), 1.5);
    // B keeps its own values: adjustment and hysteresis belong to one sensor, unlike the
    // temperatures checked next.
    QCOMPARE(rig[QStringLiteral("B")]->getParamSensorConst()->getCompensation(), 0.0);
    QCOMPARE(rig[QStringLiteral("B")]->getParamSensorConst()->getHysterese(), 0.5);
    // The absence and frost temperatures are the installation's: every other
    // sensor's window shows them.
    const Values other = Settings::load(*rig[QStringLiteral("C")], rig.globals());
    QCOMPARE(other.absenceHeating, 0.0);
    QCOMPARE(other.absenceCooling, 100.0);
    QCOMPARE(other.frost, 7.5);
    // saveParam() is not given the project, so marking it modified is left to the caller.
    QCOMPARE(modified.count(), 0);
}

// Type 243 is the Modbus HVAC module, whose increment stays its own; a sensor on type 19 also
// passes a changed increment on as the global default step. The last two columns hold the stored
// state after the save.
void TestMyTemperatureSensorSettings::saveSetpointAdjust_data()
{
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("increment");
    QTest::addColumn<double>("sensorIncrement");
    QTest::addColumn<double>("defaultStep");

    // The default step is 0.5 before each row.
    QTest::newRow("a sensor sets the default step") << 19 << 0.5 << 0.2 << double(0.2f) << double(0.2f);
    QTest::newRow("a Modbus HVAC sensor keeps the default step") << 243 << 0.5 << 0.2 << double(0.2f) << 0.5;
    // The change counts, not the value: 1.0 saved over 1.0 does not reach the default step, which
    // stays 0.5.
    QTest::newRow("an unchanged increment leaves both") << 19 << 1.0 << 1.0 << 1.0 << 0.5;
    // load() hands out 0.3 as a float, which is about 0.30000001 as a double. Compared in double
    // precision it would look edited, and an untouched save would overwrite both the sensor and
    // the default step.
    QTest::newRow("unchanged in single precision leaves both") << 19 << 0.3 << double(0.3f) << 0.3 << 0.5;
    // For a stored 0, load() shows the default step 0.5. The same 0.5 coming back counts as
    // untouched, so the sensor keeps 0 and goes on following the default.
    QTest::newRow("no increment and the default step shown: kept") << 19 << 0.0 << 0.5 << 0.0 << 0.5;
    // 0.3 differs from the 0.5 that was shown, so it is stored and becomes the default step as
    // well.
    QTest::newRow("no increment, another typed") << 19 << 0.0 << 0.3 << double(0.3f) << double(0.3f);
    QTest::newRow("Modbus HVAC without increment, another typed") << 243 << 0.0 << 0.3 << double(0.3f) << 0.5;
}

void TestMyTemperatureSensorSettings::saveSetpointAdjust()
{
    QFETCH(int, moduleType);
    QFETCH(double, stored);
    QFETCH(double, increment);
    QFETCH(double, sensorIncrement);
    QFETCH(double, defaultStep);

    // Starts without sensors, so S and T, added below on a module of the row's type, are the only
    // ones.
    Installation install(0);
    SensorModule* module = new SensorModule(quint16(moduleType), 0x200);
    install.project->addModule(module);
    QTempIo* sensor = install.sensor(module, QStringLiteral("S"));
    // T shares the module with S and is never saved; it shows whether a save spills over to a
    // neighbour.
    install.sensor(module, QStringLiteral("T"));
    sensor->getParamSensor()->setSetPointIncrement(stored);
    install.project->getParamGlobal().setDefautIncStep(0.5);
    QSignalSpy modified(install.project.get(), &MyObxManager::modified);

    Values values;
    values.heatingMax = 31.0;
    values.heatingMin = 11.0;
    values.coolingMax = 41.0;
    values.coolingMin = 21.0;
    values.increment = increment;
    values.profileAtMidnight = true;
    Settings::saveSetpointAdjust(values, *sensor, install.project->getParamGlobal());

    const QParamSensor* param = sensor->getParamSensorConst();
    QCOMPARE(param->getMaxTempHeat(), 31.0);
    QCOMPARE(param->getMinTempHeat(), 11.0);
    QCOMPARE(param->getMaxTempCool(), 41.0);
    QCOMPARE(param->getMinTempCool(), 21.0);
    QCOMPARE(param->getSetPointIncrement(), sensorIncrement);
    QCOMPARE(param->getReturnToProfileAtMidnight(), true);
    QCOMPARE(install.project->getParamGlobalConst().getDefautIncStep(), defaultStep);
    // section() from field 1 on drops S and leaves T, which must still have its initial settings.
    QCOMPARE(copiedOf(install).section(QLatin1Char(' '), 1), QStringLiteral("T:30/10/40/20/0.5/m1/t0/r0"));
    QCOMPARE(modified.count(), 0);
}

// A changed choice is saved as the complement within four bits, shown ^ 15. If the stored mask
// already shows the same modes, it is not written at all.
void TestMyTemperatureSensorSettings::saveModeTemp_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("hidden");

    QTest::newRow("all four shown save 0") << 0x05 << 15 << 0;
    QTest::newRow("none shown saves 15") << 0 << 0 << 15;
    QTest::newRow("automatic and frost shown") << 0 << (0x01 | 0x08) << (0x02 | 0x04);
    // -16 shows 15 and 0x0E differs from that, so the mask becomes 0x0E ^ 15 = 0x01 and loses its
    // upper bits.
    QTest::newRow("a change clears the higher bits") << -16 << 0x0E << 0x01;
    // Writing 0 here would show the same four modes but alter the saved bytes, hence the stored
    // -16 stays.
    QTest::newRow("unchanged after a copy: the higher bits stay") << -16 << 15 << -16;
    QTest::newRow("unchanged: stored kept") << 0x0A << 0x05 << 0x0A;
}

void TestMyTemperatureSensorSettings::saveModeTemp()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    QFETCH(int, hidden);

    Installation install(1);
    QTempIo* sensor = install[QStringLiteral("A")];
    sensor->getParamSensor()->setHideModeTemp(tempMask(stored));
    Values values;
    values.shownTempModes = tempMask(shown);
    Settings::saveModeTemp(values, *sensor);
    QCOMPARE(int(sensor->getParamSensorConst()->getHideModeTemp()), hidden);
    // The helper knows nothing of the stored mask: for -16 with 15 shown it returns 0, while
    // saveModeTemp() keeps -16.
    QCOMPARE(int(Settings::getHiddenModeTempOnSave(tempMask(shown))), shown ^ 15);
}

// The computed mask is -1 with a bit cleared for each mode that is both supported and shown:
// Heating is 0x02 and Cooling 0x04, so Heating alone gives ~0x02 = -3 and both give ~0x06 = -7.
// hidden is what the sensor ends up with, which is the stored mask if the shown set did not
// change.
void TestMyTemperatureSensorSettings::saveModeRegul_data()
{
    QTest::addColumn<QList<int>>("supported");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<int>("computed");
    QTest::addColumn<int>("hidden");

    QTest::newRow("heating and cooling, only heating ticked")
        << QList<int>{1, 2} << 0 << QList<int>{1} << -3 << -3;
    QTest::newRow("no supported mode") << QList<int>{} << -1 << QList<int>{} << -1 << -1;
    // Without supported modes the shown set is empty before and after, so the stored 0 is kept
    // although -1 is computed.
    QTest::newRow("no supported mode: the stored mask stays")
        << QList<int>{} << 0 << QList<int>{} << -1 << 0;
    // 0x40 hides neither Heating nor Cooling, so the sensor already shows both and the computed -7
    // is not stored.
    QTest::newRow("both shown as stored: the stored mask stays")
        << QList<int>{1, 2} << 0x40 << QList<int>{1, 2} << -7 << 0x40;
    // 0x04 hides Cooling; ticking it changes the shown set, and the computed mask replaces the
    // stored one.
    QTest::newRow("cooling shown again") << QList<int>{1, 2} << 0x04 << QList<int>{1, 2} << -7 << -7;
    // Cooling's bit stays set because the sensor does not support it. The change that triggers the
    // write is Heating, which 0x02 had hidden.
    QTest::newRow("a ticked mode the sensor lacks counts as hidden")
        << QList<int>{1} << 0x02 << QList<int>{1, 2} << -3 << -3;
    // The seven modes use the bits 0x01 to 0x40, and ~0x7F is -128.
    QTest::newRow("every mode shown") << QList<int>{0, 1, 2, 3, 5, 6, 7} << -1 << QList<int>{0, 1, 2, 3, 5, 6, 7}
                                      << -128 << -128;
    // Mode 4 clears nothing, so the result is the same as for Heating alone.
    QTest::newRow("the unknown mode has no bit") << QList<int>{4, 1} << -1 << QList<int>{4, 1} << -3 << -3;
}

void TestMyTemperatureSensorSettings::saveModeRegul()
{
    QFETCH(QList<int>, supported);
    QFETCH(int, stored);
    QFETCH(QList<int>, shown);
    QFETCH(int, computed);
    QFETCH(int, hidden);

    Installation install(1);
    QTempIo* sensor = install[QStringLiteral("A")];
    sensor->getParamSensor()->setSupportedRegulMode(modesOf(supported));
    sensor->getParamSensor()->setHideModeRegul(regulMask(stored));
    Values values;
    values.shownRegulModes = modesOf(shown);
    // Checked apart from the save, since saveModeRegul() may compute a mask and still keep the
    // stored one.
    QCOMPARE(int(Settings::getHiddenModeRegul(modesOf(supported), modesOf(shown))), computed);
    Settings::saveModeRegul(values, *sensor);
    QCOMPARE(int(sensor->getParamSensorConst()->getHideModeRegul()), hidden);
}

void TestMyTemperatureSensorSettings::copies_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QList<int>>("shownRegul");
    QTest::addColumn<QString>("sensors");

    // Before: every sensor 30/10/40/20, increment 0.5, midnight on, hidden
    // temperature modes 5 and regulation modes 64. The form: 31/11/41/21,
    // increment 0.2, midnight off, all four temperature modes shown.
    QTest::newRow("Copy setpoint adjustment")
        << "setpoint" << "A" << QList<int>{1}
        << "A:31/11/41/21/0.2/m1/t5/r64 B:31/11/41/21/0.2/m1/t5/r64 C:31/11/41/21/0.2/m1/t5/r64";
    // A copy stores the plain complement ~15 = -16, where a save would keep to four bits and store
    // 0.
    QTest::newRow("Copy temperature modes: all four give -16")
        << "temperature" << "B" << QList<int>{1}
        << "A:30/10/40/20/0.5/m1/t-16/r64 B:30/10/40/20/0.5/m1/t-16/r64 C:30/10/40/20/0.5/m1/t-16/r64";
    // A supports modes 1 and 2, so the ticked 7 clears no bit and the mask is ~0x02 = -3. B gets
    // the same mask although it does support 7.
    QTest::newRow("Copy regulation modes: the edited sensor's set, whatever each supports")
        << "regulation" << "A" << QList<int>{1, 7}
        << "A:30/10/40/20/0.5/m1/t5/r-3 B:30/10/40/20/0.5/m1/t5/r-3 C:30/10/40/20/0.5/m1/t5/r-3";
    // C supports nothing, so the ticked Heating has no effect and each sensor gets -1.
    QTest::newRow("Copy regulation modes from a sensor without supported mode")
        << "regulation" << "C" << QList<int>{1}
        << "A:30/10/40/20/0.5/m1/t5/r-1 B:30/10/40/20/0.5/m1/t5/r-1 C:30/10/40/20/0.5/m1/t5/r-1";
    // B supports the ticked modes 0, 2 and 5 with the bits 0x01, 0x04 and 0x10. They add up to 21,
    // and ~21 is -22.
    QTest::newRow("Copy all settings")
        << "all" << "B" << QList<int>{0, 2, 5}
        << "A:31/11/41/21/0.2/m1/t-16/r-22 B:31/11/41/21/0.2/m1/t-16/r-22 C:31/11/41/21/0.2/m1/t-16/r-22";
}

void TestMyTemperatureSensorSettings::copies()
{
    QFETCH(QString, action);
    QFETCH(QString, edited);
    QFETCH(QList<int>, shownRegul);
    QFETCH(QString, sensors);

    SettingsRig rig;
    // Differs from the sensors' 0.5 and the form's 0.2, so a copy that touched the default step
    // would be noticed.
    rig.globals().setDefautIncStep(1.0);
    QSignalSpy modified(rig.project.get(), &MyObxManager::modified);
    Values values;
    values.heatingMax = 31.0;
    values.heatingMin = 11.0;
    values.coolingMax = 41.0;
    values.coolingMin = 21.0;
    values.increment = 0.2;
    // The copies do not carry this flag: the rows expect m1 for each sensor although the form says
    // false.
    values.profileAtMidnight = false;
    // Set so that a copy which took the adjustment along would show in B's compensation, expected
    // to stay 0.0.
    values.adjustment = 3.0;
    values.shownRegulModes = modesOf(shownRegul);
    // Only the regulation copies need the edited sensor, because its supported modes decide which
    // ticks count. The other two work from the values alone.
    const QTempIo& sensor = *rig[edited];
    if (action == QLatin1String("setpoint"))
        Settings::copySetpointAdjust(values, *rig.project);
    else if (action == QLatin1String("temperature"))
        Settings::copyModeTemp(values, *rig.project);
    else if (action == QLatin1String("regulation"))
        Settings::copyModeRegul(values, sensor, *rig.project);
    else
        Settings::copyAll(values, sensor, *rig.project);

    QCOMPARE(copiedOf(rig), sensors);
    // Single precision, as the sensors keep it.
    QCOMPARE(rig[QStringLiteral("C")]->getParamSensorConst()->getSetPointIncrement(),
             action == QLatin1String("setpoint") || action == QLatin1String("all") ? double(0.2f) : 0.5);
    // Neither the default step nor the "Settings" tab travel.
    QCOMPARE(rig.globals().getDefautIncStep(), 1.0);
    QCOMPARE(rig[QStringLiteral("B")]->getParamSensorConst()->getCompensation(), 0.0);
    // One signal per copy, also for copyAll(), which writes three groups of settings to three
    // sensors.
    QCOMPARE(modified.count(), 1);
    QCOMPARE(modified.at(0).at(0).toBool(), true);
    QVERIFY(rig.project->isModified());
}

void TestMyTemperatureSensorSettings::slaveTexts()
{
    Installation install(4);
    QTempIo* master = install[QStringLiteral("A")];
    QCOMPARE(Settings::getSlaveTexts(*master, *install.project), QStringList());

    // C is added before B on purpose: the texts must follow the order of adding, not the project's
    // order.
    master->AddDependSensor(slaveRecord(install[QStringLiteral("C")], true, false, false));
    master->AddDependSensor(slaveRecord(install[QStringLiteral("B")], false, true, false));
    // Known only by its address, as a freshly read entry.
    MyTempIoSlave byAddress;
    byAddress.setSlaveTempIoExtAddr(install[QStringLiteral("D")]->getExtendedAddr());
    master->AddDependSensor(byAddress);
    MyTempIoSlave gone;
    // No sensor of the project has this address, so there is no name to show and the text falls
    // back to the address in hex.
    gone.setSlaveTempIoExtAddr(Q_UINT64_C(0x1300012308000007));
    master->AddDependSensor(gone);

    QCOMPARE(Settings::getSlaveTexts(*master, *install.project),
             QStringList({install[QStringLiteral("C")]->getNameWithAddress(false, false, false),
                          install[QStringLiteral("B")]->getNameWithAddress(false, false, false),
                          install[QStringLiteral("D")]->getNameWithAddress(false, false, false),
                          QStringLiteral("0x1300012308000007")}));
    // The expected texts come from the same getter as the result, so this makes sure that they
    // really contain the sensor's name.
    QVERIFY(install[QStringLiteral("C")]->getNameWithAddress(false, false, false).startsWith(QLatin1Char('C')));
    QVERIFY(!install.project->isModified());
}

// modified is used twice: as the number of signals and, compared with 1, as the state of the
// project's flag.
void TestMyTemperatureSensorSettings::removeAllSlaves_data()
{
    QTest::addColumn<int>("slaves");
    QTest::addColumn<int>("modified");

    QTest::newRow("two slaves") << 2 << 1;
    QTest::newRow("no slave: nothing to mark") << 0 << 0;
}

void TestMyTemperatureSensorSettings::removeAllSlaves()
{
    QFETCH(int, slaves);
    QFETCH(int, modified);

    Installation install(3);
    QTempIo* master = install[QStringLiteral("A")];
    // order.at(0) is A, the master itself, so the slaves start at index 1: two slaves are B and C.
    for (int i = 0; i < slaves; ++i)
        master->AddDependSensor(slaveRecord(install.order.at(i + 1), true, true, true));
    // B is also a master in its own right. Clearing A's list must not touch this one, even in the
    // row where B is A's slave.
    install[QStringLiteral("B")]->AddDependSensor(slaveRecord(install[QStringLiteral("C")], true, false, true));
    install.project->setModified(false);
    // Created after the reset above, so the count covers the removal alone.
    QSignalSpy spy(install.project.get(), &MyObxManager::modified);

    Settings::removeAllSlaves(*master, *install.project);
    QCOMPARE(master->getDependeciesCount(), 0);
    QCOMPARE(Settings::getSlaveTexts(*master, *install.project), QStringList());
    // The text is the slave's name followed by the three flags handed to slaveRecord(), here true,
    // false, true.
    QCOMPARE(slavesOf(install[QStringLiteral("B")]), QStringList({QStringLiteral("C:1:0:1")}));
    QCOMPARE(spy.count(), modified);
    QCOMPARE(install.project->isModified(), modified == 1);
}

// shown lists adjustment, hysteresis, heating maximum, heating absence, frost and increment as the
// boxes hold them. saved lists the same six as stored afterwards, followed by the default step.
void TestMyTemperatureSensorSettings::formRounding_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("saved");

    // Stored: adjustment -25, hysteresis 0.77, heating max 120, absence
    // (heating) -3, frost 4.56, increment 0.05; the default step is 0.5.
    const QString shown = QStringLiteral("-20/0.8/100/0/4.6/0.1");
    // The boxes limit -25 to -20, 120 to 100 and -3 to 0, and show 0.77, 4.56 and 0.05 as 0.8, 4.6
    // and 0.1. Saving what they hold would alter six values that nobody edited.
    QTest::newRow("untouched: values the boxes cannot show stay")
        << "" << shown << QStringLiteral("-25/0.77/120/-3/4.56/%1/0.5").arg(double(0.05f));
    QTest::newRow("one typed value, the others stay")
        << "hysteresis" << shown << QStringLiteral("-25/1/120/-3/4.56/%1/0.5").arg(double(0.05f));
    // %1 appears twice, so one argument fills both the sensor's increment and the default step.
    QTest::newRow("a typed increment sets the default step")
        << "increment" << shown << QStringLiteral("-25/0.77/120/-3/4.56/%1/%1").arg(double(0.2f));
}

void TestMyTemperatureSensorSettings::formRounding()
{
    QFETCH(QString, edit);
    QFETCH(QString, shown);
    QFETCH(QString, saved);

    Installation install(2);
    QTempIo* sensor = install[QStringLiteral("A")];
    QParamSensor* param = sensor->getParamSensor();
    param->setCompensation(-25.0);
    param->setHysterese(0.77);
    param->setMaxTempHeat(120.0);
    // Set through the sensor, which takes a float; the expected strings therefore use
    // double(0.05f).
    sensor->setSetPointIncrement(0.05f);
    MyParamGlobal& globals = install.project->getParamGlobal();
    globals.setTempAbsenceHeat(-3.0);
    globals.setTempFrost(4.56);
    globals.setDefautIncStep(0.5);
    const QByteArray before = projectBytes(*install.project);

    const Values loaded = Settings::load(*sensor, globals);
    // form plays the part of the boxes and gets the edits, while loaded stays as it is for
    // keepUntouched() to fall back on.
    Values form = Settings::getShownInForm(loaded);
    const QString inBoxes = QStringLiteral("%1/%2/%3/%4/%5/%6")
                                .arg(form.adjustment)
                                .arg(form.hysteresis)
                                .arg(form.heatingMax)
                                .arg(form.absenceHeating)
                                .arg(form.frost)
                                .arg(form.increment);
    QCOMPARE(inBoxes, shown);
    if (edit == QLatin1String("hysteresis"))
        form.hysteresis = 1.0;
    else if (edit == QLatin1String("increment"))
        form.increment = 0.2;
    // A field that still has its shown value gets the loaded one back, so -20 turns into -25
    // again; a typed one passes, such as hysteresis 1 over the shown 0.8. Without this step the
    // limited values would be saved.
    saveAll(Settings::keepUntouched(form, loaded), *sensor, globals);

    const QString stored = QStringLiteral("%1/%2/%3/%4/%5/%6/%7")
                               .arg(param->getCompensation())
                               .arg(param->getHysterese())
                               .arg(param->getMaxTempHeat())
                               .arg(globals.getTempAbsenceHeat())
                               .arg(globals.getTempFrost())
                               .arg(param->getSetPointIncrement())
                               .arg(globals.getDefautIncStep());
    QCOMPARE(stored, saved);
    // Only the row without an edit can promise an identical save.
    if (edit.isEmpty())
        QCOMPARE(firstDifference(before, projectBytes(*install.project)), QString());
}

// Apart from the plain sensor, the rows choose stored states that a save would rewrite if it
// stored its results without first looking for a change.
void TestMyTemperatureSensorSettings::untouchedSavesKeepBytes_data()
{
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<double>("increment");
    QTest::addColumn<int>("hiddenTemp");
    QTest::addColumn<QList<int>>("supported");
    QTest::addColumn<int>("hiddenRegul");

    QTest::newRow("plain sensor") << 19 << 0.5 << 0 << QList<int>{1, 2} << 0;
    // 0.3 has no exact float, so load() returns a slightly different number; the sensor must still
    // keep the double 0.3.
    QTest::newRow("increment not a float") << 19 << 0.3 << 0 << QList<int>{1, 2} << 0;
    // load() reports the default step 1.0 for it, which must not replace the stored 0.
    QTest::newRow("increment 0") << 19 << 0.0 << 0 << QList<int>{1, 2} << 0;
    QTest::newRow("after copies: higher bits set") << 19 << 0.5 << -16 << QList<int>{1, 2} << -3;
    QTest::newRow("no supported mode, nothing hidden") << 19 << 0.5 << 0 << QList<int>{} << 0;
    // 0x7C covers the bits 0x04 to 0x40 of modes this sensor lacks. Recomputing would give ~0x02 =
    // -3, but the shown set {1} is unchanged, so 0x7C stays.
    QTest::newRow("unsupported modes hidden") << 19 << 0.5 << 0x05 << QList<int>{1} << 0x7C;
    // Recomputing from the five modes still shown would give ~0x5E = -95 instead of 0x21.
    QTest::newRow("Modbus HVAC") << 243 << 0.2 << 0 << QList<int>{0, 1, 2, 3, 5, 6, 7} << 0x21;
}

void TestMyTemperatureSensorSettings::untouchedSavesKeepBytes()
{
    QFETCH(int, moduleType);
    QFETCH(double, increment);
    QFETCH(int, hiddenTemp);
    QFETCH(QList<int>, supported);
    QFETCH(int, hiddenRegul);

    Installation install(2);
    SensorModule* module = new SensorModule(quint16(moduleType), 0x300);
    install.project->addModule(module);
    QTempIo* sensor = install.sensor(module, QStringLiteral("S"));
    QParamSensor* param = sensor->getParamSensor();
    param->setCompensation(-0.7);
    param->setHysterese(0.3);
    param->setMaxTempHeat(29.5);
    param->setSetPointIncrement(increment);
    param->setReturnToProfileAtMidnight(false);
    param->setHideModeTemp(tempMask(hiddenTemp));
    param->setSupportedRegulMode(modesOf(supported));
    param->setHideModeRegul(regulMask(hiddenRegul));
    // No row uses 1.0 as its increment, so a save that wrote the default step by mistake would be
    // seen.
    install.project->getParamGlobal().setDefautIncStep(1.0);
    install.project->getParamGlobal().setTempFrost(4.5);
    const QByteArray before = projectBytes(*install.project);
    // Two failed saves would both be empty and compare as equal; this rules that out.
    QVERIFY(!before.isEmpty());

    if (increment <= 0.0)
        QTest::ignoreMessage(QtWarningMsg, " setpoint increment take from global param");
    MyParamGlobal& globals = install.project->getParamGlobal();
    const Values values = Settings::load(*sensor, globals);
    saveAll(values, *sensor, globals);
    QCOMPARE(firstDifference(before, projectBytes(*install.project)), QString());
    // The values in memory are checked besides the bytes, to catch a change that the saved form
    // would not reveal.
    QCOMPARE(param->getSetPointIncrement(), increment);
    QCOMPARE(int(param->getHideModeTemp()), hiddenTemp);
    QCOMPARE(int(param->getHideModeRegul()), hiddenRegul);
    QCOMPARE(globals.getDefautIncStep(), 1.0);
}

// Copies one sensor's settings to the whole project, saves it to memory, opens the bytes in a
// second manager and reads each sensor there, so what counts is what a user would find after
// reopening.
void TestMyTemperatureSensorSettings::copiesSurviveSaveAndOpen()
{
    MyObxManager project;
    TestObxProject::addEverything(project, true);
    const QList<QTempIo*> sensors = MyIoExtractor<QTempIo, QBaseIoDefs::TypeTempIo>(&project).getIos();
    QVERIFY(sensors.size() > 3);
    QTempIo& edited = *sensors.at(1);
    // Mode 7 is left out, so ticking it below clears no bit: Off and Heating alone make the mask
    // ~0x03 = -4.
    edited.getParamSensor()->setSupportedRegulMode(modesOf({0, 1, 2, 3}));
    Values values;
    values.heatingMax = 29.0;
    values.heatingMin = 12.0;
    values.coolingMax = 38.0;
    values.coolingMin = 22.0;
    // 0.5 is exact in single precision, so the copy and the file cannot change how it prints.
    values.increment = 0.5;
    values.shownTempModes = tempMask(0x01 | 0x08);
    values.shownRegulModes = modesOf({0, 1, 7});
    Settings::copyAll(values, edited, project);

    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    QVERIFY(MyObxFileWriter(project).saveObxToDisk(saved, QStringLiteral("Villa"), true, true, true));
    MyObxManager opened;
    QBuffer input;
    // A second buffer starts reading at the beginning, whereas the one just written stands at its
    // end.
    input.setData(saved.data());
    input.open(QIODevice::ReadOnly);
    QVERIFY(MyObxFileReader(opened).openObx(input, QStringLiteral("villa.obx"), false));

    const QList<QTempIo*> reopened = MyIoExtractor<QTempIo, QBaseIoDefs::TypeTempIo>(&opened).getIos();
    // Also keeps the loop below from passing on an empty list.
    QCOMPARE(reopened.size(), sensors.size());
    for (QTempIo* sensor : reopened) {
        const Values read = Settings::load(*sensor, opened.getParamGlobalConst());
        const QString name = sensor->getIoName();
        // A Modbus HVAC device's own limits come back from its record on open.
        const QString limits = sensor->getTypeModuleOfParent() == QBaseModuleDefs::MODBUS_HVAC
                                   ? QStringLiteral("%1/%2/%3/%4/").arg(read.heatingMax).arg(read.heatingMin)
                                         .arg(read.coolingMax).arg(read.coolingMin)
                                   : QStringLiteral("29/12/38/22/");
        const QString readBack = QStringLiteral("%1 %2/%3/%4/%5/%6")
                                     .arg(name)
                                     .arg(read.heatingMax)
                                     .arg(read.heatingMin)
                                     .arg(read.coolingMax)
                                     .arg(read.coolingMin)
                                     .arg(read.increment);
        QCOMPARE(readBack, QStringLiteral("%1 %2%3").arg(name, limits).arg(0.5));
        QCOMPARE(int(read.shownTempModes), 0x01 | 0x08);
        // Off and Heating shown, whatever the sensor supports (the masters'
        // tables keep the mask's low byte).
        QCOMPARE(int(sensor->getParamSensorConst()->getHideModeRegul()) & 0x7F, 0x7F & ~(0x01 | 0x02));
    }
}

// One row saves the loaded values directly, the other sends them through the boxes and back; both
// must end in the same bytes.
void TestMyTemperatureSensorSettings::untouchedSavesKeepGeneratedProject_data()
{
    QTest::addColumn<bool>("viaForm");
    QTest::newRow("the loaded values") << false;
    QTest::newRow("through the form's boxes") << true;
}

void TestMyTemperatureSensorSettings::untouchedSavesKeepGeneratedProject()
{
    QFETCH(bool, viaForm);
    MyObxManager project;
    TestObxProject::addEverything(project, true);
    const QList<QTempIo*> sensors = MyIoExtractor<QTempIo, QBaseIoDefs::TypeTempIo>(&project).getIos();
    QVERIFY(sensors.size() > 3);
    const QByteArray before = projectBytes(project);
    QVERIFY(!before.isEmpty());

    // The sensors share this object, so a default step changed by one save would also alter what
    // the next sensor without an increment loads.
    MyParamGlobal& globals = project.getParamGlobal();
    for (QTempIo* sensor : sensors) {
        // The same condition under which load() falls back to the default step. Announcing the
        // message for any other sensor would fail the test, since it would never come.
        if (sensor->getSetPointIncrement() <= 0.0f)
            QTest::ignoreMessage(QtWarningMsg, " setpoint increment take from global param");
        const Values loaded = Settings::load(*sensor, globals);
        saveAll(viaForm ? Settings::keepUntouched(Settings::getShownInForm(loaded), loaded) : loaded, *sensor,
                globals);
    }
    // Compared once after the last sensor, so it covers the saves of the whole loop; an empty
    // string means identical bytes, otherwise the first differing line is printed.
    QCOMPARE(firstDifference(before, projectBytes(project)), QString());
}

AMBERVAULT_TEST_GUILESS(TestMyTemperatureSensorSettings)
#include "tst_mytemperaturesensorsettings.moc"
