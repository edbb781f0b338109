/*
 * Sends one application file to several connected masters, one after the other, from a single
 * dialog. The constructor checks the project, the sessions and the user's consent before the first
 * stage is queued. An identity round over all the targets comes next, and only when every answer
 * matches does the send go on to version, erase, module memories and file for each master in turn.
 * A stage starts a request and returns; the frame or sub-task that answers it moves the chain on.
 * Each entry of m_targets records what its master holds, which the final notes and the stop
 * question read. While module jobs run, the session is linked to the dialog's own project, and
 * that link must be undone before the target changes.
 */
#include "app/transfer/mysendform.h"

#include "ui_mysendform.h"

#include "app/mainwindow/mainwindow.h"
#include "app/transfer/myplainstreamconsent.h"
#include "core/com/mymasteridentitycheck.h"
#include "core/foundation/myuserquestion.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/com/myconackreason.h"
#include "core/lcd/myfontmanager.h"
#include "core/lcd/mysendvokenimagemanager.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxconversioninfo.h"
#include "core/project/myobxmanager.h"
#include "core/transfer/myfilemanagerclient.h"
#include "core/transfer/myfiletransfertprotocol.h"
#include "core/transfer/mysendmodulejobs.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QFile>
#include <QProgressBar>
#include <QVersionNumber>

#include <algorithm>

// Splits the masters into targets and those left out, runs the checks and queues the first stage.
// The base gets a null task manager because there is one per target; selectTarget sets the current
// one.
MySendForm::MySendForm(QWidget* parent, const QHash<quint32, MyTreatComPc*>& taskManagers, QString path)
    : MyTransferStageForm(parent, nullptr, path)
    , ui(new Ui_MySendForm)
{
    ui->setupUi(this);
    setWindowTitle(tr("Send the application"));
    attachWidgets(ui->progressBarRead, ui->listWidgetStatus, ui->buttonBox);
    // QHash keeps no order, so the keys are sorted: the targets, and the masters left out, are
    // then treated and listed by ascending address in each run.
    QList<quint32> keys = taskManagers.keys();
    std::sort(keys.begin(), keys.end());
    for (const quint32 key : qAsConst(keys)) {
        MyTreatComPc* taskManager = taskManagers.value(key);
        if (taskManager && taskManager->isConnected())
            m_targets.append({key, taskManager, nullptr, {}, HeldUntouched, 0, false});
        else
            m_leftOut.append(key);
    }
    // Connected for each target, not only the current one, so a master that drops while another is
    // being served is marked at once. The lambda holds an index, so m_targets must keep its size
    // and order from here on.
    for (int index = 0; index < m_targets.size(); ++index) {
        connect(m_targets.at(index).taskManager, &MyTreatComPc::connectStateChanged, this,
                [this, index](bool connected) { targetConnectionChanged(index, connected); });
    }
    // A check that fails arranges its own ending, as endUntouched does; no stage is set and
    // nothing more is started here.
    if (!runPreChecks())
        return;
    setCurrentIcon(IconSucceeded);
    m_currentLine = nullptr;
    // Index 0 exists: runPreChecks refuses an empty target list.
    selectTarget(0);
    m_stage = StageIdentify;
    queueFormTaskManager(MyTreatComPc::TaskWip);
}

// The order matters. m_ownProject is a member here and is destroyed before the base's destructor
// runs, so the session must be unlinked from it and the base's pointers cleared first.
MySendForm::~MySendForm()
{
    // The base's destructor disconnects the current task manager; the
    // project it points to goes with this dialog.
    disconnectTaskManager();
    // Needs m_taskManager still set: with a null one it would only drop its flag and leave the
    // session linked to a project about to be destroyed.
    restoreLinkedProject();
    m_taskManager = nullptr;
    m_master = nullptr;
    delete ui;
}

// The addresses of the masters this dialog sends to, in ascending order; those found disconnected
// at the start are not among them.
QList<quint32> MySendForm::getTargets() const
{
    QList<quint32> keys;
    for (const Target& target : m_targets)
        keys.append(target.key);
    return keys;
}

// Runs the checks in the order of their needs: the project is read before the masters are looked
// up in it, and the module jobs are built from both. The first check that fails ends the list.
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
    // Nothing, not even the identity, is asked through a session that may not be used.
    bool refused = false;
    // The call stands left of the || so that it is made for each target, even after one has
    // refused. The other way round, short-circuiting would skip the remaining masters and their
    // refusals would go untold.
    for (const Target& target : qAsConst(m_targets))
        refused = refusesSession(*target.taskManager) || refused;
    if (refused) {
        endUntouched();
        return false;
    }
    // The questions to the user come last, so nobody is asked to confirm a send that the checks on
    // the project or its modules would refuse anyway.
    return checkNotEmpty(*m_ownProject) && prepareModuleJobs() && confirmPlainStreams() && confirmMastersLeftOut();
}

// Gathers the names of the masters whose session URL needs consent and puts them in one call, so a
// no covers the whole send and not a single master.
bool MySendForm::confirmPlainStreams()
{
    QStringList names;
    for (const Target& target : qAsConst(m_targets)) {
        if (MyPlainStreamConsent::isNeeded(target.taskManager->getComDevice().getUrl(false)))
            names.append(masterText(target.key));
    }
    if (confirmPlainStream(names))
        return true;
    endUntouched();
    return false;
}

// Works out the module jobs of each target in advance. One refusal stops the send for all masters,
// but the loop goes through every target first so that all the reasons are listed together.
bool MySendForm::prepareModuleJobs()
{
    bool refused = false;
    for (Target& target : m_targets) {
        target.jobs = QSharedPointer<MySendModuleJobs>::create();
        // The image source passed here is the one the session has before any linking. During the
        // jobs, linkOwnProject puts this same jobs object in its place.
        target.jobs->prepare(*m_ownProject, target.master, target.taskManager->getVokenImageSource());
        for (const MySendModuleJobs::Refusal& refusal : target.jobs->refusals()) {
            addIndentedLine(tr("%1 under %2: %3")
                                .arg(MySendModuleJobs::moduleText(refusal.module), masterText(target.key),
                                     refusal.reason),
                            true);
            refused = true;
        }
    }
    if (!refused)
        return true;
    endUntouched();
    return false;
}

// Ends the send with an error while no master has been erased. Its message holds only before the
// first erase, so it may be called from the pre-checks and the identity round but not later.
void MySendForm::endUntouched()
{
    // Nothing has left yet: every master keeps its application.
    addIndentedLine(tr("Nothing was sent: the masters keep their application."), true);
    m_error = true;
    queueEndOfTask(MyTreatComPc::TaskError);
}

// Asks whether to go on without the masters that are not connected. No question is shown when
// there are none. No is the default button, so a partial send needs a deliberate choice.
bool MySendForm::confirmMastersLeftOut()
{
    if (m_leftOut.isEmpty())
        return true;
    QStringList names;
    for (const quint32 key : qAsConst(m_leftOut)) {
        names.append(masterText(key));
        addLine(QStringLiteral("    ") + tr("%1 is not connected: the application is not sent to it.").arg(names.last()),
                IconFailed, true);
    }
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconWarning;
    question.title = tr("Question");
    question.text = tr("These masters are not connected and will not receive the application:") + QLatin1Char('\n')
                    + names.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
                    + tr("Do you want to send it to the other masters ?");
    question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
    question.defaultButton = MyUserQuestion::No;
    if (MyMessageBoxQuestion::current().ask(question) == MyUserQuestion::Yes)
        return true;
    // Nothing was sent; the dialog goes as a refused start does.
    QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
    return false;
}

// Names a master as the project does. With no project read yet, or no module at that address, it
// falls back on eight hexadecimal digits: key 0x1A00 gives 00001a00.
QString MySendForm::masterText(quint32 key) const
{
    const QBaseModule* master = m_ownProject ? m_ownProject->getModuleFromAddress(key) : nullptr;
    return master ? MySendModuleJobs::moduleText(master) : QString::number(key, 16).rightJustified(8, QLatin1Char('0'));
}

// Reads the file into a project owned by this dialog, so the send depends on what the file holds
// and not on the project open elsewhere. m_project is only a plain pointer to it; m_ownProject is
// the owner.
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
    // The reader's report may hold several lines; each gets its own entry in the list and blank
    // ones are dropped.
    const QString report = m_ownProject->getConversionInfoConst().getAllInfo();
    for (const QString& line : report.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        addIndentedLine(line, true);
    m_error = true;
    queueEndOfTask(MyTreatComPc::TaskError);
    return false;
}

// The one place where the current target changes: index, task manager and master move together,
// and the state of the module jobs and the rerun stage are reset with them.
void MySendForm::selectTarget(int index)
{
    // Both calls act on m_taskManager, which must still be that of the previous target. After the
    // assignment below they would work on the new session and leave the old one linked and
    // connected.
    restoreLinkedProject();
    disconnectTaskManager();
    // The wait of the master before ends with it.
    m_waitTimer.stop();
    // -1 means that the module jobs of this master have not begun; runStage tests it in the
    // transfer stage.
    m_jobIndex = -1;
    m_jobsRunning = false;
    m_targetIndex = index;
    m_taskManager = m_targets.at(index).taskManager;
    m_master = m_targets.at(index).master;
    m_rerunStage = NoStage;
}

// Sends a command to the current target and returns whether it could be sent. The reply is not
// returned here: it comes later to treatStageFrame. 100 ticks make 5 s, 50 make 2.5 s.
MyTreatComPc::ComError MySendForm::sendToMaster(MyFrameDecEnum::HDR_Command command, const QByteArray& data,
                                                MyFrameDecEnum::HDR_Command reply, qint32 ticks)
{
    // One attempt, waiting ticks of 50 ms for reply.
    const MyTreatComPc::retryParams params{ticks, 1, {{reply, 0, 0}}, false};
    MyFrameDec sent;
    return m_taskManager->SendCmdToMaster(command, data, params, sent);
}

// Runs after each identity answer. With three targets it moves from 0 to 1, then to 2, and only on
// the third call compares the answers and goes back to target 0 for the version. All identities
// are thus known before any erase.
void MySendForm::identifyNext()
{
    // The call is queued, so the user may have stopped the send before it arrives.
    if (isStopped())
        return;
    if (m_targetIndex + 1 < m_targets.size()) {
        selectTarget(m_targetIndex + 1);
        m_stage = StageIdentify;
        runStage(StageIdentify);
        return;
    }
    bool refused = false;
    for (const Target& target : qAsConst(m_targets)) {
        const quint32 expected = target.master->getAbsoluteAdr();
        // Only an exact match passes. The loop goes on after a mismatch so that each wrong master
        // is named in one go.
        if (target.answered == expected)
            continue;
        refused = true;
        addIndentedLine(MyMasterIdentityCheck::refusal(masterText(target.key), target.answered, expected), true);
    }
    if (refused) {
        // Asked only: no master was erased.
        endUntouched();
        return;
    }
    selectTarget(0);
    m_stage = StageVersion;
    runStage(StageVersion);
}

// Opening is ignored; closing marks the target for good. A target that is not the current one only
// gets the mark, and the send ends when its own turn comes and runStage checks it.
void MySendForm::targetConnectionChanged(int index, bool connected)
{
    if (connected || index < 0 || index >= m_targets.size())
        return;
    // Even when it opens again, the session may reach another master.
    m_targets[index].lost = true;
    if (index == m_targetIndex && m_stage != NoStage && m_stage != StageFinished)
        endOnClosedSession();
}

// Returns true when it has just ended the send; the caller must then return at once. It returns
// false when the session is usable, and also when the send is already stopped, so the loss is not
// told twice.
bool MySendForm::endOnClosedSession()
{
    if (isStopped() || m_targetIndex < 0 || m_targetIndex >= m_targets.size())
        return false;
    const Target& target = m_targets.at(m_targetIndex);
    // Two tests are needed: the mark catches a session that closed and opened again, isConnected
    // one that is closed now without a mark.
    if (!target.lost && target.taskManager->isConnected())
        return false;
    endLostConnection();
    return true;
}

void MySendForm::endLostConnection()
{
    Target& target = m_targets[m_targetIndex];
    target.lost = true;
    // Cleared before the link is restored, because relinking can end a running sub-task and
    // cb_endOfSubTask must not take that for the end of a module job.
    m_jobsRunning = false;
    restoreLinkedProject();
    setCurrentIcon(IconFailed);
    m_currentLine = nullptr;
    // Why, as the session tells it: a master that stopped answering is no dropped cable.
    const QString reason = target.taskManager ? target.taskManager->getSessionLastReason() : QString();
    addIndentedLine(reason.isEmpty() ? tr("The connection to %1 was lost.").arg(masterText(target.key))
                                     : tr("The connection to %1 was lost: %2.").arg(masterText(target.key), reason),
                    true);
    // Told here: the main window does not tell it again.
    if (target.taskManager)
        target.taskManager->noteSessionFailureTold();
    // Both flags are set before the task is ended: addResultNotes reads them to list every master
    // and to tell a master that stored the file but could no longer report.
    m_error = true;
    m_connectionLost = true;
    // At once: no answer can come on a closed session.
    cb_formEndOfTask(MyTreatComPc::TaskError);
}

// Starts a stage for the current target without waiting for its end. Identity, version and erase
// leave the second switch with a command sent, and share the failure test at the bottom; the other
// stages return from inside it.
void MySendForm::runStage(int stage)
{
    // Only the stages that still need the master's session are checked. The finished stage is let
    // through, as its master has nothing more to answer.
    switch (stage) {
    case StageIdentify:
    case StageVersion:
    case StageErase:
    case StageTransfer:
    case StageWaitInit:
        if (endOnClosedSession())
            return;
        break;
    default:
        break;
    }
    const QString master = m_master ? m_master->getModuleNameWithAdr(false, false) : QString();
    const QString reference = m_master ? m_master->getRefName() : QString();
    MyTreatComPc::ComError sent = MyTreatComPc::ComSuccess;
    switch (stage) {
    case StageIdentify:
        // selectTarget has disconnected the session's signals, so they are connected again before
        // the request; otherwise its answer would not reach the dialog.
        connectTaskManager();
        // 5 s for the master's identity.
        sent = sendToMaster(MyFrameDecEnum::COASKMASTERID, QByteArray(), MyFrameDecEnum::COANSMASTERID, 100);
        break;
    case StageVersion:
        // This stage too comes straight after a selectTarget, from the identity round or from the
        // end of the master before.
        connectTaskManager();
        addStepLine(tr("Reading version of %1 (%2)...").arg(master, reference));
        // 5 s for the master's version.
        sent = sendToMaster(MyFrameDecEnum::COASKVERSION, QByteArray(), MyFrameDecEnum::COVERSION, 100);
        break;
    case StageErase:
        addStepLine(tr("Erasing application of %1 (%2)...").arg(master, reference));
        // Whether or not its acknowledge comes, the master may have erased.
        m_targets[m_targetIndex].held = HeldErased;
        // 2.5 s for the acknowledge of the erase.
        sent = sendToMaster(MyFrameDecEnum::COSETDATA, MainWindow::eraseApplicationPayload(m_master->getAbsoluteAdr()),
                            MyFrameDecEnum::COACKN, 50);
        // Refused by the session itself, the erase never left.
        if (sent == MyTreatComPc::ComIdentityRefused)
            m_targets[m_targetIndex].held = HeldUntouched;
        break;
    case StageTransfer:
        // The module memories first, once per master.
        if (m_jobIndex < 0) {
            // Moving from -1 to 0 marks the jobs as begun. If this stage runs again for the same
            // master, it skips them and goes straight to the file, as it does when the master has
            // no jobs.
            m_jobIndex = 0;
            if (!m_targets.at(m_targetIndex).jobs->jobs().isEmpty()) {
                m_jobsRunning = true;
                linkOwnProject();
                runNextModuleJob();
                return;
            }
        }
        MyTransferStageForm::runStage(stage);
        return;
    case StageFinished:
        if (m_targetIndex >= 0 && !m_error)
            m_targets[m_targetIndex].held = HeldReceived;
        // With two targets, the end of the first leads to the version of the second, and only the
        // end of the second reaches the base's finished stage. The identity is not asked again.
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
    // A command that could not be sent will bring no reply, so the stage is ended here instead of
    // waiting for one.
    if (sent != MyTreatComPc::ComSuccess) {
        m_error = true;
        queueFormTaskManager(MyTreatComPc::TaskError);
    }
}

// Takes the master's answers for the three stages that wait on a frame; in any other stage frames
// are ignored. A refusal is tested first, since it can answer any of the three requests.
void MySendForm::treatStageFrame(const MyFrameDec& frame)
{
    if (m_stage != StageIdentify && m_stage != StageVersion && m_stage != StageErase)
        return;
    if (frame.getCommand() == MyFrameDecEnum::CONACK && frame.getTXType() == MyFrameDecEnum::TXRX_MASTER) {
        // A refused erase erased nothing.
        if (m_stage == StageErase && m_targetIndex >= 0)
            m_targets[m_targetIndex].held = HeldUntouched;
        if (m_targetIndex >= 0) {
            const QString reason = MyConackReason::ofData(frame.getConstData());
            const QString name = masterText(m_targets.at(m_targetIndex).key);
            addIndentedLine(m_stage == StageErase ? tr("%1 refused the erase: %2.").arg(name, reason)
                                                  : tr("%1 refused the request: %2.").arg(name, reason),
                            true);
        }
        m_error = true;
        cb_endOfSubTask(MyTreatComPc::TaskError);
        return;
    }
    if (m_stage == StageIdentify && frame.getCommand() == MyFrameDecEnum::COANSMASTERID
        && frame.getTXType() == MyFrameDecEnum::TXRX_MASTER) {
        // The address is only stored here; identifyNext compares it once all the masters have
        // answered.
        m_targets[m_targetIndex].answered = MyMasterIdentityCheck::answeredAddress(frame);
        // Queued because identifyNext may select the next target and disconnect the very task
        // manager whose frame is still being handled.
        QMetaObject::invokeMethod(this, "identifyNext", Qt::QueuedConnection);
        return;
    }
    if (m_stage == StageVersion && frame.getCommand() == MyFrameDecEnum::COVERSION
        && frame.getTXType() == MyFrameDecEnum::TXRX_MASTER) {
        // The version is shown for information; whatever its value, the stage ends well.
        const QVersionNumber version = MyTreatComPc::decodePrj4Version(frame.getConstData());
        addIndentedLine(tr("Version %1").arg(version.toString()));
        cb_endOfSubTask(MyTreatComPc::TaskOk);
        return;
    }
    if (m_stage == StageErase && frame.getCommand() == MyFrameDecEnum::COACKN)
        cb_endOfSubTask(MyTreatComPc::TaskOk);
}

// Lends the dialog's project and the prepared images to the current session for the module jobs,
// after saving what was there. The guard on m_linkedOwn keeps a second call from saving the
// dialog's own project as the one to restore.
void MySendForm::linkOwnProject()
{
    if (m_linkedOwn || !m_taskManager)
        return;
    m_previousLinked = m_taskManager->getLinkedObx();
    m_taskManager->linkObx(m_ownProject.get());
    // The image stage writes the areas checked before the send.
    m_previousImages = m_taskManager->getVokenImageSource();
    m_taskManager->setVokenImageSource(m_targets.at(m_targetIndex).jobs.get());
    m_linkedOwn = true;
    // The connections are kept so that restoreLinkedProject can cut these two alone, without
    // touching the others made on the same task manager.
    m_moduleInfo = connect(
        m_taskManager, &MyTreatComPc::taskInfo, this,
        [this](const QString& text, MyTreatComPc::EnumSubTask task, int, MyTreatComPc::ComError error) {
            // This one refusal is recognised by its exact text. It does not fail the job here: it
            // marks the step as short and is kept for the final notes.
            if (task == MyTreatComPc::SubTaskVokenFont && text == MyFontManager::placeholderRefusal()) {
                m_fontRefusal = text;
                m_stepShort = true;
            }
            // Why an image or font stage fails, under its module's line (the
            // base shows only the progress texts of these sub-tasks).
            if ((task == MyTreatComPc::SubTaskVokenImage || task == MyTreatComPc::SubTaskVokenFont)
                && error != MyTreatComPc::ComSuccess)
                addIndentedLine(text, true);
        });
    // A module's refusal of a job's frame, with its reason, for the job's failure line.
    m_moduleRefusals = connect(m_taskManager, &MyTreatComPc::transfertFrame, this, [this](const MyFrameDec& frame) {
        // Only a refusal sent by the module of the running job is kept, matched by absolute
        // address. Another module's refusal would otherwise be given as the reason of this job's
        // failure.
        if (frame.getCommand() != MyFrameDecEnum::CONACK || !m_jobsRunning || m_targetIndex < 0)
            return;
        const QList<MySendModuleJobs::Job>& jobs = m_targets.at(m_targetIndex).jobs->jobs();
        if (m_jobIndex < 0 || m_jobIndex >= jobs.size() || !jobs.at(m_jobIndex).module
            || frame.getTXType() != MyFrameDecEnum::TXRX_MODULE
            || frame.getAddressFormat() != MyFrameDecEnum::ADR_ABSOLUTE
            || frame.getAddrTXAbsolue() != jobs.at(m_jobIndex).module->getAbsoluteAdr())
            return;
        m_jobRefusal = MyConackReason::ofData(frame.getConstData());
    });
}

// Closes the line of one kind of job. The short mark is cleared with it, so a step that was not
// complete does not spoil the icon of the next.
void MySendForm::closeModuleStep()
{
    setCurrentIcon(m_stepShort ? IconFailed : IconSucceeded);
    m_stepShort = false;
    m_currentLine = nullptr;
}

// Gives the session back its former image source and project. It may be called at any time and
// more than once: without a link it only cuts the two connections.
void MySendForm::restoreLinkedProject()
{
    disconnect(m_moduleInfo);
    disconnect(m_moduleRefusals);
    if (!m_linkedOwn)
        return;
    // Cleared before the calls below, so that if ending a sub-task leads back here, the nested
    // call returns without restoring twice.
    m_linkedOwn = false;
    if (!m_taskManager)
        return;
    m_taskManager->setVokenImageSource(m_previousImages);
    m_previousImages = nullptr;
    // A sub-task still running on the dialog's project ends with the link.
    if (m_previousLinked)
        m_taskManager->linkObx(m_previousLinked);
    else
        m_taskManager->unlinkObx();
}

// Starts the job at m_jobIndex, or goes on to the file when all are done. With jobs infrared,
// images, images: index 0 opens the infrared step, 1 closes it and opens the images step, 2 stays
// in that step, and 3 closes it and starts the transfer.
void MySendForm::runNextModuleJob()
{
    if (!m_jobsRunning)
        return;
    if (isStopped()) {
        m_jobsRunning = false;
        restoreLinkedProject();
        return;
    }
    if (endOnClosedSession())
        return;
    const QList<MySendModuleJobs::Job>& jobs = m_targets.at(m_targetIndex).jobs->jobs();
    // The kind of the job before, or -1 for the first job, so that it always opens a step of its
    // own.
    const int previous = m_jobIndex > 0 ? int(jobs.at(m_jobIndex - 1).kind) : -1;
    if (m_jobIndex >= jobs.size()) {
        // The order matters: the link is restored before the base starts the file, so the transfer
        // runs with the session's own project and with m_jobsRunning off, and its end is then
        // treated as that of a stage.
        closeModuleStep();
        m_jobsRunning = false;
        restoreLinkedProject();
        MyTransferStageForm::runStage(StageTransfer);
        return;
    }
    const MySendModuleJobs::Job& job = jobs.at(m_jobIndex);
    if (int(job.kind) != previous) {
        if (m_currentLine)
            closeModuleStep();
        switch (job.kind) {
        case MySendModuleJobs::KindInfrared:
            addStepLine(tr("Sending infrared codes..."));
            break;
        case MySendModuleJobs::KindImages:
            addStepLine(tr("Sending LCD images..."));
            break;
        case MySendModuleJobs::KindFonts:
            addStepLine(tr("Sending LCD fonts (CP%1)...").arg(m_ownProject->getParamGlobalConst().getCharsetRaw()));
            break;
        }
    }
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    // Each job starts with no refusal, so a failure cannot show the reason a previous module gave.
    m_jobRefusal.clear();
    MyTreatComPc::ComError started = MyTreatComPc::ComSuccess;
    switch (job.kind) {
    case MySendModuleJobs::KindInfrared:
        // Said nothing of: an emitter whose memory already holds the table is left as it is.
        started = m_taskManager->subTask_WriteIrCode(job.module, job.irTable);
        break;
    case MySendModuleJobs::KindImages:
        addIndentedLine(MySendModuleJobs::moduleText(job.module));
        started = m_taskManager->subTask_SendVOKENlmage(job.module, false);
        break;
    case MySendModuleJobs::KindFonts:
        addIndentedLine(MySendModuleJobs::moduleText(job.module));
        started = m_taskManager->subTask_SendVOKENFont(job.module, false);
        break;
    }
    // A sub-task that could not start has ended (or ends) on its own only
    // when its first frame failed; the others never began.
    if (started != MyTreatComPc::ComSuccess && m_taskManager->getCurrentSubTask() == MyTreatComPc::SubTaskNone)
        moduleJobFailed(job.kind, job.module, MyTreatComPc::TaskError, m_taskManager->getErrorText(started));
}

// Ends the whole send, not just the job: the remaining jobs, the file and the next masters are
// dropped. A job that could not start comes with a reason; one that failed while running comes
// without, and the module's own refusal, if any, is shown instead.
void MySendForm::moduleJobFailed(int kind, const QBaseModule* module, MyTreatComPc::returnOfTaskStatus status,
                                 const QString& reason)
{
    // A module that cannot answer on a closed session is not to blame.
    if (endOnClosedSession())
        return;
    // Turned off before the link is restored, so the end of a sub-task cut by the relinking is not
    // counted as another failed job.
    m_jobsRunning = false;
    restoreLinkedProject();
    setCurrentIcon(IconFailed);
    m_stepShort = false;
    m_currentLine = nullptr;
    const QString text = MySendModuleJobs::moduleText(module);
    switch (kind) {
    case MySendModuleJobs::KindInfrared:
        addIndentedLine(tr("Unable to send infrared codes to %1 !").arg(text), true);
        break;
    case MySendModuleJobs::KindImages:
        addIndentedLine(tr("Unable to send LCD images to %1 !").arg(text), true);
        break;
    case MySendModuleJobs::KindFonts:
        addIndentedLine(tr("Unable to send LCD fonts to %1 !").arg(text), true);
        break;
    }
    if (!reason.isEmpty())
        addIndentedLine(reason, true);
    else if (!m_jobRefusal.isEmpty())
        addIndentedLine(tr("%1 refused it: %2.").arg(text, m_jobRefusal), true);
    // Told in addition to the lines above, since a time-out may follow a refusal already noted.
    if (status == MyTreatComPc::TaskTimeout)
        addIndentedLine(tr("No answer from the module (timeout)."), true);
    m_error = true;
    queueEndOfTask(MyTreatComPc::TaskError);
}

// Receives the ends of both stages and module jobs; m_jobsRunning tells them apart. Outside the
// jobs the base decides what comes next.
void MySendForm::cb_endOfSubTask(MyTreatComPc::returnOfTaskStatus status)
{
    if (!m_jobsRunning) {
        // The transfer's success: the master holds the whole file.
        if (m_stage == StageTransfer && status == MyTreatComPc::TaskOk && !isStopped() && m_targetIndex >= 0)
            m_targets[m_targetIndex].held = HeldStored;
        MyTransferStageForm::cb_endOfSubTask(status);
        return;
    }
    // After a stop the link is still given back, but no further job is queued.
    if (isStopped()) {
        m_jobsRunning = false;
        restoreLinkedProject();
        return;
    }
    const QList<MySendModuleJobs::Job>& jobs = m_targets.at(m_targetIndex).jobs->jobs();
    if (m_jobIndex < 0 || m_jobIndex >= jobs.size())
        return;
    if (status != MyTreatComPc::TaskOk) {
        moduleJobFailed(jobs.at(m_jobIndex).kind, jobs.at(m_jobIndex).module, status);
        return;
    }
    // Advanced before the queued call, which takes m_jobIndex as the job to start and the one
    // before it as the job just done.
    ++m_jobIndex;
    // The next sub-task starts once the task manager is done with this one.
    QMetaObject::invokeMethod(this, "runNextModuleJob", Qt::QueuedConnection);
}

int MySendForm::streamUse() const
{
    return MyFileTransfertProtocol::UseApplicationSend;
}

// Writes the closing lines, one for each master that needs one. The master's held state picks the
// sentence, and the tests go from the special case to the general, so their order counts.
void MySendForm::addResultNotes(MyTreatComPc::returnOfTaskStatus value)
{
    // A time-out is a failure too.
    if (value != MyTreatComPc::TaskOk)
        m_error = true;
    // Told even when the send succeeded, because a font refusal leaves the rest of the transfer to
    // go on.
    if (!m_fontRefusal.isEmpty())
        addIndentedLine(tr("LCD fonts were not sent: %1").arg(m_fontRefusal), true);
    // After a failure, what each master is left with, even a single one; after
    // a success, with several masters, which ones have the project.
    const bool listAll = m_error || m_targets.size() + m_leftOut.size() >= 2 || m_connectionLost;
    // One master sent with success gets no line here. If the first of two is received and the
    // second fails after its erase, the list says that the first has received the application and
    // the second is erased.
    for (const Target& target : qAsConst(m_targets)) {
        const QString name = masterText(target.key);
        // Stored, and then no report: the wait ran out or the session closed.
        if (target.held == HeldStored && (value == MyTreatComPc::TaskTimeoutInTask || m_connectionLost))
            addIndentedLine(
                tr("%1 received the application but did not report the end of its initialization.").arg(name), true);
        else if (!listAll)
            continue;
        else if (!m_error && target.held == HeldReceived)
            addLine(QStringLiteral("    ") + tr("%1 received the application.").arg(name), IconSucceeded);
        else if (target.held == HeldReceived)
            addLine(QStringLiteral("    ") + tr("%1 has received the application.").arg(name), IconSucceeded);
        else if (target.held == HeldStored)
            // The file is there, and the master reported that it could not start from it.
            addIndentedLine(tr("%1 received the application but did not load it.").arg(name), true);
        else if (target.held == HeldErased)
            addLine(QStringLiteral("    ") + tr("%1 is erased and has no application.").arg(name), IconFailed, true);
        else
            addLine(QStringLiteral("    ") + tr("%1 keeps its application.").arg(name), IconFailed, true);
    }
    if (!listAll)
        return;
    for (const quint32 key : qAsConst(m_leftOut))
        addLine(QStringLiteral("    ") + tr("%1 did not receive the application: not connected.").arg(masterText(key)),
                IconFailed, true);
}

// Builds the question from the state of each master at this moment, so the user sees what stopping
// would leave behind. Stored and received read the same here; addResultNotes tells them apart.
// Masters that were left out count as keeping their application.
QString MySendForm::stopQuestionText() const
{
    QStringList held;
    bool leftErased = false;
    for (const Target& target : m_targets) {
        const QString name = masterText(target.key);
        switch (target.held) {
        case HeldUntouched:
            held.append(tr("%1 keeps its application.").arg(name));
            break;
        case HeldErased:
            leftErased = true;
            held.append(tr("%1 is erased and will be left without an application.").arg(name));
            break;
        case HeldStored:
        case HeldReceived:
            held.append(tr("%1 has received the application.").arg(name));
            break;
        }
    }
    for (const quint32 key : m_leftOut)
        held.append(tr("%1 keeps its application.").arg(masterText(key)));
    QString text = tr("Do you really wish to stop the application transfer ?");
    // Only a master left erased does not work.
    if (leftErased)
        text += QLatin1Char('\n') + tr("Master will not work.");
    if (!held.isEmpty())
        text += QStringLiteral("\n\n") + held.join(QLatin1Char('\n'));
    return text;
}

// Opens the file stream to the host of the current command session: only the host is taken from
// its URL, under the ws scheme. The address given is that of the project's master, which the
// identity round has matched with the one answered.
bool MySendForm::startTransfer(MyFileManagerClient* client, QFile* file)
{
    const QUrl commandUrl = m_taskManager->getComDevice().getUrl(false);
    QUrl remoteUrl;
    remoteUrl.setScheme(QStringLiteral("ws"));
    remoteUrl.setHost(commandUrl.host());
    return client->startSend(commandUrl, MyFrameDecEnum::FILE_APPLICATION, m_master->getAbsoluteAdr(),
                             MyFrameDecEnum::TXRX_PC, remoteUrl, remoteApplicationPath(), file);
}
