#pragma once

#include "core/io/qbaseio.h"
#include "core/status/mycloudstatus.h"

// Cloud connection of a master or network module, as the module reports it.
// It holds the last record received and is never offered for screens, memos,
// conditions or scenes.
class MyVirtualCloudIo : public QBaseIo
{
public:
    MyVirtualCloudIo(QBaseModule* module, int number);
    ~MyVirtualCloudIo() override;

    // Stores the record when it differs from the stored one or when it is the
    // first since creation or the last reset; true when it was stored.
    bool setStatus(const MyCloudStatus& status);
    const MyCloudStatus& getStatus() const { return m_status; }

    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void resetStatus() override;

private:
    MyCloudStatus m_status;
};
