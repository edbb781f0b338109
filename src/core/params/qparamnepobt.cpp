#include "core/params/qparamnepobt.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QtGlobal>

namespace {

// Sensitivity at which the figure is the plain current.
constexpr quint32 NeutralSensitivity = 5;
// Each sensitivity step away from neutral raises the figure by this percentage.
constexpr quint32 PercentPerStep = 4;

} // namespace

void QParamNepobt::setTimeUp(quint16 seconds)
{
    m_upTimeout = qMin(seconds, TimeoutMax);
}

void QParamNepobt::setTimeDown(quint16 seconds)
{
    m_downTimeout = qMin(seconds, TimeoutMax);
}

void QParamNepobt::setWatt(quint8 watt)
{
    m_watt = qMin(watt, WattMax);
}

void QParamNepobt::setSensitivity(quint8 sensitivity)
{
    m_sensitivity = qMin(sensitivity, SensitivityMax);
}

void QParamNepobt::setVoltage(quint8 voltage)
{
    m_voltage = qMin(voltage, VoltageMax);
}

quint8 QParamNepobt::calcIntensity() const
{
    if (m_voltage == 0) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qparamnepobt unable to calc intensity voltage")
            << "unable to calc intensity voltage at 0";
        return 0;
    }
    if (m_watt == 0)
        return 0;
    // Current in hundredths of the module's unit: watt / volt scaled by 1400,
    // in truncating integer steps as the firmware does.
    const quint32 scaled = (quint32(m_watt) * 1400u) / quint32(m_voltage);
    const quint32 base = scaled / 100u;
    const quint32 sensitivity = m_sensitivity;
    const quint32 steps = sensitivity <= NeutralSensitivity ? NeutralSensitivity - sensitivity
                                                            : sensitivity - NeutralSensitivity;
    return quint8((base + ((base % 256u) * steps * PercentPerStep) / 100u) % 256u);
}
