#include "core/status/mywindiostatus.h"

#include "core/foundation/mystreamtools.h"

namespace {
constexpr qint32 WindStatusVersion = 1;
constexpr float WindTolerance = 0.1f;
} // namespace

void MyWindIoStatus::setSpeed(const float& speed)
{
    m_speed = speed;
    m_sensorError = false;
    m_usedData |= UpdateWindType::UpdateWindSpeed;
}

void MyWindIoStatus::setAngle(const float& angle)
{
    m_angle = angle;
    m_sensorError = false;
    m_usedData |= UpdateWindType::UpdateWindAngle;
}

void MyWindIoStatus::setDirection(const MyZvEnum::WindDirection& direction)
{
    m_direction = direction;
    m_sensorError = false;
    m_usedData |= UpdateWindType::UpdateWindDir;
}

void MyWindIoStatus::setSensorError(bool error)
{
    if (error)
        clear();
    m_sensorError = error;
    m_usedData |= UpdateWindType::UpdateWindSensError;
}

void MyWindIoStatus::clear()
{
    m_usedData = UpdateWindTypes();
    m_speed = 0.0f;
    m_angle = 0.0f;
    m_direction = MyZvEnum::WindError;
    m_sensorError = false;
}

bool MyWindIoStatus::operator==(const MyWindIoStatus& other) const
{
    if (m_usedData != other.m_usedData)
        return false;
    if (m_usedData.testFlag(UpdateWindType::UpdateWindSpeed)
        && !MyStatusRecord::fuzzyEqual(m_speed, other.m_speed, WindTolerance))
        return false;
    if (m_usedData.testFlag(UpdateWindType::UpdateWindAngle)
        && !MyStatusRecord::fuzzyEqual(m_angle, other.m_angle, WindTolerance))
        return false;
    if (m_usedData.testFlag(UpdateWindType::UpdateWindDir) && m_direction != other.m_direction)
        return false;
    if (m_usedData.testFlag(UpdateWindType::UpdateWindSensError) && m_sensorError != other.m_sensorError)
        return false;
    return true;
}

bool MyWindIoStatus::operator==(const MyWindIoStatus* other) const
{
    return other && *this == *other;
}

MyWindIoStatus& MyWindIoStatus::operator=(const MyWindIoStatus* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

void MyWindIoStatus::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyWindIoStatus>();
}

QDataStream& operator<<(QDataStream& out, const MyWindIoStatus& status)
{
    out << WindStatusVersion << quint8(status.getUsedData()) << status.getSpeed() << status.getAngle()
        << quint8(status.getDirection()) << quint8(status.getSensorError() ? 1 : 0);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyWindIoStatus& status)
{
    using Type = MyWindIoStatus::UpdateWindType;

    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {WindStatusVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MyStatusRecord::logVersionNotHandled(MyWindIoStatus::metatypeName(), version);
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    quint8 usedByte = 0;
    float speed = 0.0f;
    float angle = 0.0f;
    quint8 direction = 0;
    quint8 error = 0;
    in >> usedByte >> speed >> angle >> direction >> error;
    if (in.status() != QDataStream::Ok)
        return in;

    // The setters rebuild the used data, so unknown bits are dropped.
    const MyWindIoStatus::UpdateWindTypes used{QFlag(usedByte)};
    if (used.testFlag(Type::UpdateWindSpeed))
        status.setSpeed(speed);
    if (used.testFlag(Type::UpdateWindAngle))
        status.setAngle(angle);
    // A direction a newer sensor names is kept as it came. It is no fault, so
    // it is not put through the validator, which warns.
    if (used.testFlag(Type::UpdateWindDir))
        status.setDirection(MyZvEnum::WindDirection(direction));
    if (used.testFlag(Type::UpdateWindSensError))
        status.setSensorError(error != 0);
    return in;
}
