// The condition tab of the link editor: a table showing the working copy of
// the link's conditions, which the link receives only on OK.

#include "app/links/linkform.h"

#include "ui_linkform.h"

#include "gui/widgets/mymessageboxquestion.h"

#include <QAction>
#include <QDebug>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QTableWidget>

void link_form::refreshConditionList()
{
    QTableWidget* table = ui->tableCondition;
    table->clear();
    table->setRowCount(0);
    table->setHorizontalHeaderLabels({tr("Item"), tr("Function"), tr("Setting")});
    table->setColumnWidth(0, 200);
    table->setColumnWidth(1, 100);
    const Qt::ItemFlags flags = QTableWidgetItem().flags() & ~Qt::ItemIsEditable;
    for (const MyCondition& condition : qAsConst(m_conditions)) {
        const int row = table->rowCount();
        table->insertRow(row);
        auto* item = new QTableWidgetItem(QIcon(condition.getInputIcon(false)), condition.getInputName(false, false, false));
        auto* action = new QTableWidgetItem(condition.getCurrentActionText());
        auto* setting = new QTableWidgetItem(condition.getSettingText());
        for (QTableWidgetItem* cell : {item, action, setting})
            cell->setFlags(flags);
        table->setItem(row, 0, item);
        table->setItem(row, 1, action);
        table->setItem(row, 2, setting);
    }
}

void link_form::on_tableCondition_customContextMenuRequested(const QPoint& position)
{
    QTableWidgetItem* item = ui->tableCondition->itemAt(position);
    const int row = item ? item->row() : -1;
    QMenu menu(this);
    QAction* remove = menu.addAction(QIcon(QStringLiteral(":/Icons/NoXRed")), tr("Delete condition"));
    remove->setObjectName(QStringLiteral("actionDeleteCondition"));
    remove->setData(row);
    connect(remove, &QAction::triggered, this, &link_form::DeleteCondition);
    menu.exec(ui->tableCondition->viewport()->mapToGlobal(position));
}

void link_form::DeleteCondition()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const int index = action->data().toInt();
    if (index >= m_conditions.size()) {
        qDebug() << "Error index is higher than list size";
        return;
    }
    if (index < 0) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical, tr("Error"), tr("No item Selected"),
                                         MyUserQuestion::Ok);
        return;
    }
    m_conditions.removeAt(index);
    refreshConditionList();
}
