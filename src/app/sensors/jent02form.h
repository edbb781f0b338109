#pragma once

#include "app/sensors/mymoduledialogframe.h"

class QIn10VModule;

namespace Ui {
class jent02form;
}

// The 0-10 V input module: its mode (analog input or temperature sensor),
// the voltage window, its conversion into a physical value with a unit, the
// refresh period and offset, and the name of the I/O in use. The mode
// buttons are locked while links depend on the mode; the temperature
// parameters open the sensor's own window, which saves by itself.
class jent02form : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    jent02form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~jent02form() override;

    // The low voltage list offers 0 V to 8 V, the high one 2 V above each.
    static constexpr int VoltageSteps = 33;

private slots:
    void on_radioButtonTypeAnalog_clicked();
    void on_radioButtonTypeTemperature_clicked();
    void on_comboBoxVoltMin_currentIndexChanged(int index);
    void on_comboBoxVoltMax_currentIndexChanged(int index);
    void on_toolButtonTempParam_clicked();
    void on_buttonBox_accepted() { acceptFrame(); }
    void on_buttonBox_rejected() { rejectFrame(); }

private:
    bool open(QBaseIo* io, MyTreatComPc* treatComPc);
    // QDialog::open() stays reachable beside it.
    using QDialog::open;
    void fillLists();
    void showMode(QBaseIo* io);
    void loadValues();
    // The I/O of the module's stored mode.
    QBaseIo* ioInUse() const;
    void saveSettings() override;

    Ui::jent02form* ui;
    QIn10VModule* m_module = nullptr;
};
