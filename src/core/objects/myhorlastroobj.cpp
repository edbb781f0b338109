/*
 * Keeps a clock's time at sunrise or sunset. updateAstroTime() picks a date, asks the sun
 * calculator for that day and writes the result into the clock status; the constructor,
 * setAstroCfg() and refreshForToday() lead to it for today's date.
 */
#include "core/objects/myhorlastroobj.h"

#include "core/foundation/mydatetime.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>

MyHorlAstroObj::MyHorlAstroObj(MyZvEnum::ClockType type, const QString& cityName, const QTimeZone& timeZone,
                               bool system)
    : QHorlObj(type)
    , m_astroCfg(cityName, timeZone)
{
    if (!isAstroType()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myhorlastroobj Error wrong type of clock got")
            << "Error wrong type of clock got this: " << int(type);
        return;
    }
    setName(type == MyZvEnum::ClockSunset ? tr("Sunset clock") : tr("Sunrise clock"));
    setSystem(system);
    // The copy comes first, since the computation then changes time, masks and enable flag in the
    // status.
    copyConfigToStatus();
    updateAstroTime(false);
}

MyHorlAstroObj::~MyHorlAstroObj() = default;

bool MyHorlAstroObj::isAstroType() const
{
    return getType() == MyZvEnum::ClockSunrise || getType() == MyZvEnum::ClockSunset;
}

void MyHorlAstroObj::setTime(const unsigned int&) {}
void MyHorlAstroObj::setWeekDay(uchar) {}
void MyHorlAstroObj::setMaskDay(uchar) {}
void MyHorlAstroObj::setMaskMonth(uchar) {}
void MyHorlAstroObj::setMaskYear(uchar) {}

MyClockStatus MyHorlAstroObj::getClockStatusFromConfig() const
{
    MyClockStatus status = QHorlObj::getClockStatusFromConfig();
    status.setOffset(m_offset);
    status.setAnticipate(m_anticipate);
    return status;
}

void MyHorlAstroObj::setAnticipate(bool anticipate)
{
    if (!isSystem())
        m_anticipate = anticipate;
}

void MyHorlAstroObj::setOffset(const unsigned short& offset)
{
    if (!isSystem())
        m_offset = offset;
}

void MyHorlAstroObj::setAstroCfg(const QSun& config)
{
    m_astroCfg = config;
    updateAstroTime(false);
}

bool MyHorlAstroObj::refreshForToday()
{
    if (!isAstroType() || !m_computedFor.isValid() || m_computedFor == MyDateTime::currentDate())
        return false;
    updateAstroTime(false);
    return true;
}

void MyHorlAstroObj::updateAstroTime(bool keepDate)
{
    MyClockStatus status = QHorlObj::getClockStatus();
    QDate today;
    if (!keepDate) {
        today = MyDateTime::currentDate();
        // The mask holds the years since 2000: 2024 is stored as 24, and the date built below adds
        // 2000 again.
        status.setYearMask(quint8(today.year() % 2000));
        status.setMonthMask(quint8(today.month()));
        status.setDayMask(quint8(today.day()));
    }

    const QDate date(2000 + status.getyearMask(), status.getmonthMask(), status.getdayMask());
    if (!date.isValid())
        return;

    bool computed = false;
    quint32 time = 0;
    if (!isZoneKnown()) {
        // The zone's offset is not known here: no time rather than a wrong one.
        status.setTime(0);
        status.setEnable(false);
        // The day counts as done even without a time, so refreshForToday() returns false until the
        // date changes.
        if (today.isValid())
            m_computedFor = today;
        setClockStatus(status);
        return;
    }
    // A result of 0 from either call means the day has the event and time holds it.
    if (getType() == MyZvEnum::ClockSunrise)
        computed = m_astroCfg.getDailySunRiseWithDate(date.toJulianDay(), time) == 0;
    else if (getType() == MyZvEnum::ClockSunset)
        computed = m_astroCfg.getDailySunSetWithDate(date.toJulianDay(), time) == 0;
    if (isAstroType())
        m_hasSunEvent = computed;
    if (computed) {
        status.setTime(time);
        // Taken from the configuration, not from the status: a day without the event clears the
        // flag in the status, and the next day with one has to bring the configured choice back.
        status.setEnable(QHorlObj::getClockStatusFromConfig().getEnable());
    } else if (isAstroType()) {
        status.setTime(0);
        status.setEnable(false);
    }

    // today stays null when keepDate is true, so computing another day does not count as today's
    // refresh.
    if (today.isValid())
        m_computedFor = today;
    setClockStatus(status);
}
