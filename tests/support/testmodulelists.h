#pragma once

#include "core/modules/qbasemodule.h"

#include <QListWidget>
#include <QWidget>

namespace TestModuleLists {

// Double-clicks the entry of the named list widget that carries the module
// (Qt::UserRole), as the list itself reports a double click; false when the
// list shows no such entry.
inline bool doubleClickModule(QWidget* dialog, const char* listName, const QBaseModule* module)
{
    auto* list = dialog->findChild<QListWidget*>(QLatin1String(listName));
    for (int row = 0; list && row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        if (item->data(Qt::UserRole).value<QBaseModule*>() == module) {
            emit list->itemDoubleClicked(item);
            return true;
        }
    }
    return false;
}

} // namespace TestModuleLists
