#include "app/transfer/mytransferstageform.h"
#include "gui/widgets/myiconcache.h"

#include "app/transfer/myplainstreamconsent.h"

#include "core/foundation/myuserquestion.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/project/myobxmanager.h"
#include "core/transfer/myfilemanagerclient.h"
#include "core/transfer/myfiletransfertprotocol.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "core/foundation/mylogrepeats.h"

#include <QBrush>
#include <QDataStream>
#include <QDebug>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QListWidget>
#include <QMetaEnum>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

namespace mytransferstageform {

const char* statusName(MyTreatComPc::returnOfTaskStatus status)
{
    const char* key = QMetaEnum::fromType<MyTreatComPc::returnOfTaskStatus>().valueToKey(int(status));
    return key ? key : "?";
}

// The master's refusals while it loads the application.
constexpr quint8 commandConack = MyFrameDecEnum::CONACK;
constexpr quint8 errNoApplication = 18;
constexpr quint8 errCorrupted = 33;

} // namespace mytransferstageform

MyTransferStageForm::MyTransferStageForm(QWidget* parent, MyTreatComPc* taskManager, const QString& projectFilePath)
    : QDialog(parent)
    , m_taskManager(taskManager)
    , m_projectFilePath(projectFilePath)
{
    m_waitTimer.setSingleShot(true);
    m_waitTimer.stop();
}

MyTransferStageForm::~MyTransferStageForm()
{
    disconnectTaskManager();
    releaseTransfer();
}

void MyTransferStageForm::attachWidgets(QProgressBar* progress, QListWidget* status, QDialogButtonBox* buttons)
{
    m_progress = progress;
    m_status = status;
    m_buttons = buttons;
    // A step line longer than the list wraps at its width, so it shows whole.
    m_status->setWordWrap(true);
    m_status->setTextElideMode(Qt::ElideNone);
    m_status->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_status->setResizeMode(QListView::Adjust);
    // Cancel and the Close that replaces it reach the same question as Escape.
    connect(m_buttons, &QDialogButtonBox::rejected, this, &MyTransferStageForm::reject);
}

quint16 MyTransferStageForm::streamPort() const
{
    return MyFileTransfertProtocol::serverPortFor(
        MyFileTransfertProtocol::TransferUse(streamUse()),
        m_taskManager ? m_taskManager->getComDevice().getUrl(false) : QUrl());
}

void MyTransferStageForm::refuseWithBox(const QString& text)
{
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconCritical;
    question.title = tr("Error");
    question.text = text;
    question.buttons = MyUserQuestion::Ok;
    MyMessageBoxQuestion::current().ask(question);
    QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

bool MyTransferStageForm::checkProjectFilePath()
{
    if (m_projectFilePath.isEmpty()) {
        addLine(tr("OBX file not specified !"), IconFailed);
        return false;
    }
    if (!QFileInfo::exists(m_projectFilePath)) {
        addLine(tr("Unable to find OBX file : %1 !").arg(m_projectFilePath), IconFailed);
        return false;
    }
    return true;
}

MyBaseJervNgModule* MyTransferStageForm::findMaster(const MyObxManager& project, const MyTreatComPc& taskManager)
{
    const quint32 serial = taskManager.getComDevice().getSerial();
    auto* master = dynamic_cast<MyBaseJervNgModule*>(project.getModuleFromAddress(serial));
    if (!master) {
        setCurrentIcon(IconFailed);
        m_currentLine = nullptr;
        addLine(tr("Unable to get informations about connected Master: %1 !").arg(serial, 8, 16, QLatin1Char('0')),
                IconFailed);
    }
    return master;
}

bool MyTransferStageForm::checkNotEmpty(const MyObxManager& project)
{
    if (!project.isEmpty(true))
        return true;
    addIndentedLine(tr("Application is empty !"), true);
    addIndentedLine(tr("Unable to send an empty application. Abort."));
    m_error = true;
    queueEndOfTask(MyTreatComPc::TaskError);
    return false;
}

bool MyTransferStageForm::refusesSession(const MyTreatComPc& taskManager)
{
    const QString refusal = taskManager.sessionRefusal();
    if (refusal.isEmpty())
        return false;
    addIndentedLine(refusal, true);
    return true;
}

bool MyTransferStageForm::confirmPlainStream(const QStringList& names)
{
    if (MyPlainStreamConsent::ask(names)) {
        m_plainStreamAllowed = m_plainStreamAllowed || !names.isEmpty();
        return true;
    }
    for (const QString& name : names)
        addIndentedLine(MyPlainStreamConsent::refusal(name), true);
    return false;
}

// ---- Status lines ----

QListWidgetItem* MyTransferStageForm::addLine(const QString& text, LineIcon icon, bool red)
{
    auto* item = new QListWidgetItem(text, m_status);
    setLineIcon(item, icon);
    if (red)
        item->setForeground(QBrush(Qt::red, Qt::SolidPattern));
    m_status->scrollToBottom();
    return item;
}

QListWidgetItem* MyTransferStageForm::addIndentedLine(const QString& text, bool red)
{
    return addLine(QStringLiteral("    ") + text, NoIcon, red);
}

void MyTransferStageForm::addStepLine(const QString& text)
{
    m_currentLine = addLine(text, IconRunning);
}

void MyTransferStageForm::setLineIcon(QListWidgetItem* item, LineIcon icon)
{
    if (!item)
        return;
    switch (icon) {
    case IconRunning:
        item->setIcon(MyIconCache::icon(QStringLiteral(":/Icons/EditCle")));
        break;
    case IconSucceeded:
        item->setIcon(MyIconCache::icon(QStringLiteral(":/Icons/YesVGreen")));
        break;
    case IconFailed:
        item->setIcon(MyIconCache::icon(QStringLiteral(":/Icons/NoXRed")));
        break;
    case NoIcon:
        break;
    }
}

void MyTransferStageForm::setCurrentIcon(LineIcon icon)
{
    setLineIcon(m_currentLine, icon);
}

void MyTransferStageForm::queueFormTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    QMetaObject::invokeMethod(this, "cb_formTaskManager", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, status));
}

void MyTransferStageForm::queueEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    QMetaObject::invokeMethod(this, "cb_formEndOfTask", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, status));
}

// ---- Connections ----

void MyTransferStageForm::connectTaskManager()
{
    if (!m_taskManager)
        return;
    connect(m_taskManager, &MyTreatComPc::newFrameReceived, this, &MyTransferStageForm::cb_formTreatFrame,
            Qt::UniqueConnection);
    connect(m_taskManager, &MyTreatComPc::errorSendFrame, this, &MyTransferStageForm::cb_errorSendFrame,
            Qt::UniqueConnection);
    connect(m_taskManager, &MyTreatComPc::endofSubTask, this, &MyTransferStageForm::cb_endOfSubTask,
            Qt::UniqueConnection);
    connect(m_taskManager, &MyTreatComPc::subtask_upDateProcent, m_progress, &QProgressBar::setValue,
            Qt::UniqueConnection);
    connect(m_taskManager, &MyTreatComPc::taskInfo, this, &MyTransferStageForm::cb_TaskInfo, Qt::UniqueConnection);
    connect(&m_waitTimer, &QTimer::timeout, this, &MyTransferStageForm::cb_timerUpdate, Qt::UniqueConnection);
}

void MyTransferStageForm::disconnectTaskManager()
{
    disconnect(&m_waitTimer, &QTimer::timeout, this, &MyTransferStageForm::cb_timerUpdate);
    if (!m_taskManager)
        return;
    disconnect(m_taskManager, &MyTreatComPc::newFrameReceived, this, &MyTransferStageForm::cb_formTreatFrame);
    disconnect(m_taskManager, &MyTreatComPc::errorSendFrame, this, &MyTransferStageForm::cb_errorSendFrame);
    disconnect(m_taskManager, &MyTreatComPc::endofSubTask, this, &MyTransferStageForm::cb_endOfSubTask);
    disconnect(m_taskManager, &MyTreatComPc::subtask_upDateProcent, m_progress, &QProgressBar::setValue);
    disconnect(m_taskManager, &MyTreatComPc::taskInfo, this, &MyTransferStageForm::cb_TaskInfo);
    disconnect(m_taskManager, &MyTreatComPc::transfertFrame, this, &MyTransferStageForm::cb_waitInitFrame);
    stopWatchingReports();
}

void MyTransferStageForm::stopWatchingReports()
{
    if (m_taskManager)
        disconnect(m_taskManager, &MyTreatComPc::transfertFrame, this, &MyTransferStageForm::cb_sendObx_status);
}

void MyTransferStageForm::releaseTransfer()
{
    if (m_fileClient) {
        if (m_taskManager)
            disconnect(m_taskManager, nullptr, m_fileClient, nullptr);
        m_fileClient->disconnect(this);
        m_fileClient->deleteLater();
        m_fileClient = nullptr;
    }
    if (m_projectFile) {
        m_projectFile->close();
        delete m_projectFile;
        m_projectFile = nullptr;
    }
}

// ---- Stage machine ----

void MyTransferStageForm::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytransferstageform task idx")
        << "task idx " << m_stage << " taskStatus " << mytransferstageform::statusName(taskStatus);
    if (m_ended || m_cancelled)
        return;
    if (m_asking) {
        m_heldStage = true;
        m_heldStatus = taskStatus;
        return;
    }
    switch (taskStatus) {
    case MyTreatComPc::TaskOk:
        setCurrentIcon(IconSucceeded);
        m_currentLine = nullptr;
        break;
    case MyTreatComPc::TaskError:
    case MyTreatComPc::TaskTimeout:
        m_error = true;
        queueEndOfTask(taskStatus);
        return;
    case MyTreatComPc::TaskWip:
        setCurrentIcon(IconRunning);
        break;
    case MyTreatComPc::TaskAborted:
    case MyTreatComPc::TaskTimeoutInTask:
        setCurrentIcon(IconFailed);
        m_currentLine = nullptr;
        m_error = true;
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytransferstageform Not handled task status") << "Not handled task status";
        break;
    }
    runStage(m_stage);
}

void MyTransferStageForm::runStage(int stage)
{
    switch (stage) {
    case StageTransfer:
        startTransferStage();
        break;
    case StageWaitInit:
        startWaitStage();
        break;
    case StageFinished:
        queueEndOfTask(MyTreatComPc::TaskOk);
        break;
    default:
        break;
    }
}

void MyTransferStageForm::startTransferStage()
{
    // A stage run again after a send failure: the earlier client ends first.
    releaseTransfer();
    connectTaskManager();
    addStepLine(tr("Sending application to %1 (%2)...")
                    .arg(m_master ? m_master->getModuleNameWithAdr(false, false) : QString(),
                         m_master ? m_master->getRefName() : QString()));
    m_fileClient = new MyFileManagerClient(this, streamPort());
    m_projectFile = new QFile(m_projectFilePath);
    if (!m_projectFile->exists() || !m_projectFile->open(QIODevice::ReadOnly)) {
        m_error = true;
        releaseTransfer();
        queueFormTaskManager(MyTreatComPc::TaskError);
        return;
    }
    connect(m_fileClient, &MyFileManagerClient::finished, this, &MyTransferStageForm::cb_fileManager_finished);
    connect(m_fileClient, &MyFileManagerClient::newFrame, this, &MyTransferStageForm::cb_fileManager_newFrame);
    connect(m_fileClient, &MyFileManagerClient::progress, this, &MyTransferStageForm::cb_fileManager_progress);
    m_progress->setRange(0, 0);
    connect(m_taskManager, &MyTreatComPc::transfertFrame, m_fileClient,
            QOverload<MyFrameDec>::of(&MyFileManagerClient::cb_treatFrame));
    connect(m_taskManager, &MyTreatComPc::transfertFrame, this, &MyTransferStageForm::cb_sendObx_status,
            Qt::UniqueConnection);
    m_fileClient->setPlainStreamAllowed(m_plainStreamAllowed);
    if (!startTransfer(m_fileClient, m_projectFile)) {
        m_error = true;
        releaseTransfer();
        queueFormTaskManager(MyTreatComPc::TaskError);
    }
}

void MyTransferStageForm::startWaitStage()
{
    addStepLine(tr("Waiting end of initialization..."));
    m_progress->setRange(0, 0);
    connect(m_taskManager, &MyTreatComPc::transfertFrame, this, &MyTransferStageForm::cb_waitInitFrame,
            Qt::UniqueConnection);
    m_waitTimer.start(s_initWaitMs);
}

void MyTransferStageForm::cb_endOfSubTask(MyTreatComPc::returnOfTaskStatus status)
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytransferstageform End of subtask")
        << "End of subtask" << m_stage << mytransferstageform::statusName(status);
    // A late end after the task's own end leaves the finished stage as it is.
    if (isStopped())
        return;
    ++m_stage;
    queueFormTaskManager(status);
}

void MyTransferStageForm::cb_timerUpdate()
{
    m_waitTimer.stop();
    if (m_stage == StageWaitInit)
        queueEndOfTask(MyTreatComPc::TaskTimeoutInTask);
}

void MyTransferStageForm::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value)
{
    // A failure report can race the success of the same transfer: the first
    // end stands, and a success never hides a failure already met.
    if (m_ended)
        return;
    m_ended = true;
    if (value == MyTreatComPc::TaskOk && m_error)
        value = MyTreatComPc::TaskError;
    disconnectTaskManager();
    if (m_taskManager)
        m_taskManager->clearSubTask();
    m_waitTimer.stop();
    m_progress->hide();
    releaseTransfer();

    bool known = true;
    switch (value) {
    case MyTreatComPc::TaskOk:
        addLine(tr("File transfered with success."), IconSucceeded);
        break;
    case MyTreatComPc::TaskError:
        setCurrentIcon(IconFailed);
        addIndentedLine(tr("Error while sending application."));
        break;
    case MyTreatComPc::TaskTimeout:
        setCurrentIcon(IconFailed);
        addLine(tr("No answer from master (timeout)."));
        addLine(QStringLiteral("Error while sending application."));
        break;
    case MyTreatComPc::TaskTimeoutInTask:
        setCurrentIcon(IconFailed);
        addIndentedLine(tr("The 'end of initialization' step has not been received from the Master. Please check "
                           "the status of the Master!"));
        break;
    default:
        known = false;
        break;
    }
    // The result, a success too, stays shown until the user closes the dialog.
    if (known) {
        addResultNotes(value);
        m_buttons->clear();
        m_buttons->addButton(QDialogButtonBox::Close);
        m_buttons->setFocus();
    }
    m_stage = StageFinished;
}

// ---- Frames ----

void MyTransferStageForm::cb_sendObx_status(MyFrameDec frame)
{
    if (frame.getCommand() != MyFrameDecEnum::CODATA) {
        if (watchEndsOnOtherFrames())
            stopWatchingReports();
        return;
    }
    if (frame.getTXType() != MyFrameDecEnum::TXRX_MASTER && frame.getRXType() != MyFrameDecEnum::TXRX_PC)
        return;
    QDataStream stream(frame.getConstData());
    stream.setByteOrder(QDataStream::BigEndian);
    qint8 moduleType = 0;
    qint8 kind = 0;
    qint8 status = 0;
    stream >> moduleType >> kind >> status;
    if (stream.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytransferstageform Error while reading bytearray Abort")
            << "Error while reading bytearray. Abort decode !!!";
        return;
    }
    // Only the master's own report counts: the read reply begins with the
    // master's type too, and its third byte is the top byte of the file size.
    const quint8 masterType = m_master ? MyFileTransfertProtocol::moduleTypeOf(m_master->getAbsoluteAdr()) : 0;
    if (quint8(moduleType) != masterType || quint8(kind) != MyFileTransfertProtocol::SubReadRequest)
        return;
    m_taskManager->flowTookReport(frame);
    const quint8 code = quint8(status);
    if (code == 0 || code > 6) {
        stopWatchingReports();
        return;
    }
    switch (code) {
    case 1:
        addLine(tr("Error: Send obx abort"), IconFailed);
        break;
    case 2:
        addLine(QStringLiteral("   ") + tr("Error: Can't read file"), IconFailed);
        break;
    case 3:
        addLine(QStringLiteral("   ") + tr("Error: Bad MD5"), IconFailed);
        break;
    case 5:
        addLine(QStringLiteral("   ") + tr("Error: Server disconnected"), IconFailed);
        break;
    default:
        addLine(QStringLiteral("   ") + tr("Error: Timeout"), IconFailed);
        break;
    }
    m_error = true;
    cb_endOfSubTask(MyTreatComPc::TaskError);
    stopWatchingReports();
}

void MyTransferStageForm::cb_waitInitFrame(MyFrameDec frame)
{
    const QByteArray& data = frame.getConstData();
    const auto finish = [this](MyTreatComPc::returnOfTaskStatus status) {
        // The wait ends with the master's report: it must not run into a later stage.
        m_waitTimer.stop();
        disconnect(m_taskManager, &MyTreatComPc::transfertFrame, this, &MyTransferStageForm::cb_waitInitFrame);
        cb_endOfSubTask(status);
    };
    // A master busy initialising reports its steps and may leave questions
    // unanswered meanwhile: the steps show it alive.
    if (frame.getCommand() == MyFrameDecEnum::COINITREPORT || frame.getCommand() == MyFrameDecEnum::COSENDTASK)
        m_taskManager->flowTookReport(frame);
    switch (frame.getCommand()) {
    case MyFrameDecEnum::COINITREPORT:
        addIndentedLine(tr("Done."));
        finish(MyTreatComPc::TaskOk);
        return;
    case MyFrameDecEnum::COSENDTASK: {
        if (data.isEmpty())
            return;
        switch (quint8(data.at(0))) {
        case 35:
            addIndentedLine(tr("Done."));
            finish(MyTreatComPc::TaskOk);
            return;
        case 2:
            addIndentedLine(tr("Scanning bus..."));
            return;
        case 3:
            addIndentedLine(tr("Configuring modules..."));
            return;
        case 43:
            addIndentedLine(tr("Checking Ethernet modules..."));
            return;
        case 37:
            addIndentedLine(tr("Checking clocks at startup..."));
            return;
        case 38:
            addIndentedLine(tr("Configuring LCD modules..."));
            return;
        case 48:
            addIndentedLine(tr("Initiliazing LCD modules..."));
            return;
        case 13:
            addIndentedLine(tr("Send application to Ethernet modules..."));
            return;
        default:
            return;
        }
    }
    case mytransferstageform::commandConack: {
        if (data.isEmpty() || frame.getTXType() != MyFrameDecEnum::TXRX_MASTER)
            return;
        const quint8 code = quint8(data.at(0));
        if (code != mytransferstageform::errNoApplication && code != mytransferstageform::errCorrupted)
            return;
        setCurrentIcon(IconFailed);
        addIndentedLine(code == mytransferstageform::errNoApplication ? tr("No application to load, abort")
                                                                       : tr("Application seems corrupted, abort"));
        m_error = true;
        finish(MyTreatComPc::TaskError);
        return;
    }
    default:
        return;
    }
}

void MyTransferStageForm::cb_formTreatFrame(MyFrameDec myFrame)
{
    if (myFrame.getCommand() == MyFrameDecEnum::CONACK)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytransferstageform NACK received drop this frame")
            << "NACK received, drop this frame";
    treatStageFrame(myFrame);
}

void MyTransferStageForm::cb_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& sentFrame)
{
    Q_UNUSED(sentFrame)
    if (!m_taskManager || m_taskManager->getCurrentSubTask() != MyTreatComPc::SubTaskNone || m_ended)
        return;
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytransferstageform Fail to send frame") << "Fail to send frame :" << int(error);
    if (error == MyTreatComPc::ComFailure && endOnClosedSession())
        return;
    MyTreatComPc::returnOfTaskStatus status = MyTreatComPc::TaskWip;
    if (error == MyTreatComPc::ComIdentityRefused) {
        // Nothing leaves through the session, however often the stage runs.
        m_error = true;
        addIndentedLine(m_taskManager->getErrorText(error), true);
        status = MyTreatComPc::TaskError;
    } else if (error == MyTreatComPc::ComTaskNoAnswer) {
        m_error = true;
        addIndentedLine(tr("No reply ! Ignoring..."));
        status = MyTreatComPc::TaskTimeout;
    } else if (error == MyTreatComPc::ComTaskTimeout) {
        m_error = true;
        addIndentedLine(tr("System seems to be slow, abort"));
        status = MyTreatComPc::TaskTimeout;
    } else if (m_rerunStage == m_stage) {
        // The stage already ran again once: a master that keeps failing ends the task.
        m_error = true;
        status = MyTreatComPc::TaskError;
    } else {
        m_rerunStage = m_stage;
    }
    m_taskManager->clearSubTask();
    m_waitTimer.stop();
    queueFormTaskManager(status);
}

void MyTransferStageForm::cb_TaskInfo(QString str, MyTreatComPc::EnumSubTask currentTask, int index,
                                      MyTreatComPc::ComError errorStatus)
{
    Q_UNUSED(index)
    switch (int(currentTask)) {
    case 6:
    case 7:
        if (errorStatus == MyTreatComPc::ComSuccess)
            addIndentedLine(str);
        break;
    case 8:
        addIndentedLine(str, errorStatus != MyTreatComPc::ComSuccess);
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytransferstageform Task Info not expected")
            << "Task Info not expected" << int(currentTask);
        break;
    }
}

// ---- File-transfer client ----

void MyTransferStageForm::cb_fileManager_newFrame(QSharedPointer<MyFrameDec> frame)
{
    if (!frame || !m_taskManager)
        return;
    MyTreatComPc::retryParams params = MyTreatComPc::defaultNoRetry();
    params.expectedReplies.clear();
    m_taskManager->sendFrame(MyFrameDec(*frame), params);
}

void MyTransferStageForm::cb_fileManager_progress(qint64 bytesProcessed, qint64 bytesTotal)
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytransferstageform read on")
        << " read : " << bytesProcessed << " on : " << bytesTotal;
}

void MyTransferStageForm::cb_fileManager_finished(bool success, QString errorMessage)
{
    releaseTransfer();
    if (!success && endOnClosedSession())
        return;
    if (!success)
        addIndentedLine(errorMessage);
    QMetaObject::invokeMethod(this, "cb_endOfSubTask", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus,
                                    success ? MyTreatComPc::TaskOk : MyTreatComPc::TaskError));
}

// ---- Closing ----

QString MyTransferStageForm::stopQuestionText() const
{
    return tr("Do you really wish to stop the application transfer ?") + QLatin1Char('\n') + tr("Master will not work.");
}

void MyTransferStageForm::reject()
{
    if (m_stage == StageFinished || m_stage == NoStage) {
        QDialog::reject();
        return;
    }
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconQuestion;
    question.title = tr("Stop the transfer");
    question.text = stopQuestionText();
    question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
    question.defaultButton = MyUserQuestion::No;
    m_asking = true;
    const bool stop = MyMessageBoxQuestion::current().ask(question) == MyUserQuestion::Yes;
    m_asking = false;
    if (!stop) {
        if (m_heldStage) {
            m_heldStage = false;
            queueFormTaskManager(m_heldStatus);
        }
        return;
    }
    m_heldStage = false;
    m_cancelled = true;
    // A stopped task is a failed one.
    m_error = true;
    if (m_taskManager)
        m_taskManager->subTask_Stop();
    queueEndOfTask(MyTreatComPc::TaskAborted);
    QDialog::reject();
}
