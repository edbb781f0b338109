// Links of the project file: the chains of table 3, each record turned into
// a link of the class its input and output call for, with its parameters.

#include "core/foundation/mylogrepeats.h"
#include "core/obx/myobxfilereader.h"

#include "core/audio/mystationclass.h"
#include "core/io/myco2io.h"
#include "core/io/myhumidityio.h"
#include "core/io/myluxio.h"
#include "core/io/mypressureio.h"
#include "core/io/mywindio.h"
#include "core/io/qbaseio.h"
#include "core/io/qcamio.h"
#include "core/io/qin10vio.h"
#include "core/io/qinputio.h"
#include "core/links/myanaloglinktools.h"
#include "core/links/mybaselinktemperature.h"
#include "core/links/mylinkiocloudnotif.h"
#include "core/links/mylinkiodaliio.h"
#include "core/links/qlinkanalogio.h"
#include "core/links/qlinkanalogoutput.h"
#include "core/links/qlinkclockio.h"
#include "core/links/qlinkclockoutput.h"
#include "core/links/qlinkioambiance.h"
#include "core/links/qlinkioio.h"
#include "core/links/qlinkiomemo.h"
#include "core/links/qlinkiotemperaturezone.h"
#include "core/links/qlinkiovariable.h"
#include "core/links/qlinkiovarsys.h"
#include "core/links/qlinkonchange.h"
#include "core/links/qlinkperiodio.h"
#include "core/links/qlinkperiodoutput.h"
#include "core/links/qlinkstring.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qcameraobj.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/obx/myobxdowncast.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/params/myparamlinkaccessctrl.h"
#include "core/params/myparamlinkenv.h"
#include "core/params/myparamlinktext.h"
#include "core/params/qparamlinkcamera.h"
#include "core/params/qparamlinkdmx.h"
#include "core/params/qparamlinkir.h"
#include "core/params/qparamlinksetorder.h"
#include "core/params/qparamlinkstation.h"
#include "core/params/qparamlinkxpolu.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "core/project/myparamdatarecord.h"

#include <QDebug>
#include <QMetaEnum>
#include <QtEndian>

#include <algorithm>
#include <vector>

// Offset indexes of the objects links name, first object in project order.
struct MyObxFileReader::LinkLookups
{
    // Maps from the offset a link record carries to the project object. They are empty until
    // buildLinkLookups fills them, and objects added to the project later are not found until it
    // runs again.
    QHash<int, QHorlObj*> clocks;
    QHash<int, QMemoObj*> memos;
    QHash<int, QAmbScene*> scenes;
    QHash<int, QAmbGroupObj*> groups;
    QHash<int, QPeriodicObj*> periodics;
    QHash<int, QCameraObj*> cameras;
    // Keyed by the notification's full 32-bit address, not by a table offset;
    // CreateLinkItemFromTLink puts that address together before asking.
    QHash<quint32, MyCloudNotificationObj*> notifications;
    QHash<int, MyStationClass> stations;
    QHash<int, int> irCodeIds;
    QHash<int, int> functionIds;
    // The I/Os by their record in the I/O table: most link ends are I/Os.
    QVector<QBaseIo*> ios;
    // Casts of the objects links name, per class of object.
    MyObxDowncastMemo<QBaseIo, MyZvObject> asIo;
    MyObxDowncastMemo<const QInputIo, const QBaseIo> asPush;
    MyObxDowncastMemo<QVarObj, MyZvObject> asVariable;
    MyObxDowncastMemo<QVarSysObj, MyZvObject> asVarSys;

    // Null both for an offset outside the table and for a record that gave no I/O, so callers need
    // one test.
    QBaseIo* ioAt(int offset) const { return offset >= 0 && offset < ios.size() ? ios.at(offset) : nullptr; }
};

namespace ObxReaderLinksDetail {

using namespace MyObxFileTables56;

// Keeps the first value of a key. QHash::insert alone would replace it, and the last object in
// project order would win instead: offset 4 held by clocks A and B gives A.
template <typename Key, typename Value>
void insertFirstLinkLookup(QHash<Key, Value>& index, const Key& key, const Value& value)
{
    if (!index.contains(key))
        index.insert(key, value);
}

QString linkReaderHex(int value)
{
    return QString::number(value, 16);
}

const char* linkCommandName(int command)
{
    // valueToKey gives null for a number that is no member of the enum; the question mark keeps
    // that null out of the log stream.
    const char* name = QMetaEnum::fromType<QBaseLinkDefs::EnumCommand>().valueToKey(command);
    return name ? name : "?";
}

// Inputs whose state change triggers the link (46 only towards an I/O).
bool isLinkStateChangeInput(int type, bool towardsIo)
{
    // The answer decides both the link class and the list the link joins: createLinkFromIoRecord
    // builds a QLinkOnChange for these types in several of its cases and reports onChange to its
    // caller.
    switch (type) {
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeDimIo:
    case QBaseIoDefs::TypeNepoIo:
    case QBaseIoDefs::TypeNepobtIo:
    case QBaseIoDefs::TypeLedIo:
    case QBaseIoDefs::TypeFanIo:
    case QBaseIoDefs::TypeOutputC8Io:
    case QBaseIoDefs::TypeVarObj:
    case QBaseIoDefs::TypeVarSysObj:
    case QBaseIoDefs::TypeOut10VIo:
    case QBaseIoDefs::TypeDmxIo:
    case QBaseIoDefs::TypeBvokIo:
        return true;
    case QBaseIoDefs::TypeRgbwIo:
        // Towards a memo, a scene, a variable or a notification this type is therefore not a state
        // change, and the choice goes on to the analog test and the plain link classes.
        return towardsIo;
    default:
        return false;
    }
}

// The analogue link classes take the input as its own sensor class.
template <typename LinkT, typename Target>
QBaseLink* createLinkRecordAnalog(MyObxManager* project, QBaseIo* input, Target* target, QString* reason)
{
    // classMatched separates two kinds of null. If the input fitted a sensor class, the answer is
    // passed on even when the link was refused; if it fitted none, the type number and the
    // object's class disagree, and that is logged.
    bool classMatched = false;
    QBaseLink* link = MyAnalogLinkTools::createBySourceClass<LinkT>(project, input, target, reason, classMatched);
    if (classMatched)
        return link;
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlinks Link input is not of the class")
        << "Link input is not of the class of its analog type" << int(input->getQBaseIoType());
    return nullptr;
}

// The objects a link record's output names; one of them is set.
struct LinkRecordOutput
{
    // Which member is set follows from the output table: io for both TableInputs and
    // TableTextesIO, a member of its own for the others. The builders below read the member of
    // their case without a null test, so the caller has to resolve it first.
    QBaseIo* io = nullptr;
    QMemoObj* memo = nullptr;
    QAmbScene* scene = nullptr;
    QVarObj* variable = nullptr;
    QVarSysObj* varSys = nullptr;
    QZoneObj* zone = nullptr;
    MyCloudNotificationObj* notification = nullptr;
};

// A link from an I/O, a variable or a system variable; null, logged, for a
// pair that makes none. onChange tells how the link is attached.
QBaseLink* createLinkFromIoRecord(MyObxManager* project, QBaseIo* input, int inputTable, int outputTable,
                                  const LinkRecordOutput& out, bool& onChange)
{
    // The order of the tests decides the class: state change first, then analog sensor, then the
    // remaining types. Towards a memo, for example, a TypeDimIo input gives a QLinkOnChange, an
    // analog sensor a QLinkAnalogOutput and the rest a QLinkIoMemo.
    const int type = int(input->getQBaseIoType());
    onChange = false;
    if (type == QBaseIoDefs::TypeTorBasicTempoIo)
        return nullptr;
    // Text outputs count as I/Os because the caller has resolved them to one; both cases use
    // out.io.
    const bool towardsIo = outputTable == TableInputs || outputTable == TableTextesIO;
    const bool stateChange = isLinkStateChangeInput(type, towardsIo);
    const bool analog = QBaseIoDefs::isAnalogSensorType(type);
    // Passed as null throughout: this path collects no text on why a link was refused, and a
    // refusal shows just as a null link.
    QString* const reason = nullptr;
    switch (outputTable) {
    case TableInputs:
    case TableTextesIO:
        if (stateChange) {
            onChange = true;
            return QBaseLink::createValidLink<QLinkOnChange>(reason, project, input, out.io);
        }
        if (analog)
            return createLinkRecordAnalog<QLinkAnalogIo>(project, input, out.io, reason);
        switch (type) {
        case QBaseIoDefs::TypeInputIo:
        case QBaseIoDefs::TypeIrIo:
        case QBaseIoDefs::TypeMovIo:
        case QBaseIoDefs::TypeGestureIo:
            if (out.io->getQBaseIoType() == QBaseIoDefs::TypeDaliIo)
                return QBaseLink::createValidLink<MyLinkIoDaliIo>(reason, project, input, out.io);
            return QBaseLink::createValidLink<QLinkIoIo>(reason, project, input, out.io);
        case QBaseIoDefs::TypeAccessCtrlIo:
        case QBaseIoDefs::TypeInputTriggerIo:
            return QBaseLink::createValidLink<QLinkIoIo>(reason, project, input, out.io);
        default:
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlinks Link no yet handled")
                << "Link no yet handled" << type;
            return nullptr;
        }
    case TableMemo:
        if (stateChange) {
            onChange = true;
            return QBaseLink::createValidLink<QLinkOnChange>(reason, project, input, out.memo);
        }
        if (analog)
            return createLinkRecordAnalog<QLinkAnalogOutput>(project, input, out.memo, reason);
        return QBaseLink::createValidLink<QLinkIoMemo>(reason, project, input, out.memo);
    case TableAmbiance:
        if (stateChange) {
            onChange = true;
            return QBaseLink::createValidLink<QLinkOnChange>(reason, project, input, out.scene);
        }
        if (analog)
            return createLinkRecordAnalog<QLinkAnalogOutput>(project, input, out.scene, reason);
        return QBaseLink::createValidLink<QLinkIoAmbiance>(reason, project, input, out.scene);
    case TableVariable:
        if (stateChange) {
            onChange = true;
            // Passed as the base class QBaseIo, so the call has the same argument types as the one
            // for an I/O output.
            QBaseIo* variable = out.variable;
            return QBaseLink::createValidLink<QLinkOnChange>(reason, project, input, variable);
        }
        if (analog)
            return createLinkRecordAnalog<QLinkAnalogOutput>(project, input, out.variable, reason);
        return QBaseLink::createValidLink<QlinkIoVariable>(reason, project, input, out.variable);
    case TableVariableSysteme: {
        // A system variable takes few inputs. Among the state-change types just variables and
        // system variables pass, and onChange stays false for them, so the link joins the ordinary
        // list through addLink. A TypeDimIo input, for example, is a state change but ends in the
        // two log lines and null.
        bool allowed = false;
        if (stateChange)
            allowed = type == QBaseIoDefs::TypeVarObj || type == QBaseIoDefs::TypeVarSysObj;
        else if (analog)
            return createLinkRecordAnalog<QLinkAnalogOutput>(project, input, out.varSys, reason);
        else
            allowed = type == QBaseIoDefs::TypeInputIo || type == QBaseIoDefs::TypeMovIo
                      || type == QBaseIoDefs::TypeGestureIo || type == QBaseIoDefs::TypeInputTriggerIo;
        if (allowed)
            return QBaseLink::createValidLink<QLinkIoVarSys>(reason, project, input, out.varSys);
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlinks System variable can not be")
            << "System variable can not be linked to this Input type" << type;
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderlinks QBaseLink not create for this")
            << "QBaseLink not create for this input" << inputTable;
        return nullptr;
    }
    case TableZone:
        // A zone takes one link class whatever the input; what differs is the list the link joins,
        // which follows the state-change test.
        onChange = stateChange;
        return QBaseLink::createValidLink<QLinkIoTemperatureZone>(reason, project, input, out.zone);
    case QBaseLink::Zv2EndCloudNotif:
        if (stateChange) {
            onChange = true;
            return QBaseLink::createValidLink<QLinkOnChange>(reason, project, input, out.notification);
        }
        if (analog && type != QBaseIoDefs::TypeIn10VIo)
            return createLinkRecordAnalog<QLinkAnalogOutput>(project, input, out.notification, reason);
        return QBaseLink::createValidLink<MyLinkIoCloudNotif>(reason, project, input, out.notification);
    default:
        return nullptr;
    }
}

// A link from a clock or a periodic object: the class by the output alone.
template <typename InputT, typename IoLinkT, typename OutputLinkT>
QBaseLink* createTimedLinkFromRecord(MyObxManager* project, InputT* input, int outputTable,
                                     const LinkRecordOutput& out)
{
    // Called with the clock classes or the periodic classes as template arguments. Scenes and
    // zones use the same link classes as a plain I/O input, whereas an I/O output takes IoLinkT
    // and the remaining outputs OutputLinkT. An output table outside the cases gives null without
    // a message.
    QString* const reason = nullptr;
    switch (outputTable) {
    case TableInputs:
    case TableTextesIO:
        return QBaseLink::createValidLink<IoLinkT>(reason, project, input, out.io);
    case TableMemo:
        return QBaseLink::createValidLink<OutputLinkT>(reason, project, input, out.memo);
    case TableAmbiance:
        return QBaseLink::createValidLink<QLinkIoAmbiance>(reason, project, input, out.scene);
    case TableVariable:
        return QBaseLink::createValidLink<OutputLinkT>(reason, project, input, out.variable);
    case TableVariableSysteme:
        return QBaseLink::createValidLink<OutputLinkT>(reason, project, input, out.varSys);
    case TableZone:
        return QBaseLink::createValidLink<QLinkIoTemperatureZone>(reason, project, input, out.zone);
    case QBaseLink::Zv2EndCloudNotif:
        return QBaseLink::createValidLink<OutputLinkT>(reason, project, input, out.notification);
    default:
        return nullptr;
    }
}

QBaseLink* createTextLinkFromRecord(MyObxManager* project, QBaseIo* input, int outputTable,
                                    const LinkRecordOutput& out)
{
    QString* const reason = nullptr;
    // One class serves the handled outputs. A zone or a notification can be resolved by the caller
    // but has no case here, so a text link towards it ends in the log line and null.
    switch (outputTable) {
    case TableInputs:
    case TableTextesIO:
        return QBaseLink::createValidLink<QLinkString>(reason, project, input, out.io);
    case TableMemo:
        return QBaseLink::createValidLink<QLinkString>(reason, project, input, out.memo);
    case TableAmbiance:
        return QBaseLink::createValidLink<QLinkString>(reason, project, input, out.scene);
    case TableVariable:
        return QBaseLink::createValidLink<QLinkString>(reason, project, input, out.variable);
    case TableVariableSysteme:
        return QBaseLink::createValidLink<QLinkString>(reason, project, input, out.varSys);
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlinks [ERROR] Table of link output for").noquote()
            << "[ERROR] Table of link output for this STRINGIO link not handled" << outputTable;
        return nullptr;
    }
}

// Outcome of reading the output parameter in CreateLinkItemFromTLink. In the cases that call
// dropParam the step stays Go: the parameter is lost, but the rest of the link is still read.
enum class LinkParamStep {
    Go,         // the input side, the index entry and the conditions follow
    Stop,       // the link is kept as it is
    Null,       // kept too, but the build answers null
};

} // namespace ObxReaderLinksDetail

// Builds the whole index in a local object and hands it to m_linkLookups at the end, so a reader
// that holds a share of the previous one keeps a complete set. The getters call it on first use.
// The project's lists and m_objectMap have to be filled before: what is absent now stays absent
// from the index.
void MyObxFileReader::buildLinkLookups() const
{
    auto lookups = std::make_shared<LinkLookups>();
    using ObxReaderLinksDetail::insertFirstLinkLookup;
    // Offsets in link records have 16 bits, so entries from 0x10000 on could not be named; the cap
    // also keeps the quint16 casts below from wrapping round to entry 0.
    const int ioCount = qMin(m_tables.GetTableCount(MyObxFileTables56::TableInputs), 0x10000);
    // The vector has one slot per table record, null where no I/O is found, so that the record's
    // offset is the index. A negative count gives an empty vector.
    lookups->ios.fill(nullptr, qMax(0, ioCount));
    // Identities first, then the objects, then their casts; each step asks
    // ahead for what it reads a few records later (map slots lie anywhere,
    // and so do the objects, whose class the cast reads).
    constexpr int Ahead = 16;
    std::vector<quint64> ioIdentities(size_t(qMax(0, ioCount)), 0);
    for (int i = 0; i < ioCount; ++i)
        ioIdentities[size_t(i)] = m_tables.getUsnFromIoZv2TableOffset(MyObxFileTables56::TableInputs, quint16(i));
    std::vector<MyZvObject*> ioObjects(size_t(qMax(0, ioCount)), nullptr);
    for (int i = 0; i < ioCount; ++i) {
        // Sixteen records of lead: at i = 0 the map slot of record 16 is asked for. An identity of
        // 0 means no object, so there is nothing to fetch.
        if (i + Ahead < ioCount && ioIdentities[size_t(i + Ahead)] != 0)
            m_objectMap.prefetch(ioIdentities[size_t(i + Ahead)]);
        const quint64 usn = ioIdentities[size_t(i)];
        if (usn == 0)
            continue;
        // Held in a second array so that the cast loop can prefetch by position without another
        // map lookup. Records without an identity keep the null from the constructor.
        MyZvObject* object = m_objectMap.value(usn, nullptr);
        ioObjects[size_t(i)] = object;
#if defined(__GNUC__) || defined(__clang__)
        __builtin_prefetch(object);
#endif
    }
    for (int i = 0; i < ioCount; ++i) {
#if defined(__GNUC__) || defined(__clang__)
        if (i + Ahead < ioCount)
            __builtin_prefetch(ioObjects[size_t(i + Ahead)]);
#endif
        // An object that is no QBaseIo leaves its slot null, like an empty record;
        // CreateLinkItemFromTLink then tries sysObjectAtZv2Place.
        if (MyZvObject* object = ioObjects[size_t(i)])
            lookups->ios[i] = lookups->asIo.cast(object);
    }
    for (QHorlObj* clock : m_project.getClockList()) {
        if (clock)
            insertFirstLinkLookup(lookups->clocks, clock->zv2_getOffset(), clock);
    }
    for (QMemoObj* memo : m_project.getMemoList()) {
        if (memo)
            insertFirstLinkLookup(lookups->memos, memo->zv2_getOffset(), memo);
    }
    // Scenes share one index across groups, since a link record names a scene by offset without
    // its group. If two groups hold the same offset, the scene met first stays.
    for (QAmbGroupObj* group : m_project.getAmbGroupList()) {
        if (!group)
            continue;
        insertFirstLinkLookup(lookups->groups, group->getZv2Offset(), group);
        for (QAmbScene* scene : group->getAmbianceListItems()) {
            if (scene)
                insertFirstLinkLookup(lookups->scenes, scene->zv2_getOffset(), scene);
        }
    }
    for (QPeriodicObj* periodic : m_project.getPeriodicList()) {
        if (periodic)
            insertFirstLinkLookup(lookups->periodics, periodic->zv2_getOffset(), periodic);
    }
    for (QCameraObj* camera : m_project.getCameraList()) {
        if (camera)
            insertFirstLinkLookup(lookups->cameras, camera->zv2_getOffset(), camera);
    }
    for (MyCloudNotificationObj* notification : m_project.getCloudNotifs()) {
        if (notification)
            insertFirstLinkLookup(lookups->notifications, notification->getAbsAddr(), notification);
    }
    const MyGlobalData& global = m_project.getGlobalData();
    for (int i = 0; i < global.getItemCount(MyGlobalData::TableStation); ++i) {
        MyStationClass station;
        if (global.getStationByOffset(station, i))
            insertFirstLinkLookup(lookups->stations, station.getZv2Offset(), station);
    }
    for (int i = 0; i < global.getItemCount(MyGlobalData::TableCodeIr); ++i) {
        MyCodeIrClass code;
        if (global.getIrCodeByOffset(code, i))
            insertFirstLinkLookup(lookups->irCodeIds, code.getOffset(), code.getId());
    }
    for (int i = 0; i < global.getItemCount(MyGlobalData::TableFunction); ++i) {
        MyFunctionClass* function = m_project.getGlobalData().getFunctionPointerbyOffset(i);
        if (!function)
            continue;
        // The key is the offset recorded for the function's id, not the position i in the global
        // list; links carry the former.
        const int offset = global.getzv2OffsetFromId(MyGlobalData::TableFunction, function->getId());
        insertFirstLinkLookup(lookups->functionIds, offset, function->getId());
    }
    m_linkLookups = lookups;
}

QPeriodicObj* MyObxFileReader::getPeriodicFromZv2Offset(int const& offset) const
{
    // Builds the index on first use. An index built early misses objects added afterwards, which
    // is why CreateLinkObjects builds it anew. The same holds for the three getters below.
    if (!m_linkLookups)
        buildLinkLookups();
    return m_linkLookups->periodics.value(offset, nullptr);
}

QCameraObj* MyObxFileReader::getCameraFromZv2Offset(int const& offset) const
{
    if (!m_linkLookups)
        buildLinkLookups();
    return m_linkLookups->cameras.value(offset, nullptr);
}

QAmbGroupObj* MyObxFileReader::getAmbGroupFromZv2Offset(int const& offset) const
{
    if (!m_linkLookups)
        buildLinkLookups();
    // The top byte is dropped before the search: 0x05000012 looks for 0x000012. The keys are
    // stored as the groups give them.
    return m_linkLookups->groups.value(offset & 0xFFFFFF, nullptr);
}

MyCloudNotificationObj* MyObxFileReader::getNotifById(unsigned int const& id) const
{
    if (!m_linkLookups)
        buildLinkLookups();
    return m_linkLookups->notifications.value(id, nullptr);
}

// Walks the inputs first, then variables, system variables, clocks and periodic objects, and
// follows the link chain of each used record that has one. The index is rebuilt even if a getter
// made one before, since that one may lack objects created since. Broken chains are logged and
// reported on the way; the answer is true regardless.
bool MyObxFileReader::CreateLinkObjects()
{
    using namespace MyObxFileTables56;
    // Every object a link can name exists by now.
    buildLinkLookups();
    // This share keeps the index alive for the reference and the lambda below, even if
    // m_linkLookups is given a new one during the walk.
    const std::shared_ptr<const LinkLookups> held = m_linkLookups;
    const LinkLookups& lookups = *held;
    // The I/Os an input's links join lie anywhere in memory: asked for one
    // chain ahead, they are at hand when its links are made.
    const auto prefetchChainOf = [this, &lookups](int input) {
        // Mirrors the tests of the main loop, so that fetches are spent on records whose links
        // will be read there. No link is made here.
        const auto* record = static_cast<const TIn*>(m_tables.getItemInObx(TableInputs, quint16(input)));
        if (!record || !record->used || record->linkTable != TableLink)
            return;
        if (const QBaseIo* owner = lookups.ioAt(input))
            owner->prefetchForLinks(true);
        quint16 at = qFromLittleEndian(record->firstLinkOffset);
        // At most eight records are followed, which bounds the cost and also stops a chain that
        // loops, without a list of visited records.
        for (int n = 0; at != 0 && n < 8; ++n) {
            const auto* link = static_cast<const TLinkV4*>(m_tables.getItemInObx(TableLink, at));
            if (!link)
                break;
            if (link->outTable == TableInputs) {
                if (const QBaseIo* output = lookups.ioAt(qFromLittleEndian(link->outOffset)))
                    output->prefetchForLinks(false);
            }
            at = qFromLittleEndian(link->next);
        }
    };
    const int ioCount = m_tables.GetTableCount(TableInputs);
    if (ioCount > 0)
        prefetchChainOf(0);
    for (int i = 0; i < ioCount; ++i) {
        // Record i + 1 is asked for before the links of record i are made, so the fetches can run
        // while that work goes on; record 0 is asked for ahead of the loop for the same reason.
        if (i + 1 < ioCount)
            prefetchChainOf(i + 1);
        const auto* record = static_cast<const TIn*>(m_tables.getItemInObx(TableInputs, quint16(i)));
        if (!record || !record->used)
            continue;
        // An input's chain lies in one of two tables, and the head offset counts in the table
        // named beside it. Temperature links have a reader of their own; another table number
        // leaves the input without links.
        if (record->linkTable == TableLink)
            readLinkChain(TableInputs, i, qFromLittleEndian(record->firstLinkOffset));
        else if (record->linkTable == TableLinkTemperature)
            CreateTemperatureLinkChain(i, qFromLittleEndian(record->firstLinkOffset));
    }
    for (const ZvTable56 table : {TableVariable, TableVariableSysteme}) {
        const int count = m_tables.GetTableCount(table);
        for (int i = 0; i < count; ++i) {
            const auto* record = static_cast<const SVarV4*>(m_tables.getItemInObx(table, quint16(i)));
            if (record && record->used && record->firstLinkTable == TableLink)
                readLinkChain(table, i, qFromLittleEndian(record->firstLinkOffset));
        }
    }
    const int clockCount = m_tables.GetTableCount(TableHorloge);
    for (int i = 0; i < clockCount; ++i) {
        const auto* record = static_cast<const THorlogeV4*>(m_tables.getItemInObx(TableHorloge, quint16(i)));
        if (record && record->used && record->firstLinkTable == TableLink)
            readLinkChain(TableHorloge, i, qFromLittleEndian(record->firstLinkOffset));
    }
    const int periodicCount = m_tables.GetTableCount(TablePeriodic);
    for (int i = 0; i < periodicCount; ++i) {
        const auto* record = static_cast<const SPeriodV2*>(m_tables.getItemInObx(TablePeriodic, quint16(i)));
        if (record && record->used && record->firstLinkTable == TableLink)
            readLinkChain(TablePeriodic, i, qFromLittleEndian(record->firstLinkOffset));
    }
    return true;
}

// Makes the links of one chain, starting at head and following next until 0. m_chainRecords notes
// which chain took a link record: one this chain already took means a loop and ends the walk with
// a warning, one of another chain ends it through takeChainRecord. Links made before the break
// stay.
void MyObxFileReader::readLinkChain(int ownerTable, int ownerOffset, quint16 head)
{
    using namespace MyObxFileTables56;
    // A new serial per chain, raised before use, marks the records the chain takes. In the owner
    // list 0 means not taken.
    const quint32 chain = ++m_chainSerial;
    // The records the count below walked, with their offsets: the walk that
    // makes the links takes them from here while it follows the same offsets.
    constexpr int CountedLinks = 256;
    TLinkV4* countedRecords[CountedLinks];
    quint16 countedOffsets[CountedLinks];
    int counted = 0;
    // An I/O's links come in one chain: its list is made to their number at
    // once rather than grown link by link. The count stops where the chain
    // ends, or at a bound a loop in a damaged chain reaches too; a longer
    // list grows on as before.
    if (ownerTable == TableInputs && m_linkLookups) {
        if (QBaseIo* owner = m_linkLookups->ioAt(ownerOffset)) {
            // A chain without a loop cannot be longer than the table, so the smaller of table size
            // and 256 is enough. A loop 3, 4, 3 in a table of 10 counts to 10 and just reserves
            // too much.
            const int limit = qMin(m_tables.GetTableCount(TableLink), CountedLinks);
            for (quint16 at = head; at != 0 && counted < limit; ++counted) {
                auto* link = static_cast<TLinkV4*>(m_tables.getItemInObx(TableLink, at));
                if (!link)
                    break;
                countedRecords[counted] = link;
                countedOffsets[counted] = at;
                at = qFromLittleEndian(link->next);
            }
            // The links already on the owner are added in, because the list is reserved to its
            // total: 2 present and 5 counted ask for 7.
            if (counted > 1)
                owner->reserveLinks(owner->getNumberOfLink() + counted);
        }
    }
    // The owners of the link records, found once per chain rather than twice
    // per record; the hash keeps its values in place while others are added.
    std::vector<quint32>* owners = nullptr;
    quint16 offset = head;
    for (int index = 0; offset != 0; ++index) {
        // The stored record is used while both walks agree on the offset; past the counted part,
        // or if they differ, the table is asked again.
        auto* record = index < counted && countedOffsets[index] == offset
                           ? countedRecords[index]
                           : static_cast<TLinkV4*>(m_tables.getItemInObx(TableLink, offset));
        quint32 owner = 0;
        if (record) {
            if (!owners)
                owners = &m_chainRecords[TableLink];
            if (offset < owners->size())
                owner = (*owners)[offset];
        }
        // Two ends share this branch. A null record means that the offset leads to no record;
        // owner equal to chain means a loop: 5, 8, 5 stops at the second 5, with records 5 and 8
        // already handled.
        if (!record || owner == chain) {
            const QString why = record ? tr("it comes back to record %1") : tr("record %1 does not exist");
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderlinks Link chain of table").noquote()
                << "Link chain of table" << ownerTable << "record" << ownerOffset << "ends early at link record"
                << offset;
            m_project.getConversionInfoRef().addError(
                myObxConversionInfo::ErrLink, myObxConversionInfo::LevelWarning,
                tr("The links of record %1 of table %2 end early: %3; the links after it are lost.")
                    .arg(ownerOffset)
                    .arg(ownerTable)
                    .arg(why.arg(offset)),
                QByteArray(), 0, false);
            return;
        }
        if (owner != 0) {
            // Another chain's record: the shared path reports it.
            takeChainRecord(TableLink, offset, chain);
            return;
        }
        // Grows to hold offset, doubling up to 0x10000 so that a long table does not resize per
        // record: from size 6, offset 6 gives max(7, 12) = 12. New slots are 0, not taken.
        if (offset >= owners->size())
            owners->resize(std::max(size_t(offset) + 1, std::min(owners->size() * 2, size_t(0x10000))));
        (*owners)[offset] = chain;
        // The record is marked as taken first, then built. The result is not looked at: a record
        // that makes no link, unused or with an end that is not found, does not stop the chain.
        CreateLinkItemFromTLink(record);
        offset = qFromLittleEndian(record->next);
    }
}

// Turns one record into a link: resolves the input, then the output, builds the class the pair
// calls for, fills it, attaches it to its input, then reads output parameter, input parameter and
// conditions. Null before the attachment means that no link was kept; after it,
// LinkParamStep::Null gives null although the input holds the link. A returned link is already
// attached, so the caller must not delete it.
QBaseLink* MyObxFileReader::CreateLinkItemFromTLink(MyObxFileTables56::TLinkV4* record)
{
    using namespace MyObxFileTables56;
    using namespace ObxReaderLinksDetail;
    if (!record || !record->used)
        return nullptr;
    if (!m_linkLookups)
        buildLinkLookups();
    const LinkLookups& lookups = *m_linkLookups;
    const int inputTable = record->inTable;
    const int inputOffset = qFromLittleEndian(record->inOffset);
    const int outputTable = record->outTable;
    const int outputOffset = qFromLittleEndian(record->outOffset);

    // Exactly one of these three is set when the switch is left, and later steps use that to
    // choose the builder and the attachment.
    QBaseIo* inputIo = nullptr;
    QHorlObj* inputClock = nullptr;
    QPeriodicObj* inputPeriodic = nullptr;
    switch (inputTable) {
    case TableInputs: {
        inputIo = lookups.ioAt(inputOffset);
        if (inputIo)
            break;
        // The index has no I/O at this offset, so the place is tried once more through
        // sysObjectAtZv2Place; if that finds nothing either, the record makes no link.
        MyZvObject* object = sysObjectAtZv2Place(inputTable, inputOffset);
        if (!object)
            return nullptr;
        inputIo = m_linkLookups->asIo.cast(object);
        if (!inputIo) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlinks Input not found or belongs to")
                << "Input not found or belongs to unhandled module" << inputOffset;
            return nullptr;
        }
        break;
    }
    case TableHorloge:
        inputClock = lookups.clocks.value(inputOffset, nullptr);
        if (!inputClock) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlinks [ERROR] horloge not found").noquote()
                << "[ERROR] horloge not found :" << linkReaderHex(inputOffset);
            return nullptr;
        }
        break;
    case TableVariable:
    case TableVariableSysteme: {
        MyZvObject* object = sysObjectAtZv2Place(inputTable, inputOffset);
        if (inputTable == TableVariable)
            inputIo = m_linkLookups->asVariable.cast(object);
        else
            inputIo = m_linkLookups->asVarSys.cast(object);
        if (!inputIo) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlinks [ERROR] input (variable) not").noquote()
                << "[ERROR] input (variable) not found :" << linkReaderHex(inputOffset);
            return nullptr;
        }
        break;
    }
    case TableTextesIO:
        // A text end is turned into the I/O it stands for; inputTable still says text, which later
        // selects createTextLinkFromRecord and the text parameter.
        inputIo = zv2_getIofromStringIooffset(inputOffset);
        if (!inputIo) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlinks [ERROR] QbaseIo for string not").noquote()
                << "[ERROR] QbaseIo for string not found  :" << linkReaderHex(inputOffset);
            return nullptr;
        }
        break;
    case TablePeriodic:
        inputPeriodic = getPeriodicFromZv2Offset(inputOffset);
        if (!inputPeriodic) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlinks [ERROR] Periodic not found").noquote()
                << "[ERROR] Periodic not found :" << linkReaderHex(inputOffset);
            return nullptr;
        }
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlinks Link does not handled input of")
            << "Link does not handled input of type" << inputTable;
        return nullptr;
    }

    // Resolved before a link is built, so an output that is not found returns with nothing to
    // undo.
    LinkRecordOutput out;
    switch (outputTable) {
    case TableInputs:
        out.io = lookups.ioAt(outputOffset);
        if (!out.io)
            out.io = m_linkLookups->asIo.cast(sysObjectAtZv2Place(outputTable, outputOffset));
        if (!out.io) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlinks [ERROR] output not found").noquote()
                << "[ERROR] output not found :" << linkReaderHex(outputOffset);
            return nullptr;
        }
        break;
    case TableMemo:
        out.memo = lookups.memos.value(outputOffset, nullptr);
        if (!out.memo) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlinks [ERROR] output (memo) not found").noquote()
                << "[ERROR] output (memo) not found :" << linkReaderHex(outputOffset);
            return nullptr;
        }
        break;
    case TableAmbiance:
        out.scene = lookups.scenes.value(outputOffset, nullptr);
        if (!out.scene) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlinks [ERROR] output (Scene) not found").noquote()
                << "[ERROR] output (Scene) not found :" << linkReaderHex(outputOffset);
            return nullptr;
        }
        break;
    case TableVariable:
        out.variable = m_linkLookups->asVariable.cast(sysObjectAtZv2Place(outputTable, outputOffset));
        if (!out.variable) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlinks [ERROR] output (variable) not").noquote()
                << "[ERROR] output (variable) not found :" << linkReaderHex(outputOffset);
            return nullptr;
        }
        break;
    case TableVariableSysteme:
        out.varSys = m_linkLookups->asVarSys.cast(sysObjectAtZv2Place(outputTable, outputOffset));
        if (!out.varSys) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlinks [ERROR] output (VarSys) not").noquote()
                << "[ERROR] output (VarSys) not found :" << linkReaderHex(outputOffset);
            return nullptr;
        }
        break;
    case TableTextesIO:
        out.io = zv2_getIofromStringIooffset(outputOffset);
        if (!out.io) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlinks [ERROR] QbaseIo for string not (669)").noquote()
                << "[ERROR] QbaseIo for string not found  :" << linkReaderHex(outputOffset);
            return nullptr;
        }
        break;
    case TableZone: {
        const quint64 usn = m_tables.getUsnFromIoZv2TableOffset(TableZone, quint16(outputOffset));
        if (usn == 0) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderlinks Error : USN not found for ZV2").noquote()
                << "Error : USN not found for ZV2 Offset" << QStringLiteral("%1-%2").arg(outputTable).arg(outputOffset);
            return nullptr;
        }
        // Zones are searched by the low 32 bits of the identity: 0x0000000100000002 asks for 2.
        out.zone = m_project.getZoneFromZvIoAddress(quint32(usn & 0xFFFFFFFFu));
        if (!out.zone) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlinks [ERROR] Zone not found").noquote()
                << "[ERROR] Zone not found  :" << linkReaderHex(outputOffset);
            return nullptr;
        }
        break;
    }
    case QBaseLink::Zv2EndCloudNotif: {
        // Files above version 56 keep only the low bits of the identifier.
        const quint32 id = m_tables.getObxFileVersion() > 56 ? (0x3D000000u | quint32(outputOffset))
                                                              : quint32(outputOffset);
        // Output offset 0x0012 asks for 0x3D000012 in a file of version 57 and for 0x12 in one of
        // version 56.
        out.notification = getNotifById(id);
        if (!out.notification) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlinks [ERROR] notification not found").noquote()
                << "[ERROR] notification not found  :" << linkReaderHex(outputOffset);
            return nullptr;
        }
        break;
    }
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlinks Link does not handled output of")
            << "Link does not handled output of type" << outputTable;
        return nullptr;
    }

    QBaseLink* link = nullptr;
    bool onChange = false;
    // Order matters for the last two branches: a text input also sets inputIo, so its table is
    // tested before the general I/O case. Just that last call can turn onChange true.
    if (inputClock) {
        link = createTimedLinkFromRecord<QHorlObj, QLinkClockIo, QLinkClockOutput>(&m_project, inputClock,
                                                                                   outputTable, out);
    } else if (inputPeriodic) {
        link = createTimedLinkFromRecord<QPeriodicObj, QLinkPeriodIo, QLinkPeriodOutput>(&m_project, inputPeriodic,
                                                                                         outputTable, out);
    } else if (inputTable == TableTextesIO) {
        link = createTextLinkFromRecord(&m_project, inputIo, outputTable, out);
    } else {
        link = createLinkFromIoRecord(&m_project, inputIo, inputTable, outputTable, out, onChange);
    }
    if (!link)
        return nullptr;

    // Filled before it is attached, so the input receives a link that already carries the record's
    // values; the type of action and the command are read from the link further down.
    MyObxFileTablesFiller56::fillObject(*link, *record);
    bool attached = true;
    // An I/O input has two ways to take a link, and onChange, set by createLinkFromIoRecord,
    // chooses between them. The periodic object's branch yields no answer here, so attached stays
    // true there.
    if (inputClock)
        attached = inputClock->addLink(link);
    else if (inputPeriodic)
        inputPeriodic->addLink(link);
    else if (onChange)
        attached = inputIo->addOnChangeLink(link);
    else
        attached = inputIo->addLink(link);
    // A refused link has no holder yet and is freed here. From this point on the input has it, so
    // later exits do not delete it.
    if (!attached) {
        delete link;
        return nullptr;
    }

    // Inputs that do not report the start of a short push fire at its end.
    if (inputTable == TableInputs && link->getTypeAction() == QBaseLink::DEBCOURT) {
        // Null if the input is not a QInputIo; such a link keeps its type of action.
        const QInputIo* push = m_linkLookups->asPush.cast(inputIo);
        if (push && !push->getStartShortPushAllowed()) {
            link->setTypeAction(QBaseLink::FINCOURT);
            const QString name = inputIo->getNameWithAddress(false, true, false);
            m_project.getConversionInfoRef().addError(
                myObxConversionInfo::ErrLink, myObxConversionInfo::LevelWarning,
                tr("Type of push for link on input '%1' has been forced from '%2' to '%3'")
                    .arg(name, tr("Start of short push"), tr("End of short push")),
                QByteArray(reinterpret_cast<const char*>(record), int(sizeof(TLinkV4))),
                static_cast<unsigned long>(link->getExtendedAddr()), false);
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderlinks myLink->getTypeAction() forced").noquote()
                << "myLink->getTypeAction() forced from DEBCOURT to FINCOURT for input" << name;
            setModifiedFlag();
        }
    }

    MyGlobalData& global = m_project.getGlobalData();
    if (inputTable == TableTextesIO) {
        // The parameter is allocated first and then offered; when the link refuses it, it is freed
        // here, otherwise the link keeps it. The same pattern returns for the parameters below.
        // The two ends are tested apart, as both can be texts.
        auto* text = new MyParamLinkText();
        text->setItemText(global.getItemTextFromzv2Offset(inputOffset));
        if (!link->setParamLinkInput(text))
            delete text;
    }
    if (outputTable == TableTextesIO) {
        auto* text = new MyParamLinkText();
        text->setItemText(global.getItemTextFromzv2Offset(outputOffset));
        if (!link->setParamLink(text))
            delete text;
    }

    // Output side.
    const int paramTable = record->outParamTable;
    const int paramOffset = qFromLittleEndian<quint16>(record->outParamOffset);
    const auto command = link->getAction();
    bool paramRead = true;
    // A missing record drops only the parameter: the link keeps its input
    // side and its conditions.
    const auto dropParam = [&](const char* what) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderlinks ZV2 struct not found").noquote()
            << what << "ZV2 struct not found" << paramTable << paramOffset;
        paramRead = false;
        const QString name = inputIo       ? inputIo->getNameWithAddress(false, true, false)
                             : inputClock  ? inputClock->getName()
                             : inputPeriodic ? inputPeriodic->getName()
                                             : QString();
        m_project.getConversionInfoRef().addError(
            myObxConversionInfo::ErrLink, myObxConversionInfo::LevelWarning,
            tr("The parameter of a link of '%1' (table %2, offset %3) is missing; the link is kept without it.")
                .arg(name)
                .arg(paramTable)
                .arg(paramOffset),
            QByteArray(reinterpret_cast<const char*>(record), int(sizeof(TLinkV4))),
            static_cast<unsigned long>(link->getExtendedAddr()), false);
    };
    LinkParamStep step = LinkParamStep::Go;
    ZvTable56 knownTable = ZvTable56(0);
    switch (paramTable) {
    case 0: {
        // With table 0 there is no parameter record: the offset field holds the value itself, in
        // its first byte for the temperature commands.
        const quint8 byte = record->outParamOffset[0];
        // Cast only for the commands that use it: most links are not temperature links.
        const auto temperatureLink = [link] { return dynamic_cast<MyBaseLinkTemperature*>(link); };
        if (command == QBaseLinkDefs::CMDSETMODETEMP) {
            auto mode = MyZvEnum::ModeTemperature(byte);
            // Modes 1, 2, 5 and 6 are accepted; 0, 3, 4 or a byte from 7 on becomes ModeAuto with
            // a warning. The check comes before the cast, so the warning appears even for a link
            // that is no temperature link.
            if (byte != 1 && byte != 2 && byte != 5 && byte != 6) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderlinks unexpected mode temperature in")
                    << "unexpected mode temperature in link reset in mode auto";
                mode = MyZvEnum::ModeAuto;
            }
            if (MyBaseLinkTemperature* temperature = temperatureLink())
                temperature->setModeTemperature(mode);
        } else if (command == QBaseLinkDefs::CMDSETMODEREGUL) {
            auto mode = MyZvEnum::ModeRegulation(byte);
            // Accepted are 0 to 3 and 5 to 7; 4 and bytes from 8 on become ModeHeat.
            if (byte > 7 || byte == 4) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderlinks unexpected mode regulation in")
                    << "unexpected mode regulation in link reset in mode heat";
                mode = MyZvEnum::ModeHeat;
            }
            if (MyBaseLinkTemperature* temperature = temperatureLink())
                temperature->setModeRegulation(mode);
        } else if (link->getTypeOfLink() == QBaseLink::TL_TEMPERATURE
                   && (command == QBaseLinkDefs::CMDINC || command == QBaseLinkDefs::CMDDEC) && temperatureLink()) {
            // Increase and decrease on a temperature link take the byte as a mask. The cast stands
            // last in the condition, so it is tried for few links.
            temperatureLink()->setRegulMask(MyBaseLinkTemperature::RegulMask(int(byte)));
        } else {
            MyObxFileTablesFiller56::fillObject(*link, record->outParamOffset);
        }
        break;
    }
    case TableParametre8:
        if (command == QBaseLinkDefs::CMDSETCOLOR) {
            const QByteArray bytes = MyParamDataRecord::recordAt(m_tables, quint8(paramTable), quint16(paramOffset));
            auto* color = new QParamLinkXpolu();
            // The colour is freed before dropParam, and the break leaves step at Go: the link
            // loses its colour but still gets its input data and conditions.
            if (bytes.isEmpty() || !MyParamDataRecord::decodeLinkColor(bytes, *color)) {
                delete color;
                dropParam("Colour:");
                break;
            }
            if (!link->setParamLink(color))
                delete color;
        } else if (command == QBaseLinkDefs::CMDSETORDER) {
            // A set point needs a temperature link. On Stop the link is returned at once, without
            // input data and conditions.
            auto* temperature = dynamic_cast<MyBaseLinkTemperature*>(link);
            if (!temperature) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderlinks Link is not a")
                    << "Link is not a MyBaseLinkTemperature";
                step = LinkParamStep::Stop;
                break;
            }
            // The record is decoded into the parameter the link already has, so nothing is
            // allocated or handed over here; a link that came without one stops.
            auto* order = dynamic_cast<QParamLinkSetOrder*>(link->getParamLink());
            if (!order) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderlinks Parma link is not a")
                    << "Parma link is not a QParamLinkSetOrder";
                step = LinkParamStep::Stop;
                break;
            }
            const QByteArray bytes = MyParamDataRecord::recordAt(m_tables, quint8(paramTable), quint16(paramOffset));
            if (bytes.isEmpty() || !MyParamDataRecord::decodeSetOrder(bytes, *order)) {
                dropParam("Set point:");
                break;
            }
            // Just the two low bits of the mask are kept: 0x07 gives 0x03.
            temperature->setRegulMask(MyBaseLinkTemperature::RegulMask(int(order->getModeRegulMask()) & 0x03));
        } else {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderlinks PARAM8 for cmd").noquote()
                << "PARAM8 for cmd" << linkCommandName(int(command)) << "not handled";
            paramRead = false;
        }
        break;
    case TableParametre16: {
        // Another command with this table ends the build at Stop, whereas an unhandled command
        // with TableParametre8 goes on to input data and conditions.
        if (command != QBaseLinkDefs::CMDSTARTCAMERA) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderlinks PARAM16 for cmd").noquote()
                << "PARAM16 for cmd" << linkCommandName(int(command)) << "not handled";
            step = LinkParamStep::Stop;
            break;
        }
        const QByteArray bytes = MyParamDataRecord::recordAt(m_tables, quint8(paramTable), quint16(paramOffset));
        if (bytes.isEmpty()) {
            dropParam("Camera:");
            break;
        }
        // The record names the camera by table and offset. TableCameraList leads straight to the
        // camera; another table leads to an object that must be a QCamIo, which gives its camera.
        quint8 cameraTable = 0;
        quint16 cameraOffset = 0;
        if (!MyParamDataRecord::decodeLinkCamera(bytes, cameraTable, cameraOffset)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderlinks Unexpected TABLE to get")
                << "Unexpected TABLE to get SDataLinkCamera";
            step = LinkParamStep::Stop;
            break;
        }
        QCameraObj* camera = nullptr;
        if (cameraTable == TableCameraList) {
            camera = getCameraFromZv2Offset(cameraOffset);
        } else {
            MyZvObject* object = sysObjectAtZv2Place(cameraTable, cameraOffset);
            if (!object) {
                dropParam("Camera:");
                break;
            }
            auto* cameraIo = dynamic_cast<QCamIo*>(object);
            if (!cameraIo) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderlinks SDataLinkCamera : Associated")
                    << "SDataLinkCamera : Associated MODIO is not a QCamIo";
                dropParam("Camera:");
                break;
            }
            camera = cameraIo->getCamObject();
        }
        auto* param = new QParamLinkCamera();
        param->setCamera(camera);
        if (!link->setParamLink(param))
            delete param;
        break;
    }
    case TableStation: {
        // constFind rather than value(), which would hand out a default station for an unknown
        // offset and hide that it is missing.
        const auto station = lookups.stations.constFind(paramOffset);
        if (station == lookups.stations.cend()) {
            dropParam("Station:");
            break;
        }
        auto* param = new QParamLinkStation();
        param->setStation(station.value());
        if (!link->setParamLink(param))
            delete param;
        break;
    }
    case TableCodeIr: {
        auto* param = new QParamLinkIr();
        // An offset without a code gives the id -1; the link stays and its other data is still
        // read.
        param->setLinkIdCode(lookups.irCodeIds.value(paramOffset, -1));
        if (!link->setParamLink(param))
            delete param;
        break;
    }
    case TableParamLinkDmx: {
        const QByteArray bytes = MyParamDataRecord::recordAt(m_tables, quint8(paramTable), quint16(paramOffset));
        auto* param = new QParamLinkDmx();
        if (bytes.isEmpty() || !MyParamDataRecord::decodeLinkDmx(bytes, *param)) {
            delete param;
            dropParam("DMX:");
            break;
        }
        if (!link->setParamLink(param))
            delete param;
        break;
    }
    default:
        // Tables without a case end up here. The number is checked before the lookup because
        // getItemInObx is given a ZvTable56, which validateTableNumber puts in knownTable. An
        // unknown number gives Null, a known table without the record gives Stop; a record that
        // exists is not read, and the build goes on.
        if (!qZV2_TableManager::validateTableNumber(quint8(paramTable), knownTable)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderlinks Unable to convert Data[0] to").noquote()
                << "Unable to convert Data[0] to Table enum " << paramTable;
            step = LinkParamStep::Null;
        } else if (!m_tables.getItemInObx(knownTable, quint16(paramOffset))) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderlinks Error parametrer for link not")
                << "Error parametrer for link not found in obx";
            step = LinkParamStep::Stop;
        }
        break;
    }
    if (step == LinkParamStep::Null)
        return nullptr;
    if (step == LinkParamStep::Stop)
        return link;

    HandleInputDataLink(link, record);

    if (link->getParamLink()) {
        // The parameter's place is noted under the link's address. 0xFFFF marks one without a
        // record to point at: table 0 carries its value in the link record, and a dropped
        // parameter was not read. A parameter read at offset 12 is noted as 12.
        const quint16 place = (paramTable == 0 || !paramRead) ? quint16(0xFFFF) : quint16(paramOffset);
        m_tables.setParamZv2TableOffsetForUsn(static_cast<unsigned long>(link->getExtendedAddr()),
                                              qMakePair(quint8(paramTable), place));
    }
    // Last step: links that left with Stop or Null have no conditions added.
    addConditionToLink(*link, *record);
    return link;
}

// Reads the input side of a link: a pair of values or a parameter record, chosen by inParamTable.
// Trouble with a record is logged and leaves the link without that parameter; the method answers
// nothing, so the build goes on with the conditions regardless.
void MyObxFileReader::HandleInputDataLink(QBaseLink* link, MyObxFileTables56::TLinkV4* record)
{
    using namespace MyObxFileTables56;
    if (!link || !record)
        return;
    const int table = record->inParamTable;
    const quint16 offset = qFromLittleEndian<quint16>(record->inParamOffset);
    // Only the parameter records ask for the input's type.
    const auto inputTypeOf = [link] {
        const QBaseIo* input = link->getInput();
        return input ? int(input->getQBaseIoType()) : -1;
    };
    switch (table) {
    case 0:
        // Table 0 means that the two bytes are the values themselves, taken as signed: 0xFF gives
        // -1.
        link->setInputValue1(qint8(record->inParamOffset[0]));
        link->setInputValue2(qint8(record->inParamOffset[1]));
        break;
    case TableParametre16: {
        const int inputType = inputTypeOf();
        if (inputType != QBaseIoDefs::TypeLuxIo && inputType != QBaseIoDefs::TypeHumidityIo
            && inputType != QBaseIoDefs::TypePressureIo && inputType != QBaseIoDefs::TypeCo2Io
            && inputType != QBaseIoDefs::TypeWindIo)
            break;
        const QByteArray bytes = MyParamDataRecord::recordAt(m_tables, quint8(table), offset);
        auto* param = new MyParamLinkEnv();
        // An empty record is caught before decoding; both failures end with the parameter freed
        // and the link without it.
        if (bytes.isEmpty() || !MyParamDataRecord::decodeLinkEnv(bytes, *param)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderlinks ZV2 struct not found (978)")
                << "ZV2 struct not found" << table << offset;
            delete param;
            break;
        }
        if (!link->setParamLinkInput(param))
            delete param;
        break;
    }
    case TableParametre127: {
        if (inputTypeOf() != QBaseIoDefs::TypeAccessCtrlIo) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderlinks PARAM127 for input cmd").noquote()
                << "PARAM127 for input cmd" << ObxReaderLinksDetail::linkCommandName(int(link->getAction()))
                << "not handled";
            break;
        }
        const QByteArray bytes = MyParamDataRecord::recordAt(m_tables, quint8(table), offset);
        // Byte 4 is read below as the length, so at least five bytes are needed.
        if (bytes.size() < 5) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderlinks ZV2 struct not found (994)")
                << "ZV2 struct not found" << table << offset;
            break;
        }
        // The card's identifier itself is never logged.
        if (quint8(bytes.at(4)) > MyParamDataRecord::AccessCardMax) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderlinks Length bigger than size of array")
                << "Length bigger than size of array";
            break;
        }
        auto* param = new MyParamLinkAccessCtrl();
        // Decoding comes first, so the link is offered a complete parameter; if either step fails
        // it is freed, otherwise the link keeps it.
        if (!MyParamDataRecord::decodeLinkAccessCard(bytes, *param) || !link->setParamLinkInput(param))
            delete param;
        break;
    }
    case TableFunctions: {
        if (!m_linkLookups)
            buildLinkLookups();
        // The id is split over the two values, low byte first: 0x0123 gives 0x23 and 0x01. An
        // unknown function has the id -1, which puts -1 in both.
        const int id = m_linkLookups->functionIds.value(offset, -1);
        link->setInputValue1(qint8(id & 0xFF));
        link->setInputValue2(qint8((id >> 8) & 0xFF));
        break;
    }
    default:
        break;
    }
}
