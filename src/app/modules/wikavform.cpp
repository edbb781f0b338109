#include "app/modules/wikavform.h"

#include "ui_wikavform.h"

#include <QtDebug>

wikavform::wikavform(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyShutterModuleDialog(parent, {2, false, true})
    , ui(new Ui::wikavform)
{
    ui->setupUi(this);
    openShutters(io, treatComPc, ui->moduleInfo, ui->tabVoice);
}

wikavform::~wikavform()
{
    delete ui;
}

void wikavform::on_buttonBox_accepted()
{
    if (!frameModule()) {
        qWarning() << "parentModule is not initialized";
        return;
    }
    writeBack();
}

void wikavform::on_buttonBox_rejected()
{
    rejectFrame();
}

void wikavform::on_timeEditTimeUp_1_timeChanged(const QTime& time)
{
    evenSeconds(ui->timeEditTimeUp_1, time);
}

void wikavform::on_timeEditTimeDown_1_timeChanged(const QTime& time)
{
    evenSeconds(ui->timeEditTimeDown_1, time);
}

void wikavform::on_timeEditTimeUp_2_timeChanged(const QTime& time)
{
    evenSeconds(ui->timeEditTimeUp_2, time);
}

void wikavform::on_timeEditTimeDown_2_timeChanged(const QTime& time)
{
    evenSeconds(ui->timeEditTimeDown_2, time);
}
