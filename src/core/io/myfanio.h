#pragma once

#include "core/io/qbaseio.h"

// A fan with numbered speeds and the optional off and automatic speeds
// (mechanical ventilation). Speed codes: 0 off, 1 to 253 a speed, 254
// automatic, 255 unknown.
class MyFanIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(MyFanIo)

public:
    static constexpr quint8 SpeedOff = 0;
    static constexpr quint8 SpeedAuto = 254;
    static constexpr quint8 SpeedUnknown = 255;

    MyFanIo(QBaseModule* module, int number);
    ~MyFanIo() override;

    bool getIconStatus() const override;
    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void resetStatus() override;

    // True when the speed was taken as a change to report.
    virtual bool setFanSpeed(const quint8& speed);
    virtual quint8 getNextFanSpeed(bool wrap) const;
    virtual quint8 getPreviousFanSpeed(bool wrap) const;

    quint8 getFanSpeed() const { return m_fanSpeed; }
    quint8 getMemoFanSpeed() const { return m_memoFanSpeed; }
    quint8 getNumberOfSpeed() const { return m_numberOfSpeed; }
    void setNumberOfSpeed(quint8 number) { m_numberOfSpeed = number; }
    bool getFeatureOffEnabled() const { return m_featureOffEnabled; }
    void setFeatureOffEnabled(bool enabled) { m_featureOffEnabled = enabled; }
    bool getFeatureAutoEnabled() const { return m_featureAutoEnabled; }
    void setFeatureAutoEnabled(bool enabled) { m_featureAutoEnabled = enabled; }
    bool isUsable() const;

    // An invalid speed gives 255 and clears ok (which may be null).
    quint8 validateSpeed(quint8 raw, bool* ok) const;
    // The short form shown on push-button screens.
    static QString getSpeedText(quint8 speed);
    // A three-speed ventilation module reports one bit per speed.
    static quint8 getSpeedFromRaw(const quint8& raw);
    static bool isSpecialSpeedValid(quint8 speed);

    static constexpr qint32 ParamVersion = 2;

protected:
    // Stores a speed that passed the caller's checks, with its icon; the speed
    // also becomes the memorised one when keepAsMemo is set.
    void storeFanSpeed(quint8 speed, bool keepAsMemo);
    // A subclass's starting speed; no status is received by it.
    void initFanSpeed(quint8 speed) { m_fanSpeed = speed; }

private:
    quint8 m_memoFanSpeed = 0;
    quint8 m_fanSpeed = SpeedOff;
    quint8 m_numberOfSpeed = 3;
    bool m_featureOffEnabled = true;
    bool m_featureAutoEnabled = false;
};
