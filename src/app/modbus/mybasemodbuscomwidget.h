#pragma once

#include <QWidget>

class MyModbusComConfigItem;

// The communication-settings block of a Modbus slave: one implementation per
// link kind (serial, TCP). The slave dialog holds whichever one the slave's
// link needs and talks to it only through this contract.
class MyBaseModbusComWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MyBaseModbusComWidget(QWidget* parent);
    ~MyBaseModbusComWidget() override;

public slots:
    virtual void setSlaveId(quint8 const& slaveId) = 0;
    virtual void setReadOnly(bool readOnly) = 0;
    // The slave address shown.
    virtual quint8 getSlaveId() const = 0;
    virtual bool getReadOnly() const = 0;
    virtual void loadComConfig(MyModbusComConfigItem const& config) = 0;
    virtual void saveComConfig(MyModbusComConfigItem& config) const = 0;
};
