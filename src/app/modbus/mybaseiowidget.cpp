/*
 * Hands the parent to QWidget; derived widgets load and save.
 */
#include "app/modbus/mybaseiowidget.h"

MyBaseIoWidget::MyBaseIoWidget(QWidget* parent)
    : QWidget(parent)
{
}

MyBaseIoWidget::~MyBaseIoWidget() = default;
