#include "app/transfer/mysendform.h"

#include "ui_mysendform.h"

#include "app/mainwindow/mainwindow.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/lcd/myfontmanager.h"
#include "core/lcd/mysendvokenimagemanager.h"
#include "core/modules/bus/qfyromodule.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxconversioninfo.h"
#include "core/project/myobxmanager.h"
#include "core/transfer/myfilemanagerclient.h"
#include "core/transfer/myfiletransfertprotocol.h"

#include <QFile>
#include <QProgressBar>
#include <QSet>
#include <QVersionNumber>

namespace mysendform {

// The master a module hangs from, through its gateways; null when none.
const QBaseModule* masterOf(const QBaseModule* module)
{
    QSet<const QBaseModule*> seen;
    for (const QBaseModule* parent = module->getParentModule().second; parent && !seen.contains(parent);
         parent = parent->getParentModule().second) {
        if (dynamic_cast<const MyBaseJervNgModule*>(parent))
            return parent;
        seen.insert(parent);
    }
    return nullptr;
}

QString moduleText(const QBaseModule* module)
{
    return QStringLiteral("%1 (%2)").arg(module->getModuleNameWithAdr(false, false), module->getRefName());
}

} // namespace mysendform

MySendForm::MySendForm(QWidget* parent, const QHash<quint32, MyTreatComPc*>& taskManagers, QString path)
    : MyTransferStageForm(parent, nullptr, path)
    , ui(new Ui_MySendForm)
{
    ui->setupUi(this);
    attachWidgets(ui->progressBarRead, ui->listWidgetStatus, ui->buttonBox);
    for (auto it = taskManagers.cbegin(); it != taskManagers.cend(); ++it) {
        if (it.value() && it.value()->isConnected())
            m_targets.append({it.key(), it.value(), nullptr});
    }
    if (!runPreChecks())
        return;
    setCurrentIcon(IconSucceeded);
    m_currentLine = nullptr;
    selectTarget(0);
    m_stage = StageVersion;
    queueFormTaskManager(MyTreatComPc::TaskWip);
}

MySendForm::~MySendForm()
{
    // The base's destructor disconnects the current task manager; the
    // project it points to goes with this dialog.
    disconnectTaskManager();
    restoreLinkedProject();
    m_taskManager = nullptr;
    m_master = nullptr;
    delete ui;
}

QList<quint32> MySendForm::getTargets() const
{
    QList<quint32> keys;
    for (const Target& target : m_targets)
        keys.append(target.key);
    return keys;
}

bool MySendForm::runPreChecks()
{
    if (m_targets.isEmpty()) {
        refuseWithBox(tr("Please open a communication port."));
        return false;
    }
    if (!checkProjectFilePath())
        return false;
    addStepLine(tr("Computing data..."));
    if (!readProject())
        return false;
    for (Target& target : m_targets) {
        target.master = findMaster(*m_ownProject, *target.taskManager);
        if (!target.master)
            return false;
    }
    return checkNotEmpty(*m_ownProject);
}

bool MySendForm::readProject()
{
    m_ownProject = std::make_unique<MyObxManager>();
    m_project = m_ownProject.get();
    MyObxFileReader reader(*m_ownProject);
    if (reader.openObx(m_projectFilePath, false)) {
        // The LCD pictures of the file, as the main window resolves them.
        ObxDbImagesManager images;
        MySendVokenImageManager(images).setVokenImageFromObx(m_ownProject.get());
        return true;
    }
    addIndentedLine(tr("Unable to read OBX file : %1 !").arg(m_projectFilePath), true);
    const QString report = m_ownProject->getConversionInfoConst().getAllInfo();
    for (const QString& line : report.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        addIndentedLine(line, true);
    m_error = true;
    queueEndOfTask(MyTreatComPc::TaskError);
    return false;
}

void MySendForm::selectTarget(int index)
{
    restoreLinkedProject();
    disconnectTaskManager();
    m_jobs.clear();
    m_jobIndex = -1;
    m_jobsRunning = false;
    m_targetIndex = index;
    m_taskManager = m_targets.at(index).taskManager;
    m_master = m_targets.at(index).master;
    m_rerunStage = NoStage;
}

bool MySendForm::sendToMaster(MyFrameDecEnum::HDR_Command command, const QByteArray& data,
                              MyFrameDecEnum::HDR_Command reply, qint32 ticks)
{
    // One attempt, waiting ticks of 50 ms for reply.
    const MyTreatComPc::retryParams params{ticks, 1, {{reply, 0, 0}}, false};
    MyFrameDec sent;
    return m_taskManager->SendCmdToMaster(command, data, params, sent) == MyTreatComPc::ComSuccess;
}

void MySendForm::runStage(int stage)
{
    const QString master = m_master ? m_master->getModuleNameWithAdr(false, false) : QString();
    const QString reference = m_master ? m_master->getRefName() : QString();
    bool sent = true;
    switch (stage) {
    case StageVersion:
        connectTaskManager();
        addStepLine(tr("Reading version of %1 (%2)...").arg(master, reference));
        // 5 s for the master's version.
        sent = sendToMaster(MyFrameDecEnum::COASKVERSION, QByteArray(), MyFrameDecEnum::COVERSION, 100);
        break;
    case StageErase:
        addStepLine(tr("Erasing application of %1 (%2)...").arg(master, reference));
        // 2.5 s for the acknowledge of the erase.
        sent = sendToMaster(MyFrameDecEnum::COSETDATA, MainWindow::eraseApplicationPayload(m_master->getAbsoluteAdr()),
                            MyFrameDecEnum::COACKN, 50);
        break;
    case StageTransfer:
        // The module memories first, once per master.
        if (m_jobIndex < 0) {
            m_jobs = moduleJobs();
            m_jobIndex = 0;
            if (!m_jobs.isEmpty()) {
                m_jobsRunning = true;
                linkOwnProject();
                runNextModuleJob();
                return;
            }
        }
        MyTransferStageForm::runStage(stage);
        return;
    case StageFinished:
        if (m_targetIndex + 1 < m_targets.size()) {
            selectTarget(m_targetIndex + 1);
            m_stage = StageVersion;
            m_progress->setRange(0, 100);
            m_progress->setValue(0);
            runStage(StageVersion);
            return;
        }
        MyTransferStageForm::runStage(stage);
        return;
    default:
        MyTransferStageForm::runStage(stage);
        return;
    }
    if (!sent) {
        m_error = true;
        queueFormTaskManager(MyTreatComPc::TaskError);
    }
}

void MySendForm::treatStageFrame(const MyFrameDec& frame)
{
    if (m_stage != StageVersion && m_stage != StageErase)
        return;
    if (frame.getCommand() == MyFrameDecEnum::CONACK && frame.getTXType() == MyFrameDecEnum::TXRX_MASTER) {
        m_error = true;
        cb_endOfSubTask(MyTreatComPc::TaskError);
        return;
    }
    if (m_stage == StageVersion && frame.getCommand() == MyFrameDecEnum::COVERSION
        && frame.getTXType() == MyFrameDecEnum::TXRX_MASTER) {
        const QVersionNumber version = MyTreatComPc::decodePrj4Version(frame.getConstData());
        addIndentedLine(tr("Version %1").arg(version.toString()));
        cb_endOfSubTask(MyTreatComPc::TaskOk);
        return;
    }
    if (m_stage == StageErase && frame.getCommand() == MyFrameDecEnum::COACKN)
        cb_endOfSubTask(MyTreatComPc::TaskOk);
}

QList<MySendForm::ModuleJob> MySendForm::moduleJobs() const
{
    QList<ModuleJob> jobs[3];
    // In a project of one master every module is behind it.
    const bool oneMaster = m_ownProject->getMasterModuleList().size() <= 1;
    for (QBaseModule* module : m_ownProject->getModuleList()) {
        if (!module || module->isAway() || module->isVirtualModule())
            continue;
        if (!oneMaster && mysendform::masterOf(module) != m_master)
            continue;
        switch (int(module->getModuleType())) {
        case QBaseModuleDefs::XFYRO01:
            if (dynamic_cast<QFyroModule*>(module))
                jobs[KindInfrared].append({KindInfrared, module});
            break;
        case QBaseModuleDefs::XVOKEN01:
        case QBaseModuleDefs::XJALEN02:
            jobs[KindImages].append({KindImages, module});
            jobs[KindFonts].append({KindFonts, module});
            break;
        default:
            break;
        }
    }
    return jobs[KindInfrared] + jobs[KindImages] + jobs[KindFonts];
}

void MySendForm::linkOwnProject()
{
    if (m_linkedOwn || !m_taskManager)
        return;
    m_previousLinked = m_taskManager->getLinkedObx();
    m_taskManager->linkObx(m_ownProject.get());
    m_linkedOwn = true;
    m_fontInfo = connect(m_taskManager, &MyTreatComPc::taskInfo, this,
                         [this](const QString& text, MyTreatComPc::EnumSubTask task) {
                             if (task == MyTreatComPc::SubTaskVokenFont && text == MyFontManager::placeholderRefusal())
                                 m_fontRefusal = text;
                         });
}

void MySendForm::restoreLinkedProject()
{
    disconnect(m_fontInfo);
    if (!m_linkedOwn)
        return;
    m_linkedOwn = false;
    if (!m_taskManager)
        return;
    // A sub-task still running on the dialog's project ends with the link.
    if (m_previousLinked)
        m_taskManager->linkObx(m_previousLinked);
    else
        m_taskManager->unlinkObx();
}

void MySendForm::runNextModuleJob()
{
    if (!m_jobsRunning)
        return;
    if (isStopped()) {
        m_jobsRunning = false;
        restoreLinkedProject();
        return;
    }
    const ModuleKind previous = m_jobIndex > 0 ? m_jobs.at(m_jobIndex - 1).kind : ModuleKind(-1);
    if (m_jobIndex >= m_jobs.size()) {
        setCurrentIcon(IconSucceeded);
        m_currentLine = nullptr;
        m_jobsRunning = false;
        restoreLinkedProject();
        MyTransferStageForm::runStage(StageTransfer);
        return;
    }
    const ModuleJob& job = m_jobs.at(m_jobIndex);
    if (job.kind != previous) {
        if (m_currentLine) {
            setCurrentIcon(IconSucceeded);
            m_currentLine = nullptr;
        }
        switch (job.kind) {
        case KindInfrared:
            addStepLine(tr("Sending infrared codes..."));
            break;
        case KindImages:
            addStepLine(tr("Sending LCD images..."));
            break;
        case KindFonts:
            addStepLine(tr("Sending LCD fonts (CP%1)...").arg(m_ownProject->getParamGlobalConst().getCharsetRaw()));
            break;
        }
    }
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    MyTreatComPc::ComError started = MyTreatComPc::ComSuccess;
    switch (job.kind) {
    case KindInfrared:
        // Said nothing of: an emitter whose memory already holds the table is left as it is.
        started = m_taskManager->subTask_WriteIrCode(
            job.module, static_cast<QFyroModule*>(job.module)->getFatAndCodeTable(m_ownProject.get()));
        break;
    case KindImages:
        addIndentedLine(mysendform::moduleText(job.module));
        started = m_taskManager->subTask_SendVOKENlmage(job.module, false);
        break;
    case KindFonts:
        addIndentedLine(mysendform::moduleText(job.module));
        started = m_taskManager->subTask_SendVOKENFont(job.module, false);
        break;
    }
    // A sub-task that could not start has ended (or ends) on its own only
    // when its first frame failed; the others never began.
    if (started != MyTreatComPc::ComSuccess && m_taskManager->getCurrentSubTask() == MyTreatComPc::SubTaskNone)
        moduleJobFailed(job, MyTreatComPc::TaskError);
}

void MySendForm::moduleJobFailed(const ModuleJob& job, MyTreatComPc::returnOfTaskStatus status)
{
    m_jobsRunning = false;
    restoreLinkedProject();
    setCurrentIcon(IconFailed);
    m_currentLine = nullptr;
    const QString module = mysendform::moduleText(job.module);
    switch (job.kind) {
    case KindInfrared:
        addIndentedLine(tr("Unable to send infrared codes to %1 !").arg(module), true);
        break;
    case KindImages:
        addIndentedLine(tr("Unable to send LCD images to %1 !").arg(module), true);
        break;
    case KindFonts:
        addIndentedLine(tr("Unable to send LCD fonts to %1 !").arg(module), true);
        break;
    }
    if (status == MyTreatComPc::TaskTimeout)
        addIndentedLine(tr("No answer from the module (timeout)."), true);
    m_error = true;
    queueEndOfTask(MyTreatComPc::TaskError);
}

void MySendForm::cb_endOfSubTask(MyTreatComPc::returnOfTaskStatus status)
{
    if (!m_jobsRunning) {
        MyTransferStageForm::cb_endOfSubTask(status);
        return;
    }
    if (isStopped()) {
        m_jobsRunning = false;
        restoreLinkedProject();
        return;
    }
    if (m_jobIndex < 0 || m_jobIndex >= m_jobs.size())
        return;
    if (status != MyTreatComPc::TaskOk) {
        moduleJobFailed(m_jobs.at(m_jobIndex), status);
        return;
    }
    ++m_jobIndex;
    // The next sub-task starts once the task manager is done with this one.
    QMetaObject::invokeMethod(this, "runNextModuleJob", Qt::QueuedConnection);
}

int MySendForm::streamUse() const
{
    return MyFileTransfertProtocol::UseApplicationSend;
}

void MySendForm::addResultNotes(MyTreatComPc::returnOfTaskStatus value)
{
    Q_UNUSED(value)
    if (!m_fontRefusal.isEmpty())
        addIndentedLine(tr("LCD fonts were not sent: %1").arg(m_fontRefusal), true);
}

bool MySendForm::startTransfer(MyFileManagerClient* client, QFile* file)
{
    const QUrl commandUrl = m_taskManager->getComDevice().getUrl(false);
    QUrl remoteUrl;
    remoteUrl.setScheme(QStringLiteral("ws"));
    remoteUrl.setHost(commandUrl.host());
    return client->startSend(commandUrl, MyFrameDecEnum::FILE_APPLICATION, m_master->getAbsoluteAdr(),
                             MyFrameDecEnum::TXRX_PC, remoteUrl, remoteApplicationPath(), file);
}
