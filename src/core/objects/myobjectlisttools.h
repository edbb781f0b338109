#pragma once

#include <QString>

class QBaseIo;

// Checks shared by the objects that keep a list of inputs/outputs (atmosphere
// groups, temperature zones) when a module is replaced or transformed.
namespace MyObjectListTools {

// True when newIo may take oldIo's place: both of one I/O type. Otherwise
// logs both I/Os with their types and answers false. Both must be given.
bool hasSameIoType(const QBaseIo* oldIo, const QBaseIo* newIo);

// Logs that io is not in the list of the object named ownerName.
void logNotInList(const QBaseIo* io, const QString& ownerName);

} // namespace MyObjectListTools
