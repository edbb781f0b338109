#include "gui/links/mytablewidget.h"

#include "core/foundation/mylogrepeats.h"
#include "gui/widgets/mylistwidget.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>

myTableWidget::myTableWidget(QWidget* parent)
    : QTableWidget(parent)
{
    setAcceptDrops(true);
    setDragEnabled(true);
    setDropIndicatorShown(true);
}

void myTableWidget::keyPressEvent(QKeyEvent* event)
{
    // The owner sees the row the key was pressed on before the table moves it.
    emit keyPressSignal(event, currentRow());
    QTableWidget::keyPressEvent(event);
}

void myTableWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData() && event->mimeData()->hasFormat(QString::fromLatin1(MyListWidget::dragMimeType))) {
        event->accept();
        return;
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytablewidget not a drop from a tablewidget")
        << " not a drop from a tablewidget";
    event->ignore();
}

void myTableWidget::dragMoveEvent(QDragMoveEvent* event)
{
    emit dragMoveSignal(event);
}

void myTableWidget::dropEvent(QDropEvent* event)
{
    // The drag carries no data: the object is the source list's current item.
    auto* list = qobject_cast<QListWidget*>(event->source());
    if (!list)
        return;
    event->acceptProposedAction();
    emit dragDropSignal(event, list->currentItem());
}
