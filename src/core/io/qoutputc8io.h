#pragma once

#include "core/io/qbaseio.h"

#include <QColor>

// Indicator LED of a push-button that lights in one of eight colours: an
// on/off state and the two colours shown in each state. The colours travel in
// the master tables, not in the parameter record.
class QOutputC8Io : public QBaseIo
{
public:
    QOutputC8Io(QBaseModule* module, int number);
    ~QOutputC8Io() override;

    bool getIconStatus() const override;
    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void resetStatus() override;

    void setOnColor(QColor color) { m_onColor = color; }
    void setOffColor(QColor color) { m_offColor = color; }
    const QColor& getOnColor() const { return m_onColor; }
    const QColor& getOffColor() const { return m_offColor; }

    // True when the state is to be reported: it changed, or it is the first
    // since creation or the last reset.
    bool setTorIoStatus(bool value);

    static constexpr qint32 ParamVersion = 1;

private:
    QColor m_onColor = QColor(255, 0, 0);
    QColor m_offColor = QColor(0, 0, 255);
    bool m_status = false;
};
