/*
 * Reads the application of a connected master back into the open project, behind a progress
 * dialog. Control is a state machine on m_step: identity check, version request, application
 * request, finished. The application comes either in one CODATA frame or as a file fetched by a
 * MyFileManagerClient, and both ways meet in createObxFromObxFileContent. Queued calls to
 * cb_taskManager chain the steps, and cb_formEndOfTask closes the dialog. Lost connections,
 * refusals and timeouts go through endWithBox, which sets StepFinished first so that signals
 * arriving later find the read already over.
 */
#include "app/transfer/myreadappform.h"

#include "app/transfer/myplainstreamconsent.h"

#include "core/com/mymasteridentitycheck.h"
#include "core/com/myzvcomdevice.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/myuserquestion.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/obx/myobxfilereader.h"
#include "core/project/myobxmanager.h"
#include "core/transfer/myfilemanagerclient.h"
#include "core/transfer/myfiletransfertprotocol.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QtEndian>

namespace myreadappform {

// 200 ticks for 10 s makes one tick 50 ms; a delay of 5 s would be written 100.
constexpr qint32 askDataRetryInterval = 200; // ticks: 10 s
constexpr quint8 askDataRetryCount = 2;
// COASKDATA's kind asking the application; the CODATA answering it carries 3.
constexpr quint8 askApplicationKind = 2;
constexpr quint8 applicationDataKind = 3;

// Neither 0 nor 0xFFFFFFFF is taken as the address of a master. With one of them
// startIdentityCheck ends the read, and masterText uses a general wording instead of a reference.
bool namesMaster(quint32 address)
{
    return address != 0 && address != 0xFFFFFFFF;
}

bool isMasterModel(MyZvComDevice::ftModType type)
{
    return type == MyZvComDevice::MODXJERV02 || type == MyZvComDevice::MODXJERV03
        || type == MyZvComDevice::MODXJERV04 || type == MyZvComDevice::MODXJERV05;
}

} // namespace myreadappform

// The widgets come before the session is looked at, because endWithFailure writes to m_label. A
// failure found here shows its box before the constructor returns, when the dialog may not be open
// yet. Its end is therefore also posted, which closes a dialog the caller opens afterwards.
MyReadAppForm::MyReadAppForm(QWidget* parent, MyObxManager& project, MyTreatComPc* taskManager)
    : QDialog(parent)
    , m_readFilePath(QIniSettings::getTmpPath() + QDir::separator() + QStringLiteral("readedzorvapp.obx"))
    , m_project(project)
    , m_taskManager(taskManager)
{
    // Both types have to be known to the meta-object system: the status travels by name in the
    // queued calls of postTaskManager and postEndOfTask, which fail at run time for an
    // unregistered type.
    MyMetaType::registerAs<MyTreatComPc::returnOfTaskStatus>("MyTreatComPc::returnOfTaskStatus");
    MyFrameDec::registerMetaType();
    buildWidgets();
    setResult(QDialog::Rejected);

    if (m_taskManager && m_taskManager->isConnected()) {
        connect(m_taskManager, &MyTreatComPc::connectStateChanged, this, &MyReadAppForm::cb_connectionChanged);
        connect(m_taskManager, &MyTreatComPc::sessionIdentityChanged, this, &MyReadAppForm::cb_sessionIdentityChanged);
        // A session that may not be used (another master on it, or no address given yet):
        // not even its identity is asked.
        const QString refusal = m_taskManager->sessionRefusal();
        if (!refusal.isEmpty()) {
            m_taskManager->noteSessionFailureTold();
            endWithFailure(refusal + QLatin1Char('\n') + nothingReadText());
            return;
        }
        startIdentityCheck();
        return;
    }
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"), tr("Please open a communication port."),
                       MyUserQuestion::Ok);
    // Queued for the same reason: a direct close() would act on a dialog that is not shown yet,
    // and the caller could still open it afterwards.
    QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

// Ends whatever is still running, including after Cancel, which only hides the dialog. The order
// counts: the client goes first, then the file it writes, then the sub-task.
MyReadAppForm::~MyReadAppForm()
{
    // The client holds the read-back file open while it runs.
    delete m_fileManager;
    m_fileManager = nullptr;
    removeTmpFile();
    if (m_taskManager)
        m_taskManager->clearSubTask();
    m_step = StepFinished;
}

// Usable in any state: without a task manager, or with an address that names no master, it gives a
// general wording, so a failure text can still be built after the session object is gone.
QString MyReadAppForm::masterText() const
{
    const quint32 address = m_taskManager ? m_taskManager->getComDevice().getSerial() : 0;
    return myreadappform::namesMaster(address) ? QBaseModuleDefs::getRefNameWithAdr(address, QVersionNumber())
                                               : tr("The master");
}

// Before any request of the read leaves, the master has to confirm the address held by the com
// device. Without such an address there is nothing to compare an answer with, so the read ends
// instead of accepting whichever master replies.
void MyReadAppForm::startIdentityCheck()
{
    m_step = StepIdentityAsked;
    m_label->setText(tr("Reading application please wait..."));
    const quint32 expected = m_taskManager->getComDevice().getSerial();
    if (!myreadappform::namesMaster(expected)) {
        endWithFailure(tr("The project names no master for this connection: nothing was read."));
        return;
    }
    auto* check = new MyMasterIdentityCheck(this);
    connect(check, &MyMasterIdentityCheck::finished, this, &MyReadAppForm::cb_identityChecked);
    if (!check->start({{expected, m_taskManager.data()}})) {
        check->deleteLater();
        endWithFailure(tr("%1 could not be asked who it is: nothing was read.").arg(masterText()));
        return;
    }
    m_identityCheck = check;
}

// Takes the check out of m_identityCheck first, so a second call finds null and returns. The
// object is still emitting its signal, hence deleteLater, which also keeps its results readable
// until this method returns.
void MyReadAppForm::cb_identityChecked()
{
    MyMasterIdentityCheck* check = m_identityCheck;
    m_identityCheck = nullptr;
    if (!check)
        return;
    check->deleteLater();
    if (m_step != StepIdentityAsked)
        return;
    // Tested before the result: a master that could not answer because the line dropped is
    // reported as a lost connection, not as the wrong master.
    if (!m_taskManager || !m_taskManager->isConnected()) {
        endWithLoss();
        return;
    }
    if (!check->allMatch()) {
        // start() was given a single master, so the first entry is the one that failed to match.
        const MyMasterIdentityCheck::Master& master = check->masters().first();
        m_taskManager->noteSessionFailureTold();
        endWithFailure(MyMasterIdentityCheck::refusal(masterText(), master.answered, master.expected)
                       + QLatin1Char('\n') + nothingReadText());
        return;
    }
    m_step = StepStart;
    // Called directly, not posted: StepStart makes its connections and sends the version request
    // within this call. The status passed has no effect at that step.
    cb_taskManager(MyTreatComPc::TaskWip);
}

void MyReadAppForm::cb_connectionChanged(bool connected)
{
    if (connected || m_step == StepFinished)
        return;
    endWithLoss();
}

void MyReadAppForm::endWithLoss()
{
    // Told here alone: the main window does not tell it again.
    if (m_taskManager)
        m_taskManager->noteSessionFailureTold();
    endWithFailure(tr("The connection to %1 was lost: nothing was read.").arg(masterText()));
}

void MyReadAppForm::cb_sessionIdentityChanged(MyTreatComPc::SessionIdentity identity)
{
    // The file's requests leave without awaiting an answer: the refusal is
    // told here. The identity check tells its own.
    if (identity != MyTreatComPc::IdentityRefused || m_step == StepFinished || m_step == StepIdentityAsked
        || !m_taskManager)
        return;
    m_taskManager->noteSessionFailureTold();
    endWithFailure(m_taskManager->sessionRefusal() + QLatin1Char('\n') + nothingReadText());
}

QString MyReadAppForm::nothingReadText()
{
    return tr("Nothing was read: the open project stays as it is.");
}

// Common end for failures that have a full sentence to tell: the text goes to the log, to the
// label and to the box. m_label must exist, so buildWidgets has to run before any call.
void MyReadAppForm::endWithFailure(const QString& text)
{
    qWarning().noquote() << "Read of the application ended:" << text;
    m_label->setText(text);
    endWithBox(windowTitle(), text);
}

void MyReadAppForm::endWithBox(const QString& title, const QString& text, MyUserQuestion::Icon icon)
{
    // Set before the box opens, since events are still handled while it waits. A lost connection,
    // a refused identity or a timeout arriving meanwhile sees StepFinished and returns without
    // opening a second box.
    m_step = StepFinished;
    // The progress box ends at once, not when its one box is closed.
    reject();
    MyMessageBoxQuestion::askCurrent(icon, title, text, MyUserQuestion::Ok);
    // Posted even though reject() already ran: cb_formEndOfTask also clears the sub-task, and it
    // closes the dialog if it was opened only after this failure.
    postEndOfTask(MyTreatComPc::TaskError);
}

void MyReadAppForm::buildWidgets()
{
    setObjectName(QStringLiteral("MyReadAppForm"));
    resize(400, 96);
    setWindowTitle(tr("Read application"));
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_label = new QLabel(tr("Reading application please wait..."), this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setWordWrap(true);
    m_layout->addWidget(m_label);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBarRead"));
    // Percentages, as cb_fileManager_progress and the sub-task progress signal deliver them.
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_layout->addWidget(m_progressBar);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &MyReadAppForm::on_buttonBox_rejected);
}

// Runs the next step from the event loop, once the handler that asked for it has returned, so a
// frame handler never sends the following request from inside itself. The slot is looked up by its
// name as text: renaming it compiles but breaks the call at run time.
void MyReadAppForm::postTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    QMetaObject::invokeMethod(this, "cb_taskManager", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, status));
}

// Goes straight to the closing slot whatever m_step holds, unlike postTaskManager, which lets the
// step decide. It suits errors met in the middle of a step.
void MyReadAppForm::postEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    QMetaObject::invokeMethod(this, "cb_formEndOfTask", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, status));
}

// m_step selects what is done, not the status, which counts only in StepFinished, where it is
// handed on to cb_formEndOfTask. The same slot serves posted calls and the endofSubTask signal, so
// in an asking step each call sends that step's request again.
void MyReadAppForm::cb_taskManager(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    switch (m_step) {
    case StepStart:
        if (!m_taskManager) {
            postEndOfTask(MyTreatComPc::TaskError);
            return;
        }
        // Connected only now, after the identity check, so frames and timeouts of that check do
        // not reach the handlers of the read. StepStart must run once only: a second pass would
        // double each connection and handle each frame twice.
        connect(m_taskManager, &MyTreatComPc::newFrameReceived, this, &MyReadAppForm::cb_formTreatFrame);
        connect(m_taskManager, &MyTreatComPc::timeoutOccurs, this, &MyReadAppForm::cb_TimeoutReceived);
        connect(m_taskManager, &MyTreatComPc::endofSubTask, this, &MyReadAppForm::cb_taskManager);
        connect(m_taskManager, &MyTreatComPc::subtask_upDateProcent, m_progressBar, &QProgressBar::setValue);
        // Set before sending, so that an answer or a failure is judged against the step it belongs
        // to.
        m_step = StepVersionAsked;
        askVersion();
        return;
    case StepVersionAsked:
        askVersion();
        return;
    case StepApplicationAsked:
        askApplication();
        return;
    case StepFinished:
        postEndOfTask(taskStatus);
        return;
    default:
        postEndOfTask(MyTreatComPc::TaskError);
        return;
    }
}

// The version has to be known before the application is treated: treatDataFrame compares it to
// tell whether the content is compressed. An answer arrives in cb_formTreatFrame, silence in
// cb_TimeoutReceived.
void MyReadAppForm::askVersion()
{
    m_label->setText(tr("Retrieve OS version"));
    MyTreatComPc::retryParams params = MyTreatComPc::defaultRetryData();
    MyTreatComPc::expectedData version;
    version.command = MyFrameDecEnum::COVERSION;
    params.expectedReplies = {version};
    MyFrameDec frame;
    if (!m_taskManager) {
        postEndOfTask(MyTreatComPc::TaskError);
        return;
    }
    const MyTreatComPc::ComError sent =
        m_taskManager->SendCmdToMaster(MyFrameDecEnum::COASKVERSION, QByteArray(), params, frame);
    if (sent != MyTreatComPc::ComSuccess)
        endWithUnsent(sent);
}

void MyReadAppForm::endWithUnsent(MyTreatComPc::ComError error)
{
    // Told once: a closed session may have ended the read already.
    if (m_step == StepFinished || !m_taskManager)
        return;
    endWithFailure(tr("The request could not be sent to %1: %2").arg(masterText(), m_taskManager->getErrorText(error))
                   + QLatin1Char('\n') + nothingReadText());
}

// Chooses the way the application travels. By file transfer, the client takes over and this method
// sends nothing itself. Otherwise a single COASKDATA is sent and its CODATA answer ends in
// treatDataFrame. A device that is not one of the accepted master models ends the read before any
// request.
void MyReadAppForm::askApplication()
{
    m_label->setText(tr("Retrieve application"));
    if (!m_taskManager) {
        postEndOfTask(MyTreatComPc::TaskError);
        return;
    }
    const MyZvComDevice::ftModType modelType = m_taskManager->getComDevice().getModType();
    if (!myreadappform::isMasterModel(modelType)) {
        postEndOfTask(MyTreatComPc::TaskError);
        return;
    }
    if (byFileTransfer()) {
        startFileTransfer();
        return;
    }
    MyTreatComPc::retryParams params;
    params.retryInterval = myreadappform::askDataRetryInterval;
    params.retryCount = myreadappform::askDataRetryCount;
    MyTreatComPc::expectedData data;
    data.command = MyFrameDecEnum::CODATA;
    // Only a CODATA of kind 3 counts as the reply; data of another kind does not answer this
    // request.
    data.matchData1 = myreadappform::applicationDataKind;
    params.expectedReplies = {data};
    MyFrameDec frame;
    QByteArray request;
    // Two bytes: the model of the master, then the kind asked for, 2. In the answer the kind is
    // again the second byte, but with the value 3.
    request.append(char(modelType)).append(char(myreadappform::askApplicationKind));
    const MyTreatComPc::ComError sent = m_taskManager->SendCmdToMaster(MyFrameDecEnum::COASKDATA, request, params, frame);
    if (sent != MyTreatComPc::ComSuccess) {
        endWithUnsent(sent);
        return;
    }
    m_step = StepApplicationAsked;
}

// Hands the read to a client that fetches the file into m_readFilePath. One client at a time: a
// second call while one exists ends the task with an error, since both would write the same file.
void MyReadAppForm::startFileTransfer()
{
    if (m_fileManager) {
        qDebug().noquote() << "an instance of MyFileManagerClient already exist";
        postEndOfTask(MyTreatComPc::TaskError);
        return;
    }
    // Over a secure session the file comes unencrypted: the user decides first.
    const bool plainStream = MyPlainStreamConsent::isNeeded(m_taskManager->getUrl(false));
    if (plainStream) {
        const bool allowed = MyPlainStreamConsent::ask({masterText()});
        // The session may have ended the read while the question was open.
        if (m_step == StepFinished || !m_taskManager)
            return;
        if (!allowed) {
            endWithFailure(MyPlainStreamConsent::refusal(masterText()) + QLatin1Char('\n') + nothingReadText());
            return;
        }
    }
    m_fileManager = new MyFileManagerClient(
        this, MyFileTransfertProtocol::serverPortFor(MyFileTransfertProtocol::UseApplicationRead,
                                                     m_taskManager->getUrl(false)));
    // True only when the session is on wss and the user has just said Yes; a refusal has already
    // returned above. For other sessions no question was asked and the flag stays false.
    m_fileManager->setPlainStreamAllowed(plainStream);
    connect(m_fileManager, &MyFileManagerClient::finished, this, &MyReadAppForm::cb_fileManager_finished);
    connect(m_fileManager, &MyFileManagerClient::newFrame, this, &MyReadAppForm::cb_fileManager_newFrame);
    connect(m_fileManager, &MyFileManagerClient::progress, this, &MyReadAppForm::cb_fileManager_progress);
    connect(m_taskManager, &MyTreatComPc::transfertFrame, m_fileManager,
            QOverload<MyFrameDec>::of(&MyFileManagerClient::cb_treatFrame));
    // The step and all connections are in place before startRead, so nothing the client emits
    // while starting is missed or judged against the wrong step.
    m_step = StepApplicationAsked;
    m_fileManager->startRead(m_taskManager->getUrl(false), MyFrameDecEnum::FILE_APPLICATION, m_readFilePath,
                             MyFrameDecEnum::TXRX_PC, m_taskManager->getComDevice().getSerial());
}

// Sorts incoming frames by m_step. A CONACK is treated first, whatever the step. While the version
// is awaited any other frame than COVERSION ends the read, whereas in the application step frames
// other than CODATA are ignored.
void MyReadAppForm::cb_formTreatFrame(MyFrameDec frame)
{
    if (frame.getCommand() == MyFrameDecEnum::CONACK) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myreadappform NACK received drop this frame").noquote()
            << "NACK received, drop this frame";
        // A refusal of our own request; during a file transfer the client
        // takes the refusals of its requests.
        const bool ownRequest =
            m_step == StepVersionAsked || (m_step == StepApplicationAsked && !byFileTransfer());
        if (ownRequest) {
            const QByteArray& data = frame.getConstData();
            // The first byte is the error code, read as unsigned: 0xFF gives 255. Taken as a
            // signed char it could become -1, which endWithRefusal reserves for an answer without
            // a readable code.
            endWithRefusal(data.isEmpty() ? -1 : int(quint8(data.at(0))));
        }
        return;
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myreadappform frame received taskIndex").nospace().noquote()
        << "frame received taskIndex: " << m_step;
    switch (m_step) {
    case StepVersionAsked:
        if (frame.getCommand() == MyFrameDecEnum::COVERSION) {
            const QVersionNumber version = MyTreatComPc::decodePrj4Version(frame.getConstData());
            // Only major and minor are kept, so 5.3.9 is stored as 5.3 and the last number has no
            // part in the compression test.
            m_masterVersion = QVersionNumber(version.majorVersion(), version.minorVersion());
            m_step = StepApplicationAsked;
            postTaskManager(MyTreatComPc::TaskWip);
            return;
        }
        endWithBox(windowTitle(), tr("Unable to read application"), MyUserQuestion::IconWarning);
        return;
    case StepApplicationAsked:
        if (frame.getCommand() == MyFrameDecEnum::CODATA)
            treatDataFrame(frame);
        return;
    default:
        return;
    }
}

// Decodes the answer: byte 0 is not looked at, byte 1 is the kind, and from byte 2 on a
// QDataStream holds a QString name followed by a QByteArray content. Returns false only for a
// frame that is too short or of another kind, which leaves the read waiting; true means the frame
// was taken, even if it ended in a refusal.
bool MyReadAppForm::treatDataFrame(const MyFrameDec& frame)
{
    const QByteArray& data = frame.getConstData();
    if (data.size() <= 2 || quint8(data.at(1)) != myreadappform::applicationDataKind)
        return false;
    QDataStream in(data.mid(2));
    // Version and byte order are fixed to what the stream is decoded as; with the default of a
    // newer Qt the same bytes might be read differently.
    in.setVersion(QDataStream::Qt_5_15);
    in.setByteOrder(QDataStream::BigEndian);
    QString name;
    QByteArray content;
    in >> name >> content;
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myreadappform Unreadable application data from the master").noquote()
            << "Unreadable application data from the master";
        endWithRefusal(-1);
        return true;
    }
    if (m_masterVersion >= compressedContentVersion()) {
        // qUncompress trusts the declared size in front of the data.
        const quint32 declared = content.size() >= 4 ? qFromBigEndian<quint32>(content.constData()) : 0;
        // The size is checked before unpacking because qUncompress allocates from it. The header
        // is four big-endian bytes: 00 10 00 00 declares 1048576 bytes. Content shorter than four
        // bytes counts as 0 and passes this test.
        if (declared > quint32(MaxContentSize)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myreadappform Application data declares").noquote()
                << "Application data declares" << declared << "bytes, refused";
            endWithRefusal(-1);
            return true;
        }
        content = qUncompress(content);
    }
    m_progressBar->setValue(m_progressBar->maximum());
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    const bool converted = createObxFromObxFileContent(buffer, name);
    // The result is known, so timeouts are no longer treated as failures. The posted call finds
    // StepFinished and passes the status to cb_formEndOfTask, which accepts or rejects the dialog.
    m_step = StepFinished;
    postTaskManager(converted ? MyTreatComPc::TaskOk : MyTreatComPc::TaskError);
    return true;
}

// Three texts: the code for a missing application has its own, any other code from 0 up is quoted
// with the master's name, and a negative value keeps the general one.
void MyReadAppForm::endWithRefusal(int errorCode)
{
    // -1: an answer that cannot be read; otherwise the master's refusal code.
    QString text = tr("Unable to read OBX file !");
    if (errorCode == NoApplicationError)
        text = tr("No application in the XJERV !");
    else if (errorCode >= 0)
        text = tr("%1 refused to give its application (error %2): nothing was read.").arg(masterText()).arg(errorCode);
    endWithBox(windowTitle(), text);
}

void MyReadAppForm::showCritical(const QString& title, const QString& text)
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, title, text, MyUserQuestion::Ok);
}

// Called when the task manager gives up waiting. Which request went unanswered is told by m_step;
// the frame itself is not used.
void MyReadAppForm::cb_TimeoutReceived(MyFrameDec myFrame)
{
    Q_UNUSED(myFrame)
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myreadappform Timeouuut").noquote() << "Timeouuut !!!!" << m_step;
    switch (m_step) {
    case StepStart:
    case StepVersionAsked:
        endWithFailure(tr("%1 did not answer: nothing was read.").arg(masterText()));
        return;
    case StepFinished:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myreadappform No Timeout expected here").noquote()
            << "No Timeout expected here";
        return;
    case StepApplicationAsked:
        // The file transfer watches its own requests.
        if (!byFileTransfer())
            endWithFailure(tr("%1 did not answer: nothing was read.").arg(masterText()));
        return;
    default:
        return;
    }
}

// The client has no link of its own for commands: its frames leave through the task manager here,
// and the answers return to it through transfertFrame. Nothing is expected or repeated at this
// level, because the client follows its own requests.
void MyReadAppForm::cb_fileManager_newFrame(QSharedPointer<MyFrameDec> frame)
{
    if (!frame || !m_taskManager)
        return;
    MyTreatComPc::retryParams params = MyTreatComPc::defaultNoRetry();
    params.expectedReplies.clear();
    const MyTreatComPc::ComError sent = m_taskManager->sendFrame(*frame, params);
    // Told after the client's own call returns.
    if (sent != MyTreatComPc::ComSuccess)
        QMetaObject::invokeMethod(this, [this, sent] { endWithUnsent(sent); }, Qt::QueuedConnection);
}

void MyReadAppForm::cb_fileManager_progress(qint64 proceed, qint64 total)
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myreadappform read").nospace().noquote()
        << " read : " << proceed << " on : " << total;
    // A total of 0 gives no percentage: the bar keeps what it shows.
    if (total <= 0)
        return;
    // Multiplied before dividing, in 64 bits: 512 of 2048 bytes gives 25, while dividing first
    // would give 0 until the end.
    m_progressBar->setValue(int(proceed * 100 / total));
}

// Releases the client in every case, even when the read has already ended. It is the sender of
// this signal, so it is deleted later, but the pointer is cleared at once so that the destructor
// does not delete it as well.
void MyReadAppForm::cb_fileManager_finished(bool success, QString finishMessage)
{
    if (m_taskManager && m_fileManager)
        disconnect(m_taskManager, &MyTreatComPc::transfertFrame, m_fileManager, nullptr);
    if (m_fileManager)
        m_fileManager->deleteLater();
    m_fileManager = nullptr;
    // Already ended, and told why (a lost connection).
    if (m_step == StepFinished)
        return;

    if (success) {
        QFile file(m_readFilePath);
        bool converted = false;
        // The file is complete only now; it is converted here, before the destructor removes it.
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            converted = createObxFromObxFileContent(file, file.fileName());
        if (converted) {
            m_step = StepFinished;
            postTaskManager(MyTreatComPc::TaskOk);
        } else {
            postEndOfTask(MyTreatComPc::TaskError);
        }
        return;
    }
    qDebug().nospace().noquote() << "FMC finished with error: " << finishMessage;
    QString text = tr("No application in the XJERV or application can not be read !");
    if (!finishMessage.isEmpty())
        text += QStringLiteral("\n\nReason : ") + finishMessage;
    endWithBox(windowTitle(), text);
}

// Loads the content into the project and returns whether that worked. The first pass refuses
// modules it cannot handle; if the report shows ErrTables the user may have them removed, and a
// second pass is made with that permission. Other errors are only shown. The device must be open
// for reading and able to seek, as it may be read twice.
bool MyReadAppForm::createObxFromObxFileContent(QIODevice& device, const QString& name)
{
    MyObxFileReader reader(m_project);
    if (reader.openObx(device, name, false))
        return true;
    // The read is over: its progress box ends before the box that asks or
    // tells why (the dialog's result is what follows from that box).
    hide();
    const myObxConversionInfo& report = m_project.getConversionInfoConst();
    if (report.containsError(myObxConversionInfo::ErrTables)) {
        const MyUserQuestion::Button answer = MyMessageBoxQuestion::askCurrent(
            MyUserQuestion::IconWarning, tr("Unhandled module"),
            report.getAllInfo() + QLatin1Char('\n') + tr("Do you want to remove this module from your application ?"),
            MyUserQuestion::Yes | MyUserQuestion::No);
        // The question showed the report: declined, nothing more is told.
        if (answer != MyUserQuestion::Yes) {
            m_conversionFailureTold = true;
            return false;
        }
        // The first pass has consumed the device; without going back the second would start where
        // that one stopped.
        device.seek(0);
        const bool read = reader.openObx(device, name, true);
        // hide() above already makes a running exec() return once this call unwinds, possibly
        // before the posted accept(). The result is therefore set now, or the caller would see a
        // rejected dialog after a successful read.
        if (read)
            setResult(QDialog::Accepted);
        return read;
    }
    showCritical(tr("Error"), report.getAllInfo() + QLatin1Char('\n')
                                  + tr("Unable to read the application from the master due to errors !"));
    m_conversionFailureTold = true;
    return false;
}

// Last stop of each posted end. The sub-task is cleared first, so the task manager no longer works
// for a dialog about to close. Only TaskError rejects; any other status accepts.
void MyReadAppForm::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value)
{
    if (m_taskManager)
        m_taskManager->clearSubTask();
    m_step = StepFinished;
    if (value == MyTreatComPc::TaskError) {
        reject();
        return;
    }
    accept();
}

// Returns true only when a file was there and could be deleted. A missing file is normal: an
// application received in a CODATA frame is never written to disk.
bool MyReadAppForm::removeTmpFile()
{
    QFile file(m_readFilePath);
    if (!file.exists()) {
        qInfo().noquote() << "No file to remove";
        return false;
    }
    return file.remove();
}

// Cancel closes the dialog without a message and leaves m_step as it is; the client and the
// sub-task are stopped when the dialog is destroyed.
void MyReadAppForm::on_buttonBox_rejected()
{
    reject();
}
