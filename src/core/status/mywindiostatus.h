#pragma once

#include "core/foundation/myzvenum.h"
#include "core/status/mystatusrecord.h"

#include <QDataStream>
#include <QFlags>
#include <QMetaType>

// Live reading of a wind sensor. A reading may carry only some of its values;
// the used-data flags say which ones hold a value.
class MyWindIoStatus
{
    Q_GADGET

public:
    enum class UpdateWindType : quint8 {
        UpdateWindNone = 0x00,
        UpdateWindSpeed = 0x01,
        UpdateWindAngle = 0x02,
        UpdateWindDir = 0x04,
        UpdateWindSensError = 0x08,
        UpdateWindAll = 0xFF,
    };
    Q_DECLARE_FLAGS(UpdateWindTypes, UpdateWindType)
    Q_FLAG(UpdateWindTypes)

    MyWindIoStatus() = default;

    void setUsedData(const UpdateWindTypes& usedData) { m_usedData = usedData; }
    const UpdateWindTypes& getUsedData() const { return m_usedData; }

    // Setting a value clears the sensor error: a reading with a value is not an error.
    void setSpeed(const float& speed);
    void setAngle(const float& angle);
    void setDirection(const MyZvEnum::WindDirection& direction);
    // An error reading carries no value, so true first clears the record.
    void setSensorError(bool error);

    float getSpeed() const { return m_speed; }
    float getAngle() const { return m_angle; }
    MyZvEnum::WindDirection getDirection() const { return m_direction; }
    bool getSensorError() const { return m_sensorError; }

    void clear();

    // Only the fields both readings carry are compared; speeds and angles
    // within 0.1 of each other are equal.
    bool operator==(const MyWindIoStatus& other) const;
    bool operator!=(const MyWindIoStatus& other) const { return !(*this == other); }
    bool operator==(const MyWindIoStatus* other) const;
    bool operator!=(const MyWindIoStatus* other) const { return !(*this == other); }
    MyWindIoStatus& operator=(const MyWindIoStatus& other) = default;
    MyWindIoStatus(const MyWindIoStatus& other) = default;
    MyWindIoStatus& operator=(const MyWindIoStatus* other);

    static const char* metatypeName() { return "MyWindIoStatus"; }
    static void registerMetaType();

private:
    UpdateWindTypes m_usedData;
    float m_speed = 0.0f;
    float m_angle = 0.0f;
    MyZvEnum::WindDirection m_direction = MyZvEnum::WindError;
    bool m_sensorError = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MyWindIoStatus::UpdateWindTypes)

QDataStream& operator<<(QDataStream& out, const MyWindIoStatus& status);
QDataStream& operator>>(QDataStream& in, MyWindIoStatus& status);

MY_DECLARE_STATUS_METATYPES(MyWindIoStatus)
