#pragma once

#include "gui/status/mybasestatuswidget.h"

#include <array>
#include <memory>
#include <optional>
#include <tuple>

class QTempIo;

namespace Ui {
class MyTempIoStatusWidget;
}

// Temperature, set points and modes of a temperature sensor. The raw
// temperature is never shown.
class MyTempIoStatusWidget : public MyBaseStatusWidget
{
    Q_OBJECT

public:
    MyTempIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyTempIoStatusWidget() override;

    void refresh() override;

private:
    std::unique_ptr<Ui::MyTempIoStatusWidget> ui;
    const QTempIo* m_io = nullptr;
    // Flags, the five temperatures shown and the two modes.
    std::optional<std::tuple<quint32, std::array<float, 5>, int, int>> m_shown;
};
