/*
 * Holds one short conversation at a time with an LED driver behind its module: reading the
 * light-on counter, resetting it or reading the driver's version. start() sets the mode,
 * cb_formTaskManager sends the frame that belongs to m_taskIndex, and cb_formTreatFrame checks the
 * reply, moves m_taskIndex on and calls cb_formTaskManager again. The module's hello opens the
 * sequence in each mode, and a reset is followed by a read of the counter. Success and failure
 * both finish in formEndOfTask, which clears the state and emits ended().
 */
#include "core/lightbus/mybvokioexchange.h"

#include "core/com/myframedec.h"
#include "core/com/myowedacknowledges.h"
#include "core/foundation/mylogrepeats.h"
#include "core/infrared/myxfyroframes.h"
#include "core/io/mybvokio.h"
#include "core/modules/bus/myvedalo01module.h"

#include <QTime>
#include <QtDebug>
#include <QtEndian>

namespace MyBvokIoExchangeDetail {

constexpr quint8 CounterSubCommand = 4;
constexpr quint8 ResetSubCommand = 5;
constexpr quint8 DriverType = 81;
// Two leading bytes, four of address and four of counter: 2 + 4 + 4.
constexpr int CounterReplySize = 10;
// Index counted from 0, so a hello needs at least four bytes to carry a version.
constexpr int VersionByte = 3;
constexpr qint32 SecondsPerDay = 86400;

// Looks the text up in the "BvokIoForm" context, so the translations must be filed there. n
// replaces %n and picks the plural form; -1 means there is no number.
QString bvokTr(const char* text, const char* comment = nullptr, int n = -1)
{
    return QCoreApplication::translate("BvokIoForm", text, comment, n);
}

} // namespace MyBvokIoExchangeDetail

MyBvokIoExchange::MyBvokIoExchange(MyTreatComPc* taskManager, MyBvokIo* driver, MyVedalo01Module* module,
                                   QObject* parent)
    : QObject(parent)
    , m_treatComPc(taskManager)
    , m_driver(driver)
    , m_module(module)
    , m_helloAcks(new MyOwedAcknowledges(taskManager, module, this))
{
    // The queued call in start() passes its status under this type name, which Qt can only copy
    // into an event once it is registered.
    qRegisterMetaType<MyTreatComPc::returnOfTaskStatus>("MyTreatComPc::returnOfTaskStatus");
    // Queued: the acknowledge that settled it is still being handed round,
    // and must not reach the reset's step as its own.
    connect(
        m_helloAcks, &MyOwedAcknowledges::settled, this,
        [this] {
            // The queued signal can arrive when the sequence has already ended or another has
            // begun; only a reset still waiting at its hello may go on.
            if (m_taskIndex != TaskModuleHello || m_mode != ModeResetCounter)
                return;
            m_taskIndex = TaskResetCounter;
            cb_formTaskManager(MyTreatComPc::TaskOk);
        },
        Qt::QueuedConnection);
    if (!m_treatComPc)
        return;
    using MyBvokIoExchangeDetail::bvokTr;
    // A step that cannot go on ends the sequence with its reason, for the dialog to tell.
    connect(m_treatComPc, &MyTreatComPc::errorSendFrame, this,
            [this](MyTreatComPc::ComError error, const MyFrameDec& frame) {
                // An error counts only while a sequence runs and only for a frame sent to this
                // module. The version request passes as well, because its outer frame is addressed
                // to the module.
                if (m_taskIndex == TaskIdle || !m_module || frame.getAddrRXAbsolue() != m_module->getAbsoluteAdr())
                    return;
                // A lost connection takes precedence over the frame's own error. failStep sets
                // TaskIdle, so the connectStateChanged handler below does not report the same loss
                // a second time.
                if (!m_treatComPc->isConnected()) {
                    m_treatComPc->noteSessionFailureTold();
                    failStep(MyTreatComPc::TaskAborted, bvokTr("the connection to the master was lost"));
                }
                else if (error == MyTreatComPc::ComTaskNoAnswer)
                    failStep(MyTreatComPc::TaskTimeout, bvokTr("%1 did not answer").arg(m_module->getRefName()));
                else
                    failStep(MyTreatComPc::TaskError, m_treatComPc->getErrorText(error));
            });
    connect(m_treatComPc, &MyTreatComPc::connectStateChanged, this, [this](bool connected) {
        using MyBvokIoExchangeDetail::bvokTr;
        if (!connected && m_taskIndex != TaskIdle) {
            // Told by the sequence's window: the main window does not tell it again.
            m_treatComPc->noteSessionFailureTold();
            failStep(MyTreatComPc::TaskAborted, bvokTr("the connection to the master was lost"));
        }
    });
}

void MyBvokIoExchange::failStep(MyTreatComPc::returnOfTaskStatus status, const QString& why)
{
    formEndOfTask(status, MyBvokIoExchangeDetail::bvokTr("Error: %1").arg(why));
}

MyBvokIoExchange::~MyBvokIoExchange()
{
    // Undoes the two connections made per sequence; ended() is not emitted for a sequence that is
    // still running.
    if (m_treatComPc) {
        disconnect(m_treatComPc, &MyTreatComPc::endofSubTask, this, &MyBvokIoExchange::cb_formTaskManager);
        disconnect(m_treatComPc, &MyTreatComPc::transfertFrame, this, &MyBvokIoExchange::cb_formTreatFrame);
    }
}

// Mode and step are set at once in both cases. With queued the first frame goes out only when the
// event loop runs again, so the caller gets control back before anything is sent.
void MyBvokIoExchange::start(Mode mode, bool queued)
{
    m_mode = mode;
    m_taskIndex = TaskModuleHello;
    if (queued)
        QMetaObject::invokeMethod(this, "cb_formTaskManager", Qt::QueuedConnection,
                                  Q_ARG(MyTreatComPc::returnOfTaskStatus, MyTreatComPc::TaskWip));
    else
        cb_formTaskManager(MyTreatComPc::TaskWip);
}

QString MyBvokIoExchange::lightOnText(qint32 seconds)
{
    using namespace MyBvokIoExchangeDetail;
    // 90061 seconds give 1 day and a remainder of 3661, shown as 01:01:01.
    const qint32 days = seconds / SecondsPerDay;
    const QTime time = QTime(0, 0).addSecs(seconds % SecondsPerDay);
    // translate() has already replaced %n, so arg() fills the lowest marker left, %2, with the
    // time.
    return bvokTr("%n days %2", nullptr, int(days)).arg(time.toString(QStringLiteral("hh:mm:ss")));
}

// Six bytes: module type, sub-command and the driver's address, high byte first, so address
// 0x00012345 ends the data with 00 01 23 45. It uses m_driver and m_module unchecked;
// cb_formTaskManager has tested both before it calls.
QByteArray MyBvokIoExchange::driverRequest(quint8 subCommand) const
{
    QByteArray data;
    data.append(char(m_module->getModuleType())).append(char(subCommand));
    uchar address[4];
    qToBigEndian(quint32(m_driver->getAddress()), address);
    data.append(reinterpret_cast<const char*>(address), 4);
    return data;
}

// Each step addresses m_module, even those meant for the driver, whose address then travels inside
// data.
void MyBvokIoExchange::send(MyFrameDecEnum::HDR_Command command, const QByteArray& data,
                            MyTreatComPc::retryParams retry, MyFrameDecEnum::HDR_AckMode ack)
{
    MyFrameDec frame;
    m_treatComPc->SendCmdToModule(command, m_module, data, retry, frame, ack);
}

// Sends the frame of the current step. It is called both by endofSubTask and directly after a step
// change, so m_taskIndex must hold the new step before the call.
void MyBvokIoExchange::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    using namespace MyBvokIoExchangeDetail;
    if (!m_treatComPc) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mybvokioexchange No commnication port open") << "No commnication port open";
        return;
    }
    if (!m_driver || !m_module)
        return;
    if (status == MyTreatComPc::TaskTimeout) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mybvokioexchange pcActiveTaskManager task time")
            << "pcActiveTaskManager task time out at taskindex: " << m_taskIndex;
        formEndOfTask(MyTreatComPc::TaskTimeout, QString());
        return;
    }
    // TaskOk and TaskWip alone lead to a send. Other results are ignored here; the errorSendFrame
    // handler deals with failed frames.
    if (status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip)
        return;
    const quint8 type = quint8(m_module->getModuleType());
    switch (m_taskIndex) {
    // The two slots listen from here until formEndOfTask, and are connected before the hello goes
    // out so that its reply finds them.
    case TaskModuleHello: {
        // A sequence started while the last one waits keeps one connection.
        connect(m_treatComPc, &MyTreatComPc::endofSubTask, this, &MyBvokIoExchange::cb_formTaskManager,
                Qt::UniqueConnection);
        connect(m_treatComPc, &MyTreatComPc::transfertFrame, this, &MyBvokIoExchange::cb_formTreatFrame,
                Qt::UniqueConnection);
        MyTreatComPc::retryParams retry = MyTreatComPc::defaultRetryData();
        retry.expectedReplies = {{MyFrameDecEnum::COHELLO, 0, 0}};
        send(MyFrameDecEnum::COREADLOCALADR, QByteArray(), retry, MyFrameDecEnum::ACK_REQUESTED);
        // No acknowledge is read before the send returns.
        if (m_mode == ModeResetCounter)
            m_helloAcks->start(retry);
        break;
    }
    case TaskReadCounter: {
        MyTreatComPc::retryParams retry = MyTreatComPc::defaultRetryData();
        // Type and sub-command are the same two values that driverRequest puts at the front of the
        // request.
        retry.expectedReplies = {{MyFrameDecEnum::CODATA, type, CounterSubCommand}};
        send(MyFrameDecEnum::COASKDATA, driverRequest(CounterSubCommand), retry, MyFrameDecEnum::ACK_REQUESTED);
        break;
    }
    case TaskResetCounter: {
        MyTreatComPc::retryParams retry = MyTreatComPc::defaultRetryData();
        // The acknowledge itself is the answer to a reset. A late one still owed to the hello
        // would look just the same, which is why m_helloAcks holds this step back until the
        // hello's are settled.
        retry.expectedReplies = {{MyFrameDecEnum::COACKN, 0, 0}};
        send(MyFrameDecEnum::COASKDATA, driverRequest(ResetSubCommand), retry, MyFrameDecEnum::ACK_REQUESTED);
        break;
    }
    case TaskDriverHello: {
        // The hello request for the driver is built as a complete raw frame and sent as the data
        // of a COFRAMECOPY to the module. Neither frame asks for an acknowledge, so the driver's
        // COHELLO is the reply waited for.
        MyFrameDec inner;
        inner.fillFrame(MyFrameDecEnum::SEND_MODE_1, MyFrameDecEnum::ACK_NONE, MyFrameDecEnum::ADR_ABSOLUTE,
                        MyFrameDecEnum::PRIORITY_1, MyFrameDecEnum::TXRX_PC, MyFrameDecEnum::TXRX_MODULE, 0,
                        m_driver->getAddress(), MyFrameDecEnum::COREADABSOLADR, QByteArray());
        MyTreatComPc::retryParams retry = MyTreatComPc::retry4_2Sec_Data();
        retry.expectedReplies = {{MyFrameDecEnum::COHELLO, DriverType, 0}};
        send(MyFrameDecEnum::COFRAMECOPY, inner.getFrame(MyFrameDecEnum::FORMAT_RAW), retry,
             MyFrameDecEnum::ACK_NONE);
        break;
    }
    // Reached once the last reply has set TaskIdle; this is where a sequence reports TaskOk.
    case TaskIdle:
        formEndOfTask(MyTreatComPc::TaskOk, QString());
        break;
    default:
        break;
    }
}

void MyBvokIoExchange::cb_formTreatFrame(MyFrameDec frame)
{
    using namespace MyBvokIoExchangeDetail;
    const QByteArray& data = frame.getConstData();
    // Tested ahead of the step, so a refusal by the module ends whichever step is running. The
    // first data byte is shown as the reason, or 0 when the frame carries none.
    if (frame.getCommand() == MyFrameDecEnum::CONACK) {
        // A refusal of the module ends the step; one from elsewhere is none of this sequence's.
        if (m_taskIndex != TaskIdle && MyXfyroFrames::isFromModule(frame, m_module))
            failStep(MyTreatComPc::TaskError, bvokTr("%1 refused the request (CONACK %2)")
                                                  .arg(m_module->getRefName())
                                                  .arg(data.isEmpty() ? 0 : quint8(data.at(0))));
        else
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mybvokioexchange NACK received, drop this frame")
                << "NACK received, drop this frame";
        return;
    }
    // Only the driver's own hello comes from elsewhere than the LED-driver module.
    if (m_taskIndex != TaskDriverHello && !MyXfyroFrames::isFromModule(frame, m_module))
        return;
    switch (m_taskIndex) {
    case TaskModuleHello:
        if (frame.getCommand() != MyFrameDecEnum::COHELLO)
            return;
        // Tested before the mode, so no sequence goes beyond the hello of a module that is in its
        // loader.
        if (data.endsWith("LDR")) {
            formEndOfTask(MyTreatComPc::TaskError,
                          bvokTr("Error: %1 is in loader mode", "%1 will be replaced by 'XVEDALO'")
                              .arg(QStringLiteral("XVEDALO")));
            return;
        }
        // The reset waits for what the hello still owes (settled() sends it).
        if (m_mode == ModeResetCounter) {
            // m_taskIndex stays at TaskModuleHello, because the settled() handler tests for it
            // before it moves to TaskResetCounter.
            m_helloAcks->answered();
            return;
        }
        // A mode that is neither of the two reads sets TaskIdle, and the call below then ends the
        // sequence with success.
        m_taskIndex = m_mode == ModeReadCounter   ? TaskReadCounter
                      : m_mode == ModeReadVersion ? TaskDriverHello
                                                  : TaskIdle;
        cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    case TaskReadCounter: {
        if (frame.getCommand() != MyFrameDecEnum::CODATA)
            return;
        // Address and counter follow two bytes; a shorter reply ends the read.
        if (data.size() < CounterReplySize) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybvokioexchange Counter reply too short")
                << "Counter reply too short" << data.size();
            formEndOfTask(MyTreatComPc::TaskError, QString());
            return;
        }
        // Bytes 2 to 5 hold the address and 6 to 9 the counter, high byte first; 00 01 5F CD in
        // the latter is 90061 seconds.
        const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
        const qint32 address = qFromBigEndian<qint32>(bytes + 2);
        const qint32 seconds = qFromBigEndian<qint32>(bytes + 6);
        // The reply repeats the driver's address. Without this test the counter of another driver
        // would be shown as this one's.
        if (quint32(address) != m_driver->getAddress()) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mybvokioexchange Error wrong xbvok address")
                << "Error wrong xbvok address";
            formEndOfTask(MyTreatComPc::TaskError, bvokTr("Error: reply received from the wrong device"));
            return;
        }
        // Emitted while the sequence is still open, so listeners have the value before ended()
        // arrives.
        emit lightOnRead(seconds);
        m_taskIndex = TaskIdle;
        cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    }
    case TaskResetCounter:
        if (frame.getCommand() != MyFrameDecEnum::COACKN)
            return;
        // A reset does not end here: the counter is read again, so lightOnRead reports what the
        // module holds after it.
        m_taskIndex = TaskReadCounter;
        cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    case TaskDriverHello:
        if (frame.getCommand() != MyFrameDecEnum::COHELLO)
            return;
        // Frames from any sender get this far in this step, so the driver's address has to be
        // compared here.
        if (frame.getAddrTXAbsolue() != m_driver->getAddress()) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybvokioexchange Error Hello received from wrong")
                << "Error Hello received from wrong device";
            formEndOfTask(MyTreatComPc::TaskError, bvokTr("Error: reply received from the wrong device"));
            return;
        }
        // A driver in its loader ends the sequence with an error, yet version 0 is stored and
        // announced, replacing the one known before.
        if (data.endsWith("LDR")) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybvokioexchange Error device is in loader")
                << "Error device is in loader";
            formEndOfTask(MyTreatComPc::TaskError, bvokTr("Error: the device is in loader mode"));
            m_driver->setVersion(QVersionNumber(0));
            emit driverVersionRead(m_driver->getVersion());
            return;
        }
        if (data.size() <= VersionByte) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybvokioexchange Driver hello too short for a")
                << "Driver hello too short for a version" << data.size();
            formEndOfTask(MyTreatComPc::TaskError, QString());
            return;
        }
        // One byte is the whole version: 12 gives version 12 with no minor part. The quint8 cast
        // keeps values above 127 from turning negative.
        m_driver->setVersion(QVersionNumber(int(quint8(data.at(VersionByte)))));
        emit driverVersionRead(m_driver->getVersion());
        m_taskIndex = TaskIdle;
        cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    case TaskIdle:
        cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    default:
        break;
    }
}

// Closes the sequence for every outcome. The disconnects come first, so later frames and sub-task
// results no longer reach the steps.
void MyBvokIoExchange::formEndOfTask(MyTreatComPc::returnOfTaskStatus status, QString text)
{
    if (m_treatComPc) {
        disconnect(m_treatComPc, &MyTreatComPc::endofSubTask, this, &MyBvokIoExchange::cb_formTaskManager);
        disconnect(m_treatComPc, &MyTreatComPc::transfertFrame, this, &MyBvokIoExchange::cb_formTreatFrame);
    }
    m_helloAcks->stop();
    m_mode = ModeNone;
    m_taskIndex = TaskIdle;
    // Must stay last: a slot that calls start() from here sets a new mode and step, which the
    // resets above would otherwise wipe.
    emit ended(status, text);
}
