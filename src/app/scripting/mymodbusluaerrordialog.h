#pragma once

#include <QDialog>

namespace Ui {
class MyModbusLuaErrorDialog;
}

// Shows, read-only, the error text a Lua script run gave.
class MyModbusLuaErrorDialog : public QDialog
{
    Q_OBJECT

public:
    MyModbusLuaErrorDialog(QString text, QWidget* parent);
    ~MyModbusLuaErrorDialog() override;

private:
    Ui::MyModbusLuaErrorDialog* ui;
};
