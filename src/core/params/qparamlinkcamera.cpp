#include "core/params/qparamlinkcamera.h"

QParamLinkCamera::QParamLinkCamera()
{
    setParamType(ParamKindLinkCamera);
}

QParamLinkCamera::~QParamLinkCamera() = default;

bool QParamLinkCamera::operator==(const QParamLinkCamera& other) const
{
    return getCamera() == other.getCamera() && QBaseParam::operator==(other);
}

bool QParamLinkCamera::operator==(const QParamLinkCamera* other) const
{
    return other && *this == *other;
}

QParamLinkCamera& QParamLinkCamera::operator=(const QParamLinkCamera& other)
{
    if (&other == this)
        return *this;
    m_camera = other.m_camera;
    QBaseParam::operator=(other);
    return *this;
}

QParamLinkCamera& QParamLinkCamera::operator=(const QParamLinkCamera* other)
{
    if (other)
        *this = *other;
    return *this;
}
