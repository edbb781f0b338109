/*
 * Checks the tree widget's title texts and icons, its index from object addresses to tree items,
 * and the finders that read that index or walk the items. Most index tests build the shared set of
 * modules, relays, groups and links, add nodes for them with addRootNode() and addChildNode(), and
 * then ask which items must be refreshed when one object changes. Items leave through the tree's
 * own delete methods, after which the index may no longer return them. In each test the objects
 * are declared before the tree, so they outlive the records that refer to them.
 */
#include "core/foundation/qnodedata.h"
#include "core/io/myabstractobject.h"
#include "core/io/qtempio.h"
#include "core/links/qregulationlink.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "gui/trees/mytreewidget.h"
#include "gui/trees/treetestsupport.h"
#include "support/testlinks.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testmodules.h"

#include <QtTest>

#include <memory>

using TreeItems = QList<QTreeWidgetItem*>;

namespace TestMyTreeWidgetRig {



// A relay module with three relays, a group of the first two, a variable, and
// a link towards each kind of output the index follows.
struct Objects
{
    // The relays are built with a raw pointer to this module, so it must stay the first member:
    // members are built in this order and destroyed in reverse, which keeps the module alive until
    // the relays are gone.
    std::unique_ptr<QBaseModule> module = TestModules::dummyModule(6, 0x31);
    std::unique_ptr<QBaseIo> relay1 = TestLinks::ioOfType(QBaseIoDefs::TypeTorIo, module.get(), 0);
    std::unique_ptr<QBaseIo> relay2 = TestLinks::ioOfType(QBaseIoDefs::TypeTorIo, module.get(), 1);
    std::unique_ptr<QBaseIo> relay3 = TestLinks::ioOfType(QBaseIoDefs::TypeTorIo, module.get(), 2);
    QMemoObj group{QMemoObj::MemoMixed};
    QMemoObj emptyGroup{QMemoObj::MemoMixed};
    QVarObj variable{1u};
    TestOutputLink linkToRelay;
    TestOutputLink linkToVariable;
    TestOutputLink linkToGroup;

    Objects()
    {
        // relay1 must go in first. A group node is found under its first member, so swapping these
        // two calls would change the lists expected by oneObjectShownThreeWaysNewestFirst() and
        // itemsToUpdate().
        group.addIo(relay1.get());
        group.addIo(relay2.get());
        // Each link gets a single output, of a different kind from the others, so a link that
        // turns up in a result can be traced to one way of following an output.
        linkToRelay.outIo = relay1.get();
        linkToVariable.variable = &variable;
        linkToGroup.memo = &group;
    }
};

} // namespace TestMyTreeWidgetRig

using namespace TestMyTreeWidgetRig;
using namespace TreeTestSupport;

// Each private slot is a test of its own, except those ending in _data, which fill the table for
// the slot with the rest of the name. QFETCH looks a column up by name, so names and types must
// agree between the two.
class TestMyTreeWidget : public QObject
{
    Q_OBJECT

private slots:
    void newWidget();
    void titles_data();
    void titles();
    void ioCategories_data();
    void ioCategories();
    void everyIconNameIsAResource();
    void titleRecordsAreFoundButNotIndexed();
    void oneObjectShownThreeWaysNewestFirst();
    void linkIndexedUnderItsOutputVariableUntilItsParentIsEmptied();
    void deletingAGroupNodeReleasesItsMembers();
    void deleteItemLeavesTheOtherItemsIndexed();
    void deleteNothingAndEmptyTree();
    void deleteAllEmptiesTheIndex();
    void walkingFindersOrder();
    void recordFinders();
    void itemsToUpdate_data();
    void itemsToUpdate();
    void itemsToUpdateOfAFollower();
    void itemsToUpdateWithAnUnhandledKind_data();
    void itemsToUpdateWithAnUnhandledKind();
};

void TestMyTreeWidget::newWidget()
{
    MyTreeWidget tree;
    QVERIFY(tree.acceptDrops());
    QVERIFY(tree.dragEnabled());
    QVERIFY(tree.showDropIndicator());
    QCOMPARE(tree.selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(tree.isMultiSelectionDragAllowed());
    QVERIFY(!tree.isEmitMousePressEventAllowed());
    QVERIFY(!tree.isUseLegacyToolTip());
    QVERIFY(!tree.isDouleClickEventAllowed());
    // The getter gives back the flag that was last passed in: true after a call with true, false
    // after one with false.
    tree.blockDouleClickEvent(true);
    QVERIFY(tree.isDouleClickEventAllowed());
    tree.blockDouleClickEvent(false);
    QVERIFY(!tree.isDouleClickEventAllowed());
}

// The row names start with the number of the node type. An empty text does not imply the default
// icon: 35, 37 and 38 have an icon of their own but no title, while 0, 19 and 44 have neither and
// fall back to DefaultIco.
void TestMyTreeWidget::titles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::newRow("3") << 3 << "" << ":/Icons/OutputIco";
    QTest::newRow("9") << 9 << "" << ":/Icons/SceneIco";
    QTest::newRow("19 no title") << 19 << "" << ":/Icons/DefaultIco";
    QTest::newRow("20") << 20 << "Inputs" << ":/Icons/InputIco";
    QTest::newRow("21") << 21 << "Outputs" << ":/Icons/OutputIco";
    QTest::newRow("22") << 22 << "Groups" << ":/Icons/MemoOffIco";
    QTest::newRow("23") << 23 << "Variables" << ":/Icons/VarIcoOn";
    QTest::newRow("24") << 24 << "Clocks" << ":/Icons/HorlIco";
    QTest::newRow("25") << 25 << "Atmospheres" << ":/Icons/AmbIco";
    QTest::newRow("26") << 26 << "Temperature sensors" << ":/Icons/TempSensorTitleIco";
    QTest::newRow("27") << 27 << "Remote controlers" << ":/Icons/IrIcoOff";
    QTest::newRow("28") << 28 << "Periodic events" << ":/Icons/PeriodicIco";
    QTest::newRow("29") << 29 << "Temperature zones" << ":/Icons/ZoneIcoMenu";
    QTest::newRow("30") << 30 << "LED indicators" << ":/Icons/LedTitleIco";
    QTest::newRow("31") << 31 << "Sensors" << ":/Icons/SensorTitleIco";
    QTest::newRow("32") << 32 << "Interfaces Outputs" << ":/Icons/InterfaceTitleIco";
    QTest::newRow("33") << 33 << "Followers" << ":/Icons/FollowerIco";
    QTest::newRow("34") << 34 << "On-change events" << ":/Icons/OnChangeIco";
    QTest::newRow("35") << 35 << "" << ":/Icons/ConditionIco";
    QTest::newRow("36") << 36 << "System variables" << ":/Icons/VarSysIco";
    QTest::newRow("37") << 37 << "" << ":/Icons/MaisonIco";
    QTest::newRow("38") << 38 << "" << ":/Icons/PieceIco";
    QTest::newRow("39") << 39 << "Groups for followers" << ":/Icons/FollowerIco";
    QTest::newRow("40") << 40 << "Dimmers" << ":/Icons/DimIco000";
    QTest::newRow("41") << 41 << "Interfaces Inputs" << ":/Icons/InterfaceTitleIco";
    QTest::newRow("42") << 42 << "Notifications" << ":/Icons/NotifTitleIco";
    QTest::newRow("43") << 43 << "Masters" << ":/Icons/Xjerv04";
    QTest::newRow("44 past the end") << 44 << "" << ":/Icons/DefaultIco";
    QTest::newRow("0") << 0 << "" << ":/Icons/DefaultIco";
}

void TestMyTreeWidget::titles()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QCOMPARE(MyTreeWidget::getTitleText(MyTreeWidget::NodeType(kind)), text);
    QCOMPARE(MyTreeWidget::getTitleIconName(MyTreeWidget::NodeType(kind)), icon);
}

// Each number from 0 to 62 stands in exactly one row, so a type that changes category has to move
// from one list to another. The last row collects the types without a category and adds 68 and -1,
// which must give 0 as well.
void TestMyTreeWidget::ioCategories_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<int>("kind");
    QTest::newRow("outputs") << QList<int>{1, 3, 5, 6, 7, 12, 13, 18, 19, 23, 25, 29, 31, 46, 52, 54} << 1;
    QTest::newRow("inputs") << QList<int>{2, 4, 26, 27, 34, 40, 49, 53} << 2;
    QTest::newRow("variable") << QList<int>{16} << 6;
    QTest::newRow("clock") << QList<int>{45} << 7;
    QTest::newRow("scene") << QList<int>{44} << 9;
    QTest::newRow("temperature sensor") << QList<int>{8} << 11;
    QTest::newRow("infrared input") << QList<int>{9} << 12;
    QTest::newRow("camera") << QList<int>{14} << 13;
    QTest::newRow("LED indicators") << QList<int>{10, 15, 20, 60} << 14;
    QTest::newRow("sensors") << QList<int>{21, 24, 36, 37, 38, 39, 41, 56, 57} << 15;
    QTest::newRow("notification") << QList<int>{61} << 17;
    QTest::newRow("device status") << QList<int>{55} << 18;
    QTest::newRow("placeholder") << QList<int>{11} << 19;
    QTest::newRow("none") << QList<int>{0, 17, 22, 28, 30, 32, 33, 35, 42, 43, 47, 48, 50, 51, 58, 59, 62, 68, -1}
                          << 0;
}

void TestMyTreeWidget::ioCategories()
{
    QFETCH(QList<int>, types);
    QFETCH(int, kind);
    // The type goes into the failure message because one row covers a whole list, and the row name
    // alone would not tell which number failed.
    for (int type : types)
        QVERIFY2(MyTreeWidget::getIoNodeType(QBaseIoDefs::TypeIo(type)) == kind, qPrintable(QString::number(type)));
}

// Title icons and the icons the refresh names itself.
void TestMyTreeWidget::everyIconNameIsAResource()
{
    // Registers the icon collection explicitly, which Qt requires when the resources come from a
    // static library. Without registration no path starting with ":/" would be found.
    Q_INIT_RESOURCE(ambervault);
    QStringList paths{":/Icons/HandSelected", ":/Icons/OutputIco", ":/Icons/DefaultIco", ":/Icons/MaisonIco"};
    // The range runs past 43, the last title in the table of titles_data(), so the icon returned
    // for numbers beyond the titles is checked too.
    for (int kind = 0; kind <= 50; ++kind)
        paths << MyTreeWidget::getTitleIconName(MyTreeWidget::NodeType(kind));
    paths.removeDuplicates();
    for (const QString& path : qAsConst(paths)) {
        QVERIFY2(QFile::exists(path), qPrintable(path));
        // QIcon takes a path without reporting a missing or unreadable image. Only a pixmap that
        // is not null proves that the file can be drawn.
        QVERIFY2(!QIcon(path).pixmap(16, 16).isNull(), qPrintable(path));
    }
}

void TestMyTreeWidget::titleRecordsAreFoundButNotIndexed()
{
    MyTreeWidget tree;
    QTreeWidgetItem* inputs = tree.addRootNode(titleRecord(MyTreeWidget::NodeTypeTitleInputs),
                                               QStringLiteral("Inputs"), false, false, false);
    QTreeWidgetItem* outputs = tree.addRootNode(titleRecord(MyTreeWidget::NodeTypeTitleOutputs),
                                                QStringLiteral("Outputs"), false, false, false);
    // The second title is looked up first, so a finder that simply returned the first title record
    // would fail here.
    QCOMPARE(tree.findTitleItem(MyTreeWidget::NodeTypeTitleOutputs), outputs);
    QCOMPARE(tree.findTitleItem(MyTreeWidget::NodeTypeTitleInputs), inputs);
    QCOMPARE(tree.findTitleItem(MyTreeWidget::NodeTypeTitleClocks), nullptr);
    // Both title records have node type 1 and no object, hence id 0. The two match equally well
    // and the first in the tree, the inputs, is returned.
    QCOMPARE(tree.findTreewidgetItem(QNodeData::EnumNodeType(1), 0), inputs);
    // The same type and id give nothing with this finder, and the index holds nothing under 0
    // either. Titles can therefore never be mistaken for the node of an object.
    QCOMPARE(tree.findItemWithData(QNodeData::EnumNodeType(1), 0), nullptr);
    QCOMPARE(tree.findTreewidgetItemToUpdate(0), TreeItems());
}

// The output's own node, a group-member node and a link acting on it; the
// group node is indexed under its first member too.
void TestMyTreeWidget::oneObjectShownThreeWaysNewestFirst()
{
    Objects objects;
    MyTreeWidget tree;
    QTreeWidgetItem* title = tree.addRootNode(titleRecord(MyTreeWidget::NodeTypeTitleOutputs), QString(), false,
                                              false, false);
    QTreeWidgetItem* own = tree.addChildNode(title, new QNodeData(objects.relay1.get()), QString(), false, false,
                                             false);
    QTreeWidgetItem* group = tree.addChildNode(title, new QNodeData(&objects.group), QString(), false, false, false);
    QTreeWidgetItem* member = tree.addChildNode(
        group, new QNodeData(QNodeData::NodeIoName7, objects.relay1.get(), QNodeData::ExtraNone), QString(), false,
        false, false);
    QTreeWidgetItem* link = tree.addChildNode(title, new QNodeData(static_cast<QBaseLink*>(&objects.linkToRelay)),
                                              QString(), false, false, false);

    // The order is the reverse of the add calls: own, group, member and link went in, so link,
    // member, group and own come out. The title is absent because its record has no object.
    QCOMPARE(tree.findTreewidgetItemToUpdate(idOf(objects.relay1.get())), TreeItems({link, member, group, own}));
    // idOf() takes the address as it is passed, without converting it to QBaseLink, so this match
    // also relies on the base part starting at the link's own address.
    QCOMPARE(tree.findTreewidgetItemToUpdate(idOf(&objects.linkToRelay)), TreeItems({link}));
    QCOMPARE(tree.findTreewidgetItemToUpdate(idOf(&objects.group)), TreeItems({group}));
}

void TestMyTreeWidget::linkIndexedUnderItsOutputVariableUntilItsParentIsEmptied()
{
    Objects objects;
    MyTreeWidget tree;
    QTreeWidgetItem* clocks = tree.addRootNode(titleRecord(MyTreeWidget::NodeTypeTitleClocks), QString(), false,
                                               false, false);
    QTreeWidgetItem* link = tree.addChildNode(
        clocks, new QNodeData(static_cast<QBaseLink*>(&objects.linkToVariable)), QString(), false, false, false);
    // A root node is indexed under its own object only.
    QTreeWidgetItem* rootLink = tree.addRootNode(new QNodeData(static_cast<QBaseLink*>(&objects.linkToRelay)),
                                                 QString(), false, false, false);

    // The link is found under the variable it acts on, although the tree has no node for the
    // variable itself.
    QCOMPARE(tree.findTreewidgetItemToUpdate(idOf(&objects.variable)), TreeItems({link}));
    // The relay is the output of rootLink, yet nothing is found under it. The same link added as a
    // child node is listed for its relay in oneObjectShownThreeWaysNewestFirst(), so the choice
    // between addRootNode() and addChildNode() decides what gets indexed.
    QCOMPARE(tree.findTreewidgetItemToUpdate(idOf(objects.relay1.get())), TreeItems());
    QCOMPARE(tree.findTreewidgetItemToUpdate(idOf(&objects.linkToRelay)), TreeItems({rootLink}));

    // The link had two entries, one under its own address and one under its variable. Both must go
    // together with the item, or a later lookup would return a pointer to a deleted item.
    tree.deleteAllChildren(clocks);
    QCOMPARE(clocks->childCount(), 0);
    QCOMPARE(tree.findTreewidgetItemToUpdate(idOf(&objects.variable)), TreeItems());
    QCOMPARE(tree.findTreewidgetItemToUpdate(idOf(&objects.linkToVariable)), TreeItems());
    // Emptying a parent keeps the parent: the clocks title and the root link are still there.
    QCOMPARE(tree.topLevelItemCount(), 2);
}

void TestMyTreeWidget::deletingAGroupNodeReleasesItsMembers()
{
    Objects objects;
    MyTreeWidget tree;
    QTreeWidgetItem* groups = tree.addRootNode(titleRecord(MyTreeWidget::NodeTypeTitleGroups), QString(), false,
                                               false, false);
    QTreeWidgetItem* group = tree.addChildNode(groups, new QNodeData(&objects.group), QString(), false, false, false);
    for (QBaseIo* io : objects.group.getItems())
        tree.addChildNode(group, new QNodeData(QNodeData::NodeIoName7, io, QNodeData::ExtraNone), QString(), false,
                          false, false);
    // relay2 is the second member of the group, so only its member node is found. The group node
    // is indexed under relay1 and does not add to the count.
    QCOMPARE(tree.findTreewidgetItemToUpdate(idOf(objects.relay2.get())).size(), 1);

    // Deleting the group node deletes its member nodes with it, so the index has to drop the
    // entries of the whole branch and not just those of the item passed in.
    tree.deleteItem(group);
    QCOMPARE(groups->childCount(), 0);
    QCOMPARE(tree.findTreewidgetItemToUpdate(idOf(objects.relay1.get())), TreeItems());
    QCOMPARE(tree.findTreewidgetItemToUpdate(idOf(objects.relay2.get())), TreeItems());
    QCOMPARE(tree.findTreewidgetItemToUpdate(idOf(&objects.group)), TreeItems());
    // The overload that takes a data kind and a list of ids must agree with the index that the
    // deleted nodes are gone.
    QCOMPARE(tree.findTreewidgetItemToUpdate(QNodeData::DataIo, {idOf(objects.relay1.get())}), TreeItems());
}

void TestMyTreeWidget::deleteItemLeavesTheOtherItemsIndexed()
{
    Objects objects;
    MyTreeWidget tree;
    QTreeWidgetItem* first = tree.addRootNode(new QNodeData(objects.relay3.get()), QString(), false, false, false);
    QTreeWidgetItem* second = tree.addRootNode(new QNodeData(QNodeData::NodeOutput, objects.relay3.get(),
                                                             QNodeData::ExtraNone),
                                               QString(), false, false, false);
    // Both items are indexed under relay3. Only the entry of the deleted one may go; dropping
    // everything stored under that address would lose the first item as well.
    tree.deleteItem(second);
    QCOMPARE(tree.findTreewidgetItemToUpdate(idOf(objects.relay3.get())), TreeItems({first}));
    QCOMPARE(tree.topLevelItemCount(), 1);
}

void TestMyTreeWidget::deleteNothingAndEmptyTree()
{
    MyTreeWidget tree;
    // Null is accepted by both methods and does nothing, and deleteAll() is harmless on an empty
    // tree, so a caller need not test for either case first.
    tree.deleteItem(nullptr);
    tree.deleteAllChildren(nullptr);
    tree.deleteAll();
    QCOMPARE(tree.topLevelItemCount(), 0);
    QCOMPARE(tree.findTreewidgetItemToUpdate(0), TreeItems());

    // An item without record is deleted like any other.
    auto* bare = new QTreeWidgetItem(QStringList(QStringLiteral("bare")));
    tree.addTopLevelItem(bare);
    tree.deleteItem(bare);
    QCOMPARE(tree.topLevelItemCount(), 0);
}

void TestMyTreeWidget::deleteAllEmptiesTheIndex()
{
    Objects objects;
    MyTreeWidget tree;
    QTreeWidgetItem* title = tree.addRootNode(titleRecord(MyTreeWidget::NodeTypeTitleOutputs), QString(), false,
                                              false, false);
    tree.addChildNode(title, new QNodeData(objects.relay1.get()), QString(), false, false, false);
    tree.addChildNode(title, new QNodeData(static_cast<QBaseLink*>(&objects.linkToGroup)), QString(), false, false,
                      false);
    // relay1 is found twice: through its own node, and through the link, whose output is the group
    // that relay1 belongs to.
    QCOMPARE(tree.findTreewidgetItemToUpdate(idOf(objects.relay1.get())).size(), 2);

    tree.deleteAll();
    QCOMPARE(tree.topLevelItemCount(), 0);
    QCOMPARE(tree.findTreewidgetItemToUpdate(idOf(objects.relay1.get())), TreeItems());
    // The link's own address must be cleared as well, not only the address of the relay it was
    // found under.
    QCOMPARE(tree.findTreewidgetItemToUpdate(idOf(&objects.linkToGroup)), TreeItems());
}

// The same object as a parent and as its child: the walking finders prefer
// the child, the iterator finders the parent.
void TestMyTreeWidget::walkingFindersOrder()
{
    Objects objects;
    MyTreeWidget tree;
    // The title comes first, so the finders have to pass over a record without an object before
    // they reach the relay.
    tree.addRootNode(titleRecord(MyTreeWidget::NodeTypeTitleInputs), QString(), false, false, false);
    QTreeWidgetItem* parent = tree.addRootNode(new QNodeData(objects.relay1.get()), QString(), false, false, false);
    // The child holds the same relay as its parent but has an extra data slot as well, which lets
    // the checks at the end tell the two records apart.
    auto* childRecord = new QNodeData(QNodeData::NodeIo, objects.relay1.get(), QNodeData::ExtraChar);
    QTreeWidgetItem* child = tree.addChildNode(parent, childRecord, QString(), false, false, false);
    const long long id = idOf(objects.relay1.get());

    QCOMPARE(tree.findTreewidgetItem(QNodeData::NodeIo, id), child);
    // The finder is overloaded on the enum passed: a node type, a data type or an extra type. Each
    // call compares the id with the matching part of the record, and each prefers the child here.
    QCOMPARE(tree.findTreewidgetItem(QNodeData::DataIo, id), child);
    QCOMPARE(tree.findItemWithData(QNodeData::NodeIo, id), parent);
    // A matching address is not enough. The relay is in the tree twice, but not as a NodeOutput,
    // nor as a module in the DataModule check below.
    QCOMPARE(tree.findTreewidgetItem(QNodeData::NodeOutput, id), nullptr);
    QCOMPARE(tree.findItemWithData(QNodeData::NodeIo, 0), nullptr);
    QCOMPARE(tree.findTreewidgetItem(QNodeData::DataModule, id), nullptr);

    long long extraId = 0;
    // getExtraData() writes the id of the child's extra data into extraId and returns false when
    // there is none to give. The record now belongs to a node of the tree, so it may be read only
    // while that node exists.
    QVERIFY(childRecord->getExtraData(extraId));
    QCOMPARE(tree.findTreewidgetItem(QNodeData::ExtraChar, extraId), child);
    QCOMPARE(tree.findTreewidgetItem(QNodeData::ExtraString, extraId), nullptr);
    // The extra type is right but the id is off by one, so nothing may match.
    QCOMPARE(tree.findTreewidgetItem(QNodeData::ExtraChar, extraId + 1), nullptr);
}

void TestMyTreeWidget::recordFinders()
{
    Objects objects;
    MyTreeWidget tree;
    auto* stored = new QNodeData(QNodeData::NodeOutput, objects.relay2.get(), QNodeData::ExtraChar);
    stored->setExtraData(static_cast<signed char>(4));
    // This node comes before the wanted one and must be passed over, so a finder that took the
    // first record it met would fail below.
    tree.addRootNode(new QNodeData(objects.relay1.get()), QString(), false, false, false);
    QTreeWidgetItem* item = tree.addRootNode(stored, QString(), false, false, false);

    // The three records differ in how they relate to the stored one: the copy constructor shares
    // its inner data, deepCopy() makes separate data with equal values, and the last has separate
    // data with 5 in place of 4 as extra value.
    const QNodeData sharedCopy(*stored);
    QNodeData deepCopy;
    deepCopy.deepCopy(*stored);
    QNodeData otherValue;
    otherValue.deepCopy(*stored);
    otherValue.setExtraData(static_cast<signed char>(5));

    // findItemWithQNodeData() goes by identity of the shared data, so the deep copy is not found
    // although its values are equal.
    QCOMPARE(tree.findItemWithQNodeData(&sharedCopy), item);
    QCOMPARE(tree.findItemWithQNodeData(&deepCopy), nullptr);
    // The inner data finder goes by value: the deep copy matches, while the record with extra
    // value 5 does not.
    QCOMPARE(tree.findItemWithInnerDataOfQNodeData(&deepCopy), item);
    QCOMPARE(tree.findItemWithInnerDataOfQNodeData(&otherValue), nullptr);
    // The cast gives the null pointer the parameter type of the overload under test. Both finders
    // answer null with null.
    QCOMPARE(tree.findItemWithQNodeData(static_cast<const QNodeData*>(nullptr)), nullptr);
    QCOMPARE(tree.findItemWithInnerDataOfQNodeData(static_cast<QNodeData*>(nullptr)), nullptr);
}

// A tree with a relay node, a group node with its members, a link towards the
// variable, a link towards the relay and a regulation link towards the group.
void TestMyTreeWidget::itemsToUpdate_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QStringList>("found");
    // The list is in the order of the result. This finder follows the order of the root nodes and
    // puts children before their parent, unlike the lookup by id alone, which returns the newest
    // item first. The regulation link is not listed for relay1, although its group contains that
    // relay.
    QTest::newRow("relay 1: members before their group")
        << 1 << "relay1" << QStringList{"relay", "member1", "group", "link to relay"};
    QTest::newRow("relay 2: the group follows its first member only") << 1 << "relay2" << QStringList{"member2"};
    QTest::newRow("variable") << 4 << "variable" << QStringList{"link to variable"};
    // A change of the group gives only the regulation link that acts on it. The group's own node
    // and its member nodes are not part of the result.
    QTest::newRow("group") << 3 << "group" << QStringList{"regulation"};
    QTest::newRow("nothing shown") << 1 << "relay3" << QStringList();
}

void TestMyTreeWidget::itemsToUpdate()
{
    QFETCH(int, kind);
    QFETCH(QString, changed);
    QFETCH(QStringList, found);

    Objects objects;
    QTempIo sensor(objects.module.get(), 7);
    QRegulationLink regulation(nullptr, &sensor, &objects.group);
    MyTreeWidget tree;
    // Adds a root node when parent is null and a child node otherwise, then stores a name on the
    // item. The table is filled before any object exists, so its rows can only refer to items by
    // such names.
    const auto add = [&tree](QTreeWidgetItem* parent, QNodeData* record, const char* name) {
        QTreeWidgetItem* item = parent ? tree.addChildNode(parent, record, QString(), false, false, false)
                                       : tree.addRootNode(record, QString(), false, false, false);
        item->setData(0, Qt::UserRole, QString::fromLatin1(name));
        return item;
    };
    add(nullptr, new QNodeData(objects.relay1.get()), "relay");
    QTreeWidgetItem* group = add(nullptr, new QNodeData(&objects.group), "group");
    add(group, new QNodeData(QNodeData::NodeIoName7, objects.relay1.get(), QNodeData::ExtraNone), "member1");
    add(group, new QNodeData(QNodeData::NodeIoName7, objects.relay2.get(), QNodeData::ExtraNone), "member2");
    add(nullptr, new QNodeData(static_cast<QBaseLink*>(&objects.linkToVariable)), "link to variable");
    add(nullptr, new QNodeData(static_cast<QBaseLink*>(&objects.linkToRelay)), "link to relay");
    add(nullptr, new QNodeData(&regulation), "regulation");
    // A group without members has no first member to compare with, so the search must get past
    // this node without matching it in any row.
    add(nullptr, new QNodeData(&objects.emptyGroup), "empty group");

    const QHash<QString, long long> ids = {
        {"relay1", idOf(objects.relay1.get())},
        {"relay2", idOf(objects.relay2.get())},
        {"relay3", idOf(objects.relay3.get())},
        {"variable", idOf(static_cast<QBaseIo*>(&objects.variable))},
        {"group", idOf(&objects.group)},
    };
    QStringList names;
    // value() returns 0 for a name that is not in the hash, so a misspelt name in the table would
    // search for id 0 instead of failing here.
    const TreeItems items = tree.findTreewidgetItemToUpdate(QNodeData::EnumDataType(kind), {ids.value(changed)});
    for (QTreeWidgetItem* item : items)
        names.append(item->data(0, Qt::UserRole).toString());
    QCOMPARE(names, found);
}

void TestMyTreeWidget::itemsToUpdateOfAFollower()
{
    Objects objects;
    QMemoObj followGroup(QMemoObj::MemoFollow);
    followGroup.addIo(objects.relay1.get());
    // relay3 follows relay1 by way of the group, whose only member is relay1, while relay2 follows
    // relay1 directly.
    objects.relay3->setFollowItem(MyAbstractObject(&followGroup));
    objects.relay2->setFollowItem(MyAbstractObject(objects.relay1.get()));
    QVERIFY(objects.relay3->isFollowed());
    QVERIFY(objects.relay2->isFollowed());

    MyTreeWidget tree;
    // In a node of type 24 the I/O is also found through what it follows. The plain NodeOutput
    // node further down holds relay3 too, and must stay out of both results.
    QTreeWidgetItem* followsGroup = tree.addRootNode(
        new QNodeData(24, objects.relay3.get(), QNodeData::ExtraNone), QString(), false, false, false);
    QTreeWidgetItem* followsRelay = tree.addRootNode(
        new QNodeData(24, objects.relay2.get(), QNodeData::ExtraNone), QString(), false, false, false);
    // The same I/Os in plain nodes follow nothing in the tree.
    tree.addRootNode(new QNodeData(QNodeData::NodeOutput, objects.relay3.get(), QNodeData::ExtraNone), QString(),
                     false, false, false);

    // relay1 has no node of its own here. Both items are found through what their I/Os follow, in
    // the order in which they were added.
    QCOMPARE(tree.findTreewidgetItemToUpdate(QNodeData::DataIo, {idOf(objects.relay1.get())}),
             TreeItems({followsGroup, followsRelay}));
    // When relay2 itself changes, its node is found as the node of the changed object. Nothing
    // follows relay2, so it is the only one.
    QCOMPARE(tree.findTreewidgetItemToUpdate(QNodeData::DataIo, {idOf(objects.relay2.get())}),
             TreeItems({followsRelay}));
}

void TestMyTreeWidget::itemsToUpdateWithAnUnhandledKind_data()
{
    QTest::addColumn<bool>("regulation");
    QTest::addColumn<int>("kind");
    // An ordinary link does not handle kind 3, a group, whereas a regulation link does, as the
    // group row of itemsToUpdate_data() shows. The regulation link is therefore tried with kind 5
    // instead.
    QTest::newRow("link, group") << false << 3;
    QTest::newRow("link, module") << false << 2;
    QTest::newRow("regulation link, clock") << true << 5;
}

void TestMyTreeWidget::itemsToUpdateWithAnUnhandledKind()
{
    QFETCH(bool, regulation);
    QFETCH(int, kind);
    Objects objects;
    QTempIo sensor(objects.module.get(), 7);
    QRegulationLink regulationLink(nullptr, &sensor, &objects.group);
    MyTreeWidget tree;
    QNodeData* record = regulation ? new QNodeData(&regulationLink)
                                   : new QNodeData(static_cast<QBaseLink*>(&objects.linkToGroup));
    tree.addRootNode(record, QString(), false, false, false);
    const QByteArray warning = "Type of IO not handled " + QByteArray::number(kind);
    // Must come before the call that logs. An expected message that never arrives fails the test,
    // so this line checks that the warning is given as well as keeping it out of the output.
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    // The id is that of the group both links act on, so the empty list comes from the unhandled
    // kind and not from a missing object.
    QCOMPARE(tree.findTreewidgetItemToUpdate(QNodeData::EnumDataType(kind), {idOf(&objects.group)}), TreeItems());
}

AMBERVAULT_TEST_WIDGETS(TestMyTreeWidget)
#include "tst_mytreewidget.moc"
