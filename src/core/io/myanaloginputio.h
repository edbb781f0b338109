#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseio.h"

// A free analogue value with its unit, an optional range and a display scale
// (two levels splitting the range into three typed ranges). Modbus and generic
// devices push its value.
class MyAnalogInputIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(MyAnalogInputIo)

public:
    MyAnalogInputIo(QBaseModule* module, int number);
    ~MyAnalogInputIo() override;

    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void resetStatus() override;

    void setMin(const float& min) { m_min = min; }
    const float& getMin() const { return m_min; }
    void setMax(const float& max) { m_max = max; }
    const float& getMax() const { return m_max; }
    void setUnit(const QString& unit) { m_unit = unit; }
    const QString& getUnit() const { return m_unit; }

    // Levels out of order clear the whole scale; equal levels leave no middle range.
    void setLevels(const float& low, const float& high, const MyZvEnum::ScreenScaleRangeType& lowType,
                   const MyZvEnum::ScreenScaleRangeType& middleType,
                   const MyZvEnum::ScreenScaleRangeType& highType);
    const float& getLowLevel() const { return m_lowLevel; }
    const float& getHighLevel() const { return m_highLevel; }
    const MyZvEnum::ScreenScaleRangeType& getLowRangeType() const { return m_lowRangeType; }
    const MyZvEnum::ScreenScaleRangeType& getMiddleRangeType() const { return m_middleRangeType; }
    const MyZvEnum::ScreenScaleRangeType& getHighRangeType() const { return m_highRangeType; }

    // True when the value moved by 0.001 or more, or is the first since
    // creation or reset; a smaller move is dropped, not stored.
    bool setStatus(float value);
    float getValue() const { return m_value; }

    bool getHasLimits() const;
    // Position of the value in the range; 0 when the range is empty.
    int getPercentValue() const;

    static constexpr qint32 ParamVersion = 1;

private:
    QString m_unit;
    float m_min = 0.0f;
    float m_max = 0.0f;
    float m_lowLevel = 0.0f;
    float m_highLevel = 0.0f;
    MyZvEnum::ScreenScaleRangeType m_lowRangeType = MyZvEnum::ScaleRangeNone;
    MyZvEnum::ScreenScaleRangeType m_middleRangeType = MyZvEnum::ScaleRangeNone;
    MyZvEnum::ScreenScaleRangeType m_highRangeType = MyZvEnum::ScaleRangeNone;
    float m_value = 0.0f;
};
