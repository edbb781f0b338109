#include "core/io/myluxio.h"

#include "core/foundation/mybytewriter.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>

namespace {
// Bytes 1 to 4 of the condition data are read.
constexpr int ConditionBytesNeededMyLuxIo = 5;

quint16 wordAt(const QByteArray& bytes, int first)
{
    return quint16((quint8(bytes.at(first)) << 8) | quint8(bytes.at(first + 1)));
}
} // namespace

MyLuxIo::MyLuxIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeLuxIo, number)
{
    setEnableForMemo(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    setEnableForAmbiance(false);

    const int type = QBaseIoDefs::TypeLuxIo;
    setConditionActions({MyCondition::CondActValueBetween, MyCondition::CondActValueLower,
                         MyCondition::CondActValueEqual,
                         MyCondition::CondActValueHigher}, type);
}

MyLuxIo::~MyLuxIo() = default;

bool MyLuxIo::setStatus(quint16 lux)
{
    if (lux == m_currentLux && isInitialStatusReceived())
        return false;
    m_currentLux = lux;
    setInitialStatus(true);
    return true;
}

QString MyLuxIo::getLabelStatus() const
{
    if (!isInitialStatusReceived())
        return tr("- Lux");
    return tr("%1 Lux").arg(m_currentLux);
}

MyCondition::ConditionResult MyLuxIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                      const QVariant& value) const
{
    if (value.userType() != QMetaType::QByteArray)
        return MyCondition::CondNotApplicable;
    if (!isInitialStatusReceived()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myluxio Lux not updated yet") << "Lux not updated yet";
        return MyCondition::CondNotApplicable;
    }
    const QByteArray bytes = value.toByteArray();
    if (bytes.size() < ConditionBytesNeededMyLuxIo)
        return MyCondition::CondNotApplicable;

    const quint16 low = wordAt(bytes, 1);
    const quint16 high = wordAt(bytes, 3);
    bool met = false;
    switch (action) {
    case MyCondition::CondActValueBetween:
        met = low <= m_currentLux && m_currentLux <= high;
        break;
    case MyCondition::CondActValueHigher:
        met = m_currentLux > low;
        break;
    case MyCondition::CondActValueLower:
        met = m_currentLux < low;
        break;
    case MyCondition::CondActValueEqual:
        met = m_currentLux == low;
        break;
    default:
        return MyCondition::CondNotApplicable;
    }
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
}

void MyLuxIo::serializeParam(QDataStream& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void MyLuxIo::serializeParam(MyByteWriter& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void MyLuxIo::deSerializeParam(QDataStream& in)
{
    deSerializeVersionedParam(in, "MyLuxIo", {ParamVersion});
}

void MyLuxIo::deSerializeParam(MyByteReader& in)
{
    deSerializeVersionedParam(in, "MyLuxIo", {ParamVersion});
}

void MyLuxIo::resetStatus()
{
    setInitialStatus(false);
    m_currentLux = 0;
}
