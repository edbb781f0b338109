/*
 * Copies, compares and streams one notification and lists of them. A record holds the version, the
 * texts, the flags and then the identity kept by the base class; reading fills local variables in
 * that order and assigns them at the end, so a failed read leaves the object unchanged. The list
 * operators put a count in front and build on the single-record ones.
 */
#include "core/objects/mycloudnotificationobj.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/mystreamtools.h"

#include <QDebug>

namespace {
constexpr qint32 RecordVersion = 2;
// Version 1 carried the identity as a bare 16-bit number.
constexpr qint32 RecordVersionBareNumber = 1;
constexpr quint64 AllOnesParent = Q_UINT64_C(0xFFFFFFFFFFFFFFFF);
constexpr quint32 AllOnesNumber = 0xFFFFFFFF;
constexpr quint32 BareNumberMask = 0xFFFF;
// Version, three empty texts and the three flags.
constexpr qint64 MinRecordSizeMyCloudNotificationObj = 4 + 3 * 4 + 3;
const char* const NotifIcon = ":/Icons/NotifIco";
} // namespace

MyCloudNotificationObj::MyCloudNotificationObj(const quint64& parent, const quint32& number)
    : MyZvIoObject(parent, QBaseIoDefs::TypeCloudNotificationObj, number)
    , m_nodeIcon(QLatin1String(NotifIcon))
{
}

MyCloudNotificationObj::MyCloudNotificationObj()
    : MyCloudNotificationObj(AllOnesParent, AllOnesNumber)
{
}

MyCloudNotificationObj::~MyCloudNotificationObj() = default;

MyCloudNotificationObj& MyCloudNotificationObj::operator=(const MyCloudNotificationObj& other)
{
    if (&other != this)
        copyFrom(other);
    return *this;
}

MyCloudNotificationObj& MyCloudNotificationObj::operator=(const MyCloudNotificationObj* other)
{
    if (other && other != this)
        copyFrom(*other);
    return *this;
}

void MyCloudNotificationObj::copyFrom(const MyCloudNotificationObj& other)
{
    // The icon is not copied, as both objects were built with the same path. A new field has to be
    // added here, in operator==, and in both stream methods if it is to be saved.
    m_notification = other.m_notification;
    m_title = other.m_title;
    m_name = other.m_name;
    m_sendPush = other.m_sendPush;
    m_sendMail = other.m_sendMail;
    m_sendSms = other.m_sendSms;
    // A hand-written assignment does not assign the base class by itself; without this call the
    // target would keep its old identity.
    MyZvIoObject::operator=(other);
}

bool MyCloudNotificationObj::operator==(const MyCloudNotificationObj& other) const
{
    return m_name == other.m_name && m_notification == other.m_notification && m_title == other.m_title
        && m_sendMail == other.m_sendMail && m_sendSms == other.m_sendSms && m_sendPush == other.m_sendPush
        && MyZvIoObject::operator==(other);
}

bool MyCloudNotificationObj::operator==(const MyCloudNotificationObj* other) const
{
    // Null equals nothing; otherwise contents are compared, not addresses.
    return other && *this == *other;
}

void MyCloudNotificationObj::serialize(QDataStream& out) const
{
    // The order written here is the format deSerialize() reads back; changing it calls for a new
    // version number there and here.
    out << RecordVersion << m_name << m_title << m_notification;
    out << quint8(m_sendPush ? 1 : 0) << quint8(m_sendMail ? 1 : 0) << quint8(m_sendSms ? 1 : 0);
    MyZvIoObject::serialize(out);
}

void MyCloudNotificationObj::deSerialize(QDataStream& in)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {RecordVersion,
                                                                              RecordVersionBareNumber});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycloudnotificationobj version of")
            << "!! version of MyCloudNotificationObj not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return;

    // Nothing is applied until the whole block has been read.
    QString name;
    QString title;
    QString text;
    quint8 push = 0;
    quint8 mail = 0;
    quint8 sms = 0;
    // The || stops at the first text that cannot be read, and the object is still untouched at
    // that point.
    if (!MyStreamTools::readQString(in, name) || !MyStreamTools::readQString(in, title)
        || !MyStreamTools::readQString(in, text))
        return;
    in >> push >> mail >> sms;
    // Version 1 fills 32 bits in the stream, but only the low 16 are the number: 0x0001002A gives
    // 0x002A, which is 42.
    quint32 bareNumber = 0;
    if (version == RecordVersionBareNumber)
        in >> bareNumber;
    // QDataStream keeps its first error, so one test covers the flags and the number.
    if (in.status() != QDataStream::Ok)
        return;

    // The identity goes through a copy as well: a record cut or damaged inside
    // it must not leave new texts on an old, or half-read, identity.
    MyZvIoObject identity(*this);
    if (version == RecordVersionBareNumber)
        identity.setAbsAddr(bareNumber & BareNumberMask);
    else
        identity.deSerialize(in);
    if (in.status() != QDataStream::Ok)
        return;

    m_name = name;
    m_title = title;
    m_notification = text;
    // Any byte but 0 counts as set, though serialize() writes only 0 or 1.
    m_sendPush = push != 0;
    m_sendMail = mail != 0;
    m_sendSms = sms != 0;
    MyZvIoObject::operator=(identity);
}

QString MyCloudNotificationObj::metatypeName()
{
    return QStringLiteral("MyCloudNotificationObj");
}

void MyCloudNotificationObj::registerMetaType()
{
    MyMetaType::registerType<MyCloudNotificationObj, MyMetaType::RecordForms>("MyCloudNotificationObj");
}

QDataStream& operator<<(QDataStream& out, const MyCloudNotificationObj& notification)
{
    notification.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyCloudNotificationObj& notification)
{
    notification.deSerialize(in);
    return in;
}

QDataStream& operator<<(QDataStream& out, const QList<MyCloudNotificationObj>& notifications)
{
    out << quint32(notifications.size());
    for (const MyCloudNotificationObj& notification : notifications)
        out << notification;
    return out;
}

QDataStream& operator>>(QDataStream& in, QList<MyCloudNotificationObj>& notifications)
{
    quint32 count = 0;
    // A record takes at least 4 + 12 + 3 = 19 bytes, so a count of 100 with fewer than 1900 bytes
    // left is refused before the loop.
    if (!MyStreamTools::readCount(in, count, MinRecordSizeMyCloudNotificationObj))
        return in;
    QList<MyCloudNotificationObj> read;
    for (quint32 i = 0; i < count; ++i) {
        MyCloudNotificationObj notification;
        in >> notification;
        // Leaving here drops the records read so far; the caller's list is replaced only after the
        // last one.
        if (in.status() != QDataStream::Ok)
            return in;
        read.append(notification);
    }
    notifications = read;
    return in;
}
