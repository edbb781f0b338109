#include "core/infrared/myxfyrotestexchange.h"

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
    connect(m_taskManager, &MyTreatComPc::endofSubTask, this, &MyXfyroTestExchange::cb_UpdateTaskWriteIr,
            Qt::UniqueConnection);
    m_waitingWrite = true;
    //: IR means Infra-Red
    emit statusMessage(QCoreApplication::translate("fyro01form", "Checking IR code"));
    const MyTreatComPc::ComError error = m_taskManager->subTask_WriteIrCode(m_module, image);
    if (error != MyTreatComPc::ComSuccess) {
        // A refused write reports no end: the test stops here.
        qWarning().noquote() << "IR code test not started:" << m_taskManager->getErrorText(error);
        m_waitingWrite = false;
        disconnect(m_taskManager, &MyTreatComPc::endofSubTask, this, &MyXfyroTestExchange::cb_UpdateTaskWriteIr);
        emit statusMessage(QString());
    }
    return error;
}

void MyXfyroTestExchange::cb_UpdateTaskWriteIr(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    if (taskStatus == MyTreatComPc::TaskOk || taskStatus == MyTreatComPc::TaskWip) {
        //: IR means Infra-Red
        emit statusMessage(QCoreApplication::translate("fyro01form", "Testing IR code"));
        testCode(m_testOutput, m_testSlot);
    } else if (taskStatus == MyTreatComPc::TaskTimeout || taskStatus == MyTreatComPc::TaskAborted) {
        qWarning() << "task aborted";
    }
    m_waitingWrite = false;
    if (m_taskManager)
        disconnect(m_taskManager, &MyTreatComPc::endofSubTask, this, &MyXfyroTestExchange::cb_UpdateTaskWriteIr);
}

void MyXfyroTestExchange::testCode(quint8 output, quint16 slot)
{
    if (!m_taskManager)
        return;
    connect(m_taskManager, &MyTreatComPc::transfertFrame, this, &MyXfyroTestExchange::cb_TestCodeManager,
            Qt::UniqueConnection);
    m_waitingPlay = true;
    MyTreatComPc::retryParams params = MyTreatComPc::defaultRetryData();
    params.retryInterval = PlayRetryInterval;
    params.retryCount = PlayRetryCount;
    params.expectedReplies = {{MyFrameDecEnum::COACKN, 0, 0}};
    MyFrameDec frame;
    const QByteArray data = playData(m_sequence, output, slot);
    ++m_sequence;
    m_taskManager->SendCmdToModule(MyFrameDecEnum::COIRACTION, m_module, data, params, frame,
                                   MyFrameDecEnum::ACK_REQUESTED);
}

void MyXfyroTestExchange::cb_TestCodeManager(MyFrameDec myFrame)
{
    if (!MyXfyroFrames::isFromModule(myFrame, m_module))
        return;
    if (myFrame.getCommand() != MyFrameDecEnum::COACKN)
        return;
    m_waitingPlay = false;
    if (m_taskManager)
        disconnect(m_taskManager, &MyTreatComPc::transfertFrame, this, &MyXfyroTestExchange::cb_TestCodeManager);
    emit played();
}
