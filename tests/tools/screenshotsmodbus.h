#pragma once

class MainWindow;
class QWidget;

// The Modbus windows, on an interface module added to the window's project.
namespace ModbusShots {

QWidget* serialLinkWidget();
QWidget* tcpLinkWidget();
// The test tool after a read of two holding registers.
QWidget* testDialog(MainWindow& window);
// The slave list of an interface holding a generic and an HVAC slave.
QWidget* slaveList(MainWindow& window);
// The HVAC slave's dialog, opened on its temperature I/O.
QWidget* hvacSlaveDialog(MainWindow& window);
// The interface's own dialog around that list.
QWidget* interfaceDialog(MainWindow& window);

} // namespace ModbusShots
