/*
 * QLineEdit handles each focus event before the signal goes out, so any editingFinished on focus
 * loss precedes onFocusOut.
 */
#include "gui/widgets/lineeditfocus.h"

LineEditFocus::LineEditFocus(QWidget* parent)
    : QLineEdit(parent)
{
}

void LineEditFocus::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit onFocusIn();
}

void LineEditFocus::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit onFocusOut();
}
