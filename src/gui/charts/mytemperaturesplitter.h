#pragma once

#include <QtGlobal>

class MyTemperatureProfileModel;
class MyTemperatureSeries;

// Cuts back every older range that the new range overlaps.
class MyTemperatureSplitter
{
public:
    explicit MyTemperatureSplitter(MyTemperatureProfileModel& model);
    void operator()(MyTemperatureSeries* lastInserted);

private:
    MyTemperatureProfileModel& m_model;
};

// Classifies how the new range L overlaps an older range S and reshapes,
// removes or splits S; the new range always wins. Made for one splitter run.
class MyTemperatureResizer
{
public:
    // setRect results.
    enum Result : int {
        NoOverlap = -1,
        SplitAround = 0,
        Removed = 1,
        CutAtStart = 2,
        CutAtEnd = 3,
    };

    MyTemperatureResizer(const MyTemperatureSeries* lastInserted, MyTemperatureProfileModel& model);

    bool isLastInsertedSeriesFullyInside(const MyTemperatureSeries* s) const;
    bool isLastInsertedSeriesPassingFullyThrough(const MyTemperatureSeries* s) const;
    bool isLastInsertedSeriesPartiallyInside(const MyTemperatureSeries* s) const;
    bool isLastInsertedSeriesPartiallyOnLeft(const MyTemperatureSeries* s) const;
    bool isLastInsertedSeriesPartiallyOnRight(const MyTemperatureSeries* s) const;
    // True when s is the new range itself, which the splitter skips.
    bool checkLastInsertedSeries(const MyTemperatureSeries* s) const;

    // Handles range i against L. The new range itself is left unchanged and
    // gives NoOverlap.
    int setRect(const uint& i);

    void manageSeriesFullyInside(const uint& i);
    MyTemperatureSeries* manageLeftPartSeriesFullyInside(const MyTemperatureSeries& s) const;
    MyTemperatureSeries* manageRightPartSeriesFullyInside(const MyTemperatureSeries& s) const;
    void manageSeriesPartiallyOnLeft(MyTemperatureSeries* s) const;
    void manageSeriesPartiallyOnRight(MyTemperatureSeries* s) const;

private:
    const MyTemperatureSeries* m_lastInserted;
    MyTemperatureProfileModel& m_model;
};
