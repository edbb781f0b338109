/*
 * Runs the commissioning of the DALI bus behind one module: it copies the project's DALI I/Os into
 * slave records, has the module scan the bus, compares what it finds and writes the accepted
 * result back. Control follows m_step: a hello or a scan is sent, and the replies and errors
 * arrive as signals and are routed by the current step. During a scan the reports change the modes
 * in slaves and fill scannedSlaves, and scanDaliEndOfTask turns these into a final result or
 * restores the copy taken at the start. loadObxIos has to run before a scan so that known slaves
 * can be matched. applyNewCfgToModule comes last, since it acts on the modes the scan and the user
 * leave behind.
 */
#include "core/dmxdali/myxselucommissioning.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/myuserquestion.h"
#include "core/io/qdaliio.h"
#include "core/modules/bus/qselumodule.h"
#include "core/project/myobxmanager.h"

#include <QDataStream>
#include <QDebug>
#include <QTimer>

#include <algorithm>

namespace xselucommissioning {

// The translations are looked up under the context "XseluForm", so another context here would lose
// them all. n fills %n and selects the plural form; the default -1 means the text has no count.
QString trForm(const char* text, int n = -1)
{
    return QCoreApplication::translate("XseluForm", text, nullptr, n);
}

// Bounds both the name table and the icon choice: types 0 to 8 are named, and 9 or more get the
// generic name and icon.
constexpr quint8 DaliTypeCount = 9;
constexpr quint32 DaliIoTypeBits = quint32(QBaseIoDefs::TypeDaliIo) << 24;
// An I/O's USN holds the module's absolute address from bit 32 up, the I/O type from bit 24 and
// the I/O number in the low 24 bits, which this mask selects.
constexpr quint64 IoNumberMask = 0xFFFFFF;

// Without a question object the default button counts as the answer. A question that guards
// something destructive therefore needs the refusing button as its default.
MyUserQuestion::Button askUser(MyUserQuestion* question, const MyUserQuestion::Question& asked)
{
    return question != nullptr ? question->ask(asked) : asked.defaultButton;
}

} // namespace xselucommissioning

using namespace xselucommissioning;

MyXseluCommissioning::MyXseluCommissioning(QSeluModule* module, MyObxManager* project, MyTreatComPc* manager,
                                           MyUserQuestion* question, QObject* parent)
    : QObject(parent), m_manager(manager), m_module(module), m_project(project), m_question(question)
    , m_reportWatchdog(new QTimer(this))
{
    MyDaliSlaveData::registerMetaType();
    m_reportWatchdog->setSingleShot(true);
    // The timer only matters while a scan runs; the step is checked so that a late timeout cannot
    // turn a finished commissioning into a failed one.
    connect(m_reportWatchdog, &QTimer::timeout, this, [this] {
        if (m_step == StepRunning)
            failCommissioning(trForm("The DALI commissioning failed: the module did not answer."),
                              MyTreatComPc::TaskTimeout);
    });
}

MyXseluCommissioning::~MyXseluCommissioning()
{
    if (m_manager)
        m_manager->disconnect(this);
}

// Rebuilds both maps from the module, dropping modes set by an earlier scan. daliIos and slaves
// share the USN as key, which is how applyNewCfgToModule later finds the I/O behind a slave
// record. With no module both stay empty.
void MyXseluCommissioning::loadObxIos()
{
    daliIos.clear();
    slaves.clear();
    if (m_module == nullptr)
        return;
    const QList<QBaseIo*> ios = m_module->getDynamicIosConst().value(QBaseIoDefs::TypeDaliIo);
    for (QBaseIo* io : ios) {
        auto* dali = dynamic_cast<QDaliIo*>(io);
        if (dali == nullptr)
            continue;
        // The address is widened to 64 bits before the shift, or its bits would be lost. Module
        // address 0x12 and I/O number 5 give 0x12 in the upper half, the type in bits 24 to 31 and
        // 5 in the lowest bits.
        const quint64 usn = (quint64(m_module->getAbsoluteAdr()) << 32) | DaliIoTypeBits | dali->getIoNum();
        daliIos.insert(usn, dali);
        MyDaliSlaveData slave;
        slave.setIoName(dali->getNameWithAddress(false, false, false));
        slave.setUsn(usn);
        slave.setParam(dali->getDaliParamConst());
        slave.setMode(dali->isAway() ? MyDaliSlaveData::ModeAway : MyDaliSlaveData::ModePresent);
        // Without a project the slave counts as unused.
        slave.setUsed(m_project != nullptr && m_project->isIoUsed(dali));
        slaves.insert(usn, slave);
    }
}

// Refreshes the name and parameters after the I/O was edited. The mode and the used mark stay as
// they are, so a scan result is not lost; an unknown USN changes nothing.
void MyXseluCommissioning::reloadSlaveFromIo(quint64 usn)
{
    QDaliIo* io = daliIos.value(usn);
    auto slave = slaves.find(usn);
    if (io == nullptr || slave == slaves.end())
        return;
    slave->setIoName(io->getNameWithAddress(false, false, false));
    slave->setParam(io->getDaliParamConst());
}

// Returns 0 when no slave has the address; callers take 0 as "not found". If several slaves share
// the address, the first in the map's iteration order is returned.
quint64 MyXseluCommissioning::getDaliSlaveUsnFromShortAddress(const quint8& shortAddress) const
{
    for (auto it = slaves.constBegin(); it != slaves.constEnd(); ++it) {
        if (it->getParam().getDaliAddress() == shortAddress)
            return it.key();
    }
    return 0;
}

// Both numbers must match. The caller checks them with isEanValid and isSerialValid first, because
// slaves that all report an empty serial would otherwise be taken for one another.
quint64 MyXseluCommissioning::getDaliSlaveUsnFromEanSerial(const quint64& ean, const quint32& serial) const
{
    for (auto it = slaves.constBegin(); it != slaves.constEnd(); ++it) {
        if (it->getParam().getDaliEAN() == ean && it->getParam().getDaliSerial() == serial)
            return it.key();
    }
    return 0;
}

// With skipRemoved, a slave marked for removal no longer occupies its address. The search goes on
// after such a slave, since another one may hold the same address.
bool MyXseluCommissioning::hasExistingSlave(const quint8& shortAddress, bool skipRemoved) const
{
    for (const MyDaliSlaveData& slave : slaves) {
        if (slave.getParam().getDaliAddress() != shortAddress)
            continue;
        if (!skipRemoved
            || (slave.getMode() != MyDaliSlaveData::ModeWantRemove && slave.getMode() != MyDaliSlaveData::ModeToRemove))
            return true;
    }
    return false;
}

// Gives a copy, so changes to it do not reach slaves; an unknown address gives a
// default-constructed record.
MyDaliSlaveData MyXseluCommissioning::getExistingSlave(const quint8& shortAddress) const
{
    const quint64 usn = getDaliSlaveUsnFromShortAddress(shortAddress);
    return usn != 0 ? slaves.value(usn) : MyDaliSlaveData();
}

// Type 6 gives "LED"; type 9 is past the table and gives "DALI".
QString MyXseluCommissioning::getDeviceTypeStr(quint8 type)
{
    static const char* const names[DaliTypeCount] = {"TL", "ER", "DIS", "LV", "PHASE", "DAC", "LED", "SW", "RGB"};
    return type < DaliTypeCount ? QString::fromLatin1(names[type]) : QStringLiteral("DALI");
}

QString MyXseluCommissioning::getIconPath(quint8 type)
{
    return type < DaliTypeCount ? QStringLiteral(":/PrgIcons/DaliDt%1Ico").arg(type)
                                : QStringLiteral(":/PrgIcons/DaliUnknownIco");
}

// Only the low 48 bits count, the six bytes a hardware report carries. All zeros or all ones do
// not identify a device.
bool MyXseluCommissioning::isEanValid(quint64 ean) const
{
    const quint64 low = ean & Q_UINT64_C(0xFFFFFFFFFFFF);
    return low != 0 && low != Q_UINT64_C(0xFFFFFFFFFFFF);
}

bool MyXseluCommissioning::isSerialValid(quint32 serial) const
{
    return serial != 0 && serial != 0xFFFFFFFFu;
}

// The text and style are stored as well as signalled, so the last status can still be read after
// the signal has gone out.
void MyXseluCommissioning::setStatus(const QString& text, const QString& styleSheet)
{
    m_statusText = text;
    m_statusStyle = styleSheet;
    emit statusChanged(text, styleSheet);
}

void MyXseluCommissioning::showCommissioning(bool shown)
{
    m_commissioningShown = shown;
    emit commissioningShownChanged(shown);
}

// ---- Hello ----

void MyXseluCommissioning::cb_HelloTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    // Failures are handled before the step is looked at, because cb_helloErrorManager calls in
    // while the step is still StepHelloSent.
    if (status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip) {
        HelloEndOfTask(status);
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxselucommissioning commissioning Error").noquote()
            << "commissioning Error : " << (m_manager ? int(m_manager->getLastError()) : -1);
        return;
    }
    // Only an idle object sends a hello. The call made by treatHelloFrame arrives with
    // StepHelloDone and ends here, which drops the connections.
    if (m_step != StepIdle || !m_manager) {
        HelloEndOfTask(status);
        return;
    }
    connect(m_manager.data(), &MyTreatComPc::errorSendFrame, this, &MyXseluCommissioning::cb_helloErrorManager);
    connect(m_manager.data(), &MyTreatComPc::newFrameReceived, this, &MyXseluCommissioning::cb_formTreatFrame);
    m_helloConnected = true;
    // The step is set first: a send that fails reports its error before returning.
    m_step = StepHelloSent;
    MyTreatComPc::retryParams retry = MyTreatComPc::defaultRetryData();
    // The module answers the address request with a COHELLO, so that is the reply that has to end
    // the retries.
    retry.expectedReplies = {{MyFrameDecEnum::COHELLO, 0, 0}};
    MyFrameDec frame;
    m_manager->SendCmdToModule(MyFrameDecEnum::COREADLOCALADR, m_module, QByteArray(), retry, frame,
                               MyFrameDecEnum::ACK_REQUESTED);
}

void MyXseluCommissioning::cb_helloErrorManager(MyTreatComPc::ComError error, const MyFrameDec& frame)
{
    Q_UNUSED(frame)
    // Only the hello's own failure: a commissioning may have started meanwhile.
    if (m_step != StepHelloSent)
        return;
    cb_HelloTaskManager(error == MyTreatComPc::ComTaskNoAnswer ? MyTreatComPc::TaskTimeout : MyTreatComPc::TaskError);
    m_step = StepHelloDone;
}

// m_helloConnected makes this harmless to call when no hello is waiting, as the start of a
// commissioning does.
void MyXseluCommissioning::HelloEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    Q_UNUSED(status)
    if (!m_helloConnected || !m_manager)
        return;
    disconnect(m_manager.data(), &MyTreatComPc::errorSendFrame, this, &MyXseluCommissioning::cb_helloErrorManager);
    disconnect(m_manager.data(), &MyTreatComPc::newFrameReceived, this, &MyXseluCommissioning::cb_formTreatFrame);
    m_helloConnected = false;
}

// Other commands are ignored and leave the step at StepHelloSent, so the wait for the real hello
// goes on.
void MyXseluCommissioning::treatHelloFrame(const MyFrameDec& frame)
{
    if (frame.getCommand() != MyFrameDecEnum::COHELLO)
        return;
    const QByteArray& data = frame.getConstData();
    // A hello ending in "LDR" has no version byte to read and sets version 0, without the signal
    // sent for a changed version.
    if (data.endsWith("LDR")) {
        m_module->setVersion(QVersionNumber(0));
    } else if (data.size() > 3) {
        const int version = quint8(data.at(3));
        // Only the major number is compared, as the hello carries just one byte. A stored version
        // with the same major number is left alone and keeps its minor parts.
        if (m_module->getVersion().majorVersion() != version) {
            m_module->setVersion(QVersionNumber(version));
            emit moduleVersionShown();
        }
    }
    m_step = StepHelloDone;
    cb_HelloTaskManager(MyTreatComPc::TaskOk);
}

// ---- Commissioning ----

bool MyXseluCommissioning::on_pushButtonComDali_clicked()
{
    // Only the address reset needs consent. No is the default button, so without a question object
    // the reset is refused and nothing has changed yet when false is returned.
    if (m_resetShortAddresses) {
        MyUserQuestion::Question asked;
        asked.icon = MyUserQuestion::IconWarning;
        asked.title = trForm("Warning");
        asked.richText = true;
        asked.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
        asked.defaultButton = MyUserQuestion::No;
        asked.text =
            trForm("The option '%1' is enabled. This means that %2a new randomly assigned Short Address will be "
                   "assigned to each slave%3. If slaves do not have a unique EAN/serial pair (as 90% of DALI slaves "
                   "on the market), the lamp of your living will light on while you want to light on the lamp of "
                   "your kitchen after commissioning!<br><br>%2Once started, your Zorvanis installation will not be "
                   "able to control your DALI slaves/lamp anymore until you send the application with the new "
                   "configuration to the Master!%3 If you don't know what this means, abort the operation by "
                   "clicking on '%4'!<br><br>Do you really want to start a commissioning and reset the Short Address "
                   "of all DALI slaves ?")
                .arg(m_resetCheckBoxText, QStringLiteral("<b>"), QStringLiteral("</b>"),
                     QCoreApplication::translate("QPlatformTheme", "No"));
        if (askUser(m_question, asked) != MyUserQuestion::Yes)
            return false;
    }
    // A hello still waiting would take the commissioning's replies and errors as its own.
    HelloEndOfTask(MyTreatComPc::TaskAborted);
    m_tableEnabled = false;
    setStatus(trForm("Commissioning in progress. Please wait..."), QString());
    showCommissioning(true);
    m_comButtonEnabled = false;
    // StepStarting must be set before the call below, which chooses its branch by m_step alone and
    // ignores the status passed to it.
    m_step = StepStarting;
    cb_scanDaliTaskManager(MyTreatComPc::TaskWip);
    return true;
}

// Connects or disconnects the four scan signals together. m_scanConnected keeps a repeated call
// from connecting twice, which would have each report handled twice.
void MyXseluCommissioning::connectScan(bool on)
{
    if (!m_manager || on == m_scanConnected)
        return;
    MyTreatComPc* manager = m_manager.data();
    if (on) {
        connect(manager, &MyTreatComPc::errorSendFrame, this, &MyXseluCommissioning::cb_scanDaliErrorManager);
        connect(manager, &MyTreatComPc::endofSubTask, this, &MyXseluCommissioning::cb_scanDaliTaskManager);
        connect(manager, &MyTreatComPc::transfertFrame, this, &MyXseluCommissioning::cb_formTreatFrame);
        connect(manager, &MyTreatComPc::connectStateChanged, this, &MyXseluCommissioning::cb_connectionChanged);
    } else {
        disconnect(manager, &MyTreatComPc::errorSendFrame, this, &MyXseluCommissioning::cb_scanDaliErrorManager);
        disconnect(manager, &MyTreatComPc::endofSubTask, this, &MyXseluCommissioning::cb_scanDaliTaskManager);
        disconnect(manager, &MyTreatComPc::transfertFrame, this, &MyXseluCommissioning::cb_formTreatFrame);
        disconnect(manager, &MyTreatComPc::connectStateChanged, this, &MyXseluCommissioning::cb_connectionChanged);
    }
    m_scanConnected = on;
}

// Gives the longest silence allowed between two reports: the first try plus all retries, each
// lasting the retry interval or the manager's floor if that is longer. With 3 retries, an interval
// of 5 ticks of 500 ms and a floor of 1000 ms it would be 4 x 2500 = 10000 ms.
int MyXseluCommissioning::reportSilenceMs() const
{
    const MyTreatComPc::retryParams retry = MyTreatComPc::retry2_5Sec_Data();
    if (!m_manager)
        return 0;
    const int interval = std::max(m_manager->getRetryFloorMs(), retry.retryInterval * m_manager->getRetryTickMs());
    return (retry.retryCount + 1) * interval;
}

// The retries are stopped first, so that the start frame is not sent again for a scan that has
// been given up. The reason stays visible because scanDaliEndOfTask does not touch the status
// text.
void MyXseluCommissioning::failCommissioning(const QString& reason, MyTreatComPc::returnOfTaskStatus status)
{
    if (m_manager)
        m_manager->abortRetry(m_lastStartFrame);
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myxselucommissioning DALI commissioning of").noquote()
        << "DALI commissioning of" << (m_module ? m_module->getAbsoluteAdrInString(true) : QString())
        << "ended:" << reason;
    setStatus(reason, QStringLiteral("color: red"));
    scanDaliEndOfTask(status);
}

void MyXseluCommissioning::cb_connectionChanged(bool connected)
{
    if (!connected && m_step == StepRunning) {
        // sender() is only set while a signal is being delivered, so this slot relies on being
        // called through the connection. The manager is told that the lost session is already
        // reported here.
        if (auto* manager = qobject_cast<MyTreatComPc*>(sender()))
            manager->noteSessionFailureTold();
        failCommissioning(trForm("The DALI commissioning failed: the connection to the master was lost."),
                          MyTreatComPc::TaskAborted);
    }
}

// The step machine of a scan. StepStarting sends the start frame, StepRunning acts only on a
// cancel, and any other step closes the scan. The manager's endofSubTask signal and the report
// handler both come in here.
void MyXseluCommissioning::cb_scanDaliTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    Q_UNUSED(status)
    switch (m_step) {
    case StepStarting: {
        collisionAddresses.clear();
        scannedSlaves.clear();
        m_cancelRequested = false;
        // The copy is taken before any mode changes, so that a failed scan can put the slaves back
        // exactly as they were.
        m_slavesBeforeScan = slaves;
        m_haveSnapshot = true;
        if (!m_manager) {
            m_step = StepEnded;
            setStatus(trForm("The DALI commissioning can't be start!"), QStringLiteral("color: red"));
            scanDaliEndOfTask(MyTreatComPc::TaskError);
            return;
        }
        connectScan(true);
        // Set before sending: a failed send reports its error before returning,
        // and that error must end this commissioning.
        m_step = StepRunning;
        QByteArray data;
        data.append(char(ModuleTypeByte)).append(char(SubStart));
        data.append(char(m_resetShortAddresses ? 1 : 0)).append(char(m_visualResponse ? 1 : 0));
        data.append(char(1)).append(char(1));
        MyTreatComPc::retryParams retry = MyTreatComPc::retry2_5Sec_Data();
        // Either report satisfies the request: a scan that finishes at once may send its end
        // without any progress before it.
        retry.expectedReplies = {{MyFrameDecEnum::CODATA, ModuleTypeByte, SubProgress},
                                 {MyFrameDecEnum::CODATA, ModuleTypeByte, SubEnd}};
        MyFrameDec frame;
        const MyTreatComPc::ComError sent = m_manager->SendCmdToModule(MyFrameDecEnum::COSETDATA, m_module, data,
                                                                       retry, frame, MyFrameDecEnum::ACK_REQUESTED);
        // A synchronous error has already gone through cb_scanDaliErrorManager, which set
        // StepEnded and restored the slaves. Going on would overwrite its message and mark the
        // restored slaves as missing.
        if (m_step != StepRunning)
            return; // the send's error already ended the commissioning
        if (sent != MyTreatComPc::ComSuccess) {
            m_step = StepEnded;
            setStatus(trForm("The DALI commissioning can't be start!"), QStringLiteral("color: red"));
            scanDaliEndOfTask(MyTreatComPc::TaskError);
            return;
        }
        // Each of these slaves counts as missing until a hardware report sets it to ModePresent.
        // This waits until the send has succeeded; slaves already away or to be removed keep their
        // mode.
        for (MyDaliSlaveData& slave : slaves) {
            if (slave.getMode() != MyDaliSlaveData::ModeToRemove && slave.getMode() != MyDaliSlaveData::ModeAway)
                slave.setMode(MyDaliSlaveData::ModeWantAway);
        }
        // abortRetry needs this frame later, when the scan is cancelled or fails.
        m_lastStartFrame = frame;
        return;
    }
    case StepRunning:
        // Reports and finished subtasks lead here too; without a cancel request they need no
        // action.
        if (!m_cancelRequested)
            return;
        if (m_manager) {
            // The start frame's retries end before the stop is sent, or a late retry could start
            // the scan again.
            m_manager->abortRetry(m_lastStartFrame);
            MyFrameDec stop;
            m_manager->SendCmdToModule(MyFrameDecEnum::COSETDATA, m_module,
                                       QByteArray(1, char(ModuleTypeByte)).append(char(SubProgress)),
                                       MyTreatComPc::defaultNoRetry(), stop, MyFrameDecEnum::ACK_REQUESTED);
        }
        m_step = StepEnded;
        setStatus(trForm("DALI commissioning aborted"), QStringLiteral("color: red"));
        // A cancel ends with TaskOk, so the copy is not restored: what was read is kept, and
        // slaves still marked ModeWantAway end as away.
        scanDaliEndOfTask(MyTreatComPc::TaskOk);
        return;
    default:
        scanDaliEndOfTask(MyTreatComPc::TaskOk);
        return;
    }
}

// The flag is only cleared by the next start. The direct call makes the cancel take effect at once
// instead of with the next report.
void MyXseluCommissioning::cb_buttonCancelCom()
{
    m_cancelRequested = true;
    cb_scanDaliTaskManager(MyTreatComPc::TaskWip);
}

// Errors outside a running scan are dropped, since the scan they would end is already closed. No
// answer counts as a timeout, anything else as a failed start.
void MyXseluCommissioning::cb_scanDaliErrorManager(MyTreatComPc::ComError error, const MyFrameDec& frame)
{
    Q_UNUSED(frame)
    if (m_step != StepRunning)
        return;
    if (error == MyTreatComPc::ComTaskNoAnswer) {
        setStatus(trForm("The DALI commissioning failed: the module did not answer."), QStringLiteral("color: red"));
        scanDaliEndOfTask(MyTreatComPc::TaskTimeout);
    } else {
        // A session that answers as another master says so.
        const QString reason = error == MyTreatComPc::ComIdentityRefused && m_manager
            ? QLatin1Char(' ') + m_manager->getErrorText(error)
            : QString();
        setStatus(trForm("The DALI commissioning can't be start!") + reason, QStringLiteral("color: red"));
        scanDaliEndOfTask(MyTreatComPc::TaskError);
    }
}

// The common end of every scan. The watchdog and the signals are stopped first, so that no late
// report or timeout can change the result while it is being worked out.
void MyXseluCommissioning::scanDaliEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    m_reportWatchdog->stop();
    connectScan(false);
    m_step = StepEnded;
    const bool failed = status != MyTreatComPc::TaskOk;
    // m_haveSnapshot is cleared below, so a second failing end cannot replace slaves with the
    // emptied copy.
    if (failed && m_haveSnapshot) {
        // Nothing read counts: the project slaves get their marks back.
        slaves = m_slavesBeforeScan;
        scannedSlaves.clear();
        collisionAddresses.clear();
    }
    m_slavesBeforeScan.clear();
    m_haveSnapshot = false;

    // A failed scan has cleared this list above, so collisions are only reported for a result that
    // counts.
    if (!collisionAddresses.isEmpty())
        emit collisionsReported(collisionReportText());
    showCommissioning(false);

    if (failed) {
        m_tableEnabled = true;
        m_comButtonEnabled = true;
        emit tableRefillWanted();
        return;
    }

    int away = 0;
    for (MyDaliSlaveData& slave : slaves) {
        // Slaves that were away before the scan and were not found again count as well, so they
        // bring up the list view each time.
        if (slave.getMode() == MyDaliSlaveData::ModeWantAway || slave.getMode() == MyDaliSlaveData::ModeAway) {
            slave.setMode(MyDaliSlaveData::ModeAway);
            ++away;
        }
    }
    int unusable = 0;
    for (const MyDaliSlaveData& slave : qAsConst(scannedSlaves)) {
        if (slave.getMode() == MyDaliSlaveData::ModeUnsupported || slave.getMode() == MyDaliSlaveData::ModeCollision)
            ++unusable;
    }
    // Missing or unusable slaves need a decision by the user. The table and the button stay
    // disabled here, and the new slaves stay at ModeNew, which applyNewCfgToModule does not add.
    if (away > 0 || unusable > 0) {
        emit listViewWanted();
        return;
    }
    // With nothing missing and nothing unusable, every new slave can be accepted without asking.
    for (MyDaliSlaveData& slave : scannedSlaves)
        slave.setMode(MyDaliSlaveData::ModeToAdd);
    m_tableEnabled = true;
    m_comButtonEnabled = true;
    emit tableRefillWanted();
}

// Both the hello and the scan connect to this slot; the step decides which of them a frame belongs
// to.
void MyXseluCommissioning::cb_formTreatFrame(MyFrameDec frame)
{
    if (m_step == StepHelloSent) {
        treatHelloFrame(frame);
        return;
    }
    if (m_step == StepRunning) {
        treatReportFrame(frame);
        return;
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxselucommissioning Error : not handeled").noquote() << "Error : not handeled";
}

void MyXseluCommissioning::treatReportFrame(const MyFrameDec& frame)
{
    if (frame.getCommand() != MyFrameDecEnum::CODATA && frame.getCommand() != MyFrameDecEnum::CONACK)
        return;
    // Reports of another DALI interface module are not this commissioning's.
    if (m_module == nullptr || frame.getAddrTXAbsolue() != m_module->getAbsoluteAdr())
        return;
    const QByteArray& data = frame.getConstData();
    // A refusal ends the scan at once. Its first byte is shown as the error number, or -1 when the
    // frame is empty.
    if (frame.getCommand() == MyFrameDecEnum::CONACK) {
        failCommissioning(trForm("The DALI commissioning failed: the module refused it (error %1).")
                              .arg(data.isEmpty() ? -1 : int(quint8(data.at(0)))),
                          MyTreatComPc::TaskError);
        return;
    }
    if (data.isEmpty() || quint8(data.at(0)) != ModuleTypeByte) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxselucommissioning Error module").noquote() << "Error module";
        return;
    }
    // The module is alive: it has the whole retry bound again for its next report.
    m_reportWatchdog->start(reportSilenceMs());
    // A frame with only the module type reads as sub-command 0.
    const quint8 sub = data.size() > 1 ? quint8(data.at(1)) : 0;
    switch (sub) {
    case SubProgress:
        if (data.size() <= 2) {
            // Nothing of it can be read: no slave may be marked away for it.
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxselucommissioning Error frame too short").noquote()
                << "Error frame too short";
            failCommissioning(trForm("The DALI commissioning failed: the module's progress report is unreadable."),
                              MyTreatComPc::TaskError);
            return;
        }
        setStatus(trForm("%n DALI slave found.", quint8(data.at(2))), QStringLiteral("color: blue"));
        break;
    case SubHardware:
        // The module type and sub-command are cut off, so the offsets in the decoders count from
        // the first byte after them.
        decodeHWinfo(data.mid(2));
        break;
    case SubTypeInfo:
        decodeTypeInfo(data.mid(2));
        break;
    case SubEnd: {
        if (data.size() <= 2) {
            setStatus(trForm("DALI commissioning done."), QString());
        } else if (data.size() >= 5 && quint8(data.at(4)) == 1) {
            const QString cause = trForm("Error on the DALI bus.");
            const QString hint = trForm("Is the DALI Power Supply (e.g. XVOLTRA) connected to the DALI bus ?");
            setStatus(cause + QLatin1Char(' ') + hint, QStringLiteral("color: red"));
            MyUserQuestion::Question box;
            box.icon = MyUserQuestion::IconWarning;
            box.title = cause;
            box.text = hint;
            box.buttons = MyUserQuestion::Ok;
            askUser(m_question, box);
        } else {
            setStatus(trForm("DALI commissioning done. %n slave found.", quint8(data.at(2))),
                      QStringLiteral("color: green"));
        }
        // Set before the call so that it takes the closing branch; with StepRunning it would
        // return without ending anything.
        m_step = StepEnded;
        cb_scanDaliTaskManager(MyTreatComPc::TaskOk);
        return;
    }
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxselucommissioning Sub command not handeled").noquote()
            << "Sub command not handeled";
        break;
    }
    if (m_step != StepEnded)
        cb_scanDaliTaskManager(MyTreatComPc::TaskWip);
}

// Turns one hardware report into a slave record and settles it against the project: a match makes
// the project slave present, anything else goes into scannedSlaves under its short address. A
// second report for an address replaces the first there. False only means the data was too short.
bool MyXseluCommissioning::decodeHWinfo(QByteArray data)
{
    if (data.size() < HardwareInfoSize) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myxselucommissioning Unable to decode HWInfo data").noquote()
            << "Unable to decode HWInfo data from XSELU01, abort";
        return false;
    }
    const auto byteAt = [&data](int at) { return quint8(data.at(at)); };
    const quint8 shortAddress = byteAt(0);
    quint64 ean = 0;
    // EAN and serial are sent with the highest byte first. Serial bytes 00 01 E2 40 build up to
    // 0x0001E240, which is 123456.
    for (int i = 1; i <= 6; ++i)
        ean = (ean << 8) | byteAt(i);
    quint32 serial = 0;
    for (int i = 7; i <= 10; ++i)
        serial = (serial << 8) | byteAt(i);
    const quint8 type = byteAt(13);
    const quint8 fade = byteAt(23);
    // The last two bytes are optional. A report without them counts as free of collision and as
    // supported.
    const quint8 collision = data.size() > HardwareInfoSize ? byteAt(24) : 0;
    const quint8 supported = data.size() > HardwareInfoSize + 1 ? byteAt(25) : 1;

    // The setters clamp one another: this order keeps every value read.
    MyParamDaliSlave param;
    param.setDaliEAN(ean);
    param.setDaliVersion(byteAt(11));
    param.setDaliSubVersion(byteAt(12));
    param.setDaliAddress(shortAddress);
    param.setPhysicalMin(byteAt(19));
    param.setDaliType(MyZvEnum::DaliType(type));
    param.setMaxValue(byteAt(21));
    param.setMinValue(byteAt(20));
    param.setSysFailure(byteAt(22));
    // One byte carries both values, and the rate stays in the upper half without a shift: 0x73
    // gives rate 0x70 and time 0x03.
    param.setDaliFadeRate(fade & 0xF0);
    param.setDaliFadeTime(fade & 0x0F);
    param.setDaliSerial(serial);

    MyDaliSlaveData slave;
    slave.setParam(param);
    slave.setMode(MyDaliSlaveData::ModeNew);
    QString name = getDeviceTypeStr(type);
    // A zero serial is left out of the name. Type 6 with serial 0x1E240 becomes "LED #0x0001E240
    // (DT6)"; only the digits are put in upper case, not the "0x".
    if (serial != 0)
        name += QStringLiteral(" #0x") + QStringLiteral("%1").arg(serial, 8, 16, QLatin1Char('0')).toUpper();
    name += QStringLiteral(" (DT%1)").arg(type);
    slave.setIoName(name);

    if (collision != 0) {
        slave.setMode(MyDaliSlaveData::ModeCollision);
        scannedSlaves.insert(shortAddress, slave);
        collisionAddresses.append(shortAddress);
        // A project slave at this address may already have been found present by an earlier
        // report; with a collision that no longer counts.
        const quint64 usn = getDaliSlaveUsnFromShortAddress(shortAddress);
        if (usn != 0)
            slaves[usn].setMode(MyDaliSlaveData::ModeWantAway);
        return true;
    }
    // A project slave at this address is not looked up, so it keeps the mark it had and is not
    // made present by an unsupported device.
    if (supported == 0) {
        slave.setMode(MyDaliSlaveData::ModeUnsupported);
        scannedSlaves.insert(shortAddress, slave);
        return true;
    }
    quint64 usn = 0;
    // After a reset the short addresses are new, so only EAN and serial can recognise a slave;
    // without valid ones it is treated as new. Without a reset the short address is the key.
    if (m_resetShortAddresses) {
        if (isEanValid(ean) && isSerialValid(serial))
            usn = getDaliSlaveUsnFromEanSerial(ean, serial);
    } else {
        usn = getDaliSlaveUsnFromShortAddress(shortAddress);
    }
    // A device type the program does not know is never added: the project file
    // keeps a stored type as its byte holds it, but no new slave gets one.
    bool knownType = false;
    MyZvEnum::validateDaliType(type, &knownType);
    // This mode only matters if the slave goes into scannedSlaves. A project slave of an unknown
    // type that matches below still becomes present.
    if (!knownType)
        slave.setMode(MyDaliSlaveData::ModeUnsupported);
    if (usn == 0) {
        scannedSlaves.insert(shortAddress, slave);
        return true;
    }
    MyDaliSlaveData& known = slaves[usn];
    // A matching key is not enough: the read-only parameters must agree too, or another device may
    // have taken over the address.
    if (known.getParam().compareReadOnlyParams(param)) {
        // Only the short address is taken from the bus. The project's own settings, such as its
        // minimum and maximum, are kept over those the slave reported.
        MyParamDaliSlave kept = known.getParam();
        kept.setDaliAddress(shortAddress);
        known.setParam(kept);
        known.setMode(MyDaliSlaveData::ModePresent);
        return true;
    }
    // A different device answers here: the project slave counts as missing and the found one is
    // listed as a separate slave.
    known.setMode(MyDaliSlaveData::ModeWantAway);
    scannedSlaves.insert(shortAddress, slave);
    return true;
}

void MyXseluCommissioning::decodeTypeInfo(QByteArray data)
{
    // Read as the module lays it out, then dropped: nothing uses it.
    QDataStream in(data);
    // The layout is 6 raw bytes, a 32-bit value with the highest byte first and 6 more raw bytes,
    // 16 in all.
    in.setByteOrder(QDataStream::BigEndian);
    char head[6];
    qint32 value = 0;
    char tail[6];
    in.readRawData(head, sizeof head);
    in >> value;
    in.readRawData(tail, sizeof tail);
}

// The text is the same for any collision: collisionAddresses decides whether it is sent, but the
// addresses are not listed. The markup stays outside the translated strings, so translators see
// plain sentences.
QString MyXseluCommissioning::collisionReportText()
{
    QString text;
    text += QStringLiteral("<font color='red' size=+1><center><b>") + trForm("Collisions detected!")
        + QStringLiteral("</b></center></font><br>");
    text += trForm("Issues were detected when commissioning (scanning) the DALI bus for the following slaves.")
        + QStringLiteral("<br><br>") + trForm("Causes and solutions:");
    text += QStringLiteral("<ul><li>")
        + trForm("There is a loose connection or a damaged wire somewhere on the DALI bus.") + QStringLiteral("</li>");
    text += QStringLiteral("    <ul>    <li>")
        + trForm("Please check all connections on these slaves and slaves just before/after them.")
        + QStringLiteral("</li>    </ul><br>");
    text += QStringLiteral("<li>") + trForm("Several DALI slaves have the same short address.") + QStringLiteral("</li>");
    text += QStringLiteral("    <ul>    <li>")
        + trForm("If you just add one or several DALI slaves on the DALI bus, remove them and restart the "
                 "commissioning.")
        + QStringLiteral("</li>    <li>")
        + trForm("If it does not help, remove slaves one by one until the collision disappears.")
        + QStringLiteral("</li>    <li>")
        + trForm("If you found the problematic slave, read the reset procedure by clicking on help button.")
        + QStringLiteral("</li>    </ul><br>");
    text += QStringLiteral("<li>")
        + trForm("A slave has a bug in its firmware and answers to a short address other than its own.")
        + QStringLiteral("</li>");
    text += QStringLiteral("    <ul>    <li>")
        + trForm("Please contact the manufacturer of the slave or try another slave (without any short address "
                 "assigned) of a different manufacturer.")
        + QStringLiteral("</li>    </ul><br></ul><br>");
    text += trForm("If none of solutions above works, contact our support or use/buy a %1 module (%2) to diagnose "
                   "the DALI bus.")
                .arg(QStringLiteral("XENVOLI"), QStringLiteral("Tridonic DALI USB"));
    return text;
}

// ---- Writing into the module ----

quint64 MyXseluCommissioning::incrementUsn(quint64 usn)
{
    // Only the low 24 bits count up, and they wrap to 0 without a carry: after 0xFFFFFF comes 0,
    // while the module address and type stay the same.
    return (usn & ~IoNumberMask) | (((usn & IoNumberMask) + 1) & IoNumberMask);
}

// The search starts after the given USN and only looks in daliIos, so each new I/O must be entered
// there before the next number is asked for. 0 means that every number is taken.
quint64 MyXseluCommissioning::getNextFreeUsn(quint64 usn) const
{
    // At most one full turn of the I/O numbers.
    for (quint64 turn = 0; turn <= IoNumberMask; ++turn) {
        usn = incrementUsn(usn);
        if (!daliIos.contains(usn))
            return usn;
    }
    return 0;
}

// Returns null without a module or a free number. Otherwise the caller has to add the I/O to the
// module and to daliIos, as applyNewCfgToModule does.
QDaliIo* MyXseluCommissioning::createNewIoFromSlaveData(const MyDaliSlaveData& slave)
{
    if (m_module == nullptr)
        return nullptr;
    // Starting from the highest number makes the first step wrap to 0, so the lowest free number
    // is found.
    const quint64 start = (quint64(m_module->getAbsoluteAdr()) << 32) | DaliIoTypeBits | IoNumberMask;
    const quint64 usn = getNextFreeUsn(start);
    const quint64 number = usn & IoNumberMask;
    // I/O numbers are one byte: a module whose low numbers are all taken gets no more.
    if (usn == 0 || number > 0xFF)
        return nullptr;
    auto* io = new QDaliIo(m_module, int(number));
    MyParamDaliSlave& param = io->getDaliParamRef();
    param = slave.getParam();
    // The maximum is raised first, because the setters clamp one another and a low maximum could
    // cut the new minimum. A new I/O thus starts with the full range the slave allows.
    param.setMaxValue(254);
    param.setMinValue(param.getPhysicalMin());
    io->setIoName(slave.getIoName());
    return io;
}

// Works in three passes: remove, update, then add. Returns whether anything in the module changed.
// scannedSlaves keeps its modes, so a second call for the same scan adds its slaves again.
bool MyXseluCommissioning::applyNewCfgToModule()
{
    if (m_module == nullptr)
        return false;
    bool changed = false;
    for (auto it = slaves.constBegin(); it != slaves.constEnd(); ++it) {
        const MyDaliSlaveData::Mode mode = it->getMode();
        if (mode != MyDaliSlaveData::ModeWantRemove && mode != MyDaliSlaveData::ModeToRemove)
            continue;
        // Taking the entry out of the map frees its number: if 0, 1 and 2 are used and 1 is
        // removed, the first new slave gets 1. It also leaves no pointer to the removed I/O
        // behind.
        QDaliIo* io = daliIos.take(it.key());
        if (io == nullptr)
            continue;
        m_module->delDynamicIo(io);
        changed = true;
    }
    for (auto it = slaves.constBegin(); it != slaves.constEnd(); ++it) {
        const MyDaliSlaveData::Mode mode = it->getMode();
        if (mode != MyDaliSlaveData::ModePresent && mode != MyDaliSlaveData::ModeAway)
            continue;
        QDaliIo* io = daliIos.value(it.key());
        if (io == nullptr)
            continue;
        // Values are compared before they are written, so that an unchanged slave does not make
        // the result true.
        if (io->getDaliParamConst() != it->getParam()) {
            io->getDaliParamRef() = it->getParam();
            changed = true;
        }
        const bool away = mode == MyDaliSlaveData::ModeAway;
        if (io->isAway() != away) {
            io->setIoIsAway(away);
            changed = true;
        }
    }
    // In ascending short address, so that the I/O numbers given do not depend on hashing.
    QList<quint8> addresses = scannedSlaves.keys();
    std::sort(addresses.begin(), addresses.end());
    for (const quint8 address : qAsConst(addresses)) {
        const MyDaliSlaveData& slave = scannedSlaves[address];
        // Slaves left as new, unsupported or colliding are skipped; only those accepted for adding
        // become I/Os.
        if (slave.getMode() != MyDaliSlaveData::ModeToAdd && slave.getMode() != MyDaliSlaveData::ModeWantAdd)
            continue;
        QDaliIo* io = createNewIoFromSlaveData(slave);
        if (io == nullptr) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myxselucommissioning Unable to create QDaliIo from").noquote()
                << "Unable to create QDaliIo from" << slave.getIoName();
            // One slave without an I/O number does not stop the others; it is logged and left out.
            continue;
        }
        m_module->addDynamicIo(io);
        // Reserves the number just given; without this entry the next slave would get the same
        // one.
        daliIos.insert((quint64(m_module->getAbsoluteAdr()) << 32) | DaliIoTypeBits | io->getIoNum(), io);
        changed = true;
    }
    return changed;
}
