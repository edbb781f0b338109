#pragma once

class MainWindow;
class QWidget;

// The push-button module dialogs on a module of the type added under the
// screenshot project's first master, with the version given (which carries
// the button family or the touch face).
namespace PushButtonShots {

// tab: the tab shown where the dialog has tabs (0 settings, 1 status, 2 voice assistant).
QWidget* pushButtonDialog(MainWindow& window, int moduleType, int version, int tab = 0);

} // namespace PushButtonShots
