#pragma once

#include <QHash>
#include <QList>
#include <QString>

class MyAbstractObject;
class MyRoomObject;
class QAmbScene;
class QBaseIo;
class QBaseModule;
class QMemoObj;
class QVarObj;
class QVarSysObj;
class QZoneObj;

// One item placed in a floor or room: the handle (owned by the layout), the
// room id it is placed in (0: top level) and the offset of its record in the
// master's screen tables (0 until the writer sets it).
struct AbstractItemRoomFloor
{
    MyAbstractObject* item = nullptr;
    int roomId = 0;
    int zv2Offset = 0;
};

// Floors, the rooms of each floor, and the items placed in them: the project's
// house, or a touch screen's pages. The layout owns its entries and the item
// handles, never the objects the handles point to. Room ids are handed out
// from one counter that only grows, so they stay unique within a layout.
class MyHouseLayout
{
public:
    // A floor entry (owned) and the ids of its rooms in the order they were added.
    struct structFloorList
    {
        MyRoomObject* floor = nullptr;
        QList<int> roomIds;
    };

    MyHouseLayout();
    ~MyHouseLayout();

    MyHouseLayout(const MyHouseLayout&) = delete;
    // Deep copy of another layout, added to what this one holds.
    MyHouseLayout& operator=(const MyHouseLayout& other);
    MyHouseLayout& operator=(const MyHouseLayout* other);

    // ---- Floors and rooms
    MyRoomObject* addnewFloor(const QString& name);
    // Null, and no id used, when floorId is not the id of a floor.
    MyRoomObject* addnewRoom(const QString& name, int floorId);
    int getNumberOfFloor() const { return m_floors.size(); }
    MyRoomObject* getFloorByOffset(int offset) const;
    int getStructFloorOffset(int floorId) const;
    int getNumberOfRoom(int floorId) const;
    MyRoomObject* getRoomByOffset(int floorId, int offset) const;
    // A floor with that id, else a room, else null.
    MyRoomObject* getRoomFloor(int id) const;
    QList<int> getRoomsInFloorList(int floorId) const;
    QList<int> getAllRoomFloorIdList(int id) const;
    // Floors in order, then rooms by ascending id.
    QList<MyRoomObject*> getAllRoomFloorList() const;
    // True for a room (an entry under a floor).
    bool RoomHasparent(MyRoomObject* entry) const;
    // Deletes floors, rooms and items; the next id is kept.
    void clearRoomList();
    int getNextId() const { return m_nextId; }

    // ---- Items
    bool addIteminList(QBaseIo* io, int roomId);
    bool addIteminList(QVarObj* variable, int roomId);
    bool addIteminList(QVarSysObj* varSys, int roomId);
    bool addIteminList(QMemoObj* memo, int roomId);
    bool addIteminList(QAmbScene* scene, int roomId);
    bool addIteminList(QZoneObj* zone, int roomId);
    bool addIteminList(MyRoomObject* entry, int roomId);
    // Each floor at the top level, each of its rooms in the floor.
    bool addRoomFloorInAbstractList();
    int getNumberOfAbstractItem() const { return m_items.size(); }
    MyAbstractObject* getAbstractItem(int offset) const;
    int getAbstractItemRoomId(int offset) const;
    const QList<AbstractItemRoomFloor>& getAbstractItems() const { return m_items; }
    MyAbstractObject* getIoInListItem(QBaseIo* io) const;
    const MyAbstractObject* getIoInListItemConst(const QBaseIo* io) const;
    MyAbstractObject* getVarInListItem(QVarObj* variable) const;
    MyAbstractObject* getVarSysInListItem(QVarSysObj* varSys) const;
    MyAbstractObject* getMemoInListItem(QMemoObj* memo) const;
    MyAbstractObject* getSceneInListItem(QAmbScene* scene) const;
    MyAbstractObject* getZoneInListItem(QZoneObj* zone) const;
    QList<MyAbstractObject*> getItemAbstractListWithIo(QBaseIo* io) const;
    QList<MyAbstractObject*> getRoomFloorChildAbstractList(int roomId) const;
    void replaceIoInRoomFloor(QBaseIo* oldIo, QBaseIo* newIo);
    void deleteAbstractItem(QBaseModule* module);
    void deleteAbstractItem(QBaseIo* io);
    void deleteAbstractItem(QVarObj* variable);
    void deleteAbstractItem(QMemoObj* memo);
    void deleteAbstractItem(QAmbScene* scene);
    void deleteAbstractItem(QZoneObj* zone);
    void clearAbstractList();

    // ---- Offsets in the master tables, valid after the last save or load
    void setZv2_houseOffset(int offset) { m_zv2HouseOffset = offset; }
    int getZv2_houseOffset() const { return m_zv2HouseOffset; }
    void zv2_setRoomObjectZv2Offset(int id, int offset);
    int zv2_getRoomObjectZv2Offset(int id) const;
    quint16 getZv2_roomOffset(int id) const;
    int getRoomIdByzv2Offset(int offset) const;
    int zv2_getFloorByFloorOffset(int floorOffset) const;
    int zv2_getAbstractItemZv2Offset(MyAbstractObject* item) const;
    void setAbstractzv2Offset(int offset, int zv2Offset);
    // The entry whose extension record is stored under key (0xF4 over its
    // house-table offset, as MyRoomObject::getParamKey gives it); null when none.
    MyRoomObject* getRoomFloorByParamKey(quint32 key) const;

private:
    const structFloorList* findFloor(int floorId) const;
    structFloorList* findFloor(int floorId);
    void appendItem(MyAbstractObject* handle, int roomId, int zv2Offset = 0);
    // Removes, last to first, every item whose handle matches.
    template <typename Match> void removeItemsWhere(Match match);
    template <typename Match> MyAbstractObject* firstItemWhere(Match match) const;
    QList<int> sortedRoomIds() const;

    QHash<int, MyRoomObject*> m_rooms;
    QList<structFloorList> m_floors;
    QList<AbstractItemRoomFloor> m_items;
    // Each handle's record offset, so the writer's look-ups stay linear.
    QHash<const MyAbstractObject*, int> m_itemZv2Offsets;
    int m_nextId = 1;
    // No meaning until the project writer sets it.
    int m_zv2HouseOffset = 0;
};
