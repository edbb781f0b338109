#pragma once

#include "gui/status/mybasestatuswidget.h"

#include <memory>

class QHorlObj;

namespace Ui {
class MyClockStatusWidget;
}

// The live state of a clock as the master runs it, read-only: enabled, week
// days, hour, the shift of a sunrise or sunset clock and the date filter.
class MyClockStatusWidget : public MyBaseStatusWidget
{
    Q_OBJECT

public:
    MyClockStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyClockStatusWidget() override;

    void refresh() override;

private:
    std::unique_ptr<Ui::MyClockStatusWidget> ui;
    const QHorlObj* m_clock = nullptr;
};
