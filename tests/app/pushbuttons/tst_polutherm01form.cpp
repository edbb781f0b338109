/*
 * Tests the thermostat panel's settings dialog: how it loads a module, which controls depend on
 * each other, and what OK and Cancel do to the module. Most tests get a module from add(), preset
 * values on it, build the form with open(), operate widgets found by object name and then compare
 * the module's getters. Presets must be made before open(), since the form reads the module while
 * it is constructed. Stored values that the widgets cannot represent get special attention:
 * backlight levels are preserved, while the screensaver delay and the touch sensitivity are
 * replaced by what the widget shows. The refusal tests skip these helpers and build the form
 * directly on a missing or foreign I/O.
 */
#include "app/pushbuttons/polutherm01form.h"
#include "core/io/qbaseio.h"
#include "pushbuttonsrig.h"
#include "support/testmain.h"

#include <QRadioButton>
#include <QSlider>

using namespace PushButtonsTest;

// add() and open() are private but not slots, so QtTest does not run them as tests.
class TestPolutherm01Form : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newModuleOpensWithItsDefaults();
    void okWritesEverything();
    void okWithoutChangesKeepsTheSettings();
    void storedLevelsKeptUntilEdited_data();
    void storedLevelsKeptUntilEdited();
    void screensaverKindEnablesTheDuration();
    void touchGroupByVersion_data();
    void touchGroupByVersion();
    void sliderPositions_data();
    void sliderPositions();
    void cancelWritesNothing();
    void refusals_data();
    void refusals();
    void formLimits();

private:
    // The default version is one for which the touch sensitivity group is shown;
    // touchGroupByVersion() passes others.
    MyRidevodazaModule* add(const QVersionNumber& version = QVersionNumber(6));
    std::unique_ptr<polutherm01form> open(MyRidevodazaModule* module);

    std::unique_ptr<ObjectEditorsRig> m_rig;
};

void TestPolutherm01Form::init()
{
    m_rig = std::make_unique<ObjectEditorsRig>();
}

void TestPolutherm01Form::cleanup()
{
    m_rig.reset();
}

// Type 102 is the module this form edits. The cast gives null if the rig returns nothing or
// another class, which is why some tests verify the result before using it.
MyRidevodazaModule* TestPolutherm01Form::add(const QVersionNumber& version)
{
    return dynamic_cast<MyRidevodazaModule*>(addVersioned(*m_rig, 102, version));
}

// Opens the form from the module's first I/O. The module must not be null here.
std::unique_ptr<polutherm01form> TestPolutherm01Form::open(MyRidevodazaModule* module)
{
    return std::make_unique<polutherm01form>(nullptr, module->getIo(0));
}

void TestPolutherm01Form::newModuleOpensWithItsDefaults()
{
    MyRidevodazaModule* module = add();
    QVERIFY(module);
    auto dialog = open(module);
    QCOMPARE(dialog->windowTitle(), "Settings of " + module->getRefName());
    QCOMPARE(child<QTimeEdit>(*dialog, "teScSaverDelay")->time(), QTime(0, 5));
    // The duration box shows 30 seconds but is disabled, because a new module has no screensaver
    // selected.
    QCOMPARE(child<QTimeEdit>(*dialog, "teScSaverDur")->time(), QTime(0, 0, 30));
    QVERIFY(!child<QTimeEdit>(*dialog, "teScSaverDur")->isEnabled());
    auto* kind = child<QComboBox>(*dialog, "cbScSaverType");
    QCOMPARE(itemsOf(kind), QStringList({"Clock", "No screensaver"}));
    QCOMPARE(kind->currentText(), QStringLiteral("No screensaver"));
    QVERIFY(child<QRadioButton>(*dialog, "rbEuDate")->isChecked());
    QVERIFY(child<QRadioButton>(*dialog, "rb24h")->isChecked());
    QCOMPARE(child<QSlider>(*dialog, "hs_sensitivity")->value(), 4);
    auto* sound = child<QComboBox>(*dialog, "cbSound");
    // Listed alphabetically, not by stored value: "Tick" is last but is stored as 1, and "Beep" is
    // first but is stored as 2. Selecting by text keeps the tests independent of that order.
    QCOMPARE(itemsOf(sound), QStringList({"Beep", "Sound disabled", "Tick"}));
    QCOMPARE(sound->currentText(), QStringLiteral("Tick"));
    QCOMPARE(child<QComboBox>(*dialog, "cbMode")->currentText(), QStringLiteral("Disabled"));
    QVERIFY(!child<QTimeEdit>(*dialog, "teFrom")->isEnabled());
    QVERIFY(!child<QSpinBox>(*dialog, "spNight")->isEnabled());
    QCOMPARE(child<QSpinBox>(*dialog, "spDay")->value(), 90);
    QCOMPARE(child<QTimeEdit>(*dialog, "teFrom")->time(), QTime(22, 0));
    // Uses isHidden() because the dialog has not been shown: isVisible() would be false for the
    // group in either case.
    QVERIFY(!child<QGroupBox>(*dialog, "gbTouchSens")->isHidden());
    QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
}

void TestPolutherm01Form::okWritesEverything()
{
    MyRidevodazaModule* module = add();
    module->getParamRef().setDayOffPercent(40);
    // 900 seconds is 15 minutes, above the box's limit of 10:00. The box shows ten minutes, and OK
    // later writes those 600 seconds, so an out-of-range delay is not preserved the way backlight
    // levels are.
    module->setScreenSaverDelay(900);
    auto dialog = open(module);
    QCOMPARE(child<QTimeEdit>(*dialog, "teScSaverDelay")->time(), QTime(0, 10));
    child<QComboBox>(*dialog, "cbScSaverType")->setCurrentText(QStringLiteral("Clock"));
    // Two minutes and 15 seconds, expected in the module as 2 * 60 + 15 = 135 seconds.
    child<QTimeEdit>(*dialog, "teScSaverDur")->setTime(QTime(0, 2, 15));
    child<QRadioButton>(*dialog, "rbUsDate")->click();
    // Date and time format are two independent choices. The check after this click makes sure that
    // picking the 12-hour clock did not clear the date button selected just before.
    child<QRadioButton>(*dialog, "rbAmPm")->click();
    QVERIFY(child<QRadioButton>(*dialog, "rbUsDate")->isChecked());
    child<QCheckBox>(*dialog, "ckbProximity")->click();
    child<QSlider>(*dialog, "hs_sensitivity")->setValue(2);
    child<QComboBox>(*dialog, "cbSound")->setCurrentText(QStringLiteral("Beep"));
    // Moves the group out of "Disabled", the mode a new module opens in; "User" is stored as 2.
    child<QComboBox>(*dialog, "cbMode")->setCurrentText(QStringLiteral("User"));
    child<QSpinBox>(*dialog, "spNight")->setValue(15);
    child<QTimeEdit>(*dialog, "teTo")->setTime(QTime(5, 45));
    typeInto(child<QLineEdit>(*dialog, "editName"), QStringLiteral("Thermostat"));
    pressButton(*dialog, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(module->getScreenSaver(), MyRidevodazaModule::ScreenSaverClock);
    QCOMPARE(module->getScreenSaverDelay(), quint16(600));
    QCOMPARE(module->getScreenSaverDuration(), quint16(135));
    // The radio button names do not spell out the enum: rbUsDate is stored as year-month-day,
    // while rbUkDate stands for month-day-year in the next test.
    QCOMPARE(module->getDateFormat(), MyRidevodazaModule::DateFormatYearMonthDay);
    QCOMPARE(module->getUse24hFormat(), false);
    QCOMPARE(module->getUseProximitySensor(), true);
    QCOMPARE(module->getSensitivity(), MyRidevodazaModule::TouchSensitivityMedium);
    QCOMPARE(module->getParamConst().getBeepValue(), QParamBx::BeepMode(2));
    QCOMPARE(module->getParamConst().getNightIntensityMode(), QParamBacklight::NightIntensityMode(2));
    QCOMPARE(module->getParamConst().getNightOnPercent(), quint8(15));
    QCOMPARE(module->getParamConst().getEndNight(), QTime(5, 45));
    QCOMPARE(module->getParamConst().getDayOffPercent(), quint8(0));
    QCOMPARE(module->getModuleName(), QStringLiteral("Thermostat"));
}

// The duration is written as shown (30 s for a new module), the "off"
// percentages as 0; the rest as loaded.
void TestPolutherm01Form::okWithoutChangesKeepsTheSettings()
{
    MyRidevodazaModule* module = add();
    // Set to something other than 0 so that the zero after OK is known to come from the write.
    module->getParamRef().setNightOffPercent(33);
    module->setDateFormat(MyRidevodazaModule::DateFormatMonthDayYear);
    auto dialog = open(module);
    QVERIFY(child<QRadioButton>(*dialog, "rbUkDate")->isChecked());
    pressButton(*dialog, "buttonBox", QDialogButtonBox::Ok);
    // Written although the box is disabled for "No screensaver".
    QCOMPARE(module->getScreenSaverDuration(), quint16(30));
    QCOMPARE(module->getScreenSaverDelay(), quint16(300));
    QCOMPARE(module->getScreenSaver(), MyRidevodazaModule::ScreenSaverNone);
    QCOMPARE(module->getDateFormat(), MyRidevodazaModule::DateFormatMonthDayYear);
    QCOMPARE(module->getUse24hFormat(), true);
    // The new module's slider position 4 maps back to the same sensitivity, so opening and
    // confirming changes nothing.
    QCOMPARE(module->getSensitivity(), MyRidevodazaModule::TouchSensitivityVeryHigh);
    QCOMPARE(module->getParamConst().getBeepValue(), QParamBx::BeepMode(1));
    QCOMPARE(module->getParamConst().getNightOffPercent(), quint8(0));
    QCOMPARE(module->getParamConst().getStartNight(), QTime(22, 0));
}

void TestPolutherm01Form::storedLevelsKeptUntilEdited_data()
{
    QTest::addColumn<QString>("edited"); // empty: OK untouched
    QTest::addColumn<int>("dayOn");
    QTest::addColumn<int>("nightOn");
    QTest::newRow("untouched") << "" << 255 << 200;
    // Each edited row touches one box only, so the other column keeps its out-of-range value: a
    // typed day level gives 60 and 200.
    QTest::newRow("day level typed") << "spDay" << 60 << 200;
    QTest::newRow("night level typed") << "spNight" << 255 << 60;
}

// Backlight levels beyond the boxes' 100 come back as stored from an OK; a
// box the user edits writes what it shows.
void TestPolutherm01Form::storedLevelsKeptUntilEdited()
{
    QFETCH(QString, edited);
    QFETCH(int, dayOn);
    QFETCH(int, nightOn);
    MyRidevodazaModule* module = add();
    QVERIFY(module);
    // 255 and 200 lie outside the boxes' range, so they survive only if the form distinguishes an
    // untouched box from an edited one.
    module->getParamRef().setDayOnPercent(255);
    module->getParamRef().setNightOnPercent(200);
    auto dialog = open(module);
    if (!edited.isEmpty())
        child<QSpinBox>(*dialog, qPrintable(edited))->setValue(60);
    pressButton(*dialog, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(int(module->getParamConst().getDayOnPercent()), dayOn);
    QCOMPARE(int(module->getParamConst().getNightOnPercent()), nightOn);
}

// Checks that the kind of screensaver controls the duration box alone. Going back to "No
// screensaver" disables the box but keeps the four minutes entered, and the delay stays editable
// throughout.
void TestPolutherm01Form::screensaverKindEnablesTheDuration()
{
    auto dialog = open(add());
    auto* kind = child<QComboBox>(*dialog, "cbScSaverType");
    auto* duration = child<QTimeEdit>(*dialog, "teScSaverDur");
    kind->setCurrentText(QStringLiteral("Clock"));
    QVERIFY(duration->isEnabled());
    duration->setTime(QTime(0, 4));
    kind->setCurrentText(QStringLiteral("No screensaver"));
    QVERIFY(!duration->isEnabled());
    QCOMPARE(duration->time(), QTime(0, 4));
    QVERIFY(child<QTimeEdit>(*dialog, "teScSaverDelay")->isEnabled());
}

void TestPolutherm01Form::touchGroupByVersion_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("shown");
    // Versions compare by segment and not as decimals, so 5.12 is still below 6.
    QTest::newRow("5.12") << QVersionNumber(5, 12) << false;
    QTest::newRow("6") << QVersionNumber(6) << true;
    // QVersionNumber orders 6 before 6.0 because it has fewer segments. Having both rows guards
    // against a threshold that accepts only one of the two spellings.
    QTest::newRow("6.0") << QVersionNumber(6, 0) << true;
    // A module without a known version is treated like an old one.
    QTest::newRow("empty") << QVersionNumber() << false;
}

// Hidden or not, the slider holds the stored sensitivity and OK writes it back.
void TestPolutherm01Form::touchGroupByVersion()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, shown);
    MyRidevodazaModule* module = add(version);
    QVERIFY(module);
    // Differs from the very high default, so position 3 proves that the slider was loaded even
    // when its group is hidden.
    module->setSensitivity(MyRidevodazaModule::TouchSensitivityHigh);
    auto dialog = open(module);
    QCOMPARE(child<QGroupBox>(*dialog, "gbTouchSens")->isHidden(), !shown);
    QCOMPARE(child<QSlider>(*dialog, "hs_sensitivity")->value(), 3);
    pressButton(*dialog, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(module->getSensitivity(), MyRidevodazaModule::TouchSensitivityHigh);
}

void TestPolutherm01Form::sliderPositions_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("written");
    // Stored numbers fall as the position rises: 624 at position 1 down to 368 at position 4.
    QTest::newRow("1") << 1 << 624;
    QTest::newRow("2") << 2 << 576;
    QTest::newRow("3") << 3 << 416;
    QTest::newRow("4") << 4 << 368;
}

void TestPolutherm01Form::sliderPositions()
{
    QFETCH(int, position);
    QFETCH(int, written);
    MyRidevodazaModule* module = add();
    // 1234 is none of the four values the slider can write, and the form falls back to position 1.
    // In the first row the slider is then set to where it already stands, and OK still replaces
    // 1234 with 624.
    module->setSensitivity(MyRidevodazaModule::Xpolutherm01TouchSensitivity(1234));
    auto dialog = open(module);
    QCOMPARE(child<QSlider>(*dialog, "hs_sensitivity")->value(), 1);
    child<QSlider>(*dialog, "hs_sensitivity")->setValue(position);
    pressButton(*dialog, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(int(module->getSensitivity()), written);
}

void TestPolutherm01Form::cancelWritesNothing()
{
    MyRidevodazaModule* module = add();
    // OK always zeroes this level, so the 40 read at the end shows that Cancel wrote nothing to
    // the record.
    module->getParamRef().setDayOffPercent(40);
    auto dialog = open(module);
    child<QRadioButton>(*dialog, "rbAmPm")->click();
    child<QSlider>(*dialog, "hs_sensitivity")->setValue(1);
    typeInto(child<QLineEdit>(*dialog, "editName"), QStringLiteral("Changed"));
    pressButton(*dialog, "buttonBox", QDialogButtonBox::Cancel);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(module->getUse24hFormat(), true);
    QCOMPARE(module->getSensitivity(), MyRidevodazaModule::TouchSensitivityVeryHigh);
    QCOMPARE(module->getParamConst().getDayOffPercent(), quint8(40));
    QVERIFY(module->getModuleName() != QStringLiteral("Changed"));
}

void TestPolutherm01Form::refusals_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no I/O") << 0 << "The thermostat push-button dialog must be associated with an I/O";
    QTest::newRow("an I/O of another type") << 3 << "The thermostat push-button dialog must be associated with an I/O";
    // This I/O gets past the first check, so the refusal comes from the later step that looks up
    // the parent module, with its own warning.
    QTest::newRow("a temperature of another module") << 76 << "Unable to get parent module";
}

void TestPolutherm01Form::refusals()
{
    QFETCH(int, type);
    QFETCH(QString, warning);
    QBaseIo* io = nullptr;
    if (type) {
        QBaseModule* module = addVersioned(*m_rig, type, QVersionNumber(1));
        // The last I/O is taken because the temperature sensor is the one needed for the type 76
        // row.
        io = module->getIo(module->getNumberOfIo() - 1);
    }
    // Announced before construction, since the constructor is what logs the warning; the test
    // fails if it does not appear.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    polutherm01form dialog(nullptr, io);
    QVERIFY(dialog.windowTitle() == QStringLiteral("Dialog") || dialog.windowTitle().isEmpty());
    // The call runs once runModal() has an event loop going. If the form does appear, OK is
    // pressed so the test cannot hang, and the accepted result then fails the comparison. If it
    // refuses to open, nothing is pressed.
    QTimer::singleShot(0, &dialog, [&]() {
        if (dialog.isVisible())
            pressButton(dialog, "buttonBox", QDialogButtonBox::Ok);
    });
    QCOMPARE(runModal(dialog), int(QDialog::Rejected));
}

// The screensaver times stay within 00:30 and 10:00; "12h" leaves the date format alone.
void TestPolutherm01Form::formLimits()
{
    auto dialog = open(add());
    auto* delay = child<QTimeEdit>(*dialog, "teScSaverDelay");
    // Values outside the range are moved to the nearest limit, not rejected: 10 seconds becomes
    // 30, and 12 minutes becomes 10.
    delay->setTime(QTime(0, 0, 10));
    QCOMPARE(delay->time(), QTime(0, 0, 30));
    delay->setTime(QTime(0, 12));
    QCOMPARE(delay->time(), QTime(0, 10));
    QCOMPARE(delay->displayFormat(), QStringLiteral("mm:ss"));
    QCOMPARE(child<QTimeEdit>(*dialog, "teFrom")->displayFormat(), QStringLiteral("h:mm AP"));
    child<QRadioButton>(*dialog, "rbAmPm")->click();
    QVERIFY(!child<QRadioButton>(*dialog, "rb24h")->isChecked());
    QVERIFY(child<QRadioButton>(*dialog, "rbEuDate")->isChecked());
    // Without tracking, dragging the handle reports a new value only on release, not for the
    // positions passed on the way.
    QVERIFY(!child<QSlider>(*dialog, "hs_sensitivity")->hasTracking());
}

AMBERVAULT_TEST_WIDGETS(TestPolutherm01Form)
#include "tst_polutherm01form.moc"
