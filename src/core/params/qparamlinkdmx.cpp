#include "core/params/qparamlinkdmx.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>

namespace {
bool isDmxLinkChannel(int pos)
{
    if (pos >= 0 && pos < QParamLinkDmx::m_MAXCHAN)
        return true;
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qparamlinkdmx offset out of range (max 8")
        << "offset out of range (max 8 channel)";
    return false;
}
} // namespace

QParamLinkDmx::QParamLinkDmx()
{
    setParamType(ParamKindLinkDmx);
}

QParamLinkDmx::~QParamLinkDmx() = default;

quint8 QParamLinkDmx::getChannelValue(int pos) const
{
    return isDmxLinkChannel(pos) ? m_channelValues[size_t(pos)] : 0;
}

void QParamLinkDmx::setChannelValue(int pos, quint8 value)
{
    if (isDmxLinkChannel(pos))
        m_channelValues[size_t(pos)] = value;
}

bool QParamLinkDmx::operator==(const QParamLinkDmx& other) const
{
    return getDmxMask() == other.getDmxMask() && m_channelValues == other.m_channelValues
        && QBaseParam::operator==(other);
}

bool QParamLinkDmx::operator==(const QParamLinkDmx* other) const
{
    return other && *this == *other;
}

QParamLinkDmx& QParamLinkDmx::operator=(const QParamLinkDmx& other)
{
    if (&other == this)
        return *this;
    m_dmxMask = other.m_dmxMask;
    m_channelValues = other.m_channelValues;
    QBaseParam::operator=(other);
    return *this;
}

QParamLinkDmx& QParamLinkDmx::operator=(const QParamLinkDmx* other)
{
    if (other)
        *this = *other;
    return *this;
}
