/*
 * Declares an item that combines one position code with a count of numbered positions and three
 * feature flags. The position is status and goes back to unknown on a reset, while the count and
 * flags are parameters that a reset keeps.
 */
#pragma once

#include "core/io/qbaseio.h"

// The vanes (air deflector) of an air conditioner. Position codes: 0 to 251 a
// position, 252 automatic, 253 stopped where a swing was halted, 254
// swinging, 255 unknown.
class MySwingIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(MySwingIo)

public:
    // A single comparison with this lowest special code tells special states from numbered
    // positions, so a new code placed below it would be taken for a position.
    static constexpr quint8 PositionAuto = 252;
    static constexpr quint8 PositionStopped = 253;
    static constexpr quint8 PositionSwing = 254;
    static constexpr quint8 PositionUnknown = 255;

    MySwingIo(QBaseModule* module, int number);
    ~MySwingIo() override;

    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void resetStatus() override;

    // True when the position changed.
    bool setPosition(const quint8& position);
    quint8 getPosition() const { return m_position; }
    quint8 getNumberOfPosition() const { return m_numberOfPosition; }
    // Leaves the stored position alone, which may then lie beyond the new count.
    void setNumberOfPosition(quint8 number) { m_numberOfPosition = number; }
    bool getFeatureSwingEnabled() const { return m_featureSwingEnabled; }
    void setFeatureSwingEnabled(bool enabled) { m_featureSwingEnabled = enabled; }
    bool getFeatureFreezePosEnabled() const { return m_featureFreezePosEnabled; }
    void setFeatureFreezePosEnabled(bool enabled) { m_featureFreezePosEnabled = enabled; }
    bool getFeatureAutoEnabled() const { return m_featureAutoEnabled; }
    void setFeatureAutoEnabled(bool enabled) { m_featureAutoEnabled = enabled; }
    bool isUsable() const;

    // At the end of the order wrap goes round to the other end, while without it the current
    // position is returned.
    quint8 getNextPosition(bool wrap) const;
    quint8 getPreviousPosition(bool wrap) const;

    // The short form shown on push-button screens.
    static QString getPositionText(quint8 position);
    static bool isSpecialPositionValid(quint8 position);

    // deSerializeParam accepts just this number, so a change to the record's fields needs a new
    // one there too.
    static constexpr qint32 ParamVersion = 1;

private:
    quint8 m_numberOfPosition = 0;
    quint8 m_position = PositionUnknown;
    bool m_featureSwingEnabled = false;
    bool m_featureFreezePosEnabled = false;
    bool m_featureAutoEnabled = false;
};
