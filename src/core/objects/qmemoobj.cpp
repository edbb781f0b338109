/*
 * Runs a group of I/Os as one object: an ordered member list plus, for some types, groups carried
 * out by the modules. The memo type decides the images, the condition texts and the kind of module
 * group. DMX members are noted by number per module, LED drivers take a group bit as they join,
 * and DALI members get theirs later, when assignToNextFreeHwGroup() finds them all on one module.
 * Adding, replacing and deleting members keeps list and groups in step. Group bits live in the
 * I/Os; a map remembers which ones this memo set.
 */
#include "core/objects/qmemoobj.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/io/mybvokio.h"
#include "core/io/qbaseio.h"
#include "core/io/qdaliio.h"
#include "core/io/qdmxio.h"
#include "core/io/qnepoio.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/bus/qselumodule.h"
#include "core/modules/qbasemodule.h"

#include <QDataStream>
#include <QDebug>

namespace {
const QString DefaultIconQMemoObj = QStringLiteral(":/Icons/DefaultIco");
constexpr quint8 GraphHiddenQMemoObj = 0x04;
constexpr quint8 GraphExpandedQMemoObj = 0x80;
// The DMX mask has one bit per I/O number 0 to 63.
constexpr int DmxMaskBitsQMemoObj = 64;

// Images 0 and 1 of a new memo of that type.
QPair<quint16, quint16> defaultImagesQMemoObj(QMemoObj::EnumMemoType type)
{
    switch (type) {
    case QMemoObj::MemoShutter:
        return {0, 23};
    case QMemoObj::MemoDimmer:
    case QMemoObj::MemoDali:
    case QMemoObj::MemoXbvok:
        return {7, 24};
    case QMemoObj::MemoSound:
        return {142, 143};
    case QMemoObj::MemoXhumo:
    case QMemoObj::MemoFan:
        return {107, 106};
    default:
        return {94, 95};
    }
}

// Passed to groupModuleQMemoObj() as its type filter, so the code behind it can take any type
// other than DALI for an LED driver.
bool isHwGroupIoTypeQMemoObj(const QBaseIo* io)
{
    const QBaseIoDefs::TypeIo type = io->getQBaseIoType();
    return type == QBaseIoDefs::TypeDaliIo || type == QBaseIoDefs::TypeBvokIo;
}

// Whether the I/O is of the class its type stands for (DALI output or LED
// driver); logs the cast failure otherwise.
bool isHwGroupIoClassQMemoObj(QBaseIo* io)
{
    // Type and class are checked apart because the type is only a value the I/O reports; the cast
    // proves that the group calls exist on the object.
    if (io->getQBaseIoType() == QBaseIoDefs::TypeDaliIo) {
        if (dynamic_cast<QDaliIo*>(io))
            return true;
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qmemoobj Can't cast io in QDaliIo") << "Can't cast io in QDaliIo";
        return false;
    }
    if (dynamic_cast<MyBvokIo*>(io))
        return true;
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "qmemoobj Can't cast io in MyBvokIo") << "Can't cast io in MyBvokIo";
    return false;
}

// Sets or clears group bit g on a DALI output or an LED driver already
// checked with isHwGroupIoClassQMemoObj.
void setHwGroupBitQMemoObj(QBaseIo* io, int group, bool on)
{
    // An object of neither class is passed over silently, hence the check the callers make first.
    if (auto* dali = dynamic_cast<QDaliIo*>(io)) {
        if (on)
            dali->getDaliParamRef().setGroupMask(group);
        else
            dali->getDaliParamRef().resetGroupMask(group);
    } else if (auto* driver = dynamic_cast<MyBvokIo*>(io)) {
        if (on)
            driver->addIoInGroup(group);
        else
            driver->removeIoFromGroup(group);
    }
}

bool isDmxIoTypeQMemoObj(const QBaseIo* io)
{
    return io->getQBaseIoType() == QBaseIoDefs::TypeDmxIo;
}

// The module of an I/O handed to a group operation; null after the group's
// log line when the I/O is missing or of a type the group does not take, and
// silently when the I/O has no module.
QBaseModule* groupModuleQMemoObj(QBaseIo* io, bool (*accepts)(const QBaseIo*), const char* wrongType)
{
    if (!io) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qmemoobj io send in parameter is nullptr")
            << "io send in parameter is nullptr";
        return nullptr;
    }
    if (!accepts(io)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qmemoobj line 97") << wrongType << int(io->getQBaseIoType());
        return nullptr;
    }
    return io->getModule();
}

// A missing member counts as off in the conditions.
bool isIoOnQMemoObj(const QBaseIo* io)
{
    return io && io->getIconStatus();
}
} // namespace

QMemoObj::QMemoObj(EnumMemoType type)
    : m_memoType(type)
{
    const QPair<quint16, quint16> images = defaultImagesQMemoObj(type);
    m_images[0] = images.first;
    m_images[1] = images.second;
    // Reads m_memoType, which the initializer has set already. No group is formed here, as there
    // are no members yet.
    createConditionMap();
}

// The members' group bits stay: the owner releases them first.
QMemoObj::~QMemoObj() = default;

// Types without a text of their own, such as MemoFollow, give an empty string.
QString QMemoObj::getTypeName(EnumMemoType type)
{
    switch (type) {
    case MemoMixed:
        return tr("Mixed group");
    case MemoShutter:
        return tr("Group of shutters");
    case MemoDimmer:
        return tr("Group of dimmers");
    case MemoSound:
        return tr("Group of audio outputs");
    case MemoXhumo:
        return tr("Group of XHUMO01's");
    case MemoDmx:
        return tr("Group of DMX slaves");
    case MemoVideo:
        return tr("Group of video outputs");
    case MemoColorLed:
        return tr("Group of color LEDs");
    case MemoFan:
        return tr("Group of fan outputs");
    case MemoDali:
        return tr("Group of DALI slaves");
    case MemoXbvok:
        return tr("Group of XBVOK drivers");
    case MemoRgbw:
        return tr("Group of RGBW outputs");
    default:
        return QString();
    }
}

// The hardware flag changes the picture for DALI memos only; LED-driver memos use the DALI pair
// without it.
QString QMemoObj::getTypeIcon(EnumMemoType type, bool on, bool hardware)
{
    const auto pick = [on](const char* onIcon, const char* offIcon) {
        return QString::fromLatin1(on ? onIcon : offIcon);
    };
    switch (type) {
    case MemoMixed:
    case MemoXhumo:
    case MemoVideo:
    case MemoColorLed:
    case MemoFan:
        return pick(":/Icons/MemoOnIco", ":/Icons/MemoOffIco");
    case MemoShutter:
        return pick(":/Icons/MemoNepoOnIco", ":/Icons/MemoNepoOffIco");
    case MemoDimmer:
        return pick(":/Icons/MemoDimOnIco", ":/Icons/MemoDimOffIco");
    case MemoSound:
        return pick(":/Icons/MemoSoundOnIco", ":/Icons/MemoSoundOffIco");
    case MemoFollow:
        return pick(":/Icons/MemoFollowOnIco", ":/Icons/MemoFollowOffIco");
    case MemoDmx:
        return pick(":/Icons/MemoDMXOnIco", ":/Icons/MemoDMXOffIco");
    case MemoDali:
        if (hardware)
            return pick(":/Icons/MemoDaliHwOnIco", ":/Icons/MemoDaliHwOffIco");
        return pick(":/Icons/MemoDaliOnIco", ":/Icons/MemoDaliOffIco");
    case MemoXbvok:
        return pick(":/Icons/MemoDaliOnIco", ":/Icons/MemoDaliOffIco");
    case MemoRgbw:
        return pick(":/Icons/MemoRGBWOnIco", ":/Icons/MemoRGBWOffIco");
    default:
        return DefaultIconQMemoObj;
    }
}

// LED-driver memos are not included, though they share the dimmers' default images.
bool QMemoObj::isSupportDirectDimming(const EnumMemoType& type)
{
    return type == MemoDimmer || type == MemoDali;
}

void QMemoObj::setMemoType(EnumMemoType type)
{
    if (type == m_memoType)
        return;
    // The groups the old type ran are released before the members join the
    // new type's: an LED-driver bit left behind would never be freed.
    if (!m_hardwareGroup.isEmpty())
        releaseHardwareGroups();
    // The flag and the DMX numbers belonged to the old type. A memo turned into a DALI one stays
    // unrealised until assignToNextFreeHwGroup() runs.
    m_isHardwareMemo = false;
    m_dmxGroup.clear();
    // Must change before the loop below, because joinTypeGroup() picks the kind of group from it.
    m_memoType = type;
    const QPair<quint16, quint16> images = defaultImagesQMemoObj(type);
    // Images 0 and 1 are overwritten even if they were set by hand before; the other slots keep
    // their values.
    m_images[0] = images.first;
    m_images[1] = images.second;
    // Cleared first because createConditionMap() only inserts and, for types such as MemoShutter,
    // adds nothing.
    m_conditionMap.clear();
    createConditionMap();
    for (QBaseIo* io : qAsConst(m_items))
        joinTypeGroup(io);
}

// The offset is cut to 24 bits so that it cannot spill into the kind byte: 0x1234 gives
// 0xFC001234.
quint32 QMemoObj::getAbsoluteAdr() const
{
    // 0xFC is the object-kind byte of memos.
    return 0xFC000000 | (quint32(m_zv2Offset) & 0x00FFFFFF);
}

QString QMemoObj::getAbsoluteAdrInString(bool hex) const
{
    // The kind byte is dropped from the text: offset 18 reads as 0x000012 in hexadecimal and as 18
    // in decimal.
    const quint32 offset = getAbsoluteAdr() & 0x00FFFFFF;
    if (hex)
        return QStringLiteral("0x%1").arg(offset, 6, 16, QLatin1Char('0'));
    return QString::number(offset);
}

QString QMemoObj::getLocaleAdrInString(bool hex) const
{
    return getAbsoluteAdrInString(hex);
}

QString QMemoObj::getNameWithAddress(bool first, bool hex, bool local) const
{
    Q_UNUSED(first)
    // Filled in one pass, so a name holding "%1" shows as typed.
    return QStringLiteral("%1 [%2]").arg(m_name, local ? getLocaleAdrInString(hex) : getAbsoluteAdrInString(hex));
}

quint8 QMemoObj::getGraph() const
{
    quint8 graph = 0;
    if (m_expand)
        graph |= GraphExpandedQMemoObj;
    if (m_hiddenScreen)
        graph |= GraphHiddenQMemoObj;
    return graph;
}

void QMemoObj::setGraph(quint8 graph)
{
    // Bits other than these two are not kept: 0x85 sets both flags and reads back as 0x84.
    m_expand = graph & GraphExpandedQMemoObj;
    m_hiddenScreen = graph & GraphHiddenQMemoObj;
}

quint16 QMemoObj::getImage(int index) const
{
    // An index outside the slots reads 0 here and is ignored by setImage().
    return index >= 0 && index < ImageSlots ? m_images[index] : 0;
}

void QMemoObj::setImage(quint16 image, int index)
{
    if (index >= 0 && index < ImageSlots)
        m_images[index] = image;
}

int QMemoObj::getImageDbIdx(int index) const
{
    return index >= 0 && index < ImageSlots ? m_imageDbIdx[index] : 0;
}

void QMemoObj::setImageDbIdx(int value, int index)
{
    if (index >= 0 && index < ImageSlots)
        m_imageDbIdx[index] = value;
}

void QMemoObj::setMemoOptions(const MemoOptions& options)
{
    m_options = options;
    consolidateMemoOptions();
}

void QMemoObj::setMemoOptionFlag(const MemoOption& option, bool on)
{
    m_options.setFlag(option, on);
    // Turning PriorAsHwGroup on while AvoidAsHwGroup is set leaves both off; the newer choice does
    // not win.
    consolidateMemoOptions();
}

void QMemoObj::consolidateMemoOptions()
{
    // Both preferences at once mean none.
    if (m_options.testFlag(AvoidAsHwGroup) && m_options.testFlag(PriorAsHwGroup)) {
        m_options.setFlag(AvoidAsHwGroup, false);
        m_options.setFlag(PriorAsHwGroup, false);
    }
}

// DALI memos take no part here: their group is formed for all members together by
// assignToNextFreeHwGroup().
void QMemoObj::joinTypeGroup(QBaseIo* io)
{
    if (m_memoType == MemoDmx)
        setIoInDmxGroup(io);
    else if (m_memoType == MemoXbvok)
        setIoInHwGroup(io);
}

void QMemoObj::leaveTypeGroup(QBaseIo* io)
{
    if (m_memoType == MemoDmx)
        removeIoFromDmxGroup(io);
    else if (m_memoType == MemoXbvok)
        removeIoFromHwGroup(io);
}

// The I/O stays in the list even if the module group refuses it, for want of a module or of a free
// group, so the result does not tell whether it joined one.
bool QMemoObj::addIo(QBaseIo* io)
{
    m_items.append(io);
    joinTypeGroup(io);
    return true;
}

bool QMemoObj::addIo(const QList<QBaseIo*>& ios)
{
    for (QBaseIo* io : ios)
        addIo(io);
    return true;
}

bool QMemoObj::deleteIo(QBaseIo* io)
{
    if (!io)
        return false;
    // DALI outputs hold a group through this memo only while it is realised, so an unrealised memo
    // has nothing to release.
    if (m_memoType == MemoDali) {
        if (m_isHardwareMemo)
            removeIoFromHwGroup(io);
    } else {
        leaveTypeGroup(io);
    }
    // False when the I/O was not a member; one list entry goes per call.
    return m_items.removeOne(io);
}

bool QMemoObj::deleteIo()
{
    // A copy, since deleteIo(io) shortens m_items and would upset a loop running over it.
    const QList<QBaseIo*> items = m_items;
    for (QBaseIo* io : items)
        deleteIo(io);
    return true;
}

void QMemoObj::replaceIo(QBaseIo* oldIo, QBaseIo* newIo)
{
    if (!oldIo || !newIo)
        return;
    // Equal types ensure that the new output fits the same kind of module group as the old one.
    if (oldIo->getQBaseIoType() != newIo->getQBaseIoType()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qmemoobj (")
            << oldIo->getNameWithAddress(false, false, false) << "(" << int(oldIo->getQBaseIoType())
            << ") does not have the same type as" << newIo->getNameWithAddress(false, false, false) << "("
            << int(newIo->getQBaseIoType()) << ")";
        return;
    }
    const int index = m_items.indexOf(oldIo);
    if (index < 0) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qmemoobj does not belong to")
            << oldIo->getNameWithAddress(false, false, false) << "does not belong to" << m_name;
        return;
    }
    if (m_memoType == MemoDmx) {
        setIoInDmxGroup(newIo);
        removeIoFromDmxGroup(oldIo);
    } else if (m_memoType == MemoXbvok || (m_memoType == MemoDali && m_isHardwareMemo)) {
        // A realised DALI memo moves the membership too, so its groups
        // always name members only.
        setIoInHwGroup(newIo);
        // The old output leaves last. Were it the only one of its module in the group, leaving
        // first would erase the entry, and a new output on that module would have to ask for a
        // free group instead of taking over the number.
        removeIoFromHwGroup(oldIo);
    }
    // The new output takes the same position, so the order holds; getNodeIcon() goes by the first
    // member.
    m_items[index] = newIo;
}

// Forgets the members without touching their group bits or the group maps; deleteIo() is the call
// that releases them one by one.
bool QMemoObj::clear()
{
    m_items.clear();
    return true;
}

QBaseIo* QMemoObj::getItem(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

bool QMemoObj::isIoInList(const QBaseIo* io) const
{
    for (const QBaseIo* item : m_items) {
        if (item == io)
            return true;
    }
    return false;
}

// An empty list or a missing member gives false. Modules are compared by pointer, so members that
// all lack a module count as being on the same one.
bool QMemoObj::isAllIosFromSameModule() const
{
    if (m_items.isEmpty() || !m_items.first())
        return false;
    const QBaseModule* module = m_items.first()->getModule();
    for (const QBaseIo* item : m_items) {
        if (!item || item->getModule() != module)
            return false;
    }
    return true;
}

bool QMemoObj::hasLedIndicator() const
{
    for (const QBaseIo* item : m_items) {
        if (!item)
            continue;
        const QBaseIoDefs::TypeIo type = item->getQBaseIoType();
        if (type == QBaseIoDefs::TypeLedIo || type == QBaseIoDefs::TypeOutputC8Io || type == QBaseIoDefs::TypePoluIo)
            return true;
    }
    return false;
}

// Evaluates a condition on how many members are on or off. The value must be a byte array of two
// bytes or more with the number in byte 1; byte 0 is not read here. The size is required for the
// all-on and all-off actions too, though they do not use the number.
MyCondition::ConditionResult QMemoObj::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                       const QVariant& value) const
{
    if (value.userType() != QMetaType::QByteArray)
        return MyCondition::CondNotApplicable;
    const QByteArray data = value.toByteArray();
    if (data.size() < 2)
        return MyCondition::CondNotApplicable;
    const quint8 wanted = quint8(data.at(1));
    const auto met = [](bool yes) { return yes ? MyCondition::CondMet : MyCondition::CondNotMet; };
    // "At least": met as soon as the 8-bit count reaches the number.
    const auto atLeast = [&](bool on) {
        // With number 2 and members on, on, off, on, the second member already settles the matter
        // and the rest are not asked.
        quint8 total = 0;
        for (const QBaseIo* item : m_items) {
            if (isIoOnQMemoObj(item) == on && ++total >= wanted)
                return true;
        }
        return false;
    };
    // "At most" and "exactly": refused as soon as the count passes the number.
    const auto upTo = [&](bool on, bool exactly) {
        // With number 2 and members on, on, off, on, the fourth brings the count to 3 and both
        // forms fail; with number 3 both are met.
        quint8 total = 0;
        for (const QBaseIo* item : m_items) {
            if (isIoOnQMemoObj(item) == on && ++total > wanted)
                return false;
        }
        return exactly ? total == wanted : total <= wanted;
    };
    // All on is asked as none off, and all off as none on; a memo without members therefore meets
    // both.
    const auto none = [&](bool on) {
        for (const QBaseIo* item : m_items) {
            if (isIoOnQMemoObj(item) == on)
                return false;
        }
        return true;
    };

    switch (action) {
    case MyCondition::CondActMemoAtLeastOn:
        return met(atLeast(true));
    case MyCondition::CondActMemoAtLeastOff:
        return met(atLeast(false));
    case MyCondition::CondActMemoAtMostOn:
        return met(upTo(true, false));
    case MyCondition::CondActMemoAtMostOff:
        return met(upTo(false, false));
    case MyCondition::CondActMemoExactlyOn:
    // Handled as exactly on: the number is compared with the members that are on.
    case MyCondition::CondActMemoEqual:
        return met(upTo(true, true));
    case MyCondition::CondActMemoExactlyOff:
        return met(upTo(false, true));
    case MyCondition::CondActMemoAllOn:
    case MyCondition::CondActOn:
        return met(none(false));
    case MyCondition::CondActMemoAllOff:
    case MyCondition::CondActOff:
        return met(none(true));
    // An unknown action counts as not met, unlike a malformed value, which makes the condition not
    // applicable.
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qmemoobj Condition not handled") << "Condition not handled" << int(action);
        return MyCondition::CondNotMet;
    }
}

// Maps the texts for a condition to their actions. They are translated when this runs, so the keys
// follow the language in force at that time. Types not listed, such as shutters and video, get no
// entries.
void QMemoObj::createConditionMap()
{
    switch (m_memoType) {
    case MemoMixed:
    case MemoDimmer:
    case MemoSound:
    case MemoXhumo:
    case MemoDmx:
    case MemoColorLed:
    case MemoFan:
    case MemoDali:
    case MemoXbvok:
    case MemoRgbw:
        break;
    default:
        return;
    }
    m_conditionMap.insert(tr("At least on"), MyCondition::CondActMemoAtLeastOn);
    m_conditionMap.insert(tr("At least off"), MyCondition::CondActMemoAtLeastOff);
    m_conditionMap.insert(tr("At most on"), MyCondition::CondActMemoAtMostOn);
    m_conditionMap.insert(tr("At most off"), MyCondition::CondActMemoAtMostOff);
    m_conditionMap.insert(tr("Exactly on"), MyCondition::CondActMemoExactlyOn);
    m_conditionMap.insert(tr("Exactly off"), MyCondition::CondActMemoExactlyOff);
    m_conditionMap.insert(tr("All on"), MyCondition::CondActMemoAllOn);
    m_conditionMap.insert(tr("All off"), MyCondition::CondActMemoAllOff);
}

QString QMemoObj::getNodeIcon(bool withStatus) const
{
    if (m_items.isEmpty()) {
        // An empty memo has no first member to ask, so it returns early with the off icon of its
        // type.
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qmemoobj Memo is empty") << "Memo is empty" << m_name;
        return getTypeIcon(m_memoType, false, false);
    }
    if (m_memoType > MemoRgbw || m_memoType == MemoType7 || m_memoType == MemoType12 || m_memoType < 0)
        return DefaultIconQMemoObj;
    // Only the first member decides the state shown for the whole group.
    QBaseIo* first = m_items.first();
    bool on = false;
    if (withStatus && first) {
        if (m_memoType == MemoShutter)
            on = dynamic_cast<const QNepoIo*>(first) != nullptr;
        else
            on = first->getIconStatus();
    }
    // Without status the off icon is shown, as on has kept its starting value.
    return getTypeIcon(m_memoType, on, m_isHardwareMemo);
}

// Tells whether a DMX memo keeps to one interface generation. Members without a module are
// ignored, so true does not prove that such an interface is present.
bool QMemoObj::validateLuxa0XMemo() const
{
    if (m_memoType != MemoDmx)
        return false;
    if (m_items.isEmpty()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qmemoobj Memo is empty (534)") << "Memo is empty";
        return false;
    }
    return !mixesDmxGenerations(m_items);
}

bool QMemoObj::mixesDmxGenerations(const QList<QBaseIo*>& items)
{
    bool secondGeneration = false;
    bool firstGeneration = false;
    for (const QBaseIo* item : items) {
        const QBaseModule* module = item ? item->getModule() : nullptr;
        if (!module)
            continue;
        if (module->getModuleType() == QBaseModuleDefs::XLUXA02)
            secondGeneration = true;
        else if (module->getModuleType() == QBaseModuleDefs::XLUXA01)
            firstGeneration = true;
    }
    // Both kinds must have been seen: XLUXA01 beside XLUXA02 is a mix, while two XLUXA02 outputs,
    // or one kind beside other modules, are not.
    return secondGeneration && firstGeneration;
}

// Sorts the memo by its members' DMX types: 3 for another memo type or a member that is no QDmxIo
// on an XLUXA02, 0 once a channel output is met, 1 for differing types, 2 for one shared type or
// no members. The loop stops at the first 3 or 0, so order counts: a channel output ahead of a
// foreign member gives 0, behind it 3.
int QMemoObj::getDmxMixedMemoType() const
{
    if (m_memoType != MemoDmx)
        return 3;
    if (m_items.isEmpty())
        return 2;
    MyZvEnum::EnumDmxIoType reference = MyZvEnum::DMX_TYPE_UNKNOWN;
    bool mixed = false;
    for (const QBaseIo* item : m_items) {
        if (!item || item->getTypeModuleOfParent() != quint8(QBaseModuleDefs::XLUXA02))
            return 3;
        const auto* dmx = dynamic_cast<const QDmxIo*>(item);
        if (!dmx)
            return 3;
        const MyZvEnum::EnumDmxIoType type = dmx->getDmxType();
        if (type == MyZvEnum::DMX_TYPE_CHANNEL)
            return 0;
        if (reference == MyZvEnum::DMX_TYPE_UNKNOWN)
            reference = type;
        else if (type != reference)
            mixed = true;
    }
    return mixed ? 1 : 2;
}

void QMemoObj::serializeParam(QDataStream& out) const
{
    // deSerializeParam() accepts no version but this one, so a changed layout needs a new number
    // and a reader that knows both.
    out << ParamVersion;
    MyStreamTools::writeBytes(out, m_imageXolm05.toUtf8());
}

void QMemoObj::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {ParamVersion});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qmemoobj deSerializeParam")
            << "deSerializeParam"
            << "Unable to extract version of memo param NG";
        return;
    }
    if (versionRead == MyStreamTools::VersionUnknown) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qmemoobj Version of memo param NG not")
            << "Version of memo param NG not handled for" << m_name;
        return;
    }
    // The length is checked against what is left before anything is read.
    QByteArray image;
    if (!MyStreamTools::readBytes(in, image)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qmemoobj deSerializeParam (602)") << "deSerializeParam"
                                                                               << "Unable to extract memo param NG";
        return;
    }
    // Reached only after version and bytes were read, so a bad record keeps the present name.
    m_imageXolm05 = QString::fromUtf8(image);
}

// Puts an output into this memo's group on its module, with one group number per module. With two
// DALI outputs on a module whose next free group is 3, the first gets bit 3 and opens an entry
// with 3 and itself; the second finds that entry and takes 3 as well, without asking the module
// again.
bool QMemoObj::setIoInHwGroup(QBaseIo* io)
{
    QBaseModule* module = groupModuleQMemoObj(io, isHwGroupIoTypeQMemoObj, "Io type not handled in hardware group");
    if (!module)
        return false;
    const bool dali = io->getQBaseIoType() == QBaseIoDefs::TypeDaliIo;

    auto entry = m_hardwareGroup.find(module);
    if (entry != m_hardwareGroup.end()) {
        if (!isHwGroupIoClassQMemoObj(io))
            return false;
        if (entry->second.contains(io)) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qmemoobj Io already")
                << "Io already " << io->getIoName() << " in hardwre group";
            // assignToNextFreeHwGroup() runs over members that may have joined before and takes
            // false as failure, so a DALI output already in the group must answer true.
            return dali;
        }
        setHwGroupBitQMemoObj(io, entry->first, true);
        // The list records whose bits this memo set; removeIoFromHwGroup() goes by it.
        entry->second.append(io);
        return true;
    }

    // The memo's first member on this module: the module gives the group.
    int group = 0;
    if (dali) {
        const auto* selu = dynamic_cast<const QSeluModule*>(module);
        if (!selu) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "qmemoobj Can't cast module to QSeluModule")
                << "Can't cast module to QSeluModule" << int(module->getModuleType());
            return false;
        }
        group = selu->getDaliNextFreeGrp();
        // Group 0 stands for none free, so it is not used as a number here.
        if (group == 0) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "qmemoobj No more group available in dali")
                << "No more group available in dali : " << module->getModuleName();
            m_isHardwareMemo = false;
            return false;
        }
    } else {
        const auto* vedalo = dynamic_cast<const MyVedalo01Module*>(module);
        if (!vedalo) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "qmemoobj Can't cast module to")
                << "Can't cast module to MyVedalo01Module" << int(module->getModuleType());
            return false;
        }
        group = vedalo->getNextFreeGroup();
        if (group == 0) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "qmemoobj No more group available in")
                << "No more group available in vedalo01 : " << module->getModuleName();
            return false;
        }
    }
    // Checked before the bit is set and the entry is made, so that a refused output leaves no
    // trace of a group.
    if (!isHwGroupIoClassQMemoObj(io))
        return false;
    setHwGroupBitQMemoObj(io, group, true);
    m_hardwareGroup.insert(module, qMakePair(group, QList<QBaseIo*>{io}));
    return true;
}

void QMemoObj::removeIoFromHwGroup(QBaseIo* io)
{
    QBaseModule* module = groupModuleQMemoObj(io, isHwGroupIoTypeQMemoObj, "Io type not handled in hardware group");
    if (!module)
        return;
    auto entry = m_hardwareGroup.find(module);
    if (entry == m_hardwareGroup.end()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qmemoobj module not in hardware group")
            << "module not in hardware group list" << module->getModuleName();
        return;
    }
    if (!isHwGroupIoClassQMemoObj(io))
        return;
    // Only an output this memo put in its group loses the bit: the bit of
    // an output outside the group belongs to another memo.
    const int index = entry->second.indexOf(io);
    if (index < 0)
        return;
    setHwGroupBitQMemoObj(io, entry->first, false);
    entry->second.removeAt(index);
    // With its last output gone the entry is dropped, and the next output on this module asks for
    // a group afresh.
    if (entry->second.isEmpty())
        m_hardwareGroup.erase(entry);
}

// Clears the bits through the members still listed, so it has to run before m_items is emptied.
void QMemoObj::releaseHardwareGroups()
{
    const QList<QBaseIo*> items = m_items;
    for (QBaseIo* io : items)
        removeIoFromHwGroup(io);
    // Whatever is left names no member any more: it is forgotten untouched.
    m_hardwareGroup.clear();
}

void QMemoObj::dropHardwareGroup()
{
    m_isHardwareMemo = false;
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qmemoobj Clear io mask") << "Clear io mask";
    // The project drops every memo before it gives the DALI groups out
    // again, which rebuilds DALI groups only: LED-driver groups stay.
    if (m_memoType != MemoXbvok && !m_hardwareGroup.isEmpty())
        releaseHardwareGroups();
}

// Realises a DALI memo as one group of its module: the options must not forbid it, the first
// member must be a DALI output and the rest must share its module. It can be called again on a
// realised memo, whose members then keep their group.
bool QMemoObj::assignToNextFreeHwGroup()
{
    if (m_memoType != MemoDali)
        return false;
    if (m_items.isEmpty()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qmemoobj Memo is empty (708)") << "Memo is empty";
        dropHardwareGroup();
        return false;
    }
    // A memo realised earlier gives its group back here if the option was turned on afterwards.
    if (m_options.testFlag(AvoidAsHwGroup)) {
        dropHardwareGroup();
        return false;
    }
    const auto* reference = dynamic_cast<const QDaliIo*>(m_items.first());
    if (!reference) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qmemoobj Ref io is nullptr can't continue")
            << "Ref io is nullptr can't continue";
        return false;
    }
    // A group number comes from one module, so a member elsewhere rules the group out. If all
    // members lack a module this test passes, and setIoInHwGroup() then refuses the first.
    const QBaseModule* module = reference->getModule();
    for (const QBaseIo* item : m_items) {
        if (!item || item->getModule() != module) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qmemoobj Ref io parent and at least one")
                << "Ref io parent and at least one io parent don't match create virtual memo";
            dropHardwareGroup();
            return false;
        }
    }
    for (QBaseIo* item : qAsConst(m_items)) {
        if (!setIoInHwGroup(item)) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qmemoobj Error while building hardware")
                << "Error while building hardware group";
            // Members joined before the failing one hold their bits already; dropping the group
            // takes them back, so a memo is realised whole or not at all.
            dropHardwareGroup();
            return false;
        }
    }
    // Set last, once every member has joined: deleteIo() and replaceIo() rely on it to know that
    // DALI bits must be released.
    m_isHardwareMemo = true;
    return true;
}

void QMemoObj::setIoInDmxGroup(QBaseIo* io)
{
    QBaseModule* module = groupModuleQMemoObj(io, isDmxIoTypeQMemoObj, "Io type not handled in hardware group");
    if (!module)
        return;
    // Only the number is noted, under its module, for getHardwareGroupMask() to turn into a bit;
    // nothing is written to the I/O.
    const int number = io->getIoNum();
    auto entry = m_dmxGroup.find(module);
    if (entry != m_dmxGroup.end()) {
        // A number is stored once, since removeIoFromDmxGroup() takes out a single entry.
        if (entry->contains(number))
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qmemoobj Io already")
                << "Io already " << io->getIoName() << " in hardwre group";
        else
            entry->append(number);
        return;
    }
    // Only the second-generation DMX interface runs DMX groups.
    if (module->getModuleType() == QBaseModuleDefs::XLUXA02)
        m_dmxGroup.insert(module, QList<int>{number});
}

void QMemoObj::removeIoFromDmxGroup(QBaseIo* io)
{
    QBaseModule* module = groupModuleQMemoObj(io, isDmxIoTypeQMemoObj, "no dmxio");
    if (!module)
        return;
    auto entry = m_dmxGroup.find(module);
    if (entry == m_dmxGroup.end()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qmemoobj module not in dmx group list")
            << "module not in dmx group list" << module->getModuleName();
        return;
    }
    // The entry stays, even empty.
    entry->removeOne(int(io->getIoNum()));
}

// Gives eight bytes with the highest I/O number first: numbers 0, 3 and 63 give 80 00 00 00 00 00
// 00 09. An XLUXA02 without noted numbers gives eight zero bytes, while a null module or another
// type gives an empty array.
QByteArray QMemoObj::getHardwareGroupMask(QBaseModule* module) const
{
    if (!module)
        return QByteArray();
    if (module->getModuleType() != QBaseModuleDefs::XLUXA02) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qmemoobj mod type not handled")
            << "mod type not handled" << int(module->getModuleType());
        return QByteArray();
    }
    // The mask and the shifted 1 are both 64 bits wide, because shifting a plain int by 32 or more
    // is undefined.
    quint64 mask = 0;
    const QList<int> numbers = m_dmxGroup.value(module);
    for (int number : numbers) {
        // The mask has no bit for a number above 63.
        if (number >= 0 && number < DmxMaskBitsQMemoObj)
            mask |= quint64(1) << number;
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    // The signed type does not alter the bits, so number 63 simply lands in the sign bit.
    out << qint64(mask);
    return bytes;
}

QDataStream& operator<<(QDataStream& out, const QMemoObj::MemoOption& option)
{
    return out << qint8(option);
}

QDataStream& operator>>(QDataStream& in, QMemoObj::MemoOption& option)
{
    // Read as a signed byte and converted through quint8, so 0x80 comes back as 128 and not as
    // -128. A failed read leaves the option as it was.
    qint8 value = 0;
    in >> value;
    if (in.status() == QDataStream::Ok)
        option = QMemoObj::MemoOption(quint8(value));
    return in;
}
