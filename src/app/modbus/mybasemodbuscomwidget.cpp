/*
 * Hands the parent to QWidget; each link kind implements the rest.
 */
#include "app/modbus/mybasemodbuscomwidget.h"

MyBaseModbusComWidget::MyBaseModbusComWidget(QWidget* parent)
    : QWidget(parent)
{
}

MyBaseModbusComWidget::~MyBaseModbusComWidget() = default;
