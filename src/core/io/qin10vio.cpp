#include "core/io/qin10vio.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>

namespace {
// Bytes 1 and 2 of the condition data are read.
constexpr int ConditionBytesNeededQIn10VIo = 3;
} // namespace

QIn10VIo::QIn10VIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeIn10VIo, number)
    , m_analogParam(std::make_unique<QParamAnalogInput>())
{
    setEnableForMemo(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    setEnableForAmbiance(false);

    const int type = QBaseIoDefs::TypeIn10VIo;
    setConditionActions({MyCondition::CondActValueBetween, MyCondition::CondActValueLower,
                         MyCondition::CondActValueEqual,
                         MyCondition::CondActValueHigher}, type);
}

QIn10VIo::~QIn10VIo() = default;

bool QIn10VIo::setStatus(quint8 value)
{
    if (value == m_value && isInitialStatusReceived())
        return false;
    m_value = value;
    setInitialStatus(true);
    return true;
}

QString QIn10VIo::getPhysicalValueString(const int& percent) const
{
    // Single precision at each step, as the module computes it.
    const double low = m_analogParam->getPhysicLow();
    const float span = float(m_analogParam->getPhysicHigh() - low);
    float physical = float(percent) * span / 100.0f;
    physical = float(double(physical) + low);
    return QString::number(double(physical), 'f', 1) + m_analogParam->getMeasureUnit();
}

QString QIn10VIo::getPhysicalValueString() const
{
    return getPhysicalValueString(int(m_value));
}

QString QIn10VIo::getInputValueinString(int percent) const
{
    return getPhysicalValueString(percent) + QStringLiteral(" (%1%)").arg(percent);
}

QString QIn10VIo::getLabelStatus() const
{
    return getInputValueinString(int(m_value));
}

MyCondition::ConditionResult QIn10VIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                       const QVariant& value) const
{
    if (value.userType() != QMetaType::QByteArray)
        return MyCondition::CondNotApplicable;
    const QByteArray bytes = value.toByteArray();
    const quint8 first = bytes.size() >= ConditionBytesNeededQIn10VIo ? quint8(bytes.at(1)) : 0;
    const quint8 second = bytes.size() >= ConditionBytesNeededQIn10VIo ? quint8(bytes.at(2)) : 0;
    bool met = false;
    switch (action) {
    case MyCondition::CondActValueBetween:
        met = first <= m_value && m_value <= second;
        break;
    case MyCondition::CondActValueHigher:
        met = m_value > first;
        break;
    case MyCondition::CondActValueLower:
        met = m_value < first;
        break;
    case MyCondition::CondActValueEqual:
        met = m_value == first;
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qin10vio Action") << "Action" << int(action) << "not handled for QIn10vIo";
        return MyCondition::CondNotApplicable;
    }
    if (bytes.size() < ConditionBytesNeededQIn10VIo)
        return MyCondition::CondNotApplicable;
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
}

void QIn10VIo::serializeParam(QDataStream& out) const
{
    out << ParamVersion;
    QBaseIo::serializeParam(out);
}

void QIn10VIo::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "QIn10VIo", version, {ParamVersion}))
        return;
    QBaseIo::deSerializeParam(in);
}

void QIn10VIo::resetStatus()
{
    setInitialStatus(false);
    m_value = 0;
}
