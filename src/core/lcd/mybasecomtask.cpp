#include "core/lcd/mybasecomtask.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QMetaEnum>

MyBaseComTask::MyBaseComTask(QObject* parent, MyTreatComPc& treatComPc)
    : QObject(parent)
    , m_treatComPc(treatComPc)
{
    connect(&m_treatComPc, &MyTreatComPc::errorSendFrame, this, &MyBaseComTask::cb_com_errorSendFrame);
    connect(&m_treatComPc, &MyTreatComPc::newFrameReceived, this, &MyBaseComTask::cb_com_newFrameReceived);
    // A lost session ends the job at once: the retries of its frame would only tell it seconds later.
    connect(&m_treatComPc, &MyTreatComPc::connectStateChanged, this, [this](bool connected) {
        if (connected || !m_waiting)
            return;
        m_waiting = false;
        m_failureTaken = true;
        // Told by the job's window: the main window does not tell it again.
        m_treatComPc.noteSessionFailureTold();
        reportComError(errorText(MyTreatComPc::ComFailure));
    });
}

MyTreatComPc::ComError MyBaseComTask::sendTaskFrame(quint32 moduleAddress, MyFrameDecEnum::HDR_Command command,
                                                    const QByteArray& data, quint8 retries,
                                                    MyFrameDecEnum::HDR_Command expected)
{
    MyFrameDec frame;
    // The sender's type is the link's: the task manager takes as answers only
    // frames addressed to it, and a master answers the type a frame came from.
    frame.fillFrame(MyFrameDecEnum::SEND_MODE_1, MyFrameDecEnum::ACK_REQUESTED, MyFrameDecEnum::ADR_ABSOLUTE,
                    MyFrameDecEnum::PRIORITY_1, m_treatComPc.getPcComType(), MyFrameDecEnum::TXRX_MODULE, 0,
                    moduleAddress, command, data);
    MyTreatComPc::retryParams params;
    params.retryInterval = RetryInterval;
    params.retryCount = retries;
    // The first parameter byte names the module type; the task manager does
    // not examine it for these commands.
    params.expectedReplies = {{expected, quint8(moduleAddress >> 24), 0}};
    m_sentFrame = frame;
    m_moduleAddress = moduleAddress;
    m_waiting = true;
    m_failureTaken = false;
    return m_treatComPc.sendFrame(frame, params);
}

bool MyBaseComTask::takeOwnFailure(const MyFrameDec& frame)
{
    if (!m_waiting || frame != m_sentFrame)
        return false;
    m_waiting = false;
    m_failureTaken = true;
    return true;
}

bool MyBaseComTask::isOwnReply(const MyFrameDec& reply) const
{
    // The task manager keeps one pending frame: an answer while another
    // sender's frame is pending answers that frame, not this task's.
    return m_waiting && m_treatComPc.getRetryFrame() == m_sentFrame
        && reply.getAddressFormat() == MyFrameDecEnum::ADR_ABSOLUTE && reply.getAddrTXAbsolue() == m_moduleAddress;
}

bool MyBaseComTask::takeRefusal(const MyFrameDec& reply, QString& why)
{
    if (reply.getCommand() != MyFrameDecEnum::CONACK)
        return false;
    // The task manager resends after a busy refusal and passes on no other.
    why = MyFrameDecEnum::getCommandName(MyFrameDecEnum::CONACK);
    const QByteArray& data = reply.getConstData();
    if (!data.isEmpty()) {
        const int code = quint8(data.at(0));
        const char* name = QMetaEnum::fromType<MyFrameDecEnum::CONACK_Error>().valueToKey(code);
        why += QLatin1Char(' ') + (name ? QString::fromLatin1(name) : QString::number(code));
    }
    m_waiting = false;
    return true;
}

void MyBaseComTask::reportComError(const QString& text)
{
    emit info(tr("Communication error : %1").arg(text), true);
}

void MyBaseComTask::reportOwnFailure(MyTreatComPc::ComError error, const MyFrameDec& frame)
{
    if (takeOwnFailure(frame))
        reportComError(errorText(error));
}

bool MyBaseComTask::takeAcknowledge(const MyFrameDec& reply)
{
    if (!isOwnReply(reply))
        return false;
    logReply("Rx reply", reply);
    QString refusal;
    if (takeRefusal(reply, refusal)) {
        reportComError(refusal);
        return false;
    }
    if (reply.getCommand() != MyFrameDecEnum::COACKN)
        return false;
    endJob();
    return true;
}

void MyBaseComTask::reportStepError(MyTreatComPc::ComError error)
{
    if (error == MyTreatComPc::ComSuccess || m_failureTaken)
        return;
    m_waiting = false;
    reportComError(errorText(error));
}

void MyBaseComTask::logReply(const char* what, const MyFrameDec& reply)
{
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasecomtask line 115").noquote()
        << what << MyFrameDecEnum::getCommandName(reply.getCommand());
}
