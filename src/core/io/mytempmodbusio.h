#pragma once

#include "core/io/mymodbusio.h"
#include "core/io/qtempio.h"

// Temperature sensor of a Modbus device (typically an air conditioner's room
// unit). Keeps the set-point limits and step the device accepts and holds the
// sensor's own bounds and increment within them; the set-point and mode items
// exist only in asynchronous regulation mode.
class MyTempModbusIo : public MyModbusIo<QTempIo>
{
public:
    MyTempModbusIo(QBaseModule* module, int number);
    ~MyTempModbusIo() override;

    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    // The Modbus part is read by a stream only.
    void deSerializeParam(MyByteReader& in) override;
    // Switching the mode on adds the missing set-point and mode items;
    // switching it off keeps them.
    void setUseAsyncModeRegul(bool enable) override;

    // Adds missing items only, never replaces one.
    void createRegister() override;

    static QList<RegisterType> getHandledZvRegTypesForLua();

    double getMinimalStep() const { return m_minimalStep; }
    // Snaps the sensor's increment to a multiple of the step. A step that is
    // not a positive number is stored (isParameterValid then fails) but leaves
    // the increment alone.
    void setMinimalStep(double step);
    // The multiple of step nearest to value (halves away from zero); value
    // itself for a zero or non-finite step.
    static double getNearestIncStep(const double& value, const double& step);

    // In asynchronous mode the stored limits; otherwise the sensor's bounds.
    double getMBMinHeatTemp() const;
    double getMBMaxHeatTemp() const;
    double getMBMinCoolTemp() const;
    double getMBMaxCoolTemp() const;
    // In asynchronous mode the sensor's bound is only pulled inside the new
    // limit; otherwise it takes the limit.
    void setMBMinHeatTemp(double temperature);
    void setMBMaxHeatTemp(double temperature);
    void setMBMinCoolTemp(double temperature);
    void setMBMaxCoolTemp(double temperature);

    // The set point in force for the current regulation mode; false, with
    // setPoint untouched, when there is none.
    bool getCurrentSetPoint(double& setPoint) const;
    bool isParameterValid() const;
    // Every profile range's temperature must be a multiple of the step.
    bool isTempInProfileValid() const;

    bool getUpdateSetpointNeeded() const { return m_updateSetpointNeeded; }
    void setUpdateSetpointNeeded(bool needed) { m_updateSetpointNeeded = needed; }

    static constexpr qint32 ParamVersion = 1;

private:
    double m_minimalStep = 0.5;
    double m_mbMinHeatTemp = 10.0;
    double m_mbMaxHeatTemp = 40.0;
    double m_mbMinCoolTemp = 10.0;
    double m_mbMaxCoolTemp = 40.0;
    bool m_updateSetpointNeeded = false;
};
