#pragma once

#include "core/params/qbaseparam.h"

#include <QColor>

// The two colours of an RGB LED indicator: lit and unlit.
class QParamLedColor : public QBaseParam
{
public:
    QParamLedColor();

    const QColor& getOnColor() const { return m_onColor; }
    void setOnColor(const QColor& color) { m_onColor = color; }
    const QColor& getOffColor() const { return m_offColor; }
    void setOffColor(const QColor& color) { m_offColor = color; }

private:
    QColor m_onColor = QColor(255, 0, 0);
    QColor m_offColor = QColor(0, 0, 255);
};
