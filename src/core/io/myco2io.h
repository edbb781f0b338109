#pragma once

#include "core/io/qbaseio.h"

// CO2 concentration measured by an environment module, in ppm, with its air-quality class.
class MyCo2Io : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(MyCo2Io)

public:
    enum AirQuality : qint32 {
        QualityUnknown = 0,
        QualityExcellent = 1,
        QualityGood = 2,
        QualityPoor = 3,
        QualityToxic = 4,
    };

    MyCo2Io(QBaseModule* module, int number);
    ~MyCo2Io() override;

    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void resetStatus() override;

    // True when the value moved by more than 0.1 or is the first since creation
    // or reset; a smaller move is dropped, not stored.
    bool setStatus(double co2);
    double getCo2() const { return m_co2; }

    static AirQuality getQuality(const double& co2);
    AirQuality getQuality() const;
    static QString getQualityString(const AirQuality& quality);
    static QString getQualityString(const double& co2);
    QString getQualityString() const;

    static constexpr qint32 ParamVersion = 1;

private:
    double m_co2 = 0.0;
};
