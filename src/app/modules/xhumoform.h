#pragma once

#include "app/sensors/mymoduledialogframe.h"

class MyTreatComPc;
class QBaseIo;
class QFanModule;

namespace Ui {
class xhumoform;
}

// The fan-coil module XHUMO01: the module's identity, its fan-coil output's
// name, the three speed offsets and, for cooling and for heating, the
// regulation modes in which the fan may run; its live status and voice settings.
class xhumoform : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    xhumoform(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~xhumoform() override;

public slots:
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected();

private:
    void loadModes();

    Ui::xhumoform* ui;
    // Null when the dialog could not be built.
    QFanModule* m_module = nullptr;
    // The I/O the dialog was opened for: its name is the one shown and edited.
    QBaseIo* m_io = nullptr;
    // The name as the field showed it at opening (at most its length).
    QString m_shownName;
};
