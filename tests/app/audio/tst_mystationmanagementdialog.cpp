/*
 * Drives MyStationManagementDialog through its real widgets and checks what the user would see,
 * what reaches the project tables, and which sound frames arrive at a fake master. A fresh project
 * is built before a test, with one amplifier, three stations and a group that uses Bravo; open()
 * then shows the dialog on it, linked to the fake master or not. Messages and nested dialogs go to
 * a TestUserQuestion, so no test blocks on a modal window. Linked tests follow one pattern: act,
 * wait for the task or frame, then compare the bytes, clearing earlier traffic first where it
 * would be counted too.
 */
#include "app/audio/mystationmanagementdialog.h"
#include "core/audio/mystationclass.h"
#include "core/audio/mystationgroupclass.h"
#include "core/audio/mystationmodelnode.h"
#include "core/audio/mystationstationsmodel.h"
#include "core/audio/mytunercontrol.h"
#include "core/com/myframedec.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace StationControlTest {

// The address carries the serial in its low digits. init() compares it with the address the
// project computes, because the fake master answers only for the module registered under this
// constant.
constexpr quint32 StationAmpliSerial = 0x000123;
constexpr quint32 StationAmpliAdr = 0x23000123;
// A bound for a loaded machine; every wait ends as soon as its condition holds.
constexpr int StationWaitMs = 30000;

// Searches the whole child tree by object name and type. A wrong name or type gives null after a
// warning that names the child; the callers use the result directly, so the names passed must
// exist in the dialog.
template <typename T>
T* widget(QWidget& dialog, const char* name)
{
    auto* found = dialog.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qWarning() << "no child" << name;
    return found;
}

// Sends a real mouse click, so a disabled button does not react to it. A test has to bring the
// dialog into a state where the button is enabled first.
void click(QWidget& dialog, const char* name)
{
    QTest::mouseClick(widget<QPushButton>(dialog, name), Qt::LeftButton);
}

void typeName(QWidget& dialog, const char* name, const QString& text)
{
    // Clears the field and then types key by key, so the edit handles the text as user input. With
    // an empty text nothing is typed and the field stays empty, which the "empty name" case relies
    // on.
    auto* edit = widget<QLineEdit>(dialog, name);
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
}

// Gives the display texts in row order, so one comparison covers the content, the order and the
// number of stations.
QStringList stationTexts(const MyStationStationsModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.data(model.index(row, 0)).toString();
    return texts;
}

} // namespace StationControlTest

using namespace StationControlTest;

// QtTest runs the private slots as tests, apart from the special names initTestCase, init and
// cleanup. A slot ending in _data supplies the rows for the slot of the same name without that
// ending, so the two must be renamed together.
class TestMyStationManagementDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void withoutAmplifierClosesItself();
    void amplifiersListed();
    void outputButtonsChooseOne();
    void soundOnAndOff();
    void volumeReportedOnSelection();
    void tunerReportShowsFrequency();
    void seekUp();
    void refusedAdditions_data();
    void refusedAdditions();
    void addedStationBecomesCurrent_data();
    void addedStationBecomesCurrent();
    void setInListAcceptsDuplicates();
    void clickWithoutOutputArmsFrequency();
    void clickWithOutputTunes();
    void deleteKeyKeepsRow_data();
    void deleteKeyKeepsRow();
    void stationOfAGroupStays();
    void contextMenuDeletes();
    void moduleChangeResetsOutputs();
    void searchTunesTheOutput();
    void groupDialogSeesTheListSaved();
    void okSavesCancelDoesNot_data();
    void okSavesCancelDoesNot();
    void groupDialogMarksWhatItWrote_data();
    void groupDialogMarksWhatItWrote();

private:
    // With link set, the rig's connection is opened before the dialog is built, and null is
    // returned if that fails. Callers check the pointer themselves, because QVERIFY returns
    // without a value and cannot be used in a function that returns one.
    std::unique_ptr<MyStationManagementDialog> open(bool link = true);
    // Sound frames received by the fake master since the last clearReceived(), in order of arrival
    // and without their first data byte.
    QList<QByteArray> soundSent() const;
    // Waits for the next taskEnded of the dialog's tuner control; false means the wait ran out.
    bool waitTaskEnded(MyStationManagementDialog& dialog) const;

    TestTreatComPcRig m_rig;
    std::unique_ptr<TestUserQuestion> m_answers;
    // Not owned here: the module is created in the rig's project. init() sets the pointer anew and
    // cleanup() clears it before the rig is destroyed.
    QBaseModule* m_ampli = nullptr;
    // Row ids returned by addStation, used to look a station up in the tables whatever its name
    // has become.
    int m_stationA = 0;
    int m_stationB = 0;
    int m_stationC = 0;
};

void TestMyStationManagementDialog::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

void TestMyStationManagementDialog::init()
{
    QVERIFY(m_rig.create(true));
    m_ampli = m_rig.project->CreateModuleItem(QBaseModuleDefs::XSONA01, StationAmpliSerial, QVersionNumber(1));
    QVERIFY(m_ampli);
    // The amplifier is registered with the fake master under this address a few lines below. If
    // the two differed, frames sent to the project's module would reach no emulated amplifier.
    QCOMPARE(m_ampli->getAbsoluteAdr(), StationAmpliAdr);
    m_ampli->setModuleName(QStringLiteral("Living"));
    m_rig.master->addModule(StationAmpliAdr).amplifier = true;
    MyGlobalData& tables = m_rig.project->getGlobalData();
    m_stationA = tables.addStation(QStringLiteral("Alpha"), 98.2);
    m_stationB = tables.addStation(QStringLiteral("Bravo"), 101.7);
    m_stationC = tables.addStation(QStringLiteral("Charlie"), 104.5);
    // Only Bravo is put in a group, so the fixture has both kinds of station: Bravo, which the
    // dialog refuses to delete, and Alpha and Charlie, which it may delete.
    const int group = tables.addStationGroup(QStringLiteral("Kitchen"));
    QVERIFY(tables.addStationToStationGroup(group, m_stationB));
    // Filling the project must not count as a change: groupDialogMarksWhatItWrote reads the
    // modified flag at its end and expects only the dialogs' own writes in it.
    m_rig.project->setModified(false);
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
}

void TestMyStationManagementDialog::cleanup()
{
    // The dialogs are local to the test functions, so they are already gone here. That order
    // matters, as they are built on the project and manager held by the rig, which is destroyed
    // last.
    m_answers.reset();
    m_ampli = nullptr;
    m_rig.destroy();
}

std::unique_ptr<MyStationManagementDialog> TestMyStationManagementDialog::open(bool link)
{
    if (link && !m_rig.open(TestTreatComPcRig::AnsweredTickMs))
        return nullptr;
    auto dialog = std::make_unique<MyStationManagementDialog>(m_rig.project.get(), m_rig.manager.get());
    // Shown without exec(), so control returns to the test at once and the dialog reacts while the
    // test clicks or runs the event loop.
    dialog->show();
    return dialog;
}

QList<QByteArray> TestMyStationManagementDialog::soundSent() const
{
    QList<QByteArray> sent;
    // After mid(1) the data starts with the zero-based output number, followed by the command: a
    // click on btnHp2 gives 01 11 04, where 01 is the second output and 11 the command.
    for (const FakeMasterFrame& frame : m_rig.master->receivedFrames(MyFrameDecEnum::COSOUND))
        sent << frame.data.mid(1);
    return sent;
}

bool TestMyStationManagementDialog::waitTaskEnded(MyStationManagementDialog& dialog) const
{
    // The spy counts only signals emitted after this point. Call it straight after the click that
    // starts the task, with no event processing in between; a task that ended earlier would be
    // missed and the wait would run to its limit.
    QSignalSpy ended(dialog.getTunerControl(), &MyTunerControl::taskEnded);
    return waitForTreatComPc([&] { return !ended.isEmpty(); }, StationWaitMs);
}

void TestMyStationManagementDialog::withoutAmplifierClosesItself()
{
    // Declared before the dialog, so it is destroyed after the dialog that points to it. It holds
    // a module of another type, which shows that the dialog looks for an amplifier and not just
    // for a non-empty project.
    MyObxManager withoutAmplifier;
    withoutAmplifier.CreateModuleItem(QBaseModuleDefs::XLUXA02, 0x77, QVersionNumber(1));
    withoutAmplifier.setModified(false);
    auto dialog = std::make_unique<MyStationManagementDialog>(&withoutAmplifier, m_rig.manager.get());
    dialog->show();
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconCritical);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Error"));
    QCOMPARE(m_answers->asked.first().text, QStringLiteral("Unable to load information from XSONA01."));
    QVERIFY(!widget<QGroupBox>(*dialog, "gbScanFrequencies")->isEnabled());
    // The message is already recorded when show() returns, but the dialog closes later, from the
    // event loop; hence a wait here and direct comparisons above.
    QVERIFY(TestMain::waitFor([&] { return !dialog->isVisible(); }, StationWaitMs));
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QVERIFY(!withoutAmplifier.isModified());
}

void TestMyStationManagementDialog::amplifiersListed()
{
    // Two amplifiers and one module of another type are in the project before the dialog opens.
    // Only the two amplifiers may appear in the combo box, in order of creation, with the first
    // one selected.
    QBaseModule* second = m_rig.project->CreateModuleItem(QBaseModuleDefs::XSONA01, 0x456, QVersionNumber(1));
    second->setModuleName(QStringLiteral("Office"));
    m_rig.project->CreateModuleItem(QBaseModuleDefs::XLUXA02, 0x77, QVersionNumber(1));
    auto dialog = open(false);
    auto* modules = widget<QComboBox>(*dialog, "cbModules");
    QCOMPARE(modules->count(), 2);
    QCOMPARE(modules->itemText(0), m_ampli->getModuleNameWithAdr(false, false));
    QCOMPARE(modules->itemText(1), second->getModuleNameWithAdr(false, false));
    QCOMPARE(dialog->getSelectedModule(), m_ampli);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Station control"));
    QCOMPARE(stationTexts(*dialog->getStationsModel()),
             QStringList({"Alpha (98.20MHz)", "Bravo (101.70MHz)", "Charlie (104.50MHz)"}));
    // No output is selected yet, so the controls that act on one are disabled; the button that
    // overwrites a station is disabled too, as no station has been chosen.
    QVERIFY(!widget<QPushButton>(*dialog, "btnPlay")->isEnabled());
    QVERIFY(!widget<QGroupBox>(*dialog, "gbAutoSearch")->isEnabled());
    QVERIFY(!widget<QPushButton>(*dialog, "btnManualSet")->isEnabled());
}

// Checking an output asks the tuner whether it plays; clicking it again
// leaves none checked and the live controls off, sending nothing more.
void TestMyStationManagementDialog::outputButtonsChooseOne()
{
    auto dialog = open();
    QVERIFY(dialog);
    click(*dialog, "btnHp2");
    QCOMPARE(dialog->getSelectedHpIndex(), 1);
    QVERIFY(widget<QPushButton>(*dialog, "btnPlay")->isEnabled());
    QVERIFY(widget<QSlider>(*dialog, "sliderVolume")->isEnabled());
    QVERIFY(widget<QGroupBox>(*dialog, "gbAutoSearch")->isEnabled());
    // Selecting an output enables play and volume, but seeking stays off until the output is known
    // to play; soundOnAndOff checks the other half of this rule.
    QVERIFY(!widget<QPushButton>(*dialog, "btnNext")->isEnabled());
    QVERIFY(waitForTreatComPc([&] { return soundSent().size() == 1; }, StationWaitMs));
    QCOMPARE(soundSent().first(), QByteArray::fromHex("011104"));
    click(*dialog, "btnHp3");
    QCOMPARE(dialog->getSelectedHpIndex(), 2);
    QVERIFY(!widget<QPushButton>(*dialog, "btnHp2")->isChecked());
    QVERIFY(waitForTreatComPc([&] { return soundSent().size() == 2; }, StationWaitMs));
    // Lets the exchange for the third output settle before the list is cleared. A late frame would
    // otherwise be taken for traffic caused by the second click on btnHp3.
    runForTreatComPc(100);
    m_rig.master->clearReceived();
    click(*dialog, "btnHp3");
    QCOMPARE(dialog->getSelectedHpIndex(), -1);
    for (const char* name : {"btnPlay", "btnPrevious", "btnNext", "btnManualSearch"})
        QVERIFY2(!widget<QPushButton>(*dialog, name)->isEnabled(), name);
    QVERIFY(!widget<QSlider>(*dialog, "sliderVolume")->isEnabled());
    QVERIFY(!widget<QSlider>(*dialog, "sliderSensitivity")->isEnabled());
    QVERIFY(!widget<QGroupBox>(*dialog, "gbAutoSearch")->isEnabled());
    runForTreatComPc(100);
    QVERIFY(m_rig.master->receivedFrames().isEmpty());
}

// With the slider at 0, sound on sends volume 10; sound off sends volume 0.
void TestMyStationManagementDialog::soundOnAndOff()
{
    auto dialog = open();
    QVERIFY(dialog);
    click(*dialog, "btnHp1");
    // Selecting the output starts a task of its own. It has to end first, or its taskEnded and its
    // frame would be counted with those of the play button.
    QVERIFY(waitTaskEnded(*dialog));
    m_rig.master->clearReceived();
    QSignalSpy ended(dialog->getTunerControl(), &MyTunerControl::taskEnded);
    click(*dialog, "btnPlay");
    // The slider and its label change at once, before the amplifier has answered; the frames are
    // checked only after the task has ended.
    QCOMPARE(widget<QSlider>(*dialog, "sliderVolume")->value(), 10);
    QCOMPARE(widget<QLabel>(*dialog, "lblVolume")->text(), QStringLiteral("(10)"));
    QVERIFY(waitForTreatComPc([&] { return !ended.isEmpty(); }, StationWaitMs));
    QCOMPARE(ended.first().first().value<MyTreatComPc::returnOfTaskStatus>(), MyTreatComPc::TaskOk);
    QCOMPARE(soundSent().size(), 3);
    QCOMPARE(soundSent().at(0), QByteArray::fromHex("001104"));
    // Output 0, command 14, then 0a for volume 10. It comes last of the three frames, and the
    // first is the same request that selecting the output sends.
    QCOMPARE(soundSent().at(2), QByteArray::fromHex("00140a0000"));
    QCOMPARE(m_rig.master->emulatedModule(StationAmpliAdr)->tunerVolume, quint8(10));
    QVERIFY(widget<QPushButton>(*dialog, "btnPlay")->isChecked());
    QVERIFY(widget<QPushButton>(*dialog, "btnNext")->isEnabled());

    m_rig.master->clearReceived();
    // Without this the spy would still hold the signal of the first task, and the next wait would
    // end at once, before the sound-off frames were sent.
    ended.clear();
    click(*dialog, "btnPlay");
    QCOMPARE(widget<QSlider>(*dialog, "sliderVolume")->value(), 0);
    QVERIFY(!widget<QPushButton>(*dialog, "btnNext")->isEnabled());
    QVERIFY(waitForTreatComPc([&] { return !ended.isEmpty(); }, StationWaitMs));
    QCOMPARE(soundSent().size(), 3);
    QCOMPARE(soundSent().at(2), QByteArray::fromHex("0014000000"));
    QVERIFY(!widget<QPushButton>(*dialog, "btnPlay")->isChecked());
}

// An output the tuner already plays on shows its volume and may seek.
void TestMyStationManagementDialog::volumeReportedOnSelection()
{
    // Set before the output is selected, so the answer to the selection request reports a volume
    // above 0. The dialog takes that as playing: play is checked and seeking is enabled without a
    // click on btnPlay.
    m_rig.master->emulatedModule(StationAmpliAdr)->tunerVolume = 35;
    auto dialog = open();
    QVERIFY(dialog);
    click(*dialog, "btnHp4");
    QVERIFY(waitTaskEnded(*dialog));
    QCOMPARE(widget<QSlider>(*dialog, "sliderVolume")->value(), 35);
    QCOMPARE(widget<QLabel>(*dialog, "lblVolume")->text(), QStringLiteral("(35)"));
    QVERIFY(widget<QPushButton>(*dialog, "btnPlay")->isChecked());
    QVERIFY(widget<QPushButton>(*dialog, "btnPrevious")->isEnabled());
    QCOMPARE(dialog->getTunerControl()->getHpVolume(3), quint8(35));
    // Showing the reported volume sends nothing back.
    runForTreatComPc(100);
    QCOMPARE(soundSent().size(), 1);
}

void TestMyStationManagementDialog::tunerReportShowsFrequency()
{
    auto dialog = open();
    QVERIFY(dialog);
    click(*dialog, "btnHp1");
    QVERIFY(waitTaskEnded(*dialog));
    // No request like this is sent. It only gives moduleReplyTo the two ends to swap, so that the
    // report appears to come from the amplifier and to be meant for the PC.
    FakeMasterFrame request;
    request.addressFormat = 0x18;
    request.txType = quint8(m_rig.manager->getPcComType());
    request.rxAddr = StationAmpliAdr;
    m_rig.master->sendFrameToAll(
        FakeMaster::moduleReplyTo(request, MyFrameDecEnum::COSOUND, QByteArray::fromHex("aa000200040065581b")));
    auto* shown = widget<QDoubleSpinBox>(*dialog, "sbAutoFrequency");
    // The frequency is put together from whole and fractional parts, so it is compared with a
    // tolerance rather than bit by bit.
    QVERIFY(waitForTreatComPc([&] { return qFuzzyCompare(shown->value(), 101.7); }, StationWaitMs));
    QCOMPARE(shown->text(), QStringLiteral("101.70MHz"));
    QVERIFY(qFuzzyCompare(dialog->getTunerControl()->getHpFrequency(0), 101.7));
}

void TestMyStationManagementDialog::seekUp()
{
    // A volume above 0 makes the output count as playing once it is selected, and btnNext is
    // enabled only then.
    m_rig.master->emulatedModule(StationAmpliAdr)->tunerVolume = 20;
    auto dialog = open();
    QVERIFY(dialog);
    click(*dialog, "btnHp1");
    QVERIFY(waitTaskEnded(*dialog));
    // Set before the received frames are cleared, so that the seek is the only frame expected. The
    // value comes back as the last byte of that frame: 00 16 02 is output 0 with sensitivity 2.
    widget<QSlider>(*dialog, "sliderSensitivity")->setValue(2);
    m_rig.master->clearReceived();
    click(*dialog, "btnNext");
    QVERIFY(waitForTreatComPc([&] { return soundSent().size() == 1; }, StationWaitMs));
    QCOMPARE(soundSent().first(), QByteArray::fromHex("001602"));
    auto* shown = widget<QDoubleSpinBox>(*dialog, "sbAutoFrequency");
    QVERIFY(waitForTreatComPc([&] { return qFuzzyCompare(shown->value(), 102.0); }, StationWaitMs));
}

void TestMyStationManagementDialog::refusedAdditions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<QString>("text");
    // The rows fix the order of the checks: empty name, then used name, then used frequency. All
    // three use Alpha's 98.2, so the text shows which check answered first. In the last row
    // "bravo" passes the name check, because names are compared with case, and is stopped by the
    // frequency.
    QTest::newRow("empty name, used frequency") << "" << 98.2 << "You need to add a name to the station before adding it.";
    QTest::newRow("used name and frequency") << "Bravo" << 98.2 << "You cannot add this station. This name is already taken.";
    QTest::newRow("name in another case") << "bravo" << 98.2
                                          << "You cannot add this station. This frequency is already taken.";
}

void TestMyStationManagementDialog::refusedAdditions()
{
    QFETCH(QString, name);
    QFETCH(double, frequency);
    QFETCH(QString, text);
    auto dialog = open(false);
    typeName(*dialog, "editManualName", name);
    widget<QDoubleSpinBox>(*dialog, "sbManualFrequency")->setValue(frequency);
    click(*dialog, "btnManualAdd");
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconWarning);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Error"));
    QCOMPARE(m_answers->asked.first().text, text);
    // A refused station must leave the list with the three stations of the fixture.
    QCOMPARE(dialog->getStationsModel()->rowCount(), 3);
}

void TestMyStationManagementDialog::addedStationBecomesCurrent_data()
{
    QTest::addColumn<bool>("manual");
    QTest::newRow("manual search") << true;
    QTest::newRow("automatic search") << false;
}

void TestMyStationManagementDialog::addedStationBecomesCurrent()
{
    QFETCH(bool, manual);
    auto dialog = open(false);
    if (manual) {
        typeName(*dialog, "editManualName", "Delta");
        widget<QDoubleSpinBox>(*dialog, "sbManualFrequency")->setValue(88.9);
        click(*dialog, "btnManualAdd");
    } else {
        // The group is disabled while no output is selected, and this test opens no link. Enabling
        // it by hand lets the click on btnAutoAdd through.
        widget<QGroupBox>(*dialog, "gbAutoSearch")->setEnabled(true);
        typeName(*dialog, "editAutoName", "Delta");
        widget<QDoubleSpinBox>(*dialog, "sbAutoFrequency")->setValue(88.9);
        click(*dialog, "btnAutoAdd");
    }
    QVERIFY(m_answers->asked.isEmpty());
    QCOMPARE(stationTexts(*dialog->getStationsModel()).last(), QStringLiteral("Delta (88.90MHz)"));
    // The new station is appended as the fourth row and becomes current.
    QCOMPARE(widget<QTreeView>(*dialog, "treeViewStations")->currentIndex().row(), 3);
    // Only the manual add leaves the overwrite button enabled, so the expected state is the test's
    // own flag.
    QCOMPARE(widget<QPushButton>(*dialog, "btnManualSet")->isEnabled(), manual);
    // An id of 0 marks a station that is not yet in the tables; groupDialogSeesTheListSaved checks
    // that saving replaces it.
    QCOMPARE(dialog->getStationsModel()->getStations().last()->getObxId(), 0);
}

void TestMyStationManagementDialog::setInListAcceptsDuplicates()
{
    auto dialog = open(false);
    auto* tree = widget<QTreeView>(*dialog, "treeViewStations");
    const QRect rect = tree->visualRect(dialog->getStationsModel()->index(2, 0));
    // visualRect gives viewport coordinates, and the viewport is the widget that receives the
    // mouse, so the click goes there and not to the tree itself.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QCOMPARE(widget<QLineEdit>(*dialog, "editManualName")->text(), QStringLiteral("Charlie"));
    QVERIFY(widget<QPushButton>(*dialog, "btnManualSet")->isEnabled());
    typeName(*dialog, "editManualName", "Alpha");
    widget<QDoubleSpinBox>(*dialog, "sbManualFrequency")->setValue(98.2);
    // Overwriting a row skips the checks that adding makes: the third row takes both the name and
    // the frequency of the first, without a message.
    click(*dialog, "btnManualSet");
    QVERIFY(m_answers->asked.isEmpty());
    QCOMPARE(stationTexts(*dialog->getStationsModel()),
             QStringList({"Alpha (98.20MHz)", "Bravo (101.70MHz)", "Alpha (98.20MHz)"}));
}

void TestMyStationManagementDialog::clickWithoutOutputArmsFrequency()
{
    auto dialog = open();
    QVERIFY(dialog);
    auto* tree = widget<QTreeView>(*dialog, "treeViewStations");
    const QRect rect = tree->visualRect(dialog->getStationsModel()->index(1, 0));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QCOMPARE(widget<QLineEdit>(*dialog, "editAutoName")->text(), QStringLiteral("Bravo"));
    QCOMPARE(widget<QDoubleSpinBox>(*dialog, "sbManualFrequency")->value(), 101.7);
    // With no output to tune, the click only stores the frequency as pending, and nothing is sent.
    // The next start task sends it and resets it to 0, as checked at the end.
    QVERIFY(qFuzzyCompare(dialog->getTunerControl()->getPendingStationFrequency(), 101.7));
    runForTreatComPc(100);
    QVERIFY(m_rig.master->receivedFrames().isEmpty());
    // The next start task sends it once.
    click(*dialog, "btnHp1");
    QVERIFY(waitTaskEnded(*dialog));
    m_rig.master->clearReceived();
    click(*dialog, "btnPlay");
    QVERIFY(waitForTreatComPc([&] { return soundSent().size() == 3; }, StationWaitMs));
    // Second of the three start frames: output 0, command 18, then 101 (0x65) and 7000 (0x1b58),
    // which is Bravo's 101.7 MHz.
    QCOMPARE(soundSent().at(1), QByteArray::fromHex("0018" "65581b"));
    QCOMPARE(dialog->getTunerControl()->getPendingStationFrequency(), 0.0);
}

void TestMyStationManagementDialog::clickWithOutputTunes()
{
    auto dialog = open();
    QVERIFY(dialog);
    click(*dialog, "btnHp2");
    QVERIFY(waitTaskEnded(*dialog));
    m_rig.master->clearReceived();
    auto* tree = widget<QTreeView>(*dialog, "treeViewStations");
    const QRect rect = tree->visualRect(dialog->getStationsModel()->index(2, 0));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    // With an output selected, one click on a station also switches the sound on, at volume 10
    // because the slider stood at 0.
    QVERIFY(widget<QPushButton>(*dialog, "btnPlay")->isChecked());
    QCOMPARE(widget<QSlider>(*dialog, "sliderVolume")->value(), 10);
    QVERIFY(waitForTreatComPc([&] { return soundSent().size() == 3; }, StationWaitMs));
    // Output 1, then 0x68 = 104 and 0x1388 = 5000, so 104.5 MHz. The emulated tuner keeps it as a
    // single number in ten-thousandths of a MHz: 104 * 10000 + 5000 = 1045000.
    QCOMPARE(soundSent().at(1), QByteArray::fromHex("0118" "688813"));
    QCOMPARE(m_rig.master->emulatedModule(StationAmpliAdr)->tunerFrequency, quint32(1045000));
}

void TestMyStationManagementDialog::deleteKeyKeepsRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("currentText");
    // Deleting row 2 of three leaves rows 0 and 1, so the current row falls back to 1, Bravo.
    // Deleting row 1 moves Charlie up into it, so the number stays and the text changes.
    QTest::newRow("last row") << 2 << 1 << "Bravo (101.70MHz)";
    QTest::newRow("middle row") << 1 << 1 << "Charlie (104.50MHz)";
}

// With no group using them, any station goes: the row stays current, now
// the next station, or the new last row when the last was deleted.
void TestMyStationManagementDialog::deleteKeyKeepsRow()
{
    QFETCH(int, row);
    QFETCH(int, current);
    QFETCH(QString, currentText);
    MyGlobalData& tables = m_rig.project->getGlobalData();
    MyStationGroupClass group;
    QVERIFY(tables.getStationGroupByOffset(group, 0));
    // Bravo is in the fixture's group and would be refused in the "middle row" case. The group is
    // emptied and written back to the tables before the dialog opens.
    group.stationIds.clear();
    QVERIFY(tables.refreshStationGroupById(group, group.id));
    auto dialog = open(false);
    MyStationStationsModel* model = dialog->getStationsModel();
    auto* tree = widget<QTreeView>(*dialog, "treeViewStations");
    tree->setCurrentIndex(model->index(row, 0));
    QTest::keyClick(tree, Qt::Key_Delete);
    QVERIFY(m_answers->asked.isEmpty());
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(tree->currentIndex().row(), current);
    QCOMPARE(model->data(tree->currentIndex()).toString(), currentText);
}

// A station listed in a group stays, by key and by menu; a new one goes.
void TestMyStationManagementDialog::stationOfAGroupStays()
{
    auto dialog = open(false);
    MyStationStationsModel* model = dialog->getStationsModel();
    auto* tree = widget<QTreeView>(*dialog, "treeViewStations");
    tree->setCurrentIndex(model->index(1, 0));
    QTest::keyClick(tree, Qt::Key_Delete);
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().text,
             QStringLiteral("You cannot remove this station. It is used within a station group."));
    typeName(*dialog, "editManualName", "Echo");
    widget<QDoubleSpinBox>(*dialog, "sbManualFrequency")->setValue(90.0);
    // The added station becomes current, so the next Delete key acts on Echo and not on Bravo,
    // which was current before.
    click(*dialog, "btnManualAdd");
    QCOMPARE(model->rowCount(), 4);
    QTest::keyClick(tree, Qt::Key_Delete);
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(tree->currentIndex().row(), 2);
    // After a deletion the overwrite button is off, although a row is current again and the manual
    // add had enabled it.
    QVERIFY(!widget<QPushButton>(*dialog, "btnManualSet")->isEnabled());
}

void TestMyStationManagementDialog::contextMenuDeletes()
{
    auto dialog = open(false);
    QStringList entries;
    // Stands in for showing the menu: it notes the entries and returns the first action, as if the
    // user had picked it. For an empty menu value(0) gives null, which means no choice.
    dialog->setMenuRunner([&entries](QMenu* menu, const QPoint&) {
        for (QAction* action : menu->actions())
            entries << action->text();
        return menu->actions().value(0);
    });
    auto* tree = widget<QTreeView>(*dialog, "treeViewStations");
    const QRect bravo = tree->visualRect(dialog->getStationsModel()->index(1, 0));
    emit tree->customContextMenuRequested(bravo.center());
    QCOMPARE(entries, QStringList{"&Delete"});
    // Bravo is refused with a message because of its group; Charlie, chosen the same way below, is
    // deleted.
    QCOMPARE(dialog->getStationsModel()->rowCount(), 3);
    QCOMPARE(m_answers->asked.size(), 1);
    const QRect charlie = tree->visualRect(dialog->getStationsModel()->index(2, 0));
    emit tree->customContextMenuRequested(charlie.center());
    QCOMPARE(stationTexts(*dialog->getStationsModel()), QStringList({"Alpha (98.20MHz)", "Bravo (101.70MHz)"}));
    // Below the rows: no menu.
    entries.clear();
    emit tree->customContextMenuRequested(QPoint(5, tree->viewport()->height() - 2));
    QVERIFY(entries.isEmpty());
}

// Choosing another amplifier switches the one left off, output after output,
// before the new one is taken; the user sees it in the tuner group's title.
void TestMyStationManagementDialog::moduleChangeResetsOutputs()
{
    QBaseModule* second = m_rig.project->CreateModuleItem(QBaseModuleDefs::XSONA01, 0x456, QVersionNumber(1));
    auto dialog = open();
    QVERIFY(dialog);
    click(*dialog, "btnHp2");
    QVERIFY(waitTaskEnded(*dialog));
    click(*dialog, "btnPlay");
    QVERIFY(waitTaskEnded(*dialog));
    QCOMPARE(m_rig.master->emulatedModule(StationAmpliAdr)->tunerVolume, quint8(10));
    // Volume and sensitivity are given values other than 0 here, so the zeros checked at the end
    // show a real reset and not just initial values.
    widget<QSlider>(*dialog, "sliderSensitivity")->setValue(1);
    m_rig.master->clearReceived();
    auto* modules = widget<QComboBox>(*dialog, "cbModules");
    auto* group = widget<QGroupBox>(*dialog, "gbScanFrequencies");
    const QString title = group->title();
    // The combo box moves at once, but the dialog keeps the old amplifier until it has been
    // switched off. Both the combo box and the tuner group are locked meanwhile, so no second
    // change can start.
    modules->setCurrentIndex(1);
    // Still the old amplifier while it is being switched off.
    QCOMPARE(dialog->getSelectedModule(), m_ampli);
    QVERIFY(!modules->isEnabled());
    QVERIFY(!group->isEnabled());
    QCOMPARE(group->title(), QStringLiteral("Switching off %1...").arg(m_ampli->getModuleNameWithAdr(false, false)));
    // Four outputs are switched off one after another, so the limit is four times that of a single
    // wait.
    QVERIFY(waitForTreatComPc([&] { return dialog->getSelectedModule() == second; }, 4 * StationWaitMs));
    QCOMPARE(m_rig.master->emulatedModule(StationAmpliAdr)->tunerVolume, quint8(0));
    int silenced = 0;
    for (const FakeMasterFrame& frame : m_rig.master->receivedFrames(MyFrameDecEnum::COSOUND)) {
        QCOMPARE(frame.rxAddr, StationAmpliAdr);
        // These indexes are one higher than in soundSent(), as the first data byte is kept here:
        // output at 1, command at 2, volume at 3. The size is checked first because short frames
        // have no byte 3.
        if (frame.data.size() > 3 && quint8(frame.data.at(2)) == MyTunerControl::SoundSetVolume) {
            QCOMPARE(int(frame.data.at(3)), 0);
            ++silenced;
        }
    }
    // One volume 0 frame for each of the four outputs, including the three that were never
    // selected.
    QCOMPARE(silenced, 4);
    QVERIFY(modules->isEnabled());
    QVERIFY(group->isEnabled());
    QCOMPARE(group->title(), title);
    QCOMPARE(dialog->getSelectedHpIndex(), -1);
    QVERIFY(!widget<QPushButton>(*dialog, "btnPlay")->isChecked());
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!dialog->getTunerControl()->getHpSoundOn(i));
        QCOMPARE(dialog->getTunerControl()->getHpVolume(i), quint8(0));
        QCOMPARE(dialog->getTunerControl()->getHpSensitivity(i), quint8(0));
        QCOMPARE(dialog->getTunerControl()->getHpFrequency(i), 0.0);
    }
}

// "Search" tunes the selected output to the typed frequency and plays it,
// though the tuner's answer to set source reports another frequency.
void TestMyStationManagementDialog::searchTunesTheOutput()
{
    auto dialog = open();
    QVERIFY(dialog);
    click(*dialog, "btnHp3");
    QVERIFY(waitTaskEnded(*dialog));
    m_rig.master->clearReceived();
    widget<QDoubleSpinBox>(*dialog, "sbManualFrequency")->setValue(88.96);
    click(*dialog, "btnManualSearch");
    QVERIFY(widget<QPushButton>(*dialog, "btnPlay")->isChecked());
    // The display keeps the typed 88.96 even though the tuner is sent a rounded value.
    QCOMPARE(widget<QDoubleSpinBox>(*dialog, "sbAutoFrequency")->value(), 88.96);
    QVERIFY(waitTaskEnded(*dialog));
    QCOMPARE(soundSent().size(), 3);
    // 88.96 MHz: 88 and 10000 (0x2710), the fraction rounded up to a tenth.
    QCOMPARE(soundSent().at(1), QByteArray::fromHex("0218" "581027"));
    // The fraction may reach 10000 without carrying into the whole MHz: 88 * 10000 + 10000 =
    // 890000, so the tuner stands at 89.0 MHz.
    QCOMPARE(m_rig.master->emulatedModule(StationAmpliAdr)->tunerFrequency, quint32(889600 + 400));
}

// The station group dialog opens on the list as edited so far, which is
// saved first; a later Cancel keeps that save.
void TestMyStationManagementDialog::groupDialogSeesTheListSaved()
{
    auto dialog = open(false);
    typeName(*dialog, "editManualName", "Golf");
    widget<QDoubleSpinBox>(*dialog, "sbManualFrequency")->setValue(92.0);
    click(*dialog, "btnManualAdd");
    int stationsSeen = 0;
    QObject* parent = nullptr;
    // Runs in place of the group dialog when the station dialog opens it. The station count is
    // read at that moment, so 4 proves that the list was saved before and not after. The driver
    // must be set before the click.
    m_answers->setDriver(QStringLiteral("MyStationGroupDialog"), [&](QObject* group) {
        parent = group->parent();
        stationsSeen = m_rig.project->getGlobalData().getItemCount(MyGlobalData::TableStation);
        return int(QDialog::Rejected);
    });
    click(*dialog, "btnGroupStations");
    QCOMPARE(m_answers->dialogsRun, QStringList{"MyStationGroupDialog"});
    QCOMPARE(parent, static_cast<QObject*>(dialog.get()));
    QCOMPARE(stationsSeen, 4);
    dialog->reject();
    QCOMPARE(m_rig.project->getGlobalData().getItemCount(MyGlobalData::TableStation), 4);
    // Saving gave the new station its id, and the rejected dialog keeps both the id and the row in
    // the tables.
    QVERIFY(dialog->getStationsModel()->getStations().last()->getObxId() != 0);
}

void TestMyStationManagementDialog::okSavesCancelDoesNot_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestMyStationManagementDialog::okSavesCancelDoesNot()
{
    QFETCH(bool, ok);
    auto dialog = open(false);
    typeName(*dialog, "editManualName", "Foxtrot");
    widget<QDoubleSpinBox>(*dialog, "sbManualFrequency")->setValue(95.5);
    click(*dialog, "btnManualAdd");
    auto* tree = widget<QTreeView>(*dialog, "treeViewStations");
    // Adding Foxtrot made it current. Moving back to row 0 makes the overwrite below rename Alpha
    // instead, so the test covers one new station and one changed station.
    tree->setCurrentIndex(dialog->getStationsModel()->index(0, 0));
    typeName(*dialog, "editManualName", "Alpha Two");
    click(*dialog, "btnManualSet");
    auto* box = widget<QDialogButtonBox>(*dialog, "buttonBox");
    QTest::mouseClick(box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(dialog->result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    const MyGlobalData& tables = m_rig.project->getGlobalData();
    QCOMPARE(tables.getItemCount(MyGlobalData::TableStation), ok ? 4 : 3);
    MyStationClass first;
    // Looked up by id, which stays the same through the renaming.
    QVERIFY(tables.getStation(first, m_stationA));
    QCOMPARE(first.getName(), ok ? QStringLiteral("Alpha Two") : QStringLiteral("Alpha"));
}

void TestMyStationManagementDialog::groupDialogMarksWhatItWrote_data()
{
    QTest::addColumn<bool>("listEdited");
    QTest::addColumn<QString>("groups");
    QTest::addColumn<bool>("marked");
    // The first row keeps the mark although both dialogs are cancelled, as the edited list was
    // written when the group dialog opened. The two untouched rows show that opening it, or
    // pressing OK without a change, is no modification.
    QTest::newRow("list edited, groups cancelled") << true << "Cancel" << true;
    QTest::newRow("list untouched, groups cancelled") << false << "Cancel" << false;
    QTest::newRow("list untouched, groups OK untouched") << false << "OK" << false;
    QTest::newRow("list untouched, a group added") << false << "new group" << true;
}

// "Station group" writes the list, and the group dialog its groups, at once:
// whatever the dialog's answer then, the project is marked modified when,
// and only when, they changed it.
void TestMyStationManagementDialog::groupDialogMarksWhatItWrote()
{
    QFETCH(bool, listEdited);
    QFETCH(QString, groups);
    QFETCH(bool, marked);
    auto dialog = open(false);
    if (listEdited) {
        typeName(*dialog, "editManualName", "Golf");
        widget<QDoubleSpinBox>(*dialog, "sbManualFrequency")->setValue(92.0);
        click(*dialog, "btnManualAdd");
    }
    m_answers->setDriver(QStringLiteral("MyStationGroupDialog"), [groups](QObject* object) {
        // The driver is registered for this dialog name only, which is what allows the cast. It
        // receives the dialog ready to use and closes it through its own buttons, then returns the
        // result they set.
        auto* group = static_cast<QDialog*>(object);
        if (groups == QLatin1String("new group"))
            group->findChild<QPushButton*>(QStringLiteral("btnNewGroup"))->click();
        group->findChild<QDialogButtonBox*>()
            ->button(groups == QLatin1String("Cancel") ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok)
            ->click();
        return group->result();
    });
    click(*dialog, "btnGroupStations");
    QCOMPARE(m_answers->dialogsRun, QStringList{"MyStationGroupDialog"});
    // The station dialog is cancelled in every row, so whatever is found in the tables afterwards
    // was written by the group button or the group dialog.
    QTest::mouseClick(widget<QDialogButtonBox>(*dialog, "buttonBox")->button(QDialogButtonBox::Cancel),
                      Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    const MyGlobalData& tables = m_rig.project->getGlobalData();
    QCOMPARE(tables.getItemCount(MyGlobalData::TableStation), listEdited ? 4 : 3);
    QCOMPARE(tables.getItemCount(MyGlobalData::TableStationGroup), groups == QLatin1String("new group") ? 2 : 1);
    QCOMPARE(m_rig.project->isModified(), marked);
}

// The class with Q_OBJECT is defined in this source file, so moc's output has to be included after
// it, as done below.
AMBERVAULT_TEST_WIDGETS(TestMyStationManagementDialog)
#include "tst_mystationmanagementdialog.moc"
