/*
 * Declares a meter record in which a set of bit flags says which values are meaningful. Setters
 * fill a value and raise its flag, getters return what is stored without consulting the flags, and
 * a reader of the record is expected to check the flags first. The flag values, the order of the
 * phases and the field types are shared with the stream operators, so they cannot be changed on
 * their own.
 */
#pragma once

#include "core/foundation/myzvenum.h"
#include "core/status/mystatusrecord.h"

#include <QDataStream>
#include <QFlags>
#include <QMetaType>

// Measures of one energy meter. A record is a partial update: its flags say
// which measures it carries; the others travel with whatever they hold.
class MyElecIoStatus
{
    Q_GADGET

public:
    // Each measure has one bit. The bits of L1 to L3, and of T1 to T4, must stay adjacent and
    // ascending, because the accessors derive them by shifting the first one. The numbers also
    // travel on the stream, so renumbering would change the meaning of records already written.
    enum UpdateElecType : quint32 {
        UpdateElecNone = 0x0,
        UpdateElecFrequency = 0x2,
        UpdateElecPowerFactorL1 = 0x4,
        UpdateElecPowerFactorL2 = 0x8,
        UpdateElecPowerFactorL3 = 0x10,
        UpdateElecVoltageL1 = 0x20,
        UpdateElecVoltageL2 = 0x40,
        UpdateElecVoltageL3 = 0x80,
        UpdateElecCurrentL1 = 0x100,
        UpdateElecCurrentL2 = 0x200,
        UpdateElecCurrentL3 = 0x400,
        UpdateElecPowerL1 = 0x800,
        UpdateElecPowerL2 = 0x1000,
        UpdateElecPowerL3 = 0x2000,
        UpdateElecConsumedPower = 0x4000,
        UpdateElecProducedPower = 0x8000,
        UpdateElecTotalPower = 0x10000,
        UpdateElecEnergyL1 = 0x20000,
        UpdateElecEnergyL2 = 0x40000,
        UpdateElecEnergyL3 = 0x80000,
        UpdateElecForwardEnergy = 0x100000,
        UpdateElecReverseEnergy = 0x200000,
        UpdateElecTotalEnergy = 0x400000,
        UpdateElecTotalEnergyT1 = 0x800000,
        UpdateElecTotalEnergyT2 = 0x1000000,
        UpdateElecTotalEnergyT3 = 0x2000000,
        UpdateElecTotalEnergyT4 = 0x4000000,
        UpdateElecTariffIndicator = 0x8000000,
        // Sets all 32 bits, including ones without a measure such as 0x1. The named flags together
        // make only 0xFFFFFFE, so a record with every measure set still does not equal this value.
        UpdateElecAll = 0xFFFFFFFF,
    };
    Q_FLAG(UpdateElecType)
    using UpdateElecTypes = QFlags<UpdateElecType>;

    // The five measures of each phase.
    static constexpr quint32 PhaseL1Mask = 0x20924;
    // The sum of the L2 flags 0x8, 0x40, 0x200, 0x1000 and 0x40000. It is PhaseL1Mask shifted left
    // by one, and a new per-phase measure has to be added to all three masks.
    static constexpr quint32 PhaseL2Mask = 0x41248;
    static constexpr quint32 PhaseL3Mask = 0x82490;

    MyElecIoStatus() = default;

    const UpdateElecTypes& getUpdateFlags() const { return m_updateFlags; }
    // Replaces the whole set and touches no measure. This is the way to drop a flag, since the
    // setters only add them; called after the setters, it overrides what they marked.
    void setUpdateFlags(const UpdateElecTypes& flags) { m_updateFlags = flags; }

    // Each setter also adds the measure's flag. Per-phase accessors take phase
    // 1 to 3 and tariff accessors tariff 1 to 4; others are ignored or give 0.
    float getFrequency() const { return m_frequency; }
    void setFrequency(float frequency);
    // Returns 0 both for a phase out of range and for a measure never set.
    float getPowerFactor(MyZvEnum::ElecPhaseNumber phase) const;
    void setPowerFactor(MyZvEnum::ElecPhaseNumber phase, float powerFactor);
    quint16 getVoltage(MyZvEnum::ElecPhaseNumber phase) const;
    void setVoltage(MyZvEnum::ElecPhaseNumber phase, quint16 voltage);
    // Milliamperes.
    quint32 getCurrent(MyZvEnum::ElecPhaseNumber phase) const;
    void setCurrent(MyZvEnum::ElecPhaseNumber phase, quint32 current);
    qint32 getPower(MyZvEnum::ElecPhaseNumber phase) const;
    void setPower(MyZvEnum::ElecPhaseNumber phase, qint32 power);
    quint32 getConsumedPower() const { return m_consumedPower; }
    void setConsumedPower(quint32 power);
    quint32 getProducedPower() const { return m_producedPower; }
    void setProducedPower(quint32 power);
    qint32 getTotalPower() const { return m_totalPower; }
    void setTotalPower(qint32 power);
    qint32 getEnergy(MyZvEnum::ElecPhaseNumber phase) const;
    void setEnergy(MyZvEnum::ElecPhaseNumber phase, qint32 energy);
    quint32 getForwardEnergy() const { return m_forwardEnergy; }
    void setForwardEnergy(quint32 energy);
    quint32 getReverseEnergy() const { return m_reverseEnergy; }
    void setReverseEnergy(quint32 energy);
    qint32 getTotalEnergy() const { return m_totalEnergy; }
    void setTotalEnergy(qint32 energy);
    qint32 getTotalEnergyTariff(quint8 tariff) const;
    void setTotalEnergyTariff(quint8 tariff, qint32 energy);
    quint8 getTariffIndicator() const { return m_tariffIndicator; }
    void setTariffIndicator(quint8 tariff);

    // The flags must be equal; then only the measures they name are compared.
    bool operator==(const MyElecIoStatus& other) const;
    bool operator!=(const MyElecIoStatus& other) const { return !(*this == other); }

    static const char* metatypeName() { return "MyElecIoStatus"; }
    static void registerMetaType();

private:
    // Needs private access to store measures without raising their flags.
    friend QDataStream& operator>>(QDataStream& in, MyElecIoStatus& status);

    // Empty in a new record: the defaults below are placeholders until a setter or the stream
    // reader marks them.
    UpdateElecTypes m_updateFlags;
    float m_frequency = 0.0f;
    float m_powerFactor[3] = {0.0f, 0.0f, 0.0f};
    quint16 m_voltage[3] = {0, 0, 0};
    quint32 m_current[3] = {0, 0, 0};
    qint32 m_power[3] = {0, 0, 0};
    quint32 m_consumedPower = 0;
    quint32 m_producedPower = 0;
    qint32 m_totalPower = 0;
    qint32 m_energy[3] = {0, 0, 0};
    quint32 m_forwardEnergy = 0;
    quint32 m_reverseEnergy = 0;
    qint32 m_totalEnergy = 0;
    qint32 m_totalEnergyTariff[4] = {0, 0, 0, 0};
    // Starts at 1, the lowest tariff number the tariff accessors accept.
    quint8 m_tariffIndicator = 1;
};

// Lets two flags be combined with | into an UpdateElecTypes; a plain enum would yield an integer
// that does not convert back by itself.
Q_DECLARE_OPERATORS_FOR_FLAGS(MyElecIoStatus::UpdateElecTypes)

QDataStream& operator<<(QDataStream& out, const MyElecIoStatus& status);
QDataStream& operator>>(QDataStream& in, MyElecIoStatus& status);

MY_DECLARE_STATUS_METATYPES(MyElecIoStatus)
