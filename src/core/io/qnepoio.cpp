#include "core/io/qnepoio.h"

#include "core/foundation/mybytewriter.h"

#include <QDebug>

QNepoIo::QNepoIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeNepoIo, number)
{
    m_isFollowable = true;
    setEnableForCondition(false);
    setEnableForMemo(false);
}

QNepoIo::~QNepoIo() = default;

MyZvEnum::NepoOutputStatus QNepoIo::withLastDirection(MyZvEnum::NepoOutputStatus stored,
                                                      MyZvEnum::NepoOutputStatus pushed)
{
    if (pushed != MyZvEnum::NepoStopped)
        return pushed;
    switch (stored) {
    case MyZvEnum::NepoGoingUp:
    case MyZvEnum::NepoUp:
        return MyZvEnum::NepoUp;
    case MyZvEnum::NepoGoingDown:
    case MyZvEnum::NepoDown:
        return MyZvEnum::NepoDown;
    default:
        return MyZvEnum::NepoStopped;
    }
}

bool QNepoIo::setNepoIoStatus(MyZvEnum::NepoOutputStatus status)
{
    const MyZvEnum::NepoOutputStatus resolved = withLastDirection(m_nepoIoStatus, status);
    if (resolved == m_nepoIoStatus && isInitialStatusReceived())
        return false;
    m_nepoIoStatus = resolved;
    setInitialStatus(true);
    return true;
}

bool QNepoIo::getIconStatus() const
{
    // The on icon shows a motor that runs.
    return m_nepoIoStatus == MyZvEnum::NepoGoingUp || m_nepoIoStatus == MyZvEnum::NepoGoingDown;
}

QString QNepoIo::getLabelStatus() const
{
    switch (m_nepoIoStatus) {
    case MyZvEnum::NepoGoingUp:
        return tr("Going up");
    case MyZvEnum::NepoGoingDown:
        return tr("Going down");
    case MyZvEnum::NepoUp:
        return tr("Up");
    case MyZvEnum::NepoDown:
        return tr("Down");
    default:
        return QString();
    }
}

MyCondition::ConditionResult QNepoIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                      const QVariant& value) const
{
    Q_UNUSED(action)
    Q_UNUSED(value)
    return MyCondition::CondNotApplicable;
}

void QNepoIo::resetStatus()
{
    setInitialStatus(false);
    m_nepoIoStatus = MyZvEnum::NepoStopped;
}

void QNepoIo::serializeParam(QDataStream& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void QNepoIo::serializeParam(MyByteWriter& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void QNepoIo::deSerializeParam(QDataStream& in)
{
    deSerializeVersionedParam(in, "QNepoIo", {ParamVersion});
}

void QNepoIo::deSerializeParam(MyByteReader& in)
{
    deSerializeVersionedParam(in, "QNepoIo", {ParamVersion});
}
