#pragma once

#include "core/io/qbaseio.h"
#include "core/params/qparamanaloginput.h"

#include <memory>

// Analogue input of the 0-10 V input module. The master pushes the value as a
// percentage of the measuring range; the analogue record turns it into a
// physical value.
class QIn10VIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(QIn10VIo)

public:
    QIn10VIo(QBaseModule* module, int number);
    ~QIn10VIo() override;

    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void resetStatus() override;

    QParamAnalogInput* getAnalogParamRef() { return m_analogParam.get(); }
    const QParamAnalogInput* getAnalogParamConst() const { return m_analogParam.get(); }

    // True when the value changed or is the first since creation or reset.
    bool setStatus(quint8 value);
    quint8 getValue() const { return m_value; }

    QString getPhysicalValueString(const int& percent) const;
    QString getPhysicalValueString() const;
    QString getInputValueinString(int percent) const;

    static constexpr qint32 ParamVersion = 1;

private:
    std::unique_ptr<QParamAnalogInput> m_analogParam;
    quint8 m_value = 0;
};
