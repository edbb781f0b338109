#include "myvoiceassistantioconfigform.h"
#include "ui_myvoiceassistantioconfigform.h"

#include "core/foundation/utils.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qambscene.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/project/myobxmanager.h"

#include <QKeyEvent>
#include <QPushButton>

namespace myvoiceassistantioconfigform {

// Whether an entry holds other settings than the object's, as the dialog
// showed them: a stored kind 0 reads as its default kind, so an entry left
// untouched writes nothing and leaves the project unmodified.
bool differs(const MyVoiceAssistantIoData& entry, const MyParamVoiceControl& stored)
{
    if (entry.getParam() == stored)
        return false;
    return entry.getParam() != MyVoiceAssistantIoData(entry.getAbstractObj(), stored).getParam();
}

} // namespace myvoiceassistantioconfigform

using myvoiceassistantioconfigform::differs;

MyVoiceAssistantIoConfigForm::MyVoiceAssistantIoConfigForm(QWidget* parent, MyObxManager& project,
                                                           const QList<MyVoiceAssistantIoData>& entries,
                                                           Qt::WindowFlags flags)
    : QDialog(parent, flags), ui(new Ui::MyVoiceAssistantIoConfigForm), m_project(project), m_embedded(flags == 0)
{
    setupForm();
    ui->voiceAssistWidget->loadData(entries);
    configureUi();
}

MyVoiceAssistantIoConfigForm::MyVoiceAssistantIoConfigForm(QWidget* parent, MyObxManager& project,
                                                           const QList<QBaseIo*>& ios, Qt::WindowFlags flags)
    : QDialog(parent, flags), ui(new Ui::MyVoiceAssistantIoConfigForm), m_project(project), m_embedded(flags == 0)
{
    setupForm();
    loadFromIoList(ios);
    configureUi();
}

MyVoiceAssistantIoConfigForm::MyVoiceAssistantIoConfigForm(QWidget* parent, MyObxManager& project,
                                                           Qt::WindowFlags flags)
    : QDialog(parent, flags), ui(new Ui::MyVoiceAssistantIoConfigForm), m_project(project), m_embedded(flags == 0)
{
    setupForm();
    loadFromObx(project);
    configureUi();
}

MyVoiceAssistantIoConfigForm::~MyVoiceAssistantIoConfigForm()
{
    delete ui;
}

void MyVoiceAssistantIoConfigForm::setupForm()
{
    // A dialog is always made a window; embedded it must be a plain child, or
    // its key presses would stop at it instead of reaching the host dialog.
    if (m_embedded)
        setWindowFlags(Qt::Widget);
    ui->setupUi(this);
}

QList<MyVoiceAssistantIoData> MyVoiceAssistantIoConfigForm::entriesOfIos(const QList<QBaseIo*>& ios)
{
    QList<MyVoiceAssistantIoData> entries;
    for (QBaseIo* io : ios) {
        if (!io
            || !MyVoiceAssistantIoData::isIoSupported(io->getQBaseIoType(),
                                                      QBaseModuleDefs::ModuleType(io->getTypeModuleOfParent())))
            continue;
        entries.append(MyVoiceAssistantIoData(MyAbstractObject(io), io->getParamVoiceControl()));
    }
    return entries;
}

void MyVoiceAssistantIoConfigForm::loadFromIoList(const QList<QBaseIo*>& ios)
{
    ui->voiceAssistWidget->loadData(entriesOfIos(ios));
}

void MyVoiceAssistantIoConfigForm::loadFromObx(const MyObxManager& project)
{
    QList<MyVoiceAssistantIoData> entries;
    for (QAmbScene* scene : project.getAllScenes()) {
        if (scene)
            entries.append(MyVoiceAssistantIoData(MyAbstractObject(scene), scene->getParamVoiceControl()));
    }
    for (const QBaseModule* module : project.getModuleList()) {
        QList<QBaseIo*> ios;
        const int count = module->getNumberOfIo();
        ios.reserve(count);
        for (int index = 0; index < count; ++index)
            ios.append(module->getIo(index));
        entries.append(entriesOfIos(ios));
    }
    ui->voiceAssistWidget->loadData(entries);
}

void MyVoiceAssistantIoConfigForm::configureUi()
{
    installEventFilter(this);
    if (m_embedded)
        ui->buttonBox->hide();
    QString text;
    const bool ready = Utils::isVoiceAssistantReady(m_project, text);
    if (ready && ui->voiceAssistWidget->rowCount() > 0) {
        ui->lbCloudWarn->hide();
        return;
    }
    if (ready)
        text = tr("This module does not have any compatible inputs/outputs with the voice assitant feature!");
    ui->lbCloudWarn->setText(text);
    ui->lbCloudWarn->show();
    ui->voiceAssistWidget->setEnabled(false);
    ui->voiceAssistWidget->setToolTip(text);
    setToolTip(text);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
}

bool MyVoiceAssistantIoConfigForm::eventFilter(QObject* watched, QEvent* event)
{
    if (m_embedded && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Not accepted: after our own Escape handling the key goes on to the
        // host dialog, which closes as on any Escape.
        event->ignore();
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void MyVoiceAssistantIoConfigForm::accept()
{
    bool changed = false;
    for (const MyVoiceAssistantIoData& entry : ui->voiceAssistWidget->getData()) {
        const MyAbstractObject& object = entry.getAbstractObj();
        switch (object.getType()) {
        case MyAbstractObject::AbstractIo:
        case MyAbstractObject::AbstractVar:
        case MyAbstractObject::AbstractVarSys: {
            QBaseIo* io = object.getIoData();
            if (!io)
                io = object.getVarData();
            if (!io)
                io = object.getVarSysData();
            if (io && differs(entry, io->getParamVoiceControl())) {
                io->setParamVoiceControl(entry.getParam());
                changed = true;
            }
            break;
        }
        case MyAbstractObject::AbstractScene: {
            QAmbScene* scene = object.getAmbData();
            if (scene && differs(entry, scene->getParamVoiceControl())) {
                scene->setParamVoiceControl(entry.getParam());
                changed = true;
            }
            break;
        }
        default:
            break;
        }
    }
    if (changed)
        m_project.setModified(true);
    QDialog::accept();
}
