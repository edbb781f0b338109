#include "gui/widgets/myplaintextedit.h"

#include <QKeyEvent>
#include <QWheelEvent>

MyPlainTextEdit::MyPlainTextEdit(QWidget* parent)
    : QPlainTextEdit(parent)
    , m_defaultPointSize(float(font().pointSizeF()))
{
}

void MyPlainTextEdit::resetZoom()
{
    QFont resetFont = font();
    resetFont.setPointSizeF(double(m_defaultPointSize));
    setFont(resetFont);
}

void MyPlainTextEdit::wheelEvent(QWheelEvent* event)
{
    // The base editor zooms on Ctrl+wheel only when the text is not editable.
    // Only a state changed here is put back: setReadOnly() also resets any text
    // interaction flags the owner chose.
    const bool madeReadOnly = !isReadOnly() && event->modifiers().testFlag(Qt::ControlModifier);
    if (madeReadOnly)
        setReadOnly(true);
    QPlainTextEdit::wheelEvent(event);
    if (madeReadOnly)
        setReadOnly(false);
}

void MyPlainTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers().testFlag(Qt::ControlModifier) && event->key() == Qt::Key_0) {
        resetZoom();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
