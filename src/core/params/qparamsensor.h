#pragma once

#include "core/foundation/myzvenum.h"
#include "core/params/qbaseparam.h"

#include <QFlags>
#include <QSet>

// Settings of a temperature sensor: measurement correction, regulation
// behaviour, the set-point ranges and which modes the user may pick. The
// hidden-mode masks are shared with the temperature zones.
class QParamSensor : public QBaseParam
{
public:
    // Bits of the hidden regulation modes; the numbers are stored in the
    // master tables. The unknown regulation mode has no bit.
    enum ConfigModeRegulMask : quint32 {
        MaskRegulNone = 0x00,
        MaskRegulOff = 0x01,
        MaskRegulHeat = 0x02,
        MaskRegulCool = 0x04,
        MaskRegulMix = 0x08,
        MaskRegulAutoHvac = 0x10,
        MaskRegulDry = 0x20,
        MaskRegulFan = 0x40,
    };
    Q_DECLARE_FLAGS(ConfigModeRegulMasks, ConfigModeRegulMask)

    // Bits of the hidden temperature modes, in the masters' own order (which
    // is not the order of the mode numbers).
    enum ConfigModeTempMask : quint32 {
        MaskTempNone = 0x00,
        MaskTempAuto = 0x01,
        MaskTempComfort = 0x02,
        MaskTempAbsence = 0x04,
        MaskTempFrost = 0x08,
    };
    Q_DECLARE_FLAGS(ConfigModeTempMasks, ConfigModeTempMask)

    QParamSensor();

    const double& getCompensation() const { return m_compensation; }
    void setCompensation(const double& compensation) { m_compensation = compensation; }
    const double& getHysterese() const { return m_hysterese; }
    void setHysterese(const double& hysterese) { m_hysterese = hysterese; }
    const double& getSetPointIncrement() const { return m_setPointIncrement; }
    void setSetPointIncrement(const double& increment) { m_setPointIncrement = increment; }
    const double& getMaxTempHeat() const { return m_maxTempHeat; }
    void setMaxTempHeat(const double& temperature) { m_maxTempHeat = temperature; }
    const double& getMinTempHeat() const { return m_minTempHeat; }
    void setMinTempHeat(const double& temperature) { m_minTempHeat = temperature; }
    const double& getMaxTempCool() const { return m_maxTempCool; }
    void setMaxTempCool(const double& temperature) { m_maxTempCool = temperature; }
    const double& getMinTempCool() const { return m_minTempCool; }
    void setMinTempCool(const double& temperature) { m_minTempCool = temperature; }

    // The masks are kept whole, all 32 bits, unknown bits included.
    const ConfigModeRegulMasks& getHideModeRegul() const { return m_hideModeRegul; }
    void setHideModeRegul(const ConfigModeRegulMasks& modes) { m_hideModeRegul = modes; }
    const ConfigModeTempMasks& getHideModeTemp() const { return m_hideModeTemp; }
    void setHideModeTemp(const ConfigModeTempMasks& modes) { m_hideModeTemp = modes; }

    bool getReturnToProfileAtMidnight() const { return m_returnToProfileAtMidnight; }
    void setReturnToProfileAtMidnight(bool enable) { m_returnToProfileAtMidnight = enable; }

    const QSet<MyZvEnum::ModeRegulation>& getSupportedRegulMode() const { return m_supportedRegulMode; }
    void setSupportedRegulMode(const QSet<MyZvEnum::ModeRegulation>& modes) { m_supportedRegulMode = modes; }

    static ConfigModeRegulMask getMaskFromRegulMode(const MyZvEnum::ModeRegulation& mode);
    static MyZvEnum::ModeRegulation getRegulModeFromMask(const ConfigModeRegulMask& mask);
    static ConfigModeTempMask getMaskFromTempMode(const MyZvEnum::ModeTemperature& mode);
    static MyZvEnum::ModeTemperature getTempModeFromMask(const ConfigModeTempMask& mask);

    bool hasModeTempDisplayed(const MyZvEnum::ModeTemperature& mode) const;
    // A mode the sensor's equipment cannot run is never offered.
    bool hasModeRegulDisplayed(const MyZvEnum::ModeRegulation& mode) const;

private:
    double m_compensation = 0.0;
    double m_hysterese = 0.5;
    double m_setPointIncrement = 0.5;
    double m_maxTempHeat = 30.0;
    double m_minTempHeat = 10.0;
    double m_maxTempCool = 40.0;
    double m_minTempCool = 20.0;
    ConfigModeRegulMasks m_hideModeRegul;
    ConfigModeTempMasks m_hideModeTemp;
    bool m_returnToProfileAtMidnight = true;
    QSet<MyZvEnum::ModeRegulation> m_supportedRegulMode;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QParamSensor::ConfigModeRegulMasks)
Q_DECLARE_OPERATORS_FOR_FLAGS(QParamSensor::ConfigModeTempMasks)
