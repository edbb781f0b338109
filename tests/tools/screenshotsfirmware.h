#pragma once

class MainWindow;
class QWidget;

// The firmware tool after a scan of a small installation behind a fake
// master, one of its modules due for an update, on either of its tabs.
namespace FirmwareToolShots {

QWidget* firmwareTool(MainWindow& window, bool firmwareTab);

} // namespace FirmwareToolShots
