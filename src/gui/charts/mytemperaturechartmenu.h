#pragma once

#include "gui/charts/mytemperatureabstractchartmenu.h"

class QAction;

// The context menu of the profile chart: add a range at the clicked point,
// remove the range under it.
class MyTemperatureChartMenu : public MyTemperatureAbstractChartMenu
{
    Q_OBJECT

public:
    explicit MyTemperatureChartMenu(MyTemperatureChartView* view);
    ~MyTemperatureChartMenu() override;

    QAction* getAddAction() const;
    QAction* getRemoveAction() const;
    void enableAllMenu();
    void enableAddMenuOnly();

public slots:
    void addSeriesOnClick(bool checked);
    void removeSeriesOnClick(bool checked);
};
