#pragma once

#include "core/com/myscannedcardinfo.h"
#include "core/com/mytreatcompc.h"
#include "core/params/myntpinfo.h"
#include "core/project/myappinformation.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

class MyFlasherScanTaskManager;
class MyFrameDec;
class MyObxManager;
class QBaseModule;

// Turns the frames a master's task manager receives into model updates for
// the firmware tool. In scan mode it decodes the replies matched to the
// scan's pending request, by the step the scan waits at, and reports the
// status that runs the next step. In idle mode, after the scan, it watches
// every frame and keeps module versions and the master's clock current.
class MyFlasherFrameProcessor : public QObject
{
    Q_OBJECT

public:
    MyFlasherFrameProcessor(QObject* parent, MyTreatComPc* taskManager, const QList<QBaseModule*>& modules,
                            MyFlasherScanTaskManager* scanManager);
    ~MyFlasherFrameProcessor() override;

    // Bus scan: the replies only run the scan and change no module or
    // project; every hello that reaches the master's link while the scan runs,
    // asked or not, is decoded into a record (scannedCard) or, when it does
    // not decode, skipped (helloNotDecoded). Nothing is listened to after the
    // scan's end. Set before the scan starts.
    bool getBusScanOnly() const { return m_busScanOnly; }
    void setBusScanOnly(bool on);

signals:
    void newStatus(QString status);
    void newAppVersion(MyAppInformation appVersion);
    void masterTime(QDateTime myMasterTime);
    void newNtpInfo(MyNtpInfo info);
    void taskReturn(MyTreatComPc::returnOfTaskStatus returnStatus);
    // Always before the matching taskReturn.
    void nextModule();
    void errorSendFrame(MyTreatComPc::ComError error);
    // Declared for the controller's connections; never emitted.
    void noAppVersion();
    // Bus scan only: a module's hello, once per hello received.
    void scannedCard(MyScannedCardInfo card);
    void helloNotDecoded();

public slots:
    void cb_MyTreatComPc_processFrame(const MyFrameDec& myFrame);
    void cb_MyTreatComPc_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& sentFrame);
    void cb_MyTreatComPc_transfertFrame(const MyFrameDec& myFrame);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void cb_MyFlasherScanTaskManager_taskBegin();
    void cb_MyFlasherScanTaskManager_taskEnd();

private:
    void connectToProcessFrame(bool on);
    void connectToTransfertFrame(bool on);
    void enterScanMode();
    void enterIdleMode();
    QBaseModule* getFrameSender(const MyFrameDec& frame);
    QBaseModule* currentModule() const;
    // The current module is done: the scan moves on with status.
    void moduleDone(MyTreatComPc::returnOfTaskStatus status);
    void finishStep(MyTreatComPc::returnOfTaskStatus status);

    // The record after a CODATA answer of that kind: true when it read
    // whole; a record that does not ends the step in error.
    template <typename Record>
    bool readMasterRecord(const MyFrameDec& frame, quint8 kind, Record& record, const char* name);

    void subTaskMasterVersion(const MyFrameDec& frame);
    void subTaskAppVersion(const MyFrameDec& frame);
    void subtaskMasterTime(const MyFrameDec& frame);
    void subTaskMasterNtp(const MyFrameDec& frame);
    void subTaskGetModOsVersion(const MyFrameDec& frame);
    void subTaskGetModCloudStatus(const MyFrameDec& frame);
    void subTaskGetModIp(const MyFrameDec& frame);
    void idleTaskListenVersionFrames(const MyFrameDec& frame);
    void idleTaskListenTimeFrames(const MyFrameDec& frame);
    void busScanListenHelloFrames(const MyFrameDec& frame);

    // A refusal of the pending request: an error at a master step, no answer
    // at a module step.
    void refused(const MyFrameDec& frame);
    // After an IP answer the decoder ignores, the module's next answers reach
    // only the task manager's every-frame signal: they are taken from there
    // while the scan still waits on that module.
    void awaitIpFollowUp();
    void stopIpFollowUp();

    QList<QBaseModule*> m_modules;
    MyTreatComPc* m_taskManager = nullptr;
    MyObxManager* m_project = nullptr;
    MyFlasherScanTaskManager* m_scanManager = nullptr;
    bool m_listeningProcess = false;
    bool m_listeningTransfert = false;
    bool m_busScanOnly = false;
    QMetaObject::Connection m_ipFollowUp;
};
