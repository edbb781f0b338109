#include "core/io/myco2io.h"

#include "core/foundation/mybytewriter.h"
#include "core/io/myenvironmentcondition.h"

#include <QDebug>
#include <QtMath>

MyCo2Io::MyCo2Io(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeCo2Io, number)
{
    setEnableForMemo(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    setEnableForAmbiance(false);

    const int type = QBaseIoDefs::TypeCo2Io;
    setConditionActions({MyCondition::CondActValueBetween, MyCondition::CondActValueLower,
                         MyCondition::CondActValueEqual,
                         MyCondition::CondActValueHigher}, type);
}

MyCo2Io::~MyCo2Io() = default;

bool MyCo2Io::setStatus(double co2)
{
    if (isInitialStatusReceived() && !(qAbs(m_co2 - co2) > MyEnvironmentCondition::Deadband))
        return false;
    m_co2 = co2;
    setInitialStatus(true);
    return true;
}

MyCo2Io::AirQuality MyCo2Io::getQuality(const double& co2)
{
    // Written so that a NaN reading is unknown too.
    if (!(co2 > 0.0))
        return QualityUnknown;
    if (co2 <= 1000.0)
        return QualityExcellent;
    if (co2 <= 2500.0)
        return QualityGood;
    if (co2 <= 4500.0)
        return QualityPoor;
    return QualityToxic;
}

MyCo2Io::AirQuality MyCo2Io::getQuality() const
{
    return getQuality(m_co2);
}

QString MyCo2Io::getQualityString(const AirQuality& quality)
{
    switch (quality) {
    case QualityExcellent:
        return tr("Excellent");
    case QualityGood:
        return tr("Good");
    case QualityPoor:
        return tr("Poor");
    case QualityToxic:
        return tr("Toxic");
    case QualityUnknown:
        break;
    }
    return tr("Unknown");
}

QString MyCo2Io::getQualityString(const double& co2)
{
    return getQualityString(getQuality(co2));
}

QString MyCo2Io::getQualityString() const
{
    return getQualityString(m_co2);
}

QString MyCo2Io::getLabelStatus() const
{
    if (!isInitialStatusReceived() || m_co2 < 0.0)
        return tr("-.- ppm");
    return tr("%1 ppm (%2)").arg(QString::number(m_co2, 'f', 0), getQualityString(m_co2));
}

MyCondition::ConditionResult MyCo2Io::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                     const QVariant& value) const
{
    return MyEnvironmentCondition::matches(action, value, isInitialStatusReceived(), m_co2, "CO2 was not yet updated");
}

void MyCo2Io::serializeParam(QDataStream& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void MyCo2Io::serializeParam(MyByteWriter& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void MyCo2Io::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "MyCo2Io", version, {ParamVersion}))
        return;
    QBaseIo::deSerializeParam(in);
}

void MyCo2Io::resetStatus()
{
    setInitialStatus(false);
    m_co2 = 0.0;
}
