#include "core/io/qpulseio.h"

#include "core/foundation/mybytereader.h"
#include "core/foundation/mybytewriter.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>

QPulseIo::QPulseIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypePulseIo, number)
{
}

QPulseIo::~QPulseIo() = default;

bool QPulseIo::setPulseType(int type)
{
    if (!((type >= 0 && type <= 6) || type == 255))
        return false;
    m_pulseType = MyZvEnum::EnumPulse01TypePulse(type);
    return true;
}

bool QPulseIo::setRefType(int refType)
{
    if (!((refType >= 0 && refType <= 3) || refType == 254 || refType == 255))
        return false;
    m_refType = MyZvEnum::EnumPulse01RefTime(refType);
    return true;
}

bool QPulseIo::nodeIsDislayable() const
{
    return quint32(m_pulseType) > 1;
}

QString QPulseIo::getFullDataDescriptionValue(MyZvEnum::EnumCoDataPulseCounterType kind) const
{
    if (m_pulseType == MyZvEnum::PulseUnused || m_pulseRef == 0 || m_unitRef == 0) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qpulseio PulseIo not configurated") << "PulseIo not configurated";
        return QStringLiteral("-");
    }
    quint64 counter = 0;
    QDateTime date;
    switch (kind) {
    case MyZvEnum::CounterAbsolute:
        counter = m_absoCounter;
        date = m_absoCounterDate;
        break;
    case MyZvEnum::CounterPartial:
        counter = m_pulseCounter;
        date = m_pulseCounterDate;
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qpulseio Unhandled Pulse type") << "Unhandled Pulse type" << int(kind);
        return QStringLiteral("-");
    }
    // unit reference x counter / pulse reference, truncated, without letting
    // the product of a large counter overflow.
    const quint64 pulseRef = m_pulseRef;
    const quint64 unitRef = m_unitRef;
    const quint64 value = counter / pulseRef * unitRef + counter % pulseRef * unitRef / pulseRef;
    // A null date formats as an empty text.
    return QString::number(value) + QLatin1Char(' ') + m_unitText + date.toString(QStringLiteral(" (dd/MM/yy)"));
}

MyCondition::ConditionResult QPulseIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                       const QVariant& value) const
{
    Q_UNUSED(action)
    Q_UNUSED(value)
    return MyCondition::CondNotApplicable;
}

void QPulseIo::serializeParam(QDataStream& out) const
{
    out << ParamVersion << quint32(m_refType);
    serializeBaseParam(out);
}

void QPulseIo::serializeParam(MyByteWriter& out) const
{
    out << ParamVersion << quint32(m_refType);
    serializeBaseParam(out);
}

void QPulseIo::deSerializeParam(QDataStream& in)
{
    deSerializePulseParam(in);
}

void QPulseIo::deSerializeParam(MyByteReader& in)
{
    deSerializePulseParam(in);
}

template <typename Stream>
bool QPulseIo::readRefTimeParam(Stream& in, MyZvEnum::EnumPulse01RefTime& refType)
{
    quint32 raw = 0;
    in >> raw;
    if (in.status() != QDataStream::Ok)
        return false;
    // A reference time a newer program names is carried as stored, all its
    // 32 bits.
    refType = MyZvEnum::EnumPulse01RefTime(raw);
    return true;
}

template <typename Stream>
void QPulseIo::deSerializePulseParam(Stream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "QPulseIo", version, {1, ParamVersion}))
        return;
    MyZvEnum::EnumPulse01RefTime refType = m_refType;
    if (version >= 2 && !readRefTimeParam(in, refType)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qpulseio Unable to extract QPulseIo")
            << "Unable to extract QPulseIo" << getIoName(false) << "parameters in version" << version << "!!";
        return;
    }
    deSerializeBaseParam(in);
    if (in.status() == QDataStream::Ok)
        m_refType = refType;
}

template bool QPulseIo::readRefTimeParam(QDataStream& in, MyZvEnum::EnumPulse01RefTime& refType);
template bool QPulseIo::readRefTimeParam(MyByteReader& in, MyZvEnum::EnumPulse01RefTime& refType);

void QPulseIo::resetStatus()
{
    setInitialStatus(false);
}
