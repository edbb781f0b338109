#pragma once

#include "core/params/qbaseparam.h"

#include <QDataStream>
#include <QMap>
#include <QString>
#include <QTime>

// LED backlight of a push-button module: intensities of the lit and unlit
// LEDs by day and by night, and how the night is decided.
class QParamBacklight : public QBaseParam
{
public:
    enum NightIntensityMode : qint32 {
        NoNightChange = 0,
        AstronomicalNight = 1,
        // Night between the record's start and end times.
        UserNight = 2,
    };

    QParamBacklight();
    QParamBacklight(const QParamBacklight& other) = default;

    const QTime& getStartNight() const { return m_startNight; }
    void setStartNight(QTime start) { m_startNight = start; }
    const QTime& getEndNight() const { return m_endNight; }
    void setEndNight(QTime end) { m_endNight = end; }
    quint8 getNightOffPercent() const { return m_nightOffPercent; }
    void setNightOffPercent(quint8 percent) { m_nightOffPercent = percent; }
    quint8 getNightOnPercent() const { return m_nightOnPercent; }
    void setNightOnPercent(quint8 percent) { m_nightOnPercent = percent; }
    quint8 getDayOnPercent() const { return m_dayOnPercent; }
    void setDayOnPercent(quint8 percent) { m_dayOnPercent = percent; }
    quint8 getDayOffPercent() const { return m_dayOffPercent; }
    void setDayOffPercent(quint8 percent) { m_dayOffPercent = percent; }
    NightIntensityMode getNightIntensityMode() const { return m_nightIntensityMode; }
    void setNightIntensityMode(NightIntensityMode mode) { m_nightIntensityMode = mode; }

    // For numbers read from streams and master tables: anything above the
    // last mode falls back to no night change, with a warning.
    void setNightIntensityModeFromRaw(quint8 raw);

    static QMap<QString, NightIntensityMode> getNightIntensityModeEnumDescription();

    bool operator==(const QParamBacklight& other) const;
    bool operator!=(const QParamBacklight& other) const { return !(*this == other); }
    bool operator==(const QParamBacklight* other) const;
    bool operator!=(const QParamBacklight* other) const { return !(*this == other); }
    QParamBacklight& operator=(const QParamBacklight& other);
    QParamBacklight& operator=(const QParamBacklight* other);

private:
    QTime m_startNight = QTime(22, 0, 0, 0);
    QTime m_endNight = QTime(6, 0, 0, 0);
    quint8 m_nightOffPercent = 50;
    quint8 m_nightOnPercent = 50;
    quint8 m_dayOnPercent = 90;
    quint8 m_dayOffPercent = 90;
    NightIntensityMode m_nightIntensityMode = NoNightChange;
};

QDataStream& operator<<(QDataStream& out, const QParamBacklight& param);
QDataStream& operator>>(QDataStream& in, QParamBacklight& param);
