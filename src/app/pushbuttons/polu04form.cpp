/*
 * Sets up the four-key form before handing the I/O to the base class's open().
 */
#include "app/pushbuttons/polu04form.h"

#include "ui_polu04form.h"

polu04form::polu04form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyRgbPushButtonDialog(parent, 4, "QPolu04Module")
    , ui(new Ui::polu04form)
{
    ui->setupUi(this);
    open(io, treatComPc);
}

polu04form::~polu04form()
{
    delete ui;
}
