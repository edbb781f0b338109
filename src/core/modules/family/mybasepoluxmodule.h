#pragma once

#include "core/modules/family/mybasepushbuttonmodule.h"
#include "core/params/qparambx.h"

class QPoluIo;

// Base of the push-buttons whose key LEDs take any colour (and of the touch
// push-button): one input per key and its RGB LED, paired by list position,
// the backlight and beep settings and the status exchange. Module-wide
// positions count the inputs first, then the LEDs. getNumberOfIo gives -1,
// not 0, for a type the family does not hold.
class MyBasePoluxModule : public MyBasePushButtonModule<QPoluIo>
{
public:
    // Backlight and beep; kept in the master tables by the key models, in
    // the parameter block by the touch push-button.
    QParamBx& getParamRef() { return m_paramBx; }
    const QParamBacklight& getParamConst() const { return m_paramBx; }

    static const MyPushButtonFamily Family;

protected:
    MyBasePoluxModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec);
    MyBasePoluxModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                      const QVersionNumber& version);

    const MyPushButtonFamily& pushButtonFamily() const override { return Family; }

    QParamBx m_paramBx;
};
