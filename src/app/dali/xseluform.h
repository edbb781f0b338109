#pragma once

#include "core/com/mytreatcompc.h"
#include "core/com/myzvftdi.h"
#include "core/dmxdali/mydalislavedata.h"

#include <QDialog>
#include <QHash>
#include <QSharedPointer>

class MyListWidget;
class MyObxManager;
class MyStatusData;
class MyStatusListWidget;
class MyVoiceAssistantIoConfigForm;
class MyXseluCommissioning;
class QKeyEvent;
class QLabel;
class QListWidgetItem;
class QMenu;
class QProgressBar;
class QPushButton;
class QSeluModule;
class QStatusBar;

namespace Ui {
class XseluForm;
}

// The DALI interface module's dialog: its DALI outputs as a table of slaves,
// the commissioning of the bus, the three lists in which the slaves read are
// reconciled with the project's outputs, and the status and voice tabs. The
// copies, the exchanges and the rules live in MyXseluCommissioning; the
// project changes only on OK.
class XseluForm : public QDialog
{
    Q_OBJECT

public:
    enum InjectTestType : int {
        InjectPresentSlave = 0,
        InjectAwayNew1 = 1,
        InjectAwayNew2 = 2,
        InjectCustomSlave = 3,
    };
    Q_ENUM(InjectTestType)

    XseluForm(QWidget* parent, QSeluModule* module, MyTreatComPc* treatComPc, MyObxManager* project);
    ~XseluForm() override;

    // The copies and the exchanges; null for a refused dialog.
    MyXseluCommissioning* commissioning() const { return m_core; }
    bool isListViewOpen() const { return m_listNew != nullptr; }

    void fillTableWidget();
    void addSlaveToTable(const MyDaliSlaveData& slave) const;
    void enableStatus(bool connected);
    void refreshInterface();
    // True when the user changed and confirmed the slave's parameters.
    bool editDaliProps(const MyDaliSlaveData& slave);
    void createDisplayListLayout();
    void deleteDisplayListLayout();
    void refreshList();

public slots:
    void accept() override;
    void reject() override;

    // Slave actions: a row of the table, or a short address of a list.
    void cb_actionMapperInt_infoTable(int row);
    void cb_actionMapperInt_infoPresentItem(int address);
    void cb_actionMapperInt_infoAwayItem(int address);
    void cb_actionMapperInt_infoNewItem(int address);
    void cb_action_compareFromTable();
    void cb_action_compareFromPresent();
    void cb_action_compareFromAway();
    void cb_action_compareFromNew();
    void cb_actionMapperInt_editDaliPropsTable(int row);
    void cb_actionMapperInt_editDaliPropsPresent(int address);
    void cb_actionMapperInt_editDaliPropsAway(int address);
    void cb_actionMapperInt_editDaliPropsNew(int address);
    void cb_actionMapperInt_editSlave(int row);
    void cb_pbInjectCfg_clicked(bool checked);

    // The three lists.
    void cb_createDisplayListLayout_requested();
    void cb_listWidgetPresent_customContextMenuRequested(const QPoint& pos);
    void cb_listWidgetAway_customContextMenuRequested(const QPoint& pos);
    void cb_listWidgetNew_customContextMenuRequested(const QPoint& pos);
    void cb_listWidgetPresent_keyPressSignal(QKeyEvent* event, QListWidgetItem* item);
    void cb_listWidgetAway_keyPressSignal(QKeyEvent* event, QListWidgetItem* item);
    void cb_listWidgetNew_keyPressSignal(QKeyEvent* event, QListWidgetItem* item);
    void cb_actionMapperInt_addNewItem(int address);
    void cb_actionMapperInt_forcePresent(int address);
    void cb_actionMapperInt_deletePresentItem(int address);
    void cb_actionMapperInt_deleteAwayItem(int address);
    void cb_actionMapperInt_replaceAwayItem(int address);
    void cb_actionMapperInt_swapPresentItem(int address);
    void cb_action_addAllNewItems();
    void cb_action_forceAllPresent();
    void cb_displayListOK();

private slots:
    void on_tableWidgetDali_customContextMenuRequested(const QPoint& pos);
    void on_pushButtonComDali_clicked();
    void cb_buttonCancelCom();
    void cb_obx_moduleStatusChanged(QSharedPointer<MyStatusData> status);
    void cb_treatComPc_connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message);
    // Live or not: a lost or refused session shows as not connected.
    void showLiveness(bool live);
    void cb_statusChanged(const QString& text, const QString& styleSheet);
    void cb_commissioningShownChanged(bool shown);
    void cb_collisionsReported(const QString& report);

private:
    void createStatusBar();
    void createCommissioningLayout();
    void deleteCommissioningLayout();
    void fillInjectWidget();
    void showInjectWidget(bool show);
    // Enabled when connected; the red not-connected tooltip otherwise.
    void setComButtonState(bool connected);
    void disableVoiceTab();
    void showSlaveInfo(const MyDaliSlaveData& slave);
    void showListSlaveInfo(const QHash<quint8, MyDaliSlaveData>& list, int address);
    void compareFrom(const MyDaliSlaveData& first, const MyDaliSlaveData& second);
    void editListDaliProps(const QHash<quint8, MyDaliSlaveData>& list, int address);
    MyDaliSlaveData tableRecord(int row) const;
    MyDaliSlaveData currentListRecord(const MyListWidget* list) const;
    // Runs a key of a list; false leaves the event to the list.
    bool treatListKey(MyListWidget* list, QKeyEvent* event, QListWidgetItem* item, bool takeOut, bool bringIn,
                      bool fromPresent);
    void runListMenu(MyListWidget* list, const QPoint& pos);
    int runDialog(QDialog* dialog);
    bool debugUi() const;

    const QString m_notConnectedText;
    const QString m_runningText;
    const QString m_listEditingText;
    Ui::XseluForm* ui = nullptr;
    MyVoiceAssistantIoConfigForm* m_voiceForm = nullptr;
    MyStatusListWidget* m_statusList = nullptr;
    MyObxManager* m_project = nullptr;
    QSeluModule* m_module = nullptr;
    MyTreatComPc* m_treatComPc = nullptr;
    MyXseluCommissioning* m_core = nullptr;

    QStatusBar* m_statusBar = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_statusLabel = nullptr;
    QPushButton* m_cancelButton = nullptr;

    MyListWidget* m_listPresent = nullptr;
    MyListWidget* m_listAway = nullptr;
    MyListWidget* m_listNew = nullptr;
    QLabel* m_labelPresent = nullptr;
    QLabel* m_labelAway = nullptr;
    QLabel* m_labelNew = nullptr;
    QPushButton* m_applyButton = nullptr;
};
