#pragma once

#include "core/links/mytimedoutputlink.h"

// A link from a periodic object to a memo, a user variable, a system variable
// or a cloud notification.
class QLinkPeriodOutput : public MyTimedOutputLinkOf<QLinkPeriodOutput, QPeriodicObj>
{
    Q_DECLARE_TR_FUNCTIONS(QLinkPeriodOutput)

public:
    using MyTimedOutputLinkOf::MyTimedOutputLinkOf;
    // A link to a DMX group also gets the group's channels.
    QLinkPeriodOutput(MyObxManager* project, QPeriodicObj* input, QMemoObj* output);

    int zv2_getInputType() const override { return Zv2EndPeriodic; }
    QPeriodicObj* getInputPeriodic() const override { return m_input; }

    // The command a new periodic link to the memo starts with.
    static QBaseLinkDefs::EnumCommand defaultMemoCommand(const QMemoObj& memo);

    static constexpr const char* ClassName = "QLinkPeriodOutput";
    static constexpr qint32 InputKind = LinkObjPeriodic;
};
