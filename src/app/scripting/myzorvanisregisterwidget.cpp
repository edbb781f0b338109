/*
 * Shows one register name with its description as tooltip. A press of the button emits the name
 * exactly as the constructor received it, and the receiver does the inserting.
 */
#include "app/scripting/myzorvanisregisterwidget.h"

#include "ui_myzorvanisregisterwidget.h"

MyZorvanisRegisterWidget::MyZorvanisRegisterWidget(QWidget* parent, const QString& registerName,
                                                   const QString& description)
    : QWidget(parent)
    , ui(new Ui::MyZorvanisRegisterWidget)
    , m_registerName(registerName)
{
    ui->setupUi(this);
    ui->registerName->setText(registerName);
    ui->registerName->setToolTip(description);
}

MyZorvanisRegisterWidget::~MyZorvanisRegisterWidget()
{
    delete ui;
}

void MyZorvanisRegisterWidget::on_pushButton_clicked()
{
    emit insertRegisterName(m_registerName);
}
