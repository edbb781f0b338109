#pragma once

#include "app/modules/myshuttermoduledialog.h"

namespace Ui {
class wikavform;
}

// The two-shutter module XWIKA02: the module's name and each shutter's name, rise and down times.
class wikavform : public MyShutterModuleDialog
{
    Q_OBJECT

public:
    wikavform(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~wikavform() override;

public slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_timeEditTimeUp_1_timeChanged(const QTime& time);
    void on_timeEditTimeDown_1_timeChanged(const QTime& time);
    void on_timeEditTimeUp_2_timeChanged(const QTime& time);
    void on_timeEditTimeDown_2_timeChanged(const QTime& time);

private:
    Ui::wikavform* ui;
};
