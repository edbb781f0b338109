/*
 * Computes the state of the push-mode buttons from the input, the chosen command and the one
 * before it. showTypeAction() puts a stored type of action into the buttons, apply() adjusts them
 * to the command, and typeAction() and longPushToStore() read back what is to be stored. The
 * functions share no state beyond the Buttons and the previousAction passed in.
 */
#include "core/links/mylinkpushrules.h"

namespace MyLinkPushRules {

// Compares all seven fields; one added to Buttons has to be added here too, or a change in it goes
// unnoticed.
bool Buttons::operator==(const Buttons& other) const
{
    return longPush == other.longPush && endOfPush == other.endOfPush && handleLongPush == other.handleLongPush
           && shortPushEnabled == other.shortPushEnabled && longPushEnabled == other.longPushEnabled
           && endOfPushEnabled == other.endOfPushEnabled && handleLongPushEnabled == other.handleLongPushEnabled;
}

bool apply(Buttons& buttons, const Input& input, QBaseLinkDefs::EnumCommand action,
           QBaseLinkDefs::EnumCommand& previousAction)
{
    bool longPushSetting = false;
    // The input's limits come first because the command rules below read handleLongPush and
    // longPushSetting, and may override what is set here.
    switch (input.kind) {
    case InputKind::Infrared:
        if (input.longPushForced)
            buttons.handleLongPush = true;
        buttons.handleLongPushEnabled = !input.longPushForced;
        longPushSetting = input.longPushSetting;
        break;
    case InputKind::BasicInput:
        buttons.endOfPushEnabled = false;
        buttons.handleLongPushEnabled = false;
        buttons.handleLongPush = false;
        break;
    case InputKind::PushButton:
        buttons.handleLongPushEnabled = !input.longPushForced;
        longPushSetting = input.longPushSetting;
        break;
    case InputKind::Other:
        return false;
    }

    switch (QBaseLink::isComplexAction(action)) {
    case QBaseLink::CommandMaintain:
        buttons.endOfPushEnabled = false;
        // With long pushes handled, a maintain command is tied to the long push; otherwise it is
        // tied to the short one. The user has no choice between them in either case.
        if (longPushSetting || buttons.handleLongPush) {
            if (longPushSetting)
                buttons.handleLongPush = true;
            buttons.shortPushEnabled = false;
            buttons.longPushEnabled = true;
            buttons.longPush = true;
        } else {
            buttons.shortPushEnabled = true;
            buttons.longPush = false;
            buttons.longPushEnabled = false;
        }
        break;
    case QBaseLink::CommandFunction:
        buttons.shortPushEnabled = false;
        buttons.longPushEnabled = false;
        buttons.endOfPushEnabled = false;
        buttons.handleLongPushEnabled = false;
        buttons.handleLongPush = true;
        break;
    default:
        buttons.endOfPushEnabled = true;
        // The function command had switched handleLongPush on by itself, so it is taken back here.
        // Forgetting previousAction lets a later tick of "Handle long push" survive the next call.
        if (QBaseLink::isComplexAction(previousAction) == QBaseLink::CommandFunction && !longPushSetting) {
            buttons.handleLongPush = false;
            buttons.endOfPush = false;
            previousAction = QBaseLinkDefs::CMDNOACTION;
        }
        if (buttons.handleLongPush) {
            buttons.shortPushEnabled = true;
            buttons.longPushEnabled = true;
            if (!buttons.longPush) {
                // A short push is told from a long one only when the button is released.
                buttons.endOfPush = true;
                buttons.endOfPushEnabled = false;
            }
        } else {
            buttons.shortPushEnabled = true;
            buttons.longPushEnabled = false;
            buttons.longPush = false;
        }
        break;
    }

    // Runs last because it overrides endOfPushEnabled from the rules above. A short push on such
    // an input is fixed to its end, so typeAction() then gives FINCOURT, not DEBCOURT.
    if (input.pushInput && !input.startShortPushAllowed) {
        if (!buttons.longPush) {
            buttons.endOfPush = true;
            buttons.endOfPushEnabled = false;
        } else {
            buttons.endOfPushEnabled = true;
        }
    }
    return true;
}

void showTypeAction(Buttons& buttons, QBaseLink::EnumTypeAction typeAction, bool withLongPush)
{
    switch (typeAction) {
    case QBaseLink::DEBCOURT:
    case QBaseLink::FINCOURT:
        buttons.longPush = false;
        buttons.endOfPush = typeAction == QBaseLink::FINCOURT;
        break;
    case QBaseLink::DEBLONG:
    case QBaseLink::FINLONG:
        if (!withLongPush)
            break;
        buttons.handleLongPush = true;
        buttons.longPush = true;
        buttons.endOfPush = typeAction == QBaseLink::FINLONG;
        break;
    default:
        break;
    }
}

QBaseLink::EnumTypeAction openingTypeAction(QBaseLink::EnumTypeAction stored, bool startShortPushAllowed)
{
    return !startShortPushAllowed && stored == QBaseLink::DEBCOURT ? QBaseLink::FINCOURT : stored;
}

QBaseLink::EnumTypeAction typeAction(const Buttons& buttons)
{
    if (buttons.longPush)
        return buttons.endOfPush ? QBaseLink::FINLONG : QBaseLink::DEBLONG;
    return buttons.endOfPush ? QBaseLink::FINCOURT : QBaseLink::DEBCOURT;
}

// The command is checked as well as the button, so a function command stores true even if apply()
// has not run for it.
bool longPushToStore(QBaseLinkDefs::EnumCommand command, const Buttons& buttons)
{
    return QBaseLink::isComplexAction(command) == QBaseLink::CommandFunction || buttons.handleLongPush;
}

} // namespace MyLinkPushRules
