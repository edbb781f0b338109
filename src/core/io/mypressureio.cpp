#include "core/io/mypressureio.h"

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

MyPressureIo::MyPressureIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypePressureIo, number)
{
    setEnableForMemo(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    setEnableForAmbiance(false);

    const int type = QBaseIoDefs::TypePressureIo;
    for (const MyCondition::EnumConditionAction action :
         {MyCondition::CondActValueBetween, MyCondition::CondActValueLower, MyCondition::CondActValueEqual,
          MyCondition::CondActValueHigher}) {
        m_conditionMap.insert(MyCondition::getConditionActionText(action, type), action);
    }
}

MyPressureIo::~MyPressureIo() = default;

bool MyPressureIo::setStatus(double pressure)
{
    if (isInitialStatusReceived() && !(qAbs(m_pressure - pressure) > Deadband))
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
    if (value.userType() != QMetaType::QByteArray)
        return MyCondition::CondNotApplicable;
    if (!isInitialStatusReceived()) {
        qDebug() << "pressure was not yet updated";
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
        met = low <= m_pressure && m_pressure <= high;
        break;
    case MyCondition::CondActValueHigher:
        met = m_pressure > low;
        break;
    case MyCondition::CondActValueLower:
        met = m_pressure < low;
        break;
    case MyCondition::CondActValueEqual:
        met = qAbs(m_pressure - low) <= Deadband;
        break;
    default:
        return MyCondition::CondNotApplicable;
    }
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
}

void MyPressureIo::serializeParam(QDataStream& out) const
{
    out << ParamVersion;
    QBaseIo::serializeParam(out);
}

void MyPressureIo::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    in >> version;
    if (in.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract version of MyPressureIo" << getIoName(false) << "parameters !!";
        return;
    }
    if (version != ParamVersion) {
        qWarning() << "Version" << version << "of MyPressureIo" << getIoName(false) << "parameters not handled !!";
        return;
    }
    QBaseIo::deSerializeParam(in);
}

void MyPressureIo::resetStatus()
{
    setInitialStatus(false);
    m_pressure = 0.0;
}
