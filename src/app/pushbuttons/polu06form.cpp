/*
 * Sets up the six-key form before handing the I/O to the base class's open().
 */
#include "app/pushbuttons/polu06form.h"

#include "ui_polu06form.h"

polu06form::polu06form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyRgbPushButtonDialog(parent, 6, "QPolu06Module")
    , ui(new Ui::polu06form)
{
    ui->setupUi(this);
    open(io, treatComPc);
}

polu06form::~polu06form()
{
    delete ui;
}
