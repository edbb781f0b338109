#pragma once

#include "core/io/mybasetextio.h"

// Texts sent to the serial line.
class QTextOutputIo : public MyBaseTextIo
{
    Q_DECLARE_TR_FUNCTIONS(QTextOutputIo)

public:
    QTextOutputIo(QBaseModule* module, const int& number, const QString& name);
    ~QTextOutputIo() override;

    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    // Records written before this class had its own version start with the
    // base text record; they are read from there.
    void deSerializeParam(QDataStream& in) override;

    static constexpr qint32 ParamVersion = 2;
};
