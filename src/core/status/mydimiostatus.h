#pragma once

#include "core/status/mystatusrecord.h"

#include <QDataStream>
#include <QFlags>
#include <QMetaType>

// Live state of a dimmable or 0-10 V output: the level in percent, the
// dimming flags and, for modules that count it, how long the output has been on.
class MyDimIoStatus
{
    Q_GADGET

public:
    enum DimState : quint32 {
        DimStateDimming = 0x1,
        // Clear means the last dimming went down.
        DimStateUp = 0x2,
    };
    Q_ENUM(DimState)
    Q_DECLARE_FLAGS(DimStates, DimState)
    Q_FLAG(DimStates)

    MyDimIoStatus();
    MyDimIoStatus(const MyDimIoStatus& other) = default;

    // Records in the change flag whether the level moved between 0 and non-zero.
    void setValue(const quint8& value);
    quint8 getValue() const { return m_value; }
    bool getStatusOnOffChange() const { return m_statusOnOffChange; }

    void setDimStat(const DimStates& state) { m_dimState = state; }
    DimStates getDimStat() const { return m_dimState; }

    // Minutes; setting a time also marks the time as counted.
    void setCurrentOperatingTime(const quint32& minutes);
    quint32 getCurrentOperatingTime() const { return m_currentOperatingTime; }
    void setOperatingTimeUsed(bool used) { m_operatingTimeUsed = used; }
    bool getOperatingTimeUsed() const { return m_operatingTimeUsed; }

    void clear();

    // A single flag from raw data: 0, 1 or 2, anything else gives 0.
    static DimState validateDimState(quint32 raw);

    // The change flag is not compared: it describes the last update, not the state.
    bool operator==(const MyDimIoStatus& other) const;
    bool operator!=(const MyDimIoStatus& other) const { return !(*this == other); }
    bool operator==(const MyDimIoStatus* other) const;
    bool operator!=(const MyDimIoStatus* other) const { return !(*this == other); }
    // The level goes through setValue, so the change flag is recomputed
    // against the level held before.
    MyDimIoStatus& operator=(const MyDimIoStatus& other);
    MyDimIoStatus& operator=(const MyDimIoStatus* other);

    static const char* metatypeName() { return "MyDimIoStatus"; }
    static void registerMetaType();

    // Bytes of one record as written: version, level, flags, time, used flag.
    static constexpr int StreamSize = 4 + 1 + 4 + 4 + 1;

private:
    quint8 m_value = 0;
    quint32 m_currentOperatingTime = 0;
    DimStates m_dimState;
    bool m_statusOnOffChange = true;
    bool m_operatingTimeUsed = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MyDimIoStatus::DimStates)

// Writes version 2; reads versions 1 and 2. The reader applies nothing from an
// unknown version or a short record; the change flag is never on the stream.
QDataStream& operator<<(QDataStream& out, const MyDimIoStatus& status);
QDataStream& operator>>(QDataStream& in, MyDimIoStatus& status);

MY_DECLARE_STATUS_METATYPES(MyDimIoStatus)
