#pragma once

#include "core/objects/qhorlobj.h"
#include "core/objects/qsun.h"

#include <QDate>
#include <QTimeZone>

// A sunrise (242) or sunset (243) clock: its time of day is the sun's, computed
// from the installation's city and time zone; the user sets only an offset of
// up to 8 hours and whether the clock fires that long before the event or
// after it. The computed time and the day it is for live in the status (time,
// day, month and year masks); the offset and anticipate flag are not applied
// to that time. The time is that of the day of the last computation, until
// refreshForToday() is called on a later day.
class MyHorlAstroObj : public QHorlObj
{
public:
    // The clock dialog's limit for the offset, in seconds.
    static constexpr quint16 MaxOffset = 28800;

    // A type other than 242 or 243 leaves an ordinary clock, with a warning.
    MyHorlAstroObj(MyZvEnum::ClockType type, const QString& cityName, const QTimeZone& timeZone, bool system);
    ~MyHorlAstroObj() override;

    // The time, week days and date masks cannot be set from outside.
    void setTime(const unsigned int& ms) override;
    void setWeekDay(uchar weekDay) override;
    void setMaskDay(uchar day) override;
    void setMaskMonth(uchar month) override;
    void setMaskYear(uchar year) override;

    // The configuration's status with this clock's offset and anticipate flag.
    MyClockStatus getClockStatusFromConfig() const override;

    bool getAnticipate() const { return m_anticipate; }
    // Both leave a system clock unchanged.
    void setAnticipate(bool anticipate);
    quint16 getOffset() const { return m_offset; }
    void setOffset(const unsigned short& offset);

    QSun getAstroCfg() const { return m_astroCfg; }
    // Takes the other configuration (rows, city, zone), then computes today's time.
    void setAstroCfg(const QSun& config);

    // Computes the sunrise or sunset into the status: of today (keepDate
    // false) or of the day the status masks name (true; an invalid date there
    // changes nothing). A day without the event is marked (hasSunEvent()
    // false) and its status holds no time and is not enabled: the clock does
    // not fire that day, and another day's time would be shown as its own.
    void updateAstroTime(bool keepDate);
    // The explicit step for a new day: today's time when the clock seam's date
    // differs from the last computation. True when it recomputed.
    bool refreshForToday();
    // False when the sun did not rise (or set) on the day last computed:
    // polar day or night, or a place the computation refuses.
    bool hasSunEvent() const { return m_hasSunEvent; }
    // False when the installation's zone is one this computer's zone database
    // lacks: the clock's time is then unknown here, and its status holds no
    // time and is not enabled rather than a time computed for another zone.
    bool isZoneKnown() const { return !isAstroType() || m_astroCfg.getTimeZone().isValid(); }

private:
    bool isAstroType() const;

    QSun m_astroCfg;
    bool m_anticipate = false;
    quint16 m_offset = 0;
    bool m_hasSunEvent = true;
    // The local date of the last computation for today; null before the first.
    QDate m_computedFor;
};
