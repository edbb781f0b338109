#include "core/io/mypressureio.h"

#include "core/foundation/mybytewriter.h"
#include "core/io/myenvironmentcondition.h"

#include <QDebug>
#include <QtMath>

MyPressureIo::MyPressureIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypePressureIo, number)
{
    setEnableForMemo(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    setEnableForAmbiance(false);

    const int type = QBaseIoDefs::TypePressureIo;
    setConditionActions({MyCondition::CondActValueBetween, MyCondition::CondActValueLower,
                         MyCondition::CondActValueEqual,
                         MyCondition::CondActValueHigher}, type);
}

MyPressureIo::~MyPressureIo() = default;

bool MyPressureIo::setStatus(double pressure)
{
    if (isInitialStatusReceived() && !(qAbs(m_pressure - pressure) > MyEnvironmentCondition::Deadband))
        return false;
    m_pressure = pressure;
    setInitialStatus(true);
    return true;
}

QString MyPressureIo::getLabelStatus() const
{
    if (!isInitialStatusReceived())
        return tr("-.- hPa");
    return tr("%1 hPa").arg(QString::number(m_pressure, 'f', 1));
}

MyCondition::ConditionResult MyPressureIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                     const QVariant& value) const
{
    return MyEnvironmentCondition::matches(action, value, isInitialStatusReceived(), m_pressure, "pressure was not yet updated");
}

void MyPressureIo::serializeParam(QDataStream& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void MyPressureIo::serializeParam(MyByteWriter& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void MyPressureIo::deSerializeParam(QDataStream& in)
{
    deSerializeVersionedParam(in, "MyPressureIo", {ParamVersion});
}

void MyPressureIo::deSerializeParam(MyByteReader& in)
{
    deSerializeVersionedParam(in, "MyPressureIo", {ParamVersion});
}

void MyPressureIo::resetStatus()
{
    setInitialStatus(false);
    m_pressure = 0.0;
}
