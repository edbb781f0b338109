/*
 * Merges partial electricity records into stored values and builds a full record back from them.
 * updateStatus takes over just the values whose flags are set and answers whether anything is to
 * be reported; getStatus returns the whole set. Two flag sets go with the values: m_handledValues
 * is saved with the parameters and picks the source in getTotalPower, while m_receivedValues marks
 * what has arrived and goes out as the update flags of getStatus. The per-phase accessors turn a
 * phase into an array index and refuse unknown phases.
 */
#include "core/io/qelecio.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>

namespace {

using FlagQElecIo = MyElecIoStatus::UpdateElecType;
using Phase = MyZvEnum::ElecPhaseNumber;

const Phase Phases[3] = {MyZvEnum::ElecPhaseL1, MyZvEnum::ElecPhaseL2, MyZvEnum::ElecPhaseL3};

// The phases are numbered from 1, the arrays from 0: ElecPhaseL3 gives 2. Anything else gives -1,
// which callers must test before indexing.
int phaseIndexQElecIo(const Phase& phase)
{
    if (phase >= MyZvEnum::ElecPhaseL1 && phase <= MyZvEnum::ElecPhaseL3)
        return int(phase) - 1;
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "qelecio ElecPhaseNumber is unknown") << "ElecPhaseNumber is unknown";
    return -1;
}

// Relies on the flags of L1, L2 and L3, and those of the four tariffs, being neighbouring bits in
// that order: index 2 moves the first flag two bits up.
FlagQElecIo shifted(FlagQElecIo first, int index)
{
    return FlagQElecIo(quint32(first) << index);
}

// One step of a merge: takes the pushed value when the record carries it and
// it is new or differs (a NaN always differs).
template <typename T>
void mergeValue(const QFlags<FlagQElecIo>& pushed, FlagQElecIo flag, const T& incoming, T& stored, QFlags<FlagQElecIo>& handled,
                QFlags<FlagQElecIo>& received, bool& carried, bool& changed)
{
    if (!pushed.testFlag(flag))
        return;
    carried = true;
    handled |= flag;
    // The received flag is tested too, as a first pushed 0 may equal what is already stored and
    // still has to be marked as received.
    if (!(stored == incoming) || !received.testFlag(flag)) {
        stored = incoming;
        received |= flag;
        changed = true;
    }
}

} // namespace

QElecIo::QElecIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeElecIo, number)
{
    setEnableForSimulation(false);
    setEnableForRestore(false);
    setEnableForMemo(false);
    setImage(233, 0);
    setImage(233, 1);
    setIconOff(QStringLiteral(":/Icons/MonoElecIco"));
    setIconOn(QStringLiteral(":/Icons/MonoElecIco"));
}

QElecIo::~QElecIo() = default;

// A voltage of 230 pushed twice is reported once: the second time carried is true but changed is
// false. After resetStatus the same 230 is reported again. A record without flags is dropped at
// once and does not count as a first status.
bool QElecIo::updateStatus(MyElecIoStatus status)
{
    const ElecFlags pushed = status.getUpdateFlags();
    if (!pushed)
        return false;

    bool carried = false;
    bool changed = false;
    // Both results add up over the merges below: carried means at least one value came in, changed
    // that at least one was new or different.
    const auto merge = [&](FlagQElecIo flag, const auto& incoming, auto& stored) {
        mergeValue(pushed, flag, incoming, stored, m_handledValues, m_receivedValues, carried, changed);
    };

    merge(MyElecIoStatus::UpdateElecFrequency, status.getFrequency(), m_frequency);
    for (int i = 0; i < 3; ++i)
        merge(shifted(MyElecIoStatus::UpdateElecPowerFactorL1, i), status.getPowerFactor(Phases[i]),
              m_powerFactor[i]);
    for (int i = 0; i < 3; ++i)
        merge(shifted(MyElecIoStatus::UpdateElecVoltageL1, i), status.getVoltage(Phases[i]), m_voltage[i]);
    for (int i = 0; i < 3; ++i)
        merge(shifted(MyElecIoStatus::UpdateElecCurrentL1, i), status.getCurrent(Phases[i]), m_current[i]);
    for (int i = 0; i < 3; ++i)
        merge(shifted(MyElecIoStatus::UpdateElecPowerL1, i), status.getPower(Phases[i]), m_power[i]);
    merge(MyElecIoStatus::UpdateElecConsumedPower, status.getConsumedPower(), m_consumedPower);
    merge(MyElecIoStatus::UpdateElecProducedPower, status.getProducedPower(), m_producedPower);
    merge(MyElecIoStatus::UpdateElecTotalPower, status.getTotalPower(), m_totalPower);
    for (int i = 0; i < 3; ++i)
        merge(shifted(MyElecIoStatus::UpdateElecEnergyL1, i), status.getEnergy(Phases[i]), m_energy[i]);
    merge(MyElecIoStatus::UpdateElecForwardEnergy, status.getForwardEnergy(), m_forwardEnergy);
    merge(MyElecIoStatus::UpdateElecReverseEnergy, status.getReverseEnergy(), m_reverseEnergy);
    merge(MyElecIoStatus::UpdateElecTotalEnergy, status.getTotalEnergy(), m_totalEnergy);
    for (int i = 0; i < 4; ++i)
        merge(shifted(MyElecIoStatus::UpdateElecTotalEnergyT1, i), status.getTotalEnergyTariff(quint8(i + 1)),
              m_totalEnergyTariff[i]);
    merge(MyElecIoStatus::UpdateElecTariffIndicator, status.getTariffIndicator(), m_tariffIndicator);

    // The first record since creation or reset is reported even when its
    // values are those already stored, so the views leave their blank state.
    if (!changed && !(carried && !isInitialStatusReceived()))
        return false;
    setInitialStatus(true);
    return true;
}

MyElecIoStatus QElecIo::getStatus() const
{
    MyElecIoStatus status;
    status.setFrequency(m_frequency);
    for (int i = 0; i < 3; ++i) {
        status.setPowerFactor(Phases[i], m_powerFactor[i]);
        status.setVoltage(Phases[i], m_voltage[i]);
        status.setCurrent(Phases[i], m_current[i]);
        status.setPower(Phases[i], m_power[i]);
        status.setEnergy(Phases[i], m_energy[i]);
    }
    status.setConsumedPower(m_consumedPower);
    status.setProducedPower(m_producedPower);
    status.setTotalPower(m_totalPower);
    status.setForwardEnergy(m_forwardEnergy);
    status.setReverseEnergy(m_reverseEnergy);
    status.setTotalEnergy(m_totalEnergy);
    for (int i = 0; i < 4; ++i)
        status.setTotalEnergyTariff(quint8(i + 1), m_totalEnergyTariff[i]);
    status.setTariffIndicator(m_tariffIndicator);
    // The flags tell the reader which fields have arrived through updateStatus; the others are
    // filled in as well but carry no flag.
    status.setUpdateFlags(m_receivedValues);
    return status;
}

// Takes the highest phase that has a flag, not a count of phases: flags for L3 alone still give 3.
int QElecIo::getNumberOfPhases(const ElecFlags& flags)
{
    const quint32 raw = quint32(flags);
    if (raw & MyElecIoStatus::PhaseL3Mask)
        return 3;
    if (raw & MyElecIoStatus::PhaseL2Mask)
        return 2;
    if (raw & MyElecIoStatus::PhaseL1Mask)
        return 1;
    return 0;
}

qint64 QElecIo::getTotalPower() const
{
    // The flag comes from m_handledValues, so a total seen once, or known from the loaded
    // parameters, wins over the sum of the phases.
    if (m_handledValues.testFlag(MyElecIoStatus::UpdateElecTotalPower))
        return m_totalPower;
    // Widened before adding: three phases at 1,000,000,000 make 3,000,000,000, more than a 32-bit
    // int holds.
    return qint64(m_power[0]) + qint64(m_power[1]) + qint64(m_power[2]);
}

// Like the other setters, writes the value alone: no flag is set and nothing is reported, so
// getStatus does not mark the value as received because of this call.
void QElecIo::setPowerFactor(const MyZvEnum::ElecPhaseNumber& phase, float powerFactor)
{
    const int i = phaseIndexQElecIo(phase);
    if (i < 0)
        return;
    // Written so that a NaN is refused too.
    if (!(powerFactor >= 0.0f && powerFactor <= 1.0f)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qelecio powerFactor is out of range") << "powerFactor is out of range";
        return;
    }
    m_powerFactor[i] = powerFactor;
}

float QElecIo::getPowerFactor(const MyZvEnum::ElecPhaseNumber& phase) const
{
    const int i = phaseIndexQElecIo(phase);
    return i < 0 ? 0.0f : m_powerFactor[i];
}

void QElecIo::setVoltage(const MyZvEnum::ElecPhaseNumber& phase, const quint16& voltage)
{
    const int i = phaseIndexQElecIo(phase);
    if (i >= 0)
        m_voltage[i] = voltage;
}

quint16 QElecIo::getVoltage(const MyZvEnum::ElecPhaseNumber& phase) const
{
    const int i = phaseIndexQElecIo(phase);
    return i < 0 ? 0 : m_voltage[i];
}

void QElecIo::setCurrent(const MyZvEnum::ElecPhaseNumber& phase, const quint32& current)
{
    const int i = phaseIndexQElecIo(phase);
    if (i >= 0)
        m_current[i] = current;
}

quint32 QElecIo::getCurrent(const MyZvEnum::ElecPhaseNumber& phase) const
{
    const int i = phaseIndexQElecIo(phase);
    return i < 0 ? 0 : m_current[i];
}

void QElecIo::setPower(const MyZvEnum::ElecPhaseNumber& phase, const int& power)
{
    const int i = phaseIndexQElecIo(phase);
    if (i >= 0)
        m_power[i] = power;
}

int QElecIo::getPower(const MyZvEnum::ElecPhaseNumber& phase) const
{
    const int i = phaseIndexQElecIo(phase);
    return i < 0 ? 0 : m_power[i];
}

void QElecIo::setEnergy(const MyZvEnum::ElecPhaseNumber& phase, const int& energy)
{
    const int i = phaseIndexQElecIo(phase);
    if (i >= 0)
        m_energy[i] = energy;
}

int QElecIo::getEnergy(const MyZvEnum::ElecPhaseNumber& phase) const
{
    const int i = phaseIndexQElecIo(phase);
    return i < 0 ? 0 : m_energy[i];
}

// Tariffs count from 1: tariff 4 goes to index 3, while 0 or 5 is ignored here and answered with 0
// by the getter.
void QElecIo::setTotalEnergy(const quint8& tariff, const int& energy)
{
    if (tariff >= 1 && tariff <= 4)
        m_totalEnergyTariff[tariff - 1] = energy;
}

int QElecIo::getTotalEnergy(quint8 tariff) const
{
    return tariff >= 1 && tariff <= 4 ? m_totalEnergyTariff[tariff - 1] : 0;
}

void QElecIo::setTariffIndicator(quint8 tariff)
{
    if (tariff >= 1 && tariff <= 4)
        m_tariffIndicator = tariff;
}

MyCondition::ConditionResult QElecIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                      const QVariant& value) const
{
    Q_UNUSED(action)
    Q_UNUSED(value)
    return MyCondition::CondNotApplicable;
}

void QElecIo::serializeParam(QDataStream& out) const
{
    // Saves which values have been delivered, not the values themselves. The flag bits travel as a
    // signed 32-bit number, which deSerializeParam reads in the same width and turns back into
    // flags.
    out << ParamVersion << qint32(quint32(m_handledValues));
    QBaseIo::serializeParam(out);
}

void QElecIo::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "QElecIo", version, {ParamVersion}))
        return;
    qint32 flags = 0;
    in >> flags;
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qelecio Unable to extract data of")
            << "Unable to extract data of QElecIo" << getIoName(false) << "parameters !!";
        return;
    }
    // The flags wait in a local until the base part has been read too, so a failed stream leaves
    // m_handledValues unchanged. On success they replace the old set rather than add to it.
    QBaseIo::deSerializeParam(in);
    if (in.status() == QDataStream::Ok)
        m_handledValues = ElecFlags(QFlag(flags));
}

void QElecIo::resetStatus()
{
    // Lowers the first-status flag alone. Measured values and both flag sets stay, so getStatus
    // still returns the old readings, and the next record that carries a value is reported.
    setInitialStatus(false);
}
