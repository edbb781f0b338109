#pragma once

#include "gui/charts/mytemperatureseries.h"

// The half-transparent range that follows the mouse while a new range is
// dragged out; it spans from the press position to the pointer, either side.
class MyTemperaturePreviewSeries : public MyTemperatureSeries
{
public:
    explicit MyTemperaturePreviewSeries(QtCharts::QChart* chart);

    void makeRect(const QRectF& rect, const bool& mapFromChart, const bool& snap) override;
    void backupStartPosition();
    // px and py are pixels of the chart.
    void move(const int& px, const int& py);
    double getStartX() const { return m_startX; }

private:
    double m_startX = 0.0;
};
