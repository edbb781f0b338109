#include "core/params/qparamlinkir.h"

QParamLinkIr::QParamLinkIr()
{
    setParamType(ParamKindLinkIr);
}

QParamLinkIr::~QParamLinkIr() = default;

bool QParamLinkIr::operator==(const QParamLinkIr& other) const
{
    return getLinkIdCode() == other.getLinkIdCode() && QBaseParam::operator==(other);
}

bool QParamLinkIr::operator==(const QParamLinkIr* other) const
{
    return other && *this == *other;
}

QParamLinkIr& QParamLinkIr::operator=(const QParamLinkIr& other)
{
    if (&other == this)
        return *this;
    m_linkIdCode = other.m_linkIdCode;
    QBaseParam::operator=(other);
    return *this;
}

QParamLinkIr& QParamLinkIr::operator=(const QParamLinkIr* other)
{
    if (other)
        *this = *other;
    return *this;
}
