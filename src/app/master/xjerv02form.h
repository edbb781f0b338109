#pragma once

#include "core/com/myframedec.h"
#include "core/com/mytreatcompc.h"
#include "core/com/myzvftdi.h"
#include "app/master/mymasteripdialog.h"
#include "core/master/mymasterethplan.h"
#include "core/master/mymasterstepwatch.h"
#include "core/params/myaceitem.h"
#include "core/params/myparamxupok.h"

#include <QDialog>
#include <QFlags>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QTimer>

class MyBaseJervNgModule;
class MyCardAccessItem;
class MyInputIoListWidget;
class MyIpStatusWidget;
class MyNepoIoListWidget;
class MyObxManager;
class MyPeriodicResetWidget;
class MyStatusData;
class MyStatusListWidget;
class MyTorIoListWidget;
class MyZvBusGwStatus;
class MyVoiceAssistantIoConfigForm;
class QBaseIo;
class QLabel;
class QLineEdit;
class QMessageBox;
class QSpinBox;
class QStandardItemModel;

namespace Ui {
class xjerv02form;
}

// The dialog of a new-generation master (XJERV02, XJERV04, XJERV05): its
// identity and live status, its network settings and services, the cloud
// consent, its own inputs and outputs, its accounts and access cards, the
// voice assistant and its periodic restart. While connected it reads the
// master's live state every ten seconds through one queue of steps run by
// the master's task manager; accounts, "Apply now", the DHCP server and the
// card log act on the master at once, the rest only on OK.
class xjerv02form : public MyMasterIpDialog
{
    Q_OBJECT

public:
    using EnumTaskEthForm = MyMasterEthPlan::EnumTaskEthForm;

    // Account services.
    enum ServiceType : quint32 {
        ServiceAmbervault = 1,
        ServicePlainWire = 2,
    };
    Q_DECLARE_FLAGS(ServiceTypes, ServiceType)

    static constexpr int RefreshIntervalMs = 10000;

    xjerv02form(QWidget* parent, MyBaseJervNgModule* module, MyTreatComPc* treatComPc, MyObxManager* obx,
                QBaseIo* io);
    ~xjerv02form() override;

    void syncUiWithOsVersion();
    void handleDebugTab();
    void enableStatus(bool enabled);

    // Accounts.
    void fillPasswordsTable();
    bool editCredentialsDialog(QString& userName, QString& password, ServiceTypes& services, bool adminOnly,
                               MyAceItem::Permission& permission);

    // Access cards.
    void insertCardLogRow(const QPair<MyCardAccessItem, QDateTime>& entry,
                          const MyStreamTools::UnknownZoneDateTime& zone = {});
    void insertCardTokenRow(const QByteArray& key, QSharedPointer<MyCardAccessItem> item);

    // Step queue.
    void addTaskToPerform(const EnumTaskEthForm& task);
    int getNextTask(int step) const;
    void configureShutterMode();

    int currentStep() const { return m_currentStep; }
    const QList<EnumTaskEthForm>& pendingTasks() const { return m_pendingTasks; }
    const MyParamXupok& workingCopy() const { return m_xupokParam; }
    const QHash<QString, MyAceItem>& accountsRead() const { return m_accountsRead; }
    const MyAceItem& workingAccount() const { return m_account; }
    const MyMasterEthPlan::CardLog& cardLog() const { return m_cardLog; }
    QTimer& refreshTimer() { return m_refreshTimer; }
    MyMasterStepWatch& stepWatch() { return m_stepWatch; }
    MyIpStatusWidget* ipStatusWidget() const { return m_ipStatus; }
    QSpinBox* shutterCountBox() const { return m_shutterCount; }
    QMessageBox* heldMessageBox() const { return m_messageBox; }

public slots:
    void cb_checkPendingTask();
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& frame);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void cb_closeDialog(MyEthCfg devCfg);
    void cb_buttonBoxOkCancel_ok_clicked();
    void cb_refreshStatusTimer_timeout();
    void cb_module_newUpdateStatus(const QString& status);
    void cb_askDeviceNetworkCfg();
    void cb_pbDhcpServer_clicked();
    void cb_pbSetAsConfig_clicked();
    void cb_treatComPc_connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message);
    void cb_module_newStatus(QSharedPointer<MyStatusData> status);
    void cb_stepWatch_expired(int step, const QString& stepName);

private slots:
    void on_cbCloud_clicked();
    void on_buttonBoxCloud_helpRequested();
    void on_pbApplyIp_clicked();
    void on_pbAddAccount_clicked();
    void on_pbEditAccount_clicked();
    void on_pbRemoveAccount_clicked();
    void on_tableCardMgmt_itemSelectionChanged();
    void on_pbAssignToken_clicked();
    void on_pbClearCardLog_clicked();
    void on_pbReleaseToken_clicked();

private:
    void refuseOpening(const QString& warning);
    void fillServices();
    void fillIoPages(QBaseIo* io);
    void fillNetworkFields();
    void showNetworkIdentity();
    void writeIoSettings();
    // What OK stores once the master check let the dialog close.
    void writeAccepted();
    MyMasterEthPlan::Facts facts() const;
    bool isConnected() const;

    void setUpIpFields();

    // Sequence helpers.
    void goTo(int step) { m_currentStep = step; }
    void queueTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void queueEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void queueCheckPending();
    void connectReplies();
    void disconnectReplies();
    void advance(MyTreatComPc::returnOfTaskStatus status = MyTreatComPc::TaskWip);
    void sendCurrentStep();
    MyTreatComPc::ComError sendExchange(const MyMasterConfigCodec::Request& request, int intervalMs,
                                        quint8 retries);
    void replaceMessageBox(QMessageBox* box);
    void abortToNetworkTab();
    bool decodeReply(const MyFrameDec& frame);
    bool decodeAccounts(const QByteArray& data);
    void pushZvGwStatus(const MyZvBusGwStatus& status);
    void showDhcpServer(const MyMasterConfigCodec::DhcpServerState& state);
    void showUpnp(const MyMasterConfigCodec::UpnpReply& reply, bool wan);
    void showPort(MyMasterConfigCodec::PortKind kind, quint16 port);
    void clearAccounts();

    // Accounts and cards.
    int countAmbervaultAdmins() const;
    void rebuildTokenTable();
    bool isCardUsed(const QByteArray& key) const;

    Ui::xjerv02form* ui = nullptr;
    MyVoiceAssistantIoConfigForm* m_voiceForm = nullptr;
    MyStatusListWidget* m_statusList = nullptr;
    MyPeriodicResetWidget* m_periodicReset = nullptr;
    MyIpStatusWidget* m_ipStatus = nullptr;
    MyObxManager* m_obx = nullptr;
    MyBaseJervNgModule* m_module = nullptr;
    MyTreatComPc* m_treatComPc = nullptr;
    MyInputIoListWidget* m_inputList = nullptr;
    MyTorIoListWidget* m_relayList = nullptr;
    MyNepoIoListWidget* m_shutterList = nullptr;
    QLabel* m_shutterCountLabel = nullptr;
    QSpinBox* m_shutterCount = nullptr;
    MyParamXupok m_xupokParam;
    int m_currentStep = MyMasterEthPlan::SubTaskIdle;
    QList<EnumTaskEthForm> m_pendingTasks;
    QHash<QString, MyAceItem> m_accountsRead;
    QHash<QString, MyAceItem> m_accountsShown;
    int m_accountCount = 0;
    int m_accountIndex = 0;
    QTimer m_refreshTimer;
    MyMasterStepWatch m_stepWatch;
    // Set while OK waits for the master: the refresh stays stopped.
    bool m_okRunning = false;
    qint8 m_okCloud = 0;
    MyMasterEthPlan::CardLog m_cardLog;
    MyMasterConfigCodec::CardLogZones m_cardLogZones;
    QHash<QByteArray, QSharedPointer<MyCardAccessItem>> m_tokens;
    MyAceItem m_account;
    QMessageBox* m_messageBox = nullptr;
    bool m_applyNetwork = false;
    // Set once cb_closeDialog has accepted: a late end of sequence asks nothing more.
    bool m_closed = false;
    bool m_repliesConnected = false;
    bool m_endQueued = false;
    // Why the running sequence failed, told when a write of it ends so.
    QString m_failReason;
    // A session that answers as another master is told once, at its first failed step.
    bool m_refusalTold = false;
    quint16 m_plainWirePort = 0;
    quint16 m_ambervaultPort = 0;
    QStandardItemModel* m_passwordsModel = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(xjerv02form::ServiceTypes)
