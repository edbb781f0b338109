#include "core/status/mypowersupplyiostatus.h"

#include "core/foundation/mystreamtools.h"

bool MyPowerSupplyIoStatus::registerMetaType()
{
    if (!MyStatusRecord::registerMetaType<MyPowerSupplyIoStatus>())
        return false;
    MyStatusRecord::registerEnum<UpdateType>(metatypeName(), "UpdateType");
    MyStatusRecord::registerEnum<PowerSupplyAlarmCode>(metatypeName(), "PowerSupplyAlarmCode");
    return true;
}

MyPowerSupplyIoStatus::UpdateType MyPowerSupplyIoStatus::validateUpdateType(const int& raw, bool& ok)
{
    ok = quint32(raw) <= quint32(UpdateAlarmCode);
    return ok ? UpdateType(raw) : UpdateNone;
}

MyPowerSupplyIoStatus::PowerSupplyAlarmCode MyPowerSupplyIoStatus::validatePowerSupplyAlarmCode(const int& raw,
                                                                                               bool& ok)
{
    ok = raw >= AlarmNone && raw <= Alarm164;
    return ok ? PowerSupplyAlarmCode(raw) : AlarmNone;
}

bool MyPowerSupplyIoStatus::operator==(const MyPowerSupplyIoStatus& other) const
{
    return m_updateType == other.m_updateType && m_current == other.m_current && m_voltage == other.m_voltage
        && m_temperature == other.m_temperature && m_load == other.m_load && m_alarmCode == other.m_alarmCode;
}

QDataStream& operator<<(QDataStream& out, const MyPowerSupplyIoStatus& status)
{
    return out << MyPowerSupplyIoStatus::StreamVersion << quint8(status.getUpdateType()) << status.getCurrent()
               << status.getVoltage() << status.getTemperature() << status.getLoad()
               << quint8(status.getAlarmCode());
}

QDataStream& operator>>(QDataStream& in, MyPowerSupplyIoStatus& status)
{
    // An unknown version is refused without a log line.
    qint32 version = 0;
    if (MyStreamTools::readVersion(in, version, {MyPowerSupplyIoStatus::StreamVersion}) != MyStreamTools::VersionKnown)
        return in;

    quint8 updateType = 0;
    quint16 current = 0;
    quint8 voltage = 0;
    quint8 temperature = 0;
    quint8 load = 0;
    quint8 alarmCode = 0;
    in >> updateType >> current >> voltage >> temperature >> load >> alarmCode;
    if (in.status() != QDataStream::Ok)
        return in;

    // A kind or an alarm a newer supply reports is kept as it came.
    bool ok = false;
    const MyPowerSupplyIoStatus::UpdateType type = MyPowerSupplyIoStatus::validateUpdateType(updateType, ok);
    status.setUpdateType(ok ? type : MyPowerSupplyIoStatus::UpdateType(updateType));
    status.setCurrent(current);
    status.setVoltage(voltage);
    status.setTemperature(temperature);
    status.setLoad(load);

    const MyPowerSupplyIoStatus::PowerSupplyAlarmCode code =
        MyPowerSupplyIoStatus::validatePowerSupplyAlarmCode(alarmCode, ok);
    status.setAlarmCode(ok ? code : MyPowerSupplyIoStatus::PowerSupplyAlarmCode(alarmCode));
    return in;
}
