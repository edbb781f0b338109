#pragma once

#include "app/sensors/mymoduledialogframe.h"

class QBaseIo;
class QNepobtModule;

namespace Ui {
class nepobtform;
}

// The single-shutter module RIVIZOZ01, which detects the end of travel from
// the motor current: the shutter's name, travel times and motor data.
// No tabs, no live link, no task manager.
class nepobtform : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    nepobtform(QWidget* parent, QBaseIo* io);
    ~nepobtform() override;

    enum MotorCheck : qint32 {
        MotorOk = 0,
        MotorNoPower = 1,
        MotorNoVoltage = 2,
        // Above the module's 8 A.
        MotorCurrentTooHigh = 3,
    };
    // The motor data the module can drive, in the order the user is told.
    static MotorCheck checkMotor(int power, int voltage);

public slots:
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected();

private:
    void refuseMotor(const QString& text);

    Ui::nepobtform* ui;
    QNepobtModule* m_module = nullptr;
};
