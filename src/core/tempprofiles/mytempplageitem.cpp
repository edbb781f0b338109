/*
 * Gives a profile slot its equality, its meta-type registration and its versioned stream form.
 * Writing emits version, set point and three time bytes; readFrom takes them back in the same
 * order, and the stream operator only forwards to it, so its callers learn of a failure from the
 * stream status alone.
 */
#include "core/tempprofiles/mytempplageitem.h"

#include "core/foundation/mystreamtools.h"

namespace {
// Written first in each record and the one version readFrom accepts; a changed layout needs a new
// number there too.
constexpr qint32 PlageVersion = 1;
} // namespace

MyTempPlageItem::MyTempPlageItem()
{
    registerMetaType();
}

bool MyTempPlageItem::operator==(const MyTempPlageItem& other) const
{
    return m_temperature == other.m_temperature && m_timeBegin == other.m_timeBegin;
}

void MyTempPlageItem::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyTempPlageItem>();
}

int MyTempPlageItem::minimumStreamSize(const QDataStream& stream)
{
    // version, set point (a float on single-precision streams), hour, minute, second
    const int setPointSize = stream.floatingPointPrecision() == QDataStream::SinglePrecision ? 4 : 8;
    // Double precision gives 4 + 8 + 3 = 15 bytes, single precision 4 + 4 + 3 = 11.
    return 4 + setPointSize + 3;
}

bool MyTempPlageItem::readFrom(QDataStream& in)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {PlageVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MyStatusRecord::logVersionNotHandled(metatypeName(), version);
    if (versionRead != MyStreamTools::VersionKnown)
        return false;

    // Locals take the values first, so a stream that ends halfway leaves the members untouched.
    double temperature = 0.0;
    quint8 hour = 0;
    quint8 minute = 0;
    quint8 second = 0;
    in >> temperature >> hour >> minute >> second;
    if (in.status() != QDataStream::Ok)
        return false;

    m_temperature = temperature;
    // A null begin time was written as -1 (255) three times and comes back null.
    m_timeBegin = QTime::isValid(hour, minute, second) ? QTime(hour, minute, second) : QTime();
    return true;
}

QDataStream& operator<<(QDataStream& out, const MyTempPlageItem& plage)
{
    const QTime begin = plage.getTimeBegin();
    const bool valid = begin.isValid();
    // Milliseconds are not part of the record.
    out << PlageVersion << plage.getTemperature() << qint8(valid ? begin.hour() : -1)
        << qint8(valid ? begin.minute() : -1) << qint8(valid ? begin.second() : -1);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyTempPlageItem& plage)
{
    plage.readFrom(in);
    return in;
}
