#pragma once

#include "core/com/mytreatcompc.h"
#include "core/com/myzvftdi.h"
#include "core/foundation/myuserquestion.h"
#include "core/params/myntpinfo.h"
#include "core/project/myappinformation.h"

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QStringList>

class MyFlasherDiagnoTreeWidget;
class MyFlasherFirmwareList;
class MyFlasherFtpUpdater;
class MyFlasherScanTaskManager;
class MyObxManager;
class QBaseModule;
class QCloseEvent;
class QLabel;
class QProgressBar;
class QStatusBar;

namespace Ui {
class MyFlasherFormView;
}

// The firmware tool's window: what the scan learned about the master, the
// diagnosis tree and the firmware list as tabs, the update of every module,
// and a status bar that follows the scan and the updates. It holds no scan or
// update logic: commands go out as signals, reports come in through slots.
class MyFlasherFormView : public QDialog
{
    Q_OBJECT

public:
    MyFlasherFormView(QWidget* parent, MyTreatComPc* taskManager, MyFlasherScanTaskManager* scanManager,
                      MyFlasherFirmwareList* firmwareList, MyFlasherFtpUpdater* updater,
                      MyFlasherDiagnoTreeWidget* diagnoTree);
    ~MyFlasherFormView() override;

    // Once, after the controller has made its connections: starts the scan
    // when the master is connected, shows the offline view otherwise.
    void init();
    bool getReloadObxFile() const { return m_reloadObxFile; }
    void updateStatusDisplay(QBaseModule* module, QString text);
    void setupNodes();

    // Past this many seconds between the master's clock and the computer's,
    // the master's clock is shown as not synchronised.
    static constexpr qint64 MaxClockDriftSecs = 600000;

signals:
    void stopUpdate();
    void refreshFirmwareList();
    void refreshDiagnoList();
    void startUpdateAll();
    void initTaskManager(bool diagno);
    void formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus);

public slots:
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value);
    void cb_setStatusLabel(QString status);
    void cb_endProgress();
    void cb_addError(QString error);
    void cb_masterDisconnected();
    void cb_newCloudInfo();
    void cb_displayWarning(QString message);
    void cb_displayWarning(QString title, QString message);
    void cb_MyFlasherFtpUpdater_displayInfo(QString message);
    void cb_showStatLabels();
    void cb_maxStatProgress(int maxProgressValue);
    void cb_setUpdateProgress(int percentage);
    void cb_resetStatLabels();
    void cb_enableUpdateAllButton(bool enabled);
    void cb_setStatusBarHidden(bool hidden);
    void cb_setStatAllLabel(QString status);
    void cb_setButtonBoxEnabled(bool enabled);
    void cb_MyFlasherFtpUpdater_displayErrorList();
    void cb_updateEnd();
    void cb_reloadObxFile();
    void cb_setAppVersionWidget(MyAppInformation appVersion);
    void cb_setAppVersionWidgetNoApp();
    void cb_setMasterTime(QDateTime myMasterTime);
    void cb_setNtpInfo(MyNtpInfo ntpInfo);
    void cb_firmwareListRefreshed(bool systemUptoDate);
    void cb_connectStateChanged(bool connected, const MyZvFtdi::SessionState& state, const QString& message);
    void cb_begin();
    void cb_updateAllButton_clicked();
    void cb_okButton_clicked();
    void cb_pbSetClock_clicked(bool checked);

    void cb_stopUpdate();
    void cb_updateModulePercent(int cur, int max);
    void cb_updateModuleStep(int cur, int max, QString desc);
    void cb_scanFormFinished();
    void cb_label_linkActivated(QString link);
    void cb_errorSendFrame(QString error);
    void cb_timer_refreshXjervxStatus();

    // Escape rejects without a close event: it asks the same question.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // True when nothing runs, or when the user agreed to leave it.
    bool confirmLeave();
    // Yes or No; No is the default.
    MyUserQuestion::Button displayCancelUpdateDialog(bool mayStayInLoader);
    static QString construcDetailText(const QStringList& errors);
    void showOfflineView(const QString& status);
    void setStatusText(const QString& text, const QString& style);
    static void setIconLabel(QLabel* label, const QString& icon);

    Ui::MyFlasherFormView* ui = nullptr;
    QStringList m_errorList;
    MyTreatComPc* m_taskManager = nullptr;
    MyObxManager* m_project = nullptr;
    MyFlasherFirmwareList* m_firmwareList = nullptr;
    MyFlasherFtpUpdater* m_updater = nullptr;
    MyFlasherDiagnoTreeWidget* m_diagnoTree = nullptr;
    MyFlasherScanTaskManager* m_scanManager = nullptr;
    bool m_reloadObxFile = false;
    // Set while a confirmed close event rejects the dialog.
    bool m_leaveConfirmed = false;

    QStatusBar* m_statusBar = nullptr;
    QLabel* m_stepLabel = nullptr;
    QLabel* m_statusLabel = nullptr;
    QProgressBar* m_progressBar = nullptr;
};
