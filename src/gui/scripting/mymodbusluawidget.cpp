#include "gui/scripting/mymodbusluawidget.h"
#include "gui/widgets/myiconcache.h"

#include "ui_mymodbusluawidget.h"

#include <QIcon>
#include <QMenu>

MyModBusLuaWidget::MyModBusLuaWidget(const MyModBusModel& model, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MyModBusLuaWidget)
{
    ui->setupUi(this);
    ui->modBusNameLabel->setText(
        QStringLiteral("%1 [%2]").arg(model.getName(), model.getFullAddressDescription()));
    ui->modBusNameLabel->setToolTip(model.getDescription());
    m_model = model;
}

MyModBusLuaWidget::~MyModBusLuaWidget()
{
    delete ui;
}

void MyModBusLuaWidget::setEnabled(bool enabled)
{
    m_enabled = enabled;
    ui->modBusNameLabel->setEnabled(enabled);
    ui->pushButton->setEnabled(enabled);
}

void MyModBusLuaWidget::on_pushButton_clicked()
{
    emit insertModBusName(m_model);
}

void MyModBusLuaWidget::on_MyModBusLuaWidget_customContextMenuRequested(const QPoint& pos)
{
    if (!m_enabled)
        return;
    QMenu menu;
    QAction* edit = menu.addAction(MyIconCache::icon(QStringLiteral(":/Icons/Edit")), tr("Edit ModBus"));
    connect(edit, &QAction::triggered, this, &MyModBusLuaWidget::cb_editModBus);
    QAction* remove = menu.addAction(MyIconCache::icon(QStringLiteral(":/Icons/Delete")), tr("Delete ModBus"));
    connect(remove, &QAction::triggered, this, &MyModBusLuaWidget::cb_deleteModBus);
    menu.exec(mapToGlobal(pos));
}

void MyModBusLuaWidget::cb_editModBus()
{
    if (m_enabled)
        emit editModBus(m_model);
}

void MyModBusLuaWidget::cb_deleteModBus()
{
    if (m_enabled)
        emit deleteModBus(m_model);
}
