#pragma once

#include <QString>
#include <QStringList>

class QTime;

// The widget-free arithmetic of the profile charts: chart times, texts,
// snapping, axis scales and overlap tests. The chart classes call these under
// the same names, so the rules can be tested without a chart.
//
// A chart time is hours from midnight, 0 to 24. The profile editor stores the
// minutes as hundredths of an hour rounded up (5 min is 0.09), an encoding that
// formatTime reads back to the same hour and minute.
class MyTemperatureMath
{
public:
    static constexpr double MinHour = 0.0;
    static constexpr double MaxHour = 24.0;
    static constexpr double MinDegree = -20.0; // the bottom of every range
    static constexpr double MaxDegree = 100.0;

    // Clamping into the chart's value ranges.
    static double formatInIntervalX(const double& x);
    static double formatInIntervalY(const double& y);

    static int formatDoubleToMinutes(const double& x);
    static double formatMinutesToDouble(const int& minutes);
    // The chart time of a time of day, through the minute encoding.
    static double formatQTimeToChartTime(const QTime& time);
    // The exact fraction hour + minute / 60 of the sensor charts.
    static double formatQTimeToReal(const QTime& time);
    static bool isTimeRounded(const double& x);
    static QString convertHourPercentToMinutes(const double& fraction);
    // "7:05" for 7.09; "24:00" for 24.
    static QString formatTime(const double& x);
    static QStringList formatTimev(const double& x);
    // "07:05" for 425 minutes; "24:00" for any minute count of hour 24.
    static QString formatTime(const int& minutes);
    static QString formatDegree(const double& value);
    static QString formatDegreeWithSuffix(const double& value);

    // The multiple of step nearest to value (an exact half goes down), compared
    // in single precision; negative values go toward zero.
    static int roundAxisValue(const int& step, const int& value);
    // A chart time snapped to a resolution in minutes.
    static double snapHour(const double& x, const int& minutes);
    // A temperature snapped to a resolution in whole degrees.
    static double snapDegree(const double& y, const int& degrees);

    struct AxisRange
    {
        int min;
        int max;
        int tickCount;
        int minorTickCount;
        bool operator==(const AxisRange& o) const
        {
            return min == o.min && max == o.max && tickCount == o.tickCount
                && minorTickCount == o.minorTickCount;
        }
    };
    static constexpr AxisRange Range0To30{0, 30, 7, 4};
    static constexpr AxisRange RangeMinus20To80{-20, 80, 6, 5};
    static constexpr AxisRange Range0To100{0, 100, 6, 5};

    static int computeMinY(const double& v);
    static int computeMaxY(const double& v);
    // The temperature axis of an edited profile, from its lowest and highest
    // set points (100 and -20 for an empty profile).
    static AxisRange autoResizeRange(const double& lowest, const double& highest);

    // The fixed scale of a sensor's day chart. A missing extreme is -20.
    struct DaySetPoints
    {
        bool hasHeating = false; // a heating range with the highest set point exists
        bool hasCooling = false; // a cooling range exists
        double heatingMax = MinDegree;
        double heatingMin = MinDegree;
        double coolingMin = MinDegree;
        double coolingMax = MinDegree;
    };
    static AxisRange dayChartRange(const DaySetPoints& points);

    // Overlap tests of a new span [newStart, newEnd] against an older span
    // [start, end]. Spans that only touch do not overlap.
    static bool isFullyInside(double newStart, double newEnd, double start, double end);
    static bool isPassingFullyThrough(double newStart, double newEnd, double start, double end);
    static bool isPartiallyInside(double newStart, double newEnd, double start, double end);
    static bool isPartiallyOnLeft(double newStart, double newEnd, double start, double end);
    static bool isPartiallyOnRight(double newStart, double newEnd, double start, double end);
};
