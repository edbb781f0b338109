/*
 * Implements a reference-counted event record: copying, comparison, level texts, type registration
 * and its stream form. Constructing an item triggers the registration of the record and of its
 * shared pointer and list types. The reader collects the fields in locals, checking the stream
 * between groups, and calls the setters only after the last check. The event data is a
 * length-prefixed run of raw bytes, read in pieces so that a wrong length cannot force a large
 * allocation.
 */
#include "core/status/myeventlogitem.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/mystreamtools.h"

#include <QDebug>
#include <QIODevice>

namespace {
constexpr qint32 EventLogItemVersion = 1;
} // namespace

MyEventLogItem::MyEventLogItem()
{
    registerMetaType();
}

// The QSharedData copy constructor starts the new object's reference count at zero, so the copy is
// not yet owned by any shared pointer.
MyEventLogItem::MyEventLogItem(const MyEventLogItem& other)
    : QSharedData(other)
    , m_seen(other.m_seen)
    , m_levelStatus(other.m_levelStatus)
    , m_relatedIoIndex(other.m_relatedIoIndex)
    , m_data(other.m_data)
    , m_timestamp(other.m_timestamp)
    , m_timestampSeen(other.m_timestampSeen)
{
    registerMetaType();
}

// Compares the event's contents only; how many pointers share either item plays no part.
bool MyEventLogItem::operator==(const MyEventLogItem& other) const
{
    return m_seen == other.m_seen && m_levelStatus == other.m_levelStatus
        && m_relatedIoIndex == other.m_relatedIoIndex && m_data == other.m_data
        && m_timestamp == other.m_timestamp && m_timestampSeen == other.m_timestampSeen;
}

bool MyEventLogItem::operator==(const MyEventLogItem* other) const
{
    return other && *this == *other;
}

// Written out because QSharedData cannot be assigned, which rules out an implicit version. A new
// member has to be added here, in the copy constructor, in the comparison and in the stream
// operators.
MyEventLogItem& MyEventLogItem::operator=(const MyEventLogItem& other)
{
    // The reference count stays with the object, never copied.
    if (&other == this)
        return *this;
    m_seen = other.m_seen;
    m_levelStatus = other.m_levelStatus;
    m_relatedIoIndex = other.m_relatedIoIndex;
    m_data = other.m_data;
    m_timestamp = other.m_timestamp;
    m_timestampSeen = other.m_timestampSeen;
    return *this;
}

MyEventLogItem& MyEventLogItem::operator=(const MyEventLogItem* other)
{
    if (other)
        *this = *other;
    return *this;
}

MyEventLogItem::LevelStatus MyEventLogItem::validateLevelStatus(quint32 raw, bool* ok)
{
    // LvlUnknown is both a valid level and the fallback: 255 gives it with ok true, 3 gives it
    // with ok false.
    return MyStatusRecord::validateEnum(raw, {LvlNormal, LvlWarning, LvlCritical, LvlUnknown}, LvlUnknown, ok);
}

// The second argument of tr is part of the key a translation is looked up by, so rewording it
// detaches existing translations. A level outside the enum, which the stream reader can store,
// gives a null string.
QString MyEventLogItem::getLevelString(LevelStatus level)
{
    switch (level) {
    case LvlNormal:
        return tr("Normal", "This is a normal event. No action is required from user.");
    case LvlWarning:
        return tr("Warning", "This is a warning event. An action from user may be required.");
    case LvlCritical:
        return tr("Critical",
                  "This is a critical event. Device is damaged, stopped working. An action must be urgently taken.");
    case LvlUnknown:
        return tr("Unknown",
                  "The level of this event is unknown. This level is used when no event has been received yet.");
    }
    return QString();
}

// Runs from the constructors, so it is called again and again; when the record's registration
// returns false, the pointer and list types are skipped.
void MyEventLogItem::registerMetaType()
{
    if (!MyStatusRecord::registerMetaType<MyEventLogItem>())
        return;
    MyMetaType::registerAs<QExplicitlySharedDataPointer<MyEventLogItem>>("QExplicitlySharedDataPointer<MyEventLogItem>");
    MyMetaType::registerAs<QList<QExplicitlySharedDataPointer<MyEventLogItem>>>(
        "QList<QExplicitlySharedDataPointer<MyEventLogItem>>");
}

QDataStream& operator<<(QDataStream& out, const MyEventLogItem& item)
{
    // The related index goes out before the level, and the reader takes them in that order.
    out << EventLogItemVersion << quint8(item.getSeen() ? 1 : 0) << qint32(item.getRelatedIoIndex().first)
        << qint32(item.getRelatedIoIndex().second) << quint32(item.getLevelStatus())
        << qint32(item.getData().size());
    // Raw bytes after an explicit length, not QByteArray's own stream format, so a null array and
    // an empty one are both written as length 0.
    out.writeRawData(item.getData().constData(), item.getData().size());
    out << item.getTimestamp() << item.getTimestampSeen();
    return out;
}

QDataStream& operator>>(QDataStream& in, MyEventLogItem& item)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {EventLogItemVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MyStatusRecord::logVersionNotHandled(MyEventLogItem::metatypeName(), version);
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    // Read whole into locals: a short or damaged event changes nothing.
    quint8 seen = 0;
    qint32 first = 0;
    qint32 second = 0;
    quint32 level = 0;
    in >> seen >> first >> second >> level;
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myeventlogitem Unable to extract MyEventLogItem")
            << "Unable to extract MyEventLogItem in version" << version << "!!";
        return in;
    }
    // A level a newer master names is kept as it came.
    bool levelOk = false;
    const MyEventLogItem::LevelStatus known = MyEventLogItem::validateLevelStatus(level, &levelOk);
    // Undoes the validator's fallback for an unlisted level: 3 is stored as 3, not as LvlUnknown.
    const MyEventLogItem::LevelStatus validLevel = levelOk ? known : MyEventLogItem::LevelStatus(level);

    qint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myeventlogitem Unable to extract data length")
            << "Unable to extract data length for MyEventLogItem !!";
        return in;
    }
    // The length is untrusted: never allocate more than the device still holds.
    const QIODevice* device = in.device();
    // This is only an upper bound, since the remaining bytes also include the two timestamps. With
    // 100 bytes left, a length of 90 passes here, but the 10 bytes after it cannot hold 16 bytes
    // of timestamps, and the later check rejects the event.
    if (length < 0 || (device && !device->isSequential() && length > device->bytesAvailable())) {
        // Nothing has failed in the stream itself at this point, so the error is set by hand to
        // let the caller see it.
        in.setStatus(QDataStream::ReadPastEnd);
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myeventlogitem Unable to extract data for")
            << "Unable to extract data for MyEventLogItem !!";
        return in;
    }
    // A sequential device cannot tell what is left: grow the buffer only as
    // bytes actually arrive.
    constexpr int Chunk = 64 * 1024;
    QByteArray data;
    // A length of 150000 is read as 65536, 65536 and 18928 bytes; a length of 0 skips the loop and
    // leaves the data empty.
    while (data.size() < length) {
        const int wanted = qMin(Chunk, length - data.size());
        // Taken before the resize, as it marks where the new piece begins. The data pointer is
        // fetched after the resize, which may move the buffer.
        const int start = data.size();
        data.resize(start + wanted);
        // A short read ends the event even if some bytes came, and the partly filled buffer is
        // discarded.
        if (in.readRawData(data.data() + start, wanted) != wanted) {
            in.setStatus(QDataStream::ReadPastEnd);
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myeventlogitem Unable to extract data for")
                << "Unable to extract data for MyEventLogItem !!";
            return in;
        }
    }

    qint64 timestamp = 0;
    qint64 timestampSeen = 0;
    in >> timestamp >> timestampSeen;
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myeventlogitem Unable to extract timestamps for")
            << "Unable to extract timestamps for MyEventLogItem !!";
        return in;
    }
    // From here on nothing can fail, so the item takes all fields together. Any non-zero byte
    // counts as seen.
    item.setSeen(seen != 0);
    item.setRelatedIoIndex({first, second});
    item.setLevelStatus(validLevel);
    item.setData(data);
    item.setTimestamp(timestamp);
    item.setTimestampSeen(timestampSeen);
    return in;
}
