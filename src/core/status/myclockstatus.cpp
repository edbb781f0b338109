#include "core/status/myclockstatus.h"

bool MyClockStatus::operator==(const MyClockStatus& other) const
{
    return m_time == other.m_time && m_weekDayMask == other.m_weekDayMask && m_dayMask == other.m_dayMask
        && m_monthMask == other.m_monthMask && m_yearMask == other.m_yearMask && m_offset == other.m_offset
        && m_enable == other.m_enable && m_anticipate == other.m_anticipate;
}

MyClockStatus& MyClockStatus::operator=(const MyClockStatus* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

QDataStream& operator<<(QDataStream& out, const MyClockStatus& status)
{
    return out << MyClockStatus::StreamVersion << status.getTime() << quint8(status.getEnable() ? 1 : 0)
               << status.getWeekDayMask() << status.getdayMask() << status.getmonthMask() << status.getyearMask()
               << status.getOffset() << quint8(status.getAnticipate() ? 1 : 0);
}

QDataStream& operator>>(QDataStream& in, MyClockStatus& status)
{
    qint32 version = 0;
    if (!MyStatusRecord::readRecordVersion(in, version, {MyClockStatus::OldStreamVersion, MyClockStatus::StreamVersion}, MyClockStatus::metatypeName()))
        return in;

    quint32 time = 0;
    quint8 enable = 0;
    quint8 weekDays = 0;
    quint8 day = 0;
    quint8 month = 0;
    quint8 year = 0;
    in >> time >> enable >> weekDays >> day >> month >> year;
    quint16 offset = status.getOffset();
    quint8 anticipate = status.getAnticipate() ? 1 : 0;
    if (version == MyClockStatus::StreamVersion)
        in >> offset >> anticipate;
    if (in.status() != QDataStream::Ok)
        return in;

    status.setTime(time);
    status.setEnable(enable != 0);
    status.setWeekDayMask(weekDays);
    status.setDayMask(day);
    status.setMonthMask(month);
    status.setYearMask(year);
    status.setOffset(offset);
    status.setAnticipate(anticipate != 0);
    return in;
}
