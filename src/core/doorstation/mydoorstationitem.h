#pragma once

#include <QDataStream>
#include <QDebug>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>

// Record of one door station known to the installation: kind, model, network
// identity, firmware, the accounts the program uses to reach it, its relays and
// push buttons. Its stream form is shared by the project file, the status
// pushes and the scanner's frames. Each device family implements the device
// operations over the station's own interface.
class MyDoorStationItem
{
public:
    enum DoorStationType : qint8 {
        DoorStationUnknown = 0,
        DoorStationDoorBird = 1,
    };

    MyDoorStationItem();
    virtual ~MyDoorStationItem();

    // Device operations; the int results are 0 on success, negative on failure.
    virtual bool isOnline() const = 0;
    virtual QString getVideoLink() const = 0;
    virtual QString getAudioInLink() const = 0;
    virtual QString getAudioOutLink() const = 0;
    virtual int getSession() = 0;
    virtual int getInfo() = 0;
    virtual int openDoor(quint16 relay) const = 0;
    virtual int infraRedLightOn() const = 0;
    virtual int restart() const = 0;

    DoorStationType getDeviceType() const { return m_deviceType; }
    void setDeviceType(const DoorStationType& type) { m_deviceType = type; }
    QString getModelType() const { return m_modelType; }
    void setModelType(const QString& model) { m_modelType = model; }
    QString getHostName() const { return m_hostName; }
    void setHostName(const QString& name) { m_hostName = name; }
    QHostAddress getIp() const { return m_ip; }
    void setIp(const QHostAddress& ip) { m_ip = ip; }
    quint16 getPort() const { return m_port; }
    void setPort(const quint16& port) { m_port = port; }
    QString getMAC() const { return m_mac; }
    void setMAC(const QString& mac);
    QString getFirmwareVersion() const { return m_firmwareVersion; }
    void setFirmwareVersion(const QString& version) { m_firmwareVersion = version; }

    QList<QString> getListOfRelay() const { return m_relays; }
    void setListOfRelay(const QList<QString>& relays) { m_relays = relays; }
    int getRelayCount() const { return m_relays.size(); }

    quint16 getButtonCountMax() const { return m_buttonCountMax; }
    void setButtonCountMax(quint16 count) { m_buttonCountMax = count; }
    QHash<QString, quint16> getListOfButton() const { return m_buttons; }
    void setListOfButton(const QHash<QString, quint16>& buttons) { m_buttons = buttons; }
    int getButtonCount() const { return m_buttons.size(); }

    QList<QPair<QString, QString>> getListOfUser() const { return m_users; }
    void setListOfUser(const QList<QPair<QString, QString>>& users) { m_users = users; }
    // Empty for an index outside the user list.
    QString getUsername(int index) const;
    QString getPassword(int index) const;
    void addUser(const QPair<QString, QString>& user);
    void removeUser(int index);

    void setNotifEncryptionKey(const QString& key) { m_notifEncryptionKeys.append(key); }
    // Empty for an index outside the key list.
    QString getNotifEncryptionKey(int index) const;

    static DoorStationType validateDoorStationTypes(quint8 value, bool* ok = nullptr);

    bool operator==(const MyDoorStationItem& other) const;
    bool operator!=(const MyDoorStationItem& other) const { return !(*this == other); }
    bool operator==(const MyDoorStationItem* other) const;
    // Identity: true when other is not this record.
    bool operator!=(const MyDoorStationItem* other) const { return other != this; }
    MyDoorStationItem& operator=(const MyDoorStationItem& other);
    MyDoorStationItem& operator=(const MyDoorStationItem* other);

protected:
    // For the families' copy constructors.
    MyDoorStationItem(const MyDoorStationItem& other);

private:
    void copyFrom(const MyDoorStationItem& other);

    DoorStationType m_deviceType = DoorStationUnknown;
    QString m_modelType;
    QString m_hostName;
    QHostAddress m_ip;
    quint16 m_port = 0;
    QString m_mac;
    QString m_firmwareVersion;
    QList<QString> m_relays;
    quint16 m_buttonCountMax = 0;
    QHash<QString, quint16> m_buttons;
    QList<QPair<QString, QString>> m_users;
    // Filled by a session request; never stored.
    QList<QString> m_notifEncryptionKeys;
};

QDataStream& operator<<(QDataStream& out, const MyDoorStationItem::DoorStationType& type);
QDataStream& operator>>(QDataStream& in, MyDoorStationItem::DoorStationType& type);
QDataStream& operator<<(QDataStream& out, const MyDoorStationItem& item);
QDataStream& operator>>(QDataStream& in, MyDoorStationItem& item);

// Shows the identity of the station only: user names, passwords and
// notification keys never reach a log.
QDebug operator<<(QDebug debug, const MyDoorStationItem& item);
