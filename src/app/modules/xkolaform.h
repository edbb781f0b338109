#pragma once

#include "app/sensors/mymoduledialogframe.h"

class MyTreatComPc;
class QBaseIo;
class QLineEdit;
class QXkolaModule;

namespace Ui {
class xkolaform;
}

// The mechanical ventilation module XKOLA01: the module's name, the names of
// its fan output and of its two auxiliary outputs, the live status of all its
// I/Os and their voice settings.
class xkolaform : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    xkolaform(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~xkolaform() override;

    // 0 the fan output's field, 1 and 2 the auxiliary outputs'; null otherwise.
    QLineEdit* getLineEdit(int index) const;
    using MyModuleDialogFrame::getLineEdit;

public slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    // The I/O named by field 0, 1 or 2; null when the module has none.
    QBaseIo* fieldIo(int index) const;

    Ui::xkolaform* ui;
    QXkolaModule* m_module = nullptr;
};
