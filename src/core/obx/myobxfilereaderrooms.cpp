/*
 * Builds trees of floors and rooms from two different table layouts. createRoomObjects reads a
 * flat table in two passes into the project's own layout, while createHouseLayout follows linked
 * screen entries into the layout it is given. For each entry it calls createRoomFloorfromStruct,
 * which adds one item and calls itself for the children of a screen. These two share the set of
 * visited entries and the memo and scene lookups, which createHouseLayout resets, so a walk has to
 * start there. The objects, memos, scenes and zones must already exist, because entries only refer
 * to them.
 */
#include "core/obx/myobxfilereader.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/myobxmanager.h"
#include "core/project/qobxtools.h"

#include <QTextCodec>
#include <QtDebug>
#include <QtEndian>

namespace {

using ObxRoomsTables = MyObxFileTables56::ZvTable56;

// A record text up to its first NUL: the main codec, or UTF-8 without one.
QString roomsRecordText(const char* field, int size, const QTextCodec* codec)
{
    if (codec)
        return QObxTools::getQStringFromText(field, size, codec);
    // Bounded by the field size, as a full field has no closing NUL.
    return QString::fromUtf8(field, int(qstrnlen(field, uint(size))));
}

// The range is checked before the cast, because index 65536 would otherwise wrap to 0 and return
// the wrong record.
const THouse* roomsHouseRecord(const qZV2_TableManager& tables, int index)
{
    if (index < 0 || index > 0xFFFF)
        return nullptr;
    return static_cast<const THouse*>(tables.getItemInObx(MyObxFileTables56::TableMyHouse, quint16(index)));
}

} // namespace

// The two number fields decide what a record is: a room number makes it a room, a floor number
// alone makes it a floor, and both at 0 make it the house itself. Records not in use are skipped,
// but the first one that cannot be read ends the pass.
void MyObxFileReader::createRoomObjects()
{
    MyHouseLayout& layout = m_project.getHouseLayoutRef();
    const QTextCodec* codec = m_tables.getMainCodec();
    const int count = m_tables.GetTableCount(MyObxFileTables56::TableMyHouse);
    // Floor number to the first floor read with it.
    QHash<quint16, int> floorIds;

    // Floors and the house record first, so every room finds its floor.
    for (int index = 0; index < count; ++index) {
        const THouse* record = roomsHouseRecord(m_tables, index);
        if (!record)
            break;
        if (record->used == 0 || qFromLittleEndian(record->room) != 0)
            continue;
        const QString name = roomsRecordText(record->name, int(sizeof(record->name)), codec);
        const quint16 floorNumber = qFromLittleEndian(record->floor);
        if (floorNumber != 0) {
            MyRoomObject* floor = layout.addnewFloor(name);
            floor->setIdPicture(qFromLittleEndian(record->picture));
            floor->setZv2_offset(index);
            floor->setZv2_FloorOffset(floorNumber);
            floor->setLayoutPlace(qFromLittleEndian(record->layoutPlace));
            // Keyed by the record's index, not by its floor number, so that a reference to the
            // record can be turned into a room id.
            m_roomMap.insert(index, quint16(floor->getRoomId()));
            // When two floor records carry the same number, both floors are created, but rooms
            // with that number go to the first.
            if (!floorIds.contains(floorNumber))
                floorIds.insert(floorNumber, floor->getRoomId());
        } else if (!name.contains(QLatin1String("(null)"))) {
            // Collapses runs of blanks, so "  My   house " becomes "My house". A blank name leaves
            // the layout's present name alone.
            const QString houseName = name.simplified();
            if (!houseName.isEmpty())
                m_project.setHouseLayoutName(houseName);
        }
    }

    for (int index = 0; index < count; ++index) {
        const THouse* record = roomsHouseRecord(m_tables, index);
        if (!record)
            return;
        const quint16 roomNumber = qFromLittleEndian(record->room);
        if (record->used == 0 || roomNumber == 0)
            continue;
        // The default 0 stands for an unknown floor. Rooms whose floor number was not read in the
        // first pass, or is 0, are left out without a log line.
        const int floorId = floorIds.value(qFromLittleEndian(record->floor), 0);
        if (floorId <= 0)
            continue;
        const QString name = roomsRecordText(record->name, int(sizeof(record->name)), codec);
        // Takes the id the layout gave to the floor, not the floor number from the record.
        MyRoomObject* room = layout.addnewRoom(name, floorId);
        if (!room) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderrooms Unable to add room")
                << "Unable to add room" << name;
            continue;
        }
        room->setIdPicture(qFromLittleEndian(record->picture));
        room->setZv2_offset(index);
        room->setZv2_FloorOffset(qFromLittleEndian(record->floor));
        room->setLayoutPlace(qFromLittleEndian(record->layoutPlace));
        m_roomMap.insert(index, quint16(room->getRoomId()));
    }
}

// Walks the top level of a screen's entries; anything nested below is handled by the recursion in
// createRoomFloorfromStruct. Entry number 0 means the end of a chain here and there.
void MyObxFileReader::createHouseLayout(MyHouseLayout* layout, int index)
{
    // Reset before the arguments are checked, so even a call that returns early leaves nothing
    // from an earlier layout behind.
    m_layoutVisitedDetails.clear();
    m_layoutLookupsBuilt = false;
    if (!layout || index < 0 || index > 0xFFFF)
        return;
    const auto* house = static_cast<const MyObxFileTables56::STOLM_Screen*>(
        m_tables.getItemInObx(MyObxFileTables56::TableXolm02Screen, quint16(index)));
    if (!house)
        return;
    const int detailCount = m_tables.GetTableCount(MyObxFileTables56::TableXolm02ScreenDetail);
    int next = qFromLittleEndian(house->firstDetail);
    // A house record pointing at itself or past the entries has no child.
    if (next == index || next >= detailCount)
        next = 0;
    while (next != 0) {
        // The set covers the whole tree, not just this level: an entry already taken below some
        // screen also stops the chain here.
        if (m_layoutVisitedDetails.contains(next)) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderrooms Screen detail chain loops back")
                << "Screen detail chain loops back to entry" << next << ", stopped";
            return;
        }
        m_layoutVisitedDetails.insert(next);
        auto* entry = static_cast<MyObxFileTables56::STOLM_ScreenData*>(
            m_tables.getItemInObx(MyObxFileTables56::TableXolm02ScreenDetail, quint16(next)));
        if (!entry)
            return;
        // Parent 0 marks the top level, where screens become floors instead of rooms. The returned
        // value is the number of the next sibling.
        next = createRoomFloorfromStruct(layout, entry, 0);
    }
}

// Adds the item named by one entry below parentId and returns the number of the next sibling. An
// item that cannot be resolved is logged and left out, but the sibling number is still returned,
// so the caller's chain goes on. Only a null layout or entry gives 0 regardless of the link.
int MyObxFileReader::createRoomFloorfromStruct(MyHouseLayout* layout, MyObxFileTables56::STOLM_ScreenData* entry,
                                               int parentId)
{
    if (!layout || !entry)
        return 0;
    // Built on the first entry of a layout and then reused, so each memo or scene entry costs one
    // lookup instead of a search through all lists. Memos or scenes added during the walk would
    // not be found.
    if (!m_layoutLookupsBuilt) {
        m_layoutMemos.clear();
        m_layoutScenes.clear();
        for (QMemoObj* memo : m_project.getMemoList())
            m_layoutMemos.insert(memo->zv2_getOffset(), memo);
        for (const QAmbGroupObj* group : m_project.getAmbGroupList()) {
            for (QAmbScene* scene : group->getAmbianceListItems()) {
                if (scene)
                    m_layoutScenes.insert(scene->zv2_getOffset(), scene);
            }
        }
        m_layoutLookupsBuilt = true;
    }

    const int nextDetail = qFromLittleEndian(entry->next);
    const quint8 itemTable = entry->objectTable;
    const quint16 itemIndex = qFromLittleEndian(entry->objectOffset);
    switch (itemTable) {
    case MyObxFileTables56::TableInputs:
    case MyObxFileTables56::TableVariable:
    case MyObxFileTables56::TableVariableSysteme: {
        // All three tables are resolved by the same route, from table and index to USN and then to
        // the object; the class check that follows differs for each table.
        const quint64 usn = m_tables.getUsnFromIoZv2TableOffset(ObxRoomsTables(itemTable), itemIndex);
        MyZvObject* object = usn != 0 ? m_objectMap.value(usn, nullptr) : nullptr;
        if (!object) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderrooms Error : USN not found for ZV2").noquote()
                << "Error : USN not found for ZV2 Offset" << QStringLiteral("%1-%2").arg(itemTable).arg(itemIndex);
            break;
        }
        if (itemTable == MyObxFileTables56::TableInputs) {
            if (auto* io = dynamic_cast<QBaseIo*>(object))
                layout->addIteminList(io, parentId);
            else
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderrooms Io data not Found. Maybe an")
                    << "Io data not Found. Maybe an unhandled module or obx corruption" << itemIndex;
        } else if (itemTable == MyObxFileTables56::TableVariable) {
            auto* variable = dynamic_cast<QVarObj*>(object);
            // A system variable reached through the plain variable table is refused, as it belongs
            // to the table handled in the last branch.
            if (variable && !dynamic_cast<QVarSysObj*>(object))
                layout->addIteminList(variable, parentId);
            else
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderrooms Var data not Found. Maybe an")
                    << "Var data not Found. Maybe an unhandled module or obx corruption" << itemIndex;
        } else {
            if (auto* varSys = dynamic_cast<QVarSysObj*>(object))
                layout->addIteminList(varSys, parentId);
            else
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderrooms VarSys data not Found. Maybe an")
                    << "VarSys data not Found. Maybe an unhandled module or obx corruption" << itemIndex;
        }
        break;
    }
    case MyObxFileTables56::TableMemo:
        // Memos and scenes are found by their own table offset, without a USN.
        if (QMemoObj* memo = m_layoutMemos.value(itemIndex, nullptr))
            layout->addIteminList(memo, parentId);
        else
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderrooms Memo data not Found. Maybe an")
                << "Memo data not Found. Maybe an unhandled module or obx corruption" << itemIndex;
        break;
    case MyObxFileTables56::TableAmbiance:
        if (QAmbScene* scene = m_layoutScenes.value(itemIndex, nullptr))
            layout->addIteminList(scene, parentId);
        else
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderrooms Scene data not Found. Maybe an")
                << "Scene data not Found. Maybe an unhandled module or obx corruption" << itemIndex;
        break;
    case MyObxFileTables56::TableZone: {
        const quint64 usn = m_tables.getUsnFromIoZv2TableOffset(MyObxFileTables56::TableZone, itemIndex);
        // Zones are looked up in the project by the USN as a 32-bit address, not through the
        // object map.
        QZoneObj* zone = usn != 0 ? m_project.getZoneFromZvIoAddress(quint32(usn)) : nullptr;
        if (zone)
            layout->addIteminList(zone, parentId);
        else
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderrooms Zone data not Found. Maybe an")
                << "Zone data not Found. Maybe an unhandled module or obx corruption" << itemIndex;
        break;
    }
    case MyObxFileTables56::TableXolm02Screen: {
        const auto* screen = static_cast<const MyObxFileTables56::STOLM_Screen*>(
            m_tables.getItemInObx(MyObxFileTables56::TableXolm02Screen, itemIndex));
        // A damaged entry cuts its own subtree only; the siblings still follow.
        if (!screen) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderrooms Error STOLM_Screen data not")
                << "Error STOLM_Screen data not found";
            break;
        }
        const QString name = roomsRecordText(screen->name, int(sizeof(screen->name)), m_tables.getMainCodec());
        // Under a parent the screen becomes a room, otherwise a floor. Because children receive
        // the new object's id as parent, screens nested further down become rooms as well.
        MyRoomObject* created = parentId != 0 ? layout->addnewRoom(name, parentId) : layout->addnewFloor(name);
        if (!created) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderrooms Unable to create new Room/Floor")
                << "Unable to create new Room/Floor object for" << name;
            break;
        }
        created->setIdPicture(qFromLittleEndian(screen->picture));
        // Creating the object is not enough: it is also entered in its parent's item list, before
        // its children are read.
        layout->addIteminList(created, parentId);
        // Suppose screen 5 starts at entry 8 and entry 8 names screen 5 again. Entry 8 is marked,
        // the recursion creates one more room for screen 5, then finds 8 already visited and
        // returns.
        int child = qFromLittleEndian(screen->firstDetail);
        while (child != 0) {
            if (m_layoutVisitedDetails.contains(child)) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderrooms Screen detail chain loops back (217)")
                    << "Screen detail chain loops back to entry" << child << ", stopped";
                break;
            }
            // Marked before descending, so the recursion can never be deeper than the number of
            // distinct entries.
            m_layoutVisitedDetails.insert(child);
            auto* childEntry = static_cast<MyObxFileTables56::STOLM_ScreenData*>(
                m_tables.getItemInObx(MyObxFileTables56::TableXolm02ScreenDetail, quint16(child)));
            if (!childEntry) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderrooms Struct ScreenData not found")
                    << "Struct ScreenData not found";
                break;
            }
            // Handles the child with everything below it and moves on to the child's sibling.
            child = createRoomFloorfromStruct(layout, childEntry, created->getRoomId());
        }
        break;
    }
    // An unknown table costs only this entry; the siblings after it are still read.
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderrooms Item type not handled in screen")
            << "Item type not handled in screen display configuration" << int(itemTable);
        break;
    }
    return nextDetail;
}
