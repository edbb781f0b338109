#include "app/transfer/mysendform.h"

#include "ui_mysendform.h"

#include "app/mainwindow/mainwindow.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/project/myobxconversioninfo.h"
#include "core/project/myobxmanager.h"
#include "core/transfer/myfilemanagerclient.h"

#include <QFile>
#include <QVersionNumber>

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
    if (reader.openObx(m_projectFilePath, false))
        return true;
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
    disconnectTaskManager();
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

bool MySendForm::startTransfer(MyFileManagerClient* client, QFile* file)
{
    const QUrl commandUrl = m_taskManager->getComDevice().getUrl(false);
    QUrl remoteUrl;
    remoteUrl.setScheme(QStringLiteral("ws"));
    remoteUrl.setHost(commandUrl.host());
    return client->startSend(commandUrl, MyFrameDecEnum::FILE_APPLICATION, m_master->getAbsoluteAdr(),
                             MyFrameDecEnum::TXRX_PC, remoteUrl, remoteApplicationPath(), file);
}
