#include "core/params/qparamlinkxpolu.h"

QParamLinkXpolu::QParamLinkXpolu()
{
    setParamType(ParamKindLinkXpolu);
}

QParamLinkXpolu::~QParamLinkXpolu() = default;

bool QParamLinkXpolu::operator==(const QParamLinkXpolu& other) const
{
    return getSelectedColor() == other.getSelectedColor() && QBaseParam::operator==(other);
}

bool QParamLinkXpolu::operator==(const QParamLinkXpolu* other) const
{
    return other && *this == *other;
}

QParamLinkXpolu& QParamLinkXpolu::operator=(const QParamLinkXpolu& other)
{
    if (&other == this)
        return *this;
    m_selectedColor = other.m_selectedColor;
    QBaseParam::operator=(other);
    return *this;
}

QParamLinkXpolu& QParamLinkXpolu::operator=(const QParamLinkXpolu* other)
{
    if (other)
        *this = *other;
    return *this;
}
