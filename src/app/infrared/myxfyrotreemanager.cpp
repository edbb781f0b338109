/*
 * Builds and tears down a two-level tree whose rows carry heap-allocated items as pointers in
 * their data. redrawTree clears the tree, makes one item per output, then adds the codes it can
 * look up in the project. Since a row doesn't delete its item by itself, rows have to be removed
 * through the delete methods here, which free both.
 */
#include "app/infrared/myxfyrotreemanager.h"

#include "app/infrared/myxfyrobaseitem.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/qfyroio.h"
#include "core/modules/bus/qfyromodule.h"
#include "core/project/myobxmanager.h"

#include <QTreeWidget>
#include <QtDebug>

MyXfyroTreeManager::MyXfyroTreeManager(QFyroModule* module, QTreeWidget* tree, MyObxManager* project)
    : m_module(module)
    , m_tree(tree)
    , m_project(project)
{
    redrawTree();
}

MyXfyroBaseItem* MyXfyroTreeManager::itemOf(const QTreeWidgetItem* row)
{
    if (!row)
        return nullptr;
    const QVariant data = row->data(0, MyXfyroBaseItem::ItemRole);
    // A row without stored data gives an invalid variant, which can't be converted, hence null.
    return data.canConvert<MyXfyroBaseItem*>() ? data.value<MyXfyroBaseItem*>() : nullptr;
}

void MyXfyroTreeManager::deleteChildRows(QTreeWidgetItem* row)
{
    if (!row)
        return;
    // The children are detached first, so deleting them one by one doesn't alter the list being
    // walked.
    const QList<QTreeWidgetItem*> children = row->takeChildren();
    for (QTreeWidgetItem* child : children) {
        deleteChildRows(child);
        // The item goes before its row, because the pointer to it is read from the row.
        delete itemOf(child);
        delete child;
    }
}

// Works on any tree and knows nothing of m_outputItems; for the manager's own tree use deleteAll,
// or that list keeps pointers to deleted items.
void MyXfyroTreeManager::deleteTreeRows(QTreeWidget* tree)
{
    if (!tree)
        return;
    while (tree->topLevelItemCount() > 0) {
        QTreeWidgetItem* row = tree->takeTopLevelItem(0);
        deleteChildRows(row);
        delete itemOf(row);
        delete row;
    }
    tree->clear();
}

void MyXfyroTreeManager::deleteAll()
{
    deleteTreeRows(m_tree);
    // The list only borrows the items the rows owned, and they have just been deleted.
    m_outputItems.clear();
}

void MyXfyroTreeManager::deleteAllChildren(QTreeWidgetItem* row)
{
    // The row itself and its item stay, so an output row remains valid in m_outputItems.
    deleteChildRows(row);
}

// Starts again from the module and the project, so a row from AddIrCode whose code the project
// doesn't hold yet is lost, and item pointers kept elsewhere become invalid.
void MyXfyroTreeManager::redrawTree()
{
    if (!m_tree)
        return;
    deleteAll();
    const int count = m_module ? m_module->getNumberOfIo() : 0;
    for (int i = 0; i < count; ++i) {
        // Inputs and outputs of other types fail the cast and get no row.
        if (auto* output = dynamic_cast<QFyroIo*>(m_module->getIo(i)))
            m_outputItems.append(new MyXfyroItemIo(output));
    }
    for (MyXfyroItemIo* item : qAsConst(m_outputItems)) {
        auto* row = new QTreeWidgetItem;
        row->setText(0, item->getNodeName());
        row->setIcon(0, item->getNodeIcon());
        m_tree->addTopLevelItem(row);
        // Stored as the base pointer type, which is the type itemOf asks for; a derived pointer
        // type would be a different one to QVariant.
        row->setData(0, MyXfyroBaseItem::ItemRole, QVariant::fromValue<MyXfyroBaseItem*>(item));
        QFyroIo* output = item->getPIo();
        for (int k = 0; k < output->getIrCodeItemsCount(); ++k) {
            MyCodeIrClass code;
            // An id with no entry in the project's code table is skipped, so an output can show
            // fewer rows than its list has codes.
            if (m_project && m_project->getGlobalData().getIrCode(code, output->getItemIdByOffset(k)))
                addCodeRow(row, item, code);
        }
        row->setExpanded(false);
    }
}

QTreeWidgetItem* MyXfyroTreeManager::getParentTreeWidgetItem(MyXfyroBaseItem* item) const
{
    if (!m_tree || !item)
        return nullptr;
    // Searches top rows only, so a code's item gives null.
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_tree->topLevelItem(i);
        if (itemOf(row) == item)
            return row;
    }
    return nullptr;
}

QTreeWidgetItem* MyXfyroTreeManager::addCodeRow(QTreeWidgetItem* outputRow, MyXfyroBaseItem* outputItem,
                                                const MyCodeIrClass& code)
{
    auto* codeItem = new MyXfyroItemCodeIr(outputItem, code);
    auto* row = new QTreeWidgetItem(outputRow);
    row->setText(0, codeItem->getNodeName());
    row->setIcon(0, codeItem->getNodeIcon());
    row->setData(0, MyXfyroBaseItem::ItemRole, QVariant::fromValue<MyXfyroBaseItem*>(codeItem));
    return row;
}

QTreeWidgetItem* MyXfyroTreeManager::AddIrCode(MyXfyroBaseItem* outputItem, MyCodeIrClass code)
{
    // Looked up before any item is created, so the failure path has nothing to free.
    QTreeWidgetItem* outputRow = getParentTreeWidgetItem(outputItem);
    if (!outputRow) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxfyrotreemanager Parent treeWidgetItem not found")
            << "Parent treeWidgetItem not found";
        return nullptr;
    }
    QTreeWidgetItem* row = addCodeRow(outputRow, outputItem, code);
    outputRow->setExpanded(true);
    return row;
}
