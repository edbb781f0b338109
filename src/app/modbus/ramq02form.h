#pragma once

#include "core/modbus/mymodbuscomconfigitem.h"
#include "core/modbus/mymodbusslaveserialconfigitem.h"

#include <QDialog>

class MyModbusModuleListWidget;
class MyRamq02Module;
class MyTreatComPc;

namespace Ui {
class Ramq02Form;
}

// The Modbus interface module XRAMQ02: its name, the serial line it shares
// with its slaves (baud rate, parity, stop bits; always 8 data bits), its
// polling period, and its slaves through the embedded slave list. The module
// is written only on OK; the slave list's default line follows the combos at
// once and is imposed on the serial slaves when the list is accepted.
class Ramq02Form : public QDialog
{
    Q_OBJECT

public:
    Ramq02Form(QWidget* parent, MyTreatComPc& taskManager, MyRamq02Module* module);
    ~Ramq02Form() override;

    // The line shown by the combos; an unselected combo gives 0.
    MyModbusSlaveSerialConfigItem getNewSerialCfg() const;
    MyModbusModuleListWidget* getModuleListWidget() const { return m_mbModListWidget; }

public slots:
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected();
    void reject() override;
    void cb_mbModListWidget_duplicateState(bool state);
    void cb_comboBoxBaudeRate_currentIndexChanged(int index);
    void cb_comboBoxParity_currentIndexChanged(int index);
    void cb_comboBoxStop_currentIndexChanged(int index);

private:
    void fillComboParity();
    void fillComboStop();
    // Stores the serial part back (connection type serial) and hands it to the list.
    void applySerial(const MyModbusSlaveSerialConfigItem& serial);

    Ui::Ramq02Form* ui;
    MyRamq02Module* m_module;
    MyTreatComPc& m_taskManager;
    MyModbusModuleListWidget* m_mbModListWidget = nullptr;
    MyModbusComConfigItem m_comCfg;
};
