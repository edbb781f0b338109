#include "core/params/qparamlinksetorder.h"

QParamLinkSetOrder::QParamLinkSetOrder()
{
    setParamType(ParamKindLinkSetOrder);
}

QParamLinkSetOrder::~QParamLinkSetOrder() = default;

QFlags<QParamLinkSetOrder::ModeRegulMask> QParamLinkSetOrder::validateModeRegulMask(const int& raw)
{
    return QFlags<ModeRegulMask>(raw);
}
