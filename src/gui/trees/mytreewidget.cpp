#include "gui/trees/mytreewidget.h"

#include "core/foundation/qnodedata.h"

namespace mytreewidget {

constexpr int nodeDataRole = Qt::UserRole + 1;

void deleteRecords(QTreeWidgetItem* item)
{
    for (int i = 0; i < item->childCount(); ++i)
        deleteRecords(item->child(i));
    const QVariant value = item->data(0, nodeDataRole);
    if (value.canConvert<QNodeData*>())
        delete value.value<QNodeData*>();
    item->setData(0, nodeDataRole, QVariant());
}

} // namespace mytreewidget

MyTreeWidget::MyTreeWidget(QWidget* parent)
    : QTreeWidget(parent)
{
    setAcceptDrops(true);
    setDragEnabled(true);
    setDropIndicatorShown(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

MyTreeWidget::~MyTreeWidget()
{
    deleteAll();
}

void MyTreeWidget::deleteAll()
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        mytreewidget::deleteRecords(topLevelItem(i));
    clear();
}
