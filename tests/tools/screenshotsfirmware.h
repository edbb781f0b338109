#pragma once

class MainWindow;
class QWidget;

// The firmware tool after a scan of a small installation behind a fake
// master, one of its modules due for an update, on either of its tabs.
namespace FirmwareToolShots {

QWidget* firmwareTool(MainWindow& window, bool firmwareTab);

} // namespace FirmwareToolShots

// The bus scan of a master behind a fake master: while it waits on a module,
// and once done with the modules it found, two of them new to the project.
namespace BusScanShots {

QWidget* busScan(MainWindow& window, bool done);
// The master's connection lost while a module is asked.
QWidget* busScanLost(MainWindow& window);
// The scan asked of a master whose session is not open: told in its window.
QWidget* busScanNotConnected(MainWindow& window);

} // namespace BusScanShots
