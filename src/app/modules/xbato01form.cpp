#include "app/modules/xbato01form.h"

#include "ui_xbato01form.h"

#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qelecio.h"
#include "core/modules/bus/mybato01module.h"
#include "core/project/myobxmanager.h"
#include "gui/status/mystatuslistwidget.h"
#include "gui/widgets/widgetutils.h"

xbato01form::xbato01form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyModuleDialogFrame(parent, Qt::Window)
    , ui(new Ui::xbato01form)
{
    ui->setupUi(this);

    auto* meter = dynamic_cast<QElecIo*>(io);
    if (!meter) {
        failOpening(tr("Invalid input."));
        return;
    }
    if (!takeTaskManager(treatComPc))
        return;
    auto* module = dynamic_cast<MyBato01Module*>(meter->getModule());
    if (!module) {
        failOpening(tr("Invalid module."));
        return;
    }
    m_io = meter;
    m_module = module;
    setFrameModule(m_module);

    ui->cbMode->addItem(tr("1 phase", "Electric installation with only 1 phase"), 1);
    ui->cbMode->addItem(tr("3 phases", "Electric installation with 3 phases (polyphase)"), 3);
    ui->cbMode->setCurrentIndex(-1);
    setComboVal(ui->cbMode, int(m_module->getNumberOfPhases()));

    createVoiceForm(ui->tabVoice, *m_project, iosOf(m_module));
    createStatusList(ui->scrollAreaStatus, QList<MyZvIoObject*>{m_io});
    fillModuleInfo(ui->moduleInfo, m_module);
    ui->le_ioName->setText(m_io->getIoName());

    connectLiveLink(m_project, m_treatComPc);
    connect(m_statusList, &MyStatusListWidget::askStatusRequested, this,
            [this](uint64_t uid) { cb_statusWidget_askStatusRequested(static_cast<unsigned long>(uid)); });
    connect(m_statusList, &MyStatusListWidget::clearRequested, this,
            [this](uint64_t uid) { cb_statusWidget_clearRequested(static_cast<unsigned long>(uid)); });
}

xbato01form::~xbato01form()
{
    delete ui;
}

void xbato01form::on_buttonBox_accepted()
{
    if (!m_module)
        return;
    m_module->setModuleName(ui->moduleInfo->getName());
    // A stored phase count the list does not offer opens with no choice; it
    // is kept rather than replaced by an invalid one.
    if (ui->cbMode->currentIndex() >= 0)
        m_module->setNumberOfPhases(MyZvEnum::ElecPhaseNumber(ui->cbMode->currentData().toInt()));
    m_io->setIoName(ui->le_ioName->text());
    m_voiceForm->accept();
    accept();
}

// The meter's status widgets ask nothing of the module in this dialog.
void xbato01form::cb_statusWidget_askStatusRequested(unsigned long uid)
{
    Q_UNUSED(uid)
}

void xbato01form::cb_statusWidget_clearRequested(unsigned long uid)
{
    Q_UNUSED(uid)
}
