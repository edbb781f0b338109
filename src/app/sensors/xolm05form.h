#pragma once

#include "app/sensors/mymoduledialogframe.h"
#include "core/com/myframedec.h"
#include "core/com/mytreatcompc.h"
#include "core/params/myparamxolmng.h"

#include <QList>
#include <QTimer>

class MyFileManagerClient;
class MyIpStatusWidget;
class MyXolm05Module;
class QIODevice;
class QMessageBox;
class QTempIo;

namespace Ui {
class xolm05form;
}

// The colour touch screen with network access: its network settings, input
// and LED names, backlight, sound and displayed sensor, the live network and
// cloud state read through the dialog's own task list, and its wallpaper,
// sent at once. Every tab edits a working copy of the screen's settings
// record; OK (or "Apply now") stores it back.
class xolm05form : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    // A task is queued by its first step.
    enum EnumTaskEthForm : int {
        TaskIdle = 0,
        TaskRefresh = 1,
        TaskAskVersion = 2,
        TaskAskMac = 3,
        TaskAskLanState = 4,
        TaskAskIpv4 = 5,
        TaskAskIpv4ll = 6,
        TaskAskIpv6 = 7,
        TaskAskIpv6ll = 8,
        TaskAskGateway = 9,
        TaskAskDns = 10,
        TaskAskDhcp = 11,
        TaskAskCloud = 12,
        TaskRefreshDone = 13,
        TaskAskDeviceCfg = 14,
        TaskSetDeviceCfg = 15,
        TaskDeviceCfgDone = 16,
        TaskWallpaperSent = 20,
        TaskApplyIp = 21,
    };
    Q_ENUM(EnumTaskEthForm)

    xolm05form(QWidget* parent, MyXolm05Module* module, MyTreatComPc* taskManager, MyObxManager* project,
               QBaseIo* io);
    ~xolm05form() override;

    bool checkGwIp() const;
    void updateApplyIpEnable();
    bool checkifIpStatusMatchParameter();
    void updateWidgetForNewVersion();

    // A step whose reply the dialog cannot use ends after this long: longer
    // than the task manager's own resends (four, two seconds apart).
    static constexpr int StepWatchdogMs = 15000;
    // How long the wallpaper transfer waits for the screen to accept each request.
    static void setWallpaperWaitMs(int ms) { s_wallpaperWaitMs = ms; }
    QTimer& stepWatchdog() { return m_stepWatchdog; }

    int currentStep() const { return m_currentStep; }
    const QList<EnumTaskEthForm>& pendingTasks() const { return m_pendingTasks; }
    MyParamXolmNg workingCopy() const { return m_param; }
    MyIpStatusWidget* ipStatusWidget() const { return m_ipStatus; }
    QString getWallpaperFilePath() const { return wallpaperFilePath; }
    MyFileManagerClient* getFileManagerClient() const { return fileManagerClient; }

    void setBrightnessCheckBoxEnable();
    void fillComboSensorDisplayed();
    void saveComboSensorDisplayed();

public slots:
    void accept() override;
    void cb_closeDialog(MyEthCfg devCfg);
    void cb_module_newUpdateStatus(QString status);

    void addTaskToPerform(const EnumTaskEthForm& task);
    void cb_checkPendingTask();
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& sentFrame);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value);
    void cb_refreshStatusTimer_timeout();
    void cb_askDeviceNetworkCfg();
    void cb_pbSetAsConfig_clicked();
    void resetWallpaperLabel();
    void cb_fileManager_newFrame(QSharedPointer<MyFrameDec> frame);
    void cb_fileManager_progress(qint64 processed, qint64 total);
    void cb_fileManager_finished(bool success, QString reason);

private slots:
    void on_cbUseDHCP_toggled(bool checked);
    void on_cbManualGw_toggled(bool checked);
    void on_cbManualDns_toggled(bool checked);
    void on_lineEditIP_textChanged(const QString& text);
    void on_lineEditNetmask_textChanged(const QString& text);
    void on_lineEditGateway_textChanged(const QString& text);
    void on_lineEditDns_textChanged(const QString& text);
    void on_lineEditIP_editingFinished();
    void on_lineEditNetmask_editingFinished();
    void on_lineEditGateway_editingFinished();
    void on_lineEditDns_editingFinished();
    void on_pbApplyIp_clicked();
    void on_radioButtonConstant_toggled(bool checked);
    void on_radioButtonNightAndDay_toggled(bool checked);
    void on_radioButtonAuto_toggled(bool checked);
    void on_comboBoxNightAndDay_currentIndexChanged(const QString& text);
    void on_timeEditScreensaverDelay_timeChanged(const QTime& time);
    void on_timeEditScreensaverDelay_editingFinished();
    void on_timeLimitDoorbellStart_timeChanged(const QTime& time);
    void on_timeLimitDoorbellEnd_timeChanged(const QTime& time);
    void on_pbTestSndTouch_clicked();
    void on_pbTestSndCall_clicked();
    void on_cbWallpaper_currentIndexChanged(const QString& name);
    void on_pbOpenDefaultWallpaper_clicked();
    void on_pbOpenWallpaper_clicked();
    void on_pbSendWallpaper_clicked();

private:
    void loadNetworkFields();
    void loadNames(const QBaseIo* io);
    void showComputedAddresses();
    void saveNames();
    // What OK stores, written once the dialog closes accepted.
    void writeModule();
    void loadBacklight();
    void loadAudio();
    void saveDisplayAndSound();
    QList<QTempIo*> displayedSensorCandidates() const;
    void warnIfEmptySchedule(const QTime& changed, const QTime& other);
    void testSound(quint8 selector, int sliderValue);
    void applySoundGating();
    void fillWallpaperList();
    void takeWallpaper(const QString& source);
    // The common part of the four text-change handlers; false when the field is disabled.
    bool startTextChange(QLineEdit* edit);
    void judgeField(QLineEdit* edit, bool accepted);
    bool isCompleteAddress(const QString& text) const;
    bool netmaskAccepted(const QString& text) const;
    void queueTaskStep(MyTreatComPc::returnOfTaskStatus status);
    void queueEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void connectReplies();
    void disconnectReplies();
    MyTreatComPc::ComError sendStep(MyFrameDecEnum::HDR_Command command, const QByteArray& data,
                                    MyFrameDecEnum::HDR_Command reply, quint8 first, quint8 sub, quint8 resends = 4);
    QByteArray setFrameData() const;
    void runTaskStep(MyTreatComPc::returnOfTaskStatus status);
    void sendCurrentStep();
    void treatReply(const MyFrameDec& frame);
    bool treatAddressReply(const QByteArray& data, quint8 typeBit);
    bool treatGatewayReply(const QByteArray& data, quint8 kind);
    void treatCloudReply(const QByteArray& data);
    void showUnreachable();
    void replaceMessageBox(QMessageBox* box);
    QString askMessageBox(QMessageBox* box);
    void goTo(int step);
    void cb_stepWatchdog_timeout();
    void cb_treatComPc_connectStateChanged(bool connected);
    // The network write failed: told in a box, with m_failReason.
    void showWriteFailed(MyTreatComPc::returnOfTaskStatus value);

    Ui::xolm05form* form = nullptr;
    MyIpStatusWidget* m_ipStatus = nullptr;
    MyXolm05Module* m_module = nullptr;
    MyParamXolmNg m_param;
    QTimer m_refreshTimer;
    QTimer m_stepWatchdog;
    int m_currentStep = TaskIdle;
    QList<EnumTaskEthForm> m_pendingTasks;
    QMessageBox* m_messageBox = nullptr;
    bool m_networkUpdated = false;
    bool m_okPressed = false;
    // The sliders' tens as the dialog opened (a stored volume they cannot
    // show is kept while they show these).
    int m_soundVolumeShown = 0;
    int m_callVolumeShown = 0;
    bool m_repliesConnected = false;
    // The screen's stored settings, read by the check, waiting for its end of task.
    MyEthCfg m_deviceCfg;
    bool m_deviceCfgRead = false;
    // What ended the running step, when it failed.
    QString m_failReason;

    QString wallpaperFilePath;
    QIODevice* wallpaperFile = nullptr;
    MyFileManagerClient* fileManagerClient = nullptr;
    // The copy in wallpaperFilePath passed the size check.
    bool m_wallpaperAccepted = false;
    static inline int s_wallpaperWaitMs = 5000;
};
