#include "core/params/qparamanaloginput.h"

#include <QtGlobal>

QParamAnalogInput::QParamAnalogInput() = default;

void QParamAnalogInput::setHysteresys(quint16 hysteresys)
{
    m_hysteresys = qMin(hysteresys, HysteresysMax);
}

void QParamAnalogInput::setHysteresysMinTimeout(quint16 timeout)
{
    m_hysteresysMinTimeout = qMax(timeout, HysteresysMinTimeoutMin);
}

void QParamAnalogInput::setBaseLow(const double& volts)
{
    m_baseLow = qBound(BaseLowMin, volts, BaseLowMax);
}

void QParamAnalogInput::setBaseHigh(const double& volts)
{
    m_baseHigh = qBound(BaseHighMin, volts, BaseHighMax);
}

void QParamAnalogInput::setPhysicLow(const double& value)
{
    m_physicLow = qBound(PhysicMin, value, PhysicMax);
}

void QParamAnalogInput::setPhysicHigh(double value)
{
    m_physicHigh = qBound(PhysicMin, value, PhysicMax);
}

void QParamAnalogInput::setMeasureUnit(QString unit)
{
    unit.truncate(MeasureUnitMaxLength);
    m_measureUnit = unit;
}
