/*
 * Runs one request at a time against a module and turns its replies into door-station records. A
 * slot checks mayStart(), startTask() connects the task manager's signals and starts the timer,
 * and only then does the request leave. Replies enter at cb_treatCom_transfertFrame(), are
 * filtered by task and sender, and are parsed according to command and sub-command. A task
 * finishes through endTask(), which emits that task's end signal, or through abortTask(), which
 * emits nothing and leaves the message to its caller. The running timer is what marks the scanner
 * as busy.
 */
#include "core/doorstation/mydoorstationscanner.h"

#include "core/doorstation/mydoorbirditem.h"
#include "core/foundation/mylogrepeats.h"
#include "core/modules/qbasemodule.h"

#include <QDataStream>
#include <QDebug>

// Manager and module are held as plain pointers and not owned: both must outlive the scanner.
MyDoorstationScanner::MyDoorstationScanner(QObject* parent, MyTreatComPc& manager, QBaseModule& module)
    : QObject(parent), m_manager(&manager), m_module(&module)
{
}

MyDoorstationScanner::~MyDoorstationScanner() = default;

void MyDoorstationScanner::cancelScan()
{
    // mayStart() and isActive() both read the timer, so stopping it is what lets another task
    // start.
    m_timer.stop();
    emit scanCancelled();
}

bool MyDoorstationScanner::mayStart()
{
    if (!m_manager->isConnected()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanner Not connected to XJERV, abort")
            << "Not connected to XJERV, abort";
        return false;
    }
    // The timer runs from startTask() until the task ends, is aborted or is cancelled, so it
    // serves as the busy flag; m_currentTask is not consulted here.
    if (m_timer.isActive()) {
        emit scanError(tr("A task is already in progress!"));
        return false;
    }
    return true;
}

void MyDoorstationScanner::cb_myDoorStationScanForm_startDoorStationScan()
{
    if (!mayStart())
        return;
    // Listening, and told, before the request leaves: a send the task
    // manager refuses at once then ends the task after its start.
    startTask(TaskScan);
    emit scanDoorStationStarted();
    sendScanCommand();
}

void MyDoorstationScanner::cb_myDoorStationScanForm_startPushButtonSearch()
{
    if (!mayStart())
        return;
    startTask(TaskPbSearch);
    emit pbSearchStart();
    sendPbSearchCommand();
}

void MyDoorstationScanner::cb_myDoorStationScanForm_pbSendLogins(QList<QSharedPointer<MyDoorStationItem>> doorStationList)
{
    if (!mayStart())
        return;
    startTask(TaskSendLogins);
    emit pbSendLoginStart();
    sendLoginCommand(doorStationList);
}

// The old connections are cut first in both cases, so a repeated connectTask(true) cannot deliver
// a frame twice. The handles are kept so that only the task's own connections are removed, not
// those others may have made to this object.
void MyDoorstationScanner::connectTask(bool on)
{
    for (const QMetaObject::Connection& connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
    if (!on)
        return;
    m_connections << connect(m_manager, &MyTreatComPc::transfertFrame, this,
                             &MyDoorstationScanner::cb_treatCom_transfertFrame)
                  << connect(m_manager, &MyTreatComPc::errorSendFrame, this,
                             &MyDoorstationScanner::cb_treatCom_errorSendFrame)
                  << connect(m_manager, &MyTreatComPc::timeoutOccurs, this,
                             &MyDoorstationScanner::cb_treatCom_timeoutOccurs)
                  << connect(&m_timer, &QTimer::timeout, this, &MyDoorstationScanner::cb_qTimer_timeout)
                  << connect(m_manager, &MyTreatComPc::connectStateChanged, this,
                             &MyDoorstationScanner::cb_treatCom_connectStateChanged);
}

void MyDoorstationScanner::startTask(MyDoorStationTaskType type)
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mydoorstationscanner Starting task") << "Starting task " << int(type);
    if (!m_manager->isConnected()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanner Not connected to XJERV, abort")
            << "Not connected to XJERV, abort";
        return;
    }
    if (m_timer.isActive()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanner A task is currently active, end")
            << "A task is currently active, end the current task first!";
        return;
    }
    switch (type) {
    case TaskScan:
    case TaskSendLogins:
    case TaskPbSearch:
        connectTask(true);
        m_currentTask = type;
        // With the default values a scan gets 20000 ms, while a login or push-button task gets
        // 60000 ms.
        m_timer.start(type == TaskScan ? s_scanTimeoutMs : s_longTimeoutMs);
        break;
    case TaskNone:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanner Attempting to start invalid task")
            << "Attempting to start invalid task!";
        break;
    // Reached by TaskEnded, which is a state the scanner ends up in and not something to start.
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanner Invalid task value") << "Invalid task value";
        break;
    }
}

void MyDoorstationScanner::endTask(MyDoorStationTaskType type)
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mydoorstationscanner Task end requested") << "Task end requested!";
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mydoorstationscanner Current Scan")
        << "Current Scan : " << int(m_currentTask) << "Given type : " << int(type);
    // Replies can belong to another task than the running one. A list reply during a login asks to
    // end TaskScan: 1 is not 2, so the login keeps its connections and its timer.
    if (type != m_currentTask) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanner Scan type does not match! Check")
            << "Scan type does not match! Check if everything happens in the correct order.";
        return;
    }
    connectTask(false);
    m_timer.stop();
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mydoorstationscanner Correct task end type,ending")
        << "Correct task end type,ending task!";
    switch (m_currentTask) {
    case TaskSendLogins:
        // Set before the signal in each of these cases: a directly connected slot may start the
        // next task from within the emit, and an assignment after it would overwrite that new task
        // with TaskEnded.
        m_currentTask = TaskEnded;
        emit pbSendLoginEnd();
        break;
    case TaskPbSearch:
        m_currentTask = TaskEnded;
        emit pbSearchEnd();
        break;
    case TaskScan:
        m_currentTask = TaskEnded;
        emit scanDoorStationEnded();
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanner current task cannot be ended")
            << "current task cannot be ended :" << int(m_currentTask);
        break;
    }
}

// Describes the awaited reply to the task manager along with the request. matchData0 and
// matchData1 stand for the first two bytes of a CODATA payload, the module type and the
// sub-command, in the order treatCodata() reads them.
void MyDoorstationScanner::sendRequest(const QByteArray& data, qint32 retryTicks, quint8 expectedSub)
{
    MyTreatComPc::retryParams params;
    params.retryInterval = retryTicks;
    params.retryCount = 1;
    MyTreatComPc::expectedData expected;
    expected.command = MyFrameDecEnum::CODATA;
    expected.matchData0 = quint8(m_module->getModuleType());
    expected.matchData1 = expectedSub;
    params.expectedReplies << expected;
    MyFrameDec frame;
    m_manager->SendCmdToModule(MyFrameDecEnum::COASKDATA, m_module, data, params, frame,
                               MyFrameDecEnum::ACK_REQUESTED);
}

void MyDoorstationScanner::sendScanCommand()
{
    if (!m_manager->isConnected()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanner Not connected to XJERV, abort")
            << "Not connected to XJERV, abort";
        return;
    }
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    // The payload is two bytes, the module type and 12; the awaited answer carries 13 as its
    // second byte.
    stream << quint8(m_module->getModuleType()) << SubRequest;
    sendRequest(data, ScanRetryTicks, SubList);
}

void MyDoorstationScanner::sendPbSearchCommand()
{
    if (!m_manager->isConnected()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanner Not connected to XJERV, abort")
            << "Not connected to XJERV, abort";
        return;
    }
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream << quint8(m_module->getModuleType()) << SubRequest;
    sendRequest(data, ScanRetryTicks, SubList);
}

// Builds the module type, the sub-command, a 32-bit count, then a 32-bit device type and a record
// for each station. Nothing is sent from here, so the payload can be obtained without a
// connection.
QByteArray MyDoorstationScanner::loginData(const QList<QSharedPointer<MyDoorStationItem>>& doorStationList,
                                           QStringList* leftOut) const
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    // Only door stations are sent: a type the master reads no record for
    // would shift every entry after it.
    QList<const MyDoorStationItem*> stations;
    for (const QSharedPointer<MyDoorStationItem>& item : doorStationList) {
        // A null pointer takes the other branch as well and is listed as "(none)". The kept raw
        // pointers stay valid because the caller's list holds the stations during this call.
        if (item && item->getDeviceType() == MyDoorStationItem::DoorStationDoorBird)
            stations << item.data();
        else {
            const QString mac = item ? item->getMAC() : QStringLiteral("(none)");
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanner Door station %1 is no door").noquote()
                << QStringLiteral("Door station %1 is no door station of a known type: its login is "
                                  "not sent")
                       .arg(mac);
            if (leftOut)
                leftOut->append(mac);
        }
    }
    // The count comes from the filtered list and must equal the number of records that follow.
    // Three stations with one of unknown type give a count of 2, written big-endian as 00 00 00
    // 02.
    stream << quint8(m_module->getModuleType()) << SubList << qint32(stations.size());
    for (const MyDoorStationItem* item : qAsConst(stations))
        stream << qint32(item->getDeviceType()) << *item;
    return data;
}

void MyDoorstationScanner::sendLoginCommand(QList<QSharedPointer<MyDoorStationItem>>& doorStationList)
{
    if (!m_manager->isConnected()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanner Not connected to XJERV, abort")
            << "Not connected to XJERV, abort";
        return;
    }
    // Logins and passwords never reach a log: the count only.
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mydoorstationscanner Sending DoorStation login")
        << "Sending DoorStation login command frame for" << doorStationList.size() << "door stations";
    QStringList leftOut;
    const QByteArray data = loginData(doorStationList, &leftOut);
    // The request itself carries SubList as its sub-command, but the answer awaited is SubInfo,
    // which treatDoorStationInfo() reads. The longer retry interval of 500 ticks applies here,
    // against 300 for the other requests.
    sendRequest(data, LoginRetryTicks, SubInfo);
    if (!leftOut.isEmpty())
        emit entriesLeftOut(tr("The login of %1 was not sent: it is no door station of a known type.")
                                .arg(leftOut.join(QStringLiteral(", "))));
}

bool MyDoorstationScanner::isFromScannedModule(const MyFrameDec& frame) const
{
    // The master whose task manager this is speaks for itself without an address.
    if (frame.getTXType() == MyFrameDecEnum::TXRX_MASTER)
        return true;
    if (frame.getTXType() != MyFrameDecEnum::TXRX_MODULE)
        return false;
    // The sender is compared in the address form the frame carries. Absolute and local addresses
    // are separate numberings, so comparing one with the other could accept a different module.
    switch (frame.getAddressFormat()) {
    case MyFrameDecEnum::ADR_ABSOLUTE:
        return frame.getAddrTXAbsolue() == m_module->getAbsoluteAdr();
    case MyFrameDecEnum::ADR_LOCAL:
        return frame.getAddrTXLocale() == m_module->getLocalAdr();
    default:
        return false;
    }
}

void MyDoorstationScanner::cb_treatCom_transfertFrame(MyFrameDec frameDec)
{
    // Drops frames that come before a first task or after the last one has ended or been aborted.
    if (m_currentTask != TaskScan && m_currentTask != TaskSendLogins && m_currentTask != TaskPbSearch)
        return;
    // Another module of the same type answers its own requests, not this scan.
    if (!isFromScannedModule(frameDec))
        return;
    // The map only supplies a name for the log. A command missing from it is still passed on, and
    // treatFrame() ignores whatever is neither CONACK nor CODATA.
    const auto commands = MyFrameDecEnum::getCommandMap();
    const auto it = commands.constFind(frameDec.getCommand());
    if (it != commands.cend())
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanner DATA Rx").noquote() << "DATA Rx" << it.value();
    else
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanner MyFrameDec: unknown command")
            << "MyFrameDec: unknown command : " << int(frameDec.getCommand());
    treatFrame(frameDec);
}

void MyDoorstationScanner::treatFrame(MyFrameDec& frame)
{
    if (frame.getCommand() == MyFrameDecEnum::CONACK)
        treatConack(frame);
    else if (frame.getCommand() == MyFrameDecEnum::CODATA)
        treatCodata(frame);
}

void MyDoorstationScanner::treatConack(MyFrameDec& frame)
{
    const QByteArray& data = frame.getConstData();
    if (data.isEmpty())
        return;
    // The cast keeps high bytes positive: 0xC8 becomes 200, where a signed char would give -56.
    int code = quint8(data.at(0));
    if (code == MyFrameDecEnum::ERRPASSWORD) {
        // For a running login this is a regular end, so pbSendLoginEnd() goes out before the error
        // text.
        endTask(TaskSendLogins);
        emit scanError(tr("Wrong username/password!"));
        return;
    }
    // Codes outside 1 to 70 are folded into one: 0 and 200 are both handled and shown as
    // ERRNOTSUPPORTED.
    if (code < 1 || code > 70)
        code = MyFrameDecEnum::ERRNOTSUPPORTED;
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanner Bad CONACK error : Rx")
        << "Bad CONACK error : Rx" << code << "!= Exp" << int(MyFrameDecEnum::ERRPASSWORD);
    // The refusal ended the request's retries: nothing else would end the
    // task before its timer. A busy module is asked again by the task manager.
    if (code == MyFrameDecEnum::ERRBUSY)
        return;
    abortTask();
    emit scanError(tr("%1 refused the request (error %2).").arg(m_module->getModuleNameWithAdr(false, false)).arg(code));
}

void MyDoorstationScanner::treatCodata(MyFrameDec& frame)
{
    // One stream serves the whole payload. After the two header bytes it stands at the entry
    // count, which is where both treat functions go on reading.
    QDataStream stream(frame.getConstData());
    quint8 moduleType = 0;
    stream >> moduleType;
    const quint8 expected = quint8(m_module->getModuleType());
    // An empty payload is caught by the status, since reading past the end marks the stream.
    if (stream.status() != QDataStream::Ok || moduleType != expected) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanner Bad ModType : Rx")
            << "Bad ModType : Rx" << moduleType << "!= Exp" << expected;
        return;
    }
    quint8 sub = 0;
    stream >> sub;
    if (stream.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanner Unable to extract CODATA")
            << "Unable to extract CODATA subcommand : Rx" << sub << "!= Exp" << SubList;
        return;
    }
    // An unknown sub-command is only logged: the task keeps running and still waits for its answer
    // or its timer.
    if (sub == SubList)
        treatDoorStationSearch(stream);
    else if (sub == SubInfo)
        treatDoorStationInfo(stream);
    else
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanner Bad CODATA subcommand : Rx")
            << "Bad CODATA subcommand : Rx" << sub << "!= Exp" << SubList;
}

namespace doorstationscanner {

// One entry of a reply: its device type, then a DoorBird record. Null when
// the entry cannot be read; another device type has no known layout, so the
// rest of the reply cannot be read either. A whole record that does not read
// as the door station its entry names is left out, and the reply goes on.
QSharedPointer<MyDoorStationItem> readEntry(QDataStream& stream, bool& stop, qint32 index, QStringList& leftOut)
{
    // The result has three forms: an item, null with stop set when the position of the next entry
    // is lost, and null with stop unset when just this entry is skipped. Callers must test both
    // the pointer and stop.
    qint32 type = 0;
    stream >> type;
    if (stream.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanner Not enough data") << "Not enough data";
        stop = true;
        return {};
    }
    if (type != MyDoorStationItem::DoorStationDoorBird) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanner Unkown DevType") << "Unkown DevType" << type;
        stop = true;
        return {};
    }
    QSharedPointer<MyDoorBirdItem> item(new MyDoorBirdItem());
    stream >> *item;
    if (stream.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanner Not enough data") << "Not enough data";
        stop = true;
        return {};
    }
    if (item->getDeviceType() != MyDoorStationItem::DoorStationType(type)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanner Door station entry %1 (%2) does").noquote()
            << QStringLiteral("Door station entry %1 (%2) does not read as a door station: it is left out")
                   .arg(index + 1)
                   .arg(item->getMAC());
        // Entries are numbered from 1 for the reader: index 0 is shown as 1, followed by the MAC
        // address that was read.
        leftOut.append(QStringLiteral("%1 (%2)").arg(index + 1).arg(item->getMAC()));
        return {};
    }
    return item;
}

} // namespace doorstationscanner

void MyDoorstationScanner::treatDoorStationSearch(QDataStream& stream)
{
    qint32 count = 0;
    stream >> count;
    // Ends the scan before the entries are parsed, so listeners get scanDoorStationEnded() first
    // and the doorStationFound() signals after it.
    endTask(TaskScan);
    bool stop = false;
    QStringList leftOut;
    // The count is not relied on alone. If it says 5 and two entries are present, the third read
    // fails, sets stop, and two stations have been announced. A count that cannot be read is 0,
    // and like a negative one it skips the loop.
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok && !stop; ++i) {
        const QSharedPointer<MyDoorStationItem> item = doorstationscanner::readEntry(stream, stop, i, leftOut);
        if (item)
            emit doorStationFound(item);
    }
    tellLeftOut(leftOut);
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mydoorstationscanner Ending scan after receiving list")
        << "Ending scan after receiving DoorStation list";
}

// Unlike the search reply, the stations are collected and handed over in one signal. Entries read
// before a stop are still delivered.
void MyDoorstationScanner::treatDoorStationInfo(QDataStream& stream)
{
    qint32 count = 0;
    stream >> count;
    QList<QSharedPointer<MyDoorStationItem>> items;
    bool stop = false;
    QStringList leftOut;
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok && !stop; ++i) {
        const QSharedPointer<MyDoorStationItem> item = doorstationscanner::readEntry(stream, stop, i, leftOut);
        if (!item)
            continue;
        MY_LOG_REPEATS_STREAM(QtInfoMsg, "mydoorstationscanner has")
            << item->getMAC() << "has" << item->getButtonCount() << "buttons";
        items << item;
    }
    // endTask() is given the current task, so its own mismatch test could not hold back a scan;
    // this condition does.
    if (m_currentTask == TaskSendLogins || m_currentTask == TaskPbSearch)
        endTask(m_currentTask);
    // Emitted after the task's end signal, and also with an empty list when no entry could be
    // read.
    emit doorStationInfo(items);
    tellLeftOut(leftOut);
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mydoorstationscanner Ending scan after receiving info")
        << "Ending scan after receiving DoorStation info";
}

void MyDoorstationScanner::tellLeftOut(const QStringList& entries)
{
    if (entries.isEmpty())
        return;
    // Both texts go into a single arg() call, which replaces the markers in one pass: a "%2"
    // inside the module's name is not taken for a marker.
    emit entriesLeftOut(tr("%1 left out of its answer the entries that do not read as a door station: %2.")
                            .arg(m_module->getModuleNameWithAdr(false, false), entries.join(QStringLiteral(", "))));
}

// Callers emit their own signal after this call. By then the timer is stopped, so a slot that
// answers the error by starting a new task passes mayStart(), and that task is not torn down
// afterwards.
void MyDoorstationScanner::abortTask()
{
    connectTask(false);
    m_timer.stop();
    m_currentTask = TaskEnded;
}

void MyDoorstationScanner::cb_treatCom_errorSendFrame(MyTreatComPc::ComError error, MyFrameDec frame)
{
    Q_UNUSED(frame)
    abortTask();
    // In plain words, naming the module.
    const QString module = m_module->getModuleNameWithAdr(false, false);
    // A missing answer reads the same here as in cb_treatCom_timeoutOccurs(). A refused identity
    // shows the manager's text alone, and other errors combine the module's name with that text.
    if (error == MyTreatComPc::ComTaskNoAnswer || error == MyTreatComPc::ComTaskTimeout)
        emit scanError(tr("%1 did not answer.").arg(module));
    else if (error == MyTreatComPc::ComIdentityRefused)
        emit scanError(m_manager->getErrorText(error));
    else
        emit scanError(tr("The request could not be sent to %1: %2.").arg(module, m_manager->getErrorText(error)));
}

void MyDoorstationScanner::cb_treatCom_timeoutOccurs(MyFrameDec frameDec)
{
    Q_UNUSED(frameDec)
    abortTask();
    emit scanError(tr("%1 did not answer.").arg(m_module->getModuleNameWithAdr(false, false)));
}

// A lost session ends the task at once: the request's retries would only tell it later.
void MyDoorstationScanner::cb_treatCom_connectStateChanged(bool connected)
{
    // Only a loss during a running task matters; news of a restored connection is ignored.
    if (connected || !m_timer.isActive())
        return;
    // The request still being retried is withdrawn from the manager as well, since ending the task
    // here only affects the scanner.
    m_manager->abortRetry(m_manager->getRetryFrame());
    abortTask();
    m_manager->noteSessionFailureTold();
    emit scanError(tr("The connection to %1 was lost.").arg(m_module->getModuleNameWithAdr(false, false)));
}

void MyDoorstationScanner::cb_qTimer_timeout()
{
    // The timer is a repeating one and therefore still active inside its own timeout. A
    // single-shot QTimer is already inactive at this point, and this test would then swallow the
    // timeout.
    if (!m_timer.isActive())
        return;
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydoorstationscanner Time out during task %1").noquote()
        << QStringLiteral("Time out during task %1").arg(int(m_currentTask));
    // Has to follow the log entry, which needs the task's number: abortTask() sets it to 4. It
    // also keeps the repeating timer from firing again.
    abortTask();
    emit timeout();
}
