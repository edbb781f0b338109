#include "core/tempprofiles/mytempprofileitem.h"

#include "core/foundation/mydatetime.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include <QDebug>
#include <QIODevice>

namespace {

constexpr qint32 ProfileVersion = 1;

// Begin times compare as milliseconds since midnight, a null time before all
// others (QTime::msecsSinceStartOfDay() would put it at midnight).
int timeKey(const QTime& time)
{
    return time.isValid() ? time.msecsSinceStartOfDay() : -1;
}

bool failMyTempProfileItem(QDataStream& in, QDataStream::Status status)
{
    in.setStatus(status);
    return false;
}

// The framework's list form (unsigned count, then the records), with the count
// checked against what is left before any room is made for it. A slot record
// of an unknown version has an unknown size, so the rest cannot be read.
bool readPlages(QDataStream& in, QList<MyTempPlageItem>& plages)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return false;
    if (qint64(count) > MyStreamTools::bytesLeft(in) / MyTempPlageItem::minimumStreamSize(in))
        return failMyTempProfileItem(in, QDataStream::ReadPastEnd);

    QList<MyTempPlageItem> read;
    read.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        MyTempPlageItem plage;
        if (!plage.readFrom(in)) {
            if (in.status() == QDataStream::Ok)
                in.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
        read.append(plage);
    }
    plages = read;
    return true;
}

} // namespace

MyTempProfileItem::MyTempProfileItem()
    : m_lastProfileUpdateTime(MyDateTime::currentDateTime())
{
    registerMetaType();
}

MyTempProfileItem::MyTempProfileItem(const MyTempProfileItem& other)
    : QSharedData(other)
    , m_id(other.m_id)
    , m_zv2Offset(other.m_zv2Offset)
    , m_plages(other.m_plages)
    , m_name(other.m_name)
    , m_lastProfileUpdateTime(other.m_lastProfileUpdateTime)
    , m_lastUpdateInUnknownZone(other.m_lastUpdateInUnknownZone)
{
}

MyTempProfileItem& MyTempProfileItem::operator=(const MyTempProfileItem& other)
{
    // The reference count belongs to this object's holders and stays.
    m_id = other.m_id;
    m_zv2Offset = other.m_zv2Offset;
    m_plages = other.m_plages;
    m_name = other.m_name;
    m_lastProfileUpdateTime = other.m_lastProfileUpdateTime;
    m_lastUpdateInUnknownZone = other.m_lastUpdateInUnknownZone;
    return *this;
}

MyTempPlageItem MyTempProfileItem::getPlage(int index, bool& ok) const
{
    ok = index >= 0 && index < m_plages.size();
    return ok ? m_plages.at(index) : MyTempPlageItem();
}

void MyTempProfileItem::setPlages(const QList<MyTempPlageItem>& plages)
{
    m_plages = plages;
    setLastProfileUpdateTime(MyDateTime::currentDateTime());
}

void MyTempProfileItem::addPlage(const MyTempPlageItem& plage)
{
    const int key = timeKey(plage.getTimeBegin());
    for (int i = 0; i < m_plages.size(); ++i) {
        const int current = timeKey(m_plages.at(i).getTimeBegin());
        if (current > key) {
            m_plages.insert(i, plage);
            return;
        }
        if (current == key) {
            m_plages[i].setTemperature(plage.getTemperature());
            return;
        }
    }
    m_plages.append(plage);
    setLastProfileUpdateTime(MyDateTime::currentDateTime());
}

void MyTempProfileItem::clear()
{
    m_plages.clear();
    setLastProfileUpdateTime(MyDateTime::currentDateTime());
}

int MyTempProfileItem::plageIndexAt(const QTime& time) const
{
    // The first slot also covers the hours before its own begin time.
    const int key = timeKey(time);
    for (int i = 1; i < m_plages.size(); ++i) {
        if (key < timeKey(m_plages.at(i).getTimeBegin()))
            return i - 1;
    }
    return m_plages.size() - 1;
}

double MyTempProfileItem::getSetPointAt(const QTime& time) const
{
    if (m_plages.isEmpty())
        return 0.0;
    return m_plages.at(plageIndexAt(time)).getTemperature();
}

bool MyTempProfileItem::getSetPointAndTimeValidTo(QTime time, MyTempPlageItem& result, bool keepSetPoint) const
{
    if (m_plages.isEmpty()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytempprofileitem ERROR: No Plage for this profil")
            << "ERROR: No Plage for this profil" << m_name;
        return false;
    }

    const int index = plageIndexAt(time);
    if (!keepSetPoint)
        result.setTemperature(m_plages.at(index).getTemperature());

    if (m_plages.size() == 1)
        result.setTimeBegin(QTime()); // a single slot holds all day, every day
    else if (index + 1 < m_plages.size())
        result.setTimeBegin(m_plages.at(index + 1).getTimeBegin());
    else
        result.setTimeBegin(QTime(23, 59, 59));
    return true;
}

bool MyTempProfileItem::operator==(const MyTempProfileItem& other) const
{
    return m_id == other.m_id && m_name == other.m_name && m_plages == other.m_plages
        && m_lastProfileUpdateTime == other.m_lastProfileUpdateTime
        && m_lastUpdateInUnknownZone == other.m_lastUpdateInUnknownZone && m_zv2Offset == other.m_zv2Offset;
}

void MyTempProfileItem::setLastUpdateInUnknownZone(const MyStreamTools::UnknownZoneDateTime& stamp)
{
    if (stamp.isNull())
        return;
    m_lastProfileUpdateTime = QDateTime();
    m_lastUpdateInUnknownZone = stamp;
}

void MyTempProfileItem::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyTempProfileItem>();
}

QDataStream& operator<<(QDataStream& out, const MyTempProfileItem& profile)
{
    out << ProfileVersion << qint32(profile.getId()) << profile.getName() << qint32(profile.getPlageCount());
    for (const MyTempPlageItem& plage : profile.getPlages())
        out << plage;
    if (profile.getLastUpdateInUnknownZone().isNull())
        out << profile.getLastProfileUpdateTime();
    else
        MyStreamTools::writeDateTime(out, profile.getLastUpdateInUnknownZone());
    out << qint32(profile.zv2_getOffset());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyTempProfileItem& profile)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {ProfileVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MyStatusRecord::logVersionNotHandled(MyTempProfileItem::metatypeName(), version);
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    // Everything is read before anything is set, so a short or damaged record
    // leaves the profile as it was.
    qint32 id = 0;
    in >> id;
    if (in.status() != QDataStream::Ok)
        return in;
    QString name;
    if (!MyStreamTools::readQString(in, name))
        return in;
    QList<MyTempPlageItem> plages;
    if (!readPlages(in, plages))
        return in;
    QDateTime lastUpdate;
    // A stamp in a zone this computer does not know is kept as stored.
    MyStreamTools::UnknownZoneDateTime lastUpdateInUnknownZone;
    qint32 offset = 0;
    if (!MyStreamTools::readDateTime(in, lastUpdate, lastUpdateInUnknownZone))
        return in;
    in >> offset;
    if (in.status() != QDataStream::Ok)
        return in;

    profile.setId(id);
    profile.setName(name);
    profile.setPlages(plages);
    profile.zv2_setOffset(offset);
    // Last, so the stamp is the one read rather than the one setPlages made.
    profile.setLastProfileUpdateTime(lastUpdate);
    profile.setLastUpdateInUnknownZone(lastUpdateInUnknownZone);
    return in;
}
