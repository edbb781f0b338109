/*
 * Drives the regulation link dialog through its widgets and checks what reaches the link, the
 * sensor and the project. Before each test, init() builds a project with a sensor, a relay and a
 * fan module and gives the sensor a profile in every slot. A test then makes a link, opens the
 * dialog on it, clicks or types, closes it and reads the link back. Many tests guard one rule:
 * boxes show rounded or limited values, and a stored value may change only when the user really
 * changed it. The stored-speed test goes through the window's edit path on another project, so
 * that it can compare bytes.
 */
#include "app/links/condition_form.h"
#include "app/mainwindow/editpathrig.h"
#include "app/objects/myregulationlinkform.h"
#include "app/tempprofiles/mytemperaturesensorwindow.h"
#include "gui/charts/mytemperaturesensorframe.h"
#include "gui/charts/mytemperaturesensorprofileview.h"
#include "core/io/qtempio.h"
#include "core/links/mycondition.h"
#include "core/links/qbaselinkdefs.h"
#include "core/links/qregulationlink.h"
#include "core/project/myglobaldata.h"
#include "core/tempprofiles/mytempprofileitem.h"
#include "objecteditorsrig.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QTabWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

using namespace ObjectEditorsTest;

namespace RegulationFormTest {

// The lookup goes through QAbstractButton, so one helper serves radio buttons and check boxes
// alike. It reads the state of hidden buttons too.
bool checked(QDialog& dialog, const char* name)
{
    return child<QAbstractButton>(dialog, name)->isChecked();
}

void check(QDialog& dialog, const char* name)
{
    // The click lands near the top left corner, where the indicator sits in a left-to-right
    // layout; the centre of a wide button can lie beyond its text and miss. On a check box this
    // toggles, so calling it on a checked box clears it.
    QTest::mouseClick(child<QAbstractButton>(dialog, name), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
}

// Opens the condition table's menu and triggers one of its two entries.
void triggerMenuEntry(QDialog& dialog, const char* action)
{
    auto* table = child<QTableWidget>(dialog, "tableCondition");
    // Emitting the signal stands in for a right click. The menu is looked up after the emit
    // returns, so its handler must open it without blocking.
    emit table->customContextMenuRequested(QPoint(5, 5));
    // Menus from earlier requests may still be children of the dialog; the last one found is the
    // newest.
    QMenu* menu = dialog.findChildren<QMenu*>().last();
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions().at(0)->text(), QString("Add/Edit condition"));
    QCOMPARE(menu->actions().at(1)->text(), QString("Delete condition"));
    child<QAction>(*menu, action)->trigger();
    menu->close();
}

// Gives the sensor the project's first profile for every heating and cooling slot, or none.
void giveProfiles(MyObxManager& project, QTempIo* sensor, bool heating, bool cooling)
{
    // The project must already hold a profile, even when both flags are false, because first() is
    // taken before the flags are read.
    const auto profile = project.getGlobalData().getProfiles().first();
    // Ids and profiles together, as opening a project records them.
    for (int slot = 0; slot < MyTemperatureSensorWindow::SlotCount; ++slot) {
        const auto entry = MyZvEnum::OneWeekOfProfile(slot);
        // An id of -1 stands for no profile. The id and the profile pointer are set apart, so both
        // have to change in each slot or they would disagree.
        sensor->zv2_setHeatingProfileId(heating ? profile->getId() : -1, entry);
        sensor->zv2_setCoolingProfileId(cooling ? profile->getId() : -1, entry);
        if (heating)
            sensor->assignHeatingProfile(entry, profile);
        else
            sensor->unsetHeatingProfile(entry);
        if (cooling)
            sensor->assignCoolingProfile(entry, profile);
        else
            sensor->unsetCoolingProfile(entry);
    }
}

} // namespace RegulationFormTest

using namespace RegulationFormTest;

// Each test gets a fresh rig, so no link, profile or answer carries over from one test or data row
// to the next.
class TestMyRegulationLinkForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void refusals_data();
    void refusals();
    void missingOutput();
    void loadsTheCommand_data();
    void loadsTheCommand();
    void newProportionalLinkShowsFast();
    void unmatchedSpeedIsUserDefined();
    void speedPresetsFillAndLock();
    void fanCoilLink();
    void switchingToOnOffKeepsTheDeltas();
    void okWritesEverything();
    void missingProfiles_data();
    void missingProfiles();
    void unknownCommandOpensAsProportionalHeating();
    void storedSpeedKeptUntilChosen_data();
    void storedSpeedKeptUntilChosen();
    void valueKeptUntilItsBoxIsEdited_data();
    void valueKeptUntilItsBoxIsEdited();
    void valueKeptWhenItsBoxIsEditedBack_data();
    void valueKeptWhenItsBoxIsEditedBack();
    void deleteConditionThenCancel();
    void conditionColumnsFitTheDialog();
    void conditionEditor_data();
    void conditionEditor();
    void editSensorMarksTheProject();

private:
    // The caller owns the link. The output may be null, which missingOutput() relies on.
    std::unique_ptr<QRegulationLink> link(QBaseIo* output);
    void giveProfiles(bool heating, bool cooling);

    // The pointers below are taken from this rig's modules in init(), so they may be used only
    // until cleanup() drops it.
    std::unique_ptr<ObjectEditorsRig> m_rig;
    QTempIo* m_sensor = nullptr;
    QBaseIo* m_relay = nullptr;
    QBaseModule* m_fans = nullptr;
};

void TestMyRegulationLinkForm::init()
{
    m_rig = std::make_unique<ObjectEditorsRig>();
    QBaseModule* sensors = m_rig->addModule(QBaseModuleDefs::XRULA01, 2);
    QBaseModule* relays = m_rig->addModule(QBaseModuleDefs::XMIRE01, 1);
    m_fans = m_rig->addModule(QBaseModuleDefs::XHUMO01, 3);
    // A failed check in init() makes Qt Test skip the test itself, so the tests can use these
    // pointers without checking them again.
    QVERIFY(sensors && relays && m_fans);
    m_sensor = ObjectEditorsRig::io<QTempIo>(sensors, QBaseIoDefs::TypeTempIo);
    m_relay = relays->getIo(QBaseIoDefs::TypeTorIo, 0);
    QVERIFY(m_sensor && m_relay);
    // The profile has to be added before giveProfiles(), which takes the project's first one.
    m_rig->project->getGlobalData().addProfile(TestObxProject::newProfile("Day", {{QTime(6, 0), 21.0}}));
    giveProfiles(true, true);
    // This comes last, so that the setup above does not count as a change when a test asks whether
    // the project is modified.
    m_rig->project->setModified(false);
}

void TestMyRegulationLinkForm::cleanup()
{
    // Links and dialogs are local to the tests, so they are destroyed before the project they were
    // built on.
    m_rig.reset();
}

std::unique_ptr<QRegulationLink> TestMyRegulationLinkForm::link(QBaseIo* output)
{
    return std::make_unique<QRegulationLink>(m_rig->project.get(), m_sensor, output);
}

void TestMyRegulationLinkForm::giveProfiles(bool heating, bool cooling)
{
    // The namespace has to be spelled out: inside the class the member of the same name hides the
    // free function.
    RegulationFormTest::giveProfiles(*m_rig->project, m_sensor, heating, cooling);
}

void TestMyRegulationLinkForm::refusals_data()
{
    taskManagerRefusalRows();
}

void TestMyRegulationLinkForm::refusals()
{
    QFETCH(bool, withManager);
    QFETCH(QString, text);
    // The rows without a manager pass null to the dialog. The others pass this separate manager in
    // place of the rig's own, and the dialog must refuse that as well.
    MyTreatComPc lone(*m_rig->settings, nullptr);
    auto regulation = link(m_relay);
    MyRegulationLinkForm dialog(nullptr, regulation.get(), withManager ? &lone : nullptr);
    dialog.show();
    QVERIFY(refusedWith(*m_rig, dialog, "Error", text));
}

void TestMyRegulationLinkForm::missingOutput()
{
    auto regulation = link(nullptr);
    // The expected warning has to be registered before the dialog is built. It is also required:
    // the test fails if the message never comes.
    QTest::ignoreMessage(QtWarningMsg, "Unable to extract BaseIo output from regulation link");
    MyRegulationLinkForm dialog(nullptr, regulation.get(), m_rig->manager.get());
    dialog.show();
    QVERIFY(refusedWith(*m_rig, dialog, "Error with regulation link", "Please contact the support"));
}

void TestMyRegulationLinkForm::loadsTheCommand_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("onOff");
    QTest::addColumn<bool>("heating");
    QTest::addColumn<bool>("cooling");
    // The six rows cross two modes, on/off and proportional, with heating, cooling and both. Each
    // pair of mode and check boxes stands for exactly one command, which lets the test go from
    // command to widgets and back.
    QTest::newRow("on/off heating") << int(QBaseLinkDefs::CMDDIRECTE) << true << true << false;
    QTest::newRow("on/off cooling") << int(QBaseLinkDefs::CMDINVERSE) << true << false << true;
    QTest::newRow("on/off both") << int(QBaseLinkDefs::CMDDIRECTMIX) << true << true << true;
    QTest::newRow("proportional heating") << int(QBaseLinkDefs::CMDPROPODIRECT) << false << true << false;
    QTest::newRow("proportional cooling") << int(QBaseLinkDefs::CMDPROPOINVERSE) << false << false << true;
    QTest::newRow("proportional both") << int(QBaseLinkDefs::CMDPROPOMIX) << false << true << true;
}

void TestMyRegulationLinkForm::loadsTheCommand()
{
    QFETCH(int, command);
    QFETCH(bool, onOff);
    QFETCH(bool, heating);
    QFETCH(bool, cooling);
    auto regulation = link(m_relay);
    regulation->setAction(QBaseLinkDefs::EnumCommand(command));
    MyRegulationLinkForm dialog(nullptr, regulation.get(), m_rig->manager.get());
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QString("Regulation creation"));
    // The fan choice belongs to fan links only; a relay output must not offer it.
    QVERIFY(!child<QWidget>(dialog, "radioButtonFan")->isVisible());
    QCOMPARE(checked(dialog, "radioButtonOnOff"), onOff);
    QCOMPARE(checked(dialog, "radioButtonProportional"), !onOff);
    QCOMPARE(checked(dialog, "checkBoxHeating"), heating);
    QCOMPARE(checked(dialog, "checkBoxCooling"), cooling);
    QCOMPARE(child<QWidget>(dialog, "groupBoxRegulationData")->isVisible(), !onOff);
    // The speed is loaded for on/off links too, though its group is hidden there. The link's own
    // default speed matches the fast preset.
    QVERIFY(checked(dialog, "radioButtonFast"));
    // OK gives the same command back.
    regulation->setAction(QBaseLinkDefs::CMDNOACTION);
    // The link holds CMDNOACTION at this point, so the row's command can only come from what OK
    // works out of the buttons.
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(int(regulation->getAction()), command);
}

void TestMyRegulationLinkForm::newProportionalLinkShowsFast()
{
    auto regulation = link(m_relay);
    MyRegulationLinkForm dialog(nullptr, regulation.get(), m_rig->manager.get());
    dialog.show();
    QVERIFY(checked(dialog, "radioButtonProportional"));
    QVERIFY(checked(dialog, "checkBoxHeating"));
    QVERIFY(checked(dialog, "radioButtonFast"));
    auto* period = child<QSpinBox>(dialog, "spinBoxPeriod");
    auto* negative = child<QDoubleSpinBox>(dialog, "doubleSpinBoxNegValue");
    auto* positive = child<QDoubleSpinBox>(dialog, "doubleSpinBoxPosValue");
    // The fast preset is a period of 5 minutes, a negative delta of 1.0 and a positive delta of
    // 0.5. The negative box belongs to the minimum regulation temperature and the positive box to
    // the maximum.
    QCOMPARE(period->value(), 5);
    QCOMPARE(negative->value(), 1.0);
    QCOMPARE(positive->value(), 0.5);
    // A preset locks its three boxes; only the user-defined speed opens them.
    QVERIFY(!period->isEnabled() && !negative->isEnabled() && !positive->isEnabled());
    QCOMPARE(period->suffix(), QString("min."));
}

void TestMyRegulationLinkForm::unmatchedSpeedIsUserDefined()
{
    auto regulation = link(m_relay);
    // Both deltas are those of the medium preset, and only the period differs: 900 seconds instead
    // of 600. A preset is therefore recognised only when all three values match.
    regulation->setMaxRegulationTemp(1.0f);
    regulation->setMinRegulationTemp(1.5f);
    regulation->setRegulationPeriod(900);
    MyRegulationLinkForm dialog(nullptr, regulation.get(), m_rig->manager.get());
    QVERIFY(checked(dialog, "radioButtonUser"));
    // The link keeps seconds and the box minutes: 900 / 60 = 15. The dialog is not shown here, so
    // the constructor alone must load the values.
    QCOMPARE(child<QSpinBox>(dialog, "spinBoxPeriod")->value(), 15);
    QCOMPARE(child<QDoubleSpinBox>(dialog, "doubleSpinBoxNegValue")->value(), 1.5);
    QCOMPARE(child<QDoubleSpinBox>(dialog, "doubleSpinBoxPosValue")->value(), 1.0);
    QVERIFY(child<QSpinBox>(dialog, "spinBoxPeriod")->isEnabled());

    // A value outside a box's range shows at its nearest limit.
    regulation->setRegulationPeriod(30);
    // The stored 30 seconds are half a minute, below the smallest period the box offers, so it
    // shows 1. A new dialog is opened because the first one took its values when it was built.
    MyRegulationLinkForm shortPeriod(nullptr, regulation.get(), m_rig->manager.get());
    QVERIFY(checked(shortPeriod, "radioButtonUser"));
    QCOMPARE(child<QSpinBox>(shortPeriod, "spinBoxPeriod")->value(), 1);
}

void TestMyRegulationLinkForm::speedPresetsFillAndLock()
{
    auto regulation = link(m_relay);
    // The medium preset itself is recognised.
    regulation->setMaxRegulationTemp(1.0f);
    regulation->setMinRegulationTemp(1.5f);
    regulation->setRegulationPeriod(600);
    MyRegulationLinkForm dialog(nullptr, regulation.get(), m_rig->manager.get());
    dialog.show();
    QVERIFY(checked(dialog, "radioButtonMedium"));
    check(dialog, "radioButtonSlow");
    // The slow preset is 20 minutes with deltas of 2.0 and 1.5, against 10 minutes with 1.5 and
    // 1.0 for medium.
    QCOMPARE(child<QSpinBox>(dialog, "spinBoxPeriod")->value(), 20);
    QCOMPARE(child<QDoubleSpinBox>(dialog, "doubleSpinBoxNegValue")->value(), 2.0);
    QCOMPARE(child<QDoubleSpinBox>(dialog, "doubleSpinBoxPosValue")->value(), 1.5);
    QVERIFY(!child<QSpinBox>(dialog, "spinBoxPeriod")->isEnabled());
    check(dialog, "radioButtonUser");
    QVERIFY(child<QSpinBox>(dialog, "spinBoxPeriod")->isEnabled());
    // Going from a preset to user defined unlocks the boxes but keeps the preset's figures as the
    // starting point.
    QCOMPARE(child<QSpinBox>(dialog, "spinBoxPeriod")->value(), 20);
    child<QSpinBox>(dialog, "spinBoxPeriod")->setValue(7);
    press(dialog, QDialogButtonBox::Ok);
    // 7 minutes are stored as 420 seconds. The two deltas were never typed, yet they are written
    // as 2.0 and 1.5, since picking the slow preset changed them from the medium values the link
    // held.
    QCOMPARE(int(regulation->getRegulationPeriod()), 420);
    QCOMPARE(regulation->getMinRegulationTemp(), 2.0f);
    QCOMPARE(regulation->getMaxRegulationTemp(), 1.5f);
}

void TestMyRegulationLinkForm::fanCoilLink()
{
    auto regulation = link(m_fans->getIo(0));
    // The link takes the fan command from its output when it is built; nothing here sets it.
    QCOMPARE(regulation->getAction(), QBaseLinkDefs::CMDREGULFAN);
    regulation->setRegulationOffset(2.5f);
    MyRegulationLinkForm dialog(nullptr, regulation.get(), m_rig->manager.get());
    dialog.show();
    QVERIFY(child<QWidget>(dialog, "radioButtonFan")->isVisible());
    QVERIFY(checked(dialog, "radioButtonFan"));
    // A fan link has no mode, heating, cooling or speed to choose, so these widgets must all be
    // hidden.
    for (const char* hidden : {"radioButtonOnOff", "radioButtonProportional", "checkBoxHeating", "checkBoxCooling",
                               "groupBoxRegulationData"})
        QVERIFY2(!child<QWidget>(dialog, hidden)->isVisible(), hidden);
    QVERIFY(child<QWidget>(dialog, "checkBoxInvert")->isVisible());
    QVERIFY(child<QWidget>(dialog, "pushButtonEditSensor")->isVisible());
    // A fan link does not take the offset from the box: after OK it must still hold 2.5, not the
    // -3.0 set here.
    child<QDoubleSpinBox>(dialog, "doubleSpinBoxOffset")->setValue(-3.0);
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(regulation->getAction(), QBaseLinkDefs::CMDREGULFAN);
    // The speed, which the user cannot see here, stays as the link holds it:
    // a fan-coil link is driven by fan speed, without a period.
    QCOMPARE(regulation->getMaxRegulationTemp(), 0.5f);
    QCOMPARE(regulation->getMinRegulationTemp(), 1.0f);
    QCOMPARE(int(regulation->getRegulationPeriod()), 0);
    QCOMPARE(regulation->getRegulationOffset(), 2.5f);
}

void TestMyRegulationLinkForm::switchingToOnOffKeepsTheDeltas()
{
    auto regulation = link(m_relay);
    regulation->setMaxRegulationTemp(1.0f);
    regulation->setMinRegulationTemp(1.5f);
    regulation->setRegulationPeriod(900);
    MyRegulationLinkForm dialog(nullptr, regulation.get(), m_rig->manager.get());
    dialog.show();
    // Going to on/off, back and to on/off again hides and shows the speed group. None of these
    // switches may reset the unmatched speed stored in the link.
    check(dialog, "radioButtonOnOff");
    QVERIFY(!child<QWidget>(dialog, "groupBoxRegulationData")->isVisible());
    check(dialog, "radioButtonProportional");
    QVERIFY(child<QWidget>(dialog, "groupBoxRegulationData")->isVisible());
    check(dialog, "radioButtonOnOff");
    press(dialog, QDialogButtonBox::Ok);
    // The mode is now on/off and heating is still checked from the start, which together give
    // CMDDIRECTE.
    QCOMPARE(regulation->getAction(), QBaseLinkDefs::CMDDIRECTE);
    QCOMPARE(regulation->getMaxRegulationTemp(), 1.0f);
    QCOMPARE(regulation->getMinRegulationTemp(), 1.5f);
    // The hidden speed is kept, so a later return to proportional finds the 15 minutes again.
    QCOMPARE(int(regulation->getRegulationPeriod()), 900);
}

void TestMyRegulationLinkForm::okWritesEverything()
{
    auto regulation = link(m_relay);
    // One condition is enough to show that the list passes through the dialog's table and is
    // written back on OK.
    regulation->setListOfCondition(TestObxProject::conditionOfEveryKind(*m_rig->project).mid(0, 1));
    MyRegulationLinkForm dialog(nullptr, regulation.get(), m_rig->manager.get());
    dialog.show();
    QCOMPARE(child<QTableWidget>(dialog, "tableCondition")->rowCount(), 1);
    QCOMPARE(child<QTableWidget>(dialog, "tableCondition")->horizontalHeaderItem(2)->text(), QString("Setting"));
    // Heating is already checked on a new link, so adding cooling turns proportional heating into
    // CMDPROPOMIX.
    check(dialog, "checkBoxCooling");
    check(dialog, "checkBoxInvert");
    child<QDoubleSpinBox>(dialog, "doubleSpinBoxOffset")->setValue(-1.5);
    QCOMPARE(child<QDoubleSpinBox>(dialog, "doubleSpinBoxOffset")->suffix(), QString("°C"));
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(regulation->getAction(), QBaseLinkDefs::CMDPROPOMIX);
    QVERIFY(regulation->getInvertOutput());
    QCOMPARE(regulation->getRegulationOffset(), -1.5f);
    QCOMPARE(regulation->getConditionCount(), 1);
    // The dialog itself never marks the project.
    QVERIFY(!m_rig->project->isModified());
}

void TestMyRegulationLinkForm::missingProfiles_data()
{
    QTest::addColumn<bool>("heating");
    QTest::addColumn<bool>("cooling");
    QTest::addColumn<int>("command");
    // Each row stores a command that needs heating while the sensor has no heating profile. In the
    // first two rows cooling could still be chosen; in the last two nothing can.
    QTest::newRow("no heating, proportional") << false << true << int(QBaseLinkDefs::CMDPROPODIRECT);
    QTest::newRow("no heating, on/off") << false << true << int(QBaseLinkDefs::CMDDIRECTE);
    QTest::newRow("none, proportional") << false << false << int(QBaseLinkDefs::CMDPROPOMIX);
    QTest::newRow("none, on/off") << false << false << int(QBaseLinkDefs::CMDDIRECTMIX);
}

void TestMyRegulationLinkForm::missingProfiles()
{
    QFETCH(bool, heating);
    QFETCH(bool, cooling);
    QFETCH(int, command);
    giveProfiles(heating, cooling);
    auto regulation = link(m_relay);
    regulation->setAction(QBaseLinkDefs::EnumCommand(command));
    MyRegulationLinkForm dialog(nullptr, regulation.get(), m_rig->manager.get());
    dialog.show();
    auto* heatingBox = child<QCheckBox>(dialog, "checkBoxHeating");
    auto* coolingBox = child<QCheckBox>(dialog, "checkBoxCooling");
    // A kind without profiles is cleared as well as disabled, even if the stored command asks for
    // it, so OK cannot write a choice the sensor cannot follow.
    QVERIFY(!heatingBox->isEnabled());
    QVERIFY(!heatingBox->isChecked());
    QCOMPARE(heatingBox->toolTip(), QString("There are some missing heating profiles"));
    QCOMPARE(coolingBox->isEnabled(), cooling);
    QCOMPARE(coolingBox->toolTip(), cooling ? QString("If checked, the sensor handles cooling")
                                            : QString("There are some missing cooling profiles"));
    // The red text appears only when neither kind can be chosen. One missing kind is told by the
    // disabled box and its tooltip alone.
    const QString red = cooling ? QString() : QString("QCheckBox {color: red}");
    QCOMPARE(heatingBox->styleSheet(), red);
    QCOMPARE(coolingBox->styleSheet(), red);
    // Clearing cooling leaves both boxes unchecked, which brings the first two rows to the same
    // refusal as the last two.
    if (cooling)
        coolingBox->setChecked(false);
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(m_rig->answers.asked.size(), 1);
    QCOMPARE(m_rig->answers.asked.first().title, QString("Error with regulation link"));
    QCOMPARE(m_rig->answers.asked.first().text, QString("Please select heating and/or cooling regulation"));
    // OK is refused with a single message. The dialog stays open so that the user can correct the
    // choice, and the link keeps the command it had.
    QVERIFY(dialog.isVisible());
    QCOMPARE(int(regulation->getAction()), command);
}

void TestMyRegulationLinkForm::unknownCommandOpensAsProportionalHeating()
{
    auto regulation = link(m_relay);
    regulation->setAction(QBaseLinkDefs::CMDNOACTION);
    regulation->setRegulationPeriod(900);
    // The expected text has to match the message character for character, double space and
    // spelling included.
    QTest::ignoreMessage(QtDebugMsg, "Invalid regulation set default propotionnal heat  CMDNOACTION");
    MyRegulationLinkForm dialog(nullptr, regulation.get(), m_rig->manager.get());
    QVERIFY(checked(dialog, "radioButtonProportional"));
    QVERIFY(checked(dialog, "checkBoxHeating"));
    // The stored speed, which matches no preset, shows as it is.
    QVERIFY(checked(dialog, "radioButtonUser"));
    QCOMPARE(child<QSpinBox>(dialog, "spinBoxPeriod")->value(), 15);
}

void TestMyRegulationLinkForm::storedSpeedKeptUntilChosen_data()
{
    QTest::addColumn<int>("command");
    // Here positive is the maximum regulation temperature and negative the minimum, the order in
    // which the test sets them. An empty chosen means that the user presses OK without touching a
    // speed.
    QTest::addColumn<float>("positive");
    QTest::addColumn<float>("negative");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<float>("writtenPositive");
    QTest::addColumn<float>("writtenNegative");
    QTest::addColumn<int>("writtenPeriod");
    const int fan = QBaseLinkDefs::CMDREGULFAN;
    const int proportional = QBaseLinkDefs::CMDPROPODIRECT;
    const int onOff = QBaseLinkDefs::CMDDIRECTE;
    QTest::newRow("fan, 4.5/5.5 and 360 s") << fan << 5.5f << 4.5f << 360 << "radioButtonUser" << ""
                                            << 5.5f << 4.5f << 360;
    QTest::newRow("fan, the medium preset") << fan << 1.0f << 1.5f << 600 << "radioButtonMedium" << ""
                                            << 1.0f << 1.5f << 600;
    // 390 seconds are 6.5 minutes, which a box of whole minutes cannot show, and neither delta
    // fits its box exactly. If OK wrote the boxes back, all three values would change.
    QTest::newRow("fan, beyond the boxes") << fan << 0.25f << 12.0f << 390 << "radioButtonUser" << ""
                                           << 0.25f << 12.0f << 390;
    QTest::newRow("proportional, beyond the boxes") << proportional << 0.25f << 12.0f << 390 << "radioButtonUser"
                                                    << "" << 0.25f << 12.0f << 390;
    QTest::newRow("proportional, unmatched") << proportional << 5.5f << 4.5f << 360 << "radioButtonUser" << ""
                                             << 5.5f << 4.5f << 360;
    // Choosing a preset replaces all three values at once: fast writes 0.5, 1.0 and 5 * 60 = 300
    // seconds.
    QTest::newRow("proportional, fast chosen") << proportional << 5.5f << 4.5f << 360 << "radioButtonUser"
                                               << "radioButtonFast" << 0.5f << 1.0f << 300;
    QTest::newRow("proportional, slow chosen") << proportional << 0.25f << 12.0f << 390 << "radioButtonUser"
                                               << "radioButtonSlow" << 1.5f << 2.0f << 1200;
    // An on/off link hides its speed, yet it must carry the stored one through unchanged.
    QTest::newRow("on/off, unmatched") << onOff << 5.5f << 4.5f << 360 << "radioButtonUser" << ""
                                       << 5.5f << 4.5f << 360;
}

// The generated project's regulation links opened through the window's edit
// path: a stored speed shows as its preset or as user defined and is kept,
// with every other byte, until the user chooses a speed.
void TestMyRegulationLinkForm::storedSpeedKeptUntilChosen()
{
    QFETCH(int, command);
    QFETCH(float, positive);
    QFETCH(float, negative);
    QFETCH(int, period);
    QFETCH(QString, shown);
    QFETCH(QString, chosen);
    QFETCH(float, writtenPositive);
    QFETCH(float, writtenNegative);
    QFETCH(int, writtenPeriod);
    // This test uses the rig's own generated project, not the one from init().
    EditPathRig path;
    QRegulationLink* regulation = nullptr;
    // Passing true starts the project's walk over its inputs and outputs again, and false goes on
    // from the last one. The search keeps the first link that has the row's command.
    for (QBaseIo* io = path.project().GetNextBaseIo(true); io && !regulation; io = path.project().GetNextBaseIo(false)) {
        if (auto* sensor = dynamic_cast<QTempIo*>(io)) {
            for (QRegulationLink* candidate : sensor->getRegulationLinks()) {
                if (!regulation && int(candidate->getAction()) == command)
                    regulation = candidate;
            }
        }
    }
    QVERIFY(regulation);
    // Without profiles the dialog would clear the heating and cooling boxes and refuse OK, as
    // missingProfiles() shows.
    RegulationFormTest::giveProfiles(path.project(), regulation->getInput(), true, true);
    regulation->setMaxRegulationTemp(positive);
    regulation->setMinRegulationTemp(negative);
    regulation->setRegulationPeriod(quint16(period));
    // The bytes are taken after the link has been prepared, so that a difference later can only
    // come from the edit.
    const QByteArray before = path.bytes();
    const int result = path.edit(QNodeData(regulation), QStringLiteral("MyRegulationLinkForm"), [&](QDialog& dialog) {
        QVERIFY2(checked(dialog, qPrintable(shown)), qPrintable(shown));
        if (!chosen.isEmpty()) {
            // The speed buttons are shown only in proportional mode, so this mode is selected
            // first. On a link that is already proportional the click changes nothing.
            if (command != int(QBaseLinkDefs::CMDREGULFAN))
                check(dialog, "radioButtonProportional");
            check(dialog, qPrintable(chosen));
        }
        press(dialog, QDialogButtonBox::Ok);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(regulation->getMaxRegulationTemp(), writtenPositive);
    QCOMPARE(regulation->getMinRegulationTemp(), writtenNegative);
    QCOMPARE(int(regulation->getRegulationPeriod()), writtenPeriod);
    // The three checks above cover the speed alone. Comparing the bytes also catches a change to
    // something they do not read.
    if (chosen.isEmpty())
        QVERIFY(path.bytes() == before);
}

void TestMyRegulationLinkForm::valueKeptUntilItsBoxIsEdited_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<float>("offset");
    QTest::addColumn<float>("positive");
    QTest::addColumn<float>("negative");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("edited");
    // One double column serves every box; the test turns it into an int for the period.
    QTest::addColumn<double>("typed");
    QTest::addColumn<float>("writtenOffset");
    QTest::addColumn<float>("writtenPositive");
    QTest::addColumn<float>("writtenNegative");
    QTest::addColumn<int>("writtenPeriod");
    const int proportional = QBaseLinkDefs::CMDPROPODIRECT;
    const int onOff = QBaseLinkDefs::CMDDIRECTE;
    // Every row stores 90 seconds. That is one and a half minutes, which the period box cannot
    // show, so a period written without an edit is noticed in each row.
    QTest::newRow("untouched, offset beyond the box") << proportional << 12.0f << 5.5f << 4.5f << 90 << "" << 0.0
                                                      << 12.0f << 5.5f << 4.5f << 90;
    QTest::newRow("untouched, offset finer than the box") << proportional << 0.25f << 0.25f << 12.0f << 90 << ""
                                                          << 0.0 << 0.25f << 0.25f << 12.0f << 90;
    QTest::newRow("on/off untouched, offset finer than the box") << onOff << 0.25f << 5.5f << 4.5f << 90 << ""
                                                                 << 0.0 << 0.25f << 5.5f << 4.5f << 90;
    QTest::newRow("offset edited") << proportional << 12.0f << 0.25f << 12.0f << 90 << "doubleSpinBoxOffset" << -1.5
                                   << -1.5f << 0.25f << 12.0f << 90;
    QTest::newRow("on/off, offset edited") << onOff << 0.25f << 5.5f << 4.5f << 90 << "doubleSpinBoxOffset" << 3.5
                                           << 3.5f << 5.5f << 4.5f << 90;
    // Only the positive delta may change, to 3.0. The offset of 0.25, the negative delta of 12.0
    // and the period of 90 seconds do not fit their boxes, so each would give away a needless
    // write.
    QTest::newRow("positive delta edited") << proportional << 0.25f << 5.5f << 12.0f << 90 << "doubleSpinBoxPosValue"
                                           << 3.0 << 0.25f << 3.0f << 12.0f << 90;
    QTest::newRow("positive delta edited, period in seconds")
        << proportional << 2.5f << 5.5f << 4.5f << 90 << "doubleSpinBoxPosValue" << 3.0 << 2.5f << 3.0f << 4.5f << 90;
    QTest::newRow("negative delta edited") << proportional << 12.0f << 0.25f << 4.5f << 90 << "doubleSpinBoxNegValue"
                                           << 2.0 << 12.0f << 0.25f << 2.0f << 90;
    // 20 minutes are written as 1200 seconds, while the offset and both deltas keep values their
    // boxes cannot show.
    QTest::newRow("period edited") << proportional << 0.25f << 0.25f << 12.0f << 90 << "spinBoxPeriod" << 20.0
                                   << 0.25f << 0.25f << 12.0f << 1200;
}

// The boxes show the stored offset, deltas and period rounded to what they
// hold: each value is written only when its own box was edited.
void TestMyRegulationLinkForm::valueKeptUntilItsBoxIsEdited()
{
    QFETCH(int, command);
    QFETCH(float, offset);
    QFETCH(float, positive);
    QFETCH(float, negative);
    QFETCH(int, period);
    QFETCH(QString, edited);
    QFETCH(double, typed);
    QFETCH(float, writtenOffset);
    QFETCH(float, writtenPositive);
    QFETCH(float, writtenNegative);
    QFETCH(int, writtenPeriod);
    auto regulation = link(m_relay);
    regulation->setAction(QBaseLinkDefs::EnumCommand(command));
    regulation->setRegulationOffset(offset);
    regulation->setMaxRegulationTemp(positive);
    regulation->setMinRegulationTemp(negative);
    regulation->setRegulationPeriod(quint16(period));
    MyRegulationLinkForm dialog(nullptr, regulation.get(), m_rig->manager.get());
    dialog.show();
    // The stored speeds must match no preset, because a preset would lock the boxes that some rows
    // edit.
    QVERIFY(checked(dialog, "radioButtonUser"));
    if (edited == QLatin1String("spinBoxPeriod"))
        child<QSpinBox>(dialog, "spinBoxPeriod")->setValue(int(typed));
    else if (!edited.isEmpty())
        child<QDoubleSpinBox>(dialog, qPrintable(edited))->setValue(typed);
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(int(regulation->getAction()), command);
    // All four values are checked in every row, so an edit in one box that also writes another one
    // fails.
    QCOMPARE(regulation->getRegulationOffset(), writtenOffset);
    QCOMPARE(regulation->getMaxRegulationTemp(), writtenPositive);
    QCOMPARE(regulation->getMinRegulationTemp(), writtenNegative);
    QCOMPARE(int(regulation->getRegulationPeriod()), writtenPeriod);
}

void TestMyRegulationLinkForm::valueKeptWhenItsBoxIsEditedBack_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<double>("typed");
    // Each typed value differs from what its box first shows, so that the box really changes
    // before it is set back.
    QTest::newRow("offset") << "doubleSpinBoxOffset" << -1.5;
    QTest::newRow("positive delta") << "doubleSpinBoxPosValue" << 3.0;
    QTest::newRow("negative delta") << "doubleSpinBoxNegValue" << 2.0;
    QTest::newRow("period") << "spinBoxPeriod" << 20.0;
}

// A box edited, then given back what it showed, keeps the stored value its
// box rounds, as an untouched box does.
void TestMyRegulationLinkForm::valueKeptWhenItsBoxIsEditedBack()
{
    QFETCH(QString, edited);
    QFETCH(double, typed);
    auto regulation = link(m_relay);
    regulation->setAction(QBaseLinkDefs::CMDPROPODIRECT);
    // None of the four values fits its box exactly. Writing back what a box shows would therefore
    // alter the link: 90 seconds, for example, would become a whole number of minutes.
    regulation->setRegulationOffset(0.25f);
    regulation->setMaxRegulationTemp(5.25f);
    regulation->setMinRegulationTemp(4.25f);
    regulation->setRegulationPeriod(quint16(90));
    MyRegulationLinkForm dialog(nullptr, regulation.get(), m_rig->manager.get());
    dialog.show();
    QVERIFY(checked(dialog, "radioButtonUser"));
    if (edited == QLatin1String("spinBoxPeriod")) {
        auto* box = child<QSpinBox>(dialog, "spinBoxPeriod");
        // What the box shows is read rather than written down here, so the test does not depend on
        // which way the box rounds.
        const int shown = box->value();
        box->setValue(int(typed));
        // The box has now signalled two changes. A mark set on any change would wrongly count this
        // as an edit; the value has to be compared with the one first shown.
        box->setValue(shown);
    } else {
        auto* box = child<QDoubleSpinBox>(dialog, qPrintable(edited));
        const double shown = box->value();
        box->setValue(typed);
        box->setValue(shown);
    }
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(regulation->getRegulationOffset(), 0.25f);
    QCOMPARE(regulation->getMaxRegulationTemp(), 5.25f);
    QCOMPARE(regulation->getMinRegulationTemp(), 4.25f);
    QCOMPARE(int(regulation->getRegulationPeriod()), 90);
}

void TestMyRegulationLinkForm::deleteConditionThenCancel()
{
    auto regulation = link(m_relay);
    const QList<MyCondition> conditions = TestObxProject::conditionOfEveryKind(*m_rig->project).mid(0, 2);
    regulation->setListOfCondition(conditions);
    MyRegulationLinkForm dialog(nullptr, regulation.get(), m_rig->manager.get());
    dialog.show();
    QCOMPARE(child<QTableWidget>(dialog, "tableCondition")->rowCount(), 2);
    triggerMenuEntry(dialog, "actionDeleteCondition");
    // The menu entry empties the whole table, not just one row: both conditions go at once.
    QCOMPARE(child<QTableWidget>(dialog, "tableCondition")->rowCount(), 0);
    press(dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The deletion stays inside the dialog until OK, so after Cancel the link still has both
    // conditions.
    QCOMPARE(regulation->getConditionCount(), 2);
}

void TestMyRegulationLinkForm::conditionColumnsFitTheDialog()
{
    auto regulation = link(m_relay);
    regulation->setListOfCondition(TestObxProject::conditionOfEveryKind(*m_rig->project));
    MyRegulationLinkForm dialog(nullptr, regulation.get(), m_rig->manager.get());
    dialog.show();
    // The columns get their final widths once the window is laid out on screen, so measuring
    // before that would give other numbers.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* table = child<QTableWidget>(dialog, "tableCondition");
    QVERIFY(table->rowCount() > 2);
    // At the dialog's own size every column is inside the table, none beyond
    // it, and the condition column shows its texts whole.
    QHeaderView* header = table->horizontalHeader();
    int width = 0;
    for (int column = 0; column < table->columnCount(); ++column) {
        QVERIFY(header->sectionSize(column) > 0);
        width += header->sectionSize(column);
    }
    // The sum is compared with the viewport, not with the table, whose width also takes in the
    // frame and any row header or vertical scroll bar.
    QVERIFY2(width <= table->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(width).arg(table->viewport()->width())));
    QVERIFY(!table->horizontalScrollBar()->isVisible());
    // The longest text of column 1 sets the least width that column may have. It is measured with
    // the table's own font.
    int widestCondition = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        widestCondition = qMax(widestCondition, table->fontMetrics().horizontalAdvance(table->item(row, 1)->text()));
    QVERIFY2(header->sectionSize(1) >= widestCondition,
             qPrintable(QStringLiteral("%1 < %2").arg(header->sectionSize(1)).arg(widestCondition)));
}

void TestMyRegulationLinkForm::conditionEditor_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("expected");
    // The editor starts with two conditions and the driver removes one. Accepting leaves 1, and
    // cancelling must leave the 2 that were there.
    QTest::newRow("accepted without the first") << true << 1;
    QTest::newRow("cancelled") << false << 2;
}

void TestMyRegulationLinkForm::conditionEditor()
{
    QFETCH(bool, accept);
    QFETCH(int, expected);
    auto regulation = link(m_relay);
    regulation->setListOfCondition(TestObxProject::conditionOfEveryKind(*m_rig->project).mid(0, 2));
    // The start value of -1 can never be a real count, so the later check also fails if the editor
    // was never opened.
    int loaded = -1;
    // The driver takes the user's place when the editor opens. It captures local variables by
    // reference, which works because the editor opens and closes while this test is still running.
    m_rig->answers.setDriver("condition_form", [&](QObject* object) {
        auto* editor = qobject_cast<condition_form*>(object);
        loaded = editor->getConditionCount();
        auto* table = editor->findChild<QTableWidget*>("tableCondition");
        // The Delete key acts on the current cell, so the first row has to be made current before
        // it is pressed.
        table->setCurrentCell(0, 0);
        QTest::keyClick(table, Qt::Key_Delete);
        return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    MyRegulationLinkForm dialog(nullptr, regulation.get(), m_rig->manager.get());
    dialog.show();
    triggerMenuEntry(dialog, "actionAddCondition");
    QCOMPARE(loaded, 2);
    // The table is checked before OK, and the link only after it: the editor's result goes to the
    // dialog first and reaches the link when the dialog is accepted.
    QCOMPARE(child<QTableWidget>(dialog, "tableCondition")->rowCount(), expected);
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(regulation->getConditionCount(), expected);
}

void TestMyRegulationLinkForm::editSensorMarksTheProject()
{
    // With no heating profiles the heating box starts disabled, so the test can see the sensor
    // edit enable it.
    giveProfiles(false, true);
    auto regulation = link(m_relay);
    // The window's user drops the profile on the heating frame of every day.
    m_rig->answers.setDriver("MyTemperatureSensorDialog", [](QObject* object) {
        auto* window = qobject_cast<MyTemperatureSensorWindow*>(object);
        auto* days = window->findChild<QTabWidget*>("tabViewDays");
        auto* list = window->findChild<MyTemperatureSensorProfileView*>("listViewProfile");
        auto* frame = window->findChild<MyTemperatureSensorFrame*>("imgHeating");
        // The heating frame belongs to the day on the current tab, so the drop is repeated for
        // each one. A day left out would keep the sensor short of a profile.
        for (int day = 0; day < days->count(); ++day) {
            days->setCurrentIndex(day);
            QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
            // The mouse press makes the list create a QDrag. Its data is borrowed for the events
            // below, so the drop carries exactly what the list offers; the last drag found is the
            // one from this press.
            const QMimeData* data = list->findChildren<QDrag*>().last()->mimeData();
            QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data, Qt::LeftButton, {});
            // The events go straight to the frame, since no real drag runs in the test. The enter
            // event comes before the drop, as it would with a mouse.
            QApplication::sendEvent(frame, &enter);
            QDropEvent drop(QPointF(5, 5), Qt::MoveAction, data, Qt::LeftButton, {});
            QApplication::sendEvent(frame, &drop);
        }
        window->accept();
        return window->result();
    });
    MyRegulationLinkForm dialog(nullptr, regulation.get(), m_rig->manager.get());
    dialog.show();
    QVERIFY(!child<QCheckBox>(dialog, "checkBoxHeating")->isEnabled());
    QTest::mouseClick(child<QPushButton>(dialog, "pushButtonEditSensor"), Qt::LeftButton);
    QVERIFY(m_sensor->hasAllHeatingProfiles());
    QVERIFY(m_rig->project->isModified());
    // The open dialog has to look at the sensor again once the window is accepted; otherwise the
    // box would stay disabled until the dialog was reopened.
    QVERIFY(child<QCheckBox>(dialog, "checkBoxHeating")->isEnabled());
    press(dialog, QDialogButtonBox::Cancel);
    // Cancel drops only the changes to the link. The profiles were already given to the sensor by
    // its own window, so they stay, and so does the project's modified mark.
    QVERIFY(m_rig->project->isModified());
    QVERIFY(m_sensor->hasAllHeatingProfiles());
}

// The .moc file has to be included below because the Q_OBJECT class is declared in a source file
// and not in a header.
AMBERVAULT_TEST_WIDGETS(TestMyRegulationLinkForm)
#include "tst_myregulationlinkform.moc"
