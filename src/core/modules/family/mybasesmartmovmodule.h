#pragma once

#include "core/modules/family/mybasemovmodule.h"

// Base of the smart motion detectors: a hold time and a pre-warning time
// after a detection, and a light level above which a detection triggers no
// action. The times are in seconds, the levels in lux.
class MyBaseSmartMovModule : public MyBaseMovModule
{
public:
    ~MyBaseSmartMovModule() override;

    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    // Plain accessors, no clamping. A hold time of 0 turns the smart
    // detection off (QMovIo::isSmartDetectorDisable).
    bool getEnableNoAction() const { return m_enableNoAction; }
    void setEnableNoAction(const bool& enable) { m_enableNoAction = enable; }
    quint16 getLuxNoAction() const { return m_luxNoAction; }
    void setLuxNoAction(const quint16& lux) { m_luxNoAction = lux; }
    quint16 getNoActionHysteresis() const { return m_noActionHysteresis; }
    void setNoActionHysteresis(const quint16& hysteresis) { m_noActionHysteresis = hysteresis; }
    quint16 getTempoValue() const { return m_tempoValue; }
    void setTempoValue(const quint16& seconds) { m_tempoValue = seconds; }
    quint16 getPreavisValue() const { return m_preavisValue; }
    void setPreavisValue(const quint16& seconds) { m_preavisValue = seconds; }

    // The luminosity sensor at the motion sensor's own index, or null.
    MyLuxIo* getAssociatedLuxIo(QMovIo* sensor) const;

    static constexpr qint32 ParamVersion = 1;

protected:
    MyBaseSmartMovModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec);
    MyBaseSmartMovModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                         const QVersionNumber& version);

private:
    quint16 m_tempoValue = 0;
    quint16 m_preavisValue = 0;
    bool m_enableNoAction = false;
    quint16 m_luxNoAction = 0;
    quint16 m_noActionHysteresis = 0;
};
