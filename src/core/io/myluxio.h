#pragma once

#include "core/io/qbaseio.h"

// Illuminance reported by a motion detector or an environment module, in lux.
class MyLuxIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(MyLuxIo)

public:
    MyLuxIo(QBaseModule* module, int number);
    ~MyLuxIo() override;

    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void deSerializeParam(MyByteReader& in) override;
    void resetStatus() override;

    // True when the value changed or is the first since creation or reset.
    bool setStatus(quint16 lux);
    quint16 getCurrentLux() const { return m_currentLux; }

    static constexpr qint32 ParamVersion = 1;

private:
    quint16 m_currentLux = 0;
};
