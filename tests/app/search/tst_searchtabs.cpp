/*
 * Drives a real main window through searches for inputs, outputs, modules, memos, scenes and link
 * actions, and checks the tabs that open, re-run and close as a result. Each test builds its own
 * window over a small project, starts a search by a direct call, an action or an emitted signal,
 * then reads the tab widget and the form inside it. Project changes reach the tabs through
 * setModified, so a test edits the project first and calls it afterwards. Settings live in a
 * temporary directory that is set up before the window exists and removed after the test. Other
 * tests follow the way back, from a search result or a jump action to the current item of a tree.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/search/mysearchform.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/qnodedata.h"
#include "core/io/qdmxio.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/qambscene.h"
#include "gui/trees/mytreewidget.h"

#include "app/search/searchtestproject.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace SearchTabsFixtures {

using SearchTestProject::Uses;

// The window's project with a master over the test modules, drawn.
struct Window
{
    // The initializers run in the order in which the members are declared: the window comes first
    // because uses needs its project and tabs is looked up among its children. Moving the fields
    // would break this.
    Window()
        : uses(*window.getObxManager())
        , tabs(window.findChild<QTabWidget*>(QStringLiteral("tabWidgetSearch")))
    {
        // Both modules are attached to the master before the trees are drawn, so the drawing works
        // from the complete hierarchy and the tests can look up items without drawing again.
        QBaseModule* master =
            uses.project.CreateModuleItem(QBaseModuleDefs::XJERV04, 1, QVersionNumber(2));
        uses.buttons->assignNewParentModule(master);
        uses.relays->assignNewParentModule(master);
        window.drawTrees(0, 0);
    }

    // An index without a tab gives null, because QTabWidget::widget returns null there and
    // qobject_cast passes it on. Check the tab count before using the result.
    MySearchForm* form(int index) const { return qobject_cast<MySearchForm*>(tabs->widget(index)); }
    // The lookup goes by object name and gives null when nothing matches. currentIn uses the
    // result unchecked, so its name must be that of an existing tree.
    MyTreeWidget* tree(const char* name) const { return window.findChild<MyTreeWidget*>(QLatin1String(name)); }
    QAction* action(const char* name) const { return window.findChild<QAction*>(QLatin1String(name)); }
    // The object of the current item of a tree; 0 when none.
    long long currentIn(const char* name) const
    {
        // The id stays 0 unless a current item's node overwrites it. Compare the result with idOf,
        // which turns an object's address into the same kind of number.
        long long id = 0;
        if (QTreeWidgetItem* item = tree(name)->currentItem())
            item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>()->getData(&id);
        return id;
    }

    // Being declared first, the window is also destroyed last, after uses, which was built on its
    // project.
    MainWindow window;
    Uses uses;
    // Found in the window by name and not deleted here.
    QTabWidget* tabs;
};

// The node is returned by value. Tests keep it in a local variable because searches and actions
// are given its address.
QNodeData outputNode(QBaseIo* io)
{
    return QNodeData(QNodeData::NodeOutput, io, QNodeData::ExtraNone);
}

// The number is the address as seen through the pointer type passed in. Under multiple
// inheritance, pointers to different bases of one object can differ, so pass the type whose
// address the node holds.
long long idOf(const void* object)
{
    return reinterpret_cast<long long>(object);
}

} // namespace SearchTabsFixtures

// Qt Test runs the private slots: initTestCase once, then init and cleanup around every test, and
// around every data row of a test that has them.
class TestSearchTabs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sameNodeTwiceGivesOneTab();
    void moduleOfANode_data();
    void moduleOfANode();
    void unhandledNodeOpensNoTab();
    void searchActionsReadTheirNode();
    void closingTheLastTabHidesTheTabs();
    void refusedMultiMasterOpensTheMaintainTab();
    void modificationRerunsAndClosesTabs();
    void removedDmxOutputClosesItsTab();
    void sceneHiddenByTheRoomFilterKeepsItsTab();
    void resultHiddenByTheRoomFilter();
    void resultsThatCannotBeSelected();
    void jumpEntries();
    void tagModeLogs();
    void tagButtonHelpMenu();
    void displaySwitchesAreStored();
    void treeKeysSearchTheItem();

private:
    // Replaced for each run, so settings stored by one test do not reach the next.
    std::unique_ptr<QTemporaryDir> m_root;
};

void TestSearchTabs::initTestCase()
{
    // Resources linked in from a static library are not registered by themselves. This has to run
    // before anything loads an icon or file from them.
    Q_INIT_RESOURCE(ambervault);
}

void TestSearchTabs::init()
{
    // The directory must exist and the roots must point into it before a test constructs its
    // window, which works with the settings from the start.
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
}

void TestSearchTabs::cleanup()
{
    // The roots are changed back before the directory is deleted, so the settings do not keep
    // paths to folders that are gone.
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TestSearchTabs::sameNodeTwiceGivesOneTab()
{
    using namespace SearchTabsFixtures;
    Window w;
    // isHidden reports the widget's own hidden state, whereas isVisible would also require the
    // window around it to be shown.
    QVERIFY(w.tabs->isHidden());
    QNodeData first = outputNode(w.uses.relay(0));
    QNodeData second = outputNode(w.uses.relay(1));
    w.window.showSearchWidgetForData(&first, false);
    w.window.showSearchWidgetForData(&second, false);
    QCOMPARE(w.tabs->count(), 2);
    QCOMPARE(w.tabs->currentIndex(), 1);
    QVERIFY(!w.tabs->isHidden());

    // This is a new node object with the same content as the first, so the match must go by
    // content, not by address. The current index moves from 1 back to 0 while the count stays 2.
    QNodeData again = outputNode(w.uses.relay(0));
    w.window.showSearchWidgetForData(&again, false);
    QCOMPARE(w.tabs->count(), 2);
    QCOMPARE(w.tabs->currentIndex(), 0);

    // The expected label is built with the window's current settings, as they affect how a node is
    // written.
    const QIniSettings& settings = w.window.getSettings();
    const QString text = first.getNodeText(settings.getSerialHexa(), settings.getShowLocaleAddress(), false);
    QCOMPARE(w.tabs->tabText(0), text);
    QCOMPARE(w.tabs->tabToolTip(0), text);
    QVERIFY(!w.tabs->tabIcon(0).isNull());
    MySearchForm* form = w.form(0);
    // As a tab, the form is embedded: its OK box is hidden and it is not a window of its own.
    QVERIFY(form->findChild<QWidget*>(QStringLiteral("buttonBoxOk"))->isHidden());
    QVERIFY(!form->isWindow());
    // The form has an equal node at another address, so it does not depend on the caller's node
    // staying alive.
    QVERIFY(*form->getNodeData() == first);
    QVERIFY(form->getNodeData() != &first);
}

void TestSearchTabs::moduleOfANode_data()
{
    // The two rows start from an input and from its module. Both must lead to the same search.
    QTest::addColumn<bool>("fromModuleNode");
    QTest::newRow("input") << false;
    QTest::newRow("module node") << true;
}

void TestSearchTabs::moduleOfANode()
{
    using namespace SearchTabsFixtures;
    QFETCH(bool, fromModuleNode);
    Window w;
    QNodeData input(QNodeData::NodeInput, w.uses.button(1), QNodeData::ExtraNone);
    QNodeData module(static_cast<QBaseModule*>(w.uses.buttons));
    // With true, the search is for the module of the given node. A module node passed this way
    // still gives that module itself.
    w.window.showSearchWidgetForData(fromModuleNode ? &module : &input, true);
    QCOMPARE(w.tabs->count(), 1);
    QBaseModule* searched = nullptr;
    QVERIFY(w.form(0)->getNodeData()->getData(&searched));
    // QCOMPARE wants both sides to have the same type, hence the cast to the base pointer here and
    // to qint32 for the node type below.
    QCOMPARE(searched, static_cast<QBaseModule*>(w.uses.buttons));
    QCOMPARE(w.form(0)->getNodeData()->getNodeType(), qint32(QNodeData::NodeModule));
    // Either way the module's one tab is re-selected.
    w.window.showSearchWidgetForData(&module, false);
    // The flag turns the input into its module before the tabs are compared. With false, the input
    // would be a different node and would get its own tab.
    w.window.showSearchWidgetForData(&input, true);
    QCOMPARE(w.tabs->count(), 1);
}

void TestSearchTabs::unhandledNodeOpensNoTab()
{
    using namespace SearchTabsFixtures;
    Window w;
    QNodeData clock(w.uses.clock);
    // The expectation must be registered before the call, and the test fails if the message does
    // not appear. The type number is taken from the node, so it need not be repeated here.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Node Error: Not Handled %1").arg(clock.getNodeType())));
    w.window.showSearchWidgetForData(&clock, false);
    w.window.showSearchWidgetForData(nullptr, false);
    QCOMPARE(w.tabs->count(), 0);
    QVERIFY(w.tabs->isHidden());
    // The refused form goes with the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A form waiting for deferred deletion is still a child of the window. Without sending those
    // events first, this list would still contain it.
    QVERIFY(w.window.findChildren<MySearchForm*>().isEmpty());
}

void TestSearchTabs::searchActionsReadTheirNode()
{
    using namespace SearchTabsFixtures;
    Window w;
    QNodeData input(QNodeData::NodeInput, w.uses.button(0), QNodeData::ExtraNone);
    QAction search;
    // The action carries only a pointer to the node, so the node must outlive the triggers below.
    search.setData(QVariant::fromValue(&input));
    QAction searchModule;
    searchModule.setData(QVariant::fromValue(&input));
    QAction wrongData;
    wrongData.setData(QStringLiteral("not a node"));
    // The slots take no argument and find the node through the action that sent the signal, so a
    // real connection is needed.
    QObject::connect(&search, &QAction::triggered, &w.window, &MainWindow::cb_searchNode);
    QObject::connect(&searchModule, &QAction::triggered, &w.window, &MainWindow::cb_searchNodeModule);
    QObject::connect(&wrongData, &QAction::triggered, &w.window, &MainWindow::cb_searchNode);

    // Neither call gives a node: the first action holds a string, and the direct call has no
    // sending action at all. Both must leave the tabs empty.
    wrongData.trigger();
    w.window.cb_searchNode();
    QCOMPARE(w.tabs->count(), 0);
    search.trigger();
    searchModule.trigger();
    QCOMPARE(w.tabs->count(), 2);
    // The same input gives two tabs, in the order of the triggers: the input itself at 0, its
    // module at 1.
    QCOMPARE(w.form(0)->getNodeData()->getNodeType(), qint32(QNodeData::NodeInput));
    QCOMPARE(w.form(1)->getNodeData()->getNodeType(), qint32(QNodeData::NodeModule));
}

void TestSearchTabs::closingTheLastTabHidesTheTabs()
{
    using namespace SearchTabsFixtures;
    Window w;
    auto* column = w.window.findChild<QSplitter*>(QStringLiteral("splitSearch"));
    // Without handles, the three section sizes add up to the full height of 1000, which keeps the
    // ratio check below simple.
    column->setHandleWidth(0);
    column->setGeometry(0, 0, 300, 1000);
    QNodeData node = outputNode(w.uses.relay(0));
    w.window.showSearchWidgetForData(&node, false);
    // The QPointer becomes null when the form is destroyed, so it can be tested after the tab has
    // gone.
    QPointer<MySearchForm> form = w.form(0);

    // A direct call has no sender, so the slot cannot tell which tab widget is meant. It logs this
    // and leaves the tab open.
    QTest::ignoreMessage(QtDebugMsg, "Error: Sender is not a QTabWidget");
    w.window.on_tabWidgetSearch_tabCloseRequested(0);
    QCOMPARE(w.tabs->count(), 1);

    // Emitted by the tab widget, the signal gives the slot its sender. The form must be gone when
    // emit returns, as no events are processed before the check.
    emit w.tabs->tabCloseRequested(0);
    QCOMPARE(w.tabs->count(), 0);
    QVERIFY(w.tabs->isHidden());
    QVERIFY(form.isNull());

    // The next search shows the tabs and shares the column 0 : 40 : 60 again.
    column->setSizes({100, 800, 100});
    w.window.showSearchWidgetForData(&node, false);
    QVERIFY(!w.tabs->isHidden());
    const QList<int> sizes = column->sizes();
    // The masters list keeps at least its minimum (room for three masters).
    QVERIFY(sizes.at(0) >= column->widget(0)->minimumSizeHint().height());
    QVERIFY(sizes.at(0) < sizes.at(1));
    // Compares the two lower sections crosswise to avoid fractions. Sizes 360 and 540 give 21600 -
    // 21600 = 0; moving one pixel to 361 and 539 gives 21660 - 21560 = 100, so one pixel of
    // rounding is accepted.
    QVERIFY(qAbs(sizes.at(1) * 60 - sizes.at(2) * 40) <= 100);
}

void TestSearchTabs::refusedMultiMasterOpensTheMaintainTab()
{
    using namespace SearchTabsFixtures;
    Window w;
    // This maintain link is what makes the window refuse multi-master mode, and it must be the
    // only result of the search that follows.
    QBaseLink* maintain = w.uses.link(w.uses.button(0), w.uses.relay(0), QBaseLinkDefs::CMDMAINT);
    QVERIFY(maintain);
    TestUserQuestion answers({MyUserQuestion::Ok});
    // Installed before the trigger, so the question raised by the refusal is answered with Ok from
    // the list.
    answers.install();
    w.action("actionMulti_Master")->trigger();
    // A refusal has to take back the check mark that the trigger had just set.
    QVERIFY(!w.action("actionMulti_Master")->isChecked());
    QCOMPARE(w.tabs->count(), 1);
    // This tab stands for a link action instead of a node, so its title is the action's generic
    // text and the form reports the action.
    QCOMPARE(w.tabs->tabText(0), QBaseLinkDefs::getActionTextGeneric(QBaseLinkDefs::CMDMAINT));
    QCOMPARE(w.form(0)->getLinkAction(), QBaseLinkDefs::CMDMAINT);
    QCOMPARE(w.form(0)->getResults().getLinks(), QList<QBaseLink*>({maintain}));

    // A second refusal re-selects the same tab; a change re-runs it.
    w.action("actionMulti_Master")->trigger();
    QCOMPARE(w.tabs->count(), 1);
    QBaseLink* another = w.uses.link(w.uses.clock, w.uses.relay(1), QBaseLinkDefs::CMDMAINT);
    // The results are read straight after this call, so the re-run must be finished when
    // setModified returns. The list comparison also fixes the order, with the older link first.
    w.uses.project.setModified(true);
    QCOMPARE(w.form(0)->getResults().getLinks(), QList<QBaseLink*>({maintain, another}));
}

void TestSearchTabs::modificationRerunsAndClosesTabs()
{
    using namespace SearchTabsFixtures;
    Window w;
    QNodeData output = outputNode(w.uses.relay(0));
    QNodeData module(static_cast<QBaseModule*>(w.uses.relays));
    QMemoObj* memo = w.uses.memoOf(w.uses.button(1));
    QNodeData group(memo);
    w.window.showSearchWidgetForData(&module, false);
    w.window.showSearchWidgetForData(&group, false);
    w.window.showSearchWidgetForData(&output, false);
    QCOMPARE(w.tabs->count(), 3);
    // The relay starts without links, so the link found later can only come from the re-run.
    QVERIFY(w.form(2)->getResults().getLinks().isEmpty());

    // An edited link shows at the next modification.
    QBaseLink* link = w.uses.link(w.uses.clock, w.uses.relay(0));
    w.uses.project.setModified(true);
    QCOMPARE(w.form(2)->getResults().getLinks(), QList<QBaseLink*>({link}));

    // A deleted module and memo take their tabs with them.
    QVERIFY(w.uses.clock->deleteLink(link));
    QPointer<MySearchForm> moduleForm = w.form(0);
    // takeModule hands the module over to the caller, who deletes it. The searched relay belongs
    // to this module, so the output's tab has to close as well, which is why no tab is left of the
    // three.
    delete w.uses.project.takeModule(w.uses.relays);
    // The memo is taken out of the project's list before it is deleted, so the list has no
    // dangling pointer when setModified makes the tabs look at the project again.
    w.uses.project.getMemoList().removeOne(memo);
    delete memo;
    w.uses.project.setModified(true);
    QCOMPARE(w.tabs->count(), 0);
    QVERIFY(moduleForm.isNull());
    QVERIFY(w.tabs->isHidden());
}

void TestSearchTabs::removedDmxOutputClosesItsTab()
{
    using namespace SearchTabsFixtures;
    Window w;
    auto* dmx = new QDmxModule(SearchTestProject::moduleAddress(QBaseModuleDefs::XLUXA01, 0x40), QVersionNumber(2));
    w.uses.project.addModule(dmx);
    // Two outputs of one module are searched, so a check that the module still exists is not
    // enough to decide which tab may stay.
    auto* kept = new QDmxIo(dmx, 0);
    auto* removed = new QDmxIo(dmx, 1);
    dmx->appendIo(kept);
    dmx->appendIo(removed);
    QNodeData keptNode(kept);
    QNodeData removedNode(removed);
    w.window.showSearchWidgetForData(&keptNode, false);
    w.window.showSearchWidgetForData(&removedNode, false);
    QCOMPARE(w.tabs->count(), 2);

    // The module stays; only the removed output's tab goes, its I/O never read again.
    QVERIFY(dmx->removeIo(removed));
    w.uses.project.setModified(true);
    QCOMPARE(w.tabs->count(), 1);
    // Equality goes by content, so this shows that the remaining tab is the one for the kept
    // output.
    QVERIFY(*w.form(0)->getNodeData() == keptNode);
}

void TestSearchTabs::sceneHiddenByTheRoomFilterKeepsItsTab()
{
    using namespace SearchTabsFixtures;
    Window w;
    MyRoomObject* kitchen = w.uses.room(QStringLiteral("Kitchen"));
    MyRoomObject* garage = w.uses.room(QStringLiteral("Garage"));
    auto* atmosphere = new QAmbGroupObj();
    w.uses.project.getAmbGroupList().append(atmosphere);
    QAmbScene* scene = atmosphere->createZv2AmbianceScene();
    // The scene is placed in the kitchen so that a filter on the garage leaves it out of the tree.
    scene->setRoomId(kitchen->getRoomId());
    QNodeData node(scene);
    w.window.showSearchWidgetForData(&node, false);
    QCOMPARE(w.tabs->count(), 1);

    w.window.setRoomFilter(quint32(garage->getRoomId()));
    w.window.drawTrees(0, 0);
    // Makes sure the scene has no tree item at this point. The tab must therefore be kept because
    // the scene is still in the project, not because the tree shows it.
    QVERIFY(!w.tree("outputTree")->findItemWithQNodeData(&node));
    w.uses.project.setModified(true);
    QCOMPARE(w.tabs->count(), 1);

    // Now the atmosphere really leaves the project and its scene goes with it. The same
    // setModified call that kept the tab above must close it here.
    w.uses.project.getAmbGroupList().removeOne(atmosphere);
    delete atmosphere;
    w.uses.project.setModified(true);
    QCOMPARE(w.tabs->count(), 0);
}

void TestSearchTabs::resultHiddenByTheRoomFilter()
{
    using namespace SearchTabsFixtures;
    Window w;
    MyRoomObject* kitchen = w.uses.room(QStringLiteral("Kitchen"));
    MyRoomObject* garage = w.uses.room(QStringLiteral("Garage"));
    w.uses.relay(0)->setRoomId(kitchen->getRoomId());
    w.window.drawHouseLayout();
    w.window.setRoomFilter(quint32(garage->getRoomId()));
    w.window.drawTrees(0, 0);
    QNodeData target = outputNode(w.uses.relay(0));
    long long id = 0;
    QVERIFY(target.getData(&id));
    // Confirms the starting point: the relay is filtered out, so selecting it later requires the
    // filter to change.
    QVERIFY(!w.tree("outputTree")->findTreewidgetItem(QNodeData::NodeOutput, id));
    // Gives the input tree a current item, so the last check can show that selecting an output
    // clears it.
    w.tree("inputTree")->setCurrentItem(w.tree("inputTree")->topLevelItem(0));

    // Selected through a search result, as a click on it would.
    QBaseLink* link = w.uses.link(w.uses.button(0), w.uses.relay(0));
    QVERIFY(link);
    w.window.showSearchWidgetForData(&target, false);
    // The result is one level down, as the first child of the first top-level item.
    QTreeWidgetItem* searched = w.form(0)->findChild<MyTreeWidget*>(QStringLiteral("treeWidget"))->topLevelItem(0)->child(0);
    emit w.form(0)->findChild<MyTreeWidget*>(QStringLiteral("treeWidget"))->itemClicked(searched, 0);

    // The filter returns to 0 and the room tree to its first item, because the relay could not be
    // shown while the garage was selected.
    QCOMPARE(w.window.getRoomFilter(), 0u);
    QCOMPARE(w.tree("roomTree")->currentItem(), w.tree("roomTree")->topLevelItem(0));
    QCOMPARE(w.currentIn("outputTree"), idOf(w.uses.relay(0)));
    QCOMPARE(w.tree("inputTree")->currentItem(), nullptr);
}

void TestSearchTabs::resultsThatCannotBeSelected()
{
    using namespace SearchTabsFixtures;
    Window w;
    // This module is never added to the project, so its nodes are valid but have no item in the
    // trees.
    QMireModule outside(SearchTestProject::moduleAddress(6, 0x77), QVersionNumber(3));
    QNodeData missingOutput = outputNode(outside.getIo(0));
    QNodeData missingInput(QNodeData::NodeInput, outside.getIo(1), QNodeData::ExtraNone);
    QNodeData clock(w.uses.clock);
    QNodeData empty;

    QTest::ignoreMessage(QtWarningMsg, "Unable to find the search result in outputTree !");
    w.window.cb_highlightItemInTree(&missingOutput);
    QTest::ignoreMessage(QtWarningMsg, "Unable to find the search result in inputTree !");
    w.window.cb_highlightItemInTree(&missingInput);
    // The whole text is matched, so it has to be changed together with the message in the window.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Error Qnode net handeled %1").arg(clock.getNodeType())));
    w.window.cb_highlightItemInTree(&clock);
    // An empty node and a null pointer are accepted and must leave both trees without a current
    // item.
    w.window.cb_highlightItemInTree(&empty);
    w.window.cb_highlightItemInTree(nullptr);
    QCOMPARE(w.tree("outputTree")->currentItem(), nullptr);
    QCOMPARE(w.tree("inputTree")->currentItem(), nullptr);
}

void TestSearchTabs::jumpEntries()
{
    using namespace SearchTabsFixtures;
    Window w;
    QNodeData button(QNodeData::NodeInput, w.uses.button(1), QNodeData::ExtraNone);
    QAction jump;
    jump.setData(QVariant::fromValue(&button));
    QAction notANode;
    notANode.setData(42);
    QObject::connect(&jump, &QAction::triggered, &w.window, &MainWindow::cb_action_jumpToNode);
    QObject::connect(&notANode, &QAction::triggered, &w.window, &MainWindow::cb_action_jumpToNode);
    // Sets a current item in the other tree, so the final check can show that a jump to an input
    // clears the output tree.
    w.tree("outputTree")->setCurrentItem(w.tree("outputTree")->topLevelItem(0));

    // Triggered first, while the input tree still has no current item: the number 42 is not a node
    // pointer, so nothing may be selected.
    notANode.trigger();
    QCOMPARE(w.tree("inputTree")->currentItem(), nullptr);
    jump.trigger();
    QCOMPARE(w.currentIn("inputTree"), idOf(w.uses.button(1)));
    QCOMPARE(w.tree("outputTree")->currentItem(), nullptr);
}

void TestSearchTabs::tagModeLogs()
{
    using namespace SearchTabsFixtures;
    Window w;
    QAction* tag = w.action("actionTag_triggered_inputs");
    QTest::ignoreMessage(QtInfoMsg, "Tag triggered is now true");
    tag->setChecked(true);
    QTest::ignoreMessage(QtInfoMsg, "Tag triggered is now false");
    // This message belongs to the toolbar button further down, not to the next line. Unchecking
    // the action logs false, and checking the button then logs true through the action.
    QTest::ignoreMessage(QtInfoMsg, "Tag triggered is now true");
    tag->setChecked(false);
    // The toolbar button mirrors the action.
    w.window.findChild<QToolButton*>(QStringLiteral("tbHoldLastAction"))->setChecked(true);
    QVERIFY(tag->isChecked());
    // Resetting the tags is offered beside the tag mode.
    QVERIFY(w.action("actionReset_tag_on_triggered_inputs")->isVisible());
}

void TestSearchTabs::tagButtonHelpMenu()
{
    using namespace SearchTabsFixtures;
    Window w;
    auto* hold = w.window.findChild<QToolButton*>(QStringLiteral("tbHoldLastAction"));
    QCOMPARE(hold->contextMenuPolicy(), Qt::CustomContextMenu);
    // Stands in for a right click, which makes the button emit this signal under the custom
    // policy. The menu must open without blocking, or the lines below would not run until it was
    // closed.
    emit hold->customContextMenuRequested(QPoint(2, 3));
    auto* menu = w.window.findChild<QMenu*>(QStringLiteral("menuTagHelp"));
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    QAction* help = menu->actions().first();
    QCOMPARE(help->text(), QStringLiteral("Help"));
    QCOMPARE(help->data(), QVariant(1));
    QVERIFY(help->isIconVisibleInMenu());
    QVERIFY(!help->icon().isNull());
    // Without the documents a box names the missing one.
    TestUserQuestion answers;
    // Must be installed before the help entry is triggered, so the box is recorded in asked
    // instead of being shown.
    answers.install();
    help->trigger();
    // Triggering an action from code does not close its menu as a click would.
    menu->close();
    QCOMPARE(answers.asked.size(), 1);
    QVERIFY2(answers.asked.first().text.contains(QStringLiteral("is missing")), qPrintable(answers.asked.first().text));
}

void TestSearchTabs::displaySwitchesAreStored()
{
    using namespace SearchTabsFixtures;
    Window w;
    QAction* highlight = w.action("actionHighlight_triggered_inputs");
    QAction* exclude = w.action("actionExclude_movement_detector");
    // Inverting the present state guarantees a change, and so a signal, whatever the defaults are.
    highlight->setChecked(!highlight->isChecked());
    exclude->setChecked(!exclude->isChecked());
    QCOMPARE(w.window.getSettings().getHighlightInput(), highlight->isChecked());
    QCOMPARE(w.window.getSettings().getExcludeDetector(), exclude->isChecked());
    // A second settings object is created while the window is still open, so the switches must
    // have been stored at once and not just kept in the window's own object.
    QIniSettings reread;
    QCOMPARE(reread.getHighlightInput(), highlight->isChecked());
    QCOMPARE(reread.getExcludeDetector(), exclude->isChecked());
}

void TestSearchTabs::treeKeysSearchTheItem()
{
    using namespace SearchTabsFixtures;
    Window w;
    long long id = idOf(w.uses.relay(0));
    QTreeWidgetItem* item = w.tree("outputTree")->findTreewidgetItem(QNodeData::NodeOutput, id);
    QVERIFY(item);
    // An item without node data. Like a null item, it must be refused with false and open no tab.
    QTreeWidgetItem bare;
    QVERIFY(!w.window.searchItemNode(nullptr, false));
    QVERIFY(!w.window.searchItemNode(&bare, true));
    QCOMPARE(w.tabs->count(), 0);
    // One item gives two searches: false looks for the relay itself, true for its module, which is
    // the second tab.
    QVERIFY(w.window.searchItemNode(item, false));
    QVERIFY(w.window.searchItemNode(item, true));
    QCOMPARE(w.tabs->count(), 2);
    QCOMPARE(w.form(1)->getNodeData()->getNodeType(), qint32(QNodeData::NodeModule));
}

// The Q_OBJECT class is defined in this source file, so the generated moc code has to be included
// after it, or its meta-object would be missing at link time.
AMBERVAULT_TEST_WIDGETS(TestSearchTabs)
#include "tst_searchtabs.moc"
