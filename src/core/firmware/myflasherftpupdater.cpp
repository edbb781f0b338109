#include "core/firmware/myflasherftpupdater.h"

#include "core/firmware/myflasherscantaskmanager.h"
#include "core/firmware/mystm32firmware.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/qnodedata.h"
#include "core/foundation/utils.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <limits>

const char* const MyFlasherFtpUpdater::SupportProgramName = "Ambervault";

namespace FlasherUpdaterRules {

// Image sizes a bus module takes: more than its 256-byte header, within 24 bits.
constexpr int MinImageSize = 256;
constexpr int MaxImageSize = 0xFFFFFF;
// An MD5 file holds a line "<32 hex digits> [*]<file name>"; anything longer is not one.
constexpr int MaxMd5FileSize = 4096;
// The most a byte array holds, less room for its header: a larger file cannot be read whole.
constexpr qint64 MaxReadSize = qint64(std::numeric_limits<int>::max()) - 64;

QString statusKey(MyTreatComPc::returnOfTaskStatus status)
{
    const char* key = QMetaEnum::fromType<MyTreatComPc::returnOfTaskStatus>().valueToKey(int(status));
    return key ? QString::fromLatin1(key) : QString::number(int(status));
}

bool isOsVersionType(QBaseModuleDefs::ModuleType type)
{
    switch (type) {
    case QBaseModuleDefs::XJERV01:
    case QBaseModuleDefs::XOLM02:
    case QBaseModuleDefs::XOLM04:
    case QBaseModuleDefs::XTIRO01:
    case QBaseModuleDefs::XTIRO02:
    case QBaseModuleDefs::XUPOK01:
    case QBaseModuleDefs::XJERV02:
    case QBaseModuleDefs::XJERV03:
    case QBaseModuleDefs::XJERV04:
    case QBaseModuleDefs::XUPOK02:
    case QBaseModuleDefs::XJERV05:
        return true;
    default:
        return false;
    }
}

bool isLastMaster(QBaseModuleDefs::ModuleType type)
{
    return type == QBaseModuleDefs::XJERV02 || type == QBaseModuleDefs::XJERV04 || type == QBaseModuleDefs::XJERV05;
}

QBaseModule* lightBusGateway(const QBaseModule* module)
{
    QBaseModule* parent = module ? module->getParentModule().second : nullptr;
    return parent && parent->getModuleType() == QBaseModuleDefs::XVEDALO01 ? parent : nullptr;
}

// The reference name the ESP images and archives of a module begin with.
QString fileRefName(const QBaseModule* module)
{
    return QBaseModuleDefs::getRefName(quint32(module->getAbsoluteAdr()), QVersionNumber(0, 0, 0));
}

} // namespace FlasherUpdaterRules

MyFlasherFtpUpdater::MyFlasherFtpUpdater(QObject* parent, MyFlasherScanTaskManager* scanSequence,
                                         MyTreatComPc* taskManager)
    : QObject(parent)
    , m_refreshVersionTimer(new QTimer(this))
    , m_refreshStatusTimer(new QTimer(this))
    , m_taskManager(taskManager)
    , m_project(taskManager ? taskManager->getLinkedObx() : nullptr)
    , m_scanSequence(scanSequence)
{
    connect(m_refreshVersionTimer, &QTimer::timeout, this, &MyFlasherFtpUpdater::cb_timer_refreshVersion);
    connect(m_refreshStatusTimer, &QTimer::timeout, this, &MyFlasherFtpUpdater::cb_timer_refreshXjervxStatus);
    m_refreshStatusTimer->start(m_refreshStatusMs);
    if (m_taskManager) {
        connect(m_taskManager, &MyTreatComPc::transfertFrame, this, &MyFlasherFtpUpdater::cb_taskManagerFrame);
        connect(m_taskManager, &MyTreatComPc::errorSendFrame, this, &MyFlasherFtpUpdater::cb_taskManagerSendError);
        connect(m_taskManager, &MyTreatComPc::taskInfo, this, &MyFlasherFtpUpdater::cb_taskManagerTaskInfo);
    }
    // A box a task showed has told its failure already.
    connect(this, &MyFlasherFtpUpdater::displayWarning, this, [this] { m_taskTold = true; });
    connect(this, &MyFlasherFtpUpdater::displayInfo, this, [this] { m_taskTold = true; });
    if (!m_project)
        return;
    for (QBaseModule* module : m_project->getModuleList()) {
        if (auto* master = dynamic_cast<MyBaseJervNgModule*>(module))
            connect(master, &MyBaseIpModule::newUpdateStatus, this, &MyFlasherFtpUpdater::cb_moduleXjerv_newUpdateStatus);
        else if (auto* ipModule = dynamic_cast<MyBaseIpModule*>(module))
            connect(ipModule, &MyBaseIpModule::newUpdateStatus, this, &MyFlasherFtpUpdater::cb_ipModule_newUpdateStatus);
    }
}

MyFlasherFtpUpdater::~MyFlasherFtpUpdater()
{
    if (!m_taskManager)
        return;
    disconnect(m_taskManager, nullptr, this, nullptr);
    // The running upload reads a copy this object owns: it must not outlive it.
    if (m_uploadFile && m_taskManager->getCurrentSubTask() == MyTreatComPc::SubTaskSendXolmOs)
        m_taskManager->subTask_Stop();
}

void MyFlasherFtpUpdater::setRefreshStatusMs(int ms)
{
    m_refreshStatusMs = qMax(1, ms);
    if (m_refreshStatusTimer->isActive())
        m_refreshStatusTimer->start(m_refreshStatusMs);
}

void MyFlasherFtpUpdater::setRefreshVersionMs(int ms)
{
    m_refreshVersionMs = qMax(1, ms);
    if (m_refreshVersionTimer->isActive())
        m_refreshVersionTimer->start(m_refreshVersionMs);
}

bool MyFlasherFtpUpdater::isRefreshStatusRunning() const
{
    return m_refreshStatusTimer->isActive();
}

bool MyFlasherFtpUpdater::isRefreshVersionRunning() const
{
    return m_refreshVersionTimer->isActive();
}

bool MyFlasherFtpUpdater::currentModuleToUpdateMayGetStuckInLoaderMode() const
{
    return m_moduleToUpdate && m_moduleToUpdate->isStm32Updatable();
}

QList<QBaseModule*> MyFlasherFtpUpdater::getUpdatableModuleList() const
{
    return m_project ? m_project->getUpdatableModuleList() : QList<QBaseModule*>();
}

MyFlasherEnums::EnumUpdateState MyFlasherFtpUpdater::getUpdateState() const
{
    if (m_ftpStep == MyFlasherEnums::TaskFtpBegin || m_stm32Step == MyFlasherEnums::TaskStm32Begin)
        return MyFlasherEnums::UpdateStateBegin;
    if (m_ftpStep == MyFlasherEnums::TaskFtpDone && m_stm32Step == MyFlasherEnums::TaskStm32Done)
        return MyFlasherEnums::UpdateStateDone;
    return MyFlasherEnums::UpdateStateStarted;
}

MyModuleInfoModel* MyFlasherFtpUpdater::getLastStatus(quint32 absoluteAddress)
{
    const auto it = m_lastStatuses.find(absoluteAddress);
    return it == m_lastStatuses.end() ? nullptr : &it.value();
}

QString MyFlasherFtpUpdater::getFtpDestFile(FileCategory category) const
{
    Q_UNUSED(category)
    return QString();
}

QString MyFlasherFtpUpdater::nameWithAdr() const
{
    return m_moduleToUpdate ? m_moduleToUpdate->getModuleNameWithAdr(false, false) : QString();
}

void MyFlasherFtpUpdater::queueUpdateNext()
{
    QMetaObject::invokeMethod(this, "cb_updateNext", Qt::QueuedConnection);
}

void MyFlasherFtpUpdater::logTimeout() const
{
    const MyFlasherEnums::EnumTask index =
        m_scanSequence ? m_scanSequence->taskIndex() : MyFlasherEnums::SubTaskDone;
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherftpupdater pcActiveTaskManager task time").noquote()
        << "pcActiveTaskManager task time out at taskindex:" << MyFlasherScanTaskManager::taskKey(index);
}

// ---- Update list and order ----------------------------------------------------------

void MyFlasherFtpUpdater::cb_addToUpdateList(QBaseModule* myMod)
{
    if (!m_listToUpdate.contains(myMod))
        m_listToUpdate.append(myMod);
}

void MyFlasherFtpUpdater::cb_clearListToUpdate()
{
    m_listToUpdate.clear();
}

void MyFlasherFtpUpdater::sortListToUpdate()
{
    int i = 0;
    int movedToEnd = 0;
    while (i < m_listToUpdate.size() - movedToEnd) {
        QBaseModule* module = m_listToUpdate.at(i);
        if (module && module->isStm32Updatable()) {
            m_listToUpdate.move(i, 0);
            ++i;
        } else if (module && FlasherUpdaterRules::isLastMaster(module->getModuleType())) {
            m_listToUpdate.append(m_listToUpdate.takeAt(i));
            ++movedToEnd;
        } else {
            ++i;
        }
    }
}

void MyFlasherFtpUpdater::cb_startUpdateAll()
{
    m_newestFiles.clear();
    m_updateAllIndex = 0;
    m_updateAll = true;
    sortListToUpdate();
    updateAll(0);
}

void MyFlasherFtpUpdater::updateAll(int index)
{
    const int count = m_listToUpdate.size();
    if (index < count) {
        emit enableUpdateAllButton(false);
        emit setStatAllLabel(tr("Step %1 of %2").arg(index + 1).arg(count));
        m_moduleToUpdate = m_listToUpdate.at(index);
        startUpdate();
    } else if (index == count) {
        m_refreshVersionTimer->start(m_refreshVersionMs);
        MY_LOG_REPEATS_STREAM(QtInfoMsg, "myflasherftpupdater Update all is finished at index").noquote()
            << " Update all is finished at index: " << index;
        emit setButtonBoxEnabled(true);
        emit setStatAllLabel(QString());
        emit displayErrorList();
        emit refreshFirmwareList();
        queueUpdateNext();
    } else {
        MY_LOG_REPEATS_STREAM(QtInfoMsg, "myflasherftpupdater After-update scan done").noquote()
            << "After-update scan done";
    }
}

void MyFlasherFtpUpdater::cb_updateNext()
{
    // After each module of a run: only the records that can show something new.
    refreshVersions(true);
    if (!m_updateAll) {
        // A single module's update tells its failure as it ends; a run
        // gathers its errors into the list shown at its end.
        if (!m_taskErrors.isEmpty() && !m_taskTold)
            emit displayWarning(tr("Firmware update"), m_taskErrors.join(QLatin1Char('\n')));
        m_taskErrors.clear();
        showUpdateProcessInfo();
        return;
    }
    if (m_updateAllIndex < m_listToUpdate.size()) {
        ++m_updateAllIndex;
        MY_LOG_REPEATS_STREAM(QtInfoMsg, "myflasherftpupdater Indexing update").noquote()
            << "Indexing update : " << m_updateAllIndex;
        updateAll(m_updateAllIndex);
        return;
    }
    m_refreshVersionTimer->start(m_refreshVersionMs);
    m_updateAll = false;
    showUpdateProcessInfo();
    emit updateEnd();
}

void MyFlasherFtpUpdater::cb_updateModule()
{
    updateModule(sender() ? sender()->property("nodeData") : QVariant());
}

void MyFlasherFtpUpdater::updateModule(const QVariant& nodeData)
{
    QNodeData* record = nodeData.canConvert<QNodeData*>() ? nodeData.value<QNodeData*>() : nullptr;
    if (!record) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherftpupdater Unable to get QNodeData").noquote()
            << "Unable to get QNodeData";
        return;
    }
    QBaseModule* module = nullptr;
    if (!record->getData(&module)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherftpupdater Unable to get module associated").noquote()
            << "Unable to get module associated to QNodeData";
        return;
    }
    m_moduleToUpdate = module;
    if (!m_listToUpdate.contains(module)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherftpupdater Module not in update list").noquote()
            << "Module not in update list";
        return;
    }
    MY_LOG_REPEATS_STREAM(QtInfoMsg, "myflasherftpupdater starting update for module").noquote()
        << "starting update for module " << module->getModuleNameWithAdr(false, false);
    emit enableUpdateAllButton(false);
    startUpdate();
}

// ---- Start and the paths ----------------------------------------------------------------

void MyFlasherFtpUpdater::startUpdate()
{
    if (!m_moduleToUpdate) {
        MY_LOG_REPEATS_STREAM(QtInfoMsg, "myflasherftpupdater Error Module is null").noquote()
            << "Error Module is null";
        return;
    }
    // A run finds the files once; a single update looks again.
    if (!m_updateAll)
        m_newestFiles.clear();
    // A new update of a module starts a new version check.
    MyModuleInfoModel& record = recordFor(m_moduleToUpdate);
    if (record.getUpgradedVersionState() != MyFlasherEnums::VersionStateRequested)
        record.setUpgradedVersionState(MyFlasherEnums::VersionStateWaiting);
    if (m_failedUpdates.remove(record.getModule()->getAbsoluteAdr()))
        m_unchangedVersions.remove(record.getModule()->getAbsoluteAdr());
    m_taskErrors.clear();
    m_taskTold = false;
    // Closed before the path starts: a task that ends within its start opens it again.
    if (m_moduleToUpdate->isStm32Updatable()) {
        beginTask(&MyFlasherFtpUpdater::cb_stm32UpdateEndOfTask);
        emit setButtonBoxEnabled(false);
        m_stm32Step = MyFlasherEnums::TaskStm32Begin;
        cb_stm32UpdateTaskManager(MyTreatComPc::TaskWip);
    } else if (m_moduleToUpdate->isTcpUpdatable()) {
        beginTask(&MyFlasherFtpUpdater::cb_tcpUpdateEndOfTask);
        emit setButtonBoxEnabled(false);
        m_tcpStep = MyFlasherEnums::TaskTcpBegin;
        cb_tcpUpdateTaskManager(MyTreatComPc::TaskWip);
    } else if (m_moduleToUpdate->isFtpUpdatable()) {
        beginTask(&MyFlasherFtpUpdater::cb_ftpOsUpdateEndOfTask);
        emit setButtonBoxEnabled(false);
        if (!initFtpUpdate()) {
            m_runningEnd = nullptr;
            emit setButtonBoxEnabled(true);
            queueUpdateNext();
        }
    } else {
        // Nothing would end this task: say so and move on, or a run would hang here.
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherftpupdater Start of update of unhandled").noquote()
            << "Start of update of unhandled stuff !";
        reportError(tr("No firmware update path for %1").arg(nameWithAdr()));
        queueUpdateNext();
    }
}

QString MyFlasherFtpUpdater::newestFile(const QBaseModule* module)
{
    const QString folder = QIniSettings::getFirmwarePath();
    const QString prefix = FlasherUpdaterRules::fileRefName(module) + QLatin1Char('-');
    // A file added, removed or renamed during a run changes the folder's time.
    const QDateTime modified = QFileInfo(folder).lastModified();
    NewestFile& found = m_newestFiles[prefix];
    if (found.file.isNull() || found.folder != folder || found.folderModified != modified) {
        QVersionNumber version;
        found = {folder, modified, Utils::getHighestFileVersionInPath(folder, prefix, QString(), version)};
    }
    return found.file;
}

MyModuleInfoModel& MyFlasherFtpUpdater::recordFor(QBaseModule* module)
{
    const quint32 address = module->getAbsoluteAdr();
    auto it = m_lastStatuses.find(address);
    if (it == m_lastStatuses.end())
        it = m_lastStatuses.insert(address, MyModuleInfoModel(module));
    return it.value();
}

void MyFlasherFtpUpdater::endUnstartedTask(MyTreatComPc::ComError error, int endsBefore,
                                           void (MyFlasherFtpUpdater::*endOfTask)(Status))
{
    // A starter that sent its first frame and failed has ended the task itself.
    if (error != MyTreatComPc::ComSuccess && m_taskEnds == endsBefore) {
        noteTaskReason(m_taskManager->getErrorText(error));
        (this->*endOfTask)(MyTreatComPc::TaskError);
    }
}

void MyFlasherFtpUpdater::beginTask(void (MyFlasherFtpUpdater::*endOfTask)(Status))
{
    m_runningEnd = endOfTask;
    m_taskReason.clear();
    // Heard after the update view, which shows the offline state first.
    if (m_taskManager)
        connect(m_taskManager, &MyTreatComPc::connectStateChanged, this,
                &MyFlasherFtpUpdater::cb_taskManagerConnectStateChanged, Qt::UniqueConnection);
}

void MyFlasherFtpUpdater::noteTaskReason(const QString& reason)
{
    if (m_runningEnd && m_taskReason.isEmpty())
        m_taskReason = reason;
}

void MyFlasherFtpUpdater::reportError(const QString& error)
{
    const QString told = m_taskReason.isEmpty() ? error : tr("%1: %2").arg(error, m_taskReason);
    m_taskReason.clear();
    m_taskErrors.append(told);
    emit addError(told);
}

void MyFlasherFtpUpdater::cb_taskManagerConnectStateChanged(bool connected)
{
    if (connected || !m_runningEnd || !m_taskManager)
        return;
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherftpupdater Connection to the master lost").noquote()
        << "Connection to the master lost while updating" << nameWithAdr();
    m_taskManager->noteSessionFailureTold();
    endRunningTask(tr("the connection to the master was lost"));
}

void MyFlasherFtpUpdater::endRunningTask(const QString& reason)
{
    // The sub-task could end only once its retries ran out: given up at once.
    m_taskReason = reason;
    void (MyFlasherFtpUpdater::*endOfTask)(Status) = m_runningEnd;
    disconnect(m_taskManager, &MyTreatComPc::endofSubTask, this, nullptr);
    disconnect(m_taskManager, &MyTreatComPc::taskIndexDescription, this, nullptr);
    if (m_taskManager->getCurrentSubTask() != MyTreatComPc::SubTaskNone)
        m_taskManager->subTask_Stop();
    (this->*endOfTask)(MyTreatComPc::TaskError);
}

void MyFlasherFtpUpdater::cb_taskManagerFrame(const MyFrameDec& frame)
{
    if (!m_runningEnd || !m_moduleToUpdate || frame.getCommand() != MyFrameDecEnum::CONACK)
        return;
    const quint32 from = frame.getAddrTXAbsolue();
    const QBaseModule* gateway = FlasherUpdaterRules::lightBusGateway(m_moduleToUpdate);
    const bool fromModule =
        from == quint32(m_moduleToUpdate->getAbsoluteAdr()) || (gateway && from == quint32(gateway->getAbsoluteAdr()));
    if (!fromModule && frame.getTXType() != MyFrameDecEnum::TXRX_MASTER)
        return;
    const QByteArray& data = frame.getConstData();
    const int code = data.isEmpty() ? -1 : int(quint8(data.at(0)));
    // A busy module is asked again.
    if (code == MyFrameDecEnum::ERRBUSY)
        return;
    // A refused step never moves on; through the gateway the sub-task would
    // wait for its retries to run out.
    endRunningTask(fromModule ? tr("the module refused the request (error %1)").arg(code)
                              : tr("the master refused the request (error %1)").arg(code));
}

void MyFlasherFtpUpdater::cb_taskManagerSendError(MyTreatComPc::ComError error, const MyFrameDec& frame)
{
    switch (error) {
    case MyTreatComPc::ComFailure:
        noteTaskReason(tr("the master is not connected"));
        return;
    case MyTreatComPc::ComIdentityRefused:
        noteTaskReason(m_taskManager->sessionRefusal());
        return;
    case MyTreatComPc::ComTaskNoAnswer:
        noteTaskReason(frame.getRXType() == MyFrameDecEnum::TXRX_MASTER ? tr("the master did not answer")
                                                                         : tr("the module did not answer"));
        return;
    default:
        return;
    }
}

void MyFlasherFtpUpdater::cb_taskManagerTaskInfo(const QString& text, MyTreatComPc::EnumSubTask subTask, int index,
                                                 MyTreatComPc::ComError error)
{
    Q_UNUSED(subTask)
    Q_UNUSED(index)
    if (error != MyTreatComPc::ComSuccess && !text.isEmpty())
        noteTaskReason(text);
}

void MyFlasherFtpUpdater::connectProgress(void (MyFlasherFtpUpdater::*taskSlot)(Status), bool withDescription)
{
    connect(m_taskManager, &MyTreatComPc::endofSubTask, this, taskSlot, Qt::UniqueConnection);
    connect(m_taskManager, &MyTreatComPc::subtask_upDateProcent, this, &MyFlasherFtpUpdater::cb_subtask_upDateProcent,
            Qt::UniqueConnection);
    if (withDescription)
        connect(m_taskManager, &MyTreatComPc::taskIndexDescription, this,
                &MyFlasherFtpUpdater::cb_taskIndexDescription, Qt::UniqueConnection);
}

void MyFlasherFtpUpdater::disconnectPath(void (MyFlasherFtpUpdater::*taskSlot)(Status))
{
    if (!m_taskManager)
        return;
    disconnect(m_taskManager, &MyTreatComPc::endofSubTask, this, taskSlot);
    disconnect(m_taskManager, &MyTreatComPc::subtask_upDateProcent, this,
               &MyFlasherFtpUpdater::cb_subtask_upDateProcent);
}

void MyFlasherFtpUpdater::cb_stm32UpdateTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    imageTaskReport(true, taskStatus);
}

void MyFlasherFtpUpdater::cb_tcpUpdateTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    imageTaskReport(false, taskStatus);
}

void MyFlasherFtpUpdater::imageTaskReport(bool stm32, Status status)
{
    void (MyFlasherFtpUpdater::*endOfTask)(Status) =
        stm32 ? &MyFlasherFtpUpdater::cb_stm32UpdateEndOfTask : &MyFlasherFtpUpdater::cb_tcpUpdateEndOfTask;
    const auto done = [&] {
        if (stm32)
            m_stm32Step = MyFlasherEnums::TaskStm32Done;
        else
            m_tcpStep = MyFlasherEnums::TaskTcpDone;
    };
    if (!m_moduleToUpdate || !m_taskManager) {
        MY_LOG_REPEATS_STREAM(QtInfoMsg, "myflasherftpupdater No Com open").noquote()
            << (m_moduleToUpdate ? "No Com open" : "No module to update");
        // Nothing else would end the task.
        done();
        (this->*endOfTask)(MyTreatComPc::TaskAborted);
        return;
    }
    switch (status) {
    case MyTreatComPc::TaskTimeout:
    case MyTreatComPc::TaskAborted:
        logTimeout();
        done();
        (this->*endOfTask)(status);
        return;
    case MyTreatComPc::TaskError:
    case MyTreatComPc::TaskTimeoutInTask:
    case MyTreatComPc::TaskErrorVersion:
        done();
        (this->*endOfTask)(status);
        return;
    default:
        break;
    }
    const bool begin = stm32 ? m_stm32Step == MyFlasherEnums::TaskStm32Begin : m_tcpStep == MyFlasherEnums::TaskTcpBegin;
    if (begin)
        startImageUpload(stm32);
    else
        (this->*endOfTask)(status);
}

void MyFlasherFtpUpdater::startImageUpload(bool stm32)
{
    QBaseModule* module = m_moduleToUpdate;
    const QString fileName = stm32 ? MyStm32Firmware(QIniSettings::getFirmwarePath()).getStm32LastFullFileName(module)
                                   : newestFile(module);
    const QString refName = stm32 ? MyStm32Firmware::imageRefName(module) : FlasherUpdaterRules::fileRefName(module);
    QByteArray image;
    QByteArray md5File;
    QString reason;
    if (!readCheckedFirmware(fileName, refName, stm32 ? FirmwareKind::Stm32Image : FirmwareKind::EspImage, image,
                             md5File, reason)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherftpupdater Error: couldn't open").noquote()
            << "Error: couldn't open: " << fileName << reason;
        emit displayWarning(tr("Error"), tr("The O.S. file can not be opened (%1: %2)").arg(fileName, reason));
        // Nothing was sent: the task ends here and a run goes on.
        if (stm32) {
            m_stm32Step = MyFlasherEnums::TaskStm32Done;
            cb_stm32UpdateEndOfTask(MyTreatComPc::TaskError);
        } else {
            m_tcpStep = MyFlasherEnums::TaskTcpDone;
            cb_tcpUpdateEndOfTask(MyTreatComPc::TaskError);
        }
        return;
    }
    const QByteArray digest = QCryptographicHash::hash(image, QCryptographicHash::Sha256);
    emit showStatLabels();
    emit updateStatus(tr("Updating O.S. of %1").arg(module->getModuleNameWithAdr(false, false)));
    const int endsBefore = m_taskEnds;
    if (stm32) {
        m_stm32Step = MyFlasherEnums::TaskStm32Write;
        connectProgress(&MyFlasherFtpUpdater::cb_stm32UpdateTaskManager, true);
        QBaseModule* gateway = FlasherUpdaterRules::lightBusGateway(module);
        const MyTreatComPc::ComError error =
            gateway ? m_taskManager->subTask_SendXbvokArmOSFile(gateway, module->getAbsoluteAdr(), image, digest)
                    : m_taskManager->subTask_sendArmOSFile(module, image, digest);
        endUnstartedTask(error, endsBefore, &MyFlasherFtpUpdater::cb_stm32UpdateEndOfTask);
    } else {
        m_tcpStep = MyFlasherEnums::TaskTcpWrite;
        connectProgress(&MyFlasherFtpUpdater::cb_tcpUpdateTaskManager, true);
        const MyTreatComPc::ComError error = m_taskManager->subTask_SendEspOsFile(module, image, digest);
        endUnstartedTask(error, endsBefore, &MyFlasherFtpUpdater::cb_tcpUpdateEndOfTask);
    }
}

// ---- FTP paths ------------------------------------------------------------------------------

bool MyFlasherFtpUpdater::initFtpUpdate()
{
    QBaseModule* module = m_moduleToUpdate;
    if (!module)
        return false;
    const QString file = newestFile(module);
    auto* ipModule = dynamic_cast<MyBaseIpModule*>(module);
    if (!ipModule) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherftpupdater is not an Ip Module").noquote()
            << module->getRefName() << "is not an Ip Module";
        const QString info = module->getRefName() + QLatin1Char(' ') + QStringLiteral("is not an Ip Module");
        emit displayInfo(info);
        emit addError(info);
        return false;
    }
    m_sourceFileList.insert(MyBaseIpModule::FileOsArchive, file);
    m_sourceFileList.insert(MyBaseIpModule::FileOsArchiveMd5, file + QStringLiteral(".md5"));
    m_destFileList = ipModule->getNeededFileLists(
        true, QList<FileCategory>{MyBaseIpModule::FileOsArchive, MyBaseIpModule::FileOsArchiveMd5});
    m_ftpStep = MyFlasherEnums::TaskFtpBegin;
    cb_ftpOsUpdateTaskManager(MyTreatComPc::TaskWip);
    return true;
}

bool MyFlasherFtpUpdater::ftpCategoryReady(FileCategory category, bool projectFile)
{
    const bool checksum = category == MyBaseIpModule::FileOsArchiveMd5 || category == MyBaseIpModule::FileProjectMd5;
    const auto abort = [&] {
        if (projectFile) {
            m_ftpStep = MyFlasherEnums::TaskFtpDone;
            cb_ftpObxUpdateEndOfTask(MyTreatComPc::TaskAborted);
        } else {
            cb_ftpOsUpdateEndOfTask(MyTreatComPc::TaskAborted);
        }
        return false;
    };
    if (!m_destFileList.contains(category)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherftpupdater m_destFileList has no entry for").noquote()
            << "m_destFileList has no entry for category" << int(category);
        emit displayInfo(checksum ? tr("Destination update checksum file is not defined for %1, abort !").arg(nameWithAdr())
                                  : tr("Destination update file is not defined for %1, abort !").arg(nameWithAdr()));
        return abort();
    }
    if (!m_sourceFileList.contains(category)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherftpupdater m_sourceFileList has no entry").noquote()
            << "m_sourceFileList has no entry for category" << int(category);
        emit displayInfo(tr("Source update file is not defined for %1, abort !").arg(nameWithAdr()));
        return abort();
    }
    const QString source = m_sourceFileList.value(category);
    if (QFileInfo(source).isFile())
        return true;
    if (projectFile && !checksum) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherftpupdater OBX File not found").noquote()
            << "OBX File not found :" << source;
    } else if (projectFile) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherftpupdater OBX MD5 File not found").noquote()
            << "OBX MD5 File not found :" << source;
        emit displayWarning(tr("Error"), tr("The OBX MD5 file was not found (%1)").arg(source));
    } else if (!checksum) {
        emit displayInfo(tr("Firmware file not found : %1").arg(source));
    } else {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherftpupdater OS MD5 File not found").noquote()
            << "OS MD5 File not found :" << source;
        emit displayWarning(tr("Error"), tr("The O.S. MD5 file was not found (%1)").arg(source));
    }
    return abort();
}

bool MyFlasherFtpUpdater::sendFtpCategory(FileCategory category, bool projectFile)
{
    if (!ftpCategoryReady(category, projectFile))
        return false;
    void (MyFlasherFtpUpdater::*endOfTask)(Status) =
        projectFile ? &MyFlasherFtpUpdater::cb_ftpObxUpdateEndOfTask : &MyFlasherFtpUpdater::cb_ftpOsUpdateEndOfTask;
    const QString source = m_sourceFileList.value(category);
    QByteArray bytes = m_checkedFiles.value(category);
    if (!m_checkedFiles.contains(category)) {
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherftpupdater Error: couldn't open (667)").noquote()
                << "Error: couldn't open: " << source << file.errorString();
            (this->*endOfTask)(MyTreatComPc::TaskError);
            return false;
        }
        bytes = file.readAll();
    }
    // The upload reads a copy of the bytes checked, never the folder's file again.
    if (!m_uploadDir || !m_uploadDir->isValid())
        m_uploadDir = std::make_unique<QTemporaryDir>(QIniSettings::getTmpPath() + QStringLiteral("/upload-XXXXXX"));
    m_uploadFile = std::make_unique<QFile>(m_uploadDir->filePath(QStringLiteral("category-%1").arg(int(category))));
    if (!m_uploadDir->isValid() || !m_uploadFile->open(QIODevice::WriteOnly | QIODevice::Truncate)
        || m_uploadFile->write(bytes) != bytes.size()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherftpupdater Error: couldn't copy for upload").noquote()
            << "Error: couldn't copy for upload: " << source << m_uploadFile->errorString();
        m_uploadFile->close();
        (this->*endOfTask)(MyTreatComPc::TaskError);
        return false;
    }
    m_uploadFile->close();
    const int endsBefore = m_taskEnds;
    const MyTreatComPc::ComError error =
        m_taskManager->subTask_SendXolmOSFile(m_moduleToUpdate, m_uploadFile.get(), m_destFileList.value(category));
    endUnstartedTask(error, endsBefore, endOfTask);
    return error == MyTreatComPc::ComSuccess;
}

bool MyFlasherFtpUpdater::ftpPathReady(void (MyFlasherFtpUpdater::*endOfTask)(Status))
{
    if (m_moduleToUpdate && !m_moduleToUpdate->isAway() && m_taskManager)
        return true;
    MY_LOG_REPEATS_STREAM(QtInfoMsg, "myflasherftpupdater No module to update").noquote()
        << (!m_moduleToUpdate                ? "No module to update"
                : m_moduleToUpdate->isAway() ? "Module is away, skip"
                                             : "No Com open");
    (this->*endOfTask)(MyTreatComPc::TaskAborted);
    return false;
}

void MyFlasherFtpUpdater::cb_ftpOsUpdateTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    if (!ftpPathReady(&MyFlasherFtpUpdater::cb_ftpOsUpdateEndOfTask))
        return;
    switch (taskStatus) {
    case MyTreatComPc::TaskError:
    case MyTreatComPc::TaskAborted:
    case MyTreatComPc::TaskTimeoutInTask:
    case MyTreatComPc::TaskErrorVersion:
        cb_ftpOsUpdateEndOfTask(taskStatus);
        m_ftpStep = MyFlasherEnums::TaskFtpDone;
        return;
    case MyTreatComPc::TaskTimeout:
        logTimeout();
        m_ftpStep = MyFlasherEnums::TaskFtpDone;
        cb_ftpOsUpdateEndOfTask(MyTreatComPc::TaskTimeout);
        return;
    default:
        break;
    }
    switch (m_ftpStep) {
    case MyFlasherEnums::TaskFtpBegin: {
        emit showStatLabels();
        emit updateStatus(tr("Sending O.S. file to %1...").arg(nameWithAdr()));
        connect(m_taskManager, &MyTreatComPc::endofSubTask, this, &MyFlasherFtpUpdater::cb_ftpOsUpdateTaskManager,
                Qt::UniqueConnection);
        emit maxStatProgress(0);
        connect(m_taskManager, &MyTreatComPc::subtask_upDateProcent, this,
                &MyFlasherFtpUpdater::cb_subtask_upDateProcent, Qt::UniqueConnection);
        // Both files are there and the archive checked before anything is sent.
        m_checkedFiles.clear();
        if (!ftpCategoryReady(MyBaseIpModule::FileOsArchive, false)
            || !ftpCategoryReady(MyBaseIpModule::FileOsArchiveMd5, false))
            return;
        const QString archive = m_sourceFileList.value(MyBaseIpModule::FileOsArchive);
        QByteArray bytes;
        QByteArray md5File;
        QString reason;
        if (!readCheckedFirmware(archive, FlasherUpdaterRules::fileRefName(m_moduleToUpdate), FirmwareKind::OsArchive,
                                 bytes, md5File, reason)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherftpupdater Error: couldn't open (742)").noquote()
                << "Error: couldn't open: " << archive << reason;
            emit displayWarning(tr("Error"), tr("The O.S. file can not be opened (%1: %2)").arg(archive, reason));
            m_ftpStep = MyFlasherEnums::TaskFtpDone;
            cb_ftpOsUpdateEndOfTask(MyTreatComPc::TaskError);
            return;
        }
        m_checkedFiles.insert(MyBaseIpModule::FileOsArchive, bytes);
        m_checkedFiles.insert(MyBaseIpModule::FileOsArchiveMd5, md5File);
        if (sendFtpCategory(MyBaseIpModule::FileOsArchive, false))
            m_ftpStep = MyFlasherEnums::TaskFtpWrite;
        return;
    }
    case MyFlasherEnums::TaskFtpWrite:
        emit updateSubtaskPercent(0);
        emit updateStatus(tr("Sending MD5 file to %1...").arg(m_moduleToUpdate->getModuleName()));
        if (sendFtpCategory(MyBaseIpModule::FileOsArchiveMd5, false))
            m_ftpStep = MyFlasherEnums::TaskFtpDone;
        return;
    case MyFlasherEnums::TaskFtpDone:
        if (taskStatus == MyTreatComPc::TaskOk && !m_noticeTypes.contains(m_moduleToUpdate->getModuleType()))
            m_noticeTypes.prepend(m_moduleToUpdate->getModuleType());
        cb_ftpOsUpdateEndOfTask(taskStatus);
        return;
    }
}

void MyFlasherFtpUpdater::startProjectFileUpload()
{
    m_taskErrors.clear();
    m_taskTold = false;
    beginTask(&MyFlasherFtpUpdater::cb_ftpObxUpdateEndOfTask);
    m_checkedFiles.clear();
    m_ftpStep = MyFlasherEnums::TaskFtpBegin;
    cb_ftpObxUpdateTaskManager(MyTreatComPc::TaskWip);
}

void MyFlasherFtpUpdater::cb_ftpObxUpdateTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    if (!ftpPathReady(&MyFlasherFtpUpdater::cb_ftpObxUpdateEndOfTask))
        return;
    if (taskStatus == MyTreatComPc::TaskTimeout || taskStatus == MyTreatComPc::TaskAborted) {
        logTimeout();
        m_ftpStep = MyFlasherEnums::TaskFtpDone;
        cb_ftpObxUpdateEndOfTask(taskStatus);
        return;
    }
    if (taskStatus != MyTreatComPc::TaskOk && taskStatus != MyTreatComPc::TaskWip) {
        emit displayInfo(tr("Error"));
        m_ftpStep = MyFlasherEnums::TaskFtpDone;
        cb_ftpObxUpdateEndOfTask(taskStatus);
        return;
    }
    switch (m_ftpStep) {
    case MyFlasherEnums::TaskFtpBegin:
        emit showStatLabels();
        emit updateStatus(tr("Sending OBX file to %1...").arg(m_moduleToUpdate->getModuleName()));
        connect(m_taskManager, &MyTreatComPc::endofSubTask, this, &MyFlasherFtpUpdater::cb_ftpObxUpdateTaskManager,
                Qt::UniqueConnection);
        emit updateSubtaskPercent(0);
        emit maxStatProgress(100);
        connect(m_taskManager, &MyTreatComPc::subtask_upDateProcent, this,
                &MyFlasherFtpUpdater::cb_subtask_upDateProcent, Qt::UniqueConnection);
        if (sendFtpCategory(MyBaseIpModule::FileProject, true))
            m_ftpStep = MyFlasherEnums::TaskFtpWrite;
        return;
    case MyFlasherEnums::TaskFtpWrite:
        emit updateSubtaskPercent(0);
        emit statusLabel(tr("Sending MD5 file to %1...").arg(m_moduleToUpdate->getModuleName()));
        if (sendFtpCategory(MyBaseIpModule::FileProjectMd5, true))
            m_ftpStep = MyFlasherEnums::TaskFtpDone;
        return;
    case MyFlasherEnums::TaskFtpDone:
        cb_ftpObxUpdateEndOfTask(taskStatus);
        return;
    }
}

// ---- End of a task and stop -------------------------------------------------------------

void MyFlasherFtpUpdater::addPathError(Status status, bool stm32Wording)
{
    const char* text = nullptr;
    switch (status) {
    case MyTreatComPc::TaskError:
        text = stm32Wording ? QT_TR_NOOP("Task error while updating %1") : QT_TR_NOOP("Task error when updating %1");
        break;
    case MyTreatComPc::TaskTimeout:
        text = stm32Wording ? QT_TR_NOOP("Command timeout while updating %1")
                            : QT_TR_NOOP("Command timeout when updating %1");
        break;
    case MyTreatComPc::TaskWip:
        text = stm32Wording ? QT_TR_NOOP("Task ended abruptly while updating %1") : nullptr;
        break;
    case MyTreatComPc::TaskAborted:
        text = stm32Wording ? QT_TR_NOOP("Task aborted while updating %1") : QT_TR_NOOP("Task aborted when updating %1");
        break;
    case MyTreatComPc::TaskTimeoutInTask:
        text = stm32Wording ? QT_TR_NOOP("Task timeout while updating %1") : QT_TR_NOOP("Task timeout when updating %1");
        break;
    case MyTreatComPc::TaskErrorVersion:
        text = stm32Wording ? QT_TR_NOOP("Error while updating %1") : QT_TR_NOOP("Error when updating %1");
        break;
    default:
        break;
    }
    if (!text)
        return;
    reportError(tr(text).arg(nameWithAdr()));
    if (m_moduleToUpdate)
        m_failedUpdates.insert(m_moduleToUpdate->getAbsoluteAdr());
}

void MyFlasherFtpUpdater::cb_stm32UpdateEndOfTask(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    ++m_taskEnds;
    emit resetStatLabels();
    addPathError(taskStatus, true);
    tellOsUpdateEnd(taskStatus);
    m_runningEnd = nullptr;
    m_taskReason.clear();
    endCurrentTask();
    queueUpdateNext();
}

void MyFlasherFtpUpdater::cb_tcpUpdateEndOfTask(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    tellOsUpdateEnd(taskStatus);
    endNetworkTask(taskStatus, "tcpUpdateEndOfTask with status", &MyFlasherFtpUpdater::cb_tcpUpdateTaskManager);
    if (m_taskManager)
        disconnect(m_taskManager, &MyTreatComPc::taskIndexDescription, this,
                   &MyFlasherFtpUpdater::cb_taskIndexDescription);
    m_tcpStep = MyFlasherEnums::TaskTcpDone;
    emit refreshFirmwareList();
    queueUpdateNext();
}

void MyFlasherFtpUpdater::cb_ftpOsUpdateEndOfTask(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    tellOsUpdateEnd(taskStatus);
    endNetworkTask(taskStatus, "ftpOsUpdateEndOfTask with status", &MyFlasherFtpUpdater::cb_ftpOsUpdateTaskManager);
    m_ftpStep = MyFlasherEnums::TaskFtpDone;
    m_checkedFiles.clear();
    emit refreshFirmwareList();
    queueUpdateNext();
}

void MyFlasherFtpUpdater::tellOsUpdateEnd(Status status)
{
    if (!m_moduleToUpdate || status == MyTreatComPc::TaskWip)
        return;
    const QString name = m_moduleToUpdate->getModuleNameWithAdr(false, false);
    emit updateStatus(status == MyTreatComPc::TaskOk ? tr("The O.S. of %1 is updated.").arg(name)
                                                     : tr("The O.S. of %1 was not updated.").arg(name));
}

void MyFlasherFtpUpdater::endNetworkTask(Status status, const char* logLine,
                                         void (MyFlasherFtpUpdater::*taskSlot)(Status))
{
    ++m_taskEnds;
    emit resetStatLabels();
    MY_LOG_REPEATS_STREAM(QtInfoMsg, "myflasherftpupdater line 902").noquote()
        << logLine << FlasherUpdaterRules::statusKey(status);
    addPathError(status, false);
    m_runningEnd = nullptr;
    m_taskReason.clear();
    if (status != MyTreatComPc::TaskWip && int(status) <= int(MyTreatComPc::TaskWarning))
        endCurrentTask();
    disconnectPath(taskSlot);
}

void MyFlasherFtpUpdater::cb_ftpObxUpdateEndOfTask(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    ++m_taskEnds;
    emit resetStatLabels();
    MY_LOG_REPEATS_STREAM(QtInfoMsg, "myflasherftpupdater ftpObxUpdateEndOfTask with").noquote()
        << "ftpObxUpdateEndOfTask with status" << FlasherUpdaterRules::statusKey(taskStatus);
    if (taskStatus != MyTreatComPc::TaskOk)
        reportError(tr("Error when updating ") + nameWithAdr());
    m_runningEnd = nullptr;
    m_taskReason.clear();
    disconnectPath(&MyFlasherFtpUpdater::cb_ftpObxUpdateTaskManager);
    m_ftpStep = MyFlasherEnums::TaskFtpDone;
}

void MyFlasherFtpUpdater::endCurrentTask()
{
    if (m_taskManager) {
        disconnect(m_taskManager, &MyTreatComPc::endofSubTask, this, &MyFlasherFtpUpdater::cb_stm32UpdateTaskManager);
        disconnect(m_taskManager, &MyTreatComPc::subtask_upDateProcent, this,
                   &MyFlasherFtpUpdater::cb_subtask_upDateProcent);
        disconnect(m_taskManager, &MyTreatComPc::taskIndexDescription, this,
                   &MyFlasherFtpUpdater::cb_taskIndexDescription);
    }
    m_stm32Step = MyFlasherEnums::TaskStm32Done;
    if (m_scanSequence)
        m_scanSequence->setTaskIndex(MyFlasherEnums::SubTaskBegin);
    m_refreshVersionTimer->start(m_refreshVersionMs);
    emit setButtonBoxEnabled(true);
}

void MyFlasherFtpUpdater::stopUpdate()
{
    emit updateStopped();
    if (m_taskManager) {
        // A running sub-task ends at once as aborted, through the path's still-connected slot.
        m_taskManager->subTask_Stop();
        disconnect(m_taskManager, &MyTreatComPc::endofSubTask, this, &MyFlasherFtpUpdater::cb_stm32UpdateTaskManager);
        disconnect(m_taskManager, &MyTreatComPc::subtask_upDateProcent, this,
                   &MyFlasherFtpUpdater::cb_subtask_upDateProcent);
        disconnect(m_taskManager, &MyTreatComPc::taskIndexDescription, this,
                   &MyFlasherFtpUpdater::cb_taskIndexDescription);
    }
    emit setStatusBarHidden(true);
    emit setButtonBoxEnabled(true);
    emit enableUpdateAllButton(false);
}

void MyFlasherFtpUpdater::cb_stopUpdate()
{
    stopUpdate();
}

void MyFlasherFtpUpdater::cb_subtask_upDateProcent(int procent)
{
    emit updateSubtaskPercent(procent);
}

// ---- The firmware file check ------------------------------------------------------------

bool MyFlasherFtpUpdater::readCheckedFirmware(const QString& path, const QString& refName, FirmwareKind kind,
                                              QByteArray& bytes, QByteArray& md5File, QString& reason)
{
    bytes.clear();
    md5File.clear();
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return false;
    }
    // The reference name ends at the "-" the file search takes: "XREF2-..." is another model.
    if (refName.isEmpty() || !name.startsWith(refName + QLatin1Char('-'), Qt::CaseInsensitive)) {
        reason = tr("the name does not carry %1").arg(refName);
        return false;
    }
    if (kind == FirmwareKind::Stm32Image && MyStm32Firmware::extractVersionFromFileName(name) <= 0) {
        reason = tr("the name carries no STM32 version");
        return false;
    }
    // Sizes first: reading a file too large for memory fails without saying why.
    if (file.size() > FlasherUpdaterRules::MaxReadSize) {
        reason = tr("the file is too large");
        return false;
    }
    if (kind != FirmwareKind::OsArchive && file.size() > FlasherUpdaterRules::MaxImageSize) {
        reason = tr("an image must fit 24 bits");
        return false;
    }
    const QByteArray read = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return false;
    }
    if (kind != FirmwareKind::OsArchive) {
        if (read.size() <= FlasherUpdaterRules::MinImageSize) {
            reason = tr("an image must be over %1 bytes").arg(FlasherUpdaterRules::MinImageSize);
            return false;
        }
        if (read.size() > FlasherUpdaterRules::MaxImageSize) {
            reason = tr("an image must fit 24 bits");
            return false;
        }
    }
    QFile md5(path + QStringLiteral(".md5"));
    if (!md5.exists()) {
        if (kind == FirmwareKind::Stm32Image) {
            bytes = read;
            return true;
        }
        reason = tr("the MD5 file is missing");
        return false;
    }
    if (!md5.open(QIODevice::ReadOnly) || md5.size() > FlasherUpdaterRules::MaxMd5FileSize) {
        reason = tr("the MD5 file cannot be read");
        return false;
    }
    const QByteArray md5Bytes = md5.readAll();
    // "<32 hex digits>", then, as md5sum writes it, the file's name (binary mode marks it with '*').
    static const QRegularExpression line(QStringLiteral("^\\s*([0-9A-Fa-f]{32})(?:\\s+\\*?(\\S[^\\r\\n]*?))?\\s*$"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(md5Bytes));
    if (!match.hasMatch()) {
        reason = tr("the MD5 file holds no MD5 sum");
        return false;
    }
    const QString named = match.captured(2);
    if (!named.isEmpty() && QFileInfo(named).fileName() != name) {
        reason = tr("the MD5 file is for %1").arg(named);
        return false;
    }
    if (match.captured(1).toLower().toLatin1() != QCryptographicHash::hash(read, QCryptographicHash::Md5).toHex()) {
        reason = tr("the MD5 sum differs");
        return false;
    }
    bytes = read;
    md5File = md5Bytes;
    return true;
}

// ---- Update-status texts ------------------------------------------------------------------

void MyFlasherFtpUpdater::cb_taskIndexDescription(QString text)
{
    newUpdateStatus(text, m_moduleToUpdate);
}

void MyFlasherFtpUpdater::cb_moduleXjerv_newUpdateStatus(QString status)
{
    newUpdateStatus(status, qobject_cast<MyBaseIpModule*>(sender()));
}

void MyFlasherFtpUpdater::cb_ipModule_newUpdateStatus(QString status)
{
    newUpdateStatus(status, qobject_cast<MyBaseIpModule*>(sender()));
}

void MyFlasherFtpUpdater::newUpdateStatus(QString& text, QBaseModule* module)
{
    if (!module || text.isEmpty())
        return;
    const QDateTime now = MyDateTime::currentDateTime();
    MyModuleInfoModel& record = recordFor(module);
    const QString restarted = tr("%1 is updated and has restarted!").arg(module->getModuleNameWithAdr(false, false));
    const auto unused = [] { qWarning().noquote() << "This state is currently unused, this should never happen!"; };

    if (text.contains(QLatin1String("is running"))) {
        switch (record.getLastStatusStep()) {
        case MyFlasherEnums::ModuleStateUpdating:
            record.setLastStatusString(restarted);
            record.setLastStatusStep(MyFlasherEnums::ModuleStateRestarted);
            record.setLastUpdateTime(now);
            emit refreshFirmwareList();
            break;
        case MyFlasherEnums::ModuleStateRunning:
            record.setLastStatusString(text);
            record.setLastUpdateTime(now);
            break;
        case MyFlasherEnums::ModuleStateUnknown:
            record.setLastStatusString(text);
            record.setLastUpdateTime(now);
            record.setLastStatusStep(MyFlasherEnums::ModuleStateRunning);
            break;
        case MyFlasherEnums::ModuleStateAway:
            unused();
            break;
        case MyFlasherEnums::ModuleStateUncompressing:
        case MyFlasherEnums::ModuleStateRestarted:
            break;
        }
        // A module silent for more than the gap between two "is running"
        // texts has restarted; the first text has no gap before it.
        const QDateTime previous = record.getLastIsRunning();
        const qint64 gap = previous.isNull() ? 0 : previous.msecsTo(now);
        if (record.getLastStatusStep() != MyFlasherEnums::ModuleStateRestarted && gap > RestartGapMs) {
            record.setLastStatusString(restarted);
            record.setLastStatusStep(MyFlasherEnums::ModuleStateRestarted);
            record.setLastUpdateTime(now);
        }
        record.setLastIsRunning(now);
        return;
    }
    if (text.contains(QLatin1String("abort"), Qt::CaseInsensitive)) {
        record.setLastStatusStep(MyFlasherEnums::ModuleStateRunning);
        record.setLastStatusString(text);
        return;
    }
    switch (record.getLastStatusStep()) {
    case MyFlasherEnums::ModuleStateRunning:
        if (text.contains(QLatin1String("uncompress"), Qt::CaseInsensitive))
            record.setLastStatusStep(MyFlasherEnums::ModuleStateUncompressing);
        record.setLastStatusString(text);
        break;
    case MyFlasherEnums::ModuleStateUpdating:
    case MyFlasherEnums::ModuleStateRestarted:
        record.setLastStatusString(text);
        break;
    case MyFlasherEnums::ModuleStateUncompressing:
        if (text.contains(QLatin1String("rootfs"), Qt::CaseInsensitive))
            record.setLastStatusStep(MyFlasherEnums::ModuleStateUpdating);
        else
            record.setLastStatusString(text);
        break;
    case MyFlasherEnums::ModuleStateUnknown:
        break;
    case MyFlasherEnums::ModuleStateAway:
        unused();
        break;
    }
}

void MyFlasherFtpUpdater::cb_timer_refreshXjervxStatus()
{
    const QList<MyModuleInfoModel> records = m_lastStatuses.values();
    for (MyModuleInfoModel record : records) {
        QBaseModule* module = record.getModule();
        if (!module)
            continue;
        if (record.getLastError() == MyTreatComPc::ComSuccess
            || record.getLastStatusStep() != MyFlasherEnums::ModuleStateRunning) {
            if (!record.getLastUpdateString().isEmpty())
                emit updateModuleStatus(module->getAbsoluteAdr(), addTimestamp(record), QStringLiteral("blue"));
        } else {
            emit updateModuleStatus(module->getAbsoluteAdr(), record.getLastErrorString(), QStringLiteral("red"));
        }
    }
}

QString MyFlasherFtpUpdater::addTimestamp(MyModuleInfoModel& record) const
{
    if (!m_refreshStatusTimer->isActive())
        return record.getLastUpdateString();
    const QDateTime since = record.getLastUpdateTime();
    const qint64 seconds = since.isNull() ? 0 : qMax<qint64>(0, since.secsTo(MyDateTime::currentDateTime()));
    const QString elapsed = QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return tr("%1 (%2 ago)").arg(record.getLastUpdateString(), elapsed);
}

// ---- Versions after an update -------------------------------------------------------------

void MyFlasherFtpUpdater::cb_timer_refreshVersion()
{
    refreshVersions(false);
}

void MyFlasherFtpUpdater::cb_versionRowsRefreshed()
{
    m_unchangedVersions.clear();
}

bool MyFlasherFtpUpdater::VersionInputs::operator==(const VersionInputs& other) const
{
    return step == other.step && checked == other.checked && current == other.current && version == other.version
           && osVersion == other.osVersion;
}

MyFlasherFtpUpdater::VersionInputs MyFlasherFtpUpdater::versionInputs(const MyModuleInfoModel& record)
{
    const QBaseModule* module = record.getModule();
    return {record.getLastStatusStep(), record.getUpgradedVersionState(), record.getCurrentVersion(),
            module ? module->getVersion() : QVersionNumber(), module ? module->getOsVersion() : QVersionNumber()};
}

void MyFlasherFtpUpdater::refreshVersions(bool changedOnly)
{
    // Each pass first notes the addresses it must act on, then acts: a
    // question or a version row may add a record. At each end of a module of
    // a run, copying every record or evaluating records that cannot show
    // anything new made a run quadratic in its modules.
    const auto storedFor = [this](quint32 address) {
        const auto found = m_lastStatuses.constFind(address);
        QBaseModule* module = found == m_lastStatuses.constEnd() ? nullptr : found->getModule();
        return module ? m_lastStatuses.find(module->getAbsoluteAdr()) : m_lastStatuses.end();
    };
    QList<quint32> addresses;
    const MyFlasherEnums::EnumTask index = m_scanSequence ? m_scanSequence->getTaskIndex() : MyFlasherEnums::SubTaskDone;
    if (m_taskManager && m_taskManager->isConnected()
        && (index == MyFlasherEnums::SubTaskDone || index == MyFlasherEnums::SubTaskBegin)
        && getUpdateState() != MyFlasherEnums::UpdateStateStarted) {
        for (auto it = m_lastStatuses.cbegin(); it != m_lastStatuses.cend(); ++it) {
            // Only a record still waiting for its version is asked below.
            if (it->getModule() && stillAsking(*it))
                addresses.append(it.key());
        }
        for (quint32 address : qAsConst(addresses)) {
            auto stored = storedFor(address);
            if (stored == m_lastStatuses.end())
                continue;
            QBaseModule* module = stored->getModule();
            if (module->isFtpUpdatable())
                requestVersionNumberAfterUpdate(stored.value());
            else if (module->isTcpUpdatable())
                requestVersionNumberAfterTcpUpdate(stored.value());
            else if (module->isStm32Updatable() && stillAsking(stored.value())) {
                // Asked on a copy: the stored record keeps its version-check state.
                MyModuleInfoModel scratch = stored.value();
                requestVersionNumberStm32(module, scratch);
            }
        }
        addresses.clear();
    }
    for (auto it = m_lastStatuses.cbegin(); it != m_lastStatuses.cend(); ++it) {
        if (changedOnly) {
            const auto unchanged = m_unchangedVersions.constFind(it.key());
            if (unchanged != m_unchangedVersions.constEnd() && *unchanged == versionInputs(*it))
                continue;
        }
        addresses.append(it.key());
    }
    for (quint32 address : qAsConst(addresses)) {
        auto stored = storedFor(address);
        if (stored == m_lastStatuses.end())
            continue;
        const quint32 key = stored.key();
        const VersionInputs before = versionInputs(stored.value());
        emitVersionChanges(stored.value());
        // An evaluation shows what its inputs give; one that changed nothing
        // would show the same again while they stay.
        const auto after = m_lastStatuses.constFind(key);
        if (after != m_lastStatuses.constEnd() && versionInputs(*after) == before)
            m_unchangedVersions.insert(key, before);
        else
            m_unchangedVersions.remove(key);
    }
}

bool MyFlasherFtpUpdater::stillAsking(const MyModuleInfoModel& record) const
{
    // A bus or ESP module is asked until its change is seen (each update
    // starts a new check); asking every module updated so far at each end of
    // a task would make a run of n modules send n * n / 2 questions.
    const MyFlasherEnums::EnumUpdatedVersionState checked = record.getUpgradedVersionState();
    return checked == MyFlasherEnums::VersionStateWaiting || checked == MyFlasherEnums::VersionStateRequested;
}

void MyFlasherFtpUpdater::requestVersionNumberAfterUpdate(MyModuleInfoModel& record)
{
    QBaseModule* module = record.getModule();
    if (module && record.getLastStatusStep() == MyFlasherEnums::ModuleStateRestarted && !module->isAway()
        && getUpdateState() == MyFlasherEnums::UpdateStateDone
        && record.getUpgradedVersionState() == MyFlasherEnums::VersionStateWaiting)
        requestVersionNumber(module, record);
}

void MyFlasherFtpUpdater::requestVersionNumberAfterTcpUpdate(MyModuleInfoModel& record)
{
    QBaseModule* module = record.getModule();
    if (module && stillAsking(record) && record.getLastStatusStep() == MyFlasherEnums::ModuleStateRunning && !module->isAway()
        && getUpdateState() == MyFlasherEnums::UpdateStateDone)
        requestVersionNumber(module, record);
}

void MyFlasherFtpUpdater::requestVersionNumber(QBaseModule* module, MyModuleInfoModel& record)
{
    if (!module)
        return;
    const MyTreatComPc::ComError error = requestVersionToFtpMod(m_taskManager, module);
    record.setLastError(error);
    record.setLastErrorString(m_taskManager ? m_taskManager->getErrorText(error) : QString());
    if (error == MyTreatComPc::ComSuccess)
        record.setUpgradedVersionState(MyFlasherEnums::VersionStateRequested);
}

void MyFlasherFtpUpdater::requestVersionNumberStm32(QBaseModule* module, MyModuleInfoModel& record)
{
    if (!module)
        return;
    if (requestVersionToStm32Mod(m_taskManager, module) != MyTreatComPc::ComSuccess)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherftpupdater A network error happened during").noquote()
            << "A network error happened during Stm32 version request!";
    else
        record.setUpgradedVersionState(MyFlasherEnums::VersionStateRequested);
}

MyTreatComPc::ComError MyFlasherFtpUpdater::requestVersionToFtpMod(MyTreatComPc* taskManager, QBaseModule* module)
{
    if (!taskManager || !module)
        return MyTreatComPc::ComTaskUndefined;
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherftpupdater Sending COASKVERSION to").noquote()
        << "Sending COASKVERSION to " << module->getModuleNameWithAdr(false, false);
    MyTreatComPc::retryParams retry = MyTreatComPc::defaultNoRetry();
    retry.expectedReplies = {{MyFrameDecEnum::COVERSION, 0, 0}};
    MyFrameDec frame;
    return taskManager->SendCmdToModule(MyFrameDecEnum::COASKVERSION, module, QByteArray(), retry, frame,
                                        MyFrameDecEnum::ACK_REQUESTED);
}

MyTreatComPc::ComError MyFlasherFtpUpdater::requestVersionToStm32Mod(MyTreatComPc* taskManager, QBaseModule* module)
{
    if (!taskManager || !module)
        return MyTreatComPc::ComTaskUndefined;
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherftpupdater Sending COREADABSOLADR to").noquote()
        << "Sending COREADABSOLADR to " << module->getModuleNameWithAdr(false, false);
    MyTreatComPc::retryParams retry = MyTreatComPc::defaultNoRetry();
    retry.expectedReplies = {{MyFrameDecEnum::COHELLO, 0, 0}};
    MyFrameDec frame;
    if (QBaseModule* gateway = FlasherUpdaterRules::lightBusGateway(module))
        return taskManager->SendCmdToLightBus(MyFrameDecEnum::COREADABSOLADR, gateway, module, QByteArray(), retry,
                                              frame, MyFrameDecEnum::ACK_REQUESTED);
    return taskManager->SendCmdToModule(MyFrameDecEnum::COREADABSOLADR, module, QByteArray(), retry, frame,
                                        MyFrameDecEnum::ACK_REQUESTED);
}

void MyFlasherFtpUpdater::showVersion(const MyModuleInfoModel& record, const QString& text, const QString& color)
{
    emit updateModuleVersion(record.getModule()->getAbsoluteAdr(), text, color);
}

bool MyFlasherFtpUpdater::versionChange(MyModuleInfoModel& record, const QVersionNumber& now, QString& text)
{
    const int order = QVersionNumber::compare(record.getCurrentVersion(), now);
    if (order == 0)
        return false;
    record.setUpgradedVersionState(order > 0 ? MyFlasherEnums::VersionStateDowngraded
                                             : MyFlasherEnums::VersionStateUpgraded);
    record.setCurrentVersion(now);
    text = order > 0 ? tr("Downgraded to version %1.").arg(now.toString())
                     : tr("Updated to version %1.").arg(now.toString());
    return true;
}

void MyFlasherFtpUpdater::emitVersionChanges(MyModuleInfoModel& record)
{
    QBaseModule* module = record.getModule();
    if (!module)
        return;
    const QString green = QStringLiteral("green");
    const QString blue = QStringLiteral("blue");
    const QString red = QStringLiteral("red");
    const MyFlasherEnums::EnumModuleState state = record.getLastStatusStep();
    QString text;
    if (module->isFtpUpdatable()) {
        const QVersionNumber now = module->getOsVersion();
        switch (state) {
        case MyFlasherEnums::ModuleStateUpdating:
            showVersion(record, tr("Updating..."), blue);
            return;
        case MyFlasherEnums::ModuleStateUncompressing:
            showVersion(record, tr("Starting update..."), blue);
            return;
        case MyFlasherEnums::ModuleStateAway:
            showVersion(record, tr("Away"), red);
            return;
        case MyFlasherEnums::ModuleStateRestarted:
            break;
        default:
            return;
        }
        showCheckedVersion(record, now, false);
        return;
    }
    if (module->isStm32Updatable()) {
        const QVersionNumber now = module->getVersion();
        MY_LOG_REPEATS_STREAM(QtInfoMsg, "myflasherftpupdater State").noquote()
            << "State" << QMetaEnum::fromType<MyFlasherEnums::EnumModuleState>().valueToKey(int(state)) << "of"
            << module->getModuleName();
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherftpupdater current version").noquote()
            << module->getModuleNameWithAdr(false, false)
                + " current version : " + record.getCurrentVersion().toString() + " new version :" + now.toString();
        if (now.segmentCount() == 1 && now.segmentAt(0) == 0) {
            record.setLastStatusStep(MyFlasherEnums::ModuleStateUpdating);
            showVersion(record, tr("The module is either in loader mode or currently updating."), blue);
            return;
        }
        if (versionChange(record, now, text)) {
            updateModuleFinished(module, now);
            showVersion(record, text, green);
        }
        return;
    }
    if (!module->isTcpUpdatable())
        return;
    const QVersionNumber now = module->getVersion();
    switch (state) {
    case MyFlasherEnums::ModuleStateUncompressing:
        showVersion(record, tr("Starting update..."), blue);
        return;
    case MyFlasherEnums::ModuleStateAway:
        showVersion(record, tr("Away"), red);
        return;
    case MyFlasherEnums::ModuleStateRunning:
        break;
    default:
        return;
    }
    showCheckedVersion(record, now, true);
}

void MyFlasherFtpUpdater::showCheckedVersion(MyModuleInfoModel& record, const QVersionNumber& now, bool esp)
{
    const QString green = QStringLiteral("green");
    QString text;
    switch (record.getUpgradedVersionState()) {
    case MyFlasherEnums::VersionStateWaiting:
        // Not after an update that failed: its version is still to be seen.
        if (!m_failedUpdates.contains(record.getModule()->getAbsoluteAdr()))
            showVersion(record, tr("Update successful."), green);
        return;
    case MyFlasherEnums::VersionStateRequested:
        if (esp) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherftpupdater esp new version").noquote()
                << "esp new version: " << now.toString();
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherftpupdater esp old version").noquote()
                << "esp old version: " << record.getCurrentVersion().toString();
            // An ESP module that reports 0.0.0 is not evaluated: asked again later.
            if (QVersionNumber::compare(now, QVersionNumber(0, 0, 0)) == 0) {
                record.setUpgradedVersionState(MyFlasherEnums::VersionStateWaiting);
                return;
            }
        }
        if (versionChange(record, now, text)) {
            showVersion(record, text, green);
            updateModuleFinished(record.getModule(), now);
        }
        return;
    case MyFlasherEnums::VersionStateUpgraded:
    case MyFlasherEnums::VersionStateInstalled:
        showVersion(record, tr("Updated to version %1.").arg(now.toString()), green);
        return;
    case MyFlasherEnums::VersionStateDowngraded:
        showVersion(record, tr("Downgraded to version %1.").arg(now.toString()), green);
        return;
    }
}

void MyFlasherFtpUpdater::updateModuleFinished(QBaseModule* module, const QVersionNumber& version)
{
    if (!module)
        return;
    if (FlasherUpdaterRules::isOsVersionType(module->getModuleType())) {
        module->setOsVersion(version);
    } else {
        // Called on a detected change: the project holds the version of
        // before the update, even when the flashing already stored the new
        // one in the module.
        if (m_project)
            m_project->setModified(true);
        module->setVersion(version);
    }
    emit refreshFirmwareList();
}

// ---- Restart notices ----------------------------------------------------------------------

void MyFlasherFtpUpdater::showUpdateProcessInfo()
{
    const QString br = QStringLiteral("<br>");
    const QString red = QStringLiteral("<font color=red>");
    const QString end = QStringLiteral("</font>");
    const QString program = QString::fromLatin1(SupportProgramName);
    for (QBaseModuleDefs::ModuleType type : qAsConst(m_noticeTypes)) {
        const QString name = QBaseModuleDefs::getRefName(type, QVersionNumber());
        QString text;
        switch (type) {
        case QBaseModuleDefs::XJERV02:
        case QBaseModuleDefs::XJERV03:
            text = tr("Update of %1 is starting. Please wait 20-30 minutes until update is done.%3%4Please do not power "
                      "off %1 or send the update again to %1 !%5%3%3Installation will still work for 5-10 minutes while "
                      "archive is uncompressing.%3Once update process will really start, %2 will be disconnected from "
                      "the %1 and installation will not react anymore until the end of update (15-20 minutes later).%3%3"
                      "After this time, you need to refresh list of communication port before connect back to %1.%3%3%4"
                      "If %1 is still not found after 30 minutes since start of update, restart it by doing a power "
                      "cycle procedure.%5")
                       .arg(name, program, br, red, end);
            break;
        case QBaseModuleDefs::XJERV04:
        case QBaseModuleDefs::XJERV05:
            text = tr("Update of %1 is starting. Please wait 20-30 minutes until update is done.%3%4Please do not power "
                      "off %1 or send the update again to %1 !%5%3%3Installation will still work for 5-10 minutes while "
                      "archive is uncompressing. LED will blink in blue.%3Once update process will really start, %2 will "
                      "be disconnected from the %1 and installation will not react anymore until the end of update "
                      "(15-20 minutes later). LED will turn to yellow.%3Once update is finished, LED will blink in blue."
                      "%3%3You need to refresh list of communication port before being able to connect back to %1.%3%3%4"
                      "If %1 is still not found or LED is fix/solid blue after 30 minutes since start of update, restart "
                      "it by doing a power cycle procedure.%5")
                       .arg(name, program, br, red, end);
            break;
        case QBaseModuleDefs::XUPOK02:
            text = tr("Update of %1 is starting. Please wait 15 minutes until update is done.%2%3Please do not power off "
                      "%1 or send the update again to it !%4")
                       .arg(name, br, red, end);
            break;
        default:
            break;
        }
        if (!text.isEmpty())
            emit displayWarning(tr("Update in progress..."), text);
    }
    m_noticeTypes.clear();
}
