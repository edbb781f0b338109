/*
 * Checks the dialogs for two, four and six keys with coloured LEDs: what they show on opening,
 * what OK writes and what Cancel or a refused module leaves alone. A test adds a module by type
 * number and version, sets stored values on it and then opens the dialog, which reads them while
 * it is built. Colours are picked through a driver that stands in for the user in the colour
 * dialog, so it must be installed before the swatch is pressed. Picked colours live in the
 * dialog's swatches until OK copies them to the module.
 */
#include "app/modules/mymoduleinfowidget.h"
#include "app/pushbuttons/polu02form.h"
#include "app/pushbuttons/polu04form.h"
#include "app/pushbuttons/polu06form.h"
#include "core/io/qinputio.h"
#include "core/io/qpoluio.h"
#include "core/modules/bus/mypolutxmodule.h"
#include "core/modules/family/mybasepoluxmodule.h"
#include "core/params/qparamledcolor.h"
#include "gui/widgets/qcolorshape.h"
#include "pushbuttonsrig.h"
#include "support/testmain.h"

#include <QColorDialog>
#include <QSlider>

using namespace PushButtonsTest;

namespace RgbDialogTest {

// Any key count other than 2 or 4 gives the six-key form. The count must fit the module's type,
// except in the test that opens a form on a foreign module on purpose.
std::unique_ptr<MyRgbPushButtonDialog> openRgb(int keys, QBaseIo* io, MyTreatComPc* manager)
{
    switch (keys) {
    case 2:
        return std::make_unique<polu02form>(nullptr, io, manager);
    case 4:
        return std::make_unique<polu04form>(nullptr, io, manager);
    default:
        return std::make_unique<polu06form>(nullptr, io, manager);
    }
}

// The LEDs follow the inputs, so LED 2 of four keys, counted from 0, is I/O 6. The cast gives null
// for an I/O of another class, and callers use the result directly, so index must stay below keys.
QPoluIo* rgbLedOf(QBaseModule* module, int keys, int index)
{
    return dynamic_cast<QPoluIo*>(module->getIo(keys + index));
}

} // namespace RgbDialogTest

using namespace RgbDialogTest;

// As a QObject with private slots, the class runs each test once per row of its _data slot, with a
// new rig each time.
class TestMyRgbPushButtonDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensOnTheModule_data();
    void opensOnTheModule();
    void okWritesKeysSoundAndBacklight_data();
    void okWritesKeysSoundAndBacklight();
    void storedLevelsKeptUntilEdited_data();
    void storedLevelsKeptUntilEdited();
    void onlyTheLeftButtonPicks();
    void cancelDropsPickedColours();
    void touchSensitivity_data();
    void touchSensitivity();
    void noTaskManagerIsRefused();
    void otherFamilyIsRejected();
    void formNames();

private:
    std::unique_ptr<ObjectEditorsRig> m_rig;
};

void TestMyRgbPushButtonDialog::init()
{
    MyStatusData::registerMetaType();
    m_rig = std::make_unique<ObjectEditorsRig>();
}

void TestMyRgbPushButtonDialog::cleanup()
{
    m_rig.reset();
}

void TestMyRgbPushButtonDialog::opensOnTheModule_data()
{
    QTest::addColumn<int>("type");
    // For type 100 the rows fit version = 5 * shownVersion + face: 12 is 5 * 2 + 2, 13 is 5 * 2 +
    // 3 and 9 is 5 * 1 + 4. Faces 2, 3 and 4 go with two, four and six keys. The other types show
    // their version unchanged.
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("opened");
    QTest::addColumn<int>("shownVersion");
    QTest::addColumn<bool>("touch");
    QTest::newRow("two keys from the first input") << 42 << 3 << 2 << 0 << 3 << false;
    QTest::newRow("four keys from the third LED") << 60 << 1 << 4 << 6 << 1 << false;
    QTest::newRow("six keys from the sixth LED") << 69 << 1 << 6 << 11 << 1 << false;
    QTest::newRow("touch face 2") << 100 << 12 << 2 << 1 << 2 << true;
    QTest::newRow("touch face 3") << 100 << 13 << 4 << 5 << 2 << true;
    QTest::newRow("touch face 4") << 100 << 9 << 6 << 0 << 1 << true;
}

// Names and colours of every key, the opened line in red, the version without
// the touch face, the touch group only for the touch push-button.
void TestMyRgbPushButtonDialog::opensOnTheModule()
{
    QFETCH(int, type);
    QFETCH(int, version);
    QFETCH(int, keys);
    QFETCH(int, opened);
    QFETCH(int, shownVersion);
    QFETCH(bool, touch);
    QBaseModule* module = addVersioned(*m_rig, type, QVersionNumber(version));
    QVERIFY(module);
    // Changes one "on" colour at the last key and one "off" colour at the first, so the checks can
    // tell keys and states apart: the colours not set here must show the defaults, red for "on"
    // and blue for "off".
    rgbLedOf(module, keys, keys - 1)->getLedParamRef()->setOnColor(QColor(10, 200, 30));
    rgbLedOf(module, keys, 0)->getLedParamRef()->setOffColor(QColor(Qt::white));
    auto dialog = openRgb(keys, module->getIo(opened), m_rig->manager.get());
    QCOMPARE(dialog->windowTitle(), "Settings of " + module->getRefName());
    for (int i = 0; i < keys; ++i) {
        QCOMPARE(dialog->getLineEditInput(i)->text(), QStringLiteral("I/O %1").arg(i + 1));
        QCOMPARE(dialog->getLineEditOutput(i)->text(), QStringLiteral("I/O %1").arg(keys + i + 1));
        // An input line may have a style only if it is the opened one. Outputs are compared at
        // keys + i, so opened = 6 with four keys marks output 2 and none of the inputs.
        QCOMPARE(dialog->getLineEditInput(i)->styleSheet().isEmpty(), i != opened);
        QCOMPARE(dialog->getLineEditOutput(i)->styleSheet().isEmpty(), keys + i != opened);
    }
    QCOMPARE(dialog->getLabelOn(keys - 1)->getColor(), QColor(10, 200, 30));
    QCOMPARE(dialog->getLabelOn(0)->getColor(), QColor(Qt::red));
    QCOMPARE(dialog->getLabelOff(0)->getColor(), QColor(Qt::white));
    QCOMPARE(dialog->getLabelOff(1)->getColor(), QColor(Qt::blue));
    QCOMPARE(child<MyModuleInfoWidget>(*dialog, "gbModuleInfo")->getVersion(), QVersionNumber(shownVersion));
    QCOMPARE(child<QLabel>(*dialog, "labelTypeValue")->text(), module->getRefName());
    QCOMPARE(child<QGroupBox>(*dialog, "gbTouchSens")->isHidden(), !touch);
    QCOMPARE(itemsOf(child<QComboBox>(*dialog, "comboBoxSound")), QStringList({"Beep", "Sound disabled", "Tick"}));
    QCOMPARE(itemsOf(child<QComboBox>(*dialog, "comboBoxMode")), QStringList({"Astronomical", "Disabled", "User"}));
    QVERIFY(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(m_rig->answers.asked.isEmpty());
}

void TestMyRgbPushButtonDialog::okWritesKeysSoundAndBacklight_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("keys");
    QTest::newRow("two keys") << 42 << 2;
    QTest::newRow("six keys") << 69 << 6;
}

void TestMyRgbPushButtonDialog::okWritesKeysSoundAndBacklight()
{
    QFETCH(int, type);
    QFETCH(int, keys);
    auto* module = dynamic_cast<MyBasePoluxModule*>(addVersioned(*m_rig, type, QVersionNumber(1)));
    QVERIFY(module);
    // A colour with transparency comes back opaque.
    rgbLedOf(module, keys, 1)->getLedParamRef()->setOffColor(QColor(0, 0, 255, 100));
    // Value 1 shows as "Tick" and value 2 as "Beep". The test starts on the first and ends on the
    // second, so both directions of the mapping are covered.
    module->getParamRef().setBeepValue(QParamBx::BeepMode(1));
    auto dialog = openRgb(keys, module->getIo(0), m_rig->manager.get());
    QCOMPARE(child<QComboBox>(*dialog, "comboBoxSound")->currentText(), QStringLiteral("Tick"));
    typeInto(dialog->getLineEditInput(1), QStringLiteral("Lamp"));
    typeInto(dialog->getLineEditOutput(keys - 1), QStringLiteral("Lamp LED"));
    dialog->getCheckBoxLongPush(keys - 1)->click();
    // Registered under the picker's object name. The driver acts as the user: it sets a colour,
    // accepts the dialog and returns the matching result code.
    m_rig->answers.setDriver(QLatin1String(QColorShape::RgbPickerName), [](QObject* picker) {
        auto* colours = qobject_cast<QColorDialog*>(picker);
        colours->setCurrentColor(QColor(12, 34, 56));
        colours->accept();
        return int(QDialog::Accepted);
    });
    // The press alone opens the picker, no release is needed. The swatch shows the new colour at
    // once, before the OK that writes it to the module.
    QTest::mousePress(dialog->getLabelOn(0), Qt::LeftButton);
    QCOMPARE(dialog->getLabelOn(0)->getColor(), QColor(12, 34, 56));
    child<QComboBox>(*dialog, "comboBoxSound")->setCurrentText(QStringLiteral("Beep"));
    child<QComboBox>(*dialog, "comboBoxMode")->setCurrentText(QStringLiteral("Astronomical"));
    child<QSpinBox>(*dialog, "spinBoxNightOff")->setValue(11);
    typeInto(child<QLineEdit>(*dialog, "editName"), QStringLiteral("Kitchen"));
    pressButton(*dialog, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(module->getIo(1)->getIoName(), QStringLiteral("Lamp"));
    QCOMPARE(module->getIo(2 * keys - 1)->getIoName(), QStringLiteral("Lamp LED"));
    // A ticked long push box is stored as 8, here on the last input. The last output sits at 2 *
    // keys - 1, index 3 for two keys.
    QCOMPARE(dynamic_cast<QInputIo*>(module->getIo(keys - 1))->getLongPush(), quint8(8));
    QCOMPARE(rgbLedOf(module, keys, 0)->getLedParamConst()->getOnColor(), QColor(12, 34, 56));
    // QColor compares alpha too, so this fails if the stored 100 survives. The key's colour was
    // not picked again; the OK by itself makes it opaque.
    QCOMPARE(rgbLedOf(module, keys, 1)->getLedParamConst()->getOffColor(), QColor(0, 0, 255));
    QCOMPARE(module->getParamRef().getBeepValue(), QParamBx::BeepMode(2));
    QCOMPARE(module->getParamConst().getNightIntensityMode(), QParamBacklight::NightIntensityMode(1));
    QCOMPARE(module->getParamConst().getNightOffPercent(), quint8(11));
    QCOMPARE(module->getModuleName(), QStringLiteral("Kitchen"));
}

void TestMyRgbPushButtonDialog::storedLevelsKeptUntilEdited_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("keys");
    QTest::addColumn<QString>("edited"); // empty: OK untouched
    // The one level a row may change: 101 without an edit, 60 once its box is edited. The other
    // three are expected as stored in all rows.
    QTest::addColumn<int>("dayOff");
    QTest::newRow("two keys") << 42 << 2 << "" << 101;
    QTest::newRow("four keys") << 60 << 4 << "" << 101;
    QTest::newRow("six keys") << 69 << 6 << "" << 101;
    QTest::newRow("six keys, day off level typed") << 69 << 6 << "spinBoxDayOff" << 60;
}

// Levels beyond the boxes' 100 come back as stored from an OK; a box the
// user edits writes what it shows.
void TestMyRgbPushButtonDialog::storedLevelsKeptUntilEdited()
{
    QFETCH(int, type);
    QFETCH(int, keys);
    QFETCH(QString, edited);
    QFETCH(int, dayOff);
    auto* module = dynamic_cast<MyBasePoluxModule*>(addVersioned(*m_rig, type, QVersionNumber(1)));
    QVERIFY(module);
    QParamBx& record = module->getParamRef();
    // All four levels exceed what the boxes can show. Writing the displayed value would turn 255
    // into at most 100, so the dialog has to remember which boxes were edited.
    record.setDayOnPercent(255);
    record.setNightOnPercent(200);
    record.setDayOffPercent(101);
    record.setNightOffPercent(150);
    auto dialog = openRgb(keys, module->getIo(0), m_rig->manager.get());
    // 60 lies below the maximum a box would show for 101, so the call is a real change and is
    // signalled as one.
    if (!edited.isEmpty())
        child<QSpinBox>(*dialog, qPrintable(edited))->setValue(60);
    pressButton(*dialog, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(int(record.getDayOnPercent()), 255);
    QCOMPARE(int(record.getNightOnPercent()), 200);
    QCOMPARE(int(record.getDayOffPercent()), dayOff);
    QCOMPARE(int(record.getNightOffPercent()), 150);
}

// A right press opens nothing; a left press opens the colour dialog on the swatch's colour.
void TestMyRgbPushButtonDialog::onlyTheLeftButtonPicks()
{
    QBaseModule* module = addVersioned(*m_rig, 60, QVersionNumber(1));
    auto dialog = openRgb(4, module->getIo(0), m_rig->manager.get());
    QColor started;
    // Records the colour the picker starts with and returns 0, which is QDialog::Rejected, so the
    // swatch must stay blue afterwards.
    m_rig->answers.setDriver(QLatin1String(QColorShape::RgbPickerName), [&](QObject* picker) {
        started = qobject_cast<QColorDialog*>(picker)->currentColor();
        return 0;
    });
    QTest::mousePress(dialog->getLabelOff(2), Qt::RightButton);
    QTest::mousePress(dialog->getLabelOff(2), Qt::MiddleButton);
    // Checked before the left press, so that a picker opened by the right or middle button cannot
    // be mistaken for the expected one. Afterwards the list must hold exactly one entry.
    QVERIFY(m_rig->answers.dialogsRun.isEmpty());
    QTest::mousePress(dialog->getLabelOff(2), Qt::LeftButton);
    QCOMPARE(m_rig->answers.dialogsRun, QStringList{QColorShape::RgbPickerName});
    QCOMPARE(started, QColor(Qt::blue));
    QCOMPARE(dialog->getLabelOff(2)->getColor(), QColor(Qt::blue));
}

void TestMyRgbPushButtonDialog::cancelDropsPickedColours()
{
    QBaseModule* module = addVersioned(*m_rig, 42, QVersionNumber(1));
    auto dialog = openRgb(2, module->getIo(0), m_rig->manager.get());
    m_rig->answers.setDriver(QLatin1String(QColorShape::RgbPickerName), [](QObject* picker) {
        auto* colours = qobject_cast<QColorDialog*>(picker);
        colours->setCurrentColor(QColor(Qt::yellow));
        colours->accept();
        return int(QDialog::Accepted);
    });
    QTest::mousePress(dialog->getLabelOn(1), Qt::LeftButton);
    typeInto(dialog->getLineEditInput(0), QStringLiteral("Changed"));
    pressButton(*dialog, "buttonBoxOkCancel", QDialogButtonBox::Cancel);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    // The picker itself was accepted with yellow, so the stored red shows that the module is not
    // touched before the dialog's own OK.
    QCOMPARE(rgbLedOf(module, 2, 1)->getLedParamConst()->getOnColor(), QColor(Qt::red));
    QCOMPARE(module->getIo(0)->getIoName(), QStringLiteral("I/O 1"));
}

void TestMyRgbPushButtonDialog::touchSensitivity_data()
{
    // The slider steps 1 to 4 stand for the stored values 624, 576, 416 and 368: a higher step
    // means a lower number.
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("written");
    QTest::newRow("416 at 3, moved to 4") << 416 << 3 << 4 << 368;
    QTest::newRow("624 at 1, moved to 2") << 624 << 1 << 2 << 576;
    // A value outside the four falls back to step 1. Setting the slider to 1 again changes
    // nothing, yet the OK replaces 1000 with 624.
    QTest::newRow("unknown value at 1") << 1000 << 1 << 1 << 624;
    QTest::newRow("368 at 4, moved to 3") << 368 << 4 << 3 << 416;
}

void TestMyRgbPushButtonDialog::touchSensitivity()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    QFETCH(int, moved);
    QFETCH(int, written);
    // Version 8 is 5 * 1 + 3, so by the rows of opensOnTheModule_data() it is the four-key face
    // and needs the form for four keys.
    auto* module = dynamic_cast<MyPolutxModule*>(addVersioned(*m_rig, 100, QVersionNumber(8)));
    QVERIFY(module);
    module->setTouchSensibility(MyPolutxModule::Xpolut0xTouchSensitivity(stored));
    auto dialog = openRgb(4, module->getIo(0), m_rig->manager.get());
    auto* slider = child<QSlider>(*dialog, "hsTouchSens");
    QCOMPARE(slider->value(), shown);
    slider->setValue(moved);
    pressButton(*dialog, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QCOMPARE(int(module->getTouchSensibility()), written);
}

void TestMyRgbPushButtonDialog::noTaskManagerIsRefused()
{
    QBaseModule* module = addVersioned(*m_rig, 42, QVersionNumber(1));
    auto dialog = openRgb(2, module->getIo(0), nullptr);
    // The message box appears while the dialog is being built, before runModal(). The backlit
    // dialogs differ here: they accept a null manager and still let the settings be edited.
    QCOMPARE(m_rig->answers.asked.size(), 1);
    QCOMPARE(m_rig->answers.asked.first().title, QStringLiteral("Error with module"));
    QCOMPARE(m_rig->answers.asked.first().text, QStringLiteral("Please contact the support"));
    // No press is scheduled, so the dialog has to end by itself. The empty name line shows that
    // the form was not filled before the refusal.
    QCOMPARE(runModal(*dialog), int(QDialog::Rejected));
    QVERIFY(dialog->getLineEditInput(0)->text().isEmpty());
}

void TestMyRgbPushButtonDialog::otherFamilyIsRejected()
{
    QBaseModule* module = addVersioned(*m_rig, 3, QVersionNumber(1));
    // Announced before the dialog is built, because the warning comes during construction; the
    // test also fails if it does not come.
    QTest::ignoreMessage(QtWarningMsg, "Unable to convert QBaseModule to QPolu04Module");
    auto dialog = openRgb(4, module->getIo(0), m_rig->manager.get());
    QCOMPARE(runModal(*dialog), int(QDialog::Rejected));
    QVERIFY(dialog->windowTitle().isEmpty());
}

// The six-key form names its fifth and sixth output labels in lower case;
// the spin boxes show a percent sign and stop at 100; names stop at 32 characters.
void TestMyRgbPushButtonDialog::formNames()
{
    QBaseModule* module = addVersioned(*m_rig, 69, QVersionNumber(1));
    auto dialog = openRgb(6, module->getIo(0), m_rig->manager.get());
    // findChild() compares object names with case, so both spellings are checked. Code that builds
    // these names from a number has to follow the lower case for outputs 5 and 6.
    QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("labeloutput5")));
    QVERIFY(!dialog->findChild<QLabel*>(QStringLiteral("labelOutput5")));
    QVERIFY(dialog->findChild<QGroupBox*>(QStringLiteral("groupBox_7")));
    // Six keys have the indexes 0 to 5, so 6 is the first one outside. The getter must warn and
    // return null rather than fail.
    QTest::ignoreMessage(QtWarningMsg, "lineEditInput with index 6 does not exist");
    QCOMPARE(dialog->getLineEditInput(6), static_cast<QLineEdit*>(nullptr));
    auto* spin = child<QSpinBox>(*dialog, "spinBoxDayOn");
    QCOMPARE(spin->suffix(), QStringLiteral("%"));
    QCOMPARE(spin->maximum(), 100);
    QCOMPARE(dialog->getLineEditOutput(0)->maxLength(), 32);
    // The slider exists in this form too, although type 69 hides its touch group. Its range
    // matches the four steps in touchSensitivity_data().
    auto* slider = child<QSlider>(*dialog, "hsTouchSens");
    QCOMPARE(slider->minimum(), 1);
    QCOMPARE(slider->maximum(), 4);
}

// The moc output is included last because the class with Q_OBJECT is declared in this source file
// and must be known at that point.
AMBERVAULT_TEST_WIDGETS(TestMyRgbPushButtonDialog)
#include "tst_myrgbpushbuttondialog.moc"
