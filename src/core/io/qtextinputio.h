#pragma once

#include "core/io/mybasetextio.h"

// Texts received from the serial line.
class QTextInputIo : public MyBaseTextIo
{
    Q_DECLARE_TR_FUNCTIONS(QTextInputIo)

public:
    QTextInputIo(QBaseModule* module, const int& number, const QString& name);
    ~QTextInputIo() override;

    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    // Records written before this class had its own version start with the
    // base text record; they are read from there.
    void deSerializeParam(QDataStream& in) override;

    static constexpr qint32 ParamVersion = 2;
};
