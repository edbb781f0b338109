#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseio.h"

#include <QTime>

// A shutter motor driven up and down by a pair of relays, with the run times
// after which the module stops the motor. The run times travel in the master
// tables, not in the parameter record.
class QNepoIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QNepoIo)

public:
    QNepoIo(QBaseModule* module, int number);
    ~QNepoIo() override;

    void setUpTimeout(QTime timeout) { m_upTimeout = timeout; }
    void setDownTimeout(QTime timeout) { m_downTimeout = timeout; }
    const QTime& getUpTimeout() const { return m_upTimeout; }
    const QTime& getDownTimeout() const { return m_downTimeout; }

    MyZvEnum::NepoOutputStatus getNepoIoStatus() const { return m_nepoIoStatus; }
    // True when the state is to be reported: it changed, or it is the first
    // since creation or the last reset. A stop keeps the last direction.
    bool setNepoIoStatus(MyZvEnum::NepoOutputStatus status);

    bool getIconStatus() const override;
    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void deSerializeParam(MyByteReader& in) override;
    void resetStatus() override;

    // The state to store for a pushed one: the modules report a bare stop, which
    // becomes "up" or "down" after a move in that direction. Shared by both shutter kinds.
    static MyZvEnum::NepoOutputStatus withLastDirection(MyZvEnum::NepoOutputStatus stored,
                                                        MyZvEnum::NepoOutputStatus pushed);

    static constexpr qint32 ParamVersion = 1;

private:
    QTime m_upTimeout = QTime(0, 0, 0, 0);
    QTime m_downTimeout = QTime(0, 0, 0, 0);
    MyZvEnum::NepoOutputStatus m_nepoIoStatus = MyZvEnum::NepoStopped;
};
