#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseio.h"

// The combined meter of the pulse counter module: up to three of its inputs
// added or subtracted.
class QPulseCombinationIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QPulseCombinationIo)

public:
    static constexpr int CombinationSlots = 3;

    QPulseCombinationIo(QBaseModule* module, int number);
    ~QPulseCombinationIo() override;

    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void deSerializeParam(MyByteReader& in) override;
    void resetStatus() override;

    const MyZvEnum::EnumPulse01TypePulse& getPulseType() const { return m_pulseType; }
    void setPulseType(MyZvEnum::EnumPulse01TypePulse type) { m_pulseType = type; }
    // False, keeping the old type, for a number that is no pulse type.
    bool setPulseType(int type);
    const MyZvEnum::EnumPulse01RefTime& getRefType() const { return m_refType; }
    void setRefType(MyZvEnum::EnumPulse01RefTime refType) { m_refType = refType; }
    // False, keeping the old reference time, for a number that is none.
    bool setRefType(int refType);
    const MyZvEnum::EnumPulse01SigmaPulse& getSigmaInCombination() const { return m_sigmaInCombination; }
    void setSigmaInCombination(const MyZvEnum::EnumPulse01SigmaPulse& sigma) { m_sigmaInCombination = sigma; }
    const quint16& getPulseRef() const { return m_pulseRef; }
    void setPulseRef(const quint16& pulseRef) { m_pulseRef = pulseRef; }
    const quint16& getUnitRef() const { return m_unitRef; }
    void setUnitRef(const quint16& unitRef) { m_unitRef = unitRef; }
    const quint16& getTimeRef() const { return m_timeRef; }
    void setTimeRef(const quint16& timeRef) { m_timeRef = timeRef; }
    const QString& getUnitText() const { return m_unitText; }
    void setUnitText(const QString& unitText) { m_unitText = unitText; }

    // A real meter (water, electricity, gas, fuel oil, wind or other).
    bool nodeIsDislayable() const;

    // Changes the sign of an input already combined, else takes the first
    // empty slot; ignored when the three slots are in use.
    void AddInputInCombination(quint8 offset, MyZvEnum::EnumPulse01SigmaPulse sign);
    // Empties the slots; their input offsets are left as they were.
    void clearCombination();
    quint8 getNumberOfInputInCombination() const;
    // The input of the n-th non-empty slot, counting from 0.
    bool getCombinationInputOffset(quint8 n, quint8& offset) const;
    // The sign of a slot (0 to 2), empty slots included.
    MyZvEnum::EnumPulse01SigmaPulse getCombinationInputSigma(quint8 slot) const;

    // As for QPulseIo: version 2 adds the reference time.
    static constexpr qint32 ParamVersion = 2;

private:
    template <typename Stream>
    void deSerializeCombinationParam(Stream& in);

    struct Slot
    {
        quint8 inputOffset = 0;
        // A slot whose sign is none is empty.
        MyZvEnum::EnumPulse01SigmaPulse sign = MyZvEnum::SigmaNone;
    };

    MyZvEnum::EnumPulse01TypePulse m_pulseType = MyZvEnum::PulseUnused;
    MyZvEnum::EnumPulse01SigmaPulse m_sigmaInCombination = MyZvEnum::SigmaNone;
    MyZvEnum::EnumPulse01RefTime m_refType = MyZvEnum::RefTimeSecond;
    quint16 m_pulseRef = 0;
    quint16 m_unitRef = 0;
    quint16 m_timeRef = 0;
    QString m_unitText;
    Slot m_slots[CombinationSlots];
};
