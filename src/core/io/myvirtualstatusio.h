#pragma once

#include "core/io/qbaseio.h"

// One part of a master module (processor, memory, storage, cloud link, bus
// gateway) as the module reports it. It holds the last record received and is
// never offered for screens, memos, conditions or scenes.
class MyVirtualStatusIoBase : public QBaseIo
{
public:
    ~MyVirtualStatusIoBase() override;

    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    // The base block alone, straight from its bytes.
    using QBaseIo::deSerializeParam;
    void deSerializeParam(MyByteReader& in) override;

protected:
    MyVirtualStatusIoBase(QBaseModule* module, const QBaseIoDefs::TypeIo& type, int number);
};

template <typename Status>
class MyVirtualStatusIo : public MyVirtualStatusIoBase
{
public:
    // Stores the record when it differs from the stored one or when it is the
    // first since creation or the last reset; true when it was stored.
    bool setStatus(const Status& status)
    {
        if (isInitialStatusReceived() && status == m_status)
            return false;
        m_status = status;
        setInitialStatus(true);
        return true;
    }

    const Status& getStatus() const { return m_status; }

    void resetStatus() override
    {
        // The flag goes too, so the first record after a reset is reported
        // even when it equals the cleared one.
        m_status.clear();
        setInitialStatus(false);
    }

protected:
    using MyVirtualStatusIoBase::MyVirtualStatusIoBase;

private:
    Status m_status;
};
