#include "app/modules/nepoform.h"

#include "ui_nepoform.h"

#include <QtDebug>

nepoform::nepoform(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyShutterModuleDialog(parent, {4, true, false})
    , ui(new Ui::nepoform)
{
    ui->setupUi(this);
    openShutters(io, treatComPc, ui->moduleInfo, ui->tabVoice);
}

nepoform::~nepoform()
{
    delete ui;
}

void nepoform::on_buttonBoxOkCancel_accepted()
{
    if (!frameModule()) {
        // Only a dialog that failed to open has none; it is closing.
        return;
    }
    writeBack();
}

void nepoform::on_buttonBoxOkCancel_rejected()
{
    rejectFrame();
}

void nepoform::on_timeEditTimeUp_1_timeChanged(const QTime& time)
{
    evenSeconds(ui->timeEditTimeUp_1, time);
}

void nepoform::on_timeEditTimeDown_1_timeChanged(const QTime& time)
{
    evenSeconds(ui->timeEditTimeDown_1, time);
}

void nepoform::on_timeEditTimeUp_2_timeChanged(const QTime& time)
{
    evenSeconds(ui->timeEditTimeUp_2, time);
}

void nepoform::on_timeEditTimeDown_2_timeChanged(const QTime& time)
{
    evenSeconds(ui->timeEditTimeDown_2, time);
}

void nepoform::on_timeEditTimeUp_3_timeChanged(const QTime& time)
{
    evenSeconds(ui->timeEditTimeUp_3, time);
}

void nepoform::on_timeEditTimeDown_3_timeChanged(const QTime& time)
{
    evenSeconds(ui->timeEditTimeDown_3, time);
}

void nepoform::on_timeEditTimeUp_4_timeChanged(const QTime& time)
{
    evenSeconds(ui->timeEditTimeUp_4, time);
}

void nepoform::on_timeEditTimeDown_4_timeChanged(const QTime& time)
{
    evenSeconds(ui->timeEditTimeDown_4, time);
}
