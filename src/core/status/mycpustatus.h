#pragma once

#include "core/status/mystatusrecord.h"

#include <QDataStream>

// Processor state a master reports about itself: core count and the load
// averages, each held as the load times 100 in one byte (0 to 2.55).
class MyCpuStatus
{
public:
    static const char* metatypeName() { return "MyCpuStatus"; }
    static bool registerMetaType() { return MyStatusRecord::registerMetaType<MyCpuStatus>(); }

    void clear() { *this = MyCpuStatus(); }

    quint8 getNbrCpu() const { return m_nbrCpu; }
    quint8 get1minLoad() const { return m_load1min; }
    quint8 get5minLoad() const { return m_load5min; }
    quint8 get15minLoad() const { return m_load15min; }
    void setNbrCpu(quint8 count) { m_nbrCpu = count; }
    void set1minLoad(quint8 load) { m_load1min = load; }
    void set5minLoad(quint8 load) { m_load5min = load; }
    void set15minLoad(quint8 load) { m_load15min = load; }

    bool operator==(const MyCpuStatus& other) const;
    bool operator!=(const MyCpuStatus& other) const { return !(*this == other); }
    // False for a null pointer.
    bool operator==(const MyCpuStatus* other) const { return other && *this == *other; }
    bool operator!=(const MyCpuStatus* other) const { return !(*this == other); }
    // A null pointer leaves the record as it is.
    MyCpuStatus& operator=(const MyCpuStatus* other);

    static constexpr qint32 StreamVersion = 1;

private:
    quint8 m_nbrCpu = 0;
    quint8 m_load1min = 0;
    quint8 m_load5min = 0;
    quint8 m_load15min = 0;
};

// Version 1. A short stream keeps the fields read before the cut.
QDataStream& operator<<(QDataStream& out, const MyCpuStatus& status);
QDataStream& operator>>(QDataStream& in, MyCpuStatus& status);

MY_DECLARE_STATUS_METATYPES(MyCpuStatus)
