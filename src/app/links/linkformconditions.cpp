// The condition tab of the link editor: a table showing the working copy of
// the link's conditions, which the link receives only on OK. All editing
// happens in the condition editor, which takes and gives back the whole list.

#include "app/links/linkform.h"
#include "gui/widgets/myiconcache.h"

#include "ui_linkform.h"

#include "app/links/condition_form.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QAction>
#include <QDebug>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QTableWidget>

void link_form::refreshConditionList()
{
    condition_form::showConditionList(ui->tableCondition, m_conditions);
}

void link_form::on_tableCondition_customContextMenuRequested(const QPoint& position)
{
    QTableWidgetItem* item = ui->tableCondition->itemAt(position);
    const int row = item ? item->row() : -1;
    QMenu menu(this);
    QAction* edit = menu.addAction(MyIconCache::icon(QStringLiteral(":/Icons/EditCle")), tr("Add/Edit condition"));
    edit->setObjectName(QStringLiteral("actionAddCondition"));
    connect(edit, &QAction::triggered, this, &link_form::AddConditionToForm);
    QAction* remove = menu.addAction(MyIconCache::icon(QStringLiteral(":/Icons/NoXRed")), tr("Delete condition"));
    remove->setObjectName(QStringLiteral("actionDeleteCondition"));
    remove->setData(row);
    connect(remove, &QAction::triggered, this, &link_form::DeleteCondition);
    menu.exec(ui->tableCondition->viewport()->mapToGlobal(position));
}

void link_form::on_tableCondition_itemDoubleClicked(QTableWidgetItem* item)
{
    // The editor always gets the whole list, whichever cell was clicked.
    Q_UNUSED(item)
    AddConditionToForm();
}

void link_form::AddConditionToForm()
{
    auto* editor = new condition_form(this, m_project);
    editor->setModal(true);
    editor->addConditions(m_conditions);
    if (MyMessageBoxQuestion::current().exec(editor) == QDialog::Accepted) {
        m_conditions.clear();
        for (int i = 0; i < editor->getConditionCount(); ++i) {
            if (const MyCondition* condition = editor->getCondition(i))
                m_conditions.append(*condition);
        }
        refreshConditionList();
    }
    delete editor;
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
