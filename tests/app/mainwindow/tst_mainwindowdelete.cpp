/*
 * Drives the main window's delete and rename commands against small projects built in memory, then
 * checks the project lists, the tree nodes, the questions asked and the modified flag. A test
 * usually builds a Rig, fills its project, calls draw() so that the objects have nodes, and then
 * acts through a context menu, the current node or a direct window call. Objects added after
 * draw() have no node until the next one, so the order of these steps matters. Answers to dialogs
 * and expected log messages must be set up before the command runs, because the command consumes
 * them while it executes.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/transfer/mymultimasterwidget.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/qinisettings.h"
#include "core/io/qdimio.h"
#include "core/io/qdmxio.h"
#include "core/io/qinputio.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/links/qbaselink.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/modules/ip/mybasetouchscreenmodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qzoneobj.h"
#include "core/transfer/mymultimasterdata.h"
#include "gui/widgets/myinputcheckdialog.h"

#include "support/testmain.h"
#include "support/testobxproject.h"
#include "treemenurig.h"

#include <QCheckBox>
#include <QInputDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace TreeMenuRig;

namespace MainWindowDeleteFixtures {

// Answers the rename dialog with text, accepted.
void answerRename(Rig& rig, const QString& text)
{
    // The driver runs later, when the dialog opens, so it holds its own copy of text. A dialog
    // with another title or label is rejected, which leaves the old name in place and lets the
    // caller's name check fail.
    rig.question.setDriver(QStringLiteral("renameDialog"), [text](QObject* object) {
        auto* dialog = static_cast<QInputDialog*>(object);
        if (dialog->windowTitle() != QStringLiteral("Rename item") || dialog->labelText() != QStringLiteral("New name:"))
            return int(QDialog::Rejected);
        // The text must be in the dialog before Accepted is returned, since the rename reads it
        // once the dialog has closed.
        dialog->setTextValue(text);
        return int(QDialog::Accepted);
    });
}

// A link from a new input to target, attached to the input.
template<typename Target> QBaseLink* linkTo(Rig& rig, Target* target)
{
    // The input takes slot 0 of an XQUMA04 module. Creating the link in the project and attaching
    // it to the input are two separate steps, and the tests for used objects need both.
    QBaseIo* input = rig.module(QBaseModuleDefs::XQUMA04)->addIo<QInputIo>(0);
    QBaseLink* link = rig.project.CreateNewLinkItem(input, target);
    input->addLink(link);
    return link;
}

} // namespace MainWindowDeleteFixtures

// Qt Test runs init() before and cleanup() after each test function, and for each row of a
// data-driven one, so no row sees the settings folder of another. A slot ending in _data fills the
// table for the slot of the same name, whose QFETCH calls must match the column names and types.
class TestMainWindowDelete : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init(), so the resources are registered by the time a window is
    // built.
    void initTestCase() { Q_INIT_RESOURCE(ambervault); }
    void init();
    void cleanup();
    // Deleting
    void groupUsedByLink();
    void followerGroupAndFollowerNode();
    void atmosphereWithSceneIsSilent();
    void hardwareGroupRecomputesTheOthers();
    void lastSceneEnablesAtmosphereDelete();
    void clocks_data();
    void clocks();
    void clockLeavesEveryClockPage_data();
    void clockLeavesEveryClockPage();
    void relayOutputRefused();
    void variableWithOnChangeNode();
    void dmxOutput_data();
    void dmxOutput();
    void notificationWithoutNode();
    void zoneFromMenu_data();
    void zoneFromMenu();
    void linkOfClock();
    // Renaming
    void masterNameInMastersList();
    void f2OnSystemClock();
    void emptiedFieldKeepsName();
    void zoneKeepsOtherItems();
    void roomIsCurrentAgain();
    void roomsSharingAPlaceAreReachable_data();
    void roomsSharingAPlaceAreReachable();
    void roomRenameKeepsTheDialogRule_data();
    void roomRenameKeepsTheDialogRule();
    void houseNameSavedAndReopened();
    void unknownModuleIo_data();
    void unknownModuleIo();
    void zoneDeleteDrawsWhatAFullRedrawDraws_data();
    void zoneDeleteDrawsWhatAFullRedrawDraws();

private:
    // Set from init() to cleanup() and null outside that span. Deleting it removes the folder from
    // disk, so paths built from it are good for the current row only.
    std::unique_ptr<QTemporaryDir> m_root;
};

// Gives the row an empty folder of its own, so settings written by one test or by the user's
// installation cannot change the outcome.
void TestMainWindowDelete::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
}

void TestMainWindowDelete::cleanup()
{
    // The roots are dropped before the folder is removed, so the settings do not point into a
    // deleted directory in between.
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

// Covers both outcomes for a group: linked, it is refused with a question and a where-used
// request; unused, it leaves the list and the tree.
void TestMainWindowDelete::groupUsedByLink()
{
    Rig rig;
    QMemoObj* memo = rig.project.createNewMemo(QMemoObj::MemoMixed);
    memo->setName(QStringLiteral("Kitchen"));
    MainWindowDeleteFixtures::linkTo(rig, memo);
    rig.draw();
    // An ignored message has to be announced before the code that logs it, and Qt Test fails the
    // function if it does not arrive. The line therefore also checks that the refusal is logged.
    QTest::ignoreMessage(QtWarningMsg, "Error Memo is used in application");
    // The menu entry to pick is set first, because rightClick() opens the menu and the choice is
    // taken while it is open.
    rig.choose = QStringLiteral("Delete");
    rig.rightClick("outputTree", rig.item("outputTree", QNodeData::NodeMemo, memo));
    QCOMPARE(rig.question.asked.size(), 1);
    QCOMPARE(rig.question.asked.first().title, QStringLiteral("Delete Impossible"));
    QCOMPARE(rig.question.asked.first().text, QStringLiteral("Kitchen is used in links!\nPlease delete link first"));
    // The refusal also asks for the places of use, once, and the record passed along must hold
    // this same group and not merely one of the same name.
    QCOMPARE(rig.whereUsed.size(), 1);
    QMemoObj* shown = nullptr;
    QVERIFY(rig.whereUsed.first().getData(&shown));
    QCOMPARE(shown, memo);
    QCOMPARE(rig.project.getMemoList(), QList<QMemoObj*>{memo});
    QVERIFY(rig.item("outputTree", QNodeData::NodeMemo, memo));

    // Unused, it goes: out of the list and the tree, the project marked.
    QMemoObj* spare = rig.project.createNewMemo(QMemoObj::MemoMixed);
    // The spare group was created after the first draw, so it needs this second one before item()
    // can find a node for it.
    rig.draw();
    // Creating the group may already have marked the project; clearing the flag makes the later
    // isModified() check speak for the deletion alone.
    rig.project.setModified(false);
    QVERIFY(rig.window->deleteTreeItem(rig.tree("outputTree"), rig.item("outputTree", QNodeData::NodeMemo, spare)));
    QCOMPARE(rig.project.getMemoList(), QList<QMemoObj*>{memo});
    QVERIFY(!rig.item("outputTree", QNodeData::NodeMemo, spare));
    QVERIFY(rig.project.isModified());
    // Deletion took the group out of the list and the tree but left the object alive, so the test
    // frees it.
    delete spare;
}

// A follower group can be reached from two nodes with opposite results: its own node in the output
// tree refuses, while the follower node below the inputs removes the group.
void TestMainWindowDelete::followerGroupAndFollowerNode()
{
    Rig rig;
    QBaseIo* relay = rig.module(QBaseModuleDefs::XQUMA04)->addIo<QTorIo>(QBaseIoDefs::TypeTorIo, 0);
    QMemoObj* follower = rig.project.createNewMemo(QMemoObj::MemoFollow);
    follower->setName(QStringLiteral("Relay LEDs"));
    QVERIFY(relay->setFollower(follower));
    rig.draw();
    // This node is keyed by the relay, not by the group, which is why the later lookups in the
    // input tree pass relay and those in the output tree pass follower.
    QVERIFY(rig.item("inputTree", 24, relay));

    QTest::ignoreMessage(QtWarningMsg, "Error Memo is used in application");
    QVERIFY(!rig.window->deleteTreeItem(rig.tree("outputTree"),
                                        rig.item("outputTree", QNodeData::NodeFollowMemo, follower)));
    QCOMPARE(rig.question.asked.first().text,
             QStringLiteral("Relay LEDs is used in a follower!\nPlease delete follower first"));

    // From the follower node the group goes, with its nodes.
    MyTreeWidget* inputs = rig.tree("inputTree");
    // deleteCurrentNode() takes no item, so the target has to be made current first.
    inputs->setCurrentItem(rig.item("inputTree", 24, relay));
    QVERIFY(rig.window->deleteCurrentNode(inputs));
    QVERIFY(!rig.item("inputTree", 24, relay));
    QVERIFY(!rig.tree("outputTree")->findItemWithData(QNodeData::NodeFollowMemo, menuIdOf(follower)));
    QVERIFY(rig.project.getMemoList().isEmpty());
    // The relay itself stays and must have let go of the group, or it would still count as
    // followed by a group that is no longer in the project.
    QVERIFY(!relay->isFollowed());
}

// A scene inside the atmosphere blocks the deletion, but unlike a linked group this gives a log
// message and a false result without any question to the user.
void TestMainWindowDelete::atmosphereWithSceneIsSilent()
{
    Rig rig;
    auto* group = new QAmbGroupObj;
    rig.project.getAmbGroupList().append(group);
    group->createZv2AmbianceScene();
    rig.draw();
    QTest::ignoreMessage(QtWarningMsg, "Warning still scene in group");
    QVERIFY(!rig.window->deleteTreeItem(rig.tree("outputTree"), rig.item("outputTree", QNodeData::NodeAmbGroup, group)));
    QVERIFY(rig.question.asked.isEmpty());
    QCOMPARE(rig.project.getAmbGroupList().size(), 1);
}

// Deleting one hardware group must renumber those that remain. If the two groups started at 1 and
// 2, say, the second has to be at 1 once the first is gone.
void TestMainWindowDelete::hardwareGroupRecomputesTheOthers()
{
    Rig rig;
    QBaseModule* selu = rig.create(QBaseModuleDefs::XSELU01);
    // The current count serves as the index of the next output, so the two passes create 0 and
    // then 1.
    for (int i = 0; i < 2; ++i)
        selu->createDynamicIo(QBaseIoDefs::TypeDaliIo, quint32(selu->getNumberOfIo()));
    QCOMPARE(selu->getNumberOfIo(), 2);
    QList<QMemoObj*> memos;
    for (int i = 0; i < 2; ++i) {
        QMemoObj* memo = rig.project.createNewMemo(QMemoObj::MemoDali);
        memo->setIsHardwareMemo(true);
        memo->addIo(selu->getIo(i));
        memos.append(memo);
    }
    // Numbers are handed out for all groups together, so this runs after both groups have their
    // output.
    rig.project.applyHwGroupForAllMemos();
    // value() gives a default pair, whose first member is 0, for a module that is not in the map.
    // The check against 0 below therefore shows that a number was really assigned.
    const int firstGroup = memos.at(0)->getHardwareGroup().value(selu).first;
    const int secondGroup = memos.at(1)->getHardwareGroup().value(selu).first;
    QVERIFY(firstGroup != 0);
    QVERIFY(secondGroup > firstGroup);
    rig.draw();
    QVERIFY(rig.window->deleteTreeItem(rig.tree("outputTree"), rig.item("outputTree", QNodeData::NodeMemo, memos.at(0))));
    QCOMPARE(rig.project.getMemoList(), QList<QMemoObj*>{memos.at(1)});
    // The groups are handed out again from the first free one.
    QCOMPARE(memos.at(1)->getHardwareGroup().value(selu).first, firstGroup);
    // As with the spare group, the removed object is still alive here and belongs to the test.
    delete memos.at(0);
}

// Continues where atmosphereWithSceneIsSilent() stops: with the scene removed through its own
// menu, the same kind of atmosphere can be deleted.
void TestMainWindowDelete::lastSceneEnablesAtmosphereDelete()
{
    Rig rig;
    auto* group = new QAmbGroupObj;
    rig.project.getAmbGroupList().append(group);
    QAmbScene* scene = group->createZv2AmbianceScene();
    rig.draw();
    rig.choose = QStringLiteral("Delete scene");
    rig.rightClick("outputTree", rig.item("outputTree", QNodeData::NodeScene, scene));
    QCOMPARE(group->getAmbianceCount(), 0);
    QVERIFY(!rig.item("outputTree", QNodeData::NodeScene, scene));
    rig.choose = QStringLiteral("Delete atmosphere");
    rig.rightClick("outputTree", rig.item("outputTree", QNodeData::NodeAmbGroup, group));
    // Checks that the menu really offered the entry, so the empty list below comes from choosing
    // it.
    QVERIFY(rig.entries.contains(QStringLiteral("Delete atmosphere")));
    QVERIFY(rig.project.getAmbGroupList().isEmpty());
}

// result is what deleteCurrentNode() returns and gone is whether the clock left the project. They
// are separate columns because they differ in one row.
void TestMainWindowDelete::clocks_data()
{
    QTest::addColumn<bool>("system");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("gone");
    QTest::newRow("system clock") << true << false << false << false;
    // With a link the call returns true although the clock stays, so the return value alone does
    // not tell a caller that something was deleted.
    QTest::newRow("clock with links") << false << true << true << false;
    QTest::newRow("plain clock") << false << false << true << true;
}

void TestMainWindowDelete::clocks()
{
    QFETCH(bool, system);
    QFETCH(bool, linked);
    QFETCH(bool, result);
    QFETCH(bool, gone);
    Rig rig;
    auto* clock = new QHorlObj(MyZvEnum::ClockStandard);
    clock->setSystem(system);
    rig.project.getClockList().append(clock);
    if (linked) {
        QBaseIo* relay = rig.module(QBaseModuleDefs::XQUMA04)->addIo<QTorIo>(QBaseIoDefs::TypeTorIo, 0);
        // The link is added before draw(), so the tree is built from a clock that already has it.
        clock->addLink(rig.project.CreateNewLinkItem(clock, relay));
    }
    rig.draw();
    rig.project.setModified(false);
    if (system)
        QTest::ignoreMessage(QtInfoMsg, "Cannot delete system clock");
    MyTreeWidget* inputs = rig.tree("inputTree");
    inputs->setCurrentItem(rig.item("inputTree", QNodeData::NodeClock, clock));
    QCOMPARE(rig.window->deleteCurrentNode(inputs), result);
    // One column decides three things together: the clock's place in the list, its node, and the
    // modified flag. A refused deletion must leave the project unmarked.
    QCOMPARE(rig.project.getClockList().contains(clock), !gone);
    QCOMPARE(rig.item("inputTree", QNodeData::NodeClock, clock) == nullptr, gone);
    QCOMPARE(rig.project.isModified(), gone);
}

// Relay outputs belong to their module and cannot be deleted with the key. The refusal is logged
// at debug level, and the output must still sit in slot 0 with its node.
void TestMainWindowDelete::relayOutputRefused()
{
    Rig rig;
    IoModule* module = rig.module(QBaseModuleDefs::XQUMA04);
    QBaseIo* relay = module->addIo<QTorIo>(QBaseIoDefs::TypeTorIo, 0);
    rig.draw();
    MyTreeWidget* outputs = rig.tree("outputTree");
    outputs->setCurrentItem(rig.item("outputTree", QNodeData::NodeOutput, relay));
    QTest::ignoreMessage(QtDebugMsg, "Io cannot be delete with delete key or contextmenu");
    QVERIFY(!rig.window->deleteCurrentNode(outputs));
    QCOMPARE(module->getIo(0), relay);
    QVERIFY(rig.item("outputTree", QNodeData::NodeOutput, relay));
}

// A variable with its on-change status set shows in both trees. Deleting it from the output tree
// has to clear the node in the input tree as well, which would otherwise refer to a variable no
// longer in the project.
void TestMainWindowDelete::variableWithOnChangeNode()
{
    Rig rig;
    QVarObj* variable = rig.variable(QStringLiteral("Mode"));
    variable->setOnChangeStatus(true);
    rig.draw();
    // Without this check the later test for a missing node would also pass if the node had never
    // been drawn.
    QVERIFY(rig.item("inputTree", 26, variable));
    rig.choose = QStringLiteral("Delete");
    rig.rightClick("outputTree", rig.item("outputTree", QNodeData::NodeVariable, variable));
    QVERIFY(!rig.item("inputTree", 26, variable));
    QVERIFY(!rig.item("outputTree", QNodeData::NodeVariable, variable));
    QVERIFY(rig.project.getVariableList().isEmpty());
    delete variable;
}

void TestMainWindowDelete::dmxOutput_data()
{
    QTest::addColumn<bool>("used");
    QTest::newRow("in use") << true;
    QTest::newRow("free") << false;
}

// A DMX output, unlike a relay output, can be removed from its menu, provided that no group
// contains it.
void TestMainWindowDelete::dmxOutput()
{
    QFETCH(bool, used);
    Rig rig;
    QBaseModule* module = rig.create(QBaseModuleDefs::XLUXA01);
    auto* output = new QDmxIo(module, 0);
    // The output is appended through QDmxModule, so the module returned by create() is cast down
    // first.
    dynamic_cast<QDmxModule*>(module)->appendIo(output);
    output->setIoName(QStringLiteral("Stage"));
    QMemoObj* memo = rig.project.createNewMemo(QMemoObj::MemoMixed);
    if (used)
        memo->addIo(output);
    rig.draw();
    rig.project.setModified(false);
    if (used)
        QTest::ignoreMessage(QtWarningMsg, "Error Io is used in application");
    rig.choose = QStringLiteral("Remove");
    rig.rightClick("outputTree", rig.item("outputTree", QNodeData::NodeOutput, output));
    // In the used row one output remains, with one question and one where-used request; in the
    // free row all three counts are 0. The question speaks of links even though the use here is
    // membership in a group.
    QCOMPARE(module->getNumberOfIo(), used ? 1 : 0);
    QCOMPARE(rig.question.asked.size(), used ? 1 : 0);
    QCOMPARE(rig.whereUsed.size(), used ? 1 : 0);
    if (used)
        QCOMPARE(rig.question.asked.first().text, QStringLiteral("Stage is used in links!\nPlease delete link first"));
    QCOMPARE(rig.project.isModified(), !used);
}

// The notification is created after draw() on purpose, so that the command meets an object without
// a node.
void TestMainWindowDelete::notificationWithoutNode()
{
    Rig rig;
    rig.draw();
    MyCloudNotificationObj* notification = rig.project.createNewCloudNotification();
    // Not drawn: the command falls back on a redraw.
    QNodeData record(notification);
    QAction action(nullptr);
    action.setData(QVariant::fromValue(&record));
    // triggered() itself passes no more than a checked flag, so the record has to travel as the
    // action's data.
    QObject::connect(&action, &QAction::triggered, rig.window.get(), &MainWindow::cb_deleteCloudNotif);
    QTest::ignoreMessage(QtWarningMsg, "FALLBACK Unable to find node that holds this notification");
    action.trigger();
    // The missing node must not stop the deletion: the list is empty, the project is marked, and
    // the redraw leaves no child below the notifications title.
    QVERIFY(rig.project.getCloudNotifs().isEmpty());
    QVERIFY(rig.project.isModified());
    QCOMPARE(rig.title("outputTree", MyTreeWidget::NodeTypeTitleNotifications)->childCount(), 0);
}

void TestMainWindowDelete::zoneFromMenu_data()
{
    QTest::addColumn<bool>("linked");
    QTest::newRow("linked") << true;
    QTest::newRow("free") << false;
}

// The linked row expects the refusal at debug level, where a linked group gives a warning.
// ignoreMessage() matches the type too, so the two are not interchangeable.
void TestMainWindowDelete::zoneFromMenu()
{
    QFETCH(bool, linked);
    Rig rig;
    QZoneObj* zone = rig.project.createNewZone();
    zone->setName(QStringLiteral("Living"));
    if (linked)
        MainWindowDeleteFixtures::linkTo(rig, zone);
    rig.draw();
    if (linked)
        QTest::ignoreMessage(QtDebugMsg, "Error Zone is used in links");
    rig.choose = QStringLiteral("Delete");
    rig.rightClick("outputTree", rig.item("outputTree", QNodeData::NodeZone, zone));
    QCOMPARE(rig.project.getZoneList().size(), linked ? 1 : 0);
    QCOMPARE(rig.question.asked.size(), linked ? 1 : 0);
    // The zone's own menu opens no where-used tab.
    QVERIFY(rig.whereUsed.isEmpty());
}

// The link has a node below its clock. It is the clock's one link, so after deletion both the link
// count and the number of child nodes must be 0.
void TestMainWindowDelete::linkOfClock()
{
    Rig rig;
    auto* clock = new QHorlObj(MyZvEnum::ClockStandard);
    rig.project.getClockList().append(clock);
    QBaseIo* relay = rig.module(QBaseModuleDefs::XQUMA04)->addIo<QTorIo>(QBaseIoDefs::TypeTorIo, 0);
    QBaseLink* link = rig.project.CreateNewLinkItem(clock, relay);
    clock->addLink(link);
    rig.draw();
    rig.choose = QStringLiteral("Delete");
    rig.rightClick("inputTree", rig.item("inputTree", QNodeData::NodeLink, link));
    QCOMPARE(clock->getLinkCount(), 0);
    QCOMPARE(rig.item("inputTree", QNodeData::NodeClock, clock)->childCount(), 0);
}

// A master's name is kept in the module and also in the row of the masters list with the same
// serial. Renaming the module from the tree must update both.
void TestMainWindowDelete::masterNameInMastersList()
{
    Rig rig;
    auto* masters = rig.window->findChild<MyMultiMasterWidget*>(QStringLiteral("multimasterWidget"));
    MyMultiMasterData row;
    // The serial is the key for getData() below; the row starts without a name being set, so the
    // one found later comes from the rename.
    row.setSerial(rig.master->getAbsoluteAdr());
    row.setChecked(true);
    masters->addXjerv(row);
    rig.draw();
    MainWindowDeleteFixtures::answerRename(rig, QStringLiteral("Main house"));
    rig.choose = QStringLiteral("Rename");
    rig.rightClick("inputTree", rig.item("inputTree", QNodeData::NodeModule, rig.master));
    QCOMPARE(rig.master->getModuleName(), QStringLiteral("Main house"));
    QCOMPARE(masters->getData(rig.master->getAbsoluteAdr()).getName(), QStringLiteral("Main house"));
    QVERIFY(rig.project.isModified());
    // The node type is read from the current item after the command, which shows that a module
    // node is current again whether or not the tree was rebuilt.
    QCOMPARE(menuRecordOf(rig.tree("inputTree")->currentItem())->getNodeType(), qint32(QNodeData::NodeModule));
}

// The system clock is turned away before any dialog opens, which is why dialogsRun must be empty
// and no driver is installed.
void TestMainWindowDelete::f2OnSystemClock()
{
    Rig rig;
    auto* clock = new QHorlObj(MyZvEnum::ClockStandard);
    clock->setSystem(true);
    clock->setName(QStringLiteral("Sun"));
    rig.project.getClockList().append(clock);
    rig.draw();
    MyTreeWidget* inputs = rig.tree("inputTree");
    inputs->setCurrentItem(rig.item("inputTree", QNodeData::NodeClock, clock));
    QTest::ignoreMessage(QtInfoMsg, "Cannot rename system clock");
    rig.window->renameCurrentNode(inputs);
    QVERIFY(rig.question.dialogsRun.isEmpty());
    QCOMPARE(clock->getName(), QStringLiteral("Sun"));
}

// Accepting the dialog with an empty field counts as no rename: the old name stays and the project
// is not marked, although the dialog did run.
void TestMainWindowDelete::emptiedFieldKeepsName()
{
    Rig rig;
    QMemoObj* memo = rig.project.createNewMemo(QMemoObj::MemoMixed);
    memo->setName(QStringLiteral("Kitchen"));
    rig.draw();
    rig.project.setModified(false);
    MainWindowDeleteFixtures::answerRename(rig, QString());
    QTreeWidgetItem* item = rig.item("outputTree", QNodeData::NodeMemo, memo);
    rig.window->renameNode(menuRecordOf(item));
    QCOMPARE(rig.question.dialogsRun, QStringList{"renameDialog"});
    QCOMPARE(memo->getName(), QStringLiteral("Kitchen"));
    QVERIFY(!rig.project.isModified());
    // The same item pointer is still current, so the tree was not rebuilt for a rename that
    // changed nothing.
    QCOMPARE(rig.tree("outputTree")->currentItem(), item);
}

// Renaming a zone must update its node in place. The item pointers, the expanded titles and the
// selection are recorded beforehand because a rebuild would replace or reset them.
void TestMainWindowDelete::zoneKeepsOtherItems()
{
    Rig rig;
    QZoneObj* zone = rig.project.createNewZone();
    QVarObj* variable = rig.variable(QStringLiteral("Mode"));
    rig.draw();
    MyTreeWidget* outputs = rig.tree("outputTree");
    QTreeWidgetItem* variableItem = rig.item("outputTree", QNodeData::NodeVariable, variable);
    QTreeWidgetItem* groups = rig.title("outputTree", MyTreeWidget::NodeTypeTitleGroups);
    groups->setExpanded(true);
    rig.title("outputTree", MyTreeWidget::NodeTypeTitleVariables)->setExpanded(true);
    variableItem->setSelected(true);
    QTreeWidgetItem* zoneItem = rig.item("outputTree", QNodeData::NodeZone, zone);
    MainWindowDeleteFixtures::answerRename(rig, QStringLiteral("Living room"));
    rig.window->renameNode(menuRecordOf(zoneItem));
    QCOMPARE(zone->getName(), QStringLiteral("Living room"));
    // Not redrawn: the same items, in the same state.
    QCOMPARE(rig.item("outputTree", QNodeData::NodeZone, zone), zoneItem);
    QVERIFY(zoneItem->text(0).contains(QStringLiteral("Living room")));
    QCOMPARE(rig.item("outputTree", QNodeData::NodeVariable, variable), variableItem);
    QVERIFY(variableItem->isSelected());
    QVERIFY(groups->isExpanded());
    // The zone's item becomes current while the variable's item stays selected, as checked above,
    // so setting the current item must not clear the selection.
    QCOMPARE(outputs->currentItem(), zoneItem);
    QVERIFY(rig.project.isModified());
}

void TestMainWindowDelete::roomIsCurrentAgain()
{
    Rig rig;
    MyRoomObject* floor = rig.project.getHouseLayoutRef().addnewFloor(QStringLiteral("Ground"));
    // The room is tied to its floor by the floor's id, so the floor has to exist first.
    MyRoomObject* room = rig.project.getHouseLayoutRef().addnewRoom(QStringLiteral("Hall"), floor->getRoomId());
    rig.draw();
    MainWindowDeleteFixtures::answerRename(rig, QStringLiteral("Entrance"));
    rig.choose = QStringLiteral("Rename");
    rig.rightClick("roomTree", rig.item("roomTree", 23, room));
    QCOMPARE(room->getName(), QStringLiteral("Entrance"));
    QTreeWidgetItem* current = rig.tree("roomTree")->currentItem();
    QVERIFY(current);
    MyRoomObject* shown = nullptr;
    // The room is read from the current item's record and not compared by item pointer, so the
    // check also holds if the rename rebuilt the tree.
    QVERIFY(menuRecordOf(current)->getData(&shown));
    QCOMPARE(shown, room);
    QCOMPARE(current->text(0), QStringLiteral("Entrance"));
}

void TestMainWindowDelete::roomsSharingAPlaceAreReachable_data()
{
    QTest::addColumn<bool>("floors");
    QTest::newRow("two floors on one place") << true;
    QTest::newRow("two rooms on one place") << false;
}

// Of two floors or rooms on one layout place, the earlier one shows too: it
// can be selected to filter the trees and renamed.
void TestMainWindowDelete::roomsSharingAPlaceAreReachable()
{
    QFETCH(bool, floors);
    Rig rig;
    MyHouseLayout& layout = rig.project.getHouseLayoutRef();
    MyRoomObject* ground = layout.addnewFloor(QStringLiteral("Ground"));
    MyRoomObject* earlier = nullptr;
    MyRoomObject* later = nullptr;
    // In the floors row the two floors themselves collide; in the other row both rooms lie on the
    // same floor, so the parent check below applies in both cases.
    if (floors) {
        earlier = ground;
        later = layout.addnewFloor(QStringLiteral("First"));
    } else {
        earlier = layout.addnewRoom(QStringLiteral("Hall"), ground->getRoomId());
        later = layout.addnewRoom(QStringLiteral("Kitchen"), ground->getRoomId());
    }
    // Both get place 4, which creates the collision. A tree that kept one entry for each place
    // would show just one of the two.
    earlier->setLayoutPlace(4);
    later->setLayoutPlace(4);
    rig.draw();
    QTreeWidgetItem* earlierItem = rig.item("roomTree", 23, earlier);
    QTreeWidgetItem* laterItem = rig.item("roomTree", 23, later);
    QVERIFY(earlierItem);
    QVERIFY(laterItem);
    // In their list order.
    QCOMPARE(earlierItem->parent(), laterItem->parent());
    QVERIFY(earlierItem->parent()->indexOfChild(earlierItem) < laterItem->parent()->indexOfChild(laterItem));

    rig.tree("roomTree")->setCurrentItem(earlierItem);
    // Making the item current is enough to set the filter. It must be the earlier room's id, not
    // that of the other one on the same place.
    QCOMPARE(rig.window->getRoomFilter(), earlier->getRoomId());

    MainWindowDeleteFixtures::answerRename(rig, QStringLiteral("Entrance"));
    rig.choose = QStringLiteral("Rename");
    // The item is looked up again instead of reusing earlierItem, which may not have survived the
    // change of filter.
    rig.rightClick("roomTree", rig.item("roomTree", 23, earlier));
    QCOMPARE(earlier->getName(), QStringLiteral("Entrance"));
    QTreeWidgetItem* renamed = rig.item("roomTree", 23, earlier);
    QVERIFY(renamed);
    QCOMPARE(renamed->text(0), QStringLiteral("Entrance"));
    QVERIFY(rig.item("roomTree", 23, later));
}

// accepted is the button pressed and changes is the expected effect; of the three rows with OK,
// one alone alters the name.
void TestMainWindowDelete::roomRenameKeepsTheDialogRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("changes");
    QTest::newRow("Cancel after typing") << "Entrance" << false << false;
    QTest::newRow("OK on an emptied name is refused") << "" << true << false;
    QTest::newRow("untouched OK") << "Hall" << true << false;
    QTest::newRow("new name") << "Entrance" << true << true;
}

// The rename dialog of a room sharing its place with another: Cancel and a
// refused OK change nothing, an untouched OK writes the same bytes, a new name
// marks the project modified once.
void TestMainWindowDelete::roomRenameKeepsTheDialogRule()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(bool, changes);
    // Two saves are compared byte for byte further down. With the time held still, a time stamp
    // cannot make them differ.
    MyDateTime::setFixed(QDateTime(QDate(2026, 12, 16), QTime(10, 20, 30)));
    Rig rig;
    MyHouseLayout& layout = rig.project.getHouseLayoutRef();
    MyRoomObject* ground = layout.addnewFloor(QStringLiteral("Ground"));
    MyRoomObject* hall = layout.addnewRoom(QStringLiteral("Hall"), ground->getRoomId());
    MyRoomObject* kitchen = layout.addnewRoom(QStringLiteral("Kitchen"), ground->getRoomId());
    hall->setLayoutPlace(4);
    kitchen->setLayoutPlace(4);
    rig.draw();
    rig.project.setModified(false);
    const QByteArray before = TestObxProject::savedBytes(rig.project);
    // The spy is created after the flag has been cleared, so it counts signals from the rename
    // alone.
    QSignalSpy marked(&rig.project, &MyObxManager::modified);

    rig.question.dialogsRun.clear();
    // The text is entered in the Cancel row too, to show that typed text is discarded. The title
    // is not checked here, unlike in answerRename().
    rig.question.setDriver(QStringLiteral("renameDialog"), [typed, accepted](QObject* object) {
        static_cast<QInputDialog*>(object)->setTextValue(typed);
        return int(accepted ? QDialog::Accepted : QDialog::Rejected);
    });
    rig.choose = QStringLiteral("Rename");
    rig.rightClick("roomTree", rig.item("roomTree", 23, hall));
    QCOMPARE(rig.question.dialogsRun, QStringList({"renameDialog"}));

    QCOMPARE(hall->getName(), changes ? typed : QStringLiteral("Hall"));
    QCOMPARE(kitchen->getName(), QStringLiteral("Kitchen"));
    if (changes) {
        // Counting the signal catches a rename that marks the project twice, which isModified()
        // alone would not reveal.
        QCOMPARE(marked.count(), 1);
        QVERIFY(rig.project.isModified());
        QVERIFY(TestObxProject::savedBytes(rig.project) != before);
    } else {
        // An untouched OK may mark the project; the bytes stay what they were.
        if (!accepted || typed.isEmpty()) {
            // The untouched OK is left out of this check and is held to equal bytes only, as
            // below.
            QCOMPARE(marked.count(), 0);
            QVERIFY(!rig.project.isModified());
        }
        QCOMPARE(TestObxProject::savedBytes(rig.project), before);
    }
    QVERIFY(rig.item("roomTree", 23, hall));
    QVERIFY(rig.item("roomTree", 23, kitchen));
    // The fixed time is shared by the whole process, so it is released for the tests that follow.
    MyDateTime::clearFixed();
}

void TestMainWindowDelete::houseNameSavedAndReopened()
{
    Rig rig;
    rig.draw();
    MainWindowDeleteFixtures::answerRename(rig, QStringLiteral("Villa"));
    rig.choose = QStringLiteral("Rename");
    // The house is the first top-level item of the room tree, so it is fetched by position and not
    // by an object.
    rig.rightClick("roomTree", rig.tree("roomTree")->topLevelItem(0));
    QCOMPARE(rig.project.getHouseLayoutName(), QStringLiteral("Villa"));
    QCOMPARE(rig.tree("roomTree")->topLevelItem(0)->text(0), QStringLiteral("Villa"));

    const QString path = m_root->path() + QStringLiteral("/villa.obx");
    // The file name is queued in advance for the dialog that saveAs() opens.
    rig.question.addFileName(path);
    QVERIFY(rig.window->saveAs(false, false));
    rig.window->on_actionNew_triggered();
    // The new project must have lost the name first; otherwise finding it after openObxFile()
    // would prove nothing about the file.
    QVERIFY(rig.window->getObxManager()->getHouseLayoutName() != QStringLiteral("Villa"));
    QVERIFY(rig.window->openObxFile(path));
    QCOMPARE(rig.window->getObxManager()->getHouseLayoutName(), QStringLiteral("Villa"));
}

// warned is true just for the accepted dimmer: copying the name to an LED does not handle that
// type, yet the rename itself must still succeed.
void TestMainWindowDelete::unknownModuleIo_data()
{
    QTest::addColumn<bool>("dimmer");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("warned");
    QTest::newRow("relay") << false << true << false;
    QTest::newRow("dimmer") << true << true << true;
    QTest::newRow("rejected") << false << false << false;
}

void TestMainWindowDelete::unknownModuleIo()
{
    QFETCH(bool, dimmer);
    QFETCH(bool, accept);
    QFETCH(bool, warned);
    Rig rig;
    IoModule* module = rig.module(QBaseModuleDefs::NO_MODULE_TYPE);
    // The two addIo() calls return different pointer types. Casting one branch to QBaseIo* gives
    // the conditional a common type to which the other converts.
    QBaseIo* io = dimmer ? static_cast<QBaseIo*>(module->addIo<QDimIo>(0))
                         : module->addIo<QTorIo>(QBaseIoDefs::TypeTorIo, 0);
    io->setIoName(QStringLiteral("Old"));
    rig.draw();
    QString shownText;
    bool shownChecked = false;
    // The driver captures by reference so it can report what the dialog showed before typing. This
    // works because renameNode() runs it while these locals still exist.
    rig.question.setDriver(QStringLiteral("inputCheckDialog"), [&](QObject* object) {
        auto* dialog = static_cast<MyInputCheckDialog*>(object);
        shownText = dialog->getText();
        shownChecked = dialog->getChecked();
        dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(QStringLiteral("New"));
        return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, "QBaseIo type not handled to use with copyNameToLed 3");
    rig.window->renameNode(menuRecordOf(rig.item("outputTree", QNodeData::NodeOutput, io)));
    QCOMPARE(rig.question.dialogsRun, QStringList{"inputCheckDialog"});
    QCOMPARE(shownText, QStringLiteral("Old"));
    QVERIFY(shownChecked);
    QCOMPARE(io->getIoName(), accept ? QStringLiteral("New") : QStringLiteral("Old"));
    // The flag is not cleared in this test, so the rejected row also relies on setup and draw()
    // leaving the project unmarked.
    QCOMPARE(rig.project.isModified(), accept);
}

void TestMainWindowDelete::clockLeavesEveryClockPage_data()
{
    // The module type travels as a plain int, which Qt Test can store without registering the
    // enum, and is cast back when the screen is created.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("defaultLayout");
    QTest::newRow("XOLM02, its own layout") << int(QBaseModuleDefs::XOLM02) << false;
    QTest::newRow("XOLM04, its own layout") << int(QBaseModuleDefs::XOLM04) << false;
    QTest::newRow("XOLM05, its own layout") << int(QBaseModuleDefs::XOLM05) << false;
    QTest::newRow("XOLM02, the default layout") << int(QBaseModuleDefs::XOLM02) << true;
    QTest::newRow("XOLM05, the default layout") << int(QBaseModuleDefs::XOLM05) << true;
}

// A deleted clock leaves the clock page of every touch screen, also of one
// that uses the default layout now: its page is kept for a return to its own
// layout, where the clock would be a pointer to nothing.
void TestMainWindowDelete::clockLeavesEveryClockPage()
{
    QFETCH(int, type);
    QFETCH(bool, defaultLayout);
    Rig rig;
    auto* clock = new QHorlObj(MyZvEnum::ClockStandard);
    auto* other = new QHorlObj(MyZvEnum::ClockStandard);
    rig.project.getClockList() << clock << other;
    // Modules of other kinds, and two screens of the row's kind.
    for (int i = 0; i < 4; ++i)
        QVERIFY(rig.create(QBaseModuleDefs::XMIRE01));
    QList<MyBaseTouchScreenModule*> screens;
    for (int i = 0; i < 2; ++i) {
        auto* screen = dynamic_cast<MyBaseTouchScreenModule*>(rig.create(QBaseModuleDefs::ModuleType(type)));
        QVERIFY(screen);
        // The clock to delete stands second, after another one, so the final comparison shows that
        // just this entry is taken out: {other, clock} becomes {other}.
        screen->setClockLayout({other, clock});
        // The layout is filled before the switch to the default one, so in those rows the screen
        // holds a page that is not in use.
        screen->setDefaultScreenLayout(defaultLayout);
        screens.append(screen);
    }
    rig.draw();
    MyTreeWidget* inputs = rig.tree("inputTree");
    inputs->setCurrentItem(rig.item("inputTree", QNodeData::NodeClock, clock));
    QVERIFY(rig.window->deleteCurrentNode(inputs));
    // From here clock serves merely as an address to compare; contains() does not look into the
    // object.
    QVERIFY(!rig.project.getClockList().contains(clock));
    QVERIFY(rig.project.getClockList().contains(other));
    for (MyBaseTouchScreenModule* screen : qAsConst(screens))
        QCOMPARE(screen->getClockLayout(), QList<QHorlObj*>{other});
}

void TestMainWindowDelete::zoneDeleteDrawsWhatAFullRedrawDraws_data()
{
    QTest::addColumn<int>("deleted");
    QTest::addColumn<bool>("filtered");
    QTest::newRow("first zone") << 0 << false;
    QTest::newRow("middle zone") << 1 << false;
    QTest::newRow("last zone") << 2 << false;
    QTest::newRow("middle zone, room filter") << 1 << true;
}

// A zone deleted from its menu takes its own node away, and nothing else:
// every other node is kept, and both trees and their lookup indexes are
// what a full redraw makes.
void TestMainWindowDelete::zoneDeleteDrawsWhatAFullRedrawDraws()
{
    QFETCH(int, deleted);
    QFETCH(bool, filtered);
    Rig rig;
    MyRoomObject* floor = rig.project.getHouseLayoutRef().addnewFloor(QStringLiteral("Ground"));
    IoModule* sensors = rig.module(QBaseModuleDefs::XLUNE01);
    QList<QTempIo*> temps;
    // Four sensors serve three zones: zone 0 gets sensor 0, zone 1 gets sensors 1 and 3, and zone
    // 2 gets sensor 2. The middle zone therefore has two sensors to give back when deleted.
    for (int i = 0; i < 4; ++i) {
        temps.append(sensors->addIo<QTempIo>(i));
        // Sensors, zones, variables and groups all get the floor's id, so they match the room
        // filter in the filtered row.
        temps.last()->setRoomId(floor->getRoomId());
    }
    IoModule* dimmers = rig.module(QBaseModuleDefs::XQUMA04);
    for (int i = 0; i < 3; ++i)
        dimmers->addIo<QDimIo>(i);
    QList<QZoneObj*> zones;
    for (int i = 0; i < 3; ++i) {
        QZoneObj* zone = rig.project.createNewZone();
        zone->setRoomId(floor->getRoomId());
        zone->addTempIo(temps.at(i));
        if (i == 1)
            zone->addTempIo(temps.at(3));
        zones.append(zone);
        rig.variable(QStringLiteral("V%1").arg(i))->setRoomId(floor->getRoomId());
        rig.project.createNewMemo(QMemoObj::MemoMixed)->setRoomId(floor->getRoomId());
    }
    // The filter is set before drawing, so the trees under test are already the filtered ones.
    if (filtered)
        rig.window->setRoomFilter(quint32(floor->getRoomId()));
    rig.draw();

    const QList<MyTreeWidget*> trees {rig.tree("inputTree"), rig.tree("outputTree")};
    const int marked = markTitleChildren(trees);
    // Guards against a nearly empty tree, in which keeping the other nodes would mean little.
    QVERIFY(marked > 6);
    QTreeWidgetItem* node = rig.item("outputTree", QNodeData::NodeZone, zones.at(deleted));
    QVERIFY(node);
    rig.project.setModified(false);
    rig.choose = QStringLiteral("Delete");
    rig.rightClick("outputTree", node);
    QVERIFY(rig.project.isModified());
    QCOMPARE(rig.project.getZoneList().size(), 2);
    // With 12 marked nodes, for example, 11 must remain: the zone's own is gone and no other was
    // replaced. A rebuild that gives the same picture would lose the marks and fail here.
    QCOMPARE(markedTitleChildren(trees), marked - 1);

    // Holds four lists in the order input tree, its index, output tree, its index. They must be
    // taken before drawTrees(), which replaces the state they describe.
    QList<QStringList> shown;
    for (MyTreeWidget* tree : trees)
        shown << describeTree(tree) << describeIndex(tree);
    // Serves as the reference: whatever the full redraw makes is what the deletion should have
    // left behind.
    rig.window->drawTrees(0, 0);
    QList<QStringList> redrawn;
    for (MyTreeWidget* tree : trees)
        redrawn << describeTree(tree) << describeIndex(tree);
    // Comparing list by list tells which tree or index differs, and QCOMPARE on string lists
    // reports the first differing entry.
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(shown.at(i), redrawn.at(i));
}

AMBERVAULT_TEST_WIDGETS(TestMainWindowDelete)
#include "tst_mainwindowdelete.moc"
