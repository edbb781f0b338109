#pragma once

#include "core/modbus/mymodbuscomconfigitem.h"
#include "core/modules/qbasemoduledefs.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class MyObxManager;
class MyTreatComPc;
class QBaseModule;
class QJsonDocument;
class QKeyEvent;
class QListWidgetItem;

namespace Ui {
class MyModbusModuleListWidget;
}

// The Modbus slaves of one interface module (the Modbus interface module on a
// serial line, or a network module over TCP), embedded in the interface's
// dialog: add, import from a JSON device file, edit, delete, export and test.
// Added and removed slaves wait for accept(); reject(), or the list's end
// without either, deletes the added ones. Editing an existing slave goes into
// the project at once.
class MyModbusModuleListWidget : public QWidget
{
    Q_OBJECT

public:
    MyModbusModuleListWidget(QWidget* parent, QBaseModule* interfaceModule,
                             MyModbusComConfigItem const& defaultLinkSettings, QList<QBaseModule*> const& slaves,
                             MyTreatComPc& taskManager);
    ~MyModbusModuleListWidget() override;

    // Called by the owning dialog from its own accept and reject.
    void accept();
    void reject();

    // The slaves are aligned only at accept().
    void updateDefComCfg(MyModbusComConfigItem const& config);
    // Only a serial record: it becomes the default of every shown and added slave.
    void applySerialComCfgToAllSlaves(MyModbusComConfigItem const& config);
    // False when the slave's serial settings differed from the interface's
    // (told by a warning box) and were replaced.
    bool checkComCfg(QBaseModule* slave);
    // Null when a limit is reached or the type is no Modbus slave; the caller owns the slave.
    QBaseModule* addModBusModule(QBaseModuleDefs::ModuleType const& type);
    void editModule(QBaseModule* slave);
    void deleteModule(QBaseModule* slave);
    void updateModuleList();
    void updateListView();
    QString getItemText(QBaseModule const* slave) const;
    // True when the slave was created and filled; *slave gets the created
    // module also when false comes back after its creation.
    bool createModbusModuleFromJsonDev(QJsonDocument& document, QString& problems, QBaseModule** slave);

    MyModbusComConfigItem const& getDefaultComCfg() const { return m_defaultComCfg; }
    QList<QBaseModule*> const& getAddedSlaves() const { return m_addedSlaves; }
    QList<QBaseModule*> const& getRemovedSlaves() const { return m_removedSlaves; }
    bool hasDuplicate() const { return m_duplicate; }

signals:
    void duplicateState(bool state);

private slots:
    void cb_pbImportJson_clicked();
    void cb_btnboxHelpJson_helpRequested();
    void cb_btnboxHelpModbusDev_helpRequested();
    void cb_pbEditModule_clicked(bool checked);
    void cb_pbExportJson_clicked();
    void cb_pbTest_clicked(bool checked);
    void cb_listWidgetModule_itemDoubleClicked(QListWidgetItem* item);
    void cb_editAction_triggered();
    void cb_deleteAction_triggered();
    void on_pushButtonAddModule_clicked();
    void on_pbDeleteModule_clicked();
    void on_listWidgetModule_customContextMenuRequested(QPoint const& pos);
    void on_listWidgetModule_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void on_listWidgetModule_keyPressSignal(QKeyEvent* event, QListWidgetItem* item);

private:
    // The slave an entry carries; null, with why in the log, when none.
    QBaseModule* slaveOf(QListWidgetItem* item) const;
    QBaseModule* currentSlave() const;
    int countOfSlaves() const;
    // The document the export writes for one slave.
    QJsonDocument exportDocument(QBaseModule const* slave) const;

    Ui::MyModbusModuleListWidget* ui;
    MyTreatComPc& m_taskManager;
    MyObxManager* m_project;
    MyModbusComConfigItem m_defaultComCfg;
    QBaseModule* m_interfaceModule;
    QList<QBaseModule*> m_addedSlaves;
    QList<QBaseModule*> m_existingSlaves;
    QList<QBaseModule*> m_removedSlaves;
    QMap<unsigned int, QBaseModule*> m_shownSlaves;
    bool m_duplicate = false;
};
