#pragma once

#include "gui/status/mybasestatuswidget.h"

#include <memory>

class MyVirtualCpuIo;

namespace Ui {
class MyCpuStatusWidget;
}

// Core count and load averages of a master's processor, read-only.
class MyCpuStatusWidget : public MyBaseStatusWidget
{
    Q_OBJECT

public:
    MyCpuStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyCpuStatusWidget() override;

    void refresh() override;

private:
    std::unique_ptr<Ui::MyCpuStatusWidget> ui;
    const MyVirtualCpuIo* m_io = nullptr;
};
