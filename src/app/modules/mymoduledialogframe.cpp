#include "app/modules/mymoduledialogframe.h"

#include "app/modules/mymoduleinfowidget.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "gui/status/mystatuslistwidget.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QScrollArea>

MyModuleDialogFrame::MyModuleDialogFrame(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
}

MyModuleDialogFrame::~MyModuleDialogFrame() = default;

void MyModuleDialogFrame::addFrameWindowFlags()
{
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
}

void MyModuleDialogFrame::refuse(const QString& title, const QString& text)
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, title, text, MyUserQuestion::Ok);
    QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

void MyModuleDialogFrame::createStatusList(QScrollArea* area, QList<MyZvIoObject*> objects)
{
    m_statusList = new MyStatusListWidget(this, objects);
    area->setWidget(m_statusList);
}

void MyModuleDialogFrame::createVoiceForm(QWidget* tab, MyObxManager& project, const QList<QBaseIo*>& ios)
{
    m_voiceForm = new MyVoiceAssistantIoConfigForm(this, project, ios, Qt::WindowFlags());
    embed(tab, m_voiceForm);
}

void MyModuleDialogFrame::fillModuleInfo(MyModuleInfoWidget* box, const QBaseModule* module)
{
    box->setName(module->getModuleName());
    box->setVersion(module->getVersion());
    box->setAddress(module->getAbsoluteAdr());
    box->setParent(module->getParentModule().first);
}

void MyModuleDialogFrame::connectLiveLink(MyObxManager* project, MyTreatComPc* treatComPc)
{
    enableStatus(treatComPc && treatComPc->isConnected());
    if (project)
        connect(project, &MyObxManager::moduleStatusChanged, this, &MyModuleDialogFrame::cb_obx_moduleStatusChanged);
    if (treatComPc)
        connect(treatComPc, &MyTreatComPc::connectStateChanged, this,
                &MyModuleDialogFrame::cb_treatComPc_connectStateChanged);
}

void MyModuleDialogFrame::embed(QWidget* tab, QWidget* widget)
{
    if (!tab->layout())
        new QHBoxLayout(tab);
    tab->layout()->setContentsMargins(0, 0, 0, 0);
    tab->layout()->addWidget(widget);
}

void MyModuleDialogFrame::releaseEditorsLater()
{
    if (m_voiceForm)
        m_voiceForm->deleteLater();
    if (m_statusList)
        m_statusList->deleteLater();
}

QList<QBaseIo*> MyModuleDialogFrame::iosOf(const QBaseModule* module)
{
    QList<QBaseIo*> ios;
    for (int index = 0; module && index < module->getNumberOfIo(); ++index) {
        if (QBaseIo* io = module->getIo(index))
            ios.append(io);
    }
    return ios;
}

void MyModuleDialogFrame::enableStatus(bool enabled)
{
    if (!m_statusList)
        return;
    m_statusList->setEnabled(enabled);
    if (enabled) {
        m_statusList->setToolTip(QString());
        m_statusList->setMessage(QString(), QColor());
        return;
    }
    const QString message =
        QCoreApplication::translate(metaObject()->className(), "Ambervault is not connected to your installation.");
    m_statusList->setMessage(message, QColor(QStringLiteral("red")));
    m_statusList->setToolTip(
        QStringLiteral("%1%2%3").arg(QStringLiteral("<font color=red>"), message, QStringLiteral("</font>")));
}

void MyModuleDialogFrame::refreshInterface()
{
    if (m_statusList)
        m_statusList->refresh();
}

void MyModuleDialogFrame::cb_obx_moduleStatusChanged(QSharedPointer<MyStatusData> newStatus)
{
    if (newStatus && m_statusModule && newStatus->getAdrAbsolue() == m_statusModule->getAbsoluteAdr())
        refreshInterface();
}

void MyModuleDialogFrame::cb_treatComPc_connectStateChanged(bool connected, MyZvFtdi::SessionState state,
                                                            QString message)
{
    Q_UNUSED(state)
    Q_UNUSED(message)
    enableStatus(connected);
}
