#pragma once

#include <QAbstractItemModel>

class MyObxManager;
class MyTemperatureInheritanceItem;
class QTempIo;

// Every temperature sensor of the project as a master row, its slaves under
// it and each slave's three options under the slave. Drops of a sensor on a
// master row add it as a slave; the project changes only when the tree is
// saved (MyTemperatureInheritanceSaver).
class MyTemperatureInheritanceModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // Completes each slave record that knows only its address with the sensor
    // found there; a record whose address names no temperature sensor is left
    // out of the tree with a warning.
    MyTemperatureInheritanceModel(const MyObxManager* project, const QTempIo* current, QObject* parent = nullptr);
    ~MyTemperatureInheritanceModel() override;

    MyTemperatureInheritanceItem* getRootNode() const { return m_root; }
    MyTemperatureInheritanceItem* itemOf(const QModelIndex& index) const;
    // True for an index of a master row, false for the root, slave and option rows.
    bool isMasterRow(const QModelIndex& index) const;

    // Takes the slave row at index out of its master and deletes it with its
    // options; false for any other row.
    bool removeSlaveRow(const QModelIndex& index);
    // Tells the views that the item at index changed (an option switched).
    void itemChanged(const QModelIndex& index);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    void buildTree(const MyObxManager& project);

    MyTemperatureInheritanceItem* m_root;
    const QTempIo* m_current;
};
