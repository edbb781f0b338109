#pragma once

#include "core/com/myframedec.h"
#include "core/com/myframedecenum.h"
#include "core/com/mymulticastframe.h"
#include "core/com/myzvftdi.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

#include <functional>
#include <memory>
#include <utility>

class MyAppInformation;
class MyBaseVokenModule;
class MyConnectionManager;
class MyFrameLog;
class MyMulticastGroup;
class MyObxManager;
class QBaseModule;
class QFyroModule;
class MyVokenImageSource;
class QIniSettings;
class QTimer;
class QFile;
class QNetworkAccessManager;
class QNetworkReply;

// The task manager of one master: every exchange with that master goes
// through it. It owns the master's connection manager, sends frames and keeps
// one pending frame with its retries, matches each received frame against it,
// acknowledges frames that ask for it, runs at most one multi-frame sub-task,
// keeps the frame log and takes status pushes and module announcements.
// Everything runs in the main event loop.
//
// A pending frame is answered once: after its answer, its timeout or abortRetry
// it answers nothing more, so a late or repeated answer reaches only
// transfertFrame. An item the session received before the pending frame was
// sent never answers it either.
class MyTreatComPc : public QObject
{
    Q_OBJECT

public:
    enum ComError : int {
        ComSuccess = 0,
        ComFailure = 1,
        ComTaskBusy = 2,
        ComTaskNoAnswer = 3,
        ComTaskNoDataFrame = 4,
        ComTaskTimeout = 5,
        ComTaskFrame = 6,
        ComTaskExit = 7,
        ComTaskData = 8,
        ComTaskAddress = 9,
        ComTaskDataLength = 10,
        ComTaskUndefined = 11,
        ComAddressOutOfRange = 12,
        ComLengthExceedsBuffer = 13,
        ComWritingError = 14,
        ComNoSubTask = 15,
        // The session reaches another master than its own, or has not said which yet.
        ComIdentityRefused = 16,
    };
    Q_ENUM(ComError)

    // Which master the session reaches. A task manager bound to its master's
    // identity (setIdentityBinding) starts each session pending; its owner
    // confirms it when the master gave the address it is kept under, or
    // refuses it. Pending or refused, the session carries only the identity
    // question and acknowledges: every other send and sub-task is refused
    // (ComIdentityRefused, with the reason as its error text), and no other
    // received frame or status push reaches anyone.
    enum SessionIdentity : int {
        IdentityUnbound = 0,
        IdentityPending = 1,
        IdentityConfirmed = 2,
        IdentityRefused = 3,
    };
    Q_ENUM(SessionIdentity)

    enum returnOfTaskStatus : int {
        TaskOk = 0,
        TaskError = 1,
        TaskTimeout = 2,
        TaskWip = 3,
        TaskAborted = 4,
        TaskTimeoutInTask = 5,
        TaskErrorVersion = 6,
        TaskWarning = 7,
    };
    Q_ENUM(returnOfTaskStatus)

    enum EnumSubTask : int {
        SubTaskNone = 0,
        SubTaskSendArmOs = 4,      // operating system of a bus module
        SubTaskWriteIr = 5,        // infrared codes of an infrared emitter
        SubTaskVokenImage = 6,     // images of an LCD push-button
        SubTaskVokenFont = 7,      // fonts of an LCD push-button
        SubTaskSendXolmOs = 8,     // operating system of a touch screen
        SubTaskSendXbvokArmOs = 9, // operating system of a module behind a light-bus gateway
        SubTaskSendEspOs = 10,     // operating system of an ESP-based module
    };
    Q_ENUM(EnumSubTask)

    // Steps of the operating-system updates.
    enum EnumSubTaskSendArmOs : int {
        ArmOsLoaderMode = 0,
        ArmOsErase = 1,
        ArmOsWrite = 2,
        ArmOsVerify = 3,
        ArmOsWriteHeader = 4,
        ArmOsVerifyHeader = 5,
        ArmOsNormalMode = 6,
        ArmOsDone = 7,
    };
    Q_ENUM(EnumSubTaskSendArmOs)

    struct expectedData
    {
        MyFrameDecEnum::HDR_Command command = MyFrameDecEnum::CONONE;
        quint8 matchData0 = 0;
        quint8 matchData1 = 0;
    };

    struct retryParams
    {
        qint32 retryInterval = 0; // ticks; 0: sent once, never pending
        quint8 retryCount = 0;    // resends without reply; 0: none
        QList<expectedData> expectedReplies;
        bool replyReceived = false;
    };

    static retryParams defaultRetryData();
    static retryParams retry4_2Sec_Data();
    static retryParams retry2_5Sec_Data();
    static retryParams defaultNoRetry();

    // Timings, settable so that tests never wait long.
    static constexpr int DefaultRetryTickMs = 50;
    static constexpr int DefaultRetryFloorMs = 120;
    static constexpr int DefaultPeriodicMs = 60000;
    // Received items handled in one turn of the event loop at most, and the
    // time after which a turn hands the rest on to the next one: the budget
    // of every task manager of the thread together, shared in turn between
    // the sessions that have items waiting.
    static constexpr int RxSliceMaxItems = 256;
    static constexpr int RxSliceBudgetMs = 5;
    // The time budget of this thread's turns while its task managers live;
    // 0 leaves only the item count (tests whose verdict counts items).
    static void setRxSliceBudgetMs(int ms);
    static int rxSliceBudgetMs();
    // Turns of the event loop in which this thread's task managers handled
    // received items, counted while any task manager lives.
    static quint64 rxTurnsStarted();
    // The most received items one of those turns handled since the reset.
    static int rxLargestTurn();
    static void resetRxLargestTurn();
    // An open session's master shows it is alive by answering: a frame that
    // answers the one waiting for it, an acknowledge, a refusal or its
    // identity (a push or a frame of its own is no answer), whatever frame
    // it answers; and a report a running flow takes as its progress
    // (flowTookReport). When none has come for this long, the master is
    // asked who it is; when that question (or a flow's own) stays unanswered
    // as long again, the session is closed as not answering once the input
    // that had arrived by then is handled, however much more comes.
    static constexpr int DefaultAnswerTimeoutMs = 10000;
    // The steady clock of the answer deadline, in milliseconds; a test sets
    // one it drives and calls answerClockMoved after each step. Null: the
    // system's steady clock.
    using AnswerClock = std::function<qint64()>;
    void setAnswerClock(AnswerClock clock);
    void answerClockMoved();

    MyTreatComPc(QIniSettings& settings, MyObxManager* project);
    ~MyTreatComPc() override;

    // Project link; a null pointer is ignored.
    void linkObx(MyObxManager* project);
    void unlinkObx();
    bool isObxValid() const { return m_linkedObx != nullptr; }
    MyObxManager* getLinkedObx() const { return m_linkedObx; }
    const MyObxManager* getLinkedObxConst() const { return m_linkedObx; }

    // Forwarded to the connection manager.
    bool isConnected() const;
    bool joinUrl();
    bool joinUrl(const MyZvComDevice& device);
    void disconnectPort(const QString& reason);
    const MyZvComDevice& getComDevice() const;
    bool setComDevice(const MyZvComDevice& device);
    void setComDeviceVersion(const QVersionNumber& version);
    void setComDeviceSerial(const quint32& serial);
    QVersionNumber getComDeviceVersion() const;
    quint16 getMaxFrameLength() const;
    MyZvFtdi::SessionState getSessionState() const;
    MyZvFtdi::SessionState getSessionLastError() const;
    QString getSessionLastMessage() const;
    // The last message in plain words: "ERROR:text:ERROR" as "text", without a final full stop.
    QString getSessionLastReason() const;
    // A session's "ERROR:text:ERROR" as plain words, without its closing dots.
    static QString plainSessionReason(const QString& message);
    QUrl getUrl(bool withQuery) const;

    MyFrameDecEnum::HDR_TxRxType getPcComType() const;
    quint8 getNewFrameCounter();

    // ---- The session's identity ----
    void setIdentityBinding(bool bound);
    bool isIdentityBound() const { return m_identityBound; }
    SessionIdentity getSessionIdentity() const;
    // The address the master gave on this session; 0 when none yet.
    quint32 getAnsweredAddress() const { return m_answeredAddress; }
    void confirmSessionIdentity(quint32 answered);
    // Pending again, as a new session: the master is kept under another address.
    void resetSessionIdentity();
    // reason names both masters; the session stays open but unused.
    void refuseSessionIdentity(quint32 answered, const QString& reason);
    // Empty when a flow may use the session as its master; otherwise why not.
    QString sessionRefusal() const;
    // The master address a received frame names (its identity answer, or a
    // frame sent from a master's bus address: a hello, a version); 0 when none.
    static quint32 masterAddressNamed(const MyFrameDec& frame);
    // Every master address a received frame names, each once, in the order
    // met: its own (masterAddressNamed), its receiver's, then those of the
    // frame a gateway copied into it, and so on down the copies. A bus
    // (local) address names the project's master that holds it.
    static QList<quint32> masterAddressesNamed(const MyFrameDec& frame, const MyObxManager* project = nullptr);
    // absoluteAddress when it is a master's, 0 otherwise.
    static quint32 masterAddressOf(quint32 absoluteAddress);

    // ---- The owner's identification of a new session ----
    // From beginIdentification to endIdentification (or the session's end)
    // only the frames sent through sendIdentificationCmd, and acknowledges,
    // leave: every other send and sub-task is refused (ComIdentityRefused),
    // so no flow takes the place of the exchange's pending frame.
    void beginIdentification();
    void endIdentification();
    bool isIdentifying() const { return m_identifying; }
    ComError sendIdentificationCmd(MyFrameDecEnum::HDR_Command command, retryParams params, MyFrameDec& frame);

    ComError SendCmdToMaster(MyFrameDecEnum::HDR_Command command, QByteArray data, retryParams params,
                             MyFrameDec& frame);
    ComError SendCmdToMasterNAck(MyFrameDecEnum::HDR_Command command, QByteArray data, retryParams params,
                                 MyFrameDec& frame);
    ComError SendCmdToModule(MyFrameDecEnum::HDR_Command command, const QBaseModule* module, QByteArray data,
                             retryParams params, MyFrameDec& frame, MyFrameDecEnum::HDR_AckMode ack);
    ComError sendFrame(MyFrameDec frame, retryParams params);
    // Form 0 to the link once: the count the link reports written.
    int sendFrame(MyFrameDec frame);

    void startRetryTimer(MyFrameDec frame, retryParams params);
    void startRetryTimer(MyFrameDec frame);
    void stopRetryTimer();
    void abortRetry(const MyFrameDec& frame);

    bool receiveAcknowledge(const MyFrameDec& received);
    void sendAcknowledge(const MyFrameDec& received);

    EnumSubTask getCurrentSubTask() const { return m_currentSubTask; }
    void clearSubTask();
    ComError subTask_Stop();

    void emitError(ComError error, const MyFrameDec& frame);
    ComError getLastError() const { return m_lastError; }
    QString getErrorText(ComError error) const;
    QString getLastErrorLabel() const { return getErrorText(m_lastError); }
    bool validateXjervTask(char value, MyFrameDecEnum::COASKTASK_param& task) const;
    QString getXjervTaskLabel(MyFrameDecEnum::COASKTASK_param task) const;
    // The label of an update step; "Invalid index" for a step without one.
    QString getOsStepText(EnumSubTaskSendArmOs step) const;

    static QVersionNumber decodePrj4Version(const QByteArray& text);
    static bool decodeAppVersion(QByteArray bytes, MyAppInformation& info);

    // Frame log.
    void startLog();
    void dataLog(QByteArray bytes);
    void stopLog();
    QString getLogFilename() const;

    // Receiving.
    void treatNewFrame(const MyFrameDec& frame);
    bool dropFrame(MyFrameDecEnum::HDR_Command command) const;
    void decodeNewFrame(const MyFrameDec& frame);

    // Timings. The retry interval is taken at each send, the period at once.
    int getRetryTickMs() const { return m_retryTickMs; }
    void setRetryTickMs(int ms);
    int getRetryFloorMs() const { return m_retryFloorMs; }
    void setRetryFloorMs(int ms);
    int getPeriodicMs() const { return m_periodicMs; }
    void setPeriodicMs(int ms);
    int getAnswerTimeoutMs() const { return m_answerTimeoutMs; }
    void setAnswerTimeoutMs(int ms);
    // A running flow took frame, received on this session, as its progress
    // (an initialisation step, a transfer's report): the master is alive as
    // if it had answered. Frames not from the session's master count nothing.
    void flowTookReport(const MyFrameDec& frame);
    // Interval of the running retry timer (120 ms until the first send).
    int getRetryTimerInterval() const;
    bool isRetryTimerActive() const;
    const MyFrameDec& getRetryFrame() const { return m_retryFrame; }
    // How many times the pending frame was sent again so far; once it is
    // answered, how many times it had been until then.
    int getRetryResends() const { return m_retryCounter; }
    // A flow told the loss or the refusal of this session in its own
    // window, so that nobody tells it a second time: taken by whoever would
    // have, and cleared when a session opens.
    void noteSessionFailureTold() { m_sessionFailureTold = true; }
    bool takeSessionFailureTold() { return std::exchange(m_sessionFailureTold, false); }

    // The announcement group, for the owner to move it (tests use port 0).
    MyMulticastGroup* getMulticastGroup() const { return m_multicastGroup; }
    // Test hook: the connection manager this task manager owns.
    MyConnectionManager* connectionManagerForTest() const { return m_connectionManager; }

    // Longest announcement text a network module takes.
    static constexpr int MaxAnnouncementLength = MyMulticastFrame::MaxDataLength;

    // ---- Module memory, infrared codes, LCD images and fonts ----
    // One frame each, sent with its retries and expected reply; the answer
    // reaches the running sub-task. A length above the maximum frame length
    // gives 13 and a length field other than the data's size gives 8, nothing sent.
    ComError WriteModuleMemory(QBaseModule* module, quint32 address, quint16 length, QByteArray data,
                               retryParams retry);
    ComError ReadModuleMemory(QBaseModule* module, quint32 address, quint16 length, retryParams retry);
    ComError WriteModuleExtMemory(QBaseModule* module, quint32 address, quint16 length, QByteArray data,
                                  quint8 retries);
    // size: the extent in KiB.
    ComError EraseMemSector(QBaseModule* module, quint32 address, quint8 size);
    ComError askExternalChecksum(const QBaseModule* module, quint32 start, quint32 length);
    ComError WriteIrMemory(QBaseModule* module, quint16 address, quint8 length, QByteArray data);
    ComError ReadIrMemory(QBaseModule* module, quint16 address, quint8 length);
    ComError InitFatIr(QBaseModule* module);
    ComError AskModuleTimeOutput(const QBaseModule* module);
    // command wrapped in a COFRAMECOPY to the gateway, for target behind it.
    ComError SendCmdToLightBus(MyFrameDecEnum::HDR_Command command, const QBaseModule* gateway, QBaseModule* target,
                               QByteArray data, retryParams retry, MyFrameDec& frame,
                               MyFrameDecEnum::HDR_AckMode ackMode);

    // The sub-tasks; each ends with one endofSubTask.
    ComError subTask_WriteIrCode(QBaseModule* module, QByteArray data);
    ComError subTask_SendVOKENlmage(QBaseModule* module, bool option);
    ComError subTask_SendVOKENFont(QBaseModule* module, bool option);
    // Where the image transfer takes the area bytes; not owned.
    void setVokenImageSource(MyVokenImageSource* source) { m_vokenImageSource = source; }
    MyVokenImageSource* getVokenImageSource() const { return m_vokenImageSource; }

    // Largest infrared table: the FAT's 128 entries' worth of codes within the 16-bit address space.
    static constexpr int MaxIrCodes = 128;
    static constexpr int MaxIrDataSize = 0x10000;
    static constexpr int IrChunkSize = 128;
    static constexpr quint32 VokenEraseBlockSize = 0x10000;
    // Fonts and images go to the flash of a push-button in chunks of at most
    // this many bytes, fewer when the link carries less.
    static constexpr quint16 FlashChunkSize = 1024;
    quint16 getFlashChunkLength() const { return qMin(FlashChunkSize, getMaxFrameLength()); }

    // ---- Operating-system updates ----
    // Bus module through the master: loader, erase, body, CRC, header, CRC,
    // program mode, hello. An image of 256 bytes or fewer, longer than 24 bits
    // can address, or whose SHA-256 differs from expectedSha256 (when given)
    // gives 8 and nothing is sent.
    ComError subTask_sendArmOSFile(QBaseModule* module, QByteArray image);
    ComError subTask_sendArmOSFile(QBaseModule* module, QByteArray image, const QByteArray& expectedSha256);
    // Driver behind a type-90 gateway, every frame relayed in a COFRAMECOPY.
    // The gateway must be a light-bus gateway (type 90); the image is checked
    // as for a bus module.
    ComError subTask_SendXbvokArmOSFile(QBaseModule* gateway, quint32 targetAddress, QByteArray image);
    ComError subTask_SendXbvokArmOSFile(QBaseModule* gateway, quint32 targetAddress, QByteArray image,
                                        const QByteArray& expectedSha256);
    // ESP image: announced, sent in chunks without address, validated, restarted.
    // An empty image, a module that is no hardware of the maker or a digest
    // other than expectedSha256 (when given) gives 8 and nothing is sent.
    ComError subTask_SendEspOsFile(QBaseModule* module, QByteArray image);
    ComError subTask_SendEspOsFile(QBaseModule* module, QByteArray image, const QByteArray& expectedSha256);
    // One file by anonymous FTP to a network module; names.second is its name there.
    ComError subTask_SendXolmOSFile(QBaseModule* module, QFile* file, const QPair<QString, QString>& names);
    // FTP port of the uploads (21 by default).
    quint16 getFtpPort() const { return m_ftpPort; }
    void setFtpPort(quint16 port) { m_ftpPort = port; }
    // How long the upload waits for the module's address (guard-word frames
    // do not extend it), and the longest silence of the FTP upload itself.
    int getFtpAddressWaitMs() const { return m_ftpAddressWaitMs; }
    void setFtpAddressWaitMs(int ms) { m_ftpAddressWaitMs = qMax(1, ms); }
    int getFtpStallMs() const { return m_ftpStallMs; }
    void setFtpStallMs(int ms) { m_ftpStallMs = qMax(1, ms); }

    static constexpr int ArmOsHeaderSize = 256;
    static constexpr int ArmOsMaxImageSize = 0xFFFFFF;
    static constexpr int XbvokChunkSize = 304;
    static constexpr int EspChunkSize = 592;
    static constexpr quint16 DefaultFtpPort = 21;
    static constexpr int DefaultFtpAddressWaitMs = 10000;
    static constexpr int DefaultFtpStallMs = 30000;

public slots:
    void cb_treat_subTaskSendArmOs(MyFrameDec reply);
    void cb_treat_subTaskSendXbvokArmOs(MyFrameDec reply);
    void cb_treat_subTaskSendEspOs(MyFrameDec reply);
    void cb_treat_subTaskSendXolmOs(MyFrameDec reply);
    void cb_networkReply_uploadProgress(qint64 bytesSent, qint64 bytesTotal);
    void cb_networkAccessManager_finished(QNetworkReply* reply);

public slots:
    void cb_treat_subTaskWriteIr(MyFrameDec reply);
    void cb_treat_subTaskVokenImage(MyFrameDec reply);
    void cb_treat_subTaskFont(MyFrameDec reply);

signals:
    void newFrameReceived(MyFrameDec frame);
    void endofSubTask(MyTreatComPc::returnOfTaskStatus value);
    void transfertFrame(MyFrameDec frame);
    void errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& frame);
    void subtask_upDateProcent(int value);
    void taskIndexDescription(QString taskDescrition);
    void taskInfo(QString taskText, MyTreatComPc::EnumSubTask currentTask, int index,
                  MyTreatComPc::ComError errorStatus);
    void timeoutOccurs(MyFrameDec frame);
    void connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message);
    void credentialsRequired();
    // Confirmed, refused, or pending again (a new session).
    void sessionIdentityChanged(MyTreatComPc::SessionIdentity identity);
    // A frame of a bound session's master named another master's address
    // than the one it was confirmed under (an identity answer, whoever asked
    // it, a hello, a state, a frame to that master, a gateway's copy of any of
    // them; also one that came while it was pending): the session is refused
    // already, with a reason naming both; the owner tells it.
    void identityContradicted(quint32 answered);
    // A push of a clock's status reached the project from this session: a
    // clock belongs to no master, so only its last push says whose live value
    // it shows. Emitted before the project applies it.
    void clockStatusPushed(quint32 clockAddress);

public slots:
    void cb_xjervport_newFrame(MyZvFtdi* port);
    void cb_retryTimer_timeout();
    void cb_multicastgroup_newFrame(MyMulticastFrame frame, QHostAddress senderIp);
    void cb_timer10s_timeout();
    void cb_treatSubTaskFrame(MyFrameDec frame);
    void cb_closeSubTask(MyTreatComPc::returnOfTaskStatus subTaskStatus);

    void cb_obx_moduleRemoved(quint32 address);

protected:
    // Marks subTask running under a new serial; startSubTask's last step.
    void beginSubTask(EnumSubTask subTask);
    // The start of every sub-task: a module that is given and present, no
    // sub-task running, then prepare (which checks the sub-task's own input and
    // sets its members; an error from it starts nothing), then subTask runs.
    ComError startSubTask(const QBaseModule* module, EnumSubTask subTask, const std::function<ComError()>& prepare);

private:
    bool linkReady() const;
    // A bound session not confirmed carries only the identity question and acknowledges.
    bool identityAllows(MyFrameDecEnum::HDR_Command command) const;
    // While the owner identifies the session, only its frames and acknowledges leave.
    bool identificationAllows(MyFrameDecEnum::HDR_Command command) const;
    // Every frame of a bound session that names a master's address is held
    // against the address the session was confirmed under.
    void noteIdentityAnswer(const MyFrameDec& frame);
    void noteMasterAddress(quint32 address);
    void contradictIdentity(quint32 answered);
    void cb_sessionStateForIdentity(bool connected, MyZvFtdi::SessionState state);
    // The answer deadline of the open session: started at its opening,
    // stopped at its end, moved on by each answer.
    void startAnswerWatch();
    void stopAnswerWatch();
    void masterAnswered();
    static bool isAnswerCommand(MyFrameDecEnum::HDR_Command command);
    // The identity question without acknowledge, so that no pending frame
    // takes its acknowledge for its own.
    void askMasterIdentity();
    void checkAnswerDeadline();
    void closeNotAnswering();
    // Ends the running sub-task with status once the current event is handled,
    // unless it has ended by then.
    void queueCloseSubTask(returnOfTaskStatus status);
    bool matchExpectedReplies(const MyFrameDec& received);
    bool matchThroughGateway(const MyFrameDec& received, bool& answered);
    // The pending frame answered or given up: nothing answers it any more.
    void closePending();
    // The sub-task's module left the project, or the project is no longer
    // watched: the sub-task ends in error, with reason in the log.
    void endSubTaskOfRemovedModule(
        const char* reason = "Module of the running sub-task left the project, sub-task ended");
    void forgetSubTaskModules();
    void treatStatusItem(const QByteArray& bytes);
    void buildTexts();

    QIniSettings& m_settings;
    MyObxManager* m_linkedObx = nullptr;
    QList<QMetaObject::Connection> m_obxConnections;
    // The running sub-task's module, when it belongs to the linked project.
    quint32 m_subTaskModuleAddress = 0;
    bool m_subTaskModuleInProject = false;
    MyConnectionManager* m_connectionManager = nullptr;
    MyMulticastGroup* m_multicastGroup = nullptr;
    QTimer* m_periodicTimer = nullptr;
    QTimer* m_retryTimer = nullptr;
    // The turns shared by the thread's task managers (mytreatcompcreceive.cpp).
    class RxTurns;
    static thread_local RxTurns* s_rxTurns;
    static void joinRxTurns();
    static void leaveRxTurns(MyTreatComPc* manager);
    // Handles at most most of the session's queued items, within the turn's
    // budget; true when items are left for a later turn.
    bool handleRxSlice(int most);
    // In the queue of the sessions waiting for their share of a turn.
    bool m_rxWaiting = false;
    qint64 answerNow() const;
    // Whether the deadline is due on the answer clock; the receive path
    // looks at it itself, as a flood keeps the loop from ever being idle
    // and timers then wait.
    bool answerCheckDue() const;
    void postAnswerCheck();
    bool m_answerCheckPosted = false;
    // When the open session last answered, on the answer clock; -1 while no session is open.
    qint64 m_answeredAt = -1;
    // When an identity question left that no answer followed yet; -1: none.
    qint64 m_identityAskedAt = -1;
    // Past the second deadline: the received count whose items are the last
    // the master is waited for; 0: not marked.
    quint64 m_lastAwaitedItem = 0;
    AnswerClock m_answerClock;
    QTimer* m_answerTimer = nullptr;
    int m_answerTimeoutMs = DefaultAnswerTimeoutMs;
    QPointer<MyZvFtdi> m_rxPort;

    MyFrameDec m_retryFrame;
    qint32 m_retryInterval = 0;
    quint8 m_retryCount = 0;
    QList<expectedData> m_expectedReplies;
    bool m_replyReceived = false;
    // Wider than the count it is compared with, so a count of 255 still ends.
    int m_retryCounter = 0;
    // Whether the pending frame may still be answered.
    bool m_pendingOpen = false;
    // The session's count of received items when the pending frame was sent.
    quint64 m_pendingAfterItem = 0;
    bool m_sessionFailureTold = false;
    // Number of the item being treated; 0 outside the session's queue.
    quint64 m_currentItemNumber = 0;

    bool m_identityBound = false;
    SessionIdentity m_identity = IdentityUnbound;
    quint32 m_answeredAddress = 0;
    QString m_identityRefusal;
    // Addresses the master gave while the session was pending: the first,
    // and the first one that differs from it.
    quint32 m_pendingAnswer = 0;
    quint32 m_pendingOtherAnswer = 0;
    bool m_identifying = false;
    bool m_identificationSend = false;

    EnumSubTask m_currentSubTask = SubTaskNone;
    // Changes at each sub-task end, so a queued close knows its sub-task is over.
    quint32 m_subTaskSerial = 0;
    ComError m_lastError = ComSuccess;
    quint8 m_frameCounter = 0;
    std::unique_ptr<MyFrameLog> m_logFile;

    QMap<MyFrameDecEnum::COASKTASK_param, QString> m_taskLabels;
    QMap<ComError, QString> m_comErrorTexts;
    QMap<EnumSubTaskSendArmOs, QString> m_osStepTexts;

    int m_retryTickMs = DefaultRetryTickMs;
    int m_retryFloorMs = DefaultRetryFloorMs;
    int m_periodicMs = DefaultPeriodicMs;

    // ---- Module memory, infrared codes, LCD images and fonts ----
    enum ExtChecksumCheck { ExtChecksumOk, ExtChecksumTooSmall, ExtChecksumOtherArea, ExtChecksumBadSize };
    // Reads a COCHECKSUMEXT answer for the area at address of length bytes.
    static ExtChecksumCheck readExtChecksumReply(const MyFrameDec& reply, quint32 address, quint32 length,
                                                 QByteArray& checksum);
    // handler(reply) once the current event is handled, if the same sub-task still runs.
    void queueSubTaskStep(void (MyTreatComPc::*handler)(MyFrameDec), const MyFrameDec& reply);
    // Ends the sub-task in error when reply is not command; true when it is.
    bool expectSubTaskReply(const MyFrameDec& reply, MyFrameDecEnum::HDR_Command command);
    ComError sendHelloRequest(QBaseModule* module);
    void writeFirstVokenChunk(quint8 retries, bool imageArea);
    void advanceVokenChunk(quint8 retries);
    void vokenChecksumFailed(ExtChecksumCheck check, const MyFrameDec& reply);
    void writeFontChunk();

    // ---- Operating-system updates ----
    // Whether image may be flashed; logs why not.
    static bool armOsImageAcceptable(const QByteArray& image);
    // Whether image's SHA-256 is expectedSha256; logs why not.
    static bool osImageMatchesDigest(const QByteArray& image, const QByteArray& expectedSha256);
    // The CRC-32 of area, most significant byte first.
    static QByteArray armOsCrc(const QByteArray& area);
    // True when reply is the COCHECKSUMEXT answer for area at start and its
    // CRC-32 equals computed.
    static bool armOsChecksumMatches(const MyFrameDec& reply, quint32 start, const QByteArray& area,
                                     QByteArray& computed);
    // A CONACK to an update step: logged, the sub-task ends in error.
    bool armOsRefused(const MyFrameDec& reply);
    void sendNextArmOsChunk();
    ComError relayXbvok(MyFrameDecEnum::HDR_Command command, const QByteArray& payload, retryParams retry);
    bool sendNextXbvokChunk();
    ComError sendEspChunk();
    void startXolmUpload(const QHostAddress& address, const QHostAddress& netmask, bool withNetmask);
    // The address wait or the upload outlived its limit.
    void startXolmWait(int ms);
    void xolmWaitTimeout();

    QByteArray m_armOsImage;
    quint32 m_armOsAddress = 0;
    quint16 m_armOsChunkLength = 0;
    QBaseModule* m_armOsModule = nullptr;
    EnumSubTaskSendArmOs m_armOsStep = ArmOsLoaderMode;

    QByteArray m_xbvokImage;
    quint32 m_xbvokTargetAddress = 0;
    quint32 m_xbvokAddress = 0;
    quint16 m_xbvokChunkLength = 0;
    QBaseModule* m_xbvokGateway = nullptr;
    qint32 m_xbvokStep = 0;

    QByteArray m_espImage;
    qint32 m_espWritten = 0;
    QBaseModule* m_espModule = nullptr;
    qint32 m_espStep = 0;

    QFile* m_ftpFile = nullptr;
    QString m_ftpRemoteName;
    QBaseModule* m_ftpModule = nullptr;
    qint32 m_ftpStep = 0;
    quint16 m_ftpPort = DefaultFtpPort;
    int m_ftpAddressWaitMs = DefaultFtpAddressWaitMs;
    int m_ftpStallMs = DefaultFtpStallMs;
    QTimer* m_ftpWaitTimer = nullptr;
    quint32 m_ftpWaitSerial = 0;
    QNetworkAccessManager* m_ftpManager = nullptr;
    QNetworkReply* m_ftpReply = nullptr;

    QByteArray m_irData;
    quint16 m_irAddress = 0;
    quint16 m_irFatLength = 0;
    QFyroModule* m_irModule = nullptr;
    qint32 m_irStep = 0;
    QByteArray m_irReadBack;
    quint8 m_irChunkLength = 0;

    MyVokenImageSource* m_vokenImageSource = nullptr;
    QByteArray m_vokenData;
    quint32 m_vokenAddress = 0;
    quint32 m_vokenEndAddress = 0;
    qint32 m_vokenOffset = 0;
    quint16 m_vokenMaxChunk = 0;
    qint32 m_vokenLength = 0;
    qint32 m_vokenEraseCount = 0;
    qint32 m_vokenEraseBlocks = 0;
    MyBaseVokenModule* m_vokenModule = nullptr;
    qint32 m_vokenStep = 0;
    bool m_vokenOption = false;

    QByteArray m_fontData;
    quint32 m_fontAddress = 0;
    quint32 m_fontStart = 0;
    quint16 m_fontLength = 0;
    qint32 m_fontCount = 0;
    QBaseModule* m_fontModule = nullptr;
    qint32 m_fontStep = 0;
    bool m_fontOption = false;
    quint16 m_fontCodePage = 0;
    // Little, medium and big font, all read before the first erase.
    QList<QByteArray> m_fontFiles;
    // Erase blocks in order: start address and size in KiB.
    QList<QPair<quint32, quint8>> m_fontErasePlan;
};
