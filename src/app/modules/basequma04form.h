#pragma once

#include "app/modules/myinputmoduledialog.h"

namespace Ui {
class basequma04form;
}

// The 4-input module XQUMA04: the module's name and, per input, its name, long push and inverted contact.
class basequma04form : public MyInputModuleDialog
{
    Q_OBJECT

public:
    basequma04form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~basequma04form() override;

public slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    Ui::basequma04form* ui;
};
