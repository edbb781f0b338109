#pragma once

#include "core/io/qbaseio.h"
#include "core/params/qparamledcolor.h"

#include <memory>

// The RGB LED behind one key of a push-button: its lit and unlit colours and
// the on/off state the master pushes.
class QPoluIo : public QBaseIo
{
public:
    QPoluIo(QBaseModule* module, int number);
    ~QPoluIo() override;

    QParamLedColor* getLedParamRef() { return m_ledParam.get(); }
    const QParamLedColor* getLedParamConst() const { return m_ledParam.get(); }

    // True when the state is to be reported: it changed, or it is the first
    // since creation or the last reset.
    bool setTorIoStatus(bool on);

    bool getIconStatus() const override;
    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void resetStatus() override;

    static constexpr qint32 ParamVersion = 1;

private:
    // The colours live in the master tables, not in the parameter record.
    std::unique_ptr<QParamLedColor> m_ledParam;
    bool m_iconStatus = false;
};
