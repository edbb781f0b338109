#include "core/io/qnepobtio.h"

#include "core/foundation/mybytewriter.h"
#include "core/io/qnepoio.h"

#include <QDebug>

QNepobtIo::QNepobtIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeNepobtIo, number)
{
    setEnableForCondition(false);
}

QNepobtIo::~QNepobtIo() = default;

bool QNepobtIo::setNepobtIoStatus(MyZvEnum::NepoOutputStatus status)
{
    const MyZvEnum::NepoOutputStatus resolved = QNepoIo::withLastDirection(m_nepobtIoStatus, status);
    if (resolved == m_nepobtIoStatus && isInitialStatusReceived())
        return false;
    m_nepobtIoStatus = resolved;
    setInitialStatus(true);
    return true;
}

bool QNepobtIo::getIconStatus() const
{
    // The on icon stands for "open": off while going down, down, or without a state.
    switch (m_nepobtIoStatus) {
    case MyZvEnum::NepoStopped:
    case MyZvEnum::NepoGoingUp:
    case MyZvEnum::NepoUp:
        return true;
    default:
        return false;
    }
}

QString QNepobtIo::getLabelStatus() const
{
    switch (m_nepobtIoStatus) {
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

MyCondition::ConditionResult QNepobtIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                        const QVariant& value) const
{
    Q_UNUSED(action)
    Q_UNUSED(value)
    return MyCondition::CondNotApplicable;
}

void QNepobtIo::resetStatus()
{
    setInitialStatus(false);
    m_nepobtIoStatus = MyZvEnum::NepoStopped;
}

void QNepobtIo::serializeParam(QDataStream& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void QNepobtIo::serializeParam(MyByteWriter& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void QNepobtIo::deSerializeParam(QDataStream& in)
{
    deSerializeVersionedParam(in, "QNepobtIo", {ParamVersion});
}

void QNepobtIo::deSerializeParam(MyByteReader& in)
{
    deSerializeVersionedParam(in, "QNepobtIo", {ParamVersion});
}
