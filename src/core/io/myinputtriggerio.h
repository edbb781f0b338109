#pragma once

#include "core/io/qinputio.h"

// Bare trigger input: its push settings are fixed and no condition reads it.
class MyInputTriggerIo : public QInputIo
{
public:
    MyInputTriggerIo(QBaseModule* module, int number);
    ~MyInputTriggerIo() override;

    using QInputIo::isLongPushForced;
    using QInputIo::setLongPush;

    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void deSerializeParam(MyByteReader& in) override;

    void setStartShortPushAllowed(const bool& allowed) override;
    void setLongPush(quint8 value) override;
    void setLongPush(bool on) override;
    void setInverted(bool inverted) override;
    void setLongPush(int key, bool on) override;
    // The trigger's settings are fixed: no link forces anything on it.
    bool isLongPushForced(QBaseLink* except) override;
};
