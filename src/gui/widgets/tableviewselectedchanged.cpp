/*
 * Lets the base class handle a change of the current index first, then emits the signal.
 */
#include "gui/widgets/tableviewselectedchanged.h"

TableViewSelectedChanged::TableViewSelectedChanged(QWidget* parent)
    : QTableView(parent)
{
}

void TableViewSelectedChanged::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    emit onItemSelectedChanged(current, previous);
}
