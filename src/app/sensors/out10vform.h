#pragma once

#include "app/sensors/mymoduledialogframe.h"

class QOut10VIo;

namespace Ui {
class out10vform;
}

// The output of a 0-10 V output module: its name, the 1-10 V mode, whether
// it remembers its last value and its maximum level (not below its minimum
// level), with the output's live status and voice-assistant exposure.
class out10vform : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    out10vform(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~out10vform() override;

private slots:
    void on_buttonBoxOkCancel_accepted() { acceptFrame(); }
    void on_buttonBoxOkCancel_rejected() { rejectFrame(); }

private:
    bool open(QBaseIo* io, MyTreatComPc* treatComPc);
    // QDialog::open() stays reachable beside it.
    using QDialog::open;
    void saveSettings() override;

    Ui::out10vform* ui;
    QOut10VIo* m_io = nullptr;
};
