#pragma once

#include "gui/charts/mytemperaturesensorframe.h"
#include "gui/charts/mytemperatureseries.h"

#include <QLineSeries>

// A range of a temperature sensor's day chart. A cooling range fills from its
// set point up to 100 °C, so its getMinY() is the set point.
template <MyTemperatureSensorFrame::FrameType Type>
class MyTemperatureColorSeries : public MyTemperatureSeries
{
public:
    explicit MyTemperatureColorSeries(QtCharts::QChart* chart)
        : MyTemperatureSeries(chart)
    {
    }

    void makeRect(const QRectF& rect, const bool& mapFromChart, const bool& snap) override
    {
        if constexpr (Type != MyTemperatureSensorFrame::FrameTypeCooling) {
            MyTemperatureSeries::makeRect(rect, mapFromChart, snap);
        } else {
            // The flags do not apply: these ranges come from stored profiles.
            const QList<QPointF> c = corners(rect, false, false);
            *lowerSeries() << QPointF(c[0].x(), -20.0) << c[0] << c[3] << QPointF(c[3].x(), -20.0);
            *this << c[0] << c[1] << c[2] << c[3];
        }
    }
};
