#pragma once

#include "gui/status/mybasestatuswidget.h"

#include <memory>
#include <optional>

class MyBvokIo;

namespace Ui {
class MyBvokIoStatusWidget;
}

// Level of a low-voltage LED-driver output; its dim side is not shown and it
// has no operating time.
class MyBvokIoStatusWidget : public MyBaseStatusWidget
{
    Q_OBJECT

public:
    MyBvokIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyBvokIoStatusWidget() override;

    void refresh() override;
    void setShowOperatingTime(bool show);

private:
    std::unique_ptr<Ui::MyBvokIoStatusWidget> ui;
    const MyBvokIo* m_io = nullptr;
    std::optional<quint8> m_shown;
};
