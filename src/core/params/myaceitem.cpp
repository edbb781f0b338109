#include "core/params/myaceitem.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/params/myrecordlists.h"
#include "core/status/mystatusrecord.h"

#include <QMetaEnum>

namespace {

constexpr qint32 AceVersionPlainPassword = 1;
constexpr qint32 AceVersionHashed = 2;
constexpr qint32 AceVersion = 3;
// Version, empty name, two empty byte arrays, services, permission.
constexpr qint64 MinRecordSizeMyAceItem = 4 + 4 + 4 + 4 + 4 + 4;

} // namespace

MyAceItem::MyAceItem()
{
    registerMetaType();
}

void MyAceItem::setHashedPassword(const QByteArray& hash, const QByteArray& salt)
{
    m_hashedPassword = hash;
    m_salt = salt;
    m_newPasswordNeeded = false;
}

MyAceItem::Permission MyAceItem::validatePermission(const quint32& raw, bool* ok)
{
    return MyStatusRecord::validateEnum(raw, {PermissionNone, PermissionAdmin, PermissionOperator, PermissionReadOnly},
                                        PermissionNone, ok);
}

bool MyAceItem::operator==(const MyAceItem& other) const
{
    return m_userName == other.m_userName && m_hashedPassword == other.m_hashedPassword && m_salt == other.m_salt
        && m_services == other.m_services && m_permission == other.m_permission;
}

bool MyAceItem::operator==(const MyAceItem* other) const
{
    return other && *this == *other;
}

MyAceItem& MyAceItem::operator=(const MyAceItem* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

void MyAceItem::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyAceItem>();
}

QDataStream& operator<<(QDataStream& out, const MyAceItem& item)
{
    out << AceVersion << item.getUserName() << item.getHashedPassword() << item.getSalt()
        << qint32(item.getServices()) << qint32(item.getPermission());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyAceItem& item)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead =
        MyStreamTools::readVersion(in, version, {AceVersionPlainPassword, AceVersionHashed, AceVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myaceitem version of MyAceItem not handled")
            << "!! version of MyAceItem not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    QString userName;
    QByteArray hash;
    QByteArray salt;
    qint32 services = 0;
    if (!MyStreamTools::readQStringField(in, userName, "account name"))
        return in;
    if (version == AceVersionPlainPassword) {
        // The clear password is read past and dropped.
        QString plainPassword;
        if (!MyStreamTools::readQStringField(in, plainPassword, "account password"))
            return in;
    } else {
        in >> hash >> salt;
    }
    in >> services;
    MyAceItem::Permission permission = MyAceItem::PermissionAdmin;
    if (version == AceVersion) {
        quint32 raw = 0;
        in >> raw;
        if (in.status() != QDataStream::Ok)
            return in;
        // A permission a newer master names is carried as stored: the
        // account stays, and goes back to the master as it came.
        bool ok = false;
        MyAceItem::validatePermission(raw, &ok);
        if (!ok)
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myaceitem Permission of MyAceItem not")
                << "Permission of MyAceItem not handled" << raw;
        permission = MyAceItem::Permission(qint32(raw));
    }
    if (in.status() != QDataStream::Ok)
        return in;

    // Accounts of versions 1 and 2 knew no permission: administrators.
    item.setUserName(userName);
    item.setHashedPassword(hash, salt);
    item.setService(quint32(services));
    item.setPermission(permission);
    item.m_newPasswordNeeded = version == AceVersionPlainPassword;
    return in;
}

QDataStream& operator<<(QDataStream& out, const QList<MyAceItem>& list)
{
    MyRecordLists::write(out, list);
    return out;
}

QDataStream& operator>>(QDataStream& in, QList<MyAceItem>& list)
{
    MyRecordLists::read(in, list, MinRecordSizeMyAceItem);
    return in;
}

QDebug operator<<(QDebug debug, const MyAceItem& item)
{
    QDebugStateSaver saver(debug);
    const char* permission = QMetaEnum::fromType<MyAceItem::Permission>().valueToKey(item.getPermission());
    debug.nospace() << "(User:" << item.getUserName().toUtf8().constData()
                    << ", Password:" << (item.getHashedPassword().isEmpty() ? "<none>" : "<set>")
                    << ", Salt:" << (item.getSalt().isEmpty() ? "<none>" : "<set>")
                    << ", permission:" << (permission ? permission : "?")
                    << ", service:0x" << QByteArray::number(item.getServices(), 16).constData() << ')';
    return debug;
}
