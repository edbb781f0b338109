#pragma once

#include "app/modbus/mybasemodbusiowidget.h"

namespace Ui {
class MyTorModbusIoWidget;
}

// Fixed-layout widget of an on/off (relay) Modbus I/O: its name and one
// script button for the relay-state register kind.
class MyTorModbusIoWidget : public MyBaseModbusIoWidget
{
    Q_OBJECT

public:
    MyTorModbusIoWidget(QWidget* parent, const QBaseIo* io);
    ~MyTorModbusIoWidget() override;

    void loadDataFromIo(const QBaseIo* io) override;
    void saveDataToIo(QBaseIo* io) const override;

private:
    Ui::MyTorModbusIoWidget* ui;
};
