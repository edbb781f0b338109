#include "core/objects/qmemoobj.h"

#include "core/io/qbaseio.h"

#include <QDebug>

namespace {
constexpr int ImageSlotsQMemoObj = 4;
const QString DefaultIconQMemoObj = QStringLiteral(":/Icons/DefaultIco");
} // namespace

QMemoObj::QMemoObj(EnumMemoType type)
    : m_memoType(type)
{
    switch (type) {
    case MemoShutter:
        m_images[0] = 0;
        m_images[1] = 23;
        break;
    case MemoDimmer:
    case MemoDali:
    case MemoXbvok:
        m_images[0] = 7;
        m_images[1] = 24;
        break;
    case MemoSound:
        m_images[0] = 142;
        m_images[1] = 143;
        break;
    case MemoXhumo:
    case MemoFan:
        m_images[0] = 107;
        m_images[1] = 106;
        break;
    default:
        m_images[0] = 94;
        m_images[1] = 95;
        break;
    }
    createConditionMap();
}

QMemoObj::~QMemoObj() = default;

quint32 QMemoObj::getAbsoluteAdr() const
{
    // 0xFC is the object-kind byte of memos.
    return 0xFC000000 | (quint32(m_zv2Offset) & 0x00FFFFFF);
}

quint16 QMemoObj::getImage(int index) const
{
    return index >= 0 && index < ImageSlotsQMemoObj ? m_images[index] : 0;
}

void QMemoObj::setImage(quint16 image, int index)
{
    if (index >= 0 && index < ImageSlotsQMemoObj)
        m_images[index] = image;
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
    // A null member counts as off.
    const auto isOn = [](const QBaseIo* item) { return item && item->getIconStatus(); };
    // "At least": met as soon as the 8-bit count reaches the number.
    const auto atLeast = [&](bool on) {
        quint8 total = 0;
        for (const QBaseIo* item : m_items) {
            if (isOn(item) == on && ++total >= wanted)
                return true;
        }
        return false;
    };
    // "At most" and "exactly": refused as soon as the count passes the number.
    const auto upTo = [&](bool on, bool exactly) {
        quint8 total = 0;
        for (const QBaseIo* item : m_items) {
            if (isOn(item) == on && ++total > wanted)
                return false;
        }
        return exactly ? total == wanted : total <= wanted;
    };
    const auto none = [&](bool on) {
        for (const QBaseIo* item : m_items) {
            if (isOn(item) == on)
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
    default:
        qDebug() << "Condition not handled" << int(action);
        return MyCondition::CondNotMet;
    }
}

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
        qWarning() << "Memo is empty" << m_name;
        return getTypeIcon(m_memoType, false, false);
    }
    if (m_memoType > MemoRgbw || m_memoType == MemoType7 || m_memoType == MemoType12 || m_memoType < 0)
        return DefaultIconQMemoObj;
    // Only the first member decides the state shown for the whole group.
    const QBaseIo* first = m_items.first();
    bool on = false;
    if (withStatus && first) {
        if (m_memoType == MemoShutter)
            on = first->getQBaseIoType() == QBaseIoDefs::TypeNepoIo;
        else
            on = first->getIconStatus();
    }
    return getTypeIcon(m_memoType, on, m_isHardwareMemo);
}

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
