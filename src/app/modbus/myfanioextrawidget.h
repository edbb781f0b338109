#pragma once

#include "app/modbus/mybaseioextrawidget.h"

namespace Ui {
class MyFanIoExtraWidget;
}

// Extra settings of a Modbus fan I/O: how many speeds the device offers and
// whether it also has an off and an automatic state.
class MyFanIoExtraWidget : public MyBaseIoExtraWidget
{
    Q_OBJECT

public:
    MyFanIoExtraWidget(QWidget* parent, QBaseIo const* io);
    ~MyFanIoExtraWidget() override;

    bool hasAtLeastOneIssue() const override;
    void saveDataToIo(QBaseIo* io) const override;
    void loadDataFromIo(QBaseIo const* io) override;

private:
    Ui::MyFanIoExtraWidget* ui;
};
