#pragma once

#include "app/modbus/mybaseioextrawidget.h"

namespace Ui {
class MyVanesIoExtraWidget;
}

// Extra settings of a Modbus vanes I/O: the number of positions and the
// off/frozen, auto and swing states the device offers.
class MyVanesIoExtraWidget : public MyBaseIoExtraWidget
{
    Q_OBJECT

public:
    MyVanesIoExtraWidget(QWidget* parent, QBaseIo const* io);
    ~MyVanesIoExtraWidget() override;

    bool hasAtLeastOneIssue() const override;
    void saveDataToIo(QBaseIo* io) const override;
    void loadDataFromIo(QBaseIo const* io) override;

private:
    Ui::MyVanesIoExtraWidget* ui;
};
