/*
 * Tags the record with its kind and copies backlight settings in two stages, the base part first.
 */
#include "core/params/qparamvoken.h"

QParamVoken::QParamVoken()
{
    setParamType(ParamKindVoken);
}

void QParamVoken::setParamBl(const QParamBacklightVoken& param)
{
    // Assigning through the base reference copies just the QParamBacklight part, so each field
    // QParamBacklightVoken adds needs its own setter call below.
    QParamBacklight& backlight = m_paramBl;
    backlight = static_cast<const QParamBacklight&>(param);
    m_paramBl.setIdlePercent(param.getIdlePercent());
    m_paramBl.setIdleTimeoutSec(param.getIdleTimeoutSec());
    m_paramBl.setVarSpeed300us(param.getVarSpeed300us());
    m_paramBl.setScreensaverPercent(param.getScreensaverPercent());
    m_paramBl.setScreensaverTimeoutSec(param.getScreensaverTimeoutSec());
    m_paramBl.setScreensaverUserImage(param.getScreensaverUserImage());
    m_paramBl.setScreenSaverType(param.getScreenSaverType());
    m_paramBl.setScreensaverParam(param.getScreensaverParam());
}
