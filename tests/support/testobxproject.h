#pragma once

#include <QList>
#include <QString>

class MyObxManager;

// A complete project to save and open again, and a comparer of two projects.
// Each kind of object the project file carries adds itself here.
namespace TestObxProject {

// The module types the file reader builds as such.
QList<int> handledModuleTypes();

// Adds one module of every handled type, named after its type.
void addEveryModule(MyObxManager& project);

// Empty when both projects hold the same objects with the same fields and
// references; otherwise the first difference.
QString compareProjects(const MyObxManager& expected, const MyObxManager& actual);

// LCD push-buttons with output pictures, picture lists and a screensaver
// picture; a door intercom and a touch screen showing a thermostat's sensor.
void addLcdPictures(MyObxManager& project);
void addDoorStationAndTouchScreen(MyObxManager& project);
// Pictures of the LCD push-buttons, door-station records and touch-screen
// settings of the modules both projects hold.
QString compareLcdPicturesAndStations(const MyObxManager& expected, const MyObxManager& actual);

} // namespace TestObxProject
