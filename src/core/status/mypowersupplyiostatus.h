#pragma once

#include "core/status/mystatusrecord.h"

#include <QDataStream>
#include <QObject>

// One report about a power supply. The update type says which of the values
// the report carries; a report of nominal ratings reuses the current, voltage
// and load fields for the maximum current, nominal voltage and nominal power.
class MyPowerSupplyIoStatus
{
    Q_GADGET

public:
    enum UpdateType : qint32 {
        UpdateNone = 0,
        UpdateNominal = 1,
        UpdateAllMeasures = 2,
        UpdateCurrent = 3,
        UpdateTemperature = 4,
        UpdateVoltage = 5,
        UpdateLoad = 6,
        UpdateAlarmCode = 7,
    };
    Q_ENUM(UpdateType)

    // 160 is the resting value; the others are alarms the supply raises.
    enum PowerSupplyAlarmCode : qint32 {
        AlarmNone = 160,
        Alarm161 = 161,
        Alarm162 = 162,
        Alarm163 = 163,
        Alarm164 = 164,
    };
    Q_ENUM(PowerSupplyAlarmCode)

    static const char* metatypeName() { return "MyPowerSupplyIoStatus"; }
    // Also registers the two enumerations under "MyPowerSupplyIoStatus::<name>".
    static bool registerMetaType();

    // 0 to 7 pass; any other value gives 0 and clears ok.
    static UpdateType validateUpdateType(const int& raw, bool& ok);
    // 160 to 164 pass; any other value gives 160 and clears ok.
    static PowerSupplyAlarmCode validatePowerSupplyAlarmCode(const int& raw, bool& ok);

    UpdateType getUpdateType() const { return m_updateType; }
    quint16 getCurrent() const { return m_current; }
    // In tenths of a volt.
    quint8 getVoltage() const { return m_voltage; }
    // In degrees Celsius.
    quint8 getTemperature() const { return m_temperature; }
    // In percent.
    quint8 getLoad() const { return m_load; }
    PowerSupplyAlarmCode getAlarmCode() const { return m_alarmCode; }
    void setUpdateType(UpdateType type) { m_updateType = type; }
    void setCurrent(quint16 current) { m_current = current; }
    void setVoltage(quint8 voltage) { m_voltage = voltage; }
    void setTemperature(quint8 temperature) { m_temperature = temperature; }
    void setLoad(quint8 load) { m_load = load; }
    void setAlarmCode(PowerSupplyAlarmCode code) { m_alarmCode = code; }

    // Field by field; lets variants holding the record compare by value.
    bool operator==(const MyPowerSupplyIoStatus& other) const;
    bool operator!=(const MyPowerSupplyIoStatus& other) const { return !(*this == other); }

    static constexpr qint32 StreamVersion = 1;

private:
    UpdateType m_updateType = UpdateNone;
    quint16 m_current = 0;
    quint8 m_voltage = 0;
    quint8 m_temperature = 0;
    quint8 m_load = 0;
    PowerSupplyAlarmCode m_alarmCode = AlarmNone;
};

// Version 1, every field whatever the update type. The reader logs nothing:
// another version, a short record or a bad update type leave the record as it
// was; a bad alarm code keeps the former one but the measures are stored.
QDataStream& operator<<(QDataStream& out, const MyPowerSupplyIoStatus& status);
QDataStream& operator>>(QDataStream& in, MyPowerSupplyIoStatus& status);

MY_DECLARE_STATUS_METATYPES(MyPowerSupplyIoStatus)
