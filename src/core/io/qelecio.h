#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseio.h"
#include "core/status/myeleciostatus.h"

// Measuring point of an energy meter. Pushed records carry only some
// measures; the meter merges them, remembers which it has received and which
// it handles, and rebuilds a complete record for the status views.
class QElecIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QElecIo)

public:
    using ElecFlags = QFlags<MyElecIoStatus::UpdateElecType>;

    QElecIo(QBaseModule* module, int number);
    ~QElecIo() override;

    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void deSerializeParam(QDataStream& in) override;
    // Keeps the handled values: they are configuration and are saved.
    void resetStatus() override;

    bool getHasComputeConsumedPower() const { return m_hasComputeConsumedPower; }
    void setHasComputeConsumedPower(bool compute) { m_hasComputeConsumedPower = compute; }
    bool getHasComputeProducedPower() const { return m_hasComputeProducedPower; }
    void setHasComputeProducedPower(bool compute) { m_hasComputeProducedPower = compute; }
    bool getHasComputeTotalPower() const { return m_hasComputeTotalPower; }
    void setHasComputeTotalPower(bool compute) { m_hasComputeTotalPower = compute; }

    void setHandledValuesFlags(const ElecFlags& flags) { m_handledValues = flags; }
    const ElecFlags& getHandledValuesFlags() const { return m_handledValues; }
    const ElecFlags& getReceivedStatusesFlags() const { return m_receivedValues; }

    // Merges the measures the record carries; true when one of them changed or
    // arrived for the first time.
    bool updateStatus(MyElecIoStatus status);
    MyElecIoStatus getStatus() const;

    static int getNumberOfPhases(const ElecFlags& flags);
    // The sum of three 32-bit phase powers needs 64 bits.
    qint64 getTotalPower() const;

    // The plain setters below leave the handled and received flags alone.
    void setFrequency(float frequency) { m_frequency = frequency; }
    float getFrequency() const { return m_frequency; }
    void setPowerFactor(const MyZvEnum::ElecPhaseNumber& phase, float powerFactor);
    float getPowerFactor(const MyZvEnum::ElecPhaseNumber& phase) const;
    void setVoltage(const MyZvEnum::ElecPhaseNumber& phase, const quint16& voltage);
    quint16 getVoltage(const MyZvEnum::ElecPhaseNumber& phase) const;
    void setCurrent(const MyZvEnum::ElecPhaseNumber& phase, const quint32& current);
    quint32 getCurrent(const MyZvEnum::ElecPhaseNumber& phase) const;
    void setPower(const MyZvEnum::ElecPhaseNumber& phase, const int& power);
    int getPower(const MyZvEnum::ElecPhaseNumber& phase) const;
    void setEnergy(const MyZvEnum::ElecPhaseNumber& phase, const int& energy);
    int getEnergy(const MyZvEnum::ElecPhaseNumber& phase) const;

    void setConsumedPower(const quint32& power) { m_consumedPower = power; }
    quint32 getConsumedPower() const { return m_consumedPower; }
    void setProducedPower(const quint32& power) { m_producedPower = power; }
    quint32 getProducedPower() const { return m_producedPower; }
    void setTotalPower(const int& power) { m_totalPower = power; }
    void setForwardEnergy(const quint32& energy) { m_forwardEnergy = energy; }
    quint32 getForwardEnergy() const { return m_forwardEnergy; }
    void setReverseEnergy(const quint32& energy) { m_reverseEnergy = energy; }
    quint32 getReverseEnergy() const { return m_reverseEnergy; }
    void setTotalEnergy(const int& energy) { m_totalEnergy = energy; }
    int getTotalEnergy() const { return m_totalEnergy; }
    // Tariffs 1 to 4; another tariff is ignored and reads as 0.
    void setTotalEnergy(const quint8& tariff, const int& energy);
    int getTotalEnergy(quint8 tariff) const;
    // Only tariffs 1 to 4 are stored.
    void setTariffIndicator(quint8 tariff);
    quint8 getTariffIndicator() const { return m_tariffIndicator; }

    static constexpr qint32 ParamVersion = 1;

private:
    bool m_hasComputeConsumedPower = true;
    bool m_hasComputeProducedPower = true;
    bool m_hasComputeTotalPower = true;
    ElecFlags m_handledValues;
    ElecFlags m_receivedValues;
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
    quint8 m_tariffIndicator = 1;
};
