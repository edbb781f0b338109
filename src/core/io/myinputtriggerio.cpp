#include "core/io/myinputtriggerio.h"

#include "core/foundation/mybytewriter.h"

MyInputTriggerIo::MyInputTriggerIo(QBaseModule* module, int number)
    : QInputIo(module, QBaseIoDefs::TypeInputTriggerIo, number)
{
    setEnableForCondition(false);
}

MyInputTriggerIo::~MyInputTriggerIo() = default;

MyCondition::ConditionResult MyInputTriggerIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                               const QVariant& value) const
{
    Q_UNUSED(action)
    Q_UNUSED(value)
    return MyCondition::CondNotMet;
}

void MyInputTriggerIo::setStartShortPushAllowed(const bool& allowed)
{
    Q_UNUSED(allowed)
}

void MyInputTriggerIo::setLongPush(quint8 value)
{
    Q_UNUSED(value)
}

void MyInputTriggerIo::setLongPush(bool on)
{
    Q_UNUSED(on)
}

void MyInputTriggerIo::setInverted(bool inverted)
{
    QInputIo::setInverted(inverted);
}

void MyInputTriggerIo::setLongPush(int key, bool on)
{
    Q_UNUSED(key)
    Q_UNUSED(on)
}

bool MyInputTriggerIo::isLongPushForced(QBaseLink* except)
{
    Q_UNUSED(except)
    return false;
}

void MyInputTriggerIo::serializeParam(QDataStream& out) const
{
    serializeSubclassParam(out, ParamVersion);
}

void MyInputTriggerIo::serializeParam(MyByteWriter& out) const
{
    serializeSubclassParam(out, ParamVersion);
}

void MyInputTriggerIo::deSerializeParam(QDataStream& in)
{
    deSerializeSubclassParam(in, "MyInputTriggerIo");
}

void MyInputTriggerIo::deSerializeParam(MyByteReader& in)
{
    deSerializeSubclassParam(in, "MyInputTriggerIo");
}
