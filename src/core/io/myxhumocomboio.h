#pragma once

#include "core/io/qbaseio.h"
#include "core/status/myxhumocomboiostatus.h"

// The combined status output of a fan-coil module: fan speed and whether the
// unit heats or cools.
class MyXhumoComboIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(MyXhumoComboIo)

public:
    MyXhumoComboIo(QBaseModule* module, int number);
    ~MyXhumoComboIo() override;

    bool getIconStatus() const override;
    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void resetStatus() override;

    // True when the record is to be reported: it changed, or it is the first
    // since creation or the last reset.
    bool setStatus(const MyXhumoComboIoStatus& status);
    const MyXhumoComboIoStatus& getFanStatus() const { return m_status; }
    MyXhumoComboIoStatus::SpeedStatus getSpeedStatus() const { return m_status.getSpeed(); }
    MyXhumoComboIoStatus::RegulationStatus getRegulationStatus() const { return m_status.getRegulation(); }

    MyXhumoComboIoStatus::SpeedStatus getNextSpeed(bool wrap) const;
    MyXhumoComboIoStatus::SpeedStatus getPrevSpeed(bool wrap) const;

    static QString getSpeedText(MyXhumoComboIoStatus::SpeedStatus speed);
    static QString getRegulationText(MyXhumoComboIoStatus::RegulationStatus regulation);

    static constexpr qint32 ParamVersion = 1;

private:
    MyXhumoComboIoStatus m_status;
};
