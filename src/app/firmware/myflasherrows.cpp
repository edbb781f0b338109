#include "app/firmware/myflasherrows.h"
#include "gui/widgets/myiconcache.h"

#include "core/foundation/qnodedata.h"
#include "core/modules/qbasemodule.h"

#include <QBrush>
#include <QByteArray>
#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVariant>

static_assert(firmware_rows::DataRole == Qt::UserRole + 1, "the rows' data role is 257");

namespace firmware_rows {

QNodeData* nodeData(const QTreeWidgetItem* item)
{
    if (!item)
        return nullptr;
    const QVariant value = item->data(0, DataRole);
    return value.userType() == qMetaTypeId<QNodeData*>() ? value.value<QNodeData*>() : nullptr;
}

QTreeWidgetItem* addModuleRow(QTreeWidgetItem* parent, QBaseModule* module)
{
    auto* row = new QTreeWidgetItem(parent);
    row->setIcon(0, MyIconCache::icon(module->getNodeIcon()));
    row->setText(0, module->getModuleNameWithAdr(false, false));
    row->setData(0, DataRole, QVariant::fromValue(new QNodeData(module)));
    return row;
}

void setUpdatableItemType(QTreeWidgetItem* item, MyFlasherEnums::UpdatableItemType type)
{
    item->setData(0, DataRole, int(type));
}

bool isUpdatableItem(const QTreeWidgetItem* item, MyFlasherEnums::UpdatableItemType type)
{
    const QVariant value = item->data(0, DataRole);
    return value.userType() == QMetaType::Int && value.toInt() == int(type);
}

void takeModuleRows(QTreeWidgetItem* group)
{
    while (group->childCount() > 0) {
        QTreeWidgetItem* row = group->takeChild(0);
        delete nodeData(row);
        delete row;
    }
}

QString statusText(const QByteArray& status)
{
    const int end = status.indexOf('\0');
    return QString::fromUtf8(end < 0 ? status : status.left(end));
}

QTreeWidgetItem* addStatusRow(QTreeWidgetItem* moduleRow, const QString& text, bool empty)
{
    auto* row = new QTreeWidgetItem(moduleRow);
    row->setText(0, text);
    setUpdatableItemType(row, MyFlasherEnums::Status);
    row->setHidden(empty);
    return row;
}

void updateUpdatableItem(QTreeWidget* tree, quint32 module, const QString& text, const QString& color,
                         QTreeWidgetItem* group, MyFlasherEnums::UpdatableItemType type, LabelText labelText)
{
    for (int i = 0; i < group->childCount(); ++i) {
        QTreeWidgetItem* row = group->child(i);
        const QNodeData* record = nodeData(row);
        if (!record || record->getModuleAbsoluteAdr() != module)
            continue;
        for (int c = 0; c < row->childCount(); ++c) {
            QTreeWidgetItem* child = row->child(c);
            if (!isUpdatableItem(child, type))
                continue;
            child->setHidden(false);
            if (auto* label = qobject_cast<QLabel*>(tree->itemWidget(child, 0))) {
                label->setText(labelText == LabelText::Bare
                                   ? text
                                   : QStringLiteral("<font color=\"%1\">%2</font>").arg(color, text));
                continue;
            }
            QColor named;
            named.setNamedColor(color);
            child->setForeground(0, QBrush(named));
            child->setText(0, text);
        }
    }
}

} // namespace firmware_rows
