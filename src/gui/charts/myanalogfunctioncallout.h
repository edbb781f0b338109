#pragma once

#include <QFont>
#include <QGraphicsItem>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace QtCharts {
class QChart;
}

// The box with a pointer that an analogue function chart shows beside the
// hovered point; it can be dragged away with the left button.
class MyAnalogFunctionCallout : public QGraphicsItem
{
public:
    explicit MyAnalogFunctionCallout(QtCharts::QChart* chart);

    void setText(const QString& text);
    QString getText() const { return m_text; }
    // anchor: the pointed-at point, in chart values.
    void setAnchor(QPointF anchor) { m_anchor = anchor; }
    QPointF getAnchor() const { return m_anchor; }
    // Places the box beside its anchor's current position in the chart.
    void updateGeometry();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Where the box sits from its anchor, in pixels.
    static constexpr qreal OffsetX = 10;
    static constexpr qreal OffsetY = -50;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QString m_text;
    QRectF m_textRect;
    QRectF m_rect;
    QPointF m_anchor;
    QFont m_font;
    QtCharts::QChart* m_chart;
};
