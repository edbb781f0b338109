#pragma once

#include "core/io/qbaseio.h"

// Holds a position in a module's list of inputs/outputs that stands for no
// configurable input or output, so the numbering of the module stays intact.
class QDummyIo : public QBaseIo
{
public:
    QDummyIo(QBaseModule* module, int number);
    ~QDummyIo() override;

    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void resetStatus() override;

    static constexpr qint32 ParamVersion = 1;
};
