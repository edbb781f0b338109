/*
 * Declares a widget that watches a fan-coil object it does not own and remembers the two values it
 * last drew.
 */
#pragma once

#include "gui/status/mybasestatuswidget.h"

#include <memory>
#include <optional>
#include <utility>

class MyXhumoComboIo;

namespace Ui {
class MyXhumoComboIoStatusWidget;
}

// Speed and regulation of a fan-coil unit.
class MyXhumoComboIoStatusWidget : public MyBaseStatusWidget
{
    Q_OBJECT

public:
    MyXhumoComboIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    // Defined in the source file, because unique_ptr can delete the form only where its class is
    // complete.
    ~MyXhumoComboIoStatusWidget() override;

    void refresh() override;

private:
    std::unique_ptr<Ui::MyXhumoComboIoStatusWidget> ui;
    const MyXhumoComboIo* m_io = nullptr;
    std::optional<std::pair<int, int>> m_shown;
};
