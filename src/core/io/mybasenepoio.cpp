#include "core/io/mybasenepoio.h"

#include "core/foundation/mybytewriter.h"

MyBaseNepoIo::MyBaseNepoIo(QBaseModule* module, QBaseIoDefs::TypeIo type, int number, const char* className)
    : QBaseIo(module, type, number)
    , m_className(className)
{
    setEnableForCondition(false);
}

MyBaseNepoIo::~MyBaseNepoIo() = default;

MyZvEnum::NepoOutputStatus MyBaseNepoIo::withLastDirection(MyZvEnum::NepoOutputStatus stored,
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

bool MyBaseNepoIo::setNepoStatus(MyZvEnum::NepoOutputStatus status)
{
    const MyZvEnum::NepoOutputStatus resolved = withLastDirection(m_nepoStatus, status);
    if (resolved == m_nepoStatus && isInitialStatusReceived())
        return false;
    m_nepoStatus = resolved;
    setInitialStatus(true);
    return true;
}

QString MyBaseNepoIo::getLabelStatus() const
{
    switch (m_nepoStatus) {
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

MyCondition::ConditionResult MyBaseNepoIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                           const QVariant& value) const
{
    Q_UNUSED(action)
    Q_UNUSED(value)
    return MyCondition::CondNotApplicable;
}

void MyBaseNepoIo::resetStatus()
{
    setInitialStatus(false);
    m_nepoStatus = MyZvEnum::NepoStopped;
}

void MyBaseNepoIo::serializeParam(QDataStream& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void MyBaseNepoIo::serializeParam(MyByteWriter& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void MyBaseNepoIo::deSerializeParam(QDataStream& in)
{
    deSerializeVersionedParam(in, m_className, {ParamVersion});
}

void MyBaseNepoIo::deSerializeParam(MyByteReader& in)
{
    deSerializeVersionedParam(in, m_className, {ParamVersion});
}
