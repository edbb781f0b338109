/*
 * Checks the texts and picture names that the menus derive from the state of an I/O, and the
 * refresh functions that write them into frames. The text functions are static, so they are called
 * directly with a prepared I/O and then with null. The refresh tests fill a frame or build a menu
 * first, call the refresh, and look at both the frame and the returned flag, which tells whether
 * something changed. Functions held as std::function let one test body serve several menus.
 */
#include "core/io/mybvokio.h"
#include "core/io/qdimio.h"
#include "core/io/qout10vio.h"
#include "core/io/qtorio.h"
#include "core/lcd/myvokenmenuampli.h"
#include "core/lcd/myvokenmenufanio.h"
#include "core/lcd/myvokenmenuhvac.h"
#include "core/lcd/myvokenmenumain.h"
#include "core/lcd/myvokenmenutemp.h"
#include "core/lcd/myvokenmenutexts.h"
#include "core/lcd/myvokenmenuxhumo01.h"
#include "core/objects/qvarobj.h"
#include "core/status/mysoundiostatus.h"
#include "lcdmenufixture.h"
#include "support/testmain.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace TstMyVokenMenuTextsLocal {

// A fan at any speed, the undefined 255 included, which no status sets.
class FanAt : public MyFanIo
{
public:
    // The fan has no parent module, which is enough because the functions under test only read its
    // speed.
    explicit FanAt(quint8 speed)
        : MyFanIo(nullptr, 0)
    {
        initFanSpeed(speed);
    }
};

using TempText = std::function<QString(const QTempIo*)>;

// The three thermostat-like menus side by side.
struct Thermostat {
    // Becomes the first word of the data row's tag, so a failure tells which of the three menus
    // disagrees.
    const char* name;
    // These hold static member functions of one signature, which is what allows the same test body
    // to run against different menu classes.
    TempText modeTemp;
    TempText modeRegul;
    TempText setPoint;
};

// The order matters: setPoints_data uses the index into this array to pick from its three expected
// texts, 0 for temperature, 1 for fan-coil and 2 for HVAC.
const Thermostat Thermostats[] = {
    {"temperature", &MyVokenMenuTemp::getModeTempString, &MyVokenMenuTemp::getModeRegulString,
     &MyVokenMenuTemp::getSetPointString},
    {"fan-coil", &MyVokenMenuXhumo01::getModeTempString, &MyVokenMenuXhumo01::getModeRegulString,
     &MyVokenMenuXhumo01::getSetPointString},
    {"hvac", &MyVokenMenuHvac::getModeTempString, &MyVokenMenuHvac::getModeRegulString,
     &MyVokenMenuHvac::getSetPointString},
};

// The frame of a given type in a menu.
QSharedPointer<MyVokenFrame> frameOf(const MyVokenMenu& menu, int type)
{
    // Stops at the first match, which is enough because the menus looked at here build one frame
    // of each type asked for.
    for (const MyVokenMenu::FramePair& pair : menu.getFramePairList()) {
        if (pair.second->getType() == type)
            return pair.second;
    }
    // A menu without such a frame gives a null pointer, so a test should check the result before
    // using it when the frame is optional.
    return {};
}

} // namespace TstMyVokenMenuTextsLocal

// Needed so that the functions can travel through the QVariant behind addColumn and QFETCH. It
// stands at global scope, outside the namespace, and ahead of its first use.
Q_DECLARE_METATYPE(TstMyVokenMenuTextsLocal::TempText)

// The texts and pictures the menus compute from live statuses, and their
// refresh operations.
class TestMyVokenMenuTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void modeTexts_data();
    void modeTexts();
    void setPoints_data();
    void setPoints();
    void temperatureDecimals_data();
    void temperatureDecimals();
    void fanSpeeds_data();
    void fanSpeeds();
    void fanCoilSpeeds_data();
    void fanCoilSpeeds();
    void amplifierTexts_data();
    void amplifierTexts();
    void hvacError_data();
    void hvacError();
    void overviewPictures_data();
    void overviewPictures();
    void mainTileValues_data();
    void mainTileValues();
    void refreshReportsChangeOnce();
    void setPointCaps_data();
    void setPointCaps();
    void deviceTileRefresh_data();
    void deviceTileRefresh();
    void refreshLeavesForeignFrames_data();
    void refreshLeavesForeignFrames();
};

// Runs once ahead of the data functions, so the types are known before the first sensor or fixture
// is created.
void TestMyVokenMenuTexts::initTestCase()
{
    MyZvEnum::registerMetaTypes();
    QTempIo::registerMetaType();
}

// The two modes are independent, so one case exercises a value of each. Nine cases cover 0 to 7
// and 255 for both modes, and with three menus that makes 27 rows, each expecting the same text
// from all three menus.
void TestMyVokenMenuTexts::modeTexts_data()
{
    QTest::addColumn<TstMyVokenMenuTextsLocal::TempText>("modeTemp");
    QTest::addColumn<TstMyVokenMenuTextsLocal::TempText>("modeRegul");
    QTest::addColumn<int>("temperatureMode");
    QTest::addColumn<int>("regulationMode");
    QTest::addColumn<QString>("temperatureText");
    QTest::addColumn<QString>("regulationText");

    struct Case {
        int temperatureMode;
        int regulationMode;
        const char* temperatureText;
        const char* regulationText;
    };
    // Unknown values do not all read alike: temperature mode 255 and regulation mode 4 give a
    // dash, while temperature modes 0, 3, 4 and 7 and regulation mode 255 give an empty text.
    const Case cases[] = {
        {1, 0, "Absence", "Off"}, {2, 1, "Auto", "Heating"}, {3, 2, "", "Cooling"}, {5, 3, "Comfort", "Mixed"},
        {6, 4, "NoFrost", "-"},   {255, 5, "-", "Auto"},     {0, 6, "", "Dry"},     {4, 7, "", "Fan"},
        {7, 255, "", ""},
    };
    for (const TstMyVokenMenuTextsLocal::Thermostat& menu : TstMyVokenMenuTextsLocal::Thermostats) {
        for (const Case& c : cases) {
            // Both modes go into the tag, since a single one would not show which pair was set.
            QTest::addRow("%s %d/%d", menu.name, c.temperatureMode, c.regulationMode)
                << menu.modeTemp << menu.modeRegul << c.temperatureMode << c.regulationMode
                << QString::fromLatin1(c.temperatureText) << QString::fromLatin1(c.regulationText);
        }
    }
}

void TestMyVokenMenuTexts::modeTexts()
{
    QFETCH(TstMyVokenMenuTextsLocal::TempText, modeTemp);
    QFETCH(TstMyVokenMenuTextsLocal::TempText, modeRegul);
    QFETCH(int, temperatureMode);
    QFETCH(int, regulationMode);
    QFETCH(QString, temperatureText);
    QFETCH(QString, regulationText);
    // A sensor without a parent module is enough, because the text functions read nothing but the
    // sensor.
    QTempIo sensor(nullptr, 0);
    // The arguments are the measured temperature, the temperature mode, the regulation mode, and
    // the heating and cooling set points.
    LcdMenuFixture::setSensor(&sensor, 21.0f, temperatureMode, regulationMode, 20.0f, 24.0f);
    QCOMPARE(modeTemp(&sensor), temperatureText);
    QCOMPARE(modeRegul(&sensor), regulationText);
    // Null is a case of its own: it always gives a dash, even in rows where the sensor's own mode
    // has an empty text.
    QCOMPARE(modeTemp(nullptr), QStringLiteral("-"));
    QCOMPARE(modeRegul(nullptr), QStringLiteral("-"));
}

// One decimal as the framework writes it: halves of a tenth go away from
// zero, a negative value that rounds to zero keeps its minus, a negative zero
// does not; a float short of a tenth still shows it.
void TestMyVokenMenuTexts::temperatureDecimals_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole") << 20.0f << QStringLiteral("20.0°C");
    QTest::newRow("float just below its tenth") << 21.3f << QStringLiteral("21.3°C");
    // As a float, 0.05 lies slightly above the true half, so it rounds up to 0.1.
    QTest::newRow("below one") << 0.05f << QStringLiteral("0.1°C");
    // 0.25 is exact in binary and therefore a real tie. Rounding to the even digit would give 0.2,
    // so this row settles the direction.
    QTest::newRow("half up") << 0.25f << QStringLiteral("0.3°C");
    // Also an exact tie. Rounding halves towards positive infinity would give -2.7 instead.
    QTest::newRow("negative half away from zero") << -2.75f << QStringLiteral("-2.8°C");
    // The pair of this row and the next shows that the minus depends on the value being below
    // zero, not on the sign bit or on the rounded result.
    QTest::newRow("negative rounding to zero") << -0.04f << QStringLiteral("-0.0°C");
    QTest::newRow("negative zero") << -0.0f << QStringLiteral("0.0°C");
    QTest::newRow("zero") << 0.0f << QStringLiteral("0.0°C");
    // Ten times this value is 100000000000, which does not fit in 32 bits, so the row fails if the
    // tenths are ever counted in an int.
    QTest::newRow("large") << 1e10f << QStringLiteral("10000000000.0°C");
}

void TestMyVokenMenuTexts::temperatureDecimals()
{
    QFETCH(float, value);
    QFETCH(QString, expected);
    // The first check holds the result against the handwritten text, the second against what
    // QString itself writes with one fixed decimal. Together they also show that the table agrees
    // with the framework.
    QCOMPARE(MyVokenMenuTexts::degrees(value), expected);
    QCOMPARE(MyVokenMenuTexts::degrees(value), QStringLiteral("%1°C").arg(value, 0, 'f', 1));
}

void TestMyVokenMenuTexts::setPoints_data()
{
    QTest::addColumn<TstMyVokenMenuTextsLocal::TempText>("setPoint");
    QTest::addColumn<int>("temperatureMode");
    QTest::addColumn<int>("regulationMode");
    QTest::addColumn<QString>("expected");

    // Heating 20, cooling 24. The fan-coil menu shows both set points in the
    // auto, dry and fan regulations, where the others show the heating one.
    struct Case {
        const char* name;
        int temperatureMode;
        int regulationMode;
        // One text per menu, in the order of the Thermostats array.
        const char* expected[3];
    };
    const Case cases[] = {
        {"no frost over cooling", 6, 2, {"20.0°C", "20.0°C", "20.0°C"}},
        {"off", 2, 0, {"", "", ""}},
        {"cooling", 2, 2, {"24.0°C", "24.0°C", "24.0°C"}},
        {"heating", 5, 1, {"20.0°C", "20.0°C", "20.0°C"}},
        {"mixed", 2, 3, {"20.0/24.0", "20.0/24.0", "20.0/24.0"}},
        {"unknown regulation", 2, 4, {"20.0/24.0", "20.0/24.0", "20.0/24.0"}},
        {"auto", 2, 5, {"20.0°C", "20.0/24.0", "20.0°C"}},
        {"dry", 2, 6, {"20.0°C", "20.0/24.0", "20.0°C"}},
        {"fan", 2, 7, {"20.0°C", "20.0/24.0", "20.0°C"}},
    };
    // Nine cases for three menus give 27 rows. The case is the outer loop, so the three menus
    // stand next to each other for the same modes.
    for (const Case& c : cases) {
        for (int menu = 0; menu < 3; ++menu) {
            const TstMyVokenMenuTextsLocal::Thermostat& thermostat = TstMyVokenMenuTextsLocal::Thermostats[menu];
            QTest::addRow("%s %s", thermostat.name, c.name) << thermostat.setPoint << c.temperatureMode
                                                            << c.regulationMode << QString::fromUtf8(c.expected[menu]);
        }
    }
}

void TestMyVokenMenuTexts::setPoints()
{
    QFETCH(TstMyVokenMenuTextsLocal::TempText, setPoint);
    QFETCH(int, temperatureMode);
    QFETCH(int, regulationMode);
    QFETCH(QString, expected);
    QTempIo sensor(nullptr, 0);
    LcdMenuFixture::setSensor(&sensor, 21.0f, temperatureMode, regulationMode, 20.0f, 24.0f);
    QCOMPARE(setPoint(&sensor), expected);
    // Without a sensor the placeholder keeps the shape of a temperature, where the mode texts use
    // a plain dash.
    QCOMPARE(setPoint(nullptr), QString::fromUtf8("-.-°C"));
}

// The fan and HVAC menus each have their own function for the speed text, so each gets a column
// even though the texts agree. The picture is that of the fan menu; the automatic and undefined
// speeds, 254 and 255, share the one of speed 3.
void TestMyVokenMenuTexts::fanSpeeds_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("fanMenu");
    QTest::addColumn<QString>("hvacMenu");
    QTest::addColumn<QString>("image");

    QTest::newRow("off") << 0 << "Off" << "Off" << "fan_00_speed0";
    QTest::newRow("1") << 1 << "Speed 1" << "Speed 1" << "fan_01_speed1";
    QTest::newRow("2") << 2 << "Speed 2" << "Speed 2" << "fan_02_speed2";
    QTest::newRow("3") << 3 << "Speed 3" << "Speed 3" << "fan_03_speed3";
    QTest::newRow("auto") << 254 << "Auto" << "Auto" << "fan_03_speed3";
    QTest::newRow("undefined") << 255 << "Unknown" << "Unknown" << "fan_03_speed3";
}

void TestMyVokenMenuTexts::fanSpeeds()
{
    QFETCH(int, speed);
    QFETCH(QString, fanMenu);
    QFETCH(QString, hvacMenu);
    QFETCH(QString, image);
    // The table holds an int, which has to be narrowed to quint8 explicitly inside the braces.
    const TstMyVokenMenuTextsLocal::FanAt fan{quint8(speed)};
    QCOMPARE(MyVokenMenuFanIo::getSpeedString(&fan), fanMenu);
    QCOMPARE(MyVokenMenuHvac::getSpeedString(&fan), hvacMenu);
    QCOMPARE(MyVokenMenuFanIo::getImageNameOverview(&fan), image);
    // The two menus disagree about a missing fan: the fan menu reads it as off, the HVAC menu
    // shows a dash.
    QCOMPARE(MyVokenMenuFanIo::getSpeedString(nullptr), QStringLiteral("Off"));
    // A missing fan and a stopped fan have different pictures: null gives fan_06_off, while speed
    // 0 gives fan_00_speed0.
    QCOMPARE(MyVokenMenuFanIo::getImageNameOverview(nullptr), QStringLiteral("fan_06_off"));
    QCOMPARE(MyVokenMenuHvac::getSpeedString(nullptr), QStringLiteral("-"));
}

// These are raw status values and not speed numbers. Status 4 means speed 3, and 3 matches no
// status, so its text is empty.
void TestMyVokenMenuTexts::fanCoilSpeeds_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("text");

    QTest::newRow("off") << 0 << "Off";
    QTest::newRow("1") << 1 << "Speed 1";
    QTest::newRow("2") << 2 << "Speed 2";
    QTest::newRow("3 is no status") << 3 << "";
    QTest::newRow("4 is speed 3") << 4 << "Speed 3";
}

void TestMyVokenMenuTexts::fanCoilSpeeds()
{
    QFETCH(int, speed);
    QFETCH(QString, text);
    LcdMenuFixture fixture;
    // The speed is set on a status object which is then handed to the combo as a whole; the cast
    // lets the table pass the value 3 that has no meaning.
    MyXhumoComboIoStatus status;
    status.setSpeed(MyXhumoComboIoStatus::SpeedStatus(speed));
    fixture.combo()->setStatus(status);
    QCOMPARE(MyVokenMenuXhumo01::getSpeedString(fixture.combo()), text);
    QCOMPARE(MyVokenMenuXhumo01::getSpeedString(nullptr), QStringLiteral("Off"));
}

// Sources count from 0 and the shown names from 1, so source 1 without a name reads "Aux. 2".
// Sources 0 to 3 are the auxiliaries and 4 is the tuner, the only row here that expects a
// frequency.
void TestMyVokenMenuTexts::amplifierTexts_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("auxName");
    QTest::addColumn<int>("power");
    QTest::addColumn<QString>("sourceText");
    QTest::addColumn<QString>("frequencyText");
    QTest::addColumn<QString>("volumeText");

    QTest::newRow("named aux 2") << 1 << "Kitchen radio" << 35 << "Kitchen radio" << "" << "35%";
    QTest::newRow("unnamed aux 2") << 1 << "" << 0 << "Aux. 2" << "" << "0%";
    QTest::newRow("tuner") << 4 << "" << 100 << "Tuner" << "101.70 MHz" << "100%";
}

void TestMyVokenMenuTexts::amplifierTexts()
{
    QFETCH(int, source);
    QFETCH(QString, auxName);
    QFETCH(int, power);
    QFETCH(QString, sourceText);
    QFETCH(QString, frequencyText);
    QFETCH(QString, volumeText);
    LcdMenuFixture fixture;
    // Index 1 is the auxiliary that source 1 selects. The tuner row sets an empty name there too,
    // which has no effect on its text.
    fixture.amplifier.getParamRef().setAuxName(1, auxName);
    MySoundIoStatus status;
    status.setSource(MySoundIoStatus::Sources(source));
    status.setPower(quint8(power));
    // Set in each row, so the auxiliary rows show that a stored frequency stays hidden while the
    // tuner is not selected. The text has two decimals: 101.7 becomes "101.70 MHz".
    status.setFrequency(101.7);
    fixture.sound()->setSoundIostatus(status);
    QCOMPARE(MyVokenMenuAmpli::getSourceString(fixture.sound()), sourceText);
    QCOMPARE(MyVokenMenuAmpli::getFreqString(fixture.sound()), frequencyText);
    QCOMPARE(MyVokenMenuAmpli::getVolumeString(fixture.sound()), volumeText);
    // The overview picture depends on the power alone: the row with power 0 expects the off
    // picture, those with 35 and 100 the on picture.
    QCOMPARE(MyVokenMenuAmpli::getImageNameOverview(fixture.sound()),
             power ? QStringLiteral("sound_00_menu_on") : QStringLiteral("sound_01_menu_off"));
    // Runs the same null check over the three text functions, which share one signature and can
    // therefore stand in a single list.
    for (const auto& text : {&MyVokenMenuAmpli::getSourceString, &MyVokenMenuAmpli::getFreqString,
                             &MyVokenMenuAmpli::getVolumeString})
        QCOMPARE(text(nullptr), QStringLiteral("-"));
}

void TestMyVokenMenuTexts::hvacError_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("tile");

    // The explicit length of 7 keeps the zero and the four bytes after it in the array. Without it
    // the constructor would stop at the zero and nothing would show that the rest is ignored.
    QTest::newRow("critical E1") << 2 << QByteArray("E1\0junk", 7) << "E1" << "!! 23.5°C !!";
    // No zero is stored within the two bytes, so the reader has to stop at the array's size.
    QTest::newRow("warning without zero") << 1 << QByteArray("E7") << "E7" << "!! 23.5°C !!";
    // The marks around the temperature follow the level of the event, not its text: an empty error
    // still marks the tile.
    QTest::newRow("warning without data") << 1 << QByteArray() << "" << "!! 23.5°C !!";
    // The data is the same as for a real error, but at the normal level it neither shows on the
    // line nor marks the tile.
    QTest::newRow("normal") << 0 << QByteArray("E1\0", 3) << "" << "23.5°C";
}

// The error line reads the event's bytes up to a zero, never past their end;
// a tile frames its text with "!! " and " !!" while the unit reports one.
void TestMyVokenMenuTexts::hvacError()
{
    QFETCH(int, level);
    QFETCH(QByteArray, data);
    QFETCH(QString, error);
    QFETCH(QString, tile);
    LcdMenuFixture fixture;
    // Added before the menu is built, because the error line is checked just as the constructor
    // filled it, without a refresh.
    fixture.status()->addEvent(LcdMenuFixture::event(MyEventLogItem::LevelStatus(level), data, 9));
    QCOMPARE(MyVokenMenuHvac::getErrorString(fixture.status()), error);

    QVokenOutIo output(&fixture.voken, 40);
    output.setTypeOutput(MyVokenFrame::FunctionHvac);
    output.setOutput(fixture.hvacTemp());
    int counter = 20;
    const MyVokenMenuHvac menu(counter, &fixture.voken, &output);
    // The line is there because the fixture's status I/O is usable; the menu leaves this frame out
    // otherwise and the pointer would be null.
    const QSharedPointer<MyVokenFrame> line = TstMyVokenMenuTextsLocal::frameOf(menu, MyVokenFrame::HvacError);
    QCOMPARE(line->getText(), error);
    // The highlight belongs to the frame and not to the error, so the normal row expects it as
    // well, on an empty line.
    QCOMPARE(int(line->getTextDeco()), int(MyVokenFrame::TextHighlight));

    auto frame = QSharedPointer<MyVokenFrame>::create();
    // A main button type makes the refresh treat the frame as a tile. The tile is related to the
    // sensor, and the error state is found from there through the unit's status.
    frame->setType(MyVokenFrame::MainButton3);
    frame->setRelatedIo(fixture.hvacTemp());
    // The frame starts without text, so writing one has to count as a change in each row,
    // including the normal one.
    QVERIFY(MyVokenMenuHvac::updatetFrameData(frame, &fixture.voken));
    QCOMPARE(frame->getText(), tile);
}

// With set points of 20 and 24 the heating picture needs less than 20 and the cooling picture more
// than 24, so 18 and 26 trigger them and 21 triggers neither.
void TestMyVokenMenuTexts::overviewPictures_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<int>("regulation");
    QTest::addColumn<QString>("image");

    // Temperature menu: what the sensor, in absence at 20 and 24, calls for.
    QTest::newRow("temp heating, warm enough") << "temp" << 21 << 1 << "therm_00_maxi";
    QTest::newRow("temp heating, cold") << "temp" << 18 << 1 << "therm_03_heat";
    QTest::newRow("temp cooling, hot") << "temp" << 26 << 2 << "therm_04_cool";
    QTest::newRow("temp mixed, cold") << "temp" << 18 << 3 << "therm_03_heat";
    QTest::newRow("temp mixed, hot") << "temp" << 26 << 3 << "therm_04_cool";
    // At 18 a heating regulation would show the heating picture, so this row proves that the off
    // mode is respected.
    QTest::newRow("temp off") << "temp" << 18 << 0 << "therm_00_maxi";
    // HVAC: the regulation mode alone.
    QTest::newRow("hvac off") << "hvac" << 21 << 0 << "hvac_01_off";
    QTest::newRow("hvac heat") << "hvac" << 21 << 1 << "hvac_02_heat";
    QTest::newRow("hvac cool") << "hvac" << 21 << 2 << "hvac_03_cool";
    // The mixed mode has no picture of its own in this menu and falls back to the off picture.
    QTest::newRow("hvac mixed") << "hvac" << 21 << 3 << "hvac_01_off";
    QTest::newRow("hvac auto") << "hvac" << 21 << 5 << "hvac_04_auto";
    QTest::newRow("hvac dry") << "hvac" << 21 << 6 << "hvac_05_dry";
    QTest::newRow("hvac fan") << "hvac" << 21 << 7 << "hvac_09_fan";
}

void TestMyVokenMenuTexts::overviewPictures()
{
    QFETCH(QString, menu);
    QFETCH(int, temperature);
    QFETCH(int, regulation);
    QFETCH(QString, image);
    QTempIo sensor(nullptr, 0);
    // The absence set points are given the same 20 and 24 as the ordinary ones passed below, so
    // the expected picture holds in absence mode whichever pair is consulted.
    sensor.setAbscenceHeatSetPoint(20.0f);
    sensor.setAbscenceCoolSetPoint(24.0f);
    LcdMenuFixture::setSensor(&sensor, float(temperature), MyZvEnum::ModeAbsence, regulation, 20.0f, 24.0f);
    if (menu == QLatin1String("temp")) {
        QCOMPARE(MyVokenMenuTemp::getImageNameOverview(&sensor), image);
        QCOMPARE(MyVokenMenuTemp::getImageNameOverview(nullptr), QStringLiteral("therm_00_maxi"));
    } else {
        QCOMPARE(MyVokenMenuHvac::getImageNameOverview(&sensor), image);
        QCOMPARE(MyVokenMenuHvac::getImageNameOverview(nullptr), QStringLiteral("hvac_01_off"));
    }
}

// One row per class of I/O that a plain button can show, with the unit each one gets: a
// percentage, a bare number, true or false, on or off. The output's name is "Hall", and the label
// flag decides whether it stands in front.
void TestMyVokenMenuTexts::mainTileValues_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("label");
    QTest::addColumn<QString>("text");

    QTest::newRow("dimmer 40 with label") << "dimmer" << 40 << true << "Hall : 40%";
    QTest::newRow("dimmer 40 alone") << "dimmer" << 40 << false << "40%";
    QTest::newRow("numeric variable") << "numeric" << 17 << true << "Hall : 17";
    QTest::newRow("boolean variable set") << "boolean" << 1 << true << "Hall : true";
    QTest::newRow("boolean variable clear") << "boolean" << 0 << false << "false";
    QTest::newRow("0-10 V output") << "out10v" << 55 << true << "Hall : 55%";
    QTest::newRow("LED driver") << "led" << 80 << true << "Hall : 80%";
    QTest::newRow("relay on") << "relay" << 1 << true << "Hall : on";
    QTest::newRow("relay off") << "relay" << 0 << false << "off";
    // The I/O claims to be a dimmer by its type number but is an object of another class. The tile
    // has to check the class before reading a level, and shows a dash in place of the number.
    QTest::newRow("another class under type 3") << "fakeDimmer" << 40 << true << "Hall : -%";
}

// A plain-button tile appends the shown I/O's value to the output's name.
void TestMyVokenMenuTexts::mainTileValues()
{
    QFETCH(QString, kind);
    QFETCH(int, value);
    QFETCH(bool, label);
    QFETCH(QString, text);
    LcdMenuFixture fixture;
    fixture.output(0)->getOutParamRef()->setShowLabel(label);
    // Owns the I/O and is declared before the frame, which only receives the bare pointer, so the
    // I/O lives longer than the frame.
    std::unique_ptr<QBaseIo> io;
    if (kind == QLatin1String("dimmer")) {
        // Held by its own class while the value is set, then handed to the owner as a QBaseIo. The
        // other branches work the same way.
        auto* dimmer = new QDimIo(nullptr, 0);
        dimmer->setDimIoStatus(quint8(value));
        io.reset(dimmer);
    } else if (kind == QLatin1String("numeric") || kind == QLatin1String("boolean")) {
        auto* variable = new QVarObj(1u);
        // Type 1 is the numeric variable and 0 the boolean one; the same state setter then feeds
        // both.
        variable->setTypeofVariable(kind == QLatin1String("numeric") ? 1 : 0);
        variable->setMaxi(100);
        variable->setState(quint8(value));
        io.reset(variable);
    } else if (kind == QLatin1String("out10v")) {
        auto* output = new QOut10VIo(nullptr, 0);
        output->setStatus(quint8(value));
        io.reset(output);
    } else if (kind == QLatin1String("led")) {
        auto* driver = new MyBvokIo(nullptr, 0);
        driver->setCurrentDimValue(quint8(value));
        io.reset(driver);
    } else if (kind == QLatin1String("relay")) {
        auto* relay = new QTorIo(nullptr, 0);
        relay->setTorIoStatus(value != 0);
        io.reset(relay);
    } else {
        io.reset(new QTorIo(nullptr, QBaseIoDefs::TypeDimIo, 0));
    }
    auto frame = QSharedPointer<MyVokenFrame>::create();
    // This also sets the frame's related I/O from the output, so the I/O under test has to be put
    // in afterwards or it would be overwritten.
    MyVokenMenuMain::fillCommonProp(frame, &fixture.voken, 0);
    frame->setRelatedIo(io.get());
    MyVokenMenuMain::updateFrameData(frame);
    QCOMPARE(frame->getText(), text);
}

// A plain button that switches on shows its first picture and "on"; the next
// refresh without a change reports nothing.
void TestMyVokenMenuTexts::refreshReportsChangeOnce()
{
    LcdMenuFixture fixture;
    auto frame = QSharedPointer<MyVokenFrame>::create();
    MyVokenMenuMain::fillCommonProp(frame, &fixture.voken, 0);
    QCOMPARE(frame->getImgFatOffset(), quint32(52));
    // Filling the tile gives the bare name. The state is added by the refresh, and from then on it
    // stays: switching off below gives "Hall : off" and not "Hall" again.
    QCOMPARE(frame->getText(), QStringLiteral("Hall"));

    fixture.output(0)->setLinkstatus(true);
    QVERIFY(MyVokenMenuMain::updateFrameData(frame));
    QCOMPARE(frame->getImgFatOffset(), quint32(51));
    QCOMPARE(frame->getText(), QStringLiteral("Hall : on"));
    // The flag tells whether the frame differs from what it was before the call, so a repeated
    // call with the same state has to return false.
    QVERIFY(!MyVokenMenuMain::updateFrameData(frame));

    fixture.output(0)->setLinkstatus(false);
    QVERIFY(MyVokenMenuMain::updateFrameData(frame));
    QCOMPARE(frame->getImgFatOffset(), quint32(52));
    QCOMPARE(frame->getText(), QStringLiteral("Hall : off"));

    // A tile without a related I/O is not a plain button's.
    frame->setRelatedIo(nullptr);
    QVERIFY(!MyVokenMenuMain::updateFrameData(frame));
    // A null frame is accepted and counts as unchanged.
    QVERIFY(!MyVokenMenuMain::updateFrameData({}));
}

// The set point can be changed only while the regulation is on and the mode is neither absence nor
// no frost. Each blocked row breaks one of these: 2/0 only the regulation, 1/1 and 6/2 only the
// temperature mode. Three menus with four pairs give twelve rows.
void TestMyVokenMenuTexts::setPointCaps_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("temperatureMode");
    QTest::addColumn<int>("regulationMode");
    QTest::addColumn<bool>("changeable");

    for (const char* menu : {"temp", "xhumo", "hvac"}) {
        QTest::addRow("%s regulation off", menu) << menu << 2 << 0 << false;
        QTest::addRow("%s absence", menu) << menu << 1 << 1 << false;
        QTest::addRow("%s no frost", menu) << menu << 6 << 2 << false;
        QTest::addRow("%s comfort heating", menu) << menu << 5 << 1 << true;
    }
}

// Built visible and active whatever the modes; the refresh hides the minus
// and plus images and stops their zones while the set point cannot change.
void TestMyVokenMenuTexts::setPointCaps()
{
    QFETCH(QString, menu);
    QFETCH(int, temperatureMode);
    QFETCH(int, regulationMode);
    QFETCH(bool, changeable);
    LcdMenuFixture fixture;
    // For the fan-coil menu this is not the I/O shown by the output, which is the combo. The menu
    // has to find the sensor through the combo's module.
    QTempIo* sensor = menu == QLatin1String("temp") ? fixture.sensor()
                      : menu == QLatin1String("xhumo") ? fixture.coilSensor()
                                                       : fixture.hvacTemp();
    // Set before the menu is built, so the checks below prove that the constructor ignores a
    // blocked mode and that only the refresh reacts to it.
    LcdMenuFixture::setSensor(sensor, 21.0f, temperatureMode, regulationMode, 20.0f, 24.0f);
    QVokenOutIo output(&fixture.voken, 40);
    std::unique_ptr<MyVokenMenu> built;
    // The three refresh functions have the same signature, so the loops below can stay the same
    // for each menu.
    std::function<bool(QSharedPointer<MyVokenFrame>, const MyBaseVokenModule*)> refresh;
    QList<int> images;
    QList<int> zones;
    int counter = -1;
    if (menu == QLatin1String("temp")) {
        output.setTypeOutput(MyVokenFrame::FunctionTemperature);
        output.setOutput(sensor);
        built = std::make_unique<MyVokenMenuTemp>(counter, &fixture.voken, &output);
        refresh = &MyVokenMenuTemp::updatetFrameData;
        images = {MyVokenFrame::TempMinusImage, MyVokenFrame::TempPlusImage};
        zones = {MyVokenFrame::TempMinusZone, MyVokenFrame::TempPlusZone};
    } else if (menu == QLatin1String("xhumo")) {
        output.setTypeOutput(MyVokenFrame::FunctionXhumo);
        output.setOutput(fixture.combo());
        built = std::make_unique<MyVokenMenuXhumo01>(counter, &fixture.voken, &output);
        refresh = &MyVokenMenuXhumo01::updatetFrameData;
        images = {MyVokenFrame::XhumoMinusImage, MyVokenFrame::XhumoPlusImage};
        zones = {MyVokenFrame::XhumoMinusZone, MyVokenFrame::XhumoPlusZone};
    } else {
        output.setTypeOutput(MyVokenFrame::FunctionHvac);
        output.setOutput(sensor);
        built = std::make_unique<MyVokenMenuHvac>(counter, &fixture.voken, &output);
        refresh = &MyVokenMenuHvac::updatetFrameData;
        images = {MyVokenFrame::HvacMinusImage, MyVokenFrame::HvacPlusImage};
        zones = {MyVokenFrame::HvacMinusZone, MyVokenFrame::HvacPlusZone};
    }
    // Checks the four frames before they are used, since a missing one would come back as a null
    // pointer.
    for (int type : images + zones)
        QVERIFY(TstMyVokenMenuTextsLocal::frameOf(*built, type));
    for (int type : images) {
        const QSharedPointer<MyVokenFrame> frame = TstMyVokenMenuTextsLocal::frameOf(*built, type);
        QCOMPARE(int(frame->getCaps()), int(MyVokenFrame::CapVisible));
        // A change is reported exactly when the set point is blocked: the caps then drop from
        // visible to 0. In the comfort row they stay as built and the refresh returns false.
        QCOMPARE(refresh(frame, &fixture.voken), !changeable);
        QCOMPARE(int(frame->getCaps()), changeable ? int(MyVokenFrame::CapVisible) : 0);
    }
    // The zones are separate, invisible frames that only take the push, so hiding the images would
    // not stop them; their caps have to be cleared as well.
    for (int type : zones) {
        const QSharedPointer<MyVokenFrame> frame = TstMyVokenMenuTextsLocal::frameOf(*built, type);
        QCOMPARE(int(frame->getCaps()), int(MyVokenFrame::CapPushable));
        QCOMPARE(refresh(frame, &fixture.voken), !changeable);
        QCOMPARE(int(frame->getCaps()), changeable ? int(MyVokenFrame::CapPushable) : 0);
    }
}

// The pictures are offsets from the fixture's module, so the refresh has to turn a picture name
// into the offset known there.
void TestMyVokenMenuTexts::deviceTileRefresh_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("image");

    // Fixture statuses: sensor 21.5 comfort heating at 20 (no demand), fan-coil
    // heating at speed 2 on a sensor at 22.0, amplifier at 35, fan automatic,
    // HVAC unit in dry regulation with an error.
    QTest::newRow("temperature") << "temp" << "21.5°C" << quint32(11);
    QTest::newRow("fan-coil") << "xhumo" << "22.0°C" << quint32(24);
    QTest::newRow("amplifier") << "ampli" << "35%" << quint32(31);
    QTest::newRow("fan") << "fan" << "Auto" << quint32(23);
    QTest::newRow("hvac") << "hvac" << "!! 23.5°C !!" << quint32(42);
}

// Main-menu tiles of the device menus take their live text and picture on
// the first refresh, and report no change on the second.
void TestMyVokenMenuTexts::deviceTileRefresh()
{
    QFETCH(QString, menu);
    QFETCH(QString, text);
    QFETCH(quint32, image);
    LcdMenuFixture fixture;
    auto frame = QSharedPointer<MyVokenFrame>::create();
    // Any main button type marks the frame as a tile; which of the six it is makes no difference
    // to the text.
    frame->setType(MyVokenFrame::MainButton2);
    std::function<bool(QSharedPointer<MyVokenFrame>, const MyBaseVokenModule*)> refresh;
    if (menu == QLatin1String("temp")) {
        frame->setRelatedIo(fixture.sensor());
        refresh = &MyVokenMenuTemp::updatetFrameData;
    } else if (menu == QLatin1String("xhumo")) {
        frame->setRelatedIo(fixture.combo());
        refresh = &MyVokenMenuXhumo01::updatetFrameData;
    } else if (menu == QLatin1String("ampli")) {
        frame->setRelatedIo(fixture.sound());
        refresh = &MyVokenMenuAmpli::updatetFrameData;
    } else if (menu == QLatin1String("fan")) {
        frame->setRelatedIo(fixture.fan());
        refresh = &MyVokenMenuFanIo::updatetFrameData;
    } else {
        frame->setRelatedIo(fixture.hvacTemp());
        refresh = &MyVokenMenuHvac::updatetFrameData;
    }
    // The frame holds only a type and a related I/O at this point, so the first call has
    // everything to fill in and must report a change.
    QVERIFY(refresh(frame, &fixture.voken));
    QCOMPARE(frame->getText(), text);
    QCOMPARE(frame->getImgFatOffset(), image);
    QVERIFY(!refresh(frame, &fixture.voken));
    // A null module or a null frame is accepted and counts as no change.
    QVERIFY(!refresh(frame, nullptr));
    QVERIFY(!refresh({}, &fixture.voken));
}

// Two kinds of frame have to stay untouched: those whose related I/O is of a class the menu does
// not handle, and the backgrounds, which have the right I/O but a type with nothing to refresh.
void TestMyVokenMenuTexts::refreshLeavesForeignFrames_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("related");

    QTest::newRow("temperature frame of a fan") << "temp" << int(MyVokenFrame::TempTemperature) << "fan";
    QTest::newRow("fan-coil temperature of a fan") << "xhumo" << int(MyVokenFrame::XhumoTemperature) << "fan";
    // A plain sensor does have a temperature to show, but the fan-coil tile needs the combo I/O
    // and must not accept the sensor in its place.
    QTest::newRow("fan-coil tile of a plain sensor") << "xhumo" << int(MyVokenFrame::MainButton1) << "sensor";
    QTest::newRow("fan tile of a sound output") << "fan" << int(MyVokenFrame::MainButton1) << "sound";
    QTest::newRow("amplifier tile of a fan") << "ampli" << int(MyVokenFrame::MainButton1) << "fan";
    QTest::newRow("amplifier background") << "ampli" << int(MyVokenFrame::AmpliBackground) << "sound";
    QTest::newRow("hvac background") << "hvac" << int(MyVokenFrame::HvacBackground) << "hvacTemp";
    QTest::newRow("hvac swing of a fan") << "hvac" << int(MyVokenFrame::HvacSwing) << "fan";
}

void TestMyVokenMenuTexts::refreshLeavesForeignFrames()
{
    QFETCH(QString, menu);
    QFETCH(int, type);
    QFETCH(QString, related);
    LcdMenuFixture fixture;
    auto frame = QSharedPointer<MyVokenFrame>::create();
    frame->setType(MyVokenFrame::FrameType(type));
    frame->setRelatedIo(fixture.related(related));
    frame->setText(QStringLiteral("kept"));
    // A copy of the frame's contents and not of the pointer, so that it keeps the state from
    // before the call.
    const MyVokenFrame before = *frame;
    // Starts with the value that fails the test, so the result has to come from the refresh
    // itself.
    bool changed = true;
    if (menu == QLatin1String("temp"))
        changed = MyVokenMenuTemp::updatetFrameData(frame, &fixture.voken);
    else if (menu == QLatin1String("xhumo"))
        changed = MyVokenMenuXhumo01::updatetFrameData(frame, &fixture.voken);
    else if (menu == QLatin1String("fan"))
        changed = MyVokenMenuFanIo::updatetFrameData(frame, &fixture.voken);
    else if (menu == QLatin1String("ampli"))
        changed = MyVokenMenuAmpli::updatetFrameData(frame, &fixture.voken);
    else
        changed = MyVokenMenuHvac::updatetFrameData(frame, &fixture.voken);
    QVERIFY(!changed);
    // The flag alone is not enough: comparing with the copy also catches a refresh that alters the
    // frame and still returns false.
    QVERIFY(*frame == before);
}

AMBERVAULT_TEST_APPLESS(TestMyVokenMenuTexts)
#include "tst_myvokenmenutexts.moc"
