#pragma once

#include "core/io/qinputio.h"

// Output of a motion detector, read as an input by the links. A detection has
// no long push; the detector's LED and the smart detection of the newer
// detectors are settings of their own.
class QMovIo : public QInputIo
{
public:
    QMovIo(QBaseModule* module, int number);
    ~QMovIo() override;

    using QInputIo::setLongPush;

    bool getIconStatus() const override;
    QString getLabelStatus() const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void deSerializeParam(MyByteReader& in) override;

    void setLongPush(quint8 value) override;
    bool getStartShortPushAllowed() const override;

    // Bit 1 of the detector's master-table byte, next to the inverted flag in bit 0.
    bool getLightLed() const { return m_lightLed; }
    void setLightLed(bool on) { m_lightLed = on; }
    // Set by the creating module: whether its smart detection (hold time) applies.
    bool getHandleSmartDetector() const { return m_handleSmartDetector; }
    void setHandleSmartDetector(bool handle) { m_handleSmartDetector = handle; }
    // True when one of the detector's links runs a timer command.
    bool hasTempoLink() const;
    // Whether the module's smart detection is out of force for this output:
    // not handled, no smart module or no hold time, or a timer link that
    // takes the place of the hold time. The link editor offers its actions
    // by this answer.
    bool isSmartDetectorDisable() const;

private:
    bool m_lightLed = false;
    bool m_handleSmartDetector = false;
};
