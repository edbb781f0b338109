#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseio.h"

// What both shutter outputs share: the motor's state as the modules push it,
// its label, and a parameter record that holds only its version.
class MyBaseNepoIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(MyBaseNepoIo)

public:
    ~MyBaseNepoIo() override;

    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void deSerializeParam(MyByteReader& in) override;
    void resetStatus() override;

    // The state to store for a pushed one: the modules report a bare stop, which
    // becomes "up" or "down" after a move in that direction.
    static MyZvEnum::NepoOutputStatus withLastDirection(MyZvEnum::NepoOutputStatus stored,
                                                        MyZvEnum::NepoOutputStatus pushed);

    static constexpr qint32 ParamVersion = 1;

protected:
    // className names the record in the reader's warnings.
    MyBaseNepoIo(QBaseModule* module, QBaseIoDefs::TypeIo type, int number, const char* className);

    MyZvEnum::NepoOutputStatus nepoStatus() const { return m_nepoStatus; }
    // True when the state is to be reported: it changed, or it is the first
    // since creation or the last reset. A stop keeps the last direction.
    bool setNepoStatus(MyZvEnum::NepoOutputStatus status);

private:
    const char* m_className;
    MyZvEnum::NepoOutputStatus m_nepoStatus = MyZvEnum::NepoStopped;
};
