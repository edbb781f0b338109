#pragma once

#include "core/io/qbaseio.h"

// Relative humidity measured by an environment module or a touch screen, in percent.
class MyHumidityIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(MyHumidityIo)

public:
    MyHumidityIo(QBaseModule* module, int number);
    ~MyHumidityIo() override;

    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void resetStatus() override;

    // True when the value moved by more than 0.1 or is the first since creation
    // or reset; a smaller move is dropped, not stored.
    bool setStatus(double humidity);
    double getHumidty() const { return m_humidity; }

    // Applies a double pushed as a variant; false when the variant holds none
    // or the value did not change.
    bool updateStatus(const QVariant& value);

    static constexpr qint32 ParamVersion = 1;

private:
    double m_humidity = 0.0;
};
