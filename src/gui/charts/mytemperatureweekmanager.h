#pragma once

#include <QCoreApplication>
#include <QStringList>

class MyTemperatureProfileModel;

// Thrown by the week manager when a heating range lies above a cooling range
// at the same time of day.
enum MyTemperatureWeekManagerException : int {
    OverlappingHeatingAndCooling = 0,
};

// Questions about a sensor's week of day models (Monday to Sunday, then
// Comfort): whether heating and cooling overlap, and the names of the slots.
class MyTemperatureWeekManager
{
    Q_DECLARE_TR_FUNCTIONS(MyTemperatureWeekManager)

public:
    static constexpr int DayCount = 8;

    bool isThisDayCheckable(MyTemperatureProfileModel& model) const;
    // Throws MyTemperatureWeekManagerException at the first heating range whose
    // set point is above a cooling range's over a stretch of the day.
    void checkOverlappingForThisDay(MyTemperatureProfileModel& model) const;
    // models: the eight day models in slot order; stops at the first overlap.
    void checkOverlappingProfiles(MyTemperatureProfileModel** models) const;
    // The slot checkOverlappingProfiles stops at; -1 when no day overlaps.
    int findFirstOverlappingDay(MyTemperatureProfileModel** models) const;
    // The long day names of the default locale, Monday first, then "Comfort".
    QStringList makeListOfTheWeek() const;
};
