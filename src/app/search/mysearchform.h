#pragma once

#include "core/links/qbaselinkdefs.h"
#include "core/project/mywhereusedsearch.h"

#include <QDialog>

class MyObxManager;
class QNodeData;
class QTreeWidgetItem;
class Ui_MySearchForm;

// Where a tree node's object is used, or which links run an action command,
// as one result tree: the room (or the house) with the searched node, then a
// section per kind of use. The main window embeds it as a search tab; alone,
// with window flags, it closes itself when the search cannot be made. Every
// item holds a node record, so a click tells which object to select.
class MySearchForm : public QDialog
{
    Q_OBJECT

public:
    // The form searches at once, on its own copy of node (which must not be null).
    MySearchForm(QWidget* parent, const QNodeData* node, const MyObxManager* manager,
                 Qt::WindowFlags flags = Qt::WindowFlags());
    MySearchForm(QWidget* parent, const QBaseLinkDefs::EnumCommand& command, const MyObxManager* manager,
                 Qt::WindowFlags flags = Qt::WindowFlags());
    ~MySearchForm() override;

    // The node search of node, or of the form's copy when null (the stored
    // command's search for a command form); true when the tree was drawn.
    bool performSearch(const QNodeData* node, bool clear);
    // The command search of command, or of the stored one when command is 0.
    bool performSearch(const QBaseLinkDefs::EnumCommand& command, bool clear);
    void setButtonBoxVisible(const bool& visible);
    bool getIsValidSearch() const { return m_search.getIsValidSearch(); }
    // The form's own copy (null for a command form): compare, never delete.
    QNodeData* getNodeData() const { return m_nodeData; }
    const QBaseLinkDefs::EnumCommand& getLinkAction() const { return m_search.getLinkAction(); }
    // Node searches answered from index while it is set; null goes back to the
    // project's own searches.
    void setSearchIndex(const MyWhereUsedIndex* index) { m_search.setIndex(index); }
    // The gathered lists the tree was drawn from.
    const MyWhereUsedSearch& getResults() const { return m_search; }

    // Rebuilds the result tree from the lists, the room and the node copy.
    void drawTrees();
    // Removes every item and frees every record except the form's copy.
    void clearTree();

signals:
    // A result was clicked; the record belongs to the tree until its next drawing.
    void selectedLink(QNodeData* item);

private slots:
    void on_treeWidget_itemClicked(QTreeWidgetItem* item, int column);

private:
    // A stand-alone form (window flags given) whose search failed closes once the event loop runs.
    void closeWhenNotSearched(bool searched, Qt::WindowFlags flags);

    Ui_MySearchForm* ui;
    QNodeData* m_nodeData = nullptr;
    MyWhereUsedSearch m_search;
};
