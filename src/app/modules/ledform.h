#pragma once

#include "app/sensors/mymoduledialogframe.h"

class MyTreatComPc;
class QBaseIo;
class QLineEdit;

namespace Ui {
class ledform;
}

// The LED output module XSOLI01: the module's name and its four outputs'
// names, their live status and voice settings.
class ledform : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    ledform(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~ledform() override;

    // The name field of output 0 to 3; null for another index.
    QLineEdit* getLineEdit(int index) const;
    using MyModuleDialogFrame::getLineEdit;

    static constexpr int OutputCount = 4;

public slots:
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected();

private:
    Ui::ledform* ui;
};
