#include "core/infrared/myxfyrolearnexchange.h"

#include "core/com/myconackreason.h"
#include "core/com/myowedacknowledges.h"
#include "core/foundation/mylogrepeats.h"
#include "core/infrared/myxfyroframes.h"
#include "core/modules/bus/qfyromodule.h"
#include "core/objects/mycodeirclass.h"

#include <QCoreApplication>
#include <QtDebug>

static_assert(MyXfyroLearnExchange::MaxLearntBytes == MyCodeIrClass::DataByteSize, "a learnt code fits a code");

namespace XfyroLearnDetail {

QString learnFyroText(const char* text)
{
    return QCoreApplication::translate("fyro01form", text);
}

QString learnWord5(int value)
{
    return QStringLiteral("%1 ").arg(value, 5, 10, QLatin1Char('0'));
}

MyTreatComPc::retryParams learnRetry(MyFrameDecEnum::HDR_Command reply)
{
    MyTreatComPc::retryParams params = MyTreatComPc::defaultRetryData();
    params.retryInterval = MyXfyroLearnExchange::RetryInterval;
    params.retryCount = MyXfyroLearnExchange::RetryCount;
    params.expectedReplies = {{reply, 0, 0}};
    return params;
}

} // namespace XfyroLearnDetail

using namespace XfyroLearnDetail;

MyXfyroLearnExchange::MyXfyroLearnExchange(QFyroModule* module, MyTreatComPc* taskManager, QObject* parent)
    : QObject(parent)
    , m_module(module)
    , m_taskManager(taskManager)
    , m_helloAcks(new MyOwedAcknowledges(taskManager, module, this))
{
    // Queued: the acknowledge that settled it is still being handed round,
    // and must not reach the start's step as its own.
    connect(
        m_helloAcks, &MyOwedAcknowledges::settled, this,
        [this] {
            if (m_learnStep == LearnHelloSent)
                sendStart();
        },
        Qt::QueuedConnection);
}

MyXfyroLearnExchange::~MyXfyroLearnExchange()
{
    endOfLearnCodeManager();
}

bool MyXfyroLearnExchange::start()
{
    if (!m_taskManager || !m_taskManager->isConnected())
        return false;
    m_learnStep = LearnSubscribe;
    cb_learnCodeManager(MyTreatComPc::TaskWip);
    return true;
}

QString MyXfyroLearnExchange::learntCodeText(const QByteArray& bytes)
{
    QString text;
    for (int i = 0; i + 1 < bytes.size(); i += 2) {
        const quint16 word = quint16(quint8(bytes.at(i)) | (quint8(bytes.at(i + 1)) << 8));
        // word / 1.25 in integers: the same truncation without rounding error.
        text += learnWord5(int(word) * 4 / 5);
    }
    return text;
}

QString MyXfyroLearnExchange::storedCodeText(const MyCodeIrClass& code)
{
    QString text;
    const quint16* words = code.getDataPtr();
    for (int i = 0; i < code.getDataLength(); ++i)
        text += learnWord5(words[i]);
    return text;
}

void MyXfyroLearnExchange::send(MyFrameDecEnum::HDR_Command command, const QByteArray& data,
                                MyFrameDecEnum::HDR_Command reply)
{
    MyFrameDec frame;
    const MyTreatComPc::ComError error = m_taskManager->SendCmdToModule(command, m_module, data, learnRetry(reply),
                                                                        frame, MyFrameDecEnum::ACK_REQUESTED);
    if (error == MyTreatComPc::ComIdentityRefused) {
        // A session that answers as another master: told as such, the learn ends.
        emit codeTextChanged(m_taskManager->getErrorText(error));
        endOfLearnCodeManager();
    } else if (error != MyTreatComPc::ComSuccess) {
        // No retry runs, so no time-out would come: end the learn as one.
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxfyrolearnexchange learn request not sent").noquote()
            << "learn request not sent:" << m_taskManager->getErrorText(error);
        cb_learnCodeManager(MyTreatComPc::TaskTimeout);
    }
}

void MyXfyroLearnExchange::cb_learnCodeManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (status == MyTreatComPc::TaskTimeout) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxfyrolearnexchange task time out at taskindex")
            << " task time out at taskindex: " << m_learnStep;
        if (m_learnStep >= LearnSubscribe && m_learnStep <= LearnStartSent) {
            emit codeTextChanged(learnFyroText("No answer from %1.").arg(moduleName()));
        }
        endOfLearnCodeManager();
        return;
    }
    if (status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip)
        return;
    switch (m_learnStep) {
    case LearnSubscribe:
        if (!m_subscribed && m_taskManager) {
            connect(m_taskManager, &MyTreatComPc::transfertFrame, this, &MyXfyroLearnExchange::cb_formXfyroTreatFrame);
            connect(m_taskManager, &MyTreatComPc::timeoutOccurs, this, &MyXfyroLearnExchange::cb_formXfyroTimeout);
            connect(m_taskManager, &MyTreatComPc::connectStateChanged, this,
                    &MyXfyroLearnExchange::cb_connectionChanged);
            connect(m_taskManager, &MyTreatComPc::sessionIdentityChanged, this,
                    &MyXfyroLearnExchange::cb_sessionIdentityChanged);
            m_subscribed = true;
        }
        m_codeReceived = false;
        m_learnMode = true;
        m_learnStep = LearnHelloSent;
        // The start leaves once the presence check's every send was
        // acknowledged: a late one would pass for the start's own.
        m_helloAcks->start(learnRetry(MyFrameDecEnum::COHELLO));
        send(MyFrameDecEnum::COREADLOCALADR, QByteArray(), MyFrameDecEnum::COHELLO);
        break;
    case LearnHelloSent:
        sendStart();
        break;
    case LearnStartSent:
        m_learnStep = LearnWaitingKey;
        //: IR means Infra-Red
        emit codeTextChanged(learnFyroText("Learning IR code from remote control") + QStringLiteral(" \n\n")
                             + learnFyroText("Press a key on the remote control."));
        break;
    default:
        endOfLearnCodeManager();
        break;
    }
}

void MyXfyroLearnExchange::sendStart()
{
    m_helloAcks->stop();
    m_learnStep = LearnStartSent;
    send(MyFrameDecEnum::COPARAMIRCODE, QByteArray(1, char(IrStartLearning)), MyFrameDecEnum::COACKN);
}

QString MyXfyroLearnExchange::moduleName() const
{
    return m_module ? m_module->getModuleNameWithAdr(false, false) : QString();
}

void MyXfyroLearnExchange::fail(const QString& text)
{
    emit codeTextChanged(text);
    endOfLearnCodeManager();
}

void MyXfyroLearnExchange::cb_connectionChanged(bool connected)
{
    // At once: no answer, and no key, can come on a closed session.
    if (!connected && m_learnStep >= LearnSubscribe && m_learnStep <= LearnWaitingKey) {
        m_taskManager->noteSessionFailureTold();
        fail(learnFyroText("The connection to the master was lost while %1 learnt a code.").arg(moduleName()));
    }
}

void MyXfyroLearnExchange::cb_sessionIdentityChanged(MyTreatComPc::SessionIdentity identity)
{
    // A refused session carries neither the module's answers nor its key.
    if (identity == MyTreatComPc::IdentityRefused && m_taskManager && m_learnStep >= LearnSubscribe
        && m_learnStep <= LearnWaitingKey)
        fail(m_taskManager->sessionRefusal());
}

void MyXfyroLearnExchange::endOfLearnCodeManager()
{
    if (m_taskManager) {
        disconnect(m_taskManager, &MyTreatComPc::transfertFrame, this, &MyXfyroLearnExchange::cb_formXfyroTreatFrame);
        disconnect(m_taskManager, &MyTreatComPc::timeoutOccurs, this, &MyXfyroLearnExchange::cb_formXfyroTimeout);
        disconnect(m_taskManager, &MyTreatComPc::connectStateChanged, this,
                   &MyXfyroLearnExchange::cb_connectionChanged);
        disconnect(m_taskManager, &MyTreatComPc::sessionIdentityChanged, this,
                   &MyXfyroLearnExchange::cb_sessionIdentityChanged);
    }
    m_subscribed = false;
    m_learnStep = LearnIdle;
    m_helloAcks->stop();
}

void MyXfyroLearnExchange::cb_formXfyroTreatFrame(MyFrameDec myFrame)
{
    if (!MyXfyroFrames::isFromModule(myFrame, m_module))
        return;
    const QByteArray& data = myFrame.getConstData();
    const MyFrameDecEnum::HDR_Command command = myFrame.getCommand();
    if (m_learnStep >= LearnHelloSent && m_learnStep <= LearnWaitingKey && command == MyFrameDecEnum::CONACK) {
        // Also once it waits for the key: the emitter may still refuse then.
        fail(learnFyroText("%1 refused to learn a code: %2.").arg(moduleName(), MyConackReason::ofData(data)));
    } else if (m_learnStep == LearnHelloSent && command == MyFrameDecEnum::COHELLO) {
        // The start waits for what the presence check still owes (settled() sends it).
        m_helloAcks->answered();
    } else if (m_learnStep == LearnStartSent && command == MyFrameDecEnum::COACKN) {
        cb_learnCodeManager(MyTreatComPc::TaskOk);
    } else if (m_learnStep == LearnWaitingKey && command == MyFrameDecEnum::COPARAMIRCODE
               && data.size() >= PacketHeaderSize && quint8(data.at(0)) == IrLearntData) {
        treatPacket(data);
    }
}

void MyXfyroLearnExchange::treatPacket(const QByteArray& data)
{
    const quint8 number = quint8(data.at(1));
    const quint8 total = quint8(data.at(2));
    // Packets come numbered from 1 in order, none past the announced count,
    // and the code never grows past what a code can hold.
    const bool inOrder = number >= 1 && number <= total && (number == 1 || number == m_lastPacketNumber + 1);
    const QByteArray payload = data.mid(PacketHeaderSize);
    const int size = (number == 1 ? 0 : m_learntData.size()) + payload.size();
    if (!inOrder || size > MaxLearntBytes) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myxfyrolearnexchange Learnt packet %1 of %2 refused").noquote()
            << QStringLiteral("Learnt packet %1 of %2 refused (%3 bytes)").arg(number).arg(total).arg(size);
        m_learntData.clear();
        m_lastPacketNumber = 0;
        emit codeTextChanged(learnFyroText("The module sent an unusable code. Please learn the key again."));
        endOfLearnCodeManager();
        return;
    }
    m_lastPacketNumber = number;
    if (number == 1)
        m_learntData.clear();
    m_learntData.append(payload);
    if (number == total) {
        const QString text = learntCodeText(m_learntData);
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxfyrolearnexchange size") << "size : " << m_learntData.size() / 2;
        emit codeTextChanged(text);
        m_codeReceived = true;
        cb_learnCodeManager(MyTreatComPc::TaskOk);
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxfyrolearnexchange data received") << "data received";
}

void MyXfyroLearnExchange::cb_formXfyroTimeout(MyFrameDec myFrame)
{
    // Another tool's time-out is not the learn's.
    if (!MyXfyroFrames::isToModule(myFrame, m_module))
        return;
    cb_learnCodeManager(MyTreatComPc::TaskTimeout);
}
