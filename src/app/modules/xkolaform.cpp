#include "app/modules/xkolaform.h"

#include "ui_xkolaform.h"

#include "app/modules/mymoduleinfowidget.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/io/qbaseio.h"
#include "core/modules/bus/qxkolamodule.h"
#include "core/params/myvoiceassistantiodata.h"

#include <QtDebug>

namespace xkolaformDetail {

constexpr int FieldCount = 3;

} // namespace xkolaformDetail

xkolaform::xkolaform(QWidget* parent, QBaseIo* io, MyTreatComPc* treatComPc)
    : MyModuleDialogFrame(parent)
    , ui(new Ui::xkolaform)
{
    ui->setupUi(this);
    addFrameWindowFlags();
    setFrameWidgets(ui->moduleInfo, ui->tabVoice, ui->scrollAreaStatus);

    if (!treatComPc) {
        refuse(tr("Error with module"), tr("Please contact the support"));
        return;
    }
    m_module = dynamic_cast<QXkolaModule*>(moduleOf(io));
    if (!m_module) {
        rejectOpening(QStringLiteral("Unable to convert QBaseModule to QXkolaModule"));
        return;
    }
    m_treatComPc = treatComPc;
    setFrameModule(m_module);

    const QList<QBaseIo*> ios = moduleIos();
    createStatusList(ui->scrollAreaStatus, QList<MyZvIoObject*>(ios.begin(), ios.end()));
    showModuleInfo();
    setModuleTitle();
    for (int index = 0; index < xkolaformDetail::FieldCount; ++index) {
        const QBaseIo* named = fieldIo(index);
        if (!named)
            continue;
        getLineEdit(index)->setText(named->getIoName());
        if (named == io)
            markEdited(getLineEdit(index));
    }
    if (!finishModuleFrame(ui->tabVoice, voiceEntries(ios)))
        m_module = nullptr;
}

xkolaform::~xkolaform()
{
    delete ui;
}

QLineEdit* xkolaform::getLineEdit(int index) const
{
    switch (index) {
    case 0:
        return ui->lineEdit1;
    case 1:
        return ui->lineEditOuxiliary1;
    case 2:
        return ui->lineEditOuxiliary2;
    default:
        return nullptr;
    }
}

QBaseIo* xkolaform::fieldIo(int index) const
{
    if (!m_module)
        return nullptr;
    if (index == 0)
        return m_module->getIo(QBaseIoDefs::TypeFanIo, 0);
    return m_module->getIo(QBaseIoDefs::TypeTorIo, index - 1);
}

void xkolaform::on_buttonBox_accepted()
{
    if (m_module) {
        m_module->setModuleName(ui->moduleInfo->getName());
        for (int index = 0; index < xkolaformDetail::FieldCount; ++index) {
            if (QBaseIo* named = fieldIo(index))
                named->setIoName(getLineEdit(index)->text());
        }
    }
    if (m_voiceForm)
        m_voiceForm->accept();
    accept();
}

void xkolaform::on_buttonBox_rejected()
{
    rejectFrame();
}
