#pragma once

#include "core/status/mystatusrecord.h"

#include <QDataStream>

// Memory state a master reports about itself: sizes in bytes, uptime in seconds.
class MyMemStatus
{
public:
    static const char* metatypeName() { return "MyMemStatus"; }
    static bool registerMetaType() { return MyStatusRecord::registerMetaType<MyMemStatus>(); }

    void clear() { *this = MyMemStatus(); }

    quint64 getTotalRam() const { return m_totalRam; }
    quint64 getFreeRam() const { return m_freeRam; }
    quint64 getUptime() const { return m_uptime; }
    quint64 getOsExeSize() const { return m_osExeSize; }
    quint64 getOsDataSize() const { return m_osDataSize; }
    quint64 getOsTotalSize() const { return m_osTotalSize; }
    void setTotalRam(quint64 bytes) { m_totalRam = bytes; }
    void setFreeRam(quint64 bytes) { m_freeRam = bytes; }
    void setUptime(quint64 seconds) { m_uptime = seconds; }
    void setOsExeSize(quint64 bytes) { m_osExeSize = bytes; }
    void setOsDataSize(quint64 bytes) { m_osDataSize = bytes; }
    void setOsTotalSize(quint64 bytes) { m_osTotalSize = bytes; }

    bool operator==(const MyMemStatus& other) const;
    bool operator!=(const MyMemStatus& other) const { return !(*this == other); }
    // False for a null pointer.
    bool operator==(const MyMemStatus* other) const { return other && *this == *other; }
    bool operator!=(const MyMemStatus* other) const { return !(*this == other); }
    // A null pointer leaves the record as it is.
    MyMemStatus& operator=(const MyMemStatus* other);

    static constexpr qint32 StreamVersion = 1;

private:
    quint64 m_totalRam = 0;
    quint64 m_freeRam = 0;
    quint64 m_uptime = 0;
    quint64 m_osExeSize = 0;
    quint64 m_osDataSize = 0;
    quint64 m_osTotalSize = 0;
};

// Version 1. A short stream keeps the fields read before the cut.
QDataStream& operator<<(QDataStream& out, const MyMemStatus& status);
QDataStream& operator>>(QDataStream& in, MyMemStatus& status);

MY_DECLARE_STATUS_METATYPES(MyMemStatus)
