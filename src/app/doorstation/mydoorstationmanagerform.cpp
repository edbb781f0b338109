/*
 * Builds one entry widget for each non-null module of the given list, in that order, and leaves
 * all work on a module to the entry. The modules are only pointed at, so they must outlive the
 * dialog.
 */
#include "app/doorstation/mydoorstationmanagerform.h"

#include "ui_mydoorstationmanagerform.h"

#include "app/doorstation/mydoorstationmanageritemform.h"

MyDoorStationManagerForm::MyDoorStationManagerForm(QWidget* parent, QList<MyBaseDoorStationModule*>& modules)
    : QDialog(parent), ui(new Ui::MyDoorStationManagerForm)
{
    ui->setupUi(this);
    for (MyBaseDoorStationModule* module : qAsConst(modules)) {
        if (!module)
            continue;
        auto* form = new MyDoorStationManagerItemForm(this, module);
        m_itemForms << form;
        ui->verticalLayoutDoorStationItems->addWidget(form);
    }
}

MyDoorStationManagerForm::~MyDoorStationManagerForm()
{
    delete ui;
}

void MyDoorStationManagerForm::on_buttonBox_accepted()
{
    accept();
}

void MyDoorStationManagerForm::on_buttonBox_rejected()
{
    reject();
}
