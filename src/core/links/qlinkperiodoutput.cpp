/*
 * Adds DMX channel parameters to a periodic link whose memo is a DMX group, and supplies the
 * default memo command; other targets go through the inherited constructors.
 */
#include "core/links/qlinkperiodoutput.h"

#include "core/objects/qmemoobj.h"
#include "core/params/qparamlinkdmx.h"

QLinkPeriodOutput::QLinkPeriodOutput(MyObxManager* project, QPeriodicObj* input, QMemoObj* output)
    : MyTimedOutputLinkOf(project, input, output)
{
    // A DMX group starts with a colour value, which needs its channels.
    if (isValid() && output->getMemoType() == QMemoObj::MemoDmx)
        setParamLink(new QParamLinkDmx());
}

QBaseLinkDefs::EnumCommand QLinkPeriodOutput::defaultMemoCommand(const QMemoObj& memo)
{
    // Built on the first call and shared by later ones.
    static const MemoDefaults defaults = {QBaseLinkDefs::CMDDMXVALDIM, false, QBaseLinkDefs::CMDNOACTION, " default action not handle ", false};
    return defaultTimedMemoCommand(memo, defaults);
}
