#pragma once

class MainWindow;
class QWidget;

// The sensor, meter and interface module dialogs on the screenshot
// project's first module of a type, through the task manager of its master.
namespace SensorDialogShots {

// tab: the tab shown (0 settings, 1 status, 2 voice assistant).
QWidget* moduleDialog(MainWindow& window, int moduleType, int tab = 0);
// The colour touch screen's dialog on the tab of that object name, with a
// second screen's sensors in the displayed-sensor list.
QWidget* touchScreenTab(MainWindow& window, const char* tabName);

} // namespace SensorDialogShots
