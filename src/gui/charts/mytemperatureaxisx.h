#pragma once

#include <QValueAxis>

// The hour axis of a profile chart: 0 to 24, one tick per hour.
class MyTemperatureAxisX : public QtCharts::QValueAxis
{
public:
    MyTemperatureAxisX();
};
