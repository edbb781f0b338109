/*
 * Lets an image label be dragged onto another label of this class. A mouse press packs the image
 * name and index into a payload under MimeType, and the receiving label unpacks it and reports it
 * through dropDone. Neither side changes its own picture here.
 */
#include "gui/widgets/mycustomlabel.h"

#include "core/foundation/mylogrepeats.h"

#include <QDataStream>
#include <QDebug>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPixmap>

myCustomLabel::myCustomLabel(QWidget* parent)
    : QLabel(parent)
{
    setAcceptDrops(true);
}

myCustomLabel::~myCustomLabel() = default;

// The order and the fixed 32-bit index must match what dropEvent reads.
QByteArray myCustomLabel::encodePayload(const QString& imageName, int imageDbIdx)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream << imageName << qint32(imageDbIdx);
    return payload;
}

void myCustomLabel::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    const QByteArray payload = encodePayload(m_imageName, m_imageDbIdx);
    if (!m_dragEnabled) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycustomlabel drag enable = false") << "drag enable = false" << this;
        return;
    }
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(MimeType), payload);
    // The drag object takes over the mime data, and exec returns only when the drag has ended.
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(pixmap(Qt::ReturnByValue));
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

// This is where m_dropEnabled takes effect: Qt delivers no drop to a widget that ignored the drag
// on entry, so dropEvent checks just the format and the payload.
void myCustomLabel::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasFormat(QString::fromLatin1(MimeType))) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycustomlabel bad event format") << "bad event format";
        event->ignore();
        return;
    }
    if (m_dropEnabled) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void myCustomLabel::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(QString::fromLatin1(MimeType))) {
        event->ignore();
        return;
    }
    QByteArray payload = event->mimeData()->data(QString::fromLatin1(MimeType));
    QDataStream stream(&payload, QIODevice::ReadOnly);
    QString imageName;
    qint32 imageDbIdx = 0;
    stream >> imageName >> imageDbIdx;
    // A cut or damaged payload from another program names no image.
    if (stream.status() != QDataStream::Ok) {
        event->ignore();
        return;
    }
    emit dropDone(this, imageName, imageDbIdx);
    event->accept();
}
