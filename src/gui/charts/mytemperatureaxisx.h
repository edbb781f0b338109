#pragma once

#include <QFont>
#include <QValueAxis>

// The hour axis of a profile chart: 0 to 24, one tick per hour.
class MyTemperatureAxisX : public QtCharts::QValueAxis
{
public:
    MyTemperatureAxisX();

    // Keeps every hour label whole on an axis of that many pixels: the
    // labels shrink down to a floor, below it they stand upright.
    void fitLabelsToWidth(qreal width);

private:
    QFont m_labelsFont;
};
