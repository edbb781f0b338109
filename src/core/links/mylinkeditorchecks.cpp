#include "core/links/mylinkeditorchecks.h"

#include "core/links/mycondition.h"
#include "core/links/qbaselinkdefs.h"

namespace MyLinkEditorChecksDetail {

// The names of the commands the editor does not write; the action list never
// offers them, so only a stored link brings one.
const char* notHandledName(int command)
{
    switch (command) {
    case QBaseLinkDefs::CMDDIRECTE: return QT_TRANSLATE_NOOP("MyLinkEditorChecks", "Direct");
    case QBaseLinkDefs::CMDINVERSE: return QT_TRANSLATE_NOOP("MyLinkEditorChecks", "Invert");
    case QBaseLinkDefs::CMDFCTDIMWITHVAL: return QT_TRANSLATE_NOOP("MyLinkEditorChecks", "Dimming function with value");
    case QBaseLinkDefs::CMDSNDPOPUP: return QT_TRANSLATE_NOOP("MyLinkEditorChecks", "Sound popup");
    case QBaseLinkDefs::CMDPULSE: return QT_TRANSLATE_NOOP("MyLinkEditorChecks", "Pulse");
    case QBaseLinkDefs::CMDPROPODIRECT: return QT_TRANSLATE_NOOP("MyLinkEditorChecks", "Proportional regulation");
    case QBaseLinkDefs::CMDPROPOINVERSE:
        return QT_TRANSLATE_NOOP("MyLinkEditorChecks", "Proportional inverted regulation");
    case QBaseLinkDefs::CMDREGULFAN: return QT_TRANSLATE_NOOP("MyLinkEditorChecks", "Fan-coil regulation");
    case QBaseLinkDefs::CMDCOOLHEAT: return QT_TRANSLATE_NOOP("MyLinkEditorChecks", "Cooling and heating");
    case QBaseLinkDefs::CMDBEO: return QT_TRANSLATE_NOOP("MyLinkEditorChecks", "Bang & Olufsen");
    case QBaseLinkDefs::CMDDIRECTMIX: return QT_TRANSLATE_NOOP("MyLinkEditorChecks", "Direct mixed regulation");
    case QBaseLinkDefs::CMDPROPOMIX: return QT_TRANSLATE_NOOP("MyLinkEditorChecks", "Proportional mixed regulation");
    case QBaseLinkDefs::CMDNEPOPOS: return QT_TRANSLATE_NOOP("MyLinkEditorChecks", "Shutter position");
    default: return nullptr;
    }
}

} // namespace MyLinkEditorChecksDetail

namespace MyLinkEditorChecks {

bool isTextTooLong(const QString& text)
{
    return text.size() > MaxTextLength;
}

bool isCommandNotYetHandled(int command)
{
    switch (command) {
    case 8:
    case 9:
    case 20:
    case 40:
    case 44:
    case 78:
    case 85:
    case 86:
    case 88:
        return true;
    default:
        return command >= 50 && command <= 53;
    }
}

bool isCommandNotInList(int command)
{
    if (command > QBaseLinkDefs::CMDSTARTVIDEONEXTFILE)
        return true;
    switch (command) {
    case 0:
    case 19:
    case 21:
    case 22:
    case 59:
    case 99:
    case 100:
    case 101:
        return true;
    default:
        return (command >= 64 && command <= 66) || (command >= 89 && command <= 97);
    }
}

QString commandName(int command)
{
    if (const char* name = MyLinkEditorChecksDetail::notHandledName(command))
        return QCoreApplication::translate("MyLinkEditorChecks", name);
    return QString::number(command);
}

QString notYetHandledText(int command)
{
    return QCoreApplication::translate("MyLinkEditorChecks",
                                       "The action \"%1\" (%2) cannot be saved by the link editor.\n"
                                       "Please choose another action, or cancel to keep the link as it is.")
        .arg(commandName(command))
        .arg(command);
}

QString notOfferedText(int command)
{
    return QCoreApplication::translate("MyLinkEditorChecks",
                                       "The action \"%1\" (%2) of this link is not offered for its output.\n"
                                       "Please choose another action, or cancel to keep the link as it is.")
        .arg(QBaseLinkDefs::getActionTextGeneric(QBaseLinkDefs::EnumCommand(command)))
        .arg(command);
}

QString conditionRefusal(const MyCondition& condition)
{
    if (condition.getConditionDataConst().conditionAction != MyCondition::CondActInvalid)
        return QString();
    return QCoreApplication::translate("MyLinkEditorChecks",
                                       "The condition on \"%1\" cannot be stored: no value can be set for it.\n"
                                       "Please choose another condition or remove this one.")
        .arg(condition.getInputName(false, false, false));
}

} // namespace MyLinkEditorChecks
