/*
 * Drives the group dialog through its own widgets: each test prepares a project, opens a form on
 * it, and then compares the lists, labels and prompts it shows with what reaches the project after
 * OK or Cancel. The form works on its lists first, and the group in the project changes when OK is
 * accepted, so tests read the trees before pressOk and the group after it. The same dialog serves
 * two kinds of object, QMemoObj groups and QAmbGroupObj atmospheres, chosen by the constructor
 * arguments. The expected lists depend on the names and creation order in MemoInstallation.
 */
#include "app/objects/memo_form.h"
#include "core/io/myledindicatorio.h"
#include "core/io/qdaliio.h"
#include "core/io/qdimio.h"
#include "core/io/qdmxio.h"
#include "core/io/qtorio.h"
#include "core/io/qvokenoutio.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/mysceneitemdata.h"
#include "core/objects/qvarobj.h"
#include "objectformfixture.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

using namespace ObjectFormFixture;

namespace MemoFormTest {

// The name is the widget's object name in the form. The tests use outputTree, variableTree and
// ledTree for the candidates and memoTree for the members.
MyTreeWidget* tree(Memo_Form& form, const char* name)
{
    return child<MyTreeWidget>(form, name);
}

// Clicks the real button, so the form's own OK handling runs before this returns. The form may
// refuse and stay open, which is why callers check result() or the project afterwards.
void pressOk(Memo_Form& form)
{
    child<QDialogButtonBox>(form, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

// Lists the pages present in the tab widget, in order. A page that does not apply to the group
// type has to be missing here, not just empty.
QStringList tabTitles(Memo_Form& form)
{
    auto* tabs = child<QTabWidget>(form, "tabMemo");
    QStringList titles;
    for (int index = 0; index < tabs->count(); ++index)
        titles.append(tabs->tabText(index));
    return titles;
}

// Reads the names from the group itself, not from the form, so it shows what was really written,
// in stored order.
QStringList memberNames(const QMemoObj& memo)
{
    QStringList names;
    for (QBaseIo* io : memo.getItems())
        names.append(io->getIoName());
    return names;
}

// A dimmer module, a relay module, a DALI interface with three ballasts, a
// second DALI interface with one, LED indicators and an LCD push-button
// output, and a variable.
struct MemoInstallation : Project
{
    // Creation order matters: the candidate lists are expected in this same order, for example Dim
    // 1 to Dim 3, Relay 1, then the DALI ballasts in the "mixed" row. An output added here also
    // shows up in the expected lists of tabsAndCandidates_data.
    MemoInstallation()
    {
        FormModule* dimmers = module(10);
        io<QDimIo>(dimmers, "Dim 1");
        io<QDimIo>(dimmers, "Dim 2");
        io<QDimIo>(dimmers, "Dim 3");
        FormModule* relays = module(6);
        io<QTorIo>(relays, "Relay 1");
        // Two interfaces are needed because a hardware group is tied to one of them: A1 with A2
        // can form one, A1 with B1 cannot.
        daliA = dali({"Dali A1", "Dali A2", "Dali A3"});
        daliB = dali({"Dali B1"});
        FormModule* leds = module(42);
        io<MyLedIndicatorIo>(leds, "Led 1");
        io<QVokenOutIo>(leds, "Lcd out");
        auto* variable = new QVarObj(project->getParamGlobal().getNextUniqueSerial());
        variable->setIoName("Var 1");
        project->getVariableList().append(variable);
    }

    // A DALI interface whose ballasts have these names.
    QBaseModule* dali(const QStringList& names)
    {
        // Taking nextSerial and then raising it gives the two interfaces different serial numbers.
        QBaseModule* module = project->CreateModuleItem(QBaseModuleDefs::XSELU01, nextSerial++, QVersionNumber(1));
        for (int index = 0; index < names.size(); ++index) {
            auto* ballast = new QDaliIo(module, index);
            ballast->setIoName(names.at(index));
            module->addDynamicIo(ballast);
        }
        return module;
    }
    // Searches the modules first and the variables after them, and returns the first match, so
    // names must stay unique across the installation. An unknown name gives nullptr.
    QBaseIo* named(const QString& name) const
    {
        for (QBaseModule* module : project->getModuleList()) {
            for (int index = 0; index < module->getNumberOfIo(); ++index) {
                if (module->getIo(index)->getIoName() == name)
                    return module->getIo(index);
            }
        }
        for (QVarObj* variable : project->getVariableList()) {
            if (variable->getIoName() == name)
                return variable;
        }
        return nullptr;
    }
    // Creates a group directly in the project, bypassing the form, with its members in the order
    // given. The names must exist in the installation, since the result of named() goes straight
    // to addIo.
    QMemoObj* memo(QMemoObj::EnumMemoType type, const QString& name, const QStringList& members)
    {
        QMemoObj* memo = project->createNewMemo(type);
        memo->setName(name);
        for (const QString& member : members)
            memo->addIo(named(member));
        // Building the group may mark the project as changed. Clearing the mark here lets
        // cancelWritesNothing tell whether the form itself changed anything.
        project->setModified(false);
        return memo;
    }

    // Kept because a group's hardware data is looked up by module, as in
    // getHardwareGroup().value(install.daliA).
    QBaseModule* daliA = nullptr;
    QBaseModule* daliB = nullptr;
};

} // namespace MemoFormTest

using namespace MemoFormTest;

// QtTest runs the private slots one after another, and a slot with a matching _data slot runs once
// per row. No state is shared between tests: each one builds its own objects, so they can be added
// or reordered freely.
class TestMemo_Form : public QObject
{
    Q_OBJECT

private slots:
    void tabsAndCandidates_data();
    void tabsAndCandidates();
    void newGroupName_data();
    void newGroupName();
    void directDimming_data();
    void directDimming();
    void insertKeyMovesSelectionAndOkWrites();
    void cancelWritesNothing();
    void emptyGroupIsRefused();
    void removedMemberPutBackStays();
    void removedMemberIsDeletedOnOk();
    void reorderKeys();
    void dropReordersAndRemoves();
    void removedItemsReturnToTheirList();
    void contextMenuDeletesSelection();
    void moveWithoutSourceRecordRefused();
    void dmxGenerationsDoNotMix();
    void withoutProjectCloses();
    void hwGroupForcedNeverOnSeveralModules();
    void hwGroupLabel();
    void hwGroupFlagsOnOk_data();
    void hwGroupFlagsOnOk();
    void noHwGroupFrameForOtherTypes();
    void atmosphereNewGroup();
    void atmosphereRemovedAndPutBack();
};

// Types are plain integers so that a row can also hold a value without a named constant. The test
// casts them to EnumMemoType when it opens the form.
void TestMemo_Form::tabsAndCandidates_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QStringList>("leds");
    QTest::newRow("dimmers") << 2 << QStringList{"Outputs"} << QStringList{"Dim 1", "Dim 2", "Dim 3"} << QStringList{};
    QTest::newRow("DALI") << 11 << QStringList{"Outputs"}
                          << QStringList{"Dali A1", "Dali A2", "Dali A3", "Dali B1"} << QStringList{};
    // The colour LED type offers Led 1 but not Lcd out, although both sit on the same module. The
    // mixed type below offers both.
    QTest::newRow("colour LEDs") << 9 << QStringList{"LED indicators"} << QStringList{} << QStringList{"Led 1"};
    QTest::newRow("mixed") << 0 << QStringList{"Outputs", "Variables", "LED indicators"}
                           << QStringList{"Dim 1", "Dim 2", "Dim 3", "Relay 1", "Dali A1", "Dali A2", "Dali A3",
                                          "Dali B1"}
                           << QStringList{"Led 1", "Lcd out"};
    // This type keeps its Outputs page even though nothing in the installation qualifies for it,
    // so an empty candidate list does not remove the page.
    QTest::newRow("follower") << 5 << QStringList{"Outputs"} << QStringList{} << QStringList{};
}

void TestMemo_Form::tabsAndCandidates()
{
    QFETCH(int, type);
    QFETCH(QStringList, tabs);
    QFETCH(QStringList, outputs);
    QFETCH(QStringList, leds);
    // The installation is declared before the form because the form receives a raw project
    // pointer. Locals are destroyed in reverse order, so the form goes first while the project
    // still exists.
    MemoInstallation install;
    Memo_Form form(nullptr, install.project.get(), nullptr, QMemoObj::EnumMemoType(type));
    QCOMPARE(tabTitles(form), tabs);
    QCOMPARE(namesOf(tree(form, "outputTree")), outputs);
    // ledTree is read in every row, including those without an LED page. There it must still be
    // found and be empty.
    QCOMPARE(namesOf(tree(form, "ledTree")), leds);
    QCOMPARE(form.windowTitle(), QString("Modification of the group"));
    QCOMPARE(child<QLabel>(form, "lbTypeData")->text(), QMemoObj::getTypeName(QMemoObj::EnumMemoType(type)));
}

void TestMemo_Form::newGroupName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("help");
    // The number is the count of existing groups plus one. The test creates two, so the proposed
    // name ends in 3.
    QTest::newRow("mixed") << 0 << "Mixed group #3" << false;
    QTest::newRow("DALI") << 11 << "DALI group #3" << true;
    // Types without a name of their own fall back to "Other group" with the number attached
    // directly, without a space or "#". The row with 15 checks that a value past the last named
    // row takes the same path.
    QTest::newRow("type 7") << 7 << "Other group3" << false;
    QTest::newRow("above 14") << 15 << "Other group3" << false;
    QTest::newRow("RGBW") << 14 << "RGBW group #3" << false;
}

void TestMemo_Form::newGroupName()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(bool, help);
    MemoInstallation install;
    install.memo(QMemoObj::MemoDimmer, "One", {"Dim 1"});
    install.memo(QMemoObj::MemoDimmer, "Two", {"Dim 2"});
    Memo_Form form(nullptr, install.project.get(), nullptr, QMemoObj::EnumMemoType(type));
    QCOMPARE(child<QLineEdit>(form, "edMemoName")->text(), name);
    QCOMPARE(child<QDialogButtonBox>(form, "buttonBox")->button(QDialogButtonBox::Help) != nullptr, help);
    // A new DALI group starts with direct dimming ticked, while the other types tested here start
    // without it.
    QCOMPARE(child<QCheckBox>(form, "cbDirectDim")->isChecked(), type == QMemoObj::MemoDali);
    // Opening the form for a new group creates nothing. The edited group stays null until OK is
    // accepted.
    QVERIFY(form.getEditedMemo() == nullptr);
}

void TestMemo_Form::directDimming_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("visible");
    QTest::newRow("dimmers") << 2 << true;
    QTest::newRow("DALI") << 11 << true;
    QTest::newRow("mixed") << 0 << false;
}

void TestMemo_Form::directDimming()
{
    QFETCH(int, type);
    QFETCH(bool, visible);
    MemoInstallation install;
    // The same DALI ballast is used for all three types, since the row is about the box and not
    // about which members fit. The group is filled directly, so the form's candidate filter plays
    // no part.
    QMemoObj* memo = install.memo(QMemoObj::EnumMemoType(type), "G", {"Dali A1"});
    memo->setMemoOptionFlag(QMemoObj::DirectDim, true);
    Memo_Form form(nullptr, install.project.get(), memo, QMemoObj::EnumMemoType(type));
    auto* box = child<QCheckBox>(form, "cbDirectDim");
    QCOMPARE(box->isVisibleTo(&form), visible);
    QVERIFY(box->isChecked());
    pressOk(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // In the mixed row the box is hidden but still carries the stored flag. OK must write it back
    // unchanged, otherwise merely opening and confirming such a group would lose the option.
    QVERIFY(memo->getMemoOptions().testFlag(QMemoObj::DirectDim));
}

void TestMemo_Form::insertKeyMovesSelectionAndOkWrites()
{
    MemoInstallation install;
    Memo_Form form(nullptr, install.project.get(), nullptr, QMemoObj::MemoDimmer);
    MyTreeWidget* outputs = tree(form, "outputTree");
    selectNamed(outputs, {"Dim 3", "Dim 1"});
    QVERIFY(!pressKey(outputs, Qt::Key_Insert));
    // Members are added in the order they were selected, not in list order, so Dim 3 comes before
    // Dim 1. The extra parentheses keep the comma in the braces from splitting the macro's
    // arguments.
    QCOMPARE(namesOf(tree(form, "memoTree")), (QStringList{"Dim 3", "Dim 1"}));
    QCOMPARE(namesOf(outputs), QStringList{"Dim 2"});
    // After the move the current item passes to what is left in the list, so keyboard work can go
    // on from there.
    QCOMPARE(ioOfItem(outputs->currentItem())->getIoName(), QString("Dim 2"));
    // Nothing selected: nothing moves.
    outputs->clearSelection();
    // Alt+Left works on the candidate list as a move into the group. Dim 2 is still the current
    // item here, so this shows that the selection decides what moves, not the current item.
    pressKey(outputs, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(namesOf(outputs), QStringList{"Dim 2"});
    QVERIFY(install.project->getMemoList().isEmpty());

    child<QLineEdit>(form, "edMemoName")->setText("Salon");
    pressOk(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QMemoObj* memo = form.getEditedMemo();
    QVERIFY(memo);
    // The project must hold exactly this one group, the same object the form reports, so OK
    // neither creates a second one nor returns a copy.
    QCOMPARE(install.project->getMemoList(), QList<QMemoObj*>{memo});
    QCOMPARE(memo->getName(), QString("Salon"));
    QCOMPARE(memo->getMemoType(), QMemoObj::MemoDimmer);
    QCOMPARE(memberNames(*memo), (QStringList{"Dim 3", "Dim 1"}));
}

void TestMemo_Form::cancelWritesNothing()
{
    MemoInstallation install;
    QMemoObj* memo = install.memo(QMemoObj::MemoDimmer, "G", {"Dim 1", "Dim 2"});
    Memo_Form form(nullptr, install.project.get(), memo, QMemoObj::MemoDimmer);
    MyTreeWidget* members = tree(form, "memoTree");
    selectNamed(members, {"Dim 1"});
    // Both the member list and the name are altered, so Cancel has to discard two separate edits.
    QVERIFY(pressKey(members, Qt::Key_Delete));
    child<QLineEdit>(form, "edMemoName")->setText("Other");
    child<QDialogButtonBox>(form, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(memberNames(*memo), (QStringList{"Dim 1", "Dim 2"}));
    QCOMPARE(memo->getName(), QString("G"));
    QVERIFY(!install.project->isModified());
}

void TestMemo_Form::emptyGroupIsRefused()
{
    MemoInstallation install;
    Memo_Form form(nullptr, install.project.get(), nullptr, QMemoObj::MemoDimmer);
    pressOk(form);
    QCOMPARE(install.answers.asked.size(), 1);
    QCOMPARE(install.answers.asked[0].title, QString("Error"));
    QCOMPARE(install.answers.asked[0].text, QString("You must add at least one item."));
    QCOMPARE(install.answers.asked[0].icon, MyUserQuestion::IconInformation);
    // A QDialog that has not been closed also reports Rejected, so this shows that OK was not
    // accepted, not that the dialog was closed.
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QVERIFY(install.project->getMemoList().isEmpty());
}

void TestMemo_Form::removedMemberPutBackStays()
{
    MemoInstallation install;
    QMemoObj* memo = install.memo(QMemoObj::MemoDali, "G", {"Dali A1", "Dali A2"});
    // The hardware group is assigned before the form opens, so the test can see whether taking a
    // member out and putting it back disturbs that assignment.
    memo->assignToNextFreeHwGroup();
    const QMemoObj::HardwareGroup before = memo->getHardwareGroup();
    QVERIFY(!before.isEmpty());
    Memo_Form form(nullptr, install.project.get(), memo, QMemoObj::MemoDali);
    MyTreeWidget* members = tree(form, "memoTree");
    MyTreeWidget* outputs = tree(form, "outputTree");
    selectNamed(members, {"Dali A1"});
    pressKey(members, Qt::Key_Right, Qt::AltModifier);
    selectNamed(outputs, {"Dali A1"});
    pressKey(outputs, Qt::Key_Insert);
    // An item put back goes to the end of the member list, so the order changes from A1, A2 to A2,
    // A1, and OK stores that new order.
    QCOMPARE(namesOf(members), (QStringList{"Dali A2", "Dali A1"}));
    pressOk(form);
    QCOMPARE(memberNames(*memo), (QStringList{"Dali A2", "Dali A1"}));
    // The value for a module is a pair: the hardware group number and the members on that module.
    // Both ballasts must still be there, so A1 was not left out after its round trip.
    QCOMPARE(memo->getHardwareGroup().value(install.daliA).second.size(), 2);
}

void TestMemo_Form::removedMemberIsDeletedOnOk()
{
    MemoInstallation install;
    QMemoObj* memo = install.memo(QMemoObj::MemoDimmer, "G", {"Dim 1", "Dim 2"});
    Memo_Form form(nullptr, install.project.get(), memo, QMemoObj::MemoDimmer);
    MyTreeWidget* members = tree(form, "memoTree");
    selectNamed(members, {"Dim 2"});
    pressKey(members, Qt::Key_Delete);
    // A removed member is appended to the candidates instead of being sorted back in. Dim 3 was
    // the only candidate, so Dim 2 lands after it.
    QCOMPARE(namesOf(tree(form, "outputTree")), (QStringList{"Dim 3", "Dim 2"}));
    pressOk(form);
    QCOMPARE(memberNames(*memo), QStringList{"Dim 1"});
}

void TestMemo_Form::reorderKeys()
{
    MemoInstallation install;
    QMemoObj* memo = install.memo(QMemoObj::MemoDimmer, "G", {"Dim 1", "Dim 2", "Dim 3"});
    Memo_Form form(nullptr, install.project.get(), memo, QMemoObj::MemoDimmer);
    MyTreeWidget* members = tree(form, "memoTree");
    selectNamed(members, {"Dim 1"});
    // The first member cannot go up and the last cannot go down. In both cases the key is reported
    // as not handled and the order stays as it was.
    QVERIFY(!pressKey(members, Qt::Key_Up, Qt::AltModifier));
    selectNamed(members, {"Dim 3"});
    QVERIFY(!pressKey(members, Qt::Key_Down, Qt::AltModifier));
    QVERIFY(pressKey(members, Qt::Key_Up, Qt::AltModifier));
    QCOMPARE(namesOf(members), (QStringList{"Dim 1", "Dim 3", "Dim 2"}));
    // The moved item stays current, so repeated presses keep moving the same member.
    QCOMPARE(ioOfItem(members->currentItem())->getIoName(), QString("Dim 3"));
    // Up with another modifier is not the move.
    QVERIFY(!pressKey(members, Qt::Key_Up, Qt::AltModifier | Qt::ShiftModifier));
    pressOk(form);
    QCOMPARE(memberNames(*memo), (QStringList{"Dim 1", "Dim 3", "Dim 2"}));
}

void TestMemo_Form::dropReordersAndRemoves()
{
    MemoInstallation install;
    QMemoObj* memo = install.memo(QMemoObj::MemoDimmer, "G", {"Dim 1", "Dim 2"});
    Memo_Form form(nullptr, install.project.get(), memo, QMemoObj::MemoDimmer);
    MyTreeWidget* members = tree(form, "memoTree");
    MyTreeWidget* outputs = tree(form, "outputTree");
    // From the candidates, before the item under the drop point.
    selectNamed(outputs, {"Dim 3"});
    drop(members, outputs->currentItem(), itemNamed(members, "Dim 2"));
    // The tests below build on this result: Dim 1, Dim 3, Dim 2 becomes Dim 3, Dim 2, Dim 1 when
    // Dim 1 goes to the end, and Dim 3, Dim 1 once Dim 2 is dragged out.
    QCOMPARE(namesOf(members), (QStringList{"Dim 1", "Dim 3", "Dim 2"}));
    // Inside the member list, onto empty space: to the end.
    selectNamed(members, {"Dim 1"});
    drop(members, members->currentItem(), nullptr);
    QCOMPARE(namesOf(members), (QStringList{"Dim 3", "Dim 2", "Dim 1"}));
    // Onto the candidates: out of the group.
    selectNamed(members, {"Dim 2"});
    drop(outputs, members->currentItem(), nullptr);
    QCOMPARE(namesOf(members), (QStringList{"Dim 3", "Dim 1"}));
    QCOMPARE(namesOf(outputs), QStringList{"Dim 2"});
    // A candidate dropped on a candidate list moves nothing.
    drop(outputs, outputs->topLevelItem(0), nullptr);
    QCOMPARE(namesOf(outputs), QStringList{"Dim 2"});
}

void TestMemo_Form::removedItemsReturnToTheirList()
{
    MemoInstallation install;
    // One member from each candidate list, so a wrong return path shows up as a name in the wrong
    // tree.
    QMemoObj* memo = install.memo(QMemoObj::MemoMixed, "G", {"Relay 1", "Lcd out", "Var 1"});
    Memo_Form form(nullptr, install.project.get(), memo, QMemoObj::MemoMixed);
    MyTreeWidget* members = tree(form, "memoTree");
    QVERIFY(!namesOf(tree(form, "ledTree")).contains("Lcd out"));
    QVERIFY(!namesOf(tree(form, "variableTree")).contains("Var 1"));
    // A variable member dropped on the Outputs page goes to the Variables list.
    selectNamed(members, {"Var 1"});
    // The list an item returns to follows from the kind of item, not from the tree it was dropped
    // on.
    drop(tree(form, "outputTree"), members->currentItem(), nullptr);
    QVERIFY(namesOf(tree(form, "variableTree")).contains("Var 1"));
    QVERIFY(!namesOf(tree(form, "outputTree")).contains("Var 1"));
    selectNamed(members, {"Lcd out", "Relay 1"});
    pressKey(members, Qt::Key_Delete);
    QVERIFY(namesOf(tree(form, "ledTree")).contains("Lcd out"));
    QVERIFY(namesOf(tree(form, "variableTree")).contains("Var 1"));
    QVERIFY(namesOf(tree(form, "outputTree")).contains("Relay 1"));
    QCOMPARE(members->topLevelItemCount(), 0);
}

void TestMemo_Form::contextMenuDeletesSelection()
{
    MemoInstallation install;
    QMemoObj* memo = install.memo(QMemoObj::MemoDimmer, "G", {"Dim 1", "Dim 2", "Dim 3"});
    Memo_Form form(nullptr, install.project.get(), memo, QMemoObj::MemoDimmer);
    form.show();
    MyTreeWidget* members = tree(form, "memoTree");
    selectNamed(members, {"Dim 1", "Dim 3"});
    // The menu must hold the single entry Delete. It is opened on Dim 3 but acts on the whole
    // selection, so Dim 1 goes as well.
    QCOMPARE(chooseMenuEntry(members, itemNamed(members, "Dim 3"), "Delete"), QStringList{"Delete"});
    QCOMPARE(namesOf(members), QStringList{"Dim 2"});
}

void TestMemo_Form::moveWithoutSourceRecordRefused()
{
    MemoInstallation install;
    Memo_Form form(nullptr, install.project.get(), nullptr, QMemoObj::MemoMixed);
    QMimeData mime;
    QDragMoveEvent event(QPoint(1, 1), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Accepted beforehand, so the final check passes only if the form actively refuses the move.
    event.accept();
    // QtTest fails the test if this message does not appear, so the line also checks that the
    // handler reached the branch for a missing source.
    QTest::ignoreMessage(QtDebugMsg, "no data for source node ");
    emit tree(form, "outputTree")->dragMoveSignal(nullptr, &event);
    QVERIFY(!event.isAccepted());
}

void TestMemo_Form::dmxGenerationsDoNotMix()
{
    MemoInstallation install;
    FormModule* luxa1 = install.module(QBaseModuleDefs::XLUXA01);
    install.io<QDmxIo>(luxa1, "Dmx 1");
    FormModule* luxa2 = install.module(QBaseModuleDefs::XLUXA02);
    install.io<QDmxIo>(luxa2, "Dmx 2a");
    install.io<QDmxIo>(luxa2, "Dmx 2b");
    {
        QMemoObj* memo = install.project->createNewMemo(QMemoObj::MemoDmx);
        // The member already in the group sets the generation: with Dmx 2a inside, Dmx 2b may
        // join, and Dmx 1 stays behind even though both were selected together.
        memo->addIo(install.named("Dmx 2a"));
        Memo_Form form(nullptr, install.project.get(), memo, QMemoObj::MemoDmx);
        MyTreeWidget* outputs = tree(form, "outputTree");
        selectNamed(outputs, {"Dmx 1", "Dmx 2b"});
        pressKey(outputs, Qt::Key_Insert);
        QCOMPARE(namesOf(tree(form, "memoTree")), (QStringList{"Dmx 2a", "Dmx 2b"}));
        QCOMPARE(namesOf(outputs), QStringList{"Dmx 1"});
    }
    // An empty group takes both generations; OK then refuses the group before
    // creating it, and the dialog stays open.
    const int groups = install.project->getMemoCount();
    Memo_Form form(nullptr, install.project.get(), nullptr, QMemoObj::MemoDmx);
    MyTreeWidget* outputs = tree(form, "outputTree");
    selectNamed(outputs, {"Dmx 1", "Dmx 2a", "Dmx 2b"});
    pressKey(outputs, Qt::Key_Insert);
    // Nothing was in the group to compare with when the three were moved at once, so all of them
    // get in and the check is left to OK.
    QCOMPARE(tree(form, "memoTree")->topLevelItemCount(), 3);
    pressOk(form);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(install.answers.asked.size(), 1);
    QCOMPARE(install.answers.asked[0].title, QString("Error"));
    QCOMPARE(install.answers.asked[0].text,
             QString("Mixed DMX groups (containing XLUXA01 outputs and XLUXA02 outputs) are not allowed."));
    // The count must not change, which shows that the refusal comes before a group is created and
    // leaves no empty one behind.
    QCOMPARE(install.project->getMemoCount(), groups);
    QVERIFY(!form.getEditedMemo());
    // Without the XLUXA01 output the same OK creates the group.
    selectNamed(tree(form, "memoTree"), {"Dmx 1"});
    pressKey(tree(form, "memoTree"), Qt::Key_Delete);
    pressOk(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(install.project->getMemoCount(), groups + 1);
    QCOMPARE(form.getEditedMemo()->getItemCount(), 2);
}

void TestMemo_Form::withoutProjectCloses()
{
    // There is no installation here to record the prompts, so the test sets up its own answer
    // object, and does so before the form can ask anything.
    TestUserQuestion answers;
    answers.install();
    Memo_Form form(nullptr, nullptr, nullptr, QMemoObj::MemoMixed);
    form.show();
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(answers.asked[0].icon, MyUserQuestion::IconCritical);
    QCOMPARE(answers.asked[0].title, QString("Error no Obx found"));
    QCOMPARE(answers.asked[0].text, QString("Please open a communication port"));
    // The form is not necessarily hidden as soon as show() returns. QTRY_VERIFY keeps the event
    // loop running until it closes or the wait runs out.
    QTRY_VERIFY(!form.isVisible());
    // The name field was never created, so code that runs in this state cannot count on the form's
    // widgets.
    QVERIFY(!form.findChild<QLineEdit*>("edMemoName"));
}

void TestMemo_Form::hwGroupForcedNeverOnSeveralModules()
{
    MemoInstallation install;
    QMemoObj* memo = install.memo(QMemoObj::MemoDali, "G", {"Dali A1", "Dali B1"});
    // The stored wish for a hardware group conflicts with members on two interfaces. The form
    // shows Never while the conflict lasts, without forgetting the wish.
    memo->setMemoOptionFlag(QMemoObj::PriorAsHwGroup, true);
    Memo_Form form(nullptr, install.project.get(), memo, QMemoObj::MemoDali);
    auto* never = child<QRadioButton>(form, "radHwGrpNever");
    auto* always = child<QRadioButton>(form, "radHwGrpAlways");
    auto* automatic = child<QRadioButton>(form, "radHwGrpAuto");
    QVERIFY(child<QFrame>(form, "frameHwGrpOption")->isVisibleTo(&form));
    QVERIFY(never->isChecked());
    QVERIFY(!always->isEnabled());
    QVERIFY(!automatic->isEnabled());
    QCOMPARE(never->toolTip(), QString("Hardware group can not be used with slaves belonging to several "
                                       "interfaces/buses !"));
    MyTreeWidget* members = tree(form, "memoTree");
    selectNamed(members, {"Dali B1"});
    pressKey(members, Qt::Key_Delete);
    // With B1 gone, a single interface is left, and the choice returns to the stored
    // PriorAsHwGroup instead of staying on Never.
    QVERIFY(always->isChecked());
    QVERIFY(always->isEnabled());
    QVERIFY(automatic->isEnabled());
    QCOMPARE(never->toolTip(), QString());
    // Removing the last member forces Never again.
    selectNamed(members, {"Dali A1"});
    pressKey(members, Qt::Key_Delete);
    QVERIFY(never->isChecked());
    QVERIFY(!automatic->isEnabled());
}

void TestMemo_Form::hwGroupLabel()
{
    MemoInstallation install;
    QMemoObj* plain = install.memo(QMemoObj::MemoDali, "Plain", {"Dali A1"});
    plain->setMemoOptionFlag(QMemoObj::AvoidAsHwGroup, true);
    QMemoObj* hardware = install.memo(QMemoObj::MemoDali, "Hw", {"Dali A2"});
    QVERIFY(hardware->assignToNextFreeHwGroup());
    // The number is read from the group instead of being written as a constant, so the test does
    // not depend on which one is free first.
    const int number = hardware->getHardwareGroup().value(install.daliA).first;
    Memo_Form plainForm(nullptr, install.project.get(), plain, QMemoObj::MemoDali);
    QCOMPARE(child<QLabel>(plainForm, "lbCurrentHwGroupData")->text(), QString(": -"));
    QVERIFY(child<QRadioButton>(plainForm, "radHwGrpNever")->isChecked());
    Memo_Form hwForm(nullptr, install.project.get(), hardware, QMemoObj::MemoDali);
    QCOMPARE(child<QLabel>(hwForm, "lbCurrentHwGroupData")->text(), QString(": %1").arg(number));
    // Holding a hardware group number does not mean Always is chosen. Without either option flag
    // the choice is Auto.
    QVERIFY(child<QRadioButton>(hwForm, "radHwGrpAuto")->isChecked());
}

void TestMemo_Form::hwGroupFlagsOnOk_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("hardware");
    // Auto is stored as neither flag being set, yet two ballasts on one interface still receive a
    // hardware group on OK.
    QTest::newRow("auto") << "radHwGrpAuto" << 0 << true;
    QTest::newRow("always") << "radHwGrpAlways" << int(QMemoObj::PriorAsHwGroup) << true;
    QTest::newRow("never") << "radHwGrpNever" << int(QMemoObj::AvoidAsHwGroup) << false;
}

void TestMemo_Form::hwGroupFlagsOnOk()
{
    QFETCH(QString, radio);
    QFETCH(int, options);
    QFETCH(bool, hardware);
    MemoInstallation install;
    QMemoObj* memo = install.memo(QMemoObj::MemoDali, "G", {"Dali A1", "Dali A2"});
    memo->setMemoOptionFlag(QMemoObj::DirectDim, true);
    Memo_Form form(nullptr, install.project.get(), memo, QMemoObj::MemoDali);
    // The temporary from toLatin1() lives until the end of the whole statement, so the pointer
    // stays valid during the lookup.
    child<QRadioButton>(form, radio.toLatin1().constData())->setChecked(true);
    pressOk(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // Compares the complete set of options: the flag for the chosen button is present, the
    // opposite one is absent, and DirectDim, set beforehand, survives.
    QCOMPARE(int(memo->getMemoOptions()), options | int(QMemoObj::DirectDim));
    QCOMPARE(memo->getIsHardwareMemo(), hardware);
}

void TestMemo_Form::noHwGroupFrameForOtherTypes()
{
    MemoInstallation install;
    QMemoObj* memo = install.memo(QMemoObj::MemoDimmer, "G", {"Dim 1"});
    Memo_Form form(nullptr, install.project.get(), memo, QMemoObj::MemoDimmer);
    QVERIFY(!child<QFrame>(form, "frameHwGrpOption")->isVisibleTo(&form));
    // The button still exists in the hidden frame and can be ticked. For a dimmer group OK must
    // ignore it, so the options stay 0.
    child<QRadioButton>(form, "radHwGrpNever")->setChecked(true);
    pressOk(form);
    QCOMPARE(int(memo->getMemoOptions()), 0);
}

void TestMemo_Form::atmosphereNewGroup()
{
    MemoInstallation install;
    // One atmosphere already exists, so the new one is proposed as number 2.
    install.project->getAmbGroupList().append(new QAmbGroupObj());
    // The cast gives the null pointer a type, which selects the atmosphere constructor. Null here
    // means a new atmosphere, as it does for groups.
    Memo_Form form(nullptr, install.project.get(), static_cast<QAmbGroupObj*>(nullptr));
    QCOMPARE(form.windowTitle(), QString("Modification of the atmosphere"));
    QVERIFY(!child<QFrame>(form, "frameHwGrpOption")->isVisibleTo(&form));
    QCOMPARE(child<QLineEdit>(form, "edMemoName")->text(), QString("Atmosphere #2"));
    QCOMPARE(tabTitles(form), (QStringList{"Outputs", "Variables", "LED indicators"}));
    MyTreeWidget* outputs = tree(form, "outputTree");
    MyTreeWidget* members = tree(form, "memoTree");
    selectNamed(outputs, {"Relay 1", "Dim 2"});
    drop(members, outputs->currentItem(), nullptr);
    QCOMPARE(namesOf(members), (QStringList{"Relay 1", "Dim 2"}));
    // Taken out again before OK: no trace.
    selectNamed(members, {"Relay 1"});
    pressKey(members, Qt::Key_Delete);
    // The candidate lists take no drop in this mode.
    selectNamed(members, {"Dim 2"});
    drop(outputs, members->currentItem(), nullptr);
    QCOMPARE(namesOf(members), QStringList{"Dim 2"});
    pressOk(form);
    QAmbGroupObj* group = form.getEditedAmbGroup();
    QVERIFY(group);
    QCOMPARE(install.project->getAmbGroupList().size(), 2);
    QCOMPARE(install.project->getAmbGroupList().last(), group);
    QCOMPARE(group->getName(), QString("Atmosphere #2"));
    // Relay 1 was added and removed within the same session, so only Dim 2 may be stored.
    QCOMPARE(group->getAmbianceOutputs(), QList<QBaseIo*>{install.named("Dim 2")});
}

void TestMemo_Form::atmosphereRemovedAndPutBack()
{
    MemoInstallation install;
    auto* group = new QAmbGroupObj();
    install.project->getAmbGroupList().append(group);
    group->setName("Evening");
    group->addIoInList(install.named("Dim 1"));
    group->addIoInList(install.named("Dim 2"));
    group->addIoInList(install.named("Relay 1"));
    QAmbScene* scene = group->createZv2AmbianceScene();
    // The actions become 2, 3 and 4 for Dim 1, Dim 2 and Relay 1. Distinct values make it visible
    // if a scene entry is lost, reset or matched to the wrong output.
    for (int index = 0; index < 3; ++index)
        scene->getSceneItemData(index)->setAction(2 + index);
    Memo_Form form(nullptr, install.project.get(), group);
    MyTreeWidget* members = tree(form, "memoTree");
    MyTreeWidget* outputs = tree(form, "outputTree");
    QCOMPARE(namesOf(members), (QStringList{"Dim 1", "Dim 2", "Relay 1"}));
    selectNamed(members, {"Dim 1", "Relay 1"});
    pressKey(members, Qt::Key_Delete);
    selectNamed(outputs, {"Dim 1"});
    pressKey(outputs, Qt::Key_Insert);
    pressOk(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // Put back before OK, Dim 1 keeps its place and its value; Relay 1 is gone.
    QCOMPARE(group->getAmbianceOutputs(), (QList<QBaseIo*>{install.named("Dim 1"), install.named("Dim 2")}));
    QCOMPARE(scene->getAmbianceDataCount(), 2);
    QCOMPARE(int(scene->getSceneItemData(0)->getAction()), 2);
    // Entry 1 still holds 3, the action of Dim 2, so dropping Relay 1 removed the entry with 4 and
    // shifted nothing else.
    QCOMPARE(int(scene->getSceneItemData(1)->getAction()), 3);
}

AMBERVAULT_TEST_WIDGETS(TestMemo_Form)
#include "tst_memo_form.moc"
