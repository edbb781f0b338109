/*
 * Puts the text it is given into a titled dialog and frees the generated form object along with
 * itself.
 */
#include "app/scripting/mymodbusluaerrordialog.h"

#include "ui_mymodbusluaerrordialog.h"

MyModbusLuaErrorDialog::MyModbusLuaErrorDialog(QString text, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MyModbusLuaErrorDialog)
{
    ui->setupUi(this);
    setWindowTitle(tr("Lua script error"));
    ui->errorPlainTextEdit->setPlainText(text);
}

MyModbusLuaErrorDialog::~MyModbusLuaErrorDialog()
{
    delete ui;
}
