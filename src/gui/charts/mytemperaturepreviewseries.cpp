/*
 * Draws the range under construction during a drag. makeRect() places it at the press and stores
 * its left edge as the fixed side; move() then rebuilds the four corners from that edge and the
 * pointer.
 */
#include "gui/charts/mytemperaturepreviewseries.h"

#include "gui/charts/mytemperaturechart.h"

MyTemperaturePreviewSeries::MyTemperaturePreviewSeries(QtCharts::QChart* chart)
    : MyTemperatureSeries(chart)
{
    setOpacity(0.5);
}

void MyTemperaturePreviewSeries::makeRect(const QRectF& rect, const bool& mapFromChart, const bool& snap)
{
    MyTemperatureSeries::makeRect(rect, mapFromChart, snap);
    backupStartPosition();
}

void MyTemperaturePreviewSeries::backupStartPosition()
{
    m_startX = getUpperLeftPoint().x();
}

void MyTemperaturePreviewSeries::move(const int& px, const int& py)
{
    const QPointF pixel(px, py);
    const MyTemperatureChart* chart = getTemperatureChart();
    const QPointF v = formatPointXY(chart ? chart->mapPositionToValue(pixel) : pixel);
    const double s = m_startX;
    const double b = getLowerLeftPoint().y();
    // Left of the start the pointer becomes the left edge, so the corners do not cross: a start at
    // 10 with the pointer at 7 gives 7 to 10, and at 13 it gives 10 to 13.
    if (s > v.x()) {
        setLowerLeftPoint(v.x(), b);
        setUpperLeftPoint(v.x(), v.y());
        setUpperRightPoint(s, v.y());
        setLowerRightPoint(s, b);
    } else {
        setLowerLeftPoint(s, b);
        setUpperLeftPoint(s, v.y());
        setUpperRightPoint(v.x(), v.y());
        setLowerRightPoint(v.x(), b);
    }
}
