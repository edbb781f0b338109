#pragma once

#include "core/params/qbaseparam.h"

#include <QHostAddress>

#include <utility>

// Settings of the older touch screens with IP: how they get their address,
// the code that unlocks the screen and the speaker volume. The access code
// unlocks the screen, so the record offers no debug output that could print it.
class QParamXolm : public QBaseParam
{
public:
    // The screen takes four decimal digits.
    static constexpr quint16 AccessCodeMax = 9999;

    QParamXolm() = default;

    bool getUseDhcp() const { return m_useDhcp; }
    void setUseDhcp(bool useDhcp) { m_useDhcp = useDhcp; }

    quint16 getAccessCode() const { return m_accessCode; }
    void setAccesCode(quint16 code);

    QHostAddress getHostAdress() const { return m_hostAddress; }
    void setHostAdress(QHostAddress address) { m_hostAddress = std::move(address); }
    // 0 for a null or non-IPv4 address, as the master tables expect.
    quint32 getIpAdr() const;

    quint8 getSpeakerVolume() const { return m_speakerVolume; }
    void setSpeakerVolume(quint8 volume) { m_speakerVolume = volume; }

private:
    bool m_useDhcp = true;
    quint16 m_accessCode = 0;
    QHostAddress m_hostAddress;
    quint8 m_speakerVolume = 80;
};
