#pragma once

#include <QModelIndex>
#include <QTreeView>

class MyTemperatureInheritanceModel;

// The inheritance tree: takes sensor drops, deletes slave rows marked by a
// click through the Delete key or a context menu, and keeps every key to
// itself.
class MyTemperatureSlaveInheritanceView : public QTreeView
{
    Q_OBJECT

public:
    explicit MyTemperatureSlaveInheritanceView(QWidget* parent = nullptr);

    // True unless a slave row is marked.
    bool canNotDeleteThisIndex() const;
    QModelIndex getMarkedIndex() const { return m_markedIndex; }

public slots:
    void selectThisIndexForDeletion(const QModelIndex& index);
    void removeThisSlaveSensor();
    void displayDeleteItemContextMenu(const QPoint& point);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    MyTemperatureInheritanceModel* inheritanceModel() const;

    QPersistentModelIndex m_markedIndex;
};
