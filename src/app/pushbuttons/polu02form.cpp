/*
 * Sets up the two-key form before handing the I/O to the base class's open().
 */
#include "app/pushbuttons/polu02form.h"

#include "ui_polu02form.h"

polu02form::polu02form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyRgbPushButtonDialog(parent, 2, "QPolu02Module")
    , ui(new Ui::polu02form)
{
    ui->setupUi(this);
    open(io, treatComPc);
}

polu02form::~polu02form()
{
    delete ui;
}
