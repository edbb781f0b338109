#pragma once

class MyTemperatureProfileModel;

// Moves the range appended last to its place in a list sorted by end.
class MyTemperatureSorter
{
public:
    explicit MyTemperatureSorter(MyTemperatureProfileModel& model);
    void operator()();

private:
    MyTemperatureProfileModel& m_model;
};
