#pragma once

#include "core/links/mytimedoutputlink.h"

// A link from a clock to a memo, a user variable, a system variable or a
// cloud notification.
class QLinkClockOutput : public MyTimedOutputLinkOf<QLinkClockOutput, QHorlObj>
{
    Q_DECLARE_TR_FUNCTIONS(QLinkClockOutput)

public:
    using MyTimedOutputLinkOf::MyTimedOutputLinkOf;

    int zv2_getInputType() const override { return Zv2EndClock; }
    QHorlObj* getInputHorloge() const override { return m_input; }

    // The command a new clock link to the memo starts with.
    static QBaseLinkDefs::EnumCommand defaultMemoCommand(const QMemoObj& memo);

    static constexpr const char* ClassName = "QLinkClockOutput";
    static constexpr qint32 InputKind = LinkObjClock;
};
