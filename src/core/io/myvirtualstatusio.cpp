#include "core/io/myvirtualstatusio.h"

#include "core/foundation/mybytereader.h"

MyVirtualStatusIoBase::MyVirtualStatusIoBase(QBaseModule* module, const QBaseIoDefs::TypeIo& type, int number)
    : QBaseIo(module, type, number)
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

MyVirtualStatusIoBase::~MyVirtualStatusIoBase() = default;

MyCondition::ConditionResult MyVirtualStatusIoBase::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                                    const QVariant& value) const
{
    Q_UNUSED(action)
    Q_UNUSED(value)
    return MyCondition::CondNotApplicable;
}

void MyVirtualStatusIoBase::deSerializeParam(MyByteReader& in)
{
    deSerializeBaseParam(in);
}
