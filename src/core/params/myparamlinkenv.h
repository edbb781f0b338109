#pragma once

#include "core/params/qbaseparam.h"

// Input side of a link from an analogue or environment sensor: the threshold
// range that triggers it. Decimal sensors (humidity, pressure, CO2, wind) use
// the doubles, the light sensor the 16-bit values.
class MyParamLinkEnv : public QBaseParam
{
public:
    MyParamLinkEnv();
    MyParamLinkEnv(const MyParamLinkEnv& other) = default;
    MyParamLinkEnv& operator=(const MyParamLinkEnv& other) = default;
    ~MyParamLinkEnv() override;

    double analogDoubleFrom() const { return m_analogDoubleFrom; }
    void setAnalogDoubleFrom(double value) { m_analogDoubleFrom = value; }
    double analogDoubleTo() const { return m_analogDoubleTo; }
    void setAnalogDoubleTo(double value) { m_analogDoubleTo = value; }
    quint16 analogUintFrom() const { return m_analogUintFrom; }
    void setAnalogUintFrom(const quint16& value) { m_analogUintFrom = value; }
    quint16 analogUintTo() const { return m_analogUintTo; }
    void setAnalogUintTo(const quint16& value) { m_analogUintTo = value; }
    // The wind thresholds are directions in degrees instead of speeds in km/h.
    bool getUseWindAngle() const { return m_useWindAngle; }
    void setUseWindAngle(bool use) { m_useWindAngle = use; }

    // The master tables' three-byte form of a decimal threshold: the whole
    // part as 16 bits, high byte first, then the tenths digit. 0.0 to 65535.9
    // keep their whole part and first decimal.
    static double getDouble(quint8 high, quint8 low, quint8 tenths);
    bool setDoubleValue(double value, quint8& high, quint8& low, quint8& tenths) const;

private:
    double m_analogDoubleFrom = 0.0;
    double m_analogDoubleTo = 0.0;
    quint16 m_analogUintFrom = 0;
    quint16 m_analogUintTo = 0;
    bool m_useWindAngle = false;
};
