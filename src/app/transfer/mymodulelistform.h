#pragma once

#include "core/com/myreplacedcardinfo.h"
#include "core/com/myscannedcardinfo.h"

#include <QDialog>
#include <QHash>
#include <QList>

class MyObxManager;
class QTreeWidget;
class Ui_MyModuleListForm;

// Compares the project's modules under one master with a module list (a bus
// scan's, or the project's own): present (in both), away (in the project only)
// and new (in the list only). The user may replace a module of the project by
// a new one or by a typed serial; nothing reaches the project before
// applyChanges().
class MyModuleListForm : public QDialog
{
    Q_OBJECT

public:
    // listMasters keeps master modules in the three lists.
    MyModuleListForm(QWidget* parent, Qt::WindowFlags flags, const MyObxManager& project,
                     const QList<MyScannedCardInfo>& modules, bool listMasters, const unsigned int& masterAddress);
    ~MyModuleListForm() override;

    const QList<MyReplacedCardInfo>& getPresentModules() const { return m_present; }
    const QList<MyReplacedCardInfo>& getAwayModules() const { return m_away; }
    const QList<MyReplacedCardInfo>& getNewModules() const { return m_new; }
    // Found on the bus with a type the program does not know: shown, never added.
    const QList<MyReplacedCardInfo>& getUnknownModules() const { return m_unknown; }
    // The project module's address -> the address that replaces it.
    const QHash<quint32, quint32>& getReplacements() const { return m_replacements; }

    // Present modules present with the listed version, away ones away,
    // replacements applied, new ones added under the master; the project is
    // marked modified.
    void applyChanges(MyObxManager& project);

    // Asks what replaces the project module at absAddr (present or away), and
    // asks again while the chosen address is already in the installation. A
    // built-in module is refused before anything is asked.
    void replaceAbsAdr(quint32 absAddr);

private slots:
    void on_pbReplace_clicked();
    void on_treeAway_itemSelectionChanged();
    void on_treePresent_itemSelectionChanged();

private:
    void fillLists();
    void fillTree(QTreeWidget* tree, const QList<MyReplacedCardInfo>& records,
                  const QList<MyReplacedCardInfo>& unknown = {});
    // The list holding the project module first listed at original, and its row.
    QList<MyReplacedCardInfo>* findProjectRecord(quint32 original, int& row);
    // The address a project module had before any replacement.
    quint32 originalAddress(quint32 current) const;
    bool isUsedAddress(quint32 address) const;
    quint32 selectedAddress() const;
    void updateReplaceButton();

    Ui_MyModuleListForm* ui;
    const MyObxManager& m_project;
    quint32 m_masterAddress;
    QList<MyReplacedCardInfo> m_present;
    QList<MyReplacedCardInfo> m_away;
    QList<MyReplacedCardInfo> m_new;
    QList<MyReplacedCardInfo> m_unknown;
    QHash<quint32, quint32> m_replacements;
};
