#pragma once

#include "core/foundation/qnodedata.h"

#include <QDialog>
#include <QList>
#include <QString>

class MyHouseLayout;
class MyObxManager;
class MyTreeWidget;
class QDragEnterEvent;
class QDropEvent;
class QKeyEvent;
class QPoint;
class QTreeWidgetItem;

namespace Ui {
class myHouseCreationForm;
}

// Edits the project's floors and rooms as a tree, filled from two lists of
// default floors and rooms. OK throws the old layout away, builds a new one
// from the tree (every entry gets a new id) and moves every object's room id
// to the new id of its floor or room, or to 0 when that entry was removed.
// Nothing is written before OK.
class MyHouseCreationForm : public QDialog
{
    Q_OBJECT

public:
    // One floor or room of the new layout: its name and the record its item
    // carries (old room id, picture id, image index).
    struct Entry
    {
        QString name;
        QNodeData::structTranslateRoomId record;
    };
    struct FloorEntry
    {
        Entry floor;
        QList<Entry> rooms;
    };
    // Old room id (never 0) to the id its entry got in the new layout.
    struct TransIdTable
    {
        int oldId = 0;
        int newId = 0;
    };

    MyHouseCreationForm(QWidget* parent, MyHouseLayout* layout, MyObxManager* project);
    ~MyHouseCreationForm() override;

    // Empties the layout (its id counter goes on) and fills it with the
    // floors and rooms in order; the translation list of the entries that
    // came from the old layout.
    static QList<TransIdTable> rebuildLayout(MyHouseLayout& layout, const QList<FloorEntry>& floors);
    // Gives every placed object the new id of its floor or room, 0 when the
    // old id has no entry; clocks hold 16 bits.
    static void translateRoomIds(MyObxManager& project, const QList<TransIdTable>& table);

    void addDefaultRoomStage();

public slots:
    void houseTreeEnterDrag(QDragEnterEvent* event);
    void houseTreeDropDrag(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void houseKeyPressed(QKeyEvent* event, QTreeWidgetItem* item);
    void cb_renameNode();
    void cb_removeNode();

private slots:
    void on_buttonBox_accepted();
    void on_houseTree_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void on_houseTree_customContextMenuRequested(const QPoint& pos);

private:
    void loadLayout();
    // A house-tree item (a floor when parent is null) carrying a new record.
    QTreeWidgetItem* addHouseItem(QTreeWidgetItem* parent, const QString& name,
                                  const QNodeData::structTranslateRoomId& record);
    // The new items for the selected entries of a default list, in list order.
    void addFromList(MyTreeWidget* list, QTreeWidgetItem* dragged, QTreeWidgetItem* floor);
    void moveHouseItem(QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    // The tree as the rebuild takes it; items without a record are left out.
    QList<FloorEntry> houseEntries() const;

    Ui::myHouseCreationForm* ui;
    MyHouseLayout* m_layout;
    MyObxManager* m_project;
};
