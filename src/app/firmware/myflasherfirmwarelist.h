#pragma once

#include "core/com/myzvftdi.h"
#include "core/firmware/myfirmwareupdaterules.h"

#include <QString>
#include <QTreeWidget>

#include <functional>

class MyFlasherDiagnoTreeModel;
class MyFlasherFtpUpdater;
class MyObxManager;
class MyTreatComPc;
class QAction;
class QBaseModule;
class QLabel;
class QMenu;
class QTreeWidgetItem;

// The firmware tool's list of the modules whose firmware the program can
// update, in three groups by update state. The update rules judge each
// module; the list shows the verdict, tells the update sequencer what needs
// an update, shows the sequencer's live texts and offers the update of one
// module from its context menu.
class MyFlasherFirmwareList : public QTreeWidget
{
    Q_OBJECT

public:
    MyFlasherFirmwareList(QWidget* parent, MyTreatComPc* taskManager, MyFlasherFtpUpdater* updater,
                          MyFlasherDiagnoTreeModel* model);
    ~MyFlasherFirmwareList() override;

    // Titles the up-to-date group by the connection state and unfolds it.
    void init();
    bool systemUpToDate() const { return m_systemUpToDate; }
    void setSystemUpToDate(bool upToDate) { m_systemUpToDate = upToDate; }

    QTreeWidgetItem* updateRequiredNode() const { return m_updateRequiredNode; }
    QTreeWidgetItem* unreachableNode() const { return m_unreachableNode; }
    QTreeWidgetItem* upToDateNode() const { return m_upToDateNode; }
    QTreeWidgetItem* placeholderNode() const { return m_placeholder; }

    // Runs the context menu at a global position and returns the chosen
    // action; tests replace the modal run.
    using MenuRunner = std::function<QAction*(QMenu* menu, const QPoint& globalPos)>;
    void setMenuRunner(MenuRunner runner) { m_runMenu = std::move(runner); }

    // The live update of one group: the rows of the module at that address,
    // on their children of that type.
    void updateUpdatableItem(quint32 module, QString text, QString color, QTreeWidgetItem* group,
                             MyFlasherEnums::UpdatableItemType type);
    void updateModuleStatus(quint32 module, QString status, QString color, QTreeWidgetItem* group);
    void updateModuleVersion(quint32 module, QString version, QString color, QTreeWidgetItem* group);

signals:
    void firmwareListRefreshed(bool systemUpToDate);
    void addToUpdateList(QBaseModule* myMod);
    void clearListToUpdate();
    // Wired by the controller; the list itself does not emit them.
    void updateModule();
    void updateNext();

public slots:
    void cb_refreshFirmwareList();
    void cb_MyFlasherFtpUpdater_updateModuleVersion(quint32 module, QString version, QString color);
    void cb_MyFlasherFtpUpdater_updateModuleStatus(quint32 module, QString status, QString color);
    void cb_label_linkActivated(QString link);
    void on_listFirmware_customContextMenuRequested(const QPoint& pos);
    void cb_com_connectStateChanged(bool connected, const MyZvFtdi::SessionState& state, const QString& message);
    void cb_copyOsToSdCard();

private:
    // One module row judged by the update rules; null for a module that takes
    // no update path (it is not listed).
    QTreeWidgetItem* toTreeWidgetItem(QBaseModule* module, const MyFirmwareUpdateRules::Inputs& inputs);
    QTreeWidgetItem* groupOf(MyFirmwareUpdateRules::Group group) const;
    void setVersionRow(QTreeWidgetItem* row, const MyFirmwareUpdateRules::Verdict& verdict);
    QLabel* makeVersionLabel(QTreeWidgetItem* versionRow, const QString& text, bool linkActions);
    void applyLive(quint32 module, const QString& text, const QString& color, MyFlasherEnums::UpdatableItemType type);
    void setMenuPolicy(bool connected);

    // The label texts, with their links.
    static QString currentText(const QString& version, const QString& changelog, const QString& licenses);
    static QString upgradeText(const QString& current, const QString& newest, const QString& changelog,
                               const QString& licenses);
    static QString updatingText(const QString& target, const QString& changelog, const QString& licenses);

    MyObxManager* m_obx = nullptr;
    MyTreatComPc* m_taskManager = nullptr;
    MyFlasherFtpUpdater* m_updater = nullptr;
    MyFlasherDiagnoTreeModel* m_model = nullptr;
    QTreeWidgetItem* m_updateRequiredNode = nullptr;
    QTreeWidgetItem* m_unreachableNode = nullptr;
    QTreeWidgetItem* m_upToDateNode = nullptr;
    QTreeWidgetItem* m_placeholder = nullptr;
    bool m_systemUpToDate = false;
    MenuRunner m_runMenu;
};
