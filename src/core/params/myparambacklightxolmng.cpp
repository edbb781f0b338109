/*
 * Streams, compares, copies and prints the backlight record, and supplies the translated names for
 * two of its modes. Writing produces version 2, where a time is three bytes; reading also takes
 * version 1, where times are streamed as QTime. Both layouts end up in the same locals, which go
 * to the setters after the status check, so a failed read leaves the caller's record as it was.
 * The list operators hand over to MyRecordLists.
 */
#include "core/params/myparambacklightxolmng.h"

#include "core/foundation/mystreamtools.h"
#include "core/params/myrecordlists.h"
#include "core/status/mystatusrecord.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPair>

namespace {

// Version 1 has the same field order as version 2; it differs in the times, streamed as QTime, and
// in proximity, streamed as bool.
constexpr qint32 BacklightXolmNgVersionTimes = 1;
constexpr qint32 BacklightXolmNgVersion = 2;
// Version, nine time bytes, two percentages, proximity, three modes.
constexpr qint64 MinRecordSizeMyParamBacklightXolmNg = 4 + 9 + 2 + 1 + 3 * 4;

// Read unsigned although written signed: the -1 of a null time comes in as 255, which no hour,
// minute or second can be, so the time turns null again.
struct StoredTimeMyParamBacklightXolmNg {
    quint8 hour = 0;
    quint8 minute = 0;
    quint8 second = 0;
};

// Milliseconds are dropped: 22:00:00.500 is stored as 22, 0, 0.
void writeTimeBytesMyParamBacklightXolmNg(QDataStream& out, const QTime& time)
{
    // A null time gives -1 three times.
    out << qint8(time.hour()) << qint8(time.minute()) << qint8(time.second());
}

QTime timeFromBytesMyParamBacklightXolmNg(const StoredTimeMyParamBacklightXolmNg& stored)
{
    // Out-of-range parts give a null time.
    return QTime(stored.hour, stored.minute, stored.second);
}

} // namespace

QMap<QString, MyParamBacklightXolmNg::XolmNgNightIntensityMode>
MyParamBacklightXolmNg::getNightIntensityModeEnumDescription()
{
    // The texts are looked up at each call, so they follow the translation installed at that
    // moment. QMap sorts by key, so entries come in the order of the translated text, and two
    // modes translated alike would share one entry.
    return {
        {QCoreApplication::translate("myparambacklightxolmng", "Astronomical"), NightIntensityAstronomical},
        {QCoreApplication::translate("myparambacklightxolmng", "User"), NightIntensityUser},
    };
}

QMap<QString, MyParamBacklightXolmNg::ScreenSaverMode> MyParamBacklightXolmNg::getScreensaverModeEnumDescription()
{
    return {
        {QCoreApplication::translate("myparambacklightxolmng", "No screensaver"), ScreenSaverNone},
        {QCoreApplication::translate("myparambacklightxolmng", "Black screen"), ScreenSaverBlackScreen},
    };
}

bool MyParamBacklightXolmNg::operator==(const MyParamBacklightXolmNg& other) const
{
    return m_startNight == other.m_startNight && m_endNight == other.m_endNight
        && m_screenSaverDelay == other.m_screenSaverDelay && m_percentageNight == other.m_percentageNight
        && m_percentageDay == other.m_percentageDay && m_proximityDetection == other.m_proximityDetection
        && m_intensityMode == other.m_intensityMode && m_brightnessMode == other.m_brightnessMode
        && m_screensaverMode == other.m_screensaverMode;
}

bool MyParamBacklightXolmNg::operator==(const MyParamBacklightXolmNg* other) const
{
    return other && *this == *other;
}

MyParamBacklightXolmNg& MyParamBacklightXolmNg::operator=(const MyParamBacklightXolmNg* other)
{
    // A null pointer leaves the record unchanged.
    if (other && other != this)
        *this = *other;
    return *this;
}

void MyParamBacklightXolmNg::registerMetaType()
{
    // The list of dated records is registered only when the helper returns true for the record
    // type itself.
    if (MyStatusRecord::registerMetaType<MyParamBacklightXolmNg>()) {
        MyMetaType::registerAs<QList<QPair<MyParamBacklightXolmNg, QDateTime>>>(
            "QList<QPair<MyParamBacklightXolmNg,QDateTime>>");
    }
}

QDataStream& operator<<(QDataStream& out, const MyParamBacklightXolmNg& param)
{
    out << BacklightXolmNgVersion;
    // End of night goes out before start of night, and the reader takes them in that order.
    // Swapping them on one side alone would exchange the two times without a stream error.
    writeTimeBytesMyParamBacklightXolmNg(out, param.getEndNight());
    writeTimeBytesMyParamBacklightXolmNg(out, param.getStartNight());
    writeTimeBytesMyParamBacklightXolmNg(out, param.getScreenSaverDelay());
    // The signed casts keep the bits: a percentage of 200 goes out as -56 and is read back into a
    // quint8 as 200.
    out << qint8(param.getPercentageDay()) << qint8(param.getPercentageNight())
        << qint8(param.getProximityDetection()) << qint32(param.getIntensityMode())
        << qint32(param.getBrightnessMode()) << qint32(param.getScreensaverMode());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyParamBacklightXolmNg& param)
{
    qint32 version = 0;
    if (MyStreamTools::readVersion(in, version, {BacklightXolmNgVersionTimes, BacklightXolmNgVersion})
        != MyStreamTools::VersionKnown)
        return in;
    QTime endNight;
    QTime startNight;
    QTime delay;
    quint8 day = 0;
    quint8 night = 0;
    quint8 proximity = 0;
    qint32 intensityMode = 0;
    qint32 brightnessMode = 0;
    qint32 saverMode = 0;
    if (version == BacklightXolmNgVersionTimes) {
        bool proximityFlag = false;
        in >> endNight >> startNight >> delay >> day >> night >> proximityFlag;
        proximity = proximityFlag ? 1 : 0;
    } else if (version == BacklightXolmNgVersion) {
        // Filled in written order: end of night, start of night, screen saver delay.
        StoredTimeMyParamBacklightXolmNg stored[3];
        for (StoredTimeMyParamBacklightXolmNg& time : stored)
            in >> time.hour >> time.minute >> time.second;
        endNight = timeFromBytesMyParamBacklightXolmNg(stored[0]);
        startNight = timeFromBytesMyParamBacklightXolmNg(stored[1]);
        delay = timeFromBytesMyParamBacklightXolmNg(stored[2]);
        in >> day >> night >> proximity;
    }
    in >> intensityMode >> brightnessMode >> saverMode;
    // Checked once for all fields, since QDataStream keeps its first error; nothing has reached
    // param yet.
    if (in.status() != QDataStream::Ok)
        return in;
    param.setStartNight(startNight);
    param.setEndNight(endNight);
    param.setScreenSaverDelay(delay);
    param.setPercentageNight(night);
    param.setPercentageDay(day);
    param.setProximityDetection(proximity != 0);
    // The enums have qint32 as their underlying type, so a number without an enumerator survives
    // the cast and is written back unchanged.
    param.setIntensityMode(MyParamBacklightXolmNg::XolmNgNightIntensityMode(intensityMode));
    param.setBrightnessMode(MyParamBacklightXolmNg::BrightnessMode(brightnessMode));
    param.setScreensaverMode(MyParamBacklightXolmNg::ScreenSaverMode(saverMode));
    return in;
}

QDataStream& operator<<(QDataStream& out, const QList<MyParamBacklightXolmNg>& list)
{
    MyRecordLists::write(out, list);
    return out;
}

QDataStream& operator>>(QDataStream& in, QList<MyParamBacklightXolmNg>& list)
{
    // The minimum is 28 bytes, the exact size of a version 2 record. A version 1 record is longer,
    // as a QTime takes four bytes instead of three.
    MyRecordLists::read(in, list, MinRecordSizeMyParamBacklightXolmNg);
    return in;
}

QDebug operator<<(QDebug debug, const MyParamBacklightXolmNg& param)
{
    // Puts the caller's spacing back on return, which nospace() below changes.
    QDebugStateSaver saver(debug);
    debug.nospace() << "MyParamBacklightXolmNg(night: " << param.getStartNight() << " to " << param.getEndNight()
                    << ", screensaver delay: " << param.getScreenSaverDelay()
                    << ", day: " << int(param.getPercentageDay()) << "%, night: " << int(param.getPercentageNight())
                    << "%, proximity: " << param.getProximityDetection()
                    << ", modes: " << int(param.getIntensityMode()) << '/' << int(param.getBrightnessMode()) << '/'
                    << int(param.getScreensaverMode()) << ')';
    return debug;
}
