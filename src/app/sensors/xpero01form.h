#pragma once

#include "app/sensors/mymoduledialogframe.h"

class MyPero01Module;

namespace Ui {
class xpero01form;
}

// Names of an environment sensor (temperature, humidity, pressure and luminosity): the module's name and one
// name per sensor I/O, with the sensors' live status and the temperature's
// voice-assistant exposure. Everything else is the shared module-dialog frame.
class xpero01form : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    xpero01form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~xpero01form() override;

    QLineEdit* getLineEdit(QBaseIoDefs::TypeIo type) const override;

private slots:
    void on_buttonBox_accepted() { acceptFrame(); }
    void on_buttonBox_rejected() { rejectFrame(); }

private:
    Ui::xpero01form* ui;
    MyPero01Module* m_module = nullptr;
};
