/*
 * Adds an air conditioner's capabilities to the common device record, as fields that each have a
 * setter and a getter. The setters store what they are given without checking it. All pairs take
 * and return const references, so the definition parser can bind any of them through one form of
 * member function pointer; a pair with another signature would not fit its table. A default stays
 * in force wherever a definition may leave the key out.
 */
#pragma once

#include "core/scripting/myjsonmodbusdev.h"

// An air-conditioner definition: the common device record plus what the unit
// can do. The defaults are those of a record before its definition is read:
// every temperature mode on, set points 18-32 when cooling and 10-30 when
// heating in steps of 0.5 degrees, no fan speed or vane position known.
class MyJsonModbusDevAirco : public MyJsonModbusDev
{
public:
    MyJsonModbusDevAirco() = default;

    // Also steers the reading of the scripts: when true, the definition must bring a script node
    // for the measured temperature.
    void setTempHasAccurateMeasTemp(const bool& value) { m_tempHasAccurateMeasTemp = value; }
    // Like the other getters it returns a reference into the record, which shows later changes and
    // must not outlive the object.
    const bool& getTempHasAccurateMeasTemp() const { return m_tempHasAccurateMeasTemp; }
    void setTempHasAutoMode(const bool& value) { m_tempHasAutoMode = value; }
    const bool& getTempHasAutoMode() const { return m_tempHasAutoMode; }
    void setTempHasHeatMode(const bool& value) { m_tempHasHeatMode = value; }
    const bool& getTempHasHeatMode() const { return m_tempHasHeatMode; }
    void setTempHasCoolMode(const bool& value) { m_tempHasCoolMode = value; }
    const bool& getTempHasCoolMode() const { return m_tempHasCoolMode; }
    void setTempHasFanMode(const bool& value) { m_tempHasFanMode = value; }
    const bool& getTempHasFanMode() const { return m_tempHasFanMode; }
    void setTempHasDryMode(const bool& value) { m_tempHasDryMode = value; }
    const bool& getTempHasDryMode() const { return m_tempHasDryMode; }
    void setTempHasOffMode(const bool& value) { m_tempHasOffMode = value; }
    const bool& getTempHasOffMode() const { return m_tempHasOffMode; }
    void setMinSetpointStep(const float& value) { m_minSetpointStep = value; }
    const float& getMinSetpointStep() const { return m_minSetpointStep; }
    // No limit is compared with its counterpart, so the four can be set in any order and a minimum
    // above its maximum is stored as it is.
    void setMinCoolTemp(const float& value) { m_minCoolTemp = value; }
    const float& getMinCoolTemp() const { return m_minCoolTemp; }
    void setMaxCoolTemp(const float& value) { m_maxCoolTemp = value; }
    const float& getMaxCoolTemp() const { return m_maxCoolTemp; }
    void setMinHeatTemp(const float& value) { m_minHeatTemp = value; }
    const float& getMinHeatTemp() const { return m_minHeatTemp; }
    void setMaxHeatTemp(const float& value) { m_maxHeatTemp = value; }
    const float& getMaxHeatTemp() const { return m_maxHeatTemp; }
    void setFanMaxSpeed(const int& value) { m_fanMaxSpeed = value; }
    const int& getFanMaxSpeed() const { return m_fanMaxSpeed; }
    void setFanHasOffState(const bool& value) { m_fanHasOffState = value; }
    const bool& getFanHasOffState() const { return m_fanHasOffState; }
    void setFanHasAutoState(const bool& value) { m_fanHasAutoState = value; }
    const bool& getFanHasAutoState() const { return m_fanHasAutoState; }
    void setVanesMaxPos(const int& value) { m_vanesMaxPos = value; }
    const int& getVanesMaxPos() const { return m_vanesMaxPos; }
    void setVanesHasOffState(const bool& value) { m_vanesHasOffState = value; }
    const bool& getVanesHasOffState() const { return m_vanesHasOffState; }
    void setVanesHasAutoState(const bool& value) { m_vanesHasAutoState = value; }
    const bool& getVanesHasAutoState() const { return m_vanesHasAutoState; }
    void setVanesHasSwingState(const bool& value) { m_vanesHasSwingState = value; }
    const bool& getVanesHasSwingState() const { return m_vanesHasSwingState; }

private:
    bool m_tempHasAccurateMeasTemp = true;
    bool m_tempHasAutoMode = true;
    bool m_tempHasHeatMode = true;
    bool m_tempHasCoolMode = true;
    bool m_tempHasFanMode = true;
    bool m_tempHasDryMode = true;
    bool m_tempHasOffMode = true;
    // 0.5 is exact in binary, so steps from 18 give 18.5 and 19 without rounding error.
    float m_minSetpointStep = 0.5f;
    // Defaults hold key by key: a definition that gives only maxCoolTemp as 28 ends with a cooling
    // range of 18 to 28.
    float m_minCoolTemp = 18.0f;
    float m_maxCoolTemp = 32.0f;
    float m_minHeatTemp = 10.0f;
    float m_maxHeatTemp = 30.0f;
    // The fan keys are optional in a definition, so 0 remains when speedMax is missing.
    int m_fanMaxSpeed = 0;
    bool m_fanHasOffState = true;
    bool m_fanHasAutoState = true;
    // The parser refuses a definition that lacks one of the four vanes keys, so a complete reading
    // replaces these defaults.
    int m_vanesMaxPos = 0;
    bool m_vanesHasOffState = false;
    bool m_vanesHasAutoState = false;
    bool m_vanesHasSwingState = true;
};
