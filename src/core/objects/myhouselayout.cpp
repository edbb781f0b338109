/*
 * Keeps the floors and rooms of a house and the list of items placed in them. Floors sit in an
 * ordered list with the ids of their rooms, the rooms themselves in a map by id, and each placed
 * item is a handle that the layout creates and deletes, stored with the id of the room or floor it
 * lies in. An item's offset in the master tables is held both in the list and in a map keyed by
 * handle, so whatever adds, changes or removes an item has to update the two together.
 */
#include "core/objects/myhouselayout.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"
#include "core/objects/myroomobject.h"

#include <QDebug>

#include <algorithm>

MyHouseLayout::MyHouseLayout() = default;

MyHouseLayout::~MyHouseLayout()
{
    clearAbstractList();
    qDeleteAll(m_rooms);
    m_rooms.clear();
    for (structFloorList& entry : m_floors)
        delete entry.floor;
    m_floors.clear();
}

MyHouseLayout& MyHouseLayout::operator=(const MyHouseLayout* other)
{
    if (other)
        *this = *other;
    return *this;
}

MyHouseLayout& MyHouseLayout::operator=(const MyHouseLayout& other)
{
    if (this == &other)
        return *this;

    for (auto it = other.m_rooms.cbegin(); it != other.m_rooms.cend(); ++it) {
        // A room already held under that id takes the copied fields: replacing
        // it would leave this layout's own items pointing at a deleted entry.
        if (MyRoomObject* held = m_rooms.value(it.key(), nullptr))
            *held = *it.value();
        else
            m_rooms.insert(it.key(), new MyRoomObject(*it.value()));
    }
    // Floors are added behind those already held. The room ids can be copied as plain numbers
    // because they are keys into the room map filled just above, which is why the rooms come
    // first.
    for (const structFloorList& entry : other.m_floors)
        m_floors.append(structFloorList {new MyRoomObject(*entry.floor), entry.roomIds});

    for (const AbstractItemRoomFloor& source : other.m_items) {
        MyAbstractObject* handle = nullptr;
        // A room handle cannot simply be copied: it would go on pointing at the source's entry,
        // which the source deletes. The copy looks up its own entry with the same id, so rooms and
        // floors must be in place before this loop.
        if (source.item->getType() == MyAbstractObject::AbstractRoom) {
            const MyRoomObject* entry = source.item->getRoomData();
            if (!entry)
                continue;
            // The copy's own entry with the same id: rooms first, then floors.
            MyRoomObject* own = m_rooms.value(entry->getRoomId(), nullptr);
            if (!own) {
                if (structFloorList* floor = findFloor(entry->getRoomId()))
                    own = floor->floor;
            }
            // Without an entry of its own to point at, the item is left out of the copy.
            if (!own)
                continue;
            handle = new MyAbstractObject(own);
        } else {
            // Handles of the other kinds stand for objects the layout does not hold, so there is
            // nothing to look up again.
            handle = new MyAbstractObject(*source.item);
        }
        appendItem(handle, source.roomId, source.zv2Offset);
    }

    // Floors and rooms added to the copy go on with the source's numbering.
    m_nextId = other.m_nextId;
    m_zv2HouseOffset = other.m_zv2HouseOffset;
    return *this;
}

// ---- Floors and rooms ---------------------------------------------------------

const MyHouseLayout::structFloorList* MyHouseLayout::findFloor(int floorId) const
{
    for (const structFloorList& entry : m_floors) {
        if (entry.floor->getRoomId() == floorId)
            return &entry;
    }
    return nullptr;
}

MyHouseLayout::structFloorList* MyHouseLayout::findFloor(int floorId)
{
    // Reuses the const search; the cast only takes off the const added on this line. The result
    // points into m_floors, so it must not be kept across a change to that list.
    return const_cast<structFloorList*>(static_cast<const MyHouseLayout*>(this)->findFloor(floorId));
}

MyRoomObject* MyHouseLayout::addnewFloor(const QString& name)
{
    auto* floor = new MyRoomObject();
    floor->setTypeOfRoom(MyZvEnum::EntryFloor);
    floor->setName(name);
    // Floors and rooms draw on one counter, so an id names either a floor or a room, which
    // getRoomFloor() depends on. Two floors and then a room, starting at 5, get 5, 6 and 7.
    floor->setRoomId(m_nextId++);
    floor->setParentId(-1);
    m_floors.append(structFloorList {floor, {}});
    return floor;
}

MyRoomObject* MyHouseLayout::addnewRoom(const QString& name, int floorId)
{
    // The floor is looked up before anything is created, so a failed call neither uses up an id
    // nor leaves a room without a floor.
    structFloorList* floor = findFloor(floorId);
    if (!floor) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myhouselayout Floor not found") << "Floor not found" << floorId;
        return nullptr;
    }
    auto* room = new MyRoomObject();
    room->setTypeOfRoom(MyZvEnum::EntryRoom);
    room->setName(name);
    room->setRoomId(m_nextId++);
    room->setParentId(floorId);
    // The map owns the room and the floor lists only its id. Both entries are needed: without the
    // second the room exists but getRoomByOffset() and getNumberOfRoom() miss it.
    m_rooms.insert(room->getRoomId(), room);
    floor->roomIds.append(room->getRoomId());
    return room;
}

MyRoomObject* MyHouseLayout::getFloorByOffset(int offset) const
{
    return offset >= 0 && offset < m_floors.size() ? m_floors.at(offset).floor : nullptr;
}

int MyHouseLayout::getStructFloorOffset(int floorId) const
{
    // The reverse of getFloorByOffset(): the floor added second gives 1, and an id that names no
    // floor, a room's included, gives -1.
    for (int i = 0; i < m_floors.size(); ++i) {
        if (m_floors.at(i).floor->getRoomId() == floorId)
            return i;
    }
    return -1;
}

int MyHouseLayout::getNumberOfRoom(int floorId) const
{
    const structFloorList* floor = findFloor(floorId);
    if (!floor) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myhouselayout Floor not found by id")
            << "Floor not found by id: " << floorId;
        return 0;
    }
    return floor->roomIds.size();
}

MyRoomObject* MyHouseLayout::getRoomByOffset(int floorId, int offset) const
{
    const structFloorList* floor = findFloor(floorId);
    if (!floor) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myhouselayout Floor not found by id")
            << "Floor not found by id: " << floorId;
        return nullptr;
    }
    if (offset < 0 || offset >= floor->roomIds.size()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myhouselayout offset out of range") << "offset out of range " << offset;
        return nullptr;
    }
    // The list yields an id, not an object, so the result is null if the map holds no room under
    // it.
    return getRoomFloor(floor->roomIds.at(offset));
}

MyRoomObject* MyHouseLayout::getRoomFloor(int id) const
{
    if (const structFloorList* floor = findFloor(id))
        return floor->floor;
    return m_rooms.value(id, nullptr);
}

QList<int> MyHouseLayout::getRoomsInFloorList(int floorId) const
{
    const structFloorList* floor = findFloor(floorId);
    return floor ? floor->roomIds : QList<int>();
}

QList<int> MyHouseLayout::getAllRoomFloorIdList(int id) const
{
    // The id itself comes first, whatever it names. With rooms 4 and 5 on floor 3, asking for 3
    // gives 3, 4, 5 and asking for 4 gives just 4.
    QList<int> ids {id};
    if (const structFloorList* floor = findFloor(id))
        ids.append(floor->roomIds);
    return ids;
}

QList<int> MyHouseLayout::sortedRoomIds() const
{
    // A fixed order, so two saves of one project write the same bytes.
    QList<int> ids = m_rooms.keys();
    std::sort(ids.begin(), ids.end());
    return ids;
}

QList<MyRoomObject*> MyHouseLayout::getAllRoomFloorList() const
{
    QList<MyRoomObject*> entries;
    // Floors keep the order of their list; rooms follow by ascending id, not grouped by floor.
    for (const structFloorList& entry : m_floors)
        entries.append(entry.floor);
    for (int id : sortedRoomIds())
        entries.append(m_rooms.value(id));
    return entries;
}

bool MyHouseLayout::RoomHasparent(MyRoomObject* entry) const
{
    // True for a room and false for a floor, since floors are not in this map. The test goes by
    // id, so another object with a held room's id passes too.
    return entry && m_rooms.contains(entry->getRoomId());
}

void MyHouseLayout::clearRoomList()
{
    for (structFloorList& entry : m_floors)
        delete entry.floor;
    // m_nextId is left as it is, so numbering goes on after the ids already given out instead of
    // starting again.
    m_floors.clear();
    qDeleteAll(m_rooms);
    m_rooms.clear();
    // The items go as well: room handles would otherwise point at entries deleted above.
    clearAbstractList();
}

// ---- Items --------------------------------------------------------------------

void MyHouseLayout::appendItem(MyAbstractObject* handle, int roomId, int zv2Offset)
{
    m_items.append(AbstractItemRoomFloor {handle, roomId, zv2Offset});
    // zv2_getAbstractItemZv2Offset() reads only this map, while copying a layout reads the list
    // entry.
    m_itemZv2Offsets.insert(handle, zv2Offset);
}

template <typename Match>
void MyHouseLayout::removeItemsWhere(Match match)
{
    // Runs backwards because removeAt() moves later entries down. Removing 2 from 0 to 4 shifts 3
    // and 4, which have been checked already; a forward loop would skip the old 3.
    for (int i = m_items.size() - 1; i >= 0; --i) {
        MyAbstractObject* handle = m_items.at(i).item;
        if (!match(*handle))
            continue;
        m_items.removeAt(i);
        // The map key is the handle's address. Left behind, it could give this offset to a later
        // handle created at the same address.
        m_itemZv2Offsets.remove(handle);
        delete handle;
    }
}

template <typename Match>
MyAbstractObject* MyHouseLayout::firstItemWhere(Match match) const
{
    // List order decides: for an object placed twice, the handle added earlier is returned.
    for (const AbstractItemRoomFloor& entry : m_items) {
        if (match(*entry.item))
            return entry.item;
    }
    return nullptr;
}

bool MyHouseLayout::addIteminList(QBaseIo* io, int roomId)
{
    // There is no check for an earlier entry, so one I/O can lie in several rooms;
    // getItemAbstractListWithIo() returns all its handles.
    appendItem(new MyAbstractObject(io), roomId);
    return true;
}

bool MyHouseLayout::addIteminList(QVarObj* variable, int roomId)
{
    appendItem(new MyAbstractObject(variable), roomId);
    return true;
}

bool MyHouseLayout::addIteminList(QVarSysObj* varSys, int roomId)
{
    appendItem(new MyAbstractObject(varSys), roomId);
    return true;
}

bool MyHouseLayout::addIteminList(QMemoObj* memo, int roomId)
{
    appendItem(new MyAbstractObject(memo), roomId);
    return true;
}

bool MyHouseLayout::addIteminList(QAmbScene* scene, int roomId)
{
    appendItem(new MyAbstractObject(scene), roomId);
    return true;
}

bool MyHouseLayout::addIteminList(QZoneObj* zone, int roomId)
{
    appendItem(new MyAbstractObject(zone), roomId);
    return true;
}

bool MyHouseLayout::addIteminList(MyRoomObject* entry, int roomId)
{
    appendItem(new MyAbstractObject(entry), roomId);
    return true;
}

bool MyHouseLayout::addRoomFloorInAbstractList()
{
    // Floors are filed under 0 and rooms under their floor: floor 1 with rooms 2 and 3 gives 1
    // under 0, then 2 and 3 under 1. Each call appends a full set, so a repeated call lists every
    // entry again.
    for (const structFloorList& entry : qAsConst(m_floors)) {
        addIteminList(entry.floor, 0);
        for (int id : entry.roomIds)
            addIteminList(getRoomFloor(id), entry.floor->getRoomId());
    }
    return true;
}

MyAbstractObject* MyHouseLayout::getAbstractItem(int offset) const
{
    return offset >= 0 && offset < m_items.size() ? m_items.at(offset).item : nullptr;
}

int MyHouseLayout::getAbstractItemRoomId(int offset) const
{
    // 0 is also the stored value for floors, so it does not tell a bad offset from a top-level
    // entry.
    return offset >= 0 && offset < m_items.size() ? m_items.at(offset).roomId : 0;
}

MyAbstractObject* MyHouseLayout::getIoInListItem(QBaseIo* io) const
{
    return firstItemWhere([io](const MyAbstractObject& h) { return h.getType() == MyAbstractObject::AbstractIo
                                                                   && h.getIoData() == io; });
}

const MyAbstractObject* MyHouseLayout::getIoInListItemConst(const QBaseIo* io) const
{
    // Same search as getIoInListItem(), for callers that hold a const I/O; a change to the match
    // belongs in both.
    return firstItemWhere([io](const MyAbstractObject& h) { return h.getType() == MyAbstractObject::AbstractIo
                                                                   && h.getIoData() == io; });
}

MyAbstractObject* MyHouseLayout::getVarInListItem(QVarObj* variable) const
{
    return firstItemWhere([variable](const MyAbstractObject& h) {
        return h.getType() == MyAbstractObject::AbstractVar && h.getVarData() == variable;
    });
}

MyAbstractObject* MyHouseLayout::getVarSysInListItem(QVarSysObj* varSys) const
{
    return firstItemWhere([varSys](const MyAbstractObject& h) {
        return h.getType() == MyAbstractObject::AbstractVarSys && h.getVarSysData() == varSys;
    });
}

MyAbstractObject* MyHouseLayout::getMemoInListItem(QMemoObj* memo) const
{
    return firstItemWhere([memo](const MyAbstractObject& h) {
        // Two handle types carry a memo, and either one counts as a match here.
        return (h.getType() == MyAbstractObject::AbstractMemo || h.getType() == MyAbstractObject::AbstractFollowMemo)
               && h.getMemoData() == memo;
    });
}

MyAbstractObject* MyHouseLayout::getSceneInListItem(QAmbScene* scene) const
{
    return firstItemWhere([scene](const MyAbstractObject& h) {
        return h.getType() == MyAbstractObject::AbstractScene && h.getAmbData() == scene;
    });
}

MyAbstractObject* MyHouseLayout::getZoneInListItem(QZoneObj* zone) const
{
    return firstItemWhere([zone](const MyAbstractObject& h) {
        return h.getType() == MyAbstractObject::AbstractZone && h.getZoneData() == zone;
    });
}

QList<MyAbstractObject*> MyHouseLayout::getItemAbstractListWithIo(QBaseIo* io) const
{
    QList<MyAbstractObject*> handles;
    for (const AbstractItemRoomFloor& entry : m_items) {
        if (entry.item->getType() == MyAbstractObject::AbstractIo && entry.item->getIoData() == io)
            handles.append(entry.item);
    }
    return handles;
}

QList<MyAbstractObject*> MyHouseLayout::getRoomFloorChildAbstractList(int roomId) const
{
    QList<MyAbstractObject*> handles;
    for (const AbstractItemRoomFloor& entry : m_items) {
        // Direct children only: a floor's id gives its rooms and what lies on the floor itself,
        // not the items inside those rooms.
        if (entry.roomId == roomId)
            handles.append(entry.item);
    }
    return handles;
}

void MyHouseLayout::replaceIoInRoomFloor(QBaseIo* oldIo, QBaseIo* newIo)
{
    if (!oldIo || !newIo)
        return;
    for (const AbstractItemRoomFloor& entry : qAsConst(m_items)) {
        // The handle is pointed at the new I/O instead of being replaced, so its place in the
        // list, its room, its table offset and pointers to it held elsewhere stay valid.
        if (entry.item->getType() == MyAbstractObject::AbstractIo && entry.item->getIoData() == oldIo)
            entry.item->setItem(newIo);
    }
}

void MyHouseLayout::deleteAbstractItem(QBaseModule* module)
{
    removeItemsWhere([module](const MyAbstractObject& h) {
        // The I/O is asked for its module, so this has to run while the module's I/Os still exist.
        const QBaseIo* io = h.getIoData();
        return io && io->getModule() == module;
    });
}

void MyHouseLayout::deleteAbstractItem(QBaseIo* io)
{
    // The first test matters when io is null: without it, null would equal the missing I/O of
    // every room, variable or scene handle and remove them all. The overloads below test for the
    // same reason.
    removeItemsWhere([io](const MyAbstractObject& h) { return h.getIoData() && h.getIoData() == io; });
}

void MyHouseLayout::deleteAbstractItem(QVarObj* variable)
{
    removeItemsWhere([variable](const MyAbstractObject& h) { return h.getVarData() && h.getVarData() == variable; });
}

void MyHouseLayout::deleteAbstractItem(QMemoObj* memo)
{
    // The handle type is not tested, so plain and follow handles of the memo are both removed.
    removeItemsWhere([memo](const MyAbstractObject& h) { return h.getMemoData() && h.getMemoData() == memo; });
}

void MyHouseLayout::deleteAbstractItem(QAmbScene* scene)
{
    removeItemsWhere([scene](const MyAbstractObject& h) { return h.getAmbData() && h.getAmbData() == scene; });
}

void MyHouseLayout::deleteAbstractItem(QZoneObj* zone)
{
    removeItemsWhere([zone](const MyAbstractObject& h) { return h.getZoneData() && h.getZoneData() == zone; });
}

void MyHouseLayout::clearAbstractList()
{
    for (AbstractItemRoomFloor& entry : m_items)
        delete entry.item;
    m_items.clear();
    // Cleared along with the list, since its keys are the handles just deleted.
    m_itemZv2Offsets.clear();
}

// ---- Offsets in the master tables -----------------------------------------------

void MyHouseLayout::zv2_setRoomObjectZv2Offset(int id, int offset)
{
    // Rooms are tried before floors, and an id that names neither is ignored.
    if (MyRoomObject* room = m_rooms.value(id, nullptr)) {
        room->setZv2_offset(offset);
        return;
    }
    if (structFloorList* floor = findFloor(id))
        floor->floor->setZv2_offset(offset);
}

int MyHouseLayout::zv2_getRoomObjectZv2Offset(int id) const
{
    if (const MyRoomObject* room = m_rooms.value(id, nullptr))
        return room->getZv2_offset();
    if (const structFloorList* floor = findFloor(id))
        return floor->floor->getZv2_offset();
    // An unknown id gives -1 here but 0 from getZv2_roomOffset(), so callers cannot swap one for
    // the other.
    return -1;
}

quint16 MyHouseLayout::getZv2_roomOffset(int id) const
{
    if (const structFloorList* floor = findFloor(id))
        return quint16(floor->floor->getZv2_offset());
    if (const MyRoomObject* room = m_rooms.value(id, nullptr))
        return quint16(room->getZv2_offset());
    // Id 0 is the parent that floors are filed under, so it yields 0 without a log entry; any
    // other id that is not found is logged.
    if (id != 0)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myhouselayout RoomFloor id not found") << "RoomFloor id not found" << id;
    return 0;
}

int MyHouseLayout::getRoomIdByzv2Offset(int offset) const
{
    // Floors win over rooms with the same offset, and among rooms the lowest id wins, so the
    // answer does not depend on the map's order. 0 means no match.
    for (const structFloorList& entry : m_floors) {
        if (entry.floor->getZv2_offset() == offset)
            return entry.floor->getRoomId();
    }
    for (int id : sortedRoomIds()) {
        if (m_rooms.value(id)->getZv2_offset() == offset)
            return id;
    }
    return 0;
}

int MyHouseLayout::zv2_getFloorByFloorOffset(int floorOffset) const
{
    for (const structFloorList& entry : m_floors) {
        // Compares the offset among floors, a different field from the table offset that
        // getRoomIdByzv2Offset() searches.
        if (entry.floor->getZv2_FloorOffset() == floorOffset)
            return entry.floor->getRoomId();
    }
    return -1;
}

int MyHouseLayout::zv2_getAbstractItemZv2Offset(MyAbstractObject* item) const
{
    // A handle that is not in the list gives 0, the same as one whose offset is 0.
    return m_itemZv2Offsets.value(item, 0);
}

void MyHouseLayout::setAbstractzv2Offset(int offset, int zv2Offset)
{
    if (offset < 0 || offset >= m_items.size())
        return;
    // offset is the position in the item list and zv2Offset the value to store; the list entry and
    // the map must both receive it.
    m_items[offset].zv2Offset = zv2Offset;
    m_itemZv2Offsets.insert(m_items.at(offset).item, zv2Offset);
}

MyRoomObject* MyHouseLayout::getRoomFloorByParamKey(quint32 key) const
{
    // The top byte must be 0xF4 and the lower 24 bits are the table offset: 0xF4000005 looks for
    // the floor or room at offset 5, while 0xF5000005 gives null.
    if ((key & 0xFF000000) != 0xF4000000)
        return nullptr;
    const int id = getRoomIdByzv2Offset(int(key & 0x00FFFFFF));
    // 0 is the search's answer for no match, so it is not looked up as an id.
    return id != 0 ? getRoomFloor(id) : nullptr;
}
