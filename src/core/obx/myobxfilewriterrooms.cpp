#include "core/obx/myobxfilewriter.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/myobxmanager.h"
#include "core/project/mytolmrecord.h"
#include "core/project/qobxtools.h"

#include <QtDebug>
#include <QtEndian>

#include <cstring>

namespace {

// Appends one house-table record; its index.
int roomsAppendHouse(qZV2_TableManager& tables, quint16 floor, quint16 room, int layoutPlace, int picture,
                     const QString& name, const QTextCodec* codec)
{
    auto* record = static_cast<THouse*>(qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableMyHouse));
    if (!record)
        return -1;
    record->used = 1;
    record->floor = qToLittleEndian(floor);
    record->room = qToLittleEndian(room);
    record->layoutPlace = qToLittleEndian(quint16(layoutPlace));
    record->picture = qToLittleEndian(quint16(picture));
    // 63 bytes: at most 62 of text and the NUL.
    QObxTools::setTextFromQstring(name, record->name, int(sizeof(record->name)) - 1,
                                  codec ? codec : QObxTools::defaultCodec());
    return tables.AddInTable(MyObxFileTables56::TableMyHouse, record, 0);
}

} // namespace

int MyObxFileWriter::appendRecordBytes(ZvTable56 table, const QByteArray& bytes)
{
    void* record = qZV2_TableManager::allocateTablePtr(table);
    if (!record)
        return -1;
    const int size = qZV2_TableManager::GetStructSize(table, 0);
    std::memcpy(record, bytes.constData(), size_t(qMin(size, bytes.size())));
    return m_tables.AddInTable(table, record, 0);
}

bool MyObxFileWriter::createTHouseTable(const QTextCodec* codec)
{
    MyHouseLayout& layout = m_project.getHouseLayoutRef();
    roomsAppendHouse(m_tables, 0, 0, 1, 0, m_project.getHouseLayoutName(), codec);
    quint16 roomNumber = 1;
    for (int position = 0; position < layout.getNumberOfFloor(); ++position) {
        MyRoomObject* floor = layout.getFloorByOffset(position);
        const quint16 floorNumber = quint16(position + 1);
        const int floorIndex = roomsAppendHouse(m_tables, floorNumber, 0, floor->getLayoutPlace(),
                                                floor->getIdPicture(), floor->getName(), codec);
        layout.zv2_setRoomObjectZv2Offset(floor->getRoomId(), floorIndex);
        for (int roomId : layout.getRoomsInFloorList(floor->getRoomId())) {
            const MyRoomObject* room = layout.getRoomFloor(roomId);
            if (!room)
                continue;
            const int roomIndex = roomsAppendHouse(m_tables, floorNumber, roomNumber++, room->getLayoutPlace(),
                                                   room->getIdPicture(), room->getName(), codec);
            layout.zv2_setRoomObjectZv2Offset(roomId, roomIndex);
        }
    }
    return true;
}

bool MyObxFileWriter::writeScreenTree(MyHouseLayout& tree, int houseIndex, const QTextCodec* codec)
{
    using Tables = MyObxFileTables56::ZvTable56;
    const QList<AbstractItemRoomFloor> items = tree.getAbstractItems();
    // Items by the floor or room they are placed in (0: the house level).
    QHash<int, QList<int>> childrenOf;
    int lastFloorIndex = houseIndex;
    for (int position = 0; position < items.size(); ++position) {
        const MyAbstractObject* handle = items.at(position).item;
        childrenOf[items.at(position).roomId].append(position);
        tree.setAbstractzv2Offset(position, 0);
        if (!handle || !handle->getData())
            continue;
        MyTolmRecord::ScreenDetailValues detail;
        switch (handle->getType()) {
        case MyAbstractObject::AbstractIo:
            detail.objectTable = MyObxFileTables56::TableInputs;
            detail.objectOffset = quint16(handle->getIoData()->zv2_getOffset());
            break;
        case MyAbstractObject::AbstractVar:
            detail.objectTable = MyObxFileTables56::TableVariable;
            detail.objectOffset = quint16(handle->getVarData()->zv2_getOffset());
            break;
        case MyAbstractObject::AbstractVarSys:
            detail.objectTable = MyObxFileTables56::TableVariableSysteme;
            detail.objectOffset = quint16(handle->getVarSysData()->zv2_getOffset());
            break;
        case MyAbstractObject::AbstractMemo:
        case MyAbstractObject::AbstractFollowMemo:
            detail.objectTable = MyObxFileTables56::TableMemo;
            detail.objectOffset = quint16(handle->getMemoData()->zv2_getOffset());
            break;
        case MyAbstractObject::AbstractScene:
            detail.objectTable = MyObxFileTables56::TableAmbiance;
            detail.objectOffset = quint16(handle->getAmbData()->zv2_getOffset());
            break;
        case MyAbstractObject::AbstractZone:
            detail.objectTable = MyObxFileTables56::TableZone;
            detail.objectOffset = m_tables.getIoZv2TableOffsetFromUsn(handle->getZoneData()->getExtendedAddr()).second;
            break;
        case MyAbstractObject::AbstractRoom: {
            MyRoomObject* entry = handle->getRoomData();
            MyTolmRecord::ScreenValues screen;
            screen.name = entry->getName();
            screen.picture = quint16(entry->getIdPicture());
            const bool isRoom = entry->getTypeOfRoom() == MyZvEnum::EntryRoom;
            screen.parent = quint16(isRoom ? lastFloorIndex : houseIndex);
            const int screenIndex = appendRecordBytes(Tables::TableXolm02Screen,
                                                     MyTolmRecord::encodeScreen(screen, codec));
            entry->setZv2_offset(screenIndex);
            if (!isRoom)
                lastFloorIndex = screenIndex;
            detail.objectTable = MyObxFileTables56::TableXolm02Screen;
            detail.objectOffset = quint16(screenIndex);
            break;
        }
        default:
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterrooms type not handle in screen layout")
                << "type not handle in screen layout";
            continue;
        }
        const int detailIndex =
            appendRecordBytes(Tables::TableXolm02ScreenDetail, MyTolmRecord::encodeScreenDetail(detail));
        tree.setAbstractzv2Offset(position, qMax(0, detailIndex));
    }

    // Chains each level's entries under its house, floor or room record.
    auto linkLevel = [&](int roomId, int screenIndex) {
        auto* screen = static_cast<MyObxFileTables56::STOLM_Screen*>(
            m_tables.getItemInObx(Tables::TableXolm02Screen, quint16(screenIndex)));
        if (!screen)
            return;
        MyObxFileTables56::STOLM_ScreenData* previous = nullptr;
        quint16 linked = 0;
        for (int position : childrenOf.value(roomId)) {
            const int detailIndex = tree.zv2_getAbstractItemZv2Offset(items.at(position).item);
            if (detailIndex == 0) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterrooms Error STOLM_ScreenData not found")
                    << "Error STOLM_ScreenData not found";
                break;
            }
            if (previous)
                previous->next = qToLittleEndian(quint16(detailIndex));
            else
                screen->firstDetail = qToLittleEndian(quint16(detailIndex));
            ++linked;
            previous = static_cast<MyObxFileTables56::STOLM_ScreenData*>(
                m_tables.getItemInObx(Tables::TableXolm02ScreenDetail, quint16(detailIndex)));
        }
        screen->detailCount = qToLittleEndian(linked);
    };

    linkLevel(0, houseIndex);
    for (const AbstractItemRoomFloor& item : items) {
        if (!item.item || item.item->getType() != MyAbstractObject::AbstractRoom)
            continue;
        const MyRoomObject* entry = item.item->getRoomData();
        if (!entry) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterrooms Error room not found") << "Error room not found";
            return false;
        }
        linkLevel(entry->getRoomId(), entry->getZv2_offset());
    }
    return true;
}
