#pragma once

#include "core/io/qbaseio.h"
#include "core/status/mypowersupplyiostatus.h"

#include <QCoreApplication>

// Power supply of a DALI module: its nominal values, its last measures and
// its alarm code. The on icon is shown while the supply is in alarm.
class MyPowerSupplyIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(MyPowerSupplyIo)

public:
    MyPowerSupplyIo(QBaseModule* module, int number);
    ~MyPowerSupplyIo() override;

    // Takes what the report's update type carries; true when it is to be
    // reported (a measure changed or came first, or the alarm icon changed).
    bool setStatus(const MyPowerSupplyIoStatus& status);

    quint16 getCurrent() const { return m_current; }
    // In tenths of a volt.
    quint8 getVoltage() const { return m_voltage; }
    // Load in percent.
    quint8 getConsumption() const { return m_load; }
    // In degrees Celsius.
    quint8 getTemperature() const { return m_temperature; }
    quint16 getMaxCurrent() const { return m_maxCurrent; }
    quint8 getNominalVoltage() const { return m_nominalVoltage; }
    quint8 getNominalPower() const { return m_nominalPower; }
    qint32 getAlarmCode() const { return m_alarmCode; }

    bool getIconStatus() const override;
    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void deSerializeParam(MyByteReader& in) override;
    void resetStatus() override;

    static constexpr qint32 ParamVersion = 1;

private:
    // Copies a measure reported on its own; true when it is to be reported.
    template <typename T>
    bool storeMeasure(T& member, T value);

    quint16 m_current = 0;
    quint8 m_voltage = 0;
    quint8 m_load = 0;
    quint8 m_temperature = 0;
    quint16 m_maxCurrent = 0;
    quint8 m_nominalVoltage = 0;
    quint8 m_nominalPower = 0;
    qint32 m_alarmCode = MyPowerSupplyIoStatus::AlarmNone;
};
