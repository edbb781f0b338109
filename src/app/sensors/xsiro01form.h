#pragma once

#include "app/sensors/mymoduledialogframe.h"

class MySiro01Module;
class MyWindIo;

namespace Ui {
class Xsiro01Form;
}

// The wind sensor: the wind I/O's name, its angle correction, refresh period
// and the speed and angle alerts, besides the shared module-dialog frame.
// Angles are stored in tenths of a degree, speeds in tenths of a knot and
// shown in km/h.
class Xsiro01Form : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    Xsiro01Form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~Xsiro01Form() override;

private slots:
    void on_ch_enableCorr_stateChanged(int state);
    void on_ch_alertS_stateChanged(int state);
    void on_ch_alertA_stateChanged(int state);
    void on_buttonBox_accepted() { acceptFrame(); }
    void on_buttonBox_rejected() { rejectFrame(); }

private:
    bool open(QBaseIo* io, MyTreatComPc* treatComPc);
    // QDialog::open() stays reachable beside it.
    using QDialog::open;
    void loadParameters(const MyWindIo& wind);
    void saveSettings() override;

    Ui::Xsiro01Form* ui;
    MySiro01Module* m_module = nullptr;
};
