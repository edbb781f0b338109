/*
 * Gives clock links to memos their starting command by passing one fixed set of defaults to
 * defaultTimedMemoCommand.
 */
#include "core/links/qlinkclockoutput.h"

QBaseLinkDefs::EnumCommand QLinkClockOutput::defaultMemoCommand(const QMemoObj& memo)
{
    static const MemoDefaults defaults = {QBaseLinkDefs::CMDDMXON, true, QBaseLinkDefs::CMDON, "Default action not handle for memo type", true};
    return defaultTimedMemoCommand(memo, defaults);
}
