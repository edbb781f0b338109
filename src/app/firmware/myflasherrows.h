#pragma once

#include "core/firmware/myflasherenums.h"

#include <QString>
#include <QtGlobal>

class QBaseModule;
class QByteArray;
class QNodeData;
class QTreeWidget;
class QTreeWidgetItem;

// The rows the firmware tool's lists share: a module row carries its
// tree-node record in role 257, which the list owns; the child rows that
// updates refresh carry their UpdatableItemType in the same role.
namespace firmware_rows {

constexpr int DataRole = 0x0100 + 1; // Qt::UserRole + 1

// The row's tree-node record; null when the role holds none.
QNodeData* nodeData(const QTreeWidgetItem* item);
// A module row under parent (appended), with the module's icon, its name and
// address, and a new record the list owns.
QTreeWidgetItem* addModuleRow(QTreeWidgetItem* parent, QBaseModule* module);
// Marks a child row as one that updates refresh.
void setUpdatableItemType(QTreeWidgetItem* item, MyFlasherEnums::UpdatableItemType type);
bool isUpdatableItem(const QTreeWidgetItem* item, MyFlasherEnums::UpdatableItemType type);

// Takes every child of group from the first, deleting its record (when it
// has one) and then the row with its own children.
void takeModuleRows(QTreeWidgetItem* group);

// A module's update-status text: its bytes up to the first zero byte, as UTF-8.
QString statusText(const QByteArray& status);
// The hidden-while-empty "Last status" row of a network module; text is the
// translated "Last status : %1" already filled.
QTreeWidgetItem* addStatusRow(QTreeWidgetItem* moduleRow, const QString& text, bool empty);

// How an update reaches a row that shows a label widget.
enum class LabelText { Coloured, Bare };

// Applies one live text to the rows of group's modules at that absolute
// address, on their children of that type: the row is shown; a label gets
// the text (in a font of that colour unless bare), any other row the text
// in that colour.
void updateUpdatableItem(QTreeWidget* tree, quint32 module, const QString& text, const QString& color,
                         QTreeWidgetItem* group, MyFlasherEnums::UpdatableItemType type, LabelText labelText);

} // namespace firmware_rows
