#pragma once

#include <QtGlobal>

class MyTemperatureProfileModel;

// Joins neighbours whose set points read the same at three significant digits.
class MyTemperatureMerger
{
public:
    explicit MyTemperatureMerger(MyTemperatureProfileModel& model);
    void operator()();
    bool isMergeable(const uint& i) const;
    // Range i - 1 takes range i's end; range i leaves the model.
    void merge(const uint& i) const;

private:
    MyTemperatureProfileModel& m_model;
};
