#pragma once

#include "core/params/qbaseparam.h"

#include <QColor>

// Output side of a link to an RGB push-button LED: the colour the action sets.
class QParamLinkXpolu : public QBaseParam
{
public:
    QParamLinkXpolu();
    QParamLinkXpolu(const QParamLinkXpolu& other) = default;
    ~QParamLinkXpolu() override;

    // Invalid (a default colour) until one is chosen.
    QColor getSelectedColor() const { return m_selectedColor; }
    void setSelectedColor(const QColor& color) { m_selectedColor = color; }

    bool operator==(const QParamLinkXpolu& other) const;
    bool operator!=(const QParamLinkXpolu& other) const { return !(*this == other); }
    bool operator==(const QParamLinkXpolu* other) const;
    QParamLinkXpolu& operator=(const QParamLinkXpolu& other);
    QParamLinkXpolu& operator=(const QParamLinkXpolu* other);

private:
    QColor m_selectedColor;
};
