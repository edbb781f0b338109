#include "core/obx/myobxfilewriter.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"
#include "core/io/qtempio.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/myhorlastroobj.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/params/mycardaccessitem.h"
#include "core/project/myobxmanager.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QtDebug>
#include <QtEndian>

#include <algorithm>

namespace {

template <typename Record>
Record* newSysObjRecord(MyObxFileTables56::ZvTable56 table)
{
    return static_cast<Record*>(qZV2_TableManager::allocateTablePtr(table));
}

template <typename Record>
Record* sysObjWrittenRecord(const qZV2_TableManager& tables, MyObxFileTables56::ZvTable56 table, int offset)
{
    if (offset < 0 || offset > 0xFFFF)
        return nullptr;
    return static_cast<Record*>(tables.getItemInObx(table, static_cast<unsigned short>(offset)));
}

// The table of a memo member's own record.
MyObxFileTables56::ZvTable56 memoMemberTableSysObj(const QBaseIo& member)
{
    switch (member.getQBaseIoType()) {
    case QBaseIoDefs::TypeVarObj:
        return MyObxFileTables56::TableVariable;
    case QBaseIoDefs::TypeVarSysObj:
        return MyObxFileTables56::TableVariableSysteme;
    default:
        return MyObxFileTables56::TableInputs;
    }
}

} // namespace

bool MyObxFileWriter::createVarList(const QTextCodec* codec)
{
    for (QVarObj* variable : m_project.getVariableList()) {
        if (!variable)
            continue;
        auto* record = newSysObjRecord<MyObxFileTables56::SVarV4>(MyObxFileTables56::TableVariable);
        MyObxFileTablesFiller56::fillTable(*record, *variable, codec);
        const int offset = m_tables.AddInTable(MyObxFileTables56::TableVariable, record, 0);
        if (offset < 0) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewritersysobj Variable").noquote()
                << "Variable" << variable->getIoName() << "not written";
            continue;
        }
        variable->zv2_setOffset(offset);
    }
    return true;
}

bool MyObxFileWriter::createMemoAndMemoList(const QTextCodec* codec)
{
    using namespace MyObxFileTables56;
    const MyHouseLayout& house = m_project.getHouseLayoutRef();
    for (QMemoObj* memo : m_project.getMemoList()) {
        if (!memo)
            continue;
        auto* record = newSysObjRecord<SMemoV5>(TableMemo);
        MyObxFileTablesFiller56::fillTable(*record, *memo, codec);
        int previous = -1;
        for (int position = 0; position < memo->getItemCount(); ++position) {
            const QBaseIo* member = memo->getItem(position);
            if (!member)
                continue;
            const ZvTable56 table = memoMemberTableSysObj(*member);
            auto* item = newSysObjRecord<SMemoListV2>(TableMemoList);
            MyObxFileTablesFiller56::fillTable(*item, table, static_cast<unsigned short>(member->zv2_getOffset()));
            const int offset = m_tables.AddInTable(TableMemoList, item, 0);
            if (offset < 0)
                continue;
            if (previous < 0) {
                record->memberTable = TableMemoList;
                record->firstMember = qToLittleEndian<quint16>(quint16(offset));
            } else if (auto* last = sysObjWrittenRecord<SMemoListV2>(m_tables, TableMemoList, previous)) {
                last->next = qToLittleEndian<quint16>(quint16(offset));
            }
            previous = offset;
        }
        record->roomIndex = qToLittleEndian<quint16>(house.getZv2_roomOffset(memo->getRoomId()));
        const int offset = m_tables.AddInTable(TableMemo, record, 0);
        if (offset < 0) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewritersysobj Memo").noquote()
                << "Memo" << memo->getName() << "not written";
            continue;
        }
        memo->zv2_setOffset(offset);
    }
    return true;
}

bool MyObxFileWriter::createVarSysList(const QTextCodec* codec)
{
    using namespace MyObxFileTables56;
    const auto addVarSys = [this, codec](QVarSysObj::EnumVarSys kind) {
        auto* record = newSysObjRecord<SVarV4>(TableVariableSysteme);
        if (const QVarSysObj* varSys = m_project.getVariableSysFromType(kind))
            MyObxFileTablesFiller56::fillVarSysTable(*record, *varSys, codec);
        else
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewritersysobj System variable missing from the")
                << "System variable missing from the project, written blank:" << int(kind);
        m_tables.AddInTable(TableVariableSysteme, record, 0);
    };
    addVarSys(QVarSysObj::VarSysSimulation);
    for (const char* name : {QT_TRANSLATE_NOOP("MyObxFileWriter", "Temperature mode"),
                             QT_TRANSLATE_NOOP("MyObxFileWriter", "Regulation mode"),
                             QT_TRANSLATE_NOOP("MyObxFileWriter", "Summer/Winter")}) {
        auto* record = newSysObjRecord<SVarV4>(TableVariableSysteme);
        MyObxFileTablesFiller56::fillVarSysTable(*record, QCoreApplication::translate("MyObxFileWriter", name), codec);
        m_tables.AddInTable(TableVariableSysteme, record, 0);
    }
    for (int blank = 4; blank <= 8; ++blank)
        m_tables.AddInTable(TableVariableSysteme, newSysObjRecord<SVarV4>(TableVariableSysteme), 0);
    addVarSys(QVarSysObj::VarSysDayNight);
    return true;
}

bool MyObxFileWriter::createHorlogeList(const QTextCodec* codec)
{
    using namespace MyObxFileTables56;
    const MyHouseLayout& house = m_project.getHouseLayoutRef();
    // The id the house reader will give each room, so the clock finds it again.
    const QHash<int, int> roomIds = MyObxFileTablesFiller56::houseRoomIdsByIndex(m_tables);
    for (QHorlObj* clock : m_project.getClockList()) {
        if (!clock)
            continue;
        auto* record = newSysObjRecord<THorlogeV4>(TableHorloge);
        const auto* astro = dynamic_cast<const MyHorlAstroObj*>(clock);
        if (astro && (clock->getType() == MyZvEnum::ClockSunrise || clock->getType() == MyZvEnum::ClockSunset))
            MyObxFileTablesFiller56::fillTable(*record, *astro, codec);
        else
            MyObxFileTablesFiller56::fillTable(*record, *clock, codec);
        quint16 room = 0;
        if (clock->getRoom() != 0) {
            const int index = house.getZv2_roomOffset(clock->getRoom());
            if (index != 0)
                room = quint16(roomIds.value(index, clock->getRoom()));
        }
        record->roomId = qToLittleEndian<quint16>(room);
        const int offset = m_tables.AddInTable(TableHorloge, record, 0);
        if (offset < 0) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewritersysobj Clock").noquote()
                << "Clock" << clock->getName() << "not written";
            continue;
        }
        clock->zv2_setOffset(offset);
    }
    return true;
}

bool MyObxFileWriter::createPeriodicsList(const QTextCodec* codec)
{
    using namespace MyObxFileTables56;
    for (QPeriodicObj* periodic : m_project.getPeriodicList()) {
        if (!periodic)
            continue;
        auto* record = newSysObjRecord<SPeriodV2>(TablePeriodic);
        MyObxFileTablesFiller56::fillTable(*record, *periodic, codec);
        const int offset = m_tables.AddInTable(TablePeriodic, record, 0);
        if (offset < 0) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewritersysobj Periodic object").noquote()
                << "Periodic object" << periodic->getName() << "not written";
            continue;
        }
        periodic->zv2_setOffset(offset);
    }
    return true;
}

bool MyObxFileWriter::createZoneAndZoneListList(const QTextCodec* codec)
{
    using namespace MyObxFileTables56;
    const MyHouseLayout& house = m_project.getHouseLayoutRef();
    // By number, so that the same project always gives the same bytes.
    for (QZoneObj* zone : m_project.zonesByAddress()) {
        if (!zone)
            continue;
        auto* record = newSysObjRecord<SZone3>(TableZone);
        MyObxFileTablesFiller56::fillTable(*record, *zone, codec);
        record->roomOffset = qToLittleEndian<quint16>(house.getZv2_roomOffset(zone->getRoomId()));
        const int offset = m_tables.AddInTable(TableZone, record, 0);
        if (offset < 0) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewritersysobj Zone").noquote()
                << "Zone" << zone->getName() << "not written";
            continue;
        }
        zone->zv2_setOffset(offset);
        m_tables.setIoZv2TableOffsetForUsn(static_cast<unsigned long>(zone->getExtendedAddr()),
                                           qMakePair(TableZone, static_cast<unsigned short>(offset)));

        const int sensors = zone->getItemCount();
        if (sensors > MyObxFileTablesFiller56::MaxZoneSensors) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewritersysobj Zone %1 holds %2 sensors: only").noquote()
                << QStringLiteral("Zone %1 holds %2 sensors: only the first %3 are saved")
                       .arg(zone->getName())
                       .arg(sensors)
                       .arg(MyObxFileTablesFiller56::MaxZoneSensors);
            addSaveReport(myObxConversionInfo::ErrTables, myObxConversionInfo::LevelWarning,
                          QCoreApplication::translate("MyObxFileWriter",
                                                      "The zone %1 holds %2 sensors: only the first %3 have been "
                                                      "saved.")
                              .arg(zone->getName())
                              .arg(sensors)
                              .arg(MyObxFileTablesFiller56::MaxZoneSensors),
                          zone->getExtendedAddr());
        }
        int previous = -1;
        for (int index = 0; index < qMin(sensors, MyObxFileTablesFiller56::MaxZoneSensors); ++index) {
            const QTempIo* sensor = zone->getTempIo(index);
            if (!sensor)
                continue;
            auto* item = newSysObjRecord<SZoneListV2>(TableZoneList);
            MyObxFileTablesFiller56::fillTable(*item, static_cast<unsigned short>(sensor->zv2_getOffset()));
            const int itemOffset = m_tables.AddInTable(TableZoneList, item, 0);
            if (itemOffset < 0)
                continue;
            if (previous < 0) {
                if (auto* head = sysObjWrittenRecord<SZone3>(m_tables, TableZone, offset)) {
                    head->memberTable = TableZoneList;
                    head->firstMember = qToLittleEndian<quint16>(quint16(itemOffset));
                }
            } else if (auto* last = sysObjWrittenRecord<SZoneListV2>(m_tables, TableZoneList, previous)) {
                last->next = qToLittleEndian<quint16>(quint16(itemOffset));
            }
            previous = itemOffset;
        }
    }
    return true;
}

bool MyObxFileWriter::createFollowersList(const QTextCodec* codec)
{
    Q_UNUSED(codec)
    using namespace MyObxFileTables56;

    // The follow fields of one follower: kind 2 and the followed I/O's index
    // in the Inputs table, or kind 9 and the followed memo's index.
    // Both 0 when the item cannot be written.
    const auto followFields = [this](const QBaseIo& follower, quint8& kind, quint16& index) {
        kind = 0;
        index = 0;
        const MyAbstractObject item = follower.getFollowItem();
        switch (item.getType()) {
        case MyAbstractObject::AbstractIo: {
            const QBaseIo* followed = item.getIoData();
            const auto place = followed ? m_tables.getIoZv2TableOffsetFromUsn(
                                              static_cast<unsigned long>(followed->getExtendedAddr()))
                                        : qMakePair(ZvTable56(255), static_cast<unsigned short>(0));
            if (!followed || place.first != TableInputs) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewritersysobj Io Data not found") << "Io Data not found";
                return;
            }
            kind = TableInputs;
            index = qToLittleEndian<quint16>(place.second);
            return;
        }
        case MyAbstractObject::AbstractMemo:
        case MyAbstractObject::AbstractFollowMemo: {
            const QMemoObj* memo = item.getMemoData();
            if (!memo) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewritersysobj Memo Data not found") << "Memo Data not found";
                return;
            }
            kind = TableMemo;
            index = qToLittleEndian<quint16>(quint16(memo->zv2_getOffset()));
            return;
        }
        default:
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewritersysobj Following type not handled")
                << "Following type not handled" << int(item.getType());
            return;
        }
    };

    for (QBaseModule* module : m_project.getModuleList()) {
        for (int i = 0; module && i < module->getNumberOfIo(); ++i) {
            const QBaseIo* io = module->getIo(i);
            if (!io || !io->isFollowed())
                continue;
            const auto place = m_tables.getIoZv2TableOffsetFromUsn(static_cast<unsigned long>(io->getExtendedAddr()));
            TIn* record = place.first == TableInputs ? sysObjWrittenRecord<TIn>(m_tables, TableInputs, place.second)
                                                     : nullptr;
            if (!record) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewritersysobj struct Tin not found")
                    << "struct Tin not found";
                continue;
            }
            quint8 kind = 0;
            quint16 index = 0;
            followFields(*io, kind, index);
            record->followTable = kind;
            record->followOffset = index;
        }
    }
    for (const QVarObj* variable : m_project.getVariableList()) {
        if (!variable || !variable->isFollowed())
            continue;
        auto* record = variable->zv2_getOffset() > 0
                           ? sysObjWrittenRecord<SVarV4>(m_tables, TableVariable, variable->zv2_getOffset())
                           : nullptr;
        if (!record) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewritersysobj struct Svar not found") << "struct Svar not found";
            continue;
        }
        quint8 kind = 0;
        quint16 index = 0;
        followFields(*variable, kind, index);
        record->followKind = kind;
        record->followedIndex = index;
    }
    for (const QVarSysObj* varSys : m_project.getVariableSysList()) {
        if (!varSys || !varSys->isFollowed())
            continue;
        auto* record = sysObjWrittenRecord<SVarV4>(m_tables, TableVariableSysteme, varSys->zv2_getOffset());
        if (!record) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewritersysobj struct Svar not found") << "struct Svar not found";
            continue;
        }
        quint8 kind = 0;
        quint16 index = 0;
        followFields(*varSys, kind, index);
        record->followKind = kind;
        record->followedIndex = index;
    }
    return true;
}

bool MyObxFileWriter::writeCardAccessItems(QIODevice& device)
{
    // In key order: a hash's order changes from run to run.
    const MyObxManager::CardHash cards = m_project.getCardAccessItems();
    QList<QByteArray> keys = cards.keys();
    std::sort(keys.begin(), keys.end());
    for (const QByteArray& key : qAsConst(keys)) {
        const QSharedPointer<MyCardAccessItem> card = cards.value(key);
        const QByteArray line = card ? qtDataLine(QVariant::fromValue(*card)) : QByteArray();
        if (line.isEmpty() || !putObxBytes(device, line)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewritersysobj Failed to serialize")
                << "Failed to serialize m_cardAccessItemList";
            return false;
        }
    }
    return true;
}

bool MyObxFileWriter::writeCloudNotifications(QIODevice& device)
{
    // Last first: the reader takes the values stored last first, so a reload
    // rebuilds the list in its own order.
    const QList<MyCloudNotificationObj*>& notifications = m_project.getCloudNotifs();
    for (auto it = notifications.crbegin(); it != notifications.crend(); ++it) {
        const MyCloudNotificationObj* notification = *it;
        const QByteArray line = notification ? qtDataLine(QVariant::fromValue(*notification)) : QByteArray();
        if (line.isEmpty() || !putObxBytes(device, line)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewritersysobj Failed to serialize")
                << "Failed to serialize m_cloudNotifList";
            return false;
        }
    }
    return true;
}
