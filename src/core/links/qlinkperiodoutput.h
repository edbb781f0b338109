#pragma once

#include "core/links/mytimedoutputlink.h"

// A link from a periodic object to a memo, a user variable, a system variable
// or a cloud notification.
class QLinkPeriodOutput : public MyTimedOutputLink
{
    Q_DECLARE_TR_FUNCTIONS(QLinkPeriodOutput)

public:
    QLinkPeriodOutput(MyObxManager* project, QPeriodicObj* input, QMemoObj* output);
    QLinkPeriodOutput(MyObxManager* project, QPeriodicObj* input, QVarObj* output);
    QLinkPeriodOutput(MyObxManager* project, QPeriodicObj* input, QVarSysObj* output);
    QLinkPeriodOutput(MyObxManager* project, QPeriodicObj* input, MyCloudNotificationObj* output);
    // Copies for other ends; a null end keeps the source's.
    QLinkPeriodOutput(const QLinkPeriodOutput& other, QPeriodicObj* input, QMemoObj* output);
    QLinkPeriodOutput(const QLinkPeriodOutput& other, QPeriodicObj* input, QVarObj* output);
    QLinkPeriodOutput(const QLinkPeriodOutput& other, QPeriodicObj* input, QVarSysObj* output);

    QBaseLink* duplicateLink(QBaseIo* input) const override;
    QBaseLink* duplicateLink(QHorlObj* input) const override;
    // Null with "Unhandled output" for a link to a cloud notification.
    QBaseLink* duplicateLink(QPeriodicObj* input) const override;

    int zv2_getInputType() const override { return Zv2EndPeriodic; }
    QPeriodicObj* getInputPeriodic() const override { return m_input; }

    // The command a new periodic link to the memo starts with.
    static QBaseLinkDefs::EnumCommand defaultMemoCommand(const QMemoObj& memo);

private:
    QPeriodicObj* m_input = nullptr;
};
