#pragma once

#include "app/modbus/mybaseioextrawidget.h"

class MyTempModbusIo;

namespace Ui {
class MyTempModbusHvacIoExtraWidget;
}

// Extra settings of the temperature I/O of a Modbus HVAC device: the device's
// heating and cooling limits, its minimal set-point step and the regulation
// modes it offers.
class MyTempModbusHvacIoExtraWidget : public MyBaseIoExtraWidget
{
    Q_OBJECT

public:
    MyTempModbusHvacIoExtraWidget(QWidget* parent, QBaseIo const* io);
    ~MyTempModbusHvacIoExtraWidget() override;

    bool hasAtLeastOneIssue() const override;
    void saveDataToIo(QBaseIo* io) const override;
    void loadDataFromIo(QBaseIo const* io) override;

    // Narrows the sensor's limits to the device's, aligns its set-point
    // increment on the minimal step and takes the checked modes.
    void synchonizeParamSensor(MyTempModbusIo* io) const;

private:
    Ui::MyTempModbusHvacIoExtraWidget* ui;
};
