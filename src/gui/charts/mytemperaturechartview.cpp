/*
 * Connects the mouse, the keys and the context menu of a profile chart to its model and scales the
 * temperature axis. Left press, move and release drive the model's preview in pixels, while the
 * menu works in chart values. The model is optional, so the input handlers test m_model first.
 * Axis ranges are either fixed or computed by MyTemperatureMath, and resizeAxisY() applies both
 * kinds.
 */
#include "gui/charts/mytemperaturechartview.h"

#include "core/tempprofiles/mytemperaturemath.h"
#include "gui/charts/mytemperatureaxisy.h"
#include "gui/charts/mytemperaturechart.h"
#include "gui/charts/mytemperaturechartmenu.h"
#include "gui/charts/mytemperaturecolorseries.h"
#include "gui/charts/mytemperatureprofilemodel.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

namespace MyTemperatureChartViewLocal {

using Heating = MyTemperatureColorSeries<MyTemperatureSensorFrame::FrameTypeHeating>;
using Cooling = MyTemperatureColorSeries<MyTemperatureSensorFrame::FrameTypeCooling>;

} // namespace MyTemperatureChartViewLocal

// m_tooltip is both a member and a child widget. As a member it is destroyed before the QWidget
// base and leaves the parent's child list by itself, so the base does not delete it again.
MyTemperatureChartView::MyTemperatureChartView(QWidget* parent)
    : QtCharts::QChartView(parent)
    , m_tooltip(this)
{
    m_menu = new MyTemperatureChartMenu(this);
    m_tooltip.hide();
    prepareChart();
    connectSlots();
    setOptions();
    // Mouse tracking asks for move events without a pressed button too, which the tooltip needs to
    // follow the pointer.
    setAttribute(Qt::WA_MouseTracking);
    setCursor(Qt::CrossCursor);
    // With this policy Qt emits customContextMenuRequested, the signal connectSlots() listens to,
    // instead of calling contextMenuEvent().
    setContextMenuPolicy(Qt::CustomContextMenu);
}

MyTemperatureChartView::~MyTemperatureChartView()
{
    delete m_menu;
}

void MyTemperatureChartView::prepareChart()
{
    // The view hands back the chart it made for itself without deleting it.
    QtCharts::QChart* own = chart();
    setChart(new MyTemperatureChart(this));
    delete own;
}

void MyTemperatureChartView::connectSlots()
{
    connect(this, &QWidget::customContextMenuRequested, this, &MyTemperatureChartView::cb_context_menu_requested);
}

void MyTemperatureChartView::setOptions()
{
    setRenderHint(QPainter::Antialiasing);
    setDragMode(QGraphicsView::RubberBandDrag);
}

MyTemperatureChart* MyTemperatureChartView::getTemperatureChart() const
{
    // Null when the view holds a chart of another type; the callers here test for that.
    return qobject_cast<MyTemperatureChart*>(chart());
}

// The view keeps a plain pointer, so a model must stay alive until it is replaced here. The old
// model's connections are cut first, and only ranges announced by seriesAdded from now on get
// their double click connected.
void MyTemperatureChartView::setModel(MyTemperatureProfileModel* model)
{
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model)
        connect(m_model, &MyTemperatureProfileModel::seriesAdded, this, &MyTemperatureChartView::cb_model_series_added);
}

void MyTemperatureChartView::setAxisScale(const MyTemperatureAxisScale& scale)
{
    m_axisScale = scale;
    // Tick counts include both ends: 7 ticks over 0 to 30 stand 5 degrees apart, and 6 over -20 to
    // 80 stand 20 apart. AxisScaleAuto and unknown values end in autoResizeAxes(), which reads the
    // ranges as they are at this moment.
    switch (scale) {
    case AxisScale0To30:
        resizeAxisY(0, 30, 7, 4);
        break;
    case AxisScaleMinus20To80:
        resizeAxisY(-20, 80, 6, 5);
        break;
    case AxisScale0To100:
        resizeAxisY(0, 100, 6, 5);
        break;
    default:
        autoResizeAxes();
        break;
    }
}

void MyTemperatureChartView::changeResolutionTemperature(const int& degrees)
{
    m_temperatureResolution = degrees;
}

void MyTemperatureChartView::changeResolutionHour(const int& minutes)
{
    m_hourResolution = minutes;
}

int MyTemperatureChartView::roundAxisValue(const int& step, const int& value)
{
    return MyTemperatureMath::roundAxisValue(step, value);
}

int MyTemperatureChartView::computeMinY(const double& v)
{
    return MyTemperatureMath::computeMinY(v);
}

int MyTemperatureChartView::computeMaxY(const double& v)
{
    return MyTemperatureMath::computeMaxY(v);
}

void MyTemperatureChartView::resizeAxisY(const double& min, const double& max, const int& tickCount,
                                         const int& minorTickCount)
{
    MyTemperatureChart* temperatureChart = getTemperatureChart();
    MyTemperatureAxisY* axis = temperatureChart ? temperatureChart->getTemperatureAxisY() : nullptr;
    if (!axis)
        return;
    axis->setMin(min);
    axis->setMax(max);
    axis->setTickCount(tickCount);
    axis->setMinorTickCount(minorTickCount);
}

void MyTemperatureChartView::resizeAxisYForEmptyChart()
{
    resizeAxisY(0, 30, 7, 4);
}

// With no model the lowest value is MaxDegree and the highest MinDegree, the same inverted pair an
// empty model returns from its two searches, so both cases take one path.
void MyTemperatureChartView::autoResizeAxes()
{
    // Without a model the profile is empty.
    const MyTemperatureMath::AxisRange range
        = MyTemperatureMath::autoResizeRange(m_model ? m_model->getLowestTemperature() : MyTemperatureMath::MaxDegree,
                                             m_model ? m_model->getHighestTemperature() : MyTemperatureMath::MinDegree);
    resizeAxisY(range.min, range.max, range.tickCount, range.minorTickCount);
}

// Heating callers compare the upper edge and cooling callers the lower one, as that is where each
// type has its set point. Heating set points 19, 21 and 21 with greater set give the second range,
// since an equal value does not replace it.
template <class Range>
MyTemperatureSeries* MyTemperatureChartView::findExtreme(int profileId, bool greater, bool useMinY) const
{
    if (profileId == -1 || !m_model || m_model->isEmpty())
        return nullptr;
    MyTemperatureSeries* found = nullptr;
    double best = 0;
    for (MyTemperatureSeries* range : m_model->getSeries()) {
        // Heating and cooling ranges share one list. A class template cannot carry Q_OBJECT, so
        // dynamic_cast has to tell them apart, not qobject_cast.
        if (!dynamic_cast<Range*>(range))
            continue;
        const double value = useMinY ? range->getMinY() : range->getMaxY();
        // best means nothing until found is set; testing found first lets the first matching range
        // in even when its value is below 0.
        if (!found || (greater ? value > best : value < best)) {
            found = range;
            best = value;
        }
    }
    return found;
}

MyTemperatureSeries* MyTemperatureChartView::getHeatingSeriesWithMaxY() const
{
    return findExtreme<MyTemperatureChartViewLocal::Heating>(m_model ? m_model->getHeatingProfile() : -1, true, false);
}

MyTemperatureSeries* MyTemperatureChartView::getHeatingSeriesWithMinY() const
{
    return findExtreme<MyTemperatureChartViewLocal::Heating>(m_model ? m_model->getHeatingProfile() : -1, false, false);
}

MyTemperatureSeries* MyTemperatureChartView::getCoolingSeriesWithMinY() const
{
    return findExtreme<MyTemperatureChartViewLocal::Cooling>(m_model ? m_model->getCoolingProfile() : -1, false, true);
}

MyTemperatureSeries* MyTemperatureChartView::getCoolingSeriesWithMaxY() const
{
    return findExtreme<MyTemperatureChartViewLocal::Cooling>(m_model ? m_model->getCoolingProfile() : -1, true, true);
}

void MyTemperatureChartView::resizeAxesFollowingHeatingAndCoolingProfile()
{
    const MyTemperatureSeries* hMax = getHeatingSeriesWithMaxY();
    const MyTemperatureSeries* hMin = getHeatingSeriesWithMinY();
    const MyTemperatureSeries* cMin = getCoolingSeriesWithMinY();
    const MyTemperatureSeries* cMax = getCoolingSeriesWithMaxY();
    // Heating at 17 and 21 with cooling at 25 gives heatingMin 17, heatingMax 21 and 25 for both
    // cooling values. A profile without ranges leaves its flag false and its values at their
    // defaults.
    MyTemperatureMath::DaySetPoints points;
    points.hasHeating = hMax != nullptr;
    points.hasCooling = cMin != nullptr || cMax != nullptr;
    if (hMax)
        points.heatingMax = hMax->getMaxY();
    if (hMin)
        points.heatingMin = hMin->getMaxY();
    if (cMin)
        points.coolingMin = cMin->getMinY();
    if (cMax)
        points.coolingMax = cMax->getMinY();
    const MyTemperatureMath::AxisRange range = MyTemperatureMath::dayChartRange(points);
    resizeAxisY(range.min, range.max, range.tickCount, range.minorTickCount);
}

void MyTemperatureChartView::selectSeries(const int& index)
{
    if (m_model)
        m_model->select(index);
}

void MyTemperatureChartView::mousePressEvent(QMouseEvent* event)
{
    // Only the left button draws: a right press opens the context menu, which
    // would have to drop the preview again at once.
    if (m_model && event->button() == Qt::LeftButton)
        m_model->startPreview(qRound(event->localPos().x()), qRound(event->localPos().y()));
}

void MyTemperatureChartView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_model && event->button() == Qt::LeftButton)
        m_model->endPreview(qRound(event->localPos().x()), qRound(event->localPos().y()));
}

void MyTemperatureChartView::mouseMoveEvent(QMouseEvent* event)
{
    QtCharts::QChartView::mouseMoveEvent(event);
    m_tooltip.update(event->localPos());
    // This runs on plain moves as well; movePreview() does nothing until a press has started a
    // preview.
    if (m_model)
        m_model->movePreview(qRound(event->localPos().x()), qRound(event->localPos().y()));
    event->accept();
}

// An ignored key event goes on to the parent widget, so keys without a use here can still be
// handled there.
void MyTemperatureChartView::keyPressEvent(QKeyEvent* event)
{
    if (!m_model) {
        event->ignore();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        m_model->selectPreviousSeries();
        break;
    case Qt::Key_Right:
        m_model->selectNextSeries();
        break;
    default:
        event->ignore();
        break;
    }
}

void MyTemperatureChartView::leaveEvent(QEvent* event)
{
    m_tooltip.hide();
    QtCharts::QChartView::leaveEvent(event);
}

void MyTemperatureChartView::cb_context_menu_requested(QPoint position)
{
    // The preview is part of the model's list and would count as a range under the pointer, so it
    // goes before isSeriesAt() is asked.
    if (m_model)
        m_model->abortPreview();
    MyTemperatureChart* temperatureChart = getTemperatureChart();
    auto* menu = qobject_cast<MyTemperatureChartMenu*>(m_menu);
    if (!temperatureChart || !menu)
        return;
    const QPointF value = temperatureChart->mapPositionToValue(position);
    if (m_model && m_model->isSeriesAt(value))
        menu->enableAllMenu();
    else
        menu->enableAddMenuOnly();
    menu->setChartPosition(value);
    // popup() returns at once and the chosen entry is handled later, so the position must be
    // stored by now. The label is hidden while the menu is still open.
    menu->popup(QCursor::pos());
    m_tooltip.hide();
}

void MyTemperatureChartView::cb_model_series_added(MyTemperatureSeries* pSeries)
{
    // UniqueConnection keeps a range that is announced twice from running the slot twice for one
    // double click.
    connect(pSeries, &QtCharts::QAreaSeries::doubleClicked, this, &MyTemperatureChartView::cb_series_double_clicked,
            Qt::UniqueConnection);
}

void MyTemperatureChartView::cb_series_double_clicked(QPointF)
{
    if (!m_model)
        return;
    // sender() is set only while a signal runs this slot. A direct call gets null, hence index -1,
    // and selects nothing.
    auto* range = qobject_cast<MyTemperatureSeries*>(sender());
    selectSeries(m_model->getSeries().indexOf(range));
}
