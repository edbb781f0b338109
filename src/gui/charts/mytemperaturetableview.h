#pragma once

#include "gui/charts/mytemperaturetabledelegate.h"
#include "gui/charts/mytemperaturetablemenu.h"

#include <QTableView>

class MyTemperatureProfileModel;

// The table of a profile's ranges beside its chart: start times and set points.
class MyTemperatureTableView : public QTableView
{
    Q_OBJECT

public:
    explicit MyTemperatureTableView(QWidget* parent = nullptr);

    MyTemperatureProfileModel* getModel() const;
    MyTemperatureTableMenu* getMenu() { return &m_menu; }

public slots:
    void displayRightClickMenu(QPoint position);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void connectSlots();

private:
    MyTemperatureTableDelegate m_delegate;
    MyTemperatureTableMenu m_menu;
};
