#pragma once

#include "core/params/qparambacklight.h"

#include <QList>

// Display backlight and screensaver of an LCD push-button, on top of the
// push-button backlight settings.
class QParamBacklightVoken : public QParamBacklight
{
public:
    // 1 is not offered by the designer and has no name here.
    enum EnumScreenSaverType : qint32 {
        ScreenSaverNone = 0,
        ScreenSaverAnalogClock = 2,
        ScreenSaverNumericalClock = 3,
        // Shows the images-database picture named by the screensaver user image.
        ScreenSaverPersonalized = 4,
        // Parameters: the module's own local bus address, high byte first.
        ScreenSaverTemperature = 5,
    };

    QParamBacklightVoken();

    quint8 getIdlePercent() const { return m_idlePercent; }
    void setIdlePercent(quint8 percent) { m_idlePercent = percent; }
    quint16 getIdleTimeoutSec() const { return m_idleTimeoutSec; }
    void setIdleTimeoutSec(quint16 seconds) { m_idleTimeoutSec = seconds; }
    // Dimming speed in steps of 300 microseconds.
    quint8 getVarSpeed300us() const { return m_varSpeed300us; }
    void setVarSpeed300us(quint8 speed) { m_varSpeed300us = speed; }
    quint8 getScreensaverPercent() const { return m_screensaverPercent; }
    void setScreensaverPercent(quint8 percent) { m_screensaverPercent = percent; }
    quint16 getScreensaverTimeoutSec() const { return m_screensaverTimeoutSec; }
    void setScreensaverTimeoutSec(quint16 seconds) { m_screensaverTimeoutSec = seconds; }
    // Images-database id of the personalised screensaver picture.
    quint32 getScreensaverUserImage() const { return m_screensaverUserImage; }
    void setScreensaverUserImage(quint32 imageId) { m_screensaverUserImage = imageId; }
    EnumScreenSaverType getScreenSaverType() const { return m_screenSaverType; }
    void setScreenSaverType(EnumScreenSaverType type) { m_screenSaverType = type; }
    QList<quint8> getScreensaverParam() const { return m_screensaverParam; }
    void setScreensaverParam(const QList<quint8>& param) { m_screensaverParam = param; }

private:
    quint8 m_idlePercent = 10;
    quint16 m_idleTimeoutSec = 250;
    quint8 m_varSpeed300us = 15;
    quint8 m_screensaverPercent = 50;
    quint16 m_screensaverTimeoutSec = 250;
    quint32 m_screensaverUserImage = 0;
    EnumScreenSaverType m_screenSaverType = ScreenSaverAnalogClock;
    QList<quint8> m_screensaverParam;
};
