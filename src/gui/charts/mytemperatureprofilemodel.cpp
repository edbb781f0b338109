/*
 * Holds the ranges of a profile chart behind a table model and keeps list, rows and chart in step
 * through edits. An added range is appended, sorted, split, zero filled and merged, in that order,
 * and is then selected and announced if it is still there. A removed range leaves list and chart
 * at once, but its object is destroyed only when the outermost EditScope ends, since running steps
 * may still point to it. The preview is a last entry without a row. Heating and cooling ranges
 * skip the rules and enter through append().
 */
#include "gui/charts/mytemperatureprofilemodel.h"

#include "core/tempprofiles/mytemperaturemath.h"
#include "gui/charts/mytemperaturechart.h"
#include "gui/charts/mytemperaturechartview.h"
#include "gui/charts/mytemperaturecolorseries.h"
#include "gui/charts/mytemperaturepreviewseries.h"
#include "gui/charts/mytemperatureseries.h"

#include <QColor>
#include <QScopedValueRollback>

#include <algorithm>
#include <memory>

namespace MyTemperatureProfileModelLocal {

// Number, start time and temperature, as data() and headerData() serve them.
constexpr int ColumnCount = 3;

// The chart time of a slot's begin, or of the day's end when the slot is
// missing or unreadable.
template <class TimeToChart>
double slotStart(const MyTempProfileItem& profile, int index, TimeToChart toChart)
{
    bool ok = false;
    const MyTempPlageItem slot = profile.getPlage(index, ok);
    return ok ? toChart(slot.getTimeBegin()) : MyTemperatureMath::MaxHour;
}

} // namespace MyTemperatureProfileModelLocal

// Scopes nest: removeSeriesAt() called within addSeries() raises the depth to 2, and only the
// return to 0 destroys the discarded ranges. As the destructor does the work, early returns are
// covered too.
MyTemperatureProfileModel::EditScope::EditScope(MyTemperatureProfileModel& model)
    : m_model(model)
{
    ++m_model.m_editDepth;
}

MyTemperatureProfileModel::EditScope::~EditScope()
{
    if (--m_model.m_editDepth == 0)
        m_model.destroyDiscarded();
}

// The helpers receive the model while it is still being built, so their constructors may keep the
// reference but must not use it.
MyTemperatureProfileModel::MyTemperatureProfileModel(QObject* parent)
    : QStandardItemModel(0, MyTemperatureProfileModelLocal::ColumnCount, parent)
    , m_sorter(*this)
    , m_splitter(*this)
    , m_zerosFiller(*this)
    , m_merger(*this)
{
}

MyTemperatureProfileModel::~MyTemperatureProfileModel()
{
    // The ranges still in the list belong to the chart.
    qDeleteAll(m_discarded);
}

QtCharts::QChart* MyTemperatureProfileModel::getChart() const
{
    return m_chartView ? m_chartView->chart() : nullptr;
}

// The signal goes out even for an unchanged id; refilling a profile sends it twice, first with -1
// and then with the new id.
void MyTemperatureProfileModel::setHeatingProfile(const int& id)
{
    m_heatingProfile = id;
    emit profileChanged();
}

void MyTemperatureProfileModel::setCoolingProfile(const int& id)
{
    m_coolingProfile = id;
    emit profileChanged();
}

// If more than one range contains the point, the first in list order wins.
int MyTemperatureProfileModel::getSeriesIdxAt(const QPointF& value) const
{
    for (int i = 0; i < m_series.size(); ++i) {
        if (m_series.at(i)->containsPoint(value))
            return i;
    }
    return -1;
}

bool MyTemperatureProfileModel::isSeriesAt(const QPointF& value) const
{
    return getSeriesIdxAt(value) >= 0;
}

// Only the time counts here, so a point above a range finds it too, unlike in getSeriesIdxAt().
int MyTemperatureProfileModel::getSeriesIdxCoveringThatX(const double& x) const
{
    const float narrowed = float(x);
    for (int i = 0; i < m_series.size(); ++i) {
        if (m_series.at(i)->containsX(narrowed))
            return i;
    }
    return -1;
}

double MyTemperatureProfileModel::getHighestTemperature() const
{
    double highest = MyTemperatureMath::MinDegree;
    for (const MyTemperatureSeries* range : m_series)
        highest = std::max(highest, range->getMaxY());
    return highest;
}

// The upper edge is compared here as well, because it is the set point of a profile range: 17 and
// 21 give 17. An empty list returns MaxDegree, just as getHighestTemperature() returns MinDegree.
double MyTemperatureProfileModel::getLowestTemperature() const
{
    double lowest = MyTemperatureMath::MaxDegree;
    for (const MyTemperatureSeries* range : m_series)
        lowest = std::min(lowest, range->getMaxY());
    return lowest;
}

// Looked up by pointer, so the index stays right after ranges were sorted, added or removed.
int MyTemperatureProfileModel::getIndexOfSelectedSeries() const
{
    return m_selected ? m_series.indexOf(m_selected) : -1;
}

void MyTemperatureProfileModel::append(MyTemperatureSeries* range)
{
    m_series.append(range);
    // The row stays without items. It only keeps the row count equal to the list, as data() reads
    // from m_series.
    appendRow(QList<QStandardItem*>());
    m_lastInserted = range;
    if (QtCharts::QChart* chart = getChart()) {
        // The chart takes ownership here. The axes come second, because Qt attaches an axis only
        // to a series that is already in a chart.
        chart->addSeries(range);
        range->attachToAxes();
    } else {
        // Without a chart to own it, the model does.
        range->setParent(this);
    }
}

// Takes over the range in any case: an invalid one is discarded, and a valid one may be merged
// away before the call returns. The caller must not count on the pointer afterwards.
void MyTemperatureProfileModel::addSeries(MyTemperatureSeries* range, const bool& withoutRules)
{
    if (!range)
        return;
    EditScope scope(*this);
    if (!range->isValid()) {
        discard(range);
        return;
    }
    append(range);
    // Sorting comes first because merge() compares neighbours in list order. split() and
    // fillWithZeros() both start from m_lastInserted, which append() has just set.
    sortTable();
    if (!withoutRules) {
        split();
        fillWithZeros();
        merge();
    }
    // If the new range was merged into its left neighbour it is no longer in the list, and it is
    // neither selected nor announced.
    const int i = m_series.indexOf(range);
    if (i >= 0) {
        select(i);
        emit seriesAdded(range);
    }
    emit layoutChanged();
}

void MyTemperatureProfileModel::removeSeriesAt(const uint& i)
{
    // The index is unsigned, so a converted -1 becomes a huge number and is refused here too.
    if (i >= uint(m_series.size()))
        return;
    EditScope scope(*this);
    MyTemperatureSeries* range = m_series.at(int(i));
    // removeSeries() gives the ownership back without deleting the range, which then lives on
    // until the outermost scope ends.
    if (QtCharts::QChart* chart = range->chart())
        chart->removeSeries(range);
    m_series.removeAt(int(i));
    // The preview is always last and has no row.
    if (range != m_preview)
        removeRows(int(i), 1, QModelIndex());
    discard(range);
    emit seriesRemoved();
    emit layoutChanged();
}

// Only the list changes. The rows have no content of their own, so they need no swap.
void MyTemperatureProfileModel::swap(const int& a, const int& b)
{
    m_series.swapItemsAt(a, b);
}

// The range is not taken out directly: it gets the set point of its left neighbour, and merge()
// then joins the two. Deleting 8 to 12 at 21 degrees behind 0 to 8 at 17 leaves 0 to 12 at 17.
void MyTemperatureProfileModel::mergeWithPreviousSeries(const uint& i)
{
    if (i >= uint(m_series.size()))
        return;
    EditScope scope(*this);
    MyTemperatureSeries* s = m_series.at(int(i));
    // The first range has no left neighbour, so it is stretched back to hour 0 and set to 0
    // degrees instead.
    if (i == 0) {
        s->setUpperLeftPoint(0, 0);
        s->setUpperRightPoint(s->getMaxX(), 0);
    } else {
        const QPointF previousEnd = m_series.at(int(i) - 1)->getUpperRightPoint();
        s->setUpperLeftPoint(previousEnd.x(), previousEnd.y());
        s->setUpperRightPoint(s->getUpperRightPoint().x(), previousEnd.y());
    }
    merge();
}

void MyTemperatureProfileModel::deleteSeries(const int& i)
{
    if (m_series.size() < 2)
        removeAllSeries();
    else if (i >= 0)
        mergeWithPreviousSeries(uint(i));
}

void MyTemperatureProfileModel::removeAllSeries()
{
    EditScope scope(*this);
    // Going from the end means the preview, if there is one, leaves first and the remaining ranges
    // keep their index.
    while (!m_series.isEmpty())
        removeSeriesAt(uint(m_series.size() - 1));
}

void MyTemperatureProfileModel::sortTable()
{
    m_sorter();
}

void MyTemperatureProfileModel::split()
{
    m_splitter(m_lastInserted);
}

void MyTemperatureProfileModel::fillWithZeros()
{
    m_zerosFiller(m_lastInserted);
}

void MyTemperatureProfileModel::merge()
{
    m_merger();
}

void MyTemperatureProfileModel::select(const int& i)
{
    if (i < 0 || i >= m_series.size())
        return;
    // unselect() resets m_selected, so the new pointer must be stored after it. With nothing
    // selected it gets -1 and returns.
    unselect(getIndexOfSelectedSeries());
    m_series.at(i)->select();
    m_selected = m_series.at(i);
    emit selectedSeries(i);
}

void MyTemperatureProfileModel::unselect(const int& i)
{
    if (i < 0 || i >= m_series.size())
        return;
    m_series.at(i)->unselect();
    m_selected = nullptr;
}

void MyTemperatureProfileModel::selectPreviousSeries()
{
    select(getIndexOfSelectedSeries() - 1);
}

// With nothing selected the index is -1, so this call selects range 0, while
// selectPreviousSeries() asks for -2 and is refused. At either end of the list the selection
// stays.
void MyTemperatureProfileModel::selectNextSeries()
{
    select(getIndexOfSelectedSeries() + 1);
}

void MyTemperatureProfileModel::startPreview(const int& px, const int& py)
{
    QtCharts::QChart* chart = getChart();
    if (!chart)
        return;
    EditScope scope(*this);
    // m_preview can track only one range, so one left from an earlier press is removed before the
    // pointer is replaced.
    if (m_preview)
        abortPreview();
    m_preview = new MyTemperaturePreviewSeries(chart);
    m_preview->makeRect(QRectF(px, py, 0, 0), true, true);
    // The preview enters the list directly and not through append(), so it gets no row and
    // m_lastInserted stays unchanged.
    m_series.append(m_preview);
    chart->addSeries(m_preview);
    m_preview->attachToAxes();
    emit layoutChanged();
}

void MyTemperatureProfileModel::movePreview(const int& px, const int& py)
{
    if (m_preview)
        m_preview->move(px, py);
}

void MyTemperatureProfileModel::endPreview(const int& px, const int& py)
{
    if (!m_preview)
        return;
    EditScope scope(*this);
    m_preview->move(px, py);
    const int i = m_series.indexOf(m_preview);
    if (i >= 0) {
        // The preview leaves the list first, so that sorting and merging do not see it. The scope
        // keeps its object alive, which the copy on the next line depends on.
        removeSeriesAt(uint(i));
        addSeries(new MyTemperatureSeries(*m_preview), false);
    }
    m_preview = nullptr;
}

void MyTemperatureProfileModel::abortPreview()
{
    EditScope scope(*this);
    const int i = m_series.indexOf(m_preview);
    if (m_preview && i >= 0)
        removeSeriesAt(uint(i));
    m_preview = nullptr;
}

// A range is stored as its begin and set point only; its end is implied by the next begin. Ranges
// 0 to 8 at 17 and 8 to 24 at 21 become two slots, 0:00 with 17 and 8:00 with 21.
QList<MyTempPlageItem> MyTemperatureProfileModel::convertToObxFormat() const
{
    QList<MyTempPlageItem> plages;
    plages.reserve(m_series.size());
    for (const MyTemperatureSeries* range : m_series) {
        MyTempPlageItem slot;
        slot.setTimeBegin(range->getTime());
        slot.setTemperature(range->getMaxY());
        plages.append(slot);
    }
    return plages;
}

void MyTemperatureProfileModel::importFromObx(QExplicitlySharedDataPointer<MyTempProfileItem> profile)
{
    EditScope scope(*this);
    removeAllSeries();
    if (!profile)
        return;
    // The flag is set only while the slots are loaded; the rollback restores its former value on
    // leaving the method.
    const QScopedValueRollback<bool> importing(m_importing, true);
    const int count = profile->getPlageCount();
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        const MyTempPlageItem slot = profile->getPlage(i, ok);
        if (!ok)
            continue;
        const double t = slot.getTemperature();
        const double x0 = MyTemperatureMath::formatQTimeToChartTime(slot.getTimeBegin());
        // A slot ends where the next one begins: with begins at 6:00 and 8:00 the first ends at 8.
        // The last slot asks for an index past the end and gets MaxHour.
        const double x1
            = MyTemperatureProfileModelLocal::slotStart(*profile, i + 1, &MyTemperatureMath::formatQTimeToChartTime);
        auto* range = new MyTemperatureSeries(getChart());
        // Temperatures grow upwards, so the rectangle starts at the set point and its negative
        // height takes it down to MinDegree.
        range->makeRect(QRectF(x0, t, x1 - x0, MyTemperatureMath::MinDegree - t), false, false);
        range->setEnd(x1);
        // The rules apply to loaded slots too, so neighbours with equal temperatures become one
        // range.
        addSeries(range, false);
    }
}

void MyTemperatureProfileModel::addHeatingSeries(
    MyTemperatureColorSeries<MyTemperatureSensorFrame::FrameTypeHeating>* range)
{
    appendWithoutAnimation(range);
}

void MyTemperatureProfileModel::addCoolingSeries(
    MyTemperatureColorSeries<MyTemperatureSensorFrame::FrameTypeCooling>* range)
{
    appendWithoutAnimation(range);
}

// The range is added as it is, without sorting, rules, selection or seriesAdded. Afterwards the
// chart has SeriesAnimations set, whatever it had before.
void MyTemperatureProfileModel::appendWithoutAnimation(MyTemperatureSeries* range)
{
    QtCharts::QChart* chart = getChart();
    if (chart)
        chart->setAnimationOptions(QtCharts::QChart::NoAnimation);
    append(range);
    if (chart)
        chart->setAnimationOptions(QtCharts::QChart::SeriesAnimations);
}

template <MyTemperatureSensorFrame::FrameType Type>
void MyTemperatureProfileModel::removeColorSeries()
{
    EditScope scope(*this);
    int i = 0;
    // After a removal the index stays, because the next range has moved into its place. Ranges of
    // the other type are passed over.
    while (i < m_series.size()) {
        if (dynamic_cast<MyTemperatureColorSeries<Type>*>(m_series.at(i)))
            removeSeriesAt(uint(i));
        else
            ++i;
    }
}

void MyTemperatureProfileModel::removeHeatingSeries()
{
    setHeatingProfile(-1);
    removeColorSeries<MyTemperatureSensorFrame::FrameTypeHeating>();
}

void MyTemperatureProfileModel::removeCoolingSeries()
{
    setCoolingProfile(-1);
    removeColorSeries<MyTemperatureSensorFrame::FrameTypeCooling>();
}

// Replaces the ranges of one type and leaves those of the other in place. A null profile only
// clears: the loop has nothing to do and the id becomes -1.
template <MyTemperatureSensorFrame::FrameType Type>
void MyTemperatureProfileModel::fillModelWithColorSeries(
    MyTemperatureProfileModel& model, const QExplicitlySharedDataPointer<const MyTempProfileItem>& profile)
{
    constexpr bool heating = Type == MyTemperatureSensorFrame::FrameTypeHeating;
    if constexpr (heating)
        model.removeHeatingSeries();
    else
        model.removeCoolingSeries();
    const int count = profile ? profile->getPlageCount() : 0;
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        const MyTempPlageItem slot = profile->getPlage(i, ok);
        if (!ok)
            continue;
        auto* range = new MyTemperatureColorSeries<Type>(model.getChart());
        range->setColor(heating ? QColor(255, 0, 0) : QColor(0, 0, 255));
        const double t = slot.getTemperature();
        const double x0 = MyTemperatureMath::formatQTimeToReal(slot.getTimeBegin());
        const double x1
            = MyTemperatureProfileModelLocal::slotStart(*profile, i + 1, &MyTemperatureMath::formatQTimeToReal);
        if constexpr (heating) {
            range->makeRect(QRectF(x0, t, x1 - x0, MyTemperatureMath::MinDegree - t), false, false);
            model.addHeatingSeries(range);
        } else {
            // A cooling range hangs from MaxDegree down to its set point: with a maximum of 100
            // and t = 25 the height is -75, which puts the lower edge at 25.
            range->makeRect(QRectF(x0, MyTemperatureMath::MaxDegree, x1 - x0, t - MyTemperatureMath::MaxDegree), false,
                            false);
            model.addCoolingSeries(range);
        }
    }
    const int id = profile ? profile->getId() : -1;
    if constexpr (heating)
        model.setHeatingProfile(id);
    else
        model.setCoolingProfile(id);
    // The axis is fitted last, because the view's search for extremes finds nothing while the
    // profile id is still -1.
    if (MyTemperatureChartView* view = model.getChartView())
        view->resizeAxesFollowingHeatingAndCoolingProfile();
}

void MyTemperatureProfileModel::fillModelWithHeatingSeries(MyTemperatureProfileModel& model,
                                                           QExplicitlySharedDataPointer<const MyTempProfileItem> profile)
{
    fillModelWithColorSeries<MyTemperatureSensorFrame::FrameTypeHeating>(model, profile);
}

void MyTemperatureProfileModel::fillModelWithCoolingSeries(MyTemperatureProfileModel& model,
                                                           QExplicitlySharedDataPointer<const MyTempProfileItem> profile)
{
    fillModelWithColorSeries<MyTemperatureSensorFrame::FrameTypeCooling>(model, profile);
}

void MyTemperatureProfileModel::discard(MyTemperatureSeries* range)
{
    // A range listed twice would be deleted twice by the destructor, hence the test.
    if (!m_discarded.contains(range))
        m_discarded.append(range);
}

void MyTemperatureProfileModel::destroyDiscarded()
{
    QList<MyTemperatureSeries*> doomed;
    // The list is emptied before the loop, so a range discarded while it runs lands in a fresh
    // list and does not disturb the iteration.
    doomed.swap(m_discarded);
    for (MyTemperatureSeries* range : doomed) {
        // A range put back into the list in the meantime stays.
        if (m_series.contains(range))
            continue;
        // The members that may still point to the range are reset before it goes, so later calls
        // find null and not a dead object.
        if (range == m_lastInserted)
            m_lastInserted = nullptr;
        if (range == m_selected)
            m_selected = nullptr;
        if (range == m_preview)
            m_preview = nullptr;
        // The chart may still have an animation of the range queued (it starts
        // from the event loop); the range goes only after what is queued ran.
        range->setParent(this);
        range->deleteLater();
    }
}

QVariant MyTemperatureProfileModel::data(const QModelIndex& index, int role) const
{
    // removeSeriesAt() shortens m_series before it removes the row, so a view may ask for a row
    // the list no longer has; it gets an empty value.
    if (!index.isValid() || index.row() >= m_series.size()
        || index.column() >= MyTemperatureProfileModelLocal::ColumnCount)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: {
        const QPointF upperLeft = m_series.at(index.row())->getUpperLeftPoint();
        if (index.column() == 0)
            return index.row() + 1;
        if (index.column() == 1)
            return MyTemperatureSeries::formatTime(upperLeft.x());
        return MyTemperatureSeries::formatDegreeWithSuffix(upperLeft.y());
    }
    case Qt::TextAlignmentRole:
        return uint(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return QColor(Qt::white);
    default:
        return QVariant();
    }
}

QVariant MyTemperatureProfileModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers stay empty, as the row number is a column of its own.
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role != Qt::DisplayRole)
        return QVariant();
    if (section == 0)
        return QStringLiteral("#");
    if (section == 1)
        return tr("Start time");
    if (section == 2)
        return QStringLiteral("°C");
    return QVariant();
}
