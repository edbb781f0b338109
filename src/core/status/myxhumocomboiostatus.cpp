#include "core/status/myxhumocomboiostatus.h"

#include "core/foundation/mystreamtools.h"

namespace {
constexpr qint32 XhumoComboIoStatusVersion = 1;
} // namespace

MyXhumoComboIoStatus::SpeedStatus MyXhumoComboIoStatus::validateSpeed(unsigned raw, bool* ok)
{
    return MyStatusRecord::validateEnum(raw, {SpeedOff, Speed1, Speed2, Speed3}, SpeedOff, ok);
}

MyXhumoComboIoStatus::RegulationStatus MyXhumoComboIoStatus::validateRegulation(unsigned raw, bool* ok)
{
    return MyStatusRecord::validateEnum(raw, {RegulationOff, RegulationHeating, RegulationCooling}, RegulationOff,
                                        ok);
}

bool MyXhumoComboIoStatus::operator==(const MyXhumoComboIoStatus& other) const
{
    return m_regulation == other.m_regulation && m_speed == other.m_speed;
}

bool MyXhumoComboIoStatus::operator==(const MyXhumoComboIoStatus* other) const
{
    return other && *this == *other;
}

MyXhumoComboIoStatus& MyXhumoComboIoStatus::operator=(const MyXhumoComboIoStatus& other)
{
    if (&other == this)
        return *this;
    m_speed = other.m_speed;
    m_regulation = other.m_regulation;
    return *this;
}

MyXhumoComboIoStatus& MyXhumoComboIoStatus::operator=(const MyXhumoComboIoStatus* other)
{
    if (other)
        *this = *other;
    return *this;
}

void MyXhumoComboIoStatus::registerMetaType()
{
    if (!MyStatusRecord::registerMetaType<MyXhumoComboIoStatus>())
        return;
    MyStatusRecord::registerEnum<SpeedStatus>(metatypeName(), "SpeedStatus");
    MyStatusRecord::registerEnum<RegulationStatus>(metatypeName(), "RegulationStatus");
}

QDataStream& operator<<(QDataStream& out, const MyXhumoComboIoStatus& status)
{
    out << XhumoComboIoStatusVersion << qint32(status.getSpeed()) << qint32(status.getRegulation());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyXhumoComboIoStatus& status)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {XhumoComboIoStatusVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MyStatusRecord::logVersionNotHandled(MyXhumoComboIoStatus::metatypeName(), version);
    if (versionRead != MyStreamTools::VersionKnown)
        return in;
    qint32 speed = 0;
    qint32 regulation = 0;
    in >> speed >> regulation;
    // A cut record would otherwise apply zeros for the missing fields.
    if (in.status() != QDataStream::Ok)
        return in;
    status.setSpeed(MyXhumoComboIoStatus::SpeedStatus(speed));
    status.setRegulation(MyXhumoComboIoStatus::RegulationStatus(regulation));
    return in;
}
