// The program's editors and the other windows' commands reached from the
// trees: the node dispatch, the tree keys and the tree menus' add commands.
#include "app/mainwindow/mainwindow.h"
#include "app/modules/mymoduleinfowidget.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/qnodedata.h"
#include "core/io/qdaliio.h"
#include "core/io/qdmxio.h"
#include "core/modbus/mymodbuscomconfigitem.h"
#include "core/modules/bus/myramq02module.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/params/myparamglobal.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/modules/bus/qpulsemodule.h"
#include "core/modules/bus/qselumodule.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qzoneobj.h"
#include "core/params/myparambasemodbusmodule.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "support/testmain.h"
#include "support/testobxproject.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <QVersionNumber>
#include <QtTest>

namespace TreeWiringTest {

// Returns the first item whose attached node data has the given type, or null when the tree holds
// none, so callers check the result with QVERIFY before using it. An item without node data gives
// a null QNodeData pointer and is passed over.
QTreeWidgetItem* firstItemOf(QTreeWidget* tree, int nodeType)
{
    // The iterator goes depth first from the top of the tree and also visits items below collapsed
    // parents, so nothing has to be expanded before a search. With several nodes of one type, the
    // topmost one wins.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const auto* node = (*it)->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
        if (node && node->getNodeType() == nodeType)
            return *it;
    }
    return nullptr;
}

} // namespace TreeWiringTest

// Qt Test runs the private slots in their declared order, with init() and cleanup() around each
// data row, so a row gets a window and a project of its own and can't see the edits of the row
// before. A slot ending in _data supplies the rows for the slot of the same name. The helpers
// below stand under plain private so that they aren't run as tests. Most tests follow one pattern:
// set a dialog driver, press Alt+Return on a node, then compare the dialogs run, the modified flag
// and the edited object.
class TestMainWindowTreeWiring : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void objectNodesOpenTheirEditor_data();
    void objectNodesOpenTheirEditor();
    void keysReachSearchAndRename();
    void deleteKeyOfAZone();
    void addCommandsOpenTheProgramEditors();
    void notificationAddedAndEditedFromTheTrees();
    void houseEditorFromTheRoomTree();
    void restoreSimulationAction();
    void dmxSlaveEntryOpensTheDmxDialog_data();
    void dmxSlaveEntryOpensTheDmxDialog();
    void amplifierOutputOpensTheAmpliDialog_data();
    void amplifierOutputOpensTheAmpliDialog();
    void modbusDeviceOutputOpensItsDialog_data();
    void modbusDeviceOutputOpensItsDialog();
    void dmxTestModeOpensTheTestDialog();
    void daliModuleOpensTheXseluForm_data();
    void daliModuleOpensTheXseluForm();
    void daliOutputOpensTheSlaveDialog();
    void masterNodeOpensXjerv02form_data();
    void masterNodeOpensXjerv02form();
    void moduleIoOpensItsDialog_data();
    void moduleIoOpensItsDialog();
    void touchScreenInputOpensTheScreenLayout();
    void sensorIoOpensItsModuleDialog_data();
    void sensorIoOpensItsModuleDialog();
    void lcdKeyOpensItsDesigner_data();
    void lcdKeyOpensItsDesigner();
    void pulseCounterNodeOpensItsDialog_data();
    void pulseCounterNodeOpensItsDialog();
    void modbusTestModeOpensTheTestDialog();
    void modbusInterfaceOpensItsDialog_data();
    void modbusInterfaceOpensItsDialog();
    void doorStationNodesOpenTheirDialog_data();
    void doorStationNodesOpenTheirDialog();
    void ledDriverModuleOpensItsDialog_data();
    void ledDriverModuleOpensItsDialog();
    void thermostatModuleNodeClosesItsDialog();

private:
    // The output tree's node of the module; null when it shows none.
    QTreeWidgetItem* outputModuleNode(const QBaseModule* module)
    {
        // The node type is checked before getData(), whose overload follows from the type of the
        // pointer passed in. The match is by address, so another module with the same name or type
        // isn't taken for this one. Fetch the item again after drawTrees(), as the tests do,
        // instead of keeping it across a redraw.
        for (QTreeWidgetItemIterator it(tree("outputTree")); *it; ++it) {
            const auto* node = (*it)->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
            QBaseModule* shown = nullptr;
            if (node && node->getNodeType() == QNodeData::NodeModule && node->getData(&shown) && shown == module)
                return *it;
        }
        return nullptr;
    }
    // The project belongs to the window, so this works only between init() and cleanup(), while
    // m_window is set.
    MyObxManager& project() { return *m_window->getObxManager(); }
    // Looks a tree up by its object name among all descendants of the window. An unknown name
    // gives null, and the callers use the result unchecked, so the names must match the window's
    // exactly.
    MyTreeWidget* tree(const char* name) { return m_window->findChild<MyTreeWidget*>(QLatin1String(name)); }
    QTabWidget* searchTabs() { return m_window->findChild<QTabWidget*>(QStringLiteral("tabWidgetSearch")); }
    bool pressKey(const char* treeName, QTreeWidgetItem* item, int key, Qt::KeyboardModifiers modifiers);
    // Under the first master that has a task manager of its own, with its ports open.
    void putUnderMaster(QBaseModule* module);

    // One directory serves the whole run, not one row: files written under it by a test are still
    // there for the next, and it is removed when the test object is destroyed.
    QTemporaryDir m_root;
    // The order of these members matters on destruction, which goes backwards: the answers go
    // first, then the window, then the directory the window's settings point to. cleanup() keeps
    // the same order for the first two.
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<TestUserQuestion> m_answers;
};

// Runs before each data row. The setup goes from the outside in: settings roots, window, project
// content, trees, and last the object that answers dialogs and questions.
void TestMainWindowTreeWiring::init()
{
    // The roots are set before the window exists, so that whatever it reads or writes through
    // QIniSettings, from its constructor on, falls under the temporary directory and not in the
    // user's own folders.
    QIniSettings::setTestRoots(m_root.path() + "/docs", m_root.path() + "/prog", m_root.path() + "/config");
    m_window = std::make_unique<MainWindow>();
    TestObxProject::addEverything(project(), true);
    // The project was filled behind the window's back, so the trees have to be drawn before a test
    // can look up a node in them.
    m_window->drawTrees(0, 0);
    // Clears what the filling may have set. The tests read isModified() as the result of their own
    // edit, which works only from a false start.
    project().setModified(false);
    // Installed last, so its lists start empty for the test: dialogsRun gets the name of each
    // dialog run and asked gets the questions put to the user. A dialog without a driver is
    // recorded too and counts as cancelled.
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
}

// Qt Test also calls this after a failed check has left the test early, so the tests need no
// teardown of their own. The answers are released while the window still exists.
void TestMainWindowTreeWiring::cleanup()
{
    m_answers.reset();
    m_window.reset();
}

// Emits the tree's key signal by hand instead of sending the event to the widget, so neither focus
// nor selection nor a visible window is needed. The handlers run before the emit returns,
// including any dialog they open, so the results can be compared straight after the call. A key
// event starts out accepted: false means that a handler ignored it, and the callers also check the
// effect, such as the dialog run or the tab count.
bool TestMainWindowTreeWiring::pressKey(const char* treeName, QTreeWidgetItem* item, int key,
                                        Qt::KeyboardModifiers modifiers)
{
    MyTreeWidget* sender = tree(treeName);
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    // The window reads the sending tree for Delete.
    emit sender->keyPressSignal(&event, item);
    return event.isAccepted();
}

// Attaches the module to the first suitable master and stops there. If the project has none, the
// module is left as it was and no ports are opened. Call it before drawTrees(), so that the trees
// show the module in its new place.
void TestMainWindowTreeWiring::putUnderMaster(QBaseModule* module)
{
    for (QBaseModule* master : project().getModuleList()) {
        // Two conditions are needed: the cast picks out the modules that addComPorts() can take,
        // and the type check passes over the XJERV05, which has no task manager of its own to
        // offer the dialogs.
        auto* jerv = dynamic_cast<MyBaseJervNgModule*>(master);
        if (jerv && jerv->getModuleType() != QBaseModuleDefs::XJERV05) {
            module->assignNewParentModule(master);
            m_window->addComPorts(*jerv);
            break;
        }
    }
}

// The dialog column holds the name under which the dialog appears in dialogsRun, with its exact
// spelling and case. Two rows may share a form: a group and an atmosphere group both expect
// Memo_Form. The node types are cast to int because the streamed value must have exactly the type
// declared with addColumn().
void TestMainWindowTreeWiring::objectNodesOpenTheirEditor_data()
{
    QTest::addColumn<QString>("treeName");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("group") << "outputTree" << int(QNodeData::NodeMemo) << "Memo_Form";
    QTest::newRow("atmosphere group") << "outputTree" << int(QNodeData::NodeAmbGroup) << "Memo_Form";
    QTest::newRow("scene") << "outputTree" << int(QNodeData::NodeScene) << "ambiance_form";
    QTest::newRow("variable") << "outputTree" << int(QNodeData::NodeVariable) << "qvariableform";
    QTest::newRow("zone") << "outputTree" << int(QNodeData::NodeZone) << "ZoneForm";
    QTest::newRow("clock") << "inputTree" << int(QNodeData::NodeClock) << "horloge_form";
    QTest::newRow("periodic event") << "inputTree" << int(QNodeData::NodePeriodic) << "myPeriodicForm";
    QTest::newRow("link") << "inputTree" << int(QNodeData::NodeLink) << "link_form";
    QTest::newRow("regulation link") << "inputTree" << int(QNodeData::NodeRegulationLink) << "MyRegulationLinkForm";
    QTest::newRow("notification") << "outputTree" << int(QNodeData::NodeCloudNotification) << "NotificationForm";
}

// No driver is set, so the editor is recorded and cancelled without being filled in. For the zone
// row, the first zone node of the output tree gets Alt+Return, dialogsRun then holds just
// ZoneForm, and the project must still be unmodified.
void TestMainWindowTreeWiring::objectNodesOpenTheirEditor()
{
    QFETCH(QString, treeName);
    QFETCH(int, nodeType);
    QFETCH(QString, dialog);
    QTreeWidgetItem* item = TreeWiringTest::firstItemOf(tree(qPrintable(treeName)), nodeType);
    QVERIFY(item);
    // Alt+Return edits the node; the editor is cancelled.
    QVERIFY(pressKey(qPrintable(treeName), item, Qt::Key_Return, Qt::AltModifier));
    QCOMPARE(m_answers->dialogsRun, QStringList{dialog});
    QVERIFY(!project().isModified());
}

// Checks that the keys arrive at the right command by their visible effect: the two searches add a
// tab each, and F2 opens the rename dialog, which is cancelled here.
void TestMainWindowTreeWiring::keysReachSearchAndRename()
{
    QTreeWidgetItem* zone = TreeWiringTest::firstItemOf(tree("outputTree"), QNodeData::NodeZone);
    QTreeWidgetItem* output = TreeWiringTest::firstItemOf(tree("outputTree"), QNodeData::NodeOutput);
    QVERIFY(zone && output);
    // The starting count is read, not assumed. If the window starts with one tab, Ctrl+F must give
    // two and Ctrl+Shift+F three, so a search that reused the open tab would fail the test.
    const int tabs = searchTabs()->count();
    QVERIFY(pressKey("outputTree", zone, Qt::Key_F, Qt::ControlModifier));
    QCOMPARE(searchTabs()->count(), tabs + 1);
    // Ctrl+Shift+F searches the output's module.
    QVERIFY(pressKey("outputTree", output, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier));
    QCOMPARE(searchTabs()->count(), tabs + 2);

    QVERIFY(pressKey("outputTree", zone, Qt::Key_F2, Qt::NoModifier));
    QCOMPARE(m_answers->dialogsRun, QStringList{"renameDialog"});
    QVERIFY(!project().isModified());
}

// Covers both outcomes of Delete, depending on whether the sample project uses the zone it finds
// first. A used zone is kept and explained to the user; an unused one is removed.
void TestMainWindowTreeWiring::deleteKeyOfAZone()
{
    QTreeWidgetItem* item = TreeWiringTest::firstItemOf(tree("outputTree"), QNodeData::NodeZone);
    QVERIFY(item);
    QZoneObj* zone = nullptr;
    QVERIFY(item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>()->getData(&zone));
    // Worked out before the key press, since the zone may be gone afterwards. For the same reason
    // the checks after the press compare list sizes and don't touch the zone pointer again.
    const bool used = !project().searchAllLinksWithTempZone(zone).isEmpty();
    const int zones = project().getZoneList().size();
    const int tabs = searchTabs()->count();
    QVERIFY(pressKey("outputTree", item, Qt::Key_Delete, Qt::NoModifier));
    if (used) {
        // Refused with its box, then the zone's where-used tab.
        QCOMPARE(m_answers->asked.size(), 1);
        QCOMPARE(searchTabs()->count(), tabs + 1);
        QCOMPARE(project().getZoneList().size(), zones);
    } else {
        QCOMPARE(project().getZoneList().size(), zones - 1);
        QVERIFY(project().isModified());
    }
}

// Calls the editors directly, as the add commands do, with no drivers set. All of them are
// therefore cancelled and must return false. The list compared at the end proves that each call
// opened its dialog, and in which order.
void TestMainWindowTreeWiring::addCommandsOpenTheProgramEditors()
{
    MainWindow::TreeEditors& editors = m_window->getTreeEditors();
    // value(0) gives null for an empty list, so a project without clocks ends in a failed QVERIFY
    // and not in an invalid access.
    QHorlObj* clock = project().getClockList().value(0);
    QVERIFY(clock);
    QVERIFY(!editors.clock(clock, nullptr, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels")));
    // This object lives on the stack and is not part of the project; the cancelled editor must
    // leave it with the test.
    QPeriodicObj periodic;
    QVERIFY(!editors.periodic(&periodic));
    // The out parameters start with a pointer that is neither null nor valid. It is never
    // dereferenced; it just makes the comparison with null meaningful, because a cancelled editor
    // must overwrite it. Starting from null would also pass if the editor left the parameter
    // alone.
    QMemoObj* memo = reinterpret_cast<QMemoObj*>(1);
    QVERIFY(!editors.memo(nullptr, int(QMemoObj::MemoMixed), &memo));
    QCOMPARE(memo, nullptr);
    QVERIFY(!editors.atmosphere());
    QVarObj* variable = reinterpret_cast<QVarObj*>(1);
    QVERIFY(!editors.variable(&variable));
    QCOMPARE(variable, nullptr);
    QZoneObj* zone = reinterpret_cast<QZoneObj*>(1);
    QVERIFY(!editors.zone(&zone));
    QCOMPARE(zone, nullptr);
    QVERIFY(!editors.notification());
    // Memo_Form is expected twice in a row: once for the memo editor and once for the atmosphere
    // editor, which uses the same form.
    QCOMPARE(m_answers->dialogsRun, QStringList({"horloge_form", "myPeriodicForm", "Memo_Form", "Memo_Form",
                                                 "qvariableform", "ZoneForm", "NotificationForm"}));
}

void TestMainWindowTreeWiring::notificationAddedAndEditedFromTheTrees()
{
    const int count = project().getCloudNotifs().size();
    // Add: the new notification is created on OK only.
    m_answers->setDriver(QStringLiteral("NotificationForm"), [](QObject* dialog) {
        // The fields are found by object name inside the dialog handed to the driver. The text is
        // typed key by key, so the dialog sees the same signals as with a real keyboard.
        auto* title = dialog->findChild<QLineEdit*>(QStringLiteral("lineEditTitle"));
        auto* text = dialog->findChild<QLineEdit*>(QStringLiteral("lineEditNotification"));
        QTest::keyClicks(title, QStringLiteral("Water"));
        QTest::keyClicks(text, QStringLiteral("Leak in the cellar"));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        // The driver stands in for the dialog's exec(), and what it returns is taken as its
        // outcome. Since the click closes the dialog at once, result() already holds Accepted
        // after OK or Rejected after Cancel. The other drivers with a button click end in the same
        // way.
        return qobject_cast<QDialog*>(dialog)->result();
    });
    QVERIFY(m_window->getTreeEditors().notification());
    QCOMPARE(project().getCloudNotifs().size(), count + 1);
    MyCloudNotificationObj* added = project().getCloudNotifs().last();
    // The default name is numbered from the new size of the list. With one notification before,
    // count is 1 and the added one must be called Notification#2.
    QCOMPARE(added->getName(), QStringLiteral("Notification#%1").arg(count + 1));
    QCOMPARE(added->getTitle(), QStringLiteral("Water"));

    // Edit from its node; Cancel leaves it as it was.
    project().setModified(false);
    // The notification was added after the trees were drawn, so it has no node until they are
    // drawn again. The flag is cleared first, so that the last check sees the cancelled edit
    // alone.
    m_window->drawTrees(0, 0);
    QTreeWidgetItem* item = nullptr;
    // The loop also ends once item is set. The node is matched by the address of the added object,
    // because the project may hold other notifications.
    for (QTreeWidgetItemIterator it(tree("outputTree")); *it && !item; ++it) {
        const auto* node = (*it)->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
        MyCloudNotificationObj* shown = nullptr;
        if (node && node->getNodeType() == QNodeData::NodeCloudNotification && node->getData(&shown) && shown == added)
            item = *it;
    }
    QVERIFY(item);
    m_answers->setDriver(QStringLiteral("NotificationForm"), [](QObject* dialog) {
        // The title is really changed in the dialog before Cancel, so finding Water again
        // afterwards shows that the form writes to the object on OK alone.
        dialog->findChild<QLineEdit*>(QStringLiteral("lineEditTitle"))->setText(QStringLiteral("Changed"));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        return qobject_cast<QDialog*>(dialog)->result();
    });
    QVERIFY(pressKey("outputTree", item, Qt::Key_Return, Qt::AltModifier));
    QCOMPARE(added->getTitle(), QStringLiteral("Water"));
    QVERIFY(!project().isModified());
}

// Goes the whole way a user would: context menu on the house, menu entry, editor, OK, redrawn
// tree. The menu and the dialog are both driven by callbacks that run nested inside the one emit
// below.
void TestMainWindowTreeWiring::houseEditorFromTheRoomTree()
{
    // The menu request carries a position, which the window has to turn back into an item. The
    // window is therefore shown and made large, so that the tree is laid out and the house's row
    // lies inside its viewport.
    m_window->resize(1400, 1000);
    m_window->show();
    MyTreeWidget* roomTree = tree("roomTree");
    QTreeWidgetItem* house = roomTree->topLevelItem(0);
    QVERIFY(house);
    const int floors = project().getHouseLayoutRef().getNumberOfFloor();
    // The editor places a "Garden" floor from its list and presses OK.
    m_answers->setDriver(QStringLiteral("myHouseCreationForm"), [](QObject* dialog) {
        auto* list = dialog->findChild<MyTreeWidget*>(QStringLiteral("stageTree"));
        QTreeWidgetItem* garden = list->findItems(QStringLiteral("Garden"), Qt::MatchExactly).value(0);
        list->setCurrentItem(garden);
        // Stands for dropping the Garden entry onto the house tree: the signal is emitted by hand
        // with the dragged item as its second argument, so no mouse movement has to be simulated.
        emit dialog->findChild<MyTreeWidget*>(QStringLiteral("houseTree"))->dragDropSignal(nullptr, garden, nullptr);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return qobject_cast<QDialog*>(dialog)->result();
    });
    // Takes the place of the popup menu, which would otherwise wait for a click. The entry is
    // found by its visible text, so renaming it in the program breaks this test. If it is missing,
    // the runner returns null, no dialog is run, and the comparison of dialogsRun fails.
    m_window->setTreeMenuRunner([](QMenu* menu, const QPoint&) -> QAction* {
        for (QAction* action : menu->actions()) {
            if (action->text() == QLatin1String("Add a floor/room")) {
                action->trigger();
                return action;
            }
        }
        return nullptr;
    });
    emit roomTree->customContextMenuRequested(roomTree->visualItemRect(house).center());
    m_window->setTreeMenuRunner(nullptr);

    QCOMPARE(m_answers->dialogsRun, QStringList{"myHouseCreationForm"});
    QCOMPARE(project().getHouseLayoutRef().getNumberOfFloor(), floors + 1);
    QVERIFY(project().isModified());
    // The room tree is drawn anew: the new floor is the house's last child.
    house = roomTree->topLevelItem(0);
    // The old count serves as the index of the new child, as indexes start at zero. With two
    // floors before, childCount() must be 3 and the new floor is child(2). The item was fetched
    // again because the redraw replaces the old ones.
    QCOMPARE(house->childCount(), floors + 1);
    QCOMPARE(house->child(floors)->text(0).startsWith(QLatin1String("Garden")), true);
}

// The action must end in a message box in two cases: for the sample project because of its
// masters, and for a window whose project is empty.
void TestMainWindowTreeWiring::restoreSimulationAction()
{
    // The project's masters are of the kinds the dialog refuses.
    QAction* action = m_window->findChild<QAction*>(QStringLiteral("actionRestoreSimulation"));
    QVERIFY(action && action->isVisible());
    action->trigger();
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().text, QStringLiteral("Function not yet available for XJERV02/03/04/05 !"));
    QVERIFY(!project().isModified());

    // An empty project is refused by the dialog too; no empty window runs after the refusal.
    MainWindow empty;
    // The driver is there to catch a form that should not run. If the refusal didn't stop the
    // action, MyRestoreForm would be recorded in dialogsRun and the check below would fail,
    // without a window staying open.
    m_answers->setDriver(QStringLiteral("MyRestoreForm"), [](QObject*) { return int(QDialog::Rejected); });
    empty.findChild<QAction*>(QStringLiteral("actionRestoreSimulation"))->trigger();
    // The installed answers serve both windows, so the questions add up: the first refusal makes
    // one, the second makes two, and last() is the one from the empty window.
    QCOMPARE(m_answers->asked.size(), 2);
    QCOMPARE(m_answers->asked.last().text, QStringLiteral("Application is empty !"));
    QVERIFY(!m_answers->dialogsRun.contains(QStringLiteral("MyRestoreForm")));
    QVERIFY(!empty.getObxManager()->isModified());
}

// Both module types offer the same menu entry but open different dialogs, so the expected dialog
// is a column of its own. The module type is also used later to add a further step for the
// XLUXA02.
void TestMainWindowTreeWiring::dmxSlaveEntryOpensTheDmxDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("accepted") << true << int(QBaseModuleDefs::XLUXA01) << "DmxDialog";
    QTest::newRow("cancelled") << false << int(QBaseModuleDefs::XLUXA01) << "DmxDialog";
    // The XLUXA02's dialog adds the item itself, on OK only.
    QTest::newRow("XLUXA02 accepted") << true << int(QBaseModuleDefs::XLUXA02) << "MyLuxa02Form";
    QTest::newRow("XLUXA02 cancelled") << false << int(QBaseModuleDefs::XLUXA02) << "MyLuxa02Form";
}

// "Add a DMX slave" of an XLUXA01 shows and opens the DMX output dialog on
// the new output, that of an XLUXA02 its item dialog without an item; OK
// keeps the new output and marks the project modified.
void TestMainWindowTreeWiring::dmxSlaveEntryOpensTheDmxDialog()
{
    // Creates the module on the spot, opens its context menu, lets the driver fill in the dialog
    // and then compares the output list. For an accepted row it goes on to edit the output that
    // was just added.
    QFETCH(bool, accept);
    QFETCH(int, moduleType);
    QFETCH(QString, dialog);
    QBaseModule* module =
        project().CreateModuleItem(QBaseModuleDefs::ModuleType(moduleType), 4321, QVersionNumber(2));
    QVERIFY(module);
    // The new module has to hang below a master before the trees are drawn; the first one found is
    // enough. This test needs no open ports, so none are added.
    for (QBaseModule* master : project().getModuleList()) {
        if (QBaseModuleDefs::isXjerv(master->getModuleType())) {
            module->assignNewParentModule(master);
            break;
        }
    }
    // Serves twice: as the count to compare with and as the index of the new output. If the module
    // starts with no outputs, OK must give a count of 1 and the new output is getIo(0); Cancel
    // must leave the count at 0.
    const int outputs = module->getNumberOfIo();
    m_window->drawTrees(0, 0);
    project().setModified(false);
    QTreeWidgetItem* item = outputModuleNode(module);
    QVERIFY(item);
    // Collects the texts of the entries met on the way, so that a failed check can print which
    // menu was really shown. The list is captured by reference, which is fine because the runner
    // is used and taken away again inside this test.
    QStringList entries;
    m_window->setTreeMenuRunner([&entries](QMenu* menu, const QPoint&) -> QAction* {
        for (QAction* action : menu->actions()) {
            entries.append(action->text());
            // Triggering a disabled action does nothing, so the entry must be enabled as well.
            // Otherwise the runner would report a choice that had no effect.
            if (action->text() == QStringLiteral("Add a DMX slave") && action->isEnabled()) {
                action->trigger();
                return action;
            }
        }
        return nullptr;
    });
    // Inside the driver, the name dialog means the dialog object and hides the fetched string of
    // the same name, which the driver is registered under. The same name and address 100 are
    // entered whenever the dialog opens, which the later steps rely on.
    m_answers->setDriver(dialog, [accept](QObject* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("editOutputName"))->setText(QStringLiteral("Bar lights"));
        dialog->findChild<QSpinBox*>(QStringLiteral("sbDmxAddress"))->setValue(100);
        dialog->findChild<QDialogButtonBox*>()
            ->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
            ->click();
        return qobject_cast<QDialog*>(dialog)->result();
    });
    MyTreeWidget* view = tree("outputTree");
    // An item below a collapsed parent has no visible rectangle, so all its ancestors are opened
    // first and the item is then scrolled into view. Without this the centre passed to the menu
    // slot would not lie on the module's row.
    for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    view->scrollToItem(item);
    m_window->on_outputTree_customContextMenuRequested(view->visualItemRect(item).center());
    m_window->setTreeMenuRunner(nullptr);
    QVERIFY2(entries.contains(QStringLiteral("Add a DMX slave")), qPrintable(entries.join(", ")));
    QCOMPARE(m_answers->dialogsRun, QStringList{dialog});
    QCOMPARE(module->getNumberOfIo(), accept ? outputs + 1 : outputs);
    QCOMPARE(project().isModified(), accept);
    if (accept) {
        auto* added = dynamic_cast<QDmxIo*>(module->getIo(outputs));
        QVERIFY(added);
        QCOMPARE(added->getIoName(), QStringLiteral("Bar lights"));
        // The cast is there because QCOMPARE wants both sides to have the same type.
        QCOMPARE(int(added->getBaseAdress()), 100);
        // Its node opens the same dialog.
        m_window->drawTrees(0, 0);
        project().setModified(false);
        QTreeWidgetItem* node = nullptr;
        for (QTreeWidgetItemIterator it(tree("outputTree")); *it && !node; ++it) {
            const auto* data = (*it)->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
            QBaseIo* shown = nullptr;
            if (data && data->getNodeType() == QNodeData::NodeOutput && data->getData(&shown) && shown == added)
                node = *it;
        }
        QVERIFY(node);
        QVERIFY(pressKey("outputTree", node, Qt::Key_Return, Qt::AltModifier));
        // The driver is still set, so the second opening enters the same values and presses OK
        // again. It edits the existing output, so its own name and address raise no conflict and
        // the name stays as it was.
        QCOMPARE(m_answers->dialogsRun, QStringList({dialog, dialog}));
        QCOMPARE(added->getIoName(), QStringLiteral("Bar lights"));
        if (moduleType == QBaseModuleDefs::XLUXA02) {
            // Its module node opens the dialog without an item: the same
            // entries now clash with the added item, and nothing is added.
            QTreeWidgetItem* moduleNode = nullptr;
            for (QTreeWidgetItemIterator it(tree("outputTree")); *it && !moduleNode; ++it) {
                const auto* data = (*it)->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
                QBaseModule* shown = nullptr;
                if (data && data->getNodeType() == QNodeData::NodeModule && data->getData(&shown) && shown == module)
                    moduleNode = *it;
            }
            QVERIFY(moduleNode);
            QVERIFY(pressKey("outputTree", moduleNode, Qt::Key_Return, Qt::AltModifier));
            QCOMPARE(m_answers->dialogsRun, QStringList({dialog, dialog, dialog}));
            QCOMPARE(m_answers->asked.last().title, QStringLiteral("Overlapping addresses"));
            QCOMPARE(module->getNumberOfIo(), outputs + 1);
        }
    }
}

void TestMainWindowTreeWiring::amplifierOutputOpensTheAmpliDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

// An amplifier output's node opens the amplifier dialog on its module; OK
// writes the module and marks the project modified, Cancel leaves both.
void TestMainWindowTreeWiring::amplifierOutputOpensTheAmpliDialog()
{
    // Opens the dialog from one output and edits another, which shows that the dialog works on the
    // whole module and not just on the output whose node was used.
    QFETCH(bool, accept);
    const QList<QBaseModule*> amplifiers = project().getModuleListByModType(QBaseModuleDefs::XSONA01);
    QVERIFY(!amplifiers.isEmpty());
    QBaseModule* module = amplifiers.first();
    // Index 2 is the third output, while the driver changes the field for the first one, which is
    // read back through getIo(0).
    QBaseIo* third = module->getIo(2);
    QVERIFY(third);
    const QString firstName = module->getIo(0)->getIoName();
    // The trees find nodes by the address of the object they show, passed as a long long. The
    // explicit cast is needed because a braced list doesn't allow the narrowing from quintptr. The
    // other tests look up I/O nodes in the same way.
    const QList<QTreeWidgetItem*> nodes = tree("outputTree")->findTreewidgetItemToUpdate(
        QNodeData::DataIo, {static_cast<long long>(reinterpret_cast<quintptr>(third))});
    QVERIFY(!nodes.isEmpty());
    m_answers->setDriver(QStringLiteral("MyAmpliDialog"), [accept](QObject* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("editNameHp1"))->setText(QStringLiteral("Kitchen speakers"));
        dialog->findChild<QDialogButtonBox*>()
            ->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
            ->click();
        return qobject_cast<QDialog*>(dialog)->result();
    });
    QVERIFY(pressKey("outputTree", nodes.first(), Qt::Key_Return, Qt::AltModifier));
    QCOMPARE(m_answers->dialogsRun, QStringList{"MyAmpliDialog"});
    QCOMPARE(project().isModified(), accept);
    // An accepted row must find the new name, a cancelled one the name read before the dialog
    // opened.
    QCOMPARE(module->getIo(0)->getIoName(), accept ? QStringLiteral("Kitchen speakers") : firstName);
}

void TestMainWindowTreeWiring::modbusDeviceOutputOpensItsDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

// A relay of a generic Modbus device under a Modbus interface opens the
// device's dialog; OK renames the device and marks the project modified.
void TestMainWindowTreeWiring::modbusDeviceOutputOpensItsDialog()
{
    // Builds a chain by hand, since the test needs a known one: the main master, a Modbus
    // interface below it, a generic device below that, and a relay on the device. The relay's node
    // is then used to open the device's dialog.
    QFETCH(bool, accept);
    // The dialog needs the task manager of the device's master.
    MyBaseJervNgModule* master = project().getMainMaster();
    QVERIFY(master);
    // The ports are added only when this master has no task manager yet, so an existing one is not
    // set up a second time.
    if (!m_window->getTaskManager(master->getAbsoluteAdr()))
        m_window->addComPorts(*master);
    // The test does not delete the modules it creates here; they are handed to the project with
    // addModule() before they are linked to their parents.
    auto* ramq = new MyRamq02Module(0x61004321, QVersionNumber(5));
    project().addModule(ramq);
    ramq->assignNewParentModule(master);
    auto* device = new MyGenModbusModule(0xF1004321, QVersionNumber(1));
    device->setModuleName(QStringLiteral("Heat pump"));
    // Gives the device a serial line configuration, in keeping with the serial interface it hangs
    // under. This is done before the device joins the project.
    MyModbusComConfigItem serial;
    serial.setComConfig(MyModbusSlaveSerialConfigItem());
    device->getParam()->setComCfg(serial);
    project().addModule(device);
    ramq->addChildModule(device);
    // A generic device has no fixed outputs, so the relay is created on request and takes its
    // serial number from the device. It has to exist before the redraw, or the tree would have no
    // node for it.
    QBaseIo* relay = device->createDynamicIo(QBaseIoDefs::TypeTorIo, device->getNextIoSerial());
    m_window->drawTrees(0, 0);
    project().setModified(false);
    const QList<QTreeWidgetItem*> nodes = tree("outputTree")->findTreewidgetItemToUpdate(
        QNodeData::DataIo, {static_cast<long long>(reinterpret_cast<quintptr>(relay))});
    QVERIFY(!nodes.isEmpty());
    m_answers->setDriver(QStringLiteral("MyModbusModuleForm"), [accept](QObject* dialog) {
        dialog->findChild<MyModuleInfoWidget*>(QStringLiteral("gbModuleInfo"))->setName(QStringLiteral("Boiler"));
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
            ->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
            ->click();
        return qobject_cast<QDialog*>(dialog)->result();
    });
    QVERIFY(pressKey("outputTree", nodes.first(), Qt::Key_Return, Qt::AltModifier));
    QCOMPARE(m_answers->dialogsRun, QStringList{"MyModbusModuleForm"});
    // Joins the texts of all questions and compares them with an empty string. A failure then
    // prints what was asked, where comparing the number would just say that something was.
    QStringList asked;
    for (const MyUserQuestion::Question& question : m_answers->asked)
        asked.append(question.text);
    QCOMPARE(asked.join('|'), QString());
    QCOMPARE(project().isModified(), accept);
    QCOMPARE(device->getModuleName(), accept ? QStringLiteral("Boiler") : QStringLiteral("Heat pump"));
}

// The "Test mode" entry of a DMX output runs the live test dialog on it,
// which changes nothing in the project.
void TestMainWindowTreeWiring::dmxTestModeOpensTheTestDialog()
{
    // Here the command is called directly with a node built by hand, so the module needs neither a
    // master nor a place in the tree.
    QBaseModule* module = project().CreateModuleItem(QBaseModuleDefs::XLUXA02, 4322, QVersionNumber(2));
    QVERIFY(module);
    auto* luxa02 = dynamic_cast<MyLuxa02Module*>(module);
    // A failed cast leaves item null, which the next check reports, instead of calling addItem()
    // through a null pointer.
    QDmxIo* item = luxa02 ? luxa02->addItem(MyZvEnum::DMX_TYPE_RGB, 10) : nullptr;
    QVERIFY(item);
    // The command is a callable that has to be set by the window. Checking it first turns a
    // missing connection into a failed test and not into a call of something empty.
    QVERIFY(m_window->getTreeCommands().dmxTestMode);
    project().setModified(false);
    QString shownName;
    // The name is copied out while the dialog still exists, because it can't be asked afterwards.
    // Comparing it with the item's name proves that the dialog was opened on the right output. OK
    // is pressed on purpose: even then the project must stay unmodified.
    m_answers->setDriver(QStringLiteral("DmxTestDialog"), [&shownName](QObject* dialog) {
        shownName = dialog->findChild<QLineEdit*>(QStringLiteral("editName"))->text();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return qobject_cast<QDialog*>(dialog)->result();
    });
    QNodeData node(QNodeData::NodeOutput, item, QNodeData::ExtraNone);
    m_window->getTreeCommands().dmxTestMode(&node);
    QCOMPARE(m_answers->dialogsRun, QStringList{"DmxTestDialog"});
    QCOMPARE(shownName, item->getIoName());
    QVERIFY(!project().isModified());
}

void TestMainWindowTreeWiring::daliModuleOpensTheXseluForm_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

// A DALI interface module's node opens its dialog with the master's task
// manager; OK writes the module's name and marks the project modified.
void TestMainWindowTreeWiring::daliModuleOpensTheXseluForm()
{
    // The steps have a fixed order: create the module, hang it under a master with open ports,
    // draw the trees, clear the modified flag. Changing it would lose the node or leave a flag set
    // that the dialog didn't cause.
    QFETCH(bool, accept);
    QBaseModule* module = project().CreateModuleItem(QBaseModuleDefs::XSELU01, 4322, QVersionNumber(2));
    QVERIFY(module);
    putUnderMaster(module);
    const QString name = module->getModuleName();
    m_window->drawTrees(0, 0);
    project().setModified(false);
    QTreeWidgetItem* item = outputModuleNode(module);
    QVERIFY(item);
    m_answers->setDriver(QStringLiteral("XseluForm"), [accept](QObject* dialog) {
        // The name field sits inside the module info widget, so that widget is looked up first and
        // the first line edit within it is taken. A search in the whole dialog could find another
        // field.
        auto* edit = dialog->findChild<QWidget*>(QStringLiteral("gbModuleInfo"))->findChild<QLineEdit*>();
        edit->setText(QStringLiteral("DALI kitchen"));
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBoxOKCancel"))
            ->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
            ->click();
        return qobject_cast<QDialog*>(dialog)->result();
    });
    QVERIFY(pressKey("outputTree", item, Qt::Key_Return, Qt::AltModifier));
    QCOMPARE(m_answers->dialogsRun, QStringList{"XseluForm"});
    // No question may come up on the way. A warning box here would mean that the dialog was opened
    // in a state it complains about, even if the name was written correctly.
    QCOMPARE(m_answers->asked.size(), 0);
    QCOMPARE(project().isModified(), accept);
    QCOMPARE(module->getModuleName(), accept ? QStringLiteral("DALI kitchen") : name);
}

// A DALI output's node opens the slave dialog with the master's task manager;
// OK renames the output and marks the project modified.
void TestMainWindowTreeWiring::daliOutputOpensTheSlaveDialog()
{
    // The cast to the concrete class also turns a module of the wrong kind, or none at all, into
    // null for the check below.
    auto* module = dynamic_cast<QSeluModule*>(
        project().CreateModuleItem(QBaseModuleDefs::XSELU01, 4323, QVersionNumber(2)));
    QVERIFY(module);
    putUnderMaster(module);
    // The module is given a single DALI output with serial 0. It is created before the redraw, so
    // the tree has a node that can be looked up by the output's address.
    auto* io = dynamic_cast<QDaliIo*>(module->createDynamicIo(QBaseIoDefs::TypeDaliIo, 0));
    QVERIFY(io);
    m_window->drawTrees(0, 0);
    project().setModified(false);
    const QList<QTreeWidgetItem*> nodes = tree("outputTree")->findTreewidgetItemToUpdate(
        QNodeData::DataIo, {static_cast<long long>(reinterpret_cast<quintptr>(io))});
    QVERIFY(!nodes.isEmpty());
    m_answers->setDriver(QStringLiteral("xseluslaveform"), [](QObject* shown) {
        shown->findChild<QLineEdit*>(QStringLiteral("lineEditIoName"))->setText(QStringLiteral("Hall ceiling"));
        shown->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return qobject_cast<QDialog*>(shown)->result();
    });
    QVERIFY(pressKey("outputTree", nodes.first(), Qt::Key_Return, Qt::AltModifier));
    QCOMPARE(m_answers->dialogsRun, QStringList{"xseluslaveform"});
    QCOMPARE(m_answers->asked.size(), 0);
    QCOMPARE(io->getIoName(), QStringLiteral("Hall ceiling"));
    QVERIFY(project().isModified());
}

// fromIo chooses between the master's own node and the node of its first relay; both must lead to
// the same form. The last row covers a network master, whose form is a different one.
void TestMainWindowTreeWiring::masterNodeOpensXjerv02form_data()
{
    QTest::addColumn<bool>("fromIo");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("master node accepted") << false << true << int(QBaseModuleDefs::XJERV02) << "xjerv02form";
    QTest::newRow("master node cancelled") << false << false << int(QBaseModuleDefs::XJERV02) << "xjerv02form";
    QTest::newRow("master output accepted") << true << true << int(QBaseModuleDefs::XJERV02) << "xjerv02form";
    QTest::newRow("network master node accepted") << false << true << int(QBaseModuleDefs::XUPOK02) << "xupok01form";
}

// A master's node, or one of its I/O nodes, opens the master dialog with the
// master's task manager; OK writes the master's name and marks the project
// modified, Cancel leaves both.
void TestMainWindowTreeWiring::masterNodeOpensXjerv02form()
{
    QFETCH(bool, fromIo);
    QFETCH(bool, accept);
    QFETCH(int, moduleType);
    QFETCH(QString, dialog);
    QBaseModule* master = project().getModuleListByModType(QBaseModuleDefs::ModuleType(moduleType)).value(0);
    QVERIFY(master);
    // The ports belong to a module of this base class. If the listed module isn't one itself, its
    // parent must be, which is the second half of the pair that getParentModule() returns. If
    // neither fits, the test stops at the check.
    auto* ports = dynamic_cast<MyBaseJervNgModule*>(master);
    if (!ports)
        ports = dynamic_cast<MyBaseJervNgModule*>(master->getParentModule().second);
    QVERIFY(ports);
    m_window->addComPorts(*ports);
    // Changes a project parameter ahead of the dialog. It stands before setModified(false), so it
    // can't be mistaken for an edit made by the dialog.
    project().getParamGlobal().setCloudAllowed(1);
    project().setModified(false);
    const QString name = master->getModuleName();
    QTreeWidgetItem* item = nullptr;
    const char* treeName = "outputTree";
    if (fromIo) {
        // Picks the I/O by type and index, the first relay, because the position of the relays
        // among all I/Os of the master is not fixed here.
        QBaseIo* relay = master->getIo(QBaseIoDefs::TypeTorIo, 0);
        QVERIFY(relay);
        const QList<QTreeWidgetItem*> nodes = tree(treeName)->findTreewidgetItemToUpdate(
            QNodeData::DataIo, {static_cast<long long>(reinterpret_cast<quintptr>(relay))});
        QVERIFY(!nodes.isEmpty());
        item = nodes.first();
    } else {
        item = outputModuleNode(master);
    }
    QVERIFY(item);
    m_answers->setDriver(dialog, [accept](QObject* shown) {
        auto* edit = shown->findChild<QWidget*>(QStringLiteral("gbModuleInfo"))->findChild<QLineEdit*>();
        edit->setText(QStringLiteral("Main master"));
        shown->findChild<QDialogButtonBox*>(QStringLiteral("buttonBoxOkCancel"))
            ->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
            ->click();
        return qobject_cast<QDialog*>(shown)->result();
    });
    QVERIFY(pressKey(treeName, item, Qt::Key_Return, Qt::AltModifier));
    QCOMPARE(m_answers->dialogsRun, QStringList{dialog});
    QCOMPARE(m_answers->asked.size(), 0);
    QCOMPARE(project().isModified(), accept);
    QCOMPARE(master->getModuleName(), accept ? QStringLiteral("Main master") : name);
}

// The rows give the module type as a plain number, the form it opens, and the object name of the
// field that holds the name of the module's first I/O. Several types may share a form: the
// XPASO01, XPASO06 and XPASO07 all use movform with lineEditInput. Field names are matched
// exactly, so the capital in LineEditISM1 matters.
void TestMainWindowTreeWiring::moduleIoOpensItsDialog_data()
{
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("nameField");
    QTest::newRow("XHAVI04") << 94 << "Xhavi0xForm" << "le_ioName";
    QTest::newRow("XBATO01") << 104 << "xbato01form" << "le_ioName";
    QTest::newRow("XHUMO01") << 39 << "xhumoform" << "lineEditOutput";
    QTest::newRow("XOLM05") << 85 << "xolm05form" << "LineEditISM1";
    QTest::newRow("XVEDALO01 lamp driver") << 90 << "BvokIoForm" << "editName";
    QTest::newRow("XWIKA01") << 8 << "mire_form" << "lineEditName1";
    QTest::newRow("XPEDA01") << 40 << "mire_form" << "lineEditName1";
    QTest::newRow("XPEDA02") << 106 << "mire_form" << "lineEditName1";
    QTest::newRow("XQUMA04") << 15 << "quma04form" << "edInput1";
    QTest::newRow("XQUMA20") << 70 << "quma20form" << "edInput1";
    QTest::newRow("XVEDA01") << 9 << "dim_form" << "lineEditName_1";
    QTest::newRow("XNEPO01") << 7 << "nepoform" << "lineEditName_1";
    QTest::newRow("RIVIZOZ01") << 30 << "nepobtform" << "lineEditName";
    QTest::newRow("XWIKA02") << 34 << "wikavform" << "lineEditName_1";
    QTest::newRow("XKOLA01") << 23 << "xkolaform" << "lineEdit1";
    QTest::newRow("XPASO01") << 24 << "movform" << "lineEditInput";
    QTest::newRow("XPASO06") << 88 << "movform" << "lineEditInput";
    QTest::newRow("XPASO07") << 101 << "movform" << "lineEditInput";
    QTest::newRow("XSOLI01") << 14 << "ledform" << "lineEditOutput_1";
    QTest::newRow("XFOSI01") << 13 << "irform" << "lineEditSensorIR";
    QTest::newRow("XFYRO01") << 37 << "fyro01form" << "lineEditInputOutput1";
    QTest::newRow("XOLM02") << 50 << "xolm02form" << "lineEditInput1";
    QTest::newRow("XOLM04") << 55 << "xolm02form" << "lineEditInput1";
}

// An I/O node of the module opens its dialog with the master's task manager;
// OK renames the I/O and marks the project modified.
void TestMainWindowTreeWiring::moduleIoOpensItsDialog()
{
    QFETCH(int, moduleType);
    QFETCH(QString, dialog);
    QFETCH(QString, nameField);
    // The first module of the type in the sample project is used. A type the project doesn't
    // contain gives null and fails its row.
    QBaseModule* module = project().getModuleListByModType(QBaseModuleDefs::ModuleType(moduleType)).value(0);
    QVERIFY(module);
    if (auto* master = dynamic_cast<MyBaseJervNgModule*>(module->getParentModule().second))
        m_window->addComPorts(*master);
    QBaseIo* io = module->getIo(0);
    // Declared outside the loop so that the check after it can tell whether either of the two
    // trees had a node for the I/O.
    QList<QTreeWidgetItem*> nodes;
    // An I/O may be shown in the output or in the input tree, depending on its kind, so both are
    // tried. The loop ends after the first hit; otherwise an I/O shown in both would open its
    // dialog twice.
    for (const char* name : {"outputTree", "inputTree"}) {
        nodes = tree(name)->findTreewidgetItemToUpdate(QNodeData::DataIo,
                                                       {static_cast<long long>(reinterpret_cast<quintptr>(io))});
        if (!nodes.isEmpty()) {
            m_answers->setDriver(dialog, [nameField](QObject* shown) {
                shown->findChild<QLineEdit*>(nameField)->setText(QStringLiteral("Renamed"));
                shown->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                return qobject_cast<QDialog*>(shown)->result();
            });
            QVERIFY(pressKey(name, nodes.first(), Qt::Key_Return, Qt::AltModifier));
            break;
        }
    }
    QVERIFY(!nodes.isEmpty());
    QCOMPARE(m_answers->dialogsRun, QStringList{dialog});
    QCOMPARE(m_answers->asked.size(), 0);
    QCOMPARE(io->getIoName(), QStringLiteral("Renamed"));
    QVERIFY(project().isModified());
}

// "Screen layout" of a touch screen's input opens the layout editor; OK marks
// the project modified.
void TestMainWindowTreeWiring::touchScreenInputOpensTheScreenLayout()
{
    // The menu entry belongs to an input, so the test looks for any input node whose I/O is part
    // of this screen, not for a particular one.
    QBaseModule* screen = project().getModuleListByModType(QBaseModuleDefs::ModuleType(85)).value(0);
    QVERIFY(screen);
    QTreeWidgetItem* item = nullptr;
    for (QTreeWidgetItemIterator it(tree("inputTree")); *it && !item; ++it) {
        const auto* node = (*it)->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
        QBaseIo* shown = nullptr;
        if (node && node->getNodeType() == QNodeData::NodeInput && node->getData(&shown) && shown->getModule() == screen)
            item = *it;
    }
    QVERIFY(item);
    m_window->setTreeMenuRunner([](QMenu* menu, const QPoint&) -> QAction* {
        // The runner doesn't look at isEnabled(). A disabled entry would do nothing when
        // triggered, and the missing dialog would then show up in the comparison of dialogsRun.
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("Screen layout")) {
                action->trigger();
                return action;
            }
        }
        return nullptr;
    });
    m_answers->setDriver(QStringLiteral("MyScreenLayoutForm"), [](QObject* shown) {
        shown->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        return qobject_cast<QDialog*>(shown)->result();
    });
    MyTreeWidget* view = tree("inputTree");
    // As in the DMX test, the item has to be visible for its rectangle to be usable as the menu
    // position.
    for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    view->scrollToItem(item);
    m_window->on_inputTree_customContextMenuRequested(view->visualItemRect(item).center());
    m_window->setTreeMenuRunner(nullptr);
    QCOMPARE(m_answers->dialogsRun, QStringList{"MyScreenLayoutForm"});
    QVERIFY(project().isModified());
}

void TestMainWindowTreeWiring::sensorIoOpensItsModuleDialog_data()
{
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("accept");
    // Pairs of module type and form name. The form name also becomes part of the row name, so a
    // form listed a second time would give two rows with the same name.
    const QPair<int, const char*> lines[] = {
        {QBaseModuleDefs::XPERO01, "xpero01form"}, {QBaseModuleDefs::XPERO02, "Xpero02Form"},
        {QBaseModuleDefs::XSIRO01, "Xsiro01Form"}, {QBaseModuleDefs::XJENT02, "jent02form"},
        {QBaseModuleDefs::XEXA02, "out10vform"},
        {QBaseModuleDefs::XKROMA01, "Xkroma01Form"}, {QBaseModuleDefs::XLINO01, "linq01form"},
        {QBaseModuleDefs::XUNIBATO01, "unibato01form"},
        {QBaseModuleDefs::XTERNBATO01, "ternbato01form"},
        {QBaseModuleDefs::XMIRE01, "mire_form"}, {QBaseModuleDefs::XQUMA08, "Quma08_form"},
        // The push-buttons: their last I/O is a LED.
        {2, "b1form"}, {3, "b2form"}, {4, "b4form"}, {5, "b6form"},
        {42, "polu02form"}, {60, "polu04form"}, {69, "polu06form"},
        {65, "miro01form"}, {66, "miro02form"}, {67, "miro04form"},
    };
    for (const auto& line : lines) {
        // Makes two rows from each pair. The first pair, for example, gives "xpero01form accepted"
        // and "xpero01form cancelled", which can be run one by one from the command line. Qt Test
        // copies the row name, so the local byte array may go out of scope.
        for (bool accept : {true, false}) {
            const QByteArray name = QByteArray(line.second) + (accept ? " accepted" : " cancelled");
            QTest::newRow(name.constData()) << line.first << QString::fromLatin1(line.second) << accept;
        }
    }
}

// An I/O node of a sensor or 0-10 V module opens its module dialog; OK
// writes the module name and marks the project modified, Cancel leaves both.
void TestMainWindowTreeWiring::sensorIoOpensItsModuleDialog()
{
    QFETCH(int, moduleType);
    QFETCH(QString, dialog);
    QFETCH(bool, accept);
    const QList<QBaseModule*> modules = project().getModuleListByModType(QBaseModuleDefs::ModuleType(moduleType));
    QVERIFY(!modules.isEmpty());
    QBaseModule* module = modules.first();
    // The last I/O: an environment sensor's first is a temperature, whose
    // node opens the sensor window instead.
    QBaseIo* io = module->getIo(module->getNumberOfIo() - 1);
    // The I/O taken is at index count minus one: of a module with five I/Os it is getIo(4).
    QVERIFY(io);
    // The dialogs work through the task manager of the module's master.
    auto* master = dynamic_cast<MyBaseJervNgModule*>(MyObxManager::getParentXjerv(module));
    QVERIFY(master);
    if (!m_window->getTaskManager(master->getAbsoluteAdr()))
        QVERIFY(m_window->addComPorts(*master));
    const QString before = module->getModuleName();
    QList<QTreeWidgetItem*> nodes;
    // The second tree is searched only if the first gave nothing, so a hit in the output tree
    // isn't overwritten by an empty result from the input tree.
    for (const char* name : {"outputTree", "inputTree"}) {
        if (nodes.isEmpty())
            nodes = tree(name)->findTreewidgetItemToUpdate(
                QNodeData::DataIo, {static_cast<long long>(reinterpret_cast<quintptr>(io))});
    }
    QVERIFY(!nodes.isEmpty());
    // The tree's name is worked out from the widget that the found item belongs to, because the
    // loop above doesn't keep it and pressKey() must emit from that same tree.
    const char* treeName = nodes.first()->treeWidget() == tree("outputTree") ? "outputTree" : "inputTree";
    m_answers->setDriver(dialog, [accept](QObject* shown) {
        shown->findChild<QLineEdit*>(QStringLiteral("editName"))->setText(QStringLiteral("Renamed module"));
        // Looks at direct children only, so button boxes inside embedded widgets are left alone
        // and just the dialog's own one decides between OK and Cancel.
        for (auto* box : shown->findChildren<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
            box->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        return qobject_cast<QDialog*>(shown)->result();
    });
    QVERIFY(pressKey(treeName, nodes.first(), Qt::Key_Return, Qt::AltModifier));
    QCOMPARE(m_answers->dialogsRun, QStringList{dialog});
    QVERIFY(m_answers->asked.isEmpty());
    QCOMPARE(project().isModified(), accept);
    QCOMPARE(module->getModuleName(), accept ? QStringLiteral("Renamed module") : before);
}

// Two kinds of LCD push-button, each with its own designer, both accepted and cancelled.
void TestMainWindowTreeWiring::lcdKeyOpensItsDesigner_data()
{
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("accept");
    QTest::newRow("XVOKEN01 accepted") << int(QBaseModuleDefs::XVOKEN01) << "XvokenDialog" << true;
    QTest::newRow("XVOKEN01 cancelled") << int(QBaseModuleDefs::XVOKEN01) << "XvokenDialog" << false;
    QTest::newRow("XJALEN02 accepted") << int(QBaseModuleDefs::XJALEN02) << "XjalenDialog" << true;
    QTest::newRow("XJALEN02 cancelled") << int(QBaseModuleDefs::XJALEN02) << "XjalenDialog" << false;
}

// A key of an LCD push-button opens its screen designer; OK writes the module
// name and marks the project modified, Cancel leaves both.
void TestMainWindowTreeWiring::lcdKeyOpensItsDesigner()
{
    QFETCH(int, moduleType);
    QFETCH(QString, dialog);
    QFETCH(bool, accept);
    QBaseModule* module = project().getModuleListByModType(QBaseModuleDefs::ModuleType(moduleType)).value(0);
    QVERIFY(module);
    const QString before = module->getModuleName();
    QBaseIo* key = module->getIo(0);
    QList<QTreeWidgetItem*> nodes;
    const char* treeName = "inputTree";
    // treeName is set along with each lookup. If the input tree has the node, the second pass is
    // skipped and the name stays inputTree; if not, both the nodes and the name come from the
    // output tree.
    for (const char* name : {"inputTree", "outputTree"}) {
        if (nodes.isEmpty()) {
            nodes = tree(name)->findTreewidgetItemToUpdate(
                QNodeData::DataIo, {static_cast<long long>(reinterpret_cast<quintptr>(key))});
            treeName = name;
        }
    }
    QVERIFY(!nodes.isEmpty());
    m_answers->setDriver(dialog, [accept](QObject* shown) {
        shown->findChild<QLineEdit*>(QStringLiteral("editName"))->setText(QStringLiteral("Renamed module"));
        shown->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
            ->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
            ->click();
        return qobject_cast<QDialog*>(shown)->result();
    });
    // The key's node is used, but the value checked below is the name of the module: the designer
    // is opened for the push-button as a whole.
    QVERIFY(pressKey(treeName, nodes.first(), Qt::Key_Return, Qt::AltModifier));
    QCOMPARE(m_answers->dialogsRun, QStringList{dialog});
    QCOMPARE(project().isModified(), accept);
    QCOMPARE(module->getModuleName(), accept ? QStringLiteral("Renamed module") : before);
}

void TestMainWindowTreeWiring::pulseCounterNodeOpensItsDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

// The project's factory builds no pulse counter: one is hung under a master,
// and its module node opens the pulse counter dialog on it.
void TestMainWindowTreeWiring::pulseCounterNodeOpensItsDialog()
{
    // As the module is built by hand, the test also sets its name, so a cancelled row has a known
    // text to compare with.
    QFETCH(bool, accept);
    auto* master = dynamic_cast<MyBaseJervNgModule*>(project().getModuleListByModType(QBaseModuleDefs::XJERV02).value(0));
    QVERIFY(master);
    auto* module = new QPulseModule(0x3D000321, QVersionNumber(2));
    // The module joins the project first, gets its parent next, and only then are the trees drawn,
    // so that it appears below its master.
    project().addModule(module);
    module->assignNewParentModule(master);
    module->setModuleName(QStringLiteral("Meters"));
    if (!m_window->getTaskManager(master->getAbsoluteAdr()))
        QVERIFY(m_window->addComPorts(*master));
    m_window->drawTrees(0, 0);
    project().setModified(false);
    QTreeWidgetItem* node = nullptr;
    const char* treeName = nullptr;
    // Both loops test for a found node. Once the input tree has given one, the inner loop for the
    // output tree ends before its first step, so node and treeName keep belonging together.
    for (const char* name : {"inputTree", "outputTree"}) {
        for (QTreeWidgetItemIterator it(tree(name)); *it && !node; ++it) {
            const auto* data = (*it)->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
            QBaseModule* shown = nullptr;
            if (data && data->getNodeType() == QNodeData::NodeModule && data->getData(&shown) && shown == module) {
                node = *it;
                treeName = name;
            }
        }
    }
    QVERIFY(node);
    m_answers->setDriver(QStringLiteral("kipo01form"), [accept](QObject* shown) {
        shown->findChild<QLineEdit*>(QStringLiteral("editName"))->setText(QStringLiteral("Utility meters"));
        // Restricted to direct children, so that a box of the same name in a nested widget can't
        // be clicked by mistake.
        shown->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"), Qt::FindDirectChildrenOnly)
            ->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
            ->click();
        return qobject_cast<QDialog*>(shown)->result();
    });
    QVERIFY(pressKey(treeName, node, Qt::Key_Return, Qt::AltModifier));
    QCOMPARE(m_answers->dialogsRun, QStringList{"kipo01form"});
    QVERIFY(m_answers->asked.isEmpty());
    QCOMPARE(project().isModified(), accept);
    QCOMPARE(module->getModuleName(), accept ? QStringLiteral("Utility meters") : QStringLiteral("Meters"));
}

// The "Test mode" command of a Modbus interface node opens the Modbus test
// tool on the interface, its own line settings and slave address 0, through
// its master's task manager.
void TestMainWindowTreeWiring::modbusTestModeOpensTheTestDialog()
{
    // Creates a master and an interface of its own, so the line settings and the address shown by
    // the dialog are known in advance.
    auto* master = dynamic_cast<MyBaseJervNgModule*>(
        project().CreateModuleItem(QBaseModuleDefs::XJERV04, 0x777, QVersionNumber(2)));
    QVERIFY(master);
    auto* ramq02 = dynamic_cast<MyRamq02Module*>(
        project().CreateModuleItem(QBaseModuleDefs::XRAMQ02, 0x4321, QVersionNumber(1)));
    QVERIFY(ramq02);
    ramq02->assignNewParentModule(master);
    MyModbusSlaveSerialConfigItem serial;
    // Set explicitly and then looked for in the dialog, which shows that the tool takes over the
    // interface's own settings.
    serial.setBaudRate(38400);
    ramq02->getParam().setSerialCfg(serial);
    QVERIFY(m_window->addComPorts(*master));
    QStringList shown;
    // The driver notes the module name, the baud rate and the slave address as they appear when
    // the dialog opens, and returns Rejected without clicking anything. The values are read as
    // shown text, the way a user would see them.
    m_answers->setDriver(QStringLiteral("MyModbusTestDialog"), [&shown](QObject* dialog) {
        auto* widget = qobject_cast<QWidget*>(dialog);
        shown << widget->findChild<QLabel*>(QStringLiteral("lbModName"))->text()
              << widget->findChild<QComboBox*>(QStringLiteral("comboBoxBaudeRate"))->currentText()
              << QString::number(widget->findChild<QSpinBox*>(QStringLiteral("spinBoxSlaveId"))->value());
        return int(QDialog::Rejected);
    });
    QNodeData node(ramq02);
    m_window->getTreeCommands().modbusTestMode(&node);
    QCOMPARE(m_answers->dialogsRun, QStringList{"MyModbusTestDialog"});
    // The expected texts are the reference name built from the interface's address, then "38400"
    // as set above, then "0" for the slave address.
    QCOMPARE(shown, QStringList({QBaseModuleDefs::getRefNameWithAdr(ramq02->getAbsoluteAdr(), QVersionNumber()),
                                 "38400", "0"}));
    // Any other module opens nothing.
    QNodeData other(static_cast<QBaseModule*>(master));
    // The master is a module node too, but not a Modbus interface. The number of dialogs must stay
    // at the one from the first call.
    m_window->getTreeCommands().modbusTestMode(&other);
    QCOMPARE(m_answers->dialogsRun.size(), 1);
}

void TestMainWindowTreeWiring::modbusInterfaceOpensItsDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

// A Modbus interface's node opens its dialog with its master's task manager;
// OK writes the polling period and marks the project modified, Cancel leaves both.
void TestMainWindowTreeWiring::modbusInterfaceOpensItsDialog()
{
    // The master gets its ports before the dialog is opened, as the dialog works through that
    // master's task manager. The flag is cleared after all of this, right before the node is
    // looked up.
    QFETCH(bool, accept);
    auto* master = dynamic_cast<MyBaseJervNgModule*>(
        project().CreateModuleItem(QBaseModuleDefs::XJERV04, 0x778, QVersionNumber(2)));
    QVERIFY(master);
    auto* ramq02 = dynamic_cast<MyRamq02Module*>(
        project().CreateModuleItem(QBaseModuleDefs::XRAMQ02, 0x4322, QVersionNumber(1)));
    QVERIFY(ramq02);
    ramq02->assignNewParentModule(master);
    // Starts from a known value that differs from the one chosen in the dialog: OK must turn 10
    // into 50, and Cancel must leave 10.
    ramq02->getParam().setPollingPeriod10ms(10);
    QVERIFY(m_window->addComPorts(*master));
    m_window->drawTrees(0, 0);
    project().setModified(false);
    QTreeWidgetItem* item = nullptr;
    for (const char* name : {"outputTree", "inputTree"}) {
        for (QTreeWidgetItemIterator it(tree(name)); *it && !item; ++it) {
            const auto* node = (*it)->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
            QBaseModule* shown = nullptr;
            if (node && node->getNodeType() == QNodeData::NodeModule && node->getData(&shown) && shown == ramq02)
                item = *it;
        }
        if (item) {
            // Reached at most once: the break below leaves the loop after the first tree that
            // shows the interface, so the dialog is not opened a second time from the other tree.
            m_answers->setDriver(QStringLiteral("Ramq02Form"), [accept](QObject* dialog) {
                auto* poll = dialog->findChild<QComboBox*>(QStringLiteral("comboBoxPollSpeed"));
                // The entry is chosen by the value stored with it and not by its text, so the
                // wording of the list may change. If no entry carried 50, findData() would give
                // -1, the selection would be cleared, and the accepted row would fail.
                poll->setCurrentIndex(poll->findData(50));
                dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBoxOkCancel"))
                    ->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
                    ->click();
                return qobject_cast<QDialog*>(dialog)->result();
            });
            QVERIFY(pressKey(name, item, Qt::Key_Return, Qt::AltModifier));
            break;
        }
    }
    QVERIFY(item);
    QCOMPARE(m_answers->dialogsRun, QStringList{"Ramq02Form"});
    QCOMPARE(project().isModified(), accept);
    QCOMPARE(int(ramq02->getParamConst().getPollingPeriod10msConst()), accept ? 50 : 10);
}

// There is no cancelled row here: the two rows differ in the starting node, and both press OK.
void TestMainWindowTreeWiring::doorStationNodesOpenTheirDialog_data()
{
    QTest::addColumn<bool>("fromModule");
    QTest::newRow("module node") << true;
    QTest::newRow("button node") << false;
}

// A door-station module's node, and the node of one of its buttons, open the
// door-station dialog on the module; OK renames the module and marks the
// project modified.
void TestMainWindowTreeWiring::doorStationNodesOpenTheirDialog()
{
    QFETCH(bool, fromModule);
    // The sample project already contains the door station, so nothing has to be created or drawn
    // again.
    QBaseModule* module = project().getModuleListByModType(QBaseModuleDefs::ModuleType(245)).value(0);
    QVERIFY(module);
    project().setModified(false);
    m_answers->setDriver(QStringLiteral("MyDoorStationForm"), [](QObject* shown) {
        shown->findChild<QLineEdit*>(QStringLiteral("lineEditModuleName"))->setText(QStringLiteral("Front door"));
        // findChildren() is used because findChild() would stop at the first field with a given
        // name. All fields bearing either name are filled before OK is pressed.
        for (const char* name : {"lineEditUserName", "lineEditPassword"}) {
            for (QLineEdit* edit : shown->findChildren<QLineEdit*>(QLatin1String(name)))
                edit->setText(QStringLiteral("filled"));
        }
        shown->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        return qobject_cast<QDialog*>(shown)->result();
    });
    // Stays false if neither tree has a node for the button, so the check after the two branches
    // covers both a missing node and a key that was ignored.
    bool pressed = false;
    if (fromModule) {
        QTreeWidgetItem* item = outputModuleNode(module);
        QVERIFY(item);
        pressed = pressKey("outputTree", item, Qt::Key_Return, Qt::AltModifier);
    } else {
        QBaseIo* io = module->getIo(0);
        QVERIFY(io);
        // The button is looked for among the inputs first. The break keeps the dialog from being
        // opened again if the output tree shows it too.
        for (const char* name : {"inputTree", "outputTree"}) {
            const QList<QTreeWidgetItem*> nodes = tree(name)->findTreewidgetItemToUpdate(
                QNodeData::DataIo, {static_cast<long long>(reinterpret_cast<quintptr>(io))});
            if (!nodes.isEmpty()) {
                pressed = pressKey(name, nodes.first(), Qt::Key_Return, Qt::AltModifier);
                break;
            }
        }
    }
    QVERIFY(pressed);
    QCOMPARE(m_answers->dialogsRun, QStringList{"MyDoorStationForm"});
    QCOMPARE(m_answers->asked.size(), 0);
    QCOMPARE(module->getModuleName(), QStringLiteral("Front door"));
    QVERIFY(project().isModified());
}

void TestMainWindowTreeWiring::ledDriverModuleOpensItsDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

// The LED-driver module's node opens its dialog with the master's task
// manager and the project; OK writes the module's name and marks the project.
void TestMainWindowTreeWiring::ledDriverModuleOpensItsDialog()
{
    // Works like the test of the DALI module: an own module under a master with open ports, then
    // its node in the output tree. The difference is that the name field is a direct editName and
    // not part of an info widget.
    QFETCH(bool, accept);
    QBaseModule* module = project().CreateModuleItem(QBaseModuleDefs::XVEDALO01, 4324, QVersionNumber(2));
    QVERIFY(module);
    putUnderMaster(module);
    // Kept before the dialog runs, as the factory gives the module a name that the cancelled row
    // has to find unchanged.
    const QString name = module->getModuleName();
    m_window->drawTrees(0, 0);
    project().setModified(false);
    QTreeWidgetItem* item = outputModuleNode(module);
    QVERIFY(item);
    m_answers->setDriver(QStringLiteral("Xvedalo01Form"), [accept](QObject* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("editName"))->setText(QStringLiteral("Terrace drivers"));
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
            ->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
            ->click();
        return qobject_cast<QDialog*>(dialog)->result();
    });
    QVERIFY(pressKey("outputTree", item, Qt::Key_Return, Qt::AltModifier));
    QCOMPARE(m_answers->dialogsRun, QStringList{"Xvedalo01Form"});
    QCOMPARE(m_answers->asked.size(), 0);
    QCOMPARE(project().isModified(), accept);
    QCOMPARE(module->getModuleName(), accept ? QStringLiteral("Terrace drivers") : name);
}

// The thermostat push-button's module node builds its dialog without an
// I/O: the dialog closes at once, rejected, and nothing is marked modified.
// Its temperature I/O opens the dialog on the module; OK marks the project.
void TestMainWindowTreeWiring::thermostatModuleNodeClosesItsDialog()
{
    // Calls editNodeIo() with nodes built by hand, first for the module and then for an I/O, so
    // the two ways of opening the dialog can be compared without searching the trees.
    QBaseModule* module = project().getModuleListByModType(QBaseModuleDefs::ModuleType(102)).value(0);
    QVERIFY(module);
    // Starts with a value that is neither Accepted nor Rejected, so the comparison below fails if
    // the driver was not run at all.
    int result = -1;
    m_answers->setDriver(QStringLiteral("polutherm01form"), [&result](QObject* shown) {
        // Unlike the other drivers, this one really runs exec() and clicks nothing. It returns
        // because the dialog closes itself; a dialog that stayed open would block the test here.
        result = qobject_cast<QDialog*>(shown)->exec();
        return result;
    });
    // Must stand before the call that prints the warning. It keeps the message out of the log and
    // also makes the test fail if the warning doesn't appear, so the text has to match exactly.
    QTest::ignoreMessage(QtWarningMsg, "The thermostat push-button dialog must be associated with an I/O");
    QNodeData moduleNode(module);
    m_window->editNodeIo(&moduleNode);
    QCOMPARE(m_answers->dialogsRun, QStringList{"polutherm01form"});
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!project().isModified());

    // Replaces the first driver for the same dialog name. This time the dialog is expected to stay
    // usable, so the driver fills it in and presses OK.
    m_answers->setDriver(QStringLiteral("polutherm01form"), [](QObject* shown) {
        shown->findChild<QLineEdit*>(QStringLiteral("editName"))->setText(QStringLiteral("Thermostat"));
        shown->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        return qobject_cast<QDialog*>(shown)->result();
    });
    // With an I/O as its origin, the dialog has what it needs and edits the module the I/O belongs
    // to, whose name is compared below.
    QNodeData ioNode(module->getIo(0));
    m_window->editNodeIo(&ioNode);
    // The list keeps the rejected first run, so two entries are expected after the second.
    QCOMPARE(m_answers->dialogsRun.size(), 2);
    QCOMPARE(module->getModuleName(), QStringLiteral("Thermostat"));
    QVERIFY(project().isModified());
}

// The class with Q_OBJECT is defined in a source file, not in a header, so the generated moc code
// has to be included at the end, after the class. Without that include the test would not link.
AMBERVAULT_TEST_WIDGETS(TestMainWindowTreeWiring)
#include "tst_mainwindowtreewiring.moc"
