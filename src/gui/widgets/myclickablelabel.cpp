#include "gui/widgets/myclickablelabel.h"

#include <QMouseEvent>

MyClickableLabel::MyClickableLabel(QWidget* parent)
    : QLabel(parent)
{
}

MyClickableLabel::MyClickableLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

void MyClickableLabel::mousePressEvent(QMouseEvent* event)
{
    // The press is the caption's click: passed on, a plain label would hand
    // it to the widget below.
    Q_UNUSED(event)
    if (isEnabled() && m_clickable)
        emit clicked();
}
