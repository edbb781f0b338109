/*
 * Builds small installations in memory, lets the main window draw them, and checks what its input
 * and output trees show: where items sit, in which order, with which text, flags, colours and
 * expansion. Each tree item carries a QNodeData record, and the helpers in MainWindowTreesFixtures
 * read those records to turn a tree into string lists or record lists that can be compared. A
 * typical case creates a MainWindow, wraps it in an Installation, adds objects, calls draw() and
 * then compares; later changes to an object show only after a refresh or another draw. init()
 * gives each case its own settings directories before the case builds its window, while
 * everyHandledType() keeps one window for all its rows.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/transfer/mymultimasterwidget.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/qnodedata.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"

#include "core/io/mydevicestatusio.h"
#include "core/io/myswingmodbusio.h"
#include "core/io/qdaliio.h"
#include "core/io/qdmxio.h"
#include "core/io/qinputio.h"
#include "core/io/qpulseio.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/links/qregulationlink.h"
#include "core/modules/bus/qpulsemodule.h"
#include "core/modules/qdummymodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/masterrecords.h"
#include "core/status/mystatusdata.h"
#include "core/tempprofiles/mytempprofileitem.h"
#include "core/transfer/mymultimasterdata.h"

#include "installationrig.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtEndian>
#include <QtTest>

#include <memory>
#include <vector>

namespace MainWindowTreesFixtures {

// findChild() gives null for a name that no child has, and the callers here mostly use the result
// unchecked, so the name has to be "inputTree" or "outputTree".
MyTreeWidget* treeOf(MainWindow& window, const char* name)
{
    return window.findChild<MyTreeWidget*>(QLatin1String(name));
}

// The cast yields null when the item has no record under NodeDataRole. pathOf() and placesOf()
// dereference the result directly, so they rely on each item below a title, and for placesOf() the
// titles too, having one.
const QNodeData* recordOf(const QTreeWidgetItem* item)
{
    return item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
}

// "Title/2/4": the top-level title's text, then the node type of each item
// from the title's child down to the item.
QString pathOf(const QTreeWidgetItem* item)
{
    // The walk goes upwards and prepends, so the parts end up in reading order. An output of type
    // 4 under a module node of type 2 gives "4", then "2/4", then "Interfaces Outputs/2/4". The
    // loop ends at the item without a parent, so a title adds its text and not its node type, and
    // a title passed in gives just its text.
    QStringList parts;
    for (; item->parent(); item = item->parent())
        parts.prepend(QString::number(recordOf(item)->getNodeType()));
    parts.prepend(item->text(0));
    return parts.join(QLatin1Char('/'));
}

// Every item of the tree, each before its children.
QList<QTreeWidgetItem*> itemsOf(const QTreeWidget* tree)
{
    // QTreeWidgetItemIterator takes a non-const tree, hence the const_cast; the tree is only read.
    // The iterator visits a parent before its children, which gives the promised order.
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
        items.append(*it);
    return items;
}

// Where the module shows: the paths of the items of both trees whose record
// holds the module or one of its I/Os, sorted; with distinct, one entry per place.
QStringList placesOf(MainWindow& window, const QBaseModule* module, bool distinct = true)
{
    // Without distinct, two outputs under the same title give the same path twice, so a comparison
    // also checks how many items there are. With it, only the set of places counts.
    QStringList places;
    for (const char* name : {"inputTree", "outputTree"}) {
        for (QTreeWidgetItem* item : itemsOf(treeOf(window, name))) {
            const QNodeData* data = recordOf(item);
            QBaseModule* shown = nullptr;
            QBaseIo* io = nullptr;
            // getData() succeeds for the pointer type that the record holds, so both types are
            // tried. The entry starts with the first letter of the tree name: "i:Inputs/3" for the
            // input tree, "o:Outputs/4" for the output tree.
            if ((data->getData(&shown) && shown == module) || (data->getData(&io) && io->getModule() == module))
                places.append(QLatin1String(name).left(1) + QLatin1Char(':') + pathOf(item));
        }
    }
    // Sorting makes the result independent of the drawing order, so expected lists must be written
    // in sorted order too, with "i:" entries ahead of "o:" entries.
    places.sort();
    if (distinct)
        places.removeDuplicates();
    return places;
}

using MainWindowInstallation::Installation;
using MainWindowInstallation::ListedIoModule;

// The void pointer drops the type, and with several base classes a derived pointer and its base
// pointer can hold different addresses. Callers therefore cast variables to QBaseIo* first, so
// that the number matches the one in the tree's record.
long long idOf(const void* object)
{
    return static_cast<long long>(reinterpret_cast<quintptr>(object));
}

// The lookup goes by title kind and not by text, so it still works when the titles are translated,
// as languageChangeRedraws() needs.
QTreeWidgetItem* titleOf(MainWindow& window, const char* tree, MyTreeWidget::NodeType kind)
{
    return treeOf(window, tree)->findTitleItem(kind);
}

// The labels of the given objects shown under each title, as "title:label",
// in tree order.
QStringList shownLabels(MainWindow& window, const QHash<long long, QString>& labels)
{
    // The output tree comes first here, unlike in placesOf(), and the result is not sorted, so it
    // can prove an order. An object with several items appears once for each of them.
    QStringList shown;
    for (const char* name : {"outputTree", "inputTree"}) {
        for (QTreeWidgetItem* item : itemsOf(treeOf(window, name))) {
            // Items without an object id, and objects the caller gave no label, are passed over.
            // This keeps the project's own items, such as its system variables, out of the
            // comparison.
            long long id = 0;
            if (!recordOf(item)->getData(&id) || !labels.contains(id))
                continue;
            // Climbs to the top-level item, so a nested object is reported under its title: a
            // scene below an atmosphere comes out as "Atmospheres:scene 2".
            QTreeWidgetItem* top = item;
            while (top->parent())
                top = top->parent();
            shown.append(top->text(0) + QLatin1Char(':') + labels.value(id));
        }
    }
    return shown;
}

// The records of the items whose text or icon changed while run ran, in the
// order of their first change.
template<typename Run> QList<const QNodeData*> refreshOrder(QTreeWidget* tree, Run run)
{
    // Setting the text and then the icon of one item raises two dataChanged signals. The
    // contains() check keeps the first, so the list has one entry per item and shows the order in
    // which items were reached.
    QList<const QNodeData*> records;
    // The handler captures the local list by reference and has no context object that would end
    // the connection. It must be disconnected before this function returns, or a later change in
    // the tree would write to a list that no longer exists.
    const QMetaObject::Connection connection =
        QObject::connect(tree->model(), &QAbstractItemModel::dataChanged, [&records](const QModelIndex& index) {
            const QNodeData* record = index.data(MyTreeWidget::NodeDataRole).value<QNodeData*>();
            if (!records.contains(record))
                records.append(record);
        });
    run();
    QObject::disconnect(connection);
    return records;
}

// Makes a status message as cb_refreshNode() takes it: one I/O type, one absolute address and a
// list of I/O indexes. The value is 1 throughout, since the cases look at which items get
// refreshed and not at the value.
QSharedPointer<MyStatusData> push(QBaseIoDefs::TypeIo type, quint32 address, const QList<int>& indexes)
{
    auto status = QSharedPointer<MyStatusData>::create();
    status->setType(type);
    status->setAdrAbsolue(address);
    MyStatusData::IoStatusList list;
    for (int index : indexes)
        list.append({index, QVariant(1)});
    status->setIoStatusList(list);
    return status;
}

} // namespace MainWindowTreesFixtures


// Apart from the shared window below, a case keeps its window in a local variable, so that nothing
// drawn in one case can influence another.
class TestMainWindowTrees : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void titles_data();
    void titles();
    void everyHandledType_data();
    void everyHandledType();
    void familyRows_data();
    void familyRows();
    void dmxOutputWithoutChannelIsSkippedSilently();
    void airconSwingCannotBeSelected();
    void sorting_data();
    void sorting();
    void zonesByAddress_data();
    void zonesByAddress();
    void roomFilter_data();
    void roomFilter();
    void followedVariableShowsTwice();
    void mastersList_data();
    void mastersList();
    void dayNightVariable();
    void statusPushLogs_data();
    void statusPushLogs();
    void statusPushRefreshesNothing_data();
    void statusPushRefreshesNothing();
    void statusPushRefreshesInReverse();
    void highlight_data();
    void highlight();
    void refreshChildrenFirst();
    void temperatureWarning();
    void dmxMixWarning();
    void moduleRecordOfAnIo();
    void masterNodesShareOneFlag_data();
    void masterNodesShareOneFlag();
    void refreshWithoutRedraw();
    void languageChangeRedraws();

private:
    // A new directory for each case, held by pointer so that cleanup() can delete it between
    // cases.
    std::unique_ptr<QTemporaryDir> m_root;
    // Built by whichever everyHandledType() row runs first, then kept until cleanupTestCase().
    std::unique_ptr<MainWindow> m_everyType;
    // Module type number to the module made for it in m_everyType. The pointers belong with that
    // window's project and are of no use without it.
    QHash<int, QBaseModule*> m_everyTypeModules;
};

void TestMainWindowTrees::initTestCase()
{
    // Resources linked in from a static library are not registered on their own; this macro
    // registers them by name. It has to run before a window asks for an icon.
    Q_INIT_RESOURCE(ambervault);
}

void TestMainWindowTrees::cleanupTestCase()
{
    // cleanup() runs after each row and leaves the shared window alone, so it is destroyed here,
    // when the last case is over.
    m_everyType.reset();
}

void TestMainWindowTrees::init()
{
    // Each case expects its own lines, whatever ran just before it.
    MyLogRepeats::forgetBudgetsForTest();
    // make_unique() replaces the directory, so settings saved by one case cannot be read by the
    // next. The roots must be set right after it and before the case constructs a MainWindow.
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
}

void TestMainWindowTrees::cleanup()
{
    // The roots are changed first, so that they do not point at a directory that has just been
    // deleted.
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

// The sign after each title tells whether it is expanded: "+" for open, "-" for closed. The order
// in the lists is the order on screen and is checked as well.
void TestMainWindowTrees::titles_data()
{
    QTest::addColumn<bool>("withProject");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QStringList>("inputs");

    QTest::newRow("no project") << false
                                << QStringList({"Atmospheres-", "Groups-", "Groups for followers-", "Temperature zones-",
                                                "Variables-", "System variables-", "Notifications-", "LED indicators-",
                                                "Interfaces Outputs-", "Outputs-"})
                                << QStringList({"Clocks-", "Followers-", "On-change events-", "Periodic events-",
                                                "Remote controlers-", "Temperature sensors-", "Sensors-",
                                                "Interfaces Inputs-", "Inputs-"});
    QTest::newRow("fresh project") << true
                                   << QStringList({"Atmospheres-", "Groups-", "Groups for followers-",
                                                   "Temperature zones-", "Variables-", "System variables-",
                                                   "Notifications-", "LED indicators-", "Interfaces Outputs+",
                                                   "Outputs+"})
                                   << QStringList({"Clocks+", "Followers-", "On-change events-", "Periodic events-",
                                                   "Remote controlers+", "Temperature sensors+", "Sensors+",
                                                   "Interfaces Inputs+", "Inputs+"});
}

void TestMainWindowTrees::titles()
{
    using namespace MainWindowTreesFixtures;
    QFETCH(bool, withProject);
    QFETCH(QStringList, outputs);
    QFETCH(QStringList, inputs);

    // A new MainWindow starts with a project of its own and has already drawn it, so the "fresh
    // project" row needs no further setup.
    MainWindow window;
    if (!withProject) {
        // Removing the project does not have to empty the trees by itself; the explicit
        // drawTrees() makes them show the state without a project.
        QVERIFY(window.clearObxStuff(true));
        window.drawTrees(0, 0);
    }
    const QStringList expected[] = {outputs, inputs};
    int index = 0;
    // The names must come in the same order as the lists in expected, because index moves along
    // with this loop.
    for (const char* name : {"outputTree", "inputTree"}) {
        MyTreeWidget* tree = treeOf(window, name);
        QStringList shown;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* title = tree->topLevelItem(i);
            shown.append(title->text(0) + (title->isExpanded() ? "+" : "-"));
            // A title is a heading: it can be neither selected nor dragged, whichever tree it is
            // in and whether or not there is a project.
            QVERIFY(!(title->flags() & Qt::ItemIsSelectable));
            QVERIFY(!(title->flags() & Qt::ItemIsDragEnabled));
            QCOMPARE(recordOf(title)->getNodeType(), 1);
            if (!withProject)
                QCOMPARE(title->childCount(), 0);
        }
        QCOMPARE(shown, expected[index++]);
    }
    if (!withProject)
        window.on_actionNew_triggered();
}

// The places are compared as a distinct set, so a row says where a module's items appear and not
// how many there are. An empty list, as for 53 and 241, means that the module was built but shows
// in neither tree. A type that also has a row here needs a non-null module from
// Installation::create().
void TestMainWindowTrees::everyHandledType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("places");
    // One module of each type the project builds, under one master.
    const QList<QPair<int, QStringList>> rows = {
        {1, {"i:Inputs/3"}},
        {2, {"i:Inputs/3", "o:LED indicators/4"}},
        {3, {"i:Inputs/3", "o:LED indicators/4"}},
        {4, {"i:Inputs/3", "o:LED indicators/4"}},
        {5, {"i:Inputs/3", "o:LED indicators/4"}},
        {6, {"o:Outputs/4"}},
        {7, {"o:Outputs/4"}},
        {8, {"o:Outputs/4"}},
        {9, {"o:Outputs/4"}},
        {10, {"i:Temperature sensors/9"}},
        {11, {"i:Temperature sensors/9"}},
        {13, {"i:Remote controlers/10"}},
        {14, {"o:Outputs/4"}},
        {15, {"i:Inputs/3"}},
        {22, {"i:Interfaces Inputs/3", "o:Interfaces Outputs/4"}},
        {23, {"o:Outputs/4"}},
        {24, {"i:Inputs/3"}},
        {30, {"o:Outputs/4"}},
        {31, {"i:Sensors/3"}},
        {34, {"o:Outputs/4"}},
        {35, {"o:Outputs/4"}},
        {36, {"o:Outputs/4"}},
        {37, {"o:Outputs/4"}},
        {38, {"i:Inputs/3", "o:LED indicators/4"}},
        {39, {"o:Outputs/4"}},
        {40, {"o:Outputs/4"}},
        {41, {"i:Inputs/3", "i:Temperature sensors/9", "o:LED indicators/4"}},
        {42, {"i:Inputs/3", "o:LED indicators/4"}},
        {46, {"i:Sensors/3"}},
        {47, {"i:Sensors/3"}},
        {50, {"i:Inputs/3", "i:Remote controlers/10", "i:Temperature sensors/9", "o:LED indicators/4", "o:Outputs/4"}},
        {52, {"o:Interfaces Outputs/2"}},
        {53, {}},
        {55, {"i:Inputs/3", "i:Remote controlers/10", "i:Temperature sensors/9", "o:LED indicators/4", "o:Outputs/4"}},
        {60, {"i:Inputs/3", "o:LED indicators/4"}},
        {63, {"o:Interfaces Outputs/2"}},
        {65, {"i:Inputs/3", "o:LED indicators/4"}},
        {66, {"i:Inputs/3", "o:LED indicators/4"}},
        {67, {"i:Inputs/3", "o:LED indicators/4"}},
        {69, {"i:Inputs/3", "o:LED indicators/4"}},
        {70, {"i:Inputs/3"}},
        {73, {"i:Sensors/3"}},
        {74, {"o:Interfaces Outputs/2"}},
        {76, {"i:Inputs/3", "i:Temperature sensors/9", "o:LED indicators/4"}},
        {77, {"i:Inputs/3", "i:Temperature sensors/9", "o:LED indicators/4"}},
        {78, {"i:Inputs/3", "i:Temperature sensors/9", "o:LED indicators/4"}},
        {79, {"i:Inputs/3", "i:Temperature sensors/9", "o:LED indicators/4"}},
        {82, {"i:Inputs/3", "i:Interfaces Inputs/2", "o:Interfaces Outputs/2", "o:LED indicators/4", "o:Outputs/4"}},
        {84, {"i:Interfaces Inputs/2", "o:Interfaces Outputs/2"}},
        {85, {"i:Inputs/3", "i:Sensors/3", "i:Temperature sensors/9", "o:LED indicators/4", "o:Outputs/4"}},
        {86, {"i:Sensors/3", "i:Temperature sensors/9"}},
        {87, {"i:Sensors/3", "i:Temperature sensors/9"}},
        {88, {"i:Inputs/3", "i:Sensors/3"}},
        {90, {"o:Interfaces Outputs/2"}},
        {92, {"o:Outputs/4"}},
        {93, {"i:Interfaces Inputs/2", "o:Interfaces Outputs/2"}},
        {94, {"i:Interfaces Inputs/17"}},
        {95, {"i:Interfaces Inputs/17"}},
        {97, {"o:Interfaces Outputs/2"}},
        {100, {"i:Inputs/3", "i:Temperature sensors/9", "o:LED indicators/4"}},
        {101, {"i:Inputs/3", "i:Sensors/3"}},
        {102, {"i:Temperature sensors/9"}},
        {103, {"i:Inputs/3", "i:Interfaces Inputs/2", "o:Interfaces Outputs/2", "o:Outputs/4"}},
        {104, {"i:Sensors/3"}},
        {106, {"o:Outputs/4"}},
        {241, {}},
        {243, {"i:Temperature sensors/9", "o:Outputs/4"}},
    };
    for (const auto& row : rows) {
        // The type number is part of the row name, so two types sharing a reference name would
        // still give different rows.
        const QString name = QBaseModuleDefs::getRefName(QBaseModuleDefs::ModuleType(row.first), QVersionNumber());
        QTest::newRow(qPrintable(QStringLiteral("%1 (%2)").arg(name).arg(row.first))) << row.first << row.second;
    }
}

void TestMainWindowTrees::everyHandledType()
{
    using namespace MainWindowTreesFixtures;
    QFETCH(int, type);
    QFETCH(QStringList, places);

    // One window for every row: building it is what costs.
    if (!m_everyType) {
        // The Installation is local to this block and gone once the first row is through. Later
        // rows reach the modules through m_everyTypeModules, which is why it is filled here.
        m_everyType = std::make_unique<MainWindow>();
        Installation house(*m_everyType);
        // All types are created whichever row comes first, so running a single row works too. A
        // type for which create() gives null is left out of the table and its row, if there is
        // one, fails at the check below.
        for (int handled : TestObxProject::handledModuleTypes()) {
            if (QBaseModule* module = house.create(handled))
                m_everyTypeModules.insert(handled, module);
        }
        TestObxProject::finishAsOpened(house.project);
        house.draw();
    }
    // Asking for a type that was not built gives null and no default entry, so the failure is
    // reported as a missing module and not as wrong places.
    QBaseModule* module = m_everyTypeModules.value(type, nullptr);
    QVERIFY(module);
    QCOMPARE(placesOf(*m_everyType, module), places);
}

// These lists keep repeated places, so they also fix the number of items. The single DMX output
// with a follower has two items, one under "Followers" and one below its module. With the filter
// on the other room, the item below the module disappears while the module node and the
// "Followers" entry stay.
void TestMainWindowTrees::familyRows_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("inAnotherRoom");
    QTest::addColumn<QStringList>("places");

    QTest::newRow("XJERV03 with DALI outputs") << "xjerv03" << false
                                               << QStringList({"i:Followers/24", "i:Interfaces Inputs/2",
                                                               "o:Interfaces Outputs/2", "o:Interfaces Outputs/2/4",
                                                               "o:Outputs/4"});
    QTest::newRow("XJERV03, I/Os in another room") << "xjerv03" << true
                                                   << QStringList({"i:Followers/24", "i:Interfaces Inputs/2",
                                                                   "o:Interfaces Outputs/2"});
    QTest::newRow("DMX outputs") << "dmx" << false
                                 << QStringList({"i:Followers/24", "o:Interfaces Outputs/2",
                                                 "o:Interfaces Outputs/2/4"});
    QTest::newRow("DMX outputs in another room") << "dmx" << true
                                                 << QStringList({"i:Followers/24", "o:Interfaces Outputs/2"});
    QTest::newRow("XLUNE01 without I/O") << "xlune-empty" << false << QStringList({"i:Interfaces Inputs/2"});
    QTest::newRow("XLUNE01 with I/O, up to the first null") << "xlune" << false
                                                           << QStringList({"i:Inputs/3", "i:Temperature sensors/9"});
    QTest::newRow("pulse counter, every input hidden") << "pulse-hidden" << false << QStringList({"i:Sensors/2"});
    QTest::newRow("pulse counter, one input shown") << "pulse" << false << QStringList({"i:Sensors/3"});
    QTest::newRow("Modbus device under an XRAMQ02") << "modbus" << false
                                                    << QStringList({"i:Inputs/3", "o:Interfaces Outputs/2/2",
                                                                    "o:Interfaces Outputs/2/2/32"});
    QTest::newRow("Modbus device without interface") << "modbus-alone" << false << QStringList({"i:Inputs/3"});
    QTest::newRow("XUPOK02 child module") << "xupok" << false << QStringList({"o:Interfaces Outputs/2/2"});
    QTest::newRow("any other module, up to the first null") << "generic" << false
                                                            << QStringList({"i:Inputs/3", "i:Remote controlers/10",
                                                                            "i:Sensors/3", "o:LED indicators/4"});
    QTest::newRow("any other module in another room") << "generic" << true << QStringList();
}

void TestMainWindowTrees::familyRows()
{
    using namespace MainWindowTreesFixtures;
    QFETCH(QString, family);
    QFETCH(bool, inAnotherRoom);
    QFETCH(QStringList, places);

    MainWindow window;
    Installation house(window);
    MyHouseLayout& layout = house.project.getHouseLayoutRef();
    MyRoomObject* floor = layout.addnewFloor(QStringLiteral("Ground"));
    MyRoomObject* kitchen = layout.addnewRoom(QStringLiteral("Kitchen"), floor->getRoomId());
    MyRoomObject* hall = layout.addnewRoom(QStringLiteral("Hall"), floor->getRoomId());
    // This input is what the followers in the rows below follow. It sits on a module of its own,
    // so its items are not counted for the module under test.
    auto* trigger = house.listed(15)->addIo<QInputIo>(0);
    // Every I/O of the family under test is in the hall; the filter shows the
    // kitchen or the hall.
    const auto place = [&](auto* io) {
        // Being generic, the lambda hands back the same pointer type it was given, so calls such
        // as setFollower() can be chained onto it without a cast.
        io->setRoomId(hall->getRoomId());
        return io;
    };

    QBaseModule* module = nullptr;
    if (family == "xjerv03") {
        ListedIoModule* master = house.listed(QBaseModuleDefs::XJERV03);
        // The follower gives this output its extra entry under "Followers". The assignment reports
        // success, and the case stops here if it was refused.
        QVERIFY(place(master->addTypedIo<QDaliIo>(0))->setFollower(trigger));
        place(master->addIo<QTorIo>(1));
        module = master;
    } else if (family == "dmx") {
        ListedIoModule* dmx = house.listed(QBaseModuleDefs::XLUXA02);
        auto* output = place(dmx->addIo<QDmxIo>(0));
        // An output without channels is not drawn, as dmxOutputWithoutChannelIsSkippedSilently()
        // shows, so it needs at least one here.
        output->appendChannel(QDmxIo::structDmxChannel());
        QVERIFY(output->setFollower(trigger));
        module = dmx;
    } else if (family == "xlune-empty") {
        module = house.listed(QBaseModuleDefs::XLUNE01);
    } else if (family == "xlune" || family == "generic") {
        // Both families get the same I/Os up to the null; only the module type differs, and with
        // it the drawing. Both branches are cast to quint16 so that the conditional has one type.
        ListedIoModule* listed = house.listed(family == "xlune" ? quint16(QBaseModuleDefs::XLUNE01) : quint16(15));
        place(listed->addIo<QTorIo>(0));
        place(listed->addIo<QInputIo>(1));
        place(listed->addIo<QTempIo>(2));
        if (family == "generic") {
            place(listed->addIo<QInputIo>(QBaseIoDefs::TypeIrIo, 3));
            place(listed->addIo<QInputIo>(QBaseIoDefs::TypeLedIo, 4));
            place(listed->addIo<QInputIo>(QBaseIoDefs::TypeLuxIo, 5));
        }
        // The null entry marks where drawing is expected to stop. The light sensor with index 5
        // gives the one "i:Sensors/3" of the generic row; the one with index 7 comes after the
        // null and would give a second. The relay with index 8 would likewise add "o:Outputs/4".
        listed->addNullIo();
        place(listed->addIo<QInputIo>(QBaseIoDefs::TypeLuxIo, 7));
        place(listed->addIo<QTorIo>(8));
        module = listed;
        // The relay and the temperature sensor ahead of the null get a room id that neither filter
        // selects, so "Outputs" and "Temperature sensors" have no entry in the expected list.
        if (family == "generic") {
            // Outputs and sensors drawn elsewhere: only the first ones count.
            dynamic_cast<QTorIo*>(listed->getIo(0))->setRoomId(kitchen->getRoomId() + 1000);
            dynamic_cast<QTempIo*>(listed->getIo(2))->setRoomId(kitchen->getRoomId() + 1000);
        }
    } else if (family.startsWith("pulse")) {
        // The absolute address carries the module type in its top byte and the serial, here 0x55,
        // in the lower 24 bits. The shift binds tighter than the bitwise or, so no more brackets
        // are needed.
        auto* pulse = house.add(new QPulseModule(quint32(QBaseModuleDefs::XKIPO01) << 24 | 0x55, QVersionNumber(1)));
        // Setting a pulse type on the first input is what makes it visible, giving "i:Sensors/3".
        // Left as constructed, the inputs are hidden and the module's own node appears in their
        // stead as "i:Sensors/2".
        if (family == "pulse")
            QVERIFY(dynamic_cast<QPulseIo*>(pulse->getIo(QBaseIoDefs::TypePulseIo, 0))->setPulseType(2));
        for (int i = 0; i < pulse->getNumberOfIo(); ++i)
            place(pulse->getIo(i));
        module = pulse;
    } else if (family.startsWith("modbus")) {
        QBaseModule* ramq = house.create(QBaseModuleDefs::XRAMQ02);
        // The parent decides the row: under the XRAMQ02 the device gets a node of its own below
        // the parent's, with the status I/O inside it; directly under the master, only its input
        // is expected.
        ListedIoModule* device = house.add(new ListedIoModule(QBaseModuleDefs::MODBUS, house.nextSerial++),
                                           family == "modbus" ? ramq : house.master);
        place(device->addIo<QInputIo>(0));
        place(device->addIo<MyDeviceStatusIo>(1));
        module = device;
    } else if (family == "xupok") {
        // The child is an ordinary type 15 module without I/Os. Its node is expected one level
        // down, at "Interfaces Outputs/2/2", because of the parent.
        QBaseModule* upok = house.create(QBaseModuleDefs::XUPOK02);
        module = house.add(new ListedIoModule(15, house.nextSerial++), upok);
    }
    // A family name that matches none of the branches leaves the pointer null and fails here.
    QVERIFY(module);
    // The I/Os are in the hall, so filtering on the kitchen is the "another room" variant. The
    // filter has to be set before draw(), which applies it.
    window.setRoomFilter(quint32(inAnotherRoom ? kitchen->getRoomId() : hall->getRoomId()));
    house.draw();
    QCOMPARE(placesOf(window, module, false), places);
}

void TestMainWindowTrees::dmxOutputWithoutChannelIsSkippedSilently()
{
    using namespace MainWindowTreesFixtures;
    MainWindow window;
    Installation house(window);
    ListedIoModule* dmx = house.listed(QBaseModuleDefs::XLUXA01);
    // The first output has an empty channel list and the second has one channel, so exactly one
    // output item is expected below the module.
    dmx->addIo<QDmxIo>(0)->setChannels({});
    dmx->addIo<QDmxIo>(1)->appendChannel(QDmxIo::structDmxChannel());
    QStringList lines;
    {
        // The capture lasts for the draw alone. One known warning about the master is filtered
        // out; whatever else is logged ends up in lines and fails the comparison, which is what
        // "silently" means here.
        TestLog::Lines log;
        house.draw();
        // The master, which the masters list does not know, is reported.
        for (const QString& line : log.lines()) {
            if (!line.endsWith(QLatin1String("has not asscoiated comport !")))
                lines.append(line);
        }
    }
    QCOMPARE(lines, QStringList());
    QCOMPARE(placesOf(window, dmx, false), QStringList({"o:Interfaces Outputs/2", "o:Interfaces Outputs/2/4"}));
    // In the output tree a module node can be selected but not dragged.
    QTreeWidgetItem* node = treeOf(window, "outputTree")->findItemWithData(QNodeData::NodeModule, idOf(dmx));
    QVERIFY(!(node->flags() & Qt::ItemIsDragEnabled));
    QVERIFY(node->flags() & Qt::ItemIsSelectable);
}

// The swing I/O and the relay are on the same module, so the relay serves as a control: the
// restriction belongs to the kind of I/O and not to the module.
void TestMainWindowTrees::airconSwingCannotBeSelected()
{
    using namespace MainWindowTreesFixtures;
    MainWindow window;
    Installation house(window);
    ListedIoModule* airco = house.listed(QBaseModuleDefs::MODBUS_HVAC);
    QBaseIo* swing = airco->addIo<MySwingModbusIo>(0);
    QBaseIo* relay = airco->addIo<QTorIo>(1);
    house.draw();
    QTreeWidgetItem* swingItem = treeOf(window, "outputTree")->findItemWithData(QNodeData::NodeOutput, idOf(swing));
    QTreeWidgetItem* relayItem = treeOf(window, "outputTree")->findItemWithData(QNodeData::NodeOutput, idOf(relay));
    QVERIFY(swingItem && relayItem);
    QCOMPARE(pathOf(swingItem), QStringLiteral("Outputs/4"));
    // The flags are masked down to the two that matter. An empty result means neither is set,
    // whereas the relay below must have both.
    QCOMPARE(swingItem->flags() & (Qt::ItemIsSelectable | Qt::ItemIsDragEnabled), Qt::ItemFlags());
    QCOMPARE(relayItem->flags() & (Qt::ItemIsSelectable | Qt::ItemIsDragEnabled),
             Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
}

void TestMainWindowTrees::sorting_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("sortSetting");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("order");

    // The order lists give positions in this list. "B" (2) comes first, since upper case letters
    // compare below lower case ones; then the two "a" entries with the later one (3) ahead of the
    // earlier (1); then "b" (0). This gives 2, 3, 1, 0.
    const QStringList names = {"b", "a", "B", "a"};
    QTest::newRow("groups by name, upper case first, equal names reversed") << "memo" << true << names
                                                                            << QList<int>({2, 3, 1, 0});
    QTest::newRow("groups in project order") << "memo" << false << names << QList<int>({0, 1, 2, 3});
    QTest::newRow("variables by name") << "variable" << true << names << QList<int>({2, 3, 1, 0});
    QTest::newRow("variables in project order") << "variable" << false << names << QList<int>({0, 1, 2, 3});
    // The notification row has the setting off and still expects the sorted order, so neither sort
    // setting matters for notifications.
    QTest::newRow("notifications always by name") << "notification" << false << names << QList<int>({2, 3, 1, 0});
}

void TestMainWindowTrees::sorting()
{
    using namespace MainWindowTreesFixtures;
    QFETCH(QString, kind);
    QFETCH(bool, sortSetting);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, order);

    MainWindow window;
    // Both settings are written in each row, so their defaults play no part, and at most the one
    // for the kind under test is on.
    window.getSettings().setSortMemos(kind == "memo" && sortSetting);
    window.getSettings().setSortVariables(kind == "variable" && sortSetting);
    Installation house(window);
    QHash<long long, QString> labels;
    for (int i = 0; i < names.size(); ++i) {
        const void* object = nullptr;
        if (kind == "memo") {
            QMemoObj* memo = house.project.createNewMemo(QMemoObj::MemoMixed);
            memo->setName(names.at(i));
            object = memo;
        } else if (kind == "variable") {
            // The cast to QBaseIo* must come before the address is stored in a void pointer, since
            // the tree's record holds the base address.
            object = static_cast<QBaseIo*>(house.variable(names.at(i)));
        } else {
            MyCloudNotificationObj* notification = house.project.createNewCloudNotification();
            notification->setName(names.at(i));
            object = notification;
        }
        // The label is the creation position and not the name, which is how the two objects called
        // "a" can be told apart.
        labels.insert(idOf(object), QString::number(i));
    }
    house.draw();
    QStringList expected;
    const QString title =
        kind == "memo" ? "Groups:" : kind == "variable" ? "Variables:" : "Notifications:";
    for (int index : order)
        expected.append(title + QString::number(index));
    QCOMPARE(shownLabels(window, labels), expected);
}

void TestMainWindowTrees::zonesByAddress_data()
{
    QTest::addColumn<int>("hashSeed");
    // The seeds are fixed, so a failure can be repeated with the same hash order.
    for (int seed : {0, 1, 7, 0x5a5a5a5a, 0x12345678})
        QTest::addRow("hash seed %d", seed) << seed;
}

// The zones are shown, and found where a sensor is used, by address: the
// same order in every process, whatever order their table's hash gives.
void TestMainWindowTrees::zonesByAddress()
{
    using namespace MainWindowTreesFixtures;
    QFETCH(int, hashSeed);
    // A QHash takes up the global seed when it allocates its data, so the seed has to be set
    // before the window and its project exist.
    qSetGlobalQHashSeed(hashSeed);
    // The sensor is declared before the window and so is destroyed after it. It belongs to no
    // module, as the lookup by zone does not need one.
    QTempIo sensor(nullptr, 0);
    MainWindow window;
    Installation house(window);
    QHash<long long, QString> labels;
    QList<QZoneObj*> made;
    for (int i = 0; i < 24; ++i) {
        QZoneObj* zone = house.project.createNewZone();
        zone->setName(QStringLiteral("zone %1").arg(i));
        labels.insert(idOf(zone), QString::number(zone->getAbsAddr()));
        made << zone;
    }
    // The value -1 makes Qt choose a random seed again, so the fixed one does not stay in force
    // for the cases that follow.
    qSetGlobalQHashSeed(-1);
    // The expected order is worked out here from the addresses alone, without using the project's
    // own zonesByAddress(), which is checked against it.
    std::sort(made.begin(), made.end(), [](const QZoneObj* a, const QZoneObj* b) { return a->getAbsAddr() < b->getAbsAddr(); });
    QStringList expected;
    for (const QZoneObj* zone : qAsConst(made))
        expected << QStringLiteral("Temperature zones:%1").arg(zone->getAbsAddr());
    house.draw();
    QCOMPARE(shownLabels(window, labels), expected);
    QCOMPARE(house.project.zonesByAddress(), made);
    // The sensor is put into all the zones, so the search has to return the full list and its
    // order can be compared.
    for (QZoneObj* zone : qAsConst(made))
        zone->addTempIo(&sensor);
    const QList<QZoneObj*> holding = house.project.searchTempIoInZone(&sensor);
    // The zones are cleared before the result is compared. QCOMPARE returns from the function on
    // failure, and the zones would then still hold the address of a local sensor.
    for (QZoneObj* zone : qAsConst(made))
        zone->deleteTempIo(&sensor);
    QCOMPARE(holding, made);
}

void TestMainWindowTrees::roomFilter_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("shown");

    // The atmosphere, the notification and the periodic event are given no room of their own and
    // appear in each row. The scene has a room, so with the first floor selected the atmosphere is
    // shown without it.
    QTest::newRow("everything") << "" << QStringList({"Atmospheres:atmosphere", "Atmospheres:scene 2",
                                                      "Groups:group 1", "Groups:group 2", "Variables:floor variable",
                                                      "Variables:variable 2", "Notifications:notification",
                                                      "Clocks:clock 1", "Periodic events:periodic"});
    // Selecting a floor takes in the objects of its rooms: the group and the clock are in room 1,
    // the variable is on the floor itself.
    QTest::newRow("first floor with its rooms") << "floor 1"
                                                << QStringList({"Atmospheres:atmosphere", "Groups:group 1",
                                                                "Variables:floor variable",
                                                                "Notifications:notification", "Clocks:clock 1",
                                                                "Periodic events:periodic"});
    QTest::newRow("one room of the second floor") << "room 2"
                                                  << QStringList({"Atmospheres:atmosphere", "Atmospheres:scene 2",
                                                                  "Groups:group 2", "Variables:variable 2",
                                                                  "Notifications:notification",
                                                                  "Periodic events:periodic"});
}

void TestMainWindowTrees::roomFilter()
{
    using namespace MainWindowTreesFixtures;
    QFETCH(QString, selected);
    QFETCH(QStringList, shown);

    MainWindow window;
    // Groups are kept in project order, so the expected lists can follow the order of creation.
    // The variables need no such setting: "f" and "v" are created in alphabetical order and come
    // out the same either way.
    window.getSettings().setSortMemos(false);
    Installation house(window);
    MyHouseLayout& layout = house.project.getHouseLayoutRef();
    MyRoomObject* floor1 = layout.addnewFloor(QStringLiteral("Floor 1"));
    MyRoomObject* room1 = layout.addnewRoom(QStringLiteral("Room 1"), floor1->getRoomId());
    MyRoomObject* floor2 = layout.addnewFloor(QStringLiteral("Floor 2"));
    MyRoomObject* room2 = layout.addnewRoom(QStringLiteral("Room 2"), floor2->getRoomId());

    QHash<long long, QString> labels;
    QMemoObj* group1 = house.project.createNewMemo(QMemoObj::MemoMixed);
    group1->setRoomId(room1->getRoomId());
    QMemoObj* group2 = house.project.createNewMemo(QMemoObj::MemoMixed);
    group2->setRoomId(room2->getRoomId());
    QVarObj* floorVariable = house.variable(QStringLiteral("f"));
    floorVariable->setRoomId(floor1->getRoomId());
    QVarObj* variable2 = house.variable(QStringLiteral("v"));
    variable2->setRoomId(room2->getRoomId());
    auto* clock = new QHorlObj(MyZvEnum::ClockStandard);
    clock->setRoom(ushort(room1->getRoomId()));
    // The clock, the periodic event and the atmosphere are created with new and placed directly in
    // the project's lists, unlike the groups and the notification, which the project creates
    // itself.
    house.project.getClockList().append(clock);
    auto* periodic = new QPeriodicObj();
    house.project.getPeriodicList().append(periodic);
    auto* atmosphere = new QAmbGroupObj();
    house.project.getAmbGroupList().append(atmosphere);
    QAmbScene* scene = atmosphere->createZv2AmbianceScene();
    scene->setRoomId(room2->getRoomId());
    MyCloudNotificationObj* notification = house.project.createNewCloudNotification();
    // The table is filled after all the objects exist, and the variables are cast so that their
    // addresses match the tree's records.
    labels = {{idOf(group1), "group 1"},
              {idOf(group2), "group 2"},
              {idOf(static_cast<QBaseIo*>(floorVariable)), "floor variable"},
              {idOf(static_cast<QBaseIo*>(variable2)), "variable 2"},
              {idOf(clock), "clock 1"},
              {idOf(periodic), "periodic"},
              {idOf(atmosphere), "atmosphere"},
              {idOf(scene), "scene 2"},
              {idOf(notification), "notification"}};

    // Id 0 means no filter. value() also gives 0 for a key that is not in the table, so a misspelt
    // selection in a row would show everything and fail the comparison.
    const QHash<QString, int> ids = {{"", 0}, {"floor 1", floor1->getRoomId()}, {"room 2", room2->getRoomId()}};
    window.setRoomFilter(quint32(ids.value(selected)));
    house.draw();
    QCOMPARE(shownLabels(window, labels), shown);
}

void TestMainWindowTrees::followedVariableShowsTwice()
{
    using namespace MainWindowTreesFixtures;
    MainWindow window;
    Installation house(window);
    QVarObj* followed = house.variable(QStringLiteral("followed"));
    QVarObj* plain = house.variable(QStringLiteral("plain"));
    QMemoObj* group = house.project.createNewMemo(QMemoObj::MemoMixed);
    QVERIFY(followed->setFollower(group));
    house.draw();
    // shownLabels() lists the output tree first, so both "Variables" entries come before the one
    // under "Followers". The variable without a follower has just the one item.
    QCOMPARE(shownLabels(window, {{idOf(static_cast<QBaseIo*>(followed)), "followed"},
                                  {idOf(static_cast<QBaseIo*>(plain)), "plain"}}),
             QStringList({"Variables:followed", "Variables:plain", "Followers:followed"}));
}

void TestMainWindowTrees::mastersList_data()
{
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("drawn");

    // A second master is hidden only when it is listed and unchecked. One that the list does not
    // know is drawn all the same, together with a warning.
    QTest::newRow("checked") << true << true << true;
    QTest::newRow("unchecked") << true << false << false;
    QTest::newRow("not in the list") << false << false << true;
}

void TestMainWindowTrees::mastersList()
{
    using namespace MainWindowTreesFixtures;
    QFETCH(bool, listed);
    QFETCH(bool, checked);
    QFETCH(bool, drawn);

    MainWindow window;
    Installation house(window);
    QBaseModule* second = house.project.CreateModuleItem(QBaseModuleDefs::XJERV02, 2, QVersionNumber(2));
    QBaseModule* relays = house.create(6, second);
    QBaseModule* mainRelays = house.create(6);
    QVarObj* variable = house.variable(QStringLiteral("kept"));
    auto* masters = window.findChild<MyMultiMasterWidget*>(QStringLiteral("multimasterWidget"));
    MyMultiMasterData row;
    // The main master is listed and checked in each row, so it causes no warning and its modules
    // are drawn whatever happens to the second one.
    row.setSerial(house.master->getAbsoluteAdr());
    row.setChecked(true);
    masters->addXjerv(row);
    if (listed) {
        row.setSerial(second->getAbsoluteAdr());
        row.setChecked(checked);
        masters->addXjerv(row);
    } else {
        // The expected message has to be announced before draw(), which logs it. QTest also fails
        // the case if an announced message does not come, so this checks the warning as well as
        // muting it.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(second->getModuleNameWithAdr(false, false) + "has not asscoiated comport !"));
    }
    house.draw();
    // The second master and the relays below it must appear or vanish together. The relays of the
    // main master and the variable, which belongs to neither, have to stay.
    QCOMPARE(placesOf(window, second).isEmpty(), !drawn);
    QCOMPARE(placesOf(window, relays).isEmpty(), !drawn);
    QVERIFY(!placesOf(window, mainRelays).isEmpty());
    QCOMPARE(shownLabels(window, {{idOf(static_cast<QBaseIo*>(variable)), "kept"}}), QStringList({"Variables:kept"}));
}

void TestMainWindowTrees::dayNightVariable()
{
    using namespace MainWindowTreesFixtures;
    MainWindow window;
    // No Installation and no draw() are needed, as a fresh window already shows its project's
    // system variables.
    QTreeWidgetItem* title = titleOf(window, "outputTree", MyTreeWidget::NodeTypeTitleSystemVariables);
    // Collects the kinds that were met. Without the comparison at the end, a title with no
    // children would skip the loop and the case would pass having checked nothing.
    QSet<int> kinds;
    for (int i = 0; i < title->childCount(); ++i) {
        QTreeWidgetItem* item = title->child(i);
        QVarSysObj* variable = nullptr;
        QVERIFY(recordOf(item)->getData(&variable));
        kinds.insert(variable->getVarSysType());
        const bool dayNight = variable->getVarSysType() == QVarSysObj::VarSysDayNight;
        QCOMPARE(item->toolTip(0), dayNight ? QStringLiteral("This variable can not be used for links. It is just used "
                                                             "as feedback in PC active mode.")
                                            : QString());
        // The day/night variable can be neither selected nor dragged, in line with its tooltip,
        // while the simulation variable can be both and has no tooltip.
        QCOMPARE(bool(item->flags() & Qt::ItemIsSelectable), !dayNight);
        QCOMPARE(bool(item->flags() & Qt::ItemIsDragEnabled), !dayNight);
    }
    QCOMPARE(kinds, QSet<int>({QVarSysObj::VarSysSimulation, QVarSysObj::VarSysDayNight}));
}

void TestMainWindowTrees::statusPushLogs_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QString>("line");

    // The first three messages print the address in decimal: 0x02001234 is 33554432 + 4660 =
    // 33559092. The module message uses hexadecimal padded to eight digits, so 0x00abcdef keeps
    // its leading zeros.
    QTest::newRow("variable") << int(QBaseIoDefs::TypeVarObj) << 0x02001234u << "Variable not found 33559092";
    QTest::newRow("system variable") << int(QBaseIoDefs::TypeVarSysObj) << 0x03000777u << "SysVar not found 50333559";
    QTest::newRow("clock") << int(QBaseIoDefs::TypeHorlObj) << 0x01000999u << "Clock not found 16779673";
    QTest::newRow("module, eight digits") << int(QBaseIoDefs::TypeInputIo) << 0x00abcdefu
                                          << "module not found 0x00abcdef";
}

void TestMainWindowTrees::statusPushLogs()
{
    using namespace MainWindowTreesFixtures;
    QFETCH(int, type);
    QFETCH(quint32, address);
    QFETCH(QString, line);

    MainWindow window;
    // The line must match exactly and must be logged during this case, or QTest reports a failure.
    // The fresh project has no object at these addresses, so the lookup fails as intended.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
    window.cb_refreshNode(push(QBaseIoDefs::TypeIo(type), address, {0}), false);
}

void TestMainWindowTrees::statusPushRefreshesNothing_data()
{
    QTest::addColumn<int>("type");

    QTest::newRow("scene") << int(QBaseIoDefs::TypeSceneObj);
    QTest::newRow("temperature profile") << int(QBaseIoDefs::TypeTempProfile);
}

void TestMainWindowTrees::statusPushRefreshesNothing()
{
    using namespace MainWindowTreesFixtures;
    QFETCH(int, type);

    MainWindow window;
    Installation house(window);
    ListedIoModule* module = house.listed(15);
    QBaseIo* input = module->addIo<QInputIo>(0);
    house.draw();
    // The item now shows an outdated text, so a refresh that did reach it would change it and
    // raise dataChanged. The push also names an existing module and index, which means a missing
    // target cannot be the reason for the silence.
    input->setIoName(QStringLiteral("renamed"));
    // Both spies start after draw(), so the signals of the drawing itself are not counted.
    QSignalSpy inputs(treeOf(window, "inputTree")->model(), &QAbstractItemModel::dataChanged);
    QSignalSpy outputs(treeOf(window, "outputTree")->model(), &QAbstractItemModel::dataChanged);
    TestLog::Lines log;
    window.cb_refreshNode(push(QBaseIoDefs::TypeIo(type), module->getAbsoluteAdr(), {0}), false);
    QCOMPARE(inputs.count() + outputs.count(), 0);
    QCOMPARE(log.lines(), QStringList());
}

void TestMainWindowTrees::statusPushRefreshesInReverse()
{
    using namespace MainWindowTreesFixtures;
    MainWindow window;
    Installation house(window);
    ListedIoModule* module = house.listed(15);
    QBaseIo* first = module->addIo<QInputIo>(0);
    QBaseIo* second = module->addIo<QInputIo>(1);
    house.draw();
    MyTreeWidget* tree = treeOf(window, "inputTree");
    // value(0) gives null for an empty list, so an item that was not found is caught by the check
    // below and not by a crash.
    QTreeWidgetItem* firstItem = tree->findTreewidgetItemToUpdate(idOf(first)).value(0);
    QTreeWidgetItem* secondItem = tree->findTreewidgetItemToUpdate(idOf(second)).value(0);
    QVERIFY(firstItem && secondItem);

    // Both names change before the push, because an item whose text stays the same might raise no
    // signal and would then be missing from the recorded order.
    first->setIoName(QStringLiteral("first"));
    second->setIoName(QStringLiteral("second"));
    // The push names indexes 0, 1 and 7, and the module has no I/O for 7. The expected list has
    // two records, index 1 ahead of index 0, so the unknown index is passed over without stopping
    // the others.
    const QList<const QNodeData*> refreshed = refreshOrder(
        tree, [&] { window.cb_refreshNode(push(QBaseIoDefs::TypeInputIo, module->getAbsoluteAdr(), {0, 1, 7}), false); });
    QCOMPARE(refreshed, QList<const QNodeData*>({recordOf(secondItem), recordOf(firstItem)}));
    QVERIFY(firstItem->text(0).contains(QLatin1String("first")));
    QVERIFY(secondItem->text(0).contains(QLatin1String("second")));
}

void TestMainWindowTrees::highlight_data()
{
    QTest::addColumn<int>("ioType");
    QTest::addColumn<bool>("highlight");
    QTest::addColumn<bool>("excludeDetector");
    QTest::addColumn<bool>("jumps");

    // The jump needs the highlight setting and a suitable I/O type: inputs and motion sensors
    // qualify, a light sensor does not. Excluding detectors takes out the motion sensor even while
    // highlighting is on.
    QTest::newRow("push-button") << int(QBaseIoDefs::TypeInputIo) << true << false << true;
    QTest::newRow("push-button, highlight off") << int(QBaseIoDefs::TypeInputIo) << false << false << false;
    QTest::newRow("basic input") << int(QBaseIoDefs::TypeInputTriggerIo) << true << false << true;
    QTest::newRow("motion sensor") << int(QBaseIoDefs::TypeMovIo) << true << false << true;
    QTest::newRow("motion sensor, detectors excluded") << int(QBaseIoDefs::TypeMovIo) << true << true << false;
    QTest::newRow("light sensor") << int(QBaseIoDefs::TypeLuxIo) << true << false << false;
}

void TestMainWindowTrees::highlight()
{
    using namespace MainWindowTreesFixtures;
    QFETCH(int, ioType);
    QFETCH(bool, highlight);
    QFETCH(bool, excludeDetector);
    QFETCH(bool, jumps);

    MainWindow window;
    // Both settings are written for each row, so their defaults do not matter.
    window.getSettings().setHighlightInput(highlight);
    window.getSettings().setExcludeDetector(excludeDetector);
    Installation house(window);
    ListedIoModule* module = house.listed(15);
    // This push-button comes first so that the I/O under test is not the first one on the module.
    module->addIo<QInputIo>(QBaseIoDefs::TypeInputIo, 0);
    QBaseIo* pushed = module->addIo<QInputIo>(QBaseIoDefs::TypeIo(ioType), 1);
    house.draw();
    MyTreeWidget* tree = treeOf(window, "inputTree");
    QTreeWidgetItem* item = tree->findTreewidgetItemToUpdate(idOf(pushed)).value(0);
    QVERIFY(item);
    // With no current item to begin with, finding the item current afterwards can only be due to
    // the refresh.
    tree->setCurrentItem(nullptr);
    // The index in a push counts I/Os of the same type. A push-button under test is the second of
    // its type, after the one added above, hence 1; an I/O of another type is the first of its
    // type, hence 0.
    const int index = ioType == QBaseIoDefs::TypeInputIo ? 1 : 0;
    window.cb_refreshNode(push(QBaseIoDefs::TypeIo(ioType), module->getAbsoluteAdr(), {index}), false);
    QCOMPARE(tree->currentItem() == item, jumps);
    QCOMPARE(item->isSelected(), jumps);

    // The same jump follows a refresh by object kind.
    tree->setCurrentItem(nullptr);
    // This overload takes the kind of object and its address, where the first took a status
    // message. The current item was cleared again so that the earlier jump cannot satisfy this
    // check.
    window.cb_refreshNode(MyAbstractObject::AbstractIo, qintptr(idOf(pushed)));
    QCOMPARE(tree->currentItem() == item, jumps);
}

void TestMainWindowTrees::refreshChildrenFirst()
{
    using namespace MainWindowTreesFixtures;
    MainWindow window;
    Installation house(window);
    QVarObj* variable = house.variable(QStringLiteral("before"));
    QMemoObj* group = house.project.createNewMemo(QMemoObj::MemoMixed);
    group->setName(QStringLiteral("before"));
    group->addIo(variable);
    house.draw();
    QTreeWidgetItem* title = titleOf(window, "outputTree", MyTreeWidget::NodeTypeTitleGroups);
    // The group is the only one in the project and the variable its only member, so child(0) is
    // the right item on both levels.
    QTreeWidgetItem* groupItem = title->child(0);
    QTreeWidgetItem* member = groupItem->child(0);
    // The variable and the group are both renamed, so each of their items has a visible change for
    // refreshOrder() to record.
    variable->setIoName(QStringLiteral("after"));
    group->setName(QStringLiteral("after"));

    MyTreeWidget* tree = treeOf(window, "outputTree");
    const QList<const QNodeData*> refreshed = refreshOrder(tree, [&] { window.refreshTreeItems(title); });
    // Only the first two records are compared: the member, then the group that contains it. What
    // may be refreshed after them is left open, but the title's text has to stay as it was.
    QCOMPARE(refreshed.mid(0, 2), QList<const QNodeData*>({recordOf(member), recordOf(groupItem)}));
    QVERIFY(groupItem->text(0).startsWith(QLatin1String("after")));
    QCOMPARE(title->text(0), QStringLiteral("Groups"));
}

void TestMainWindowTrees::temperatureWarning()
{
    using namespace MainWindowTreesFixtures;
    MainWindow window;
    Installation house(window);
    ListedIoModule* module = house.listed(15);
    auto* sensor = module->addIo<QTempIo>(0);
    QBaseIo* valve = module->addIo<QTorIo>(1);
    // The link makes the sensor regulate the valve. With this action and no profiles assigned,
    // both the cooling and the heating warning are expected, joined by a line break in one
    // tooltip.
    auto* link = new QRegulationLink(&house.project, sensor, valve);
    link->setAction(QBaseLinkDefs::CMDDIRECTMIX);
    sensor->addRegulationLink(link);
    house.draw();

    MyTreeWidget* tree = treeOf(window, "inputTree");
    QTreeWidgetItem* item = tree->findItemWithData(QNodeData::NodeTempSensor, idOf(sensor));
    QVERIFY(item);
    QCOMPARE(item->foreground(0).color(), QColor(Qt::red));
    QCOMPARE(item->toolTip(0),
             QStringLiteral("At least one cooling profile is not set for some days or comfort mode while cooling "
                            "regulation is used !<br>At least one heating profile is not set for some days or "
                            "comfort mode while heating regulation is used !"));
    QVERIFY(item->parent()->isExpanded());
    QCOMPARE(item->childCount(), 1);

    const auto profile = TestObxProject::newProfile(QStringLiteral("week"), {{QTime(6, 0), 21.0}});
    // The seven weekdays and the comfort entry are all filled, for heating and for cooling alike.
    // According to the tooltip a single gap in either set is enough to keep its warning.
    for (MyZvEnum::OneWeekOfProfile entry :
         {MyZvEnum::WeekMonday, MyZvEnum::WeekTuesday, MyZvEnum::WeekWednesday, MyZvEnum::WeekThursday,
          MyZvEnum::WeekFriday, MyZvEnum::WeekSaturday, MyZvEnum::WeekSunday, MyZvEnum::WeekComfort}) {
        sensor->assignHeatingProfile(entry, profile);
        sensor->assignCoolingProfile(entry, profile);
    }
    house.draw();
    // The item is looked up again because the pointer from before the second draw may no longer be
    // valid.
    item = tree->findItemWithData(QNodeData::NodeTempSensor, idOf(sensor));
    // A default QBrush means that no colour is set on the item, so the tree's normal text colour
    // applies.
    QCOMPARE(item->foreground(0), QBrush());
    QCOMPARE(item->toolTip(0), QString());
}

void TestMainWindowTrees::dmxMixWarning()
{
    using namespace MainWindowTreesFixtures;
    MainWindow window;
    Installation house(window);
    // The two outputs come from modules of different types, which is the mix the group must not
    // contain. The second output is also used alone in another group, which has to stay without a
    // warning.
    QBaseIo* first = house.listed(QBaseModuleDefs::XLUXA01)->addIo<QDmxIo>(0);
    QBaseIo* second = house.listed(QBaseModuleDefs::XLUXA02)->addIo<QDmxIo>(0);
    QMemoObj* mixed = house.project.createNewMemo(QMemoObj::MemoDmx);
    mixed->addIo(first);
    mixed->addIo(second);
    QMemoObj* single = house.project.createNewMemo(QMemoObj::MemoDmx);
    single->addIo(second);
    house.draw();

    MyTreeWidget* tree = treeOf(window, "outputTree");
    QTreeWidgetItem* mixedItem = tree->findItemWithData(QNodeData::NodeMemo, idOf(mixed));
    QTreeWidgetItem* singleItem = tree->findItemWithData(QNodeData::NodeMemo, idOf(single));
    QVERIFY(mixedItem && singleItem);
    QCOMPARE(mixedItem->foreground(0).color(), QColor(Qt::red));
    QCOMPARE(mixedItem->toolTip(0),
             QStringLiteral("This group contains a mix of XLUXA01 and XLUXA02 outputs which is not allowed ! Please, "
                            "edit this group and remove either XLUXA01 outputs either XLUXA02 outputs."));
    // "Groups" is closed in a fresh project, as titles() shows, so finding it open here means that
    // the warning opened it.
    QVERIFY(mixedItem->parent()->isExpanded());
    QCOMPARE(singleItem->foreground(0), QBrush());
    QCOMPARE(singleItem->toolTip(0), QString());

    // Mended: the default colour and no tooltip. "Groups" stays open: the
    // window keeps every title's expansion, the one the warning made too.
    QVERIFY(mixed->deleteIo(first));
    house.draw();
    // Looked up again after the draw, for the old pointer may refer to an item that is gone.
    mixedItem = tree->findItemWithData(QNodeData::NodeMemo, idOf(mixed));
    QCOMPARE(mixedItem->foreground(0), QBrush());
    QCOMPARE(mixedItem->toolTip(0), QString());
    QVERIFY(mixedItem->parent()->isExpanded());
}

void TestMainWindowTrees::moduleRecordOfAnIo()
{
    using namespace MainWindowTreesFixtures;
    MainWindow window;
    Installation house(window);
    ListedIoModule* module = house.listed(15);
    QBaseIo* input = module->addIo<QInputIo>(0);
    QVarObj* variable = house.variable(QStringLiteral("v"));

    // The caller owns the returned record, hence the unique_ptr. It is a new record for the
    // module, made from the record of one of its I/Os.
    std::unique_ptr<QNodeData> record(window.getModuleNodeData(QNodeData(input)));
    QVERIFY(record);
    QBaseModule* found = nullptr;
    QVERIFY(record->getData(&found));
    QCOMPARE(found, static_cast<QBaseModule*>(module));
    QCOMPARE(record->getNodeType(), int(QNodeData::NodeModule));
    // A variable has no module, and a record that already holds a module is not converted; both
    // give null, so there is nothing to free.
    QVERIFY(!window.getModuleNodeData(QNodeData(variable)));
    QVERIFY(!window.getModuleNodeData(QNodeData(static_cast<QBaseModule*>(module))));

    // Addresses compare as unsigned numbers: 0xF0000001 is above 0x0F000101.
    ListedIoModule low(15, 0x101);
    // The type is the top byte of the address, so 0xF0 with serial 1 gives 0xF0000001. Read as a
    // signed 32-bit number that is negative and would sort ahead of the other module.
    ListedIoModule high(0xF0, 1);
    QVERIFY(MainWindow::sortByModTypeLessThan(&low, &high));
    QVERIFY(!MainWindow::sortByModTypeLessThan(&high, &low));
    // A module must not come before itself: std::sort() requires a strict ordering and its
    // behaviour is undefined without one.
    QVERIFY(!MainWindow::sortByModTypeLessThan(&low, &low));
}

void TestMainWindowTrees::masterNodesShareOneFlag_data()
{
    QTest::addColumn<bool>("expanded");

    QTest::newRow("expanded") << true;
    QTest::newRow("collapsed") << false;
}

void TestMainWindowTrees::masterNodesShareOneFlag()
{
    using namespace MainWindowTreesFixtures;
    QFETCH(bool, expanded);

    MainWindow window;
    Installation house(window);
    house.create(6);
    // The flag is kept on the module and not on an item, so a single call has to show in both
    // trees. It is set before draw(), which applies it to the new items.
    house.master->setExpand(expanded);
    house.draw();
    for (const char* name : {"inputTree", "outputTree"}) {
        QTreeWidgetItem* item = treeOf(window, name)->findItemWithData(QNodeData::NodeModule, idOf(house.master));
        QVERIFY(item);
        QCOMPARE(item->isExpanded(), expanded);
        // The master's node can be dragged from the input tree only. Comparing with a QByteArray
        // compares the characters, where two char pointers would compare addresses.
        QCOMPARE(bool(item->flags() & Qt::ItemIsDragEnabled), name == QByteArray("inputTree"));
    }
}

void TestMainWindowTrees::refreshWithoutRedraw()
{
    using namespace MainWindowTreesFixtures;
    MainWindow window;
    Installation house(window);
    ListedIoModule* module = house.listed(15);
    QBaseIo* input = module->addIo<QInputIo>(0);
    auto* clock = new QHorlObj(MyZvEnum::ClockStandard);
    clock->setName(QStringLiteral("before"));
    house.project.getClockList().append(clock);
    house.draw();
    MyTreeWidget* inputs = treeOf(window, "inputTree");
    QTreeWidgetItem* inputItem = inputs->findItemWithData(QNodeData::NodeInput, idOf(input));
    QTreeWidgetItem* clockItem = inputs->findItemWithData(QNodeData::NodeClock, idOf(clock));
    // The count and the item pointers are kept from before the refreshes, to prove at the end that
    // the tree was updated in place and not rebuilt.
    const int itemCount = itemsOf(inputs).size();

    clock->setName(QStringLiteral("after"));
    input->setIoName(QStringLiteral("renamed"));
    // Both objects have been renamed, but the call names the clock alone. The input's item must
    // keep its old text until refreshTrees() goes through the whole tree.
    window.cb_refreshNode(QNodeData::DataClock, qintptr(idOf(clock)));
    QVERIFY(clockItem->text(0).startsWith(QLatin1String("after")));
    QVERIFY(!inputItem->text(0).contains(QLatin1String("renamed")));

    window.refreshTrees();
    QVERIFY(inputItem->text(0).contains(QLatin1String("renamed")));
    QCOMPARE(itemsOf(inputs).size(), itemCount);
    // Finding the very same item again shows that refreshTrees() kept it, which also means that a
    // selection or an expansion on it need not be restored.
    QCOMPARE(inputs->findItemWithData(QNodeData::NodeInput, idOf(input)), inputItem);
}

void TestMainWindowTrees::languageChangeRedraws()
{
    using namespace MainWindowTreesFixtures;
    // Tree titles in capitals, as a language would change them.
    class TitleTranslator : public QTranslator
    {
    public:
        // A QTranslator that has loaded no file reports itself as empty, and installTranslator()
        // counts an empty one as a failure. The override makes it pass as a filled one.
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            // Only texts of the MyTreeWidget context are changed. For the others a null string
            // tells Qt that there is no translation here, so the usual text is used.
            return qstrcmp(context, "MyTreeWidget") == 0 ? QString::fromUtf8(source).toUpper() : QString();
        }
    };

    MainWindow window;
    QCOMPARE(titleOf(window, "inputTree", MyTreeWidget::NodeTypeTitleClocks)->text(0), QStringLiteral("Clocks"));
    TitleTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Called directly, so the case does not depend on a language change event being delivered
    // first.
    window.retranslateUi();
    // The translator is a local object and is removed before the comparisons, since a failing
    // QCOMPARE returns at once. The titles keep the capitals they were drawn with.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(titleOf(window, "inputTree", MyTreeWidget::NodeTypeTitleClocks)->text(0), QStringLiteral("CLOCKS"));
    QCOMPARE(titleOf(window, "outputTree", MyTreeWidget::NodeTypeTitleOutputs)->text(0), QStringLiteral("OUTPUTS"));
}

AMBERVAULT_TEST_WIDGETS(TestMainWindowTrees)
#include "tst_mainwindowtrees.moc"
