/*
 * Drives one real MainWindow over a filled project and checks how its input, output and room trees
 * keep their open and closed nodes, filter by room and follow the display options. Free helpers
 * find trees, items and the record each item carries, and a table lists the titles with their
 * first state. The window is built once and shared, while init redraws it before each test and
 * data row. A typical test changes an item or triggers an action, redraws, looks the item up again
 * and checks that the project does not count as modified.
 */
#include "app/mainwindow/mainwindow.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/qnodedata.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"

#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QAction>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace MainWindowExpandRig {

// Finds the tree by its object name; an unknown name gives null, which the tests dereference
// without a check.
MyTreeWidget* treeOf(MainWindow& window, const QString& name)
{
    return window.findChild<MyTreeWidget*>(name);
}

// Gives null for a null item and also for an item that carries no record, as an empty variant
// converts to a null pointer.
QNodeData* recordOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>() : nullptr;
}

// Walks depth first, parents before children, and includes items under closed parents because the
// iterator gets no filter flags.
QList<QTreeWidgetItem*> itemsOf(QTreeWidget* tree)
{
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        items.append(*it);
    return items;
}

// The first item of the type, one with children when there is one.
QTreeWidgetItem* findItem(QTreeWidget* tree, qint32 nodeType)
{
    // Keeps the first childless match as a fallback, returned only when no item of the type has
    // children.
    QTreeWidgetItem* found = nullptr;
    for (QTreeWidgetItem* item : itemsOf(tree)) {
        const QNodeData* record = recordOf(item);
        if (!record || record->getNodeType() != nodeType)
            continue;
        if (item->childCount() > 0)
            return item;
        if (!found)
            found = item;
    }
    return found;
}

// Finds an item again after a redraw. Records are compared by value, so the search does not depend
// on the old item pointer.
QTreeWidgetItem* findItemWithRecord(QTreeWidget* tree, const QNodeData& record)
{
    for (QTreeWidgetItem* item : itemsOf(tree)) {
        if (recordOf(item) && *recordOf(item) == record)
            return item;
    }
    return nullptr;
}

// The expansion flag of the record's object, whichever kind it is.
bool objectFlag(const QNodeData& record)
{
    QBaseModule* module = nullptr;
    QBaseIo* io = nullptr;
    QHorlObj* clock = nullptr;
    QPeriodicObj* periodic = nullptr;
    QMemoObj* memo = nullptr;
    QAmbGroupObj* atmosphere = nullptr;
    QZoneObj* zone = nullptr;
    if (record.getData(&module))
        return module->isExpand();
    if (record.getData(&clock))
        return clock->isExpand();
    if (record.getData(&periodic))
        return periodic->getExpand();
    if (record.getData(&memo))
        return memo->isExpand();
    if (record.getData(&atmosphere))
        return atmosphere->isExpand();
    if (record.getData(&zone))
        return zone->isExpand();
    if (record.getData(&io))
        return io->isExpand();
    return false;
}

// Worked out at each call, so it follows the config path in force at that moment. Call it only
// while the test roots are set.
QString settingsFile()
{
    return QDir(QIniSettings::getConfigPath()).filePath(QStringLiteral("qzorvcfg.ini"));
}

// The titles of every tree, with the tree that shows them and their first state.
struct Title
{
    // Object name of the tree, as treeOf expects it.
    const char* tree;
    MyTreeWidget::NodeType kind;
    // State expected at the first draw; expandUsefulNodes also uses it to put the titles back.
    bool expanded;
};
// The order matters: expandUsefulNodes collects the open titles in table order and compares them
// with a fixed list.
const Title everyTitle[] = {
    {"inputTree", MyTreeWidget::NodeTypeTitleClocks, true},
    {"inputTree", MyTreeWidget::NodeTypeTitleFollowers, false},
    {"inputTree", MyTreeWidget::NodeTypeTitleOnChange, false},
    {"inputTree", MyTreeWidget::NodeTypeTitlePeriodics, false},
    {"inputTree", MyTreeWidget::NodeTypeTitleRemoteControls, true},
    {"inputTree", MyTreeWidget::NodeTypeTitleTempSensors, true},
    {"inputTree", MyTreeWidget::NodeTypeTitleSensors, true},
    {"inputTree", MyTreeWidget::NodeTypeTitleInterfaceInputs, true},
    {"inputTree", MyTreeWidget::NodeTypeTitleInputs, true},
    {"outputTree", MyTreeWidget::NodeTypeTitleAtmospheres, false},
    {"outputTree", MyTreeWidget::NodeTypeTitleGroups, false},
    {"outputTree", MyTreeWidget::NodeTypeTitleFollowerGroups, false},
    {"outputTree", MyTreeWidget::NodeTypeTitleZones, false},
    {"outputTree", MyTreeWidget::NodeTypeTitleVariables, false},
    {"outputTree", MyTreeWidget::NodeTypeTitleSystemVariables, false},
    {"outputTree", MyTreeWidget::NodeTypeTitleNotifications, false},
    {"outputTree", MyTreeWidget::NodeTypeTitleLedIndicators, false},
    {"outputTree", MyTreeWidget::NodeTypeTitleInterfaceOutputs, true},
    {"outputTree", MyTreeWidget::NodeTypeTitleOutputs, true},
};

} // namespace MainWindowExpandRig

// Slots run in the order declared here. The title test expects the first states, so it has to stay
// ahead of expandAndCollapseAll, which leaves every parent node closed.
class TestMainWindowExpand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void titleStateSurvivesARedraw_data();
    void titleStateSurvivesARedraw();
    void expandUsefulNodes();
    void expandAndCollapseAll();
    void objectFlags_data();
    void objectFlags();
    void roomSelection();
    void unexpectedRoomTreeSelection();
    void displayToggles_data();
    void displayToggles();

private:
    // Valid only between initTestCase and cleanupTestCase, since the project is reached through
    // the window.
    MyObxManager& project() { return *m_window->getObxManager(); }
    MyTreeWidget* tree(const QString& name) { return MainWindowExpandRig::treeOf(*m_window, name); }

    // Declared before the window, so that on destruction the window goes first and the directory
    // it uses goes last.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowExpand::initTestCase()
{
    using namespace MainWindowExpandRig;
    // Resources linked in from a static library have to be registered by hand, and this must
    // happen before a window is built that may load them.
    Q_INIT_RESOURCE(ambervault);
    m_root = std::make_unique<QTemporaryDir>();
    // Set before the window exists, so that its construction already sees the temporary
    // directories. displayToggles later writes settings there.
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    m_window = std::make_unique<MainWindow>();
    // The project is reached through the window, so it can be filled only now; init then draws the
    // new objects.
    TestObxProject::addEverything(project(), true);
}

void TestMainWindowExpand::cleanupTestCase()
{
    using namespace MainWindowExpandRig;
    // The window goes while the test roots are still set, so anything it stores on closing lands
    // in the temporary directory, which is removed last.
    m_window.reset();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TestMainWindowExpand::init()
{
    using namespace MainWindowExpandRig;
    // Filter 0 shows the objects of all rooms. It is reset before drawing, so a filter left by an
    // earlier test does not thin out the trees.
    m_window->setRoomFilter(0);
    m_window->drawTrees(0, 0);
    m_window->drawHouseLayout();
    // Comes last, so that a later isModified check reports only what the test itself did.
    project().setModified(false);
}

void TestMainWindowExpand::titleStateSurvivesARedraw_data()
{
    using namespace MainWindowExpandRig;
    QTest::addColumn<QString>("tree");
    // The enum travels as an int because the type named in QFETCH must match the column type
    // exactly.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("expanded");
    for (const Title& title : everyTitle) {
        // A sensor drawn with a warning opens its title at every redraw.
        if (title.kind == MyTreeWidget::NodeTypeTitleTempSensors)
            continue;
        QTest::newRow(qPrintable(MyTreeWidget::getTitleText(title.kind)))
            << title.tree << int(title.kind) << title.expanded;
    }
}

void TestMainWindowExpand::titleStateSurvivesARedraw()
{
    using namespace MainWindowExpandRig;
    QFETCH(QString, tree);
    QFETCH(int, kind);
    QFETCH(bool, expanded);

    // Looks the title up at every call, because a redraw may replace the items. The local tree
    // hides the method of that name, hence this->.
    const auto title = [&] { return this->tree(tree)->findTitleItem(MyTreeWidget::NodeType(kind)); };
    QVERIFY(title());
    QCOMPARE(title()->isExpanded(), expanded);
    // Moves away from the first state, so a redraw that merely restored defaults would fail.
    // Clocks, for example, start open, are closed here and must still be closed after drawTrees.
    title()->setExpanded(!expanded);
    // Adding a variable redraws the trees.
    m_window->drawTrees(0, 0);
    QCOMPARE(title()->isExpanded(), !expanded);
    // Opening or closing a title is a matter of view and must not make the project ask to be
    // saved.
    QVERIFY(!project().isModified());
    // Puts the first state back for the tests that follow and checks the opposite direction as
    // well.
    title()->setExpanded(expanded);
    m_window->drawTrees(0, 0);
    QCOMPARE(title()->isExpanded(), expanded);
}

void TestMainWindowExpand::expandUsefulNodes()
{
    using namespace MainWindowExpandRig;
    // Everything starts closed, so each title found open afterwards was opened by the action.
    for (const Title& title : everyTitle)
        tree(title.tree)->findTitleItem(title.kind)->setExpanded(false);
    tree("roomTree")->collapseAll();

    m_window->findChild<QAction*>(QStringLiteral("actionExpand_useful_nodes"))->trigger();
    QStringList opened;
    for (const Title& title : everyTitle) {
        if (tree(title.tree)->findTitleItem(title.kind)->isExpanded())
            opened.append(MyTreeWidget::getTitleText(title.kind));
    }
    // Eleven of the nineteen titles, in table order. A new useful title needs an entry here at the
    // place it has in everyTitle.
    QCOMPARE(opened, QStringList({"Clocks", "Remote controlers", "Temperature sensors", "Sensors", "Inputs",
                                  "Atmospheres", "Groups", "Temperature zones", "Variables", "Interfaces Outputs",
                                  "Outputs"}));
    // Counts the nodes checked, so the loop cannot pass by finding nothing to check.
    int parents = 0;
    for (QTreeWidgetItem* item : itemsOf(tree("roomTree"))) {
        if (item->childCount() == 0)
            continue;
        ++parents;
        QVERIFY(item->isExpanded());
    }
    QVERIFY(parents > 1);
    // The other nodes keep their state: no module node was opened.
    QTreeWidgetItem* module = findItem(tree("outputTree"), QNodeData::NodeModule);
    QVERIFY(module);
    QVERIFY(!module->isExpanded());
    // And the everyTitle are drawn so after the next redraw.
    m_window->drawTrees(0, 0);
    // Variables start closed in the table, so finding them open here shows that the redraw kept
    // what the action did.
    QVERIFY(tree("outputTree")->findTitleItem(MyTreeWidget::NodeTypeTitleVariables)->isExpanded());
    for (const Title& title : everyTitle)
        tree(title.tree)->findTitleItem(title.kind)->setExpanded(title.expanded);
}

void TestMainWindowExpand::expandAndCollapseAll()
{
    using namespace MainWindowExpandRig;
    // True when every node with children, in all three trees, has the wanted state. Childless
    // nodes are skipped, as they have nothing to open.
    const auto parentsExpanded = [this](bool expanded) {
        for (const char* name : {"outputTree", "inputTree", "roomTree"}) {
            for (QTreeWidgetItem* item : itemsOf(tree(name))) {
                if (item->childCount() > 0 && item->isExpanded() != expanded)
                    return false;
            }
        }
        return true;
    };
    m_window->findChild<QAction*>(QStringLiteral("actionExpand_all_nodes"))->trigger();
    QVERIFY(parentsExpanded(true));
    m_window->findChild<QAction*>(QStringLiteral("actionCollapse_all_nodes"))->trigger();
    QVERIFY(parentsExpanded(false));
    QVERIFY(!project().isModified());
}

void TestMainWindowExpand::objectFlags_data()
{
    using namespace MainWindowExpandRig;
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("nodeType");
    // Tells whether opening the item must set the flag on its object. It is false for links,
    // outputs and variables, where objectFlag has to stay false even after the item was opened.
    QTest::addColumn<bool>("recorded");

    QTest::newRow("input tree: module") << "inputTree" << 2 << true;
    QTest::newRow("input tree: input") << "inputTree" << 3 << true;
    QTest::newRow("input tree: temperature sensor") << "inputTree" << 9 << true;
    QTest::newRow("input tree: on-change node") << "inputTree" << 26 << true;
    QTest::newRow("input tree: clock") << "inputTree" << 14 << true;
    QTest::newRow("input tree: periodic event") << "inputTree" << 19 << true;
    QTest::newRow("input tree: link") << "inputTree" << 15 << false;
    QTest::newRow("output tree: module") << "outputTree" << 2 << true;
    QTest::newRow("output tree: group") << "outputTree" << 5 << true;
    QTest::newRow("output tree: follower group") << "outputTree" << 6 << true;
    QTest::newRow("output tree: atmosphere") << "outputTree" << 12 << true;
    QTest::newRow("output tree: temperature zone") << "outputTree" << 20 << true;
    QTest::newRow("output tree: output") << "outputTree" << 4 << false;
    QTest::newRow("output tree: variable") << "outputTree" << 13 << false;
}

void TestMainWindowExpand::objectFlags()
{
    using namespace MainWindowExpandRig;
    QFETCH(QString, tree);
    QFETCH(int, nodeType);
    QFETCH(bool, recorded);

    QTreeWidgetItem* item = findItem(this->tree(tree), nodeType);
    // Only the follower group row may create its object; for other types a missing item fails the
    // check below.
    if (!item && nodeType == QNodeData::NodeFollowMemo) {
        // A follower group with one member, drawn for this row.
        QMemoObj* followers = project().createNewMemo(QMemoObj::MemoFollow);
        followers->addIo(project().getVariableList().first());
        // Creating the group is not what is tested, so its effect on the modified state is cleared
        // before the checks below.
        project().setModified(false);
        m_window->drawTrees(0, 0);
        item = findItem(this->tree(tree), nodeType);
    }
    QVERIFY(item);
    // A copy, because the record is still needed after the redraw, when the item it came from may
    // be gone.
    const QNodeData record = *recordOf(item);
    // Starts from closed, so that the opening below is a real change whatever state the item was
    // drawn in.
    item->setExpanded(false);
    QVERIFY(!objectFlag(record));

    item->setExpanded(true);
    QCOMPARE(objectFlag(record), recorded);
    QVERIFY(!project().isModified());
    m_window->drawTrees(0, 0);
    item = findItemWithRecord(this->tree(tree), record);
    QVERIFY(item);
    // The drawn state is compared only for items with children; for the others the object's flag
    // alone counts.
    if (item->childCount() > 0)
        QCOMPARE(item->isExpanded(), recorded);

    // The redraw may have left the item closed, as for rows with recorded false. Opening it first
    // makes the closing a real change.
    item->setExpanded(true);
    item->setExpanded(false);
    QVERIFY(!objectFlag(record));
    QVERIFY(!project().isModified());
}

void TestMainWindowExpand::roomSelection()
{
    using namespace MainWindowExpandRig;
    // Two rooms of different floors of the generated house (floors have no parent).
    const QList<MyRoomObject*> places = project().getHouseLayoutRef().getAllRoomFloorList();
    MyRoomObject* room = nullptr;
    MyRoomObject* otherRoom = nullptr;
    for (MyRoomObject* place : places) {
        // A parent id of -1 marks a floor, which is not a candidate.
        if (place->getParentId() == -1)
            continue;
        if (!room)
            room = place;
        else if (!otherRoom && place->getParentId() != room->getParentId())
            otherRoom = place;
    }
    // Needs a house with rooms on at least two floors; otherwise one of the pointers stays null
    // and the test stops here.
    QVERIFY(room && otherRoom);
    // One variable in each room, so a filter on the first room must show this one and hide the
    // other.
    auto* here = new QVarObj(project().getParamGlobal().getNextUniqueSerial());
    here->setIoName(QStringLiteral("here"));
    here->setRoomId(room->getRoomId());
    auto* there = new QVarObj(project().getParamGlobal().getNextUniqueSerial());
    there->setIoName(QStringLiteral("there"));
    there->setRoomId(otherRoom->getRoomId());
    project().getVariableList().append(here);
    project().getVariableList().append(there);
    m_window->drawHouseLayout();

    // The tree finds a variable by the address of its QBaseIo part. The cast to the base comes
    // before the conversion to a number, because a base part can have another address than the
    // whole object.
    const auto shown = [this](QVarObj* variable) {
        return tree("outputTree")->findTreewidgetItem(QNodeData::NodeVariable,
                                                      static_cast<long long>(reinterpret_cast<quintptr>(
                                                          static_cast<QBaseIo*>(variable)))) != nullptr;
    };
    MyTreeWidget* roomTree = tree("roomTree");
    QTreeWidgetItem* roomItem = nullptr;
    for (QTreeWidgetItem* item : itemsOf(roomTree)) {
        MyRoomObject* object = nullptr;
        // Matches by pointer, so the item stands for this very room object. Every item of the room
        // tree must carry a record here, as recordOf is dereferenced unchecked.
        if (recordOf(item)->getData(&object) && object == room)
            roomItem = item;
    }
    QVERIFY(roomItem);
    // Making the item current is what sets the filter and updates the output tree; the test calls
    // neither setRoomFilter nor drawTrees itself.
    roomTree->setCurrentItem(roomItem);
    QCOMPARE(m_window->getRoomFilter(), quint32(room->getRoomId()));
    QVERIFY(shown(here));
    QVERIFY(!shown(there));

    // Selecting the first top level item lifts the filter, so the variable hidden before must come
    // back.
    roomTree->setCurrentItem(roomTree->topLevelItem(0));
    QCOMPARE(recordOf(roomTree->topLevelItem(0))->getNodeType(), 30);
    QCOMPARE(m_window->getRoomFilter(), 0u);
    QVERIFY(shown(here));
    QVERIFY(shown(there));
    QVERIFY(!project().isModified());
}

void TestMainWindowExpand::unexpectedRoomTreeSelection()
{
    using namespace MainWindowExpandRig;
    MyTreeWidget* roomTree = tree("roomTree");
    // An arbitrary filter other than 0, so the check below can tell a kept filter from a cleared
    // one.
    m_window->setRoomFilter(7);
    // A group does not belong in the room tree, so this item has a valid record of a type the
    // selection does not handle.
    QTreeWidgetItem* memoItem = roomTree->addRootNode(
        new QNodeData(QNodeData::NodeMemo, project().getMemoList().first(), QNodeData::ExtraNone), QString(), false,
        false, false);
    // An item without any record, for which recordOf would give null.
    auto* bare = new QTreeWidgetItem(roomTree);

    // Must be announced before the selection that logs it. The test also fails if the message
    // never comes, so the exact wording is part of the check.
    QTest::ignoreMessage(QtDebugMsg, "bad type selected in roomTree 5");
    roomTree->setCurrentItem(memoItem);
    QTest::ignoreMessage(QtDebugMsg, "Error no QNodeData");
    roomTree->setCurrentItem(bare);
    QCOMPARE(m_window->getRoomFilter(), 7u);
    // Captures from here on, after the two expected messages, to show that clearing the selection
    // logs nothing.
    TestLog::Lines log;
    roomTree->setCurrentItem(nullptr);
    QCOMPARE(log.lines(), QStringList());
    // Deleting an item also takes it out of its tree.
    delete bare;
}

void TestMainWindowExpand::displayToggles_data()
{
    using namespace MainWindowExpandRig;
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("key");
    QTest::newRow("A-Z sorting of variables") << "actionSortVariables" << "display/sortVariables";
    QTest::newRow("A-Z sorting of groups") << "actionSortMemos" << "display/sortMemos";
    QTest::newRow("serial numbers in hexa") << "actionSerialHexa" << "display/serialHexa";
    QTest::newRow("local addresses") << "actionShowLocaleAddress" << "display/localeAddress";
}

void TestMainWindowExpand::displayToggles()
{
    using namespace MainWindowExpandRig;
    QFETCH(QString, action);
    QFETCH(QString, key);

    auto* toggle = m_window->findChild<QAction*>(action);
    QVERIFY(toggle && toggle->isCheckable());
    // The test works from either state: if the option is off, it must be stored as true, then as
    // false again at the end.
    const bool before = toggle->isChecked();
    QTreeWidgetItem* module = findItem(tree("outputTree"), QNodeData::NodeModule);
    // A mark on the item itself. A redraw builds new items without it, so its absence later proves
    // that the tree was drawn again.
    module->setData(0, Qt::UserRole + 40, true);
    const QString moduleText = module->text(0);

    // Always a change of state, which matters because setChecked signals nothing when the state
    // stays the same.
    toggle->setChecked(!before);
    // Stored at once.
    QSettings file(settingsFile(), QSettings::IniFormat);
    QCOMPARE(file.value(key).toBool(), !before);
    // Redrawn at once.
    module = findItem(tree("outputTree"), QNodeData::NodeModule);
    // Missing data reads as false, so a newly built item passes.
    QVERIFY(!module->data(0, Qt::UserRole + 40).toBool());
    // Only the hexadecimal option has to change the text of a module; for the others the redraw is
    // enough.
    if (action == QLatin1String("actionSerialHexa"))
        QVERIFY(module->text(0) != moduleText);

    // Read back at the next start.
    {
        // A second window in its own block, so it is gone before the option is switched back.
        MainWindow next;
        QCOMPARE(next.findChild<QAction*>(action)->isChecked(), !before);
    }
    // Restores the stored value as well as the action, so later rows and tests start from the same
    // settings.
    toggle->setChecked(before);
    QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value(key).toBool(), before);
}

// The moc include after this line is needed because a class with Q_OBJECT is defined in a source
// file, not in a header.
AMBERVAULT_TEST_WIDGETS(TestMainWindowExpand)
#include "tst_mainwindowexpand.moc"
