#include "app/modules/quma08_form.h"

#include "ui_quma08_form.h"

Quma08_form::Quma08_form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyInputModuleDialog(parent)
    , ui(new Ui::Quma08_form)
{
    ui->setupUi(this);
    openInputs(io, treatComPc, 8, {"cbInvert", "Unable to convert QBaseIo to QInputIo", true, true},
               ui->moduleInfo, ui->tabVoice, ui->scrollAreaStatus);
}

Quma08_form::~Quma08_form()
{
    delete ui;
}

void Quma08_form::on_buttonBoxOkCancel_accepted()
{
    writeBack();
}

void Quma08_form::on_buttonBoxOkCancel_rejected()
{
    rejectFrame();
}
