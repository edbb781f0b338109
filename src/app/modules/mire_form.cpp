#include "app/modules/mire_form.h"

#include "ui_mire_form.h"

#include "app/modules/mymoduleinfowidget.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "app/modules/mytoriolistwidget.h"
#include "core/io/qtorio.h"
#include "core/modules/qbasemodule.h"
#include "core/params/myvoiceassistantiodata.h"

mire_form::mire_form(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::mire_form)
{
    ui->setupUi(this);
    addFrameWindowFlags();
    setFrameWidgets(ui->moduleInfo, ui->tabVoice, ui->scrollAreaStatus);

    QBaseModule* module = checkModuleArguments(io, treatComPc);
    if (!module)
        return;
    const QList<QBaseIo*> ios = moduleIos();
    QList<const QTorIo*> outputs;
    for (QBaseIo* each : ios) {
        if (const auto* output = dynamic_cast<const QTorIo*>(each))
            outputs.append(output);
    }
    createStatusList(ui->scrollAreaStatus, QList<MyZvIoObject*>(ios.begin(), ios.end()));
    showModuleInfo();
    setModuleTitle();
    m_listEditor = new MyTorIoListWidget(this, outputs, io, true);
    embed(ui->tabSettings, m_listEditor);
    finishModuleFrame(ui->tabVoice, voiceEntries(ios));
}

mire_form::~mire_form()
{
    delete ui;
}

void mire_form::on_buttonBoxOkCancel_accepted()
{
    QBaseModule* module = frameModule();
    if (module && m_listEditor) {
        module->setModuleName(ui->moduleInfo->getName());
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            QBaseIo* output = module->getIo(i);
            if (!output) {
                logMissingIo(i);
                continue;
            }
            // Every I/O of the relay family is one of its outputs; a stray one keeps its values.
            const int row = module->getIoTypeIndex(output);
            if (row < 0)
                continue;
            output->setIoName(m_listEditor->getIoName(row));
            output->setConso(quint16(m_listEditor->getConsumption(row)));
        }
    }
    if (m_voiceForm)
        m_voiceForm->accept();
    accept();
}

void mire_form::on_buttonBoxOkCancel_rejected()
{
    rejectFrame();
}
