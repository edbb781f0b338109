/*
 * Connects the button box to the dialog's accept and reject; the dialog owns the generated form
 * object and frees it on destruction.
 */
#include "app/helpers/myobxconversioninfodialog.h"

#include "ui_myobxconversioninfodialog.h"

MyObxConversionInfoDialog::MyObxConversionInfoDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_MyObxConversionInfoDialog)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

MyObxConversionInfoDialog::~MyObxConversionInfoDialog()
{
    delete ui;
}
