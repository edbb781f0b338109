#pragma once

#include <QTreeWidget>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;

// The tree view every project tree is built on. Each item carries a heap
// QNodeData in role Qt::UserRole + 1, owned by the tree.
class MyTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit MyTreeWidget(QWidget* parent);
    ~MyTreeWidget() override;

    void setUseLegacyToolTip(bool use) { m_useLegacyToolTip = use; }
    bool isUseLegacyToolTip() const { return m_useLegacyToolTip; }
    void allowMultiSelectionDrag(bool allow) { m_multiSelectionDragAllowed = allow; }
    bool isMultiSelectionDragAllowed() const { return m_multiSelectionDragAllowed; }
    void allowEmitMousePressEvent(bool allow) { m_emitMousePress = allow; }
    bool isEmitMousePressEventAllowed() const { return m_emitMousePress; }
    void blockDouleClickEvent(bool block) { m_doubleClickBlocked = block; }
    // True while double-clicks are blocked.
    bool isDouleClickEventAllowed() const { return m_doubleClickBlocked; }

    // Deletes every item with its record.
    void deleteAll();

signals:
    void dragEnterSignal(QDragEnterEvent* event);
    void dragMoveSignal(QTreeWidgetItem* InputItem, QDragMoveEvent* event);
    void dragDropSignal(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void keyPressSignal(QKeyEvent* event, QTreeWidgetItem* item);
    void tooltipRequested(const QPoint& pos, QTreeWidgetItem* item);
    void mousePressed(QMouseEvent* event);

private:
    QPoint m_dragStartPosition;
    bool m_multiSelectionDragAllowed = true;
    bool m_doubleClickBlocked = false;
    bool m_emitMousePress = false;
    bool m_useLegacyToolTip = false;
};
