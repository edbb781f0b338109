#include "core/io/qpulsecombinationio.h"

#include "core/foundation/mybytereader.h"
#include "core/foundation/mybytewriter.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/qpulseio.h"

#include <QDataStream>
#include <QDebug>

QPulseCombinationIo::QPulseCombinationIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypePulseCombinationIo, number)
{
}

QPulseCombinationIo::~QPulseCombinationIo() = default;

bool QPulseCombinationIo::setPulseType(int type)
{
    if (!((type >= 0 && type <= 6) || type == 255))
        return false;
    m_pulseType = MyZvEnum::EnumPulse01TypePulse(type);
    return true;
}

bool QPulseCombinationIo::setRefType(int refType)
{
    if (!((refType >= 0 && refType <= 3) || refType == 254 || refType == 255))
        return false;
    m_refType = MyZvEnum::EnumPulse01RefTime(refType);
    return true;
}

bool QPulseCombinationIo::nodeIsDislayable() const
{
    return quint32(m_pulseType) > 1;
}

void QPulseCombinationIo::AddInputInCombination(quint8 offset, MyZvEnum::EnumPulse01SigmaPulse sign)
{
    for (Slot& slot : m_slots) {
        if (slot.sign != MyZvEnum::SigmaNone && slot.inputOffset == offset) {
            slot.sign = sign;
            return;
        }
    }
    for (Slot& slot : m_slots) {
        if (slot.sign == MyZvEnum::SigmaNone) {
            slot.inputOffset = offset;
            slot.sign = sign;
            return;
        }
    }
}

void QPulseCombinationIo::clearCombination()
{
    for (Slot& slot : m_slots)
        slot.sign = MyZvEnum::SigmaNone;
}

quint8 QPulseCombinationIo::getNumberOfInputInCombination() const
{
    quint8 count = 0;
    for (const Slot& slot : m_slots) {
        if (slot.sign != MyZvEnum::SigmaNone)
            ++count;
    }
    return count;
}

bool QPulseCombinationIo::getCombinationInputOffset(quint8 n, quint8& offset) const
{
    quint8 seen = 0;
    for (const Slot& slot : m_slots) {
        if (slot.sign == MyZvEnum::SigmaNone)
            continue;
        if (seen == n) {
            offset = slot.inputOffset;
            return true;
        }
        ++seen;
    }
    return false;
}

MyZvEnum::EnumPulse01SigmaPulse QPulseCombinationIo::getCombinationInputSigma(quint8 slot) const
{
    return slot < CombinationSlots ? m_slots[slot].sign : MyZvEnum::SigmaNone;
}

MyCondition::ConditionResult QPulseCombinationIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                                  const QVariant& value) const
{
    Q_UNUSED(action)
    Q_UNUSED(value)
    return MyCondition::CondNotApplicable;
}

void QPulseCombinationIo::serializeParam(QDataStream& out) const
{
    out << ParamVersion << quint32(m_refType);
    serializeBaseParam(out);
}

void QPulseCombinationIo::serializeParam(MyByteWriter& out) const
{
    out << ParamVersion << quint32(m_refType);
    serializeBaseParam(out);
}

void QPulseCombinationIo::deSerializeParam(QDataStream& in)
{
    deSerializeCombinationParam(in);
}

void QPulseCombinationIo::deSerializeParam(MyByteReader& in)
{
    deSerializeCombinationParam(in);
}

template <typename Stream>
void QPulseCombinationIo::deSerializeCombinationParam(Stream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "QPulseCombinationIo", version, {1, ParamVersion}))
        return;
    MyZvEnum::EnumPulse01RefTime refType = m_refType;
    if (version >= 2 && !QPulseIo::readRefTimeParam(in, refType)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qpulsecombinationio Unable to extract")
            << "Unable to extract QPulseCombinationIo" << getIoName(false) << "parameters in version" << version
            << "!!";
        return;
    }
    deSerializeBaseParam(in);
    if (in.status() == QDataStream::Ok)
        m_refType = refType;
}

void QPulseCombinationIo::resetStatus()
{
    setInitialStatus(false);
}
