#include "app/modules/quma20form.h"

#include "ui_quma20form.h"

quma20form::quma20form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyInputModuleDialog(parent)
    , ui(new Ui::quma20form)
{
    ui->setupUi(this);
    openInputs(io, treatComPc, 20, {"cbInvert", "Unable to QBaseIo to QInputIo", false, false},
               ui->moduleInfo, ui->tabVoice, ui->scrollAreaStatus);
}

quma20form::~quma20form()
{
    delete ui;
}

void quma20form::on_buttonBox_accepted()
{
    writeBack();
}

void quma20form::on_buttonBox_rejected()
{
    rejectFrame();
}
