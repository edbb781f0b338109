/*
 * Drops the text selection whenever a polish event arrives, before QLineEdit handles the event as
 * usual.
 */
#include "app/dmx/dmxchannellineedit.h"

#include <QEvent>

DmxChannelLineEdit::DmxChannelLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

bool DmxChannelLineEdit::event(QEvent* event)
{
    if (event->type() == QEvent::Polish)
        deselect();
    return QLineEdit::event(event);
}
