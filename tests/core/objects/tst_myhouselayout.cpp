/*
 * Checks MyHouseLayout, which keeps the floors and rooms of a house and a flat list of items, each
 * a handle to an object together with the room id it is placed in. Floors and rooms draw their ids
 * from one counter, while a position in a list and a Zv2 offset are separate numbers, and many
 * tests pick values that would expose a mix-up between them. The placed objects belong to the
 * tests, mostly on the stack, and the layout only refers to them. The last tests cover finding
 * entries again after a reload and copying a whole layout.
 */
#include "core/objects/myhouselayout.h"

#include "core/io/myabstractobject.h"
#include "core/io/qdummyio.h"
#include "core/modules/qdummymodule.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"

#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Builds a module with only the fields these tests need; the record is zeroed first so that the
// others don't hold stack garbage. The type is the top byte of the address: 0x09000001 gives 9.
std::unique_ptr<QDummyModule> moduleMyHouseLayout(quint32 address)
{
    TModule record;
    std::memset(&record, 0, sizeof record);
    record.used = 1;
    record.absoluteAdr = address;
    record.moduleType = quint16(address >> 24);
    return std::make_unique<QDummyModule>(&record, nullptr);
}

// The kinds of the items, in list order.
QList<int> kindsMyHouseLayout(const MyHouseLayout& layout)
{
    QList<int> kinds;
    for (int i = 0; i < layout.getNumberOfAbstractItem(); ++i)
        kinds.append(layout.getAbstractItem(i)->getType());
    return kinds;
}

} // namespace

class TestMyHouseLayout : public QObject
{
    Q_OBJECT

private slots:
    void floorsAndRooms();
    void roomUnderAMissingFloor();
    void clearKeepsTheCounter();
    void lookups();
    void roomsListedInAFixedOrder();
    void itemsOfEveryKind();
    void floorsAndRoomsAsItems();
    void deleteItemsOfAModule();
    void deleteItemsByObject();
    void replaceIo();
    void offsets();
    void paramKeysFindTheEntryAfterReload();
    void deepCopy();
    void deepCopyIntoItself();
};

void TestMyHouseLayout::floorsAndRooms()
{
    MyHouseLayout layout;
    QCOMPARE(layout.getNextId(), 1);
    MyRoomObject* floor = layout.addnewFloor(QStringLiteral("Ground"));
    QCOMPARE(floor->getRoomId(), 1);
    QCOMPARE(floor->getTypeOfRoom(), MyZvEnum::EntryFloor);
    QCOMPARE(floor->getParentId(), -1);
    QCOMPARE(floor->getName(), QStringLiteral("Ground"));
    QCOMPARE(floor->getIdPicture(), -1);

    // The second argument is the id of the floor, not its position. The room gets id 2 because it
    // shares the counter with the floors.
    MyRoomObject* room = layout.addnewRoom(QStringLiteral("Kitchen"), 1);
    QCOMPARE(room->getRoomId(), 2);
    QCOMPARE(room->getParentId(), 1);
    QCOMPARE(room->getTypeOfRoom(), MyZvEnum::EntryRoom);
    QCOMPARE(layout.getRoomsInFloorList(1), QList<int> {2});
    QCOMPARE(layout.getNumberOfFloor(), 1);
    QCOMPARE(layout.getNumberOfRoom(1), 1);
    QCOMPARE(layout.getFloorByOffset(0), floor);
    // Positions outside the list, negative ones included, give null.
    QVERIFY(!layout.getFloorByOffset(1));
    QVERIFY(!layout.getFloorByOffset(-1));
    QCOMPARE(layout.getRoomByOffset(1, 0), room);
    QVERIFY(layout.RoomHasparent(room));
    QVERIFY(!layout.RoomHasparent(floor));
    QVERIFY(!layout.RoomHasparent(nullptr));
}

void TestMyHouseLayout::roomUnderAMissingFloor()
{
    MyHouseLayout layout;
    layout.addnewFloor(QStringLiteral("Ground"));
    layout.addnewRoom(QStringLiteral("Kitchen"), 1);
    // A room's id is no floor id: nothing is made and no id is used.
    QTest::ignoreMessage(QtDebugMsg, "Floor not found 2");
    QVERIFY(!layout.addnewRoom(QStringLiteral("Pantry"), 2));
    QTest::ignoreMessage(QtDebugMsg, "Floor not found 9");
    QVERIFY(!layout.addnewRoom(QStringLiteral("Pantry"), 9));
    // Ids 1 and 2 are taken, so 3 shows that the two refused rooms used up no id.
    QCOMPARE(layout.addnewFloor(QStringLiteral("First"))->getRoomId(), 3);
}

void TestMyHouseLayout::clearKeepsTheCounter()
{
    MyHouseLayout layout;
    for (int i = 0; i < 7; ++i)
        layout.addnewFloor(QString::number(i));
    // Declared after the layout and so destroyed before it, but clearRoomList() has dropped the
    // item by then.
    QDummyIo io(nullptr, 0);
    layout.addIteminList(&io, 1);
    layout.clearRoomList();
    QCOMPARE(layout.getNumberOfFloor(), 0);
    QCOMPARE(layout.getNumberOfAbstractItem(), 0);
    QVERIFY(layout.getAllRoomFloorList().isEmpty());
    // Seven floors took ids 1 to 7. Clearing empties the lists and leaves the counter alone, so an
    // old id never comes to name a new entry.
    QCOMPARE(layout.addnewFloor(QStringLiteral("Again"))->getRoomId(), 8);
}

void TestMyHouseLayout::lookups()
{
    MyHouseLayout layout;
    layout.addnewFloor(QStringLiteral("Ground")); // 1
    layout.addnewRoom(QStringLiteral("Kitchen"), 1); // 2
    layout.addnewRoom(QStringLiteral("Hall"), 1); // 3
    layout.addnewFloor(QStringLiteral("First")); // 4

    // Turns an id into a position: floor 4 is the second floor, hence 1. Id 2 is a room and gives
    // -1.
    QCOMPARE(layout.getStructFloorOffset(4), 1);
    QCOMPARE(layout.getStructFloorOffset(2), -1);
    QCOMPARE(layout.getRoomFloor(3)->getName(), QStringLiteral("Hall"));
    QCOMPARE(layout.getRoomFloor(4)->getName(), QStringLiteral("First"));
    QVERIFY(!layout.getRoomFloor(5));
    // For a floor the list holds its own id and then those of its rooms; for a room it holds just
    // that room.
    QCOMPARE(layout.getAllRoomFloorIdList(1), (QList<int> {1, 2, 3}));
    QCOMPARE(layout.getAllRoomFloorIdList(2), QList<int> {2});
    QCOMPARE(layout.getAllRoomFloorIdList(4), QList<int> {4});
    QVERIFY(layout.getRoomsInFloorList(2).isEmpty());

    // Positions within a floor are checked at both ends, and the floor id is checked before them:
    // a room's id is reported as a missing floor.
    QTest::ignoreMessage(QtDebugMsg, "offset out of range  5");
    QVERIFY(!layout.getRoomByOffset(1, 5));
    QTest::ignoreMessage(QtDebugMsg, "offset out of range  -1");
    QVERIFY(!layout.getRoomByOffset(1, -1));
    QTest::ignoreMessage(QtDebugMsg, "Floor not found by id:  2");
    QVERIFY(!layout.getRoomByOffset(2, 0));
    QTest::ignoreMessage(QtDebugMsg, "Floor not found by id:  7");
    QCOMPARE(layout.getNumberOfRoom(7), 0);
    // An empty floor gives 0 just like an unknown one; only the debug message tells the two apart.
    QCOMPARE(layout.getNumberOfRoom(4), 0);
    QCOMPARE(layout.getRoomByOffset(1, 1)->getName(), QStringLiteral("Hall"));
}

void TestMyHouseLayout::roomsListedInAFixedOrder()
{
    MyHouseLayout layout;
    layout.addnewFloor(QStringLiteral("A"));
    layout.addnewFloor(QStringLiteral("B"));
    for (int i = 0; i < 20; ++i)
        layout.addnewRoom(QString::number(i), i % 2 + 1);
    // Ids 1 and 2 are the floors, 3 to 22 the rooms, placed in turn on A and B. The rooms are not
    // grouped by floor: position 2 holds id 3 on A, position 3 holds id 4 on B.
    const QList<MyRoomObject*> all = layout.getAllRoomFloorList();
    QCOMPARE(all.size(), 22);
    QCOMPARE(all.at(0)->getName(), QStringLiteral("A"));
    QCOMPARE(all.at(1)->getName(), QStringLiteral("B"));
    // Rooms by ascending id, so two saves of one project write the same bytes.
    for (int i = 2; i < all.size(); ++i)
        QCOMPARE(all.at(i)->getRoomId(), i + 1);
}

void TestMyHouseLayout::itemsOfEveryKind()
{
    auto module = moduleMyHouseLayout(0x09000001);
    QDummyIo io(module.get(), 0);
    QVarObj variable(7u);
    QVarSysObj varSys(QVarSysObj::VarSysDayNight);
    QMemoObj memo(QMemoObj::MemoMixed);
    QMemoObj follow(QMemoObj::MemoFollow);
    QAmbGroupObj group;
    QAmbScene scene(&group);
    QZoneObj zone(1);
    MyHouseLayout layout;
    MyRoomObject* floor = layout.addnewFloor(QStringLiteral("Ground"));

    QVERIFY(layout.addIteminList(&io, 1));
    QVERIFY(layout.addIteminList(&variable, 1));
    // Real ids start at 1, so room id 0 places an item outside any floor or room.
    QVERIFY(layout.addIteminList(&varSys, 0));
    QVERIFY(layout.addIteminList(&memo, 1));
    QVERIFY(layout.addIteminList(&follow, 1));
    QVERIFY(layout.addIteminList(&scene, 0));
    QVERIFY(layout.addIteminList(&zone, 1));
    QVERIFY(layout.addIteminList(floor, 0));
    QVERIFY(layout.addIteminList(&io, 0)); // the same object may be placed twice
    // The type numbers in the order of adding: I/O 0, variable 2, system variable 3, memo 4,
    // follow memo 5, scene 6, zone 7, floor or room 1, and the I/O again.
    QCOMPARE(kindsMyHouseLayout(layout), (QList<int> {0, 2, 3, 4, 5, 6, 7, 1, 0}));

    QCOMPARE(layout.getAbstractItemRoomId(2), 0);
    QCOMPARE(layout.getAbstractItemRoomId(0), 1);
    // Position 9 is past the end and also gives 0, the same as an item placed in 0. Only the null
    // from getAbstractItem() tells them apart.
    QCOMPARE(layout.getAbstractItemRoomId(9), 0);
    QVERIFY(!layout.getAbstractItem(9));
    QVERIFY(!layout.getAbstractItem(-1));

    // The I/O is placed at positions 0 and 8; the lookup for a single item returns the first one,
    // while getItemAbstractListWithIo() returns both.
    QCOMPARE(layout.getIoInListItem(&io), layout.getAbstractItem(0));
    QCOMPARE(layout.getIoInListItemConst(&io), layout.getAbstractItem(0));
    QCOMPARE(layout.getVarInListItem(&variable), layout.getAbstractItem(1));
    QCOMPARE(layout.getVarSysInListItem(&varSys), layout.getAbstractItem(2));
    QCOMPARE(layout.getMemoInListItem(&memo), layout.getAbstractItem(3));
    QCOMPARE(layout.getMemoInListItem(&follow), layout.getAbstractItem(4));
    QCOMPARE(layout.getSceneInListItem(&scene), layout.getAbstractItem(5));
    QCOMPARE(layout.getZoneInListItem(&zone), layout.getAbstractItem(6));
    // A variable is an I/O, but its handle is of the variable kind.
    QVERIFY(!layout.getIoInListItem(&variable));
    QCOMPARE(layout.getItemAbstractListWithIo(&io),
             (QList<MyAbstractObject*> {layout.getAbstractItem(0), layout.getAbstractItem(8)}));
    QCOMPARE(layout.getRoomFloorChildAbstractList(0),
             (QList<MyAbstractObject*> {layout.getAbstractItem(2), layout.getAbstractItem(5), layout.getAbstractItem(7),
                                        layout.getAbstractItem(8)}));
    // Positions 0, 1, 3, 4 and 6.
    QCOMPARE(layout.getRoomFloorChildAbstractList(1).size(), 5);

    // Drops the items only; clearRoomList() would remove the floors and rooms as well.
    layout.clearAbstractList();
    QCOMPARE(layout.getNumberOfAbstractItem(), 0);
    QCOMPARE(layout.getNumberOfFloor(), 1);
}

void TestMyHouseLayout::floorsAndRoomsAsItems()
{
    MyHouseLayout layout;
    layout.addnewFloor(QStringLiteral("Ground")); // 1
    layout.addnewRoom(QStringLiteral("Kitchen"), 1); // 2
    layout.addnewFloor(QStringLiteral("First")); // 3
    layout.addnewRoom(QStringLiteral("Bed"), 3); // 4
    layout.addnewRoom(QStringLiteral("Hall"), 1); // 5
    QVERIFY(layout.addRoomFloorInAbstractList());

    QList<QPair<int, int>> placed; // (entry id, room id placed in)
    for (int i = 0; i < layout.getNumberOfAbstractItem(); ++i)
        placed.append({layout.getAbstractItem(i)->getRoomData()->getRoomId(), layout.getAbstractItemRoomId(i)});
    // Each floor is followed by its own rooms, so room 5 comes before floor 3. Floors are placed
    // in 0 and rooms in the id of their floor.
    QCOMPARE(placed, (QList<QPair<int, int>> {{1, 0}, {2, 1}, {5, 1}, {3, 0}, {4, 3}}));
}

void TestMyHouseLayout::deleteItemsOfAModule()
{
    auto module = moduleMyHouseLayout(0x09000001);
    // Same type byte as the first module and another address, so removing by type alone would
    // wrongly take c as well.
    auto other = moduleMyHouseLayout(0x09000002);
    QDummyIo a(module.get(), 0);
    QDummyIo b(module.get(), 1);
    QDummyIo c(other.get(), 0);
    QVarObj variable(3u);
    MyHouseLayout layout;
    layout.addIteminList(&a, 0);
    layout.addIteminList(&b, 0); // two adjacent items of the module
    layout.addIteminList(&variable, 0);
    layout.addIteminList(&c, 0);
    layout.addIteminList(&a, 2);

    // Items a and b sit next to each other at positions 0 and 1: a loop that steps on after
    // removing an entry would skip b. The second placement of a, at the end of the list, has to go
    // too, while the variable, which was given no module, stays.
    layout.deleteAbstractItem(module.get());
    QCOMPARE(layout.getNumberOfAbstractItem(), 2);
    QCOMPARE(layout.getAbstractItem(0)->getVarData(), &variable);
    // QCOMPARE needs both sides to have the same type, hence the cast to the base pointer.
    QCOMPARE(layout.getAbstractItem(1)->getIoData(), static_cast<QBaseIo*>(&c));
}

void TestMyHouseLayout::deleteItemsByObject()
{
    QDummyIo io(nullptr, 0);
    QVarObj variable(3u);
    QMemoObj memo(QMemoObj::MemoMixed);
    QAmbGroupObj group;
    QAmbScene scene(&group);
    QZoneObj zone(1);
    MyHouseLayout layout;
    layout.addIteminList(&io, 0);
    layout.addIteminList(&variable, 0);
    layout.addIteminList(&memo, 0);
    layout.addIteminList(&scene, 0);
    layout.addIteminList(&zone, 0);
    layout.addIteminList(&io, 0);

    // Only handles of the matching kind go: the variable as an I/O is not an I/O handle.
    layout.deleteAbstractItem(static_cast<QBaseIo*>(&variable));
    QCOMPARE(layout.getNumberOfAbstractItem(), 6);
    layout.deleteAbstractItem(static_cast<QBaseIo*>(&io));
    // Both placements of the I/O are gone after one call.
    QCOMPARE(kindsMyHouseLayout(layout), (QList<int> {2, 4, 6, 7}));
    layout.deleteAbstractItem(&scene);
    layout.deleteAbstractItem(&variable);
    QCOMPARE(kindsMyHouseLayout(layout), (QList<int> {4, 7}));
    layout.deleteAbstractItem(&zone);
    layout.deleteAbstractItem(&memo);
    QCOMPARE(layout.getNumberOfAbstractItem(), 0);
}

void TestMyHouseLayout::replaceIo()
{
    QDummyIo oldIo(nullptr, 0);
    QDummyIo newIo(nullptr, 1);
    MyHouseLayout layout;
    // No room with id 3 was made in this layout; the list takes the id as given.
    layout.addIteminList(&oldIo, 3);
    layout.addIteminList(&oldIo, 0);
    layout.setAbstractzv2Offset(0, 17);

    // With null on either side nothing is replaced, so a missing new I/O can't leave handles
    // pointing at nothing.
    layout.replaceIoInRoomFloor(nullptr, &newIo);
    layout.replaceIoInRoomFloor(&oldIo, nullptr);
    QCOMPARE(layout.getItemAbstractListWithIo(&oldIo).size(), 2);

    layout.replaceIoInRoomFloor(&oldIo, &newIo);
    QVERIFY(layout.getItemAbstractListWithIo(&oldIo).isEmpty());
    QCOMPARE(layout.getItemAbstractListWithIo(&newIo).size(), 2);
    // The items are pointed at the new I/O and not removed and added again, so the room id, the
    // position in the list and the Zv2 offset all survive.
    QCOMPARE(layout.getAbstractItemRoomId(0), 3);
    QCOMPARE(layout.zv2_getAbstractItemZv2Offset(layout.getAbstractItem(0)), 17);
}

void TestMyHouseLayout::offsets()
{
    MyHouseLayout layout;
    layout.addnewFloor(QStringLiteral("Ground")); // 1
    layout.addnewRoom(QStringLiteral("Kitchen"), 1); // 2
    layout.setZv2_houseOffset(4);
    QCOMPARE(layout.getZv2_houseOffset(), 4);

    layout.zv2_setRoomObjectZv2Offset(1, 1);
    layout.zv2_setRoomObjectZv2Offset(2, 2);
    layout.zv2_setRoomObjectZv2Offset(9, 5); // nothing
    QCOMPARE(layout.zv2_getRoomObjectZv2Offset(1), 1);
    QCOMPARE(layout.zv2_getRoomObjectZv2Offset(2), 2);
    // An unknown id gives -1 here, but getZv2_roomOffset() returns an unsigned value and answers 0
    // with a debug message. For room id 0 it also gives 0, which is then a regular answer.
    QCOMPARE(layout.zv2_getRoomObjectZv2Offset(9), -1);
    QCOMPARE(layout.getZv2_roomOffset(2), quint16(2));
    QCOMPARE(layout.getZv2_roomOffset(0), quint16(0));
    QTest::ignoreMessage(QtDebugMsg, "RoomFloor id not found 9");
    QCOMPARE(layout.getZv2_roomOffset(9), quint16(0));
    QCOMPARE(layout.getRoomIdByzv2Offset(2), 2);
    QCOMPARE(layout.getRoomIdByzv2Offset(1), 1);
    // The reverse lookup answers 0 when no entry has the offset; 0 is never the id of a floor or
    // room.
    QCOMPARE(layout.getRoomIdByzv2Offset(3), 0);

    // The floor offset is kept apart from the Zv2 offset set above and has its own lookup, which
    // gives -1 when nothing matches.
    layout.getRoomFloor(1)->setZv2_FloorOffset(1);
    QCOMPARE(layout.zv2_getFloorByFloorOffset(1), 1);
    QCOMPARE(layout.zv2_getFloorByFloorOffset(2), -1);

    QZoneObj zone(1);
    layout.addIteminList(&zone, 2);
    layout.setAbstractzv2Offset(0, 11);
    layout.setAbstractzv2Offset(1, 12); // outside: nothing
    QCOMPARE(layout.zv2_getAbstractItemZv2Offset(layout.getAbstractItem(0)), 11);
    MyAbstractObject stranger(&zone);
    // An item that is not in this layout's list gives 0, not -1.
    QCOMPARE(layout.zv2_getAbstractItemZv2Offset(&stranger), 0);
}

void TestMyHouseLayout::paramKeysFindTheEntryAfterReload()
{
    // Written: the house record at 0, then floors and rooms in writing order.
    MyHouseLayout saved;
    for (int i = 0; i < 6; ++i)
        saved.addnewFloor(QStringLiteral("scratch")); // ids 1..6
    saved.clearRoomList(); // a house edited before the save: ids start at 7
    saved.addnewFloor(QStringLiteral("Ground")); // 7
    saved.addnewRoom(QStringLiteral("Kitchen"), 7); // 8
    // The offsets have to be set before getParamKey() is called, since the key is built from them.
    saved.zv2_setRoomObjectZv2Offset(7, 1);
    saved.zv2_setRoomObjectZv2Offset(8, 2);
    saved.getRoomFloor(8)->setImageXolm05(QStringLiteral("kitchen.png"));
    const quint32 key = saved.getRoomFloor(8)->getParamKey();
    // The top byte F4 marks the object kind and the low part is the offset 2. The room's id, 8,
    // does not appear in the key.
    QCOMPARE(key, quint32(0xF4000002));
    QByteArray block;
    {
        QDataStream out(&block, QIODevice::WriteOnly);
        saved.getRoomFloor(8)->serializeParam(out);
    }

    // Read back: new ids, the same house-table offsets.
    MyHouseLayout loaded;
    MyRoomObject* floor = loaded.addnewFloor(QStringLiteral("Ground"));
    floor->setZv2_offset(1);
    MyRoomObject* room = loaded.addnewRoom(QStringLiteral("Kitchen"), floor->getRoomId());
    room->setZv2_offset(2);
    // The room had id 8 when saved and has 2 now. The ids differ between the two layouts, so only
    // the offset can lead the key back to the right entry.
    QCOMPARE(room->getRoomId(), 2);
    MyRoomObject* found = loaded.getRoomFloorByParamKey(key);
    QCOMPARE(found, room);
    QDataStream in(block);
    found->deSerializeParam(in);
    QCOMPARE(room->getImageXolm05(), QStringLiteral("kitchen.png"));

    QVERIFY(!loaded.getRoomFloorByParamKey(0xF4000009));
    // The offset 2 exists, but the top byte differs from F4, so the key must not match a room.
    QVERIFY(!loaded.getRoomFloorByParamKey(0xF7000002)); // another object kind
}

void TestMyHouseLayout::deepCopy()
{
    QDummyIo io(nullptr, 0);
    MyHouseLayout source;
    source.addnewFloor(QStringLiteral("Ground")); // 1
    source.addnewRoom(QStringLiteral("Kitchen"), 1); // 2
    source.addnewRoom(QStringLiteral("Hall"), 1); // 3
    source.addnewFloor(QStringLiteral("First")); // 4
    source.addnewRoom(QStringLiteral("Bed"), 4); // 5
    source.getRoomFloor(5)->setZv2_offset(30);
    source.setZv2_houseOffset(6);
    source.addIteminList(&io, 2);
    // Adds floor 1, rooms 2 and 3, floor 4 and room 5 behind the I/O: six items, which get the
    // offsets 100 to 105.
    source.addRoomFloorInAbstractList();
    for (int i = 0; i < source.getNumberOfAbstractItem(); ++i)
        source.setAbstractzv2Offset(i, 100 + i);
    // An item on a room entry that belongs to no layout is left out of the copy.
    MyRoomObject loose;
    loose.setRoomId(42);
    // Added last, so leaving it out of the copy doesn't shift the other items and both lists can
    // be compared position by position.
    source.addIteminList(&loose, 0);

    MyHouseLayout copy;
    copy = source;
    // The counter is copied along with the entries. If it started again at 1, the next floor added
    // to the copy would get an id already in use.
    QCOMPARE(copy.getNextId(), 6);
    QCOMPARE(copy.getZv2_houseOffset(), 6);
    QCOMPARE(copy.getNumberOfFloor(), 2);
    for (int id = 1; id <= 5; ++id) {
        // Different objects with equal content: the copy makes its own floors and rooms.
        QVERIFY(copy.getRoomFloor(id) != source.getRoomFloor(id));
        QVERIFY(*copy.getRoomFloor(id) == *source.getRoomFloor(id));
    }
    QCOMPARE(copy.getRoomFloor(5)->getZv2_offset(), 30);
    QCOMPARE(copy.getRoomsInFloorList(1), (QList<int> {2, 3}));

    QCOMPARE(copy.getNumberOfAbstractItem(), source.getNumberOfAbstractItem() - 1);
    for (int i = 0; i < copy.getNumberOfAbstractItem(); ++i) {
        MyAbstractObject* mine = copy.getAbstractItem(i);
        MyAbstractObject* theirs = source.getAbstractItem(i);
        QVERIFY(mine != theirs);
        QCOMPARE(mine->getType(), theirs->getType());
        QCOMPARE(copy.getAbstractItemRoomId(i), source.getAbstractItemRoomId(i));
        QCOMPARE(copy.zv2_getAbstractItemZv2Offset(mine), 100 + i);
        // Handles to floors and rooms must point at the copy's own entries, found by id, since
        // those of the source go away with it. Other handles keep referring to the same object as
        // in the source.
        if (mine->getType() == MyAbstractObject::AbstractRoom)
            QCOMPARE(mine->getRoomData(), copy.getRoomFloor(theirs->getRoomData()->getRoomId()));
        else
            QCOMPARE(mine->getData(), theirs->getData());
    }

    // The copy lives on its own.
    source.clearRoomList();
    // The source is empty by now, so these reads work only if the copy holds nothing that belongs
    // to it.
    QCOMPARE(copy.getRoomFloor(2)->getName(), QStringLiteral("Kitchen"));
    QCOMPARE(copy.getAbstractItem(0)->getIoData(), static_cast<QBaseIo*>(&io));
}

void TestMyHouseLayout::deepCopyIntoItself()
{
    MyHouseLayout layout;
    layout.addnewFloor(QStringLiteral("Ground"));
    layout.addnewRoom(QStringLiteral("Kitchen"), 1);
    layout.addRoomFloorInAbstractList();
    const auto& itself = layout;
    // Source and target are the same object here. A copy that cleared its target first would lose
    // the source too, and neither the floor nor the two items would be left.
    layout = itself;
    QCOMPARE(layout.getNumberOfFloor(), 1);
    QCOMPARE(layout.getNumberOfAbstractItem(), 2);
    // The typed null selects the assignment from a pointer, which must leave the layout as it is.
    layout = static_cast<const MyHouseLayout*>(nullptr);
    QCOMPARE(layout.getNumberOfAbstractItem(), 2);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// below it for the test slots to be found.
AMBERVAULT_TEST_APPLESS(TestMyHouseLayout)
#include "tst_myhouselayout.moc"
