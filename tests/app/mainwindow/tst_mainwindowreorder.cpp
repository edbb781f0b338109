#include "app/mainwindow/mainwindow.h"
#include "core/io/qinputio.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qzoneobj.h"

#include "support/testmain.h"
#include "treedragrig.h"

#include <QMimeData>
#include <QtTest>

using namespace TreeMenuRig;

namespace MainWindowReorderFixtures {

// Drags inside the input tree and onto the room tree of a house with one
// floor and two rooms.
struct ReorderRig : TreeDragRig
{
    ReorderRig()
    {
        MyHouseLayout& layout = project.getHouseLayoutRef();
        floor = layout.addnewFloor(QStringLiteral("Ground"));
        hall = layout.addnewRoom(QStringLiteral("Hall"), floor->getRoomId());
        kitchen = layout.addnewRoom(QStringLiteral("Kitchen"), floor->getRoomId());
        // The room tree shows one room per place.
        kitchen->setLayoutPlace(1);
    }

    bool acceptsOver(QTreeWidgetItem* dragged, QTreeWidgetItem* target)
    {
        return TreeDragRig::acceptsOver("inputTree", dragged, target);
    }
    bool reorder(QTreeWidgetItem* dragged, QTreeWidgetItem* target) { return drop(dragged, target, "inputTree"); }
    bool roomAccepts(const char* fromTree, QTreeWidgetItem* dragged, QTreeWidgetItem* over)
    {
        return TreeDragRig::acceptsOver(fromTree, dragged, over, true);
    }
    QTreeWidgetItem* roomItem(const MyRoomObject* room) const { return item("roomTree", 23, room); }
    QTreeWidgetItem* houseItem() const { return tree("roomTree")->topLevelItem(0); }
    // Shows only the objects of room, as a selection in the room tree does.
    void filterOn(const MyRoomObject* room)
    {
        window->setRoomFilter(quint32(room->getRoomId()));
        draw();
    }

    MyRoomObject* floor = nullptr;
    MyRoomObject* hall = nullptr;
    MyRoomObject* kitchen = nullptr;
};

QList<QHorlObj*> addClocks(Rig& rig, int count)
{
    QList<QHorlObj*> clocks;
    for (int i = 0; i < count; ++i) {
        auto* clock = new QHorlObj(MyZvEnum::ClockStandard);
        clock->setName(QStringLiteral("Clock %1").arg(i + 1));
        rig.project.getClockList().append(clock);
        clocks.append(clock);
    }
    return clocks;
}

} // namespace MainWindowReorderFixtures

class TestMainWindowReorder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(ambervault); }
    void clocks_data();
    void clocks();
    void links_data();
    void links();
    void regulationLinks();
    void otherParentRefused();
    void roomAcceptance();
    void outputToRoomAndHouse();
    void filteredNodeLeavesAtOnce();
    void wholeModuleOrOneIo_data();
    void wholeModuleOrOneIo();
    void clockInItsOwnRoom();
    void neitherRoomNorHouse();
};

void TestMainWindowReorder::clocks_data()
{
    QTest::addColumn<int>("dragged");
    QTest::addColumn<int>("onto");
    // Indexes among the clocks added after those the project starts with;
    // onto -1 is the "Clocks" title.
    QTest::newRow("third onto the title") << 2 << -1;
    QTest::newRow("first onto the third") << 0 << 2;
    QTest::newRow("third onto the first") << 2 << 0;
}

void TestMainWindowReorder::clocks()
{
    using namespace MainWindowReorderFixtures;
    QFETCH(int, dragged);
    QFETCH(int, onto);
    ReorderRig rig;
    const QList<QHorlObj*> clocks = addClocks(rig, 3);
    const QList<QHorlObj*> before = rig.project.getClockList();
    rig.draw();
    rig.project.setModified(false);
    QTreeWidgetItem* from = rig.item("inputTree", QNodeData::NodeClock, clocks.at(dragged));
    QTreeWidgetItem* target = onto < 0 ? rig.title("inputTree", MyTreeWidget::NodeTypeTitleClocks)
                                       : rig.item("inputTree", QNodeData::NodeClock, clocks.at(onto));
    QVERIFY(rig.acceptsOver(from, target));
    QTest::ignoreMessage(QtDebugMsg, "Move clock 14");
    QTest::ignoreMessage(QtDebugMsg, onto < 0 ? "to  1" : "to  14");
    QVERIFY(rig.reorder(from, target));
    // Taken out at its index, put in at the target's (0 for the title).
    QList<QHorlObj*> expected = before;
    expected.move(before.indexOf(clocks.at(dragged)), onto < 0 ? 0 : before.indexOf(clocks.at(onto)));
    QCOMPARE(rig.project.getClockList(), expected);
    if (onto < 0)
        QCOMPARE(rig.project.getClockList().first(), clocks.at(dragged));
    else
        QCOMPARE(rig.project.getClockList().indexOf(clocks.at(dragged)), before.indexOf(clocks.at(onto)));
    QVERIFY(rig.project.isModified());
    // Redrawn in the new order.
    QTreeWidgetItem* title = rig.title("inputTree", MyTreeWidget::NodeTypeTitleClocks);
    QCOMPARE(title->indexOfChild(rig.item("inputTree", QNodeData::NodeClock, clocks.at(dragged))),
             expected.indexOf(clocks.at(dragged)));
}

void TestMainWindowReorder::links_data()
{
    QTest::addColumn<int>("dragged");
    QTest::addColumn<int>("onto");
    QTest::addColumn<QList<int>>("order");
    // onto -1 is the input itself.
    QTest::newRow("third onto its input") << 2 << -1 << QList<int>{2, 0, 1};
    QTest::newRow("first onto the third") << 0 << 2 << QList<int>{1, 2, 0};
    QTest::newRow("third onto the second") << 2 << 1 << QList<int>{0, 2, 1};
}

void TestMainWindowReorder::links()
{
    using namespace MainWindowReorderFixtures;
    QFETCH(int, dragged);
    QFETCH(int, onto);
    QFETCH(QList<int>, order);
    ReorderRig rig;
    QBaseIo* input = rig.module(QBaseModuleDefs::XQUMA04)->addIo<QInputIo>(0);
    IoModule* outputs = rig.module(QBaseModuleDefs::XQUMA04);
    QList<QBaseLink*> links;
    for (int i = 0; i < 3; ++i) {
        QBaseLink* link = rig.project.CreateNewLinkItem(input, outputs->addIo<QTorIo>(QBaseIoDefs::TypeTorIo, i));
        input->addLink(link);
        links.append(link);
    }
    rig.draw();
    rig.project.setModified(false);
    QTreeWidgetItem* from = rig.item("inputTree", QNodeData::NodeLink, links.at(dragged));
    QTreeWidgetItem* target = onto < 0 ? rig.item("inputTree", QNodeData::NodeInput, input)
                                       : rig.item("inputTree", QNodeData::NodeLink, links.at(onto));
    QVERIFY(from);
    QVERIFY(target);
    QVERIFY(rig.acceptsOver(from, target));
    QVERIFY(rig.reorder(from, target));
    QList<QBaseLink*> expected;
    for (int index : order)
        expected.append(links.at(index));
    QCOMPARE(input->getLinks(), expected);
    QVERIFY(rig.project.isModified());
}

void TestMainWindowReorder::regulationLinks()
{
    using namespace MainWindowReorderFixtures;
    ReorderRig rig;
    auto* sensor = rig.module(QBaseModuleDefs::XQUMA04)->addIo<QTempIo>(0);
    IoModule* outputs = rig.module(QBaseModuleDefs::XQUMA04);
    QList<QRegulationLink*> links;
    for (int i = 0; i < 3; ++i) {
        auto* link = new QRegulationLink(&rig.project, sensor, outputs->addIo<QTorIo>(QBaseIoDefs::TypeTorIo, i));
        sensor->addRegulationLink(link);
        links.append(link);
    }
    rig.draw();
    QTreeWidgetItem* third = rig.item("inputTree", QNodeData::NodeRegulationLink, links.at(2));
    QVERIFY(third);
    QVERIFY(rig.reorder(third, rig.item("inputTree", QNodeData::NodeTempSensor, sensor)));
    QCOMPARE(sensor->getRegulationLinks(), (QList<QRegulationLink*>{links.at(2), links.at(0), links.at(1)}));
    QVERIFY(rig.reorder(rig.item("inputTree", QNodeData::NodeRegulationLink, links.at(2)),
                        rig.item("inputTree", QNodeData::NodeRegulationLink, links.at(1))));
    QCOMPARE(sensor->getRegulationLinks(), (QList<QRegulationLink*>{links.at(0), links.at(1), links.at(2)}));
}

void TestMainWindowReorder::otherParentRefused()
{
    using namespace MainWindowReorderFixtures;
    ReorderRig rig;
    IoModule* inputs = rig.module(QBaseModuleDefs::XQUMA04);
    QBaseIo* first = inputs->addIo<QInputIo>(0);
    QBaseIo* second = inputs->addIo<QInputIo>(1);
    QBaseIo* relay = rig.module(QBaseModuleDefs::XQUMA04)->addIo<QTorIo>(QBaseIoDefs::TypeTorIo, 0);
    QBaseLink* firstLink = rig.project.CreateNewLinkItem(first, relay);
    first->addLink(firstLink);
    QBaseLink* secondLink = rig.project.CreateNewLinkItem(second, relay);
    second->addLink(secondLink);
    const QList<QHorlObj*> clocks = addClocks(rig, 1);
    rig.draw();
    QTreeWidgetItem* link = rig.item("inputTree", QNodeData::NodeLink, firstLink);
    QVERIFY(!rig.acceptsOver(link, rig.item("inputTree", QNodeData::NodeInput, second)));
    QVERIFY(!rig.acceptsOver(link, rig.item("inputTree", QNodeData::NodeLink, secondLink)));
    QVERIFY(!rig.acceptsOver(link, rig.item("inputTree", QNodeData::NodeClock, clocks.at(0))));
    // An input is not reordered, even among its siblings.
    QVERIFY(!rig.acceptsOver(rig.item("inputTree", QNodeData::NodeInput, first),
                             rig.item("inputTree", QNodeData::NodeInput, second)));
    // Dropped there all the same, nothing moves.
    rig.project.setModified(false);
    QVERIFY(!rig.reorder(link, rig.item("inputTree", QNodeData::NodeClock, clocks.at(0))));
    QCOMPARE(first->getLinks(), QList<QBaseLink*>{firstLink});
    QCOMPARE(second->getLinks(), QList<QBaseLink*>{secondLink});
    QVERIFY(!rig.project.isModified());
}

void TestMainWindowReorder::roomAcceptance()
{
    using namespace MainWindowReorderFixtures;
    ReorderRig rig;
    QBaseIo* relay = rig.module(QBaseModuleDefs::XQUMA04)->addIo<QTorIo>(QBaseIoDefs::TypeTorIo, 0);
    QBaseIo* input = rig.module(QBaseModuleDefs::XQUMA04)->addIo<QInputIo>(0);
    QBaseLink* link = rig.project.CreateNewLinkItem(input, relay);
    input->addLink(link);
    rig.draw();
    QTreeWidgetItem* hall = rig.roomItem(rig.hall);
    QVERIFY(hall);
    QVERIFY(rig.roomAccepts("outputTree", rig.item("outputTree", QNodeData::NodeOutput, relay), hall));
    QVERIFY(rig.roomAccepts("inputTree", rig.item("inputTree", QNodeData::NodeInput, input), rig.houseItem()));
    QVERIFY(!rig.roomAccepts("inputTree", rig.item("inputTree", QNodeData::NodeLink, link), hall));
    QVERIFY(!rig.roomAccepts("outputTree", rig.item("outputTree", QNodeData::NodeOutput, relay), nullptr));
}

void TestMainWindowReorder::outputToRoomAndHouse()
{
    using namespace MainWindowReorderFixtures;
    ReorderRig rig;
    QBaseIo* relay = rig.module(QBaseModuleDefs::XQUMA04)->addIo<QTorIo>(QBaseIoDefs::TypeTorIo, 0);
    QVarObj* variable = rig.variable(QStringLiteral("Var"));
    QZoneObj* zone = rig.project.createNewZone();
    rig.draw();
    rig.project.setModified(false);
    rig.dropOnRoom("outputTree", rig.item("outputTree", QNodeData::NodeOutput, relay), rig.roomItem(rig.hall));
    QCOMPARE(relay->getRoomId(), rig.hall->getRoomId());
    QVERIFY(rig.project.isModified());
    rig.dropOnRoom("outputTree", rig.item("outputTree", QNodeData::NodeVariable, variable), rig.roomItem(rig.kitchen));
    QCOMPARE(variable->getRoomId(), rig.kitchen->getRoomId());
    rig.dropOnRoom("outputTree", rig.item("outputTree", QNodeData::NodeZone, zone), rig.roomItem(rig.floor));
    QCOMPARE(zone->getRoomId(), rig.floor->getRoomId());
    // Unfiltered, nothing leaves the trees.
    QVERIFY(rig.item("outputTree", QNodeData::NodeOutput, relay));

    rig.dropOnRoom("outputTree", rig.item("outputTree", QNodeData::NodeOutput, relay), rig.houseItem());
    QCOMPARE(relay->getRoomId(), 0);
}

void TestMainWindowReorder::filteredNodeLeavesAtOnce()
{
    using namespace MainWindowReorderFixtures;
    ReorderRig rig;
    QBaseIo* relay = rig.module(QBaseModuleDefs::XQUMA04)->addIo<QTorIo>(QBaseIoDefs::TypeTorIo, 0);
    relay->setRoomId(rig.hall->getRoomId());
    auto* clock = addClocks(rig, 1).at(0);
    clock->setRoom(quint16(rig.hall->getRoomId()));
    rig.filterOn(rig.hall);
    QTreeWidgetItem* relayItem = rig.item("outputTree", QNodeData::NodeOutput, relay);
    QVERIFY(relayItem);
    QVERIFY(rig.item("inputTree", QNodeData::NodeClock, clock));

    rig.dropOnRoom("outputTree", relayItem, rig.roomItem(rig.kitchen));
    QCOMPARE(relay->getRoomId(), rig.kitchen->getRoomId());
    QVERIFY(!rig.item("outputTree", QNodeData::NodeOutput, relay));
    rig.dropOnRoom("inputTree", rig.item("inputTree", QNodeData::NodeClock, clock), rig.roomItem(rig.kitchen));
    QCOMPARE(int(clock->getRoom()), rig.kitchen->getRoomId());
    QVERIFY(!rig.item("inputTree", QNodeData::NodeClock, clock));
    // The room tree itself stays as it was.
    QVERIFY(rig.roomItem(rig.kitchen));
}

void TestMainWindowReorder::wholeModuleOrOneIo_data()
{
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<bool>("inputs");
    QTest::addColumn<bool>("whole");
    QTest::newRow("2-key push-button") << int(QBaseModuleDefs::XKEP02) << true << true;
    QTest::newRow("6-key keypad") << int(QBaseModuleDefs::XKEMA06) << true << true;
    QTest::newRow("relay module") << int(QBaseModuleDefs::XQUMA04) << false << false;
    QTest::newRow("input module") << int(QBaseModuleDefs::XQUMA04) << true << false;
}

void TestMainWindowReorder::wholeModuleOrOneIo()
{
    using namespace MainWindowReorderFixtures;
    QFETCH(int, moduleType);
    QFETCH(bool, inputs);
    QFETCH(bool, whole);
    ReorderRig rig;
    IoModule* module = rig.module(quint16(moduleType));
    QList<QBaseIo*> ios;
    for (int i = 0; i < 3; ++i)
        ios.append(inputs ? static_cast<QBaseIo*>(module->addIo<QInputIo>(i))
                          : module->addIo<QTorIo>(QBaseIoDefs::TypeTorIo, i));
    ios.at(2)->setRoomId(rig.kitchen->getRoomId());
    rig.draw();
    const char* treeName = inputs ? "inputTree" : "outputTree";
    QTreeWidgetItem* dragged =
        rig.item(treeName, inputs ? QNodeData::NodeInput : QNodeData::NodeOutput, ios.at(1));
    QVERIFY(dragged);
    QVERIFY(rig.roomAccepts(treeName, dragged, rig.roomItem(rig.hall)));
    rig.dropOnRoom(treeName, dragged, rig.roomItem(rig.hall));
    QCOMPARE(ios.at(1)->getRoomId(), rig.hall->getRoomId());
    QCOMPARE(ios.at(0)->getRoomId(), whole ? rig.hall->getRoomId() : 0);
    QCOMPARE(ios.at(2)->getRoomId(), whole ? rig.hall->getRoomId() : rig.kitchen->getRoomId());
}

void TestMainWindowReorder::clockInItsOwnRoom()
{
    using namespace MainWindowReorderFixtures;
    ReorderRig rig;
    auto* clock = addClocks(rig, 1).at(0);
    clock->setRoom(quint16(rig.hall->getRoomId()));
    rig.filterOn(rig.hall);
    rig.dropOnRoom("inputTree", rig.item("inputTree", QNodeData::NodeClock, clock), rig.roomItem(rig.hall));
    QCOMPARE(int(clock->getRoom()), rig.hall->getRoomId());
    QVERIFY(rig.item("inputTree", QNodeData::NodeClock, clock));
}

void TestMainWindowReorder::neitherRoomNorHouse()
{
    using namespace MainWindowReorderFixtures;
    ReorderRig rig;
    QBaseIo* relay = rig.module(QBaseModuleDefs::XQUMA04)->addIo<QTorIo>(QBaseIoDefs::TypeTorIo, 0);
    relay->setRoomId(rig.hall->getRoomId());
    rig.draw();
    rig.project.setModified(false);
    QTreeWidgetItem* relayItem = rig.item("outputTree", QNodeData::NodeOutput, relay);
    // Onto a node that is no room, and onto nothing.
    rig.dropOnRoom("outputTree", relayItem, relayItem);
    rig.dropOnRoom("outputTree", relayItem, nullptr);
    QCOMPARE(relay->getRoomId(), rig.hall->getRoomId());
    QVERIFY(!rig.project.isModified());
}

AMBERVAULT_TEST_WIDGETS(TestMainWindowReorder)
#include "tst_mainwindowreorder.moc"
