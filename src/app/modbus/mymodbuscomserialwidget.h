#pragma once

#include "app/modbus/mybasemodbuscomwidget.h"
#include "core/modbus/mymodbusslaveserialconfigitem.h"

namespace Ui {
class MyModbusComSerialWidget;
}

// Slave id and serial line settings of a Modbus slave reached through the
// serial line of an interface module. Every value lives in its boxes; the
// data bits, parity and stop bits items carry their enumeration value.
class MyModbusComSerialWidget : public MyBaseModbusComWidget
{
    Q_OBJECT

public:
    explicit MyModbusComSerialWidget(QWidget* parent);
    ~MyModbusComSerialWidget() override;

    void setSlaveId(quint8 const& slaveId) override;
    // Only the four line settings: the slave id stays editable.
    void setReadOnly(bool readOnly) override;
    quint8 getSlaveId() const override;
    bool getReadOnly() const override;
    // A record that is not serial changes nothing.
    void loadComConfig(MyModbusComConfigItem const& config) override;
    void saveComConfig(MyModbusComConfigItem& config) const override;

    // A value the box does not offer (a rate, 9 bits, Mark, Space, a number
    // a newer file names) is added to it and selected, so it is kept.
    void setBaudRate(unsigned int const& baudRate);
    unsigned int getBaudRate() const;
    void setDataBits(MyModbusSlaveSerialConfigItem::DataBits const& bits);
    void setParity(MyModbusSlaveSerialConfigItem::ParityBits const& parity);
    void setStopBits(MyModbusSlaveSerialConfigItem::StopBits const& bits);
    MyModbusSlaveSerialConfigItem::DataBits getDataBits() const;
    MyModbusSlaveSerialConfigItem::ParityBits getParity() const;
    MyModbusSlaveSerialConfigItem::StopBits getStopBits() const;

private:
    void fillComboData();
    void fillComboParity();
    void fillComboStop();

    Ui::MyModbusComSerialWidget* ui;
};
