#include "app/modules/basequma04form.h"

#include "ui_basequma04form.h"

basequma04form::basequma04form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyInputModuleDialog(parent)
    , ui(new Ui::basequma04form)
{
    ui->setupUi(this);
    openInputs(io, treatComPc, 4, {"cbinvert", "Unable to convert QBaseIo to QInputIo", false, false},
               ui->moduleInfo, ui->tabVoice, ui->scrollAreaStatus);
}

basequma04form::~basequma04form()
{
    delete ui;
}

void basequma04form::on_buttonBox_accepted()
{
    writeBack();
}

void basequma04form::on_buttonBox_rejected()
{
    rejectFrame();
}
