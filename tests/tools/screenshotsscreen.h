#pragma once

class MainWindow;
class QWidget;
class TestUserQuestion;

// The touch-screen layout editor and the module dialogs of the DALI power
// supply, the energy meter and the fan-coil module, filled from the
// screenshot project of the window.
namespace ScreenShots {

// page: 0 house, 1 temperature, 2 clocks, 3 menus.
QWidget* screenLayout(MainWindow& window, int page);
QWidget* profileForm();
// The bitmap chooser pointed at a picture, as its preview shows it.
QWidget* previewDialog(TestUserQuestion& answers);
// moduleType: 94 XHAVI04, 104 XBATO01, 39 XHUMO01.
QWidget* moduleDialog(MainWindow& window, int moduleType);

} // namespace ScreenShots
