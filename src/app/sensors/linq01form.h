#pragma once

#include "app/sensors/mymoduledialogframe.h"

class QLino_01Module;

namespace Ui {
class linq01form;
}

// The RS-232 interface module: its name and serial line (baud rate, parity,
// extended mode). Settings the module's firmware cannot handle stay visible
// but disabled, with the version they need in their tool tip. The dialog
// does not talk to the installation.
class linq01form : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    linq01form(QWidget* parent, QLino_01Module& module);
    ~linq01form() override;

private slots:
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected() { reject(); }
    void on_buttonBoxOkCancel_helpRequested();

private:
    // Greys out a baud rate the firmware lacks, leaving the selection alone.
    void disableRate(const QString& rate, const QString& toolTip);

    Ui::linq01form* ui;
    QLino_01Module* m_module;
};
