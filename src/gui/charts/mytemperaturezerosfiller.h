#pragma once

class MyTemperatureProfileModel;
class MyTemperatureSeries;

// Fills the hole before the new range, and after it when it is the last
// range, with a 0 °C range: snapped to the cursor grid, except while the model
// imports a stored profile.
class MyTemperatureZerosFiller
{
public:
    explicit MyTemperatureZerosFiller(MyTemperatureProfileModel& model);
    void operator()(MyTemperatureSeries* lastInserted);
    // A 0 °C range from before's end to after's start, on the model's chart.
    MyTemperatureSeries* makeZeroSeries(const MyTemperatureSeries* before, const MyTemperatureSeries* after) const;

private:
    MyTemperatureProfileModel& m_model;
};
