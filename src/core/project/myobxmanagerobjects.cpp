// Project-level objects, meta types and the status dispatch of MyObxManager.

#include "core/foundation/mylogrepeats.h"
#include "core/project/myobxmanager.h"

#include "core/audio/mystationclass.h"
#include "core/doorstation/mydoorbirditem.h"
#include "core/doorstation/mydoorstationitemforobx.h"
#include "core/io/myabstractobject.h"
#include "core/io/myaccessctrlio.h"
#include "core/io/myrgbwio.h"
#include "core/io/myzvioobject.h"
#include "core/io/qbaseio.h"
#include "core/io/qtempio.h"
#include "core/links/qbaselink.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/myhorlastroobj.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qsun.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qzoneobj.h"
#include "core/obx/myparamngforobx.h"
#include "core/obx/myparamngioobx.h"
#include "core/obx/myparamngmoduleobx.h"
#include "core/obx/myupok01associatemodulelistobx.h"
#include "core/params/myaceitem.h"
#include "core/params/mycardaccessitem.h"
#include "core/params/myparamdoorstation.h"
#include "core/params/myparamperiodicreset.h"
#include "core/params/myparamvoicecontrol.h"
#include "core/params/myparamxolm0xobx.h"
#include "core/params/myparamxolmng.h"
#include "core/status/mydmxchanneldata.h"
#include "core/status/myeventlogitem.h"
#include "core/tempprofiles/mytempplageitem.h"
#include "core/tempprofiles/mytempprofileitem.h"

#include <QDebug>

#include <algorithm>
#include <utility>

namespace ObxManagerObjectsDetail {

// The serial part of an identity's absolute address, all ones when unset.
constexpr quint32 UnsetSerial = 0xFFFFFF;

// Masks an address down to its low 24 bits, the offset part; the byte above holds the module type,
// as setDayNightVarSys packs it. For example 0x05000009 masks to 9.
constexpr quint32 OffsetMask = 0x00FFFFFF;
// Matched against zv2_getOffset of the system variables; it is not a position in m_variablesSys.
constexpr int DayNightOffset = 9;

// A plain clock fires every day with no astronomical offset and no date filter.
bool isPlainAstroClock(const MyHorlAstroObj* clock)
{
    // All five tests must hold. A clock with an offset of 15 and empty masks is already not plain,
    // so createSystemClocks neither keeps it as a system clock nor promotes it.
    return clock->getOffset() == 0 && clock->getMaskDay() == 0 && clock->getMaskMonth() == 0
           && clock->getMaskYear() == 0 && clock->getWeekDay() == QHorlObj::WeekDayAllDays;
}

} // namespace ObxManagerObjectsDetail

// ---- Creation --------------------------------------------------------------------

QMemoObj* MyObxManager::createNewMemo(QMemoObj::EnumMemoType type)
{
    auto* memo = new QMemoObj(type);
    // The caller gets the same object the list holds, not a copy, so later edits through the
    // pointer reach the project.
    m_memos.append(memo);
    setModified(true);
    return memo;
}

QZoneObj* MyObxManager::createNewZone()
{
    auto* zone = new QZoneObj(m_paramGlobal.getNextUniqueSerial());
    // The key has to be the address the zone itself reports, because getZoneFromZvIoAddress looks
    // zones up by that full value.
    m_zones.insert(zone->getAbsAddr(), zone);
    setModified(true);
    return zone;
}

// Draws a fresh serial for a brand new notification. An object that already carries an identity
// goes through addCloudNotif instead, which reserves the serial it has.
MyCloudNotificationObj* MyObxManager::createNewCloudNotification()
{
    auto* notification = new MyCloudNotificationObj(~quint64(0), m_paramGlobal.getNextUniqueSerial());
    m_cloudNotifs.append(notification);
    setModified(true);
    return notification;
}

// Takes in a notification built elsewhere. Null is ignored, and unlike createNewCloudNotification
// this leaves the modified flag alone.
void MyObxManager::addCloudNotif(MyCloudNotificationObj* notification)
{
    if (!notification)
        return;
    // Reports the serial as taken to m_paramGlobal, the same source that createNewZone and
    // createNewCloudNotification draw their serials from.
    reserveSerialOf(*notification);
    m_cloudNotifs.append(notification);
}

void MyObxManager::reserveSerialOf(const MyZvIoObject& object)
{
    // UnsetSerial doubles as the mask here, since it is all ones over 24 bits. An address of
    // 0x2A000007 gives serial 7, which is reserved; one ending in FFFFFF counts as unset and
    // reserves nothing.
    const quint32 serial = object.getAbsAddr() & ObxManagerObjectsDetail::UnsetSerial;
    if (serial != ObxManagerObjectsDetail::UnsetSerial)
        m_paramGlobal.reserveUniqueSerial(serial);
}

// The first card stored under a key wins: for a key already present the new card is dropped and
// the project is not marked modified. A null card is accepted and stored; only the serial step is
// skipped for it.
void MyObxManager::addCardAccessItem(const QByteArray& key, QSharedPointer<MyCardAccessItem> card)
{
    if (m_cardAccessItems.contains(key))
        return;
    if (card)
        reserveSerialOf(*card);
    m_cardAccessItems.insert(key, card);
    setModified(true);
}

// Does nothing while an access input still names the card. No result is returned, so a caller that
// must know the outcome has to ask isCardAccesItemUsed itself.
void MyObxManager::deleteCardAccessItem(const QByteArray& key)
{
    // A null input asks for the search over all modules.
    if (isCardAccesItemUsed(key, nullptr))
        return;
    m_cardAccessItems.remove(key);
}

// Works in two modes. With an input given, only the links of that input are checked and its type
// is not tested; with null, the access control inputs of every module are scanned.
bool MyObxManager::isCardAccesItemUsed(const QByteArray& key, const MyAccessCtrlIo* io) const
{
    const auto linkNamesCard = [&key](const QBaseIo* input) {
        for (const QBaseLink* link : input->getLinksConst()) {
            // A null link is treated like a link without a card. Such links are skipped before the
            // comparison, so they cannot match any key.
            const QByteArray uuid = link ? link->getAccessCardUuid() : QByteArray();
            if (!uuid.isEmpty() && uuid == key)
                return true;
        }
        return false;
    };
    if (io)
        return linkNamesCard(io);
    for (const QBaseModule* module : m_modules) {
        const int count = module->getNumberOfIo();
        for (int index = 0; index < count; ++index) {
            const QBaseIo* input = module->getIo(index);
            // Slots can be null, so the pointer is tested first. Links on inputs of another type
            // are not looked at.
            if (input && input->getQBaseIoType() == QBaseIoDefs::TypeAccessCtrlIo && linkNamesCard(input))
                return true;
        }
    }
    return false;
}

// ---- System clocks -----------------------------------------------------------------

QList<MyHorlAstroObj*> MyObxManager::searchAstroClock() const
{
    QList<MyHorlAstroObj*> result;
    for (QHorlObj* clock : m_clocks) {
        // The type is filtered first and the cast then confirms the class, so the result holds
        // only clocks that are both. The pointers are still those of m_clocks, in list order.
        if (clock->getType() != MyZvEnum::ClockSunset && clock->getType() != MyZvEnum::ClockSunrise)
            continue;
        if (auto* astro = dynamic_cast<MyHorlAstroObj*>(clock))
            result.append(astro);
    }
    return result;
}

// Reads the city and time zone at the moment of the call, which is why createSystemClocks refuses
// to run before a city is set. The modified flag is not touched; the change is reported through
// the return value of createSystemClocks.
MyHorlAstroObj* MyObxManager::appendSystemClock(MyZvEnum::ClockType type)
{
    auto* clock = new MyHorlAstroObj(type, m_paramGlobal.getCity().cityName, m_paramGlobal.getTimeZone(), true);
    // Offsets are gathered from all clocks, not just the astronomical ones, because
    // getHorlogeFromZv2Offset searches the whole list and stops at the first match.
    QSet<int> taken;
    for (const QHorlObj* other : qAsConst(m_clocks))
        taken.insert(other->zv2_getOffset());
    // Picks the smallest free offset from 1 upwards. With 1, 2 and 4 taken the new clock gets 3.
    int offset = 1;
    while (taken.contains(offset))
        ++offset;
    clock->zv2_setOffset(offset);
    m_clocks.append(clock);
    return clock;
}

// Makes sure there is one plain system clock or more for sunset and for sunrise. True means the
// clocks were changed; false means either that nothing was needed or that no city is set yet.
bool MyObxManager::createSystemClocks(bool force)
{
    if (m_paramGlobal.getCity().cityName.isEmpty()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanagerobjects Param global not initialized yet")
            << "Param global not initialized yet abort creating clock";
        return false;
    }
    // Forcing skips the search and appends both clocks whatever the list already holds, so two
    // forced calls add four clocks.
    if (force) {
        appendSystemClock(MyZvEnum::ClockSunset);
        appendSystemClock(MyZvEnum::ClockSunrise);
        return true;
    }

    bool changed = false;
    // State for one kind of clock. The field found says that a plain clock is settled on;
    // candidate is set only while that clock is an ordinary one that still needs promoting, so a
    // candidate implies found.
    struct KindWalk {
        bool found = false;
        MyHorlAstroObj* candidate = nullptr;
    };
    KindWalk sunset;
    KindWalk sunrise;
    // Example: an ordinary plain sunset clock followed by a plain system one first becomes the
    // candidate, then the system clock clears it and nothing is promoted. Without the system
    // clock, the ordinary one is promoted below and no sunset clock is appended.
    for (MyHorlAstroObj* clock : searchAstroClock()) {
        KindWalk& walk = clock->getType() == MyZvEnum::ClockSunset ? sunset : sunrise;
        const bool plain = ObxManagerObjectsDetail::isPlainAstroClock(clock);
        if (clock->isSystem()) {
            if (plain) {
                // A plain system clock wins wherever it stands in the list, so a candidate noted
                // earlier is dropped.
                walk.found = true;
                walk.candidate = nullptr;
            } else {
                // A system clock with an offset or a date filter stays in the list as an ordinary
                // clock. It does not set found, so another plain clock is promoted or a new one is
                // appended.
                clock->setSystem(false);
                changed = true;
            }
        } else if (!walk.found && plain) {
            // The first ordinary plain clock is kept; later ones are passed over because found is
            // already set.
            walk.candidate = clock;
            walk.found = true;
        }
    }
    // Promotion waits for the end of the walk, because a system clock later in the list can still
    // cancel the candidate.
    for (KindWalk* walk : {&sunset, &sunrise}) {
        if (walk->candidate) {
            walk->candidate->setSystem(true);
            changed = true;
        }
    }
    // A promoted clock also counts as found, so a new one is appended only when no plain clock of
    // this kind exists.
    if (!sunset.found) {
        appendSystemClock(MyZvEnum::ClockSunset);
        changed = true;
    }
    if (!sunrise.found) {
        appendSystemClock(MyZvEnum::ClockSunrise);
        changed = true;
    }
    return changed;
}

// ---- Default touch-screen layouts ----------------------------------------------------

void MyObxManager::createDefaultTftLayout()
{
    // Rebuilds the layout from nothing. Rooms and floors go in before the items, which are filed
    // by room id.
    m_houseLayout.clearAbstractList();
    m_houseLayout.addRoomFloorInAbstractList();
    for (const QBaseModule* module : qAsConst(m_modules)) {
        const int count = module->getNumberOfIo();
        for (int index = 0; index < count; ++index) {
            QBaseIo* io = module->getIo(index);
            // Only module I/Os are also asked isEnableForScreen; the variables, system variables
            // and memos below are filtered by the hidden flag alone.
            if (io && !io->isHiddenScreen() && io->isEnableForScreen())
                m_houseLayout.addIteminList(io, io->getRoomId());
        }
    }
    for (QVarObj* variable : qAsConst(m_variables)) {
        if (!variable->isHiddenScreen())
            m_houseLayout.addIteminList(variable, variable->getRoomId());
    }
    for (QVarSysObj* varSys : qAsConst(m_variablesSys)) {
        if (!varSys->isHiddenScreen())
            m_houseLayout.addIteminList(varSys, varSys->getRoomId());
    }
    for (QMemoObj* memo : qAsConst(m_memos)) {
        if (!memo->isHiddenScreen())
            m_houseLayout.addIteminList(memo, memo->getRoomId());
    }

    // This list owns its MyAbstractObject wrappers, so clearing alone would leak them. Pointers
    // taken from the old list are invalid after this.
    qDeleteAll(m_defaultTempLayout);
    m_defaultTempLayout.clear();
    for (const QBaseModule* module : qAsConst(m_modules)) {
        const int count = module->getNumberOfIo();
        for (int index = 0; index < count; ++index) {
            QBaseIo* io = module->getIo(index);
            // There is no isEnableForScreen test here, so a sensor can appear in this list and
            // still be absent from the house layout.
            if (io && !io->isHiddenScreen() && io->getQBaseIoType() == QBaseIoDefs::TypeTempIo)
                m_defaultTempLayout.append(new MyAbstractObject(io));
        }
    }
    // Going through zonesByAddress gives the zones the same order on every rebuild.
    for (QZoneObj* zone : zonesByAddress()) {
        if (!zone->isHiddenScreen())
            m_defaultTempLayout.append(new MyAbstractObject(zone));
    }

    // Unlike the temperature list, this one holds the clocks themselves. They still belong to
    // m_clocks, so the list is cleared without deleting anything.
    m_defaultClockLayout.clear();
    for (QHorlObj* clock : qAsConst(m_clocks)) {
        if (!clock->isHiddenScreen())
            m_defaultClockLayout.append(clock);
    }
}

// ---- Lookups -----------------------------------------------------------------------

QVarObj* MyObxManager::getVariable(quint32 address) const
{
    // The masked offset is used as a list position, unlike in getVariableFromZv2Offset. With three
    // variables, offset 2 gives the last one and offset 3 gives null.
    const quint32 index = address & ObxManagerObjectsDetail::OffsetMask;
    return index < quint32(m_variables.size()) ? m_variables.at(int(index)) : nullptr;
}

QVarSysObj* MyObxManager::getVariableSys(quint32 address) const
{
    // Also positional. The top byte is dropped unread, so the address is not checked to be that of
    // a system variable.
    const quint32 index = address & ObxManagerObjectsDetail::OffsetMask;
    return index < quint32(m_variablesSys.size()) ? m_variablesSys.at(int(index)) : nullptr;
}

QVarObj* MyObxManager::getVariableFromZv2Offset(quint32 address) const
{
    // The masked value is at most 0xFFFFFF, so the conversion to int cannot overflow. If two
    // variables shared an offset, the first in the list would be returned.
    const int offset = int(address & ObxManagerObjectsDetail::OffsetMask);
    for (QVarObj* variable : m_variables) {
        if (variable->zv2_getOffset() == offset)
            return variable;
    }
    return nullptr;
}

QVarSysObj* MyObxManager::getVariableSysFromZv2Offset(quint32 address) const
{
    // Both the status dispatch and setDayNightVarSys find their system variable through this
    // lookup.
    const int offset = int(address & ObxManagerObjectsDetail::OffsetMask);
    for (QVarSysObj* varSys : m_variablesSys) {
        if (varSys->zv2_getOffset() == offset)
            return varSys;
    }
    return nullptr;
}

QVarSysObj* MyObxManager::getVariableSysFromType(const QVarSysObj::EnumVarSys& kind) const
{
    for (QVarSysObj* varSys : m_variablesSys) {
        if (varSys->getVarSysType() == kind)
            return varSys;
    }
    return nullptr;
}

// Takes a bare offset instead of an address, so nothing is masked and offsets above 65535 cannot
// be asked for.
QVarObj* MyObxManager::GetVariableFromOffset(quint16 offset) const
{
    for (QVarObj* variable : m_variables) {
        if (variable->zv2_getOffset() == int(offset))
            return variable;
    }
    return nullptr;
}

QHorlObj* MyObxManager::getHorlogeFromZv2Offset(int offset) const
{
    for (QHorlObj* clock : m_clocks) {
        if (clock->zv2_getOffset() == offset)
            return clock;
    }
    return nullptr;
}

// Compares the whole address, top byte included, whereas the variable lookups mask it. Clock
// statuses are resolved this way.
QHorlObj* MyObxManager::getClockFromAddress(quint32 address) const
{
    for (QHorlObj* clock : m_clocks) {
        if (clock->getAbsoluteAdr() == address)
            return clock;
    }
    return nullptr;
}

QMemoObj* MyObxManager::getMemo(int index) const
{
    // QList::at requires a valid index, so negative and too large values are turned into null
    // first.
    return index >= 0 && index < m_memos.size() ? m_memos.at(index) : nullptr;
}

QMemoObj* MyObxManager::getMemoFromAddress(quint32 address) const
{
    for (QMemoObj* memo : m_memos) {
        if (memo->getAbsoluteAdr() == address)
            return memo;
    }
    return nullptr;
}

QMemoObj* MyObxManager::getMemoFromZv2Offset(int offset) const
{
    for (QMemoObj* memo : m_memos) {
        if (memo->zv2_getOffset() == offset)
            return memo;
    }
    return nullptr;
}

QAmbScene* MyObxManager::getAmbianceSceneFromAddress(quint32 address) const
{
    // Scenes have no list of their own here; they are reached through their groups, and an entry
    // of a group may be null.
    for (const QAmbGroupObj* group : m_ambGroups) {
        for (QAmbScene* scene : group->getAmbianceListItems()) {
            if (scene && scene->getAbsoluteAdr() == address)
                return scene;
        }
    }
    return nullptr;
}

QAmbScene* MyObxManager::getAmbianceSceneFromZv2Offset(int offset) const
{
    for (const QAmbGroupObj* group : m_ambGroups) {
        for (QAmbScene* scene : group->getAmbianceListItems()) {
            if (scene && scene->zv2_getOffset() == offset)
                return scene;
        }
    }
    return nullptr;
}

QList<QZoneObj*> MyObxManager::zonesByAddress() const
{
    // The table has no useful order of its own, so the keys, which are the zone addresses, are
    // sorted to give a repeatable list.
    QList<unsigned int> keys = m_zones.keys();
    std::sort(keys.begin(), keys.end());
    QList<QZoneObj*> zones;
    zones.reserve(keys.size());
    for (unsigned int key : qAsConst(keys))
        zones.append(m_zones.value(key));
    return zones;
}

QZoneObj* MyObxManager::getZoneFromZvIoAddress(quint32 address) const
{
    // The key is the full address; passing only the 24-bit offset would find nothing unless the
    // top byte is zero.
    return m_zones.value(address, nullptr);
}

// The object is a pointer carried as an integer, and kind alone tells its class. Nothing verifies
// the pairing, and the cast adjusts nothing, so the integer must come from a pointer to exactly
// the class named in the branch. Zero or an unlisted kind gives -1.
int MyObxManager::getItemZv2OffsetFromObj(int kind, qint64 object) const
{
    if (object == 0)
        return -1;
    switch (kind) {
    case 2:
    case 20:
        return reinterpret_cast<const QBaseIo*>(object)->zv2_getOffset();
    case 9:
        return reinterpret_cast<const QMemoObj*>(object)->zv2_getOffset();
    case 11:
        return reinterpret_cast<const QAmbScene*>(object)->zv2_getOffset();
    default:
        return -1;
    }
}

// ---- Meta types -----------------------------------------------------------------------

void MyObxManager::registerMetaType()
{
    // Qt needs a type registered before it can be created by name or travel through a queued
    // signal, so this has to run ahead of such use. Most classes register themselves;
    // MyBaseVokenModule and the two QMemoObj option types are registered directly.
    QBaseModule::registerMetaType();
    MyMetaType::registerType<MyBaseVokenModule, MyMetaType::Pointer>("MyBaseVokenModule");
    MyAceItem::registerMetaType();
    MyCardAccessItem::registerMetaType();
    MyTempPlageItem::registerMetaType();
    MyTempProfileItem::registerMetaType();
    MyDmxChannelData::registerMetaType();
    MyZvIoObject::registerMetaType();
    QBaseLink::registerMetaType();
    MyRgbwIo::registerMetaType();
    MyDoorBirdItem::registerMetaType();
    MyDoorStationItemForObx::registerMetaType();
    MyParamXolm0xObx::registerMetaType();
    MyStationClass::registerMetaType();
    MyWebradioItem::registerMetaType();
    QTempIo::registerMetaType();
    MyParamXolmNg::registerMetaType();
    MyParamDoorStation::registerMetaType();
    MyCloudNotificationObj::registerMetaType();
    MyParamVoiceControl::registerMetaType();
    MyParamPeriodicReset::registerMetaType();
    MyEventLogItem::registerMetaType();
    MyZvObject::registerMetaType();
    MyParamNgForObx::registerMetaType();
    MyParamNgIoObx::registerMetaType();
    MyParamNgModuleObx::registerMetaType();
    MyUpok01AssociateModuleListObx::registerMetaType();
    MyZvEnum::registerMetaTypes();
    MyMetaType::registerType<QMemoObj::MemoOption, MyMetaType::ValueForms>("QMemoObj::MemoOption");
    MyMetaType::registerType<QMemoObj::MemoOptions, MyMetaType::ValueForms>("QMemoObj::MemoOptions");
}

// ---- Status dispatch -------------------------------------------------------------------

void MyObxManager::cb_moduleStatusUpDate(MyStatusData status, bool ignoreLedFollower)
{
    // Read before the switch because the branches move the status away.
    const quint32 address = status.getAdrAbsolue();
    // Every branch that reaches the end of the switch fills this and the others return, so the
    // dereferences after the switch never meet a null pointer.
    QSharedPointer<MyStatusData> result;
    bool sensorChanged = false;

    switch (status.getType()) {
    // Scene statuses are dropped: nothing is updated and no signal goes out.
    case QBaseIoDefs::TypeSceneObj:
        return;
    case QBaseIoDefs::TypeTempProfile:
        // Profiles take their own path, which compares, stores and emits by itself, so the common
        // signals below are skipped.
        dispatchTempProfile(status, ignoreLedFollower);
        return;
    case QBaseIoDefs::TypeVarObj: {
        QVarObj* variable = getVariableFromZv2Offset(address);
        if (!variable)
            return;
        // What gets published is the answer of updateStatus, not the incoming status. An empty
        // answer means no signal.
        result = QSharedPointer<MyStatusData>::create(variable->updateStatus(std::move(status)));
        break;
    }
    case QBaseIoDefs::TypeVarSysObj: {
        QVarSysObj* varSys = getVariableSysFromZv2Offset(address);
        if (!varSys)
            return;
        result = QSharedPointer<MyStatusData>::create(varSys->updateStatus(std::move(status)));
        break;
    }
    case QBaseIoDefs::TypeHorlObj: {
        QHorlObj* clock = getClockFromAddress(address);
        if (!clock)
            return;
        result = QSharedPointer<MyStatusData>::create(clock->updateStatus(std::move(status)));
        break;
    }
    default: {
        QBaseModule* module = getModuleFromAddress(address);
        if (!module)
            return;
        // Copied first, since the next line moves the status away and the type is still needed
        // afterwards.
        const QBaseIoDefs::TypeIo type = status.getType();
        result = QSharedPointer<MyStatusData>::create(module->updateStatus(std::move(status)));
        if (type == QBaseIoDefs::TypeTempIo) {
            sensorChanged = !result->getIoStatusList().isEmpty();
        } else if (type == QBaseIoDefs::TypeUnknown) {
            // A status of unknown type can mix I/Os, so each index is resolved in the module. With
            // entries for I/Os 0 and 3 where only 3 is a temperature sensor, the sensor signal is
            // raised once.
            for (const auto& pair : result->getIoStatusList()) {
                const QBaseIo* io = module->getIo(pair.first);
                if (io && io->getQBaseIoType() == QBaseIoDefs::TypeTempIo) {
                    sensorChanged = true;
                    break;
                }
            }
        }
        break;
    }
    }

    // Sensor listeners are told before general ones, and both signals carry the same shared
    // status.
    if (sensorChanged)
        emit sensorIoStatusChanged(result);
    if (!result->getIoStatusList().isEmpty())
        emit moduleStatusChanged(result, ignoreLedFollower);
}

void MyObxManager::dispatchTempProfile(const MyStatusData& status, bool ignoreLedFollower)
{
    const int id = int(status.getAdrAbsolue() & ObxManagerObjectsDetail::OffsetMask);
    // This pointer type does not detach on write, so the assignment further down changes the very
    // instance handed out here.
    QExplicitlySharedDataPointer<MyTempProfileItem> stored = m_globalData.getProfilePtr(id);
    if (!stored || status.getIoStatusList().isEmpty())
        return;
    const QVariant& value = status.getIoStatusList().first().second;
    // Extracting the wrong type could silently give a default profile, which would then overwrite
    // the stored one.
    if (value.userType() != qMetaTypeId<MyTempProfileItem>()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanagerobjects bad QVariant format for")
            << "bad QVariant format for QBaseIoDefs::TypeTempProfile" << value.typeName();
        return;
    }
    const MyTempProfileItem pushed = value.value<MyTempProfileItem>();
    // An unchanged profile stops here, so a repeated report neither marks the project modified nor
    // emits a signal.
    if (pushed == *stored)
        return;
    *stored = pushed;
    auto copy = QSharedPointer<MyStatusData>::create(status);
    setModified(true);
    emit moduleStatusChanged(copy, ignoreLedFollower);
}

void MyObxManager::setDayNightVarSys(bool day)
{
    const QVarSysObj* varSys = getVariableSysFromZv2Offset(ObxManagerObjectsDetail::DayNightOffset);
    if (!varSys) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanagerobjects Unable to find system var")
            << "Unable to find system var" << ObxManagerObjectsDetail::DayNightOffset;
        return;
    }
    // The change is sent through the normal dispatch as a status, so the variable update and the
    // signals follow the same path as for any other report.
    MyStatusData status;
    status.setFrameCounter(0);
    status.setType(varSys->getQBaseIoType());
    // Type in the top byte, offset in the low 24 bits; the dispatch masks the sum and gets offset
    // 9 back.
    status.setAdrAbsolue((varSys->getModuleType() << 24) + quint32(varSys->zv2_getOffset()));
    status.appendStatusItem(qMakePair(0, QVariant(day)));
    MY_LOG_REPEATS_STREAM(QtInfoMsg, "myobxmanagerobjects Day/Night variable is now")
        << "Day/Night variable is now :" << (day ? "Day" : "Night");
    cb_moduleStatusUpDate(status, false);
}

MyObxManager::StatusList MyObxManager::collectStatusData(const MyZvEnum::StatusType& statusType,
                                                         quint32 masterAddress)
{
    StatusList result;
    QList<QBaseModule*> modules;
    if (masterAddress == 0) {
        modules = m_modules;
    } else {
        // An unknown master ends the collection at once, without variables or clocks. A known
        // address holding a null master continues with no modules.
        const auto master = m_masters.constFind(masterAddress);
        if (master == m_masters.constEnd())
            return result;
        if (*master) {
            QList<quint32> keys = (*master)->getChildModules().keys();
            std::sort(keys.begin(), keys.end());
            for (quint32 key : qAsConst(keys))
                modules.append((*master)->getChildModules().value(key));
        }
    }
    result.append(collectStatusDataIo(statusType, modules));

    // Variables, system variables and clocks are added only for status type 0, and then also when
    // a single master was asked for.
    if (statusType != MyZvEnum::StatusType(0))
        return result;
    const auto appendIfSet = [&result](const MyStatusData& status) {
        if (!status.getIoStatusList().isEmpty())
            result.append(QSharedPointer<MyStatusData>::create(status));
    };
    for (const QVarObj* variable : qAsConst(m_variables)) {
        // Objects that have not yet received a status are left out, so an initial value is not
        // reported as a real one.
        if (variable->isInitialStatusReceived())
            appendIfSet(variable->getStatus(statusType));
    }
    for (const QVarSysObj* varSys : qAsConst(m_variablesSys)) {
        if (varSys->isInitialStatusReceived())
            appendIfSet(varSys->getStatus(statusType));
    }
    for (const QHorlObj* clock : qAsConst(m_clocks)) {
        if (clock->isInitialStatusReceived())
            appendIfSet(clock->getStatus());
    }
    return result;
}

MyObxManager::StatusList MyObxManager::collectStatusDataIo(const MyZvEnum::StatusType& statusType,
                                                           const QList<QBaseModule*>& modules)
{
    StatusList result;
    // One set serves all starting modules, so a module that is both in the list and a child of
    // another is reported once, where it is first reached.
    QSet<const QBaseModule*> visited;
    for (QBaseModule* module : modules)
        collectModuleStatus(statusType, module, result, visited);
    return result;
}

void MyObxManager::collectModuleStatus(const MyZvEnum::StatusType& statusType, QBaseModule* module, StatusList& out,
                                       QSet<const QBaseModule*>& visited)
{
    // A module reached twice (a parent loop read from a damaged file) is visited once.
    if (!module || visited.contains(module))
        return;
    // Marked before going down to the children; with A above B and B above A, the second visit to
    // A then returns instead of recursing without end.
    visited.insert(module);
    const MyStatusData status = module->getStatus(statusType);
    if (status.getIoStatusList().isEmpty())
        return;
    out.append(QSharedPointer<MyStatusData>::create(status));
    QList<quint32> keys = module->getChildModules().keys();
    // Parents come before their children, and siblings in the order of their keys, which keeps the
    // result repeatable.
    std::sort(keys.begin(), keys.end());
    for (quint32 key : qAsConst(keys))
        collectModuleStatus(statusType, module->getChildModules().value(key), out, visited);
}

void MyObxManager::resetAllStatuses()
{
    // Resets the stored statuses only and emits no signal itself. Memos, scenes and zones are not
    // touched.
    for (const QBaseModule* module : qAsConst(m_modules)) {
        const int count = module->getNumberOfIo();
        for (int index = 0; index < count; ++index) {
            if (QBaseIo* io = module->getIo(index))
                io->resetStatus();
        }
    }
    for (QVarObj* variable : qAsConst(m_variables))
        variable->resetStatus();
    for (QVarSysObj* varSys : qAsConst(m_variablesSys))
        varSys->resetStatus();
    for (QHorlObj* clock : qAsConst(m_clocks))
        clock->resetStatus();
}
