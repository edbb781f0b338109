/*
 * Decodes the frames that arrive during and after a module scan and stores what they say in the
 * modules, or reports it by signal. In scan mode the current step of MyFlasherScanTaskManager
 * picks the handler; in idle mode, version, hello and time frames are taken in without a request.
 * A handler closes its step with finishStep, or with moduleDone when the scan must also go on to
 * the next module. Two flags record which listening mode is connected, so a change of mode goes
 * through connectToProcessFrame and connectToTransfertFrame. With m_busScanOnly set, hello frames
 * are reported as scanned cards instead of updating the project.
 */
#include "core/firmware/myflasherframeprocessor.h"

#include "core/com/myframedec.h"
#include "core/com/myscannedcardinfo.h"
#include "core/com/myzvcomdevice.h"
#include "core/firmware/myflasherscantaskmanager.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/utils.h"
#include "core/modules/ip/mybaseipmodule.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myobxmanager.h"
#include "core/status/mycloudstatus.h"

#include <QDataStream>
#include <QDebug>
#include <QHostAddress>
#include <QNetworkAddressEntry>

namespace FlasherFrameDecoding {

// Compared with the second data byte of a CODATA answer, which tells the kind of record that
// follows.
constexpr quint8 AppHeaderKind = 2;
constexpr quint8 NtpKind = 6;
// Signed, unlike the two kinds above, because the cloud handler reads its kind from the stream as
// a qint8.
constexpr qint8 CloudKind = 21;
constexpr qint8 TouchScreenCloudKind = 1;
constexpr quint8 EthAddressAnswer = 3;
constexpr int GuardWordLength = 5;
// Mask byte and IPv4 address; the netmask follows when more bytes remain.
constexpr int MinIpAnswer = 5;
// One mask byte, four address bytes and four netmask bytes: 1 + 4 + 4 = 9.
constexpr int IpAnswerWithNetmask = 9;
const char LoaderSuffix[] = "LDR";

quint32 readBigEndian32(const QByteArray& bytes, int at)
{
    // The caller must make sure that four bytes exist from at onwards. The quint8 cast comes first
    // because char may be signed: 0xC0 would otherwise widen to 0xFFFFFFC0 and spoil the higher
    // bytes. The bytes 01 02 03 04 give 0x01020304.
    return (quint32(quint8(bytes.at(at))) << 24) | (quint32(quint8(bytes.at(at + 1))) << 16)
        | (quint32(quint8(bytes.at(at + 2))) << 8) | quint32(quint8(bytes.at(at + 3)));
}

// Logs a switch of a listening mode; false, with a warning, when the mode is
// already as asked.
bool listeningChanges(bool on, bool listening, const char* what)
{
    // Written before the test, so a switch that is then turned down leaves this line in the log
    // too, followed by the warning.
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherframeprocessor MyFlasherFrameProcessor now").noquote()
        << QLatin1String(on ? "MyFlasherFrameProcessor now listening to "
                            : "MyFlasherFrameProcessor stopped listening to ")
            + QLatin1String(what);
    if (on != listening)
        return true;
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherframeprocessor Attempted to connect to").noquote()
        << (on ? "Attempted to connect to MyTreatComPc twice!" : "Attempted to disconnect from MyTreatComPc twice!");
    return false;
}

bool isMasterStep(MyFlasherEnums::EnumTask index)
{
    // Relies on the order of the enumeration: steps 1 to 4 question the master, steps 5 to 8 a
    // module. A new step must be placed on the right side of that border.
    return index >= MyFlasherEnums::SubTaskMasterVersion && index <= MyFlasherEnums::SubTaskMasterNtp;
}

} // namespace FlasherFrameDecoding


MyFlasherFrameProcessor::MyFlasherFrameProcessor(QObject* parent, MyTreatComPc* taskManager,
                                                 const QList<QBaseModule*>& modules,
                                                 MyFlasherScanTaskManager* scanManager)
    : QObject(parent)
    , m_modules(modules)
    , m_taskManager(taskManager)
    , m_project(taskManager ? taskManager->getLinkedObx() : nullptr)
    , m_scanManager(scanManager)
{
    // Step answers are listened to from construction on, without waiting for the scan's begin
    // signal.
    connectToProcessFrame(true);
}

MyFlasherFrameProcessor::~MyFlasherFrameProcessor()
{
    // The follow-up connection is not covered by the two flags, so it is dropped on its own. The
    // flags are tested first because switching off a mode that is already off logs a warning.
    stopIpFollowUp();
    if (m_listeningProcess)
        connectToProcessFrame(false);
    if (m_listeningTransfert)
        connectToTransfertFrame(false);
}

void MyFlasherFrameProcessor::connectToProcessFrame(bool on)
{
    if (!FlasherFrameDecoding::listeningChanges(on, m_listeningProcess, "process frames"))
        return;
    if (m_taskManager && on) {
        connect(m_taskManager, &MyTreatComPc::newFrameReceived, this,
                &MyFlasherFrameProcessor::cb_MyTreatComPc_processFrame);
        connect(m_taskManager, &MyTreatComPc::errorSendFrame, this,
                &MyFlasherFrameProcessor::cb_MyTreatComPc_errorSendFrame);
    } else if (m_taskManager) {
        disconnect(m_taskManager, &MyTreatComPc::newFrameReceived, this,
                   &MyFlasherFrameProcessor::cb_MyTreatComPc_processFrame);
        disconnect(m_taskManager, &MyTreatComPc::errorSendFrame, this,
                   &MyFlasherFrameProcessor::cb_MyTreatComPc_errorSendFrame);
    }
    // Set even when there is no task manager to connect to: the flag records the mode asked for,
    // and the next switch is judged against it.
    m_listeningProcess = on;
}

void MyFlasherFrameProcessor::connectToTransfertFrame(bool on)
{
    if (!FlasherFrameDecoding::listeningChanges(on, m_listeningTransfert, "all frames"))
        return;
    if (m_taskManager && on)
        connect(m_taskManager, &MyTreatComPc::transfertFrame, this,
                &MyFlasherFrameProcessor::cb_MyTreatComPc_transfertFrame);
    else if (m_taskManager)
        disconnect(m_taskManager, &MyTreatComPc::transfertFrame, this,
                   &MyFlasherFrameProcessor::cb_MyTreatComPc_transfertFrame);
    m_listeningTransfert = on;
}

// While step answers are being listened to, the every-frame connection follows the new value at
// once. Otherwise only the flag changes, and the next enterScanMode or enterIdleMode acts on it.
void MyFlasherFrameProcessor::setBusScanOnly(bool on)
{
    if (on == m_busScanOnly)
        return;
    m_busScanOnly = on;
    // A bus scan hears every frame while it runs.
    if (m_listeningProcess && m_listeningTransfert != on)
        connectToTransfertFrame(on);
}

void MyFlasherFrameProcessor::enterScanMode()
{
    // A bus scan needs both connections: the step answers drive the scan, and every-frame
    // listening collects the hello frames as cards.
    if (m_busScanOnly) {
        if (!m_listeningTransfert)
            connectToTransfertFrame(true);
        if (!m_listeningProcess)
            connectToProcessFrame(true);
        return;
    }
    // In a project scan the two modes exclude each other. With both connected, one hello could be
    // handled twice, by the current step and by the idle listener. A call that finds its mode
    // already as asked changes nothing.
    connectToTransfertFrame(false);
    connectToProcessFrame(true);
}

void MyFlasherFrameProcessor::enterIdleMode()
{
    // The follow-up has a connection of its own, so ending the process mode alone would leave it
    // alive.
    stopIpFollowUp();
    if (m_busScanOnly) {
        // The project is not the bus scan's to update: nothing is heard.
        if (m_listeningProcess)
            connectToProcessFrame(false);
        if (m_listeningTransfert)
            connectToTransfertFrame(false);
        return;
    }
    connectToProcessFrame(false);
    connectToTransfertFrame(true);
}

void MyFlasherFrameProcessor::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    // The status makes no difference: a task that failed also leads back to idle listening.
    Q_UNUSED(status)
    enterIdleMode();
}

void MyFlasherFrameProcessor::cb_MyFlasherScanTaskManager_taskBegin()
{
    enterScanMode();
}

void MyFlasherFrameProcessor::cb_MyFlasherScanTaskManager_taskEnd()
{
    enterIdleMode();
}

QBaseModule* MyFlasherFrameProcessor::currentModule() const
{
    // The scan's counter is used as an index into m_modules, so the list given to the constructor
    // must be in the order in which the scan counts. Without a scan manager the counter is -1 and
    // the result is null.
    const int counter = m_scanManager ? m_scanManager->modCpt() : -1;
    return counter >= 0 && counter < m_modules.size() ? m_modules.at(counter) : nullptr;
}

void MyFlasherFrameProcessor::moduleDone(MyTreatComPc::returnOfTaskStatus status)
{
    // The order matters. The follow-up is tied to the module just finished, so it ends first;
    // nextModule goes out before taskReturn, so a directly connected receiver has moved on before
    // the result is handled. Callers store what they decoded before calling this, since
    // currentModule() may name another module afterwards.
    stopIpFollowUp();
    emit nextModule();
    emit taskReturn(status);
}

// Ends the step without asking for the next module: used for the master steps, for errors and for
// timeouts.
void MyFlasherFrameProcessor::finishStep(MyTreatComPc::returnOfTaskStatus status)
{
    stopIpFollowUp();
    emit taskReturn(status);
}

void MyFlasherFrameProcessor::cb_MyTreatComPc_processFrame(const MyFrameDec& myFrame)
{
    if (!m_scanManager)
        return;
    const MyFlasherEnums::EnumTask index = m_scanManager->taskIndex();
    // CONACK means a refusal only while a request is open. At SubTaskBegin and SubTaskDone none
    // is, so the frame goes on to the switch.
    if (myFrame.getCommand() == MyFrameDecEnum::CONACK && index != MyFlasherEnums::SubTaskDone
        && index != MyFlasherEnums::SubTaskBegin) {
        refused(myFrame);
        return;
    }
    switch (index) {
    case MyFlasherEnums::SubTaskMasterVersion:
        subTaskMasterVersion(myFrame);
        break;
    case MyFlasherEnums::SubTaskAppVersion:
        subTaskAppVersion(myFrame);
        break;
    case MyFlasherEnums::SubTaskMasterTime:
        subtaskMasterTime(myFrame);
        break;
    case MyFlasherEnums::SubTaskMasterNtp:
        subTaskMasterNtp(myFrame);
        break;
    // Both version steps share one handler, which tells the answers apart by their command rather
    // than by the step.
    case MyFlasherEnums::SubTaskGetModBusVersion:
    case MyFlasherEnums::SubTaskGetModOSVersion:
        subTaskGetModOsVersion(myFrame);
        break;
    case MyFlasherEnums::SubTaskGetModCloudStatus:
        subTaskGetModCloudStatus(myFrame);
        break;
    case MyFlasherEnums::SubTaskGetModIP:
        subTaskGetModIp(myFrame);
        break;
    case MyFlasherEnums::SubTaskDone:
        // A frame that arrives once the scan is over switches to idle listening, in case that has
        // not happened yet.
        enterIdleMode();
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherframeprocessor SubTask index not handled").noquote()
            << "SubTask index not handled " + MyFlasherScanTaskManager::taskKey(index);
        break;
    }
}

// Example: a refusal at SubTaskMasterNtp, step 4, returns TaskError; one at SubTaskGetModIP, step
// 8, returns TaskTimeout. The first data byte is logged as the error code, or 0 when the frame
// carries no data.
void MyFlasherFrameProcessor::refused(const MyFrameDec& frame)
{
    const MyFlasherEnums::EnumTask index = m_scanManager->taskIndex();
    const QByteArray& data = frame.getConstData();
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherframeprocessor Request refused with error").noquote()
        << "Request refused with error" << (data.isEmpty() ? 0 : int(quint8(data.at(0)))) << "at"
        << MyFlasherScanTaskManager::taskKey(index);
    // At a module step the scan passes the module as if it had not answered.
    finishStep(FlasherFrameDecoding::isMasterStep(index) ? MyTreatComPc::TaskError : MyTreatComPc::TaskTimeout);
}

void MyFlasherFrameProcessor::subTaskMasterVersion(const MyFrameDec& frame)
{
    emit newStatus(tr("Processing Master version info..."));
    // In a bus scan the version itself is not stored; the answer only shows that the master
    // responds. Other commands are ignored and the step stays open.
    if (m_busScanOnly) {
        if (frame.getCommand() == MyFrameDecEnum::COVERSION)
            finishStep(MyTreatComPc::TaskWip);
        return;
    }
    if (frame.getCommand() != MyFrameDecEnum::COVERSION || !m_project || !m_taskManager)
        return;
    // The master is found by the serial of the connected device, so in a project with several
    // masters the answer goes to the one on this connection.
    MyBaseJervNgModule* master = m_project->getMasterModuleList().value(m_taskManager->getComDevice().getSerial());
    if (!master) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherframeprocessor No master of the project at").noquote()
            << "No master of the project at" << QString::number(m_taskManager->getComDevice().getSerial(), 16);
        return;
    }
    // Any version answer shows that the master can be reached, so the away mark goes even if the
    // version has not changed.
    master->setAway(false);
    const QVersionNumber version = MyTreatComPc::decodePrj4Version(frame.getConstData());
    // Compared before it is stored. An unchanged version leaves the modified flag alone, so a scan
    // by itself does not make the project look edited.
    if (QVersionNumber::compare(version, master->getVersion()) != 0) {
        master->setVersion(version);
        m_project->setModified(true);
    }
    finishStep(MyTreatComPc::TaskWip);
}

void MyFlasherFrameProcessor::subTaskAppVersion(const MyFrameDec& frame)
{
    emit newStatus(tr("Processing application version info..."));
    MyAppInformation info;
    // False covers two cases: a frame that is not the awaited record, where the step stays open,
    // and a record that does not read whole, where readMasterRecord has already closed the step.
    // Either way there is nothing more to do here.
    if (!readMasterRecord(frame, FlasherFrameDecoding::AppHeaderKind, info, "MyAppInformation header"))
        return;
    emit newAppVersion(info);
    finishStep(MyTreatComPc::TaskWip);
}

// Reads a record that starts at the third data byte, after a leading byte and the kind. Returns
// true only for a record read whole and then leaves it to the caller to close the step. Record can
// be any type with a QDataStream reading operator, as MyAppInformation and MyNtpInfo have.
template <typename Record>
bool MyFlasherFrameProcessor::readMasterRecord(const MyFrameDec& frame, quint8 kind, Record& record,
                                               const char* name)
{
    const QByteArray& data = frame.getConstData();
    if (frame.getCommand() != MyFrameDecEnum::CODATA || data.size() < 2 || quint8(data.at(1)) != kind)
        return false;
    QDataStream in(data.mid(2));
    // The stream version is fixed so that the layout does not change with the Qt the program is
    // built with; it and the byte order must match what the master sends.
    in.setVersion(QDataStream::Qt_5_15);
    in.setByteOrder(QDataStream::BigEndian);
    in >> record;
    if (in.status() != QDataStream::Ok) {
        // A record read in part is never used.
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherframeprocessor Malformed CODATA frame: the").noquote()
            << "Malformed CODATA frame: the" << name << "does not read whole";
        finishStep(MyTreatComPc::TaskError);
        return false;
    }
    return true;
}

void MyFlasherFrameProcessor::subtaskMasterTime(const MyFrameDec& frame)
{
    if (frame.getCommand() != MyFrameDecEnum::COTIME)
        return;
    // An invalid time is not passed on, but the step still ends normally, so a master without a
    // usable clock does not hold up the scan.
    const QDateTime time = MyFrameDec::coTimeToQDateTime(frame);
    if (time.isValid())
        emit masterTime(time);
    finishStep(MyTreatComPc::TaskWip);
}

void MyFlasherFrameProcessor::subTaskMasterNtp(const MyFrameDec& frame)
{
    emit newStatus(tr("Processing Master NTP info..."));
    MyNtpInfo info;
    if (!readMasterRecord(frame, FlasherFrameDecoding::NtpKind, info, "MyNtpInfo record"))
        return;
    emit newNtpInfo(info);
    finishStep(MyTreatComPc::TaskWip);
}

void MyFlasherFrameProcessor::subTaskGetModOsVersion(const MyFrameDec& frame)
{
    const QByteArray& data = frame.getConstData();
    if (m_busScanOnly) {
        // The hello itself came through every-frame listening.
        if (frame.getCommand() == MyFrameDecEnum::COHELLO)
            moduleDone(MyTreatComPc::TaskWip);
        return;
    }
    QBaseModule* module = currentModule();
    // COVERSION carries the OS version, COHELLO the firmware version; they go to different fields
    // of the module. An empty module slot still ends in moduleDone, so the scan moves on.
    if (frame.getCommand() == MyFrameDecEnum::COVERSION) {
        if (module)
            module->setOsVersion(MyTreatComPc::decodePrj4Version(data));
        moduleDone(MyTreatComPc::TaskWip);
        return;
    }
    if (frame.getCommand() != MyFrameDecEnum::COHELLO)
        return;
    // Tested before the version is read, as byte 3 of a longer loader hello would otherwise be
    // taken for a version.
    if (module && data.endsWith(FlasherFrameDecoding::LoaderSuffix)) {
        // Version 0 stands for a module that is in its loader. XPOLUT0X keeps its stored version
        // because its face is worked out from it, and a module already at 0 does not mark the
        // project as modified again.
        if (module->getVersion() != QVersionNumber(0) && module->getModuleType() != QBaseModuleDefs::XPOLUT0X) {
            module->setVersion(QVersionNumber(0));
            if (m_project)
                m_project->setModified(true);
        }
    } else if (module && data.size() > 3) {
        // One byte makes a version with a single number: 0x1E at position 3 gives version 30. The
        // size test above guarantees that this byte exists.
        const QVersionNumber reported(int(quint8(data.at(3))));
        bool store = true;
        if (reported != module->getVersion()) {
            const bool touchButton = module->getModuleType() == QBaseModuleDefs::XPOLUT0X;
            const auto reportedFace = QBaseModuleDefs::xpolut0xGetFace(reported);
            const auto expectedFace = QBaseModuleDefs::xpolut0xGetFace(module->getVersion());
            if (touchButton && reportedFace != expectedFace) {
                // Another face than the project's: only logged. The project's
                // modified flag stays as it is, so unsaved edits keep their prompt.
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherframeprocessor Face not the same found").noquote()
                    << "Face not the same found : " << int(reportedFace) << " expect: " << int(expectedFace);
                // A touch button with another face keeps the project's version; storing the
                // reported one would change which face the project expects.
                store = false;
            } else if (m_project) {
                m_project->setModified(true);
            }
        }
        if (store)
            module->setVersion(reported);
    }
    // Also reached by a hello too short to hold a version and by a touch button with the wrong
    // face: the module has answered, which is enough to go on.
    moduleDone(MyTreatComPc::TaskWip);
}

void MyFlasherFrameProcessor::subTaskGetModCloudStatus(const MyFrameDec& frame)
{
    if (frame.getCommand() != MyFrameDecEnum::CODATA)
        return;
    QDataStream in(frame.getConstData());
    in.setVersion(QDataStream::Qt_5_15);
    in.setByteOrder(QDataStream::BigEndian);
    qint8 type = 0;
    qint8 kind = 0;
    in >> type >> kind;
    // Fails when the frame holds fewer than two bytes. A module step that ends in error closes
    // through finishStep, which does not ask for the next module.
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherframeprocessor Malformed CODATA-CLOUDINFO frame").noquote()
            << "Malformed CODATA-CLOUDINFO frame";
        finishStep(MyTreatComPc::TaskError);
        return;
    }
    // Another kind of CODATA is not the answer to this request, so it is dropped and the step
    // keeps waiting.
    if (kind != FlasherFrameDecoding::CloudKind && kind != FlasherFrameDecoding::TouchScreenCloudKind)
        return;
    QBaseModule* module = currentModule();
    auto* ipModule = module && module->isBaseIpModule() ? dynamic_cast<MyBaseIpModule*>(module) : nullptr;
    if (!ipModule) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherframeprocessor is not a MyBaseIpModule").noquote()
            << (module ? module->getModuleNameWithAdr(true, false) : QString()) << "is not a MyBaseIpModule";
        return;
    }
    MyCloudStatus status;
    in >> status;
    // The status is checked a second time after the record. Only one read whole reaches the
    // module, which otherwise keeps the cloud status it had.
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherframeprocessor Malformed CODATA-CLOUDINFO frame").noquote()
            << "Malformed CODATA-CLOUDINFO frame";
        finishStep(MyTreatComPc::TaskError);
        return;
    }
    ipModule->setCloudStatus(status);
    moduleDone(MyTreatComPc::TaskWip);
}

void MyFlasherFrameProcessor::subTaskGetModIp(const MyFrameDec& frame)
{
    const QByteArray& data = frame.getConstData();
    if (frame.getCommand() != MyFrameDecEnum::COETH || data.isEmpty() || quint8(data.at(0)) != FlasherFrameDecoding::EthAddressAnswer)
        return;
    // Must come before the length check: the guard word is five bytes long, just the minimum for
    // an answer, and would be read as a mask byte and an address.
    if (data.mid(1, FlasherFrameDecoding::GuardWordLength) == MyFrameDecEnum::guardWord()) {
        // A guarded command that shares the answer's code, not an answer.
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherframeprocessor Guarded COETH frame ignored").noquote()
            << "Guarded COETH frame ignored";
        awaitIpFollowUp();
        return;
    }
    // Without the code byte the layout is: mask at 0, address at 1 to 4, netmask at 5 to 8. Five
    // bytes hold an address alone; with 6 to 8 bytes the incomplete netmask is ignored.
    const QByteArray answer = data.mid(1);
    if (answer.size() < FlasherFrameDecoding::MinIpAnswer) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherframeprocessor Bad IP address size").noquote()
            << "Bad IP address size" << answer.size();
        finishStep(MyTreatComPc::TaskError);
        return;
    }
    QBaseModule* module = currentModule();
    auto* ipModule = module && module->isBaseIpModule() ? dynamic_cast<MyBaseIpModule*>(module) : nullptr;
    if (!ipModule) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherframeprocessor is not a MyBaseIpModule").noquote()
            << (module ? module->getModuleNameWithAdr(true, false) : QString()) << "is not a MyBaseIpModule";
        return;
    }
    // The answer flag is cleared so that only the address type bits remain. With none of them set,
    // the answer is taken as IPv4.
    const quint8 types = quint8(answer.at(0)) & quint8(~MyFrameDecEnum::ETH_ISANSWER);
    QNetworkAddressEntry entry;
    if ((types & MyFrameDecEnum::ETH_IP4) || types == 0) {
        entry.setIp(QHostAddress(FlasherFrameDecoding::readBigEndian32(answer, 1)));
        if (answer.size() >= FlasherFrameDecoding::IpAnswerWithNetmask)
            entry.setNetmask(QHostAddress(FlasherFrameDecoding::readBigEndian32(answer, 5)));
        ipModule->setCurrentIp(entry);
        moduleDone(MyTreatComPc::TaskWip);
        return;
    }
    // An answer about a link-local or IPv6 address: the IPv4 answer follows.
    entry.setIp(QHostAddress(quint32(0)));
    // The module holds a zero address until the IPv4 answer comes, so an address from an earlier
    // scan is not mistaken for the current one. The step is left open here.
    ipModule->setCurrentIp(entry);
    awaitIpFollowUp();
}

// Watches every frame for the later answer of the same module. While one watch is connected a
// further call does nothing, so repeated non-IPv4 answers do not pile up connections.
void MyFlasherFrameProcessor::awaitIpFollowUp()
{
    if (m_ipFollowUp || !m_taskManager || !m_scanManager)
        return;
    const QBaseModule* module = currentModule();
    if (!module)
        return;
    // Counter and address are captured by value, so the watch can tell later whether the scan is
    // still at the module it was set up for.
    const int counter = m_scanManager->modCpt();
    const quint32 address = module->getAbsoluteAdr();
    m_ipFollowUp = connect(m_taskManager, &MyTreatComPc::transfertFrame, this, [this, counter, address](MyFrameDec frame) {
        // Once the scan has gone to another step or module, or process listening has ended, the
        // watch removes itself and drops the frame.
        if (!m_listeningProcess || m_scanManager->taskIndex() != MyFlasherEnums::SubTaskGetModIP
            || m_scanManager->modCpt() != counter) {
            stopIpFollowUp();
            return;
        }
        // Other modules may send such frames too, and without the address test their IP would be
        // stored in the current module. The frame takes the normal path again: an IPv4 answer ends
        // in moduleDone, which also stops this watch, while another non-IPv4 answer leaves it
        // running.
        if (frame.getAddressFormat() == MyFrameDecEnum::ADR_ABSOLUTE && frame.getAddrTXAbsolue() == address)
            subTaskGetModIp(frame);
    });
}

void MyFlasherFrameProcessor::stopIpFollowUp()
{
    if (m_ipFollowUp)
        disconnect(m_ipFollowUp);
    // Reset to an empty connection, which tests as false, so that awaitIpFollowUp can set up a new
    // watch.
    m_ipFollowUp = QMetaObject::Connection();
}

void MyFlasherFrameProcessor::cb_MyTreatComPc_errorSendFrame(MyTreatComPc::ComError error,
                                                             const MyFrameDec& sentFrame)
{
    Q_UNUSED(sentFrame)
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherframeprocessor Error Frame received").noquote()
        << "Error Frame received";
    // Silence and other errors become the result of the step. A communication failure does not: it
    // goes out as errorSendFrame without a taskReturn, so its receiver has to end the scan.
    switch (error) {
    case MyTreatComPc::ComTaskNoAnswer:
        finishStep(MyTreatComPc::TaskTimeout);
        break;
    case MyTreatComPc::ComFailure:
        stopIpFollowUp();
        emit errorSendFrame(MyTreatComPc::ComFailure);
        break;
    default:
        finishStep(MyTreatComPc::TaskError);
        break;
    }
}

QBaseModule* MyFlasherFrameProcessor::getFrameSender(const MyFrameDec& frame)
{
    if (!m_project)
        return nullptr;
    switch (frame.getAddressFormat()) {
    case MyFrameDecEnum::ADR_LOCAL:
        // The casts choose the lookup: 16 bits for a local address, 32 bits for an absolute one.
        return m_project->getModuleFromAddress(quint16(frame.getAddrTXLocale()));
    case MyFrameDecEnum::ADR_ABSOLUTE:
        return m_project->getModuleFromAddress(quint32(frame.getAddrTXAbsolue()));
    case MyFrameDecEnum::ADR_NONE:
    case MyFrameDecEnum::ADR_8BITS:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherframeprocessor Address format not handled").noquote()
            << "Address format not handled" << int(frame.getAddressFormat());
        return nullptr;
    default:
        return nullptr;
    }
}

void MyFlasherFrameProcessor::cb_MyTreatComPc_transfertFrame(const MyFrameDec& myFrame)
{
    if (m_busScanOnly) {
        busScanListenHelloFrames(myFrame);
        return;
    }
    // Both listeners get the frame, but they look for different commands, so at most one of them
    // acts on it.
    idleTaskListenVersionFrames(myFrame);
    idleTaskListenTimeFrames(myFrame);
}

void MyFlasherFrameProcessor::idleTaskListenVersionFrames(const MyFrameDec& frame)
{
    if (frame.getCommand() == MyFrameDecEnum::COVERSION) {
        // No step is running in idle mode, so the module is found from the frame's address and not
        // from the scan counter.
        QBaseModule* sender = getFrameSender(frame);
        if (!sender)
            return;
        const QVersionNumber version = MyTreatComPc::decodePrj4Version(frame.getConstData());
        // The OS version is stored without marking the project as modified, as in the scan.
        sender->setOsVersion(version);
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherframeprocessor Received COVERSION from").noquote()
            << "Received COVERSION from " + sender->getModuleNameWithAdr(true, false)
                + " version:" + version.toString();
        return;
    }
    if (frame.getCommand() != MyFrameDecEnum::COHELLO)
        return;
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherframeprocessor Received COHELLO").noquote() << "Received COHELLO";
    bool ok = false;
    const MyScannedCardInfo info = Utils::decodeCoHello(frame, &ok);
    // A hello is matched by the absolute address decoded from it. If decoding fails or the project
    // has no such module, the frame is dropped.
    QBaseModule* module = ok && m_project ? m_project->getModuleFromAddress(quint32(info.getAbsAddr())) : nullptr;
    if (!module)
        return;
    if (info.getLoaderMode()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherframeprocessor Received COHELLO for loader mode").noquote()
            << "Received COHELLO for loader mode from " + module->getModuleNameWithAdr(true, false);
        module->setVersion(QVersionNumber(0));
        m_project->setModified(true);
        return;
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherframeprocessor Received COVERSION from (534)").noquote()
        << "Received COVERSION from " + module->getModuleNameWithAdr(true, false)
            + " version:" + info.getVersion().toString();
    // Compared before the version is stored below, as the difference would be gone afterwards.
    if (info.getVersion() != module->getVersion())
        m_project->setModified(true);
    module->setVersion(info.getVersion());
}

void MyFlasherFrameProcessor::busScanListenHelloFrames(const MyFrameDec& frame)
{
    if (frame.getCommand() != MyFrameDecEnum::COHELLO)
        return;
    bool ok = false;
    MyScannedCardInfo card = Utils::decodeCoHello(frame, &ok);
    if (!ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherframeprocessor Hello answer not decoded,").noquote()
            << "Hello answer not decoded, skipped:" << frame.getConstData().size() << "data bytes from"
            << QString::number(frame.getAddrTXAbsolue(), 16);
        // Signalled as well as logged, so that a receiver can tell that a module answered although
        // no card can be shown for it.
        emit helloNotDecoded();
        return;
    }
    // As the scan stores it: a module in its loader runs no firmware version.
    if (card.getLoaderMode() && QBaseModuleDefs::ModuleType(card.getAbsAddr() >> 24) != QBaseModuleDefs::XPOLUT0X)
        card.setVersion(QVersionNumber(0));
    emit scannedCard(card);
}

// Decodes like subtaskMasterTime but closes no step, since nobody has asked for this time.
void MyFlasherFrameProcessor::idleTaskListenTimeFrames(const MyFrameDec& frame)
{
    if (frame.getCommand() != MyFrameDecEnum::COTIME)
        return;
    const QDateTime time = MyFrameDec::coTimeToQDateTime(frame);
    if (time.isValid())
        emit masterTime(time);
}
