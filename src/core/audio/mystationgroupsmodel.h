/*
 * Lets Qt item views show station groups, accept stations dragged from a list and reorder them
 * inside a group. Views work through the QAbstractItemModel overrides, while other code may edit
 * the nodes reached from getRoot. Both change the same tree, which the constructor fills and
 * saveToObx writes back.
 */
#pragma once

#include <QAbstractItemModel>

class MyObxManager;
class MyStationModelNode;
class MyStationModelNodeGroup;

// The project's station groups as a two-level tree (groups, then their
// stations), on a private copy: changes reach the project only through saveToObx.
class MyStationGroupsModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    MyStationGroupsModel(MyObxManager* obxManager, QObject* parent = nullptr);
    ~MyStationGroupsModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // The model keeps ownership. Code that edits the nodes directly has to tell the views itself,
    // since the nodes emit no signals.
    MyStationModelNode* getRoot() const { return m_root; }
    bool isDropOnStationGroup(const QModelIndex& index) const;
    bool isStationInGroup(int id, const MyStationModelNode* group) const;

    // Updates the groups of the project, removes the deleted ones, adds the new ones.
    void saveToObx();

public slots:
    void addNewStationGroup();

private:
    // nodeOf maps an invalid index to the root; groupOf gives null for it and for a station.
    MyStationModelNode* nodeOf(const QModelIndex& index) const;
    MyStationModelNodeGroup* groupOf(const QModelIndex& index) const;
    void loadFromObx();
    void updateExistingStationGroups();
    void removeExistingStationGroups();
    void insertNewStationGroups();

    // Not owned; when null, the model starts empty and saving does nothing.
    MyObxManager* m_obxManager;
    // Owned, never shown as an item; its children are the groups.
    MyStationModelNode* m_root;
};
