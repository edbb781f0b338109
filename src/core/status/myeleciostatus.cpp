/*
 * Keeps the measures of an electricity record together with the bit flags that tell which of them
 * were set, and moves both through a QDataStream. A setter stores its value and adds the matching
 * flag. Phase and tariff accessors turn a 1-based number into an array index first. Comparison
 * looks only at flagged measures, while the stream form carries the whole set, flagged or not. The
 * writer and the reader must therefore keep the same field order, and a change of layout needs
 * another version number.
 */
#include "core/status/myeleciostatus.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include <QDebug>

namespace {
// Written in front of each record and the one version the reader accepts, so it has to change
// along with the field order or a field's width.
constexpr qint32 ElecStatusVersion = 1;

using FlagMyElecIoStatus = MyElecIoStatus::UpdateElecType;

// Turns a phase into an index for the three-element arrays, or -1 for a value outside L1 to L3.
// The subtraction relies on L1 to L3 being 1 to 3: L2 gives 2 - 1 = 1. Callers must test for a
// negative result before indexing.
int phaseIndexMyElecIoStatus(MyZvEnum::ElecPhaseNumber phase)
{
    return phase >= MyZvEnum::ElecPhaseL1 && phase <= MyZvEnum::ElecPhaseL3 ? int(phase) - 1 : -1;
}

// The flag of a per-phase measure: the L1 flag shifted by the phase.
FlagMyElecIoStatus phaseFlag(FlagMyElecIoStatus l1, int index)
{
    // Works only because the flags of one measure are neighbouring bits in phase order:
    // UpdateElecVoltageL1 is 0x20, and index 2 gives 0x20 << 2 = 0x80, which is
    // UpdateElecVoltageL3. The tariff flags use it the same way, with indexes 0 to 3.
    return FlagMyElecIoStatus(quint32(l1) << index);
}
} // namespace

// The flag is added even when the value equals the stored one or is zero, since it means that the
// record carries the measure, not that the measure changed.
void MyElecIoStatus::setFrequency(float frequency)
{
    m_frequency = frequency;
    m_updateFlags |= UpdateElecFrequency;
}

float MyElecIoStatus::getPowerFactor(MyZvEnum::ElecPhaseNumber phase) const
{
    const int i = phaseIndexMyElecIoStatus(phase);
    // A 0 can also be a stored or default value, so the update flags are what tells whether the
    // power factor was supplied.
    return i < 0 ? 0.0f : m_powerFactor[i];
}

void MyElecIoStatus::setPowerFactor(MyZvEnum::ElecPhaseNumber phase, float powerFactor)
{
    const int i = phaseIndexMyElecIoStatus(phase);
    // Leaves before both the write and the flag: a negative index would reach outside the array,
    // and shifting a flag by it would be undefined.
    if (i < 0)
        return;
    m_powerFactor[i] = powerFactor;
    m_updateFlags |= phaseFlag(UpdateElecPowerFactorL1, i);
}

quint16 MyElecIoStatus::getVoltage(MyZvEnum::ElecPhaseNumber phase) const
{
    const int i = phaseIndexMyElecIoStatus(phase);
    return i < 0 ? 0 : m_voltage[i];
}

// Value and flag change together or not at all, so a refused phase leaves the record equal to what
// it was.
void MyElecIoStatus::setVoltage(MyZvEnum::ElecPhaseNumber phase, quint16 voltage)
{
    const int i = phaseIndexMyElecIoStatus(phase);
    if (i < 0)
        return;
    m_voltage[i] = voltage;
    m_updateFlags |= phaseFlag(UpdateElecVoltageL1, i);
}

quint32 MyElecIoStatus::getCurrent(MyZvEnum::ElecPhaseNumber phase) const
{
    const int i = phaseIndexMyElecIoStatus(phase);
    return i < 0 ? 0 : m_current[i];
}

void MyElecIoStatus::setCurrent(MyZvEnum::ElecPhaseNumber phase, quint32 current)
{
    const int i = phaseIndexMyElecIoStatus(phase);
    if (i < 0)
        return;
    m_current[i] = current;
    m_updateFlags |= phaseFlag(UpdateElecCurrentL1, i);
}

qint32 MyElecIoStatus::getPower(MyZvEnum::ElecPhaseNumber phase) const
{
    const int i = phaseIndexMyElecIoStatus(phase);
    return i < 0 ? 0 : m_power[i];
}

// Power per phase is signed, unlike the voltage and the current; the stream reader depends on that
// same type.
void MyElecIoStatus::setPower(MyZvEnum::ElecPhaseNumber phase, qint32 power)
{
    const int i = phaseIndexMyElecIoStatus(phase);
    if (i < 0)
        return;
    m_power[i] = power;
    m_updateFlags |= phaseFlag(UpdateElecPowerL1, i);
}

void MyElecIoStatus::setConsumedPower(quint32 power)
{
    m_consumedPower = power;
    m_updateFlags |= UpdateElecConsumedPower;
}

void MyElecIoStatus::setProducedPower(quint32 power)
{
    m_producedPower = power;
    m_updateFlags |= UpdateElecProducedPower;
}

// Stored as given: the total is not computed from the phases or from the consumed and produced
// power, and setting it changes none of them.
void MyElecIoStatus::setTotalPower(qint32 power)
{
    m_totalPower = power;
    m_updateFlags |= UpdateElecTotalPower;
}

qint32 MyElecIoStatus::getEnergy(MyZvEnum::ElecPhaseNumber phase) const
{
    const int i = phaseIndexMyElecIoStatus(phase);
    return i < 0 ? 0 : m_energy[i];
}

void MyElecIoStatus::setEnergy(MyZvEnum::ElecPhaseNumber phase, qint32 energy)
{
    const int i = phaseIndexMyElecIoStatus(phase);
    if (i < 0)
        return;
    m_energy[i] = energy;
    m_updateFlags |= phaseFlag(UpdateElecEnergyL1, i);
}

void MyElecIoStatus::setForwardEnergy(quint32 energy)
{
    m_forwardEnergy = energy;
    m_updateFlags |= UpdateElecForwardEnergy;
}

void MyElecIoStatus::setReverseEnergy(quint32 energy)
{
    m_reverseEnergy = energy;
    m_updateFlags |= UpdateElecReverseEnergy;
}

void MyElecIoStatus::setTotalEnergy(qint32 energy)
{
    m_totalEnergy = energy;
    m_updateFlags |= UpdateElecTotalEnergy;
}

qint32 MyElecIoStatus::getTotalEnergyTariff(quint8 tariff) const
{
    // Tariffs count from 1 and the array from 0, so tariff 4 reads element 3. Tariff 0 must be
    // refused before the subtraction, which would give -1.
    return tariff >= 1 && tariff <= 4 ? m_totalEnergyTariff[tariff - 1] : 0;
}

void MyElecIoStatus::setTotalEnergyTariff(quint8 tariff, qint32 energy)
{
    if (tariff < 1 || tariff > 4)
        return;
    m_totalEnergyTariff[tariff - 1] = energy;
    // Tariff 3 shifts 0x800000 by 2 and gives 0x2000000, the flag UpdateElecTotalEnergyT3.
    m_updateFlags |= phaseFlag(UpdateElecTotalEnergyT1, tariff - 1);
}

// Takes any quint8 without a range check, unlike the tariff energy accessors, and leaves the four
// tariff energies alone.
void MyElecIoStatus::setTariffIndicator(quint8 tariff)
{
    m_tariffIndicator = tariff;
    m_updateFlags |= UpdateElecTariffIndicator;
}

bool MyElecIoStatus::operator==(const MyElecIoStatus& other) const
{
    // With equal flag sets established here, testing this record's flags below is enough for both
    // sides. Two records with the same values but different flags are unequal.
    if (m_updateFlags != other.m_updateFlags)
        return false;
    const auto has = [this](FlagMyElecIoStatus flag) { return m_updateFlags.testFlag(flag); };
    // Written as a negated equality, so a flagged NaN counts as different, even when a record is
    // compared with itself. The power factors below behave alike.
    if (has(UpdateElecFrequency) && !(m_frequency == other.m_frequency))
        return false;
    for (int i = 0; i < 3; ++i) {
        if (has(phaseFlag(UpdateElecPowerFactorL1, i)) && !(m_powerFactor[i] == other.m_powerFactor[i]))
            return false;
        if (has(phaseFlag(UpdateElecVoltageL1, i)) && m_voltage[i] != other.m_voltage[i])
            return false;
        if (has(phaseFlag(UpdateElecCurrentL1, i)) && m_current[i] != other.m_current[i])
            return false;
        if (has(phaseFlag(UpdateElecPowerL1, i)) && m_power[i] != other.m_power[i])
            return false;
        if (has(phaseFlag(UpdateElecEnergyL1, i)) && m_energy[i] != other.m_energy[i])
            return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (has(phaseFlag(UpdateElecTotalEnergyT1, i)) && m_totalEnergyTariff[i] != other.m_totalEnergyTariff[i])
            return false;
    }
    // Each line is a mismatch that counts only if its flag is set; a measure without its flag may
    // differ and the records still compare equal.
    return !(has(UpdateElecConsumedPower) && m_consumedPower != other.m_consumedPower)
        && !(has(UpdateElecProducedPower) && m_producedPower != other.m_producedPower)
        && !(has(UpdateElecTotalPower) && m_totalPower != other.m_totalPower)
        && !(has(UpdateElecForwardEnergy) && m_forwardEnergy != other.m_forwardEnergy)
        && !(has(UpdateElecReverseEnergy) && m_reverseEnergy != other.m_reverseEnergy)
        && !(has(UpdateElecTotalEnergy) && m_totalEnergy != other.m_totalEnergy)
        && !(has(UpdateElecTariffIndicator) && m_tariffIndicator != other.m_tariffIndicator);
}

void MyElecIoStatus::registerMetaType()
{
    // The enum is registered under the record's type name, and only when the registration of the
    // record itself returns true.
    if (MyStatusRecord::registerMetaType<MyElecIoStatus>())
        MyStatusRecord::registerEnum<UpdateElecType>(metatypeName(), "UpdateElecType");
}

// Writes all measures whatever the flags say, which gives the record a fixed sequence of fields.
// Arrays go out measure by measure, the three phases of one before the next measure, because the
// reader fills its arrays in that order.
QDataStream& operator<<(QDataStream& out, const MyElecIoStatus& status)
{
    using P = MyZvEnum::ElecPhaseNumber;
    const P phases[3] = {MyZvEnum::ElecPhaseL1, MyZvEnum::ElecPhaseL2, MyZvEnum::ElecPhaseL3};

    // The flags are cast to quint32 to fix their width on the stream. The floats follow the
    // stream's floating-point precision setting, which must be the same when reading.
    out << ElecStatusVersion << quint32(status.getUpdateFlags()) << status.getFrequency();
    for (const P phase : phases)
        out << status.getPowerFactor(phase);
    for (const P phase : phases)
        out << status.getVoltage(phase);
    for (const P phase : phases)
        out << status.getCurrent(phase);
    for (const P phase : phases)
        out << status.getPower(phase);
    out << status.getConsumedPower() << status.getProducedPower() << status.getTotalPower();
    for (const P phase : phases)
        out << status.getEnergy(phase);
    out << status.getForwardEnergy() << status.getReverseEnergy() << status.getTotalEnergy();
    for (quint8 tariff = 1; tariff <= 4; ++tariff)
        out << status.getTotalEnergyTariff(tariff);
    out << status.getTariffIndicator();
    return out;
}

QDataStream& operator>>(QDataStream& in, MyElecIoStatus& status)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {ElecStatusVersion});
    // An unreadable version gets its own message, as there is no number to report; an unknown one
    // is logged with the number that was read.
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myeleciostatus Unable to extract version of")
            << "Unable to extract version of MyElecIoStatus !!";
        return in;
    }
    if (versionRead == MyStreamTools::VersionUnknown)
        MyStatusRecord::logVersionNotHandled(MyElecIoStatus::metatypeName(), version);
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    // The measures go straight into the record; its flags change only when
    // the whole record was read.
    quint32 flags = 0;
    in >> flags >> status.m_frequency;
    // Fills the arrays directly instead of through the setters, which would add a flag for each
    // measure, including those the sender did not mark.
    for (float& value : status.m_powerFactor)
        in >> value;
    for (quint16& value : status.m_voltage)
        in >> value;
    for (quint32& value : status.m_current)
        in >> value;
    for (qint32& value : status.m_power)
        in >> value;
    in >> status.m_consumedPower >> status.m_producedPower >> status.m_totalPower;
    for (qint32& value : status.m_energy)
        in >> value;
    in >> status.m_forwardEnergy >> status.m_reverseEnergy >> status.m_totalEnergy;
    for (qint32& value : status.m_totalEnergyTariff)
        in >> value;
    in >> status.m_tariffIndicator;

    // One check at the end is enough because a QDataStream keeps its first error until it is
    // reset. The flags replace the old ones instead of being merged, and bits without a named
    // measure are kept too.
    if (in.status() == QDataStream::Ok)
        status.m_updateFlags = MyElecIoStatus::UpdateElecTypes(QFlag(int(flags)));
    else
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myeleciostatus Unable to extract data of")
            << "Unable to extract data of MyElecIoStatus parameters !!";
    return in;
}
