/*
 * Turns the state of a sound output into a versioned binary record and back, and compares two
 * states. Writer and reader must keep the same field order and widths, since the record carries no
 * field names. Reading gathers the fields in locals and calls the setters only once the whole
 * record has arrived.
 */
#include "core/status/mysoundiostatus.h"

#include "core/foundation/mystreamtools.h"

#include <QCoreApplication>

namespace {
constexpr qint32 SoundStatusVersion = 1;
constexpr double FrequencyTolerance = 0.01;
} // namespace

QString MySoundIoStatus::getSoundSourceString(Sources source)
{
    switch (source) {
    case SourceAux1:
        return QCoreApplication::translate("MyZvEnum", "Aux. 1");
    case SourceAux2:
        return QCoreApplication::translate("MyZvEnum", "Aux. 2");
    case SourceAux3:
        return QCoreApplication::translate("MyZvEnum", "Aux. 3");
    case SourceAux4:
        return QCoreApplication::translate("MyZvEnum", "Aux. 4");
    case SourceTuner:
        return QCoreApplication::translate("MyZvEnum", "Tuner");
    }
    // Reached for a value outside the enumeration, which the stream reader can store; the text is
    // then null.
    return QString();
}

MySoundIoStatus::Sources MySoundIoStatus::validateSources(const int& raw, bool& ok)
{
    // The unsigned casts let one comparison refuse both ends: -1 becomes 4294967295 and fails, as
    // 5 does, while 0 to 4 pass.
    ok = quint32(raw) <= quint32(SourceTuner);
    return ok ? Sources(raw) : SourceTuner;
}

QFlags<MySoundIoStatus::SoundState> MySoundIoStatus::validateSoundsStatus(const int& raw)
{
    // No bit is masked off, so bits without an enumerator survive into the flags.
    return SoundStates(QFlag(raw));
}

bool MySoundIoStatus::operator==(const MySoundIoStatus& other) const
{
    // The frequency tolerance makes equality non-transitive: 100.000 equals 100.008 and that
    // equals 100.016, yet the first and last differ by 0.016 and are unequal.
    return m_attenuation == other.m_attenuation
        && m_power == other.m_power
        && m_signalQuality == other.m_signalQuality
        && m_source == other.m_source
        && m_status == other.m_status
        && m_temperature == other.m_temperature
        && MyStatusRecord::fuzzyEqual(m_frequency, other.m_frequency, FrequencyTolerance);
}

bool MySoundIoStatus::operator==(const MySoundIoStatus* other) const
{
    return other && *this == *other;
}

MySoundIoStatus& MySoundIoStatus::operator=(const MySoundIoStatus* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

void MySoundIoStatus::registerMetaType()
{
    if (!MyStatusRecord::registerMetaType<MySoundIoStatus>())
        return;
    MyStatusRecord::registerEnum<Sources>(metatypeName(), "Sources");
    MyStatusRecord::registerEnum<SoundState>(metatypeName(), "SoundState");
    MyStatusRecord::registerEnum<SoundStates>(metatypeName(), "SoundStates");
}

QDataStream& operator<<(QDataStream& out, const MySoundIoStatus& status)
{
    // The master's layout puts the state first and keeps only its low byte.
    out << SoundStatusVersion << quint8(quint32(status.getStatus()) & 0xFF) << quint8(status.getSource())
        << quint8(status.getPower()) << status.getFrequency() << quint8(status.getTemperature())
        << quint8(status.getSignalQuality()) << quint8(status.getAttenuation());
    return out;
}

QDataStream& operator>>(QDataStream& in, MySoundIoStatus& status)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {SoundStatusVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MyStatusRecord::logVersionNotHandled(MySoundIoStatus::metatypeName(), version);
    // Any result but a known version returns before the status is touched; only an unknown one is
    // logged.
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    quint8 state = 0;
    quint8 source = 0;
    quint8 power = 0;
    double frequency = 0.0;
    quint8 temperature = 0;
    quint8 quality = 0;
    quint8 attenuation = 0;
    in >> state >> source >> power >> frequency >> temperature >> quality >> attenuation;
    // A cut record leaves the status as it was rather than half-filled.
    if (in.status() != QDataStream::Ok)
        return in;

    bool ok = false;
    // The state comes from one byte, so higher bits end up clear: 0x140 is written as 0x40 and
    // read back as 0x40, which no longer compares equal to the original.
    status.setStatus(MySoundIoStatus::validateSoundsStatus(state));
    // A source a newer master names is kept as it came.
    const MySoundIoStatus::Sources known = MySoundIoStatus::validateSources(source, ok);
    // validateSources answers the tuner for an unknown byte, so the raw value is used instead: 9
    // stays 9 and is written again as 9.
    status.setSource(ok ? known : MySoundIoStatus::Sources(source));
    status.setPower(power);
    status.setFrequency(frequency);
    status.setTemperature(temperature);
    status.setSignalQuality(quality);
    status.setAttenuation(attenuation);
    return in;
}
