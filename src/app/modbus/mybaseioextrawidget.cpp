/*
 * Hands the parent to QWidget; derived widgets supply the behaviour.
 */
#include "app/modbus/mybaseioextrawidget.h"

MyBaseIoExtraWidget::MyBaseIoExtraWidget(QWidget* parent)
    : QWidget(parent)
{
}

MyBaseIoExtraWidget::~MyBaseIoExtraWidget() = default;
