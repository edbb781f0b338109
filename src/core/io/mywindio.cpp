#include "core/io/mywindio.h"

#include "core/foundation/mybytewriter.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QtMath>

namespace {
// Bytes 1 to 7 of the condition data are read.
constexpr int ConditionBytesNeededMyWindIo = 8;
constexpr float EqualTolerance = 0.1f;

// A bound of the condition data: a big-endian whole part and a tenths byte.
float boundAtMyWindIo(const QByteArray& bytes, int first)
{
    const quint16 whole = quint16((quint8(bytes.at(first)) << 8) | quint8(bytes.at(first + 1)));
    return float(whole) + float(quint8(bytes.at(first + 2))) / 10.0f;
}
} // namespace

MyWindIo::MyWindIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeWindIo, number)
{
    setEnableForMemo(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    setEnableForAmbiance(false);
    MyZvIoObject::registerMetaType();

    const int type = QBaseIoDefs::TypeWindIo;
    setConditionActions({MyCondition::CondActValueBetween, MyCondition::CondActValueLower,
                         MyCondition::CondActValueEqual,
                         MyCondition::CondActValueHigher}, type);
}

MyWindIo::~MyWindIo() = default;

bool MyWindIo::setStatus(const MyWindIoStatus& status)
{
    using Type = MyWindIoStatus::UpdateWindType;
    const MyWindIoStatus::UpdateWindTypes incoming = status.getUsedData();
    if (!incoming)
        return false;

    const MyWindIoStatus::UpdateWindTypes stored = m_status.getUsedData();
    bool changed = false;
    if (incoming.testFlag(Type::UpdateWindSpeed)
        && (m_status.getSpeed() != status.getSpeed() || !stored.testFlag(Type::UpdateWindSpeed))) {
        m_status.setSpeed(status.getSpeed());
        changed = true;
    }
    if (incoming.testFlag(Type::UpdateWindAngle)
        && (m_status.getAngle() != status.getAngle() || !stored.testFlag(Type::UpdateWindAngle))) {
        m_status.setAngle(status.getAngle());
        changed = true;
    }
    if (incoming.testFlag(Type::UpdateWindDir)
        && (m_status.getDirection() != status.getDirection() || !stored.testFlag(Type::UpdateWindDir))) {
        m_status.setDirection(status.getDirection());
        changed = true;
    }
    if (incoming.testFlag(Type::UpdateWindSensError)
        && (m_status.getSensorError() != status.getSensorError()
            || !stored.testFlag(Type::UpdateWindSensError))) {
        m_status.setSensorError(status.getSensorError());
        changed = true;
    }

    if (!isInitialStatusReceived()) {
        setInitialStatus(true);
        return true;
    }
    return changed;
}

QString MyWindIo::getLabelStatus() const
{
    if (!isInitialStatusReceived())
        return tr("-.- km/h -");
    return tr("%1 km/h %2")
        .arg(QString::number(double(m_status.getSpeed()), 'f', 1),
             MyZvEnum::getWindDirString(m_status.getDirection(), true));
}

MyCondition::ConditionResult MyWindIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                       const QVariant& value) const
{
    if (value.userType() != QMetaType::QByteArray)
        return MyCondition::CondNotApplicable;
    if (!isInitialStatusReceived()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mywindio WIND was not yet updated") << "WIND was not yet updated";
        return MyCondition::CondNotApplicable;
    }
    const QByteArray bytes = value.toByteArray();
    if (bytes.size() < ConditionBytesNeededMyWindIo)
        return MyCondition::CondNotApplicable;

    const float current = quint8(bytes.at(7)) == 1 ? m_status.getAngle() : m_status.getSpeed();
    const float low = boundAtMyWindIo(bytes, 1);
    const float high = boundAtMyWindIo(bytes, 4);
    bool met = false;
    switch (action) {
    case MyCondition::CondActValueBetween:
        met = low <= current && current <= high;
        break;
    case MyCondition::CondActValueHigher:
        met = current > low;
        break;
    case MyCondition::CondActValueLower:
        met = current < low;
        break;
    case MyCondition::CondActValueEqual:
        met = qAbs(current - low) <= EqualTolerance;
        break;
    default:
        return MyCondition::CondNotApplicable;
    }
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
}

void MyWindIo::serializeParam(QDataStream& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void MyWindIo::serializeParam(MyByteWriter& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void MyWindIo::deSerializeParam(QDataStream& in)
{
    deSerializeVersionedParam(in, "MyWindIo", {ParamVersion});
}

void MyWindIo::deSerializeParam(MyByteReader& in)
{
    deSerializeVersionedParam(in, "MyWindIo", {ParamVersion});
}

void MyWindIo::resetStatus()
{
    setInitialStatus(false);
    m_status.clear();
}
