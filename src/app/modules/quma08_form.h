#pragma once

#include "app/modules/myinputmoduledialog.h"

namespace Ui {
class Quma08_form;
}

// The 8-input module XQUMA08: the module's name and, per input, its name, long push and inverted contact.
class Quma08_form : public MyInputModuleDialog
{
    Q_OBJECT

public:
    Quma08_form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~Quma08_form() override;

public slots:
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected();

private:
    Ui::Quma08_form* ui;
};
