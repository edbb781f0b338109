#pragma once

#include "core/status/mystatusrecord.h"

#include <QDataStream>
#include <QFlags>
#include <QMetaType>
#include <QString>

// Live state of one loudspeaker output of the amplifier: source, volume,
// tuner frequency and reception, amplifier temperature and protection.
class MySoundIoStatus
{
    Q_GADGET

public:
    // Sent as one byte by the master; the numbers never change.
    enum Sources : qint32 {
        SourceAux1 = 0,
        SourceAux2 = 1,
        SourceAux3 = 2,
        SourceAux4 = 3,
        SourceTuner = 4,
    };
    Q_ENUM(Sources)

    // Only the low byte travels; the other bits are carried as they come.
    enum SoundState : quint32 {
        // While set, a pushed volume is not remembered as the last volume.
        SoundStateVolumeNotKept = 0x20,
        // The last volume change went up.
        SoundStateVolumeUp = 0x40,
    };
    Q_ENUM(SoundState)
    Q_DECLARE_FLAGS(SoundStates, SoundState)
    Q_FLAG(SoundStates)

    MySoundIoStatus() = default;
    MySoundIoStatus(const MySoundIoStatus& other) = default;

    void setSource(const Sources& source) { m_source = source; }
    void setPower(const unsigned char& power) { m_power = power; }
    void setFrequency(const double& frequency) { m_frequency = frequency; }
    void setTemperature(const unsigned char& temperature) { m_temperature = temperature; }
    void setSignalQuality(const unsigned char& quality) { m_signalQuality = quality; }
    void setAttenuation(const unsigned char& attenuation) { m_attenuation = attenuation; }
    void setStatus(const QFlags<SoundState>& status) { m_status = status; }

    Sources getSource() const { return m_source; }
    unsigned char getPower() const { return m_power; }
    double getFrequency() const { return m_frequency; }
    unsigned char getTemperature() const { return m_temperature; }
    unsigned char getSignalQuality() const { return m_signalQuality; }
    unsigned char getAttenuation() const { return m_attenuation; }
    QFlags<SoundState> getStatus() const { return m_status; }

    static QString getSoundSourceString(Sources source);
    QString getSoundSourceString() const { return getSoundSourceString(m_source); }

    // An unknown source falls back to the tuner, with ok false.
    static Sources validateSources(const int& raw, bool& ok);
    static QFlags<SoundState> validateSoundsStatus(const int& raw);

    // Frequencies within 0.01 MHz of each other are equal.
    bool operator==(const MySoundIoStatus& other) const;
    bool operator!=(const MySoundIoStatus& other) const { return !(*this == other); }
    bool operator==(const MySoundIoStatus* other) const;
    bool operator!=(const MySoundIoStatus* other) const { return !(*this == other); }
    MySoundIoStatus& operator=(const MySoundIoStatus& other) = default;
    MySoundIoStatus& operator=(const MySoundIoStatus* other);

    static const char* metatypeName() { return "MySoundIoStatus"; }
    static void registerMetaType();

    // Bytes of one record as written: version, state, source, power,
    // frequency, temperature, signal quality, attenuation.
    static constexpr int StreamSize = 4 + 1 + 1 + 1 + 8 + 1 + 1 + 1;

private:
    Sources m_source = SourceTuner;
    unsigned char m_power = 0;
    double m_frequency = 0.0;
    unsigned char m_temperature = 0;
    unsigned char m_signalQuality = 0;
    unsigned char m_attenuation = 0;
    SoundStates m_status;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MySoundIoStatus::SoundStates)

QDataStream& operator<<(QDataStream& out, const MySoundIoStatus& status);
QDataStream& operator>>(QDataStream& in, MySoundIoStatus& status);

MY_DECLARE_STATUS_METATYPES(MySoundIoStatus)
