#pragma once

#include "gui/status/mybasestatuswidget.h"

#include <memory>
#include <optional>
#include <tuple>

class MyWindIo;

namespace Ui {
class MyWindIoStatusWidget;
}

// Speed, angle and direction of the wind and the state of the sensor; only
// the values the sensor ever reported are shown.
class MyWindIoStatusWidget : public MyBaseStatusWidget
{
    Q_OBJECT

public:
    MyWindIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyWindIoStatusWidget() override;

    void refresh() override;

private:
    std::unique_ptr<Ui::MyWindIoStatusWidget> ui;
    const MyWindIo* m_io = nullptr;
    std::optional<std::tuple<int, float, float, int, bool>> m_shown;
};
