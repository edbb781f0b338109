#include "app/sensors/mymoduledialogframe.h"

#include "app/modules/mymoduleinfowidget.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/mytreatcompc.h"
#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/params/myvoiceassistantiodata.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "gui/status/mystatuslistwidget.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMetaObject>
#include <QScrollArea>
#include <QtDebug>

MyModuleDialogFrame::MyModuleDialogFrame(QWidget* parent)
    : QDialog(parent)
{
}

MyModuleDialogFrame::~MyModuleDialogFrame()
{
    if (m_voiceForm)
        m_voiceForm->deleteLater();
    if (m_statusList)
        m_statusList->deleteLater();
}

QLineEdit* MyModuleDialogFrame::getLineEdit(QBaseIoDefs::TypeIo type) const
{
    Q_UNUSED(type)
    return nullptr;
}

void MyModuleDialogFrame::setFrameWidgets(MyModuleInfoWidget* info, QWidget* voiceTab, QScrollArea* statusArea)
{
    m_info = info;
    m_voiceTab = voiceTab;
    m_statusArea = statusArea;
}

void MyModuleDialogFrame::addFrameWindowFlags()
{
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
}

bool MyModuleDialogFrame::takeTaskManager(MyTreatComPc* treatComPc)
{
    if (!treatComPc) {
        failOpening(tr("Please open a communication port."));
        return false;
    }
    m_treatComPc = treatComPc;
    m_project = treatComPc->getLinkedObx();
    if (!m_project) {
        failOpening(tr("No OBX file opened."));
        return false;
    }
    return true;
}

bool MyModuleDialogFrame::checkIoAndTaskManager(QBaseIo* io, MyTreatComPc* treatComPc)
{
    if (!io) {
        failOpening(tr("Invalid Io."));
        return false;
    }
    return takeTaskManager(treatComPc);
}

QBaseModule* MyModuleDialogFrame::moduleOf(const QBaseIo* io)
{
    return io ? io->getModule() : nullptr;
}

bool MyModuleDialogFrame::isConnected() const
{
    return m_treatComPc && m_treatComPc->isConnected();
}

void MyModuleDialogFrame::failOpening(const QString& text)
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"), text, MyUserQuestion::Ok);
    QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

void MyModuleDialogFrame::rejectOpening(const QString& warning)
{
    qWarning().noquote() << warning;
    QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
}

void MyModuleDialogFrame::connectFrame()
{
    connect(m_project, &MyObxManager::moduleStatusChanged, this, &MyModuleDialogFrame::cb_obx_moduleStatusChanged);
    connect(m_treatComPc, &MyTreatComPc::connectStateChanged, this,
            &MyModuleDialogFrame::cb_treatComPc_connectStateChanged);
}

QList<QBaseIo*> MyModuleDialogFrame::moduleIos() const
{
    QList<QBaseIo*> ios;
    if (!m_frameModule)
        return ios;
    const int count = m_frameModule->getNumberOfIo();
    for (int i = 0; i < count; ++i)
        ios.append(m_frameModule->getIo(i));
    return ios;
}

void MyModuleDialogFrame::buildTabs(const QList<QBaseIo*>& ios)
{
    QList<MyVoiceAssistantIoData> voiceList;
    QList<MyZvIoObject*> statusIos;
    for (QBaseIo* io : ios) {
        if (!io)
            continue;
        if (MyVoiceAssistantIoData::isIoSupported(io->getQBaseIoType(),
                                                  QBaseModuleDefs::ModuleType(io->getTypeModuleOfParent())))
            voiceList.append(MyVoiceAssistantIoData(MyAbstractObject(io), io->getParamVoiceControl()));
        statusIos.append(io);
    }
    if (m_voiceTab) {
        m_voiceForm = new MyVoiceAssistantIoConfigForm(this, *m_treatComPc->getLinkedObx(), voiceList,
                                                       Qt::WindowFlags());
        QLayout* layout = m_voiceTab->layout();
        if (!layout)
            layout = new QHBoxLayout(m_voiceTab);
        layout->addWidget(m_voiceForm);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    if (m_statusArea) {
        m_statusList = new MyStatusListWidget(this, statusIos);
        m_statusArea->setWidget(m_statusList);
    }
}

void MyModuleDialogFrame::showModuleInfo()
{
    if (!m_info || !m_frameModule)
        return;
    const QBaseModule* master = MyObxManager::getParentXjervConst(m_frameModule);
    m_info->setName(m_frameModule->getModuleName());
    m_info->setVersion(m_frameModule->getVersion());
    m_info->setAddress(m_frameModule->getAbsoluteAdr());
    m_info->setParent(master ? master->getAbsoluteAdr() : 0);
}

void MyModuleDialogFrame::fillNameEdits(const QBaseIo* edited)
{
    for (const QBaseIo* io : moduleIos()) {
        if (!io)
            continue;
        QLineEdit* edit = getLineEdit(io->getQBaseIoType());
        if (!edit)
            continue;
        edit->setText(io->getIoName());
        if (io == edited)
            edit->setStyleSheet(QStringLiteral("color: red;"));
    }
}

void MyModuleDialogFrame::writeNames()
{
    if (!m_frameModule)
        return;
    if (m_info)
        m_frameModule->setModuleName(m_info->getName());
    for (QBaseIo* io : moduleIos()) {
        if (!io)
            continue;
        if (const QLineEdit* edit = getLineEdit(io->getQBaseIoType()))
            io->setIoName(edit->text());
    }
}

void MyModuleDialogFrame::saveSettings()
{
}

void MyModuleDialogFrame::acceptFrame()
{
    // A dialog whose opening failed has no module: its OK writes nothing.
    if (m_frameModule) {
        writeNames();
        saveSettings();
    }
    if (m_voiceForm)
        m_voiceForm->accept();
    accept();
}

void MyModuleDialogFrame::rejectFrame()
{
    if (m_voiceForm)
        m_voiceForm->reject();
    reject();
}

void MyModuleDialogFrame::enableStatus(bool connected)
{
    if (m_statusList)
        m_statusList->showConnection(connected, tr("Ambervault is not connected to your installation."));
}

void MyModuleDialogFrame::refreshInterface()
{
    if (m_statusList)
        m_statusList->refresh();
}

void MyModuleDialogFrame::cb_obx_moduleStatusChanged(QSharedPointer<MyStatusData> newStatus)
{
    if (newStatus && m_frameModule && newStatus->getAdrAbsolue() == m_frameModule->getAbsoluteAdr())
        refreshInterface();
}

void MyModuleDialogFrame::cb_treatComPc_connectStateChanged(bool connected, MyZvFtdi::SessionState state,
                                                            QString message)
{
    Q_UNUSED(state)
    Q_UNUSED(message)
    enableStatus(connected);
}
