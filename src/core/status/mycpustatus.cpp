#include "core/status/mycpustatus.h"

#include "core/foundation/mystreamtools.h"

bool MyCpuStatus::operator==(const MyCpuStatus& other) const
{
    return m_nbrCpu == other.m_nbrCpu && m_load1min == other.m_load1min && m_load5min == other.m_load5min
        && m_load15min == other.m_load15min;
}

MyCpuStatus& MyCpuStatus::operator=(const MyCpuStatus* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

QDataStream& operator<<(QDataStream& out, const MyCpuStatus& status)
{
    return out << MyCpuStatus::StreamVersion << status.getNbrCpu() << status.get1minLoad() << status.get5minLoad()
               << status.get15minLoad();
}

QDataStream& operator>>(QDataStream& in, MyCpuStatus& status)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead =
        MyStreamTools::readVersion(in, version, {MyCpuStatus::StreamVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MyStatusRecord::logVersionNotHandled(MyCpuStatus::metatypeName(), version);
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    // Each field is stored only when its own read succeeded.
    void (MyCpuStatus::*const setters[])(quint8) = {&MyCpuStatus::setNbrCpu, &MyCpuStatus::set1minLoad,
                                                     &MyCpuStatus::set5minLoad, &MyCpuStatus::set15minLoad};
    for (const auto setter : setters) {
        quint8 value = 0;
        in >> value;
        if (in.status() != QDataStream::Ok)
            return in;
        (status.*setter)(value);
    }
    return in;
}
