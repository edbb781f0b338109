/*
 * Drives the settings dialogs for one, two, four and six push buttons through their shared base
 * class and checks what they read from and write to a module. A typical test adds a module of a
 * given type to the rig, presets some values on it, opens the form on one of its I/Os, changes
 * widgets, presses OK or Cancel and then reads the module again. Presets have to come before the
 * form is opened, because the form fills its widgets from the module while it is being built. The
 * remaining tests open forms on an unsuitable I/O or on none, where the form logs a message and
 * stays without a title.
 */
#include "app/pushbuttons/miro01form.h"
#include "app/pushbuttons/miro02form.h"
#include "app/pushbuttons/miro04form.h"
#include "app/pushbuttons/miro06form.h"
#include "core/io/qinputio.h"
#include "core/io/qoutputc8io.h"
#include "core/modules/family/mybasepushbuttonmodule.h"
#include "gui/widgets/qcolorshape.h"
#include "pushbuttonsrig.h"
#include "support/testmain.h"

#include <QGridLayout>
#include <QRegularExpression>

using namespace PushButtonsTest;

namespace TwoColourDialogTest {

// Returns the form through the base class so one test body can serve all sizes. Any count other
// than 1, 2 or 4 gives the six-button form, so a new size needs its own case here. A null io is
// passed on as it is; the refusal tests depend on that.
std::unique_ptr<MyTwoColourPushButtonDialog> openTwoColour(int buttons, QBaseIo* io)
{
    switch (buttons) {
    case 1:
        return std::make_unique<miro01form>(nullptr, io);
    case 2:
        return std::make_unique<miro02form>(nullptr, io);
    case 4:
        return std::make_unique<miro04form>(nullptr, io);
    default:
        return std::make_unique<miro06form>(nullptr, io);
    }
}

// A module lists its inputs first and its LEDs after them, so the LED of a button sits `buttons`
// places after its input. With four buttons, index 2 gives I/O 6. The cast yields null when that
// I/O is not a two-colour LED, and callers use the result directly, so count and module type must
// match.
QOutputC8Io* twoColourLedOf(QBaseModule* module, int buttons, int index)
{
    return dynamic_cast<QOutputC8Io*>(module->getIo(buttons + index));
}

// Gives access to the backlight record that the module types under test share, whatever their
// number of buttons. Tests use getParamRef() to preset it and getParamConst() to read it back.
MyBacklitPushButtonModule<QOutputC8Io>* familyOf(QBaseModule* module)
{
    return dynamic_cast<MyBacklitPushButtonModule<QOutputC8Io>*>(module);
}

// The swatch of the named-colour picker at a grid cell.
QColorShape* pickerCell(QObject* picker, int row, int column)
{
    // The swatches are found by their place in the picker's grid layout, so rearranging that grid
    // changes which colour a test picks. An unoccupied cell, or a widget of another class, gives
    // null.
    auto* grid = qobject_cast<QGridLayout*>(qobject_cast<QDialog*>(picker)->layout());
    QLayoutItem* item = grid ? grid->itemAtPosition(row, column) : nullptr;
    return item ? qobject_cast<QColorShape*>(item->widget()) : nullptr;
}

} // namespace TwoColourDialogTest

using namespace TwoColourDialogTest;

// QtTest runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, with init() and cleanup() around each row.
class TestMyTwoColourPushButtonDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensOnTheModule_data();
    void opensOnTheModule();
    void okWritesEverything_data();
    void okWritesEverything();
    void storedLevelsKeptUntilEdited_data();
    void storedLevelsKeptUntilEdited();
    void leftPressPicksANamedColour();
    void cancelWritesNothing();
    void refusals_data();
    void refusals();
    void formTexts_data();
    void formTexts();

private:
    // Rebuilt for each test row, so presets on one module cannot leak into the next. The dialogs
    // are locals of the test functions and are therefore gone before cleanup() drops the rig that
    // their modules were added to.
    std::unique_ptr<ObjectEditorsRig> m_rig;
};

void TestMyTwoColourPushButtonDialog::init()
{
    m_rig = std::make_unique<ObjectEditorsRig>();
}

void TestMyTwoColourPushButtonDialog::cleanup()
{
    m_rig.reset();
}

void TestMyTwoColourPushButtonDialog::opensOnTheModule_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("buttons");
    // Zero-based I/O index the dialog is opened from, counted over inputs and LEDs together. For
    // four buttons 6 is the third LED (4 + 2), and for six buttons 11 is the last LED.
    QTest::addColumn<int>("opened");
    QTest::newRow("XMIRO01 from the LED") << 65 << 1 << 1;
    QTest::newRow("with sensor, one button, from the input") << 76 << 1 << 0;
    QTest::newRow("XMIRO02 from the second input") << 66 << 2 << 1;
    QTest::newRow("with sensor, two buttons") << 77 << 2 << 3;
    QTest::newRow("XMIRO04 from the third LED") << 67 << 4 << 6;
    QTest::newRow("with sensor, four buttons") << 78 << 4 << 0;
    QTest::newRow("with sensor, six buttons") << 79 << 6 << 11;
}

void TestMyTwoColourPushButtonDialog::opensOnTheModule()
{
    QFETCH(int, type);
    QFETCH(int, buttons);
    QFETCH(int, opened);
    QBaseModule* module = addVersioned(*m_rig, type, QVersionNumber(2));
    QVERIFY(module);
    // Only the last button's "on" colour is changed, to a value that differs from the default red.
    // The check further down then shows that the swatch was loaded from the module and not left as
    // the form set it up.
    twoColourLedOf(module, buttons, buttons - 1)->setOnColor(QColor(0, 255, 0));
    QParamBacklight& record = familyOf(module)->getParamRef();
    record.setNightIntensityMode(QParamBacklight::NightIntensityMode(1));
    record.setDayOnPercent(66);
    auto dialog = openTwoColour(buttons, module->getIo(opened));
    QCOMPARE(dialog->windowTitle(), "Settings of " + module->getRefName());
    // Inputs and LEDs each have a name box, hence twice the button count. The box of the I/O the
    // dialog was opened from is marked in red and the others carry no style sheet.
    for (int k = 0; k < 2 * buttons; ++k) {
        QCOMPARE(dialog->getLineEdit(k)->text(), QStringLiteral("I/O %1").arg(k + 1));
        QCOMPARE(
            dialog->getLineEdit(k)->styleSheet(), k == opened ? QStringLiteral("QLineEdit {color:red}") : QString());
    }
    QCOMPARE(dialog->getLabelOn(buttons - 1)->getColor(), QColor(0, 255, 0));
    QCOMPARE(dialog->getLabelOff(0)->getColor(), QColor(Qt::blue));
    auto* mode = child<QComboBox>(*dialog, "comboBoxMode");
    // The entries are in alphabetical order, which is not the order of the stored values: mode 1
    // is "Astronomical" at position 0. Tests therefore select and compare by text, not by index.
    QCOMPARE(itemsOf(mode), QStringList({"Astronomical", "Disabled", "User"}));
    QCOMPARE(mode->currentText(), QStringLiteral("Astronomical"));
    // In this mode the start of the night cannot be typed, while the night intensity can still be
    // set.
    QVERIFY(!child<QTimeEdit>(*dialog, "timeEditBegin")->isEnabled());
    QVERIFY(child<QSpinBox>(*dialog, "spinBoxNightOn")->isEnabled());
    QCOMPARE(child<QSpinBox>(*dialog, "spinBoxDayOn")->value(), 66);
    QCOMPARE(child<QTimeEdit>(*dialog, "timeEditBegin")->time(), QTime(22, 0));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
}

void TestMyTwoColourPushButtonDialog::okWritesEverything_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("buttons");
    QTest::newRow("XMIRO01") << 65 << 1;
    QTest::newRow("XMIRO04") << 67 << 4;
    QTest::newRow("with sensor, six buttons") << 79 << 6;
}

// Names, long push and colours as shown; the backlight record is replaced by
// one built from the group, its "off" intensities 0.
void TestMyTwoColourPushButtonDialog::okWritesEverything()
{
    QFETCH(int, type);
    QFETCH(int, buttons);
    QBaseModule* module = addVersioned(*m_rig, type, QVersionNumber(2));
    // A colour that is not the default, set on a swatch the test never touches, shows that OK
    // writes untouched swatches back unchanged.
    twoColourLedOf(module, buttons, 0)->setOffColor(QColor(0, 255, 0));
    QParamBacklight& record = familyOf(module)->getParamRef();
    // Non-zero on purpose: the zeros expected after OK can then only come from the dialog's write.
    record.setDayOffPercent(70);
    record.setNightOffPercent(40);
    auto dialog = openTwoColour(buttons, module->getIo(0));
    // Box buttons - 1 is the last input and box buttons is the first LED; for four buttons these
    // are I/O 3 and I/O 4. The LED's name is emptied to show that an empty name is stored as such
    // and not replaced by a default.
    typeInto(dialog->getLineEdit(buttons - 1), QStringLiteral("Stairs"));
    typeInto(dialog->getLineEdit(buttons), QString());
    dialog->getCheckBoxLong(buttons - 1)->click();
    dialog->getLabelOn(buttons - 1)->setColor(QColor(Qt::cyan));
    child<QComboBox>(*dialog, "comboBoxMode")->setCurrentText(QStringLiteral("User"));
    child<QSpinBox>(*dialog, "spinBoxNightOn")->setValue(20);
    child<QTimeEdit>(*dialog, "timeEditEnd")->setTime(QTime(7, 30));
    typeInto(child<QLineEdit>(*dialog, "editName"), QStringLiteral("Stairs panel"));
    pressButton(*dialog, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(module->getIo(buttons - 1)->getIoName(), QStringLiteral("Stairs"));
    QCOMPARE(module->getIo(buttons)->getIoName(), QString());
    // Ticking the long-push box on a new module is stored as the value 8 on the input, not as a
    // flag.
    QCOMPARE(dynamic_cast<QInputIo*>(module->getIo(buttons - 1))->getLongPush(), quint8(8));
    // With one button, the first and the last LED are the same I/O, so that row checks a changed
    // "on" colour and a kept "off" colour on a single LED.
    QCOMPARE(twoColourLedOf(module, buttons, buttons - 1)->getOnColor(), QColor(Qt::cyan));
    QCOMPARE(twoColourLedOf(module, buttons, 0)->getOffColor(), QColor(0, 255, 0));
    const QParamBacklight& written = familyOf(module)->getParamConst();
    QCOMPARE(written.getDayOffPercent(), quint8(0));
    QCOMPARE(written.getNightOffPercent(), quint8(0));
    QCOMPARE(written.getNightOnPercent(), quint8(20));
    // The day level was not edited, so it keeps the 90 of a new module even though the record is
    // rebuilt.
    QCOMPARE(written.getDayOnPercent(), quint8(90));
    QCOMPARE(written.getEndNight(), QTime(7, 30));
    QCOMPARE(written.getNightIntensityMode(), QParamBacklight::NightIntensityMode(2));
    QCOMPARE(module->getModuleName(), QStringLiteral("Stairs panel"));
}

void TestMyTwoColourPushButtonDialog::storedLevelsKeptUntilEdited_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("edited"); // empty: OK untouched
    QTest::addColumn<int>("nightOn");
    QTest::newRow("XMIRO01") << 65 << 1 << "" << 200;
    QTest::newRow("XMIRO02") << 66 << 2 << "" << 200;
    QTest::newRow("XMIRO04") << 67 << 4 << "" << 200;
    QTest::newRow("XKEMA01") << 76 << 1 << "" << 200;
    QTest::newRow("XKEMA02") << 77 << 2 << "" << 200;
    QTest::newRow("XKEMA04") << 78 << 4 << "" << 200;
    QTest::newRow("XKEMA06") << 79 << 6 << "" << 200;
    QTest::newRow("XKEMA06, night level typed") << 79 << 6 << "spinBoxNightOn" << 60;
}

// Levels beyond the boxes' 100 come back as stored from an OK (the "off"
// levels are written 0 all the same); a box the user edits writes what it shows.
void TestMyTwoColourPushButtonDialog::storedLevelsKeptUntilEdited()
{
    QFETCH(int, type);
    QFETCH(int, buttons);
    QFETCH(QString, edited);
    QFETCH(int, nightOn);
    QBaseModule* module = addVersioned(*m_rig, type, QVersionNumber(2));
    QParamBacklight& record = familyOf(module)->getParamRef();
    // Both values exceed what the spin boxes can show. Writing back the displayed number would
    // turn 255 and 200 into at most 100, which is the loss this test guards against.
    record.setDayOnPercent(255);
    record.setNightOnPercent(200);
    auto dialog = openTwoColour(buttons, module->getIo(0));
    if (!edited.isEmpty())
        child<QSpinBox>(*dialog, qPrintable(edited))->setValue(60);
    pressButton(*dialog, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    const QParamBacklight& written = familyOf(module)->getParamConst();
    // Stays 255 in the row that edits the night level too: an edit in one box must not make the
    // other box's displayed value count.
    QCOMPARE(int(written.getDayOnPercent()), 255);
    QCOMPARE(int(written.getNightOnPercent()), nightOn);
    QCOMPARE(int(written.getDayOffPercent()), 0);
}

// Only the left button opens the named-colour picker over the eight names,
// started on the swatch's colour.
void TestMyTwoColourPushButtonDialog::leftPressPicksANamedColour()
{
    QBaseModule* module = addVersioned(*m_rig, 66, QVersionNumber(2));
    auto dialog = openTwoColour(2, module->getIo(0));
    QString startBorder;
    // The driver answers the picker while the press on the swatch is still being handled, so it
    // has to be registered before that press. It records the starting swatch's style first,
    // because the press on another cell ends the choice.
    m_rig->answers.setDriver(QLatin1String(QColorShape::NamedPickerName), [&](QObject* picker) {
        startBorder = pickerCell(picker, 2, 0)->styleSheet();
        QTest::mousePress(pickerCell(picker, 2, 1), Qt::LeftButton);
        return qobject_cast<QDialog*>(picker)->result();
    });
    // The right button goes first, while no dialog has been run yet; after the left press the
    // empty list could no longer prove anything.
    QTest::mousePress(dialog->getLabelOff(1), Qt::RightButton);
    QVERIFY(m_rig->answers.dialogsRun.isEmpty());
    QTest::mousePress(dialog->getLabelOff(1), Qt::LeftButton);
    QCOMPARE(startBorder, QStringLiteral("background-color: blue;\nborder: 3px double black"));
    QCOMPARE(dialog->getLabelOff(1)->getColor(), QColor(Qt::yellow));
    // The choice changes only the swatch at first. The LED keeps blue until OK is pressed, which
    // is what lets Cancel discard it.
    QCOMPARE(twoColourLedOf(module, 2, 1)->getOffColor(), QColor(Qt::blue));
    pressButton(*dialog, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(twoColourLedOf(module, 2, 1)->getOffColor(), QColor(Qt::yellow));
}

void TestMyTwoColourPushButtonDialog::cancelWritesNothing()
{
    QBaseModule* module = addVersioned(*m_rig, 78, QVersionNumber(2));
    // OK would set this level to 0, so finding 70 afterwards shows that Cancel skipped the
    // backlight record as well as the names and colours.
    familyOf(module)->getParamRef().setDayOffPercent(70);
    auto dialog = openTwoColour(4, module->getIo(0));
    dialog->getLabelOn(0)->setColor(QColor(Qt::white));
    typeInto(dialog->getLineEdit(0), QStringLiteral("Changed"));
    pressButton(*dialog, "buttonBox", QDialogButtonBox::Cancel);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(twoColourLedOf(module, 4, 0)->getOnColor(), QColor(Qt::red));
    QCOMPARE(module->getIo(0)->getIoName(), QStringLiteral("I/O 1"));
    QCOMPARE(familyOf(module)->getParamConst().getDayOffPercent(), quint8(70));
}

// A type of 0 stands for opening the form without an I/O. The first two rows expect a debug
// message and the last two a warning, so level and text both belong to the expectation.
void TestMyTwoColourPushButtonDialog::refusals_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("messageType");
    QTest::addColumn<QString>("message");
    QTest::newRow("one button given two") << 1 << 66 << int(QtDebugMsg) << "Bad module type";
    QTest::newRow("four buttons given a backlit one") << 4 << 4 << int(QtDebugMsg) << "Bad module type";
    QTest::newRow("six buttons given four with sensor")
        << 6 << 78 << int(QtWarningMsg) << "Unable to convert QBaseModule to QKemal06Module";
    QTest::newRow("two buttons without an I/O")
        << 2 << 0 << int(QtWarningMsg) << "Unable to convert QBaseModule to QMiro02Module";
}

void TestMyTwoColourPushButtonDialog::refusals()
{
    QFETCH(int, buttons);
    QFETCH(int, type);
    QFETCH(int, messageType);
    QFETCH(QString, message);
    QBaseModule* module = type ? addVersioned(*m_rig, type, QVersionNumber(2)) : nullptr;
    // Must precede the constructor, which is where the message is logged. QtTest also fails the
    // test if the announced message never arrives, so this line is a check and not just a filter.
    QTest::ignoreMessage(QtMsgType(messageType), qPrintable(message));
    auto dialog = openTwoColour(buttons, module ? module->getIo(0) : nullptr);
    // A form that loads its module sets a "Settings of ..." title, so an empty one shows that
    // loading stopped early. Running it must then end as rejected, with the I/O name unchanged.
    QVERIFY(dialog->windowTitle().isEmpty());
    QCOMPARE(runModal(*dialog), int(QDialog::Rejected));
    if (module)
        QCOMPARE(module->getIo(0)->getIoName(), QStringLiteral("I/O 1"));
}

void TestMyTwoColourPushButtonDialog::formTexts_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("inputsTitle");
    QTest::addColumn<QString>("longPush");
    QTest::newRow("one button") << 1 << "Input settings"
                                << "checkBoxLongPush";
    QTest::newRow("two buttons") << 2 << "Inputs settings"
                                 << "checkBoxLongPush1";
    QTest::newRow("six buttons") << 6 << "Inputs settings"
                                 << "checkBoxLongPush1";
}

// Right after the form is set up: no title, red "on" and blue "off"
// swatches, empty combo box, intensities 0% of at most 100.
void TestMyTwoColourPushButtonDialog::formTexts()
{
    QFETCH(int, buttons);
    QFETCH(QString, inputsTitle);
    QFETCH(QString, longPush);
    // Opening without an I/O leaves the widgets as the form created them, which is the state
    // wanted here. The pattern leaves the end open because the warning names a different module
    // class for each form.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to convert QBaseModule to .*"));
    auto dialog = openTwoColour(buttons, nullptr);
    // The count is padded to two digits: 6 gives "miro06form".
    QCOMPARE(dialog->objectName(), QStringLiteral("miro%1form").arg(buttons, 2, 10, QLatin1Char('0')));
    QCOMPARE(child<QGroupBox>(*dialog, "groupBox2")->title(), inputsTitle);
    QVERIFY(dialog->findChild<QCheckBox*>(longPush));
    QCOMPARE(dialog->getCheckBoxLong(0)->objectName(), longPush);
    QVERIFY(dialog->windowTitle().isEmpty());
    for (int k = 0; k < buttons; ++k) {
        QCOMPARE(dialog->getLabelOn(k)->getColor(), QColor(Qt::red));
        QCOMPARE(dialog->getLabelOff(k)->getColor(), QColor(Qt::blue));
    }
    // Valid indexes run from 0 to buttons - 1, so `buttons` is the first one out of range. For two
    // buttons the warning names index 2, and the getter returns null.
    QTest::ignoreMessage(
        QtWarningMsg, qPrintable(QStringLiteral("labelOff with index %1 does not exist").arg(buttons)));
    QCOMPARE(dialog->getLabelOff(buttons), static_cast<QColorShape*>(nullptr));
    QCOMPARE(child<QComboBox>(*dialog, "comboBoxMode")->count(), 0);
    auto* spin = child<QSpinBox>(*dialog, "spinBoxDayOn");
    QCOMPARE(spin->text(), QStringLiteral("0%"));
    QCOMPARE(spin->maximum(), 100);
}

// Q_OBJECT is used in a source file here, so the .moc include with the same base name has to
// follow the class.
AMBERVAULT_TEST_WIDGETS(TestMyTwoColourPushButtonDialog)
#include "tst_mytwocolourpushbuttondialog.moc"
