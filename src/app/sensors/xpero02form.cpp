/*
 * Ties the generated form to the shared dialog frame: the constructor hands over its widgets
 * before opening the module, and getLineEdit picks the name field for an I/O type.
 */
#include "app/sensors/xpero02form.h"

#include "ui_xpero02form.h"

#include "core/modules/bus/mypero02module.h"

Xpero02Form::Xpero02Form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::Xpero02Form)
{
    ui->setupUi(this);
    addFrameWindowFlags();
    setFrameWidgets(ui->gbModuleInfo, ui->tabVoiceAssist, ui->scrollAreaStatus);
    m_module = openReference<MyPero02Module>(io, treatComPc);
}

Xpero02Form::~Xpero02Form()
{
    delete ui;
}

QLineEdit* Xpero02Form::getLineEdit(QBaseIoDefs::TypeIo type) const
{
    switch (type) {
    case QBaseIoDefs::TypeCo2Io:
        return ui->le_coName;
    case QBaseIoDefs::TypeTempIo:
        return ui->le_tempName;
    case QBaseIoDefs::TypeHumidityIo:
        return ui->le_humidiyName;
    // No field exists for other types, so callers must expect null.
    default:
        return nullptr;
    }
}
