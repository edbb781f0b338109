#include "app/firmware/myflasherdialog.h"

#include "app/firmware/myflasherdiagnotreewidget.h"
#include "app/firmware/myflasherfirmwarelist.h"
#include "app/firmware/myflasherformview.h"
#include "core/com/mytreatcompc.h"
#include "core/com/myzvcomdevice.h"
#include "core/firmware/myflasherdiagnotreemodel.h"
#include "core/firmware/myflasherframeprocessor.h"
#include "core/firmware/myflasherftpupdater.h"
#include "core/firmware/myflasherscantaskmanager.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QHash>
#include <QWidget>

MyFlasherDialog::MyFlasherDialog(QWidget* parent, MyTreatComPc* taskManager)
    : QObject(parent)
    , m_taskManager(taskManager)
{
    if (!m_taskManager) {
        showError(tr("Please open a communication port."));
        return;
    }
    const MyObxManager* project = m_taskManager->getLinkedObxConst();
    const unsigned int masterAddress = m_taskManager->getComDevice().getSerial();
    QBaseModule* master = project ? project->getModuleFromAddress(masterAddress) : nullptr;
    if (!master) {
        showError(tr("This Master is not in the application !"));
        return;
    }

    QHash<unsigned int, QBaseModule*> modules;
    modules.insert(master->getAbsoluteAdr(), master);
    const QBaseModule::ChildHash& children = master->getChildModules();
    for (auto it = children.cbegin(); it != children.cend(); ++it)
        modules.insert(it.key(), it.value());

    m_model = new MyFlasherDiagnoTreeModel(m_taskManager->isConnected(), project->isModified(), modules);
    // Before every other connection: on a session change the model learns it first.
    connect(m_taskManager, &MyTreatComPc::connectStateChanged, m_model,
            &MyFlasherDiagnoTreeModel::cb_treatComPc_connectStateChanged);
    m_tree = new MyFlasherDiagnoTreeWidget(parent, m_model);
    m_scanManager = new MyFlasherScanTaskManager(parent, m_taskManager, m_model->getModules());
    m_frameProcessor = new MyFlasherFrameProcessor(parent, m_taskManager, m_model->getModules(), m_scanManager);
    m_updater = new MyFlasherFtpUpdater(parent, m_scanManager, m_taskManager);
    m_firmwareList = new MyFlasherFirmwareList(parent, m_taskManager, m_updater, m_model);
    m_view = new MyFlasherFormView(parent, m_taskManager, m_scanManager, m_firmwareList, m_updater, m_tree);
    connectSlots();
    m_view->init();
}

MyFlasherDialog::~MyFlasherDialog()
{
    if (m_taskManager && m_taskManager->getCurrentSubTask() != MyTreatComPc::SubTaskNone)
        m_taskManager->subTask_Stop();
    // The tree is a tab of the view and goes with it.
    for (QObject* object : std::initializer_list<QObject*>{m_view.data(), m_firmwareList.data(), m_updater.data(),
                                                          m_scanManager.data(), m_frameProcessor.data(), m_model}) {
        if (object)
            object->deleteLater();
    }
}

void MyFlasherDialog::show()
{
    if (m_view)
        MyMessageBoxQuestion::current().exec(m_view);
}

bool MyFlasherDialog::getReloadObxFile() const
{
    return m_view && m_view->getReloadObxFile();
}

void MyFlasherDialog::showError(const QString& text)
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"), text, MyUserQuestion::Ok);
}

void MyFlasherDialog::connectSlots()
{
    using Fw = MyFlasherFirmwareList;
    using Scan = MyFlasherScanTaskManager;
    using Proc = MyFlasherFrameProcessor;
    using Upd = MyFlasherFtpUpdater;
    using View = MyFlasherFormView;

    // Every object lives in this thread: each signal runs its slots at once,
    // in the order made here, which the scan's request-reply chain relies on.
    connect(m_firmwareList, &Fw::firmwareListRefreshed, m_view, &View::cb_firmwareListRefreshed);
    connect(m_firmwareList, &Fw::firmwareListRefreshed, m_updater, &Upd::cb_versionRowsRefreshed);
    connect(m_firmwareList, &Fw::updateModule, m_updater, &Upd::cb_updateModule);
    connect(m_firmwareList, &Fw::clearListToUpdate, m_updater, &Upd::cb_clearListToUpdate);
    connect(m_firmwareList, &Fw::updateNext, m_updater, &Upd::cb_updateNext);
    connect(m_firmwareList, &Fw::addToUpdateList, m_updater, &Upd::cb_addToUpdateList);

    connect(m_scanManager, &Scan::scanDone, m_view, &View::cb_begin);
    connect(m_scanManager, &Scan::startScan, m_frameProcessor, &Proc::cb_MyFlasherScanTaskManager_taskBegin);
    connect(m_scanManager, &Scan::scanDone, m_frameProcessor, &Proc::cb_MyFlasherScanTaskManager_taskEnd);
    // The end of a scan reaches the view before the frame processor.
    connect(m_scanManager, &Scan::formEndOfTask, m_view, &View::cb_formEndOfTask);
    connect(m_scanManager, &Scan::formEndOfTask, m_frameProcessor, &Proc::cb_formEndOfTask);
    connect(m_scanManager, &Scan::displayWarning, m_view, qOverload<QString>(&View::cb_displayWarning));
    connect(m_scanManager, &Scan::taskStatus, m_view, &View::cb_setStatusLabel);
    connect(m_scanManager, &Scan::endProgress, m_view, &View::cb_endProgress);
    connect(m_scanManager, &Scan::errorSendFrame, m_view, &View::cb_addError);
    connect(m_scanManager, &Scan::masterDisconnected, m_view, &View::cb_masterDisconnected);
    connect(m_scanManager, &Scan::newCloudInfo, m_view, &View::cb_newCloudInfo);

    connect(m_updater, &Upd::displayInfo, m_view, &View::cb_MyFlasherFtpUpdater_displayInfo);
    connect(m_updater, &Upd::updateStatus, m_view, &View::cb_setStatusLabel);
    connect(m_updater, &Upd::showStatLabels, m_view, &View::cb_showStatLabels);
    connect(m_updater, &Upd::maxStatProgress, m_view, &View::cb_maxStatProgress);
    connect(m_updater, &Upd::statusLabel, m_view, &View::cb_setStatusLabel);
    connect(m_updater, &Upd::resetStatLabels, m_view, &View::cb_resetStatLabels);
    connect(m_updater, &Upd::enableUpdateAllButton, m_view, &View::cb_enableUpdateAllButton);
    connect(m_updater, &Upd::setStatusBarHidden, m_view, &View::cb_setStatusBarHidden);
    connect(m_updater, &Upd::setStatAllLabel, m_view, &View::cb_setStatAllLabel);
    connect(m_updater, &Upd::setButtonBoxEnabled, m_view, &View::cb_setButtonBoxEnabled);
    connect(m_updater, &Upd::refreshFirmwareList, m_firmwareList, &Fw::cb_refreshFirmwareList);
    connect(m_updater, &Upd::displayWarning, m_view, qOverload<QString, QString>(&View::cb_displayWarning));
    connect(m_updater, &Upd::updateSubtaskPercent, m_view, &View::cb_setUpdateProgress);
    connect(m_updater, &Upd::addError, m_view, &View::cb_addError);
    connect(m_updater, &Upd::displayErrorList, m_view, &View::cb_MyFlasherFtpUpdater_displayErrorList);
    connect(m_updater, &Upd::updateModuleStatus, m_firmwareList, &Fw::cb_MyFlasherFtpUpdater_updateModuleStatus);
    connect(m_updater, &Upd::updateModuleVersion, m_firmwareList, &Fw::cb_MyFlasherFtpUpdater_updateModuleVersion);
    connect(m_updater, &Upd::updateEnd, m_view, &View::cb_updateEnd);
    connect(m_updater, &Upd::reloadObxFile, m_view, &View::cb_reloadObxFile);

    connect(m_frameProcessor, &Proc::noAppVersion, m_view, &View::cb_setAppVersionWidgetNoApp);
    connect(m_frameProcessor, &Proc::newStatus, m_view, &View::cb_setStatusLabel);
    connect(m_frameProcessor, &Proc::newAppVersion, m_view, &View::cb_setAppVersionWidget);
    connect(m_frameProcessor, &Proc::masterTime, m_view, &View::cb_setMasterTime);
    connect(m_frameProcessor, &Proc::newNtpInfo, m_view, &View::cb_setNtpInfo);
    // nextModule advances the scan's counter before taskReturn sends the next request.
    connect(m_frameProcessor, &Proc::taskReturn, m_scanManager, &Scan::cb_formTaskManager);
    connect(m_frameProcessor, &Proc::nextModule, m_scanManager, &Scan::cb_nextModCpt);
    connect(m_frameProcessor, &Proc::errorSendFrame, m_scanManager, &Scan::cb_MyFlasherFrameProcessor_errorSendFrame);

    connect(m_view, &View::stopUpdate, m_updater, &Upd::cb_stopUpdate);
    connect(m_view, &View::refreshFirmwareList, m_firmwareList, &Fw::cb_refreshFirmwareList);
    connect(m_view, &View::refreshDiagnoList, m_tree, &MyFlasherDiagnoTreeWidget::cb_refreshDiagnoList);
    connect(m_view, &View::startUpdateAll, m_updater, &Upd::cb_startUpdateAll);
    connect(m_view, &View::initTaskManager, m_scanManager, &Scan::cb_initTaskManager);
    connect(m_view, &View::formTaskManager, m_scanManager, &Scan::cb_formTaskManager);

    connect(m_taskManager, &MyTreatComPc::connectStateChanged, m_view, &View::cb_connectStateChanged);
    connect(m_model, &MyFlasherDiagnoTreeModel::updateStatusDisplay, m_tree,
            &MyFlasherDiagnoTreeWidget::cb_updateStatusDisplay);
}
