#pragma once

#include "app/modules/myinputmoduledialog.h"

namespace Ui {
class quma20form;
}

// The 20-input module XQUMA20: the module's name and, per input, its name, long push and inverted contact.
class quma20form : public MyInputModuleDialog
{
    Q_OBJECT

public:
    quma20form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~quma20form() override;

public slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    Ui::quma20form* ui;
};
