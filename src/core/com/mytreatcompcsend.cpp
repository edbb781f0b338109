// Sending, retries, reply matching and acknowledges of the task manager.

#include "core/com/mytreatcompc.h"

#include "core/com/myconnectionmanager.h"
#include "core/com/myframelog.h"
#include "core/foundation/mylogrepeats.h"
#include "core/modules/qbasemodule.h"

#include <QDebug>
#include <QTimer>

#include <limits>

namespace {

// Compared with the top byte of a 32-bit absolute address: 0x5A001234 >> 24 gives 0x5A, which is
// 90, so such a receiver takes the gateway path in receiveAcknowledge.
constexpr quint8 treatComPcGatewayModuleType = 90;

// The digit count is a minimum width filled with zeros: 0x1F with 6 digits gives "00001F", while a
// value that needs more digits is not cut.
QString treatComPcHex(quint32 value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

} // namespace

// A connection alone is not enough: the session on it must be open too. The pointer is tested
// first, so this may be called without a connection manager.
bool MyTreatComPc::linkReady() const
{
    return m_connectionManager && m_connectionManager->isConnected()
        && m_connectionManager->getSessionState() == MyZvFtdi::SessionOpened;
}

// The frame is an output: it is filled before the send is tried, so the caller holds it even when
// an error comes back and can later pass it to abortRetry, which finds the pending frame by
// comparison.
MyTreatComPc::ComError MyTreatComPc::SendCmdToMaster(MyFrameDecEnum::HDR_Command command, QByteArray data,
                                                     retryParams params, MyFrameDec& frame)
{
    frame.fillFrame(MyFrameDecEnum::SEND_MODE_1, MyFrameDecEnum::ACK_REQUESTED, MyFrameDecEnum::ADR_NONE,
                    MyFrameDecEnum::PRIORITY_1, getPcComType(), MyFrameDecEnum::TXRX_MASTER, 0, 0, command, data);
    return sendFrame(frame, params);
}

// With ACK_NONE, receiveAcknowledge turns down ordinary replies to the frame. From the master,
// only COREADABSOLADR is still matched without an acknowledge request, so asking for retries with
// another command here normally resends until the tries run out.
MyTreatComPc::ComError MyTreatComPc::SendCmdToMasterNAck(MyFrameDecEnum::HDR_Command command, QByteArray data,
                                                         retryParams params, MyFrameDec& frame)
{
    frame.fillFrame(MyFrameDecEnum::SEND_MODE_1, MyFrameDecEnum::ACK_NONE, MyFrameDecEnum::ADR_NONE,
                    MyFrameDecEnum::PRIORITY_1, getPcComType(), MyFrameDecEnum::TXRX_MASTER, 0, 0, command, data);
    return sendFrame(frame, params);
}

// The acknowledge mode is the caller's choice, but the receiver is addressed by its absolute
// address in each case. That matters for the reply, which must come back in the same address
// format and from the same address to be matched.
MyTreatComPc::ComError MyTreatComPc::SendCmdToModule(MyFrameDecEnum::HDR_Command command, const QBaseModule* module,
                                                     QByteArray data, retryParams params, MyFrameDec& frame,
                                                     MyFrameDecEnum::HDR_AckMode ack)
{
    // Without a module the caller's frame stays as it was and no error signal goes out; the return
    // value is the only notice.
    if (!module)
        return ComTaskNoDataFrame;
    frame.fillFrame(MyFrameDecEnum::SEND_MODE_1, ack, MyFrameDecEnum::ADR_ABSOLUTE, MyFrameDecEnum::PRIORITY_1,
                    getPcComType(), MyFrameDecEnum::TXRX_MODULE, 0, module->getAbsoluteAdr(), command, data);
    // The address and validation steps work on the caller's frame and must come before the send,
    // because sendFrame takes a copy and later changes would not reach it.
    frame.fillMissingRxAddress(module->getLocalAdr(), module->getAbsoluteAdr());
    frame.validateFrame(true);
    return sendFrame(frame, params);
}

// Success means the connection manager took all the bytes, not that anyone answered; the answer
// arrives later through receiveAcknowledge. The failure paths emit the error along with returning
// it, and leave before the retry timer is touched, so a frame already pending keeps waiting for
// its reply.
MyTreatComPc::ComError MyTreatComPc::sendFrame(MyFrameDec frame, retryParams params)
{
    if (!linkReady()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytreatcompcsend ErrorTaskComFail disconnected").noquote()
            << "ErrorTaskComFail disconnected";
        emitError(ComFailure, frame);
        return ComFailure;
    }
    // Both session checks must pass. A refused frame is neither logged as sent nor given a retry,
    // since repeating it would meet the same refusal.
    if (!identityAllows(frame.getCommand()) || !identificationAllows(frame.getCommand())) {
        MY_LOG_REPEATS(QtDebugMsg, "mytreatcompcsend Not sent",
            QStringLiteral("Not sent %1: %2")
                .arg(MyFrameDecEnum::getCommandName(frame.getCommand()), sessionRefusal()));
        emitError(ComIdentityRefused, frame);
        return ComIdentityRefused;
    }
    const QByteArray bytes = frame.getFrame(MyFrameDecEnum::FORMAT_STX_HEX_ETX);
    m_logFile->noteSent(quint8(frame.getCommand()), frame.getConstData());
    dataLog(bytes);
    // A partial write counts as a failure. If 25 of 40 bytes are taken, the second try sends all
    // 40 again, not the 15 left over.
    int written = m_connectionManager->sendFrame(bytes);
    if (written != bytes.size()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytreatcompcsend Error sending retry").noquote() << "Error sending, retry";
        // The short write may come from a link that has just dropped, so the link is tested again
        // before the one immediate second try.
        if (!linkReady()) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytreatcompcsend ErrorTaskComFail disconnected on retry").noquote()
                << "ErrorTaskComFail disconnected";
            emitError(ComFailure, frame);
            return ComFailure;
        }
        written = m_connectionManager->sendFrame(bytes);
        if (written != bytes.size()) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytreatcompcsend ErrorTaskComFail number of bytes mismatches").noquote()
                << QStringLiteral("ErrorTaskComFail, number of bytes mismatches : %1 != %2")
                       .arg(written)
                       .arg(bytes.size());
            emitError(ComFailure, frame);
            return ComFailure;
        }
    }
    // Lines of every command: formatted at once, without a stream. A read
    // of many frames asking for it sends as many acknowledges: counted.
    if (frame.getCommand() == MyFrameDecEnum::COACKN)
        MY_LOG_REPEATS(QtDebugMsg, "acknowledge", QStringLiteral("Sent COACKN"));
    else
        MY_LOG_REPEATS(QtDebugMsg, "sent frame",
                       QStringLiteral("Sent ") + MyFrameDecEnum::getCommandName(frame.getCommand()));
    // A flow's identity question is the one the answer deadline waits on.
    if (frame.getCommand() == MyFrameDecEnum::COASKMASTERID && m_answeredAt >= 0 && m_identityAskedAt < 0)
        m_identityAskedAt = answerNow();
    // An interval of 0 sends the frame without disturbing the timer or the pending frame, so it
    // can go out while another frame waits for its answer. An interval with a retry count of 0
    // does go in, and stops a running timer.
    if (params.retryInterval != 0)
        startRetryTimer(frame, params);
    return ComSuccess;
}

// Returns the byte count of the connection manager instead of a ComError, with 0 for a frame the
// session checks refuse. It emits no error and starts no retry, so replies are still matched
// against the earlier pending frame. The connection manager must exist when it is called.
int MyTreatComPc::sendFrame(MyFrameDec frame)
{
    if (!identityAllows(frame.getCommand()) || !identificationAllows(frame.getCommand()))
        return 0;
    return m_connectionManager->sendFrame(frame.getFrame(MyFrameDecEnum::FORMAT_STX_HEX_ETX));
}

// There is one pending frame at a time: starting the timer replaces the frame, its counts and its
// expected replies, and the former frame is no longer resent or matched.
void MyTreatComPc::startRetryTimer(MyFrameDec frame, retryParams params)
{
    if (!frame.isValid() || params.retryInterval == 0 || params.retryCount == 0) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytreatcompcsend startRetryTimer none").noquote() << "startRetryTimer: none";
        if (m_retryTimer->isActive())
            m_retryTimer->stop();
        return;
    }
    m_retryFrame = frame;
    m_retryInterval = params.retryInterval;
    m_retryCount = params.retryCount;
    m_expectedReplies = params.expectedReplies;
    m_replyReceived = params.replyReceived;
    // The counter starts over so that the new frame gets its full number of tries, whatever the
    // former one had used.
    m_retryCounter = 0;
    m_pendingOpen = true;
    // What the session received up to now was on its way before this frame.
    m_pendingAfterItem = m_connectionManager ? m_connectionManager->getReceivedCount() : 0;
    // Computed in 64 bits so the product cannot overflow an int before it is bounded. With an
    // interval of 3 and a tick of 100 ms the nominal time is 300 ms; a floor of 500 ms would raise
    // it to 500. The upper bound is there because QTimer takes an int.
    const qint64 nominal = qint64(m_retryInterval) * m_retryTickMs;
    MY_LOG_REPEATS(QtDebugMsg, "retry timer started", QStringLiteral("Start retry timer for %1").arg(nominal));
    m_retryTimer->start(int(qBound<qint64>(m_retryFloorMs, nominal, std::numeric_limits<int>::max())));
}

void MyTreatComPc::startRetryTimer(MyFrameDec frame)
{
    startRetryTimer(frame, defaultRetryData());
}

// Stops the resending only. The frame stays open for matching until closePending is called, which
// is why the paths that settle a reply call both.
void MyTreatComPc::stopRetryTimer()
{
    MY_LOG_REPEATS(QtDebugMsg, "retry timer stopped", QStringLiteral("Stop retry timer"));
    m_retryTimer->stop();
}

// A frame other than the pending one is ignored, so a caller that gives up late cannot cancel a
// newer frame that has taken its place.
void MyTreatComPc::abortRetry(const MyFrameDec& frame)
{
    if (frame != m_retryFrame)
        return;
    m_retryTimer->stop();
    m_retryFrame = MyFrameDec();
    closePending();
}

// From here on receiveAcknowledge turns replies down at its first test. The frame itself stays
// stored in m_retryFrame.
void MyTreatComPc::closePending()
{
    m_pendingOpen = false;
}

// Each tick resends the pending frame until its tries are used up. With a retry count of 2, ticks
// 1 and 2 resend and tick 3 drops it, so the frame has gone out three times with the first send.
// The timer is not restarted here, so it has to be a repeating one.
void MyTreatComPc::cb_retryTimer_timeout()
{
    // Ignores a timeout that is delivered after the timer was stopped. A single-shot timer is
    // already inactive when its slot runs and would be turned away here as well.
    if (!m_retryTimer->isActive())
        return;
    ++m_retryCounter;
    // A copy, because a slot connected to the signals below may send a new frame and so overwrite
    // m_retryFrame while this one is still being reported.
    const MyFrameDec pending = m_retryFrame;
    if (m_retryCounter > m_retryCount) {
        // Timer and pending state are cleared before the signals. Done afterwards, this would stop
        // the timer and close the pending state of a frame that a slot has just sent.
        m_retryTimer->stop();
        closePending();
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytreatcompcsend retryTimerTimeoutCallBack drop frame").noquote()
            << "retryTimerTimeoutCallBack: drop frame";
        emitError(ComTaskNoAnswer, pending);
        if (m_currentSubTask != SubTaskNone)
            queueCloseSubTask(TaskTimeout);
        emit timeoutOccurs(pending);
        return;
    }
    const QByteArray bytes = pending.getFrame(MyFrameDecEnum::FORMAT_STX_HEX_ETX);
    // Named, not dumped: the bytes may hold a password or a guard word.
    MY_LOG_REPEATS(QtDebugMsg, "frame resent",
                   QStringLiteral("retryTimerTimeoutCallBack: retry ")
                       + MyFrameDecEnum::getCommandName(pending.getCommand()));
    // A resend leaves m_pendingAfterItem alone, so a slow answer to an earlier send of the same
    // frame is still accepted.
    int written = m_connectionManager->sendFrame(bytes);
    dataLog(bytes);
    if (written == bytes.size())
        return;
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytreatcompcsend Error sending retry on resend").noquote()
        << "Error sending, retry";
    // One immediate second try, as in sendFrame. Should that fail too, the error is emitted but
    // the timer runs on, and the next tick tries again while tries remain.
    if (linkReady()) {
        written = m_connectionManager->sendFrame(bytes);
        dataLog(bytes);
        if (written != bytes.size()) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytreatcompcsend retry Unable to send number").noquote()
                << QStringLiteral("retry: Unable to send, number of bytes mismatches : %1 != %2")
                       .arg(written)
                       .arg(bytes.size());
            emitError(ComFailure, pending);
        }
    } else {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytreatcompcsend ErrorTaskComFail disconnected on resend").noquote()
            << "ErrorTaskComFail disconnected";
        emitError(ComFailure, pending);
    }
}

// The pending frame carries another frame as its data, and replies are judged against that inner
// one. True means only that the sender fits, and the caller still checks the expected replies. On
// false, the answered flag is what receiveAcknowledge returns.
bool MyTreatComPc::matchThroughGateway(const MyFrameDec& received, bool& answered)
{
    const MyFrameDec inner(m_retryFrame.getConstData(), MyFrameDecEnum::FORMAT_RAW);
    answered = false;
    if (!inner.isValid())
        return false;
    // Answered is set although the match fails: receiveAcknowledge then returns true without
    // stopping the timer or closing the pending frame, which goes on waiting for the module.
    if (inner.getCommand() == MyFrameDecEnum::COMODELOADER && received.getCommand() == MyFrameDecEnum::COACKN) {
        // The gateway's own acknowledge of the loader switch; the module answers later.
        answered = true;
        return false;
    }
    // Only the copied frame's receiver answers it. A frame that asks no
    // acknowledge is answered by its reply alone (a driver's hello), never by
    // an acknowledge, which belongs to another frame.
    return (inner.getAckMode() == MyFrameDecEnum::ACK_REQUESTED || received.getCommand() != MyFrameDecEnum::COACKN)
        && received.getAddrTXAbsolue() == inner.getAddrRXAbsolue();
}

// Decides whether a received frame settles the pending one: first its age, then the addressing,
// last the expected replies. True does not always mean the wanted reply came: a final refusal also
// returns true, with m_replyReceived left false, so callers must look at both.
bool MyTreatComPc::receiveAcknowledge(const MyFrameDec& received)
{
    m_replyReceived = false;
    if (!m_pendingOpen)
        return false;
    // Drops answers received before the pending frame was started. If 12 items had come in by
    // then, item 12 is refused and item 13 is considered. An item number of 0 skips the test.
    if (m_currentItemNumber != 0 && m_currentItemNumber <= m_pendingAfterItem)
        return false;

    const MyFrameDec& pending = m_retryFrame;
    const MyFrameDecEnum::HDR_Command receivedCommand = received.getCommand();
    const MyFrameDecEnum::HDR_TxRxType pcType = getPcComType();

    const bool throughGateway = pending.getCommand() == MyFrameDecEnum::COFRAMECOPY
        && pending.getRXType() == MyFrameDecEnum::TXRX_MODULE
        && pending.getAddressFormat() == MyFrameDecEnum::ADR_ABSOLUTE
        && (pending.getAddrRXAbsolue() >> 24) == treatComPcGatewayModuleType;
    if (throughGateway) {
        bool answered = false;
        if (!matchThroughGateway(received, answered))
            return answered;
        return matchExpectedReplies(received);
    }

    // A reset module reports with CODIDRESET, which is let past the tests on acknowledge mode and
    // receiver. The sender test further down still applies to it.
    const bool moduleReset =
        receivedCommand == MyFrameDecEnum::CODIDRESET && pending.getCommand() == MyFrameDecEnum::CORESETSOFT;
    if (!moduleReset) {
        const bool askedAck = pending.getAckMode() == MyFrameDecEnum::ACK_REQUESTED;
        // This command may be addressed to the general PC type as well as to our own; other
        // replies need our own type.
        if (receivedCommand == MyFrameDecEnum::COPARAMIRCODE) {
            if (!askedAck || (received.getRXType() != pcType && received.getRXType() != MyFrameDecEnum::TXRX_PC))
                return false;
        } else if (pending.getCommand() == MyFrameDecEnum::COREADABSOLADR
                   && pending.getRXType() == MyFrameDecEnum::TXRX_MASTER) {
            // The master's refusal answers it as any refusal does: its
            // question is not sent again until its tries run out.
            if (receivedCommand == MyFrameDecEnum::CONACK && received.getTXType() == MyFrameDecEnum::TXRX_MASTER)
                return matchExpectedReplies(received);
            // The question went to the master but a hello answers it, so the sender test below
            // could refuse it. It is therefore settled here, without consulting the list of
            // expected replies.
            if (receivedCommand != MyFrameDecEnum::COHELLO || received.getRXType() != MyFrameDecEnum::TXRX_PC
                || received.getAddressFormat() != MyFrameDecEnum::ADR_ABSOLUTE)
                return false;
            m_replyReceived = true;
            stopRetryTimer();
            closePending();
            return true;
        } else if (!askedAck || received.getRXType() != pcType) {
            return false;
        }
    }

    // The sender must be the receiver of the pending frame.
    if (received.getTXType() != pending.getRXType() || received.getAddressFormat() != pending.getAddressFormat())
        return false;
    // The type alone does not tell one module from another, so the address is compared too, in the
    // format the question used. Another address format cannot be compared and is refused.
    if (pending.getRXType() == MyFrameDecEnum::TXRX_MODULE) {
        switch (pending.getAddressFormat()) {
        case MyFrameDecEnum::ADR_LOCAL:
            if (received.getAddrTXLocale() != pending.getAddrRXLocale())
                return false;
            break;
        case MyFrameDecEnum::ADR_ABSOLUTE:
            if (received.getAddrTXAbsolue() != pending.getAddrRXAbsolue())
                return false;
            break;
        default:
            return false;
        }
    }
    return matchExpectedReplies(received);
}

// Tries the expected entries in order and stops at the first that fits, so one command may be
// listed several times with different match bytes. A mismatch moves on to the next entry and does
// not end the wait.
bool MyTreatComPc::matchExpectedReplies(const MyFrameDec& received)
{
    const MyFrameDecEnum::HDR_Command command = received.getCommand();
    const QByteArray& data = received.getConstData();
    const QByteArray& request = m_retryFrame.getConstData();
    const QList<expectedData> expected = m_expectedReplies;
    bool accepted = false;
    for (const expectedData& entry : expected) {
        if (entry.command != command)
            continue;
        if (command == MyFrameDecEnum::CODATAMEM) {
            if (data.size() < 5) {
                MY_LOG_REPEATS(QtWarningMsg, "memory answer short",
                               QStringLiteral("CODATAMEM frame too short %1").arg(data.size()));
                continue;
            }
            if (request.size() < 5) {
                MY_LOG_REPEATS(QtWarningMsg, "memory request short",
                               QStringLiteral("CODATAMEM request too short %1").arg(request.size()));
                continue;
            }
            // Bytes 0 to 2 hold the address and bytes 3 and 4 the length, high byte first. A
            // request with 01 00 asks for 256 bytes, so the answer needs at least 261: five of
            // header and 256 of content.
            const int length = (quint8(request.at(3)) << 8) | quint8(request.at(4));
            if (data.size() <= length + 4) {
                MY_LOG_REPEATS(QtWarningMsg, "memory answer total",
                               QStringLiteral("CODATAMEM bad total %1").arg(data.size()));
                continue;
            }
            // A block of another place or size is not the one asked for.
            bool same = true;
            // The loop does not stop at the first difference, so that each wrong address byte gets
            // into the log.
            for (int i = 0; i < 3; ++i) {
                if (data.at(i) != request.at(i)) {
                    MY_LOG_REPEATS(
                        QtWarningMsg, "memory answer address",
                        QStringLiteral("Not expected address : Exp=%1 Rx=%2")
                            .arg(treatComPcHex(quint8(request.at(i)), 2), treatComPcHex(quint8(data.at(i)), 2)));
                    same = false;
                }
            }
            // Needed for the log text alone: bytes 01 20 00 become 0x012000 and are shown as
            // "012000".
            const quint32 address =
                (quint32(quint8(request.at(0))) << 16) | (quint32(quint8(request.at(1))) << 8) | quint8(request.at(2));
            const int receivedLength = (quint8(data.at(3)) << 8) | quint8(data.at(4));
            if (receivedLength != length) {
                MY_LOG_REPEATS(QtWarningMsg, "memory answer length",
                               QStringLiteral("Not expected length @%1 Exp=%2 Rx=%3")
                                   .arg(treatComPcHex(address, 6))
                                   .arg(length)
                                   .arg(receivedLength));
                same = false;
            }
            if (!same)
                continue;
            accepted = true;
        } else if (command == MyFrameDecEnum::CODATA) {
            if (data.isEmpty())
                continue;
            const quint8 first = quint8(data.at(0));
            // A first match byte of 0 stands for any value; the second one has no such wildcard
            // and must be equal.
            if (entry.matchData0 != 0 && entry.matchData0 != first) {
                MY_LOG_REPEATS(QtDebugMsg, "data answer of another kind", QStringLiteral("XJERV Data"));
                continue;
            }
            // A one-byte answer counts as having a second byte of 0, so an entry with matchData1
            // of 0 accepts it.
            const quint8 second = data.size() > 1 ? quint8(data.at(1)) : 0;
            // Card lists, door-station logins and the like stay out of the program log.
            MY_LOG_REPEATS(QtDebugMsg, "data answer",
                           QStringLiteral("CODATA %1 %2 -> %3 != %4")
                               .arg(m_logFile->isSecretReply(command, data)
                                        ? QStringLiteral("(%1 bytes not shown)").arg(data.size())
                                        : QString::fromLatin1(data.toHex()))
                               .arg(first)
                               .arg(second)
                               .arg(entry.matchData1));

            if (second != entry.matchData1)
                continue;
            accepted = true;
        } else if (command == MyFrameDecEnum::COPARAMIRCODE || command == MyFrameDecEnum::COETH
                   || command == MyFrameDecEnum::CODMX) {
            // For these commands matchData1 is compared with the first data byte, unlike CODATA,
            // where it belongs to the second. matchData0 is not used.
            if (data.isEmpty() || quint8(data.at(0)) != entry.matchData1)
                continue;
            accepted = true;
        } else {
            // For the remaining commands the command itself is enough; the data is left to whoever
            // handles the reply.
            accepted = true;
        }
        if (accepted)
            break;
    }
    if (accepted) {
        m_replyReceived = true;
        stopRetryTimer();
        closePending();
        return true;
    }
    // Reached when no expected entry took the refusal. Any other error code ends the wait and
    // returns true, but m_replyReceived stays false, which tells a refusal from the wanted reply.
    if (command == MyFrameDecEnum::CONACK) {
        // A busy or empty refusal is no answer: the frame goes again at the next tick.
        if (data.isEmpty() || quint8(data.at(0)) == MyFrameDecEnum::ERRBUSY)
            return false;
        stopRetryTimer();
        closePending();
        return true;
    }
    // The frame stays pending and the timer runs on, so a later reply can still match.
    return false;
}

// Answers only frames that ask for it, came in send mode 1 and are addressed to our own PC type;
// the rest are passed over silently.
void MyTreatComPc::sendAcknowledge(const MyFrameDec& received)
{
    if (received.getAckMode() != MyFrameDecEnum::ACK_REQUESTED || received.getSendMode() != MyFrameDecEnum::SEND_MODE_1
        || received.getRXType() != getPcComType())
        return;
    MyFrameDec ack;
    // Sender and receiver change places, both types and addresses, so the acknowledge returns to
    // where the frame came from. It asks for no acknowledge itself, or the two sides would go on
    // confirming each other.
    ack.fillFrame(MyFrameDecEnum::SEND_MODE_1, MyFrameDecEnum::ACK_NONE, received.getAddressFormat(),
                  MyFrameDecEnum::PRIORITY_3, received.getRXType(), received.getTXType(), received.getAddrRX(),
                  received.getAddrTX(), MyFrameDecEnum::COACKN, QByteArray());
    sendFrame(ack, defaultNoRetry());
}
