#pragma once

#include <QString>

#include <memory>

class MyObxManager;
class QBaseModule;
class QParamBacklight;

// A generated project of edge values: the full project of TestObxProject
// (addEverything with links) whose stored values sit at their types' limits
// or just beyond what the editors' widgets can show, whose list-backed fields
// hold values the lists lack and whose names fill the file's name fields.
namespace TestObxEdgeProject {

// The bytes of text a name field of the file keeps: the module and I/O
// records write at most 62 bytes and a zero, the other objects' records 63.
constexpr int ModuleIoNameBytes = 62;
constexpr int ObjectNameBytes = 63;

// A name of exactly bytes bytes in the project's code page, starting with
// stem and holding characters that take one byte there but two in UTF-8.
QString fullLengthName(const QString& stem, int bytes = ObjectNameBytes);

// The backlight settings of a push-button module of a family that has them;
// null for any other module.
QParamBacklight* backlightOf(QBaseModule* module);

// Gives the objects of a full project the edge values, then leaves the project
// as opening leaves it (TestObxProject::finishAsOpened).
void addEdgeValues(MyObxManager& project);

// Builds a full project (TestObxProject::addEverything, with its links)
// into project and gives it the edge values: the sweeps' builder.
void addEverythingAtEdges(MyObxManager& project);

// A new full project with its edge values, with the identity of sameIdentityAs
// when given: then it saves to the same bytes.
std::unique_ptr<MyObxManager> edgeProject(const MyObxManager* sameIdentityAs = nullptr);

} // namespace TestObxEdgeProject
