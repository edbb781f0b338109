#pragma once

class MainWindow;
class QWidget;

// The door-station dialogs on a station and project of their own, and the
// IP camera editor on the window's project.
namespace DoorStationShots {

QWidget* doorStationForm();
QWidget* scanForm(MainWindow& window);
QWidget* loginDialog();
QWidget* managerForm();
QWidget* ipCameraForm(MainWindow& window);

} // namespace DoorStationShots
