#pragma once

#include "core/com/mytreatcompc.h"
#include "core/firmware/myflasherenums.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class MyFrameDec;
class MyObxManager;
class QBaseModule;
class QDataStream;
class QTimer;

// The firmware tool's scan of one master: its version, application header,
// clock and time server, then, module by module, the bus and operating-system
// versions, the cloud state and the IP configuration. Each step sends one
// request through the master's task manager and returns; the frame processor
// decodes the reply and reports a status that runs the next step.
class MyFlasherScanTaskManager : public QObject
{
    Q_OBJECT

public:
    MyFlasherScanTaskManager(QObject* parent, MyTreatComPc* taskManager, const QList<QBaseModule*>& modules);
    ~MyFlasherScanTaskManager() override;

    MyFlasherEnums::EnumTask getTaskIndex() const { return m_taskIndex; }
    MyFlasherEnums::EnumTask taskIndex() const { return m_taskIndex; }
    void setTaskIndex(const MyFlasherEnums::EnumTask& index) { m_taskIndex = index; }
    bool getRunDiag() const { return m_runDiag; }
    void setRunDiag(bool run) { m_runDiag = run; }
    int modCpt() const { return m_modCpt; }
    void setModCpt(int counter) { m_modCpt = counter; }

    // How long a module step waits when its request got only frames the
    // processor ignores (the task manager answers a request once, so nothing
    // else ends it). 0: the total of the step's retry preset.
    int getStepTimeoutMs() const { return m_stepTimeoutMs; }
    void setStepTimeoutMs(int ms) { m_stepTimeoutMs = qMax(0, ms); }

    // Bus scan: after the master's version only the modules' hello step
    // runs, and the modules' away flags are left as they are; the hellos are
    // the frame processor's to collect. Set before the scan starts.
    bool getBusScanOnly() const { return m_busScanOnly; }
    void setBusScanOnly(bool on) { m_busScanOnly = on; }
    int moduleCount() const { return m_modules.size(); }

    // The key of a step, for log lines ("SubTaskGetModIP").
    static QString taskKey(MyFlasherEnums::EnumTask index);

    // Serials above this one are virtual modules the scan does not ask.
    static constexpr quint32 LastAskedVirtualSerial = 0xFF0000;

signals:
    void formEndOfTask(MyTreatComPc::returnOfTaskStatus taskStatus);
    void displayWarning(QString message);
    void taskStatus(QString status);
    void endProgress();
    void errorSendFrame(QString error);
    void masterDisconnected();
    void newCloudInfo();
    // Declared for the controller's connections; the scan emits neither.
    void startScan();
    void scanDone();

public slots:
    void cb_initTaskManager(bool diagno);
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_MyFlasherFrameProcessor_errorSendFrame(MyTreatComPc::ComError error);
    void cb_nextModCpt();

private:
    using ComError = MyTreatComPc::ComError;
    using RetryParams = MyTreatComPc::retryParams;

    ComError executeTaskStep(QByteArray& data, QDataStream* stream, MyFrameDec& frame, RetryParams& params);
    ComError subTaskBegin(QByteArray& data, QDataStream* stream, MyFrameDec& frame, RetryParams& params);
    ComError subTaskMasterVersion(QByteArray& data, QDataStream* stream, MyFrameDec& frame, RetryParams& params);
    ComError subTaskAppVersion(QByteArray& data, QDataStream* stream, MyFrameDec& frame, RetryParams& params);
    ComError subtaskMasterTime(QByteArray& data, QDataStream* stream, MyFrameDec& frame, RetryParams& params);
    ComError subTaskMasterNtp(QByteArray& data, QDataStream* stream, MyFrameDec& frame, RetryParams& params);
    ComError subTaskGetModBusVersion(QByteArray& data, QDataStream* stream, MyFrameDec& frame, RetryParams& params);
    ComError subTaskGetModOsVersion(QByteArray& data, QDataStream* stream, MyFrameDec& frame, RetryParams& params);
    ComError subTaskGetModCloudStatus(QByteArray& data, QDataStream* stream, MyFrameDec& frame, RetryParams& params);
    ComError subTaskGetModIP(QByteArray& data, QDataStream* stream, MyFrameDec& frame, RetryParams& params);
    bool retryAfterTimeout(MyTreatComPc::returnOfTaskStatus& status);
    void checkForError(ComError error);
    bool bufferContainsSVAPP();

    // The master's model type, the first data byte of its requests.
    qint8 masterType() const;
    // Sent to the current module: the step timer runs from now.
    ComError sendToModule(MyFrameDecEnum::HDR_Command command, QBaseModule* module, const QByteArray& data,
                          MyFrameDec& frame, const RetryParams& params);
    void cb_stepTimer_timeout();

    MyTreatComPc* m_taskManager = nullptr;
    MyObxManager* m_project = nullptr;
    MyFlasherEnums::EnumTask m_taskIndex = MyFlasherEnums::SubTaskDone;
    QList<QBaseModule*> m_modules;
    int m_modCpt = 0;
    bool m_runDiag = false;
    bool m_busScanOnly = false;
    int m_stepTimeoutMs = 0;
    QTimer* m_stepTimer = nullptr;
};
