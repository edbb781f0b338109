/*
 * Holds the backlight settings as plain values with defaults, and declares how they are streamed,
 * compared and registered with Qt's meta-type system. Setters store what they are given without
 * checking ranges or how fields fit together, so callers must pass sensible values. The stream
 * reader fills a record through these same setters, so numbers from a stream arrive equally
 * unchecked. The mode numbers are part of the stored format.
 */
#pragma once

#include <QDataStream>
#include <QDebug>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QTime>

// Backlight of the large new-generation touch screen: night window, screen
// saver, day and night intensities, proximity detection and the three modes.
class MyParamBacklightXolmNg
{
public:
    // Stored as 32 bits; neither setters nor readers check them.
    enum XolmNgNightIntensityMode : qint32 {
        // Numbering starts at 1, so a stored 0 matches neither enumerator.
        NightIntensityAstronomical = 1,
        NightIntensityUser = 2,
    };
    // The values are written to the stream as they are; renumbering would change the meaning of
    // records already stored.
    enum BrightnessMode : qint32 {
        BrightnessConstant = 0,
        BrightnessNightAndDay = 1,
        BrightnessAutomatic = 2,
    };
    enum ScreenSaverMode : qint32 {
        ScreenSaverNone = 0,
        ScreenSaverBlackScreen = 1,
    };

    MyParamBacklightXolmNg() = default;
    MyParamBacklightXolmNg(const MyParamBacklightXolmNg& other) = default;

    // Start may be later than end: the default window, 22:00 to 6:00, runs across midnight. Code
    // that tests a time against it must allow for both orders.
    void setStartNight(const QTime& time) { m_startNight = time; }
    QTime getStartNight() const { return m_startNight; }
    void setEndNight(const QTime& time) { m_endNight = time; }
    QTime getEndNight() const { return m_endNight; }
    // A duration held as a time of day.
    void setScreenSaverDelay(const QTime& delay) { m_screenSaverDelay = delay; }
    // Being a QTime, the delay stays below 24 hours; five minutes is 00:05:00.
    QTime getScreenSaverDelay() const { return m_screenSaverDelay; }
    // Not limited to 100: any value up to 255 is kept and streamed.
    void setPercentageNight(const quint8& percentage) { m_percentageNight = percentage; }
    quint8 getPercentageNight() const { return m_percentageNight; }
    void setPercentageDay(const quint8& percentage) { m_percentageDay = percentage; }
    quint8 getPercentageDay() const { return m_percentageDay; }
    void setProximityDetection(const bool& enabled) { m_proximityDetection = enabled; }
    bool getProximityDetection() const { return m_proximityDetection; }
    void setIntensityMode(const XolmNgNightIntensityMode& mode) { m_intensityMode = mode; }
    XolmNgNightIntensityMode getIntensityMode() const { return m_intensityMode; }
    void setBrightnessMode(const BrightnessMode& mode) { m_brightnessMode = mode; }
    BrightnessMode getBrightnessMode() const { return m_brightnessMode; }
    void setScreensaverMode(const ScreenSaverMode& mode) { m_screensaverMode = mode; }
    ScreenSaverMode getScreensaverMode() const { return m_screensaverMode; }

    // Translated text to value, for the dialog's choice lists.
    static QMap<QString, XolmNgNightIntensityMode> getNightIntensityModeEnumDescription();
    // Keys are display texts that change with the language; store the mode value, not the text.
    static QMap<QString, ScreenSaverMode> getScreensaverModeEnumDescription();

    bool operator==(const MyParamBacklightXolmNg& other) const;
    bool operator!=(const MyParamBacklightXolmNg& other) const { return !(*this == other); }
    // Compares with the record pointed to; a null pointer is unequal, so the matching operator!=
    // gives true for it.
    bool operator==(const MyParamBacklightXolmNg* other) const;
    bool operator!=(const MyParamBacklightXolmNg* other) const { return !(*this == other); }
    MyParamBacklightXolmNg& operator=(const MyParamBacklightXolmNg& other) = default;
    MyParamBacklightXolmNg& operator=(const MyParamBacklightXolmNg* other);

    static const char* metatypeName() { return "MyParamBacklightXolmNg"; }
    static void registerMetaType();

private:
    // These initialisers are the whole default state, as the default constructor adds nothing. A
    // failed read into a new record leaves exactly these values.
    QTime m_startNight = QTime(22, 0, 0);
    QTime m_endNight = QTime(6, 0, 0);
    QTime m_screenSaverDelay = QTime(0, 5, 0);
    quint8 m_percentageNight = 50;
    quint8 m_percentageDay = 90;
    bool m_proximityDetection = false;
    XolmNgNightIntensityMode m_intensityMode = NightIntensityAstronomical;
    BrightnessMode m_brightnessMode = BrightnessConstant;
    ScreenSaverMode m_screensaverMode = ScreenSaverBlackScreen;
};

// Writes version 2 whatever version the record was read from, so an old record is converted when
// it is saved again.
QDataStream& operator<<(QDataStream& out, const MyParamBacklightXolmNg& param);
// Versions 1 and 2, applied only when the whole record was read; an unknown
// version marks the stream corrupt without a log line.
QDataStream& operator>>(QDataStream& in, MyParamBacklightXolmNg& param);
QDataStream& operator<<(QDataStream& out, const QList<MyParamBacklightXolmNg>& list);
QDataStream& operator>>(QDataStream& in, QList<MyParamBacklightXolmNg>& list);
QDebug operator<<(QDebug debug, const MyParamBacklightXolmNg& param);

// Lets QVariant carry the record by value, by plain pointer or by shared pointer. The plain
// pointer forms do not own the record, so it must outlive the variant.
Q_DECLARE_METATYPE(MyParamBacklightXolmNg)
Q_DECLARE_METATYPE(MyParamBacklightXolmNg*)
Q_DECLARE_METATYPE(const MyParamBacklightXolmNg*)
Q_DECLARE_METATYPE(QSharedPointer<MyParamBacklightXolmNg>)
