/*
 * Turns the records of an opened project's tables into live objects: variables, the two system
 * variables, memos, clocks, periodics, zones, access cards and notifications. Most table methods
 * scan by offset, skip slots marked unused, let MyObxFileTablesFiller56 fill the object and note
 * its offset. Variables, system variables and zones are also registered under their extended
 * address, and records that refer to one another by table and offset are resolved through that
 * registration and m_objectMap. Referenced objects must therefore be registered before memo
 * members, zone sensors and followers are read, and memos must exist before followers. Bad or
 * unresolved records are skipped or logged, and the bool methods here return true in each case.
 */
#include "core/obx/myobxfilereader.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qtempio.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/myhorlastroobj.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qsun.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/obx/myobxdowncast.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/params/mycardaccessitem.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "core/project/qobxtools.h"

#include <QSet>
#include <QSharedPointer>
#include <QTimeZone>
#include <QtDebug>
#include <QtEndian>

namespace {

using SysObjTable = MyObxFileTables56::ZvTable56;

// Gives the record at an offset as the type the caller names. The cast takes the caller's word for
// it, so Record has to match the layout of the table: SVarV4 for both variable tables, SMemoV5 for
// TableMemo, and so on. Callers must test the result for null.
template <typename Record>
const Record* sysObjRecordAt(const qZV2_TableManager& tables, SysObjTable table, int offset)
{
    // The table lookup takes an unsigned short, so an offset beyond 0xFFFF has to be refused
    // before the cast: 65536 would otherwise wrap to 0 and return the first record.
    if (offset < 0 || offset > 0xFFFF)
        return nullptr;
    return static_cast<const Record*>(tables.getItemInObx(table, static_cast<unsigned short>(offset)));
}

// Formats a reference for the log as table, dash, offset: table 22 with offset 5 gives "22-5".
QString sysObjPlaceText(int table, int offset)
{
    return QStringLiteral("%1-%2").arg(table).arg(offset);
}

// A walk along a member chain: ends at 0, at an offset the table does not
// hold, at an offset met before, so a damaged chain cannot loop, and at a
// record another chain took.
class SysObjChainWalk
{
public:
    // The count is read once here and bounds the whole walk. A first offset of 0 makes an empty
    // chain, so the first call of next() already returns -1.
    SysObjChainWalk(MyObxFileReader& reader, SysObjTable table, int first)
        : m_reader(reader)
        , m_table(table)
        , m_count(reader.getTables().GetTableCount(table))
        , m_next(first)
    {
    }

    // The next offset to visit, or -1 at the end of the chain.
    int next()
    {
        // m_next is left unchanged here; the caller moves it with follow(). For a chain 5, 9, 5
        // the calls return 5, then 9, then -1, because 5 is already in m_visited. Offset 0 is the
        // end mark, so a record in slot 0 cannot be a chain member.
        const int offset = m_next;
        if (offset <= 0 || offset >= m_count || m_visited.contains(offset))
            return -1;
        m_visited.insert(offset);
        // takeChainRecord() belongs to the reader and so works across chains, while m_visited
        // covers this walk alone. A refusal ends the walk, it does not skip to the following
        // record.
        return m_reader.takeChainRecord(int(m_table), offset) ? offset : -1;
    }
    // Has to be called between two calls of next() for the walk to go on; without it next() meets
    // the same offset again and returns -1. The value is stored unchecked, as next() does the
    // range and repeat tests.
    void follow(int next) { m_next = next; }

private:
    // Held by reference, so a walk must not outlive its reader; the walks here are locals of the
    // reader's own methods.
    MyObxFileReader& m_reader;
    SysObjTable m_table;
    int m_count;
    int m_next;
    QSet<int> m_visited;
};

} // namespace

// Builds one QVarObj for each used record of TableVariable. It needs m_roomMap filled beforehand,
// and has to run before memo members and followers are resolved, since both look variables up in
// m_objectMap.
bool MyObxFileReader::CreateVarObjects()
{
    using namespace MyObxFileTables56;
    const QTextCodec* codec = m_tables.getMainCodec();
    const int count = m_tables.GetTableCount(TableVariable);
    for (int offset = 0; offset < count; ++offset) {
        const auto* record = sysObjRecordAt<SVarV4>(m_tables, TableVariable, offset);
        // An unused slot draws no serial but still counts as an offset. With slot 2 unused, slots
        // 0, 1 and 3 draw three serials in turn and keep the offsets 0, 1 and 3 that other records
        // refer to.
        if (!record || record->used == 0)
            continue;
        // The file keeps no serial: the opening cleared the project's counter,
        // so the n-th variable of a file always gets the same number, below
        // the counter the file records (restored with the installation-wide
        // parameters, keeping the higher value). References go by offset.
        auto* variable = new QVarObj(m_project.getParamGlobal().getNextUniqueSerial());
        MyObxFileTablesFiller56::fillObject(*variable, *record, codec);
        variable->zv2_setOffset(offset);
        // A reference is resolved in two steps: the tables lead from table and offset to an
        // address, then m_objectMap leads from that address to the object. Both entries must use
        // the same getExtendedAddr() value, or later lookups report the object as not found. The
        // cast loses nothing, because sysObjRecordAt() returned null for larger offsets.
        m_tables.setIoZv2TableOffsetForUsn(static_cast<unsigned long>(variable->getExtendedAddr()),
                                           qMakePair(TableVariable, static_cast<unsigned short>(offset)));
        m_objectMap.insert(variable->getExtendedAddr(), variable);
        // The record holds a house index in little-endian order, and m_roomMap translates it to
        // the id of the room built by this reader. An index without an entry leaves the variable's
        // room as it was.
        const auto room = m_roomMap.constFind(qFromLittleEndian<quint16>(record->roomIndex));
        if (room != m_roomMap.cend())
            variable->setRoomId(room.value());
        m_project.getVariableList().append(variable);
    }
    return true;
}

// Fills system variables the project already has instead of creating them. The numeric value of
// the kind doubles as the record's offset in TableVariableSysteme. Their room and what they follow
// are set later, in createFollowersObject().
bool MyObxFileReader::CreateVarSysObjects()
{
    using namespace MyObxFileTables56;
    for (QVarSysObj::EnumVarSys kind : {QVarSysObj::VarSysDayNight, QVarSysObj::VarSysSimulation}) {
        const auto* record = sysObjRecordAt<SVarV4>(m_tables, TableVariableSysteme, int(kind));
        QVarSysObj* varSys = m_project.getVariableSysFromType(kind);
        if (!record || !varSys)
            continue;
        varSys->setGraph(record->graph);
        for (int i = 0; i < 4; ++i)
            varSys->setImage(qFromLittleEndian<quint16>(record->images[i]), i);
        // Registered under the kind as offset, which lets memo members and followers find a system
        // variable in the same way as an ordinary one.
        m_tables.setIoZv2TableOffsetForUsn(static_cast<unsigned long>(varSys->getExtendedAddr()),
                                           qMakePair(TableVariableSysteme, static_cast<unsigned short>(kind)));
        m_objectMap.insert(varSys->getExtendedAddr(), varSys);
    }
    return true;
}

// Builds the memos and links their members. Inputs and variables must already be in m_objectMap,
// since a member that cannot be found is logged and left out, with no second attempt here.
bool MyObxFileReader::CreateMemoObjects()
{
    using namespace MyObxFileTables56;
    const QTextCodec* codec = m_tables.getMainCodec();
    const int count = m_tables.GetTableCount(TableMemo);
    for (int offset = 0; offset < count; ++offset) {
        const auto* record = sysObjRecordAt<SMemoV5>(m_tables, TableMemo, offset);
        if (!record || record->used == 0)
            continue;
        // The byte is cast before it is tested, so it may hold a value the enum does not name.
        // Anything above MemoRgbw becomes MemoMixed, which keeps the memo and its members; the log
        // still shows the stored number.
        QMemoObj::EnumMemoType type = QMemoObj::EnumMemoType(record->memoType);
        if (type > QMemoObj::MemoRgbw) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereadersysobj Memo type not handled, read as")
                << "Memo type not handled, read as mixed:" << int(record->memoType);
            type = QMemoObj::MemoMixed;
        }
        auto* memo = new QMemoObj(type);
        MyObxFileTablesFiller56::fillObject(*memo, *record, codec);
        m_project.getMemoList().append(memo);
        memo->zv2_setOffset(offset);
        const auto room = m_roomMap.constFind(qFromLittleEndian<quint16>(record->roomIndex));
        if (room != m_roomMap.cend())
            memo->setRoomId(room.value());

        // The members form a linked list in TableMemoList. A firstMember of 0 means a memo without
        // members, and the loop body does not run.
        SysObjChainWalk walk(*this, TableMemoList, qFromLittleEndian<quint16>(record->firstMember));
        for (int member = walk.next(); member >= 0; member = walk.next()) {
            const auto* item = sysObjRecordAt<SMemoListV2>(m_tables, TableMemoList, member);
            // The link is taken before any test on the entry, so the continue statements below
            // skip one member and not the rest. In a chain 4, 7, 9 with 7 unused, 9 is still
            // reached. A null item sets 0, which ends the walk on the next turn.
            walk.follow(item ? qFromLittleEndian<quint16>(item->next) : 0);
            if (!item || item->used == 0)
                continue;
            const int table = item->memberTable;
            // System variables are found by their kind, recorded as their offset.
            if (table != TableInputs && table != TableVariable && table != TableVariableSysteme)
                continue;
            const quint16 memberOffset = qFromLittleEndian<quint16>(item->memberOffset);
            // An address of 0 stands for no registration, so it is not looked up in m_objectMap.
            const quint64 address = m_tables.getUsnFromIoZv2TableOffset(ZvTable56(table), memberOffset);
            MyZvObject* object = address != 0 ? m_objectMap.value(address, nullptr) : nullptr;
            if (!object) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereadersysobj Error : USN not found for ZV2").noquote()
                    << "Error : USN not found for ZV2 Offset" << sysObjPlaceText(table, memberOffset);
                continue;
            }
            // An object that is found but is no QBaseIo is left out without a message.
            if (auto* io = dynamic_cast<QBaseIo*>(object))
                memo->addIo(io);
        }
    }
    // Runs once after the loop, when all memos have their members, because it works on the whole
    // memo list.
    m_project.applyHwGroupForAllMemos();
    return true;
}

// Builds the clocks. Sunrise and sunset clocks also need a city and a time zone, which are
// gathered first, and the stored room ids need a translation of their own. Clocks are not
// registered in m_objectMap.
bool MyObxFileReader::CreateHorlObjects()
{
    using namespace MyObxFileTables56;
    const QTextCodec* codec = m_tables.getMainCodec();
    // The installation's place as the file records it: the project's own
    // parameters are only rebuilt after the clocks.
    MyParamGlobal place = m_project.getParamGlobalConst();
    // Just the first stored item counts. With none, or one that does not convert, the project's
    // current parameters stay in use. The result goes into a local copy, so the project's
    // parameters are not changed here.
    const QList<QVariant> stored = m_tables.getQtDataItems(QStringLiteral("MyParamGlobal"));
    if (!stored.isEmpty() && stored.first().canConvert<MyParamGlobal>())
        place = stored.first().value<MyParamGlobal>();
    const QString city = place.getCity().cityName;
    const QTimeZone timeZone = place.getTimeZone();

    // A record stores the room id the house reader gives on a fresh layout;
    // through the house index it names the room this reader built.
    const QHash<int, int> predicted = MyObxFileTablesFiller56::houseRoomIdsByIndex(m_tables);
    // Inverts the predicted table so that a stored room id leads back to its house index. If the
    // prediction gives index 3 the id 12, this hash maps 12 to 3.
    QHash<int, int> roomIdToIndex;
    for (auto it = predicted.cbegin(); it != predicted.cend(); ++it)
        roomIdToIndex.insert(it.value(), it.key());

    const int count = m_tables.GetTableCount(TableHorloge);
    for (int offset = 0; offset < count; ++offset) {
        const auto* record = sysObjRecordAt<THorlogeV4>(m_tables, TableHorloge, offset);
        if (!record || record->used == 0)
            continue;
        // A clock type a newer program names is logged and carried as stored:
        // the clock is kept as an ordinary one and written back with it.
        bool valid = false;
        // The returned value is dropped on purpose of the line after next: the type is taken from
        // the stored byte, and the flag merely decides whether the message is logged.
        MyZvEnum::validateClockType(record->clockType, &valid);
        if (!valid)
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereadersysobj Bad type of clock")
                << "Bad type of clock" << int(record->clockType);
        const auto type = MyZvEnum::ClockType(record->clockType);
        QHorlObj* clock = nullptr;
        // An unknown type matches neither value and so takes the ordinary branch.
        if (type == MyZvEnum::ClockSunrise || type == MyZvEnum::ClockSunset) {
            auto* astro = new MyHorlAstroObj(type, city, timeZone, false);
            MyObxFileTablesFiller56::fillObject(*astro, *record, codec);
            clock = astro;
        } else {
            clock = new QHorlObj(type);
            MyObxFileTablesFiller56::fillObject(*clock, *record, codec);
        }
        // Takes the stored id through two maps: id 12 gives house index 3, and m_roomMap gives the
        // id of the room built for index 3, which replaces 12. Room 0 is left alone, and so is an
        // id missing from either map.
        const auto index = roomIdToIndex.constFind(clock->getRoom());
        if (clock->getRoom() != 0 && index != roomIdToIndex.cend()) {
            const auto room = m_roomMap.constFind(index.value());
            if (room != m_roomMap.cend())
                clock->setRoom(room.value());
        }
        m_project.getClockList().append(clock);
        clock->zv2_setOffset(offset);
    }
    return true;
}

// Periodics get their table offset but no entry in m_objectMap, so a reference resolved through
// that map cannot reach them.
bool MyObxFileReader::CreatePeriodicsObjects()
{
    using namespace MyObxFileTables56;
    const QTextCodec* codec = m_tables.getMainCodec();
    const int count = m_tables.GetTableCount(TablePeriodic);
    for (int offset = 0; offset < count; ++offset) {
        const auto* record = sysObjRecordAt<SPeriodV2>(m_tables, TablePeriodic, offset);
        if (!record || record->used == 0)
            continue;
        auto* periodic = new QPeriodicObj();
        MyObxFileTablesFiller56::fillObject(*periodic, *record, codec);
        periodic->zv2_setOffset(offset);
        m_project.getPeriodicList().append(periodic);
    }
    return true;
}

// Builds the zones and then their sensor lists. The sensors' I/O objects must already be
// registered, because readZoneSensors() finds them through m_objectMap.
bool MyObxFileReader::createZoneObjects()
{
    using namespace MyObxFileTables56;
    const QTextCodec* codec = m_tables.getMainCodec();
    const int count = m_tables.GetTableCount(TableZone);
    for (int offset = 0; offset < count; ++offset) {
        const auto* record = sysObjRecordAt<SZone3>(m_tables, TableZone, offset);
        if (!record || record->used == 0)
            continue;
        // Numbered as the variables are; the zone's parameter block is keyed
        // by its table offset, which the file keeps.
        auto* zone = new QZoneObj(m_project.getParamGlobal().getNextUniqueSerial());
        MyObxFileTablesFiller56::fillObject(*zone, *record, codec);
        zone->zv2_setOffset(offset);
        // The zone list is keyed by getAbsAddr(), whereas the registration below uses
        // getExtendedAddr(); the two keys are not interchangeable in lookups.
        m_project.getZoneList().insert(zone->getAbsAddr(), zone);
        m_tables.setIoZv2TableOffsetForUsn(static_cast<unsigned long>(zone->getExtendedAddr()),
                                           qMakePair(TableZone, static_cast<unsigned short>(offset)));
        m_objectMap.insert(zone->getExtendedAddr(), zone);
        const auto room = m_roomMap.constFind(qFromLittleEndian<quint16>(record->roomOffset));
        if (room != m_roomMap.cend())
            zone->setRoomId(room.value());
        readZoneSensors(*zone, qFromLittleEndian<quint16>(record->firstMember));
    }
    return true;
}

// Follows a zone's chain in TableZoneList and adds the temperature sensors in chain order. Unlike
// the memo members, the first entry that is unused, not found or not a sensor ends the list;
// sensors added before it stay in the zone.
void MyObxFileReader::readZoneSensors(QZoneObj& zone, int first)
{
    using namespace MyObxFileTables56;
    SysObjChainWalk walk(*this, TableZoneList, first);
    int added = 0;
    for (int member = walk.next(); member >= 0; member = walk.next()) {
        const auto* item = sysObjRecordAt<SZoneListV2>(m_tables, TableZoneList, member);
        if (!item || item->used == 0)
            return;
        const quint16 ioOffset = qFromLittleEndian<quint16>(item->ioOffset);
        // The table number comes from the entry itself and is not limited to a set of tables here;
        // the checks on the object found decide whether it can be used.
        const quint64 address = m_tables.getUsnFromIoZv2TableOffset(ZvTable56(item->ioTable), ioOffset);
        MyZvObject* object = address != 0 ? m_objectMap.value(address, nullptr) : nullptr;
        if (!object) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereadersysobj Error : USN not found for ZV2 (278)").noquote()
                << "Error : USN not found for ZV2 Offset" << sysObjPlaceText(item->ioTable, ioOffset);
            return;
        }
        auto* io = dynamic_cast<QBaseIo*>(object);
        if (!io) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereadersysobj sensor not found in zone List or")
                << "sensor not found in zone List or sensor belongs to unsupported module. ioIndex: " << ioOffset;
            return;
        }
        // The declared I/O type is tested before the cast, so an ordinary I/O gets its own message
        // and a failing cast below means that type and class disagree.
        if (io->getQBaseIoType() != QBaseIoDefs::TypeTempIo) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereadersysobj Io is not a sensor ioIndex")
                << "Io is not a sensor ioIndex: " << ioOffset;
            return;
        }
        auto* sensor = dynamic_cast<QTempIo*>(io);
        if (!sensor) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereadersysobj Unable to convert QBaseIo to")
                << "Unable to convert QBaseIo to QTempIo";
            return;
        }
        zone.addTempIo(sensor);
        // The link is taken only once the sensor has been added, since all earlier exits leave the
        // method.
        walk.follow(qFromLittleEndian<quint16>(item->next));
        // Counts added sensors and stops as soon as the limit is reached. A chain that ends
        // exactly there has next equal to 0 and stays silent; a further link gives the log message
        // and a conversion warning for the user.
        if (++added == MyObxFileTablesFiller56::MaxZoneSensors) {
            // Compared without byte-order conversion, which is fine for a test against zero: zero
            // has the same bytes in either order.
            if (item->next != 0) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereadersysobj Number of sensors in Zone exceed")
                    << "Number of sensors in Zone exceed 64";
                m_project.getConversionInfoRef().addError(
                    myObxConversionInfo::ErrTables, myObxConversionInfo::LevelWarning,
                    tr("The zone \"%1\" lists more than %2 sensors: only the first %2 were read.")
                        .arg(zone.getName())
                        .arg(MyObxFileTablesFiller56::MaxZoneSensors),
                    QByteArray(), 0, false);
            }
            return;
        }
    }
}

// Links followers to what they follow, once all objects exist: first the inputs, then both
// variable tables. The lambdas split the work: objectAt and followerAt find the follower,
// applyFollow chooses by the followed table, and followIo or memoByOffset finds the target.
bool MyObxFileReader::createFollowersObject()
{
    using namespace MyObxFileTables56;
    // Memos by their table offset, looked up once per follower.
    QHash<int, QMemoObj*> memoByOffset;
    for (QMemoObj* memo : m_project.getMemoList()) {
        // If two memos carry the same offset, the first in the project's list is kept.
        if (memo && !memoByOffset.contains(memo->zv2_getOffset()))
            memoByOffset.insert(memo->zv2_getOffset(), memo);
    }

    // Most followers and followed objects are of a few I/O classes.
    MyObxDowncastMemo<QBaseIo, MyZvObject> asIo;
    // Here followedIndex is the offset of the target in TableInputs, while index is the follower's
    // own offset and serves the log alone. If the target is missing or is no I/O, the follower is
    // left as it was.
    const auto followIo = [this, &asIo](QBaseIo& follower, int followedIndex, int index) {
        const quint64 address =
            m_tables.getUsnFromIoZv2TableOffset(TableInputs, static_cast<unsigned short>(followedIndex));
        MyZvObject* object = address != 0 ? m_objectMap.value(address, nullptr) : nullptr;
        if (!object) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereadersysobj Error : USN not found for ZV2 (329)").noquote()
                << "Error : USN not found for ZV2 Offset" << sysObjPlaceText(TableInputs, followedIndex);
            return;
        }
        if (auto* io = asIo.cast(object))
            follower.setFollower(io);
        else
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereadersysobj Following QBaseIo of OFollow Not")
                << "Following QBaseIo of OFollow Not Found. Maybe IO of unsupported module :" << index;
    };
    const auto applyFollow = [&](QBaseIo& follower, int kind, int followedIndex, int index) {
        switch (kind) {
        // Kind 0 means the record follows nothing. Input records with 0 are filtered out before
        // this call, but variable records do arrive here with it.
        case 0:
            return;
        case TableInputs:
            followIo(follower, followedIndex, index);
            return;
        case TableMemo: {
            // Memos are found by offset in the local hash, as CreateMemoObjects() does not
            // register them in m_objectMap.
            QMemoObj* memo = memoByOffset.value(followedIndex, nullptr);
            if (memo)
                follower.setFollower(memo);
            else
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereadersysobj Following QMemoObj Not Found")
                    << "Following QMemoObj Not Found";
            return;
        }
        default:
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereadersysobj Table of Following output not")
                << "Table of Following output not handled" << kind;
            return;
        }
    };
    // The object recorded at (table, index): null, after the message, when
    // the object map has nothing there.
    const auto objectAt = [this](ZvTable56 table, int index) -> MyZvObject* {
        // The index comes from a loop whose record was found by sysObjRecordAt(), so it fits the
        // unsigned short.
        const quint64 address = m_tables.getUsnFromIoZv2TableOffset(table, static_cast<unsigned short>(index));
        MyZvObject* object = address != 0 ? m_objectMap.value(address, nullptr) : nullptr;
        if (!object)
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereadersysobj Error : USN not found for ZV2 (364)").noquote()
                << "Error : USN not found for ZV2 Offset" << sysObjPlaceText(table, index);
        return object;
    };
    // The follower recorded at (table, index): null, after the messages,
    // when the object map has nothing there or no I/O.
    const auto followerAt = [&objectAt, this, &asIo](ZvTable56 table, int index,
                                                     const SVarV4* variable) -> QBaseIo* {
        MyZvObject* object = objectAt(table, index);
        if (!object)
            return nullptr;
        auto* io = asIo.cast(object);
        // The record is passed in just for this message, which names the variable; for a system
        // variable a failed cast returns null without one.
        if (!io && variable && table == TableVariable) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereadersysobj Followed QVarObj of")
                << "Followed QVarObj of"
                << QObxTools::getQStringFromText(variable->name, int(sizeof(variable->name)), m_tables.getMainCodec())
                << "Not Found. Maybe offset of unsupported variable :" << index;
        }
        return io;
    };

    const int ioCount = m_tables.GetTableCount(TableInputs);
    for (int index = 0; index < ioCount; ++index) {
        const auto* record = sysObjRecordAt<TIn>(m_tables, TableInputs, index);
        if (!record || record->used == 0)
            continue;
        // A record that follows nothing is not looked up: records the writer
        // adds without an object of their own (the second record of a
        // shutter, an XKOLA's placeholder outputs) have none to find.
        if (record->followTable == 0)
            continue;
        MyZvObject* object = objectAt(TableInputs, index);
        if (!object)
            continue;
        // An input object that is no QBaseIo is passed over without a message.
        if (QBaseIo* follower = asIo.cast(object))
            applyFollow(*follower, record->followTable, qFromLittleEndian<quint16>(record->followOffset), index);
    }
    for (ZvTable56 table : {TableVariable, TableVariableSysteme}) {
        const int count = m_tables.GetTableCount(table);
        for (int index = 0; index < count; ++index) {
            const auto* record = sysObjRecordAt<SVarV4>(m_tables, table, index);
            if (!record || record->used == 0)
                continue;
            // Only the two system variables stand behind records of table
            // 22; the others carry a name and nothing to look for.
            if (table == TableVariableSysteme && index != int(QVarSysObj::VarSysSimulation)
                && index != int(QVarSysObj::VarSysDayNight))
                continue;
            // Looked up even when the record follows nothing, because a system variable still
            // needs its room set below.
            QBaseIo* follower = followerAt(table, index, record);
            if (!follower)
                continue;
            if (table == TableVariableSysteme) {
                const auto room = m_roomMap.constFind(qFromLittleEndian<quint16>(record->roomIndex));
                if (room != m_roomMap.cend())
                    follower->setRoomId(room.value());
            }
            applyFollow(*follower, record->followKind, qFromLittleEndian<quint16>(record->followedIndex), index);
        }
    }
    return true;
}

// Loads the access cards, which are stored as serialized Qt values and not as table records. The
// type is registered before the items are fetched, as Qt can restore a custom type by name only
// once it is known. Items that do not convert are skipped.
bool MyObxFileReader::createCardAccessObjects()
{
    using namespace MyObxFileTables56;
    MyCardAccessItem::registerMetaType();
    const QList<QVariant> items = m_tables.getQtDataItems(MyCardAccessItem::metatypeName());
    for (const QVariant& item : items) {
        if (!item.canConvert<MyCardAccessItem>())
            continue;
        auto card = QSharedPointer<MyCardAccessItem>::create(item.value<MyCardAccessItem>());
        const QByteArray key = card->getUuid();
        // The project receives the card under its uuid, as a shared pointer to a copy of the
        // stored value.
        m_project.addCardAccessItem(key, card);
        // The card's identifier opens doors: it never goes to the log.
        const char* bus = card->getBusSource() == MyCardAccessItem::BusWiegand ? "Wiegand" : "1-Wire";
        MY_LOG_REPEATS_STREAM(QtInfoMsg, "myobxfilereadersysobj Card token loaded").noquote()
            << "Card token loaded" << QStringLiteral("(bus %1)").arg(QLatin1String(bus));
    }
    return true;
}

// Works like the card loading: register the type, fetch the items by its name, skip what does not
// convert.
bool MyObxFileReader::createNotificationObjects()
{
    using namespace MyObxFileTables56;
    MyCloudNotificationObj::registerMetaType();
    const QList<QVariant> items = m_tables.getQtDataItems(MyCloudNotificationObj::metatypeName());
    for (const QVariant& item : items) {
        if (!item.canConvert<MyCloudNotificationObj>())
            continue;
        // Each notification is a new heap object assigned from the stored value, so the pointer
        // given to the project does not depend on the local list of items.
        auto* notification = new MyCloudNotificationObj();
        *notification = item.value<MyCloudNotificationObj>();
        m_project.addCloudNotif(notification);
    }
    return true;
}
