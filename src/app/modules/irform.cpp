#include "app/modules/irform.h"

#include "ui_irform.h"

#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "gui/widgets/mystoredvalue.h"

irform::irform(QWidget* parent, QBaseIo* io)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::irform)
{
    ui->setupUi(this);
    m_module = moduleOf(io);
    if (!m_module || !m_module->getIo(0)) {
        rejectOpening(QStringLiteral("No infrared receiver input given, abort opening"));
        m_module = nullptr;
        return;
    }
    fillModuleInfo(ui->gbModuleInfo, m_module);
    setWindowTitle(tr("Settings of %1").arg(m_module->getRefName()));
    ui->lineEditSensorIR->setText(m_module->getIo(0)->getIoName());
}

irform::~irform()
{
    delete ui;
}

void irform::on_buttonBoxOkCancel_accepted()
{
    if (m_module) {
        m_module->setModuleName(ui->gbModuleInfo->getName());
        m_module->getIo(0)->setIoName(MyStoredValue::toStore(*ui->lineEditSensorIR, m_module->getIo(0)->getIoName()));
    }
    accept();
}

void irform::on_buttonBoxOkCancel_rejected()
{
    reject();
}
