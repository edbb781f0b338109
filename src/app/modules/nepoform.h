#pragma once

#include "app/modules/myshuttermoduledialog.h"

namespace Ui {
class nepoform;
}

// The four-shutter module XNEPO01: the module's name and each shutter's name, rise and down times.
class nepoform : public MyShutterModuleDialog
{
    Q_OBJECT

public:
    nepoform(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~nepoform() override;

public slots:
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected();
    void on_timeEditTimeUp_1_timeChanged(const QTime& time);
    void on_timeEditTimeDown_1_timeChanged(const QTime& time);
    void on_timeEditTimeUp_2_timeChanged(const QTime& time);
    void on_timeEditTimeDown_2_timeChanged(const QTime& time);
    void on_timeEditTimeUp_3_timeChanged(const QTime& time);
    void on_timeEditTimeDown_3_timeChanged(const QTime& time);
    void on_timeEditTimeUp_4_timeChanged(const QTime& time);
    void on_timeEditTimeDown_4_timeChanged(const QTime& time);

private:
    Ui::nepoform* ui;
};
