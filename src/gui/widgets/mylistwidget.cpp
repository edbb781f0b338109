#include "gui/widgets/mylistwidget.h"

#include "core/foundation/mylogrepeats.h"

#include <QApplication>
#include <QDebug>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

const char* const MyListWidget::dragMimeType = "application/x-listwidget";

MyListWidget::MyListWidget(QWidget* parent)
    : QListWidget(parent)
{
    setDragEnabled(true);
    setDropIndicatorShown(true);
}

int MyListWidget::findData(Qt::ItemDataRole role, const QVariant& value) const
{
    for (int row = 0; row < count(); ++row) {
        if (item(row)->data(role) == value)
            return row;
    }
    return -1;
}

void MyListWidget::processIgnoredKeyPress(QKeyEvent* event)
{
    QListWidget::keyPressEvent(event);
}

QImage MyListWidget::dragImage(const QListWidgetItem& item)
{
    QImage image(dragImageWidth, dragImageHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(image.rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QIcon icon = item.data(Qt::DecorationRole).value<QIcon>();
    painter.drawPixmap(0, 0, icon.pixmap(16, 16, QIcon::Normal, QIcon::Off));
    painter.drawText(QRect(20, 0, 170, 20), item.text(), QTextOption());
    painter.end();
    return image;
}

void MyListWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPosition = event->pos();
    QListWidget::mousePressEvent(event);
}

void MyListWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Never handed on: the list does no rubber-band or drag selection.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if ((event->pos() - m_pressPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    QListWidgetItem* dragged = itemAt(m_pressPosition);
    if (dragged == nullptr)
        return;
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mylistwidget drag of") << "drag of" << dragged->text();

    auto* mime = new QMimeData();
    mime->setData(QString::fromLatin1(dragMimeType), QByteArray());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(QPixmap::fromImage(dragImage(*dragged)));
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

void MyListWidget::keyPressEvent(QKeyEvent* event)
{
    QListWidgetItem* current = currentItem();
    if (current == nullptr || !current->isSelected()) {
        QListWidget::keyPressEvent(event);
        return;
    }
    if (!isSignalConnected(QMetaMethod::fromSignal(&MyListWidget::keyPressSignal))) {
        processIgnoredKeyPress(event);
        return;
    }
    emit keyPressSignal(event, current);
}

void MyListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    emit dragEnterSignal(event);
}

void MyListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasFormat(QString::fromLatin1(dragMimeType))) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mylistwidget not a drop from a tablewidget")
            << " not a drop from a tablewidget";
        return;
    }
    emit dragMoveSignal(itemAt(event->pos()), event);
}
