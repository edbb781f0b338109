#pragma once

#include <QDataStream>
#include <QMetaType>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

class MyByteReader;

// One reachable master port: its LAN and WAN addresses, which of them is used,
// and what identifies the master behind it (model type, serial, alias).
// The model type, alias and serial also travel as query items of the URL
// ("type", "alias", "serial"), which is how ports are written to the settings.
class MyZvComDevice
{
    Q_GADGET

public:
    // Model of the master behind the port; the values are the module types of
    // the catalogue, and the lower-case name without "MOD" is the "type" query item.
    enum ftModType : quint8 {
        MODXJERV01 = 0,
        MODXJERV02 = 82,
        MODXJERV03 = 83,
        MODXJERV04 = 84,
        MODXJERV05 = 103,
        MODUNKNOWN = 255, // a custom port whose master is not known
    };
    Q_ENUM(ftModType)

    enum TargetUrl : qint32 {
        TargetLan = 0,
        TargetWan = 1,
    };
    Q_ENUM(TargetUrl)

    static constexpr qint32 streamVersion = 2;

    MyZvComDevice() = default;

    bool operator==(const MyZvComDevice& other) const;
    bool operator!=(const MyZvComDevice& other) const { return !(*this == other); }

    // URL of the current target; with withQuery the type, alias and serial are added.
    QUrl getUrl(bool withQuery) const;
    QUrl getUrl(const TargetUrl& target, bool withQuery) const;

    // Stores the URL for the target. Unless keepIdentity is set, the "type",
    // "alias" and "serial" query items present in the URL set the model type,
    // alias and serial. Those items are never kept in the stored URL.
    // An invalid URL changes nothing.
    void setUrl(const QUrl& url, const TargetUrl& target, bool keepIdentity);

    TargetUrl getCurrentTargetUrl() const { return m_currentTarget; }
    void setCurrentTargetUrl(const TargetUrl& target);

    const quint32& getSerial() const { return m_serial; }
    void setSerial(const quint32& serial) { m_serial = serial; }

    ftModType getModType() const { return m_modType; }
    void setModType(const ftModType& modType) { m_modType = modType; }

    QString getAlias() const { return m_alias; }
    void setAlias(const QString& alias) { m_alias = alias; }

    bool getBookmarked() const { return m_bookmarked; }
    void setBookmarked(bool bookmarked) { m_bookmarked = bookmarked; }

    QVersionNumber getVersion() const { return m_version; }
    void setVersion(const QVersionNumber& version) { m_version = version; }

    bool getCacheCredentials() const { return m_cacheCredentials; }
    void setCacheCredentials(bool cache) { m_cacheCredentials = cache; }

    bool getSaveCredentials() const { return m_saveCredentials; }
    void setSaveCredentials(bool save) { m_saveCredentials = save; }

    bool getAutoReconnect() const { return m_autoReconnect; }
    void setAutoReconnect(bool autoReconnect) { m_autoReconnect = autoReconnect; }

    // The master's model name ("XJERV04"), "Unknown" when not known.
    QString getModName() const;
    // The port as a reader names it: the alias, if any, then the current URL
    // without user information.
    QString getPortDescription() const;

    // The "type" query item of a model type, and back (MODUNKNOWN for a name
    // that is no known model; the comparison ignores case).
    static QString modTypeQueryName(ftModType modType);
    static ftModType modTypeFromQueryName(const QString& name);

    friend QDataStream& operator<<(QDataStream& out, const MyZvComDevice& device);
    friend QDataStream& operator>>(QDataStream& in, MyZvComDevice& device);
    // The same record straight from bytes, with the same values and statuses.
    friend MyByteReader& operator>>(MyByteReader& in, MyZvComDevice& device);

private:
    template <typename Stream>
    static void readRecord(Stream& in, MyZvComDevice& device);

    quint8 m_valid = 0;
    QUrl m_lanUrl;
    QUrl m_wanUrl;
    TargetUrl m_currentTarget = TargetLan;
    quint32 m_serial = 0;
    ftModType m_modType = MODUNKNOWN;
    QString m_alias;
    bool m_bookmarked = false;
    QVersionNumber m_version;
    bool m_cacheCredentials = false;
    bool m_saveCredentials = false;
    bool m_autoReconnect = false;
};

Q_DECLARE_METATYPE(MyZvComDevice)
