#pragma once

class MyTemperatureProfileModel;

// What the sensor profile list asks of the sensor window when a drag starts:
// the chart model of the day tab shown. The window implements it, so the
// list needs nothing of the window's own layer.
class MyTemperatureSensorDaySource
{
public:
    virtual ~MyTemperatureSensorDaySource() = default;
    virtual MyTemperatureProfileModel* getModelOfSelectedChartView() const = 0;
};
