#pragma once

#include <QValueAxis>

// The temperature axis of a profile chart; the chart view sets its scale.
class MyTemperatureAxisY : public QtCharts::QValueAxis
{
public:
    MyTemperatureAxisY();
};
