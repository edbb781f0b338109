#include "core/params/qparambacklight.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include <QCoreApplication>
#include <QDebug>

namespace {
constexpr qint32 BacklightVersion = 1;
} // namespace

QParamBacklight::QParamBacklight() = default;

void QParamBacklight::setNightIntensityModeFromRaw(quint8 raw)
{
    if (raw > UserNight) {
        MY_LOG_REPEATS(QtWarningMsg, "qparambacklight Unhandled value for intensityMode",
                       QString::asprintf("Unhandled value from Zv2 structure for intensityMode %d. Forced to "
                                         "NoNightChange.",
                                         int(raw)));
        m_nightIntensityMode = NoNightChange;
        return;
    }
    m_nightIntensityMode = NightIntensityMode(raw);
}

QMap<QString, QParamBacklight::NightIntensityMode> QParamBacklight::getNightIntensityModeEnumDescription()
{
    QMap<QString, NightIntensityMode> description;
    description.insert(QCoreApplication::translate("QParamBacklight", "Disabled"), NoNightChange);
    description.insert(QCoreApplication::translate("QParamBacklight", "Astronomical"), AstronomicalNight);
    description.insert(QCoreApplication::translate("QParamBacklight", "User"), UserNight);
    return description;
}

bool QParamBacklight::operator==(const QParamBacklight& other) const
{
    return getDayOffPercent() == other.getDayOffPercent()
        && getDayOnPercent() == other.getDayOnPercent()
        && getNightOffPercent() == other.getNightOffPercent()
        && getNightOnPercent() == other.getNightOnPercent()
        && getEndNight() == other.getEndNight()
        && getStartNight() == other.getStartNight()
        && getNightIntensityMode() == other.getNightIntensityMode()
        && QBaseParam::operator==(other);
}

bool QParamBacklight::operator==(const QParamBacklight* other) const
{
    return other && *this == *other;
}

QParamBacklight& QParamBacklight::operator=(const QParamBacklight& other)
{
    if (&other == this)
        return *this;
    m_startNight = other.m_startNight;
    m_endNight = other.m_endNight;
    m_nightOffPercent = other.m_nightOffPercent;
    m_nightOnPercent = other.m_nightOnPercent;
    m_dayOnPercent = other.m_dayOnPercent;
    m_dayOffPercent = other.m_dayOffPercent;
    m_nightIntensityMode = other.m_nightIntensityMode;
    QBaseParam::operator=(other);
    return *this;
}

QParamBacklight& QParamBacklight::operator=(const QParamBacklight* other)
{
    if (other)
        *this = *other;
    return *this;
}

QDataStream& operator<<(QDataStream& out, const QParamBacklight& param)
{
    out << BacklightVersion << param.getStartNight() << param.getEndNight()
        << qint8(param.getNightOffPercent()) << qint8(param.getNightOnPercent())
        << qint8(param.getDayOnPercent()) << qint8(param.getDayOffPercent())
        << qint8(param.getNightIntensityMode());
    return out;
}

QDataStream& operator>>(QDataStream& in, QParamBacklight& param)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {BacklightVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qparambacklight QParamBacklight class version").nospace()
            << "QParamBacklight class version not handled : " << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return in;
    QTime start;
    QTime end;
    quint8 nightOff = 0;
    quint8 nightOn = 0;
    quint8 dayOn = 0;
    quint8 dayOff = 0;
    quint8 mode = 0;
    if (!MyStreamTools::readTime(in, start) || !MyStreamTools::readTime(in, end))
        return in;
    in >> nightOff >> nightOn >> dayOn >> dayOff >> mode;
    // A short record changes nothing; the stream already says why.
    if (in.status() != QDataStream::Ok)
        return in;
    param.setStartNight(start);
    param.setEndNight(end);
    param.setNightOffPercent(nightOff);
    param.setNightOnPercent(nightOn);
    param.setDayOnPercent(dayOn);
    param.setDayOffPercent(dayOff);
    param.setNightIntensityModeFromRaw(mode);
    return in;
}
