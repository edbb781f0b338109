#pragma once

#include "core/status/mystatusrecord.h"

#include <QDataStream>

// The live state of one clock as the master runs it: the time of day it fires
// at, its week-day and date filters, whether it is enabled and, for sunrise
// and sunset clocks, the shift applied to the computed time.
class MyClockStatus
{
public:
    static const char* metatypeName() { return "MyClockStatus"; }
    static bool registerMetaType() { return MyStatusRecord::registerMetaType<MyClockStatus>(); }

    // Milliseconds since midnight.
    void setTime(quint32 time) { m_time = time; }
    // Bit 0 Sunday to bit 6 Saturday; no day bit set means every day.
    void setWeekDayMask(quint8 mask) { m_weekDayMask = mask; }
    // Day of the month 1 to 31, month 1 to 12, year minus 2000; 0 = no filter.
    void setDayMask(quint8 mask) { m_dayMask = mask; }
    void setMonthMask(quint8 mask) { m_monthMask = mask; }
    void setYearMask(quint8 mask) { m_yearMask = mask; }
    // Shift of an astronomical clock, in seconds.
    void setOffset(quint16 offset) { m_offset = offset; }
    void setEnable(bool enable) { m_enable = enable; }
    // True: the shift comes before the sunrise or sunset time; false: after it.
    void setAnticipate(bool anticipate) { m_anticipate = anticipate; }

    quint32 getTime() const { return m_time; }
    quint8 getWeekDayMask() const { return m_weekDayMask; }
    quint8 getdayMask() const { return m_dayMask; }
    quint8 getmonthMask() const { return m_monthMask; }
    quint8 getyearMask() const { return m_yearMask; }
    quint16 getOffset() const { return m_offset; }
    bool getEnable() const { return m_enable; }
    bool getAnticipate() const { return m_anticipate; }

    bool operator==(const MyClockStatus& other) const;
    bool operator!=(const MyClockStatus& other) const { return !(*this == other); }
    // False for a null pointer.
    bool operator==(const MyClockStatus* other) const { return other && *this == *other; }
    bool operator!=(const MyClockStatus* other) const { return !(*this == other); }
    // A null pointer leaves the record as it is.
    MyClockStatus& operator=(const MyClockStatus* other);

    static constexpr qint32 StreamVersion = 2;
    // Version 1 carries neither offset nor anticipate flag.
    static constexpr qint32 OldStreamVersion = 1;

private:
    quint32 m_time = 0;
    quint8 m_weekDayMask = 0;
    quint8 m_dayMask = 0;
    quint8 m_monthMask = 0;
    quint8 m_yearMask = 0;
    quint16 m_offset = 0;
    bool m_enable = false;
    bool m_anticipate = false;
};

// Writes version 2; reads versions 1 and 2. The fields are applied only when
// the whole record was read: a short record changes nothing.
QDataStream& operator<<(QDataStream& out, const MyClockStatus& status);
QDataStream& operator>>(QDataStream& in, MyClockStatus& status);

MY_DECLARE_STATUS_METATYPES(MyClockStatus)
