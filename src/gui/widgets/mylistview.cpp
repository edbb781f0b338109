#include "gui/widgets/mylistview.h"

#include <QItemSelectionModel>
#include <QMetaMethod>
#include <QMouseEvent>

MyListView::MyListView(QWidget* parent)
    : QListView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void MyListView::processIgnoredKeyPress(QKeyEvent* event)
{
    QListView::keyPressEvent(event);
}

void MyListView::mousePressEvent(QMouseEvent* event)
{
    // A press beside the rows leaves nothing chosen.
    if (!indexAt(event->pos()).isValid() && selectionModel() != nullptr) {
        selectionModel()->clearCurrentIndex();
        selectionModel()->clearSelection();
    }
    QListView::mousePressEvent(event);
}

void MyListView::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        QListView::keyPressEvent(event);
        return;
    }
    if (!isSignalConnected(QMetaMethod::fromSignal(&MyListView::keyPressSignal))) {
        processIgnoredKeyPress(event);
        return;
    }
    emit keyPressSignal(event, current);
}

void MyListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QListView::currentChanged(current, previous);
    emit currentIndexChanged(current);
}
