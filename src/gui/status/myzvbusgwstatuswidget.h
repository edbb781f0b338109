#pragma once

#include "gui/status/mybasestatuswidget.h"

#include <memory>

class MyVirtualZvBusGwIo;

namespace Ui {
class MyZvBusGwStatusWidget;
}

// State, forwarding, firmware version and description of a master's bus
// gateway, read-only.
class MyZvBusGwStatusWidget : public MyBaseStatusWidget
{
    Q_OBJECT

public:
    MyZvBusGwStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyZvBusGwStatusWidget() override;

    void refresh() override;

private:
    std::unique_ptr<Ui::MyZvBusGwStatusWidget> ui;
    const MyVirtualZvBusGwIo* m_io = nullptr;
};
