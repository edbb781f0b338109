/*
 * Walks a model's ranges from left to right and joins neighbours with the same formatted set
 * point. After a join the index stays, since the next range has moved into that place: 20, 20, 20
 * is joined twice at i = 1 and leaves one range.
 */
#include "gui/charts/mytemperaturemerger.h"

#include "gui/charts/mytemperatureprofilemodel.h"
#include "gui/charts/mytemperatureseries.h"

MyTemperatureMerger::MyTemperatureMerger(MyTemperatureProfileModel& model)
    : m_model(model)
{
}

void MyTemperatureMerger::operator()()
{
    int i = 1;
    while (i < m_model.size()) {
        if (isMergeable(uint(i)))
            merge(uint(i));
        else
            ++i;
    }
}

// i must be at least 1 and below the model's size, because range i - 1 is read as well.
bool MyTemperatureMerger::isMergeable(const uint& i) const
{
    return MyTemperatureSeries::formatDegree(m_model[i - 1]->getMaxY())
        == MyTemperatureSeries::formatDegree(m_model[i]->getMaxY());
}

void MyTemperatureMerger::merge(const uint& i) const
{
    MyTemperatureSeries* previous = m_model[i - 1];
    const MyTemperatureSeries* current = m_model[i];
    const QPointF lowerRight = current->getLowerRightPoint();
    const QPointF upperRight = current->getUpperRightPoint();
    previous->setLowerRightPoint(lowerRight.x(), lowerRight.y());
    previous->setUpperRightPoint(upperRight.x(), upperRight.y());
    m_model.removeSeriesAt(i);
}
