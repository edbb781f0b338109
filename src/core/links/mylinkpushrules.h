#pragma once

#include "core/links/qbaselink.h"
#include "core/links/qbaselinkdefs.h"

// The push rules of the link editor's input group: how the push-mode buttons
// of a push-button, infrared or basic input follow the chosen command and the
// input's long-push handling, the buttons shown for a stored type of action,
// and what the buttons write into the link and the input on OK.
namespace MyLinkPushRules {

// The push-mode buttons: "Short push" / "Long push" (one of the two is
// chosen), "Action on end of push" and "Handle long push", with what is
// enabled.
struct Buttons
{
    bool longPush = false;
    bool endOfPush = false;
    bool handleLongPush = false;
    bool shortPushEnabled = true;
    bool longPushEnabled = true;
    bool endOfPushEnabled = true;
    bool handleLongPushEnabled = true;

    bool operator==(const Buttons& other) const;
};

// The inputs the rules act on, by I/O type: 2 push button, 9 infrared
// receiver, 53 basic input; any other takes no rules.
enum class InputKind : int {
    Other = 0,
    PushButton = 1,
    Infrared = 2,
    BasicInput = 3,
};

struct Input
{
    InputKind kind = InputKind::Other;
    // Another link of the input (of the key, for an infrared receiver) needs long pushes.
    bool longPushForced = false;
    // The input's (key's) own long-push setting; a basic input has none.
    bool longPushSetting = false;
    // The input is a push input (QInputIo): only then the start-of-short-push rule applies.
    bool pushInput = false;
    bool startShortPushAllowed = true;
};

// Applies the rules for action. When an ordinary command follows a function
// command on an input without long-push handling, previousAction is
// forgotten (CMDNOACTION), so the reset happens once. False, buttons left,
// for an input that takes no rules.
bool apply(Buttons& buttons, const Input& input, QBaseLinkDefs::EnumCommand action,
           QBaseLinkDefs::EnumCommand& previousAction);

// The buttons for a stored type of action (1 to 4); any other leaves them.
// withLongPush false: the form has no long push (motion sensor) and keeps its
// buttons for 3 and 4.
void showTypeAction(Buttons& buttons, QBaseLink::EnumTypeAction typeAction, bool withLongPush);

// The type of action an input opens with: the start of a short push on an
// input that does not allow it is shown as its end (written only by OK).
QBaseLink::EnumTypeAction openingTypeAction(QBaseLink::EnumTypeAction stored, bool startShortPushAllowed);

// The type of action the buttons give (1 to 4).
QBaseLink::EnumTypeAction typeAction(const Buttons& buttons);

// The input's long-push setting OK stores: always on for a function command.
bool longPushToStore(QBaseLinkDefs::EnumCommand command, const Buttons& buttons);

} // namespace MyLinkPushRules
