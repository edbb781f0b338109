/*
 * Sets up a chart with one hour and one temperature axis and converts between its pixels and
 * values. The conversions look the axes up in the chart on each call and use their current ranges
 * with the plot area, so they need no series. Whenever the plot area changes, the hour labels are
 * fitted to its new width.
 */
#include "gui/charts/mytemperaturechart.h"

#include "gui/charts/mytemperatureaxisx.h"
#include "gui/charts/mytemperatureaxisy.h"

MyTemperatureChart::MyTemperatureChart(MyTemperatureChartView* view)
    : QtCharts::QChart(nullptr, Qt::WindowFlags())
    , m_view(view)
{
    legend()->hide();
    // The chart takes ownership of both axes. The getters find them as the first axis of each
    // orientation.
    addAxis(new MyTemperatureAxisX, Qt::AlignBottom);
    addAxis(new MyTemperatureAxisY, Qt::AlignLeft);
    setAnimationOptions(QtCharts::QChart::SeriesAnimations);
    setAnimationDuration(100);
    // New labels can change the plot area and bring this call back; fitLabelsToWidth sets the font
    // and angle only when they differ.
    connect(this, &QtCharts::QChart::plotAreaChanged, this, [this](const QRectF& area) {
        if (MyTemperatureAxisX* hours = getTemperatureAxisX())
            hours->fitLabelsToWidth(area.width());
    });
}

// Null when there is no horizontal axis or the first one is of another type; callers must check.
MyTemperatureAxisX* MyTemperatureChart::getTemperatureAxisX() const
{
    const QList<QtCharts::QAbstractAxis*> list = axes(Qt::Horizontal);
    return list.isEmpty() ? nullptr : dynamic_cast<MyTemperatureAxisX*>(list.first());
}

MyTemperatureAxisY* MyTemperatureChart::getTemperatureAxisY() const
{
    const QList<QtCharts::QAbstractAxis*> list = axes(Qt::Vertical);
    return list.isEmpty() ? nullptr : dynamic_cast<MyTemperatureAxisY*>(list.first());
}

// With a 480 by 300 plot area at (50, 20) and ranges 0 to 24 and 0 to 30, position (170, 120)
// gives 6 hours and 20 degrees. Pixels grow downwards, hence the flipped y. Positions outside the
// area are not clamped, and (0, 0) is returned when an axis or the area is missing.
QPointF MyTemperatureChart::mapPositionToValue(const QPointF& position) const
{
    const MyTemperatureAxisX* ax = getTemperatureAxisX();
    const MyTemperatureAxisY* ay = getTemperatureAxisY();
    const QRectF area = plotArea();
    if (!ax || !ay || area.width() <= 0 || area.height() <= 0)
        return QPointF();
    const QPointF p = position - area.topLeft();
    return QPointF(ax->min() + p.x() * (ax->max() - ax->min()) / area.width(),
                   ay->min() + (area.height() - p.y()) * (ay->max() - ay->min()) / area.height());
}

QPointF MyTemperatureChart::mapValueToPosition(const QPointF& value) const
{
    const MyTemperatureAxisX* ax = getTemperatureAxisX();
    const MyTemperatureAxisY* ay = getTemperatureAxisY();
    const QRectF area = plotArea();
    // This direction divides by the axis ranges, so they are what must not be empty; the example
    // above maps back to (170, 120).
    if (!ax || !ay || ax->max() <= ax->min() || ay->max() <= ay->min())
        return QPointF();
    return area.topLeft()
        + QPointF((value.x() - ax->min()) * area.width() / (ax->max() - ax->min()),
                  area.height() - (value.y() - ay->min()) * area.height() / (ay->max() - ay->min()));
}
