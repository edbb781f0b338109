#include "gui/charts/mytemperaturezerosfiller.h"

#include "core/tempprofiles/mytemperaturemath.h"
#include "gui/charts/mytemperatureprofilemodel.h"
#include "gui/charts/mytemperatureseries.h"

namespace MyTemperatureZerosFillerLocal {

// A zero-width range at one day boundary, standing for the range before the
// day or after it.
void makeBoundary(MyTemperatureSeries& boundary, double hour)
{
    boundary.makeRect(QRectF(hour, 0, 0, MyTemperatureMath::MinDegree), false, true);
}

} // namespace MyTemperatureZerosFillerLocal

MyTemperatureZerosFiller::MyTemperatureZerosFiller(MyTemperatureProfileModel& model)
    : m_model(model)
{
}

void MyTemperatureZerosFiller::operator()(MyTemperatureSeries* lastInserted)
{
    const int i = m_model.getSeries().indexOf(lastInserted);
    if (i < 0)
        return;
    const int last = m_model.size() - 1;
    if (i == 0) {
        if (lastInserted->getMinX() > MyTemperatureMath::MinHour) {
            MyTemperatureSeries boundary(m_model.getChart());
            MyTemperatureZerosFillerLocal::makeBoundary(boundary, MyTemperatureMath::MinHour);
            m_model.addSeries(makeZeroSeries(&boundary, lastInserted), false);
        }
    } else {
        const MyTemperatureSeries* previous = m_model[uint(i - 1)];
        if (lastInserted->getMinX() > previous->getMaxX())
            m_model.addSeries(makeZeroSeries(previous, lastInserted), false);
    }
    // A nested merge may have taken the new range out of the list by now; the
    // model keeps it readable until the outermost edit returns.
    if (i == last && lastInserted->getMaxX() < MyTemperatureMath::MaxHour) {
        MyTemperatureSeries boundary(m_model.getChart());
        MyTemperatureZerosFillerLocal::makeBoundary(boundary, MyTemperatureMath::MaxHour);
        m_model.addSeries(makeZeroSeries(lastInserted, &boundary), false);
    }
    m_model.sortTable();
}

MyTemperatureSeries* MyTemperatureZerosFiller::makeZeroSeries(const MyTemperatureSeries* before,
                                                             const MyTemperatureSeries* after) const
{
    auto* zero = new MyTemperatureSeries(m_model.getChart());
    // A stored profile's edges stay where they are: snapped to the cursor
    // grid, an edge off it would leave a 0 °C sliver beside its range.
    const bool snap = !m_model.isImporting();
    zero->makeRect(QRectF(before->getMaxX(), 0, after->getMinX() - before->getMaxX(), MyTemperatureMath::MinDegree),
                   false, snap);
    if (!snap)
        zero->setEnd(after->getMinX());
    return zero;
}
