/*
 * Runs the conversation with the master and the OK button. cb_checkPendingTask takes a start step
 * from m_pendingTasks when idle, cb_formTaskManager checks the connection, sendCurrentStep sends
 * one request, and decodeReply reads the answer and advances until cb_formEndOfTask closes the
 * sequence. m_currentStep decides both what is sent and how a frame is read, so it must not change
 * while a request is out. Most transitions are queued calls, which lets the running handler return
 * first. OK puts the fields into m_xupokParam, and cb_closeDialog alone leads to the write into
 * module and project.
 */
#include "app/master/xjerv02form.h"

#include "ui_xjerv02form.h"

#include "app/voice/myvoiceassistantioconfigform.h"
#include "app/master/mymasteraccounts.h"
#include "app/master/myperiodicresetwidget.h"
#include "app/modules/myinputiolistwidget.h"
#include "app/modules/mynepoiolistwidget.h"
#include "app/modules/mytoriolistwidget.h"
#include "app/sensors/mymoduledialogframe.h"
#include "core/com/myframedecenum.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/myvirtualzvbusgwio.h"
#include "core/io/qinputio.h"
#include "core/io/qnepoio.h"
#include "core/io/qout10vio.h"
#include "core/io/qtorio.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/ip/myjerv05module.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxfilemigration.h"
#include "core/project/myobxmanager.h"
#include "core/status/mycloudstatus.h"
#include "core/status/mystatusdata.h"
#include "core/status/myzvbusgwstatus.h"
#include "gui/status/myipstatuswidget.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/mystoredvalue.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QtDebug>

namespace Xjerv02FormTaskDetail {

using Plan = MyMasterEthPlan;
using Codec = MyMasterConfigCodec;

QPixmap xjervStateIcon(bool yes)
{
    return QPixmap(yes ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed"));
}

// Steps 6 to 9 ask the address kinds in their bit order.
Codec::IpKind xjervIpKind(int step)
{
    // Step 6 gives 1 << 0 = 1, step 7 gives 2, step 8 gives 4 and step 9 gives 8. The four steps
    // must stay consecutive and in this order.
    return Codec::IpKind(1 << (step - Plan::SubTaskGetIpv4));
}

quint8 xjervStateKind(int step)
{
    // Called for the three ReadState steps only; SubTaskReadState104 is covered by the default.
    switch (step) {
    case Plan::SubTaskReadState105:
        return 105;
    case Plan::SubTaskReadState103:
        return 103;
    default:
        return 104;
    }
}

// The steps that change the master, with what the user is told did not reach it.
QString xjervWriteName(int step)
{
    // A non-empty name also marks a step as a write: decodeReply ends the sequence when such a
    // step is refused, and cb_formEndOfTask tells the user when it fails. SubTaskSetDeviceEthCfg
    // has no name here because the end of an OK sequence has a message of its own.
    switch (step) {
    case Plan::SubTaskSetIp:
    case Plan::SubTaskSetGateway:
    case Plan::SubTaskSetDns:
    case Plan::SubTaskSetDhcp:
    case Plan::SubTaskApplyIp:
        return QCoreApplication::translate("xjerv02form", "The network settings");
    case Plan::SubTaskSetAccount:
        return QCoreApplication::translate("xjerv02form", "The account");
    case Plan::SubTaskRemoveAccount:
        return QCoreApplication::translate("xjerv02form", "The account removal");
    case Plan::SubTaskSetDhcpServer:
        return QCoreApplication::translate("xjerv02form", "The DHCP server setting");
    case Plan::SubTaskClearCardLog:
        return QCoreApplication::translate("xjerv02form", "The clearing of the card log");
    case Plan::SubTaskResetMaster:
        return QCoreApplication::translate("xjerv02form", "The restart");
    default:
        return QString();
    }
}

} // namespace Xjerv02FormTaskDetail

using namespace Xjerv02FormTaskDetail;

MyMasterEthPlan::Facts xjerv02form::facts() const
{
    Plan::Facts f;
    // Without a module the default facts are returned, so getNextTask can be called at that time
    // too.
    if (!m_module)
        return f;
    f.moduleType = int(m_module->getModuleType());
    f.version = m_module->getVersion();
    f.osVersion = m_module->getOsVersion();
    f.accountsRead = !m_accountsRead.isEmpty();
    // indexOf gives -1 for a page that was taken out of the tab widget, which makes this false.
    f.passwordsTab = ui->tabWidget->indexOf(ui->tabPasswords) >= 0;
    f.cardLogEmpty = m_cardLog.isEmpty();
    f.accessIo = m_module->getNumberOfIo(QBaseIoDefs::TypeAccessCtrlIo) > 0;
    f.cloudView = false;
    return f;
}

int xjerv02form::getNextTask(int step) const
{
    // The facts are gathered anew at each call, so a version or an account list read by one step
    // can already change which step follows it.
    return Plan::getNextTask(step, facts());
}

void xjerv02form::addTaskToPerform(const EnumTaskEthForm& task)
{
    // A start step waits in the queue at most once. A second timer tick while SubTaskStartRead is
    // still waiting adds nothing, and the order of the first requests is kept.
    if (!m_pendingTasks.contains(task))
        m_pendingTasks.append(task);
}

void xjerv02form::queueTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    // Going through the event loop lets a frame handler finish before the next request is sent,
    // and keeps long sequences from nesting calls. With this as the context the call is dropped if
    // the dialog is destroyed first.
    QMetaObject::invokeMethod(this, [this, status]() { cb_formTaskManager(status); }, Qt::QueuedConnection);
}

void xjerv02form::queueEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    // Set at once, not when the queued call runs: until cb_formEndOfTask clears it, no new
    // sequence may start and an expiry of the step watch is ignored.
    m_endQueued = true;
    QMetaObject::invokeMethod(this, [this, status]() { cb_formEndOfTask(status); }, Qt::QueuedConnection);
}

void xjerv02form::queueCheckPending()
{
    // Several checks may be queued at the same time. The first one takes a task; those after it
    // find a step running or an empty queue and return.
    QMetaObject::invokeMethod(this, &xjerv02form::cb_checkPendingTask, Qt::QueuedConnection);
}

void xjerv02form::cb_checkPendingTask()
{
    // A sequence whose end is still queued is not over: its end would cut the next one.
    if (m_currentStep != Plan::SubTaskIdle || m_endQueued || m_pendingTasks.isEmpty())
        return;
    // The step is set before the manager runs, so a second check arriving in between no longer
    // sees an idle dialog.
    goTo(m_pendingTasks.takeFirst());
    queueTaskManager(MyTreatComPc::TaskWip);
}

void xjerv02form::connectReplies()
{
    // A second connect of the same signals would deliver each frame twice, and one reply would
    // then advance two steps. The flag makes repeated calls do nothing.
    if (m_repliesConnected || !m_treatComPc)
        return;
    connect(m_treatComPc, &MyTreatComPc::newFrameReceived, this, &xjerv02form::cb_formTreatFrame);
    connect(m_treatComPc, &MyTreatComPc::errorSendFrame, this, &xjerv02form::cb_formErrorSendFrame);
    m_repliesConnected = true;
}

void xjerv02form::disconnectReplies()
{
    if (m_treatComPc) {
        disconnect(m_treatComPc, &MyTreatComPc::errorSendFrame, this, &xjerv02form::cb_formErrorSendFrame);
        disconnect(m_treatComPc, &MyTreatComPc::newFrameReceived, this, &xjerv02form::cb_formTreatFrame);
    }
    // Cleared even without a m_treatComPc, so that the next connectReplies starts from a known
    // state.
    m_repliesConnected = false;
}

void xjerv02form::advance(MyTreatComPc::returnOfTaskStatus status)
{
    // The next step is computed from the one just finished, so this must be called once per
    // finished step; a second call would skip a step without sending it.
    goTo(getNextTask(m_currentStep));
    queueTaskManager(status);
}

void xjerv02form::replaceMessageBox(QMessageBox* box)
{
    // Passing null only closes the present box. The pointer is replaced last, so m_messageBox does
    // not keep naming a box that is on its way out.
    if (m_messageBox) {
        // Its modal run may still be on the stack: end it, delete it later.
        m_messageBox->done(0);
        m_messageBox->deleteLater();
    }
    m_messageBox = box;
}

MyTreatComPc::ComError xjerv02form::sendExchange(const MyMasterConfigCodec::Request& request, int intervalMs,
                                                 quint8 retries)
{
    MyTreatComPc::retryParams params = MyTreatComPc::defaultRetryData();
    // The interval is counted in ticks. With a tick of 100 ms, for example, 1000 ms gives 10; an
    // interval shorter than one tick would give 0 and is raised to 1.
    params.retryInterval = qMax(1, intervalMs / MyTreatComPc::DefaultRetryTickMs);
    params.retryCount = retries;
    // Names the reply that belongs to this request, so that the retries are tied to that answer
    // and not to just any frame from the master.
    params.expectedReplies = {{request.reply, request.replyFirst, request.replySecond}};
    MyFrameDec frame;
    // Armed before the send, so whatever reports back during the send finds the watch running and
    // can disarm it. The limit follows from the same interval and retries as the request, together
    // with the tick now in use.
    m_stepWatch.arm(m_currentStep, Plan::stepName(m_currentStep),
                    MyMasterStepWatch::limitMs(params.retryInterval, retries, m_treatComPc->getRetryTickMs()));
    return m_treatComPc->SendCmdToModule(request.command, m_module, request.data, params, frame,
                                         MyFrameDecEnum::ACK_REQUESTED);
}

void xjerv02form::cb_stepWatch_expired(int step, const QString& stepName)
{
    // An expiry can arrive late. If the dialog has moved to another step, or the end is already
    // queued, it must not cut what runs now.
    if (step != m_currentStep || m_endQueued)
        return;
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "xjerv02formtask No usable reply to step 1").noquote()
        << QStringLiteral("No usable reply to step %1 (%2): the sequence ends").arg(stepName).arg(step);
    // The step is left as it is: cb_formEndOfTask needs it to tell which write did not reach the
    // master.
    m_failReason = tr("the master gave no usable answer");
    queueEndOfTask(MyTreatComPc::TaskTimeout);
}

void xjerv02form::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    // Tested before each step is sent, because the session can be lost between a reply and the
    // queued call that follows it.
    if (!isConnected()) {
        // The first reason is kept, since a later one is often just a result of it.
        if (m_failReason.isEmpty())
            m_failReason = tr("the connection to the master was lost");
        // Told by this window: the main window does not tell it again.
        m_treatComPc->noteSessionFailureTold();
        queueEndOfTask(MyTreatComPc::TaskAborted);
        return;
    }
    switch (status) {
    case MyTreatComPc::TaskOk:
    case MyTreatComPc::TaskWip:
        break;
    case MyTreatComPc::TaskTimeout:
        // A timeout is accepted for this one step: the sequence goes on with SubTaskGetMac. A
        // timeout in another step ends the sequence.
        if (m_currentStep == Plan::SubTaskGetZvGwVersion) {
            MY_LOG_REPEATS_STREAM(QtInfoMsg, "xjerv02formtask This XJERV does not handle SubTaskGetZvGwVersion")
                << "This XJERV does not handle SubTaskGetZvGwVersion, skip this step";
            goTo(Plan::SubTaskGetMac);
            break;
        }
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "xjerv02formtask Communication error No reply from Module")
            << "Communication error. No reply from Module.";
        queueEndOfTask(MyTreatComPc::TaskTimeout);
        return;
    default:
        // The remaining results, such as TaskError or TaskAborted, end the sequence and are passed
        // on unchanged for the message.
        queueEndOfTask(status);
        return;
    }
    // A step beyond the last one has no request. The dialog is made idle and the sequence ends as
    // an error instead of reaching the switch.
    if (m_currentStep > Plan::SubTaskLast) {
        goTo(Plan::SubTaskIdle);
        queueEndOfTask(MyTreatComPc::TaskError);
        return;
    }
    sendCurrentStep();
}

void xjerv02form::sendCurrentStep()
{
    const quint8 type = quint8(m_module->getModuleType());
    const int step = m_currentStep;
    // Opening steps send nothing. They connect the reply signals and move on, so the first real
    // request goes out from the next queued call.
    if (Plan::isOpeningStep(step)) {
        connectReplies();
        // Both counters at 0 make SubTaskGetAccounts ask from the beginning; values left by the
        // last read would continue in the middle of the list.
        if (step == Plan::SubTaskStartRead) {
            m_accountCount = 0;
            m_accountIndex = 0;
        }
        advance();
        return;
    }
    if (Plan::isClosingStep(step)) {
        // The step is idle before the end is queued, but m_endQueued still holds back the next
        // sequence until cb_formEndOfTask has run.
        goTo(Plan::SubTaskIdle);
        queueEndOfTask(MyTreatComPc::TaskOk);
        return;
    }
    if (step == Plan::SubTaskEndDhcpServer) {
        // The message is answered before the end is queued, so a read waiting behind the switch of
        // the DHCP server starts only after the user has closed it.
        MyMessageBoxQuestion::askCurrent(
            MyUserQuestion::IconWarning, tr("Warning"),
            tr("Please reboot (power-off) the %1 for these changes to take effect !").arg(m_module->getRefName()),
            MyUserQuestion::Ok);
        goTo(Plan::SubTaskIdle);
        queueEndOfTask(MyTreatComPc::TaskOk);
        return;
    }

    MyTreatComPc::ComError error = MyTreatComPc::ComSuccess;
    switch (step) {
    case Plan::SubTaskGetVersion:
        error = sendExchange(Codec::getVersion(), 1000, 3);
        break;
    case Plan::SubTaskGetZvGwVersion:
        // Masters below OS 28.10 are asked for the version itself. From 28.10 on the gateway state
        // is requested instead, and decodeReply tests the same limit, so both places must change
        // together.
        if (Plan::below(m_module->getOsVersion(), QVersionNumber(28, 10)))
            error = sendExchange(Codec::zvGwVersion(type), 1000, 3);
        else
            error = sendExchange(Codec::readState(Codec::StateZvGw), 2000, 2);
        break;
    case Plan::SubTaskGetMac:
        error = sendExchange(Codec::getMac(), 1000, 3);
        break;
    case Plan::SubTaskGetLanState:
        error = sendExchange(Codec::getLanState(), 1000, 3);
        break;
    case Plan::SubTaskGetIpv4:
    case Plan::SubTaskGetIpv4ll:
    case Plan::SubTaskGetIpv6:
    case Plan::SubTaskGetIpv6ll:
        error = sendExchange(Codec::getIp(xjervIpKind(step)), 1000, 3);
        break;
    case Plan::SubTaskGetGateway:
        error = sendExchange(Codec::getAddr(Codec::WhichGateway), 1000, 3);
        break;
    case Plan::SubTaskGetDns:
        error = sendExchange(Codec::getAddr(Codec::WhichDns), 1000, 3);
        break;
    case Plan::SubTaskGetDhcp:
        error = sendExchange(Codec::getDhcp(), 1000, 3);
        break;
    case Plan::SubTaskGetDhcpServer:
        error = sendExchange(Codec::getDhcpServer(), 1000, 3);
        break;
    case Plan::SubTaskGetServicesState:
        error = sendExchange(Codec::getServices(), 1000, 3);
        break;
    case Plan::SubTaskGetAccounts:
        // Count and index come from the page read before, both 0 for the first request.
        // decodeAccounts updates them and has this step sent again while pages remain.
        error = sendExchange(Codec::getAccount(m_accountCount, m_accountIndex), 1000, 3);
        break;
    case Plan::SubTaskGetUpnpWanIp:
        error = sendExchange(Codec::getUpnpWan(), 1000, 3);
        break;
    case Plan::SubTaskGetUpnpIgd:
        error = sendExchange(Codec::getUpnpIgd(), 1000, 3);
        break;
    case Plan::SubTaskGetPlainWirePort:
        error = sendExchange(Codec::getPort(Codec::PortPlainWire), 2000, 2);
        break;
    case Plan::SubTaskGetAmbervaultPort:
        error = sendExchange(Codec::getPort(Codec::PortAmbervault), 2000, 2);
        break;
    case Plan::SubTaskGetCardLog:
        error = sendExchange(Codec::askCardLog(type), 2000, 2);
        break;
    case Plan::SubTaskGetSessionsCount:
        error = sendExchange(Codec::sessionsCount(type, Codec::ProtocolTcp), 2000, 2);
        break;
    case Plan::SubTaskGetSessions:
        error = sendExchange(Codec::getSessions(), 2000, 2);
        break;
    case Plan::SubTaskGetCloudInfo:
        error = sendExchange(Codec::cloudInfo(type), 2000, 2);
        break;
    case Plan::SubTaskReadState105:
    case Plan::SubTaskReadState103:
    case Plan::SubTaskReadState104:
        error = sendExchange(Codec::readState(xjervStateKind(step)), 2000, 2);
        break;
    case Plan::SubTaskSetIp:
        // The text is taken from the fields at this moment, not from m_xupokParam. "Apply now" can
        // therefore send values that OK has not yet accepted.
        error = sendExchange(
            Codec::setIp(ui->lineEditIP->text(), ui->lineEditNetmask->text(), ui->cbUseDHCP->isChecked()), 2000, 2);
        break;
    case Plan::SubTaskSetGateway:
        error = sendExchange(
            Codec::setAddr(Codec::WhichGateway, ui->lineEditGateway->text(), ui->cbManualGw->isChecked()), 2000, 2);
        break;
    case Plan::SubTaskSetDns:
        error = sendExchange(Codec::setAddr(Codec::WhichDns, ui->lineEditDns->text(), ui->cbManualDns->isChecked()),
                             2000, 2);
        break;
    case Plan::SubTaskSetDhcp:
        error = sendExchange(Codec::setDhcp(ui->cbUseDHCP->isChecked()), 5000, 2);
        break;
    case Plan::SubTaskApplyIp:
        error = sendExchange(Codec::applyIp(), 5000, 2);
        break;
    case Plan::SubTaskSetAccount:
    case Plan::SubTaskRemoveAccount:
        error = sendExchange(step == Plan::SubTaskSetAccount ? Codec::setAccount(m_account)
                                                              : Codec::removeAccount(m_account),
                             5000, 2);
        // The frame holds the password now; the dialog needs it no more.
        MyMasterAccounts::wipe(m_account);
        break;
    case Plan::SubTaskSetDhcpServer: {
        // The opposite of the state the master reported.
        const bool configured = m_xupokParam.getServiceOptions().testFlag(MyParamXupok::ServiceDhcpServer);
        // The longest wait of this switch, 35 seconds with one retry, so this step can outlast
        // several ticks of the refresh timer, which are ignored meanwhile.
        error = sendExchange(Codec::setDhcpServer(!configured), 35000, 1);
        break;
    }
    case Plan::SubTaskClearCardLog:
        error = sendExchange(Codec::clearCardLog(type), 2500, 3);
        break;
    case Plan::SubTaskGetDeviceEthCfg:
        // This step is put into the queue directly, without an opening step before it, so it
        // connects the replies itself.
        connectReplies();
        error = sendExchange(Codec::getEthCfg(), 1000, 3);
        if (error != MyTreatComPc::ComSuccess) {
            // The waiting box has no button: it must not outlive a request never sent.
            replaceMessageBox(nullptr);
        }
        break;
    case Plan::SubTaskSetDeviceEthCfg:
        // cb_formEndOfTask cut the signals after the configuration was read, before cb_closeDialog
        // asked for this step. Without connecting them again the acknowledgement would not be
        // seen.
        connectReplies();
        sendExchange(Codec::setEthCfg(m_xupokParam.getEthCfg()), 1000, 3);
        return;
    case Plan::SubTaskResetMaster:
        // Does nothing if the signals are still connected from the configuration write just
        // before.
        connectReplies();
        sendExchange(Codec::restart(), 1000, 3);
        return;
    default:
        // Steps 47 to 49 hold nothing.
        goTo(Plan::SubTaskIdle);
        queueEndOfTask(MyTreatComPc::TaskOk);
        return;
    }
    if (error != MyTreatComPc::ComSuccess) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "xjerv02formtask m_treatComPc getErrorText error").noquote()
            << m_treatComPc->getErrorText(error);
        // A request that could not be sent gets no reply to move the sequence on. The queued error
        // reaches the default branch of cb_formTaskManager and ends it.
        queueTaskManager(MyTreatComPc::TaskError);
    }
}

void xjerv02form::cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& frame)
{
    Q_UNUSED(frame)
    m_stepWatch.disarm();
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "xjerv02formtask ErrorSendFrame")
        << "ErrorSendFrame" << int(error) << "in task" << m_currentStep;
    // A lost session is told by this dialog's own messages, so it is marked as told, as in
    // cb_formTaskManager.
    if (!m_treatComPc->isConnected())
        m_treatComPc->noteSessionFailureTold();
    // The lost connection is tested first, because a missing answer is then only its result. Other
    // errors use the text that m_treatComPc has for them.
    if (m_failReason.isEmpty())
        m_failReason = !m_treatComPc->isConnected()         ? tr("the connection to the master was lost")
                       : error == MyTreatComPc::ComTaskNoAnswer ? tr("the master did not answer")
                                                                : m_treatComPc->getErrorText(error);
    // The waiting box has no button to close it, so it goes away with the failed request.
    if (m_currentStep == Plan::SubTaskGetDeviceEthCfg && m_messageBox)
        replaceMessageBox(nullptr);
    // A missing answer is kept apart as a timeout, because cb_formTaskManager lets
    // SubTaskGetZvGwVersion time out and go on. Other errors end the sequence at once.
    cb_formTaskManager(error == MyTreatComPc::ComTaskNoAnswer ? MyTreatComPc::TaskTimeout : MyTreatComPc::TaskError);
}

void xjerv02form::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    // Cleared first, but a new sequence still waits for an idle step, which for a failed one comes
    // only near the end of this method.
    m_endQueued = false;
    m_stepWatch.disarm();
    disconnectReplies();
    // An account write that ended unsent keeps no password either.
    if (!m_pendingTasks.contains(Plan::SubTaskStartSetAccount)
        && !m_pendingTasks.contains(Plan::SubTaskStartRemoveAccount))
        MyMasterAccounts::wipe(m_account);
    updateApplyIpEnable();
    // Gives back the button that cb_pbDhcpServer_clicked disabled, whether the switch worked or
    // not.
    if (m_ipStatus)
        m_ipStatus->setEnableDhcpServerPb(true);
    const bool failed = status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip;
    // Depends on m_currentStep, so it must be taken before the step becomes idle below. A read
    // step gives an empty name, and no write is then reported as lost.
    const QString written = failed ? xjervWriteName(m_currentStep) : QString();
    const QString reason = m_failReason.isEmpty() ? tr("the sequence ended (%1)").arg(int(status)) : m_failReason;
    // The text was copied above; cleared here, it cannot turn up as the reason of the next
    // sequence.
    m_failReason.clear();
    const QString refusal = failed ? m_treatComPc->sessionRefusal() : QString();
    if (!written.isEmpty() && !m_closed)
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Master"),
                                         tr("%1 did not reach %2: %3.")
                                             .arg(written, m_module->getModuleNameWithAdr(false, false), reason),
                                         MyUserQuestion::Ok);
    else if (!refusal.isEmpty() && !m_refusalTold && !m_closed)
        // A read the session refused: nothing of this master can be shown.
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Master"), refusal, MyUserQuestion::Ok);
    // Also set when a failed write was reported in place of the refusal, so the refusal does not
    // follow at the next failed read.
    if (!refusal.isEmpty())
        m_refusalTold = true;
    // Only the steps of the device configuration belong to OK. A failed refresh that ends while OK
    // waits behind it leaves m_okRunning set, and the queued request still follows.
    if (failed && m_okRunning && !m_closed && m_currentStep >= Plan::SubTaskGetDeviceEthCfg
        && m_currentStep <= Plan::SubTaskEndDeviceEthCfg) {
        // The master was not read or not written: nothing is stored, the
        // dialog stays open and OK can be pressed again.
        m_okRunning = false;
        // Cleared together with m_okRunning, so a later OK does not announce a network change that
        // was not acknowledged.
        m_applyNetwork = false;
        replaceMessageBox(nullptr);
        MyMessageBoxQuestion::askCurrent(
            MyUserQuestion::IconInformation, tr("Check device configuration"),
            tr("Unable to reach module.%1New network parameters will not be set.").arg(QStringLiteral("<br>")),
            MyUserQuestion::Ok, true);
    }
    // After any end the refresh goes on, unless OK is waiting for the master.
    if (!m_okRunning && !m_closed && !m_refreshTimer.isActive())
        m_refreshTimer.start();
    // Idle only after the messages: a box runs its own event loop, and a check arriving meanwhile
    // finds the failed step and starts nothing.
    goTo(Plan::SubTaskIdle);
    // Sequences requested while this one ran are started one at a time from here.
    if (!m_pendingTasks.isEmpty())
        queueCheckPending();
}

void xjerv02form::cb_refreshStatusTimer_timeout()
{
    // The update status comes from the module object and needs no request, so it is refreshed on
    // busy ticks too.
    if (m_module)
        cb_module_newUpdateStatus(MyMasterIpFields::textUpToZero(m_module->getUpdateStatus()));
    // A tick that falls into a running sequence is dropped rather than queued; the next tick asks
    // again.
    if (m_currentStep != Plan::SubTaskIdle) {
        MY_LOG_REPEATS_STREAM(QtInfoMsg, "xjerv02formtask Not idle task ignore timer")
            << "Not idle task, ignore timer" << m_currentStep;
        return;
    }
    addTaskToPerform(Plan::SubTaskStartRead);
    queueCheckPending();
}

void xjerv02form::on_pbApplyIp_clicked()
{
    // Only queues the sequence. If a refresh is running, the fields are read when their steps are
    // sent, after that refresh has ended.
    addTaskToPerform(Plan::SubTaskStartApplyIp);
    queueCheckPending();
}

void xjerv02form::cb_pbDhcpServer_clicked()
{
    // Disabled so that a second click cannot ask for the opposite state while the first request is
    // on its way.
    if (m_ipStatus)
        m_ipStatus->setEnableDhcpServerPb(false);
    addTaskToPerform(Plan::SubTaskStartDhcpServer);
    // The read queued behind the switch makes the dialog show the state the master reports
    // afterwards, not the one that was asked for.
    addTaskToPerform(Plan::SubTaskStartRead);
    queueCheckPending();
}

void xjerv02form::cb_askDeviceNetworkCfg()
{
    replaceMessageBox(nullptr);
    QMessageBox* box = MyMessageBoxQuestion::createBox(
        {MyUserQuestion::IconInformation, tr("Check device configuration"),
         tr("Checking device network configuration.%1Please wait...").arg(QStringLiteral("<br>")), true, QString(),
         QString(), MyUserQuestion::NoButton, MyUserQuestion::NoButton});
    // setParent without flags would reset the window flags and turn the box into a plain child
    // widget inside the dialog. Passing its own flags keeps it a window.
    box->setParent(this, box->windowFlags());
    box->setObjectName(QStringLiteral("xjerv02CheckDeviceBox"));
    m_messageBox = box;
    // A read still running, or whose end is still queued, ends first: the
    // device request goes behind it, through the queue.
    m_pendingTasks.removeAll(Plan::SubTaskStartRead);
    m_pendingTasks.removeAll(Plan::SubTaskGetDeviceEthCfg);
    // Placed at the front, so it is the next to start even if other tasks wait. Removing an
    // earlier copy first keeps the rule that a task is queued once.
    m_pendingTasks.prepend(Plan::SubTaskGetDeviceEthCfg);
    queueCheckPending();
    // open() returns at once, unlike exec(). The check queued above can then run from the normal
    // event loop while the box is shown.
    box->open();
}

// ---- Replies

void xjerv02form::cb_formTreatFrame(MyFrameDec frame)
{
    // False means the frame was not the answer to the current step. The watch then stays armed, so
    // unrelated frames cannot keep a silent step alive for ever.
    if (decodeReply(frame))
        m_stepWatch.disarm();
}

void xjerv02form::pushZvGwStatus(const MyZvBusGwStatus& status)
{
    MyStatusData push;
    push.setAdrAbsolue(m_module->getAbsoluteAdr());
    push.setType(QBaseIoDefs::TypeIo(0));
    push.appendStatusItem({-1, QVariant::fromValue(status)});
    // A local pointer lets the queued call run without touching this dialog, which may be gone by
    // then. The manager is the context, so the call is dropped if the manager goes first.
    MyObxManager* obx = m_obx;
    QMetaObject::invokeMethod(obx, [obx, push]() { obx->cb_moduleStatusUpDate(push, false); }, Qt::QueuedConnection);
}

void xjerv02form::showDhcpServer(const MyMasterConfigCodec::DhcpServerState& state)
{
    MyParamXupok::ServiceOptions options = m_xupokParam.getServiceOptions();
    options.setFlag(MyParamXupok::ServiceDhcpServer, state.enabled);
    // The reported state goes into the working copy, where SubTaskSetDhcpServer reads what to
    // reverse and OK reads the bit it keeps.
    m_xupokParam.setServiceOptions(options);
    if (state.enabled) {
        m_ipStatus->setShowDhcpServerLabel(true);
        if (m_obx->getParamGlobalConst().getFairshowMode())
            m_ipStatus->setShowDhcpServerPb(true);
        // cb_closeDialog tests this same enabled state: with the group off, OK does not offer to
        // change the master's network settings.
        ui->grpCfgIp->setEnabled(false);
        ui->grpCfgIp->setToolTip(tr("IP address can not be modified if DHCP server is enabled !"));
    } else {
        ui->grpCfgIp->setEnabled(true);
    }
    // Enabled and running both true shows 1, both false shows 0. When they differ, as with enabled
    // but not running, -2 is shown with a text asking for a restart.
    if (state.running == state.enabled) {
        m_ipStatus->setDhcpServer(state.enabled ? 1 : 0, QString());
    } else if (state.enabled) {
        //: %1 will be replaced by the name of the module ('XJERV02', 'XJERV04', ...)
        m_ipStatus->setDhcpServer(-2, tr("The DHCP server is enabled but not yet running. Please reboot (power-off) "
                                         "the %1 to apply the new configuration.")
                                          .arg(m_module->getRefName()));
    } else {
        // Switched off but still running until the master restarts.
        m_ipStatus->setDhcpServer(-2, tr("The DHCP server is disabled but still running. Please reboot (power-off) "
                                         "the %1 to apply the new configuration.")
                                          .arg(m_module->getRefName()));
    }
}

void xjerv02form::showUpnp(const MyMasterConfigCodec::UpnpReply& reply, bool wan)
{
    QLabel* label = wan ? ui->lbUpnpWanIpData : ui->lbUpnpIgdIpData;
    // An explicit "no address" empties the label, while a reply that was not taken leaves the last
    // known address in place.
    if (reply.noAddress) {
        label->clear();
        return;
    }
    if (reply.outcome != Codec::Taken)
        return;
    if (!wan)
        ui->lbUpnpServerState->setPixmap(xjervStateIcon(reply.address != QStringLiteral("0.0.0.0")));
    label->setText(reply.address);
}

void xjerv02form::showPort(Codec::PortKind kind, quint16 port)
{
    const QString text = QStringLiteral("  (port %1)").arg(port);
    if (kind == Codec::PortPlainWire) {
        m_plainWirePort = port;
        ui->lbStatCfgAku2WssPort_State->setText(text);
    } else {
        m_ambervaultPort = port;
        ui->lbStatCfgAku3WssPort_State->setText(text);
        // A port of 0 hides this label, so the text "(port 0)" is not seen. The PlainWire label
        // has no such rule.
        ui->lbStatCfgAku3WssPort_State->setVisible(port != 0);
    }
}

void xjerv02form::clearAccounts()
{
    m_accountsRead.clear();
    // The fallback copy is emptied as well; otherwise a failed page in the next read would bring
    // back the list from before the write.
    m_accountsShown.clear();
    if (m_passwordsModel)
        m_passwordsModel->removeRows(0, m_passwordsModel->rowCount());
}

bool xjerv02form::decodeAccounts(const QByteArray& data)
{
    // A reply that is not taken returns false: the step goes on waiting, and its watch goes on
    // running.
    const Codec::AccountReply reply = Codec::readAccountReply(data);
    if (!reply.taken)
        return false;
    const Codec::AccountPage page = Codec::accountPage(m_accountCount, m_accountIndex, reply);
    // A page that does not follow the one asked is not stored. The reading stops here, and the
    // accounts gathered so far are shown.
    if (page == Codec::PageOutOfOrder) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "xjerv02formtask Account reply does not follow the")
            << "Account reply does not follow the page asked" << m_accountIndex + 1 << int(reply.index)
            << "of" << int(reply.count);
    } else {
        m_accountCount = reply.count;
        // Together with the count this is the position of the next request. After page 1 of 3 the
        // same step is sent again with count 3 and index 1.
        m_accountIndex = reply.index;
        if (reply.readFailed) {
            // The step ends; the list keeps what it showed.
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "xjerv02formtask Codec accountPageFailure reply").noquote()
                << Codec::accountPageFailure(reply);
            // Drops the pages gathered in this round, so m_accountsRead again matches the table,
            // which was not refilled.
            m_accountsRead = m_accountsShown;
            advance();
            return true;
        }
        // The user name is the key, so a name sent twice leaves one entry, the later one.
        if (reply.hasItem)
            m_accountsRead.insert(reply.item.getUserName(), reply.item);
        if (page == Codec::PageMore) {
            // The step is not advanced: the manager sends SubTaskGetAccounts again with the new
            // index.
            queueTaskManager(MyTreatComPc::TaskWip);
            return true;
        }
    }
    fillPasswordsTable();
    // Remembers the list now on show, as the state to return to if a later read fails halfway.
    m_accountsShown = m_accountsRead;
    advance();
    return true;
}

bool xjerv02form::decodeReply(const MyFrameDec& frame)
{
    using Cmd = MyFrameDecEnum;
    const QByteArray data = frame.getConstData();
    const Cmd::HDR_Command command = frame.getCommand();
    const quint8 type = quint8(m_module->getModuleType());
    const int step = m_currentStep;
    const bool codata = command == Cmd::CODATA;
    const bool coeth = command == Cmd::COETH;
    const bool ack = command == Cmd::COACKN;
    const bool nack = command == Cmd::CONACK;

    // No request is out during these steps, so a frame that arrives now cannot be an answer.
    if (Plan::isOpeningStep(step) || step > Plan::SubTaskLast) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "xjerv02formtask SubTask index not handlded")
            << "SubTask index not handlded " << step;
        return false;
    }
    // These steps expect no data, so a frame of whatever kind ends the sequence.
    if (Plan::isClosingStep(step) || step == Plan::SubTaskEndDhcpServer || (step >= 47 && step <= 49)) {
        goTo(Plan::SubTaskIdle);
        queueEndOfTask(MyTreatComPc::TaskOk);
        return true;
    }

    // The master refused a write: the sequence ends, and the dialog says so.
    if (nack && !xjervWriteName(step).isEmpty()
        && (frame.getAddressFormat() != MyFrameDecEnum::ADR_ABSOLUTE
            || frame.getAddrTXAbsolue() == m_module->getAbsoluteAdr())) {
        const QByteArray& data = frame.getConstData();
        // Shows the first data byte, or 0 for an empty reply. The cast to quint8 keeps a byte such
        // as 0xFF at 255 instead of -1.
        m_failReason = tr("the master refused it (CONACK %1)").arg(data.isEmpty() ? 0 : quint8(data.at(0)));
        queueEndOfTask(MyTreatComPc::TaskError);
        return true;
    }
    switch (step) {
    case Plan::SubTaskGetVersion: {
        const Codec::Outcome outcome = Codec::takeVersion(frame, m_module);
        if (outcome == Codec::Ignored)
            return false;
        // A version taken over changes the module, which is part of the project, so the project
        // has to be saved again.
        if (outcome == Codec::Taken)
            m_obx->setModified(true);
        syncUiWithOsVersion();
        break;
    }
    case Plan::SubTaskGetZvGwVersion: {
        if (!Plan::below(m_module->getOsVersion(), QVersionNumber(28, 10)))
            break; // the state follows as a push: any frame ends the step
        auto* io = dynamic_cast<MyVirtualZvBusGwIo*>(m_module->getIo(QBaseIoDefs::TypeVirtualZvBusGwIo, 0));
        // Starts from the status the io already has, so what the version reply does not set is
        // kept when the status is pushed.
        MyZvBusGwStatus status = io ? io->getStatus() : MyZvBusGwStatus();
        if (!Codec::readZvGwVersion(frame, type, status))
            return false;
        // Without the io the reply still ends the step, but there is nothing to push a status for.
        if (io)
            pushZvGwStatus(status);
        break;
    }
    case Plan::SubTaskGetMac: {
        QByteArray mac;
        if (!Codec::readMac(frame, mac))
            return false;
        m_ipStatus->setMacAddress(mac);
        break;
    }
    case Plan::SubTaskGetLanState: {
        bool up = false;
        if (!Codec::readLanState(frame, up))
            return false;
        m_ipStatus->setLanState(up);
        break;
    }
    case Plan::SubTaskGetIpv4:
    case Plan::SubTaskGetIpv4ll:
    case Plan::SubTaskGetIpv6:
    case Plan::SubTaskGetIpv6ll: {
        const Codec::AddressReply reply = Codec::readAddress(frame, xjervIpKind(step));
        if (reply.outcome == Codec::Ignored)
            return false;
        MyMasterIpFields::showAddress(m_module, m_ipStatus, xjervIpKind(step), reply);
        break;
    }
    case Plan::SubTaskGetGateway:
    case Plan::SubTaskGetDns: {
        const Codec::AddressWhich which = step == Plan::SubTaskGetGateway ? Codec::WhichGateway : Codec::WhichDns;
        const Codec::GatewayReply reply = Codec::readGateway(frame, which);
        if (reply.outcome == Codec::Ignored)
            return false;
        MyMasterIpFields::showGateway(m_module, m_ipStatus, which, reply);
        break;
    }
    case Plan::SubTaskGetDhcp: {
        qint8 dhcp = 0;
        if (!Codec::readDhcp(frame, dhcp))
            return false;
        m_ipStatus->setDhcp(dhcp);
        // The button is offered only while the master's reported settings differ from the
        // configured ones.
        m_ipStatus->setShowSetAsConfigPb(!checkifIpStatusMatchParameter());
        break;
    }
    case Plan::SubTaskGetDhcpServer: {
        Codec::DhcpServerState state;
        if (!Codec::readDhcpServer(frame, state))
            return false;
        showDhcpServer(state);
        break;
    }
    case Plan::SubTaskGetServicesState: {
        quint16 state = 0;
        if (!Codec::readServices(frame, state))
            return false;
        // Each bit drives one icon. A state of 0x14 (0x10 | 0x04) shows both Wss services as
        // active and both UPnP entries as inactive.
        ui->lbStatCfgAku2Wss_State->setPixmap(xjervStateIcon(state & 0x04));
        ui->lbStatCfgAku2WssUpnp_State->setPixmap(xjervStateIcon(state & 0x08));
        ui->lbStatCfgAku3Wss_State->setPixmap(xjervStateIcon(state & 0x10));
        ui->lbStatCfgAku3WssUpnp_State->setPixmap(xjervStateIcon(state & 0x20));
        break;
    }
    case Plan::SubTaskGetAccounts:
        // decodeAccounts chooses the next step itself. Falling through to the advance() at the end
        // would move on twice.
        return coeth && decodeAccounts(data);
    case Plan::SubTaskGetUpnpWanIp:
    case Plan::SubTaskGetUpnpIgd: {
        const bool wan = step == Plan::SubTaskGetUpnpWanIp;
        const Codec::UpnpReply reply = Codec::readUpnp(frame, wan);
        if (reply.outcome == Codec::Ignored)
            return false;
        showUpnp(reply, wan);
        break;
    }
    case Plan::SubTaskGetPlainWirePort:
    case Plan::SubTaskGetAmbervaultPort: {
        const Codec::PortKind kind =
            step == Plan::SubTaskGetPlainWirePort ? Codec::PortPlainWire : Codec::PortAmbervault;
        quint16 port = 0;
        if (!Codec::readPort(frame, kind, port))
            return false;
        showPort(kind, port);
        break;
    }
    case Plan::SubTaskGetCardLog: {
        if (!codata)
            return false;
        Plan::CardLog log;
        Codec::CardLogZones zones;
        bool readOk = false;
        if (!Codec::readCardLog(data, type, log, zones, readOk))
            return false;
        // The rows are rebuilt only on a change, so the periodic read does not disturb the user's
        // selection. A log that could not be read fully keeps the former rows.
        if (readOk && (log != m_cardLog || zones != m_cardLogZones)) {
            ui->tableCardLog->setRowCount(0);
            for (int i = 0; i < log.size(); ++i)
                insertCardLogRow(log.at(i), zones.value(i));
            m_cardLog = log;
            m_cardLogZones = zones;
        }
        break;
    }
    case Plan::SubTaskGetSessionsCount: {
        if (!codata)
            return false;
        quint32 maximum = 0;
        quint32 used = 0;
        const auto result =
            Codec::readSessionsCount(data, type, Codec::SessionService, Codec::ProtocolTcp, maximum, used);
        if (result == Codec::SessionsIgnored)
            return false;
        if (result == Codec::SessionsTaken) {
            ui->lbStatSessions->setText(tr("%1/%2 sessions used").arg(used).arg(maximum));
            ui->lbStatSessions->show();
            // The old list of sessions no longer fits the new count; SubTaskGetSessions fills the
            // tool tip again.
            ui->lbStatSessions->setToolTip(QString());
        }
        break;
    }
    case Plan::SubTaskGetSessions: {
        // A refusal ends this step without an error and leaves the tool tip as it is.
        if (nack)
            break;
        QString lines;
        if (!Codec::readSessionsReply(frame, lines))
            return false;
        ui->lbStatSessions->setToolTip(lines);
        break;
    }
    case Plan::SubTaskGetCloudInfo: {
        MyCloudStatus status;
        const Codec::Outcome outcome = Codec::readCloudInfo(frame, type, status);
        if (outcome == Codec::Ignored)
            return false;
        if (outcome == Codec::Taken)
            m_module->setCloudStatus(status);
        break;
    }
    case Plan::SubTaskReadState105:
    case Plan::SubTaskReadState103:
    case Plan::SubTaskReadState104:
        // Nothing is decoded from this answer. An acknowledgement and a refusal both let the
        // sequence go on, and other frames are ignored.
        if (!ack && !nack)
            return false;
        break;
    case Plan::SubTaskSetIp:
    case Plan::SubTaskSetGateway:
    case Plan::SubTaskSetDns:
    case Plan::SubTaskSetDhcp:
        if (!ack)
            return false;
        break;
    case Plan::SubTaskApplyIp:
        if (!ack)
            return false;
        // Disconnecting waits for the acknowledgement; done earlier, the answer would be lost and
        // the write would count as failed.
        m_treatComPc->disconnectPort(QString());
        break;
    case Plan::SubTaskSetAccount:
    case Plan::SubTaskRemoveAccount:
        if (nack) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "xjerv02formtask Wrong reply received") << "Wrong reply received";
            break;
        }
        clearAccounts();
        // The tables were just emptied, so a read is queued to fill them with what the master now
        // holds. It starts after the end queued below.
        addTaskToPerform(Plan::SubTaskStartRead);
        goTo(getNextTask(step));
        queueEndOfTask(MyTreatComPc::TaskOk);
        return true;
    case Plan::SubTaskSetDhcpServer:
        if (!ack)
            return false;
        advance(MyTreatComPc::TaskOk);
        return true;
    case Plan::SubTaskClearCardLog:
        if (!ack)
            return false;
        // The stored copy must go with the rows. If it stayed, a later read with the same entries
        // would compare as equal and the table would remain empty.
        m_cardLog.clear();
        m_cardLogZones.clear();
        ui->tableCardLog->clearContents();
        ui->tableCardLog->setRowCount(0);
        advance(MyTreatComPc::TaskOk);
        return true;
    case Plan::SubTaskGetDeviceEthCfg: {
        MyEthCfg device;
        if (!Codec::readDeviceEthCfg(frame, device))
            return false;
        // Called directly, so the step is idle and the signals are cut before cb_closeDialog runs.
        // That method may set a new step, which a later end would wipe out.
        cb_formEndOfTask(MyTreatComPc::TaskOk);
        QMetaObject::invokeMethod(this, [this, device]() { cb_closeDialog(device); }, Qt::QueuedConnection);
        return true;
    }
    case Plan::SubTaskSetDeviceEthCfg:
        if (!ack)
            return false;
        // Makes cb_closeDialog show the "configuration updated" message on its second pass, now
        // that the master has confirmed the write.
        m_applyNetwork = true;
        advance(MyTreatComPc::TaskOk);
        // Passes the configuration just acknowledged as the device's own, so it is compared with
        // itself and the mismatch question is not raised again.
        cb_closeDialog(m_xupokParam.getEthCfg());
        return true;
    case Plan::SubTaskResetMaster:
        if (!ack)
            return false;
        advance(MyTreatComPc::TaskOk);
        return true;
    default:
        return false;
    }
    // Common end of the cases that break: the answer was used or may be passed over, and the next
    // step is queued.
    advance();
    return true;
}

// ---- OK

void xjerv02form::abortToNetworkTab()
{
    ui->tabWidget->setCurrentWidget(ui->tabIP);
}

void xjerv02form::cb_buttonBoxOkCancel_ok_clicked()
{
    // Stopped for the whole check, since the questions below run an event loop in which a tick
    // could start a new read.
    m_refreshTimer.stop();
    // A refused OK leaves the dialog as it was, refreshing.
    const auto refuse = [this]() { m_refreshTimer.start(); };
    // With a web service active and a fixed address, gateway and DNS are needed. Both boxes are
    // set before the checks, so the gateway test below applies to them.
    if (MyObxFileMigration::checkAtLeastOneWebServiceActive(*m_obx) && !ui->cbUseDHCP->isChecked()) {
        ui->cbManualGw->setChecked(true);
        ui->cbManualDns->setChecked(true);
    }
    if (QLineEdit* edit = m_ipFields.firstInvalidField()) {
        abortToNetworkTab();
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        return refuse();
    }
    // Every check first: a refused OK leaves the master and the project as they were.
    if (ui->cbManualGw->isChecked() && !checkGwIp()) {
        abortToNetworkTab();
        ui->lineEditGateway->setFocus(Qt::OtherFocusReason);
        ui->lineEditGateway->setStyleSheet(QStringLiteral("QLineEdit {background-color:#FFA07A;}"));
        return refuse();
    }
    const qint8 storedCloud = m_obx->getParamGlobalConst().getCloudAllowed();
    qint8 cloud = storedCloud;
    switch (ui->cbCloud->checkState()) {
    case Qt::Checked:
        cloud = 1;
        break;
    case Qt::Unchecked:
        cloud = 0;
        break;
    // A partly checked box means the user has not decided. Only Yes continues; another answer
    // brings the box into view and refuses the OK.
    case Qt::PartiallyChecked: {
        const QString text = tr("You do not explicitly setup Zorvanis cloud !") + QStringLiteral("\n\n")
            + ui->lbCloudInfo->text() + QStringLiteral("\n\n")
            + tr("Do you want to ignore this message and configure the Zorvanis cloud later ?");
        if (MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconQuestion, tr("Question"), text,
                                             MyUserQuestion::Yes | MyUserQuestion::No)
            != MyUserQuestion::Yes) {
            abortToNetworkTab();
            ui->scrollAreaIpCfg->ensureWidgetVisible(ui->cbCloud, 50, 50);
            ui->cbCloud->setFocus();
            return refuse();
        }
        // A stored "not answered" value of its own is kept as it is.
        cloud = storedCloud == 0 || storedCloud == 1 ? qint8(-1) : storedCloud;
        break;
    }
    }
    // Kept in a member because the write may come much later, after the master has answered.
    m_okCloud = cloud;

    // The dialog's copy takes the fields now (the master check compares and
    // sends it); the module and the project only once the dialog closes.
    MyEthCfg cfg = m_xupokParam.getEthCfg();
    // Under DHCP the fixed address has no meaning, so an empty entry replaces the one in the copy.
    if (ui->cbUseDHCP->isChecked())
        cfg.setIpAddress(QNetworkAddressEntry());
    // An unset address stays unset; a set one the boxes turn off becomes 0.0.0.0.
    const QHostAddress gateway(ui->lineEditGateway->text());
    // A text such as "abc", an empty field or an IPv6 address does not have the IPv4 protocol and
    // clears the gateway as well. The DNS below follows the same rule.
    if (!ui->cbManualGw->isChecked() || gateway.protocol() != QAbstractSocket::IPv4Protocol)
        cfg.clearGateway();
    const QHostAddress dns(ui->lineEditDns->text());
    if (!ui->cbManualDns->isChecked() || dns.protocol() != QAbstractSocket::IPv4Protocol)
        cfg.clearDns();
    m_xupokParam.setEthCfg(cfg);

    // The UDP services this page does not offer stay as stored.
    MyParamXupok::ServiceOptions options = m_xupokParam.getServiceOptions()
        & (MyParamXupok::ServicePlainWireUdp | MyParamXupok::ServicePlainWireUdpUpnp);
    if (ui->cbAku02Wss->isChecked()) {
        options |= MyParamXupok::ServicePlainWireWss;
        // The UPnP option is read only inside its service: with the service box off, a UPnP box
        // left checked adds nothing.
        if (ui->cbAku02WssUpnp->isChecked())
            options |= MyParamXupok::ServicePlainWireWssUpnp;
    }
    if (ui->cbAku03Wss->isChecked()) {
        options |= MyParamXupok::ServiceConfigWss;
        if (ui->cbAku03WssUpnp->isChecked())
            options |= MyParamXupok::ServiceConfigWssUpnp;
    }
    // The DHCP server bit follows the master's report, not the boxes.
    if (m_xupokParam.getServiceOptions().testFlag(MyParamXupok::ServiceDhcpServer))
        options |= MyParamXupok::ServiceDhcpServer;
    m_xupokParam.setServiceOptions(options);

    if (!MyMasterEthPlan::below(m_module->getVersion(), QVersionNumber(15)) && isConnected()) {
        // From here OK waits for the master. The flag keeps cb_formEndOfTask from restarting the
        // refresh until the dialog closes or the request fails.
        m_okRunning = true;
        m_applyNetwork = false;
        cb_askDeviceNetworkCfg();
    } else {
        // Below version 15 or without a connection the device is not asked. The dialog's own
        // configuration stands in for it, so no mismatch is found and closing goes on.
        cb_closeDialog(m_xupokParam.getEthCfg());
    }
}

void xjerv02form::writeAccepted()
{
    m_module->setModuleName(ui->gbModuleInfo->getName());
    m_module->setXupokParam(m_xupokParam);
    writeIoSettings();
    m_obx->getParamGlobal().setCloudAllowed(m_okCloud);
    if (m_voiceForm)
        m_voiceForm->accept();
    // The project is marked as modified only when the value differs, so an OK without a change
    // here does not set the mark.
    if (m_periodicReset && m_periodicReset->getParam() != m_module->getPeriodicReset()) {
        m_module->setPeriodicReset(m_periodicReset->getParam());
        m_obx->setModified(true);
    }
    // The cast gives null for other module types, and the box may not exist; in both cases the
    // number of shutters stays as it is.
    if (auto* jerv05 = qobject_cast<MyJerv05Module*>(m_module); jerv05 && m_shutterCount)
        jerv05->setNumberOfShutterIo(quint8(m_shutterCount->value()));
}

void xjerv02form::writeIoSettings()
{
    for (int i = 0; i < m_module->getNumberOfIo(); ++i) {
        QBaseIo* io = m_module->getIo(i);
        if (!io)
            continue;
        // The list widgets count within one io type, not over the whole module. If io 5 is the
        // second relay, its position is 1, and its name comes from entry 1 of the relay list.
        const int position = m_module->getIoTypeIndex(io);
        if (position < 0)
            continue;
        switch (io->getQBaseIoType()) {
        case QBaseIoDefs::TypeTorIo: {
            io->setIoName(m_relayList->getIoName(position));
            // A consumption beyond the field's range is kept while the field shows its limit.
            const int shown = m_relayList->getConsumption(position);
            // Let the limit be M and the stored value M + 50: the field shows M, qBound also gives
            // M, and nothing is written. A shown value of M - 10 differs and is stored.
            if (shown != qBound(0, int(io->getConso()), int(MyTorIoListWidget::MaxConsumption)))
                io->setConso(quint16(shown));
            break;
        }
        case QBaseIoDefs::TypeInputIo:
            if (auto* input = dynamic_cast<QInputIo*>(io)) {
                input->setIoName(m_inputList->getIoName(position));
                input->setInverted(m_inputList->getInverted(position));
                // The stored long-push time stays until the box changes.
                MyModuleDialogFrame::writeLongPush(input, m_inputList->getLongPush(position));
            }
            break;
        case QBaseIoDefs::TypeNepoIo:
            if (auto* shutter = dynamic_cast<QNepoIo*>(io)) {
                shutter->setIoName(m_shutterList->getIoName(position));
                shutter->setUpTimeout(m_shutterList->getUpTime(position));
                shutter->setDownTimeout(m_shutterList->getDownTime(position));
            }
            break;
        case QBaseIoDefs::TypeLedIo:
            // The page has two fields for this type, for positions 0 and 1; further ios keep their
            // names.
            if (position <= 1)
                io->setIoName(
                    MyStoredValue::toStore(*(position == 0 ? ui->lineEditO1 : ui->lineEditO2), io->getIoName()));
            break;
        case QBaseIoDefs::TypeOut10VIo:
            // The second condition matters as much as the cast: position 2 would otherwise be
            // given the fields of the second output.
            if (auto* out = dynamic_cast<QOut10VIo*>(io); out && position <= 1) {
                // The name field holds fewer characters than the file: an untouched one keeps the whole name.
                out->setIoName(MyStoredValue::toStore(
                    *(position == 0 ? ui->lineEditOut10V1 : ui->lineEditOut10V2), out->getIoName()));
                out->setMode1_10V((position == 0 ? ui->checkBox10V1Mode : ui->checkBox10V2Mode)->isChecked());
                out->setModeMemo(
                    (position == 0 ? ui->checkBoxRememberLastValue1 : ui->checkBoxRememberLastValue2)->isChecked());
            }
            break;
        case QBaseIoDefs::TypeAccessCtrlIo:
            // The single name field belongs to the first access io only.
            if (position == 0)
                io->setIoName(MyStoredValue::toStore(*ui->lineEditAccess, io->getIoName()));
            break;
        default:
            break;
        }
    }
}

void xjerv02form::cb_closeDialog(MyEthCfg devCfg)
{
    replaceMessageBox(nullptr);
    // A disabled address group means that the DHCP server is enabled. The difference is then not
    // offered, and the dialog goes on closing.
    if (!m_xupokParam.getEthCfg().matchesDevice(devCfg) && ui->grpCfgIp->isEnabled()) {
        MyUserQuestion::Question question;
        question.icon = MyUserQuestion::IconQuestion;
        question.title = tr("Missmatch configuration");
        question.text = tr("The network configuration of your module in OBX file doesn't match the device "
                           "configuration.%1This operation will disconnect you from the Master.%1You should apply "
                           "changes now or writing application to master might fail.%1Do you want to apply changes ?")
                            .arg(QStringLiteral("<br>"));
        question.richText = true;
        question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
        question.defaultButton = MyUserQuestion::Yes;
        if (MyMessageBoxQuestion::current().ask(question) == MyUserQuestion::Yes) {
            // "Network configuration updated" waits for the master's acknowledgement.
            goTo(Plan::SubTaskSetDeviceEthCfg);
            // Leaves without closing. The acknowledgement calls this method again from decodeReply
            // with m_applyNetwork set. Answering No goes on below and stores the settings without
            // sending them.
            queueTaskManager(MyTreatComPc::TaskWip);
            return;
        }
    }
    if (m_applyNetwork) {
        const QNetworkAddressEntry entry = devCfg.getIpAddress();
        MyUserQuestion::Question question;
        question.icon = MyUserQuestion::IconInformation;
        question.title = tr("Network configuration updated");
        question.text = tr("The network configuration of your module has been updated.%1DCHP : %2%1IP : %3%1Netmask "
                           ": %4%1Gateway : %5%1DNS : %6%1The module must be restarted to apply changes !%1Restart "
                           "now ?")
                            .arg(QStringLiteral("<br>"), devCfg.isDhcpEnabled() ? tr("Enabled") : tr("Disabled"),
                                 entry.ip().toString(), entry.netmask().toString(), devCfg.getGateway().toString(),
                                 devCfg.getDns().toString());
        question.richText = true;
        question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
        question.defaultButton = MyUserQuestion::Yes;
        if (MyMessageBoxQuestion::current().ask(question) == MyUserQuestion::Yes) {
            goTo(Plan::SubTaskResetMaster);
            // Called directly rather than queued, because the port is closed right below. A queued
            // restart would find the connection gone and would not be sent.
            cb_formTaskManager(MyTreatComPc::TaskWip);
        }
        // Reached after either answer: the network settings were changed, so the present session
        // is not kept.
        m_treatComPc->disconnectPort(QString());
    }
    // Set before the writes, so a sequence that ends late shows no more messages and does not
    // start the refresh again.
    m_closed = true;
    m_okRunning = false;
    m_refreshTimer.stop();
    // Module and project take the values only here, after the questions are answered, and before
    // accept() ends the dialog.
    writeAccepted();
    accept();
}
