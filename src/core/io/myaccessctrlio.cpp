/*
 * Turns card reads into entries of a short newest-first log, and derives the current card and the
 * icon state from the age of the first entry. setAccessIoStatus fills the log; getCardAccessItem
 * and getIconStatus compare its newest time with the clock, so a read expires without a timer or a
 * reset. Only a version and the base parameters are serialized.
 */
#include "core/io/myaccessctrlio.h"

#include "core/foundation/mybytewriter.h"
#include "core/foundation/mydatetime.h"

#include <QDebug>

namespace {
const qint32 ParamVersionMyAccessCtrlIo = 1;
}

MyAccessCtrlIo::MyAccessCtrlIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeAccessCtrlIo, number)
{
    MyCardAccessItem::registerMetaType();
    // A card read is an event, not a state: nothing may show, store, replay or test it.
    setEnableForScreen(false);
    setEnableForMemo(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    setEnableForAmbiance(false);
    setEnableForCondition(false);
    m_isFollowable = false;
    m_ledAutoFollow = false;
    m_onChangeEnabled = false;
}

MyAccessCtrlIo::~MyAccessCtrlIo() = default;

bool MyAccessCtrlIo::setAccessIoStatus(const MyCardAccessItem& item)
{
    // An item without an id is refused before the log or the initial status is touched.
    if (item.getId().isEmpty())
        return false;
    // Reads are not compared with each other: the same card presented twice gives two entries.
    m_cardLog.prepend(CardRead(item, MyDateTime::currentDateTime()));
    while (m_cardLog.size() > MaxCardLogSize)
        m_cardLog.removeLast();
    setInitialStatus(true);
    return true;
}

MyCardAccessItem MyAccessCtrlIo::getCardAccessItem() const
{
    // secsTo counts whole seconds, so a read 2.9 s old still gives 2 and is current; from 3 s on
    // an empty item is returned.
    if (!m_cardLog.isEmpty()
        && m_cardLog.first().second.secsTo(MyDateTime::currentDateTime()) <= CurrentReadSeconds)
        return m_cardLog.first().first;
    return MyCardAccessItem();
}

bool MyAccessCtrlIo::getIconStatus() const
{
    // In whole seconds, below 3 is the same window as up to 2 in getCardAccessItem, so the icon
    // and the current card expire together.
    return !m_cardLog.isEmpty()
           && m_cardLog.first().second.secsTo(MyDateTime::currentDateTime()) < IconOnSeconds;
}

QString MyAccessCtrlIo::getLabelStatus() const
{
    return QString();
}

MyCondition::ConditionResult MyAccessCtrlIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                             const QVariant& value) const
{
    Q_UNUSED(action)
    Q_UNUSED(value)
    return MyCondition::CondNotApplicable;
}

void MyAccessCtrlIo::serializeParam(QDataStream& out) const
{
    // The card log is live data and never stored.
    serializeVersionedParam(out, ParamVersionMyAccessCtrlIo);
}

void MyAccessCtrlIo::serializeParam(MyByteWriter& out) const
{
    serializeVersionedParam(out, ParamVersionMyAccessCtrlIo);
}

void MyAccessCtrlIo::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "MyAccessCtrlIo", version, {ParamVersionMyAccessCtrlIo}))
        return;
    QBaseIo::deSerializeParam(in);
}

void MyAccessCtrlIo::resetStatus()
{
    // The log outlives a status reset: it is the only record of past reads.
}
