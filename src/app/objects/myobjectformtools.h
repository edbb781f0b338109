#pragma once

#include <QList>
#include <QString>

#include <functional>

class MyObxManager;
class QBaseIo;
class QNodeData;
class QDialog;
class QKeyEvent;
class QMenu;
class QObject;
class QPoint;
class QTreeWidget;
class QTreeWidgetItem;

// What the zone, group and atmosphere editors share: the refusal without a
// project, default names in the installation's language, the moves of tree
// items between their lists and the member list's keys and menu.
namespace MyObjectFormTools {

// The box shown when an editor is opened without a project; the dialog then
// closes itself once its event loop runs.
void refuseWithoutProject(QDialog* dialog);

// The text make() builds while the interface speaks the project's language;
// the locale current before is back afterwards.
QString inProjectLanguage(const MyObxManager& project, const std::function<QString()>& make);

// The tree-node record an item holds in role 257, null when none; the I/O
// (also a variable or system variable) behind it, null when none.
QNodeData* recordOf(const QTreeWidgetItem* item);
QBaseIo* ioOf(const QTreeWidgetItem* item);

// Every non-null I/O of the project's modules, in module order then I/O order.
void forEachIo(const MyObxManager& project, const std::function<void(QBaseIo*)>& visit);

// One information box titled "Error" (the refusals of OK).
void showError(const QString& text);

// The selected top-level items of the item's tree, in selection order, and
// the item below the last of them (null when none).
QList<QTreeWidgetItem*> selectionOf(QTreeWidgetItem* item, QTreeWidgetItem** below);

// Takes a top-level item out of its tree; null (with the warning
// "newItem is nullptr") when it is not one of the tree's top-level items.
QTreeWidgetItem* takeItem(QTreeWidgetItem* item);

// Makes item current in tree, else the tree's last item when there is one.
void setCurrentOrLast(QTreeWidget* tree, QTreeWidgetItem* item);

// Alt+Up and Alt+Down on the current item: moves it one place and keeps it
// current; false when the key is another one or the item is already at that end.
bool moveCurrentItem(QTreeWidget* tree, QKeyEvent* event);

// True for key with exactly the Alt modifier.
bool isAltKey(const QKeyEvent* event, int key);

// The context menu of a member list at pos (viewport coordinates): one
// "Delete" entry carrying the index of the item under pos, joined to slot
// of receiver; no entry over empty space. The caller owns the menu.
QMenu* createDeleteMenu(QTreeWidget* tree, const QPoint& pos, const QString& iconName, QObject* receiver,
                        const char* slot);
// Runs the menu at the cursor when it has an entry, then deletes it.
void runMenu(QMenu* menu);
// The member list's item whose index the sending menu action carries.
QTreeWidgetItem* itemOfMenuAction(QTreeWidget* tree, QObject* sender);

} // namespace MyObjectFormTools
