#pragma once

#include <QChart>

class MyTemperatureAxisX;
class MyTemperatureAxisY;
class MyTemperatureChartView;

// The chart of a profile chart view: no legend, an hour axis at the bottom and
// a temperature axis on the left, short series animations.
class MyTemperatureChart : public QtCharts::QChart
{
    Q_OBJECT

public:
    explicit MyTemperatureChart(MyTemperatureChartView* view);

    MyTemperatureChartView* getChartView() const { return m_view; }
    MyTemperatureAxisX* getTemperatureAxisX() const;
    MyTemperatureAxisY* getTemperatureAxisY() const;

    // Pixel positions of the chart to chart values and back, through the two
    // axes and the plot area. Unlike QChart::mapToValue this also holds while
    // the chart has no range yet, so the first drag on an empty chart starts
    // where the mouse is.
    QPointF mapPositionToValue(const QPointF& position) const;
    QPointF mapValueToPosition(const QPointF& value) const;

private:
    MyTemperatureChartView* m_view = nullptr;
};
