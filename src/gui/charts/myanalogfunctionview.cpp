/*
 * Edits a percentage curve with the mouse in a chart that fills the view. A mouse position goes
 * from view pixels to chart pixels to whole chart values, and insertPoint clamps it and keeps the
 * points sorted by x. A left press places a point and starts a drag, moves only draw a red line,
 * and the release changes the series. The handlers share m_series, m_placedIndex and m_dragging,
 * so addSeries has to run before presses have an effect. The press and release handlers alone emit
 * chartChanged; direct calls such as removePointAtIndex do not.
 */
#include "gui/charts/myanalogfunctionview.h"

#include "gui/charts/myanalogfunctioncallout.h"
#include "core/foundation/mylogrepeats.h"

#include <QChart>
#include <QDebug>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPen>
#include <QResizeEvent>
#include <QValueAxis>

#include <cstdlib>

using namespace QtCharts;

namespace myanalogfunctionview {

int percent(int value)
{
    return qBound(0, value, 100);
}

QValueAxis* percentAxis()
{
    auto* axis = new QValueAxis;
    axis->setTickCount(10);
    axis->setMax(100);
    axis->setLabelFormat(QStringLiteral("%d %"));
    // Reads the range and tick count set above and may adjust both so that the labels fall on
    // round numbers, so it has to come after them.
    axis->applyNiceNumbers();
    return axis;
}

} // namespace myanalogfunctionview

MyAnalogFunctionView::MyAnalogFunctionView(QWidget* parent)
    : QGraphicsView(new QGraphicsScene, parent)
{
    // QGraphicsView does not own the scene it is given; the parent makes the scene go with the
    // view. The scene in turn owns the chart, and the chart its child items.
    scene()->setParent(this);
    setDragMode(QGraphicsView::NoDrag);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHint(QPainter::Antialiasing);
    // Without tracking, moves would arrive only while a button is held and the coordinate readout
    // would stand still on hover.
    setMouseTracking(true);

    m_chart = new QChart;
    m_chart->setTitle(QString());
    m_chart->legend()->hide();
    m_chart->setAcceptHoverEvents(true);
    m_axisX = myanalogfunctionview::percentAxis();
    m_axisY = myanalogfunctionview::percentAxis();
    m_chart->addAxis(m_axisX, Qt::AlignBottom);
    m_chart->addAxis(m_axisY, Qt::AlignLeft);
    scene()->addItem(m_chart);

    m_coordX = new QGraphicsSimpleTextItem(QStringLiteral("X: "), m_chart);
    m_coordY = new QGraphicsSimpleTextItem(QStringLiteral("Y: "), m_chart);
    m_dragLine = new QGraphicsLineItem(m_chart);
    m_dragLine->setPen(QPen(Qt::red, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    m_dragLine->hide();
}

void MyAnalogFunctionView::addSeries(QLineSeries* points)
{
    // Deletes the previous series, so a pointer from getSeries is invalid after this call, and
    // points must not be that series, since it is read only afterwards.
    m_chart->removeAllSeries();
    m_series = new QLineSeries;
    m_series->setPointsVisible(true);
    // Null points still leave an empty series, on which clicks can place points.
    if (points)
        m_series->replace(points->pointsVector());
    connect(m_series, &QLineSeries::hovered, this, &MyAnalogFunctionView::tooltip);
    m_chart->addSeries(m_series);
    // A series can be attached to an axis only once it is in the chart.
    m_series->attachAxis(m_axisX);
    m_series->attachAxis(m_axisY);
}

bool MyAnalogFunctionView::removePointAtIndex(int index)
{
    if (!m_series || index < 1 || index >= m_series->count())
        return false;
    m_series->remove(index);
    refresh();
    return true;
}

void MyAnalogFunctionView::clearSerie()
{
    if (!m_series)
        return;
    m_series->clear();
    // The emptied object stays in the chart until the next addSeries deletes it. With the pointer
    // null, insertPoint returns -1 and presses place nothing.
    m_series = nullptr;
}

// With points at 0, 50 and 100, x = 70 is inserted before 100 and gives index 2, while x = 120 is
// clamped to 100, replaces that point's y and also gives index 2. Without a series the result is
// -1.
int MyAnalogFunctionView::insertPoint(int x, int y)
{
    x = myanalogfunctionview::percent(x);
    y = myanalogfunctionview::percent(y);
    if (!m_series)
        return -1;
    const QVector<QPointF> points = m_series->pointsVector();
    for (int i = 0; i < points.size(); ++i) {
        const qreal pointX = points.at(i).x();
        if (pointX == x) {
            m_series->replace(i, QPointF(x, y));
            return i;
        }
        if (pointX > x) {
            m_series->insert(i, QPointF(x, y));
            return i;
        }
    }
    m_series->append(x, y);
    // The copy was taken before the append, so its size is the index of the new point.
    return points.size();
}

// The callout is made on the first hover and reused. Its anchor must be set before updateGeometry,
// which computes the position from it.
void MyAnalogFunctionView::tooltip(QPointF point, bool state)
{
    if (!m_callout)
        m_callout = new MyAnalogFunctionCallout(m_chart);
    if (state) {
        m_callout->setText(QStringLiteral("X: %1 \nY: %2 ").arg(int(point.x())).arg(int(point.y())));
        m_callout->setAnchor(point);
        m_callout->setZValue(11);
        m_callout->updateGeometry();
        m_callout->show();
    } else {
        m_callout->hide();
    }
}

QPoint MyAnalogFunctionView::chartPixel(const QPoint& viewPosition) const
{
    return m_chart->mapFromScene(mapToScene(viewPosition)).toPoint();
}

QPoint MyAnalogFunctionView::chartValue(const QPoint& viewPosition) const
{
    const QPointF value = m_chart->mapToValue(chartPixel(viewPosition));
    // Truncates toward zero, so 49.9 becomes 49. The result may lie outside 0 to 100 when the
    // mouse is outside the plot area.
    return QPoint(int(value.x()), int(value.y()));
}

void MyAnalogFunctionView::mousePressEvent(QMouseEvent* event)
{
    // Each press resets the segment, so a left press leaves it at 0.
    m_nearestSegment = 0;
    const QPoint value = chartValue(event->pos());
    if (event->button() == Qt::LeftButton) {
        if (!m_series) {
            MY_LOG_REPEATS(
                QtDebugMsg, "myanalogfunctionview no function selected", QStringLiteral(" no function selected"));
            return;
        }
        // The series is known to exist here, so the index is valid; the release reads the start of
        // the segment from it.
        m_placedIndex = insertPoint(value.x(), value.y());
        refresh();
        m_dragging = true;
        const QPoint pixel = chartPixel(event->pos());
        m_pressX = pixel.x();
        m_pressY = pixel.y();
        emit chartChanged();
    } else if (event->button() == Qt::RightButton && m_series) {
        const QVector<QPointF> points = m_series->pointsVector();
        // With points at 0, 40 and 80, a right press at 60 gives 1. The comparison is strict, so a
        // press at exactly 40 gives 0.
        for (int i = 0; i < points.size() && points.at(i).x() < value.x(); ++i)
            m_nearestSegment = i;
    }
    QGraphicsView::mousePressEvent(event);
    // The chart used the press even when no item of the scene took it.
    if (m_series)
        event->accept();
}

void MyAnalogFunctionView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_series) {
        MY_LOG_REPEATS(
            QtDebugMsg, "myanalogfunctionview no function selected 2", QStringLiteral("no function selected"));
        return;
    }
    const QPoint value = chartValue(event->pos());
    m_coordX->setText(QStringLiteral("X: %1").arg(value.x()));
    m_coordY->setText(QStringLiteral("Y: %1").arg(value.y()));
    if (m_dragging) {
        // The line is a child of the chart, so both ends are in chart pixels. The series stays as
        // it is until the release.
        m_dragLine->setLine(QLineF(QPointF(m_pressX, m_pressY), chartPixel(event->pos())));
        m_dragLine->setEnabled(true);
        m_dragLine->show();
        refresh();
    }
    QGraphicsView::mouseMoveEvent(event);
}

void MyAnalogFunctionView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_series || !m_dragging) {
        // Items such as the callout still see the end of their own drag.
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    const QPoint value = chartValue(event->pos());
    const int v = myanalogfunctionview::percent(value.x());
    const int placedX = int(m_series->at(m_placedIndex).x());
    // A release within 2 of the pressed x counts as a click: pressed at 40 and released at 42,
    // only the point placed by the press remains.
    if (std::abs(placedX - v) <= 2) {
        MY_LOG_REPEATS(QtDebugMsg, "myanalogfunctionview point to close for draging",
            QStringLiteral("point to close for draging"));
        endDrag();
        return;
    }
    // The segment from the pressed point to v replaces the points it passes.
    const QVector<QPointF> points = m_series->pointsVector();
    // Points 0, 10, 20, 50, 100 with the press at 10 and v = 60: the search stops at 100, index 4,
    // and two points from index 2 are removed. Inserting 60 leaves 0, 10, 60, 100. A point exactly
    // at v is kept and takes the new y from insertPoint.
    if (v > placedX) {
        for (int end = m_placedIndex + 1; end < points.size(); ++end) {
            if (points.at(end).x() >= v) {
                if (end - m_placedIndex > 1)
                    m_series->removePoints(m_placedIndex + 1, end - m_placedIndex - 1);
                break;
            }
        }
    } else {
        // The same towards smaller x: the points strictly between the found one and the pressed
        // one go.
        for (int start = m_placedIndex - 1; start >= 0; --start) {
            if (points.at(start).x() <= v) {
                if (m_placedIndex - start > 1)
                    m_series->removePoints(start + 1, m_placedIndex - start - 1);
                break;
            }
        }
    }
    insertPoint(v, myanalogfunctionview::percent(value.y()));
    endDrag();
    refresh();
    emit chartChanged();
}

void MyAnalogFunctionView::resizeEvent(QResizeEvent* event)
{
    if (scene()) {
        // A scene rectangle of the widget's size lets the chart fill the view. In a 400 by 300
        // chart the readouts sit at (150, 280) and (250, 280).
        scene()->setSceneRect(QRectF(QPointF(0, 0), event->size()));
        m_chart->resize(event->size());
        const qreal middle = m_chart->size().width() / 2;
        const qreal bottom = m_chart->size().height() - 20;
        m_coordX->setPos(middle - 50, bottom);
        m_coordY->setPos(middle + 50, bottom);
    }
    QGraphicsView::resizeEvent(event);
}

void MyAnalogFunctionView::endDrag()
{
    m_dragging = false;
    m_dragLine->setEnabled(false);
    m_dragLine->hide();
}

void MyAnalogFunctionView::refresh()
{
    scene()->update();
}
