#pragma once

#include <QVersionNumber>

// A module found on the bus by a scan: its addresses, its firmware version and
// how it answered.
class MyScannedCardInfo
{
public:
    MyScannedCardInfo() = default;

    unsigned int getAbsAddr() const { return m_absAddr; }
    void setAbsAddr(const unsigned int& absAddr) { m_absAddr = absAddr; }
    unsigned short getLocAddr() const { return m_locAddr; }
    void setLocAddr(const unsigned short& locAddr) { m_locAddr = locAddr; }
    QVersionNumber getVersion() const { return m_version; }
    void setVersion(const QVersionNumber& version) { m_version = version; }
    // The module answered from its loader, not from its firmware.
    bool getLoaderMode() const { return m_loaderMode; }
    void setLoaderMode(bool loaderMode) { m_loaderMode = loaderMode; }
    bool getAway() const { return m_away; }
    void setAway(bool away) { m_away = away; }

private:
    unsigned int m_absAddr = 0;
    unsigned short m_locAddr = 0;
    QVersionNumber m_version;
    bool m_loaderMode = false;
    bool m_away = false;
};
