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

// Inputs, outputs and parameters: adds the I/Os that exist only by their
// records (DALI ballasts, lighting drivers, a DMX output), gives every I/O a
// name and every module and I/O parameter kind values other than its
// defaults. compareIos gives the first difference of I/Os and parameters.
void addEveryIoFamily(MyObxManager& project);
QString compareIos(const MyObxManager& expected, const MyObxManager& actual);

// Empty when both projects hold the same objects with the same fields and
// references; otherwise the first difference.
QString compareProjects(const MyObxManager& expected, const MyObxManager& actual);

} // namespace TestObxProject
