#pragma once

#include "app/sensors/mymoduledialogframe.h"

class MyObxManager;
class MyTreatComPc;
class QBaseIo;
class QBaseModule;

namespace Ui {
class Xhavi0xForm;
}

// The DALI power-supply modules XHAVI04 and XHAVI05: the module's identity,
// the name of the I/O it was opened for, the live status and the voice
// settings of its I/Os.
class Xhavi0xForm : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    Xhavi0xForm(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~Xhavi0xForm() override;

public slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    Ui::Xhavi0xForm* ui;
    QBaseIo* m_io = nullptr;
    QBaseModule* m_module = nullptr;
};
