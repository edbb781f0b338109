#pragma once

#include "app/sensors/mymoduledialogframe.h"

class QBaseIo;
class QBaseModule;

namespace Ui {
class irform;
}

// The infrared receiver XFOSI01: the module's name and its one input's
// name. No task manager, no status and no voice-assistant tab.
class irform : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    irform(QWidget* parent, QBaseIo* io);
    ~irform() override;

public slots:
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected();

private:
    Ui::irform* ui;
    QBaseModule* m_module = nullptr;
};
