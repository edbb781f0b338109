#pragma once

#include "gui/widgets/mycustomlabel.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>

// An image of the images database dropped on an image target, as a drag from
// a thumbnail table brings it: the drop follows only an accepted entry.
namespace TestImageDrop {

inline void dropImage(QWidget* target, const QString& imageName, quint32 key)
{
    QMimeData mime;
    mime.setData(myCustomLabel::MimeType, myCustomLabel::encodePayload(imageName, int(key)));
    QDragEnterEvent enter(QPoint(2, 2), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return;
    QDropEvent event(QPointF(2, 2), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace TestImageDrop
