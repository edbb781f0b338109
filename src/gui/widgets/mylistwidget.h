#pragma once

#include <QListWidget>
#include <QPoint>

class QDragEnterEvent;
class QDragMoveEvent;
class QKeyEvent;
class QMouseEvent;

// A list widget that starts its own drags under one fixed format and leaves
// accepting drags, drops and keys to its owner.
class MyListWidget : public QListWidget
{
    Q_OBJECT

public:
    // Drop targets know the drag by this format and take the item from the source.
    static const char* const dragMimeType;
    static constexpr int dragImageWidth = 186;
    static constexpr int dragImageHeight = 20;

    explicit MyListWidget(QWidget* parent);

    // Row of the first item whose data for the role equals the value; -1 when none.
    int findData(Qt::ItemDataRole role, const QVariant& value) const;
    // The framework's key handling, for the keys the owner leaves.
    void processIgnoredKeyPress(QKeyEvent* event);

    // The picture a drag of the item shows.
    static QImage dragImage(const QListWidgetItem& item);

signals:
    void dragEnterSignal(QDragEnterEvent* event);
    void dragMoveSignal(QListWidgetItem* InputItem, QDragMoveEvent* event);
    void keyPressSignal(QKeyEvent* event, QListWidgetItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;

private:
    QPoint m_pressPosition;
};
