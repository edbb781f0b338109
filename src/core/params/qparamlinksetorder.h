#pragma once

#include "core/params/qbaseparam.h"

#include <QFlags>

// Output side of a link to a temperature zone: the heating and cooling set
// points it sends and which of the two apply.
class QParamLinkSetOrder : public QBaseParam
{
public:
    enum ModeRegulMask : qint32 {
        MaskSetPointNone = 0x0,
        MaskSetPointHeating = 0x1,
        MaskSetPointCooling = 0x2,
    };

    QParamLinkSetOrder();
    QParamLinkSetOrder(const QParamLinkSetOrder& other) = default;
    QParamLinkSetOrder& operator=(const QParamLinkSetOrder& other) = default;
    ~QParamLinkSetOrder() override;

    // Degrees; stored as given.
    double getSetPointHeating() const { return m_setPointHeating; }
    void setSetPointHeating(const double& value) { m_setPointHeating = value; }
    double getSetPointCooling() const { return m_setPointCooling; }
    void setSetPointCooling(const double& value) { m_setPointCooling = value; }
    QFlags<ModeRegulMask> getModeRegulMask() const { return m_modeRegulMask; }
    void setModeRegulMask(const QFlags<ModeRegulMask>& mask) { m_modeRegulMask = mask; }

    // Every bit pattern is kept as read.
    static QFlags<ModeRegulMask> validateModeRegulMask(const int& raw);

private:
    double m_setPointHeating = 21.0;
    double m_setPointCooling = 25.0;
    QFlags<ModeRegulMask> m_modeRegulMask = QFlags<ModeRegulMask>(MaskSetPointHeating | MaskSetPointCooling);
};
