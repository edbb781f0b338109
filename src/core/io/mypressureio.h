#pragma once

#include "core/io/qbaseio.h"

// Air pressure measured by an environment module, in hPa.
class MyPressureIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(MyPressureIo)

public:
    MyPressureIo(QBaseModule* module, int number);
    ~MyPressureIo() override;

    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void deSerializeParam(MyByteReader& in) override;
    void resetStatus() override;

    // True when the value moved by more than 0.1 or is the first since creation
    // or reset; a smaller move is dropped, not stored.
    bool setStatus(double pressure);
    double getPressure() const { return m_pressure; }

    static constexpr qint32 ParamVersion = 1;

private:
    double m_pressure = 0.0;
};
