#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseio.h"

// The shutter output of a low-voltage shutter module, which detects the ends
// of travel itself and so needs no run times.
class QNepobtIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QNepobtIo)

public:
    QNepobtIo(QBaseModule* module, int number);
    ~QNepobtIo() override;

    MyZvEnum::NepoOutputStatus getNepobtIoStatus() const { return m_nepobtIoStatus; }
    // True when the state is to be reported: it changed, or it is the first
    // since creation or the last reset. A stop keeps the last direction.
    bool setNepobtIoStatus(MyZvEnum::NepoOutputStatus status);

    bool getIconStatus() const override;
    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void deSerializeParam(MyByteReader& in) override;
    void resetStatus() override;

    static constexpr qint32 ParamVersion = 1;

private:
    MyZvEnum::NepoOutputStatus m_nepobtIoStatus = MyZvEnum::NepoStopped;
};
