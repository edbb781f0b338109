/*
 * Opens the icon selection form on a project built in memory and checks what drops and clicks do
 * to the project's items. The tests add modules, rooms and pictures first and then build the form,
 * which offers the items in a tree, a selector for the table shown and tabs of pictures by
 * category. A drop on one of the two picture labels writes the image key to the current item, and
 * a click in the tree's second column switches the item's visibility. The database fixture is set
 * up before the project and released after it.
 */
#include "app/lcd/myiconeselectionform.h"
#include "core/images/imagesdbfixture.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/foundation/qnodedata.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/mycustomlabel.h"
#include "support/testimagedrop.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QComboBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

// The item image selection driven as an installer would: the item tables,
// dropping pictures on an item's slots and switching its visibility.
class TstMyIconeSelectionForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void withoutProjectCloses();
    void firstSelectorEntry_data();
    void firstSelectorEntry();
    void emptySlotShowsDefaultPicture();
    void dropWritesTheTargetsSlot_data();
    void dropWritesTheTargetsSlot();
    void floorKeepsOneKey();
    void unknownImageStoresNoKey();
    void roomsNamedAfterTheirFloor();
    void categoryTablesHoldSixPerRow();
    void temperatureTableBlocksDrops();
    void withoutTouchScreenNothingCanBeDropped();
    void roomListFormListsOwnNames();

private:
    quint32 addTouchImage(ImageCategoriesPK category, int position);
    QBaseModule* addModule(QBaseModuleDefs::ModuleType type, quint32 serial);
    static void drop(myCustomLabel* target, quint32 key);
    static QTreeWidgetItem* itemNamed(MyIconeSelectionForm& form, const QString& name);
    static void clickColumn(MyIconeSelectionForm& form, QTreeWidgetItem* item, int column);
    static void chooseTable(MyIconeSelectionForm& form, const QString& text);

    // Members are destroyed in reverse order, so the database outlives the project, as it also
    // does in cleanup.
    std::unique_ptr<ImagesDbFixture> m_db;
    std::unique_ptr<MyObxManager> m_project;
    std::unique_ptr<TestUserQuestion> m_answers;
};

void TstMyIconeSelectionForm::initTestCase()
{
    Q_INIT_RESOURCE(ambervault);
}

void TstMyIconeSelectionForm::init()
{
    m_db = std::make_unique<ImagesDbFixture>();
    m_db->connectWithDefaultRows();
    m_project = std::make_unique<MyObxManager>();
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
}

void TstMyIconeSelectionForm::cleanup()
{
    m_answers.reset();
    m_project.reset();
    m_db.reset();
}

// Registers a picture for the touch screen: besides the image itself it needs a device, a category
// and a place within that category. The name is built from the last two, so category 7 at position
// 6 gives "7_6.png", and a test can recognise the picture by it.
quint32 TstMyIconeSelectionForm::addTouchImage(ImageCategoriesPK category, int position)
{
    const QString name = QString("%1_%2.png").arg(int(category)).arg(position);
    const QString path = m_db->writeImage("touch/" + name, 40, QColor(Qt::yellow));
    ObxDbImagesManager images;
    const quint32 key = images.insertImage(path, name);
    images.insertDeviceForThisImage(key, DEVICE_XOLM0X);
    images.insertCategoryForThisImage(key, category);
    images.sortXolm0xImage(category, quint32(position), key);
    return key;
}

QBaseModule* TstMyIconeSelectionForm::addModule(QBaseModuleDefs::ModuleType type, quint32 serial)
{
    // The callers give each module of a project its own serial. The result may be null and is
    // passed on as it is, which firstSelectorEntry checks.
    QBaseModule* module = m_project->CreateModuleItem(type, serial, QVersionNumber(2));
    // The touch screen's own I/Os stay off the tables, so each case lists only its modules' items.
    if (module && type == QBaseModuleDefs::XOLM02) {
        for (int index = 0; index < module->getNumberOfIo(); ++index) {
            if (QBaseIo* io = module->getIo(index))
                io->setEnableForScreen(false);
        }
    }
    return module;
}

void TstMyIconeSelectionForm::drop(myCustomLabel* target, quint32 key)
{
    // The file name is the same for each drop; the tests tell pictures apart by the key alone,
    // which need not exist in the database.
    TestImageDrop::dropImage(target, QStringLiteral("dropped.png"), key);
}

// Without the recursive flag only top-level items are searched, by their exact name in the first
// column. The result is null when nothing matches.
QTreeWidgetItem* TstMyIconeSelectionForm::itemNamed(MyIconeSelectionForm& form, const QString& name)
{
    const QList<QTreeWidgetItem*> found =
        form.findChild<MyTreeWidget*>("treeWidgetItemsList")->findItems(name, Qt::MatchExactly, 0);
    return found.value(0);
}

void TstMyIconeSelectionForm::clickColumn(MyIconeSelectionForm& form, QTreeWidgetItem* item, int column)
{
    // Wide enough for both columns of the tree.
    form.resize(1400, 700);
    form.show();
    // A failed check in this helper returns only from the helper; the test is marked as failed,
    // but its next lines still run.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* tree = form.findChild<MyTreeWidget*>("treeWidgetItemsList");
    // An item outside the visible part has no usable rectangle, so it is scrolled into view before
    // its position is taken.
    tree->scrollToItem(item);
    const QRect row = tree->visualItemRect(item);
    // Aims at the middle of the column: one that starts at 200 and is 100 wide is clicked at 250.
    // The click goes to the viewport, where item views receive their mouse events.
    const int x = tree->header()->sectionViewportPosition(column) + tree->header()->sectionSize(column) / 2;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, row.center().y()));
}

void TstMyIconeSelectionForm::chooseTable(MyIconeSelectionForm& form, const QString& text)
{
    auto* combo = form.findChild<QComboBox*>("comboBoxTableSelect");
    // The text must match an entry exactly: findText gives -1 otherwise, and that would leave the
    // selector without a current entry.
    combo->setCurrentIndex(combo->findText(text));
}

void TstMyIconeSelectionForm::withoutProjectCloses()
{
    // Must be announced before the form is built. The test also fails if the warning does not
    // appear.
    QTest::ignoreMessage(QtWarningMsg, "No Obx provided, abort opening");
    // The cast selects the constructor that takes a project, as the form can also be built from a
    // list of rooms.
    MyIconeSelectionForm form(nullptr, static_cast<MyObxManager*>(nullptr));
    QSignalSpy rejected(&form, &QDialog::rejected);
    // wait only counts a signal that arrives while it runs, so the form has to reject itself from
    // the event loop and not within its constructor, where the spy could not yet see it.
    QVERIFY(rejected.wait(1000));
}

void TstMyIconeSelectionForm::firstSelectorEntry_data()
{
    // Module types travel as plain int, since QList<int> is a type that Qt's test data handles
    // without registration; the loop in the test casts them back.
    QTest::addColumn<QList<int>>("modules");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("tableType");
    QTest::newRow("outputs first") << QList<int>{QBaseModuleDefs::XOLM02, QBaseModuleDefs::XQUMA08,
                                                 QBaseModuleDefs::XMIRE01}
                                   << "Outputs" << 1;
    QTest::newRow("no outputs: inputs") << QList<int>{QBaseModuleDefs::XOLM02, QBaseModuleDefs::XQUMA08} << "Inputs"
                                        << 0;
    QTest::newRow("nothing: LED indicators") << QList<int>{QBaseModuleDefs::XOLM02} << "LED indicators" << 2;
}

void TstMyIconeSelectionForm::firstSelectorEntry()
{
    QFETCH(QList<int>, modules);
    QFETCH(QString, current);
    QFETCH(int, tableType);
    quint32 serial = 1;
    for (int type : modules)
        QVERIFY(addModule(QBaseModuleDefs::ModuleType(type), serial++));
    // The selector starts with outputs if there are some, then inputs, then LED indicators. The
    // last are offered in each case, even with nothing but a touch screen.
    MyIconeSelectionForm form(nullptr, m_project.get());
    QCOMPARE(form.windowTitle(), QString("Icon selection"));
    QCOMPARE(form.findChild<QComboBox*>("comboBoxTableSelect")->currentText(), current);
    QCOMPARE(form.getTableType(), tableType);
    QVERIFY(form.findChild<QComboBox*>("comboBoxTableSelect")->findText("LED indicators") >= 0);
    auto* tree = form.findChild<MyTreeWidget*>("treeWidgetItemsList");
    QCOMPARE(tree->headerItem()->text(0), QString("Name"));
    QCOMPARE(tree->headerItem()->text(1), QString("On XOLM0x"));
}

void TstMyIconeSelectionForm::emptySlotShowsDefaultPicture()
{
    addModule(QBaseModuleDefs::XOLM02, 1);
    QBaseModule* relays = addModule(QBaseModuleDefs::XMIRE01, 2);
    const quint32 key = addTouchImage(CATEGORY_OUTPUTS, 0);
    // Only slot 1 gets a key. Slot 0 stays empty, so the first label must show the default picture
    // while the second shows the yellow one.
    relays->getIo(0)->setImageDbIdx(int(key), 1);
    MyIconeSelectionForm form(nullptr, m_project.get());
    auto* tree = form.findChild<MyTreeWidget*>("treeWidgetItemsList");
    // The first output is current as soon as the form opens, without a click.
    QCOMPARE(tree->currentItem()->text(0), relays->getIo(0)->getIoName());
    const QPixmap first = form.findChild<QLabel*>("labelPicture1")->pixmap(Qt::ReturnByValue);
    QCOMPARE(first.toImage(), QPixmap(":/Images/defaultImg").scaled(80, 80, Qt::KeepAspectRatio).toImage());
    const QImage second = form.findChild<QLabel*>("labelPicture2")->pixmap(Qt::ReturnByValue).toImage();
    // The stored picture is 40 pixels wide and is enlarged to the label's 80; its centre is
    // therefore at (40, 40).
    QCOMPARE(second.size(), QSize(80, 80));
    QCOMPARE(second.pixelColor(40, 40), QColor(Qt::yellow));
}

void TstMyIconeSelectionForm::dropWritesTheTargetsSlot_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("slot");
    QTest::newRow("labelPicture1 writes slot 0") << "labelPicture1" << 0;
    QTest::newRow("labelPicture2 writes slot 1") << "labelPicture2" << 1;
}

void TstMyIconeSelectionForm::dropWritesTheTargetsSlot()
{
    QFETCH(QString, target);
    QFETCH(int, slot);
    addModule(QBaseModuleDefs::XOLM02, 1);
    QBaseModule* relays = addModule(QBaseModuleDefs::XMIRE01, 2);
    const quint32 key = addTouchImage(CATEGORY_OUTPUTS, 0);
    MyIconeSelectionForm form(nullptr, m_project.get());
    auto* label = form.findChild<myCustomLabel*>(target);
    drop(label, key);
    QBaseIo* io = relays->getIo(0);
    QCOMPARE(io->getImageDbIdx(slot), int(key));
    // 1 - slot is the other slot, and 0 stands for no picture: a drop must not spill over into it.
    QCOMPARE(io->getImageDbIdx(1 - slot), 0);
    QCOMPARE(label->getImageDbIdx(), int(key));
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(80, 80));
}

void TstMyIconeSelectionForm::floorKeepsOneKey()
{
    addModule(QBaseModuleDefs::XOLM02, 1);
    MyRoomObject* floor = m_project->getHouseLayoutRef().addnewFloor("Ground");
    const quint32 key = addTouchImage(CATEGORY_FLOORS_ROOMS, 0);
    MyIconeSelectionForm form(nullptr, m_project.get());
    chooseTable(form, "Floors/Rooms");
    QCOMPARE(form.getTableType(), 5);
    QCOMPARE(form.findChild<QLabel*>("labelmg1")->text(), QString("Floors/Rooms"));
    // isHidden reports an explicit hide even though the form was never shown; isVisible would be
    // false for each of its labels here.
    QVERIFY(form.findChild<QLabel*>("labelPicture2")->isHidden());
    // A hidden target can still take a drop: the floor keeps one key.
    drop(form.findChild<myCustomLabel*>("labelPicture2"), key);
    QCOMPARE(floor->getImageDbIdx(), int(key));
}

void TstMyIconeSelectionForm::unknownImageStoresNoKey()
{
    addModule(QBaseModuleDefs::XOLM02, 1);
    QBaseModule* relays = addModule(QBaseModuleDefs::XMIRE01, 2);
    // The slot starts with key 12, so the 0 expected below shows that an unknown picture clears
    // the slot instead of leaving the old key or storing 999.
    relays->getIo(0)->setImageDbIdx(12, 0);
    MyIconeSelectionForm form(nullptr, m_project.get());
    auto* label = form.findChild<myCustomLabel*>("labelPicture1");
    drop(label, 999);
    QCOMPARE(relays->getIo(0)->getImageDbIdx(0), 0);
    QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage().pixelColor(40, 40), QColor(Qt::black));
}

void TstMyIconeSelectionForm::roomsNamedAfterTheirFloor()
{
    addModule(QBaseModuleDefs::XOLM02, 1);
    MyHouseLayout& house = m_project->getHouseLayoutRef();
    MyRoomObject* floor = house.addnewFloor("Ground");
    // The room is tied to its floor by the floor's id, from which the form builds the name
    // "Ground/Kitchen". The form made from a room list shows the bare name instead.
    house.addnewRoom("Kitchen", floor->getRoomId());
    MyIconeSelectionForm form(nullptr, m_project.get());
    chooseTable(form, "Floors/Rooms");
    QVERIFY(itemNamed(form, "Ground"));
    QVERIFY(itemNamed(form, "Ground/Kitchen"));
}

void TstMyIconeSelectionForm::categoryTablesHoldSixPerRow()
{
    addModule(QBaseModuleDefs::XOLM02, 1);
    // Seven pictures are one more than a row holds: positions 0 to 5 fill the first row, and
    // position 6 lands in row 6 / 6 = 1, column 6 % 6 = 0.
    for (int position = 0; position < 7; ++position)
        addTouchImage(CATEGORY_VARIOUS, position);
    MyIconeSelectionForm form(nullptr, m_project.get());
    auto* tabs = form.findChild<QTabWidget*>("TableWidgetIcons");
    QCOMPARE(tabs->count(), 6);
    QCOMPARE(tabs->tabText(0), QString("Outputs"));
    QCOMPARE(tabs->tabText(5), QString("Various"));
    // The table names count from 1 and the tabs from 0, so tableWidget6 belongs to tab 5,
    // "Various".
    auto* table = form.findChild<QTableWidget*>("tableWidget6");
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->rowHeight(1), 80);
    auto* last = qobject_cast<myCustomLabel*>(table->cellWidget(1, 0));
    QVERIFY(last);
    QVERIFY(!table->cellWidget(1, 1));
    QCOMPARE(last->getImageName(), QString("7_6.png"));
    // The pictures in the tables are where a drag starts; they accept no drops themselves.
    QVERIFY(last->getEnableCustomDrag());
    QVERIFY(!last->getEnableCustomDrop());
}

void TstMyIconeSelectionForm::temperatureTableBlocksDrops()
{
    addModule(QBaseModuleDefs::XOLM02, 1);
    addModule(QBaseModuleDefs::XMIRE01, 2);
    QBaseModule* sensors = addModule(QBaseModuleDefs::XRULA01, 3);
    auto* zone = new QZoneObj(0xF1000001);
    zone->setName("Living zone");
    m_project->getZoneList().insert(0xF1000001, zone);
    // Takes the first temperature I/O of the module, index 0 among those of its type.
    QBaseIo* sensor = sensors->getIo(QBaseIoDefs::TypeTempIo, 0);
    QVERIFY(sensor);
    MyIconeSelectionForm form(nullptr, m_project.get());
    auto* tabs = form.findChild<QTabWidget*>("TableWidgetIcons");
    QVERIFY(tabs->isEnabled());

    chooseTable(form, "Temperature items");
    // The picture tabs are disabled as a whole for this table, so no drag can begin there, yet
    // visibility can still be switched.
    QVERIFY(!tabs->isEnabled());
    QCOMPARE(form.findChild<QLabel*>("labelmg1")->text(), QString("Image"));
    QVERIFY(form.findChild<QLabel*>("labelmg2")->isHidden());
    QTreeWidgetItem* zoneItem = itemNamed(form, "Living zone");
    QTreeWidgetItem* sensorItem = itemNamed(form, sensor->getIoName());
    QVERIFY(zoneItem && sensorItem);
    // The states are read before the clicks, so the test checks that each click reverses them and
    // does not depend on their defaults.
    const bool zoneHidden = zone->isHiddenScreen();
    const bool sensorHidden = sensor->isHiddenScreen();
    clickColumn(form, zoneItem, 1);
    QCOMPARE(zone->isHiddenScreen(), !zoneHidden);
    clickColumn(form, sensorItem, 1);
    QCOMPARE(sensor->isHiddenScreen(), !sensorHidden);
    // A sensor that was hidden is now visible and shows the green mark, otherwise the red one. The
    // second click must bring back the first state.
    QCOMPARE(sensorItem->icon(1).pixmap(16).toImage(),
             QIcon(sensorHidden ? ":/Icons/YesVGreen" : ":/Icons/NoXRed").pixmap(16).toImage());
    clickColumn(form, sensorItem, 1);
    QCOMPARE(sensor->isHiddenScreen(), sensorHidden);

    // Returning to a table with two pictures per item must undo what the temperature table
    // disabled and hid.
    chooseTable(form, "Outputs");
    QVERIFY(tabs->isEnabled());
    QVERIFY(!form.findChild<QLabel*>("labelmg2")->isHidden());
    QCOMPARE(form.findChild<QLabel*>("labelmg2")->text(), QString("Image 'Off'"));
    QVERIFY(!form.findChild<QLabel*>("labelPicture2")->isHidden());
}

void TstMyIconeSelectionForm::withoutTouchScreenNothingCanBeDropped()
{
    QBaseModule* relays = addModule(QBaseModuleDefs::XMIRE01, 2);
    const quint32 key = addTouchImage(CATEGORY_OUTPUTS, 0);
    MyIconeSelectionForm form(nullptr, m_project.get());
    auto* xolm0204 = form.findChild<QRadioButton*>("xolm0204RB");
    QVERIFY(!xolm0204->isEnabled());
    QVERIFY(!xolm0204->isChecked());
    QCOMPARE(xolm0204->toolTip(), QString("No XOLM02/04 in application"));
    QCOMPARE(form.findChild<QRadioButton*>("xolm05RB")->toolTip(), QString("No XOLM05 in application"));
    QCOMPARE(form.findChild<QTabWidget*>("TableWidgetIcons")->count(), 0);
    QCOMPARE(form.findChild<QLabel*>("unavailableLabel")->text(), QString("No XOLM0x module in application !"));
    QVERIFY(!form.findChild<QLabel*>("unavailableLabel")->isHidden());
    // Output and picture both exist here, so only the missing touch screen can be what keeps the
    // drop from storing the key.
    drop(form.findChild<myCustomLabel*>("labelPicture1"), key);
    QCOMPARE(relays->getIo(0)->getImageDbIdx(0), 0);
    // Visibility still switches.
    QTreeWidgetItem* first = form.findChild<MyTreeWidget*>("treeWidgetItemsList")->topLevelItem(0);
    QBaseIo* io = nullptr;
    // Fetches the I/O behind the tree row. The check ends the test if there is none, before io is
    // used.
    QVERIFY(first->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>()->getData(&io));
    const bool hidden = io->isHiddenScreen();
    clickColumn(form, first, 1);
    QCOMPARE(io->isHiddenScreen(), !hidden);
}

void TstMyIconeSelectionForm::roomListFormListsOwnNames()
{
    MyHouseLayout house;
    MyRoomObject* floor = house.addnewFloor("Upstairs");
    MyRoomObject* room = house.addnewRoom("Bedroom", floor->getRoomId());
    const quint32 key = addTouchImage(CATEGORY_FLOORS_ROOMS, 0);
    // This form needs no project: it works directly on the given objects, so the key of a drop
    // appears in the room itself. With only one kind of item there is nothing to choose, and the
    // selector is hidden.
    MyIconeSelectionForm form(nullptr, QList<MyRoomObject*>{floor, room});
    QVERIFY(form.findChild<QComboBox*>("comboBoxTableSelect")->isHidden());
    QVERIFY(itemNamed(form, "Upstairs"));
    QVERIFY(itemNamed(form, "Bedroom"));
    QCOMPARE(form.findChild<QTabWidget*>("TableWidgetIcons")->currentIndex(), 2);
    auto* tree = form.findChild<MyTreeWidget*>("treeWidgetItemsList");
    // The drop goes to the current item, so the room is made current first; the floor stands
    // before it in the list.
    tree->setCurrentItem(itemNamed(form, "Bedroom"));
    drop(form.findChild<myCustomLabel*>("labelPicture1"), key);
    QCOMPARE(room->getImageDbIdx(), int(key));
}

AMBERVAULT_TEST_WIDGETS(TstMyIconeSelectionForm)
#include "tst_myiconeselectionform.moc"
