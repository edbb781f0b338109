#pragma once

#include "core/params/qbaseparam.h"

#include <array>

// Output side of a link to a DMX or RGBW output: which of the 8 channels the
// action sets (bit n for channel n) and the value of each channel.
class QParamLinkDmx : public QBaseParam
{
public:
    static constexpr int m_MAXCHAN = 8;

    QParamLinkDmx();
    QParamLinkDmx(const QParamLinkDmx& other) = default;
    ~QParamLinkDmx() override;

    quint8 getDmxMask() const { return m_dmxMask; }
    void setDmxMask(quint8 mask) { m_dmxMask = mask; }

    // Positions outside 0 to 7 are refused with a debug line (the getter gives 0).
    quint8 getChannelValue(int pos) const;
    void setChannelValue(int pos, quint8 value);
    int getMaxChannels() const { return m_MAXCHAN; }

    // All eight values count, also those of channels the mask leaves out.
    bool operator==(const QParamLinkDmx& other) const;
    bool operator!=(const QParamLinkDmx& other) const { return !(*this == other); }
    bool operator==(const QParamLinkDmx* other) const;
    QParamLinkDmx& operator=(const QParamLinkDmx& other);
    QParamLinkDmx& operator=(const QParamLinkDmx* other);

private:
    quint8 m_dmxMask = 0;
    std::array<quint8, m_MAXCHAN> m_channelValues{};
};
