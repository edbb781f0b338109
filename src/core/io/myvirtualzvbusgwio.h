#pragma once

#include "core/io/qbaseio.h"
#include "core/status/myzvbusgwstatus.h"

// Bus gateway of a master module, as the module reports it. It holds the last
// record received and is never offered for screens, memos, conditions or scenes.
class MyVirtualZvBusGwIo : public QBaseIo
{
public:
    MyVirtualZvBusGwIo(QBaseModule* module, int number);
    ~MyVirtualZvBusGwIo() override;

    // Stores the record when it differs from the stored one or when it is the
    // first since creation or the last reset; true when it was stored.
    bool setStatus(const MyZvBusGwStatus& status);
    const MyZvBusGwStatus& getStatus() const { return m_status; }

    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void resetStatus() override;

private:
    MyZvBusGwStatus m_status;
};
