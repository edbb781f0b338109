#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>

// One user account of a master or network master, exchanged in the account
// frames and never stored in the project. The hash and salt are opaque bytes;
// no debug text or log line shows them.
class MyAceItem
{
    Q_GADGET

public:
    enum Permission : qint32 {
        PermissionNone = 0,
        PermissionAdmin = 1,
        PermissionOperator = 2,
        PermissionReadOnly = 3,
    };
    Q_ENUM(Permission)

    MyAceItem();
    MyAceItem(const MyAceItem& other) = default;

    QString getUserName() const { return m_userName; }
    void setUserName(const QString& userName) { m_userName = userName; }
    // A new hash also ends the need for a new password.
    void setHashedPassword(const QByteArray& hash, const QByteArray& salt);
    QByteArray getHashedPassword() const { return m_hashedPassword; }
    QByteArray getSalt() const { return m_salt; }
    quint32 getServices() const { return m_services; }
    void setService(const quint32& services) { m_services = services; }
    Permission getPermission() const { return m_permission; }
    void setPermission(const Permission& permission) { m_permission = permission; }

    // An account read from a version-1 record held its password in clear in
    // place of the hash. That text is dropped, never sent on as a hash: the
    // account has no hash until the user gives it a new password.
    bool isNewPasswordNeeded() const { return m_newPasswordNeeded; }

    // Raw 0 to 3 give that permission; anything else none, with ok false.
    static Permission validatePermission(const quint32& raw, bool* ok);

    bool operator==(const MyAceItem& other) const;
    bool operator!=(const MyAceItem& other) const { return !(*this == other); }
    bool operator==(const MyAceItem* other) const;
    bool operator!=(const MyAceItem* other) const { return !(*this == other); }
    MyAceItem& operator=(const MyAceItem& other) = default;
    MyAceItem& operator=(const MyAceItem* other);

    static const char* metatypeName() { return "MyAceItem"; }
    static void registerMetaType();

private:
    friend QDataStream& operator>>(QDataStream& in, MyAceItem& item);

    QString m_userName;
    Permission m_permission = PermissionNone;
    QByteArray m_salt;
    QByteArray m_hashedPassword;
    quint32 m_services = 0;
    bool m_newPasswordNeeded = false;
};

QDataStream& operator<<(QDataStream& out, const MyAceItem& item);
// Versions 1 to 3; an unknown version or permission marks the stream corrupt
// and changes nothing.
QDataStream& operator>>(QDataStream& in, MyAceItem& item);
QDataStream& operator<<(QDataStream& out, const QList<MyAceItem>& list);
QDataStream& operator>>(QDataStream& in, QList<MyAceItem>& list);
QDebug operator<<(QDebug debug, const MyAceItem& item);

Q_DECLARE_METATYPE(MyAceItem)
Q_DECLARE_METATYPE(MyAceItem*)
Q_DECLARE_METATYPE(const MyAceItem*)
Q_DECLARE_METATYPE(QSharedPointer<MyAceItem>)
