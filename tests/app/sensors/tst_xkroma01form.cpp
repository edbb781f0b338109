/*
 * Checks a dialog that edits up to four output rows and an operating mode, where switching the
 * mode exchanges the whole set of outputs. Small helpers turn a row into a value that can be
 * compared, or edit it through the keyboard and mouse. The tests prepare a module in one of the
 * two modes, open the dialog on one of its outputs, change rows or mode, and then look at the
 * module after OK or Cancel. They hold the dialog to two rules: choosing a mode is a preview until
 * OK, and stored values that the widgets cannot show survive unless edited.
 */
#include "app/sensors/xkroma01form.h"
#include "core/io/myrgbwio.h"
#include "core/io/qdimio.h"
#include "core/links/qbaselink.h"
#include "core/modules/bus/myxkroma01module.h"
#include "sensorsrig.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QSpinBox>

using namespace SensorsTest;

namespace Xkroma01FormTest {

using Mode = MyXkroma01Module::Xkroma01OperatingMode;

// A row's control: prefix "le_name", "sp_min" or "ch_memo", rows from 0.
template <typename T>
T* rowChild(QDialog& dialog, const char* prefix, int row)
{
    // The widget names count from 1, so row 0 is "le_name1". The name stays in a local variable so
    // that the pointer passed on is valid during the lookup.
    const QByteArray name = QByteArray(prefix) + QByteArray::number(row + 1);
    return child<T>(dialog, name.constData());
}

// A snapshot of one row. The starting minimum of -1 lies outside what the tests expect from a spin
// box, so a value that was not read cannot pass for a real 0.
struct RowView
{
    QString name;
    int minimum = -1;
    bool memo = false;
    bool visible = false;
};

RowView rowOf(QDialog& dialog, int row)
{
    RowView view;
    auto* edit = rowChild<QLineEdit>(dialog, "le_name", row);
    view.name = edit->text();
    view.minimum = rowChild<QSpinBox>(dialog, "sp_min", row)->value();
    view.memo = rowChild<QCheckBox>(dialog, "ch_memo", row)->isChecked();
    // isHidden reports whether the widget itself was hidden, whatever the state of its window. The
    // name field stands for its whole row here.
    view.visible = !edit->isHidden();
    return view;
}

void editRow(QDialog& dialog, int row, const QString& name, int minimum, bool memo)
{
    typeInto(rowChild<QLineEdit>(dialog, "le_name", row), name);
    auto* spin = rowChild<QSpinBox>(dialog, "sp_min", row);
    // The old number is selected first so that the typed digits replace it and are not added to
    // it.
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(minimum));
    auto* box = rowChild<QCheckBox>(dialog, "ch_memo", row);
    // A click toggles the box, so it is sent just when the state has to change.
    if (box->isChecked() != memo)
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
}

// Finds the entry by its mode value, not by position or text. The index is set from code, which
// also works on a disabled combo; usedModuleKeepsItsMode depends on that.
void chooseMode(QDialog& dialog, Mode mode)
{
    auto* combo = child<QComboBox>(dialog, "cb_operatingMode");
    combo->setCurrentIndex(combo->findData(int(mode)));
}

} // namespace Xkroma01FormTest

using namespace Xkroma01FormTest;

// The tests add their own module through add(), since the starting mode differs from row to row.
// The rig holds the project, the manager and the scripted answers for one test.
class TestXkroma01Form : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensWithTheModuleRows_data();
    void opensWithTheModuleRows();
    void otherModeShowsDefaultsUntilSwitchedBack_data();
    void otherModeShowsDefaultsUntilSwitchedBack();
    void okRewritesTheCurrentOutputs();
    void storedValueKeptUntilEdited_data();
    void storedValueKeptUntilEdited();
    void okAfterSwitchReplacesTheOutputs_data();
    void okAfterSwitchReplacesTheOutputs();
    void cancelAfterSwitchKeepsTheModule();
    void usedModuleKeepsItsMode();
    void refusals_data();
    void refusals();

private:
    // Adds the module under the rig's master and switches it when it does not start in the wanted
    // mode. The result is null when the module created is not of the expected class.
    MyXkroma01Module* add(Mode mode);

    std::unique_ptr<ObjectEditorsRig> m_rig;
};

void TestXkroma01Form::init()
{
    MyStatusData::registerMetaType();
    m_rig = std::make_unique<ObjectEditorsRig>();
}

void TestXkroma01Form::cleanup()
{
    m_rig.reset();
}

MyXkroma01Module* TestXkroma01Form::add(Mode mode)
{
    auto* module = dynamic_cast<MyXkroma01Module*>(addUnderMaster(*m_rig, QBaseModuleDefs::XKROMA01));
    if (module && module->getCurrentMode() != mode)
        module->setCurrentMode(mode);
    return module;
}

void TestXkroma01Form::opensWithTheModuleRows_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("rows");
    QTest::newRow("four channels") << int(MyXkroma01Module::Classic4Channel) << 4;
    QTest::newRow("RGBW") << int(MyXkroma01Module::RgbwOutput) << 1;
}

void TestXkroma01Form::opensWithTheModuleRows()
{
    QFETCH(int, mode);
    QFETCH(int, rows);
    MyXkroma01Module* module = add(Mode(mode));
    QVERIFY(module);
    for (int i = 0; i < module->getNumberOfIo(); ++i) {
        module->getIo(i)->setIoName(QStringLiteral("Light %1").arg(i + 1));
        if (auto* dimmer = dynamic_cast<QDimIo*>(module->getIo(i))) {
            // The four dimmers get minima of 10, 11, 12 and 13, and memorizing is on for the
            // second and fourth. Different values per row reveal rows that are mixed up.
            dimmer->getDimParamRef().setValMin(quint8(10 + i));
            dimmer->getDimParamRef().setUseMemo(i % 2);
        } else if (auto* rgbw = dynamic_cast<MyRgbwIo*>(module->getIo(i))) {
            rgbw->setParamMinValue(15);
            rgbw->setParamUseMemo(false);
        }
    }
    Xkroma01Form dialog(nullptr, module->getIo(0), m_rig->project.get(), m_rig->manager.get());
    dialog.show();
    QCOMPARE(child<QComboBox>(dialog, "cb_operatingMode")->currentData().toInt(), mode);
    QCOMPARE(child<QComboBox>(dialog, "cb_operatingMode")->count(), 2);
    // Goes through the four rows in both modes, because in RGBW mode the last three must be hidden
    // and not just left empty.
    for (int row = 0; row < 4; ++row) {
        const RowView view = rowOf(dialog, row);
        QCOMPARE(view.visible, row < rows);
        if (row >= rows)
            continue;
        QCOMPARE(view.name, QStringLiteral("Light %1").arg(row + 1));
        QCOMPARE(view.minimum, rows == 4 ? 10 + row : 15);
        QCOMPARE(view.memo, rows == 4 && row % 2 == 1);
        // The row through which the dialog was opened is not highlighted.
        QVERIFY(rowChild<QLineEdit>(dialog, "le_name", row)->styleSheet().isEmpty());
    }
    // The "follow" box and its label belong to the four-channel mode and must be hidden in the
    // other.
    QCOMPARE(!child<QCheckBox>(dialog, "ch_follow")->isHidden(), rows == 4);
    QCOMPARE(!child<QLabel>(dialog, "lb_follow")->isHidden(), rows == 4);
    QCOMPARE(statusEntries(dialog), addressesOf(module->getCurrentIoList()));
    QVERIFY(child<QComboBox>(dialog, "cb_operatingMode")->isEnabled());
    QVERIFY(m_rig->answers.asked.isEmpty());
}

void TestXkroma01Form::otherModeShowsDefaultsUntilSwitchedBack_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("from four channels") << int(MyXkroma01Module::Classic4Channel);
    QTest::newRow("from RGBW") << int(MyXkroma01Module::RgbwOutput);
}

void TestXkroma01Form::otherModeShowsDefaultsUntilSwitchedBack()
{
    QFETCH(int, mode);
    MyXkroma01Module* module = add(Mode(mode));
    module->getIo(0)->setIoName(QStringLiteral("Kitchen"));
    Xkroma01Form dialog(nullptr, module->getIo(0), m_rig->project.get(), m_rig->manager.get());
    dialog.show();
    // The row is edited before the switch, so that the return to the first mode can show that the
    // edit is dropped and not brought back.
    editRow(dialog, 0, QStringLiteral("Edited"), 30, true);

    const bool toRgbw = mode == MyXkroma01Module::Classic4Channel;
    chooseMode(dialog, toRgbw ? MyXkroma01Module::RgbwOutput : MyXkroma01Module::Classic4Channel);
    // The default names differ by mode. In four-channel mode the rows share one default name,
    // built from the module's reference name.
    const QString defaultName = toRgbw ? QStringLiteral("outputRGB %1") : QStringLiteral("output %1");
    const int rows = toRgbw ? 1 : 4;
    for (int row = 0; row < 4; ++row) {
        const RowView view = rowOf(dialog, row);
        QCOMPARE(view.visible, row < rows);
        if (row >= rows)
            continue;
        QCOMPARE(view.name, defaultName.arg(module->getRefName()));
        QCOMPARE(view.minimum, 0);
        // The default for memorizing also depends on the mode: on for RGBW, off for four channels.
        QCOMPARE(view.memo, toRgbw);
    }
    // Back to the module's mode: its values again, the edit lost.
    chooseMode(dialog, Mode(mode));
    QCOMPARE(rowOf(dialog, 0).name, QStringLiteral("Kitchen"));
    QCOMPARE(rowOf(dialog, 0).minimum, 0);
    // The combo was switched twice and the module kept its mode throughout, since OK was not
    // pressed.
    QCOMPARE(module->getCurrentMode(), Mode(mode));
}

void TestXkroma01Form::okRewritesTheCurrentOutputs()
{
    MyXkroma01Module* module = add(MyXkroma01Module::Classic4Channel);
    for (int i = 0; i < 4; ++i)
        dynamic_cast<QDimIo*>(module->getIo(i))->getDimParamRef().setValMax(60);
    // The dialog is opened on the third output while the second row is edited: the output passed
    // in leads to the module, and its other rows are editable too.
    Xkroma01Form dialog(nullptr, module->getIo(2), m_rig->project.get(), m_rig->manager.get());
    dialog.show();
    editRow(dialog, 1, QStringLiteral("Desk"), 25, true);
    QTest::mouseClick(child<QCheckBox>(dialog, "ch_follow"), Qt::LeftButton, {},
                      child<QCheckBox>(dialog, "ch_follow")->rect().center());
    typeInto(child<QLineEdit>(dialog, "editName"), QStringLiteral("Office LEDs"));
    press(dialog, QDialogButtonBox::Ok);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(module->getCurrentMode(), MyXkroma01Module::Classic4Channel);
    QVERIFY(module->getFollow1stOutput());
    QCOMPARE(module->getModuleName(), QStringLiteral("Office LEDs"));
    auto* desk = dynamic_cast<QDimIo*>(module->getIo(1));
    QCOMPARE(desk->getIoName(), QStringLiteral("Desk"));
    QCOMPARE(int(desk->getDimParamConst().getValMin()), 25);
    QCOMPARE(int(desk->getDimParamConst().getUseMemo()), 1);
    // Every row's maximum is written, changed or not.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(int(dynamic_cast<QDimIo*>(module->getIo(i))->getDimParamConst().getValMax()), 100);
}

void TestXkroma01Form::storedValueKeptUntilEdited_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("useMemo");
    // The minimum typed into the row, -1 for none.
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("minimumAfter");
    QTest::addColumn<int>("useMemoAfter");
    const int rgbw = MyXkroma01Module::RgbwOutput;
    const int four = MyXkroma01Module::Classic4Channel;
    // The spin box shows 100 at most, so 101 appears as 100. OK must still leave 101 in the
    // module, because the user did not change the row.
    QTest::newRow("RGBW minimum 101") << rgbw << 101 << 1 << -1 << 101 << 1;
    QTest::newRow("RGBW minimum 255") << rgbw << 255 << 0 << -1 << 255 << 0;
    QTest::newRow("RGBW minimum 101 edited") << rgbw << 101 << 1 << 40 << 40 << 1;
    QTest::newRow("four channels minimum 101") << four << 101 << 0 << -1 << 101 << 0;
    QTest::newRow("four channels minimum 255") << four << 255 << 1 << -1 << 255 << 1;
    // A check box has two states, while the stored number may be 2. It must not be reduced to 1 by
    // a plain OK.
    QTest::newRow("four channels memorize 2") << four << 10 << 2 << -1 << 10 << 2;
    // The two values of a row are judged separately: editing the minimum to 30 leaves the memorize
    // value at 2.
    QTest::newRow("four channels minimum 101 edited") << four << 101 << 2 << 30 << 30 << 2;
}

void TestXkroma01Form::storedValueKeptUntilEdited()
{
    QFETCH(int, mode);
    QFETCH(int, minimum);
    QFETCH(int, useMemo);
    QFETCH(int, typed);
    QFETCH(int, minimumAfter);
    QFETCH(int, useMemoAfter);
    MyXkroma01Module* module = add(Mode(mode));
    QBaseIo* output = module->getIo(Mode(mode), 0);
    auto* dimmer = dynamic_cast<QDimIo*>(output);
    auto* rgbw = dynamic_cast<MyRgbwIo*>(output);
    QVERIFY(dimmer || rgbw);
    if (dimmer) {
        dimmer->getDimParamRef().setValMin(quint8(minimum));
        dimmer->getDimParamRef().setUseMemo(quint8(useMemo));
    } else {
        rgbw->setParamMinValue(quint8(minimum));
        // The RGBW output stores this as a truth value, so the rows for that mode use 0 and 1.
        rgbw->setParamUseMemo(useMemo != 0);
    }
    Xkroma01Form dialog(nullptr, output, m_rig->project.get(), m_rig->manager.get());
    dialog.show();
    // The display is clipped: 255 and 101 both show as 100, and 10 stays 10.
    QCOMPARE(rowOf(dialog, 0).minimum, qMin(minimum, 100));
    if (typed >= 0) {
        auto* spin = rowChild<QSpinBox>(dialog, "sp_min", 0);
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(typed));
    }
    press(dialog, QDialogButtonBox::Ok);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // OK in the unchanged mode must keep the same output object. A replacement would also make the
    // dimmer and rgbw pointers used below invalid.
    QCOMPARE(module->getIo(Mode(mode), 0), output);
    if (dimmer) {
        QCOMPARE(int(dimmer->getDimParamConst().getValMin()), minimumAfter);
        QCOMPARE(int(dimmer->getDimParamConst().getUseMemo()), useMemoAfter);
        // The maximum does not take part in the keeping rule: 100 is written even for an untouched
        // row.
        QCOMPARE(int(dimmer->getDimParamConst().getValMax()), 100);
    } else {
        QCOMPARE(int(rgbw->getParamMinValue()), minimumAfter);
        QCOMPARE(int(rgbw->getParamUseMemo()), useMemoAfter);
        QCOMPARE(int(rgbw->getParamMaxValue()), 100);
    }
}

void TestXkroma01Form::okAfterSwitchReplacesTheOutputs_data()
{
    QTest::addColumn<int>("from");
    QTest::newRow("to RGBW") << int(MyXkroma01Module::Classic4Channel);
    QTest::newRow("to four channels") << int(MyXkroma01Module::RgbwOutput);
}

void TestXkroma01Form::okAfterSwitchReplacesTheOutputs()
{
    QFETCH(int, from);
    MyXkroma01Module* module = add(Mode(from));
    const Mode to = from == MyXkroma01Module::Classic4Channel ? MyXkroma01Module::RgbwOutput
                                                             : MyXkroma01Module::Classic4Channel;
    Xkroma01Form dialog(nullptr, module->getIo(0), m_rig->project.get(), m_rig->manager.get());
    dialog.show();
    chooseMode(dialog, to);
    // In RGBW mode the default memorize state is on, so this edit clicks it off. In four-channel
    // mode it is already off and the helper leaves the box alone.
    editRow(dialog, 0, QStringLiteral("Strip"), 12, false);
    // Hidden in RGBW mode, written all the same.
    child<QCheckBox>(dialog, "ch_follow")->setChecked(true);
    press(dialog, QDialogButtonBox::Ok);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(module->getCurrentMode(), to);
    QVERIFY(module->getFollow1stOutput());
    // Fetched anew for the target mode, since the outputs of the earlier mode have been replaced.
    QBaseIo* first = module->getIo(to, 0);
    QCOMPARE(first->getIoName(), QStringLiteral("Strip"));
    if (auto* rgbw = dynamic_cast<MyRgbwIo*>(first)) {
        QCOMPARE(int(rgbw->getParamMinValue()), 12);
        QCOMPARE(int(rgbw->getParamMaxValue()), 100);
        QVERIFY(!rgbw->getParamUseMemo());
    } else {
        auto* dimmer = dynamic_cast<QDimIo*>(first);
        QVERIFY(dimmer);
        QCOMPARE(int(dimmer->getDimParamConst().getValMin()), 12);
        QCOMPARE(int(dimmer->getDimParamConst().getValMax()), 100);
        QCOMPARE(int(dimmer->getDimParamConst().getUseMemo()), 0);
        // The other rows get the dialog's defaults.
        QCOMPARE(module->getIo(to, 3)->getIoName(), QStringLiteral("output %1").arg(module->getRefName()));
    }
}

void TestXkroma01Form::cancelAfterSwitchKeepsTheModule()
{
    MyXkroma01Module* module = add(MyXkroma01Module::Classic4Channel);
    QBaseIo* before = module->getIo(0);
    before->setIoName(QStringLiteral("Kept"));
    Xkroma01Form dialog(nullptr, before, m_rig->project.get(), m_rig->manager.get());
    dialog.show();
    chooseMode(dialog, MyXkroma01Module::RgbwOutput);
    editRow(dialog, 0, QStringLiteral("Lost"), 40, false);
    press(dialog, QDialogButtonBox::Cancel);

    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(module->getCurrentMode(), MyXkroma01Module::Classic4Channel);
    // Compares the object and not its values: switching the module over and back behind the scenes
    // would create a new output and fail here.
    QCOMPARE(module->getIo(0), before);
    QCOMPARE(before->getIoName(), QStringLiteral("Kept"));
}

void TestXkroma01Form::usedModuleKeepsItsMode()
{
    MyXkroma01Module* module = add(MyXkroma01Module::Classic4Channel);
    QBaseModule* relays = m_rig->addModule(QBaseModuleDefs::XMIRE01, 7);
    QBaseIo* source = module->getIo(0);
    // The link starts at the first output, while the dialog is opened on the second. The lock
    // therefore has to look at the use of the whole module.
    QBaseLink* link = m_rig->project->CreateNewLinkItem(source, relays->getIo(0), nullptr);
    QVERIFY(link);
    // Creating the link does not finish the job: the source output must also be told of it.
    QVERIFY(source->addLink(link));

    Xkroma01Form dialog(nullptr, module->getIo(1), m_rig->project.get(), m_rig->manager.get());
    dialog.show();
    auto* combo = child<QComboBox>(dialog, "cb_operatingMode");
    QVERIFY(!combo->isEnabled());
    QCOMPARE(combo->toolTip(), QStringLiteral("Module is already used in obx. Changing mode might cause side "
                                              "effect!\nPlease remove all module references before."));
    // Names stay editable; a mode forced past the locked combo is refused at OK.
    chooseMode(dialog, MyXkroma01Module::RgbwOutput);
    press(dialog, QDialogButtonBox::Ok);
    // The refusal ends the dialog as rejected and does not leave it open for another choice.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(m_rig->answers.asked.size(), 1);
    QCOMPARE(m_rig->answers.asked.first().text, QStringLiteral("Unable to change mode to RGBW mode. Abort modifications!"));
    QCOMPARE(module->getCurrentMode(), MyXkroma01Module::Classic4Channel);
    // The linked output must still be the same object, or the link would point to something that
    // is gone.
    QCOMPARE(module->getIo(0), source);
}

void TestXkroma01Form::refusals_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("text");
    // Each row spoils a single argument, so the text expected belongs to that argument alone.
    QTest::newRow("no I/O") << "io" << "Invalid Io.";
    QTest::newRow("no task manager") << "manager" << "Please open a communication port.";
    QTest::newRow("another model") << "model" << "Invalid module.";
    QTest::newRow("no project") << "project" << "No OBX file opened.";
}

void TestXkroma01Form::refusals()
{
    QFETCH(QString, what);
    QFETCH(QString, text);
    MyXkroma01Module* module = add(MyXkroma01Module::Classic4Channel);
    QBaseModule* other = m_rig->addModule(QBaseModuleDefs::XMIRE01, 9);
    // The "model" row passes a valid output of a relay module, which the dialog has to refuse for
    // the module it belongs to.
    QBaseIo* io = what == "io" ? nullptr : what == "model" ? other->getIo(0) : module->getIo(0);
    const QString name = module->getModuleName();
    Xkroma01Form dialog(nullptr, io, what == "project" ? nullptr : m_rig->project.get(),
                        what == "manager" ? nullptr : m_rig->manager.get());
    dialog.show();
    QVERIFY(refusedWith(*m_rig, dialog, QStringLiteral("Error"), text));
    QCOMPARE(module->getModuleName(), name);
}

AMBERVAULT_TEST_WIDGETS(TestXkroma01Form)
#include "tst_xkroma01form.moc"
