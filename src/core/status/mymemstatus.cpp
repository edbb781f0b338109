#include "core/status/mymemstatus.h"

#include "core/foundation/mystreamtools.h"

bool MyMemStatus::operator==(const MyMemStatus& other) const
{
    return m_totalRam == other.m_totalRam && m_freeRam == other.m_freeRam && m_uptime == other.m_uptime
        && m_osExeSize == other.m_osExeSize && m_osDataSize == other.m_osDataSize
        && m_osTotalSize == other.m_osTotalSize;
}

MyMemStatus& MyMemStatus::operator=(const MyMemStatus* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

QDataStream& operator<<(QDataStream& out, const MyMemStatus& status)
{
    return out << MyMemStatus::StreamVersion << status.getTotalRam() << status.getFreeRam() << status.getUptime()
               << status.getOsExeSize() << status.getOsDataSize() << status.getOsTotalSize();
}

QDataStream& operator>>(QDataStream& in, MyMemStatus& status)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead =
        MyStreamTools::readVersion(in, version, {MyMemStatus::StreamVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MyStatusRecord::logVersionNotHandled(MyMemStatus::metatypeName(), version);
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    // Each field is stored only when its own read succeeded.
    void (MyMemStatus::*const setters[])(quint64) = {&MyMemStatus::setTotalRam,  &MyMemStatus::setFreeRam,
                                                      &MyMemStatus::setUptime,    &MyMemStatus::setOsExeSize,
                                                      &MyMemStatus::setOsDataSize, &MyMemStatus::setOsTotalSize};
    for (const auto setter : setters) {
        quint64 value = 0;
        in >> value;
        if (in.status() != QDataStream::Ok)
            return in;
        (status.*setter)(value);
    }
    return in;
}
