#pragma once

#include "core/doorstation/mydoorstationscanner.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>

class MyBaseDoorStationModule;
class MyDoorStationItem;
class MyObxManager;
class MyTreatComPc;
class QBaseModule;
class QKeyEvent;

namespace Ui {
class MyDoorStationScanForm;
}

// The door stations under one network master: the door-station modules the
// project has there, a scan for door stations through the master, the login
// and addition of a found station as a module, and editing and removing the
// listed modules. Embedded as a page of the master's dialog, whose accept()
// and reject() call this page's; additions and removals reach the project
// only on accept().
class MyDoorStationScanForm : public QDialog
{
    Q_OBJECT

public:
    MyDoorStationScanForm(QWidget* parent, MyObxManager& project, MyTreatComPc& manager, QBaseModule& masterModule,
                          Qt::WindowFlags flags);
    ~MyDoorStationScanForm() override;

    void setProgressBarActive(bool active);
    void disableFormWhileScan(bool disable);
    void openErrorDialog(const QString& text);
    int showDoorStationForm(MyBaseDoorStationModule* module);
    void addDoorStationToUi(QSharedPointer<MyDoorStationItem> item);

    MyDoorstationScanner& scanner() { return m_scanner; }
    const QHash<QString, QSharedPointer<MyDoorStationItem>>& foundItems() const { return m_foundItems; }
    const QHash<QString, QWidget*>& itemWidgets() const { return m_itemWidgets; }
    const QHash<QString, MyBaseDoorStationModule*>& existingModules() const { return m_existingModules; }
    const QHash<QString, MyBaseDoorStationModule*>& addedModules() const { return m_addedModules; }
    const QHash<QString, MyBaseDoorStationModule*>& removedModules() const { return m_removedModules; }
    QSharedPointer<MyDoorStationItem> currentItem() const { return m_currentItem; }

public slots:
    void accept() override;
    void reject() override;

    void on_pushButtonScan_clicked();
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_buttonBoxHelp_helpRequested();

    void cb_myDoorStationScanner_scanDoorStationStarted();
    void cb_myDoorStationScanner_scanDoorStationEnded();
    void cb_myDoorStationScanner_scanDoorStationError(QString error);
    void cb_myDoorStationScanner_scanDoorStationFound(QSharedPointer<MyDoorStationItem> item);
    void cb_myDoorStationScanner_scanDoorStationInfo(QList<QSharedPointer<MyDoorStationItem>> items);
    void cb_myDoorStationScanner_pbSearchStart();
    void cb_myDoorStationScanner_pbSearchEnd();
    void cb_myDoorStationScanner_pbSendLoginStart();
    void cb_myDoorStationScanner_pbSendLoginEnd();
    void cb_myDoorStationScanner_timeout();
    void cb_myDoorStationScanner_scanCancelled();

    void cb_myDoorStationScanItemForm_addItem(QSharedPointer<MyDoorStationItem> item);
    void cb_myDoorStationManagerItemForm_editItem(MyBaseDoorStationModule* module);
    void cb_myDoorStationManagerItemForm_removeItem(MyBaseDoorStationModule* module);

signals:
    void startDoorStationScan();
    void sendLogins(QList<QSharedPointer<MyDoorStationItem>> doorStationList);
    void startPbSearch();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void loadExistingModules();
    // Takes a duplicate out of the project; its name with address.
    QString removeDuplicate(MyBaseDoorStationModule* module);
    // The module of a MAC: existing, removed, then added; null when none.
    MyBaseDoorStationModule* moduleOf(const QString& mac) const;
    MyBaseDoorStationModule* createModule(const QSharedPointer<MyDoorStationItem>& item);
    void setStatus(const QString& text);

    Ui::MyDoorStationScanForm* ui;
    MyObxManager& m_project;
    QBaseModule& m_masterModule;
    MyDoorstationScanner m_scanner;
    QHash<QString, QSharedPointer<MyDoorStationItem>> m_foundItems;
    QHash<QString, QWidget*> m_itemWidgets;
    QHash<QString, MyBaseDoorStationModule*> m_existingModules;
    QHash<QString, MyBaseDoorStationModule*> m_addedModules;
    QHash<QString, MyBaseDoorStationModule*> m_removedModules;
    QSharedPointer<MyDoorStationItem> m_currentItem;
};
