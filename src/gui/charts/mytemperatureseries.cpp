/*
 * Draws one temperature range as a filled area and answers questions about its edges, its start
 * time and the points it contains. All four corners sit in the upper line series, while the lower
 * one stays empty; the edge getters and setters address the corners by index. A new outline passes
 * through corners(), which maps pixels to chart values and then snaps or clamps them, before
 * makeRect() appends it. Snapping takes its step from the chart view, and the number and text
 * conversions go to MyTemperatureMath.
 */
#include "gui/charts/mytemperatureseries.h"

#include "core/tempprofiles/mytemperaturemath.h"
#include "gui/charts/mytemperaturechart.h"
#include "gui/charts/mytemperaturechartview.h"

#include <QBrush>
#include <QLineSeries>
#include <QValueAxis>

#include <cmath>

namespace MyTemperatureSeriesLocal {

// These steps apply when the range has no chart view to ask.
constexpr int DefaultHourResolution = 5;
constexpr int DefaultTemperatureResolution = 1;

const MyTemperatureChartView* viewOf(const MyTemperatureSeries& range)
{
    const MyTemperatureChart* chart = range.getTemperatureChart();
    return chart ? chart->getChartView() : nullptr;
}

} // namespace MyTemperatureSeriesLocal

// Not one of the palette colours, so a selected range differs from its neighbours.
const QColor MyTemperatureSeries::SelectionColor(QStringLiteral("#809FFF"));
// Shared by the ranges of all charts; copies advance it too.
quint64 MyTemperatureSeries::sCounter = 0;

MyTemperatureSeries::MyTemperatureSeries(QtCharts::QChart* chart)
    : QtCharts::QAreaSeries()
    , m_chart(chart)
{
    generateColor();
    // Parented to the area so they go with it.
    setUpperSeries(new QtCharts::QLineSeries(this));
    setLowerSeries(new QtCharts::QLineSeries(this));
}

// Starts as a new object on the same chart, then rebuilds the outline. For corners (6, 21) and
// (12, -20) the rectangle is x 6, y 21, width 6, height -41, so its y is the top. The values are
// chart values already and are not mapped again.
MyTemperatureSeries::MyTemperatureSeries(const MyTemperatureSeries& other)
    : MyTemperatureSeries(other.m_chart)
{
    const QPointF upperLeft = other[1];
    const QPointF lowerRight = other[3];
    // Named with its class because an override in a derived class can't be reached from this
    // constructor.
    MyTemperatureSeries::makeRect(QRectF(upperLeft.x(), upperLeft.y(), lowerRight.x() - upperLeft.x(),
                                         lowerRight.y() - upperLeft.y()),
                                  false, true);
}

MyTemperatureSeries::~MyTemperatureSeries() = default;

QList<QPointF> MyTemperatureSeries::corners(const QRectF& rect, const bool& mapFromChart, const bool& snap) const
{
    // QRectF keeps a negative height as given, so the corners are built from
    // x, y, width and height rather than from its normalised edges.
    QList<QPointF> points{QPointF(rect.x(), rect.y() + rect.height()), QPointF(rect.x(), rect.y()),
                          QPointF(rect.x() + rect.width(), rect.y()),
                          QPointF(rect.x() + rect.width(), rect.y() + rect.height())};
    // Mapping comes first, since snapping and clamping work on hours and degrees, not on pixels.
    for (QPointF& point : points) {
        if (mapFromChart) {
            if (const MyTemperatureChart* chart = getTemperatureChart())
                point = chart->mapPositionToValue(point);
            else if (m_chart)
                point = m_chart->mapToValue(point);
        }
        point = snap ? formatPointXY(point) : formatPointIntervalXY(point);
    }
    return points;
}

void MyTemperatureSeries::makeRect(const QRectF& rect, const bool& mapFromChart, const bool& snap)
{
    // Appends without clearing, so the outline must be empty or it grows past four points. The y
    // of the two lower corners is dropped for MinDegree; only their x is used.
    const QList<QPointF> c = corners(rect, mapFromChart, snap);
    *this << QPointF(c[0].x(), MyTemperatureMath::MinDegree) << c[1] << c[2]
          << QPointF(c[3].x(), MyTemperatureMath::MinDegree);
}

MyTemperatureSeries& MyTemperatureSeries::operator<<(const QPointF& point)
{
    upperSeries()->append(point);
    return *this;
}

QList<QColor>& MyTemperatureSeries::colorArray()
{
    // Must not become empty: generateColor() takes a remainder by its size.
    static QList<QColor> colors{QColor(QStringLiteral("#FEA47F")), QColor(QStringLiteral("#25CCF7")),
                                QColor(QStringLiteral("#EAB543")), QColor(QStringLiteral("#55E6C1")),
                                QColor(QStringLiteral("#F97F51"))};
    return colors;
}

void MyTemperatureSeries::generateColor()
{
    const QList<QColor>& colors = colorArray();
    ++sCounter;
    // The counter is raised before use, so the first range gets entry 1 and the fifth, 5 % 5 = 0,
    // gets entry 0.
    m_ownColor = colors.at(int(sCounter % quint64(colors.size())));
    setColor(m_ownColor);
}

void MyTemperatureSeries::attachToAxes()
{
    // Null until the range has been added to a chart, so add it first; the call otherwise does
    // nothing. The first axis of each direction is used.
    QtCharts::QChart* owner = chart();
    if (!owner)
        return;
    const QList<QtCharts::QAbstractAxis*> horizontal = owner->axes(Qt::Horizontal);
    const QList<QtCharts::QAbstractAxis*> vertical = owner->axes(Qt::Vertical);
    if (!horizontal.isEmpty())
        attachAxis(horizontal.first());
    if (!vertical.isEmpty())
        attachAxis(vertical.first());
}

MyTemperatureChart* MyTemperatureSeries::getTemperatureChart() const
{
    // Null for a plain QChart as well as for no chart.
    return qobject_cast<MyTemperatureChart*>(m_chart);
}

QPointF MyTemperatureSeries::operator[](const quint8& i) const
{
    // The index is held within the outline: 7 gives corner 3 of a full outline, and an empty one
    // gives (0, 0).
    const QtCharts::QLineSeries* outline = upperSeries();
    const int count = outline->count();
    if (count == 0)
        return QPointF();
    return outline->at(std::min<int>(std::min<int>(i, 3), count - 1));
}

void MyTemperatureSeries::setPoint(int index, const double& x, const double& y)
{
    // Replaces a corner but never adds one, so an index past the end changes nothing.
    QtCharts::QLineSeries* outline = upperSeries();
    if (index < outline->count())
        outline->replace(index, QPointF(x, y));
}

double MyTemperatureSeries::getMinX() const
{
    return (*this)[0].x();
}

double MyTemperatureSeries::getMaxX() const
{
    // Read from corner 3 alone, while isValid() looks at corners 1 and 2. Whoever moves an edge
    // must therefore set both its corners.
    return (*this)[3].x();
}

double MyTemperatureSeries::getMinY() const
{
    return (*this)[0].y();
}

double MyTemperatureSeries::getMaxY() const
{
    return (*this)[1].y();
}

bool MyTemperatureSeries::isValid() const
{
    // The count is tested first because the index operator would repeat the last corner of a short
    // outline. A range of zero width is not valid.
    return upperSeries()->count() >= 4 && (*this)[2].x() > (*this)[1].x();
}

bool MyTemperatureSeries::containsX(const float& x) const
{
    // Both ends count as inside: hour 6 lies in a range ending at 6 and also in one starting
    // there.
    return getMinX() <= double(x) && double(x) <= getMaxX();
}

bool MyTemperatureSeries::containsY(const float& y) const
{
    return getMinY() <= double(y) && double(y) <= getMaxY();
}

bool MyTemperatureSeries::containsPoint(const QPointF& p) const
{
    const float x = float(p.x());
    const float y = float(p.y());
    return containsX(x) && containsY(y);
}

void MyTemperatureSeries::select()
{
    setColor(SelectionColor);
}

void MyTemperatureSeries::unselect()
{
    // Selecting leaves m_ownColor alone, so the old fill can be put back here.
    setColor(m_ownColor);
}

QTime MyTemperatureSeries::getTime() const
{
    // A part missing from the list reads as 0.
    const QStringList parts = formatTimev(getMinX());
    return QTime(parts.value(0).toInt(), parts.value(1).toInt(), 0, 0);
}

double MyTemperatureSeries::formatInIntervalX(const double& x) const
{
    return MyTemperatureMath::formatInIntervalX(x);
}

double MyTemperatureSeries::formatInIntervalY(const double& y) const
{
    return MyTemperatureMath::formatInIntervalY(y);
}

QPointF MyTemperatureSeries::formatPointIntervalXY(const QPointF& p) const
{
    return QPointF(formatInIntervalX(p.x()), formatInIntervalY(p.y()));
}

double MyTemperatureSeries::formatPointX(const double& x) const
{
    // The view is asked on each call, so a changed resolution affects the next snap but not
    // outlines already built.
    const MyTemperatureChartView* view = MyTemperatureSeriesLocal::viewOf(*this);
    return MyTemperatureMath::snapHour(
        x, view ? view->getHourResolution() : MyTemperatureSeriesLocal::DefaultHourResolution);
}

double MyTemperatureSeries::formatPointY(const double& y) const
{
    const MyTemperatureChartView* view = MyTemperatureSeriesLocal::viewOf(*this);
    return MyTemperatureMath::snapDegree(
        y, view ? view->getTemperatureResolution() : MyTemperatureSeriesLocal::DefaultTemperatureResolution);
}

QPointF MyTemperatureSeries::formatPointXY(const QPointF& p) const
{
    return QPointF(formatPointX(p.x()), formatPointY(p.y()));
}

int MyTemperatureSeries::formatDoubleToMinutes(const double& x)
{
    return MyTemperatureMath::formatDoubleToMinutes(x);
}

double MyTemperatureSeries::formatMinutesToDouble(const int& minutes)
{
    return MyTemperatureMath::formatMinutesToDouble(minutes);
}

double MyTemperatureSeries::formatQTimeToReal(const QTime& time)
{
    return MyTemperatureMath::formatQTimeToReal(time);
}

bool MyTemperatureSeries::isTimeRounded(const double& x)
{
    return MyTemperatureMath::isTimeRounded(x);
}

QString MyTemperatureSeries::convertHourPercentToMinutes(const double& fraction)
{
    return MyTemperatureMath::convertHourPercentToMinutes(fraction);
}

QString MyTemperatureSeries::formatTime(const double& x)
{
    return MyTemperatureMath::formatTime(x);
}

QStringList MyTemperatureSeries::formatTimev(const double& x)
{
    return MyTemperatureMath::formatTimev(x);
}

// The argument's type picks the overload: formatTime(8) means 8 minutes, formatTime(8.0) means 8
// hours.
QString MyTemperatureSeries::formatTime(const int& minutes)
{
    return MyTemperatureMath::formatTime(minutes);
}

QString MyTemperatureSeries::formatDegree(const double& value)
{
    return MyTemperatureMath::formatDegree(value);
}

QString MyTemperatureSeries::formatDegreeWithSuffix(const double& value)
{
    return MyTemperatureMath::formatDegreeWithSuffix(value);
}
