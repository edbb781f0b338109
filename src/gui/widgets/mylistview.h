#pragma once

#include <QListView>

class QKeyEvent;
class QMouseEvent;

// A single-selection list view whose owner sees key presses on the current row
// first and shows its own context menu.
class MyListView : public QListView
{
    Q_OBJECT

public:
    explicit MyListView(QWidget* parent);

    // The framework's key handling, for the keys the owner leaves.
    void processIgnoredKeyPress(QKeyEvent* event);

signals:
    void currentIndexChanged(QModelIndex index);
    void keyPressSignal(QKeyEvent* event, QModelIndex index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};
