#pragma once

#include "core/status/mystatusrecord.h"

#include <QDataStream>
#include <QMetaType>

// Live state of a fan-coil unit: its fan speed and whether it heats or cools.
class MyXhumoComboIoStatus
{
    Q_GADGET

public:
    // One bit per speed, as the fan-coil module reports it: 3 is no speed.
    enum SpeedStatus : qint32 {
        SpeedOff = 0,
        Speed1 = 1,
        Speed2 = 2,
        Speed3 = 4,
    };
    Q_ENUM(SpeedStatus)

    enum RegulationStatus : qint32 {
        RegulationOff = 0,
        RegulationHeating = 8,
        RegulationCooling = 16,
    };
    Q_ENUM(RegulationStatus)

    MyXhumoComboIoStatus() = default;
    MyXhumoComboIoStatus(const MyXhumoComboIoStatus& other) = default;

    // Stored unchecked: the pushed value is kept as the master sent it.
    void setSpeed(const SpeedStatus& speed) { m_speed = speed; }
    void setRegulation(const RegulationStatus& regulation) { m_regulation = regulation; }
    SpeedStatus getSpeed() const { return m_speed; }
    RegulationStatus getRegulation() const { return m_regulation; }

    // A rejected value gives 0 (off); ok may be null.
    static SpeedStatus validateSpeed(unsigned raw, bool* ok);
    static RegulationStatus validateRegulation(unsigned raw, bool* ok);

    bool operator==(const MyXhumoComboIoStatus& other) const;
    bool operator!=(const MyXhumoComboIoStatus& other) const { return !(*this == other); }
    bool operator==(const MyXhumoComboIoStatus* other) const;
    bool operator!=(const MyXhumoComboIoStatus* other) const { return !(*this == other); }
    MyXhumoComboIoStatus& operator=(const MyXhumoComboIoStatus& other);
    MyXhumoComboIoStatus& operator=(const MyXhumoComboIoStatus* other);

    static const char* metatypeName() { return "MyXhumoComboIoStatus"; }
    static void registerMetaType();

private:
    SpeedStatus m_speed = SpeedOff;
    RegulationStatus m_regulation = RegulationOff;
};

// Writes version 1; an unknown version leaves the target unchanged.
QDataStream& operator<<(QDataStream& out, const MyXhumoComboIoStatus& status);
QDataStream& operator>>(QDataStream& in, MyXhumoComboIoStatus& status);

MY_DECLARE_STATUS_METATYPES(MyXhumoComboIoStatus)
