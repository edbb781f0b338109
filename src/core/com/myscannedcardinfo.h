#pragma once

#include <QMetaType>
#include <QVersionNumber>

// A module found on the bus by a scan: its addresses, its firmware version and
// how it answered.
class MyScannedCardInfo
{
public:
    // The bus the module was found on.
    enum BusType : quint8 {
        BusTypeZvBus = 0,    // wired bus behind a master
        BusTypeEthernet = 1, // network
    };

    // Registers the meta-types on first use, so the record can travel in queued calls.
    MyScannedCardInfo();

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
    BusType getBusType() const { return m_busType; }
    void setBusType(BusType busType) { m_busType = busType; }

    bool operator==(const MyScannedCardInfo& other) const;
    bool operator!=(const MyScannedCardInfo& other) const { return !(*this == other); }

    // "MyScannedCardInfo" and its list, once per run.
    static void registerMetaType();

private:
    unsigned int m_absAddr = 0;
    unsigned short m_locAddr = 0;
    QVersionNumber m_version;
    bool m_loaderMode = false;
    bool m_away = false;
    BusType m_busType = BusTypeZvBus;
};

Q_DECLARE_METATYPE(MyScannedCardInfo)
