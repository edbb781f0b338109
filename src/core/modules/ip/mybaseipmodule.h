#pragma once

#include "core/modules/qbasemodule.h"
#include "core/params/myethcfg.h"
#include "core/params/myethserviceitem.h"
#include "core/status/mycloudstatus.h"
#include "core/status/myosupdatestatus.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QNetworkAddressEntry>
#include <QObject>
#include <QPair>
#include <QString>

class MyByteReader;
class MyVirtualCloudIo;

// Base of the modules that sit on the local network: masters, touch screens
// and the network module. It keeps what the program learns from the module
// while talking to it (addresses, DHCP and connection state, services, last
// system update, cloud state); none of it is saved. The cloud state lives in
// a cloud-status I/O that this base creates and owns.
class MyBaseIpModule : public QObject, public QBaseModule
{
    Q_OBJECT

public:
    // Files an update of a network module may need.
    enum FileCategory : qint32 {
        FileProject = 0,
        FileProjectMd5 = 1,
        FileOsArchive = 2,
        FileOsArchiveMd5 = 3,
        FileWallpaper = 4,
    };

    // Per category: where the file goes or comes from, and the file.
    using FileLists = QHash<FileCategory, QPair<QString, QString>>;

    ~MyBaseIpModule() override;

    QNetworkAddressEntry getCurrentIp() const { return m_currentIp; }
    void setCurrentIp(const QNetworkAddressEntry& entry) { m_currentIp = entry; }
    QHostAddress getGateway() const { return m_gateway; }
    void setGateway(const QHostAddress& gateway) { m_gateway = gateway; }
    QHostAddress getDns() const { return m_dns; }
    void setDns(const QHostAddress& dns) { m_dns = dns; }
    QHostAddress getIpv4ll() const { return m_ipv4ll; }
    void setIpv4ll(const QHostAddress& address) { m_ipv4ll = address; }
    QHostAddress getIpv6() const { return m_ipv6; }
    void setIpv6(const QHostAddress& address) { m_ipv6 = address; }
    QHostAddress getIpv6ll() const { return m_ipv6ll; }
    void setIpv6ll(const QHostAddress& address) { m_ipv6ll = address; }
    bool getDhcpState() const { return m_dhcpState; }
    void setDhcpState(const bool& dhcp) { m_dhcpState = dhcp; }
    bool isConnected() const { return m_connected; }
    void setConnected(const bool& connected) { m_connected = connected; }
    bool isCloudCapable() const { return m_cloudCapable; }

    // Stores the module's report with the current time and announces its
    // text: the bytes up to the first NUL, as UTF-8. The text comes from the
    // network and is plain text: whoever shows it must not read it as markup.
    void setUpdateStatus(const QByteArray& status);
    void setUpdateStatusTime(const QDateTime& time);
    QByteArray getUpdateStatus() const { return m_updateStatus.getDescription(); }
    QDateTime getUpdateStatusTime() const;

    // True when the cloud-status I/O took the record as a change.
    bool setCloudStatus(const MyCloudStatus& status);
    MyCloudStatus getCloudStatus() const;

    // The first service of that kind; a default entry when there is none.
    MyEthServiceItem getIpService(const MyEthServiceItem::EnumService& service) const;
    // Drops every entry equal to the given one, then appends it.
    void setIpService(const MyEthServiceItem& service);
    const QList<MyEthServiceItem>& getIpServices() const { return m_services; }

    static MyZvEnum::MacBoardId getMacTypeFromModType(const QBaseModuleDefs::ModuleType& type);
    static QBaseModuleDefs::ModuleType getModTypeFromMacType(const MyZvEnum::MacBoardId& board);

    // What an update of the module needs, for each requested category that
    // applies to the model. useIp asks for the module's IP address rather
    // than its local network name in the locations.
    virtual FileLists getNeededFileLists(bool useIp, const QList<FileCategory>& categories) const = 0;
    bool isBaseIpModule() const override;
    // The Ethernet settings the module's parameters hold.
    virtual MyEthCfg getModuleEthCfg() const = 0;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    // Compares the services, the current address entry, the DHCP and
    // connection states, the update report and the cloud status only.
    bool operator==(const MyBaseIpModule& other) const;
    bool operator!=(const MyBaseIpModule& other) const { return !(*this == other); }
    // Copies the current address entry, gateway, DHCP and connection states,
    // services and update report; identity, I/Os and cloud state stay.
    MyBaseIpModule& operator=(const MyBaseIpModule& other);

    static constexpr qint32 ParamVersion = 1;

signals:
    void newUpdateStatus(QString status);

protected:
    MyBaseIpModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec);
    MyBaseIpModule(const QBaseModuleDefs::ModuleType& type, quint32 absoluteAdr, const QVersionNumber& version);

    // The base creates the cloud-status I/O; model classes create their own
    // I/Os in their override, after their own settings.
    virtual void createIos();

    // The I/Os this base owns; the cloud-status I/O comes first.
    const QList<QBaseIo*>& getBaseIos() const { return m_baseIos; }
    MyVirtualCloudIo* getCloudIo() const;

    // The host of the update locations: the current IP address when useIp is
    // set and one is known, else "<reference name>-<serial>.local".
    QString getFileHost(bool useIp) const;
    // The same with another name for the module on the local network.
    QString getFileHost(bool useIp, const QString& localHost) const;
    // The update files of the masters and the network master: the project
    // file by the WebSocket file transfer (no MD5 file) or by anonymous FTP
    // with its MD5 file, the system archive and its MD5 file by FTP.
    FileLists getUpdateFileLists(bool useIp, const QList<FileCategory>& categories, bool projectByWebSocket) const;

    bool m_cloudCapable = false;

    // This class's block straight from its bytes, for the model classes that
    // read theirs so: the same reading, statuses and log lines as the stream's.
    void deSerializeIpParam(MyByteReader& in);

private:
    template <typename Stream>
    void readIpParam(Stream& stream);
    void readIpBaseBlock(QDataStream& stream);
    void readIpBaseBlock(MyByteReader& in);

    QList<QBaseIo*> m_baseIos;
    QNetworkAddressEntry m_currentIp;
    QHostAddress m_gateway;
    QHostAddress m_dns;
    QHostAddress m_ipv4ll;
    QHostAddress m_ipv6;
    QHostAddress m_ipv6ll;
    bool m_dhcpState = false;
    bool m_connected = false;
    QList<MyEthServiceItem> m_services;
    MyOsUpdateStatus m_updateStatus;
};
