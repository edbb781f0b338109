#include "core/io/qinputio.h"

#include "core/foundation/mybytereader.h"
#include "core/foundation/mybytewriter.h"
#include "core/foundation/mylogrepeats.h"
#include "core/links/qbaselink.h"
#include "core/modules/qbasemodule.h"

#include <QDebug>

QInputIo::QInputIo(QBaseModule* module, const QBaseIoDefs::TypeIo& type, const int& number)
    : QBaseIo(module, type, number)
{
    setEnableForMemo(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    setEnableForAmbiance(false);
    setHiddenScreen(true);
    setConditionActions({MyCondition::CondActOn, MyCondition::CondActOff}, type);
}

QInputIo::QInputIo(QBaseModule* module, int number)
    : QInputIo(module, QBaseIoDefs::TypeInputIo, number)
{
}

QInputIo::~QInputIo() = default;

bool QInputIo::isPressed(MyZvEnum::InputPushStatus status)
{
    return status == MyZvEnum::DEB_COURT || status == MyZvEnum::DEB_LONG || status == MyZvEnum::PRESSED_WAIT;
}

bool QInputIo::getIconStatus() const
{
    return isPressed(m_pushStatus);
}

QString QInputIo::getLabelStatus() const
{
    return QString();
}

bool QInputIo::setPushStatus(const MyZvEnum::InputPushStatusEvent& event)
{
    const MyZvEnum::InputPushStatus status = event.first;
    const bool flag = event.second;
    if (quint32(status) > quint32(MyZvEnum::TRIGGERED)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qinputio Error: unauthorised push type")
            << "Error: unauthorised push type for input";
        return false;
    }
    const bool repeat = status == m_pushStatus && isInitialStatusReceived();
    const auto store = [this, status]() {
        m_pushStatus = status;
        setInitialStatus(true);
    };

    switch (status) {
    case MyZvEnum::DEB_COURT:
        if (repeat)
            return false;
        store();
        // With long push on, the start of a push may still become a long push.
        return flag && m_longPush == 0;
    case MyZvEnum::FIN_COURT: {
        // With long push on, or on the colour LCD push-button, the start of
        // the push is not reported, so each end of push is a push of its own.
        const bool ownPush = m_longPush != 0
            || (getModule() && getModule()->getModuleType() == QBaseModuleDefs::XJALEN02);
        if (repeat && !ownPush)
            return false;
        store();
        return flag;
    }
    case MyZvEnum::PRESSED_WAIT:
    case MyZvEnum::TRIGGERED:
        // Events of their own each time; they do not count as a key state.
        m_pushStatus = status;
        return flag;
    default:
        if (repeat)
            return false;
        store();
        return flag;
    }
}

MyCondition::ConditionResult QInputIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                       const QVariant& value) const
{
    Q_UNUSED(value)
    switch (action) {
    case MyCondition::CondActOn:
        return isPressed(m_pushStatus) ? MyCondition::CondMet : MyCondition::CondNotMet;
    case MyCondition::CondActOff:
        return isPressed(m_pushStatus) ? MyCondition::CondNotMet : MyCondition::CondMet;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qinputio Action") << "Action" << int(action) << "not handled for QInputIo";
        return MyCondition::CondNotApplicable;
    }
}

void QInputIo::resetStatus()
{
    setInitialStatus(false);
    m_pushStatus = MyZvEnum::NO_ACTION;
}

void QInputIo::setStartShortPushAllowed(const bool& allowed)
{
    m_startShortPushAllowed = allowed;
}

bool QInputIo::getStartShortPushAllowed() const
{
    return m_startShortPushAllowed;
}

void QInputIo::setLongPush(quint8 value)
{
    if (value == 0 && isLongPushForced(nullptr))
        return;
    m_longPush = value;
}

void QInputIo::setLongPush(bool on)
{
    if (!on) {
        if (!isLongPushForced(nullptr))
            m_longPush = 0;
        return;
    }
    m_longPush = LongPushOn;
    // With long push on, the master only tells a short push at its end.
    for (QBaseLink* link : getLinksConst()) {
        if (link && link->getTypeAction() == QBaseLink::DEBCOURT)
            link->setTypeAction(QBaseLink::FINCOURT, link->getAction());
    }
}

bool QInputIo::linkForcesLongPush(const QBaseLink* link)
{
    return QBaseLink::isComplexAction(link->getAction()) == QBaseLink::CommandFunction
        || link->getTypeAction() == QBaseLink::DEBLONG || link->getTypeAction() == QBaseLink::FINLONG;
}

bool QInputIo::isLongPushForced(QBaseLink* except)
{
    for (const QBaseLink* link : getLinksConst()) {
        if (link && link != except && linkForcesLongPush(link))
            return true;
    }
    return false;
}

bool QInputIo::isLongPushForced(QBaseLink* except, quint8 key)
{
    Q_UNUSED(except)
    Q_UNUSED(key)
    return false;
}

void QInputIo::setInverted(bool inverted)
{
    m_inverted = inverted;
}

void QInputIo::setLongPush(int key, bool on)
{
    Q_UNUSED(key)
    Q_UNUSED(on)
}

// The inverted flag and the long push live in the master tables, not here.
void QInputIo::serializeParam(QDataStream& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void QInputIo::serializeParam(MyByteWriter& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void QInputIo::deSerializeParam(QDataStream& in)
{
    deSerializeInputParam(in);
}

void QInputIo::deSerializeParam(MyByteReader& in)
{
    deSerializeInputParam(in);
}

template <typename Stream>
void QInputIo::deSerializeInputParam(Stream& in)
{
    if (readOwnParamVersion(in, "QInputIo"))
        deSerializeBaseParam(in);
}

template <typename Stream>
bool QInputIo::readOwnParamVersion(Stream& in, const char* className)
{
    qint32 version = 0;
    return readParamVersion(in, className, version, {ParamVersion});
}

template <typename Stream>
void QInputIo::deSerializeSubclassParam(Stream& in, const char* className)
{
    if (readOwnParamVersion(in, className))
        deSerializeInputParam(in);
}

template <typename Stream>
void QInputIo::serializeSubclassParam(Stream& out, qint32 version) const
{
    out << version;
    serializeVersionedParam(out, ParamVersion);
}

template void QInputIo::serializeSubclassParam(QDataStream& out, qint32 version) const;
template void QInputIo::serializeSubclassParam(MyByteWriter& out, qint32 version) const;
template bool QInputIo::readOwnParamVersion(QDataStream& in, const char* className);
template bool QInputIo::readOwnParamVersion(MyByteReader& in, const char* className);
template void QInputIo::deSerializeSubclassParam(QDataStream& in, const char* className);
template void QInputIo::deSerializeSubclassParam(MyByteReader& in, const char* className);
