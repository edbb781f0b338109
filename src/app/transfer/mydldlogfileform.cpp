#include "app/transfer/mydldlogfileform.h"

#include "ui_mydldlogfileform.h"

#include "app/transfer/myplainstreamconsent.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/project/myobxmanager.h"
#include "core/transfer/myfilemanagerclient.h"
#include "core/transfer/myfiletransfertprotocol.h"
#include "core/transfer/mysendmodulejobs.h"

#include <QDir>
#include <QFile>

MyDldLogFileForm::MyDldLogFileForm(QWidget* parent, MyTreatComPc* taskManager, QString projectFilePath)
    : MyTransferStageForm(parent, taskManager, projectFilePath)
    , ui(new Ui_MyDldLogFileForm)
{
    ui->setupUi(this);
    setWindowTitle(tr("Status log of the Master"));
    attachWidgets(ui->progressBarRead, ui->listWidgetStatus, ui->buttonBox);
    if (!runPreChecks())
        return;
    // A master lost while its log is read or while it initialises ends the task at once.
    connect(m_taskManager, &MyTreatComPc::connectStateChanged, this, [this](bool connected) {
        if (!connected)
            endWithLoss();
    });
    setCurrentIcon(IconSucceeded);
    m_currentLine = nullptr;
    m_stage = StageTransfer;
    queueFormTaskManager(MyTreatComPc::TaskWip);
}

MyDldLogFileForm::~MyDldLogFileForm()
{
    delete ui;
}

bool MyDldLogFileForm::runPreChecks()
{
    if (!m_taskManager) {
        refuseWithBox(tr("Please open a communication port."));
        return false;
    }
    m_project = m_taskManager->getLinkedObx();
    if (!m_project) {
        refuseWithBox(tr("No OBX file opened."));
        return false;
    }
    if (m_project->isModified()) {
        refuseWithBox(tr("OBX file must be saved before being sent to Master !"));
        return false;
    }
    if (!checkProjectFilePath())
        return false;
    m_master = findMaster(*m_project, *m_taskManager);
    if (!m_master)
        return false;
    addStepLine(tr("Computing data..."));
    // Not a log of another master on the connection.
    if (refusesSession(*m_taskManager)) {
        m_error = true;
        queueEndOfTask(MyTreatComPc::TaskError);
        return false;
    }
    if (!checkNotEmpty(*m_project))
        return false;
    const QStringList names = MyPlainStreamConsent::isNeeded(m_taskManager->getComDevice().getUrl(false))
        ? QStringList{MySendModuleJobs::moduleText(m_master)}
        : QStringList();
    if (confirmPlainStream(names))
        return true;
    addIndentedLine(tr("Nothing was read."), true);
    m_error = true;
    queueEndOfTask(MyTreatComPc::TaskError);
    return false;
}

bool MyDldLogFileForm::endOnClosedSession()
{
    if (m_taskManager && m_taskManager->isConnected())
        return false;
    endWithLoss();
    return true;
}

void MyDldLogFileForm::endWithLoss()
{
    if (isStopped() || m_lost)
        return;
    m_lost = true;
    setCurrentIcon(IconFailed);
    m_currentLine = nullptr;
    const QString master = m_master ? MySendModuleJobs::moduleText(m_master) : tr("the Master");
    const QString reason = m_taskManager ? m_taskManager->getSessionLastReason() : QString();
    addIndentedLine(reason.isEmpty() ? tr("The connection to %1 was lost.").arg(master)
                                     : tr("The connection to %1 was lost: %2.").arg(master, reason),
                    true);
    addIndentedLine(m_stage == StageWaitInit
                        ? tr("The status log was read; the end of the initialization was not received.")
                        : tr("The status log was not read."),
                    true);
    // Told here: the main window does not tell it again.
    if (m_taskManager)
        m_taskManager->noteSessionFailureTold();
    m_error = true;
    // At once: no answer can come on a closed session.
    cb_formEndOfTask(MyTreatComPc::TaskError);
}

int MyDldLogFileForm::streamUse() const
{
    return MyFileTransfertProtocol::UseLogDownload;
}

bool MyDldLogFileForm::startTransfer(MyFileManagerClient* client, QFile* file)
{
    // The project file was opened only to prove that it can be read.
    file->close();
    file->setFileName(QIniSettings::getTmpPath() + QDir::separator() + QStringLiteral("logstatus.db"));
    // The client reports a failed start through no signal: nothing more to wait for then.
    const bool started = client->startRead(m_taskManager->getComDevice().getUrl(false),
                                           MyFrameDecEnum::FILE_STATUS_LOG_DB, file->fileName(),
                                           MyFrameDecEnum::TXRX_PC, m_master->getAbsoluteAdr());
    if (!started)
        qWarning() << "Unable to start reading" << file->fileName();
    return started;
}
