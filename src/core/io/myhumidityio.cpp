#include "core/io/myhumidityio.h"

#include "core/foundation/mybytewriter.h"
#include "core/io/myenvironmentcondition.h"

#include <QDebug>
#include <QtMath>

MyHumidityIo::MyHumidityIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeHumidityIo, number)
{
    setEnableForMemo(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    setEnableForAmbiance(false);

    const int type = QBaseIoDefs::TypeHumidityIo;
    setConditionActions({MyCondition::CondActValueBetween, MyCondition::CondActValueLower,
                         MyCondition::CondActValueEqual,
                         MyCondition::CondActValueHigher}, type);
}

MyHumidityIo::~MyHumidityIo() = default;

bool MyHumidityIo::setStatus(double humidity)
{
    if (isInitialStatusReceived() && !(qAbs(m_humidity - humidity) > MyEnvironmentCondition::Deadband))
        return false;
    m_humidity = humidity;
    setInitialStatus(true);
    return true;
}

bool MyHumidityIo::updateStatus(const QVariant& value)
{
    if (!value.isValid() || value.userType() != QMetaType::Double)
        return false;
    return setStatus(value.toDouble());
}

QString MyHumidityIo::getLabelStatus() const
{
    if (!isInitialStatusReceived())
        return tr("-.- %rH");
    return tr("%1 %rH").arg(QString::number(m_humidity, 'f', 1));
}

MyCondition::ConditionResult MyHumidityIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                     const QVariant& value) const
{
    return MyEnvironmentCondition::matches(action, value, isInitialStatusReceived(), m_humidity, "humidity was not yet updated");
}

void MyHumidityIo::serializeParam(QDataStream& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void MyHumidityIo::serializeParam(MyByteWriter& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void MyHumidityIo::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "MyHumidityIo", version, {ParamVersion}))
        return;
    QBaseIo::deSerializeParam(in);
}

void MyHumidityIo::resetStatus()
{
    setInitialStatus(false);
    m_humidity = 0.0;
}
