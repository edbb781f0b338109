#include "app/modules/ledform.h"

#include "ui_ledform.h"

#include "app/modules/mymoduleinfowidget.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/params/myvoiceassistantiodata.h"
#include "gui/widgets/mystoredvalue.h"

ledform::ledform(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::ledform)
{
    ui->setupUi(this);
    addFrameWindowFlags();
    setFrameWidgets(ui->moduleInfo, ui->tabVoice, ui->scrollAreaStatus);

    // The opener always hands an output of an XSOLI01 and its master's task
    // manager; anything less gets the frame's report instead of a crash.
    QBaseModule* module = checkModuleArguments(io, treatComPc);
    if (!module)
        return;
    showModuleInfo();
    setModuleTitle();
    // Always the four outputs, whatever the module counts.
    QList<QBaseIo*> outputs;
    for (int index = 0; index < OutputCount; ++index) {
        QBaseIo* output = module->getIo(index);
        if (!output)
            continue;
        getLineEdit(index)->setText(output->getIoName());
        outputs.append(output);
    }
    createStatusList(ui->scrollAreaStatus, QList<MyZvIoObject*>(outputs.begin(), outputs.end()));
    finishModuleFrame(ui->tabVoice, voiceEntries(outputs));
}

ledform::~ledform()
{
    delete ui;
}

QLineEdit* ledform::getLineEdit(int index) const
{
    switch (index) {
    case 0:
        return ui->lineEditOutput_1;
    case 1:
        return ui->lineEditOutput_2;
    case 2:
        return ui->lineEditOutput_3;
    case 3:
        return ui->lineEditOutput_4;
    default:
        return nullptr;
    }
}

void ledform::on_buttonBoxOkCancel_accepted()
{
    if (QBaseModule* module = frameModule()) {
        module->setModuleName(ui->moduleInfo->getName());
        for (int index = 0; index < OutputCount; ++index) {
            if (QBaseIo* output = module->getIo(index))
                output->setIoName(MyStoredValue::toStore(*getLineEdit(index), output->getIoName()));
        }
    }
    if (m_voiceForm)
        m_voiceForm->accept();
    accept();
}

void ledform::on_buttonBoxOkCancel_rejected()
{
    rejectFrame();
}
