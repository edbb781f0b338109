#include "core/doorstation/mydoorstationitem.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include <QIODevice>

#include <algorithm>

namespace {

const qint32 ItemVersion = 2;
const qint32 ItemVersionNoButtons = 1;

// Smallest stream forms of one list entry: an empty text is its 32-bit length.
const qint64 MinTextSize = 4;
const qint64 MinButtonSize = MinTextSize + 2;
const qint64 MinUserSize = 2 * MinTextSize;

// The readers below leave the stream failed and return false on a short or
// damaged record.
bool readTextList(QDataStream& in, QList<QString>& list)
{
    quint32 count = 0;
    if (!MyStreamTools::readCount(in, count, MinTextSize))
        return false;
    QList<QString> read;
    read.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        QString text;
        if (!MyStreamTools::readQString(in, text))
            return false;
        read.append(text);
    }
    list = read;
    return true;
}

bool readButtons(QDataStream& in, QHash<QString, quint16>& buttons)
{
    quint32 count = 0;
    if (!MyStreamTools::readCount(in, count, MinButtonSize))
        return false;
    QHash<QString, quint16> read;
    for (quint32 i = 0; i < count; ++i) {
        QString name;
        quint16 number = 0;
        if (!MyStreamTools::readQString(in, name))
            return false;
        in >> number;
        if (in.status() != QDataStream::Ok)
            return false;
        read.insert(name, number);
    }
    buttons = read;
    return true;
}

// The hash's own form (count, then name and number pairs), in name order: a
// hash iterates in an order of its own history, and the same buttons must
// always give the same bytes.
void writeButtons(QDataStream& out, const QHash<QString, quint16>& buttons)
{
    QList<QString> names = buttons.keys();
    std::sort(names.begin(), names.end());
    out << quint32(names.size());
    for (const QString& name : qAsConst(names))
        out << name << buttons.value(name);
}

bool readUsers(QDataStream& in, QList<QPair<QString, QString>>& users)
{
    quint32 count = 0;
    if (!MyStreamTools::readCount(in, count, MinUserSize))
        return false;
    QList<QPair<QString, QString>> read;
    read.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        QPair<QString, QString> user;
        if (!MyStreamTools::readQString(in, user.first) || !MyStreamTools::readQString(in, user.second))
            return false;
        read.append(user);
    }
    users = read;
    return true;
}

// The framework's address form: protocol byte, then the IPv4 address, or the
// sixteen IPv6 bytes and the scope text.
bool readAddress(QDataStream& in, QHostAddress& address)
{
    qint8 protocol = 0;
    in >> protocol;
    if (in.status() != QDataStream::Ok)
        return false;
    switch (protocol) {
    case QAbstractSocket::UnknownNetworkLayerProtocol:
        address = QHostAddress();
        return true;
    case QAbstractSocket::AnyIPProtocol:
        address = QHostAddress(QHostAddress::Any);
        return true;
    case QAbstractSocket::IPv4Protocol: {
        quint32 ipv4 = 0;
        in >> ipv4;
        if (in.status() != QDataStream::Ok)
            return false;
        address = QHostAddress(ipv4);
        return true;
    }
    case QAbstractSocket::IPv6Protocol: {
        Q_IPV6ADDR ipv6;
        for (int i = 0; i < 16; ++i)
            in >> ipv6[i];
        QString scope;
        if (in.status() != QDataStream::Ok || !MyStreamTools::readQString(in, scope))
            return false;
        QHostAddress read(ipv6);
        read.setScopeId(scope);
        address = read;
        return true;
    }
    default:
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
}

} // namespace

MyDoorStationItem::MyDoorStationItem() = default;

MyDoorStationItem::MyDoorStationItem(const MyDoorStationItem& other)
{
    copyFrom(other);
}

MyDoorStationItem::~MyDoorStationItem() = default;

void MyDoorStationItem::setMAC(const QString& mac)
{
    QString normal = mac;
    normal.remove(QLatin1Char('-'));
    normal.remove(QLatin1Char(':'));
    m_mac = normal.toUpper();
}

QString MyDoorStationItem::getUsername(int index) const
{
    return index >= 0 && index < m_users.size() ? m_users.at(index).first : QString();
}

QString MyDoorStationItem::getPassword(int index) const
{
    return index >= 0 && index < m_users.size() ? m_users.at(index).second : QString();
}

void MyDoorStationItem::addUser(const QPair<QString, QString>& user)
{
    for (QPair<QString, QString>& known : m_users) {
        if (known.first == user.first) {
            known = user;
            return;
        }
    }
    m_users.append(user);
}

void MyDoorStationItem::removeUser(int index)
{
    if (index >= 0 && index < m_users.size())
        m_users.removeAt(index);
}

QString MyDoorStationItem::getNotifEncryptionKey(int index) const
{
    return m_notifEncryptionKeys.value(index);
}

MyDoorStationItem::DoorStationType MyDoorStationItem::validateDoorStationTypes(quint8 value, bool* ok)
{
    switch (value) {
    case DoorStationUnknown:
    case DoorStationDoorBird:
        if (ok)
            *ok = true;
        return DoorStationType(value);
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mydoorstationitem Bad DoorStationTypes") << "Bad DoorStationTypes" << value;
        if (ok)
            *ok = false;
        return DoorStationUnknown;
    }
}

bool MyDoorStationItem::operator==(const MyDoorStationItem& other) const
{
    // The notification keys are session data and take no part.
    return m_deviceType == other.m_deviceType && m_modelType == other.m_modelType
        && m_hostName == other.m_hostName && m_ip == other.m_ip && m_port == other.m_port
        && m_mac == other.m_mac && m_firmwareVersion == other.m_firmwareVersion && m_relays == other.m_relays
        && m_buttonCountMax == other.m_buttonCountMax && m_buttons == other.m_buttons
        && m_users == other.m_users;
}

bool MyDoorStationItem::operator==(const MyDoorStationItem* other) const
{
    return other && *this == *other;
}

MyDoorStationItem& MyDoorStationItem::operator=(const MyDoorStationItem& other)
{
    if (&other != this)
        copyFrom(other);
    return *this;
}

MyDoorStationItem& MyDoorStationItem::operator=(const MyDoorStationItem* other)
{
    if (other && other != this)
        copyFrom(*other);
    return *this;
}

void MyDoorStationItem::copyFrom(const MyDoorStationItem& other)
{
    // The maximum button count and the notification keys stay the target's own.
    m_deviceType = other.m_deviceType;
    m_modelType = other.m_modelType;
    m_hostName = other.m_hostName;
    m_ip = other.m_ip;
    m_port = other.m_port;
    setMAC(other.m_mac);
    m_firmwareVersion = other.m_firmwareVersion;
    m_relays = other.m_relays;
    m_buttons = other.m_buttons;
    m_users = other.m_users;
}

QDataStream& operator<<(QDataStream& out, const MyDoorStationItem::DoorStationType& type)
{
    out << qint8(type);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyDoorStationItem::DoorStationType& type)
{
    qint8 raw = 0;
    in >> raw;
    if (in.status() == QDataStream::Ok)
        type = MyDoorStationItem::validateDoorStationTypes(quint8(raw));
    return in;
}

QDataStream& operator<<(QDataStream& out, const MyDoorStationItem& item)
{
    // The notification keys are never written.
    out << ItemVersion << item.getDeviceType() << item.getModelType() << item.getHostName() << item.getIp()
        << item.getPort() << item.getMAC() << item.getFirmwareVersion() << item.getListOfRelay()
        << item.getButtonCountMax();
    writeButtons(out, item.getListOfButton());
    out << item.getListOfUser();
    return out;
}

QDataStream& operator>>(QDataStream& in, MyDoorStationItem& item)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead =
        MyStreamTools::readVersion(in, version, {ItemVersionNoButtons, ItemVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mydoorstationitem version of MyDoorStationItem not")
            << "!! version of MyDoorStationItem not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    // Everything is read into temporaries first: a short or damaged record
    // leaves the item as it was.
    MyDoorStationItem::DoorStationType type = MyDoorStationItem::DoorStationUnknown;
    QString model;
    QString host;
    QHostAddress ip;
    quint16 port = 0;
    QString mac;
    QString firmware;
    QList<QString> relays;

    if (version == ItemVersion) {
        quint16 buttonCountMax = 0;
        QHash<QString, quint16> buttons;
        QList<QPair<QString, QString>> users;
        in >> type;
        if (in.status() != QDataStream::Ok || !MyStreamTools::readQString(in, model) || !MyStreamTools::readQString(in, host) || !readAddress(in, ip))
            return in;
        in >> port;
        if (in.status() != QDataStream::Ok || !MyStreamTools::readQString(in, mac) || !MyStreamTools::readQString(in, firmware)
            || !readTextList(in, relays))
            return in;
        in >> buttonCountMax;
        if (in.status() != QDataStream::Ok || !readButtons(in, buttons) || !readUsers(in, users))
            return in;

        item.setDeviceType(type);
        item.setModelType(model);
        item.setHostName(host);
        item.setIp(ip);
        item.setPort(port);
        item.setMAC(mac);
        item.setFirmwareVersion(firmware);
        item.setListOfRelay(relays);
        item.setButtonCountMax(buttonCountMax);
        item.setListOfButton(buttons);
        item.setListOfUser(users);
        return in;
    }

    if (version == ItemVersionNoButtons) {
        // One account only; the buttons and the other accounts stay as they are.
        QPair<QString, QString> user;
        in >> type;
        if (in.status() != QDataStream::Ok || !MyStreamTools::readQString(in, model) || !MyStreamTools::readQString(in, host) || !readAddress(in, ip))
            return in;
        in >> port;
        if (in.status() != QDataStream::Ok || !MyStreamTools::readQString(in, mac) || !MyStreamTools::readQString(in, user.first)
            || !MyStreamTools::readQString(in, user.second) || !MyStreamTools::readQString(in, firmware) || !readTextList(in, relays))
            return in;

        item.setDeviceType(type);
        item.setModelType(model);
        item.setHostName(host);
        item.setIp(ip);
        item.setPort(port);
        item.setMAC(mac);
        item.addUser(user);
        item.setFirmwareVersion(firmware);
        item.setListOfRelay(relays);
        return in;
    }
    return in;
}

QDebug operator<<(QDebug debug, const MyDoorStationItem& item)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "MyDoorStationItem(type " << int(item.getDeviceType()) << ", model " << item.getModelType()
                    << ", host " << item.getHostName() << ", ip " << item.getIp().toString().toUtf8().constData()
                    << ':' << item.getPort() << ", MAC " << item.getMAC() << ", firmware " << item.getFirmwareVersion()
                    << ", relays " << item.getRelayCount() << ", buttons " << item.getButtonCount() << '/'
                    << item.getButtonCountMax() << ", users " << item.getListOfUser().size() << ')';
    return debug;
}
