/*
 * Reads a touch screen's version, cable state, IP address and DHCP setting, and writes the last
 * two, one request at a time. m_step names the request in progress: cb_formTaskManager sends it,
 * treatStepReply takes its reply and moves m_step to the next, and a queued call brings control
 * back to cb_formTaskManager. Sequences end in cb_formEndOfTask, which also starts an apply that
 * had to wait. m_active stays set until that end, even once m_step is back at StepIdle. An agreed
 * apply is followed by a read of the device and then by checkRequested.
 */
#include "core/com/myxolm02networkexchange.h"

#include "core/foundation/mylogrepeats.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/params/qparamxolm.h"

#include <QMetaObject>
#include <QtDebug>

namespace Xolm02NetworkDetail {

// A CONACK with this code does not stop the task manager's retries.
constexpr quint8 xolm02NackKeepsRetrying = 28;

// The caller makes sure that four bytes are there from at on. Without quint8, a byte such as 0xC0
// would read as -64 instead of 192 where char is signed.
QString xolm02Octets(const QByteArray& data, int at)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(quint8(data.at(at)))
        .arg(quint8(data.at(at + 1)))
        .arg(quint8(data.at(at + 2)))
        .arg(quint8(data.at(at + 3)));
}

} // namespace Xolm02NetworkDetail

using namespace Xolm02NetworkDetail;
using Cmd = MyFrameDecEnum;

MyXolm02NetworkExchange::MyXolm02NetworkExchange(QXolm02Module* module, MyTreatComPc* taskManager, QObject* parent)
    : QObject(parent)
    , m_module(module)
    , m_taskManager(taskManager)
{
    // A lost session ends the running sequence at once: its frame's retries would only tell it later.
    if (m_taskManager)
        connect(m_taskManager, &MyTreatComPc::connectStateChanged, this, [this](bool connected) {
            // At StepIdle an active sequence already has its end on the way, so there is nothing
            // left to stop.
            if (connected || !m_active || m_step == StepIdle)
                return;
            m_failReason = lostReason();
            // Told by the exchange's window: the main window does not tell it again.
            m_taskManager->noteSessionFailureTold();
            // The retry is stopped and the slots are disconnected before the end is queued, so no
            // frame or send error reaches the sequence while the end waits in the event loop.
            m_taskManager->abortRetry(m_taskManager->getRetryFrame());
            release();
            queueEnd(MyTreatComPc::TaskAborted);
        });
}

MyXolm02NetworkExchange::~MyXolm02NetworkExchange()
{
    release();
}

// The values are read when the frames are built, so an apply that had to wait sends what was last
// stored here.
void MyXolm02NetworkExchange::setApplySettings(bool useDhcp, const QHostAddress& address)
{
    m_applyDhcp = useDhcp;
    m_applyAddress = address;
}

void MyXolm02NetworkExchange::startRead()
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxolm02networkexchange task") << "task" << m_step;
    // Both tests are needed: the last reply puts m_step at StepIdle while m_active stays set until
    // the queued end. A read asked for during a sequence is dropped, whereas startApply() waits.
    if (m_step != StepIdle || m_active)
        return;
    m_active = true;
    m_step = StepReadStart;
    queueTask(MyTreatComPc::TaskWip);
}

// An apply waits for the end of a running sequence: a late acknowledge of
// the sequence's request would otherwise pass for the apply's.
void MyXolm02NetworkExchange::startApply()
{
    // A flag, not a count: several applies asked for during one sequence become a single one after
    // it.
    if (m_active) {
        m_applyQueued = true;
        return;
    }
    m_applyQueued = false;
    m_active = true;
    m_applying = true;
    m_failReason.clear();
    m_step = StepApplyStart;
    queueTask(MyTreatComPc::TaskWip);
}

// m_applyRequested makes cb_formEndOfTask read the device back after the write and emit
// checkRequested after that read.
void MyXolm02NetworkExchange::startAgreedApply()
{
    m_applyRequested = true;
    startApply();
}

// With DHCP on both sides the addresses are not compared, since the network assigns the device's
// own. The netmask plays no part in either case.
bool MyXolm02NetworkExchange::deviceMatches(const QParamXolm& param, bool deviceUseDhcp,
                                            const QNetworkAddressEntry& deviceEntry)
{
    if (deviceUseDhcp != param.getUseDhcp())
        return false;
    return param.getUseDhcp() || param.getHostAdress() == deviceEntry.ip();
}

// Compares with what the last read stored, so it needs the IP and DHCP replies to have come in.
bool MyXolm02NetworkExchange::deviceMatches(const QParamXolm& param) const
{
    return deviceMatches(param, m_deviceUseDhcp, m_deviceIpEntry);
}

// Six bytes: subcommand, address type, then the address with its high byte first, so 0x01020304
// goes out as 1, 2, 3, 4. An address that does not convert to IPv4 goes out as four zero bytes.
QByteArray MyXolm02NetworkExchange::setIpData(const QHostAddress& address)
{
    bool isV4 = false;
    const quint32 value = address.toIPv4Address(&isV4);
    const quint32 ip = isV4 ? value : 0;
    QByteArray data;
    data.append(char(EthSetIp)).append(char(MyFrameDecEnum::ETH_IP4_OLD));
    data.append(char(ip >> 24)).append(char(ip >> 16)).append(char(ip >> 8)).append(char(ip));
    return data;
}

QByteArray MyXolm02NetworkExchange::setDhcpData(bool useDhcp)
{
    QByteArray data;
    data.append(char(EthSetDhcp)).append(char(useDhcp ? 1 : 0));
    return data;
}

// The call waits in the event loop, so the caller returns first and the steps do not nest. The
// method is looked up by name at run time: renaming it means changing this string too, and it must
// stay a slot or invokable.
void MyXolm02NetworkExchange::queueTask(MyTreatComPc::returnOfTaskStatus status)
{
    QMetaObject::invokeMethod(this, "cb_formTaskManager", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, status));
}

// Queued so that the caller can finish its own changes first, such as cb_formErrorSendFrame, which
// sets m_step after the end was queued.
void MyXolm02NetworkExchange::queueEnd(MyTreatComPc::returnOfTaskStatus status)
{
    QMetaObject::invokeMethod(this, "cb_formEndOfTask", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, status));
}

// Bound once per sequence, so a sequence started over a running one never
// handles a reply twice.
void MyXolm02NetworkExchange::bind()
{
    if (m_bound || !m_taskManager)
        return;
    connect(m_taskManager, &MyTreatComPc::newFrameReceived, this, &MyXolm02NetworkExchange::cb_formTreatFrame);
    connect(m_taskManager, &MyTreatComPc::errorSendFrame, this, &MyXolm02NetworkExchange::cb_formErrorSendFrame);
    m_bound = true;
}

// Disconnects the two frame slots only; the watch on connectStateChanged stays for the next
// sequence.
void MyXolm02NetworkExchange::release()
{
    if (!m_taskManager)
        return;
    disconnect(m_taskManager, &MyTreatComPc::newFrameReceived, this, &MyXolm02NetworkExchange::cb_formTreatFrame);
    disconnect(m_taskManager, &MyTreatComPc::errorSendFrame, this, &MyXolm02NetworkExchange::cb_formErrorSendFrame);
    m_bound = false;
}

// Keeps the default retry settings but replaces the expected replies with a single one. The IP and
// DHCP answers are both COETH and differ in their first byte, hence firstByte.
MyTreatComPc::retryParams MyXolm02NetworkExchange::expecting(MyFrameDecEnum::HDR_Command reply, quint8 firstByte)
{
    MyTreatComPc::retryParams params = MyTreatComPc::defaultRetryData();
    params.expectedReplies = {{reply, 0, firstByte}};
    return params;
}

void MyXolm02NetworkExchange::send(MyFrameDecEnum::HDR_Command command, const QByteArray& data,
                                   MyTreatComPc::retryParams params)
{
    MyFrameDec frame;
    const MyTreatComPc::ComError error =
        m_taskManager->SendCmdToModule(command, m_module, data, params, frame, MyFrameDecEnum::ACK_REQUESTED);
    // A send that fails at once becomes a queued TaskError, so the sequence ends on the same path
    // as after other failures.
    if (error != MyTreatComPc::ComSuccess) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxolm02networkexchange line 165").noquote()
            << m_taskManager->getErrorText(error);
        queueTask(MyTreatComPc::TaskError);
    }
}

void MyXolm02NetworkExchange::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    // The session is checked before the status, so without one even TaskOk ends as TaskAborted. A
    // reason noted earlier is kept.
    if (!m_taskManager || !m_taskManager->isConnected()) {
        if (m_failReason.isEmpty())
            m_failReason = lostReason();
        queueEnd(MyTreatComPc::TaskAborted);
        return;
    }
    if (status == MyTreatComPc::TaskTimeout) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myxolm02networkexchange Communication error. No reply")
            << "Communication error. No reply from Module.";
        queueEnd(MyTreatComPc::TaskTimeout);
        return;
    }
    if (status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip) {
        queueEnd(status);
        return;
    }
    switch (m_step) {
    case StepReadStart:
        bind();
        // Moves on before the send, because cb_formTreatFrame takes no reply in StepReadStart.
        m_step = StepAskVersion;
        Q_FALLTHROUGH();
    case StepAskVersion:
        send(Cmd::COASKVERSION, QByteArray(), expecting(Cmd::COVERSION));
        break;
    case StepAskEthStat:
        send(Cmd::COETHSTAT, QByteArray(), expecting(Cmd::COETHSTAT));
        break;
    case StepAskIp:
        send(Cmd::COETH, QByteArray(1, char(EthAskIp)), expecting(Cmd::COETH, EthSetIp));
        break;
    case StepAskDhcp:
        send(Cmd::COETH, QByteArray(1, char(EthAskDhcp)), expecting(Cmd::COETH, EthSetDhcp));
        break;
    // Reached through the queued call that follows the last reply of a read or of an apply.
    case StepIdle:
    case StepApplyDone:
        queueEnd(MyTreatComPc::TaskOk);
        break;
    case StepApplyStart:
        bind();
        m_step = StepSetIp;
        Q_FALLTHROUGH();
    case StepSetIp: {
        // This write and the DHCP one replace the default retry interval and count with their own.
        // Under DHCP the address sent is four zero bytes, whatever m_applyAddress holds.
        MyTreatComPc::retryParams params = expecting(Cmd::COACKN);
        params.retryInterval = SetIpInterval;
        params.retryCount = SetRetries;
        send(Cmd::COETH, setIpData(m_applyDhcp ? QHostAddress(QHostAddress::AnyIPv4) : m_applyAddress), params);
        break;
    }
    case StepSetDhcp: {
        MyTreatComPc::retryParams params = expecting(Cmd::COACKN);
        params.retryInterval = SetDhcpInterval;
        params.retryCount = SetRetries;
        send(Cmd::COETH, setDhcpData(m_applyDhcp), params);
        break;
    }
    default:
        m_step = StepIdle;
        queueEnd(MyTreatComPc::TaskError);
        break;
    }
}

// Returns true once the reply is used and m_step has moved on. False leaves the step unchanged,
// and cb_formTreatFrame then decides whether the sequence fails.
bool MyXolm02NetworkExchange::treatStepReply(const MyFrameDec& frame)
{
    const QByteArray& data = frame.getConstData();
    const Cmd::HDR_Command command = frame.getCommand();
    switch (m_step) {
    case StepAskVersion: {
        if (command != Cmd::COVERSION)
            return false;
        if (m_module) {
            m_module->setOsVersion(MyTreatComPc::decodePrj4Version(data));
            emit osVersionRead(m_module->getOsVersion());
        }
        m_step = StepAskEthStat;
        return true;
    }
    case StepAskEthStat:
        if (command != Cmd::COETHSTAT || data.isEmpty())
            return false;
        m_step = StepAskIp;
        // Only the lowest bit counts: 0x03 gives true, 0x02 false.
        emit cableStateRead((quint8(data.at(0)) & 0x01) != 0);
        return true;
    case StepAskIp: {
        if (command != Cmd::COETH || data.size() < 2 || quint8(data.at(0)) != EthSetIp)
            return false;
        // With the lowest bit set the address is not decoded and m_deviceIpEntry keeps its earlier
        // value, but the read still goes on to DHCP.
        const bool otherType = (quint8(data.at(1)) & 0x01) != 0;
        if (!otherType) {
            if (data.size() < 6)
                return false;
            QNetworkAddressEntry entry;
            const QString address = xolm02Octets(data, 2);
            entry.setIp(QHostAddress(address));
            // The address fills bytes 2 to 5 and the netmask bytes 6 to 9; a reply of 6 to 9 bytes
            // is taken without its mask.
            if (data.size() >= 10)
                entry.setNetmask(QHostAddress(xolm02Octets(data, 6)));
            m_deviceIpEntry = entry;
            if (m_module)
                m_module->setCurrentIp(entry);
            emit ipAddressRead(address);
        }
        m_step = StepAskDhcp;
        return true;
    }
    case StepAskDhcp:
        if (command != Cmd::COETH || data.size() < 2 || quint8(data.at(0)) != EthSetDhcp)
            return false;
        // This does not end the sequence by itself: the queued cb_formTaskManager finds StepIdle
        // and queues the end with TaskOk.
        m_step = StepIdle;
        m_deviceUseDhcp = data.at(1) != 0;
        m_deviceStateRead = true;
        emit dhcpStateRead(m_deviceUseDhcp);
        return true;
    // Both writes are answered by COACKN, so m_step alone tells which of them was acknowledged.
    case StepSetIp:
        if (command != Cmd::COACKN)
            return false;
        m_step = StepSetDhcp;
        return true;
    case StepSetDhcp:
        if (command != Cmd::COACKN)
            return false;
        m_step = StepApplyDone;
        return true;
    default:
        return false;
    }
}

void MyXolm02NetworkExchange::cb_formTreatFrame(MyFrameDec frame)
{
    // Past the last reply the queued continue ends the sequence; a second
    // end could cut short the next sequence.
    if (m_step == StepIdle || m_step == StepApplyDone)
        return;
    // Relies on the numeric order of the steps: those that await a reply lie between
    // StepAskVersion and StepSetDhcp, and a new one must be placed there too.
    if (m_step < StepAskVersion || m_step > StepSetDhcp || m_step == StepApplyStart) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxolm02networkexchange SubTask index not handlded")
            << "SubTask index not handlded " << m_step;
        return;
    }
    if (treatStepReply(frame)) {
        queueTask(MyTreatComPc::TaskWip);
        return;
    }
    // The task manager passes only the awaited reply command and CONACKs
    // here: a refusal, or an awaited reply the step cannot read, would
    // otherwise leave the sequence waiting for ever.
    const QByteArray& data = frame.getConstData();
    // Such a CONACK leaves the step as it is and its retries running. One without data counts as a
    // refusal.
    const bool keepsRetrying =
        frame.getCommand() == Cmd::CONACK && !data.isEmpty() && quint8(data.at(0)) == xolm02NackKeepsRetrying;
    if (keepsRetrying)
        return;
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myxolm02networkexchange Unusable reply from the touch")
        << "Unusable reply from the touch screen, command" << int(frame.getCommand()) << "at step" << m_step;
    if (m_failReason.isEmpty())
        m_failReason = replyFailureReason(frame);
    m_taskManager->abortRetry(m_taskManager->getRetryFrame());
    queueEnd(MyTreatComPc::TaskError);
}

void MyXolm02NetworkExchange::cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& frame)
{
    Q_UNUSED(frame)
    if (m_failReason.isEmpty())
        m_failReason = sendFailureReason(*m_taskManager, error);
    cb_formTaskManager(error == MyTreatComPc::ComTaskNoAnswer ? MyTreatComPc::TaskTimeout : MyTreatComPc::TaskError);
    // The end is only queued at this point; StepIdle makes cb_formTreatFrame ignore frames until
    // it runs.
    m_step = StepIdle;
}

// m_active is still set while applyFailed is emitted, so an apply started from its slot waits and
// is started at the bottom of this method.
void MyXolm02NetworkExchange::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    release();
    // The read after an apply is not the write: only a failed write is told here.
    const bool writeFailed = m_applying && status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip;
    m_applying = false;
    const QString reason = m_failReason;
    m_failReason.clear();
    if (writeFailed)
        emit applyFailed(reason.isEmpty() ? tr("the sequence ended (%1)").arg(int(status)) : reason);
    // m_active stays set, so an apply asked for during the read back waits for it. sequenceEnded
    // therefore goes out twice, after the write and after the read.
    if (m_step == StepApplyDone && m_applyRequested && status == MyTreatComPc::TaskOk) {
        // The device's new state is read back; the sequence goes on.
        m_step = StepReadStart;
        queueTask(MyTreatComPc::TaskWip);
        emit sequenceEnded(status);
        return;
    }
    // A waiting apply goes first: its own read back is checked after it.
    const bool check =
        m_step == StepIdle && m_applyRequested && status == MyTreatComPc::TaskOk && !m_applyQueued;
    // The exchange is at rest before the signal, so a slot of sequenceEnded may start the next
    // sequence. That would change m_step, which is why check is worked out beforehand.
    m_step = StepIdle;
    m_active = false;
    emit sequenceEnded(status);
    if (check)
        emit checkRequested();
    // If a slot has started a sequence meanwhile, the waiting apply stays queued until that one
    // ends.
    if (m_applyQueued && !m_active)
        startApply();
}

// Reasons are parts of a sentence: applyFailedText() puts them after a colon and adds the full
// stop.
QString MyXolm02NetworkExchange::lostReason()
{
    return tr("the connection to the master was lost");
}

QString MyXolm02NetworkExchange::sendFailureReason(const MyTreatComPc& taskManager, MyTreatComPc::ComError error)
{
    // A lost session goes before the error code, so a missing answer is not blamed on the touch
    // screen.
    if (!taskManager.isConnected())
        return lostReason();
    return error == MyTreatComPc::ComTaskNoAnswer ? tr("the touch screen did not answer")
                                                  : taskManager.getErrorText(error);
}

// A CONACK without data is shown with code 0.
QString MyXolm02NetworkExchange::replyFailureReason(const MyFrameDec& frame)
{
    const QByteArray& data = frame.getConstData();
    return frame.getCommand() == Cmd::CONACK
        ? tr("the touch screen refused it (CONACK %1)").arg(data.isEmpty() ? 0 : quint8(data.at(0)))
        : tr("the touch screen's answer could not be read");
}

QString MyXolm02NetworkExchange::applyFailedText(const QString& screen, const QString& reason)
{
    return tr("The network settings were not applied to %1: %2.").arg(screen, reason);
}
