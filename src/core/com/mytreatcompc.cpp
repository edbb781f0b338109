#include "core/com/mytreatcompc.h"

#include "core/com/myconnectionmanager.h"
#include "core/com/myframelog.h"
#include "core/com/mymasteridentitycheck.h"
#include "core/com/mymulticastgroup.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"
#include "core/project/myappinformation.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myobxmanager.h"

#include <QDebug>
#include <QMetaObject>
#include <QStringList>
#include <QTimer>

#include <chrono>

namespace {

// How soon the answer deadline looks again while received input waits.
constexpr int treatComPcInputRecheckMs = 10;

// Names of the master task codes 1 to 48, in order.
const char* const treatComPcTaskNames[] = {
    "TASKNORMAL", "TASKSCAN", "TASKVC", "TASKTABLE", "TASKFLASH", "TASKTEMP", "TASKGOTAUTO",
    "TASKGOTABSENCE", "TASKCHECKCONSIGNE", "TASKREADINPUT", "TASKREADOUTPUT", "TASKVERIFAPP",
    "TASKPROGAPP", "TASKVERIFAPPDATA", "TASKERASE", "TASKOUTPUTFOLLOWER", "TASKINITTEMP", "TASKASKVAR",
    "TASKASKVARSYS", "TASKRXSMS", "TASKDIAGNOSTIC", "TASKTXSMS", "TASKHORLOGE", "TASKVARFOLLOWER",
    "TASKVARSYSFOLLOWER", "TASKSILENCE", "TASKSILENCEOFF", "TASKPLAGELIST", "TASKSMSINFO",
    "TASKGSMSTATUS", "TASKAPPINFO", "TASKSAVECADRES", "TASKGOTCONFORT", "TASKGOTGEL", "TASKINITREPORT",
    "TASKMAINTIEN", "TASKEXECRESETCLOCKS", "TASKVOKENVISUAL", "TASKCHECKIN10V", "TASKASKAKU03STAT",
    "TASKASKNTP", "TASKINITMODULE", "TASKASKIP", "TASKDATAPULSE", "TASKVIDEOSTATUS", "TASKRESETDP",
    "TASKDATAELEC", "TASKVOKENRESETAT91",
};
constexpr int treatComPcFirstTask = MyFrameDecEnum::TASKNORMAL;
constexpr int treatComPcLastTask = MyFrameDecEnum::TASKVOKENRESETAT91;
static_assert(sizeof(treatComPcTaskNames) / sizeof(treatComPcTaskNames[0])
                  == treatComPcLastTask - treatComPcFirstTask + 1,
              "one name per master task code");

// A version number of the COVERSION text: two pieces give major.minor.0,
// more are read whole; fewer are an error.
QVersionNumber treatComPcVersionFromParts(const QStringList& parts)
{
    if (parts.size() < 3) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytreatcompc ERROR bad COVERSION format received").noquote()
            << "[ERROR] bad COVERSION format received";
        return QVersionNumber(0, 0, 0);
    }
    const QString& number = parts.at(2);
    const QStringList pieces = number.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (pieces.size() == 2)
        return QVersionNumber(int(pieces.at(0).toUInt()), int(pieces.at(1).toUInt()), 0);
    if (pieces.size() > 2)
        return QVersionNumber::fromString(number);
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytreatcompc ERROR bad COVERSION format received parts").noquote()
        << "[ERROR] bad COVERSION format received";
    return QVersionNumber(0, 0, 0);
}

} // namespace

MyTreatComPc::retryParams MyTreatComPc::defaultRetryData()
{
    return {20, 3, {{MyFrameDecEnum::COACKN, 0, 0}}, false};
}

MyTreatComPc::retryParams MyTreatComPc::retry4_2Sec_Data()
{
    return {40, 4, {{MyFrameDecEnum::COACKN, 0, 0}}, false};
}

MyTreatComPc::retryParams MyTreatComPc::retry2_5Sec_Data()
{
    return {100, 2, {{MyFrameDecEnum::COACKN, 0, 0}}, false};
}

MyTreatComPc::retryParams MyTreatComPc::defaultNoRetry()
{
    return {0, 0, {{MyFrameDecEnum::CONONE, 0, 0}}, false};
}

MyTreatComPc::MyTreatComPc(QIniSettings& settings, MyObxManager* project)
    : QObject(nullptr)
    , m_settings(settings)
{
    MyFrameDec::registerMetaType();
    MyStatusData::registerMetaType();
    m_multicastGroup = new MyMulticastGroup(this, MyMulticastGroup::defaultGroup(), MyMulticastGroup::DefaultPort);
    m_periodicTimer = new QTimer(this);
    m_retryTimer = new QTimer(this);
    joinRxTurns();
    m_answerTimer = new QTimer(this);
    m_answerTimer->setSingleShot(true);
    connect(m_answerTimer, &QTimer::timeout, this, &MyTreatComPc::checkAnswerDeadline);

    MyMetaType::registerType<returnOfTaskStatus, MyMetaType::Value>("MyTreatComPc::returnOfTaskStatus");
    MyMetaType::registerType<ComError, MyMetaType::Value>("MyTreatComPc::ComError");
    MyMetaType::registerType<EnumSubTask, MyMetaType::Value>("MyTreatComPc::EnumSubTask");
    MyMetaType::registerType<SessionIdentity, MyMetaType::Value>("MyTreatComPc::SessionIdentity");

    linkObx(project);

    m_logFile = std::make_unique<MyFrameLog>(m_settings);
    startLog();

    m_connectionManager = new MyConnectionManager(this);
    // First, so that whoever hears the new state finds the identity reset and
    // a new or closed session owing nothing yet.
    connect(m_connectionManager, &MyConnectionManager::connectStateChanged, this,
            [this](bool connected, MyZvFtdi::SessionState state) {
                if (connected)
                    m_sessionFailureTold = false;
                if (!connected)
                    stopAnswerWatch();
                else if (state == MyZvFtdi::SessionOpened)
                    startAnswerWatch();
                cb_sessionStateForIdentity(connected, state);
            });
    connect(m_connectionManager, &MyConnectionManager::connectStateChanged, this,
            &MyTreatComPc::connectStateChanged);
    connect(m_connectionManager, &MyConnectionManager::newFrame, this, &MyTreatComPc::cb_xjervport_newFrame);
    connect(m_connectionManager, &MyConnectionManager::credentialsRequired, this,
            &MyTreatComPc::credentialsRequired);

    buildTexts();

    m_retryFrame = MyFrameDec();
    const retryParams none = defaultNoRetry();
    m_retryInterval = none.retryInterval;
    m_retryCount = none.retryCount;
    m_expectedReplies = none.expectedReplies;
    m_replyReceived = none.replyReceived;

    m_retryTimer->setInterval(m_retryFloorMs);
    connect(m_retryTimer, &QTimer::timeout, this, &MyTreatComPc::cb_retryTimer_timeout);

    m_currentSubTask = SubTaskNone;

    m_multicastGroup->joinGroup(true, false);
    connect(m_multicastGroup, &MyMulticastGroup::newFrame, this, &MyTreatComPc::cb_multicastgroup_newFrame);

    m_periodicTimer->setInterval(m_periodicMs);
    connect(m_periodicTimer, &QTimer::timeout, this, &MyTreatComPc::cb_timer10s_timeout);
    m_periodicTimer->start();
}

MyTreatComPc::~MyTreatComPc()
{
    leaveRxTurns(this);
    m_multicastGroup->joinGroup(false, false);
    if (m_connectionManager) {
        m_connectionManager->disconnect();
        // Deleted by the event loop: the destruction may come from one of its own signals.
        m_connectionManager->setParent(nullptr);
        m_connectionManager->deleteLater();
        m_connectionManager = nullptr;
    }
    stopLog();
}

void MyTreatComPc::buildTexts()
{
    for (int task = treatComPcFirstTask; task <= treatComPcLastTask; ++task) {
        m_taskLabels.insert(MyFrameDecEnum::COASKTASK_param(task),
                            QStringLiteral("MyFrameDecEnum::")
                                + QLatin1String(treatComPcTaskNames[task - treatComPcFirstTask]));
    }

    m_comErrorTexts.insert(ComSuccess, QStringLiteral("Succes"));
    m_comErrorTexts.insert(ComFailure, QStringLiteral("Communication Failure, master not connected "));
    m_comErrorTexts.insert(ComTaskBusy, QStringLiteral("Error Task Busy"));
    m_comErrorTexts.insert(ComTaskNoAnswer, QStringLiteral("Error Task No Answer"));
    m_comErrorTexts.insert(ComTaskNoDataFrame, QStringLiteral("Error Task No Data Frame"));
    m_comErrorTexts.insert(ComTaskTimeout, QStringLiteral("Error Task Timeout"));
    m_comErrorTexts.insert(ComTaskFrame, QStringLiteral("Error Task Frame"));
    m_comErrorTexts.insert(ComTaskExit, QStringLiteral("Error Task Exit"));
    m_comErrorTexts.insert(ComTaskData, QStringLiteral("Error Task Data"));
    m_comErrorTexts.insert(ComTaskAddress, QStringLiteral("Error Task Address"));
    m_comErrorTexts.insert(ComTaskDataLength, QStringLiteral("Error Task Data Length"));
    m_comErrorTexts.insert(ComTaskUndefined, QStringLiteral("Error Task Undefined"));
    m_comErrorTexts.insert(ComAddressOutOfRange, tr("Error Address out of range"));
    m_comErrorTexts.insert(ComLengthExceedsBuffer, tr("Error length exceed maximum buffer's length"));
    m_comErrorTexts.insert(ComWritingError, tr("Writing error"));

    m_osStepTexts.insert(ArmOsLoaderMode, tr("Swicth to loader mode"));
    m_osStepTexts.insert(ArmOsErase, tr("Erasing O.S. memory"));
    m_osStepTexts.insert(ArmOsWrite, tr("Writing O.S."));
    m_osStepTexts.insert(ArmOsVerify, tr("Verifying data"));
    m_osStepTexts.insert(ArmOsWriteHeader, tr("Writing O.S. header"));
    m_osStepTexts.insert(ArmOsVerifyHeader, tr("Verifying header"));
    m_osStepTexts.insert(ArmOsNormalMode, tr("Swicth to normal mode"));
}

// ---- Project and link ---------------------------------------------------------------

void MyTreatComPc::linkObx(MyObxManager* project)
{
    if (!project || project == m_linkedObx)
        return;
    unlinkObx();
    m_linkedObx = project;
    // A sub-task must not outlive the module it talks to.
    m_obxConnections << connect(project, &MyObxManager::moduleRemovedFromObx, this,
                                &MyTreatComPc::cb_obx_moduleRemoved);
    m_obxConnections << connect(project, &QObject::destroyed, this, [this] {
        m_obxConnections.clear();
        m_linkedObx = nullptr;
        if (m_subTaskModuleInProject)
            endSubTaskOfRemovedModule();
    });
}

void MyTreatComPc::unlinkObx()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_obxConnections))
        disconnect(connection);
    m_obxConnections.clear();
    m_linkedObx = nullptr;
    // Unwatched, the project could delete the sub-task's module unseen.
    if (m_subTaskModuleInProject)
        endSubTaskOfRemovedModule("Project of the running sub-task unlinked, sub-task ended");
}

void MyTreatComPc::cb_obx_moduleRemoved(quint32 address)
{
    if (m_subTaskModuleInProject && address == m_subTaskModuleAddress)
        endSubTaskOfRemovedModule();
}

void MyTreatComPc::endSubTaskOfRemovedModule(const char* reason)
{
    if (m_currentSubTask == SubTaskNone)
        return;
    qWarning().noquote() << reason;
    forgetSubTaskModules();
    stopRetryTimer();
    closePending();
    cb_closeSubTask(TaskError);
}

void MyTreatComPc::forgetSubTaskModules()
{
    m_subTaskModuleInProject = false;
    m_armOsModule = nullptr;
    m_xbvokGateway = nullptr;
    m_espModule = nullptr;
    m_ftpModule = nullptr;
    m_irModule = nullptr;
    m_vokenModule = nullptr;
    m_fontModule = nullptr;
}

bool MyTreatComPc::isConnected() const
{
    return m_connectionManager && m_connectionManager->isConnected();
}

bool MyTreatComPc::joinUrl()
{
    return m_connectionManager->connectPort();
}

bool MyTreatComPc::joinUrl(const MyZvComDevice& device)
{
    return m_connectionManager->connectPort(device);
}

void MyTreatComPc::disconnectPort(const QString& reason)
{
    m_connectionManager->disconnectPort(reason);
}

void MyTreatComPc::setAnswerTimeoutMs(int ms)
{
    m_answerTimeoutMs = qMax(1, ms);
    // An open session's deadline follows at once.
    if (m_answeredAt >= 0)
        m_answerTimer->start(0);
}

void MyTreatComPc::setAnswerClock(AnswerClock clock)
{
    m_answerClock = std::move(clock);
    // The times taken so far were on the other clock.
    if (m_answeredAt >= 0)
        startAnswerWatch();
}

void MyTreatComPc::answerClockMoved()
{
    checkAnswerDeadline();
}

qint64 MyTreatComPc::answerNow() const
{
    if (m_answerClock)
        return m_answerClock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool MyTreatComPc::answerCheckDue() const
{
    if (m_answeredAt < 0)
        return false;
    const qint64 since = m_identityAskedAt >= 0 ? m_identityAskedAt : m_answeredAt;
    return answerNow() - since >= m_answerTimeoutMs;
}

void MyTreatComPc::postAnswerCheck()
{
    if (m_answerCheckPosted)
        return;
    m_answerCheckPosted = true;
    // A posted call, not a timer: it runs at the next turn of the loop however busy.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_answerCheckPosted = false;
            checkAnswerDeadline();
        },
        Qt::QueuedConnection);
}

void MyTreatComPc::startAnswerWatch()
{
    m_answeredAt = answerNow();
    m_identityAskedAt = -1;
    m_lastAwaitedItem = 0;
    m_answerTimer->start(m_answerTimeoutMs);
}

void MyTreatComPc::stopAnswerWatch()
{
    m_answeredAt = -1;
    m_identityAskedAt = -1;
    m_lastAwaitedItem = 0;
    m_answerTimer->stop();
}

void MyTreatComPc::masterAnswered()
{
    // The timer sees the new start when it comes: nothing to do per answer.
    if (m_answeredAt >= 0)
        m_answeredAt = answerNow();
    m_identityAskedAt = -1;
    m_lastAwaitedItem = 0;
}

void MyTreatComPc::flowTookReport(const MyFrameDec& frame)
{
    if (frame.getTXType() == MyFrameDecEnum::TXRX_MASTER)
        masterAnswered();
}

bool MyTreatComPc::isAnswerCommand(MyFrameDecEnum::HDR_Command command)
{
    return command == MyFrameDecEnum::COACKN || command == MyFrameDecEnum::CONACK
        || command == MyFrameDecEnum::COANSMASTERID;
}

void MyTreatComPc::askMasterIdentity()
{
    // While the identification runs only its own frames leave: their
    // answers, or their silence, are what the deadline waits on.
    if (m_identifying) {
        m_identityAskedAt = answerNow();
        return;
    }
    MY_LOG_REPEATS(QtDebugMsg, "mytreatcompc Asking COASKMASTERID no answer",
        QStringLiteral("Asking COASKMASTERID: no answer for %1 ms").arg(answerNow() - m_answeredAt));
    MyFrameDec frame;
    frame.fillFrame(MyFrameDecEnum::SEND_MODE_1, MyFrameDecEnum::ACK_NONE, MyFrameDecEnum::ADR_NONE,
                    MyFrameDecEnum::PRIORITY_1, getPcComType(), MyFrameDecEnum::TXRX_MASTER, 0, 0,
                    MyFrameDecEnum::COASKMASTERID, QByteArray());
    // Not sent, it still waits its deadline: the link is going.
    sendFrame(frame, defaultNoRetry());
    if (m_identityAskedAt < 0)
        m_identityAskedAt = answerNow();
}

void MyTreatComPc::checkAnswerDeadline()
{
    if (m_answeredAt < 0 || !linkReady())
        return;
    const qint64 now = answerNow();
    if (m_identityAskedAt >= 0) {
        const qint64 left = m_answerTimeoutMs - (now - m_identityAskedAt);
        if (left > 0) {
            m_answerTimer->start(int(left));
            return;
        }
        // The answer may be in what the master sent by now and is not read
        // yet; what comes later is not waited for.
        if (m_lastAwaitedItem == 0 && (m_rxWaiting || m_connectionManager->hasInputWaiting()))
            m_lastAwaitedItem = qMax<quint64>(1, m_connectionManager->getReceivedCount());
        if (m_lastAwaitedItem != 0 && m_connectionManager->getTakenCount() < m_lastAwaitedItem) {
            m_answerTimer->start(treatComPcInputRecheckMs);
            return;
        }
        closeNotAnswering();
        return;
    }
    const qint64 left = m_answerTimeoutMs - (now - m_answeredAt);
    if (left > 0) {
        m_answerTimer->start(int(left));
        return;
    }
    askMasterIdentity();
    m_answerTimer->start(m_answerTimeoutMs);
}

void MyTreatComPc::closeNotAnswering()
{
    const QString reason = tr("The master has not answered for %1 s").arg((m_answerTimeoutMs + 999) / 1000);
    qWarning().noquote() << "Master at" << getUrl(false).toString(QUrl::RemoveUserInfo) << "not answering:" << reason
                         << ", session closed";
    stopAnswerWatch();
    disconnectPort(QStringLiteral("ERROR:%1:ERROR").arg(reason));
}

const MyZvComDevice& MyTreatComPc::getComDevice() const
{
    return m_connectionManager->getComDevice();
}

bool MyTreatComPc::setComDevice(const MyZvComDevice& device)
{
    return m_connectionManager->setComDevice(device);
}

void MyTreatComPc::setComDeviceVersion(const QVersionNumber& version)
{
    m_connectionManager->setComDeviceVersion(version);
}

void MyTreatComPc::setComDeviceSerial(const quint32& serial)
{
    m_connectionManager->setComDeviceSerial(serial);
}

QVersionNumber MyTreatComPc::getComDeviceVersion() const
{
    return m_connectionManager->getComDevice().getVersion();
}

quint16 MyTreatComPc::getMaxFrameLength() const
{
    return m_connectionManager ? m_connectionManager->getMaxFrameLength() : 0;
}

MyZvFtdi::SessionState MyTreatComPc::getSessionState() const
{
    return m_connectionManager->getSessionState();
}

MyZvFtdi::SessionState MyTreatComPc::getSessionLastError() const
{
    return m_connectionManager->getSessionLastError();
}

QString MyTreatComPc::getSessionLastMessage() const
{
    return m_connectionManager->getSessionLastMessage();
}

QString MyTreatComPc::getSessionLastReason() const
{
    return plainSessionReason(getSessionLastMessage());
}

QString MyTreatComPc::plainSessionReason(const QString& message)
{
    QString text = message.trimmed();
    if (text.startsWith(QLatin1String("ERROR:")))
        text.remove(0, 6);
    if (text.endsWith(QLatin1String(":ERROR")))
        text.chop(6);
    text = text.trimmed();
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QUrl MyTreatComPc::getUrl(bool withQuery) const
{
    return m_connectionManager->getUrl(withQuery);
}

MyFrameDecEnum::HDR_TxRxType MyTreatComPc::getPcComType() const
{
    if (!m_connectionManager)
        return MyFrameDecEnum::TXRX_PC;
    const QUrl url = m_connectionManager->getUrl(false);
    if (!url.isValid())
        return MyFrameDecEnum::TXRX_PC;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("udp") || scheme == QLatin1String("tcp") || scheme == QLatin1String("ws")
        || scheme == QLatin1String("wss"))
        return MyFrameDecEnum::TXRX_PC_NETWORK;
    qDebug().noquote() << "unknown scheme ??";
    return MyFrameDecEnum::TXRX_PC;
}

quint8 MyTreatComPc::getNewFrameCounter()
{
    ++m_frameCounter;
    return m_frameCounter;
}

// ---- The session's identity --------------------------------------------------------

void MyTreatComPc::setIdentityBinding(bool bound)
{
    if (m_identityBound == bound)
        return;
    m_identityBound = bound;
    m_answeredAddress = 0;
    m_identityRefusal.clear();
    m_pendingAnswer = 0;
    m_pendingOtherAnswer = 0;
    m_identity = bound ? IdentityPending : IdentityUnbound;
    emit sessionIdentityChanged(m_identity);
}

MyTreatComPc::SessionIdentity MyTreatComPc::getSessionIdentity() const
{
    return m_identity;
}

void MyTreatComPc::confirmSessionIdentity(quint32 answered)
{
    if (!m_identityBound)
        return;
    // The master also gave another address while the session was pending.
    quint32 other = 0;
    if (m_pendingAnswer != 0 && m_pendingAnswer != answered)
        other = m_pendingAnswer;
    else if (m_pendingOtherAnswer != 0 && m_pendingOtherAnswer != answered)
        other = m_pendingOtherAnswer;
    m_pendingAnswer = 0;
    m_pendingOtherAnswer = 0;
    m_answeredAddress = answered;
    if (other != 0) {
        contradictIdentity(other);
        return;
    }
    m_identityRefusal.clear();
    m_identity = IdentityConfirmed;
    emit sessionIdentityChanged(m_identity);
}

void MyTreatComPc::refuseSessionIdentity(quint32 answered, const QString& reason)
{
    if (!m_identityBound)
        return;
    const bool wasRefused = m_identity == IdentityRefused;
    m_answeredAddress = answered;
    m_identityRefusal = reason;
    m_identity = IdentityRefused;
    m_pendingAnswer = 0;
    m_pendingOtherAnswer = 0;
    qWarning().noquote() << "Session refused:" << reason;
    emit sessionIdentityChanged(m_identity);
    if (wasRefused)
        return;
    // What was under way goes no further: the frame awaiting its answer is
    // not sent again, and its flow hears why at once.
    if (m_pendingOpen && m_retryTimer->isActive()) {
        const MyFrameDec pending = m_retryFrame;
        m_retryTimer->stop();
        closePending();
        emitError(ComIdentityRefused, pending);
    }
    if (m_currentSubTask != SubTaskNone)
        queueCloseSubTask(TaskError);
}

QString MyTreatComPc::sessionRefusal() const
{
    switch (m_identity) {
    case IdentityPending:
        return tr("The master on this connection has not given its address yet.");
    case IdentityRefused:
        return m_identityRefusal;
    default:
        return m_identifying ? tr("The master on this connection has not been identified yet.") : QString();
    }
}

quint32 MyTreatComPc::masterAddressNamed(const MyFrameDec& frame)
{
    // The identity answer carries it in its payload; a master speaking as a
    // module (its hello, a version, any frame sent from its bus address)
    // carries it in the header.
    if (frame.getCommand() == MyFrameDecEnum::COANSMASTERID && frame.getTXType() == MyFrameDecEnum::TXRX_MASTER)
        return MyMasterIdentityCheck::answeredAddress(frame);
    if (frame.getTXType() == MyFrameDecEnum::TXRX_MODULE
        && frame.getAddressFormat() == MyFrameDecEnum::ADR_ABSOLUTE)
        return masterAddressOf(frame.getAddrTXAbsolue());
    return 0;
}

quint32 MyTreatComPc::masterAddressOf(quint32 absoluteAddress)
{
    QBaseModuleDefs::ModuleType type;
    if (!QBaseModuleDefs::getModuleTypeFromAbsoluteAdr(absoluteAddress, type) || !QBaseModuleDefs::isXjerv(type))
        return 0;
    return absoluteAddress;
}

QList<quint32> MyTreatComPc::masterAddressesNamed(const MyFrameDec& frame, const MyObxManager* project)
{
    QList<quint32> named;
    const auto add = [&named](quint32 address) {
        if (address != 0 && !named.contains(address))
            named.append(address);
    };
    // A bus address is the project's to give, one module each: the master it
    // was given to is named by it.
    const auto addLocal = [&add, project](quint16 local) {
        const QBaseModule* module = project ? project->getModuleFromAddress(local) : nullptr;
        if (module)
            add(masterAddressOf(module->getAbsoluteAdr()));
    };
    // A copy inside a copy is unpacked as the receive path unpacks it; each
    // level is shorter than the one holding it, so the walk ends.
    MyFrameDec level = frame;
    for (;;) {
        add(masterAddressNamed(level));
        // A frame addressed to a master names it as much as one sent from it.
        if (level.getRXType() == MyFrameDecEnum::TXRX_MODULE
            && level.getAddressFormat() == MyFrameDecEnum::ADR_ABSOLUTE)
            add(masterAddressOf(level.getAddrRXAbsolue()));
        if (level.getAddressFormat() == MyFrameDecEnum::ADR_LOCAL) {
            if (level.getTXType() == MyFrameDecEnum::TXRX_MODULE)
                addLocal(level.getAddrTXLocale());
            if (level.getRXType() == MyFrameDecEnum::TXRX_MODULE)
                addLocal(level.getAddrRXLocale());
        }
        if (level.getCommand() != MyFrameDecEnum::COFRAMECOPY)
            break;
        QByteArray raw = level.getConstData();
        raw.append(char(MyFrameDec::computeChecksum(raw)));
        const MyFrameDec inner(raw, MyFrameDecEnum::FORMAT_RAW);
        if (!inner.isValid())
            break;
        level = inner;
    }
    return named;
}

void MyTreatComPc::noteIdentityAnswer(const MyFrameDec& frame)
{
    for (const quint32 address : masterAddressesNamed(frame, m_linkedObx))
        noteMasterAddress(address);
}

void MyTreatComPc::noteMasterAddress(quint32 address)
{
    // No address names no master: whoever asked tells it.
    if (!m_identityBound || address == 0)
        return;
    switch (m_identity) {
    case IdentityPending:
        if (m_pendingAnswer == 0)
            m_pendingAnswer = address;
        else if (address != m_pendingAnswer && m_pendingOtherAnswer == 0)
            m_pendingOtherAnswer = address;
        break;
    case IdentityConfirmed:
        if (m_answeredAddress != 0 && address != m_answeredAddress)
            contradictIdentity(address);
        break;
    default:
        break;
    }
}

void MyTreatComPc::contradictIdentity(quint32 answered)
{
    const quint32 expected = m_answeredAddress;
    const QBaseModule* module = m_linkedObx ? m_linkedObx->getModuleFromAddress(expected) : nullptr;
    const QString master = module ? module->getModuleNameWithAdr(false, false)
                                  : QBaseModuleDefs::getRefNameWithAdr(expected, QVersionNumber());
    // Refused before anyone hears the answer; the owner may name the master its own way.
    refuseSessionIdentity(answered, MyMasterIdentityCheck::refusal(master, answered, expected));
    emit identityContradicted(answered);
}

void MyTreatComPc::beginIdentification()
{
    m_identifying = true;
}

void MyTreatComPc::endIdentification()
{
    m_identifying = false;
}

MyTreatComPc::ComError MyTreatComPc::sendIdentificationCmd(MyFrameDecEnum::HDR_Command command, retryParams params,
                                                           MyFrameDec& frame)
{
    const bool outer = m_identificationSend;
    m_identificationSend = true;
    const ComError result = SendCmdToMaster(command, QByteArray(), params, frame);
    m_identificationSend = outer;
    return result;
}

bool MyTreatComPc::identificationAllows(MyFrameDecEnum::HDR_Command command) const
{
    return !m_identifying || m_identificationSend || command == MyFrameDecEnum::COACKN;
}

bool MyTreatComPc::identityAllows(MyFrameDecEnum::HDR_Command command) const
{
    if (!m_identityBound || m_identity == IdentityConfirmed)
        return true;
    return command == MyFrameDecEnum::COASKMASTERID || command == MyFrameDecEnum::COACKN;
}

void MyTreatComPc::resetSessionIdentity()
{
    if (!m_identityBound || m_identity == IdentityPending)
        return;
    m_answeredAddress = 0;
    m_identityRefusal.clear();
    m_pendingAnswer = 0;
    m_pendingOtherAnswer = 0;
    m_identity = IdentityPending;
    emit sessionIdentityChanged(m_identity);
}

void MyTreatComPc::cb_sessionStateForIdentity(bool connected, MyZvFtdi::SessionState state)
{
    // Each session says anew who it is.
    if (state == MyZvFtdi::SessionOpened)
        resetSessionIdentity();
    // An identification ends with its session.
    if (!connected)
        m_identifying = false;
}

// ---- Timings ------------------------------------------------------------------------

void MyTreatComPc::setRetryTickMs(int ms)
{
    m_retryTickMs = qMax(1, ms);
}

void MyTreatComPc::setRetryFloorMs(int ms)
{
    m_retryFloorMs = qMax(1, ms);
}

void MyTreatComPc::setPeriodicMs(int ms)
{
    m_periodicMs = qMax(1, ms);
    m_periodicTimer->setInterval(m_periodicMs);
}

int MyTreatComPc::getRetryTimerInterval() const
{
    return m_retryTimer->interval();
}

bool MyTreatComPc::isRetryTimerActive() const
{
    return m_retryTimer->isActive();
}

// ---- Sub-tasks ----------------------------------------------------------------------

void MyTreatComPc::beginSubTask(EnumSubTask subTask)
{
    m_currentSubTask = subTask;
    // A close queued by an earlier sub-task carries the old serial and ends nothing.
    ++m_subTaskSerial;
}

MyTreatComPc::ComError MyTreatComPc::startSubTask(const QBaseModule* module, EnumSubTask subTask,
                                                  const std::function<ComError()>& prepare)
{
    if (!module) {
        qWarning().noquote() << "No module given";
        return ComTaskNoDataFrame;
    }
    if (module->isAway()) {
        qWarning().noquote() << "Module sets as away";
        return ComTaskNoAnswer;
    }
    if (!identityAllows(MyFrameDecEnum::CONONE) || !identificationAllows(MyFrameDecEnum::CONONE)) {
        qWarning().noquote() << "Sub-task" << int(subTask) << "not started:" << sessionRefusal();
        m_lastError = ComIdentityRefused;
        return ComIdentityRefused;
    }
    // Refused before prepare touches the members the running sub-task still uses.
    if (m_currentSubTask != SubTaskNone) {
        qWarning().noquote() << getErrorText(ComTaskBusy) << "- sub-task" << int(m_currentSubTask)
                             << "still runs, sub-task" << int(subTask) << "not started";
        return ComTaskBusy;
    }
    const ComError prepared = prepare ? prepare() : ComSuccess;
    if (prepared != ComSuccess)
        return prepared;
    m_subTaskModuleAddress = module->getAbsoluteAdr();
    m_subTaskModuleInProject = m_linkedObx && m_linkedObx->getModuleFromAddress(m_subTaskModuleAddress) == module;
    beginSubTask(subTask);
    return ComSuccess;
}

void MyTreatComPc::clearSubTask()
{
    m_currentSubTask = SubTaskNone;
    ++m_subTaskSerial;
    stopRetryTimer();
}

MyTreatComPc::ComError MyTreatComPc::subTask_Stop()
{
    if (m_currentSubTask == SubTaskNone)
        return ComNoSubTask;
    stopRetryTimer();
    // The frame in flight is given up with its sub-task: a late answer is no answer.
    closePending();
    cb_closeSubTask(TaskAborted);
    emit taskIndexDescription(tr("Task aborted by user"));
    return ComSuccess;
}

void MyTreatComPc::cb_closeSubTask(MyTreatComPc::returnOfTaskStatus subTaskStatus)
{
    // A sub-task ends once.
    if (m_currentSubTask == SubTaskNone) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytreatcompc No subTask to close status").noquote()
            << "No subTask to close, status" << int(subTaskStatus) << "dropped";
        return;
    }
    m_currentSubTask = SubTaskNone;
    ++m_subTaskSerial;
    emit endofSubTask(subTaskStatus);
}

void MyTreatComPc::queueCloseSubTask(returnOfTaskStatus status)
{
    const quint32 serial = m_subTaskSerial;
    QMetaObject::invokeMethod(
        this,
        [this, serial, status] {
            if (m_currentSubTask != SubTaskNone && m_subTaskSerial == serial)
                cb_closeSubTask(status);
        },
        Qt::QueuedConnection);
}

void MyTreatComPc::cb_treatSubTaskFrame(MyFrameDec frame)
{
    // Each sub-task's handler is dispatched here by its value; a value without
    // a handler ends the sub-task in error.
    switch (m_currentSubTask) {
    case SubTaskSendArmOs:
        cb_treat_subTaskSendArmOs(frame);
        return;
    case SubTaskSendXolmOs:
        cb_treat_subTaskSendXolmOs(frame);
        return;
    case SubTaskSendEspOs:
        cb_treat_subTaskSendEspOs(frame);
        return;
    case SubTaskSendXbvokArmOs:
        cb_treat_subTaskSendXbvokArmOs(frame);
        return;
    case SubTaskWriteIr:
        cb_treat_subTaskWriteIr(frame);
        return;
    case SubTaskVokenImage:
        cb_treat_subTaskVokenImage(frame);
        return;
    case SubTaskVokenFont:
        cb_treat_subTaskFont(frame);
        return;
    default:
        break;
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytreatcompc Error subTask not defined").noquote()
        << "Error: subTask not defined" << int(m_currentSubTask);
    queueCloseSubTask(TaskError);
}

// ---- Errors, labels and versions ----------------------------------------------------

void MyTreatComPc::emitError(ComError error, const MyFrameDec& frame)
{
    m_lastError = error;
    emit errorSendFrame(error, frame);
}

QString MyTreatComPc::getErrorText(ComError error) const
{
    if (error == ComIdentityRefused) {
        const QString reason = sessionRefusal();
        return reason.isEmpty() ? tr("The master on this connection is not the one named") : reason;
    }
    const auto it = m_comErrorTexts.constFind(error);
    if (it != m_comErrorTexts.constEnd())
        return it.value();
    return QStringLiteral("unknown MyTreatComPc::ComError") + QString::number(int(error));
}

bool MyTreatComPc::validateXjervTask(char value, MyFrameDecEnum::COASKTASK_param& task) const
{
    const int code = quint8(value);
    if (code >= treatComPcFirstTask && code <= treatComPcLastTask) {
        task = MyFrameDecEnum::COASKTASK_param(code);
        return true;
    }
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytreatcompc Enum XjervTask not handled").noquote()
        << QStringLiteral("Enum XjervTask not handled ") + QChar::fromLatin1(value);
    return false;
}

QString MyTreatComPc::getXjervTaskLabel(MyFrameDecEnum::COASKTASK_param task) const
{
    const auto it = m_taskLabels.constFind(task);
    if (it != m_taskLabels.constEnd())
        return it.value();
    return QStringLiteral("unknown MyTreatComPc::XjervTask") + QString::number(int(task));
}

QString MyTreatComPc::getOsStepText(EnumSubTaskSendArmOs step) const
{
    const auto it = m_osStepTexts.constFind(step);
    if (it != m_osStepTexts.constEnd())
        return it.value();
    return tr("Invalid index");
}

QVersionNumber MyTreatComPc::decodePrj4Version(const QByteArray& text)
{
    const QString version = QString::fromLatin1(text);
    if (version.startsWith(QLatin1String("PROG C")))
        return treatComPcVersionFromParts(version.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    if (version.startsWith(QLatin1String("PROG_C")))
        return treatComPcVersionFromParts(version.split(QLatin1Char('_'), Qt::SkipEmptyParts));
    if (version.startsWith(QLatin1String("PROG M")))
        return treatComPcVersionFromParts(version.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    if (version.startsWith(QLatin1String("LOAD V"))) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytreatcompc ERROR Master is in loader").noquote()
            << "[ERROR] Master is in loader mode";
        return QVersionNumber(0, 0, 0);
    }
    return QVersionNumber::fromString(version);
}

bool MyTreatComPc::decodeAppVersion(QByteArray bytes, MyAppInformation& info)
{
    return info.fillFromRaw(bytes);
}

// ---- Frame log ----------------------------------------------------------------------

void MyTreatComPc::startLog()
{
    m_logFile->startLog();
}

void MyTreatComPc::dataLog(QByteArray bytes)
{
    m_logFile->dataLog(bytes);
}

// Closes and forgets the file; its name stays known.
void MyTreatComPc::stopLog()
{
    m_logFile->stopLog();
}

QString MyTreatComPc::getLogFilename() const
{
    return m_logFile->getLogFilename();
}
