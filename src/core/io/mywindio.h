#pragma once

#include "core/io/qbaseio.h"
#include "core/status/mywindiostatus.h"

// Input of a wind sensor: the last merged wind reading and the sensor's
// settings, which the master tables carry (they are not in the parameter record).
class MyWindIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(MyWindIo)

public:
    MyWindIo(QBaseModule* module, int number);
    ~MyWindIo() override;

    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void deSerializeParam(MyByteReader& in) override;
    void resetStatus() override;

    // Merges the values the reading carries; true when one changed or this is
    // the first reading since creation or reset.
    bool setStatus(const MyWindIoStatus& status);
    const MyWindIoStatus& getStatus() const { return m_status; }

    bool getUseCorrection() const { return m_useCorrection; }
    void setUseCorrection(bool use) { m_useCorrection = use; }
    // Tenths of a degree.
    quint32 getCorrection() const { return m_correction; }
    void setCorrection(quint32 correction) { m_correction = correction; }
    // Seconds between two reports of the sensor.
    quint8 getRefreshPeriod() const { return m_refreshPeriod; }
    void setRefreshPeriod(quint8 period) { m_refreshPeriod = period; }
    bool getUseSpeedAlert() const { return m_useSpeedAlert; }
    void setUseSpeedAlert(bool use) { m_useSpeedAlert = use; }
    // Tenths of a knot.
    quint32 getSpeedAlertVal() const { return m_speedAlertVal; }
    void setSpeedAlertVal(quint32 value) { m_speedAlertVal = value; }
    bool getUseAngleAlert() const { return m_useAngleAlert; }
    void setUseAngleAlert(bool use) { m_useAngleAlert = use; }
    // Tenths of a degree.
    quint32 getAngleAlertVal() const { return m_angleAlertVal; }
    void setAngleAlertVal(quint32 value) { m_angleAlertVal = value; }

    static constexpr qint32 ParamVersion = 1;

private:
    bool m_useCorrection = false;
    quint32 m_correction = 0;
    quint8 m_refreshPeriod = 60;
    bool m_useSpeedAlert = false;
    quint32 m_speedAlertVal = 0;
    bool m_useAngleAlert = false;
    quint32 m_angleAlertVal = 0;
    MyWindIoStatus m_status;
};
