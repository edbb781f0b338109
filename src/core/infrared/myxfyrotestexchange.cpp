#include "core/infrared/myxfyrotestexchange.h"

#include "core/foundation/mylogrepeats.h"
#include "core/infrared/myxfyroframes.h"
#include "core/modules/bus/qfyromodule.h"
#include "core/objects/mycodeirclass.h"

#include <QCoreApplication>
#include <QtDebug>

MyXfyroTestExchange::MyXfyroTestExchange(QFyroModule* module, MyTreatComPc* taskManager, QObject* parent)
    : QObject(parent)
    , m_module(module)
    , m_taskManager(taskManager)
{
}

MyXfyroTestExchange::~MyXfyroTestExchange() = default;

QByteArray MyXfyroTestExchange::imageFor(const QFyroModule* module, const MyObxManager* project,
                                         const MyCodeIrClass& code, quint8 output, bool codesAdded, quint16& slot)
{
    if (codesAdded) {
        slot = TemporarySlot;
        return QFyroModule::getTemporaryIrTable(code, output);
    }
    // The play command carries the slot whole: high byte, then low byte.
    slot = quint16(code.getOffset());
    return module ? module->getFatAndCodeTable(project) : QByteArray();
}

QByteArray MyXfyroTestExchange::playData(quint8 sequence, quint8 output, quint16 slot)
{
    QByteArray data;
    data.append(char(sequence)).append(char(output)).append(char(PlayCommandByte));
    data.append(char(slot >> 8)).append(char(slot & 0xFF));
    data.append('\0').append('\0');
    return data;
}

MyTreatComPc::ComError MyXfyroTestExchange::start(const QByteArray& image, quint8 output, quint16 slot)
{
    if (!m_taskManager)
        return MyTreatComPc::ComFailure;
    m_testOutput = output;
    m_testSlot = slot;
    m_connectionLost = false;
    connect(m_taskManager, &MyTreatComPc::endofSubTask, this, &MyXfyroTestExchange::cb_UpdateTaskWriteIr,
            Qt::UniqueConnection);
    connect(m_taskManager, &MyTreatComPc::connectStateChanged, this, &MyXfyroTestExchange::cb_connectionChanged,
            Qt::UniqueConnection);
    m_waitingWrite = true;
    //: IR means Infra-Red
    emit statusMessage(QCoreApplication::translate("fyro01form", "Checking IR code"));
    const MyTreatComPc::ComError error = m_taskManager->subTask_WriteIrCode(m_module, image);
    if (error != MyTreatComPc::ComSuccess) {
        // A refused write reports no end: the test stops here.
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myxfyrotestexchange IR code test not started").noquote()
            << "IR code test not started:" << m_taskManager->getErrorText(error);
        m_waitingWrite = false;
        fail(tr("The infrared table could not be sent to %1: %2.")
                 .arg(moduleText(), m_taskManager->getErrorText(error)));
    }
    return error;
}

QString MyXfyroTestExchange::moduleText() const
{
    return m_module ? m_module->getModuleNameWithAdr(false, false) : tr("the emitter");
}

void MyXfyroTestExchange::disconnectManager()
{
    if (m_taskManager)
        disconnect(m_taskManager, nullptr, this, nullptr);
}

void MyXfyroTestExchange::fail(const QString& text)
{
    m_waitingWrite = false;
    m_waitingPlay = false;
    disconnectManager();
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myxfyrotestexchange IR code test failed").noquote()
        << "IR code test failed:" << text;
    emit statusMessage(QString());
    emit failed(text);
}

void MyXfyroTestExchange::cb_connectionChanged(bool connected)
{
    if (connected || !m_taskManager)
        return;
    if (m_waitingWrite) {
        // The write would wait for a repeat that cannot leave: it ends now, as aborted.
        m_connectionLost = true;
        if (m_taskManager->subTask_Stop() != MyTreatComPc::ComSuccess)
            cb_UpdateTaskWriteIr(MyTreatComPc::TaskAborted);
        return;
    }
    if (m_waitingPlay) {
        m_taskManager->abortRetry(m_playFrame);
        // Told by the test's window: the main window does not tell it again.
        m_taskManager->noteSessionFailureTold();
        fail(tr("The connection to the master was lost while %1 played the code.").arg(moduleText()));
    }
}

void MyXfyroTestExchange::cb_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& frame)
{
    if (!m_waitingPlay || frame.getCommand() != MyFrameDecEnum::COIRACTION)
        return;
    if (error == MyTreatComPc::ComTaskNoAnswer)
        fail(tr("%1 did not answer the test of the code.").arg(moduleText()));
    else
        fail(tr("The code could not be played on %1: %2.")
                 .arg(moduleText(), m_taskManager ? m_taskManager->getErrorText(error) : QString()));
}

void MyXfyroTestExchange::cb_UpdateTaskWriteIr(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    if (!m_waitingWrite)
        return;
    m_waitingWrite = false;
    if (m_taskManager)
        disconnect(m_taskManager, &MyTreatComPc::endofSubTask, this, &MyXfyroTestExchange::cb_UpdateTaskWriteIr);
    if (taskStatus == MyTreatComPc::TaskOk || taskStatus == MyTreatComPc::TaskWip) {
        //: IR means Infra-Red
        emit statusMessage(QCoreApplication::translate("fyro01form", "Testing IR code"));
        testCode(m_testOutput, m_testSlot);
        return;
    }
    if (taskStatus == MyTreatComPc::TaskTimeout || taskStatus == MyTreatComPc::TaskAborted)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myxfyrotestexchange task aborted") << "task aborted";
    // Part of the table may already be written.
    if (m_connectionLost || !m_taskManager || !m_taskManager->isConnected()) {
        if (m_taskManager)
            m_taskManager->noteSessionFailureTold();
        fail(tr("The connection to the master was lost while the infrared table of %1 was written: the "
                "emitter's table may be left changed.")
                 .arg(moduleText()));
    } else if (!m_taskManager->sessionRefusal().isEmpty())
        fail(tr("The infrared table of %1 was not all written: %2 The emitter's table may be left changed.")
                 .arg(moduleText(), m_taskManager->sessionRefusal()));
    else if (taskStatus == MyTreatComPc::TaskTimeout)
        fail(tr("%1 did not answer while its infrared table was written: the test was stopped, and the "
                "emitter's table may be left changed.")
                 .arg(moduleText()));
    else
        fail(tr("%1 refused its infrared table: the test was stopped, and the emitter's table may be left "
                "changed.")
                 .arg(moduleText()));
}

void MyXfyroTestExchange::testCode(quint8 output, quint16 slot)
{
    if (!m_taskManager)
        return;
    connect(m_taskManager, &MyTreatComPc::transfertFrame, this, &MyXfyroTestExchange::cb_TestCodeManager,
            Qt::UniqueConnection);
    connect(m_taskManager, &MyTreatComPc::errorSendFrame, this, &MyXfyroTestExchange::cb_errorSendFrame,
            Qt::UniqueConnection);
    connect(m_taskManager, &MyTreatComPc::connectStateChanged, this, &MyXfyroTestExchange::cb_connectionChanged,
            Qt::UniqueConnection);
    m_waitingPlay = true;
    MyTreatComPc::retryParams params = MyTreatComPc::defaultRetryData();
    params.retryInterval = PlayRetryInterval;
    params.retryCount = PlayRetryCount;
    params.expectedReplies = {{MyFrameDecEnum::COACKN, 0, 0}};
    MyFrameDec frame;
    const QByteArray data = playData(m_sequence, output, slot);
    ++m_sequence;
    const MyTreatComPc::ComError error = m_taskManager->SendCmdToModule(
        MyFrameDecEnum::COIRACTION, m_module, data, params, frame, MyFrameDecEnum::ACK_REQUESTED);
    m_playFrame = frame;
    if (error != MyTreatComPc::ComSuccess && m_waitingPlay)
        fail(tr("The code could not be played on %1: %2.").arg(moduleText(), m_taskManager->getErrorText(error)));
}

void MyXfyroTestExchange::cb_TestCodeManager(MyFrameDec myFrame)
{
    if (!m_waitingPlay || !MyXfyroFrames::isFromModule(myFrame, m_module))
        return;
    if (myFrame.getCommand() == MyFrameDecEnum::CONACK) {
        if (m_taskManager)
            m_taskManager->abortRetry(m_playFrame);
        fail(tr("%1 refused to play the code.").arg(moduleText()));
        return;
    }
    if (myFrame.getCommand() != MyFrameDecEnum::COACKN)
        return;
    m_waitingPlay = false;
    disconnectManager();
    emit played();
}
