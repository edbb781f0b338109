/*
 * Holds the state that lets one dialog run several request sequences over a shared connection. A
 * sequence is a run of numbered steps: tasks wait in m_pendingTasks, one at a time becomes
 * m_currentStep, and replies, send errors or the step watch move it on or end it. The slots form
 * that cycle, from the look at the pending list through the task manager and the frame handler to
 * the end of the task. User edits stay in m_xupokParam until the dialog closes accepted.
 */
#pragma once

#include "app/master/mymasteripdialog.h"
#include "core/com/myframedec.h"
#include "core/com/mytreatcompc.h"
#include "core/master/mymasterstepwatch.h"
#include "core/params/myaceitem.h"
#include "core/params/myparamxupok.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QTimer>

class MyCloudStatusWidget2;
class MyDoorStationScanForm;
class MyIpStatusWidget;
class MyModbusModuleListWidget;
class MyObxManager;
class MyUpok02Module;
class QBaseIo;
class QBaseModule;
class QMessageBox;
class QStandardItemModel;

namespace Ui {
class xupok01form;
}

// The dialog of a network master (XUPOK02): its live status, its network
// settings and outside services, the installation accounts and its door
// stations. While the status page shows, it reads the module's live state
// every ten seconds through a queue of steps run by the task manager.
class xupok01form : public MyMasterIpDialog
{
    Q_OBJECT

public:
    // Values are fixed; 0 is idle.
    enum EnumTaskEthForm : int {
        // The numeric order carries meaning: a start step goes on to the value after it, the usual
        // successor is the value plus one, and the address kinds are computed from the distance to
        // SubTaskGetIpv4.
        SubTaskIdle = 0,
        SubTaskStartRead = 1,
        SubTaskGetVersion = 2,
        SubTaskGetMac = 3,
        SubTaskGetLanState = 4,
        SubTaskGetIpv4 = 5,
        SubTaskGetIpv4ll = 6,
        SubTaskGetIpv6 = 7,
        SubTaskGetIpv6ll = 8,
        SubTaskGetGateway = 9,
        SubTaskGetDns = 10,
        SubTaskGetDhcp = 11,
        SubTaskGetServicesState = 12,
        SubTaskGetAccounts = 13,
        SubTaskGetUpnpWanIp = 14,
        SubTaskGetUpnpIgd = 15,
        SubTaskGetPlainWirePort = 16,
        SubTaskGetUdpSessionsCount = 17,
        SubTaskGetSessionsCount = 18,
        SubTaskGetCloudInfo = 19,
        // Entered after a failed send or an unreadable cloud reply. It sends nothing and leads to
        // the end of the sequence.
        SubTaskSendErrorHandled = 20,
        SubTaskStartApplyIp = 21,
        SubTaskSetIp = 22,
        SubTaskSetGateway = 23,
        SubTaskSetDns = 24,
        SubTaskSetDhcp = 25,
        SubTaskApplyIp = 26,
        SubTaskEndApplyIp = 27,
        SubTaskStartSetAccount = 28,
        SubTaskSetAccount = 29,
        SubTaskEndSetAccount = 30,
        SubTaskStartRemoveAccount = 31,
        SubTaskRemoveAccount = 32,
        SubTaskEndRemoveAccount = 33,
        // The device check has no start step. Reading (34, 35) and writing (36, 37) are two
        // separate sequences, with the user's answer between them.
        SubTaskGetDeviceEthCfg = 34,
        SubTaskEndGetDeviceEthCfg = 35,
        SubTaskSetDeviceEthCfg = 36,
        SubTaskEndDeviceEthCfg = 37,
    };
    // Makes the step names available at run time, which the step watch uses in its log line.
    Q_ENUM(EnumTaskEthForm)

    // Account services; this dialog offers PlainWire alone.
    enum ServiceType : quint32 {
        // The values are single bits, so that they can be combined in ServiceTypes.
        ServiceAmbervault = 1,
        ServicePlainWire = 2,
    };
    Q_DECLARE_FLAGS(ServiceTypes, ServiceType)

    static constexpr int RefreshIntervalMs = 10000;

    xupok01form(QWidget* parent, QBaseModule* module, MyTreatComPc* treatComPc, MyObxManager* obx, QBaseIo* io);
    ~xupok01form() override;

    void syncUiWithOsVersion();
    void checkForDynamicsIo();
    void fillPasswordsTable();
    bool editCredentialsDialog(QString& userName, QString& password, QFlags<ServiceType>& services,
                               MyAceItem::Permission& permission);

    // Only notes the task. It starts when cb_checkPendingTask finds the dialog idle.
    void addTaskToPerform(const EnumTaskEthForm& task);
    int getNextTask(int step) const;

    int currentStep() const { return m_currentStep; }
    const QList<EnumTaskEthForm>& pendingTasks() const { return m_pendingTasks; }
    const MyParamXupok& workingCopy() const { return m_xupokParam; }
    const QHash<QString, MyAceItem>& accountsRead() const { return m_accountsRead; }
    const MyAceItem& workingAccount() const { return m_account; }
    QTimer& refreshTimer() { return m_refreshTimer; }
    MyMasterStepWatch& stepWatch() { return m_stepWatch; }
    MyIpStatusWidget* ipStatusWidget() const { return m_ipStatus; }
    MyCloudStatusWidget2* cloudStatusWidget() const { return m_cloudStatus; }
    MyDoorStationScanForm* doorStationForm() const { return m_doorStations; }
    QMessageBox* heldMessageBox() const { return m_messageBox; }

public slots:
    void cb_stepWatch_expired(int step, const QString& stepName);
    void accept() override;
    void reject() override;
    void cb_pbSetAsConfig_clicked();
    void cb_checkPendingTask();
    // This slot and cb_formEndOfTask are invoked by name through strings: renaming one of them
    // compiles but breaks the queue at run time.
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_formTreatFrame(MyFrameDec myFrame);
    void cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& sentFrame);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value);
    void cb_refreshStatusTimer_timeout();
    void cb_module_newUpdateStatus(const QString& status);
    void cb_buttonBoxOkCancel_ok_clicked();
    // Takes the settings to compare with the dialog's own. Callers with no device answer pass the
    // dialog's own record.
    void cb_closeDialog(MyEthCfg devCfg);
    void cb_askDeviceNetworkCfg();

private slots:
    // The on_ slots are connected by setupUi through their names, so each name has to match its
    // widget in the form.
    void on_tabWidget_currentChanged(int index);
    void on_pbApplyIp_clicked();
    void on_pbAddAccount_clicked();
    void on_pbEditAccount_clicked();
    void on_pbRemoveAccount_clicked();

private:
    void refuseOpening(const QString& warning);
    void fillNetworkFields();
    void fillServices();
    void buildPanels();
    bool isConnected() const;
    void writeAccepted();

    void queueTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void queueEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void queueCheckPending();
    void connectReplies();
    void disconnectReplies();
    void advance();
    void runCurrentStep();
    // The interval counts in ticks of the communication object, not in milliseconds.
    MyTreatComPc::ComError sendExchange(const MyMasterConfigCodec::Request& request, int ticks, quint8 retries);
    void replaceMessageBox(QMessageBox* box);
    void showUnreachable();
    void decodeReply(const MyFrameDec& frame);
    void showUpnp(const MyMasterConfigCodec::UpnpReply& reply);
    void showPort(quint16 port);
    bool decodeSessions(const QByteArray& data);
    // True when it moved the chain on itself.
    bool decodeCloud(const MyFrameDec& frame);
    void decodeAccounts(const QByteArray& data);
    void clearAccounts();
    void showIpPage(QLineEdit* field);

    Ui::xupok01form* ui = nullptr;
    MyIpStatusWidget* m_ipStatus = nullptr;
    MyCloudStatusWidget2* m_cloudStatus = nullptr;
    // Null when the constructor got no module of this type, in which case the opening is refused.
    MyUpok02Module* m_module = nullptr;
    MyTreatComPc* m_treatComPc = nullptr;
    MyObxManager* m_obx = nullptr;
    // Working copy of the module's record. Cancel simply drops it.
    MyParamXupok m_xupokParam;
    // Kept as int because steps are reached by arithmetic.
    int m_currentStep = SubTaskIdle;
    // First in, first out, with no task in it twice.
    QList<EnumTaskEthForm> m_pendingTasks;
    // Count and index from the last account reply. Both return to 0 when a reading starts.
    int m_accountCount = 0;
    int m_accountIndex = 0;
    // 0 means no port is known and hides the port labels.
    quint16 m_servicePort = 0;
    // List being read, keyed by user name, so a repeated name replaces the earlier entry.
    QHash<QString, MyAceItem> m_accountsRead;
    // List as it stood after the last reading that ended without a reported failure, put back when
    // a page reports one.
    QHash<QString, MyAceItem> m_accountsReference;
    // Account about to be written or removed. It can hold a password, so it is wiped once sent or
    // when its sequence ends.
    MyAceItem m_account;
    QTimer m_refreshTimer;
    MyMasterStepWatch m_stepWatch;
    // The waiting box of the device check. Change it through replaceMessageBox, which also closes
    // the one held before.
    QMessageBox* m_messageBox = nullptr;
    // Set when the user agrees to apply the settings to the device. It makes cb_closeDialog show
    // the summary.
    bool m_applyRequested = false;
    // OK passed its checks: the name and the working record go into the
    // module when the dialog closes accepted, not before.
    bool m_okPressed = false;
    // Guards against connecting the reply slots twice, which would deliver each frame twice.
    bool m_repliesConnected = false;
    // True from queueing the end until it runs. In that time no new task may start and the watch
    // is ignored.
    bool m_endQueued = false;
    // Why the running sequence failed, and the write it was at, told when it ends.
    QString m_failReason;
    // Empty when the step that failed changes nothing on the master, and then no message is shown.
    QString m_failedWrite;
    // Notes why the running write failed, unless noted already.
    void noteFailure(const QString& reason);
    QStandardItemModel* m_passwordsModel = nullptr;
    MyDoorStationScanForm* m_doorStations = nullptr;
    MyModbusModuleListWidget* m_modbusList = nullptr;
};

// Has to stand outside the class, where the flag operators can be found.
Q_DECLARE_OPERATORS_FOR_FLAGS(xupok01form::ServiceTypes)
