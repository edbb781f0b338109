#pragma once

#include "core/com/mytreatcompc.h"

#include <QObject>

class MyFrameDec;
class MyLightBusLists;
class MyObxManager;
class MyVedalo01Module;
class QTimer;

// The exchanges of the LED-driver module dialog with its module: the
// opening check of the module's firmware version and the scan of the light
// bus, one sequence at a time, whose driver list lands in the dialog's lists.
class MyLightBusScan : public QObject
{
    Q_OBJECT

public:
    enum ScanState { StateOpeningCheck = 0, StateScanRequested = 1, StateScanRunning = 2, StateIdle = 3 };

    MyLightBusScan(MyTreatComPc* taskManager, MyVedalo01Module* module, MyObxManager* project,
                   MyLightBusLists& lists, QObject* parent = nullptr);
    ~MyLightBusScan() override;

    int getScanState() const { return m_scanState; }
    void setScanState(int state) { m_scanState = state; }
    bool isOpeningCheck() const { return m_openingCheck; }
    // The opening version check, queued so that it runs once the dialog is up.
    void startOpeningCheck();
    // A scan from the scan button.
    void startScan();
    bool hasScanTimer() const { return m_scanTimer != nullptr; }
    // How long the module may take to acknowledge the scan request.
    static int scanTimerInterval() { return s_scanTimerMs; }
    static void setScanTimerInterval(int ms) { s_scanTimerMs = ms; }

public slots:
    void cb_scanLightBusTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_scanLightBusEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void cb_timerTimeOut();
    void cb_pushButttonStopScan();

signals:
    // Drivers counted so far by the running scan.
    void driversCounted(int count);
    // The scan reply held no driver.
    void noDriverFound();
    // A scan sequence has ended (not the opening check); the lists hold its result.
    void scanEnded(MyTreatComPc::returnOfTaskStatus status);

private:
    void connectTaskManager();
    void disconnectTaskManager();
    void sendOpeningCheck();
    void sendScanRequest();
    void treatHello(const QByteArray& data);
    void treatScanData(const QByteArray& data);

    MyTreatComPc* m_treatComPc = nullptr;
    MyVedalo01Module* m_module = nullptr;
    MyObxManager* m_project = nullptr;
    MyLightBusLists& m_lists;
    int m_scanState = StateIdle;
    bool m_openingCheck = false;
    QTimer* m_scanTimer = nullptr;
    static inline int s_scanTimerMs = 2000;
};
