#pragma once

#include "core/objects/mycodeirclass.h"

#include <QList>

class MyObxManager;
class MyXfyroBaseItem;
class MyXfyroItemIo;
class QFyroModule;
class QTreeWidget;
class QTreeWidgetItem;

// Builds the infrared emitter's code tree: one top row per output, under
// it one row per code of the output's list found in the project's code
// table. The rows own their items (see deleteAll).
class MyXfyroTreeManager
{
public:
    MyXfyroTreeManager(QFyroModule* module, QTreeWidget* tree, MyObxManager* project);

    void redrawTree();
    // The top row holding the item; null when none does.
    QTreeWidgetItem* getParentTreeWidgetItem(MyXfyroBaseItem* item) const;
    // A code row at the end of the output's rows; the output row is expanded.
    QTreeWidgetItem* AddIrCode(MyXfyroBaseItem* outputItem, MyCodeIrClass code);
    void deleteAll();
    void deleteAllChildren(QTreeWidgetItem* row);

    const QList<MyXfyroItemIo*>& getOutputItems() const { return m_outputItems; }

    // The item a row carries; null for a row without one.
    static MyXfyroBaseItem* itemOf(const QTreeWidgetItem* row);
    // Every row under row, depth first, with its item.
    static void deleteChildRows(QTreeWidgetItem* row);
    // Every row of the tree with its item, then the tree is cleared.
    static void deleteTreeRows(QTreeWidget* tree);

private:
    QTreeWidgetItem* addCodeRow(QTreeWidgetItem* outputRow, MyXfyroBaseItem* outputItem, const MyCodeIrClass& code);

    QFyroModule* m_module = nullptr;
    QTreeWidget* m_tree = nullptr;
    MyObxManager* m_project = nullptr;
    QList<MyXfyroItemIo*> m_outputItems;
};
