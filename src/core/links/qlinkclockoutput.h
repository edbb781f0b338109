#pragma once

#include "core/links/mytimedoutputlink.h"

// A link from a clock to a memo, a user variable, a system variable or a
// cloud notification.
class QLinkClockOutput : public MyTimedOutputLink
{
    Q_DECLARE_TR_FUNCTIONS(QLinkClockOutput)

public:
    QLinkClockOutput(MyObxManager* project, QHorlObj* input, QMemoObj* output);
    QLinkClockOutput(MyObxManager* project, QHorlObj* input, QVarObj* output);
    QLinkClockOutput(MyObxManager* project, QHorlObj* input, QVarSysObj* output);
    QLinkClockOutput(MyObxManager* project, QHorlObj* input, MyCloudNotificationObj* output);
    // Copies for other ends; a null end keeps the source's.
    QLinkClockOutput(const QLinkClockOutput& other, QHorlObj* input, QMemoObj* output);
    QLinkClockOutput(const QLinkClockOutput& other, QHorlObj* input, QVarObj* output);
    QLinkClockOutput(const QLinkClockOutput& other, QHorlObj* input, QVarSysObj* output);

    // Null: only a clock takes a clock link over.
    QBaseLink* duplicateLink(QBaseIo* input) const override;
    // Null with "Unhandled output" for a link to a cloud notification.
    QBaseLink* duplicateLink(QHorlObj* input) const override;
    QBaseLink* duplicateLink(QPeriodicObj* input) const override;

    int zv2_getInputType() const override { return Zv2EndClock; }
    QHorlObj* getInputHorloge() const override { return m_input; }

    // The command a new clock link to the memo starts with.
    static QBaseLinkDefs::EnumCommand defaultMemoCommand(const QMemoObj& memo);

private:
    QHorlObj* m_input = nullptr;
};
