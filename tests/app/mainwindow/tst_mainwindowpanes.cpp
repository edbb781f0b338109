/*
 * Drives a real MainWindow through its pane proportions, its masters list and its room tree. Each
 * test, and each data row, gets its own temporary settings folders before its window is built, so
 * whatever one run stores cannot reach the next. Child widgets and actions are found by object
 * name, set to a known state, acted upon, and then compared on screen, in the window's settings or
 * in the ini file. The tree tests fill the window's own project first and draw it afterwards.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/transfer/mymultimasterwidget.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/qnodedata.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "core/transfer/mymultimasterdata.h"
#include "gui/trees/mytreewidget.h"

#include "support/testmain.h"

#include <QAbstractItemView>
#include <QAction>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QtTest>

namespace MainWindowPanesFixtures {

// The column splitter with handles of no width, so the sizes it is asked for
// are the sizes it takes.
QSplitter* columns(MainWindow& window, int width)
{
    // The lookup goes by object name; a renamed splitter would give null here.
    auto* splitter = window.findChild<QSplitter*>(QStringLiteral("splitter"));
    splitter->setHandleWidth(0);
    splitter->setGeometry(0, 0, width, 400);
    return splitter;
}

QList<int> storedRatio()
{
    // Reads the ini file under the config root instead of asking the window, so a ratio held only
    // in memory does not pass as stored. The root is the one init() has set.
    const QString file = QIniSettings::getConfigPath() + QStringLiteral("/qzorvcfg.ini");
    return QSettings(file, QSettings::IniFormat).value(QStringLiteral("display/panesRatio")).value<QList<int>>();
}

// "name" for each item of the room tree, indented by depth.
QStringList roomTreeLines(MainWindow& window)
{
    QStringList lines;
    auto* tree = window.findChild<MyTreeWidget*>(QStringLiteral("roomTree"));
    // The iterator goes depth first, a parent before its children, and visits collapsed items too.
    // The lines therefore show the whole tree in display order.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        int depth = 0;
        for (QTreeWidgetItem* parent = (*it)->parent(); parent; parent = parent->parent())
            ++depth;
        // One dot for each ancestor: the house gives "Home", a floor ".F1", a room on it "..R1.2".
        lines.append(QString(depth, QLatin1Char('.')) + (*it)->text(0));
    }
    return lines;
}

} // namespace MainWindowPanesFixtures

class TestMainWindowPanes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void resetAsksTheDefaultProportions();
    void saveSizes_data();
    void saveSizes();
    void houseColumn();
    void threeMastersShowWhole_data();
    void threeMastersShowWhole();
    void houseLayout_data();
    void houseLayout();
    void houseRecords();
    void noProjectNoRooms();

private:
    // Owns the folder behind the settings roots for one run; resetting it deletes the folder from
    // disk.
    std::unique_ptr<QTemporaryDir> m_root;
};

void TestMainWindowPanes::initTestCase()
{
    Q_INIT_RESOURCE(ambervault);
}

void TestMainWindowPanes::init()
{
    // QtTest calls this before every test function and every data row. The windows are locals of
    // the test bodies, so they are built after the roots point here and are gone before cleanup()
    // removes the folder.
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
}

void TestMainWindowPanes::cleanup()
{
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TestMainWindowPanes::resetAsksTheDefaultProportions()
{
    using namespace MainWindowPanesFixtures;
    MainWindow window;
    QSplitter* splitter = columns(window, 1000);
    // Sizes and stored ratio both start away from 20/50/30, so the checks below can hold only if
    // the action changes them. With a width of 1000, 20/50/30 comes out as 200, 500 and 300
    // pixels.
    splitter->setSizes({600, 300, 100});
    window.getSettings().setPanesRatio({60, 30, 10}, true);

    window.findChild<QAction*>(QStringLiteral("actionReset_size_of_panes"))->trigger();
    QCOMPARE(splitter->sizes(), QList<int>({200, 500, 300}));
    QCOMPARE(storedRatio(), QList<int>({20, 50, 30}));
    QCOMPARE(window.getSettings().getPanesRatio(), QList<int>({20, 50, 30}));
    QCOMPARE(window.resetPanesRatios(), QList<int>({20, 50, 30}));
}

void TestMainWindowPanes::saveSizes_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QList<int>>("stored");

    // The splitter stands at 250/500/250 of 1000 in both rows. Switched on, that is stored as
    // 25/50/25; switched off, the file holds the default proportions and not the current ones.
    QTest::newRow("switched on") << true << QList<int>({25, 50, 25});
    QTest::newRow("switched off") << false << QList<int>({20, 50, 30});
}

void TestMainWindowPanes::saveSizes()
{
    using namespace MainWindowPanesFixtures;
    QFETCH(bool, checked);
    QFETCH(QList<int>, stored);

    MainWindow window;
    QSplitter* splitter = columns(window, 1000);
    splitter->setSizes({250, 500, 250});
    // A splitter may adjust requested sizes to its widgets' minimums, so the starting point is
    // confirmed before a ratio is derived from it.
    QCOMPARE(splitter->sizes(), QList<int>({250, 500, 250}));
    auto* action = window.findChild<QAction*>(QStringLiteral("actionSave_size_of_panes"));
    // trigger() flips a checkable action, so it is first put in the opposite state to end on the
    // wanted one. Setting the check mark alone would not emit triggered().
    action->setChecked(!checked);
    action->trigger();
    QCOMPARE(action->isChecked(), checked);
    QCOMPARE(window.getSettings().getSavePanesSize(), checked);
    QCOMPARE(storedRatio(), stored);
}

void TestMainWindowPanes::houseColumn()
{
    MainWindow window;
    auto* column = window.findChild<QSplitter*>(QStringLiteral("splitSearch"));
    column->setHandleWidth(0);
    column->setGeometry(0, 0, 300, 1000);
    // As when a search tab opens.
    column->widget(2)->show();
    // The 0 goes with the masters list, which takes a height of its own; 40 and 60 divide what is
    // left.
    QCOMPARE(window.adjustHouseColumnSplitterRatios(), QList<int>({0, 40, 60}));
    // The masters list keeps room for three rows; the room tree and the search
    // tabs share the rest.
    const QList<int> sizes = column->sizes();
    QCOMPARE(sizes.size(), 3);
    QVERIFY(sizes.at(0) >= column->widget(0)->minimumSizeHint().height());
    // Three rows of two text lines each: with a line spacing of 15, the list must be taller than
    // 90 pixels.
    QVERIFY(sizes.at(0) > 3 * 2 * column->widget(0)->fontMetrics().lineSpacing());
    QCOMPARE(sizes.at(0) + sizes.at(1) + sizes.at(2), 1000);
    QVERIFY(sizes.at(1) < sizes.at(2));
    QCOMPARE(column->widget(0)->sizePolicy().verticalStretch(), 0);
    // Not kept in the settings.
    QCOMPARE(window.getSettings().getPanesRatio(), QList<int>({20, 50, 30}));
}

void TestMainWindowPanes::threeMastersShowWhole_data()
{
    QTest::addColumn<bool>("addedFirst");
    QTest::newRow("masters added before the column is proportioned") << true;
    QTest::newRow("masters added after") << false;
}

// Three masters, each a row of two lines, show whole in the masters list,
// the selected one too.
void TestMainWindowPanes::threeMastersShowWhole()
{
    QFETCH(bool, addedFirst);
    // No connection help after the start-up search: no box to answer here.
    QIniSettings().setDontShow(QIniSettings::DialogWelcome, true);
    MainWindow window;
    window.resize(1000, 700);
    auto* masters = window.findChild<MyMultiMasterWidget*>(QStringLiteral("multimasterWidget"));
    auto* list = masters->findChild<QAbstractItemView*>(QStringLiteral("listViewMasters"));
    QVERIFY(list);
    const auto addMasters = [masters]() {
        for (unsigned int serial = 1; serial <= 3; ++serial) {
            MyMultiMasterData data;
            data.setSerial(serial);
            data.setName(QStringLiteral("Master %1").arg(serial));
            data.setHostname(QStringLiteral("10.0.0.%1").arg(serial));
            data.setInfo(QStringLiteral("Ready"));
            masters->addXjerv(data);
        }
    };
    if (addedFirst)
        addMasters();
    // Shown as the program shows it: nothing proportions the column again.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (!addedFirst)
        addMasters();
    QCOMPARE(list->model()->rowCount(), 3);
    // Making the last row current also scrolls it into view. In a list too short for three rows,
    // that would push the first row to a negative top, which the loop below detects.
    list->setCurrentIndex(list->model()->index(2, 0));
    QCoreApplication::processEvents();
    const int viewport = list->viewport()->height();
    for (int row = 0; row < 3; ++row) {
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        // QRect::bottom() is the last pixel inside the rectangle, hence the strict comparison:
        // three rows of 40 in a viewport of 120 end at 119.
        QVERIFY2(rect.top() >= 0 && rect.bottom() < viewport,
                 qPrintable(QStringLiteral("row %1 at %2..%3, viewport %4")
                                .arg(row)
                                .arg(rect.top())
                                .arg(rect.bottom())
                                .arg(viewport)));
        // Keeps rows squeezed to one line from passing as fully shown.
        QVERIFY(rect.height() >= 2 * list->fontMetrics().lineSpacing());
    }
}

void TestMainWindowPanes::houseLayout_data()
{
    QTest::addColumn<QList<int>>("floorPlaces");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("no floors") << QList<int>() << QStringList({"Home"});
    // F0 has place 2, F1 place 1 and F2 place 3, so F1 is drawn first. Within a floor, room 1 gets
    // place 2 and room 2 place 1, which puts R1.2 above R1.1.
    QTest::newRow("floors by place") << QList<int>({2, 1, 3})
                                     << QStringList({"Home", ".F1", "..R1.2", "..R1.1", ".F0", "..R0.2", "..R0.1",
                                                     ".F2", "..R2.2", "..R2.1"});
    // Equal places must neither drop a floor nor swap the two.
    QTest::newRow("two floors on one place, both in list order")
        << QList<int>({1, 1}) << QStringList({"Home", ".F0", "..R0.2", "..R0.1", ".F1", "..R1.2", "..R1.1"});
    QTest::newRow("a floor between two sharing a place")
        << QList<int>({3, 2, 3}) << QStringList({"Home", ".F1", "..R1.2", "..R1.1", ".F0", "..R0.2", "..R0.1", ".F2",
                                                 "..R2.2", "..R2.1"});
}

void TestMainWindowPanes::houseLayout()
{
    using namespace MainWindowPanesFixtures;
    QFETCH(QList<int>, floorPlaces);
    QFETCH(QStringList, lines);

    MainWindow window;
    MyObxManager& project = *window.getObxManager();
    project.setHouseLayoutName(QStringLiteral("Home"));
    MyHouseLayout& layout = project.getHouseLayoutRef();
    for (int i = 0; i < floorPlaces.size(); ++i) {
        MyRoomObject* floor = layout.addnewFloor(QStringLiteral("F%1").arg(i));
        floor->setLayoutPlace(floorPlaces.at(i));
        // Rooms listed in the reverse of their places.
        for (int room = 1; room <= 2; ++room)
            layout.addnewRoom(QStringLiteral("R%1.%2").arg(i).arg(room), floor->getRoomId())->setLayoutPlace(3 - room);
    }
    // The tree of a new window already has one line, so an exact match also shows that drawing
    // replaces the old content instead of adding to it.
    window.drawHouseLayout();
    QCOMPARE(roomTreeLines(window), lines);
}

void TestMainWindowPanes::houseRecords()
{
    MainWindow window;
    MyObxManager& project = *window.getObxManager();
    project.setHouseLayoutName(QStringLiteral("Stand"));
    MyRoomObject* floor = project.getHouseLayoutRef().addnewFloor(QStringLiteral("Hall"));
    // Set before drawing, since the house icon checked below depends on it.
    project.getParamGlobal().setFairshowMode(true);
    window.drawHouseLayout();

    auto* tree = window.findChild<MyTreeWidget*>(QStringLiteral("roomTree"));
    QCOMPARE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* house = tree->topLevelItem(0);
    const QNodeData* record = house->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
    QCOMPARE(record->getNodeType(), 30);
    QString name;
    QVERIFY(record->getExtraData(name));
    QCOMPARE(name, QStringLiteral("Stand"));
    QVERIFY(house->isExpanded());
    const QImage fairshow = QIcon(QStringLiteral(":/PrgIcons/FairshowIco")).pixmap(16).toImage();
    // Two null images compare equal, so without this check an icon missing on both sides would
    // pass.
    QVERIFY(!fairshow.isNull());
    QCOMPARE(house->icon(0).pixmap(16).toImage(), fairshow);
    QTreeWidgetItem* floorItem = house->child(0);
    const QNodeData* floorRecord = floorItem->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
    QCOMPARE(floorRecord->getNodeType(), 23);
    MyRoomObject* shown = nullptr;
    QVERIFY(floorRecord->getData(&shown));
    // Compares pointers: the floor's record must lead to the very object held by the layout, not
    // to a copy.
    QCOMPARE(shown, floor);
    QVERIFY(!floorItem->isExpanded());
}

void TestMainWindowPanes::noProjectNoRooms()
{
    using namespace MainWindowPanesFixtures;
    MainWindow window;
    // A new window shows a single line; after clearing, the redraw must leave none, not even the
    // house.
    QCOMPARE(roomTreeLines(window).size(), 1);
    QVERIFY(window.clearObxStuff(true));
    window.drawHouseLayout();
    QCOMPARE(roomTreeLines(window), QStringList());
    // Runs the action from the cleared state; the test asks only that the call returns.
    window.on_actionNew_triggered();
}

AMBERVAULT_TEST_WIDGETS(TestMainWindowPanes)
#include "tst_mainwindowpanes.moc"
