#pragma once

#include "app/sensors/mymoduledialogframe.h"

class MyTorIoListWidget;
class MyTreatComPc;
class QBaseIo;

namespace Ui {
class mire_form;
}

// The relay output modules (XMIRE01, XWIKA01, XPEDA01, XPEDA02): the module's
// name, each output's name and consumption, their live status and voice settings.
class mire_form : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    mire_form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~mire_form() override;

public slots:
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected();

private:
    Ui::mire_form* ui;
    MyTorIoListWidget* m_listEditor = nullptr;
};
