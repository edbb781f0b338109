#pragma once

class MainWindow;
class QWidget;

// The Modbus windows, on an interface module added to the window's project.
namespace ModbusShots {

QWidget* serialLinkWidget();
QWidget* tcpLinkWidget();
// The test tool after a read of two holding registers.
QWidget* testDialog(MainWindow& window);

} // namespace ModbusShots
