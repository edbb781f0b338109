#pragma once

#include "core/io/qbaseiodefs.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QMetaType>

class MyObxManager;
class QBaseModule;
class QListWidget;
class QListWidgetItem;

namespace Ui {
class MyTransformFrom;
}

// Replaces modules of one model by modules of another model of the same
// kind: the user moves modules to "Modules to be replaced" and "Replacement
// modules", the counts show whether the replacements can take every used
// I/O, and OK carries the I/Os over (MyModuleTransformation does the work).
// Nothing changes in the project before OK.
class MyTransformFrom : public QDialog
{
    Q_OBJECT

public:
    // Values match MyModuleTransformation::Kind.
    enum ModuleCategory : int {
        CategoryNone = 0,
        CategoryDryContacts = 1,
        CategoryRelays = 3,
        CategoryDisplays = 4,
        CategoryMasterNewVedalo = 5,
        CategoryMasterKeepVedalo = 6,
        CategoryDetachVedalo = 7,
    };

    MyTransformFrom(QWidget* parent, MyObxManager& project);
    ~MyTransformFrom() override;

    int countFreeIos(const QBaseModule& module, const QBaseIoDefs::TypeIo& type) const;
    void clearAllTrees();
    void updateAllTrees();

private slots:
    void on_cbTfoType_currentIndexChanged(int index);
    void on_treeUsed_itemDoubleClicked(QListWidgetItem* item);
    void on_treeUnused_itemDoubleClicked(QListWidgetItem* item);
    void on_treeSourceItems_itemDoubleClicked(QListWidgetItem* item);
    void on_treeDestItems_itemDoubleClicked(QListWidgetItem* item);
    void on_buttonBox_accepted();

private:
    QList<QBaseIoDefs::TypeIo> currentIoTypes() const;
    // The module of a double-clicked item, null when the sender is no list
    // widget or the item carries none.
    QBaseModule* clickedModule(QListWidgetItem* item) const;
    void fillList(QListWidget* widget, const QList<QBaseModule*>& modules);
    void updateButtons(int total, int required, int available);
    static void moveAll(QList<QBaseModule*>& from, QList<QBaseModule*>& to);
    // Double-click moves: from the offered list to the chosen one, and back.
    void choose(QBaseModule* module, QList<QBaseModule*>& offered, QList<QBaseModule*>& chosen);
    void giveBack(QBaseModule* module, QList<QBaseModule*>& chosen, QList<QBaseModule*>& offered);

    MyObxManager& m_project;
    int m_currentType = CategoryNone;
    QHash<ModuleCategory, QList<QBaseIoDefs::TypeIo>> m_kindTable;
    QList<QBaseModule*> m_usedModules;
    QList<QBaseModule*> m_unusedModules;
    QList<QBaseModule*> m_sourceModules;
    QList<QBaseModule*> m_destModules;
    int m_total = 0;
    int m_required = 0;
    int m_available = 0;
    Ui::MyTransformFrom* ui;
};

Q_DECLARE_METATYPE(MyTransformFrom::ModuleCategory)
