/*
 * Drives the dialog that edits the floors and rooms of a house through its widgets, and checks
 * what its trees show and what OK writes back to the layout and to the objects placed in it. Apart
 * from the test with null pointers, a test builds a House, opens the form on it, edits the tree
 * with select(), dropAs() or typeInEditor(), and presses a button. treeText() and layoutText()
 * write a tree and a layout in the same notation, so one expected string serves for both. OK gives
 * the entries new ids, which is why objects are followed by the name of their place rather than by
 * id.
 */
#include "app/objects/myhousecreationform.h"
#include "core/foundation/globalav.h"
#include "core/foundation/utils.h"
#include "core/io/qdimio.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "objectformfixture.h"
#include "support/testmain.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

// Test translations built from tests/data/translations.
#ifndef AMBERVAULT_TEST_QM_DIR
#error "AMBERVAULT_TEST_QM_DIR must name the folder of the test translations"
#endif

using namespace ObjectFormFixture;

namespace HouseCreationTest {

using Record = QNodeData::structTranslateRoomId;

// In a record, first is the layout id (0 for an entry not yet in the layout), second the picture
// id and third the image index. A null item, an item without a node or a node without such data
// gives a default record and a warning instead of a crash, and the caller's comparison then has to
// catch it.
Record recordOf(const QTreeWidgetItem* item)
{
    Record record;
    const auto* node = item ? item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>() : nullptr;
    if (!node || !node->getExtraData(record))
        qWarning() << "no record";
    return record;
}

// "Ground(Kitchen,Hall) First(Bedroom)": floors in order, each with its rooms.
QString treeText(const QTreeWidget* tree)
{
    // Only two levels are read. A floor without rooms still gets its brackets, as in "Attic()",
    // and a room with an empty name leaves an empty place between the commas.
    QStringList floors;
    for (int index = 0; index < tree->topLevelItemCount(); ++index) {
        const QTreeWidgetItem* floor = tree->topLevelItem(index);
        QStringList rooms;
        for (int child = 0; child < floor->childCount(); ++child)
            rooms.append(floor->child(child)->text(0));
        floors.append(QStringLiteral("%1(%2)").arg(floor->text(0), rooms.join(QLatin1Char(','))));
    }
    return floors.join(QLatin1Char(' '));
}

// The same text for a layout, in its list order; an entry whose layout place
// is not its position is marked with "!".
QString layoutText(const MyHouseLayout& layout)
{
    // Positions start at 0 and count among siblings: floors among floors, rooms within their own
    // floor. Hall at offset 1 with layout place 5 becomes "Hall!", so comparing with plain text
    // checks the list order and the stored places at once.
    const auto name = [](const MyRoomObject* entry, int position) {
        return entry->getName() + (entry->getLayoutPlace() == position ? QString() : QStringLiteral("!"));
    };
    QStringList floors;
    for (int index = 0; index < layout.getNumberOfFloor(); ++index) {
        const MyRoomObject* floor = layout.getFloorByOffset(index);
        QStringList rooms;
        // Rooms are looked up by the id of their floor, not by the floor's offset, so index cannot
        // be used here.
        for (int room = 0; room < layout.getNumberOfRoom(floor->getRoomId()); ++room)
            rooms.append(name(layout.getRoomByOffset(floor->getRoomId(), room), room));
        floors.append(QStringLiteral("%1(%2)").arg(name(floor, index), rooms.join(QLatin1Char(','))));
    }
    return floors.join(QLatin1Char(' '));
}

// An item by path: "Ground" or "Ground/Kitchen" in the house tree, a name in a list.
QTreeWidgetItem* itemAt(const QTreeWidget* tree, const QString& path)
{
    // The first match wins when names repeat, so with two floors of one name a path to the floor
    // reaches the upper one. A room path goes on to the next floor of that name if the first lacks
    // the room. Names containing a slash cannot be found.
    const QStringList parts = path.split(QLatin1Char('/'));
    for (int index = 0; index < tree->topLevelItemCount(); ++index) {
        QTreeWidgetItem* top = tree->topLevelItem(index);
        if (top->text(0) != parts.first())
            continue;
        if (parts.size() == 1)
            return top;
        for (int child = 0; child < top->childCount(); ++child) {
            if (top->child(child)->text(0) == parts.at(1))
                return top->child(child);
        }
    }
    qWarning() << "no item" << path;
    // Null is fine for a caller that only passes the item on, but one that reads from the item
    // needs a path that exists.
    return nullptr;
}

// A project with Ground(Kitchen,Hall) First(Bedroom) Attic() and one object
// of each kind placed in it.
struct House
{
    // The floors and rooms come first, because the objects below refer to them by the ids that
    // addFloor() and addRoom() return.
    House()
    {
        Ground = addFloor("Ground");
        Kitchen = addRoom("Kitchen", Ground);
        Hall = addRoom("Hall", Ground);
        First = addFloor("First");
        Bedroom = addRoom("Bedroom", First);
        Attic = addFloor("Attic");
        project().setHouseLayoutName(QStringLiteral("Villa"));

        FormModule* module = p.module(0x20);
        lamp = p.io<QDimIo>(module, QStringLiteral("Lamp"));
        lamp->setRoomId(Kitchen);
        // Left without a room, so its id is 0. The tests use it to see that OK does not give a
        // place to an object that had none.
        spot = p.io<QDimIo>(module, QStringLiteral("Spot"));
        memo = project().createNewMemo(QMemoObj::MemoMixed);
        memo->setRoomId(Hall);
        variable = new QVarObj(project().getParamGlobal().getNextUniqueSerial());
        project().getVariableList().append(variable);
        variable->setRoomId(First);
        varSys = project().getVariableSysList().first();
        varSys->setRoomId(Bedroom);
        zone = project().createNewZone();
        zone->setRoomId(Kitchen);
        clock = new QHorlObj(MyZvEnum::ClockStandard);
        project().getClockList().append(clock);
        // The clock keeps its room in 16 bits, unlike the other objects, hence the cast here and
        // the separate clock16Bit() test.
        clock->setRoom(quint16(Bedroom));
        auto* group = new QAmbGroupObj;
        project().getAmbGroupList().append(group);
        scene = new QAmbScene(group);
        group->appendScene(scene);
        scene->setRoomId(Attic);
    }

    MyObxManager& project() { return *p.project; }
    MyHouseLayout& layout() { return project().getHouseLayoutRef(); }
    int addFloor(const char* name)
    {
        MyRoomObject* floor = layout().addnewFloor(QLatin1String(name));
        // The new floor is already counted, so the count less one is its own position. For First,
        // the second floor, the count is 2: place 1, picture 2, image index 102. Each floor gets
        // different values, so a mix-up between entries shows up in a comparison.
        floor->setLayoutPlace(layout().getNumberOfFloor() - 1);
        floor->setIdPicture(layout().getNumberOfFloor());
        floor->setImageDbIdx(100 + layout().getNumberOfFloor());
        return floor->getRoomId();
    }
    int addRoom(const char* name, int floorId)
    {
        MyRoomObject* room = layout().addnewRoom(QLatin1String(name), floorId);
        // The place counts within the floor: Hall, the second room of Ground, gets 1. The pictures
        // are derived from the room's id, which makes them differ from room to room.
        room->setLayoutPlace(layout().getNumberOfRoom(floorId) - 1);
        room->setIdPicture(10 + room->getRoomId());
        room->setImageDbIdx(200 + room->getRoomId());
        return room->getRoomId();
    }

    // Gives "-" for an object without a place and "?" for an id the layout does not know. An
    // object left with an outdated id after OK therefore shows up as "?" instead of passing
    // unnoticed.
    QString placeOf(int roomId)
    {
        if (roomId == 0)
            return QStringLiteral("-");
        const MyRoomObject* entry = layout().getRoomFloor(roomId);
        return entry ? entry->getName() : QStringLiteral("?");
    }
    // Where each object is, by the name of its floor or room.
    QStringList places()
    {
        return {placeOf(lamp->getRoomId()),    placeOf(spot->getRoomId()),    placeOf(memo->getRoomId()),
                placeOf(variable->getRoomId()), placeOf(varSys->getRoomId()), placeOf(zone->getRoomId()),
                placeOf(clock->getRoom()),      placeOf(scene->getRoomId())};
    }
    // The raw ids in the same order as places(): lamp, spot, memo, variable, system variable,
    // zone, clock, scene. Keep the two lists and InitialPlaces in step when adding an object.
    QList<int> roomIds()
    {
        return {lamp->getRoomId(),   spot->getRoomId(), memo->getRoomId(),  variable->getRoomId(),
                varSys->getRoomId(), zone->getRoomId(), int(clock->getRoom()), scene->getRoomId()};
    }

    // The form works on the layout and project of this House, so the House must outlive it. The
    // tests declare the House first, and C++ then destroys the form before it.
    std::unique_ptr<MyHouseCreationForm> open()
    {
        auto form = std::make_unique<MyHouseCreationForm>(nullptr, &layout(), &project());
        form->show();
        return form;
    }

    Project p;
    // These ids hold until OK is pressed. After that the entries carry new ids, so a test must
    // find them by offset or through an object placed in them.
    int Ground = 0, Kitchen = 0, Hall = 0, First = 0, Bedroom = 0, Attic = 0;
    QDimIo* lamp = nullptr;
    QDimIo* spot = nullptr;
    QMemoObj* memo = nullptr;
    QVarObj* variable = nullptr;
    QVarSysObj* varSys = nullptr;
    QZoneObj* zone = nullptr;
    QHorlObj* clock = nullptr;
    QAmbScene* scene = nullptr;
};

// One name for each object in the order of places(). The second is the spot, which has no room.
const QStringList InitialPlaces{"Kitchen", "-", "Hall", "First", "Bedroom", "Kitchen", "Bedroom", "Attic"};

MyTreeWidget* tree(QObject& form, const char* name)
{
    return child<MyTreeWidget>(form, name);
}

void press(QObject& form, QDialogButtonBox::StandardButton button)
{
    // click() runs the connected slots before it returns, so a test can read the form's result and
    // the layout on the next line.
    child<QDialogButtonBox>(form, "buttonBox")->button(button)->click();
}

// Selects the items of a tree at the paths, in that order; the last is current.
void select(QTreeWidget* view, const QStringList& paths)
{
    view->clearSelection();
    // The Select flag adds each item to the selection. Without it, setting the current item could
    // replace what was selected before, and drops or removals of several items would see only the
    // last one.
    for (const QString& path : paths)
        view->setCurrentItem(itemAt(view, path), 0, QItemSelectionModel::Select);
}

// A drop "tree:source>dest" as the house tree reports it: the source tree's
// current item (after selecting the "+"-separated sources) and the item under
// the drop point (none when dest is empty).
void dropAs(QObject& form, QTreeWidget* other, const QString& spec)
{
    // For "roomTree:Office+Hall>Attic" the colon is at 8 and the arrow at 20. The tree name is the
    // first 8 characters, the sources are the 20 - 8 - 1 = 11 characters from 9, "Office+Hall",
    // and the target is the rest from 21, "Attic".
    const int colon = spec.indexOf(QLatin1Char(':'));
    const int arrow = spec.indexOf(QLatin1Char('>'));
    const QString treeName = spec.left(colon);
    const QString dest = spec.mid(arrow + 1);
    // The extra tree is used only when the spec names "otherTree", so specs for the form's own
    // trees may come with a null pointer.
    QTreeWidget* source = treeName == QLatin1String("otherTree") ? other : tree(form, qPrintable(treeName));
    select(source, spec.mid(colon + 1, arrow - colon - 1).split(QLatin1Char('+')));
    MyTreeWidget* house = tree(form, "houseTree");
    drop(house, source->currentItem(), dest.isEmpty() ? nullptr : itemAt(house, dest));
}

// The in-place editor open on the house tree; types text and commits it.
bool typeInEditor(QTreeWidget* view, const QString& text)
{
    // A QPointer, because the view deletes the editor after closing it; the pointer then becomes
    // null and the checks below remain valid. If no visible editor is open, false is returned and
    // nothing is typed.
    QPointer<QLineEdit> editor = view->viewport()->findChild<QLineEdit*>();
    if (!editor || !editor->isVisible())
        return false;
    editor->selectAll();
    // Deleting the selected text is a step of its own because keyClicks() sends nothing for an
    // empty string. Without it, typing "" would leave the old name in place.
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view takes the text when it closes the editor, from its event loop.
    for (int wait = 0; wait < 100 && editor && editor->isVisible(); ++wait)
        QTest::qWait(10);
    // Reports whether the editor really closed. The loop above ends as soon as it does and gives
    // up after 100 waits of 10 ms, about one second.
    return !editor || !editor->isVisible();
}

} // namespace HouseCreationTest

using namespace HouseCreationTest;

// Tests share no members, as each builds its own objects. What they do share is the state of the
// process, the default locale and the installed translators, and cleanup() resets that.
class TestMyHouseCreationForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void construction();
    void defaultLists_data();
    void defaultLists();
    void loadsByLayoutPlace();
    void unchangedOkGivesNewIdsAndKeepsPlaces();
    void screenSettingsFollowTheEntry();
    void removal_data();
    void removal();
    void emptyTreeSetsEverythingToZero();
    void cancelChangesNothing();
    void drops_data();
    void drops();
    void newEntriesStartEmptyWithTheDraggedPicture();
    void rename_data();
    void rename();
    void renameWithoutRecordEditsNothing();
    void dragEnterAccepted();
    void withoutLayoutOrProject();
    void keysTheTreeKeeps();
    void contextMenu();
    void clock16Bit_data();
    void clock16Bit();
    void defaultsInInstallationLanguage();
    void switchMadeAndRestoredWithoutTranslation();
};

void TestMyHouseCreationForm::initTestCase()
{
    // Registers the resources by hand, which Qt requires when they are compiled into a static
    // library.
    Q_INIT_RESOURCE(ambervault);
    // Must be set before a form opens, since building a form can switch the language and load its
    // translation.
    GlobalAV::translationsPath = QStringLiteral(AMBERVAULT_TEST_QM_DIR);
}

void TestMyHouseCreationForm::cleanup()
{
    // Runs after a failed test too, so a language test that stops halfway does not leave its
    // locale or its translators to the next one. Removing a translator that is not installed does
    // no harm.
    QLocale::setDefault(QLocale::c());
    QCoreApplication::removeTranslator(&GlobalAV::translator);
    QCoreApplication::removeTranslator(&GlobalAV::translatorQt);
}

void TestMyHouseCreationForm::construction()
{
    House house;
    auto form = house.open();
    QCOMPARE(form->windowTitle(), QStringLiteral("Control of rooms"));
    QCOMPARE(form->size(), QSize(595, 593));
    QCOMPARE(child<QLineEdit>(*form, "editHouseName")->text(), QStringLiteral("Villa"));
    QCOMPARE(tree(*form, "houseTree")->headerItem()->text(0), QStringLiteral("Layout"));
    QCOMPARE(tree(*form, "stageTree")->headerItem()->text(0), QStringLiteral("Floors"));
    QCOMPARE(tree(*form, "roomTree")->headerItem()->text(0), QStringLiteral("Rooms"));
    QVERIFY(tree(*form, "houseTree")->alternatingRowColors());
    QCOMPARE(tree(*form, "houseTree")->contextMenuPolicy(), Qt::CustomContextMenu);

    MyTreeWidget* houseTree = tree(*form, "houseTree");
    QCOMPARE(treeText(houseTree), QStringLiteral("Ground(Kitchen,Hall) First(Bedroom) Attic()"));
    for (const QString path : {"Ground", "Ground/Kitchen", "Ground/Hall", "First", "First/Bedroom", "Attic"}) {
        QTreeWidgetItem* item = itemAt(houseTree, path);
        QVERIFY2(item->flags() & Qt::ItemIsEditable, qPrintable(path));
        QVERIFY(item->icon(0).isNull());
        const Record record = recordOf(item);
        // The id in the record must lead back to the entry of the same name, because that id is
        // what ties a tree item to its old entry when OK gives out new ids. section() takes the
        // last part of the path, so "Ground/Kitchen" is compared as "Kitchen".
        const MyRoomObject* entry = house.layout().getRoomFloor(record.first);
        QVERIFY2(entry && entry->getName() == path.section(QLatin1Char('/'), -1), qPrintable(path));
        QCOMPARE(record.second, entry->getIdPicture());
        QCOMPARE(record.third, entry->getImageDbIdx());
        QCOMPARE(record.text, QString());
    }
    QVERIFY(itemAt(houseTree, "Ground")->isExpanded());
    QVERIFY(itemAt(houseTree, "First")->isExpanded());
}

// Positions count from 0. The floor list has 7 entries and the room list 12, so 6 and 11 are the
// last rows. The names are the texts shown when no translation is installed.
void TestMyHouseCreationForm::defaultLists_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pictureId");
    QTest::addColumn<int>("imageIndex");
    QTest::newRow("first floor entry") << "stageTree" << 0 << "Ground floor" << 82 << 20;
    QTest::newRow("3rd floor") << "stageTree" << 3 << "3rd floor" << 87 << 110;
    QTest::newRow("garden") << "stageTree" << 4 << "Garden" << 10 << 93;
    QTest::newRow("last floor entry") << "stageTree" << 6 << "Cellar" << 84 << 149;
    QTest::newRow("first room entry") << "roomTree" << 0 << "Living room" << 126 << 177;
    QTest::newRow("kitchen") << "roomTree" << 5 << "Kitchen" << 79 << 58;
    QTest::newRow("children bedroom") << "roomTree" << 7 << "Children bedroom" << 74 << 170;
    QTest::newRow("last room entry") << "roomTree" << 11 << "Office" << 130 << 15;
}

void TestMyHouseCreationForm::defaultLists()
{
    QFETCH(QString, list);
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(int, pictureId);
    QFETCH(int, imageIndex);
    House house;
    auto form = house.open();
    MyTreeWidget* view = tree(*form, qPrintable(list));
    QCOMPARE(view->topLevelItemCount(), list == QLatin1String("stageTree") ? 7 : 12);
    QTreeWidgetItem* item = view->topLevelItem(position);
    QCOMPARE(item->text(0), name);
    const Record record = recordOf(item);
    // No layout id yet: an entry dragged from these lists is new, and this 0 keeps it apart from
    // entries that were loaded.
    QCOMPARE(record.first, 0);
    QCOMPARE(record.second, pictureId);
    QCOMPARE(record.third, imageIndex);
}

void TestMyHouseCreationForm::loadsByLayoutPlace()
{
    House house;
    MyHouseLayout& layout = house.layout();
    // With Cellar added below, the floor places are First 0, Cellar 0, Attic 1 and Ground 2;
    // Kitchen and Hall both have 5. Only the order of the numbers counts, gaps do not matter, and
    // entries with equal places keep their order in the layout.
    layout.getRoomFloor(house.Ground)->setLayoutPlace(2);
    layout.getRoomFloor(house.First)->setLayoutPlace(0);
    layout.getRoomFloor(house.Attic)->setLayoutPlace(1);
    layout.getRoomFloor(house.Kitchen)->setLayoutPlace(5);
    layout.getRoomFloor(house.Hall)->setLayoutPlace(5);
    // Two floors and two rooms sharing a place are all listed.
    house.addFloor("Cellar");
    // Offset 3 is Cellar, the fourth floor added. addFloor() gave it place 3, and it is moved to 0
    // to collide with First.
    layout.getFloorByOffset(3)->setLayoutPlace(0);
    auto form = house.open();
    QCOMPARE(treeText(tree(*form, "houseTree")),
             QStringLiteral("First(Bedroom) Cellar() Attic() Ground(Kitchen,Hall)"));
}

void TestMyHouseCreationForm::unchangedOkGivesNewIdsAndKeepsPlaces()
{
    House house;
    // The highest id handed out so far, read before the form opens. Any id above it must have been
    // created by OK.
    const int highest = house.layout().getNextId() - 1;
    QCOMPARE(house.places(), InitialPlaces);
    // Keyed by name, since the ids change on OK and the names in this House are all different.
    QMap<QString, QPair<int, int>> picturesBefore;
    for (const MyRoomObject* entry : house.layout().getAllRoomFloorList())
        picturesBefore.insert(entry->getName(), {entry->getIdPicture(), entry->getImageDbIdx()});
    auto form = house.open();
    press(*form, QDialogButtonBox::Ok);
    QCOMPARE(form->result(), int(QDialog::Accepted));

    QCOMPARE(layoutText(house.layout()), QStringLiteral("Ground(Kitchen,Hall) First(Bedroom) Attic()"));
    const QList<MyRoomObject*> entries = house.layout().getAllRoomFloorList();
    QCOMPARE(entries.size(), 6);
    QMap<QString, QPair<int, int>> pictures;
    for (const MyRoomObject* entry : entries) {
        QVERIFY2(entry->getRoomId() > highest, qPrintable(entry->getName()));
        pictures.insert(entry->getName(), {entry->getIdPicture(), entry->getImageDbIdx()});
    }
    QCOMPARE(pictures, picturesBefore);
    // The names are the same although the ids are new, so OK must have rewritten the id in each
    // placed object. The 0 allowed below is the spot, which stays unplaced.
    QCOMPARE(house.places(), InitialPlaces);
    for (int id : house.roomIds())
        QVERIFY(id == 0 || id > highest);
    QCOMPARE(house.project().getHouseLayoutName(), QStringLiteral("Villa"));
}

void TestMyHouseCreationForm::screenSettingsFollowTheEntry()
{
    House house;
    MyRoomObject* kitchen = house.layout().getRoomFloor(house.Kitchen);
    kitchen->setIsHiddenForscreen(true);
    kitchen->setImageXolm05(QStringLiteral("kitchen.png"));
    auto form = house.open();
    // A new "Kitchen" from the list is another entry: it starts with none.
    dropAs(*form, nullptr, QStringLiteral("roomTree:Kitchen>First"));
    press(*form, QDialogButtonBox::Ok);
    // Two entries are now called Kitchen, so the name cannot tell them apart. The old one is found
    // through the lamp that stands in it, the new one by position: offset 1 on the second floor,
    // behind Bedroom.
    const MyRoomObject* kept = house.layout().getRoomFloor(house.lamp->getRoomId());
    QCOMPARE(kept->getName(), QStringLiteral("Kitchen"));
    QVERIFY(kept->getIsHiddenForscreen());
    QCOMPARE(kept->getImageXolm05(), QStringLiteral("kitchen.png"));
    const MyRoomObject* added = house.layout().getRoomByOffset(house.layout().getFloorByOffset(1)->getRoomId(), 1);
    QCOMPARE(added->getName(), QStringLiteral("Kitchen"));
    QVERIFY(added != kept);
    QVERIFY(!added->getIsHiddenForscreen());
    QCOMPARE(added->getImageXolm05(), QString());
}

// The last path of a selection becomes the current item. The layout text is expected right after
// the removal and again after OK, but the places only after OK; "-" stands for an object whose
// floor or room is gone.
void TestMyHouseCreationForm::removal_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("places");
    QTest::newRow("room by Delete")
        << QStringList{"Ground/Kitchen"} << "key" << "Ground(Hall) First(Bedroom) Attic()"
        << QStringList{"-", "-", "Hall", "First", "Bedroom", "-", "Bedroom", "Attic"};
    QTest::newRow("floor with its rooms by Delete")
        << QStringList{"Ground"} << "key" << "First(Bedroom) Attic()"
        << QStringList{"-", "-", "-", "First", "Bedroom", "-", "Bedroom", "Attic"};
    // The system variable and the clock were in Bedroom and the scene in Attic, so these three
    // lose their place. The variable keeps First, because only the floor's room was removed.
    QTest::newRow("floor and a room of another floor from the menu")
        << QStringList{"First/Bedroom", "Attic"} << "menu" << "Ground(Kitchen,Hall) First()"
        << QStringList{"Kitchen", "-", "Hall", "First", "-", "Kitchen", "-", "-"};
    // Removing Ground takes Hall with it, so a selected room must not be handled again once its
    // floor is gone. The outcome has to equal that of removing Ground alone.
    QTest::newRow("floor and one of its own rooms")
        << QStringList{"Ground/Hall", "Ground"} << "key" << "First(Bedroom) Attic()"
        << QStringList{"-", "-", "-", "First", "Bedroom", "-", "Bedroom", "Attic"};
}

void TestMyHouseCreationForm::removal()
{
    QFETCH(QStringList, selection);
    QFETCH(QString, how);
    QFETCH(QString, layout);
    QFETCH(QStringList, places);
    House house;
    auto form = house.open();
    MyTreeWidget* houseTree = tree(*form, "houseTree");
    select(houseTree, selection);
    if (how == QLatin1String("key")) {
        QTest::keyClick(houseTree, Qt::Key_Delete);
    } else {
        // The request logs the name of the item under the pointer, here the current one: for
        // First/Bedroom and Attic the line is "Ctx on Attic". ignoreMessage() also fails the test
        // if the line does not appear.
        const QByteArray line = "Ctx on " + selection.last().section('/', -1).toUtf8();
        QTest::ignoreMessage(QtDebugMsg, line.constData());
        chooseMenuEntry(houseTree, houseTree->currentItem(), QStringLiteral("Remove"));
    }
    QCOMPARE(treeText(houseTree), layout);
    // Nothing reaches the layout before OK.
    QCOMPARE(house.places(), InitialPlaces);
    press(*form, QDialogButtonBox::Ok);
    QCOMPARE(layoutText(house.layout()), layout);
    QCOMPARE(house.places(), places);
}

void TestMyHouseCreationForm::emptyTreeSetsEverythingToZero()
{
    House house;
    auto form = house.open();
    MyTreeWidget* houseTree = tree(*form, "houseTree");
    // Only the floors are selected; their rooms leave the tree with them.
    select(houseTree, {"Ground", "First", "Attic"});
    QTest::keyClick(houseTree, Qt::Key_Delete);
    QCOMPARE(houseTree->topLevelItemCount(), 0);
    press(*form, QDialogButtonBox::Ok);
    QCOMPARE(house.layout().getNumberOfFloor(), 0);
    QVERIFY(house.layout().getAllRoomFloorList().isEmpty());
    // An empty tree is a valid result, not a reason for OK to skip the update: the layout ends up
    // empty and all eight ids are exactly 0.
    QCOMPARE(house.roomIds(), QList<int>({0, 0, 0, 0, 0, 0, 0, 0}));
}

void TestMyHouseCreationForm::cancelChangesNothing()
{
    House house;
    // Taken before the form opens, so a change made while it loads would be noticed as well.
    const QList<int> ids = house.roomIds();
    const int nextId = house.layout().getNextId();
    auto form = house.open();
    MyTreeWidget* houseTree = tree(*form, "houseTree");
    dropAs(*form, nullptr, QStringLiteral("houseTree:Ground/Kitchen>First"));
    dropAs(*form, nullptr, QStringLiteral("stageTree:Garden>"));
    dropAs(*form, nullptr, QStringLiteral("roomTree:Office>Garden"));
    select(houseTree, {"First"});
    QTest::keyClick(houseTree, Qt::Key_F2);
    QVERIFY(typeInEditor(houseTree, QStringLiteral("Upstairs")));
    select(houseTree, {"Ground"});
    QTest::keyClick(houseTree, Qt::Key_Delete);
    child<QLineEdit>(*form, "editHouseName")->setText(QStringLiteral("Chalet"));
    // Shows that the edits took effect, as otherwise Cancel would have nothing to discard. Kitchen
    // went behind Bedroom, Garden was appended and received Office, First became Upstairs, and
    // Ground went away together with Hall.
    QCOMPARE(treeText(houseTree), QStringLiteral("Upstairs(Bedroom,Kitchen) Attic() Garden(Office)"));

    press(*form, QDialogButtonBox::Cancel);
    QCOMPARE(form->result(), int(QDialog::Rejected));
    QCOMPARE(layoutText(house.layout()), QStringLiteral("Ground(Kitchen,Hall) First(Bedroom) Attic()"));
    // Even the id counter is untouched, so no ids are used up before OK.
    QCOMPARE(house.layout().getNextId(), nextId);
    QCOMPARE(house.layout().getRoomFloor(house.First)->getName(), QStringLiteral("First"));
    QCOMPARE(house.roomIds(), ids);
    QCOMPARE(house.project().getHouseLayoutName(), QStringLiteral("Villa"));
}

void TestMyHouseCreationForm::drops_data()
{
    QTest::addColumn<QStringList>("drops");
    QTest::addColumn<QString>("result");
    const QString unchanged = QStringLiteral("Ground(Kitchen,Hall) First(Bedroom) Attic()");
    QTest::newRow("room onto a room of another floor: just before it")
        << QStringList{"houseTree:First/Bedroom>Ground/Hall"} << "Ground(Kitchen,Bedroom,Hall) First() Attic()";
    // Kitchen is taken out first, leaving Hall alone, and then put before Hall, which gives the
    // old order. A room therefore reaches the end of its floor by a drop on the floor, not on the
    // last room.
    QTest::newRow("room onto the room below it: back in place")
        << QStringList{"houseTree:Ground/Kitchen>Ground/Hall"} << unchanged;
    QTest::newRow("room onto the room above it")
        << QStringList{"houseTree:Ground/Hall>Ground/Kitchen"} << "Ground(Hall,Kitchen) First(Bedroom) Attic()";
    QTest::newRow("room onto another floor: at its end")
        << QStringList{"houseTree:Ground/Kitchen>First"} << "Ground(Hall) First(Bedroom,Kitchen) Attic()";
    QTest::newRow("room onto its own floor: at its end")
        << QStringList{"houseTree:Ground/Kitchen>Ground"} << "Ground(Hall,Kitchen) First(Bedroom) Attic()";
    // For floors the side depends on the direction: behind the target when moving down, before it
    // when moving up. If it were before in both cases, no floor could become the last, since a
    // drop onto empty space leaves it where it is.
    QTest::newRow("floor moved down: after the target")
        << QStringList{"houseTree:Ground>First"} << "First(Bedroom) Ground(Kitchen,Hall) Attic()";
    QTest::newRow("floor moved up: before the target")
        << QStringList{"houseTree:Attic>Ground"} << "Attic() Ground(Kitchen,Hall) First(Bedroom)";
    QTest::newRow("list floor onto empty space: appended") << QStringList{"stageTree:Cellar>"}
                                                           << unchanged + " Cellar()";
    // The target does not matter for a floor from the list; it goes to the end even when dropped
    // on a room.
    QTest::newRow("list floor onto a room: appended") << QStringList{"stageTree:Cellar>Ground/Hall"}
                                                      << unchanged + " Cellar()";
    // Equal names are allowed. Each drop makes an entry of its own and leaves the list as it was,
    // so the same floor can be dragged again.
    QTest::newRow("Ground floor dropped twice")
        << QStringList{"stageTree:Ground floor>", "stageTree:Ground floor>First"}
        << unchanged + " Ground floor() Ground floor()";
    // Cellar is selected first, but Garden stands above it in the list (position 4 against 6), so
    // Garden comes first.
    QTest::newRow("several list floors: in list order")
        << QStringList{"stageTree:Cellar+Garden>"} << unchanged + " Garden() Cellar()";
    // Unlike a room moved within the house, which goes before its target, a room from the list
    // goes behind the last room of the target's floor.
    QTest::newRow("list room onto a room: last room of its floor")
        << QStringList{"roomTree:Office>Ground/Kitchen"} << "Ground(Kitchen,Hall,Office) First(Bedroom) Attic()";
    QTest::newRow("list room onto an empty floor")
        << QStringList{"roomTree:WC>Attic"} << "Ground(Kitchen,Hall) First(Bedroom) Attic(WC)";
    // The new Hall is a second entry beside the one in Ground, which keeps its objects.
    QTest::newRow("several list rooms: in list order")
        << QStringList{"roomTree:Office+Hall>First"} << "Ground(Kitchen,Hall) First(Bedroom,Hall,Office) Attic()";
    // Drops that change nothing.
    QTest::newRow("floor onto a room") << QStringList{"houseTree:First>Ground/Kitchen"} << unchanged;
    QTest::newRow("room onto itself") << QStringList{"houseTree:Ground/Hall>Ground/Hall"} << unchanged;
    QTest::newRow("floor onto itself") << QStringList{"houseTree:First>First"} << unchanged;
    QTest::newRow("room onto empty space") << QStringList{"houseTree:Ground/Hall>"} << unchanged;
    QTest::newRow("floor onto empty space") << QStringList{"houseTree:First>"} << unchanged;
    QTest::newRow("list room onto empty space") << QStringList{"roomTree:Office>"} << unchanged;
    // The source belongs to none of the form's trees, so the form must ignore it although the
    // target is a valid floor.
    QTest::newRow("item of another tree") << QStringList{"otherTree:Porch>Ground"} << unchanged;
}

void TestMyHouseCreationForm::drops()
{
    QFETCH(QStringList, drops);
    QFETCH(QString, result);
    House house;
    auto form = house.open();
    MyTreeWidget other;
    other.setObjectName(QStringLiteral("otherTree"));
    auto* node = new QNodeData(25, QNodeData::ExtraTranslateRoomId);
    // A complete record like those in the form's own lists, so the drop is turned down because of
    // the tree it comes from and not because data is missing.
    node->setExtraData(Record{0, 1, 1, QString()});
    other.addRootNode(node, QStringLiteral("Porch"), false, false, false);

    for (const QString& spec : qAsConst(drops))
        dropAs(*form, &other, spec);
    QCOMPARE(treeText(tree(*form, "houseTree")), result);
    // Covers moved and newly made items too. An item without this flag could not be renamed in
    // place.
    for (QTreeWidgetItemIterator it(tree(*form, "houseTree")); *it; ++it)
        QVERIFY((*it)->flags() & Qt::ItemIsEditable);

    // OK builds the layout in the tree's order; every object stays with its entry.
    press(*form, QDialogButtonBox::Ok);
    QCOMPARE(layoutText(house.layout()), result);
    // places() compares names, so it cannot tell a second Hall from the old one in the row that
    // drops it. newEntriesStartEmptyWithTheDraggedPicture() compares the ids for that case.
    QCOMPARE(house.places(), InitialPlaces);
}

void TestMyHouseCreationForm::newEntriesStartEmptyWithTheDraggedPicture()
{
    House house;
    auto form = house.open();
    MyTreeWidget* houseTree = tree(*form, "houseTree");
    // Hall is dragged with Office selected: both take the Hall's picture.
    dropAs(*form, nullptr, QStringLiteral("roomTree:Office+Hall>Attic"));
    dropAs(*form, nullptr, QStringLiteral("stageTree:Garden>"));
    // Attic had no rooms before the drop; it must open so that the new ones can be seen.
    QVERIFY(itemAt(houseTree, "Attic")->isExpanded());
    // Office has picture 130 and image index 15 in the default list. Finding 127 and 81 on both
    // rooms shows that the values come from the dragged item and not from each source.
    for (const char* path : {"Attic/Hall", "Attic/Office"}) {
        const Record record = recordOf(itemAt(houseTree, path));
        QCOMPARE(record.first, 0);
        QCOMPARE(record.second, 127);
        QCOMPARE(record.third, 81);
    }
    QCOMPARE(recordOf(itemAt(houseTree, "Garden")).second, 10);
    press(*form, QDialogButtonBox::Ok);

    // The new Hall is not the old one: the memo stays in the old Hall only.
    const MyRoomObject* garden = house.layout().getFloorByOffset(3);
    QCOMPARE(garden->getName(), QStringLiteral("Garden"));
    QCOMPARE(garden->getIdPicture(), 10);
    QCOMPARE(garden->getImageDbIdx(), 93);
    // The floors are now Ground, First, Attic and Garden, so offset 2 is Attic. Its first room is
    // Hall, since the dropped rooms follow the list order and not the order of selection.
    const MyRoomObject* newHall = house.layout().getRoomByOffset(house.layout().getFloorByOffset(2)->getRoomId(), 0);
    QCOMPARE(newHall->getName(), QStringLiteral("Hall"));
    QCOMPARE(newHall->getIdPicture(), 127);
    QVERIFY(house.memo->getRoomId() != newHall->getRoomId());
    QCOMPARE(house.places(), InitialPlaces);
}

void TestMyHouseCreationForm::rename_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("double click") << "double click";
    QTest::newRow("F2") << "F2";
    QTest::newRow("menu") << "menu";
}

void TestMyHouseCreationForm::rename()
{
    QFETCH(QString, how);
    House house;
    auto form = house.open();
    // The double click aims at a position inside the item, so the window has to be on screen and
    // laid out before the item's rectangle is used.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    MyTreeWidget* houseTree = tree(*form, "houseTree");
    QTreeWidgetItem* hall = itemAt(houseTree, "Ground/Hall");
    select(houseTree, {"Ground/Hall"});
    if (how == QLatin1String("double click")) {
        // A real double click: a click, then the double-click event.
        const QPoint pos = houseTree->visualItemRect(hall).center();
        QTest::mouseClick(houseTree->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseDClick(houseTree->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    } else if (how == QLatin1String("F2")) {
        QTest::keyClick(houseTree, Qt::Key_F2);
    } else {
        // As a person chooses it: the menu closes, then its action runs.
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // Taken before the menu closes, because the menu is no longer the active popup
            // afterwards. value(0) gives null for an empty menu, where at(0) would fail an
            // assertion.
            QAction* rename = menu ? menu->actions().value(0) : nullptr;
            if (menu)
                menu->close();
            QCoreApplication::processEvents();
            if (rename && rename->text() == QLatin1String("Rename"))
                rename->trigger();
        });
        QTest::ignoreMessage(QtDebugMsg, "Ctx on Hall");
        // The timer is queued before this line because the emit may not return until the menu has
        // closed, and the timer's function is what closes it.
        emit houseTree->customContextMenuRequested(houseTree->visualItemRect(hall).center());
    }
    // Any text goes, an empty one too.
    QVERIFY(typeInEditor(houseTree, QString()));
    QCOMPARE(hall->text(0), QString());
    // The Return that ends the edit is not the dialog's OK.
    QVERIFY(form->isVisible());
    press(*form, QDialogButtonBox::Ok);
    // The comma with nothing after it is the second room with its empty name.
    QCOMPARE(layoutText(house.layout()), QStringLiteral("Ground(Kitchen,) First(Bedroom) Attic()"));
    const int groundId = house.layout().getFloorByOffset(0)->getRoomId();
    // The memo is looked up by position, as the room no longer has a name to go by. It stayed in
    // the room, so objects are tied to entries by id and not by name.
    QCOMPARE(house.memo->getRoomId(), house.layout().getRoomByOffset(groundId, 1)->getRoomId());
}

void TestMyHouseCreationForm::renameWithoutRecordEditsNothing()
{
    House house;
    auto form = house.open();
    // Stands in for the node that a menu entry carries in its data, but without any extra data, so
    // there is no tree item to find. The slot must log this and open no editor.
    QNodeData record(25, QNodeData::ExtraNone);
    QAction action;
    action.setData(QVariant::fromValue(&record));
    connect(&action, &QAction::triggered, form.get(), &MyHouseCreationForm::cb_renameNode);
    QTest::ignoreMessage(QtDebugMsg, "QTreeWidgetItem not found");
    action.trigger();
    QVERIFY(!tree(*form, "houseTree")->viewport()->findChild<QLineEdit*>());
}

void TestMyHouseCreationForm::dragEnterAccepted()
{
    House house;
    auto form = house.open();
    QMimeData data;
    QDragEnterEvent event(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Starts the event as ignored, so that the acceptance checked below can only come from the
    // form's handler.
    event.ignore();
    emit tree(*form, "houseTree")->dragEnterSignal(&event);
    QVERIFY(event.isAccepted());
}

void TestMyHouseCreationForm::withoutLayoutOrProject()
{
    MyHouseCreationForm form(nullptr, nullptr, nullptr);
    QCOMPARE(tree(form, "houseTree")->topLevelItemCount(), 0);
    QCOMPARE(tree(form, "stageTree")->topLevelItemCount(), 7);
    // The default lists are filled even with two null pointers. The drop gives OK an entry to deal
    // with while there is no layout to write it to, and OK must still accept.
    dropAs(form, nullptr, QStringLiteral("stageTree:Garden>"));
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

void TestMyHouseCreationForm::keysTheTreeKeeps()
{
    House house;
    auto form = house.open();
    MyTreeWidget* houseTree = tree(*form, "houseTree");
    houseTree->setCurrentItem(nullptr);
    // F2 without a current item goes to the tree; Delete is always taken.
    QVERIFY(!pressKey(houseTree, Qt::Key_F2));
    // pressKey() tells whether the key was taken. Delete is taken even with nothing selected, and
    // the next check shows that it then removes nothing.
    QVERIFY(pressKey(houseTree, Qt::Key_Delete));
    QCOMPARE(treeText(houseTree), QStringLiteral("Ground(Kitchen,Hall) First(Bedroom) Attic()"));
    // The arrows move through the tree.
    select(houseTree, {"Ground"});
    // Down leads from Ground to its first room only because loaded floors with rooms are expanded;
    // on a collapsed floor it would go to First.
    QTest::keyClick(houseTree, Qt::Key_Down);
    QCOMPARE(houseTree->currentItem(), itemAt(houseTree, "Ground/Kitchen"));
}

void TestMyHouseCreationForm::contextMenu()
{
    House house;
    auto form = house.open();
    MyTreeWidget* houseTree = tree(*form, "houseTree");
    // Each entry of the menu shown, closed unchosen; the list outlives a
    // request that shows no menu.
    const auto menuAt = [houseTree](const QPoint& pos) {
        auto shown = std::make_shared<QStringList>();
        QTimer::singleShot(0, [shown] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                const bool icon = !action->icon().isNull() && action->isIconVisibleInMenu();
                const bool record = action->data().value<QNodeData*>() != nullptr;
                // One text for each action: its label, whether an icon is set and shown, and
                // whether a node is attached, as in "Rename icon record". The node matters because
                // the rename slot takes its target from the action's data.
                shown->append(QStringLiteral("%1 %2 %3")
                                  .arg(action->text(), QLatin1String(icon ? "icon" : "-"),
                                       QLatin1String(record ? "record" : "-")));
            }
            menu->close();
        });
        emit houseTree->customContextMenuRequested(pos);
        // If no menu came up, the emit returned at once and the timer is still waiting. Running it
        // here keeps it from firing during a later request and closing that menu.
        QCoreApplication::processEvents();
        return *shown;
    };
    QTest::ignoreMessage(QtDebugMsg, "Ctx on Bedroom");
    QCOMPARE(menuAt(houseTree->visualItemRect(itemAt(houseTree, "First/Bedroom")).center()),
             QStringList({"Rename icon record", "Remove icon record"}));
    // Over empty space: no menu.
    QCOMPARE(menuAt(QPoint(5, houseTree->viewport()->height() - 5)), QStringList());
}

void TestMyHouseCreationForm::clock16Bit_data()
{
    QTest::addColumn<int>("clockRoom");
    QTest::addColumn<int>("oldId");
    QTest::addColumn<int>("newId");
    QTest::addColumn<int>("expected");
    QTest::newRow("both ids fit") << 5 << 5 << 9 << 9;
    // 0x10009 is 65545; its low 16 bits are 9, and that is what the clock can store.
    QTest::newRow("new id past 16 bits: its low 16 bits") << 5 << 5 << 0x10009 << 9;
    // The low 16 bits of 0x10005 are 5, the same as the clock's room, yet they do not count as a
    // match: the whole old id is compared. A room without a match becomes 0.
    QTest::newRow("old id past 16 bits never matches") << 5 << 0x10005 << 9 << 0;
    QTest::newRow("not placed") << 0 << 5 << 9 << 0;
}

void TestMyHouseCreationForm::clock16Bit()
{
    QFETCH(int, clockRoom);
    QFETCH(int, oldId);
    QFETCH(int, newId);
    QFETCH(int, expected);
    House house;
    house.clock->setRoom(quint16(clockRoom));
    house.memo->setRoomId(oldId);
    // Called directly with a map of a single pair, old id to new id, so ids beyond 65535 can be
    // tried without a layout that contains them.
    MyHouseCreationForm::translateRoomIds(house.project(), {{oldId, newId}});
    QCOMPARE(int(house.clock->getRoom()), expected);
    // The other objects hold the whole id.
    QCOMPARE(house.memo->getRoomId(), newId);
}

void TestMyHouseCreationForm::defaultsInInstallationLanguage()
{
    House house;
    // Set before the form opens, because the names of the default lists are looked up while it is
    // built. The two messages below mark the switch to the installation's language and the way
    // back.
    house.project().getParamGlobal().setLanguage(QLocale::French);
    QTest::ignoreMessage(QtInfoMsg, "Current Language changed to French");
    QTest::ignoreMessage(QtInfoMsg, "Current Language changed to C");
    auto form = house.open();
    QCOMPARE(tree(*form, "stageTree")->topLevelItem(0)->text(0), QStringLiteral("Rez-de-chaussée"));
    QCOMPARE(tree(*form, "roomTree")->topLevelItem(5)->text(0), QStringLiteral("Cuisine"));
    // The dialog itself stays in the program's language.
    QCOMPARE(tree(*form, "stageTree")->headerItem()->text(0), QStringLiteral("Floors"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Control of rooms"));
    QCOMPARE(QLocale().language(), QLocale::C);
    // Kitchen is "Cuisine" in the French list above. Getting the English text here shows that the
    // French translation no longer applies once the form is built.
    QCOMPARE(QCoreApplication::translate("MyHouseCreationForm", "Kitchen"), QStringLiteral("Kitchen"));
}

void TestMyHouseCreationForm::switchMadeAndRestoredWithoutTranslation()
{
    House house;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // No German text turns up for the lists, so they fall back to the English source text, yet the
    // switch and the return must both still take place.
    house.project().getParamGlobal().setLanguage(QLocale::German);
    QTest::ignoreMessage(QtInfoMsg, "Current Language changed to German");
    QTest::ignoreMessage(QtInfoMsg, "Current Language changed to English");
    auto form = house.open();
    QCOMPARE(tree(*form, "stageTree")->topLevelItem(0)->text(0), QStringLiteral("Ground floor"));
    // The country must come back as well. Restoring only the language would log the same message,
    // but QLocale would then choose its default country for English, which is not the United
    // Kingdom.
    QCOMPARE(QLocale(), QLocale(QLocale::English, QLocale::UnitedKingdom));
}

AMBERVAULT_TEST_WIDGETS(TestMyHouseCreationForm)
#include "tst_myhousecreationform.moc"
