/*
 * Runs the dialog's request sequences against the module and closes the dialog once the device
 * check is settled. A step sends one request and arms a watch; its reply is decoded into the
 * status panels, the step advances and the next run is queued through the event loop. Refusals,
 * send errors, silence and a lost session lead to cb_formEndOfTask, which names a failed write,
 * returns to idle and starts the next pending task. The OK handler fills the working record, may
 * read the device's settings first, and ends in cb_closeDialog. Only one sequence is current at a
 * time, so the shared m_currentStep tells what a reply belongs to.
 */
#include "app/master/xupok01form.h"

#include "ui_xupok01form.h"

#include "app/master/mymasteraccounts.h"
#include "core/com/myframedecenum.h"
#include "core/foundation/mylogrepeats.h"
#include "core/master/mymasterethplan.h"
#include "core/modules/ip/myupok02module.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "core/status/mycloudstatus.h"
#include "gui/status/mycloudstatuswidget2.h"
#include "gui/status/myipstatuswidget.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaEnum>
#include <QStandardItemModel>
#include <QtDebug>

namespace Xupok01FormTaskDetail {

using Cmd = MyFrameDecEnum;
using Codec = MyMasterConfigCodec;

// Green tick for true, red cross for false.
QPixmap xupokStateIcon(bool yes)
{
    return QPixmap(yes ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed"));
}

// Steps 5 to 8 ask the address kinds in their bit order.
Codec::IpKind xupokIpKind(int step)
{
    // Step 5 gives 1, step 6 gives 2, step 7 gives 4 and step 8 gives 8. Another step has no
    // meaning here, so the four steps must stay together and in this order.
    return Codec::IpKind(1 << (step - xupok01form::SubTaskGetIpv4));
}

// Whatever is not a gateway step counts as DNS, so call it with one of the two address steps
// alone.
Codec::AddressWhich xupokWhich(int step)
{
    return step == xupok01form::SubTaskGetGateway || step == xupok01form::SubTaskSetGateway ? Codec::WhichGateway
                                                                                              : Codec::WhichDns;
}

QString xupokBr()
{
    return QStringLiteral("<br>");
}

// The steps that change the master, with what the user is told did not reach it.
QString xupokWriteName(int step)
{
    // An empty name marks a step that writes nothing. Callers use that to tell a refused read,
    // which is skipped, from a refused write, which ends the sequence.
    switch (step) {
    case xupok01form::SubTaskSetIp:
    case xupok01form::SubTaskSetGateway:
    case xupok01form::SubTaskSetDns:
    case xupok01form::SubTaskSetDhcp:
    case xupok01form::SubTaskApplyIp:
        // A free function has no tr of its own, so the context of the dialog is given by hand to
        // share its translations.
        return QCoreApplication::translate("xupok01form", "The network settings");
    case xupok01form::SubTaskSetAccount:
        return QCoreApplication::translate("xupok01form", "The account");
    case xupok01form::SubTaskRemoveAccount:
        return QCoreApplication::translate("xupok01form", "The account removal");
    default:
        return QString();
    }
}

} // namespace Xupok01FormTaskDetail

using namespace Xupok01FormTaskDetail;

// ---- Queue

void xupok01form::addTaskToPerform(const EnumTaskEthForm& task)
{
    // A task already waiting is not added again, so timer ticks and repeated clicks cannot pile up
    // the same sequence.
    if (!m_pendingTasks.contains(task))
        m_pendingTasks.append(task);
}

// Picks the successor by the module's system version and sends nothing. After the IPv4 address,
// step 5, a module from 16.1 on goes to 6, one from 8.0 up to 16.1 goes to 9 (gateway), and an
// older one goes to 11 (DHCP).
int xupok01form::getNextTask(int step) const
{
    const QVersionNumber os = m_module ? m_module->getOsVersion() : QVersionNumber();
    const bool from8 = !MyMasterEthPlan::below(os, QVersionNumber(8, 0));
    const bool from161 = !MyMasterEthPlan::below(os, QVersionNumber(16, 1));
    switch (step) {
    case SubTaskGetIpv4:
    case SubTaskGetIpv4ll:
    case SubTaskGetIpv6:
        return from161 ? step + 1 : from8 ? int(SubTaskGetGateway) : int(SubTaskGetDhcp);
    // Before 8.0 neither gateway nor DNS is asked for.
    case SubTaskGetIpv6ll:
    case SubTaskGetGateway:
        return from8 ? step + 1 : int(SubTaskGetDhcp);
    // The last read step and the end markers lead to idle. They are listed before the default
    // because adding one would run into the next sequence: 27 would become 28, the start of an
    // account write.
    case SubTaskGetCloudInfo:
    case SubTaskEndApplyIp:
    case SubTaskEndSetAccount:
    case SubTaskEndRemoveAccount:
    case SubTaskEndGetDeviceEthCfg:
    case SubTaskEndDeviceEthCfg:
    case SubTaskSendErrorHandled:
        return SubTaskIdle;
    default:
        // Covers the inside of the read sequence and of the later ones. Values outside both ranges
        // fall to idle.
        if ((step >= SubTaskStartRead && step < SubTaskGetCloudInfo)
            || (step >= SubTaskStartApplyIp && step < SubTaskEndDeviceEthCfg))
            return step + 1;
        return SubTaskIdle;
    }
}

void xupok01form::queueTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    // Queued rather than called, so the handler of the current reply returns before the next
    // request is sent, and a long sequence does not nest its calls.
    QMetaObject::invokeMethod(this, "cb_formTaskManager", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, status));
}

void xupok01form::queueEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    // Set when the end is queued, not when it runs, so that nothing starts a new task in between.
    m_endQueued = true;
    QMetaObject::invokeMethod(this, "cb_formEndOfTask", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, status));
}

void xupok01form::queueCheckPending()
{
    QMetaObject::invokeMethod(this, &xupok01form::cb_checkPendingTask, Qt::QueuedConnection);
}

// Starts the oldest waiting task if the dialog is free. If it is not, the task stays in the list
// and cb_formEndOfTask asks again.
void xupok01form::cb_checkPendingTask()
{
    // A chain whose end is still queued is not over: its end would cut the next one.
    if (m_currentStep != SubTaskIdle || m_endQueued || m_pendingTasks.isEmpty())
        return;
    m_currentStep = m_pendingTasks.takeFirst();
    queueTaskManager(MyTreatComPc::TaskWip);
}

// Replies are heard only during a sequence, so frames for other parts of the program do not reach
// this dialog while it is idle.
void xupok01form::connectReplies()
{
    if (m_repliesConnected)
        return;
    connect(m_treatComPc, &MyTreatComPc::newFrameReceived, this, &xupok01form::cb_formTreatFrame);
    connect(m_treatComPc, &MyTreatComPc::errorSendFrame, this, &xupok01form::cb_formErrorSendFrame);
    m_repliesConnected = true;
}

void xupok01form::disconnectReplies()
{
    if (!m_repliesConnected)
        return;
    disconnect(m_treatComPc, &MyTreatComPc::newFrameReceived, this, &xupok01form::cb_formTreatFrame);
    disconnect(m_treatComPc, &MyTreatComPc::errorSendFrame, this, &xupok01form::cb_formErrorSendFrame);
    m_repliesConnected = false;
}

// The step may become idle here, after the cloud step for instance. The queued run then finds
// nothing to send and queues the regular end.
void xupok01form::advance()
{
    m_currentStep = getNextTask(m_currentStep);
    queueTaskManager(MyTreatComPc::TaskWip);
}

// Takes over the new box; null just closes the old one. The held pointer changes only after the
// old box was told to finish.
void xupok01form::replaceMessageBox(QMessageBox* box)
{
    if (m_messageBox) {
        // Its modal run may still be on the stack: end it, delete it later.
        m_messageBox->done(0);
        m_messageBox->deleteLater();
    }
    m_messageBox = box;
}

// Common way out for the steps that talk to the module. The expected reply is handed over with the
// request, so that the communication layer can match the answer and repeat the request while it is
// missing.
MyTreatComPc::ComError xupok01form::sendExchange(const MyMasterConfigCodec::Request& request, int ticks,
                                                 quint8 retries)
{
    MyTreatComPc::retryParams params = MyTreatComPc::defaultRetryData();
    params.retryInterval = ticks;
    params.retryCount = retries;
    params.expectedReplies = {{request.reply, request.replyFirst, request.replySecond}};
    MyFrameDec frame;
    const char* name = QMetaEnum::fromType<EnumTaskEthForm>().valueToKey(m_currentStep);
    // The watch is armed before sending, so that an error reported during the send can still
    // disarm it. Its limit follows from interval, retries and tick length, and a step without a
    // name in the enum is logged by its number.
    m_stepWatch.arm(m_currentStep, name ? QString::fromLatin1(name) : QString::number(m_currentStep),
                    MyMasterStepWatch::limitMs(ticks, retries, m_treatComPc->getRetryTickMs()));
    return m_treatComPc->SendCmdToModule(request.command, m_module, request.data, params, frame, Cmd::ACK_REQUESTED);
}

// ---- Running a step

void xupok01form::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    // Checked before each step, as the session can go away between two of them. A virtual module
    // has no device to ask, so its sequence is aborted without a noted reason.
    if (!isConnected() || m_module->isVirtualModule()) {
        if (!isConnected())
            noteFailure(tr("the connection to the master was lost"));
        queueEndOfTask(MyTreatComPc::TaskAborted);
        return;
    }
    if (taskStatus == MyTreatComPc::TaskTimeout) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "xupok01formtask Communication error No reply from Module")
            << "Communication error. No reply from Module.";
        queueEndOfTask(MyTreatComPc::TaskTimeout);
        return;
    }
    // TaskOk and TaskWip both mean carry on with the current step. Any other status becomes the
    // result of the sequence.
    if (taskStatus != MyTreatComPc::TaskOk && taskStatus != MyTreatComPc::TaskWip) {
        queueEndOfTask(taskStatus);
        return;
    }
    runCurrentStep();
}

// Sends the request of m_currentStep or, for a step that does not apply to this module, moves on.
// The version is read anew on each call, so a version answered at step 2 already counts for the
// steps behind it.
void xupok01form::runCurrentStep()
{
    const int type = m_module->getModuleType();
    const QVersionNumber version = m_module->getVersion();
    const auto atLeast = [&version](const QVersionNumber& limit) {
        return QVersionNumber::compare(version, limit) >= 0;
    };
    switch (m_currentStep) {
    // Only a reading resets the account counters. The other start steps share the rest of the
    // branch.
    case SubTaskStartRead:
        m_accountCount = 0;
        m_accountIndex = 0;
        Q_FALLTHROUGH();
    case SubTaskStartApplyIp:
    case SubTaskStartSetAccount:
    case SubTaskStartRemoveAccount:
        connectReplies();
        // A start step has nothing to send: 21 becomes 22, and the address is sent in the same
        // call.
        m_currentStep += 1;
        runCurrentStep();
        return;
    // These steps wait for no reply. Idle is among them because the read sequence has no end
    // marker and runs out into 0.
    case SubTaskIdle:
    case SubTaskSendErrorHandled:
    case SubTaskEndApplyIp:
    case SubTaskEndSetAccount:
    case SubTaskEndRemoveAccount:
    case SubTaskEndGetDeviceEthCfg:
    case SubTaskEndDeviceEthCfg:
        queueEndOfTask(MyTreatComPc::TaskOk);
        return;
    default:
        break;
    }

    // A skipped step still goes through the queue, just as if its reply had come.
    const auto skip = [this]() {
        advance();
    };
    MyTreatComPc::ComError error = MyTreatComPc::ComSuccess;
    switch (m_currentStep) {
    case SubTaskGetVersion:
        error = sendExchange(Codec::getVersion(), 20, 3);
        break;
    case SubTaskGetMac:
        error = sendExchange(Codec::getMac(), 20, 3);
        break;
    case SubTaskGetLanState:
        error = sendExchange(Codec::getLanState(), 20, 3);
        break;
    case SubTaskGetIpv4:
    case SubTaskGetIpv4ll:
    case SubTaskGetIpv6:
    case SubTaskGetIpv6ll:
        error = sendExchange(Codec::getIp(xupokIpKind(m_currentStep)), 20, 3);
        break;
    case SubTaskGetGateway:
    case SubTaskGetDns:
        error = sendExchange(Codec::getAddr(xupokWhich(m_currentStep)), 20, 3);
        break;
    case SubTaskGetDhcp:
        error = sendExchange(Codec::getDhcp(), 20, 3);
        break;
    case SubTaskGetServicesState:
        error = sendExchange(Codec::getServices(), 20, 3);
        break;
    case SubTaskGetAccounts:
        // After a start both counters are 0, so a list that already has entries skips this step:
        // the periodic reading does not fetch the accounts again until clearAccounts empties the
        // list. While paging, with count 3 and index 1, the test fails and the next page is asked
        // for.
        if (!atLeast(QVersionNumber(5, 0, 0)) || (!m_accountsRead.isEmpty() && m_accountIndex >= m_accountCount))
            return skip();
        error = sendExchange(Codec::getAccount(m_accountCount, m_accountIndex), 20, 3);
        break;
    case SubTaskGetUpnpWanIp:
        error = sendExchange(Codec::getUpnpWan(), 20, 3);
        break;
    case SubTaskGetUpnpIgd:
        error = sendExchange(Codec::getUpnpIgd(), 20, 3);
        break;
    case SubTaskGetPlainWirePort:
        // The port is asked for from version 4.4.0 on, the session counts below from 5.0.0 on.
        if (!atLeast(QVersionNumber(4, 4, 0)))
            return skip();
        error = sendExchange(Codec::getPort(Codec::PortPlainWire), 40, 3);
        break;
    case SubTaskGetUdpSessionsCount:
    case SubTaskGetSessionsCount:
        if (!atLeast(QVersionNumber(5, 0, 0)))
            return skip();
        // Both count steps use the same request and differ in the protocol alone.
        error = sendExchange(Codec::sessionsCount(quint8(type), m_currentStep == SubTaskGetUdpSessionsCount
                                                                    ? Codec::ProtocolUdp
                                                                    : Codec::ProtocolTcp),
                             40, 2);
        break;
    case SubTaskGetCloudInfo:
        // The same limit decides in syncUiWithOsVersion whether the cloud panel is visible.
        if (MyMasterEthPlan::below(version, QVersionNumber(15, 1)))
            return skip();
        error = sendExchange(Codec::cloudInfo(quint8(type)), 40, 2);
        break;
    // The write steps take the form's content at the moment of sending, so an edit made while the
    // sequence runs goes into the steps still to come.
    case SubTaskSetIp:
        error = sendExchange(
            Codec::setIp(ui->lineEditIP->text(), ui->lineEditNetmask->text(), ui->cbUseDHCP->isChecked()), 40, 3);
        break;
    case SubTaskSetGateway:
        error = sendExchange(
            Codec::setAddr(Codec::WhichGateway, ui->lineEditGateway->text(), ui->cbManualGw->isChecked()), 40, 3);
        break;
    case SubTaskSetDns:
        error = sendExchange(Codec::setAddr(Codec::WhichDns, ui->lineEditDns->text(), ui->cbManualDns->isChecked()),
                             40, 3);
        break;
    // This step and the apply after it wait 100 ticks per try instead of 40.
    case SubTaskSetDhcp:
        error = sendExchange(Codec::setDhcp(ui->cbUseDHCP->isChecked()), 100, 3);
        break;
    case SubTaskApplyIp:
        error = sendExchange(Codec::applyIp(), 100, 3);
        break;
    case SubTaskSetAccount:
    case SubTaskRemoveAccount:
        error = sendExchange(m_currentStep == SubTaskSetAccount ? Codec::setAccount(m_account)
                                                                : Codec::removeAccount(m_account),
                             100, 2);
        // The frame holds the password now; the dialog needs it no more.
        MyMasterAccounts::wipe(m_account);
        break;
    case SubTaskGetDeviceEthCfg:
        // This sequence has no start step that would have connected the reply slots.
        connectReplies();
        error = sendExchange(Codec::getEthCfg(), 20, 3);
        // The box has no button, so it opens only when the request went out and an answer or an
        // error will follow to close it.
        if (error == MyTreatComPc::ComSuccess && !m_messageBox) {
            QMessageBox* box = MyMessageBoxQuestion::createBox(
                {MyUserQuestion::IconInformation, tr("Check device configuration"),
                 tr("Checking device network configuration.%1Please wait...").arg(xupokBr()), true, QString(),
                 QString(), MyUserQuestion::NoButton, MyUserQuestion::NoButton});
            // Passing the window flags along keeps the box a window of its own. setParent without
            // them would turn it into a plain child inside the dialog.
            box->setParent(this, box->windowFlags());
            box->setObjectName(QStringLiteral("xupokCheckDeviceBox"));
            replaceMessageBox(box);
            // open returns at once, so the event loop can go on and deliver the reply.
            box->open();
        }
        break;
    case SubTaskSetDeviceEthCfg:
        // Runs as a sequence of its own after the user's answer, when the end of the reading has
        // already disconnected the replies.
        connectReplies();
        // A refused send ends the chain through the error report, with this step kept.
        sendExchange(Codec::setEthCfg(m_xupokParam.getEthCfg()), 20, 3);
        return;
    default:
        // A step without a request ends the sequence. With the step set to idle, no write is named
        // in a message.
        m_currentStep = SubTaskIdle;
        queueEndOfTask(MyTreatComPc::TaskError);
        return;
    }
    if (error != MyTreatComPc::ComSuccess) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "xupok01formtask m_treatComPc getErrorText error").noquote()
            << m_treatComPc->getErrorText(error);
        // The request did not go out and no reply will come, so the failure itself is queued to
        // end the sequence.
        queueTaskManager(MyTreatComPc::TaskError);
    }
}

// Tells that the device could not be checked or set, then closes the dialog. On Ok the dialog's
// own settings stand in for the device's, so they are compared with themselves, and a confirmed OK
// still writes them into the module.
void xupok01form::showUnreachable()
{
    replaceMessageBox(nullptr);
    // Nothing was set on the device: no summary claims it was.
    m_applyRequested = false;
    const auto answer = MyMessageBoxQuestion::askCurrent(
        MyUserQuestion::IconInformation, tr("Check device configuration"),
        tr("Unable to reach module.%1New network parameters will not be set.").arg(xupokBr()), MyUserQuestion::Ok,
        true);
    if (answer == MyUserQuestion::Ok)
        cb_closeDialog(m_xupokParam.getEthCfg());
}

void xupok01form::cb_stepWatch_expired(int step, const QString& stepName)
{
    // The watch may fire for a step that has moved on meanwhile, or while the end is already
    // queued. Both are ignored.
    if (step != m_currentStep || m_endQueued)
        return;
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "xupok01formtask No usable reply to step 1").noquote()
        << QStringLiteral("No usable reply to step %1 (%2): the sequence ends").arg(stepName).arg(step);
    noteFailure(tr("the master gave no usable answer"));
    queueEndOfTask(MyTreatComPc::TaskTimeout);
}

// The first reason wins, since later reports in the same sequence tend to be consequences of it.
// The write is recorded now because m_currentStep can change before the end runs:
// cb_formErrorSendFrame sets it to 20.
void xupok01form::noteFailure(const QString& reason)
{
    if (!m_failReason.isEmpty())
        return;
    m_failReason = reason;
    m_failedWrite = xupokWriteName(m_currentStep);
}

void xupok01form::cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& sentFrame)
{
    Q_UNUSED(sentFrame)
    m_stepWatch.disarm();
    // A lost session is tested first, as it explains the failure better than the error code that
    // followed from it.
    noteFailure(!m_treatComPc->isConnected()             ? tr("the connection to the master was lost")
                : error == MyTreatComPc::ComTaskNoAnswer ? tr("the master did not answer")
                                                         : m_treatComPc->getErrorText(error));
    // The apply is part of the device check: its failure is told the same way.
    if (m_currentStep == SubTaskGetDeviceEthCfg || m_currentStep == SubTaskSetDeviceEthCfg)
        showUnreachable();
    cb_formTaskManager(error == MyTreatComPc::ComTaskNoAnswer ? MyTreatComPc::TaskTimeout : MyTreatComPc::TaskError);
    // The step changes last. The lines above need the failed one, and with 20 in place the queued
    // end no longer falls in the range 34 to 37 and does not tell of an unreachable device a
    // second time.
    m_currentStep = SubTaskSendErrorHandled;
}

// Common end of the sequences, good or bad. It cleans up, tells the user about a failed write,
// returns to idle and lets the next pending task start. Failed reads stay silent, apart from the
// device check.
void xupok01form::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value)
{
    // Cleared first, since the messages below run their own event loop and the calls made from
    // there need to see that no end is outstanding.
    m_endQueued = false;
    m_stepWatch.disarm();
    disconnectReplies();
    // An account write that ended unsent keeps no password either.
    if (!m_pendingTasks.contains(SubTaskStartSetAccount) && !m_pendingTasks.contains(SubTaskStartRemoveAccount))
        MyMasterAccounts::wipe(m_account);
    updateApplyIpEnable();
    // Reached by a refusal, an unreadable answer or an expired watch, which keep the device step
    // current. A reported send error has shown its message already and changed the step.
    if (m_currentStep >= SubTaskGetDeviceEthCfg && m_currentStep <= SubTaskEndDeviceEthCfg
        && value != MyTreatComPc::TaskOk && value != MyTreatComPc::TaskWip)
        showUnreachable();
    const bool failed = value != MyTreatComPc::TaskOk && value != MyTreatComPc::TaskWip;
    // For ends that noted nothing, such as a virtual module, the write is named from the step
    // still current.
    if (failed && m_failedWrite.isEmpty())
        m_failedWrite = xupokWriteName(m_currentStep);
    if (failed && !m_failedWrite.isEmpty())
        MyMessageBoxQuestion::askCurrent(
            MyUserQuestion::IconCritical, tr("Master"),
            tr("%1 did not reach %2: %3.")
                .arg(m_failedWrite, m_module->getModuleNameWithAdr(false, false),
                     m_failReason.isEmpty() ? tr("the sequence ended (%1)").arg(int(value)) : m_failReason),
            MyUserQuestion::Ok);
    // Both texts belong to this sequence and must not colour the message of the next one.
    m_failReason.clear();
    m_failedWrite.clear();
    // Idle has to be set before the pending list is looked at, because cb_checkPendingTask starts
    // nothing otherwise.
    m_currentStep = SubTaskIdle;
    if (!m_pendingTasks.isEmpty())
        queueCheckPending();
}

void xupok01form::cb_refreshStatusTimer_timeout()
{
    // The status line is refreshed even while a sequence runs, so that the shown age keeps
    // counting.
    if (m_module)
        cb_module_newUpdateStatus(MyMasterIpFields::textUpToZero(m_module->getUpdateStatus()));
    // A tick during a sequence is dropped rather than stored. The next one comes after another
    // interval.
    if (m_currentStep != SubTaskIdle) {
        MY_LOG_REPEATS_STREAM(QtInfoMsg, "xupok01formtask Not idle task ignore timer")
            << "Not idle task, ignore timer" << m_currentStep;
        return;
    }
    addTaskToPerform(SubTaskStartRead);
    queueCheckPending();
}

void xupok01form::cb_askDeviceNetworkCfg()
{
    // The check lines up behind what is already pending, so a reading in progress finishes first.
    addTaskToPerform(SubTaskGetDeviceEthCfg);
    queueCheckPending();
}

// ---- Replies

void xupok01form::cb_formTreatFrame(MyFrameDec myFrame)
{
    // Every reply taken or skipped moves the step on; one that leaves it
    // current keeps the watch running.
    const int step = m_currentStep;
    decodeReply(myFrame);
    // A middle page of the account list leaves the step as it is. Its watch is armed anew when the
    // next page is requested.
    if (m_currentStep != step)
        m_stepWatch.disarm();
}

// Interprets a frame by the step that is current, since the reply itself does not decide where it
// belongs. Branches that break go on to the next step at the bottom; those that return have
// settled the next move themselves or leave the step waiting.
void xupok01form::decodeReply(const MyFrameDec& frame)
{
    const QByteArray data = frame.getConstData();
    const Cmd::HDR_Command command = frame.getCommand();
    const int step = m_currentStep;
    const bool coeth = command == Cmd::COETH;
    const bool codata = command == Cmd::CODATA;
    // A refusal means different things by step. A refused read only loses its value, so the UPnP
    // address at 14 goes on to 15. A refused address write at 22 ends the sequence, and steps 23
    // to 26 are not sent.
    if (command == Cmd::CONACK && step != SubTaskIdle && step != SubTaskSendErrorHandled && step != SubTaskEndApplyIp
        && step != SubTaskEndSetAccount && step != SubTaskEndRemoveAccount) {
        // A refused device check or apply ends like an unreachable device: the
        // waiting box has no button of its own and the settings were not set.
        if (step == SubTaskGetDeviceEthCfg || step == SubTaskSetDeviceEthCfg) {
            // The step is left at 34 or 36, which is how cb_formEndOfTask knows to show the
            // unreachable message.
            queueEndOfTask(MyTreatComPc::TaskError);
        } else if (!xupokWriteName(step).isEmpty()) {
            // A refused write is no write: the sequence ends, and the dialog says so.
            noteFailure(tr("the master refused it (CONACK %1)").arg(data.isEmpty() ? 0 : quint8(data.at(0))));
            queueEndOfTask(MyTreatComPc::TaskError);
        } else {
            advance();
        }
        return;
    }
    // The task manager hands over only the reply it expected and then waits no
    // more: a reply not taken skips its step, else the queue would stall.
    switch (step) {
    case SubTaskIdle:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "xupok01formtask Frame RX in idle state")
            << "Frame RX in idle state" << Cmd::getCommandName(command);
        return;
    // None of these steps waits for a reply, so a frame arriving now closes the sequence without
    // an error.
    case SubTaskStartRead:
    case SubTaskSendErrorHandled:
    case SubTaskStartApplyIp:
    case SubTaskEndApplyIp:
    case SubTaskStartSetAccount:
    case SubTaskEndSetAccount:
    case SubTaskStartRemoveAccount:
    case SubTaskEndRemoveAccount:
    case SubTaskEndGetDeviceEthCfg:
    case SubTaskEndDeviceEthCfg:
        m_currentStep = SubTaskIdle;
        queueEndOfTask(MyTreatComPc::TaskOk);
        return;
    case SubTaskGetVersion: {
        const Codec::Outcome outcome = Codec::takeVersion(frame, m_module);
        if (outcome == Codec::Ignored)
            break;
        // The project counts as changed only when the answer was taken over, not on each reading
        // that confirms the known version.
        if (outcome == Codec::Taken)
            m_obx->setModified(true);
        // The version limits of the page may have shifted with the answer.
        syncUiWithOsVersion();
        break;
    }
    case SubTaskGetMac: {
        QByteArray mac;
        // An unreadable answer leaves the address shown before.
        if (Codec::readMac(frame, mac))
            m_ipStatus->setMacAddress(mac);
        break;
    }
    case SubTaskGetLanState: {
        bool up = false;
        if (Codec::readLanState(frame, up))
            m_ipStatus->setLanState(up);
        break;
    }
    case SubTaskGetIpv4:
    case SubTaskGetIpv4ll:
    case SubTaskGetIpv6:
    case SubTaskGetIpv6ll:
        // Kind and panel field both come from the step, so a frame is read and shown as what was
        // asked for.
        MyMasterIpFields::showAddress(m_module, m_ipStatus, xupokIpKind(step),
                                      Codec::readAddress(frame, xupokIpKind(step)));
        break;
    case SubTaskGetGateway:
    case SubTaskGetDns:
        // A reply without its address shows nothing.
        MyMasterIpFields::showGateway(m_module, m_ipStatus, xupokWhich(step),
                                      Codec::readGateway(frame, xupokWhich(step)));
        break;
    case SubTaskGetDhcp: {
        qint8 dhcp = 0;
        if (!Codec::readDhcp(frame, dhcp))
            break;
        // Address, gateway and DNS steps that apply to this module lie before this one, so the
        // live state is complete and can now be compared with the parameters. The button to take
        // it over appears only if they differ.
        m_ipStatus->setDhcp(dhcp);
        m_ipStatus->setShowSetAsConfigPb(!checkifIpStatusMatchParameter());
        break;
    }
    case SubTaskGetServicesState: {
        quint16 word = 0;
        if (!Codec::readServices(frame, word))
            break;
        // The list is in bit order, and moving an entry would show the wrong service. With a word
        // of 5, bits 0 and 2 are set, so the UDP and Wss states of Aku2 turn green and the other
        // four red.
        const QList<QLabel*> labels{ui->lbStatCfgAku2Udp_State, ui->lbStatCfgAku2UdpUpnp_State,
                                    ui->lbStatCfgAku2Wss_State, ui->lbStatCfgAku2WssUpnp_State,
                                    ui->lbStatCfgAku3Wss_State, ui->lbStatCfgAku3WssUpnp_State};
        for (int bit = 0; bit < labels.size(); ++bit)
            labels.at(bit)->setPixmap(xupokStateIcon(word & (1 << bit)));
        break;
    }
    case SubTaskGetAccounts:
        // A frame of another form skips the account list for this reading, as the shared exit
        // moves on.
        if (!coeth || data.size() < 2 || quint8(data.at(0)) != 29)
            break;
        decodeAccounts(data);
        // No advance here: decodeAccounts decides whether the same step asks for another page.
        return;
    case SubTaskGetUpnpWanIp:
    case SubTaskGetUpnpIgd:
        showUpnp(Codec::readUpnp(frame, step == SubTaskGetUpnpWanIp));
        break;
    case SubTaskGetPlainWirePort: {
        quint16 port = 0;
        if (Codec::readPort(frame, Codec::PortPlainWire, port))
            showPort(port);
        break;
    }
    case SubTaskGetUdpSessionsCount:
    case SubTaskGetSessionsCount:
        if (codata)
            decodeSessions(data);
        break;
    case SubTaskGetCloudInfo:
        // True means the next move is already queued. A second advance would queue a run too many.
        if (decodeCloud(frame))
            return;
        break;
    // The refusal was handled above, so another reply counts as done and its content is not looked
    // at.
    case SubTaskSetIp:
    case SubTaskSetGateway:
    case SubTaskSetDns:
    case SubTaskSetDhcp:
    case SubTaskApplyIp:
        break;
    case SubTaskSetAccount:
    case SubTaskRemoveAccount:
        // The known list is out of date after a change. Emptying it keeps the new reading from
        // skipping the accounts, and that reading starts when this sequence has ended.
        clearAccounts();
        addTaskToPerform(SubTaskStartRead);
        break;
    case SubTaskGetDeviceEthCfg: {
        MyEthCfg devCfg;
        if (!Codec::readDeviceEthCfg(frame, devCfg)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "xupok01formtask Unreadable device network configuration")
                << "Unreadable device network configuration";
            // The step stays at 34, so the end reports the device as unreachable.
            queueEndOfTask(MyTreatComPc::TaskError);
            return;
        }
        // The end is run directly, not queued: cb_closeDialog may start the write sequence, which
        // needs the dialog idle with no end outstanding.
        m_currentStep = SubTaskEndGetDeviceEthCfg;
        cb_formEndOfTask(MyTreatComPc::TaskOk);
        // Closing can open a question, so it is queued to run after this frame handler has
        // returned. The settings are captured by value because the local copy is gone by then.
        QMetaObject::invokeMethod(
            this, [this, devCfg]() { cb_closeDialog(devCfg); }, Qt::QueuedConnection);
        return;
    }
    case SubTaskSetDeviceEthCfg:
        // Only the acknowledgement confirms the write. On another frame the step stays and the
        // watch keeps running.
        if (command != Cmd::COACKN)
            return;
        // The end marker is set and its run queued before closing, as cb_closeDialog can stay in a
        // message box for a while. The written settings are passed as the device's, so the
        // question is not asked again and the summary lists them.
        m_currentStep = SubTaskEndDeviceEthCfg;
        queueTaskManager(MyTreatComPc::TaskOk);
        cb_closeDialog(m_xupokParam.getEthCfg());
        return;
    default:
        return;
    }
    // Reached by a reply that was used as well as by one that could not be read, which keeps the
    // sequence moving in both cases.
    advance();
}

// Three cases: an answer without an address clears the label, an unusable one leaves it alone, and
// a usable one replaces it.
void xupok01form::showUpnp(const MyMasterConfigCodec::UpnpReply& reply)
{
    const bool wan = m_currentStep == SubTaskGetUpnpWanIp;
    QLabel* value = wan ? ui->lbUpnpWanIpData : ui->lbUpnpIgdIpData;
    if (reply.noAddress) {
        value->clear();
        return;
    }
    if (reply.outcome != Codec::Taken)
        return;
    if (!wan)
        ui->lbUpnpServerState->setPixmap(xupokStateIcon(reply.address != QStringLiteral("0.0.0.0")));
    value->setText(reply.address);
}

// One port serves both labels. With 0 they are hidden and their text is left alone.
void xupok01form::showPort(quint16 port)
{
    m_servicePort = port;
    for (QLabel* label : {ui->lbStatCfgAku2WssPort_State, ui->lbStatCfgAku2UdpPort_State}) {
        label->setVisible(m_servicePort != 0);
        if (m_servicePort != 0)
            label->setText(QStringLiteral("  (port %1)").arg(m_servicePort));
    }
}

// Returns false when the frame was not a session answer, and true otherwise, even if it held
// nothing to show. With 2 used of 10 the label reads 2/10 sessions used.
bool xupok01form::decodeSessions(const QByteArray& data)
{
    const bool udp = m_currentStep == SubTaskGetUdpSessionsCount;
    quint32 maximum = 0;
    quint32 used = 0;
    const auto result = Codec::readSessionsCount(data, quint8(m_module->getModuleType()), Codec::SessionService,
                                                 udp ? Codec::ProtocolUdp : Codec::ProtocolTcp, maximum, used);
    if (result == Codec::SessionsIgnored)
        return false;
    if (result == Codec::SessionsTaken)
        (udp ? ui->lbStatSessionsUdp : ui->lbStatSessionsWss)
            ->setText(tr("%1/%2 sessions used").arg(used).arg(maximum));
    return true;
}

// Ends in one of three ways: a frame that does not fit returns false and the caller advances, an
// unreadable one goes to the handled end, and a good one is shown and advances here.
bool xupok01form::decodeCloud(const MyFrameDec& frame)
{
    MyCloudStatus status;
    const Codec::Outcome outcome = Codec::readCloudInfo(frame, quint8(m_module->getModuleType()), status);
    if (outcome == Codec::Ignored)
        return false;
    if (outcome == Codec::Complete) {
        // Unreadable: the chain ends through its handled end.
        m_currentStep = SubTaskSendErrorHandled;
        queueTaskManager(MyTreatComPc::TaskWip);
        return true;
    }
    // The module keeps the status as well, so it outlives the dialog.
    m_module->setCloudStatus(status);
    const Codec::CloudView view = Codec::cloudView(status);
    m_cloudStatus->setCloudState(view.cloudState);
    m_cloudStatus->setRegistered(view.registered);
    m_cloudStatus->setConnected(view.connected);
    m_cloudStatus->setServerName(view.serverName);
    m_cloudStatus->setUid(view.uid);
    m_cloudStatus->setIid(view.installId);
    // An empty error text clears the line, so that an old error does not stay after recovery.
    m_cloudStatus->setInfo(view.errorText.isEmpty()
                               ? QString()
                               : tr("%1 (Error code : %2)").arg(view.errorText).arg(view.errorType));
    advance();
    return true;
}

// Takes one page of the account list. As long as pages remain, the step is unchanged and the
// queued run asks for the following one; otherwise the table is filled and the sequence goes on.
void xupok01form::decodeAccounts(const QByteArray& data)
{
    const Codec::AccountReply reply = Codec::readAccountReply(data);
    // A page was asked by its index: a reply that does not follow it would be asked again forever.
    const Codec::AccountPage page = Codec::accountPage(m_accountCount, m_accountIndex, reply);
    const bool stalled = page == Codec::PageOutOfOrder;
    if (!stalled && reply.readFailed) {
        // The reading ends; the list keeps what it showed.
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "xupok01formtask Codec accountPageFailure reply").noquote()
            << Codec::accountPageFailure(reply);
        // The partly read list is dropped for the last reference. If that is empty too, the next
        // periodic reading asks for the accounts again.
        m_accountsRead = m_accountsReference;
        m_accountCount = reply.count;
        m_accountIndex = m_accountCount;
        m_currentStep = getNextTask(m_currentStep);
        queueTaskManager(MyTreatComPc::TaskWip);
        return;
    }
    if (stalled) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "xupok01formtask Account reply does not follow the")
            << "Account reply does not follow the page asked" << m_accountIndex + 1 << int(reply.index) << "of"
            << int(reply.count);
        // The reading ends; the next one starts again from the first page.
        m_accountIndex = m_accountCount;
    } else {
        // Count and index are taken from the reply and go into the next request: after page 1 of 3
        // the page with index 2 has to follow.
        m_accountCount = reply.count;
        m_accountIndex = reply.index;
        if (reply.hasItem)
            m_accountsRead.insert(reply.item.getUserName(), reply.item);
    }
    // Last page or stalled reading: show what was read, keep it as the new reference and leave the
    // step.
    if (page != Codec::PageMore) {
        fillPasswordsTable();
        m_accountsReference = m_accountsRead;
        m_currentStep = getNextTask(m_currentStep);
    }
    queueTaskManager(MyTreatComPc::TaskWip);
}

// ---- OK and closing

void xupok01form::cb_buttonBoxOkCancel_ok_clicked()
{
    // No new reading should line up in front of the device check.
    m_refreshTimer.stop();
    if (m_obx->getParamGlobalConst().getCloudAllowed() == 1 && !ui->cbUseDHCP->isChecked()) {
        ui->cbManualGw->setChecked(true);
        ui->cbManualDns->setChecked(true);
    }
    // The user is taken to the first bad field and the dialog stays open with nothing stored.
    if (QLineEdit* edit = m_ipFields.firstInvalidField()) {
        showIpPage(edit);
        edit->selectAll();
        return;
    }
    // Changes are made on a copy and stored only after the gateway check, so a failed check leaves
    // the record as it was.
    MyEthCfg cfg = m_xupokParam.getEthCfg();
    // Under DHCP no fixed address is kept, so an empty entry replaces it.
    if (ui->cbUseDHCP->isChecked())
        cfg.setIpAddress(QNetworkAddressEntry());
    if (ui->cbManualGw->isChecked() && !checkGwIp()) {
        ui->lineEditGateway->setStyleSheet(MyMasterIpFields::invalidStyle());
        showIpPage(ui->lineEditGateway);
        return;
    }
    const auto valid = [](const QLineEdit* edit) {
        return QHostAddress(edit->text()).protocol() == QAbstractSocket::IPv4Protocol;
    };
    // A gateway or DNS that is not manual, or whose text is no IPv4 address, is stored as cleared.
    // An empty field falls under this too.
    if (!ui->cbManualGw->isChecked() || !valid(ui->lineEditGateway))
        cfg.clearGateway();
    if (!ui->cbManualDns->isChecked() || !valid(ui->lineEditDns))
        cfg.clearDns();
    // Has to precede the device check, which compares and sends the settings from this record.
    m_xupokParam.setEthCfg(cfg);

    // Only a service whose box changed follows it, with its UPnP flag; the
    // services the page does not offer (configuration, DHCP server) and an
    // unchanged one stay as stored.
    const MyParamXupok::ServiceOptions stored = m_xupokParam.getServiceOptions();
    MyParamXupok::ServiceOptions options = stored;
    const QList<QPair<QCheckBox*, QCheckBox*>> services{{ui->cbAku02Udp, ui->cbAku02UdpUpnp},
                                                        {ui->cbAku02Wss, ui->cbAku02WssUpnp}};
    for (const auto& service : services) {
        const auto flag = service.first == ui->cbAku02Udp ? MyParamXupok::ServicePlainWireUdp
                                                          : MyParamXupok::ServicePlainWireWss;
        const bool enabled = service.first->isChecked();
        if (enabled == stored.testFlag(flag))
            continue;
        options.setFlag(flag, enabled);
        // The UPnP flag is taken to be the bit directly above its service flag, so the order of
        // these flags in MyParamXupok matters. Switching a service off clears both, whatever the
        // UPnP box says.
        options.setFlag(MyParamXupok::ServiceOption(flag * 2), enabled && service.second->isChecked());
    }
    m_xupokParam.setServiceOptions(options);
    // Every check has passed: the module takes the dialog's values once it
    // closes accepted (a Cancel during the device check leaves it as it was).
    m_okPressed = true;

    // From version 9.0.0 a reachable real module is asked for its settings, and the dialog closes
    // later from the reply. Otherwise the record is compared with itself and the dialog closes
    // now.
    if (QVersionNumber::compare(m_module->getVersion(), QVersionNumber(9, 0, 0)) >= 0 && isConnected()
        && !m_module->isVirtualModule()) {
        cb_askDeviceNetworkCfg();
        return;
    }
    cb_closeDialog(m_xupokParam.getEthCfg());
}

// Last stage before closing, reached with the device's settings after a check or with the dialog's
// own when there is nothing to compare. If they differ and the user agrees, it starts the write
// and returns with the dialog open; the acknowledgement calls it again. If the user declines, the
// dialog closes with the device unchanged.
void xupok01form::cb_closeDialog(MyEthCfg devCfg)
{
    replaceMessageBox(nullptr);
    if (!m_xupokParam.getEthCfg().matchesDevice(devCfg)) {
        MyUserQuestion::Question question;
        question.icon = MyUserQuestion::IconQuestion;
        question.title = tr("Missmatch configuration");
        question.text = tr("The network configuration of your module in the OBX file doesn't match the device "
                           "configuration.%1You should apply changes now or installation may not work properly.%1Do "
                           "you want to apply changes ?")
                            .arg(xupokBr());
        question.richText = true;
        question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
        question.defaultButton = MyUserQuestion::Yes;
        if (MyMessageBoxQuestion::current().ask(question) == MyUserQuestion::Yes) {
            m_applyRequested = true;
            addTaskToPerform(SubTaskSetDeviceEthCfg);
            // Called directly since the dialog is normally idle here. If it is not, the task waits
            // for the end of the running sequence.
            cb_checkPendingTask();
            return;
        }
    }
    // Shown on the second pass, after the device confirmed the write. A failed write has cleared
    // the flag.
    if (m_applyRequested) {
        const QNetworkAddressEntry entry = devCfg.getIpAddress();
        MyUserQuestion::Question question;
        question.icon = MyUserQuestion::IconInformation;
        question.title = tr("Network configuration updated");
        question.text = tr("The network configuration of your module has been updated.%1DCHP : %2%1IP : %3%1Netmask "
                           ": %4%1Gateway : %5%1DNS : %6%1")
                            .arg(xupokBr(), devCfg.isDhcpEnabled() ? tr("Enabled") : tr("Disabled"),
                                 entry.ip().toString(), entry.netmask().toString(), devCfg.getGateway().toString(),
                                 devCfg.getDns().toString());
        question.richText = true;
        question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
        question.defaultButton = MyUserQuestion::Yes;
        MyMessageBoxQuestion::current().ask(question);
    }
    // Written just before accepting, so a dialog cancelled during the device check leaves the
    // module untouched.
    if (m_okPressed)
        writeAccepted();
    accept();
}

// The single place where name and record go into the module, so both change together or not at
// all.
void xupok01form::writeAccepted()
{
    m_module->setModuleName(ui->gbModuleInfo->getName());
    m_module->setXupokParam(m_xupokParam);
}
