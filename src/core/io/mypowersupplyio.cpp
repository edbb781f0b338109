#include "core/io/mypowersupplyio.h"

#include "core/foundation/mybytewriter.h"

#include <QDebug>

MyPowerSupplyIo::MyPowerSupplyIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypePowerSupplyIo, number)
{
    setEnableForScreen(true);
    setEnableForMemo(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    setEnableForAmbiance(false);
    setHiddenScreen(true);
}

MyPowerSupplyIo::~MyPowerSupplyIo() = default;

template <typename T>
bool MyPowerSupplyIo::storeMeasure(T& member, T value)
{
    if (isInitialStatusReceived() && member == value)
        return false;
    member = value;
    setInitialStatus(true);
    return true;
}

bool MyPowerSupplyIo::setStatus(const MyPowerSupplyIoStatus& status)
{
    switch (status.getUpdateType()) {
    case MyPowerSupplyIoStatus::UpdateNominal:
        m_maxCurrent = status.getCurrent();
        m_nominalVoltage = status.getVoltage();
        m_nominalPower = status.getLoad();
        return false;
    case MyPowerSupplyIoStatus::UpdateAllMeasures: {
        const bool changed = !isInitialStatusReceived() || m_current != status.getCurrent()
            || m_voltage != status.getVoltage() || m_load != status.getLoad()
            || m_temperature != status.getTemperature();
        m_current = status.getCurrent();
        m_voltage = status.getVoltage();
        m_load = status.getLoad();
        m_temperature = status.getTemperature();
        if (changed)
            setInitialStatus(true);
        return changed;
    }
    case MyPowerSupplyIoStatus::UpdateCurrent:
        return storeMeasure(m_current, status.getCurrent());
    case MyPowerSupplyIoStatus::UpdateTemperature:
        return storeMeasure(m_temperature, status.getTemperature());
    case MyPowerSupplyIoStatus::UpdateVoltage:
        return storeMeasure(m_voltage, status.getVoltage());
    case MyPowerSupplyIoStatus::UpdateLoad:
        return storeMeasure(m_load, status.getLoad());
    case MyPowerSupplyIoStatus::UpdateAlarmCode: {
        // The alarm code shows only through the icon, so a change of the icon
        // is what gets reported; the measures' first-status flag is left alone.
        const bool wasInAlarm = getIconStatus();
        m_alarmCode = status.getAlarmCode();
        return getIconStatus() != wasInAlarm;
    }
    case MyPowerSupplyIoStatus::UpdateNone:
        break;
    }
    return false;
}

bool MyPowerSupplyIo::getIconStatus() const
{
    return m_alarmCode != MyPowerSupplyIoStatus::AlarmNone;
}

QString MyPowerSupplyIo::getLabelStatus() const
{
    if (!isInitialStatusReceived())
        return tr("Load: - % | Voltage: - V | Temperature: - °C");
    return tr("Load: %1 % | Voltage: %2 V | Temperature: %3 °C")
        .arg(int(m_load))
        .arg(QString::number(m_voltage / 10.0, 'f', 1))
        .arg(int(m_temperature));
}

MyCondition::ConditionResult MyPowerSupplyIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                              const QVariant& value) const
{
    Q_UNUSED(action)
    Q_UNUSED(value)
    return MyCondition::CondNotApplicable;
}

void MyPowerSupplyIo::resetStatus()
{
    // The temperature, the nominal values and the alarm code are kept.
    setInitialStatus(false);
    m_current = 0;
    m_voltage = 0;
    m_load = 0;
}

void MyPowerSupplyIo::serializeParam(QDataStream& out) const
{
    // Measures are live values and are never stored.
    serializeVersionedParam(out, ParamVersion);
}

void MyPowerSupplyIo::serializeParam(MyByteWriter& out) const
{
    serializeVersionedParam(out, ParamVersion);
}

void MyPowerSupplyIo::deSerializeParam(QDataStream& in)
{
    deSerializeVersionedParam(in, "MyPowerSupplyIo", {ParamVersion});
}

void MyPowerSupplyIo::deSerializeParam(MyByteReader& in)
{
    deSerializeVersionedParam(in, "MyPowerSupplyIo", {ParamVersion});
}
