#pragma once

#include "core/links/qbaselinkdefs.h"

#include <QCoreApplication>
#include <QString>

class MyCondition;

// What the link, condition and regulation editors ask before they write:
// "can this be stored?", answered without touching the project. An empty
// text means yes; any other text is the refusal to show.
namespace MyLinkEditorChecks {

// The master's text records hold at most this many characters.
constexpr int MaxTextLength = 124;

bool isTextTooLong(const QString& text);

// Codes the link editor cannot store: commands it has no way to write yet
// (refused with a box that names them), and codes that name no command the
// editor offers (0, 19, 21, 22, 59, 64 to 66, 89 to 97, 99 to 101, above 102).
bool isCommandNotYetHandled(int command);
bool isCommandNotInList(int command);

// The name of a command the editor cannot write yet ("Invert" for 9), the
// code alone for any other command.
QString commandName(int command);
// The refusal of such a command, naming it.
QString notYetHandledText(int command);
// The stored action is not one the output offers, so none is chosen.
QString notOfferedText(int command);

// A condition whose written-back record holds no valid action (255, as the
// rows of 0-100 % and analogue inputs give, which have no value editor) is
// refused: the text names the row by the object it reads.
QString conditionRefusal(const MyCondition& condition);

} // namespace MyLinkEditorChecks
