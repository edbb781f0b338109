#pragma once

#include "gui/charts/mytemperatureabstractchartmenu.h"

class QAction;

// The context menu of a day chart in the sensor window: erase the day's
// heating or cooling profile, erase the whole week, copy to other sensors.
class MyTemperatureSensorChartMenu : public MyTemperatureAbstractChartMenu
{
    Q_OBJECT

public:
    explicit MyTemperatureSensorChartMenu(MyTemperatureChartView* view);
    ~MyTemperatureSensorChartMenu() override;

    QAction* getActionEraseHeating() const { return m_actionEraseHeating; }
    QAction* getActionEraseCooling() const { return m_actionEraseCooling; }
    QAction* getActionEraseAll() const { return m_actionEraseAll; }
    QAction* getActionCopy() const { return m_actionCopy; }

private:
    QAction* m_actionEraseHeating = nullptr;
    QAction* m_actionEraseCooling = nullptr;
    QAction* m_actionEraseAll = nullptr;
    QAction* m_actionCopy = nullptr;
};
