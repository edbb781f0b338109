#pragma once

#include "core/modules/bus/qrula02module.h"
#include "core/params/qparambx.h"

#include <QMap>
#include <QString>
#include <QVersionNumber>

// The thermostat push-button XPOLUTHERM01: the temperature module with
// display, plus the settings of its touch screen (screensaver, date and
// clock format, proximity sensor, touch sensitivity) and its backlight and
// beep, all kept in its own block of the parameter stream.
class MyRidevodazaModule : public QRula02Module
{
    Q_DECLARE_TR_FUNCTIONS(MyRidevodazaModule)

public:
    enum Xpolutherm01ScreenSaver : quint8 {
        ScreenSaverNone = 0,
        ScreenSaverClock = 1,
    };

    // Shown as "dd/mm/yyyy", "mm/dd/yyyy" and "yyyy-mm-dd".
    enum Xpolutherm01DateFormat : quint8 {
        DateFormatDayMonthYear = 0,
        DateFormatMonthDayYear = 1,
        DateFormatYearMonthDay = 2,
    };

    // The settings dialog's slider, from its "Low" end to its "Very High" end.
    enum Xpolutherm01TouchSensitivity : quint16 {
        TouchSensitivityLow = 624,
        TouchSensitivityMedium = 576,
        TouchSensitivityHigh = 416,
        TouchSensitivityVeryHigh = 368,
    };

    MyRidevodazaModule(const TModule* record, const QTextCodec* codec);
    MyRidevodazaModule(const quint32& absoluteAdr, const QVersionNumber& version);
    ~MyRidevodazaModule() override;

    QString getNodeIcon() const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    // As a push-button, only the pairs that changed its sensor are echoed.
    MyStatusData updateStatus(MyStatusData status) override;
    // Version 3: the screen settings, the backlight and beep record and the
    // touch sensitivity, then the module base block (not the block of the
    // temperature module it builds on).
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    // Plain setters: they keep whatever they are given.
    quint16 getScreenSaverDelay() const { return m_screenSaverDelay; }
    void setScreenSaverDelay(const unsigned short& seconds) { m_screenSaverDelay = seconds; }
    quint16 getScreenSaverDuration() const { return m_screenSaverDuration; }
    void setScreenSaverDuration(const unsigned short& seconds) { m_screenSaverDuration = seconds; }
    Xpolutherm01ScreenSaver getScreenSaver() const { return m_screenSaver; }
    void setScreenSaver(const Xpolutherm01ScreenSaver& screenSaver) { m_screenSaver = screenSaver; }
    Xpolutherm01DateFormat getDateFormat() const { return m_dateFormat; }
    void setDateFormat(const Xpolutherm01DateFormat& format) { m_dateFormat = format; }
    bool getUse24hFormat() const { return m_use24hFormat; }
    void setUse24hFormat(bool use) { m_use24hFormat = use; }
    bool getUseProximitySensor() const { return m_useProximitySensor; }
    void setUseProximitySensor(bool use) { m_useProximitySensor = use; }
    Xpolutherm01TouchSensitivity getSensitivity() const { return m_sensitivity; }
    void setSensitivity(const Xpolutherm01TouchSensitivity& sensitivity) { m_sensitivity = sensitivity; }

    QParamBx& getParamRef() { return m_paramBx; }
    const QParamBx& getParamConst() const { return m_paramBx; }

    static QMap<QString, Xpolutherm01ScreenSaver> getScreenSaverEnumDescription();
    static QString getMenuIcon();

    // Readers of the stored bytes: anything unknown gives the default.
    static Xpolutherm01ScreenSaver validateScreenSaverEnum(unsigned char value);
    static Xpolutherm01DateFormat validateDateFormatEnum(unsigned char value);
    static Xpolutherm01TouchSensitivity validateSensitivityEnum(unsigned short value);

    static constexpr qint32 ParamVersion = 3;

private:
    void createIos();

    QParamBx m_paramBx;
    quint16 m_screenSaverDelay = 300;
    quint16 m_screenSaverDuration = 0;
    Xpolutherm01ScreenSaver m_screenSaver = ScreenSaverNone;
    Xpolutherm01DateFormat m_dateFormat = DateFormatDayMonthYear;
    Xpolutherm01TouchSensitivity m_sensitivity = TouchSensitivityVeryHigh;
    bool m_use24hFormat = true;
    bool m_useProximitySensor = false;
};
