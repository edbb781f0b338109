/*
 * Looks for heating and cooling ranges that contradict each other, day by day. The check of one
 * day reports a conflict by throwing; findFirstOverlappingDay catches that and turns it into a
 * slot number, and checkOverlappingProfiles turns the number back into an exception for the whole
 * week.
 */
#include "gui/charts/mytemperatureweekmanager.h"

#include "gui/charts/mytemperaturecolorseries.h"
#include "gui/charts/mytemperatureprofilemodel.h"
#include "gui/charts/mytemperaturesplitter.h"

#include <QLocale>

namespace MyTemperatureWeekManagerLocal {

bool isHeating(const MyTemperatureSeries* range)
{
    return dynamic_cast<const MyTemperatureColorSeries<MyTemperatureSensorFrame::FrameTypeHeating>*>(range);
}

bool isCooling(const MyTemperatureSeries* range)
{
    return dynamic_cast<const MyTemperatureColorSeries<MyTemperatureSensorFrame::FrameTypeCooling>*>(range);
}

} // namespace MyTemperatureWeekManagerLocal

bool MyTemperatureWeekManager::isThisDayCheckable(MyTemperatureProfileModel& model) const
{
    return !model.isEmpty();
}

void MyTemperatureWeekManager::checkOverlappingForThisDay(MyTemperatureProfileModel& model) const
{
    using namespace MyTemperatureWeekManagerLocal;
    const QList<MyTemperatureSeries*>& ranges = model.getSeries();
    // Both orders of a pair are visited. With heating at 0 and cooling at 1, the passes (0,1) and
    // (1,0) assign the same roles and reach the same test.
    for (int i = 0; i < ranges.size(); ++i) {
        for (int j = 0; j < ranges.size(); ++j) {
            if (j == i)
                continue;
            const MyTemperatureSeries* heating = nullptr;
            const MyTemperatureSeries* cooling = nullptr;
            if (isHeating(ranges.at(i))) {
                if (!isCooling(ranges.at(j)))
                    continue;
                heating = ranges.at(i);
                cooling = ranges.at(j);
            } else {
                if (isCooling(ranges.at(j)))
                    continue;
                heating = ranges.at(j);
                cooling = ranges.at(i);
            }
            // A heating range's set point is its top, a cooling range's its bottom.
            if (!(heating->getMaxY() > cooling->getMinY()))
                continue;
            // The comparison above is strict, so heating to 21 and cooling to 21 is no conflict,
            // while 21.5 against 21 goes on to the time test. The resizer is only asked how the
            // two lie in time; setRect, which would reshape ranges, is not called.
            const MyTemperatureResizer resizer(heating, model);
            if (resizer.isLastInsertedSeriesFullyInside(cooling)
                || resizer.isLastInsertedSeriesPassingFullyThrough(cooling)
                || resizer.isLastInsertedSeriesPartiallyOnLeft(cooling)
                || resizer.isLastInsertedSeriesPartiallyOnRight(cooling))
                throw OverlappingHeatingAndCooling;
        }
    }
}

void MyTemperatureWeekManager::checkOverlappingProfiles(MyTemperatureProfileModel** models) const
{
    // Slot 0 is a valid hit, so the test is for >= 0.
    if (findFirstOverlappingDay(models) >= 0)
        throw OverlappingHeatingAndCooling;
}

// models must hold DayCount entries; null entries and empty days are skipped. Later days are not
// examined after a hit, so 2 means that slots 0 and 1 gave no conflict.
int MyTemperatureWeekManager::findFirstOverlappingDay(MyTemperatureProfileModel** models) const
{
    for (int day = 0; day < DayCount; ++day) {
        MyTemperatureProfileModel* model = models[day];
        if (!model || !isThisDayCheckable(*model))
            continue;
        try {
            checkOverlappingForThisDay(*model);
        } catch (const MyTemperatureWeekManagerException&) {
            return day;
        }
    }
    return -1;
}

QStringList MyTemperatureWeekManager::makeListOfTheWeek() const
{
    const QLocale locale;
    QStringList names;
    // QLocale counts days from 1 for Monday, so day 1 lands at index 0. With the entry added after
    // the loop the list has eight names whose indices match the model slots.
    for (int day = 1; day <= 7; ++day)
        names.append(locale.dayName(day, QLocale::LongFormat));
    names.append(tr("Comfort"));
    return names;
}
