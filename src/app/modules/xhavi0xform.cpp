#include "app/modules/xhavi0xform.h"

#include "ui_xhavi0xform.h"

#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "gui/status/mystatuslistwidget.h"

Xhavi0xForm::Xhavi0xForm(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::Xhavi0xForm)
{
    ui->setupUi(this);
    addFrameWindowFlags();

    if (!checkIoAndTaskManager(io, treatComPc))
        return;
    if (!io->getModule()) {
        failOpening(tr("Invalid module."));
        return;
    }
    m_io = io;
    m_module = io->getModule();
    setFrameModule(m_module);

    const QList<QBaseIo*> ios = iosOf(m_module);
    createVoiceForm(ui->tabVoice, *m_project, ios);
    createStatusList(ui->scrollAreaStatus, QList<MyZvIoObject*>(ios.begin(), ios.end()));
    fillModuleInfo(ui->moduleInfo, m_module);
    ui->le_ioName->setText(m_io->getIoName());
    connectLiveLink(m_project, m_treatComPc);
}

Xhavi0xForm::~Xhavi0xForm()
{
    delete ui;
}

void Xhavi0xForm::on_buttonBox_accepted()
{
    if (!m_module)
        return;
    m_module->setModuleName(ui->moduleInfo->getName());
    m_io->setIoName(ui->le_ioName->text());
    m_voiceForm->accept();
    accept();
}

void Xhavi0xForm::on_buttonBox_rejected()
{
    if (m_voiceForm)
        m_voiceForm->reject();
    reject();
}
