#pragma once

#include <QLabel>

class MyTemperatureChartView;

// The label that follows the mouse over a profile chart with the time and the
// temperature under it.
class MyTemperatureChartTooltip : public QLabel
{
    Q_OBJECT

public:
    explicit MyTemperatureChartTooltip(MyTemperatureChartView* view);

    MyTemperatureChartView* getChartView() const;
    // position: the mouse in pixels of the view.
    void update(const QPointF& position);
    // value: a point in chart values.
    void setTextPosition(const QPointF& value);
    bool isVisible(const QPointF& value) const;
    // Throws a QException when the point is out of the visible area.
    void checkVisibility(const QPointF& value) const;

    // The label lies this far below the mouse.
    static constexpr int VerticalOffset = 17;
};
