#pragma once

#include <QDataStream>
#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

// The dynamic-DNS account with which one module of the installation keeps a
// host name pointing at the installation's public address. The master needs
// the password to log in at the provider, so the project file carries it; no
// debug text or log line shows it.
class MyDynDnsItem
{
public:
    enum Service : qint32 {
        ServiceCustom = 0, // reached through the update URL
        ServiceDynDns = 1,
        ServiceNoIp = 2,
    };

    MyDynDnsItem();

    // Disabled, custom service, texts and URL empty, no updating module.
    void clear();

    bool getEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    Service getService() const { return m_service; }
    void setService(const Service& service) { m_service = service; }
    QString getUserName() const { return m_userName; }
    void setUserName(const QString& userName) { m_userName = userName; }
    QString getPassword() const { return m_password; }
    void setPassword(const QString& password) { m_password = password; }
    QString getAlias() const { return m_alias; }
    void setAlias(const QString& alias) { m_alias = alias; }
    QUrl getUpdateUrl() const { return m_updateUrl; }
    void setUpdateUrl(const QUrl& url) { m_updateUrl = url; }
    // Absolute address of the module that performs the updates; 0 for none.
    quint32 getModuleAbsAdr() const { return m_moduleAbsAdr; }
    void setModuleAbsAdr(quint32 address) { m_moduleAbsAdr = address; }

    // User, password and alias set, and a provider or an update URL.
    bool isValid() const;

    // 1 and 2 as they are, anything else the custom service.
    static Service validateService(quint32 raw);
    static QString serviceName(Service service);
    // Display order of the provider choice: No-IP, DynDNS, custom.
    static QList<Service> serviceList();

    bool operator==(const MyDynDnsItem& other) const;
    bool operator!=(const MyDynDnsItem& other) const { return !(*this == other); }
    bool operator==(const MyDynDnsItem* other) const;
    bool operator!=(const MyDynDnsItem* other) const { return !(*this == other); }
    MyDynDnsItem& operator=(const MyDynDnsItem& other) = default;
    MyDynDnsItem& operator=(const MyDynDnsItem* other);
    MyDynDnsItem(const MyDynDnsItem& other) = default;

    static const char* metatypeName() { return "MyDynDnsItem"; }
    // Also registers the service under "MyDynDnsItem::Service" for the
    // provider choice list.
    static void registerMetaType();

private:
    bool m_enabled = false;
    Service m_service = ServiceCustom;
    QString m_userName;
    QString m_password;
    QString m_alias;
    QUrl m_updateUrl;
    quint32 m_moduleAbsAdr = 0;
};

QDataStream& operator<<(QDataStream& out, const MyDynDnsItem& item);
QDataStream& operator>>(QDataStream& in, MyDynDnsItem& item);
QDataStream& operator<<(QDataStream& out, const QList<MyDynDnsItem>& list);
QDataStream& operator>>(QDataStream& in, QList<MyDynDnsItem>& list);
// Tells only whether a password is set, never the password; the update URL
// is shown without its user information and query, where credentials go.
QDebug operator<<(QDebug debug, const MyDynDnsItem& item);

Q_DECLARE_METATYPE(MyDynDnsItem)
Q_DECLARE_METATYPE(MyDynDnsItem*)
Q_DECLARE_METATYPE(const MyDynDnsItem*)
Q_DECLARE_METATYPE(QSharedPointer<MyDynDnsItem>)
Q_DECLARE_METATYPE(MyDynDnsItem::Service)
