#pragma once

#include "core/params/qbaseparam.h"

#include <QString>

// Scaling and filtering of a 0-10 V input: which voltages map to which
// physical values, the unit shown with them and how the input is debounced.
class QParamAnalogInput : public QBaseParam
{
public:
    enum EnumTypeAnalog : qint32 {
        // The module feeds its value to a temperature sensor.
        AnalogTypeTemperature = 0,
        AnalogTypeInput = 1,
    };

    // The bounds of the stored values: what the module's firmware accepts.
    static constexpr quint16 HysteresysMax = 100;
    static constexpr quint16 HysteresysMinTimeoutMin = 3;
    static constexpr double BaseLowMin = 0.0;
    static constexpr double BaseLowMax = 8.0;
    static constexpr double BaseHighMin = 2.0;
    static constexpr double BaseHighMax = 10.0;
    static constexpr double PhysicMin = -3250.0;
    static constexpr double PhysicMax = 3250.0;
    static constexpr int MeasureUnitMaxLength = 7;

    QParamAnalogInput();

    const quint16& getHysteresys() const { return m_hysteresys; }
    void setHysteresys(quint16 hysteresys);
    const quint16& getHysteresysMaxTimeout() const { return m_hysteresysMaxTimeout; }
    void setHysteresysMaxTimeout(quint16 timeout) { m_hysteresysMaxTimeout = timeout; }
    const quint16& getHysteresysMinTimeout() const { return m_hysteresysMinTimeout; }
    void setHysteresysMinTimeout(quint16 timeout);

    // Each end is clamped on its own: a low end above the high end is kept.
    const double& getBaseLow() const { return m_baseLow; }
    void setBaseLow(const double& volts);
    const double& getBaseHigh() const { return m_baseHigh; }
    void setBaseHigh(const double& volts);
    const double& getPhysicLow() const { return m_physicLow; }
    void setPhysicLow(const double& value);
    const double& getPhysicHigh() const { return m_physicHigh; }
    void setPhysicHigh(double value);

    const QString& getMeasureUnit() const { return m_measureUnit; }
    void setMeasureUnit(QString unit);

    const EnumTypeAnalog& getType() const { return m_type; }
    void setType(EnumTypeAnalog type) { m_type = type; }

private:
    quint16 m_hysteresys = 0;
    quint16 m_hysteresysMaxTimeout = 60;
    quint16 m_hysteresysMinTimeout = HysteresysMinTimeoutMin;
    double m_baseLow = 0.0;
    double m_baseHigh = 10.0;
    double m_physicLow = 0.0;
    double m_physicHigh = 100.0;
    QString m_measureUnit = QStringLiteral("%");
    EnumTypeAnalog m_type = AnalogTypeInput;
};
