#include "core/obx/myobxfiletablesfiller56.h"

#include "core/objects/qvarobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/qobxtools.h"
#include "core/project/qzv2tablemanager.h"

#include <QtEndian>

#include <cstring>

namespace {
constexpr quint8 ZoneGraphExpandedSysObj = 0x80;
constexpr quint8 ZoneGraphHiddenSysObj = 0x04;
// Names: at most 63 bytes and a zero; table 22 keeps one byte more free.
constexpr int ZoneNameReadSysObj = 63;
constexpr int VarSysNameFieldSysObj = 63;
} // namespace

bool MyObxFileTablesFiller56::fillObject(QZoneObj& zone, const MyObxFileTables56::SZone3& record,
                                         const QTextCodec* codec)
{
    zone.setName(QObxTools::getQStringFromText(record.name, ZoneNameReadSysObj, codec));
    zone.setExpand((record.graph & ZoneGraphExpandedSysObj) != 0);
    zone.setHiddenScreen((record.graph & ZoneGraphHiddenSysObj) != 0);
    for (int i = 0; i < 4; ++i)
        zone.setImage(i, qFromLittleEndian<quint16>(record.images[i]));
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SZone3& record, const QZoneObj& zone,
                                        const QTextCodec* codec)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    QObxTools::setTextFromQstring(zone.getName(), record.name, int(sizeof(record.name)), codec);
    if (zone.isExpand())
        record.graph |= ZoneGraphExpandedSysObj;
    if (zone.isHiddenScreen())
        record.graph |= ZoneGraphHiddenSysObj;
    for (int i = 0; i < 4; ++i)
        record.images[i] = qToLittleEndian<quint16>(zone.getImage(i));
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SZoneListV2& record, unsigned short offset)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.ioTable = MyObxFileTables56::TableInputs;
    record.ioOffset = qToLittleEndian<quint16>(offset);
    return true;
}

bool MyObxFileTablesFiller56::fillVarSysTable(MyObxFileTables56::SVarV4& record, const QVarObj& variable,
                                              const QTextCodec* codec)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    for (int i = 0; i < 4; ++i)
        record.images[i] = qToLittleEndian<quint16>(variable.getImage(i));
    record.variableType = quint8(variable.getTypeofVariable());
    record.masterOnly = variable.getMasterOnly();
    record.graph = variable.getGraph();
    record.defaultValue = variable.getDefaultValue();
    QObxTools::setTextFromQstring(variable.getIoName(), record.name, VarSysNameFieldSysObj, codec);
    return true;
}

bool MyObxFileTablesFiller56::fillVarSysTable(MyObxFileTables56::SVarV4& record, const QString& name,
                                              const QTextCodec* codec)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    QObxTools::setTextFromQstring(name, record.name, VarSysNameFieldSysObj, codec);
    return true;
}

QHash<int, int> MyObxFileTablesFiller56::houseRoomIdsByIndex(const qZV2_TableManager& tables)
{
    QHash<int, int> ids;
    // Floor number of a floor record to the id its floor gets; the first
    // floor of a number wins, as the house layout's look-up finds it first.
    QHash<int, int> floorIds;
    int nextId = 1;
    const int count = tables.GetTableCount(MyObxFileTables56::TableMyHouse);
    for (int index = 0; index < count; ++index) {
        const auto* record = static_cast<const THouse*>(
            tables.getItemInObx(MyObxFileTables56::TableMyHouse, static_cast<unsigned short>(index)));
        if (!record)
            break;
        const int floor = qFromLittleEndian<quint16>(record->floor);
        if (record->used == 0 || qFromLittleEndian<quint16>(record->room) != 0 || floor == 0)
            continue;
        ids.insert(index, nextId);
        if (!floorIds.contains(floor))
            floorIds.insert(floor, nextId);
        ++nextId;
    }
    for (int index = 0; index < count; ++index) {
        const auto* record = static_cast<const THouse*>(
            tables.getItemInObx(MyObxFileTables56::TableMyHouse, static_cast<unsigned short>(index)));
        if (!record)
            break;
        if (record->used == 0 || qFromLittleEndian<quint16>(record->room) == 0)
            continue;
        if (!floorIds.contains(qFromLittleEndian<quint16>(record->floor)))
            continue;
        ids.insert(index, nextId++);
    }
    return ids;
}
