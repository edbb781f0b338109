#pragma once

#include "core/io/qbaseio.h"
#include "core/status/mymemstatus.h"

// Memory of a master module, as the module reports it. It holds the last
// record received and is never offered for screens, memos, conditions or scenes.
class MyVirtualMemoryIo : public QBaseIo
{
public:
    MyVirtualMemoryIo(QBaseModule* module, int number);
    ~MyVirtualMemoryIo() override;

    // Stores the record when it differs from the stored one or when it is the
    // first since creation or the last reset; true when it was stored.
    bool setStatus(const MyMemStatus& status);
    const MyMemStatus& getStatus() const { return m_status; }

    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void resetStatus() override;

private:
    MyMemStatus m_status;
};
