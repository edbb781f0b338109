#pragma once

#include "app/sensors/mymoduledialogframe.h"
#include "core/com/mytreatcompc.h"
#include "core/lightbus/xbvokscanneditem.h"

#include <functional>
#include <memory>

class MyFrameDec;
class MyLightBusLists;
class MyLightBusScan;
class MyVedalo01Module;
class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QSpacerItem;
class QStatusBar;

namespace Ui {
class Xvedalo01Form;
}

// The LED-driver module XVEDALO01 and the lamp drivers on its light bus: the
// drivers in a table, a scan of the bus that sorts what it finds into
// present, missing and new drivers, a list editor to decide about them, and
// the module's drivers rewritten from the lists at OK.
class Xvedalo01Form : public MyModuleDialogFrame
{
    Q_OBJECT

public:
    Xvedalo01Form(QWidget* parent, MyVedalo01Module* module, MyTreatComPc* taskManager, MyObxManager* project);
    ~Xvedalo01Form() override;

    // Runs a context menu at a global point and gives the chosen action;
    // the program's own runs it modally.
    using MenuRunner = std::function<QAction*(QMenu* menu, const QPoint& globalPos)>;
    void setMenuRunner(MenuRunner runner) { m_menuRunner = std::move(runner); }

    void decodeXbvokInfo(QByteArray records);
    bool checkIoIsInObx(XbvokScannedItem item) const;
    static QString convertGroupMaskToString(unsigned long long mask);
    void isIoAway();
    void fillSlaveTableWidget();
    void createStatusBar();
    void createScanLayout();
    bool deleteScanLayout();
    void createListLayout();
    void refreshList();
    void deleteListLayout();
    void setItemToPresent(int row);

    // The lists and the scan, for the tests.
    MyLightBusLists* lists() const { return m_lists.get(); }
    MyLightBusScan* scan() const { return m_scan; }

public slots:
    void on_pb_scanBVOK_clicked();
    void cb_scanLightBusTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_scanLightBusEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void cb_timerTimeOut();
    void cb_pushButttonStopScan();
    void cb_editXbvokList();
    void cb_ListNew_customContex(QPoint const& pos);
    void cb_ListPresent_customContex(QPoint const& pos);
    void cb_ListAway_customContex(QPoint const& pos);
    void cb_addNewItem(int row);
    void cb_addAll();
    void cb_setAsPresent(int row);
    void cb_deleteItemPresent(int row);
    void cb_deleteAwayItem(int row);
    void cb_replaceAwayItem(int row);
    void cb_displayListOK(bool checked);
    void on_xbvokioTable_customContextMenuRequested(QPoint const& pos);
    void on_buttonBox_accepted() { acceptFrame(); }
    void on_buttonBox_rejected() { rejectFrame(); }

protected:
    void saveSettings() override;

private:
    void onScanEnded(MyTreatComPc::returnOfTaskStatus status);
    void showDriversCount(int count);
    void showNoDriverFound();
    void disableVoiceTab(const QString& toolTip);
    QAction* runMenu(QMenu* menu, QWidget* on, const QPoint& pos);

    Ui::Xvedalo01Form* ui;
    MyVedalo01Module* m_module = nullptr;
    std::unique_ptr<MyLightBusLists> m_lists;
    MyLightBusScan* m_scan = nullptr;
    QStatusBar* m_statusBar = nullptr;
    QLabel* m_statusLabel = nullptr;
    QProgressBar* m_statusProgress = nullptr;
    // Scan controls.
    QLabel* m_scanLabel = nullptr;
    QProgressBar* m_scanProgress = nullptr;
    QSpacerItem* m_scanSpacerTop = nullptr;
    QSpacerItem* m_scanSpacerBottom = nullptr;
    // Shared by the scan controls and the list editor, which never coexist.
    QPushButton* m_pushButton = nullptr;
    // List editor.
    QLabel* m_labelPresent = nullptr;
    QLabel* m_labelAway = nullptr;
    QLabel* m_labelNew = nullptr;
    QListWidget* m_listPresent = nullptr;
    QListWidget* m_listAway = nullptr;
    QListWidget* m_listNew = nullptr;
    MenuRunner m_menuRunner;
};
