#pragma once

#include "core/io/qbaseio.h"
#include "core/params/myparamdalislave.h"
#include "core/status/myxseluiostatus.h"

// One DALI slave (ballast or LED driver) on the bus of a DALI interface.
class QDaliIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QDaliIo)

public:
    QDaliIo(QBaseModule* module, int number);
    ~QDaliIo() override;

    bool isAway() const override;
    bool getIconStatus() const override;
    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void resetStatus() override;

    const MyParamDaliSlave& getDaliParamConst() const { return m_daliParam; }
    MyParamDaliSlave& getDaliParamRef() { return m_daliParam; }

    // Set when the slave is configured but was not found on the bus.
    void setIoIsAway(bool away) { m_away = away; }

    // True when the record is to be reported: level, dim or hardware state
    // changed, or it is the first since creation or the last reset.
    bool setStatus(const MyXseluIoStatus& status);
    const MyXseluIoStatus& getStatus() const { return m_status; }
    bool getStatusOnOffChange() const { return m_status.getStatusOnOffChange(); }
    // Updates the level alone; leaves the first-status flag as it is.
    void setDimIoStatus(quint8 level);

    // Seconds of a DALI fade time code, "?" for an unknown code.
    static QString getRiseTimeValue(int code);

    static constexpr qint32 ParamVersion = 1;

private:
    MyParamDaliSlave m_daliParam;
    bool m_away = false;
    MyXseluIoStatus m_status;
};
