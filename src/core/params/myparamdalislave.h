#pragma once

#include "core/foundation/myzvenum.h"
#include "core/params/qbaseparam.h"

#include <QDataStream>

// Configuration of one DALI ballast: its dimming levels, fade, curve, groups
// and short address, plus the identification the ballast reports itself.
class MyParamDaliSlave : public QBaseParam
{
public:
    MyParamDaliSlave();
    MyParamDaliSlave(const MyParamDaliSlave& other) = default;

    // The level setters keep minimum <= maximum and the reset level either 0
    // (off) or between minimum and maximum.
    const quint8& getMaxValue() const { return m_maxValue; }
    void setMaxValue(const quint8& value);
    const quint8& getMinValue() const { return m_minValue; }
    void setMinValue(const quint8& value);
    const quint8& getResetValue() const { return m_resetValue; }
    void setResetValue(const quint8& value);
    const quint8& getPhysicalMin() const { return m_physicalMin; }
    void setPhysicalMin(const quint8& value);

    const bool& getRememberLastValue() const { return m_rememberLastValue; }
    void setRememberLastValue(const bool& remember) { m_rememberLastValue = remember; }
    const quint8& getSysFailure() const { return m_sysFailure; }
    void setSysFailure(const quint8& level) { m_sysFailure = level; }

    const MyZvEnum::DaliType& getDaliType() const { return m_daliType; }
    void setDaliType(const MyZvEnum::DaliType& type) { m_daliType = type; }
    const quint8& getDaliVersion() const { return m_daliVersion; }
    void setDaliVersion(const quint8& version) { m_daliVersion = version; }
    const quint8& getDaliSubVersion() const { return m_daliSubVersion; }
    void setDaliSubVersion(const quint8& subVersion) { m_daliSubVersion = subVersion; }
    const quint64& getDaliEAN() const { return m_daliEan; }
    void setDaliEAN(const quint64& ean) { m_daliEan = ean; }
    const quint32& getDaliSerial() const { return m_daliSerial; }
    void setDaliSerial(const quint32& serial) { m_daliSerial = serial; }
    const quint8& getDaliAddress() const { return m_daliAddress; }
    void setDaliAddress(const quint8& address) { m_daliAddress = address; }
    const quint8& getDaliFadeTime() const { return m_daliFadeTime; }
    void setDaliFadeTime(const quint8& code) { m_daliFadeTime = code; }
    const quint8& getDaliFadeRate() const { return m_daliFadeRate; }
    void setDaliFadeRate(const quint8& code) { m_daliFadeRate = code; }
    const MyZvEnum::EnumDaliCurve& getDaliCurve() const { return m_daliCurve; }
    void setDaliCurve(const MyZvEnum::EnumDaliCurve& curve) { m_daliCurve = curve; }

    // Bit g - 1 stands for DALI group g.
    const quint16& getDaliGroup() const { return m_daliGroup; }
    void setDaliGroup(const quint16& groups) { m_daliGroup = groups; }
    bool setGroupMask(const int& group);
    bool resetGroupMask(const int& group);

    // Only what the ballast reports about itself, so that a ballast read from
    // the bus can be matched with its configured counterpart.
    bool compareReadOnlyParams(const MyParamDaliSlave& other) const;

    bool operator==(const MyParamDaliSlave& other) const;
    bool operator!=(const MyParamDaliSlave& other) const { return !(*this == other); }
    bool operator==(const MyParamDaliSlave* other) const;
    bool operator!=(const MyParamDaliSlave* other) const { return !(*this == other); }
    // Copies the stored levels as they are, bypassing the interlocks.
    MyParamDaliSlave& operator=(const MyParamDaliSlave& other);
    MyParamDaliSlave& operator=(const MyParamDaliSlave* other);

private:
    MyZvEnum::DaliType m_daliType = MyZvEnum::TypeTL;
    quint8 m_daliVersion = 0;
    quint8 m_daliSubVersion = 0;
    quint64 m_daliEan = 0;
    quint32 m_daliSerial = 0;
    quint8 m_physicalMin = 1;
    quint8 m_daliAddress = 0;
    quint16 m_daliGroup = 0;
    quint8 m_sysFailure = 1;
    quint8 m_resetValue = 0;
    quint8 m_daliFadeRate = 0;
    quint8 m_daliFadeTime = 0;
    MyZvEnum::EnumDaliCurve m_daliCurve = MyZvEnum::DaliCurveLogarithmic;
    quint8 m_minValue = 1;
    quint8 m_maxValue = 254;
    bool m_rememberLastValue = true;
};

QDataStream& operator<<(QDataStream& out, const MyParamDaliSlave& param);
QDataStream& operator>>(QDataStream& in, MyParamDaliSlave& param);
