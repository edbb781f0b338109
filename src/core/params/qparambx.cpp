#include "core/params/qparambx.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTime>

namespace {
constexpr qint32 BxVersionWithSpare = 1;
constexpr qint32 BxVersion = 2;
} // namespace

QParamBx::QParamBx() = default;

QParamBx::BeepMode QParamBx::validateBeepModeEnum(quint8 raw)
{
    switch (raw) {
    case Tick:
        return Tick;
    case Beep:
        return Beep;
    default:
        return SoundDisabled;
    }
}

QMap<QString, QParamBx::BeepMode> QParamBx::getBeepEnumDescription()
{
    QMap<QString, BeepMode> description;
    description.insert(QCoreApplication::translate("QParamBx", "Sound disabled"), SoundDisabled);
    description.insert(QCoreApplication::translate("QParamBx", "Tick"), Tick);
    description.insert(QCoreApplication::translate("QParamBx", "Beep"), Beep);
    return description;
}

bool QParamBx::operator==(const QParamBx& other) const
{
    return getBeepValue() == other.getBeepValue() && QParamBacklight::operator==(other);
}

bool QParamBx::operator==(const QParamBx* other) const
{
    return other && *this == *other;
}

QParamBx& QParamBx::operator=(const QParamBx& other)
{
    if (&other == this)
        return *this;
    m_beepValue = other.m_beepValue;
    QParamBacklight::operator=(other);
    return *this;
}

QParamBx& QParamBx::operator=(const QParamBx* other)
{
    if (other)
        *this = *other;
    return *this;
}

QDataStream& operator<<(QDataStream& out, const QParamBx& param)
{
    out << BxVersion << param.getStartNight() << param.getEndNight()
        << qint8(param.getNightOffPercent()) << qint8(param.getNightOnPercent())
        << qint8(param.getDayOnPercent()) << qint8(param.getDayOffPercent())
        << qint8(param.getNightIntensityMode()) << qint8(param.getBeepValue());
    return out;
}

QDataStream& operator>>(QDataStream& in, QParamBx& param)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {BxVersion,
                                                                              BxVersionWithSpare});
    if (versionRead == MyStreamTools::VersionUnknown) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qparambx Unexpected class version unable").nospace()
            << "Unexpected class version unable to read param ! Got class version : " << version;
    }
    if (versionRead != MyStreamTools::VersionKnown)
        return in;
    QTime start;
    QTime end;
    quint8 nightOff = 0;
    quint8 nightOn = 0;
    quint8 dayOn = 0;
    quint8 dayOff = 0;
    quint8 mode = 0;
    quint8 beep = 0;
    if (!MyStreamTools::readTime(in, start) || !MyStreamTools::readTime(in, end))
        return in;
    in >> nightOff >> nightOn >> dayOn >> dayOff >> mode >> beep;
    if (version == BxVersionWithSpare) {
        // Version 1 carried one more byte that no longer means anything.
        quint8 spare = 0;
        in >> spare;
    }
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
    param.setBeepValue(QParamBx::validateBeepModeEnum(beep));
    return in;
}
