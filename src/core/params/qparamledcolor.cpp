#include "core/params/qparamledcolor.h"

QParamLedColor::QParamLedColor()
{
    setParamType(ParamKindLedColor);
}
