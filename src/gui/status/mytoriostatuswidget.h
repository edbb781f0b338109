/*
 * Declares the widget that draws an on/off output and remembers what it last drew.
 */
#pragma once

#include "gui/status/mybasestatuswidget.h"

#include <memory>
#include <optional>
#include <tuple>

class QTorIo;

namespace Ui {
class MyTorIoStatusWidget;
}

// State and operating time of an on/off output (relay, LED indicator,
// temporised relay).
class MyTorIoStatusWidget : public MyBaseStatusWidget
{
    Q_OBJECT

public:
    MyTorIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    ~MyTorIoStatusWidget() override;

    void refresh() override;

private:
    void showOperatingTime(bool show);

    std::unique_ptr<Ui::MyTorIoStatusWidget> ui;
    const QTorIo* m_io = nullptr;
    // State, operating time in minutes and whether that time is used; empty while no status is
    // shown.
    std::optional<std::tuple<bool, quint32, bool>> m_shown;
    bool m_noStatusTold = false;
};
