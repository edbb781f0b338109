#pragma once

#include <QGraphicsView>
#include <QPoint>
#include <QPointF>

class MyAnalogFunctionCallout;
class QGraphicsLineItem;
class QGraphicsSimpleTextItem;

namespace QtCharts {
class QChart;
class QLineSeries;
class QValueAxis;
}

// The chart in which the points of one analogue function are placed: x is
// the input and y the output percentage, whole numbers from 0 to 100, ordered
// by x with at most one point per x. A left click places a point, a press and
// drag draws a straight segment over the points it passes, and a right click
// picks the segment getNearestSegment() names. The chart knows no function:
// it is handed points and reports each change through chartChanged().
class MyAnalogFunctionView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit MyAnalogFunctionView(QWidget* parent = nullptr);

    // Shows a copy of the points as the chart's only series.
    void addSeries(QtCharts::QLineSeries* points);
    // Null while the view has no series.
    QtCharts::QLineSeries* getSeries() const { return m_series; }
    // The index of the last point left of the last right press.
    int getNearestSegment() const { return m_nearestSegment; }
    // The first point is never removed.
    bool removePointAtIndex(int index);
    // Empties the series and forgets it.
    void clearSerie();
    // Clamps to 0..100; a point at that x takes the new y. Returns its index.
    int insertPoint(int x, int y);

    QtCharts::QChart* getChart() const { return m_chart; }
    MyAnalogFunctionCallout* getCallout() const { return m_callout; }

signals:
    void chartChanged();

public slots:
    void tooltip(QPointF point, bool state);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The mouse in whole pixels of the chart.
    QPoint chartPixel(const QPoint& viewPosition) const;
    // The mouse in chart values, truncated to whole numbers.
    QPoint chartValue(const QPoint& viewPosition) const;
    void endDrag();
    void refresh();

    QtCharts::QChart* m_chart = nullptr;
    QtCharts::QValueAxis* m_axisX = nullptr;
    QtCharts::QValueAxis* m_axisY = nullptr;
    QtCharts::QLineSeries* m_series = nullptr;
    QGraphicsSimpleTextItem* m_coordX = nullptr;
    QGraphicsSimpleTextItem* m_coordY = nullptr;
    QGraphicsLineItem* m_dragLine = nullptr;
    MyAnalogFunctionCallout* m_callout = nullptr;
    bool m_dragging = false;
    int m_placedIndex = 0;
    int m_pressX = 0;
    int m_pressY = 0;
    int m_nearestSegment = 0;
};
