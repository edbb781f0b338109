#pragma once

#include "core/params/qbaseparam.h"

// Motor settings of the shutter module that detects the end of travel from
// the motor current: travel times in seconds, the motor's power and supply
// voltage, the detection sensitivity and the end-of-travel options.
class QParamNepobt : public QBaseParam
{
public:
    // What the module's firmware accepts; larger values are stored as these.
    static constexpr quint16 TimeoutMax = 600;
    static constexpr quint8 SensitivityMax = 10;
    static constexpr quint8 VoltageMax = 24;
    static constexpr quint8 WattMax = 200;

    QParamNepobt()
        : m_upTimeout(300)
        , m_downTimeout(300)
        , m_sensitivity(5)
        , m_voltage(24)
        , m_watt(60)
        , m_retourHaut(false)
        , m_retourBas(false)
        , m_noIntensityCheck(false)
    {
    }

    void setTimeUp(quint16 seconds);
    quint16 getUpTimeout() const { return m_upTimeout; }
    void setTimeDown(quint16 seconds);
    quint16 getDownTimeout() const { return m_downTimeout; }
    void setWatt(quint8 watt);
    quint8 getWatt() const { return m_watt; }
    void setSensitivity(quint8 sensitivity);
    quint8 getSensitivity() const { return m_sensitivity; }
    void setVoltage(quint8 voltage);
    quint8 getVoltage() const { return m_voltage; }
    void setRetourHaut(bool retour) { m_retourHaut = retour; }
    bool getRetourHaut() const { return m_retourHaut; }
    void setRetourBas(bool retour) { m_retourBas = retour; }
    bool getRetourBas() const { return m_retourBas; }
    void setNoIntensityCheck(bool noCheck) { m_noIntensityCheck = noCheck; }
    bool getNoIntensityCheck() const { return m_noIntensityCheck; }

    // The motor current figure the module compares against to find the end
    // of travel, as the byte its parameter table carries.
    quint8 calcIntensity() const;

private:
    quint16 m_upTimeout;
    quint16 m_downTimeout;
    quint8 m_sensitivity;
    quint8 m_voltage;
    quint8 m_watt;
    bool m_retourHaut;
    bool m_retourBas;
    bool m_noIntensityCheck;
};
