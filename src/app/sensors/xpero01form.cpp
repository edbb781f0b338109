/*
 * Links the generated form to the shared dialog frame: the constructor passes on the widgets and
 * opens the module, and getLineEdit maps an I/O type to its name field, or to null for types
 * without one.
 */
#include "app/sensors/xpero01form.h"

#include "ui_xpero01form.h"

#include "core/modules/bus/mypero01module.h"

xpero01form::xpero01form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::xpero01form)
{
    // The widgets exist from here on, so this comes before setFrameWidgets.
    ui->setupUi(this);
    addFrameWindowFlags();
    setFrameWidgets(ui->gbModuleInfo, ui->tabVoiceAssist, ui->scrollAreaStatus);
    m_module = openReference<MyPero01Module>(io, treatComPc);
}

xpero01form::~xpero01form()
{
    delete ui;
}

QLineEdit* xpero01form::getLineEdit(QBaseIoDefs::TypeIo type) const
{
    switch (type) {
    case QBaseIoDefs::TypeTempIo:
        return ui->le_ioTempName;
    case QBaseIoDefs::TypeHumidityIo:
        return ui->le_ioHumName;
    case QBaseIoDefs::TypePressureIo:
        return ui->le_ioPreName;
    case QBaseIoDefs::TypeLuxIo:
        return ui->le_ioLuxName;
    default:
        return nullptr;
    }
}
