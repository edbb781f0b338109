#pragma once

#include "core/objects/qvarobj.h"

// A variable the master defines itself: presence simulation (kind 0) or
// day/night (kind 9). Its kind is also its slot in the master's table.
class QVarSysObj : public QVarObj
{
    Q_DECLARE_TR_FUNCTIONS(QVarSysObj)

public:
    enum EnumVarSys : qint32 {
        VarSysSimulation = 0,
        VarSysDayNight = 9,
        VarSysUnknown = 255,
    };

    static constexpr qint32 ParamVersion = 1;

    explicit QVarSysObj(const EnumVarSys& kind);
    ~QVarSysObj() override;

    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void deSerializeParam(QDataStream& in) override;

    EnumVarSys getVarSysType() const { return m_varSysType; }
    void setVarSysType(const EnumVarSys& kind);

    // The offset is the kind and cannot be moved.
    int zv2_getOffset() const { return int(m_varSysType); }
    void zv2_setOffset(const int& offset);

    // Marks the status received only when the value changes; any value
    // other than 0 is stored as 1.
    void setState(const quint8& state);

private:
    EnumVarSys m_varSysType = VarSysUnknown;
};
