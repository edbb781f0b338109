/*
 * Makes room for a newly inserted range by removing, splitting or shortening the ranges it
 * overlaps. The splitter walks the model, and the resizer compares one range at a time with the
 * inserted one, which itself is left as it is. Shortening works on the range in place; a split
 * replaces it by new ranges and so changes the model during the walk. The inserted range must stay
 * alive throughout, because its edges are read again for each comparison.
 */
#include "gui/charts/mytemperaturesplitter.h"

#include "core/tempprofiles/mytemperaturemath.h"
#include "gui/charts/mytemperatureprofilemodel.h"
#include "gui/charts/mytemperatureseries.h"

namespace MyTemperatureSplitterLocal {

// Chart times of one minute may differ by a rounding step (x + width against
// the next start); a part narrower than this is such a step, not a range.
constexpr double MinPartWidth = 1e-6;

} // namespace MyTemperatureSplitterLocal

MyTemperatureSplitter::MyTemperatureSplitter(MyTemperatureProfileModel& model)
    : m_model(model)
{
}

void MyTemperatureSplitter::operator()(MyTemperatureSeries* lastInserted)
{
    MyTemperatureResizer resizer(lastInserted, m_model);
    int i = 0;
    // The size is read anew each round, as removals and splits change it. After a split the index
    // still moves on: a range lying inside one other overlaps no third, provided the ranges did
    // not overlap before.
    while (m_model.size() > 1 && i < m_model.size()) {
        // After a removal the next range has moved to i.
        if (resizer.setRect(uint(i)) != MyTemperatureResizer::Removed)
            ++i;
    }
}

MyTemperatureResizer::MyTemperatureResizer(const MyTemperatureSeries* lastInserted, MyTemperatureProfileModel& model)
    : m_lastInserted(lastInserted)
    , m_model(model)
{
}

bool MyTemperatureResizer::isLastInsertedSeriesFullyInside(const MyTemperatureSeries* s) const
{
    // The inserted range goes first and s second, here and in the tests below. Exchanging them
    // would turn "inside" into "passing through".
    return MyTemperatureMath::isFullyInside(m_lastInserted->getMinX(), m_lastInserted->getMaxX(), s->getMinX(),
                                            s->getMaxX());
}

bool MyTemperatureResizer::isLastInsertedSeriesPassingFullyThrough(const MyTemperatureSeries* s) const
{
    return MyTemperatureMath::isPassingFullyThrough(m_lastInserted->getMinX(), m_lastInserted->getMaxX(),
                                                    s->getMinX(), s->getMaxX());
}

bool MyTemperatureResizer::isLastInsertedSeriesPartiallyInside(const MyTemperatureSeries* s) const
{
    return MyTemperatureMath::isPartiallyInside(m_lastInserted->getMinX(), m_lastInserted->getMaxX(), s->getMinX(),
                                                s->getMaxX());
}

bool MyTemperatureResizer::isLastInsertedSeriesPartiallyOnLeft(const MyTemperatureSeries* s) const
{
    return MyTemperatureMath::isPartiallyOnLeft(m_lastInserted->getMinX(), m_lastInserted->getMaxX(), s->getMinX(),
                                                s->getMaxX());
}

bool MyTemperatureResizer::isLastInsertedSeriesPartiallyOnRight(const MyTemperatureSeries* s) const
{
    return MyTemperatureMath::isPartiallyOnRight(m_lastInserted->getMinX(), m_lastInserted->getMaxX(), s->getMinX(),
                                                 s->getMaxX());
}

bool MyTemperatureResizer::checkLastInsertedSeries(const MyTemperatureSeries* s) const
{
    return s == m_lastInserted;
}

int MyTemperatureResizer::setRect(const uint& i)
{
    // The inserted range is recognised by its address, so another range with the same hours is
    // still treated as an overlap.
    MyTemperatureSeries* s = m_model[i];
    if (checkLastInsertedSeries(s))
        return NoOverlap;
    // The two full cases come before the partial ones, since they replace or remove the range
    // instead of moving an edge. With 8 to 12 inserted, 6 to 18 is split, 9 to 11 is removed, 10
    // to 16 becomes 12 to 16, and 6 to 10 becomes 6 to 8.
    if (isLastInsertedSeriesFullyInside(s)) {
        manageSeriesFullyInside(i);
        return SplitAround;
    }
    if (isLastInsertedSeriesPassingFullyThrough(s)) {
        m_model.removeSeriesAt(i);
        return Removed;
    }
    if (!isLastInsertedSeriesPartiallyInside(s))
        return NoOverlap;
    if (isLastInsertedSeriesPartiallyOnLeft(s)) {
        manageSeriesPartiallyOnLeft(s);
        return CutAtStart;
    }
    if (isLastInsertedSeriesPartiallyOnRight(s)) {
        manageSeriesPartiallyOnRight(s);
        return CutAtEnd;
    }
    return NoOverlap;
}

void MyTemperatureResizer::manageSeriesFullyInside(const uint& i)
{
    // The copy outlives the removal; the model destroys the removed range later.
    const MyTemperatureSeries tmp(*m_model[i]);
    // The index i stands for this range only up to here, so both parts are made from the copy.
    m_model.removeSeriesAt(i);
    // Inserting 8 to 12 into 6 to 18 gives the parts 6 to 8 and 12 to 18. A part that is not added
    // to the model has no other holder and is deleted here. One minute is about 0.0167 hours, far
    // above the limit, so no real slot is lost.
    for (MyTemperatureSeries* part : {manageLeftPartSeriesFullyInside(tmp), manageRightPartSeriesFullyInside(tmp)}) {
        // A sliver would be exported as a second slot at the same minute.
        if (part->getMaxX() - part->getMinX() > MyTemperatureSplitterLocal::MinPartWidth)
            m_model.addSeries(part, true);
        else
            delete part;
    }
}

MyTemperatureSeries* MyTemperatureResizer::manageLeftPartSeriesFullyInside(const MyTemperatureSeries& s) const
{
    // Copying snaps the corners, so the cut edge is set afterwards from the inserted range's exact
    // start and the two meet without a gap.
    auto* left = new MyTemperatureSeries(s);
    const double start = m_lastInserted->getMinX();
    left->setLowerRightPoint(start, s.getMinY());
    left->setUpperRightPoint(start, s.getMaxY());
    return left;
}

MyTemperatureSeries* MyTemperatureResizer::manageRightPartSeriesFullyInside(const MyTemperatureSeries& s) const
{
    auto* right = new MyTemperatureSeries(s);
    // The same cut mirrored: the left edge goes to the inserted range's end, while the right edge
    // stays that of the copy.
    const double end = m_lastInserted->getMaxX();
    right->setLowerLeftPoint(end, s.getMinY());
    right->setUpperLeftPoint(end, s.getMaxY());
    return right;
}

void MyTemperatureResizer::manageSeriesPartiallyOnLeft(MyTemperatureSeries* s) const
{
    // The range keeps its object and colour, unlike the parts of a split. Both left corners move
    // together, so the edge stays upright and the getters agree.
    const double end = m_lastInserted->getUpperRightPoint().x();
    s->setLowerLeftPoint(end, s->getMinY());
    s->setUpperLeftPoint(end, s->getMaxY());
}

void MyTemperatureResizer::manageSeriesPartiallyOnRight(MyTemperatureSeries* s) const
{
    // Only the end moves, back to the inserted range's start; the set point and the start stay.
    const double start = m_lastInserted->getUpperLeftPoint().x();
    s->setLowerRightPoint(start, s->getMinY());
    s->setUpperRightPoint(start, s->getMaxY());
}
