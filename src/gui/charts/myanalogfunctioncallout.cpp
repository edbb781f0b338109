/*
 * Draws a text box with a pointer to a chart value and lets the mouse drag it. The item is a child
 * of the chart, so its position is in chart pixels, while the box and text rectangles are in its
 * own coordinates. The anchor is kept as a chart value and converted to pixels on each use, so the
 * pointer follows it when the axes or the box move. Set the text and anchor first, then call
 * updateGeometry to place the box.
 */
#include "gui/charts/myanalogfunctioncallout.h"

#include <QChart>
#include <QFontMetrics>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

MyAnalogFunctionCallout::MyAnalogFunctionCallout(QtCharts::QChart* chart)
    : QGraphicsItem(chart)
    , m_chart(chart)
{
}

void MyAnalogFunctionCallout::setText(const QString& text)
{
    m_text = text;
    const QFontMetrics metrics(m_font);
    // The 150 by 150 rectangle is only the layout frame. The shift by 5 followed by the margin of
    // 5 brings the box's top left back to the origin, which paint relies on: a 60 by 30 text gives
    // a text rectangle at (5, 5) and a box of 70 by 40 at (0, 0).
    m_textRect = metrics.boundingRect(QRect(0, 0, 150, 150), Qt::AlignLeft, m_text);
    m_textRect.translate(5, 5);
    // The scene must hear of the change before m_rect gets its new value, because boundingRect
    // reads it.
    prepareGeometryChange();
    m_rect = m_textRect.adjusted(-5, -5, 5, 5);
}

void MyAnalogFunctionCallout::updateGeometry()
{
    prepareGeometryChange();
    // An anchor at chart pixel (100, 200) puts the box at (110, 150). This also undoes an earlier
    // drag.
    setPos(m_chart->mapToPosition(m_anchor) + QPointF(OffsetX, OffsetY));
}

// The union of the box and the anchor point, so that the pointer lies inside the area the scene
// repaints, however far the box was dragged.
QRectF MyAnalogFunctionCallout::boundingRect() const
{
    const QPointF anchor = mapFromParent(m_chart->mapToPosition(m_anchor));
    QRectF rect;
    rect.setLeft(qMin(m_rect.left(), anchor.x()));
    rect.setRight(qMax(m_rect.right(), anchor.x()));
    rect.setTop(qMin(m_rect.top(), anchor.y()));
    rect.setBottom(qMax(m_rect.bottom(), anchor.y()));
    return rect;
}

void MyAnalogFunctionCallout::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPainterPath path;
    path.addRoundedRect(m_rect, 5, 5);

    const QPointF anchor = mapFromParent(m_chart->mapToPosition(m_anchor));
    // A box dragged over its own anchor gets no pointer.
    if (!m_rect.contains(anchor)) {
        const qreal centreX = m_rect.center().x();
        const qreal centreY = m_rect.center().y();
        // Exactly one of the four vertical flags and one of the four horizontal flags is true, so
        // each anchor falls into one zone.
        const bool above = anchor.y() <= m_rect.top();
        const bool aboveCentre = anchor.y() > m_rect.top() && anchor.y() <= centreY;
        const bool belowCentre = anchor.y() > centreY && anchor.y() <= m_rect.bottom();
        const bool below = anchor.y() > m_rect.bottom();
        const bool left = anchor.x() <= m_rect.left();
        const bool leftOfCentre = anchor.x() > m_rect.left() && anchor.x() <= centreX;
        const bool rightOfCentre = anchor.x() > centreX && anchor.x() <= m_rect.right();
        const bool right = anchor.x() > m_rect.right();

        // The corner the pointer leaves from; the box's top left is the origin.
        const qreal cornerX = (right || rightOfCentre) ? m_rect.width() : 0;
        const qreal cornerY = (below || belowCentre) ? m_rect.height() : 0;
        const bool diagonal = (above || below) && (left || right);
        // True when the horizontal distance is the larger one; the pointer's base then lies along
        // the box's vertical side.
        const bool leansVertically = qAbs(anchor.x() - cornerX) > qAbs(anchor.y() - cornerY);

        // near/far: the offsets of the first and second base point.
        const auto base = [&](qreal near, qreal far) {
            qreal x = cornerX + (leftOfCentre ? near : 0) - (rightOfCentre ? far : 0);
            qreal y = cornerY + (aboveCentre ? near : 0) - (belowCentre ? far : 0);
            if (diagonal && !leansVertically)
                x += (left ? near : 0) - (right ? far : 0);
            if (diagonal && leansVertically)
                y += (above ? near : 0) - (below ? far : 0);
            return QPointF(x, y);
        };
        // With a 70 by 40 box and the anchor at (-10, 50), the zone is below and left, the corner
        // is (0, 40) and both distances are 10, so the base runs along the bottom edge from (10,
        // 40) to (20, 40).
        path.moveTo(base(10, 20));
        path.lineTo(anchor);
        path.lineTo(base(20, 10));
        // Merges the pointer with the box, so no line is drawn across the pointer's base.
        path = path.simplified();
    }
    painter->setBrush(Qt::white);
    painter->drawPath(path);
    painter->drawText(m_textRect, m_text);
}

void MyAnalogFunctionCallout::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Accepting the press makes this item the mouse grabber; without it the scene would send no
    // moves here.
    event->setAccepted(true);
}

void MyAnalogFunctionCallout::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        // Both positions are in item coordinates, so their difference is the step still to go:
        // pressed at (20, 10) and now at (25, 12), the box moves by (5, 2).
        setPos(mapToParent(event->pos() - event->buttonDownPos(Qt::LeftButton)));
        event->setAccepted(true);
    } else {
        event->setAccepted(false);
    }
}
