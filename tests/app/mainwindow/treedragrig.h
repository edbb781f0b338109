#pragma once

// The window's tree menus rig with drags driven by calling the window's drag
// slots: the drag's source is the tree a test drags from, and the dragged
// node that tree's current item, as while a real drag runs.

#include "treemenurig.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

namespace TreeMenuRig {

struct TreeDragRig : Rig
{
    TreeDragRig()
    {
        window->setDragSourceReader([this](const QDropEvent*) -> QObject* { return source; });
    }

    void startDrag(const char* fromTree, QTreeWidgetItem* dragged)
    {
        MyTreeWidget* from = tree(fromTree);
        source = from;
        from->setCurrentItem(dragged);
    }
    // Whether the position over target takes the drag, as the move slot of
    // the input tree (or of the room tree) decides it. The slot must decide:
    // an event that starts accepted and one that starts ignored end alike.
    bool acceptsOver(const char* fromTree, QTreeWidgetItem* dragged, QTreeWidgetItem* target, bool roomTree = false)
    {
        startDrag(fromTree, dragged);
        bool results[2] = {false, false};
        for (bool startAccepted : {true, false}) {
            QDragMoveEvent event(QPoint(1, 1), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
            event.setAccepted(startAccepted);
            if (roomTree)
                window->cb_roomTreeMoveDrag(target, &event);
            else
                window->cb_inputTreeMoveDrag(target, &event);
            results[startAccepted ? 0 : 1] = event.isAccepted();
        }
        return results[0] && results[1];
    }
    // Drops dragged on target of the input tree; whether the drop was accepted.
    bool drop(QTreeWidgetItem* dragged, QTreeWidgetItem* target, const char* fromTree = "outputTree")
    {
        startDrag(fromTree, dragged);
        QDropEvent event(QPointF(1, 1), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        event.ignore();
        window->cb_inputTreeDropDrag(&event, dragged, target);
        return event.isAccepted();
    }
    void dropOnRoom(const char* fromTree, QTreeWidgetItem* dragged, QTreeWidgetItem* target)
    {
        startDrag(fromTree, dragged);
        QDropEvent event(QPointF(1, 1), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        window->cb_roomTreeDropDrag(&event, dragged, target);
    }

    QObject* source = nullptr;
    QMimeData mime;
};

} // namespace TreeMenuRig
