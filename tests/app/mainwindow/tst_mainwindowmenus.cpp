/*
 * Checks the context menus of the main window's output, input and room trees against the entries
 * expected for each kind of item. A scenario name ties the steps together: it selects the objects
 * added to a fresh project, the tree item to click and, through a separate lookup, the tree that
 * holds that item. The rig then right-clicks and records the entries, where a leading "-" marks a
 * disabled one and "(no menu)" stands for no menu at all. Objects have to exist before the tree is
 * drawn, and items are looked up only after that. Other tests let the rig choose an entry and
 * check which command or editor ran and with what data.
 */
#include "app/mainwindow/mainwindow.h"
#include "core/foundation/qinisettings.h"
#include "core/io/qdimio.h"
#include "core/io/qdmxio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qnepoio.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/io/myrgbwio.h"
#include "core/links/qbaselink.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/myroomobject.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qzoneobj.h"

#include "support/testmain.h"
#include "treemenurig.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace TreeMenuRig;

namespace MainWindowMenusFixtures {

const QString Mixed = QStringLiteral("Mixed group");

// Builds the project a row names and gives the item it clicks (null: empty space).
QTreeWidgetItem* scenario(Rig& rig, const QString& name)
{
    MyObxManager& project = rig.project;
    // Draws before looking the title up, because the titles are items of the drawn tree.
    auto titleOf = [&](const char* tree, MyTreeWidget::NodeType kind) {
        rig.draw();
        return rig.title(tree, kind);
    };
    // Both names give null, and the rig clicks beside the items. They differ only in the tree:
    // treeOf() sends the one that starts with "room" to the room tree and the other to the output
    // tree.
    if (name == "empty space" || name == "room tree empty space") {
        rig.draw();
        return nullptr;
    }
    if (name.startsWith("title ")) {
        // The number follows the six characters of "title ", so "title 24" gives 24, which is cast
        // straight to the node type.
        const auto kind = MyTreeWidget::NodeType(name.mid(6).toInt());
        // These six kinds live in the input tree. treeOf() lists the same six by number, as "title
        // 24" and so on, and the two lists have to stay in step: otherwise the title would be
        // found in one tree and clicked in the other.
        const bool input = kind == MyTreeWidget::NodeTypeTitleClocks || kind == MyTreeWidget::NodeTypeTitlePeriodics
                           || kind == MyTreeWidget::NodeTypeTitleFollowers || kind == MyTreeWidget::NodeTypeTitleInputs
                           || kind == MyTreeWidget::NodeTypeTitleSensors
                           || kind == MyTreeWidget::NodeTypeTitleRemoteControls;
        return titleOf(input ? "inputTree" : "outputTree", kind);
    }
    if (name == "atmosphere with scene" || name == "atmosphere") {
        auto* group = new QAmbGroupObj;
        project.getAmbGroupList().append(group);
        // The scene is the only difference between the two names, and it is what makes the
        // expected "Delete atmosphere" entry a disabled one.
        if (name == "atmosphere with scene")
            group->createZv2AmbianceScene();
        rig.draw();
        return rig.item("outputTree", QNodeData::NodeAmbGroup, group);
    }
    if (name == "scene") {
        auto* group = new QAmbGroupObj;
        project.getAmbGroupList().append(group);
        QAmbScene* scene = group->createZv2AmbianceScene();
        rig.draw();
        return rig.item("outputTree", QNodeData::NodeScene, scene);
    }
    // The two groups differ in the node type they are shown under as well as in the memo type, so
    // both have to be switched together for the lookup to find the item.
    if (name == "follower group" || name == "mixed group") {
        QMemoObj* memo = project.createNewMemo(name == "mixed group" ? QMemoObj::MemoMixed : QMemoObj::MemoFollow);
        rig.draw();
        return rig.item("outputTree", name == "mixed group" ? QNodeData::NodeMemo : QNodeData::NodeFollowMemo, memo);
    }
    if (name == "group member") {
        IoModule* module = rig.module(QBaseModuleDefs::XQUMA04);
        QBaseIo* relay = module->addIo<QTorIo>(QBaseIoDefs::TypeTorIo, 0);
        QMemoObj* memo = project.createNewMemo(QMemoObj::MemoMixed);
        memo->addIo(relay);
        rig.draw();
        // The relay is also an output of its module, so the search goes by the node type used for
        // members of a mixed group. Looking for NodeOutput would find the relay's own entry, which
        // has a full menu.
        return rig.tree("outputTree")->findTreewidgetItem(QNodeData::NodeIoName7, menuIdOf(relay));
    }
    if (name == "full XLUXA02") {
        auto* luxa = dynamic_cast<MyLuxa02Module*>(rig.create(QBaseModuleDefs::XLUXA02));
        // Fills the module to its limit, which is what turns "Add a DMX slave" into a disabled
        // entry. The plain XLUXA02 scenario leaves it empty and expects the entry enabled.
        for (int i = 0; i < MyLuxa02Module::MaxItems; ++i)
            luxa->additem(quint8(i));
        rig.draw();
        return rig.item("outputTree", QNodeData::NodeModule, luxa);
    }
    if (name == "XLUXA01" || name == "XRAMQ02" || name == "XLUXA02") {
        const auto type = name == "XLUXA01"   ? QBaseModuleDefs::XLUXA01
                          : name == "XLUXA02" ? QBaseModuleDefs::XLUXA02
                                              : QBaseModuleDefs::XRAMQ02;
        QBaseModule* module = rig.create(type);
        rig.draw();
        return rig.item("outputTree", QNodeData::NodeModule, module);
    }
    if (name == "DMX output") {
        QBaseModule* module = rig.create(QBaseModuleDefs::XLUXA01);
        auto* output = new QDmxIo(module, 0);
        dynamic_cast<QDmxModule*>(module)->appendIo(output);
        rig.draw();
        return rig.item("outputTree", QNodeData::NodeOutput, output);
    }
    if (name == "relay output") {
        QBaseIo* relay = rig.module(QBaseModuleDefs::XQUMA04)->addIo<QTorIo>(QBaseIoDefs::TypeTorIo, 0);
        rig.draw();
        return rig.item("outputTree", QNodeData::NodeOutput, relay);
    }
    if (name == "variable") {
        QVarObj* variable = rig.variable("Mode");
        rig.draw();
        return rig.item("outputTree", QNodeData::NodeVariable, variable);
    }
    if (name == "zone") {
        QZoneObj* zone = project.createNewZone();
        rig.draw();
        return rig.item("outputTree", QNodeData::NodeZone, zone);
    }
    if (name == "notification") {
        MyCloudNotificationObj* notification = project.createNewCloudNotification();
        rig.draw();
        return rig.item("outputTree", QNodeData::NodeCloudNotification, notification);
    }
    // One clock is built three ways: flagged as system, given a link to a relay, or left plain.
    // The expected menus follow from that: the system clock can be neither renamed nor deleted,
    // the linked one can be renamed but not deleted, and the plain one allows both.
    if (name == "system clock" || name == "clock with link" || name == "clock") {
        auto* clock = new QHorlObj(MyZvEnum::ClockStandard);
        clock->setSystem(name == "system clock");
        project.getClockList().append(clock);
        if (name == "clock with link") {
            QBaseIo* relay = rig.module(QBaseModuleDefs::XQUMA04)->addIo<QTorIo>(QBaseIoDefs::TypeTorIo, 0);
            clock->addLink(project.CreateNewLinkItem(clock, relay));
        }
        rig.draw();
        return rig.item("inputTree", QNodeData::NodeClock, clock);
    }
    if (name == "clock link") {
        auto* clock = new QHorlObj(MyZvEnum::ClockStandard);
        project.getClockList().append(clock);
        QBaseIo* relay = rig.module(QBaseModuleDefs::XQUMA04)->addIo<QTorIo>(QBaseIoDefs::TypeTorIo, 0);
        QBaseLink* link = project.CreateNewLinkItem(clock, relay);
        clock->addLink(link);
        rig.draw();
        // Returns the item of the link, not of the clock above it, so the menu tested is the
        // link's own, with "Jump to the output".
        return rig.item("inputTree", QNodeData::NodeLink, link);
    }
    if (name == "infrared input") {
        QBaseIo* ir = rig.module(QBaseModuleDefs::XQUMA04)->addIo<QIrIo>(0);
        rig.draw();
        return rig.item("inputTree", QNodeData::NodeIrInput, ir);
    }
    if (name == "touch-screen input" || name == "input") {
        // Only the module type differs. An input on the touch-screen module is expected to offer
        // "Screen layout" on top of the entries that an input on XQUMA04 has.
        IoModule* module = rig.module(name == "input" ? QBaseModuleDefs::XQUMA04 : QBaseModuleDefs::XOLM02);
        QBaseIo* input = module->addIo<QInputIo>(0);
        rig.draw();
        return rig.item("inputTree", QNodeData::NodeInput, input);
    }
    if (name == "XJENT02 sensor" || name == "relay module sensor" || name == "touch-screen sensor") {
        // The sensor is the same in all three cases and its module decides the extra entries:
        // XJENT02 adds "Edit module settings", XOLM05 adds that and "Screen layout", and XQUMA04
        // adds neither.
        const auto type = name == "XJENT02 sensor"        ? QBaseModuleDefs::XJENT02
                          : name == "touch-screen sensor" ? QBaseModuleDefs::XOLM05
                                                          : QBaseModuleDefs::XQUMA04;
        QBaseIo* sensor = rig.module(type)->addIo<QTempIo>(0);
        rig.draw();
        return rig.item("inputTree", QNodeData::NodeTempSensor, sensor);
    }
    if (name == "room" || name == "house") {
        MyHouseLayout& layout = project.getHouseLayoutRef();
        MyRoomObject* floor = layout.addnewFloor(QStringLiteral("Ground"));
        rig.draw();
        // "room" clicks the new floor, "house" the first top-level item of the tree. Both are
        // expected to show the same two entries.
        return name == "room" ? rig.item("roomTree", 23, floor) : rig.tree("roomTree")->topLevelItem(0);
    }
    // Ends the run on a misspelt name. Returning null instead would be taken for a click on empty
    // space. The return below is there only for the compiler.
    qFatal("unknown scenario");
    return nullptr;
}

// Names the tree that holds a scenario's item. The "room" prefix covers both "room" and "room tree
// empty space". A name missing from the list of inputs falls through to the output tree, so a new
// input scenario has to be added here as well as in scenario().
const char* treeOf(const QString& name)
{
    if (name.startsWith("room") || name == "house")
        return "roomTree";
    static const QStringList inputs = {"title 24", "title 28", "title 33", "title 20", "title 31", "title 27",
                                       "system clock", "clock with link", "clock", "clock link", "infrared input",
                                       "touch-screen input", "input", "XJENT02 sensor", "relay module sensor",
                                       "touch-screen sensor"};
    return inputs.contains(name) ? "inputTree" : "outputTree";
}

// Selects the items showing the objects and right-clicks the first.
void rightClickSelection(Rig& rig, const QList<QTreeWidgetItem*>& items)
{
    for (QTreeWidgetItem* item : items) {
        // Every ancestor is expanded, since an item under a collapsed parent has no visible
        // rectangle to click.
        for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
            parent->setExpanded(true);
        item->setSelected(true);
    }
    // The list must not be empty. The click lands on an item that is already part of the
    // selection, so the menu is asked for the whole selection.
    rig.rightClick("outputTree", items.first());
}

} // namespace MainWindowMenusFixtures

// Each test builds its own rig in its body, after init() has redirected the settings, so no
// project or window carries over from one test or data row to the next. Qt Test pairs a test with
// the slot of the same name ending in "_data" and runs init() and cleanup() around every row.
class TestMainWindowMenus : public QObject
{
    Q_OBJECT

private slots:
    // The macro declares a function that must be global, so it can be expanded here only because
    // this class is outside any namespace.
    void initTestCase() { Q_INIT_RESOURCE(ambervault); }
    void init();
    void cleanup();
    void entries_data();
    void entries();
    void groupsTitle();
    void testModeTooltips();
    void helpCarriesDocumentSix();
    void entriesCarryTheirNode();
    void unsetEditorsHideTheirEntries();
    void jumpsBetweenInputAndLed();
    void multipleSelection_data();
    void multipleSelection();
    void logLines();

private:
    // Owns the folder that holds the settings roots of the running test. Resetting it deletes the
    // folder from disk.
    std::unique_ptr<QTemporaryDir> m_root;
};

// Redirects the settings to a new temporary folder before the test body creates its window, so a
// run does not depend on the settings of the machine or of an earlier row.
void TestMainWindowMenus::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
}

void TestMainWindowMenus::cleanup()
{
    // The roots are put back before the folder is deleted, so the settings never point at a folder
    // that is gone.
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

// Each row holds a label for the test log, the scenario name and the expected entries. The entries
// are compared as a whole list, so their order counts as well as their text and the "-" of a
// disabled one.
void TestMainWindowMenus::entries_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QStringList>("expected");
    const QStringList none = {"(no menu)"};
    const QStringList object = {"Rename", "Edit", "Search", "Delete"};
    QTest::newRow("empty space") << "empty space" << none;
    QTest::newRow("Outputs") << "title 21" << none;
    QTest::newRow("LED indicators") << "title 30" << none;
    QTest::newRow("Interfaces Outputs") << "title 32" << none;
    QTest::newRow("Groups for followers") << "title 39" << none;
    QTest::newRow("System variables") << "title 36" << none;
    QTest::newRow("Variables") << "title 23" << QStringList{"Add a variable"};
    QTest::newRow("Atmospheres") << "title 25" << QStringList{"Add an atmosphere"};
    QTest::newRow("Temperature zones") << "title 29" << QStringList{"Add a temperature zone"};
    QTest::newRow("Notifications") << "title 42" << QStringList{"Add a notification", "Help"};
    QTest::newRow("atmosphere with scene") << "atmosphere with scene"
                                           << QStringList{"Rename", "Edit", "Search", "Add a scene", "-Delete atmosphere"};
    QTest::newRow("empty atmosphere") << "atmosphere"
                                      << QStringList{"Rename", "Edit", "Search", "Add a scene", "Delete atmosphere"};
    QTest::newRow("scene") << "scene" << QStringList{"Rename", "Edit", "Search", "Delete scene"};
    QTest::newRow("follower group") << "follower group" << QStringList{"Search", "Delete", "Convert to Mixed group"};
    QTest::newRow("mixed group") << "mixed group" << object;
    QTest::newRow("group member") << "group member" << none;
    QTest::newRow("XLUXA01") << "XLUXA01" << QStringList{"Rename", "Add a DMX slave", "Search module"};
    QTest::newRow("XLUXA02") << "XLUXA02" << QStringList{"Rename", "Add a DMX slave", "Search module"};
    QTest::newRow("full XLUXA02") << "full XLUXA02" << QStringList{"Rename", "-Add a DMX slave", "Search module"};
    QTest::newRow("XRAMQ02") << "XRAMQ02" << QStringList{"Rename", "Edit", "Search module", "-Test mode"};
    QTest::newRow("DMX output") << "DMX output"
                                << QStringList{"Rename", "Edit", "Search", "Search module", "Remove", "-Test mode"};
    QTest::newRow("relay output") << "relay output" << QStringList{"Rename", "Edit", "Search", "Search module"};
    QTest::newRow("variable") << "variable" << object;
    QTest::newRow("zone") << "zone" << object;
    QTest::newRow("notification") << "notification" << object;

    QTest::newRow("Clocks") << "title 24"
                            << QStringList{"Add a clock", "Add a sunrise clock", "Add a sunset clock",
                                           "Add a startup clock"};
    QTest::newRow("Periodic events") << "title 28" << QStringList{"Add a periodic event"};
    QTest::newRow("Followers") << "title 33" << QStringList{"Create following group", "Delete following group"};
    QTest::newRow("Inputs") << "title 20" << none;
    QTest::newRow("Sensors") << "title 31" << none;
    QTest::newRow("Remote controlers") << "title 27" << none;
    QTest::newRow("system clock") << "system clock" << QStringList{"-Rename", "Edit", "-Delete"};
    QTest::newRow("clock with link") << "clock with link" << QStringList{"Rename", "Edit", "-Delete"};
    QTest::newRow("clock") << "clock" << QStringList{"Rename", "Edit", "Delete"};
    QTest::newRow("clock link") << "clock link" << QStringList{"Edit", "Delete", "Jump to the output"};
    QTest::newRow("infrared input") << "infrared input" << QStringList{"Rename", "Edit", "Search module"};
    QTest::newRow("input") << "input" << QStringList{"Rename", "Edit", "Search", "Search module"};
    QTest::newRow("touch-screen input") << "touch-screen input"
                                        << QStringList{"Rename", "Edit", "Search", "Search module", "Screen layout"};
    QTest::newRow("XJENT02 sensor") << "XJENT02 sensor"
                                    << QStringList{"Rename", "Edit", "Search", "Search module", "Edit module settings"};
    QTest::newRow("touch-screen sensor") << "touch-screen sensor"
                                         << QStringList{"Rename",        "Edit", "Search", "Search module",
                                                        "Screen layout", "Edit module settings"};
    QTest::newRow("relay module sensor") << "relay module sensor"
                                         << QStringList{"Rename", "Edit", "Search", "Search module"};

    QTest::newRow("room") << "room" << QStringList{"Rename", "Add a floor/room"};
    QTest::newRow("house") << "house" << QStringList{"Rename", "Add a floor/room"};
    QTest::newRow("room tree empty space") << "room tree empty space" << QStringList{"Add a floor/room"};
}

void TestMainWindowMenus::entries()
{
    QFETCH(QString, scenario);
    QFETCH(QStringList, expected);
    Rig rig;
    QTreeWidgetItem* item = MainWindowMenusFixtures::scenario(rig, scenario);
    // Null is accepted only where empty space is meant. Without this check an item that was not
    // found would be clicked as empty space, and a row expecting "(no menu)", such as "group
    // member", would pass without testing anything.
    QVERIFY(item || scenario.endsWith("empty space"));
    rig.rightClick(MainWindowMenusFixtures::treeOf(scenario), item);
    QCOMPARE(rig.entries, expected);
}

void TestMainWindowMenus::groupsTitle()
{
    Rig rig;
    rig.draw();
    rig.rightClick("outputTree", rig.title("outputTree", MyTreeWidget::NodeTypeTitleGroups));
    QCOMPARE(rig.entries.size(), 12);
    QCOMPARE(rig.entries.first(), QStringLiteral("Add: Mixed group"));
    QVERIFY(rig.entries.contains(QStringLiteral("-Add: Group of dimmers")));
    // Compares from the colon on, so the check holds whether the entry is enabled or not: "-Add:
    // Group of RGBW outputs" and "Add: Group of RGBW outputs" both give ": Group of RGBW outputs".
    QCOMPARE(rig.entries.last().mid(rig.entries.last().indexOf(':')), QStringLiteral(": Group of RGBW outputs"));

    // The entry carries its group type, which the command hands to the editor.
    rig.choose = QStringLiteral("Add: Mixed group");
    // The second click runs the chosen entry. The record of editors then holds exactly one run,
    // which also shows that the first click, made with nothing chosen, opened none.
    rig.rightClick("outputTree", rig.title("outputTree", MyTreeWidget::NodeTypeTitleGroups));
    QCOMPARE(rig.chosenData.toInt(), int(QMemoObj::MemoMixed));
    QCOMPARE(rig.editorsRun, QStringList{"memo 0"});
}

void TestMainWindowMenus::testModeTooltips()
{
    Rig rig;
    rig.rightClick("outputTree", MainWindowMenusFixtures::scenario(rig, "XRAMQ02"));
    // "Test mode" is the last entry of this menu, so the last tooltip is the one that explains why
    // it is disabled.
    QCOMPARE(rig.toolTips.last(), QStringLiteral("Ambervault is not connected to your installation."));

    // A second rig keeps the XRAMQ02 module out of this project. The DMX output has the same
    // disabled entry but is expected to carry no tooltip.
    Rig dmx;
    QTreeWidgetItem* output = MainWindowMenusFixtures::scenario(dmx, "DMX output");
    dmx.rightClick("outputTree", output);
    QCOMPARE(dmx.entries.last(), QStringLiteral("-Test mode"));
    QCOMPARE(dmx.toolTips.last(), QString());
}

void TestMainWindowMenus::helpCarriesDocumentSix()
{
    Rig rig;
    rig.draw();
    rig.choose = QStringLiteral("Help");
    rig.rightClick("outputTree", rig.title("outputTree", MyTreeWidget::NodeTypeTitleNotifications));
    QCOMPARE(rig.chosenData.toUInt(), 6u);
}

void TestMainWindowMenus::entriesCarryTheirNode()
{
    Rig rig;
    QTreeWidgetItem* item = MainWindowMenusFixtures::scenario(rig, "relay output");
    // Takes a copy of the node record before the click, so the comparison below does not depend on
    // what the command does to the tree.
    const QNodeData clicked = *menuRecordOf(item);
    rig.choose = QStringLiteral("Search module");
    rig.rightClick("outputTree", item);
    QCOMPARE(rig.commandsRun, QStringList{"searchModule"});
    QVERIFY(rig.commandNodes.first() == clicked);
}

void TestMainWindowMenus::jumpsBetweenInputAndLed()
{
    Rig rig;
    QBaseModule* pushButton = rig.create(QBaseModuleDefs::XPOLU02);
    QBaseIo* input = nullptr;
    QBaseIo* led = nullptr;
    // Looks for the first input that has an LED of its own. An input without one leaves the
    // candidate null and the search goes on; the first input with one sets both pointers, and
    // "!led" in the condition ends the loop.
    for (int i = 0; i < pushButton->getNumberOfIo() && !led; ++i) {
        QBaseIo* io = pushButton->getIo(i);
        if (io && io->getQBaseIoType() == QBaseIoDefs::TypeInputIo)
            input = pushButton->getLedIOInput(io) ? io : input;
        if (input)
            led = pushButton->getLedIOInput(input);
    }
    QVERIFY(input && led);
    rig.draw();

    rig.choose = QStringLiteral("Jump to the LED indicator");
    rig.rightClick("inputTree", rig.item("inputTree", QNodeData::NodeInput, input));
    QCOMPARE(rig.commandsRun, QStringList{"jumpToNode"});
    QBaseIo* target = nullptr;
    QCOMPARE(rig.commandNodes.last().getNodeType(), qint32(QNodeData::NodeOutput));
    // The node handed to the command carries the object itself, so comparing pointers proves that
    // the jump leads to this very LED and not just to some output.
    QVERIFY(rig.commandNodes.last().getData(&target));
    QCOMPARE(target, led);

    QTreeWidgetItem* ledItem = rig.item("outputTree", QNodeData::NodeOutput, led);
    QVERIFY(ledItem);
    rig.choose = QStringLiteral("Jump to the input");
    rig.rightClick("outputTree", ledItem);
    // The record of commands grows over the clicks of one rig, hence two here, and last() for the
    // node of the second jump.
    QCOMPARE(rig.commandsRun.size(), 2);
    QCOMPARE(rig.commandNodes.last().getNodeType(), qint32(QNodeData::NodeInput));
    QVERIFY(rig.commandNodes.last().getData(&target));
    // The expected input comes from the module's own lookup from LED to input, which is the
    // direction this jump takes, and not from the input the search above began with.
    QCOMPARE(target, pushButton->getInputOfLedFollow(led));
}

void TestMainWindowMenus::unsetEditorsHideTheirEntries()
{
    Rig rig;
    // Replaces the window's editors and commands with default-constructed sets before any menu is
    // opened. What remains below are the entries that need neither: "Help", the two following
    // group entries, "Rename" and "Delete atmosphere". An entry list is replaced by each click, so
    // every comparison sees one menu only.
    rig.window->getTreeEditors() = MainWindow::TreeEditors();
    rig.window->getTreeCommands() = MainWindow::TreeCommands();
    rig.draw();
    rig.rightClick("outputTree", rig.title("outputTree", MyTreeWidget::NodeTypeTitleVariables));
    QCOMPARE(rig.entries, QStringList{"(no menu)"});
    rig.rightClick("outputTree", rig.title("outputTree", MyTreeWidget::NodeTypeTitleNotifications));
    QCOMPARE(rig.entries, QStringList{"Help"});
    rig.rightClick("inputTree", rig.title("inputTree", MyTreeWidget::NodeTypeTitleClocks));
    QCOMPARE(rig.entries, QStringList{"(no menu)"});
    rig.rightClick("inputTree", rig.title("inputTree", MyTreeWidget::NodeTypeTitleFollowers));
    QCOMPARE(rig.entries, QStringList({"Create following group", "Delete following group"}));

    // Adds the atmosphere to the same rig and draws again. Compared with the "empty atmosphere"
    // row, "Edit", "Search" and "Add a scene" are gone.
    QTreeWidgetItem* atmosphere = MainWindowMenusFixtures::scenario(rig, "atmosphere");
    rig.rightClick("outputTree", atmosphere);
    QCOMPARE(rig.entries, QStringList({"Rename", "Delete atmosphere"}));
    rig.rightClick("roomTree", nullptr);
    QCOMPARE(rig.entries, QStringList{"(no menu)"});
}

// The selection is a list of kinds separated by spaces, one item each, and the first is the one
// clicked. A refused selection shows its reason as the single entry of a menu with red text, so an
// empty style also marks the rows where grouping is allowed.
void TestMainWindowMenus::multipleSelection_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("style");
    QTest::newRow("three dimmers") << "dim dim dim"
                                   << QStringList{"Create: Mixed group", "Create: Group of dimmers"} << "";
    QTest::newRow("dimmer and shutter") << "dim shutter" << QStringList{"Create: Mixed group"} << "";
    QTest::newRow("RGBW outputs") << "rgbw rgbw"
                                  << QStringList{"Create: Mixed group", "Create: Group of RGBW outputs"} << "";
    QTest::newRow("output and group") << "dim group"
                                      << QStringList{"Selected items are not compatible with the multiple selection."}
                                      << "color: red;";
    QTest::newRow("two groups") << "group group"
                                << QStringList{"Multiple selection of these items is not allowed."} << "color: red;";
}

void TestMainWindowMenus::multipleSelection()
{
    QFETCH(QString, selection);
    QFETCH(QStringList, expected);
    QFETCH(QString, style);
    Rig rig;
    IoModule* module = rig.module(QBaseModuleDefs::XQUMA04);
    // The objects and their node types are two parallel lists: entry i of one belongs to entry i
    // of the other, and both are needed to find the tree item.
    QList<const void*> objects;
    QList<qint32> types;
    // Gives each output its own number on the shared module, so "dim dim dim" becomes 0, 1 and 2.
    // Groups do not use a number.
    int number = 0;
    for (const QString& kind : selection.split(' ')) {
        if (kind == "dim")
            objects.append(module->addIo<QDimIo>(number++));
        else if (kind == "shutter")
            objects.append(module->addIo<QNepoIo>(number++));
        else if (kind == "rgbw")
            objects.append(module->addIo<MyRgbwIo>(number++));
        else
            objects.append(rig.project.createNewMemo(QMemoObj::MemoMixed));
        types.append(kind == "group" ? QNodeData::NodeMemo : QNodeData::NodeOutput);
    }
    rig.draw();
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < objects.size(); ++i)
        items.append(rig.item("outputTree", types.at(i), objects.at(i)));
    // Stops before the click if an object has no item. A misspelt kind would end up here too: it
    // creates a group but is listed as an output, so the two do not match.
    QVERIFY(!items.contains(nullptr));
    MainWindowMenusFixtures::rightClickSelection(rig, items);
    // Enabled or not depends on the modules: compare the texts.
    QStringList texts = rig.entries;
    for (QString& text : texts) {
        // Drops only the leading mark: "-Create: Mixed group" becomes "Create: Mixed group", while
        // a dash further on in the text would stay.
        if (text.startsWith('-'))
            text.remove(0, 1);
    }
    QCOMPARE(texts, expected);
    QCOMPARE(rig.styleSheet, style);
    // The parent widget is checked only for the selections that may be grouped, not for the red
    // refusals.
    if (style.isEmpty())
        QCOMPARE(rig.menuParent, rig.tree("outputTree"));
}

void TestMainWindowMenus::logLines()
{
    Rig rig;
    QTreeWidgetItem* member = MainWindowMenusFixtures::scenario(rig, "group member");
    // The expected message has to be announced before the click that logs it. Qt Test also fails
    // the test if it never arrives, so this line checks the log and does not merely silence it.
    QTest::ignoreMessage(QtInfoMsg, "No extra operation available on items of a group");
    rig.rightClick("outputTree", member);
    QCOMPARE(rig.entries, QStringList{"(no menu)"});

    QBaseModule* xlino = rig.create(QBaseModuleDefs::XRAMQ01);
    QBaseIo* relay = rig.module(QBaseModuleDefs::XQUMA04)->addIo<QTorIo>(QBaseIoDefs::TypeTorIo, 0);
    Q_UNUSED(xlino)
    QMemoObj* follower = rig.project.createNewMemo(QMemoObj::MemoFollow);
    follower->addIo(relay);
    rig.draw();
    // A member of a follower group is shown under another node type than a member of a mixed
    // group, NodeIoName8 instead of NodeIoName7. It takes another path, too: a warning that names
    // the node type instead of the information message, though both end without a menu.
    QTreeWidgetItem* followed = rig.tree("outputTree")->findTreewidgetItem(QNodeData::NodeIoName8, menuIdOf(relay));
    QVERIFY(followed);
    QTest::ignoreMessage(QtWarningMsg, "Context menu not handled for node 8");
    rig.rightClick("outputTree", followed);
    QCOMPARE(rig.entries, QStringList{"(no menu)"});
}

// The class has Q_OBJECT in a source file, so the generated moc code has to be included below,
// after the class is defined.
AMBERVAULT_TEST_WIDGETS(TestMainWindowMenus)
#include "tst_mainwindowmenus.moc"
