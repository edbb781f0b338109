#include "core/io/myvirtualzvbusgwio.h"

MyVirtualZvBusGwIo::MyVirtualZvBusGwIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeVirtualZvBusGwIo, number)
{
    setEnableForScreen(false);
    setEnableForMemo(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    setEnableForCondition(false);
    setEnableForAmbiance(false);
    setSimulation(false);
    setHiddenScreen(true);
    setRestored(false);
    setExpand(false);
    setIsDynamicIo(false);
    m_isFollowable = false;
    m_ledAutoFollow = false;
    m_onChangeEnabled = false;
}

MyVirtualZvBusGwIo::~MyVirtualZvBusGwIo() = default;

bool MyVirtualZvBusGwIo::setStatus(const MyZvBusGwStatus& status)
{
    if (isInitialStatusReceived() && status == m_status)
        return false;
    m_status = status;
    setInitialStatus(true);
    return true;
}

MyCondition::ConditionResult MyVirtualZvBusGwIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                                 const QVariant& value) const
{
    Q_UNUSED(action)
    Q_UNUSED(value)
    return MyCondition::CondNotApplicable;
}

void MyVirtualZvBusGwIo::resetStatus()
{
    // The flag goes too, so the first record after a reset is reported even
    // when it equals the cleared one.
    m_status.clear();
    setInitialStatus(false);
}
