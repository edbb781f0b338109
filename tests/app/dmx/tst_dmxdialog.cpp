/*
 * Drives the dialog that edits a DMX output through its widgets and buttons, and checks what
 * reaches the QDmxIo behind it. Before each test, init builds a rig with one module and removes
 * that module's outputs; the test then adds its own with addOutput and opens a dialog on one of
 * them. Edits stay in the dialog until OK is pressed, so tests compare the output before and
 * after. Questions to the user are recorded in the rig's answers, and a refused OK shows as one
 * recorded question, a Rejected result and an unchanged output.
 */
#include "app/dmx/dmxdialog.h"
#include "app/dmx/dmxstatuscheck.h"
#include "app/modules/mymoduleinfowidget.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "app/objects/objecteditorsrig.h"
#include "core/io/qdmxio.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/project/myobxmanager.h"
#include "gui/status/mystatuslistwidget.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

using namespace ObjectEditorsTest;

namespace DmxDialogTest {

// Gives null when the rig's module is not a QDmxModule; init checks for that before going on.
QDmxModule* dmxModule(ObjectEditorsRig& rig, quint32 serial)
{
    return dynamic_cast<QDmxModule*>(rig.addModule(QBaseModuleDefs::XLUXA01, serial));
}

// Appends an output named name at base with count channels in use, each
// named "C<i>" with minimum i.
QDmxIo* addOutput(QDmxModule* module, const QString& name, int base, int count)
{
    // The current number of outputs serves as the index of the new one, which is right only
    // because it is appended at the end below.
    auto* io = new QDmxIo(module, module->getNumberOfIo());
    QList<QDmxIo::structDmxChannel> channels;
    for (int i = 0; i < count; ++i) {
        QDmxIo::structDmxChannel channel;
        channel.name = QStringLiteral("C%1").arg(i);
        // Name and minimum both carry the channel number, so a mixed-up row shows in either. Type
        // and maximum keep the struct's defaults, which later tests expect to be intensity and
        // 255.
        channel.minValue = quint8(i);
        channels.append(channel);
    }
    io->setChannels(channels);
    // No range check here: tests rely on storing 0 and 512, which the dialog's address box cannot
    // show.
    io->setBaseAdress(quint16(base));
    io->setIoName(name);
    module->appendIo(io);
    return io;
}

// These look the widget up by object name on every call, so they stay correct when a test opens a
// second dialog.
QSpinBox* amount(QDialog& dialog) { return child<QSpinBox>(dialog, "sbChannelAmount"); }
QSpinBox* address(QDialog& dialog) { return child<QSpinBox>(dialog, "sbDmxAddress"); }
QTableView* table(QDialog& dialog) { return child<QTableView>(dialog, "viewChannels"); }

// The open editor of a cell of the channel table.
template <typename T>
T* cellEditor(QDialog& dialog, int row, int column)
{
    // indexWidget finds an editor only while it is open, so the result is null for a closed cell
    // and also for an editor of another type than T. It works without a click because the dialog
    // keeps the cell editors open.
    QTableView* view = table(dialog);
    return qobject_cast<T*>(view->indexWidget(view->model()->index(row, column)));
}

// Selecting first makes the typed text replace the old one. Keys are sent one by one, which emits
// textEdited as real typing does and setText does not. No Return follows, so a cell edited this
// way is still uncommitted afterwards.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace DmxDialogTest

using namespace DmxDialogTest;

// Each test gets a fresh rig from init and loses it in cleanup, so outputs, module names and
// recorded questions do not carry over from one test or data row to the next.
class TestDmxDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadsTheOutput();
    void overflow_data();
    void overflow();
    void overlap_data();
    void overlap();
    void outputsOfOtherModulesNeverConflict();
    void usedOutputKeepsItsChannelCount();
    void channelCountChanges_data();
    void channelCountChanges();
    void editsAreWrittenOnOk();
    void uncommittedEditIsWrittenOnOk();
    void cancelChangesNothing();
    void moduleNameFromTheInformationBox();
    void storedAddressKeptUntilEdited_data();
    void storedAddressKeptUntilEdited();
    void noChannelInUseSavesOne();
    void statusFollowsTheConnection();

private:
    // The caller owns the dialog, which works on the rig's project and manager and so must be gone
    // before the rig. Tests keep it in a local variable, destroyed before cleanup runs.
    std::unique_ptr<DmxDialog> open(QDmxIo* io);

    std::unique_ptr<ObjectEditorsRig> m_rig;
    // Not owned: it points to a module in m_rig and is valid only as long as the rig.
    QDmxModule* m_module = nullptr;
};

void TestDmxDialog::init()
{
    m_rig = std::make_unique<ObjectEditorsRig>();
    m_module = dmxModule(*m_rig, 11);
    QVERIFY(m_module);
    // Removes the outputs the module came with, so that the ones a test adds are the only ones its
    // address range can collide with.
    while (m_module->getNumberOfIo() > 0)
        m_module->removeIoAt(0);
}

void TestDmxDialog::cleanup()
{
    // Cleared before the rig goes, so the pointer never refers to a destroyed module.
    m_module = nullptr;
    m_rig.reset();
}

std::unique_ptr<DmxDialog> TestDmxDialog::open(QDmxIo* io)
{
    return std::make_unique<DmxDialog>(nullptr, io, m_rig->project.get(), m_rig->manager.get());
}

void TestDmxDialog::loadsTheOutput()
{
    QDmxIo* io = addOutput(m_module, "Stage", 10, 3);
    auto dialog = open(io);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Settings of %1").arg(m_module->getRefName()));
    QCOMPARE(dialog->size(), QSize(471, 578));
    QVERIFY(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(child<QTabWidget>(*dialog, "tabWidget")->currentWidget()->objectName(), QStringLiteral("tabSettings"));
    QCOMPARE(amount(*dialog)->value(), 3);
    QVERIFY(amount(*dialog)->isEnabled());
    // The two limits work together: a start of up to 511 with up to 8 channels can be entered,
    // though such a range may run past 511. That is why OK checks the end address again.
    QCOMPARE(amount(*dialog)->maximum(), 8);
    QCOMPARE(address(*dialog)->value(), 10);
    QCOMPARE(address(*dialog)->maximum(), 511);
    QCOMPARE(child<QLineEdit>(*dialog, "editOutputName")->text(), QStringLiteral("Stage"));
    QCOMPARE(table(*dialog)->model()->rowCount(), 3);
    QCOMPARE(table(*dialog)->selectionMode(), QAbstractItemView::NoSelection);
    for (int row = 0; row < 3; ++row) {
        // An editor must be open in each row from the start; a closed cell would give a null
        // pointer here.
        QCOMPARE(cellEditor<QLineEdit>(*dialog, row, 0)->text(), QStringLiteral("C%1").arg(row));
        QCOMPARE(cellEditor<QSpinBox>(*dialog, row, 2)->value(), row);
        QVERIFY(cellEditor<QSpinBox>(*dialog, row, 3));
    }
    // The voice-assistant form is embedded in its tab, without margins.
    auto* voice = dialog->findChild<MyVoiceAssistantIoConfigForm*>();
    QVERIFY(voice);
    QCOMPARE(voice->parentWidget()->objectName(), QStringLiteral("tabVoiceAssist"));
    QCOMPARE(voice->parentWidget()->layout()->contentsMargins(), QMargins());
}

// The last address is start + count - 1 and may be at most 511. 509 with 3 channels ends at 511
// and passes; 510 with 3 ends at 512 and is refused.
void TestDmxDialog::overflow_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("refused");
    QTest::newRow("509 + 3 ends at 511") << 509 << 3 << false;
    QTest::newRow("510 + 3 ends at 512") << 510 << 3 << true;
    QTest::newRow("511 + 1") << 511 << 1 << false;
    QTest::newRow("505 + 8 ends at 512") << 505 << 8 << true;
}

void TestDmxDialog::overflow()
{
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(bool, refused);
    // Stored as a single channel at 1, so each data row changes the range. A range left as stored
    // is not refused, which storedAddressKeptUntilEdited covers.
    QDmxIo* io = addOutput(m_module, "Stage", 1, 1);
    auto dialog = open(io);
    amount(*dialog)->setValue(count);
    address(*dialog)->setValue(start);
    press(*dialog, QDialogButtonBox::Ok);
    if (!refused) {
        QVERIFY(m_rig->answers.asked.isEmpty());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(int(io->getBaseAdress()), start);
        QCOMPARE(io->getNumberOfChannel(), count);
        return;
    }
    // One question only: the refusal stops at the first problem found.
    QCOMPARE(m_rig->answers.asked.size(), 1);
    const MyUserQuestion::Question& box = m_rig->answers.asked.first();
    QCOMPARE(box.icon, MyUserQuestion::IconWarning);
    QCOMPARE(box.title, QStringLiteral("Overflowing max address"));
    QCOMPARE(box.text, QStringLiteral("You can't use the base address '%1' with that number of channels (%2). The "
                                      "resulting end address (%3) is higher than the maximum authorized value (511).")
                           .arg(start)
                           .arg(count)
                           .arg(start + count - 1));
    // Rejected is also the result a QDialog starts with, so this says that OK did not accept, not
    // that the dialog was closed.
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QVERIFY(dialog->findChild<QTableView*>("viewChannels"));
    // Nothing written, entries kept.
    QCOMPARE(int(io->getBaseAdress()), 1);
    QCOMPARE(io->getNumberOfChannel(), 1);
    // The refused start stays in the box, so the user can correct it instead of typing it again.
    QCOMPARE(address(*dialog)->value(), start);
}

void TestDmxDialog::overlap_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("conflict");
    // "First" at 1..3, "Empty" with no channel at 5, "Second" at 3..6.
    QTest::newRow("inside the first") << 3 << 1 << "First";
    // Channels 2 to 5 meet First at 2 and 3 and Second at 3 to 5; the output added first is the
    // one reported.
    QTest::newRow("both: the earlier is named") << 2 << 4 << "First";
    QTest::newRow("second only") << 4 << 1 << "Second";
    QTest::newRow("after both") << 7 << 2 << "";
    // The edited output is itself in the module's list and must not be counted as a conflict with
    // its own addresses 20 to 23.
    QTest::newRow("own stored range") << 20 << 4 << "";
}

void TestDmxDialog::overlap()
{
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QString, conflict);
    addOutput(m_module, "First", 1, 3);
    addOutput(m_module, "Empty", 5, 0);
    addOutput(m_module, "Second", 3, 4);
    // Added last, so the outputs it is compared with come before it in the module. It starts well
    // away from them, and only the values entered below can cause an overlap.
    QDmxIo* io = addOutput(m_module, "Edited", 20, 4);
    auto dialog = open(io);
    amount(*dialog)->setValue(count);
    address(*dialog)->setValue(start);
    press(*dialog, QDialogButtonBox::Ok);
    if (conflict.isEmpty()) {
        QVERIFY(m_rig->answers.asked.isEmpty());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(int(io->getBaseAdress()), start);
        return;
    }
    QCOMPARE(m_rig->answers.asked.size(), 1);
    QCOMPARE(m_rig->answers.asked.first().title, QStringLiteral("Overlapping addresses"));
    QCOMPARE(m_rig->answers.asked.first().text,
             QStringLiteral("You can't use these addresses because there is an address conflict with the output "
                            "named '%1'.")
                 .arg(conflict));
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    // A refused range leaves the stored start at 20.
    QCOMPARE(int(io->getBaseAdress()), 20);

    // Moved out of the way, the same dialog accepts.
    address(*dialog)->setValue(100);
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(int(io->getBaseAdress()), 100);
}

// Addresses are compared within one module. The edited range 1 to 4 lies wholly inside the other
// module's 1 to 8, and still no question is asked.
void TestDmxDialog::outputsOfOtherModulesNeverConflict()
{
    QDmxModule* other = dmxModule(*m_rig, 12);
    addOutput(other, "Elsewhere", 1, 8);
    QDmxIo* io = addOutput(m_module, "Stage", 1, 1);
    auto dialog = open(io);
    // Changing the count makes this an edited range; an untouched one would say little about the
    // conflict check.
    amount(*dialog)->setValue(4);
    press(*dialog, QDialogButtonBox::Ok);
    QVERIFY(m_rig->answers.asked.isEmpty());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

void TestDmxDialog::usedOutputKeepsItsChannelCount()
{
    QDmxIo* io = addOutput(m_module, "Stage", 1, 2);
    QDmxIo* leader = addOutput(m_module, "Leader", 100, 1);
    // Following another output is what makes this one count as used in the project. The check
    // below confirms that before the dialog is tested, since otherwise the enabled box would have
    // another cause.
    io->setFollowItem(MyAbstractObject(leader));
    QVERIFY(m_rig->project->isIoUsed(io));
    auto dialog = open(io);
    QVERIFY(!amount(*dialog)->isEnabled());
    // Only the channel count is locked: start, output name and channel names must still be
    // written.
    address(*dialog)->setValue(30);
    typeInto(child<QLineEdit>(*dialog, "editOutputName"), "Renamed");
    typeInto(cellEditor<QLineEdit>(*dialog, 1, 0), "Wash");
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(int(io->getBaseAdress()), 30);
    QCOMPARE(io->getIoName(), QStringLiteral("Renamed"));
    QCOMPARE(io->getNumberOfChannel(), 2);
    QCOMPARE(io->getChannelName(1), QStringLiteral("Wash"));
}

// A row lists the counts entered one after the other, and the last one is what gets saved. Going
// from 5 to 2 and back to 5 checks that channels hidden for a while keep their entries.
void TestDmxDialog::channelCountChanges_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<int>("saved");
    QTest::newRow("5 to 2") << QList<int>{2} << 2;
    QTest::newRow("5 to 2 and back to 5") << QList<int>{2, 5} << 5;
    QTest::newRow("5 to 8") << QList<int>{8} << 8;
}

void TestDmxDialog::channelCountChanges()
{
    QFETCH(QList<int>, counts);
    QFETCH(int, saved);
    QDmxIo* io = addOutput(m_module, "Stage", 1, 5);
    auto dialog = open(io);
    // Typed without Return in the last row, which the first count in two of the data rows then
    // removes. The text has to reach the dialog's copy before that editor closes, or "Last" is
    // lost when the row returns.
    typeInto(cellEditor<QLineEdit>(*dialog, 4, 0), "Last");
    for (int count : counts) {
        amount(*dialog)->setValue(count);
        QCOMPARE(table(*dialog)->model()->rowCount(), count);
        // Checks the last row after each change: a row that has just appeared needs its editors
        // opened as well.
        QVERIFY(cellEditor<QSpinBox>(*dialog, count - 1, 3));
    }
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // The output receives just the channels in use, not all eight that the table model keeps.
    QCOMPARE(io->getChannels().size(), saved);
    QCOMPARE(io->getNumberOfChannel(), saved);
    // Channel 4 was renamed above, so at most C0 to C3 can be compared with their original names.
    for (int i = 0; i < qMin(saved, 4); ++i) {
        QCOMPARE(io->getChannelName(i), QStringLiteral("C%1").arg(i));
        QCOMPARE(int(io->getChannelMinValue(i)), i);
    }
    if (saved == 5)
        QCOMPARE(io->getChannelName(4), QStringLiteral("Last"));
    if (saved == 8) {
        QCOMPARE(io->getChannelName(4), QStringLiteral("Last"));
        // Channels 5 to 7 were never stored, so they arrive with the model's defaults.
        QCOMPARE(io->getChannelName(7), QStringLiteral("Chan. 8"));
        QCOMPARE(io->getChannelType(7), QDmxIo::DMX_CH_INTENSITY);
    }
}

void TestDmxDialog::editsAreWrittenOnOk()
{
    QDmxIo* io = addOutput(m_module, "Stage", 1, 2);
    auto dialog = open(io);
    QDialog& d = *dialog;
    typeInto(child<QLineEdit>(d, "editOutputName"), "Bar");
    auto* combo = cellEditor<QComboBox>(d, 1, 1);
    // Looks the entry up by type number, so the test depends neither on the text nor on the order
    // of the list.
    combo->setCurrentIndex(combo->findData(int(QDmxIo::DMX_CH_GREEN)));
    // The minimum is set above the maximum on purpose: the pair must be saved as entered, neither
    // swapped nor refused.
    cellEditor<QSpinBox>(d, 1, 2)->setValue(200);
    cellEditor<QSpinBox>(d, 1, 3)->setValue(100);
    // Before OK the project is untouched.
    QCOMPARE(io->getIoName(), QStringLiteral("Stage"));
    // 1 is the minimum addOutput gave channel 1.
    QCOMPARE(int(io->getChannelMinValue(1)), 1);
    press(d, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(io->getIoName(), QStringLiteral("Bar"));
    QCOMPARE(io->getChannelType(1), QDmxIo::DMX_CH_GREEN);
    QCOMPARE(int(io->getChannelMinValue(1)), 200);
    QCOMPARE(int(io->getChannelMaxValue(1)), 100);
    // Channel 0 was not edited and must not pick up the type chosen in the row below it.
    QCOMPARE(io->getChannelType(0), QDmxIo::DMX_CH_INTENSITY);
}

// Return in a cell editor goes on to the dialog's default button: the
// typed name still reaches the output.
void TestDmxDialog::uncommittedEditIsWrittenOnOk()
{
    QDmxIo* io = addOutput(m_module, "Stage", 1, 1);
    auto dialog = open(io);
    // The other tests press buttons on a hidden dialog. Here the key has to travel from the
    // focused editor to the default button, so the window is shown first.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto* edit = cellEditor<QLineEdit>(*dialog, 0, 0);
    edit->setFocus();
    typeInto(edit, "Spot");
    QTest::keyClick(edit, Qt::Key_Return);
    // No button is pressed in this test; the dialog is accepted by the Return key alone.
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(io->getChannelName(0), QStringLiteral("Spot"));
}

void TestDmxDialog::cancelChangesNothing()
{
    QDmxIo* io = addOutput(m_module, "Stage", 10, 3);
    // Clears the flag after the output was added, so that the last check speaks about the dialog
    // and not about the setup.
    m_rig->project->setModified(false);
    auto dialog = open(io);
    // One change each to count, start, name and a channel value, so that a setting written too
    // early would show up below.
    amount(*dialog)->setValue(1);
    address(*dialog)->setValue(400);
    typeInto(child<QLineEdit>(*dialog, "editOutputName"), "Bar");
    cellEditor<QSpinBox>(*dialog, 0, 3)->setValue(9);
    press(*dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(io->getIoName(), QStringLiteral("Stage"));
    QCOMPARE(int(io->getBaseAdress()), 10);
    QCOMPARE(io->getNumberOfChannel(), 3);
    QCOMPARE(int(io->getChannelMaxValue(0)), 255);
    QVERIFY(!m_rig->project->isModified());
}

// The information box shows the module and its master; its name field is
// the module's name, written only on OK.
void TestDmxDialog::moduleNameFromTheInformationBox()
{
    m_module->setModuleName(QStringLiteral("Stage rack"));
    QDmxIo* io = addOutput(m_module, "Stage", 1, 1);
    // May be null; the box then has to hide its master label.
    const QBaseModule* master = MyObxManager::getParentXjervConst(m_module);
    // Cancel comes first because both passes expect the box to open with "Stage rack". After OK
    // the module is called "Bar rack", and a second pass would fail.
    for (const bool accept : {false, true}) {
        auto dialog = open(io);
        auto* box = child<MyModuleInfoWidget>(*dialog, "gbModuleInfo");
        QCOMPARE(box->title(), QStringLiteral("Module settings"));
        QCOMPARE(box->getName(), QStringLiteral("Stage rack"));
        QCOMPARE(box->getAddress(), m_module->getAbsoluteAdr());
        QCOMPARE(box->getVersion(), m_module->getVersion());
        QCOMPARE(child<QLabel>(*dialog, "labelTypeValue")->text(), m_module->getRefName());
        // The dialog is never shown, so isVisible would be false in any case. isVisibleTo tells
        // whether the label would appear if the box did.
        QCOMPARE(child<QLabel>(*dialog, "labelParentValue")->isVisibleTo(box), master != nullptr);
        typeInto(child<QLineEdit>(*dialog, "editName"), "Bar rack");
        press(*dialog, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        QCOMPARE(m_module->getModuleName(), accept ? QStringLiteral("Bar rack") : QStringLiteral("Stage rack"));
    }
}

// In entered and newCount, -1 means that the user leaves the box alone. refusedEnd matters only
// where written is -1 and is 0 elsewhere.
void TestDmxDialog::storedAddressKeptUntilEdited_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("entered");
    QTest::addColumn<int>("newCount");
    QTest::addColumn<int>("written");
    // written -1: refused, the end address given in refusedEnd.
    QTest::addColumn<int>("refusedEnd");
    QTest::newRow("start 0, untouched") << 0 << 1 << 1 << -1 << -1 << 0 << 0;
    // The box stops at 511, so it shows 511 for a stored 512; OK without an edit must not write
    // that 511 back.
    QTest::newRow("start 512, untouched") << 512 << 1 << 511 << -1 << -1 << 512 << 0;
    QTest::newRow("505 with 8 channels ending at 512, untouched") << 505 << 8 << 505 << -1 << -1 << 505 << 0;
    QTest::newRow("start 0, edited") << 0 << 1 << 1 << 30 << -1 << 30 << 0;
    QTest::newRow("start 512, edited") << 512 << 1 << 511 << 200 << -1 << 200 << 0;
    // The check counts from the stored start, not from the one shown: 512 + 2 - 1 gives 513,
    // whereas the shown 511 would give 512.
    QTest::newRow("start 512, one more channel") << 512 << 1 << 511 << -1 << 2 << -1 << 513;
    // Once the start is edited, the limit applies again. 504 + 8 - 1 is 511 and passes, while 506
    // + 8 - 1 in the next row is 513 and is refused.
    QTest::newRow("505 ending at 512, start edited") << 505 << 8 << 505 << 504 << -1 << 504 << 0;
    QTest::newRow("505 ending at 512, start edited past it") << 505 << 8 << 505 << 506 << -1 << -1 << 513;
}

// A start the box cannot show is kept as stored until the user enters one,
// and a stored range left untouched is kept even where it runs past 511.
void TestDmxDialog::storedAddressKeptUntilEdited()
{
    QFETCH(int, stored);
    QFETCH(int, count);
    QFETCH(int, shown);
    QFETCH(int, entered);
    QFETCH(int, newCount);
    QFETCH(int, written);
    QFETCH(int, refusedEnd);
    QDmxIo* io = addOutput(m_module, "Stage", stored, count);
    // Makes sure the output really holds the unusual start; had it been adjusted on storing, the
    // rows with 0 and 512 would test nothing.
    QCOMPARE(int(io->getBaseAdress()), stored);
    m_rig->project->setModified(false);
    auto dialog = open(io);
    QCOMPARE(address(*dialog)->value(), shown);
    if (entered >= 0)
        address(*dialog)->setValue(entered);
    if (newCount >= 0)
        amount(*dialog)->setValue(newCount);
    // Renaming in each data row gives OK something to write. An accepted dialog must save the name
    // even though the start stays as it was, and a refused one must not save it.
    typeInto(child<QLineEdit>(*dialog, "editOutputName"), "Renamed");
    press(*dialog, QDialogButtonBox::Ok);
    if (written < 0) {
        QCOMPARE(m_rig->answers.asked.size(), 1);
        QCOMPARE(m_rig->answers.asked.first().title, QStringLiteral("Overflowing max address"));
        // The message must name the stored start when none was entered, even though the box shows
        // another number.
        const int start = entered >= 0 ? entered : stored;
        QCOMPARE(m_rig->answers.asked.first().text,
                 QStringLiteral("You can't use the base address '%1' with that number of channels (%2). The "
                                "resulting end address (%3) is higher than the maximum authorized value (511).")
                     .arg(start)
                     .arg(newCount >= 0 ? newCount : count)
                     .arg(refusedEnd));
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(int(io->getBaseAdress()), stored);
        QCOMPARE(io->getNumberOfChannel(), count);
        QCOMPARE(io->getIoName(), QStringLiteral("Stage"));
        // A refusal must leave the project unmarked as well, not just the values as they were.
        QVERIFY(!m_rig->project->isModified());
        return;
    }
    QVERIFY(m_rig->answers.asked.isEmpty());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(int(io->getBaseAdress()), written);
    // The only data row that changes the count is refused, so on this path the original count
    // still holds.
    QCOMPARE(io->getNumberOfChannel(), count);
    QCOMPARE(io->getIoName(), QStringLiteral("Renamed"));
    QCOMPARE(io->getChannelName(count - 1), QStringLiteral("C%1").arg(count - 1));
}

// An output may be stored without channels, but the dialog cannot show fewer than one. It opens
// with one default channel, and OK writes that channel to the output although the user entered
// nothing.
void TestDmxDialog::noChannelInUseSavesOne()
{
    QDmxIo* io = addOutput(m_module, "Stage", 40, 0);
    auto dialog = open(io);
    QCOMPARE(amount(*dialog)->value(), 1);
    QCOMPARE(table(*dialog)->model()->rowCount(), 1);
    QCOMPARE(cellEditor<QLineEdit>(*dialog, 0, 0)->text(), QStringLiteral("Chan. 1"));
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(io->getNumberOfChannel(), 1);
    QCOMPARE(io->getChannelName(0), QStringLiteral("Chan. 1"));
}

void TestDmxDialog::statusFollowsTheConnection()
{
    QDmxIo* io = addOutput(m_module, "Stage", 1, 1);
    auto dialog = open(io);
    // The shared check begins by expecting a disabled list, so it needs a dialog opened before the
    // manager reports a connection. A failed check in it returns only from the helper, so it is
    // kept as the last step here.
    DmxStatusCheck::followsTheConnection(*dialog, *m_rig->manager);
}

AMBERVAULT_TEST_WIDGETS(TestDmxDialog)
#include "tst_dmxdialog.moc"
