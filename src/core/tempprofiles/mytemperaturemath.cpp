/*
 * Converts between decimal hours, minutes and display text, snaps chart positions to a grid, picks
 * axis ranges and compares time intervals. The functions keep no state, and several build on each
 * other: snapping clamps the value, rounds it in whole units and converts it back. Decimal hours
 * carry two decimals when they come from minutes, so their rounding and the truncation on the way
 * back belong together.
 */
#include "core/tempprofiles/mytemperaturemath.h"

#include <QTime>

#include <algorithm>
#include <cmath>

double MyTemperatureMath::formatInIntervalX(const double& x)
{
    // NaN fails the comparison and so becomes MinHour instead of passing through.
    return x > MinHour ? std::min(x, MaxHour) : MinHour;
}

double MyTemperatureMath::formatInIntervalY(const double& y)
{
    return y > MinDegree ? std::min(y, MaxDegree) : MinDegree;
}

int MyTemperatureMath::formatDoubleToMinutes(const double& x)
{
    const double hours = std::trunc(x);
    return int(hours) * 60 + int(std::trunc((x - hours) * 60.0));
}

double MyTemperatureMath::formatMinutesToDouble(const int& minutes)
{
    // The fraction is rounded up to hundredths to make up for the truncation in
    // formatDoubleToMinutes: 20 minutes become 0.34, which reads back as 20, while 0.33 would give
    // 19.
    return minutes / 60 + std::ceil((minutes % 60) / 60.0 * 100.0) / 100.0;
}

double MyTemperatureMath::formatQTimeToChartTime(const QTime& time)
{
    return formatMinutesToDouble(time.hour() * 60 + time.minute());
}

double MyTemperatureMath::formatQTimeToReal(const QTime& time)
{
    // Unrounded, unlike the chart time: 10:20 is 10.333... here and 10.34 there.
    return time.hour() + time.minute() / 60.0;
}

bool MyTemperatureMath::isTimeRounded(const double& x)
{
    return std::trunc(x) == x;
}

QString MyTemperatureMath::convertHourPercentToMinutes(const double& fraction)
{
    const int minutes = int(std::trunc(60.0 * fraction));
    return minutes <= 9 ? QLatin1String("0") + QString::number(minutes) : QString::number(minutes);
}

QString MyTemperatureMath::formatTime(const double& x)
{
    // Four significant digits: 13.34 is split into 13 and 0.34, giving 13:20. A value such as
    // 12.999 is printed as 13 without a point, which the size test below turns into 13:00. The
    // hour gets no leading zero, so 8.5 gives 8:30.
    QString text = QString::number(x, 'G', 4);
    if (isTimeRounded(x))
        text += QLatin1String(".0");
    const QStringList parts = text.split(QLatin1Char('.'));
    const double fraction = parts.size() > 1 ? (QLatin1String("0.") + parts.at(1)).toDouble() : 0.0;
    return parts.at(0) + QLatin1Char(':') + convertHourPercentToMinutes(fraction);
}

QStringList MyTemperatureMath::formatTimev(const double& x)
{
    return formatTime(x).split(QLatin1Char(':'));
}

QString MyTemperatureMath::formatTime(const int& minutes)
{
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    const QString hourText = hours <= 9 ? QLatin1String("0") + QString::number(hours) : QString::number(hours);
    if (rest < 0)
        return hourText + QLatin1String(":00");
    // Minutes past 24 hours are dropped, so 1450 gives 24:00 just as 1440 does.
    if (hours == 24)
        return QStringLiteral("24:00");
    const QString minuteText = rest <= 9 ? QLatin1String("0") + QString::number(rest) : QString::number(rest);
    return hourText + QLatin1Char(':') + minuteText;
}

QString MyTemperatureMath::formatDegree(const double& value)
{
    return QString::number(value, 'G', 3);
}

QString MyTemperatureMath::formatDegreeWithSuffix(const double& value)
{
    return formatDegree(value) + QStringLiteral(" °C");
}

int MyTemperatureMath::roundAxisValue(const int& step, const int& value)
{
    // The step must not be 0, as it divides. With step 15, value 22 stays at 15 because 22.5 is
    // not below it, and 23 goes up to 30; an exact half goes down, so 15 with step 10 gives 10.
    const int lower = value / step * step;
    return float(step) * 0.5f + float(lower) >= float(value) ? lower : lower + step;
}

double MyTemperatureMath::snapHour(const double& x, const int& minutes)
{
    // With 7.4 inside the hour range and a 15 minute grid: 444 minutes round to 450, which is 7.5.
    return formatMinutesToDouble(roundAxisValue(minutes, formatDoubleToMinutes(formatInIntervalX(x))));
}

double MyTemperatureMath::snapDegree(const double& y, const int& degrees)
{
    return roundAxisValue(degrees, int(std::trunc(formatInIntervalY(y))));
}

int MyTemperatureMath::computeMinY(const double& v)
{
    const int whole = int(std::trunc(v));
    // Leaves a margin below and never returns more than 0: -5 gives -10, and 23.5 gives 10, which
    // becomes 0.
    const int lower = whole / 10 * 10 - 10;
    return lower <= 0 ? lower : 0;
}

int MyTemperatureMath::computeMaxY(const double& v)
{
    const int whole = int(std::trunc(v));
    // Leaves 10 to 20 degrees of room above ordinary values, within 20 to 100: 23.5 gives 40, and
    // 95 gives 110, cut to 100.
    return std::clamp(whole / 10 * 10 + 20, 20, 100);
}

MyTemperatureMath::AxisRange MyTemperatureMath::autoResizeRange(const double& lowest, const double& highest)
{
    const int lo = computeMinY(lowest);
    const int hi = computeMaxY(highest);
    // The third value is one more than the number of tens in the span: lowest -5 and highest 23.5
    // give -10 to 40 and 6.
    return {lo, hi, (std::abs(lo) + hi) / 10 + 1, 4};
}

MyTemperatureMath::AxisRange MyTemperatureMath::dayChartRange(const DaySetPoints& points)
{
    if (!points.hasHeating && !points.hasCooling)
        return Range0To30;
    // A missing kind is filled with MinDegree, so that the maximum below lets the other kind
    // through. With heating 18 to 21 and cooling 24 to 26, all within the degree limits, u is 24
    // and v is 26, which selects Range0To30.
    const double a = points.hasHeating ? points.heatingMax : MinDegree;
    const double b = points.hasHeating ? points.heatingMin : MinDegree;
    const double c = points.hasCooling ? points.coolingMin : MinDegree;
    const double d = points.hasCooling ? points.coolingMax : MinDegree;
    const double u = std::max(c, std::min(MaxDegree, a));
    const double v = std::max(d, std::min(MaxDegree, b));
    const double hi = std::max(u, v);
    const double lo = std::min(u, v);
    // Tested first, so a pair such as -5 and 40 gets the scale that reaches below zero.
    if (lo < 0)
        return RangeMinus20To80;
    // A lowest set point of exactly 0 still needs the wide scale to show a
    // highest one above 30.
    if (hi > 30)
        return Range0To100;
    return Range0To30;
}

bool MyTemperatureMath::isFullyInside(double newStart, double newEnd, double start, double end)
{
    // Strict at both ends: 8 to 10 is not fully inside 8 to 12, as they share a border.
    return newStart > start && newEnd < end;
}

bool MyTemperatureMath::isPassingFullyThrough(double newStart, double newEnd, double start, double end)
{
    return newStart <= start && newEnd >= end;
}

bool MyTemperatureMath::isPartiallyInside(double newStart, double newEnd, double start, double end)
{
    // Intervals that only touch do not count: 8 to 10 against 10 to 12 is false. Full containment
    // and full cover also give true.
    return newStart < end && newEnd > start;
}

bool MyTemperatureMath::isPartiallyOnLeft(double newStart, double newEnd, double start, double)
{
    // Also true when the new interval covers the old one completely, so a caller that treats that
    // case differently must test isPassingFullyThrough first. The same holds for the right side
    // below.
    return newStart <= start && newEnd > start;
}

bool MyTemperatureMath::isPartiallyOnRight(double newStart, double newEnd, double, double end)
{
    return newEnd >= end && newStart < end;
}
