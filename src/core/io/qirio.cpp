#include "core/io/qirio.h"

#include "core/foundation/mybytewriter.h"
#include "core/foundation/mylogrepeats.h"
#include "core/links/qbaselink.h"

#include <QDebug>

QIrIo::QIrIo(QBaseModule* module, int number)
    : QInputIo(module, QBaseIoDefs::TypeIrIo, number)
{
    setEnableForScreen(false);
    setEnableForMemo(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    setEnableForCondition(false);
    setEnableForAmbiance(false);
}

QIrIo::~QIrIo() = default;

bool QIrIo::isKeyInRange(int key)
{
    if (key >= 1 && key <= KeyCount)
        return true;
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qirio key out of range") << "key out of range :" << key;
    return false;
}

void QIrIo::setLongPush(int key, bool on)
{
    if (isKeyInRange(key))
        m_keyLongPush[std::size_t(key - 1)] = on ? LongPushOn : 0;
}

quint8 QIrIo::getLongPush(int key) const
{
    return isKeyInRange(key) ? m_keyLongPush[std::size_t(key - 1)] : 0;
}

bool QIrIo::isLongPushForced(QBaseLink* except, quint8 key)
{
    for (const QBaseLink* link : getLinksConst()) {
        if (link && link != except && link->getTouche() == key && linkForcesLongPush(link))
            return true;
    }
    return false;
}

bool QIrIo::setTelecoPushStatus(const MyZvEnum::TelecoPushStatusEvent& event)
{
    if (quint32(event.first) > quint32(MyZvEnum::TRIGGERED)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qirio Error: unauthorised push type")
            << "Error: unauthorised push type for input";
        return false;
    }
    // A remote event alone is no first status for the conditions: the
    // initial-status flag stays as it is; the change rule keeps its own memory.
    const bool report = !m_telecoEventReceived || event != m_telecoPushStatus;
    m_telecoPushStatus = event;
    storePushStatus(event.first);
    m_telecoEventReceived = true;
    return report;
}

void QIrIo::resetStatus()
{
    QInputIo::resetStatus();
    m_telecoPushStatus = qMakePair(MyZvEnum::NO_ACTION, qint32(0));
    m_telecoEventReceived = false;
}

// The per-key long push lives in the master tables.
void QIrIo::serializeParam(QDataStream& out) const
{
    serializeSubclassParam(out, ParamVersion);
}

void QIrIo::serializeParam(MyByteWriter& out) const
{
    serializeSubclassParam(out, ParamVersion);
}

void QIrIo::deSerializeParam(QDataStream& in)
{
    deSerializeSubclassParam(in, "QIrIo");
}

void QIrIo::deSerializeParam(MyByteReader& in)
{
    deSerializeSubclassParam(in, "QIrIo");
}
