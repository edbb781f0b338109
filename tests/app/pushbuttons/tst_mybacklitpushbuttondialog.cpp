/*
 * Drives the backlit push-button dialogs for one, two, four and six buttons and checks what they
 * show and what OK or Cancel leaves in the module. A test adds a module of a chosen button count
 * and family, may set stored values on it, and then builds the dialog, in that order, because the
 * form is filled during construction. It edits widgets found by object name, presses a dialog
 * button and reads the module back. The rig in m_rig supplies the project, the task manager and
 * the recorded message boxes, and is replaced for each test row.
 */
#include "app/pushbuttons/b1form.h"
#include "app/pushbuttons/b2form.h"
#include "app/pushbuttons/b4form.h"
#include "app/pushbuttons/b6form.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/io/qinputio.h"
#include "core/links/qbaselink.h"
#include "core/modules/family/mybasebxmodule.h"
#include "pushbuttonsrig.h"
#include "support/testmain.h"

#include <QLabel>
#include <QTabWidget>

using namespace PushButtonsTest;

namespace BacklitDialogTest {

// Maps a button count to the module type number that add() passes on: 1 gives 2, 2 gives 3, 4
// gives 4, and 6, like any count not listed, gives 5. Count and type agree for four buttons alone,
// so the two must not be swapped.
int typeOf(int buttons)
{
    switch (buttons) {
    case 1:
        return 2;
    case 2:
        return 3;
    case 4:
        return 4;
    default:
        return 5;
    }
}

// Builds the dialog without a parent, so the returned pointer is its sole owner. The switch covers
// the same counts as typeOf(), with six buttons as the default; if the two drift apart, tests open
// a form on a module of another model. Both io and manager may be null here, and some tests below
// pass null on purpose.
std::unique_ptr<MyBacklitPushButtonDialog> openBacklit(int buttons, QBaseIo* io, MyTreatComPc* manager)
{
    switch (buttons) {
    case 1:
        return std::make_unique<b1form>(nullptr, io, manager);
    case 2:
        return std::make_unique<b2form>(nullptr, io, manager);
    case 4:
        return std::make_unique<b4form>(nullptr, io, manager);
    default:
        return std::make_unique<b6form>(nullptr, io, manager);
    }
}

// Object name of the OK/Cancel box, which differs in the one-button form. Tests that run over
// several button counts must ask here; those with a fixed form write the name directly.
const char* boxOf(int buttons)
{
    return buttons == 1 ? "buttonBoxCOk" : "buttonBox";
}

// A version that codes the button family.
QVersionNumber versionOfFamily(int family)
{
    // The index is the family number, so family 3 gives major version 21 and family 4 gives 7; the
    // values are not in ascending order. Callers must pass 0 to 5, the extent of the table.
    static const int majors[] = {1, 5, 6, 21, 7, 20};
    return QVersionNumber(majors[family]);
}

} // namespace BacklitDialogTest

using namespace BacklitDialogTest;

// Qt Test finds the tests through the private slots: a slot with a test's name plus _data fills
// its rows, and init() and cleanup() run around each row. A renamed test must be renamed together
// with its _data partner, or it loses its rows.
class TestMyBacklitPushButtonDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensOnTheModule_data();
    void opensOnTheModule();
    void formTexts_data();
    void formTexts();
    void familyShapesTheBacklight_data();
    void familyShapesTheBacklight();
    void nightHandlingEnables();
    void okWritesRowsAndBacklight_data();
    void okWritesRowsAndBacklight();
    void storedLevelsKeptUntilEdited_data();
    void storedLevelsKeptUntilEdited();
    void familyZeroKeepsTheStoredRecord_data();
    void familyZeroKeepsTheStoredRecord();
    void forcedLongPushIsLockedAndKept();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void otherModelIsRefused_data();
    void otherModelIsRefused();
    void statusFollowsConnectionAndPushes();
    void withoutTaskManagerTheTabsStayEmpty();
    void withoutIoNothingIsWritten_data();
    void withoutIoNothingIsWritten();

private:
    // The default, family 1, shows both the "on" and the "off" levels, so a test that does not
    // care about families still gets both rows of the backlight.
    QBaseModule* add(int buttons, int family = 1);

    // Rebuilt for each row, so names, levels and links set by one row cannot leak into the next.
    // Each dialog is a local of its test and is destroyed before cleanup() resets the rig whose
    // modules and manager it was given.
    std::unique_ptr<ObjectEditorsRig> m_rig;
};

void TestMyBacklitPushButtonDialog::init()
{
    MyStatusData::registerMetaType();
    m_rig = std::make_unique<ObjectEditorsRig>();
}

void TestMyBacklitPushButtonDialog::cleanup()
{
    m_rig.reset();
}

// The family reaches the module through its version: four buttons of family 2 become type 4 with
// version 6, the XOSPE04 of a later table. The result is the base class, so tests that need the
// backlight record cast it to MyBaseBxModule.
QBaseModule* TestMyBacklitPushButtonDialog::add(int buttons, int family)
{
    return addVersioned(*m_rig, typeOf(buttons), versionOfFamily(family));
}

void TestMyBacklitPushButtonDialog::opensOnTheModule_data()
{
    QTest::addColumn<int>("buttons");
    // An I/O index: the inputs come first and the LEDs follow, so LED n of a module with b buttons
    // sits at b + n - 1. The second LED of two buttons is 2 + 1 = 3, the third of four is 4 + 2 =
    // 6.
    QTest::addColumn<int>("opened");
    QTest::addColumn<QString>("title");
    QTest::newRow("one button from its input") << 1 << 0 << "Settings of XKLOD01";
    QTest::newRow("two buttons from the second LED") << 2 << 3 << "Settings of XKLOD02";
    QTest::newRow("four buttons from the third LED") << 4 << 6 << "Settings of XKLOD04";
    QTest::newRow("six buttons from the fifth input") << 6 << 4 << "Settings of XKLOD06";
}

// Names of every row, the opened I/O's line in red (not in the one-button
// dialog), the module box, the status list over every I/O and no voice entry.
void TestMyBacklitPushButtonDialog::opensOnTheModule()
{
    QFETCH(int, buttons);
    QFETCH(int, opened);
    QFETCH(QString, title);
    QBaseModule* module = add(buttons);
    module->setModuleName(QStringLiteral("Hall buttons"));
    auto dialog = openBacklit(buttons, module->getIo(opened), m_rig->manager.get());
    QCOMPARE(dialog->windowTitle(), title);
    QList<QBaseIo*> ios;
    // The dialog shows all 2 * buttons I/Os, whichever of them it was opened on. Default names
    // count from 1 and indexes from 0, so index 3 is expected to read "I/O 4".
    for (int k = 0; k < 2 * buttons; ++k) {
        QLineEdit* edit = dialog->getLineEdit(k);
        QVERIFY(edit);
        QCOMPARE(edit->text(), QStringLiteral("I/O %1").arg(k + 1));
        const bool red = buttons > 1 && k == opened;
        // The whole style sheet is compared, so a line that was not opened must have no style at
        // all, not just another colour.
        QCOMPARE(edit->styleSheet(), red ? QStringLiteral("QLineEdit {color:red}") : QString());
        ios.append(module->getIo(k));
    }
    // One past the last row the getters must give null: with four buttons the name lines run from
    // 0 to 7 and the long push boxes from 0 to 3.
    QCOMPARE(dialog->getLineEdit(2 * buttons), static_cast<QLineEdit*>(nullptr));
    QCOMPARE(dialog->getCheckBoxLong(buttons), static_cast<QCheckBox*>(nullptr));
    QCOMPARE(child<QLineEdit>(*dialog, "editName")->text(), QStringLiteral("Hall buttons"));
    QCOMPARE(statusEntries(*dialog), addressesOf(ios));
    QCOMPARE(voiceRows(*dialog), 0);
    QVERIFY(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(child<QTabWidget>(*dialog, "tabWidget")->currentWidget()->objectName(), QStringLiteral("tabSettings"));
    // isHidden() tells whether the label itself was hidden, so it also works in a dialog that has
    // not been shown, where isVisible() is false for all children. These labels are hidden for the
    // default family 1; familyShapesTheBacklight() checks two of them for the family that shows
    // them.
    for (const char* hidden : {"lblInputCommon", "lblInputCommonText", "lblOutputCommon", "lblOutputCommonText"})
        QVERIFY(child<QLabel>(*dialog, hidden)->isHidden());
    // Opening on a fitting module must not raise a message box.
    QVERIFY(m_rig->answers.asked.isEmpty());
}

void TestMyBacklitPushButtonDialog::formTexts_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("inputsTitle");
    QTest::addColumn<QString>("common");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("maxLength");
    // 32767 is the default limit of QLineEdit, so three of the forms are expected to set no
    // shorter one, while the two-button form stops names at 32 and shows its levels without a
    // percent sign. Texts are compared exactly, so a caption changed in one form needs its own row
    // changed.
    QTest::newRow("one button") << 1 << "Input settings"
                                << "Common (+12V)"
                                << "%" << 32767;
    QTest::newRow("two buttons") << 2 << "Inputs settings"
                                 << "Commun (+12V)"
                                 << "" << 32;
    QTest::newRow("four buttons") << 4 << "Inputs settings"
                                  << "Common (+12V)"
                                  << "%" << 32767;
    QTest::newRow("six buttons") << 6 << "Inputs settings"
                                 << "Common (+12V)"
                                 << "%" << 32767;
}

void TestMyBacklitPushButtonDialog::formTexts()
{
    QFETCH(int, buttons);
    QFETCH(QString, inputsTitle);
    QFETCH(QString, common);
    QFETCH(QString, suffix);
    QFETCH(int, maxLength);
    QBaseModule* module = add(buttons);
    auto dialog = openBacklit(buttons, module->getIo(0), m_rig->manager.get());
    QCOMPARE(dialog->objectName(), QStringLiteral("b%1form").arg(buttons));
    QCOMPARE(child<QGroupBox>(*dialog, "groupBox2")->title(), inputsTitle);
    QCOMPARE(child<QLabel>(*dialog, "lblOutputCommonText")->text(), common);
    auto* spin = child<QSpinBox>(*dialog, "spinBoxDayOff");
    QCOMPARE(spin->suffix(), suffix);
    QCOMPARE(spin->maximum(), 100);
    QCOMPARE(dialog->getLineEdit(0)->maxLength(), maxLength);
    auto* tabs = child<QTabWidget>(*dialog, "tabWidget");
    QCOMPARE(tabs->tabText(0), QStringLiteral("Settings"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Status"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Voice assistant"));
}

void TestMyBacklitPushButtonDialog::familyShapesTheBacklight_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("title");
    // loaded tells whether the stored backlight reaches the widgets, which is false for family 0
    // alone. offShown tells whether the row of "off" levels is visible, which is false for
    // families 3 and 4.
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("offShown");
    QTest::addColumn<QString>("onCaption");
    QTest::newRow("XKLAU04") << 4 << 0 << "Settings of XKLAU04" << false << true << "Red LEDs";
    QTest::newRow("XKLOD02") << 2 << 1 << "Settings of XKLOD02" << true << true << "Red LEDs";
    QTest::newRow("XOSPE06") << 6 << 2 << "Settings of XOSPE06" << true << true << "Red LEDs";
    QTest::newRow("XVAKO02") << 2 << 3 << "Settings of XVAKO02" << true << false << "LED indicator";
    QTest::newRow("XLERA06") << 6 << 4 << "Settings of XLERA06" << true << false << "Red LEDs";
    QTest::newRow("XJUNA01") << 1 << 5 << "Settings of XJUNA01" << true << true << "Red LED";
}

void TestMyBacklitPushButtonDialog::familyShapesTheBacklight()
{
    QFETCH(int, buttons);
    QFETCH(int, family);
    QFETCH(QString, title);
    QFETCH(bool, loaded);
    QFETCH(bool, offShown);
    QFETCH(QString, onCaption);
    auto* module = dynamic_cast<MyBaseBxModule*>(add(buttons, family));
    QVERIFY(module);
    QParamBacklight& record = module->getParamRef();
    // Four different levels, all below the boxes' maximum of 100, so a value landing in the wrong
    // box would be noticed. They are set before the dialog is built because it reads the record
    // while opening.
    record.setDayOnPercent(81);
    record.setNightOnPercent(41);
    record.setDayOffPercent(72);
    record.setNightOffPercent(32);
    // Mode 2 is the one the combo box shows as "User", as the check on its current text confirms.
    record.setNightIntensityMode(QParamBacklight::NightIntensityMode(2));
    auto dialog = openBacklit(buttons, module->getIo(0), m_rig->manager.get());
    QCOMPARE(dialog->windowTitle(), title);
    auto* night = child<QGroupBox>(*dialog, "groupBoxNight");
    auto* intensity = child<QGroupBox>(*dialog, "groupBoxIntensity");
    QCOMPARE(night->isEnabled(), loaded);
    QCOMPARE(intensity->isEnabled(), loaded);
    QCOMPARE(night->toolTip(), loaded ? QString() : QStringLiteral("Not available for this module"));
    auto* combo = child<QComboBox>(*dialog, "comboBoxNightHandling");
    // Family 0 leaves the combo box without entries rather than filled and disabled, so its
    // current text is empty as well.
    QCOMPARE(itemsOf(combo), loaded ? QStringList({"Astronomical", "Disabled", "User"}) : QStringList());
    QCOMPARE(combo->currentText(), loaded ? QStringLiteral("User") : QString());
    QCOMPARE(child<QSpinBox>(*dialog, "spinBoxDayOn")->value(), loaded ? 81 : 0);
    QCOMPARE(child<QSpinBox>(*dialog, "spinBoxNightOn")->value(), loaded ? 41 : 0);
    // A hidden "off" box is not filled: families 3 and 4 expect 0 here although 72 is stored. If
    // OK wrote that 0 back the level would be lost, which is what storedLevelsKeptUntilEdited()
    // watches for.
    QCOMPARE(child<QSpinBox>(*dialog, "spinBoxDayOff")->value(), loaded && offShown ? 72 : 0);
    QCOMPARE(child<QSpinBox>(*dialog, "spinBoxDayOff")->isHidden(), !offShown);
    QCOMPARE(child<QSpinBox>(*dialog, "spinBoxNightOff")->isHidden(), !offShown);
    QCOMPARE(child<QLabel>(*dialog, "lineEditBlueintensity")->isHidden(), !offShown);
    QCOMPARE(child<QLabel>(*dialog, "lineEditRedintensity")->text(), onCaption);
    QCOMPARE(child<QLabel>(*dialog, "lblInputCommon")->isHidden(), family != 4);
    QCOMPARE(child<QLabel>(*dialog, "lblOutputCommonText")->isHidden(), family != 4);
    if (family == 4) {
        // Inputs grey to orange, outputs the other way round.
        const QStringList backgrounds{
            "170, 170, 170", "170, 0, 127", "0, 170, 255", "85, 170, 0", "255, 255, 0", "255, 170, 0"};
        // Label names count from 1 and the list from 0. Input n takes entry n - 1 and output n
        // takes entry 6 - n, so input 1 and output 6 share the first colour, and input 6 and
        // output 1 the last. The 6 is the size of the list, not the button count.
        for (int n = 1; n <= buttons; ++n) {
            const QString in
                = child<QLabel>(*dialog, (QByteArray("labelInput") + QByteArray::number(n)).constData())->styleSheet();
            const QString out
                = child<QLabel>(*dialog, (QByteArray("labelOutput") + QByteArray::number(n)).constData())->styleSheet();
            QVERIFY2(in.contains("background-color: rgb(" + backgrounds[n - 1] + ");"), qPrintable(in));
            QVERIFY2(out.contains("background-color: rgb(" + backgrounds[6 - n] + ");"), qPrintable(out));
            QVERIFY(in.endsWith("\nborder-color: rgb(0, 0, 0);"));
        }
    }
}

// "Disabled" greys out the night window and intensities, "Astronomical"
// only the window, "User" nothing; the day intensities stay enabled.
void TestMyBacklitPushButtonDialog::nightHandlingEnables()
{
    auto* module = dynamic_cast<MyBaseBxModule*>(add(2, 1));
    auto dialog = openBacklit(2, module->getIo(0), m_rig->manager.get());
    auto* combo = child<QComboBox>(*dialog, "comboBoxNightHandling");
    QCOMPARE(combo->currentText(), QStringLiteral("Disabled"));
    // Gives one digit per widget in the order of the names: the two times, the two night levels,
    // the two day levels. "001111" thus means that the window is greyed out while all four levels
    // can be edited, and a failed check prints the whole state at once.
    const auto enabled = [&]() {
        QString states;
        for (const char* name : {"timeEditBeginNight", "timeEditEndNight", "spinBoxNightOn", "spinBoxNightOff",
                 "spinBoxDayOn", "spinBoxDayOff"})
            states += child<QWidget>(*dialog, name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return states;
    };
    // Checked before the combo box is touched: opening has to apply the enabling for the loaded
    // mode too, not just a later choice by the user.
    QCOMPARE(enabled(), QStringLiteral("000011"));
    combo->setCurrentText(QStringLiteral("User"));
    QCOMPARE(enabled(), QStringLiteral("111111"));
    combo->setCurrentText(QStringLiteral("Astronomical"));
    QCOMPARE(enabled(), QStringLiteral("001111"));
}

void TestMyBacklitPushButtonDialog::okWritesRowsAndBacklight_data()
{
    QTest::addColumn<int>("buttons");
    QTest::newRow("one button") << 1;
    QTest::newRow("two buttons") << 2;
    QTest::newRow("four buttons") << 4;
    QTest::newRow("six buttons") << 6;
}

void TestMyBacklitPushButtonDialog::okWritesRowsAndBacklight()
{
    QFETCH(int, buttons);
    auto* module = dynamic_cast<MyBaseBxModule*>(add(buttons, 1));
    // The last input starts inverted so that unticking its box is a real change. With one button
    // it is also input 0, which then gets both the long push and the inversion click.
    auto* last = dynamic_cast<QInputIo*>(module->getIo(buttons - 1));
    last->setInverted(true);
    // Cleared after the module is prepared and before the dialog opens, so that the final check on
    // the flag speaks about the dialog alone.
    m_rig->project->setModified(false);
    auto dialog = openBacklit(buttons, module->getIo(0), m_rig->manager.get());
    QVERIFY(dialog->getCheckBoxInverted(buttons - 1)->isChecked());
    typeInto(dialog->getLineEdit(0), QStringLiteral("Door"));
    // An empty name is an edit like any other and must be stored, not skipped. The index is the
    // last LED: 1 for one button, 11 for six.
    typeInto(dialog->getLineEdit(2 * buttons - 1), QString());
    // click() toggles, so the result depends on the state before it: long push goes from off to on
    // and is read back as 8, the inversion goes from on to off.
    dialog->getCheckBoxLong(0)->click();
    dialog->getCheckBoxInverted(buttons - 1)->click();
    typeInto(child<QLineEdit>(*dialog, "editName"), QStringLiteral("Hall"));
    child<QComboBox>(*dialog, "comboBoxNightHandling")->setCurrentText(QStringLiteral("User"));
    child<QSpinBox>(*dialog, "spinBoxDayOn")->setValue(77);
    child<QSpinBox>(*dialog, "spinBoxNightOff")->setValue(12);
    child<QTimeEdit>(*dialog, "timeEditBeginNight")->setTime(QTime(23, 15));
    pressButton(*dialog, boxOf(buttons), QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(module->getIo(0)->getIoName(), QStringLiteral("Door"));
    QCOMPARE(module->getIo(2 * buttons - 1)->getIoName(), QString());
    // Index 1 is the cleared last LED when there is one button. In the larger forms it was not
    // edited and must keep its default name, which shows that each line is written to its own I/O.
    QCOMPARE(module->getIo(1)->getIoName(), buttons == 1 ? QString() : QStringLiteral("I/O 2"));
    QCOMPARE(dynamic_cast<QInputIo*>(module->getIo(0))->getLongPush(), quint8(8));
    QCOMPARE(last->getInverted(), false);
    QCOMPARE(module->getModuleName(), QStringLiteral("Hall"));
    const QParamBacklight& record = module->getParamConst();
    QCOMPARE(record.getNightIntensityMode(), QParamBacklight::NightIntensityMode(2));
    QCOMPARE(record.getDayOnPercent(), quint8(77));
    QCOMPARE(record.getNightOffPercent(), quint8(12));
    // This level and the end of the night were not edited: 50 and 6:00 are the values of a new
    // record, carried through the OK unchanged.
    QCOMPARE(record.getNightOnPercent(), quint8(50));
    QCOMPARE(record.getStartNight(), QTime(23, 15));
    QCOMPARE(record.getEndNight(), QTime(6, 0));
    // The dialog leaves the modified flag to the main window.
    QVERIFY(!m_rig->project->isModified());
}

void TestMyBacklitPushButtonDialog::storedLevelsKeptUntilEdited_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("edited"); // empty: OK untouched
    // The one level a row may change. The other three have fixed expectations in the test, because
    // no row edits them.
    QTest::addColumn<int>("dayOn");
    QTest::newRow("one button") << 1 << 1 << "" << 255;
    QTest::newRow("two buttons") << 2 << 1 << "" << 255;
    QTest::newRow("four buttons") << 4 << 1 << "" << 255;
    QTest::newRow("six buttons") << 6 << 1 << "" << 255;
    QTest::newRow("six buttons, day level typed") << 6 << 1 << "spinBoxDayOn" << 60;
    // Families 3 and 4 hide the "off" row: its levels stay as stored.
    QTest::newRow("XOSPE04") << 4 << 2 << "" << 255;
    QTest::newRow("XVAKO01") << 1 << 3 << "" << 255;
    QTest::newRow("XVAKO02") << 2 << 3 << "" << 255;
    QTest::newRow("XLERA04") << 4 << 4 << "" << 255;
    QTest::newRow("XLERA06") << 6 << 4 << "" << 255;
    QTest::newRow("XLERA06, day level typed") << 6 << 4 << "spinBoxDayOn" << 60;
    QTest::newRow("XJUNA02") << 2 << 5 << "" << 255;
}

// Levels beyond the boxes' 100, and those of a row the family hides, come
// back as stored from an OK; a box the user edits writes what it shows.
void TestMyBacklitPushButtonDialog::storedLevelsKeptUntilEdited()
{
    QFETCH(int, buttons);
    QFETCH(int, family);
    QFETCH(QString, edited);
    QFETCH(int, dayOn);
    auto* module = dynamic_cast<MyBaseBxModule*>(add(buttons, family));
    // A reference into the module, so the checks after OK read the live record and not a copy
    // taken before it.
    QParamBacklight& record = module->getParamRef();
    // A box stops at 100, so writing back what it shows would turn 255 into 100. The 101 is the
    // smallest level that goes beyond the box and catches a limit that is off by one.
    record.setDayOnPercent(255);
    record.setNightOnPercent(200);
    record.setDayOffPercent(101);
    record.setNightOffPercent(150);
    auto dialog = openBacklit(buttons, module->getIo(0), m_rig->manager.get());
    // A box given 255 cannot show more than 100, so 60 is a real change and the spin box signals
    // it. The day level then becomes 60 while the night level beside it must still come back as
    // 200.
    if (!edited.isEmpty())
        child<QSpinBox>(*dialog, qPrintable(edited))->setValue(60);
    pressButton(*dialog, boxOf(buttons), QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(int(record.getDayOnPercent()), dayOn);
    QCOMPARE(int(record.getNightOnPercent()), 200);
    QCOMPARE(int(record.getDayOffPercent()), 101);
    QCOMPARE(int(record.getNightOffPercent()), 150);
}

// Family 0 shows no backlight: an OK, even with the names changed, keeps
// the stored record whole in every model.
void TestMyBacklitPushButtonDialog::familyZeroKeepsTheStoredRecord_data()
{
    QTest::addColumn<int>("buttons");
    // What the editor shows, not what is stored. All rows store 21:15 but the two-button form
    // alone displays it; in the other forms the midnight on screen must not replace the stored
    // time.
    QTest::addColumn<QTime>("start");
    QTest::newRow("one button: midnight shown") << 1 << QTime(0, 0);
    QTest::newRow("two buttons: the stored times shown") << 2 << QTime(21, 15);
    QTest::newRow("four buttons: midnight shown") << 4 << QTime(0, 0);
    QTest::newRow("six buttons: midnight shown") << 6 << QTime(0, 0);
}

void TestMyBacklitPushButtonDialog::familyZeroKeepsTheStoredRecord()
{
    QFETCH(int, buttons);
    QFETCH(QTime, start);
    auto* module = dynamic_cast<MyBaseBxModule*>(add(buttons, 0));
    QParamBacklight& stored = module->getParamRef();
    // The values differ from those of a new record, so a reset to defaults would be noticed: 77
    // against 90 for the day, 33 against 50 for the night, 5:45 against 6:00 for the end.
    stored.setNightIntensityMode(QParamBacklight::NightIntensityMode(1));
    stored.setStartNight(QTime(21, 15));
    stored.setEndNight(QTime(5, 45));
    stored.setDayOnPercent(77);
    stored.setNightOnPercent(33);
    stored.setDayOffPercent(66);
    stored.setNightOffPercent(11);
    // A copy on purpose. stored refers to the module's own record, so comparing with it after the
    // OK would compare the record with itself.
    const QParamBacklight before = stored;
    auto dialog = openBacklit(buttons, module->getIo(0), m_rig->manager.get());
    QCOMPARE(child<QTimeEdit>(*dialog, "timeEditBeginNight")->time(), start);
    // The rename proves that the OK really wrote something, so an unchanged record cannot be
    // explained by an OK that did nothing.
    typeInto(dialog->getLineEdit(0), QStringLiteral("Renamed"));
    pressButton(*dialog, boxOf(buttons), QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(module->getIo(0)->getIoName(), QStringLiteral("Renamed"));
    const QParamBacklight& record = module->getParamConst();
    QCOMPARE(record.getDayOnPercent(), before.getDayOnPercent());
    QCOMPARE(record.getNightOnPercent(), before.getNightOnPercent());
    QCOMPARE(record.getDayOffPercent(), before.getDayOffPercent());
    QCOMPARE(record.getNightOffPercent(), before.getNightOffPercent());
    QCOMPARE(record.getNightIntensityMode(), before.getNightIntensityMode());
    QCOMPARE(record.getStartNight(), before.getStartNight());
    QCOMPARE(record.getEndNight(), before.getEndNight());
}

// A link acting on a long push locks the box with its tooltip; unticking
// it anyway leaves the input on long push.
void TestMyBacklitPushButtonDialog::forcedLongPushIsLockedAndKept()
{
    QBaseModule* module = add(4, 1);
    auto* input = dynamic_cast<QInputIo*>(module->getIo(1));
    // Index 1 is the second button and index 5 the second LED, 4 + 1. The link gets its long push
    // action and is added to the input before the dialog is built, because the lock is already
    // expected right after opening.
    QBaseLink* link = m_rig->project->CreateNewLinkItem(input, module->getIo(5));
    QVERIFY(link->setTypeAction(QBaseLink::DEBLONG));
    input->addLink(link);
    input->setLongPush(true);
    auto dialog = openBacklit(4, module->getIo(0), m_rig->manager.get());
    QCheckBox* box = dialog->getCheckBoxLong(1);
    QVERIFY(box->isChecked());
    QVERIFY(!box->isEnabled());
    QCOMPARE(box->toolTip(), QStringLiteral("Long push selection is forced due to a link"));
    // The lock applies to a single input: the neighbour without a link stays editable.
    QVERIFY(dialog->getCheckBoxLong(0)->isEnabled());
    // setChecked() changes a disabled box where click() would do nothing, so it brings the box out
    // of step with the link. The OK must then keep the stored 8 instead of writing the box.
    box->setChecked(false);
    pressButton(*dialog, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(input->getLongPush(), quint8(8));
}

void TestMyBacklitPushButtonDialog::cancelWritesNothing_data()
{
    QTest::addColumn<int>("buttons");
    // Escape takes its own path: QDialog turns the key into a reject without any button being
    // pressed, so one row covers it beside the Cancel button.
    QTest::addColumn<bool>("escape");
    QTest::newRow("one button, Cancel") << 1 << false;
    QTest::newRow("four buttons, Cancel") << 4 << false;
    QTest::newRow("six buttons, Escape") << 6 << true;
}

void TestMyBacklitPushButtonDialog::cancelWritesNothing()
{
    QFETCH(int, buttons);
    QFETCH(bool, escape);
    auto* module = dynamic_cast<MyBaseBxModule*>(add(buttons, 1));
    auto dialog = openBacklit(buttons, module->getIo(0), m_rig->manager.get());
    typeInto(dialog->getLineEdit(0), QStringLiteral("Changed"));
    typeInto(child<QLineEdit>(*dialog, "editName"), QStringLiteral("Changed"));
    child<QSpinBox>(*dialog, "spinBoxDayOn")->setValue(3);
    dialog->getCheckBoxLong(0)->click();
    if (escape)
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
    else
        pressButton(*dialog, boxOf(buttons), QDialogButtonBox::Cancel);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(module->getIo(0)->getIoName(), QStringLiteral("I/O 1"));
    QVERIFY(module->getModuleName() != QStringLiteral("Changed"));
    // The values from before the edits: 90 instead of the typed 3, and 0 where the ticked long
    // push box would have given 8.
    QCOMPARE(module->getParamConst().getDayOnPercent(), quint8(90));
    QCOMPARE(dynamic_cast<QInputIo*>(module->getIo(0))->getLongPush(), quint8(0));
}

void TestMyBacklitPushButtonDialog::otherModelIsRefused_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("otherButtons");
    QTest::addColumn<QString>("warning");
    QTest::newRow("one-button dialog on two buttons") << 1 << 2 << "Unable to convert QBaseModule to QB1Module";
    QTest::newRow("two-button dialog on one") << 2 << 1 << "Unable to convert QBaseModule to QB2Module";
    QTest::newRow("four-button dialog on six") << 4 << 6 << "Unable to convert QBaseModule to QB4Module";
    QTest::newRow("six-button dialog on four") << 6 << 4 << "Unable to convert QBaseModule to QB6Module";
}

// The one-button dialog stays open unfilled (OK then writes nothing); the
// others close at once as rejected.
void TestMyBacklitPushButtonDialog::otherModelIsRefused()
{
    QFETCH(int, buttons);
    QFETCH(int, otherButtons);
    QFETCH(QString, warning);
    // The module follows otherButtons and the form follows buttons, so here the two differ on
    // purpose.
    QBaseModule* module = add(otherButtons, 1);
    // Has to come before openBacklit(), since the warning is issued while the dialog is being
    // built. Qt Test also fails the row when an announced message does not arrive, so this line
    // checks the text as well.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    auto dialog = openBacklit(buttons, module->getIo(0), m_rig->manager.get());
    QVERIFY(dialog->windowTitle().isEmpty());
    QVERIFY(dialog->getLineEdit(0)->text().isEmpty());
    if (buttons == 1) {
        // The zero timer fires once the modal loop of runModal() is running, so the press arrives
        // while the dialog is open. Even an OK is expected to end as rejected here.
        QTimer::singleShot(0, dialog.get(), [&]() { pressButton(*dialog, "buttonBoxCOk", QDialogButtonBox::Ok); });
        QCOMPARE(runModal(*dialog), int(QDialog::Rejected));
    } else {
        // No press is scheduled: the dialog has to end by itself, as nothing in this branch would
        // close it.
        QCOMPARE(runModal(*dialog), int(QDialog::Rejected));
    }
    QCOMPARE(module->getIo(0)->getIoName(), QStringLiteral("I/O 1"));
}

void TestMyBacklitPushButtonDialog::statusFollowsConnectionAndPushes()
{
    QBaseModule* module = add(2, 1);
    auto dialog = openBacklit(2, module->getIo(0), m_rig->manager.get());
    QVERIFY(showsConnection(*dialog, false));
    setConnected(*m_rig, true);
    QVERIFY(showsConnection(*dialog, true));
    setConnected(*m_rig, false);
    QVERIFY(showsConnection(*dialog, false));
    auto* input = dynamic_cast<QInputIo*>(module->getIo(0));
    // Taken before the input changes. Changing the input's status alone must not alter the texts;
    // they follow the status message for the module's address.
    const QStringList before = statusTexts(*dialog);
    input->setInitialStatus(true);
    input->setPushStatus({MyZvEnum::DEB_LONG, true});
    // An address one higher is not this module's, and the signal after it carries a null status
    // pointer. Both must leave the texts as they are, so the dialog has to test the pointer before
    // using it.
    pushStatus(*m_rig, module->getAbsoluteAdr() + 1);
    emit m_rig->project->moduleStatusChanged(QSharedPointer<MyStatusData>(), false);
    QCOMPARE(statusTexts(*dialog), before);
    // The same data under the module's own address must change the texts. This also shows that the
    // equality above did not come from a new status that merely reads like the old one.
    pushStatus(*m_rig, module->getAbsoluteAdr());
    QVERIFY(statusTexts(*dialog) != before);
}

// Without a task manager the settings still work; the two tabs stay empty.
void TestMyBacklitPushButtonDialog::withoutTaskManagerTheTabsStayEmpty()
{
    QBaseModule* module = add(2, 1);
    // Opens on the first LED, index 2 of a two-button module, with a null manager. Its name line
    // has the same index, which is the one renamed below.
    auto dialog = openBacklit(2, module->getIo(2), nullptr);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Settings of XKLOD02"));
    // The status list and the voice form are not created at all, rather than hidden, so code that
    // uses them must allow for their absence.
    QVERIFY(!dialog->findChild<MyStatusListWidget*>());
    QVERIFY(!dialog->findChild<MyVoiceAssistantIoConfigForm*>());
    typeInto(dialog->getLineEdit(2), QStringLiteral("Renamed LED"));
    pressButton(*dialog, "buttonBox", QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(module->getIo(2)->getIoName(), QStringLiteral("Renamed LED"));
}

void TestMyBacklitPushButtonDialog::withoutIoNothingIsWritten_data()
{
    QTest::addColumn<int>("buttons");
    QTest::newRow("one button") << 1;
    QTest::newRow("six buttons") << 6;
}

// Built without an I/O the dialog stays open with its empty form; OK then
// closes it without writing, as Cancel does.
void TestMyBacklitPushButtonDialog::withoutIoNothingIsWritten()
{
    QFETCH(int, buttons);
    // With no I/O there is no module to take a title from, so the empty title marks the unfilled
    // form. The window flags are still expected to be set.
    auto dialog = openBacklit(buttons, nullptr, m_rig->manager.get());
    QVERIFY(dialog->windowTitle().isEmpty());
    QVERIFY(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Queued before runModal() blocks; a press written after that call would come too late to
    // close the dialog.
    QTimer::singleShot(0, dialog.get(), [&]() { pressButton(*dialog, boxOf(buttons), QDialogButtonBox::Ok); });
    QCOMPARE(runModal(*dialog), int(QDialog::Rejected));
}

// The test class has Q_OBJECT in this source file rather than in a header, so the moc output is
// included after it; without that the meta-object functions would be undefined at link time.
AMBERVAULT_TEST_WIDGETS(TestMyBacklitPushButtonDialog)
#include "tst_mybacklitpushbuttondialog.moc"
