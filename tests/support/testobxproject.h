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

// New-generation parameter blocks.
// A floor with one room, a scene, a clock, a memo and two zones, their table
// offsets counted from tableOffsetBase.
void addParamNgObjects(MyObxManager& project, int tableOffsetBase = 0);
// Gives every object that carries a parameter block a value built from image.
void setEveryParamNg(MyObxManager& project, const QString& image);
// Empty when every module, I/O, floor, room, scene, clock, memo and zone of
// expected has the same parameter block in actual (found by address or key).
QString compareParamNg(const MyObxManager& expected, const MyObxManager& actual);

} // namespace TestObxProject
