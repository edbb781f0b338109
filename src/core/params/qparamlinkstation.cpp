#include "core/params/qparamlinkstation.h"

QParamLinkStation::QParamLinkStation()
{
    setParamType(ParamKindLinkStation);
}

QParamLinkStation::~QParamLinkStation() = default;

bool QParamLinkStation::operator==(const QParamLinkStation& other) const
{
    return getStation() == other.getStation() && QBaseParam::operator==(other);
}

bool QParamLinkStation::operator==(const QParamLinkStation* other) const
{
    return other && *this == *other;
}

QParamLinkStation& QParamLinkStation::operator=(const QParamLinkStation& other)
{
    if (&other == this)
        return *this;
    m_station = other.m_station;
    QBaseParam::operator=(other);
    return *this;
}

QParamLinkStation& QParamLinkStation::operator=(const QParamLinkStation* other)
{
    if (other)
        *this = *other;
    return *this;
}
