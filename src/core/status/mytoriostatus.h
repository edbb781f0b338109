#pragma once

#include "core/status/mystatusrecord.h"

#include <QDataStream>
#include <QMetaType>

// Live state of an on/off output (relay, LED indicator, temporised relay):
// the value and, for modules that count it, how long the output has been on.
class MyTorIoStatus
{
public:
    MyTorIoStatus();
    MyTorIoStatus(const MyTorIoStatus& other) = default;

    // Records in the change flag whether the value differs from the stored one.
    void setValue(const bool& value);
    bool getValue() const { return m_value; }
    bool getStatusOnOffChange() const { return m_statusOnOffChange; }

    // Minutes; setting a time also marks the time as counted.
    void setCurrentOperatingTime(const quint32& minutes);
    quint32 getCurrentOperatingTime() const { return m_currentOperatingTime; }
    void setOperatingTimeUsed(bool used) { m_operatingTimeUsed = used; }
    bool getOperatingTimeUsed() const { return m_operatingTimeUsed; }

    void clear();

    // The change flag is not compared: it describes the last update, not the state.
    bool operator==(const MyTorIoStatus& other) const;
    bool operator!=(const MyTorIoStatus& other) const { return !(*this == other); }
    bool operator==(const MyTorIoStatus* other) const;
    bool operator!=(const MyTorIoStatus* other) const { return !(*this == other); }
    // The value goes through setValue, so the change flag tells whether it changed.
    MyTorIoStatus& operator=(const MyTorIoStatus& other);
    MyTorIoStatus& operator=(const MyTorIoStatus* other);

    static const char* metatypeName() { return "MyTorIoStatus"; }
    static void registerMetaType();

    // Bytes of one record on the stream: version, value, time, used flag.
    static constexpr int StreamSize = 4 + 1 + 4 + 1;

private:
    bool m_value = false;
    quint32 m_currentOperatingTime = 0;
    bool m_statusOnOffChange = true;
    bool m_operatingTimeUsed = false;
};

// Writes version 1. The reader applies nothing from an unknown version or a
// short record; the change flag is never on the stream.
QDataStream& operator<<(QDataStream& out, const MyTorIoStatus& status);
QDataStream& operator>>(QDataStream& in, MyTorIoStatus& status);

MY_DECLARE_STATUS_METATYPES(MyTorIoStatus)
