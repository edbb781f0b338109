#pragma once

#include <QTableWidget>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QListWidgetItem;

// The table of the condition editor: takes drags from the editor's candidate
// lists and leaves every decision on drops, drag moves and keys to its owner.
class myTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit myTableWidget(QWidget* parent = nullptr);

signals:
    void dragDropSignal(QDropEvent* event, QListWidgetItem* item);
    void dragMoveSignal(QDragMoveEvent* event);
    void keyPressSignal(QKeyEvent* event, int rowPressed);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
