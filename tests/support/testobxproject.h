#pragma once

#include <QByteArray>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QPair>
#include <QString>
#include <QTime>

#include <functional>
#include <memory>

class MyCondition;
class QBaseIo;
class QBaseLink;
class MyObxFileReader;
class MyObxFileWriter;
class MyObxManager;
class MyTempProfileItem;
class qZV2_TableManager;

// A complete project to save and open again, and a comparer of two projects.
// Each kind of object the project file carries adds itself here.
namespace TestObxProject {

// The module types the file reader builds as such.
QList<int> handledModuleTypes();

// Adds one module of every handled type, named after its type, then
// finishes the project with finishAsOpened. The pulse counter, which the
// project's factory refuses, is the one the file reader builds from its
// records.
void addEveryModule(MyObxManager& project);
// Leaves a generated project as opening leaves it: every Modbus I/O took its
// items through setRegisterList, the system clocks exist and the checks and
// patches run after a load were run (every module has its parent, listed by
// the master, every zone hides the modes its sensors lack). Run it again
// after adding modules or system objects to such a project.
void finishAsOpened(MyObxManager& project);
// The last I/O (the first one with first) passing test among those of the
// modules after the project's first DMX interface (XLUXA02); null when none
// does. Every reference to such an I/O moves on when the interface gains an
// item, which the sweeps check.
QBaseIo* lastIoPastTheDmxInterface(const MyObxManager& project, const std::function<bool(const QBaseIo*)>& test,
                                   bool first = false);
// Every kind of object the file carries in one project, left as opening
// leaves it: every module, I/O family, floor and room, system object,
// profile, scene object, LCD picture, the door station and touch screen,
// and with links every link matrix cell, condition and regulation link.
void addEverything(MyObxManager& project, bool withLinks);
// Thermostats (one temperature sensor each) added until the project holds
// one temperature sensor more than a zone takes.
void addSensorsPastAZone(MyObxManager& project);

// Inputs, outputs and parameters: adds the I/Os that exist only by their
// records (DALI ballasts, lighting drivers, a DMX output), gives every I/O a
// name and every module and I/O parameter kind values other than its
// defaults; then, keeping the others' values, a second DMX output and a DMX
// interface item. compareIos gives the first difference of I/Os and parameters.
void addEveryIoFamily(MyObxManager& project);
QString compareIos(const MyObxManager& expected, const MyObxManager& actual);

// Empty when both projects hold the same objects with the same fields and
// references; otherwise the first difference.
QString compareProjects(const MyObxManager& expected, const MyObxManager& actual);

// System objects: variables, system variables, memos, clocks, periodic
// objects, zones, followers, cloud notifications and access cards. Memo
// members, zone sensors and an output's follow item come from the project's
// modules when it has some.
void addEverySystemObject(MyObxManager& project);
QString compareSystemObjects(const MyObxManager& expected, const MyObxManager& actual);
// A free object of each kind a tree deletes, named "Spare" (the word the
// sweeps find it by) and placed among the others of its kind, before some of
// them: an atmosphere without scenes, a clock, a group, a variable, a scene
// with one after it, a notification and a zone with one after it. Called
// once the links are made, so that every reference keeps its object and
// those after the free one move when it is deleted.
extern const char* const FreeObjectName;
void addFreeObjects(MyObxManager& project);
// Floors and rooms: two floors holding two and three rooms, named, with
// pictures and layout places, and the house layout's name.
void addHouseRooms(MyObxManager& project);
// Empty when both houses hold the same name, floors and rooms in the same
// order with the same fields; otherwise the first difference.
QString compareHouseRooms(const MyObxManager& expected, const MyObxManager& actual);
// Temperature profiles: a profile of (begin time, set point) slots; profiles
// with negative, extreme and many slots, and
// on every temperature sensor of the project week profiles and slave sensors.
QExplicitlySharedDataPointer<MyTempProfileItem> newProfile(const QString& name,
                                                           const QList<QPair<QTime, double>>& entries);
void addEveryProfile(MyObxManager& project);
QString compareProfiles(const MyObxManager& expected, const MyObxManager& actual);
// Week profiles (by profile name) and slave sensors of every temperature
// sensor; their records travel with the I/O records and the extra data.
QString compareSensorProfiles(const MyObxManager& expected, const MyObxManager& actual);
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
// LCD push-buttons with output pictures, picture lists and a screensaver
// picture; a door intercom and a touch screen showing a thermostat's sensor.
void addLcdPictures(MyObxManager& project);
void addDoorStationAndTouchScreen(MyObxManager& project);
// Pictures of the LCD push-buttons, door-station records and touch-screen
// settings of the modules both projects hold.
QString compareLcdPicturesAndStations(const MyObxManager& expected, const MyObxManager& actual);
// New-generation parameter blocks.
// A floor with one room, a scene, a clock, a memo and two zones, their table
// offsets counted from tableOffsetBase.
void addParamNgObjects(MyObxManager& project, int tableOffsetBase = 0);
// Gives every object that carries a parameter block a value built from image.
void setEveryParamNg(MyObxManager& project, const QString& image);
// Empty when every module, I/O, floor, room, scene, clock, memo and zone of
// expected has the same parameter block in actual (found by address or key).
QString compareParamNg(const MyObxManager& expected, const MyObxManager& actual);

// Conditions and regulation links: a condition on an I/O, the time, a memo,
// a scene, each variable and a system variable of the project; on the first
// temperature sensor one regulation link per output kind (I/O, memo,
// variable, system variable, text output), each with its own settings and
// the conditions from its index on. compareConditions gives the first
// difference of two condition lists (kind, object, action, value bytes).
QList<MyCondition> conditionOfEveryKind(const MyObxManager& project);
void addEveryRegulationLink(MyObxManager& project);
QString compareConditions(const QList<MyCondition>& expected, const QList<MyCondition>& actual);
QString compareRegulationLinks(const MyObxManager& expected, const MyObxManager& actual);

// Links: a link for every input kind and output table with parameters,
// added to the objects the steps above made (call it after them).
// compareLinks gives the first difference of the owners' links in order:
// class, fields, output, parameters.
void addEveryLink(MyObxManager& project);
QString compareLinks(const MyObxManager& expected, const MyObxManager& actual);
// Links held by the modules' I/Os, variables, clocks and periodic objects.
int countLinks(const MyObxManager& project);
// Those links themselves, in the order compareLinks walks them, and the
// fields compareLinks compares of one of them (class, command, type of
// action, timings, values, output and both parameter records).
QList<QBaseLink*> everyLink(const MyObxManager& project);
QString linkFields(const MyObxManager& project, const QBaseLink& link);

// The project file a save writes, as bytes (date stamped from the time seam,
// tables rebuilt); empty when the save failed.
QByteArray savedBytes(MyObxManager& project);
// The project file opened into project; false when it does not open.
bool openedFrom(const QByteArray& bytes, MyObxManager& project);
// The first line where two saved project files differ, with its column and
// the bytes around it; empty when they are the same.
QString savedDifference(const QByteArray& expected, const QByteArray& actual);
// Empty when the project saved and opened again holds what expected holds
// (compareProjects); otherwise the first difference.
QString reopenedDifference(MyObxManager& project, const MyObxManager& expected);
// Empty when the project saves to the bytes expected saves to, carries the same
// modified flag and opens again as expected; otherwise the first difference.
QString unchangedDifference(MyObxManager& project, MyObxManager& expected);
// Gives the project the installation identity of another, the one random
// value two generated projects do not share.
void takeIdentity(MyObxManager& project, const MyObxManager& from);
// A new project of everything with links (addEverything), with the identity
// of sameIdentityAs when given: then it saves to the same bytes.
std::unique_ptr<MyObxManager> everythingProject(const MyObxManager* sameIdentityAs = nullptr);

} // namespace TestObxProject
