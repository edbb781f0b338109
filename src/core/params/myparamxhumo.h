#pragma once

#include "core/params/qbaseparam.h"

// Settings of the fan-coil module: how far above the set point each fan speed
// starts, and in which temperature modes the fan stays off.
class MyParamXhumo : public QBaseParam
{
public:
    // The module accepts offsets up to this value.
    static constexpr quint8 SpeedOffsetMax = 200;

    MyParamXhumo();

    quint8 getSpeedOffset1() const { return m_speedOffset1; }
    void setSpeedOffset1(quint8 offset);
    quint8 getSpeedOffset2() const { return m_speedOffset2; }
    void setSpeedOffset2(quint8 offset);
    quint8 getSpeedOffset3() const { return m_speedOffset3; }
    void setSpeedOffset3(quint8 offset);

    bool getDisableInAbsenceHeat() const { return m_disableInAbsenceHeat; }
    void setDisableInAbsenceHeat(bool disable) { m_disableInAbsenceHeat = disable; }
    bool getDisableInGelHeat() const { return m_disableInGelHeat; }
    void setDisableInGelHeat(bool disable) { m_disableInGelHeat = disable; }
    bool getDisableInAutoComfortHeat() const { return m_disableInAutoComfortHeat; }
    void setDisableInAutoComfortHeat(bool disable) { m_disableInAutoComfortHeat = disable; }
    bool getDisableInAbsenceCool() const { return m_disableInAbsenceCool; }
    void setDisableInAbsenceCool(bool disable) { m_disableInAbsenceCool = disable; }
    bool getDisableInGelCool() const { return m_disableInGelCool; }
    void setDisableInGelCool(bool disable) { m_disableInGelCool = disable; }
    bool getDisableInAutoComfortCool() const { return m_disableInAutoComfortCool; }
    void setDisableInAutoComfortCool(bool disable) { m_disableInAutoComfortCool = disable; }

private:
    quint8 m_speedOffset1 = 5;
    quint8 m_speedOffset2 = 15;
    quint8 m_speedOffset3 = 25;
    bool m_disableInAbsenceHeat = false;
    bool m_disableInGelHeat = false;
    bool m_disableInAutoComfortHeat = false;
    bool m_disableInAbsenceCool = true;
    bool m_disableInGelCool = true;
    bool m_disableInAutoComfortCool = false;
};
