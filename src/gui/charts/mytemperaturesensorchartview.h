#pragma once

#include "gui/charts/mytemperaturechartview.h"

class MyTemperatureSensorChartMenu;

// A day chart of the sensor window: it shows the day's profiles without any
// editing by mouse or keys and carries the sensor window's menu.
class MyTemperatureSensorChartView : public MyTemperatureChartView
{
    Q_OBJECT

public:
    explicit MyTemperatureSensorChartView(QWidget* parent = nullptr);
    ~MyTemperatureSensorChartView() override;

    MyTemperatureSensorChartMenu* getMenu() const;

public slots:
    void cb_context_menu_requested(QPoint position) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
