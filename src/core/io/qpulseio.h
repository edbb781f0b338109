#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseio.h"

#include <QDateTime>

// One counted input of the pulse counter module: the meter's configuration
// and the two counters the master reports, each with the time of its value.
class QPulseIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QPulseIo)

public:
    QPulseIo(QBaseModule* module, int number);
    ~QPulseIo() override;

    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void deSerializeParam(MyByteReader& in) override;
    // Counters and dates stay: they are replaced by the next counter report.
    void resetStatus() override;

    MyZvEnum::EnumPulse01TypePulse getPulseType() const { return m_pulseType; }
    void setPulseType(MyZvEnum::EnumPulse01TypePulse type) { m_pulseType = type; }
    // False, keeping the old type, for a number that is no pulse type.
    bool setPulseType(int type);
    MyZvEnum::EnumPulse01RefTime getRefType() const { return m_refType; }
    void setRefType(MyZvEnum::EnumPulse01RefTime refType) { m_refType = refType; }
    // False, keeping the old reference time, for a number that is none.
    bool setRefType(int refType);
    MyZvEnum::EnumPulse01SigmaPulse getSigmaInCombination() const { return m_sigmaInCombination; }
    void setSigmaInCombination(const MyZvEnum::EnumPulse01SigmaPulse& sigma) { m_sigmaInCombination = sigma; }
    quint16 getPulseRef() const { return m_pulseRef; }
    void setPulseRef(const quint16& pulseRef) { m_pulseRef = pulseRef; }
    quint16 getUnitRef() const { return m_unitRef; }
    void setUnitRef(const quint16& unitRef) { m_unitRef = unitRef; }
    quint16 getTimeRef() const { return m_timeRef; }
    void setTimeRef(const quint16& timeRef) { m_timeRef = timeRef; }
    QString getUnitText() const { return m_unitText; }
    void setUnitText(const QString& unitText) { m_unitText = unitText; }

    // A real meter (water, electricity, gas, fuel oil, wind or other).
    bool nodeIsDislayable() const;

    quint64 getPulseCounter() const { return m_pulseCounter; }
    void setPulseCounter(const quint64& counter) { m_pulseCounter = counter; }
    quint64 getAbsoCounter() const { return m_absoCounter; }
    void setAbsoCounter(const quint64& counter) { m_absoCounter = counter; }
    QDateTime getPulseCounterDate() const { return m_pulseCounterDate; }
    void setPulseCounterDate(const QDateTime& date) { m_pulseCounterDate = date; }
    QDateTime getAbsoCounterDate() const { return m_absoCounterDate; }
    void setAbsoCounterDate(const QDateTime& date) { m_absoCounterDate = date; }

    // The counter in units, with the unit and the counter's date; "-" when the
    // meter is not configured or the kind is unknown.
    QString getFullDataDescriptionValue(MyZvEnum::EnumCoDataPulseCounterType kind) const;

    // Version 2 adds the reference time ahead of the base block; version 1
    // is still read, leaving the reference time as it is.
    static constexpr qint32 ParamVersion = 2;

    // The reference time as a parameter block holds it (32-bit), carried
    // whole when this program does not list it; false on a short stream.
    template <typename Stream>
    static bool readRefTimeParam(Stream& in, MyZvEnum::EnumPulse01RefTime& refType);

private:
    template <typename Stream>
    void deSerializePulseParam(Stream& in);

    MyZvEnum::EnumPulse01TypePulse m_pulseType = MyZvEnum::PulseUnused;
    MyZvEnum::EnumPulse01SigmaPulse m_sigmaInCombination = MyZvEnum::SigmaNone;
    MyZvEnum::EnumPulse01RefTime m_refType = MyZvEnum::RefTimeSecond;
    quint16 m_pulseRef = 0;
    quint16 m_unitRef = 0;
    quint16 m_timeRef = 0;
    QString m_unitText;
    quint64 m_pulseCounter = 0;
    quint64 m_absoCounter = 0;
    QDateTime m_pulseCounterDate;
    QDateTime m_absoCounterDate;
};
