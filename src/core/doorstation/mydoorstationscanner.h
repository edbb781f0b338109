#pragma once

#include "core/com/myframedec.h"
#include "core/com/mytreatcompc.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>
#include <QTimer>

class MyDoorStationItem;
class QBaseModule;
class QDataStream;

// Finds door stations through a module of the installation and logs in to
// them: COASKDATA requests go to the module through its master's task
// manager, CONACK and CODATA replies come back as door-station records. One
// task at a time, guarded by a timer of the scanner's own.
class MyDoorstationScanner : public QObject
{
    Q_OBJECT

public:
    enum MyDoorStationTaskType : int {
        TaskNone = 0,
        TaskScan = 1,
        TaskSendLogins = 2,
        TaskPbSearch = 3,
        TaskEnded = 4,
    };
    Q_ENUM(MyDoorStationTaskType)

    // CODATA sub-commands.
    static constexpr quint8 SubRequest = 12;
    static constexpr quint8 SubList = 13;
    static constexpr quint8 SubInfo = 15;
    // Retry intervals in task-manager ticks.
    static constexpr qint32 ScanRetryTicks = 300;
    static constexpr qint32 LoginRetryTicks = 500;
    static constexpr int DefaultScanTimeoutMs = 20000;
    static constexpr int DefaultLongTimeoutMs = 60000;

    // The task timers, shortened by tests.
    static int scanTimeoutMs() { return s_scanTimeoutMs; }
    static int longTimeoutMs() { return s_longTimeoutMs; }
    static void setTimeoutsMs(int scanMs, int longMs)
    {
        s_scanTimeoutMs = scanMs;
        s_longTimeoutMs = longMs;
    }

    MyDoorstationScanner(QObject* parent, MyTreatComPc& manager, QBaseModule& module);
    ~MyDoorstationScanner() override;

    bool isActive() const { return m_timer.isActive(); }
    MyDoorStationTaskType currentTask() const { return m_currentTask; }
    void cancelScan();

    // The payload of a login request, as sent.
    // leftOut, when given, gets the addresses of the stations whose login is not sent.
    QByteArray loginData(const QList<QSharedPointer<MyDoorStationItem>>& doorStationList,
                         QStringList* leftOut = nullptr) const;

public slots:
    void cb_myDoorStationScanForm_startDoorStationScan();
    void cb_myDoorStationScanForm_startPushButtonSearch();
    void cb_myDoorStationScanForm_pbSendLogins(QList<QSharedPointer<MyDoorStationItem>> doorStationList);

    void cb_treatCom_transfertFrame(MyFrameDec frameDec);
    void cb_treatCom_errorSendFrame(MyTreatComPc::ComError error, MyFrameDec frame);
    void cb_treatCom_timeoutOccurs(MyFrameDec frameDec);
    void cb_qTimer_timeout();
    void cb_treatCom_connectStateChanged(bool connected);

signals:
    void scanCancelled();
    void scanDoorStationStarted();
    void scanDoorStationEnded();
    void scanError(QString error);
    void doorStationFound(QSharedPointer<MyDoorStationItem> item);
    void doorStationInfo(QList<QSharedPointer<MyDoorStationItem>> item);
    void pbSearchStart();
    void pbSendLoginStart();
    void pbSearchEnd();
    void pbSendLoginEnd();
    void timeout();
    // Entries of a reply, or logins, that were left out; the task goes on.
    void entriesLeftOut(QString text);

private:
    void tellLeftOut(const QStringList& entries);
    void startTask(MyDoorStationTaskType type);
    void endTask(MyDoorStationTaskType type);
    void sendScanCommand();
    void sendPbSearchCommand();
    void sendLoginCommand(QList<QSharedPointer<MyDoorStationItem>>& doorStationList);
    void treatFrame(MyFrameDec& frame);
    void treatConack(MyFrameDec& frame);
    void treatCodata(MyFrameDec& frame);
    void treatDoorStationSearch(QDataStream& stream);
    void treatDoorStationInfo(QDataStream& stream);
    // Sent by the scanned module (or the master speaking for itself).
    bool isFromScannedModule(const MyFrameDec& frame) const;

    // Whether a request may start: connected and no task running.
    bool mayStart();
    void sendRequest(const QByteArray& data, qint32 retryTicks, quint8 expectedSub);
    void connectTask(bool on);
    // Stops the task after a failure: disconnected, timer stopped, task 4.
    void abortTask();

    MyTreatComPc* m_manager;
    QBaseModule* m_module;
    QTimer m_timer;
    MyDoorStationTaskType m_currentTask = TaskNone;
    QList<QMetaObject::Connection> m_connections;

    static inline int s_scanTimeoutMs = DefaultScanTimeoutMs;
    static inline int s_longTimeoutMs = DefaultLongTimeoutMs;
};
