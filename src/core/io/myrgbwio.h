#pragma once

#include "core/io/qbaseio.h"
#include "core/status/mystatusrecord.h"

#include <QColor>
#include <QDataStream>
#include <QMetaType>

// Channel levels and state flags of an RGBW output as the master pushes them.
class MyRgbwUpdateType
{
public:
    enum StateFlag : qint32 {
        StateSecond = 0x02,
        StateColorCycle = 0x04,
    };

    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;
    quint8 white = 0;
    qint32 stateFlags = 0;

    bool operator==(const MyRgbwUpdateType& other) const;
    bool operator!=(const MyRgbwUpdateType& other) const { return !(*this == other); }

    static const char* metatypeName() { return "MyRgbwUpdateType"; }

    static constexpr qint32 StreamVersion = 2;
};

// Writes version 2. Version 1 holds the levels only and leaves the target's
// flags as they are; an unknown version or a short record changes nothing.
QDataStream& operator<<(QDataStream& out, const MyRgbwUpdateType& update);
QDataStream& operator>>(QDataStream& in, MyRgbwUpdateType& update);

MY_DECLARE_STATUS_METATYPES(MyRgbwUpdateType)

// Single colour output of an RGBW LED controller: the four channel levels of
// the last status, the colour-cycle state, and the output's parameters, which
// travel in the master tables rather than in the parameter record.
class MyRgbwIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(MyRgbwIo)

public:
    enum rgbwColorChannel : quint8 {
        ChannelRed = 0,
        ChannelGreen = 1,
        ChannelBlue = 2,
        ChannelWhite = 3,
    };

    MyRgbwIo(QBaseModule* module, int number);
    ~MyRgbwIo() override;

    bool getIconStatus() const override;
    QString getLabelStatus() const override;
    // Expects the condition's data bytes: byte 1 the channel, byte 3 the value.
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    // The colour-cycle and second state flags keep their values.
    void resetStatus() override;

    // True when a level or flag changed, or this is the first status since
    // creation or the last reset.
    bool setStatus(const MyRgbwUpdateType& update);

    quint8 getRed() const { return m_red; }
    quint8 getGreen() const { return m_green; }
    quint8 getBlue() const { return m_blue; }
    quint8 getWhite() const { return m_white; }
    QColor getRgb() const;
    bool isOneColorOn() const;
    bool isColorCycleActive() const { return m_colorCycleActive; }
    bool isSecondStateFlag() const { return m_secondStateFlag; }

    void setParamMinValue(const unsigned char& value) { m_paramMinValue = value; }
    unsigned char getParamMinValue() const { return m_paramMinValue; }
    void setParamMaxValue(const unsigned char& value) { m_paramMaxValue = value; }
    unsigned char getParamMaxValue() const { return m_paramMaxValue; }
    void setParamUseMemo(bool use) { m_paramUseMemo = use; }
    bool getParamUseMemo() const { return m_paramUseMemo; }

    static QString getChannelName(MyRgbwIo::rgbwColorChannel channel);
    // An invalid raw value gives red and false through ok, which may be null.
    static MyRgbwIo::rgbwColorChannel validateRgbwColorChannelFromRaw(unsigned char raw, bool* ok);

    // Registers MyRgbwUpdateType and its stream operators once per run.
    static void registerMetaType();
    static const char* metatypeName() { return MyRgbwUpdateType::metatypeName(); }

    static constexpr qint32 ParamVersion = 1;
    // Condition bytes needed: the channel (1) and the value (3).
    static constexpr int ConditionBytesNeeded = 4;

private:
    quint8 levelOf(rgbwColorChannel channel) const;

    quint8 m_paramMinValue = 0;
    quint8 m_paramMaxValue = 100;
    bool m_paramUseMemo = true;
    quint8 m_red = 0;
    quint8 m_green = 0;
    quint8 m_blue = 0;
    quint8 m_white = 0;
    bool m_colorCycleActive = false;
    bool m_secondStateFlag = false;
};
