/*
 * Drops the selection in the spin box's inner line edit whenever a polish event arrives, before
 * QSpinBox handles it.
 */
#include "app/dmx/dmxchannelspinbox.h"

#include <QEvent>
#include <QLineEdit>

DmxChannelSpinBox::DmxChannelSpinBox(QWidget* parent)
    : QSpinBox(parent)
{
}

bool DmxChannelSpinBox::event(QEvent* event)
{
    if (event->type() == QEvent::Polish)
        lineEdit()->deselect();
    return QSpinBox::event(event);
}
