#pragma once

#include "core/io/qbaseio.h"
#include "core/status/mycpustatus.h"

// Processor of a master module, as the module reports it. It holds the last
// record received and is never offered for screens, memos, conditions or scenes.
class MyVirtualCpuIo : public QBaseIo
{
public:
    MyVirtualCpuIo(QBaseModule* module, int number);
    ~MyVirtualCpuIo() override;

    // Stores the record when it differs from the stored one or when it is the
    // first since creation or the last reset; true when it was stored.
    bool setStatus(const MyCpuStatus& status);
    const MyCpuStatus& getStatus() const { return m_status; }

    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void resetStatus() override;

private:
    MyCpuStatus m_status;
};
