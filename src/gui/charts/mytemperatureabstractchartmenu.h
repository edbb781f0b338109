#pragma once

#include <QMenu>
#include <QPointF>

class MyTemperatureChartView;

// What the context menus of the profile charts share: their view and the
// clicked point in chart values.
class MyTemperatureAbstractChartMenu : public QMenu
{
    Q_OBJECT

public:
    explicit MyTemperatureAbstractChartMenu(MyTemperatureChartView* view);
    ~MyTemperatureAbstractChartMenu() override = 0;

    void setChartPosition(const QPointF& position) { m_chartPosition = position; }
    QPointF getChartPosition() const { return m_chartPosition; }
    MyTemperatureChartView* getChartView() const { return m_view; }

protected:
    MyTemperatureChartView* m_view = nullptr;
    QPointF m_chartPosition;
};
