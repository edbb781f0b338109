#pragma once

#include "app/sensors/mymoduledialogframe.h"

class MyPero02Module;

namespace Ui {
class Xpero02Form;
}

// Names of an environment sensor (air quality, temperature and humidity): the module's name and one
// name per sensor I/O, with the sensors' live status and the temperature's
// voice-assistant exposure. Everything else is the shared module-dialog frame.
class Xpero02Form : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    Xpero02Form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc);
    ~Xpero02Form() override;

    QLineEdit* getLineEdit(QBaseIoDefs::TypeIo type) const override;

private slots:
    void on_buttonBox_accepted() { acceptFrame(); }
    void on_buttonBox_rejected() { rejectFrame(); }

private:
    Ui::Xpero02Form* ui;
    MyPero02Module* m_module = nullptr;
};
