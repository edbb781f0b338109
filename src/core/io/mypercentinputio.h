#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseio.h"

// A value from 0 to 100 % with a display scale (two levels splitting the
// range into three typed ranges).
class MyPercentInputIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(MyPercentInputIo)

public:
    MyPercentInputIo(QBaseModule* module, int number);
    ~MyPercentInputIo() override;

    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void resetStatus() override;

    // Levels out of order clear the whole scale; equal levels leave no middle range.
    void setLevels(const quint8& low, const quint8& high, const MyZvEnum::ScreenScaleRangeType& lowType,
                   const MyZvEnum::ScreenScaleRangeType& middleType,
                   const MyZvEnum::ScreenScaleRangeType& highType);
    const quint8& getLowLevel() const { return m_lowLevel; }
    const quint8& getHighLevel() const { return m_highLevel; }
    const MyZvEnum::ScreenScaleRangeType& getLowRangeType() const { return m_lowRangeType; }
    const MyZvEnum::ScreenScaleRangeType& getMiddleRangeType() const { return m_middleRangeType; }
    const MyZvEnum::ScreenScaleRangeType& getHighRangeType() const { return m_highRangeType; }

    // True when the value changed or is the first since creation or reset.
    bool setStatus(quint8 value);
    quint8 getValue() const { return m_value; }

    static constexpr qint32 ParamVersion = 1;

private:
    quint8 m_lowLevel = 0;
    quint8 m_highLevel = 0;
    MyZvEnum::ScreenScaleRangeType m_lowRangeType = MyZvEnum::ScaleRangeNone;
    MyZvEnum::ScreenScaleRangeType m_middleRangeType = MyZvEnum::ScaleRangeNone;
    MyZvEnum::ScreenScaleRangeType m_highRangeType = MyZvEnum::ScaleRangeNone;
    quint8 m_value = 0;
};
