#include "core/params/qparambacklightvoken.h"

QParamBacklightVoken::QParamBacklightVoken() = default;
