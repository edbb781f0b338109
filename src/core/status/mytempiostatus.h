#pragma once

#include "core/foundation/myzvenum.h"
#include "core/status/mystatusrecord.h"

#include <QDataStream>
#include <QFlags>
#include <QMetaType>

// Live state of a temperature sensor as the master reports it. Each field has
// a presence bit: a push carries only some of them, and the sensor merges
// only the fields whose bit is set.
class MyTempIoStatus
{
    Q_GADGET

public:
    enum UpdateTempType : quint32 {
        UpdateTempNone = 0,
        UpdateTempRaw = 1,
        UpdateTempValue = 2,
        UpdateTempModeTemp = 4,
        UpdateTempModeRegul = 8,
        UpdateTempHeatSp = 16,
        UpdateTempCoolSp = 32,
        UpdateTempHeatSpProfile = 64,
        UpdateTempCoolSpProfile = 128,
        UpdateTempAll = 65535,
    };
    Q_DECLARE_FLAGS(UpdateTempTypes, UpdateTempType)
    Q_FLAG(UpdateTempTypes)

    MyTempIoStatus() = default;
    MyTempIoStatus(const MyTempIoStatus& other) = default;

    const UpdateTempTypes& getUsedData() const { return m_usedData; }
    const float& getRawTemp() const { return m_rawTemp; }
    const float& getFinalTemp() const { return m_finalTemp; }
    const float& getCurrentHeatSp() const { return m_currentHeatSp; }
    const float& getCurrentCoolSp() const { return m_currentCoolSp; }
    const float& getProfileHeatSp() const { return m_profileHeatSp; }
    const float& getProfileCoolSp() const { return m_profileCoolSp; }
    const MyZvEnum::ModeRegulation& getModeRegul() const { return m_modeRegul; }
    const MyZvEnum::ModeTemperature& getModeTemp() const { return m_modeTemp; }

    void setUsedData(const UpdateTempTypes& usedData) { m_usedData = usedData; }
    // Each setter also marks its field present.
    void setRawTemp(const float& value);
    void setFinalTemp(const float& value);
    void setModeTemp(const MyZvEnum::ModeTemperature& mode);
    void setModeRegul(const MyZvEnum::ModeRegulation& mode);
    void setCurrentHeatSp(const float& value);
    void setCurrentCoolSp(const float& value);
    void setProfileHeatSp(const float& value);
    void setProfileCoolSp(const float& value);

    // Back to the empty state: nothing present, modes unknown.
    void clear();

    // Compares the presence bits, then only the fields present, temperatures
    // within 0.1 degree.
    bool operator==(const MyTempIoStatus& other) const;
    bool operator!=(const MyTempIoStatus& other) const { return !(*this == other); }
    // False for a null pointer.
    bool operator==(const MyTempIoStatus* other) const;
    bool operator!=(const MyTempIoStatus* other) const { return !(*this == other); }
    MyTempIoStatus& operator=(const MyTempIoStatus& other) = default;
    // A null pointer leaves the record as it is.
    MyTempIoStatus& operator=(const MyTempIoStatus* other);

    static const char* metatypeName() { return "MyTempIoStatus"; }
    static void registerMetaType();

private:
    UpdateTempTypes m_usedData;
    float m_rawTemp = 0.0f;
    float m_finalTemp = 0.0f;
    float m_currentHeatSp = 0.0f;
    float m_currentCoolSp = 0.0f;
    float m_profileHeatSp = 0.0f;
    float m_profileCoolSp = 0.0f;
    MyZvEnum::ModeRegulation m_modeRegul = MyZvEnum::ModeRegulUnkown;
    MyZvEnum::ModeTemperature m_modeTemp = MyZvEnum::ModeTempUnknown;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MyTempIoStatus::UpdateTempTypes)

// Version 1. All six temperatures are written whatever the presence bits; the
// reader applies only those whose bit it read, and both modes when both are
// valid (an invalid mode marks the stream corrupt and applies neither). A
// short record changes nothing.
QDataStream& operator<<(QDataStream& out, const MyTempIoStatus& status);
QDataStream& operator>>(QDataStream& in, MyTempIoStatus& status);

MY_DECLARE_STATUS_METATYPES(MyTempIoStatus)
