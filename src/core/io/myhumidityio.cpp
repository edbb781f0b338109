#include "core/io/myhumidityio.h"

#include <QDebug>
#include <QtMath>

namespace {
// Bytes 1 to 6 of the condition data are read.
constexpr int ConditionBytesNeeded = 7;
// Changes up to this are sensor noise: neither reported nor stored.
constexpr double Deadband = 0.1;

// A bound of the condition data: a big-endian whole part and a tenths byte.
double boundAt(const QByteArray& bytes, int first)
{
    const quint16 whole = quint16((quint8(bytes.at(first)) << 8) | quint8(bytes.at(first + 1)));
    return double(whole) + double(quint8(bytes.at(first + 2))) / 10.0;
}
} // namespace

MyHumidityIo::MyHumidityIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeHumidityIo, number)
{
    setEnableForMemo(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    setEnableForAmbiance(false);

    const int type = QBaseIoDefs::TypeHumidityIo;
    for (const MyCondition::EnumConditionAction action :
         {MyCondition::CondActValueBetween, MyCondition::CondActValueLower, MyCondition::CondActValueEqual,
          MyCondition::CondActValueHigher}) {
        m_conditionMap.insert(MyCondition::getConditionActionText(action, type), action);
    }
}

MyHumidityIo::~MyHumidityIo() = default;

bool MyHumidityIo::setStatus(double humidity)
{
    if (isInitialStatusReceived() && !(qAbs(m_humidity - humidity) > Deadband))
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
    if (value.userType() != QMetaType::QByteArray)
        return MyCondition::CondNotApplicable;
    if (!isInitialStatusReceived()) {
        qDebug() << "humidity was not yet updated";
        return MyCondition::CondNotApplicable;
    }
    const QByteArray bytes = value.toByteArray();
    if (bytes.size() < ConditionBytesNeeded)
        return MyCondition::CondNotApplicable;

    const double low = boundAt(bytes, 1);
    const double high = boundAt(bytes, 4);
    bool met = false;
    switch (action) {
    case MyCondition::CondActValueBetween:
        met = low <= m_humidity && m_humidity <= high;
        break;
    case MyCondition::CondActValueHigher:
        met = m_humidity > low;
        break;
    case MyCondition::CondActValueLower:
        met = m_humidity < low;
        break;
    case MyCondition::CondActValueEqual:
        met = qAbs(m_humidity - low) <= Deadband;
        break;
    default:
        return MyCondition::CondNotApplicable;
    }
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
}

void MyHumidityIo::serializeParam(QDataStream& out) const
{
    out << ParamVersion;
    QBaseIo::serializeParam(out);
}

void MyHumidityIo::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    in >> version;
    if (in.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract version of MyHumidityIo" << getIoName(false) << "parameters !!";
        return;
    }
    if (version != ParamVersion) {
        qWarning() << "Version" << version << "of MyHumidityIo" << getIoName(false) << "parameters not handled !!";
        return;
    }
    QBaseIo::deSerializeParam(in);
}

void MyHumidityIo::resetStatus()
{
    setInitialStatus(false);
    m_humidity = 0.0;
}
