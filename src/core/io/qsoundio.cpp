/*
 * Keeps the state of one loudspeaker output and turns it into labels and tuning targets. Status
 * records enter through setSoundIostatus(), which tells the caller whether anything changed and
 * remembers the last audible volume. Stations live twice, in a list for stepping and in a hash for
 * lookup by id, so both must be filled and cleared together. Labels are built on demand from the
 * kept status and stations. resetStatus() forgets the status but leaves limits and stations alone.
 */
#include "core/io/qsoundio.h"

#include "core/foundation/mylogrepeats.h"
#include "core/modules/bus/qamplimodule.h"

#include <QDebug>

namespace {

// Stations and pushed frequencies are the same within 0.01 MHz.
bool sameFrequency(double a, double b)
{
    return qAbs(a - b) < 0.01;
}

} // namespace

QSoundIo::QSoundIo(QBaseModule* module, int ioNumber)
    : QBaseIo(module, QBaseIoDefs::TypeSoundIo, ioNumber)
{
}

QSoundIo::~QSoundIo() = default;

// A request of 150 is stored as 100, and the result compares stored values: asking for 150 when
// 100 is already kept returns false.
bool QSoundIo::setMaxVolume(quint8 volume)
{
    const quint8 stored = qMin(volume, MaxVolumeLimit);
    const bool changed = stored != m_maxVolume;
    m_maxVolume = stored;
    return changed;
}

void QSoundIo::setBalance(quint8 balance)
{
    m_balance = qMin(balance, BalanceLimit);
}

bool QSoundIo::setSoundIostatus(const MySoundIoStatus& status)
{
    // Before the first record nothing is compared, so a record equal to the default one is still
    // stored and reported.
    if (isInitialStatusReceived() && status == m_soundStatus)
        return false;
    m_soundStatus = status;
    // While the master holds the volume (bit 5), its value is not the user's.
    if (!status.getStatus().testFlag(MySoundIoStatus::SoundStateVolumeNotKept) && status.getPower() != 0)
        m_lastPowerValue = status.getPower();
    setInitialStatus(true);
    return true;
}

bool QSoundIo::getLastDimUp() const
{
    return m_soundStatus.getStatus().testFlag(MySoundIoStatus::SoundStateVolumeUp);
}

// Unlike setSoundIostatus(), which skips zero, this stores a level of 0 and only logs it.
void QSoundIo::setLastSoundLevel(const quint8& level)
{
    if (level == 0)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qsoundio QSoundIo::setLastSoundLevel :")
            << "QSoundIo::setLastSoundLevel : last power value set to 0 for" << getIoName(false);
    m_lastPowerValue = level;
}

// For a repeated id the list keeps both stations while the hash keeps only the newest.
void QSoundIo::addRunTimeStation(const MyStationClass& station)
{
    m_runTimeStations.append(station);
    m_runTimeStationsById.insert(station.getId(), station);
}

// The selected position is left as it is; the two stepping methods bring it back into range.
void QSoundIo::clearRunTimeFrequencyList()
{
    m_runTimeStations.clear();
    m_runTimeStationsById.clear();
}

double QSoundIo::getNextRunTimeFrequency()
{
    if (m_runTimeStations.isEmpty())
        return 0.0;
    // The initial -1 becomes 0, so the first step gives the first station. With position 5 and
    // three stations, 6 is out of range and wraps to 0.
    ++m_lastStationSelectedOffset;
    if (m_lastStationSelectedOffset < 0 || m_lastStationSelectedOffset >= m_runTimeStations.size())
        m_lastStationSelectedOffset = 0;
    return m_runTimeStations.at(m_lastStationSelectedOffset).getFreq();
}

double QSoundIo::getPrevRunTimeFrequency()
{
    if (m_runTimeStations.isEmpty())
        return 0.0;
    // A position left past the end by a shorter list restarts from the last.
    if (m_lastStationSelectedOffset < 1 || m_lastStationSelectedOffset > m_runTimeStations.size())
        m_lastStationSelectedOffset = m_runTimeStations.size() - 1;
    else
        --m_lastStationSelectedOffset;
    return m_runTimeStations.at(m_lastStationSelectedOffset).getFreq();
}

double QSoundIo::getRunTimeFrequencyByStationId(const int& id) const
{
    const auto found = m_runTimeStationsById.constFind(id);
    return found == m_runTimeStationsById.constEnd() ? 0.0 : found->getFreq();
}

QString QSoundIo::getRunTimeFrequencyString(bool withFrequency) const
{
    const double frequency = m_soundStatus.getFrequency();
    const QString number = QString::number(frequency, 'f', 2);
    for (const MyStationClass& station : m_runTimeStations) {
        if (!sameFrequency(station.getFreq(), frequency))
            continue;
        // The first station on this frequency decides: if it has no name, the search ends and the
        // plain number is shown.
        if (station.getName().isEmpty())
            break;
        if (!withFrequency)
            return station.getName();
        return station.getName() + QStringLiteral(" (") + number + QStringLiteral(" MHz)");
    }
    return number + QStringLiteral(" MHz");
}

bool QSoundIo::getIconStatus() const
{
    return m_soundStatus.getPower() != 0;
}

QString QSoundIo::getLabelStatus() const
{
    const int volume = m_soundStatus.getPower();
    if (m_soundStatus.getSource() == MySoundIoStatus::SourceTuner) {
        return QStringLiteral("%1% - %2MHz").arg(volume).arg(m_soundStatus.getFrequency(), 0, 'f', 1);
    }
    const int source = m_soundStatus.getSource();
    if (source >= MySoundIoStatus::SourceAux1 && source <= MySoundIoStatus::SourceAux4) {
        // Only an amplifier knows the names of its auxiliary inputs.
        if (const auto* ampli = dynamic_cast<const QAmpliModule*>(getModule())) {
            // Both texts go into one arg() call, so a percent sign followed by a digit in an input
            // name is not taken for a placeholder.
            return QStringLiteral("%1% - %2")
                .arg(QString::number(volume), ampli->getParamConst().getAuxName(source));
        }
    }
    return QStringLiteral("%1%").arg(volume);
}

MyCondition::ConditionResult QSoundIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                       const QVariant& value) const
{
    Q_UNUSED(action)
    Q_UNUSED(value)
    return MyCondition::CondNotApplicable;
}

void QSoundIo::resetStatus()
{
    setInitialStatus(false);
    m_lastPowerValue = DefaultLastPowerValue;
    m_soundStatus = MySoundIoStatus();
}

void QSoundIo::serializeParam(QDataStream& out) const
{
    // The version goes first because deSerializeParam() checks it before it reads the base block.
    out << ParamVersion;
    QBaseIo::serializeParam(out);
}

void QSoundIo::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "QSoundIo", version, {ParamVersion}))
        return;
    QBaseIo::deSerializeParam(in);
}
