#pragma once

#include <QList>
#include <QString>

class MyObxFileReader;
class MyObxFileWriter;
class MyObxManager;
class qZV2_TableManager;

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

// Atmospheres, stations, the amplifier, IR codes, functions, cameras, texts
// and web radios. Uses the first text module (type 22), amplifier (35), IR
// emitter module (37), relay module (6) and DMX module (52) of the project.
void addEverySceneObject(MyObxManager& project);
QString compareSceneObjects(const MyObxManager& expected, const MyObxManager& actual);
// What the I/O records give the steps above while those records are built
// apart: a table 2 record and an offset for every I/O of a project, and the
// reader's maps of the I/Os of a project, each given the offset
// placeIosForScenes gives it (the projects hold the same modules).
void placeIosForScenes(MyObxManager& project, qZV2_TableManager& tables);
void mapIosForScenes(MyObxManager& project, MyObxFileReader& reader);
// Every record of a store added to another.
void copyTablesForScenes(const qZV2_TableManager& from, qZV2_TableManager& to);
// The tables of those objects as the save builds them (after giving the I/Os
// their records and the amplifiers their options record), and the objects
// read back from such tables into the reader's project, whose modules must
// be those of the saved project.
void writeSceneTables(MyObxManager& project, MyObxFileWriter& writer);
void readSceneTables(const qZV2_TableManager& tables, MyObxFileReader& reader);

} // namespace TestObxProject
