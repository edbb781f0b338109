/*
 * Declares a form-based status widget that reads its figures from a MyPowerSupplyIo.
 */
#pragma once

#include "gui/status/mybasestatuswidget.h"

#include <memory>

class MyPowerSupplyIo;

namespace Ui {
class MyPowerSupplyIoStatusWidget;
}

// Load, voltage and temperature of a DALI interface's power supply.
class MyPowerSupplyIoStatusWidget : public MyBaseStatusWidget
{
    Q_OBJECT

public:
    MyPowerSupplyIoStatusWidget(QWidget* parent, const MyZvObject* object, bool showRefresh, bool showReset);
    // Defined in the source file, where the form class is complete, as the unique_ptr needs it to
    // delete the form.
    ~MyPowerSupplyIoStatusWidget() override;

    void refresh() override;

private:
    std::unique_ptr<Ui::MyPowerSupplyIoStatusWidget> ui;
    const MyPowerSupplyIo* m_io = nullptr;
};
