#include "core/status/myxseluiostatus.h"

#include "core/foundation/mystreamtools.h"

namespace {
constexpr qint32 XseluIoStatusVersion = 2;
constexpr qint32 XseluIoStatusVersionNoCounters = 1;
} // namespace

MyXseluIoStatus::MyXseluIoStatus()
{
    // Pushes carry this record by name; it must be known before the first one is read.
    registerMetaType();
}

void MyXseluIoStatus::setValue(const quint8& value)
{
    m_statusOnOffChange = (value == 0) != (m_value == 0);
    m_value = value;
}

MyXseluIoStatus::DimState MyXseluIoStatus::validateDimState(quint32 raw)
{
    switch (raw) {
    case DimStateDimming:
    case DimStateUp:
        return DimState(raw);
    default:
        return DimState(0);
    }
}

MyXseluIoStatus::HwState MyXseluIoStatus::validateHwState(quint32 raw)
{
    switch (raw) {
    case HwGearFailure:
    case HwLampFailure:
    case HwLampOn:
    case HwLimitError:
    case HwFadeRunning:
    case HwResetState:
    case HwMissingShortAddress:
    case HwPowerFailure:
        return HwState(raw);
    default:
        return HwState(0);
    }
}

bool MyXseluIoStatus::operator==(const MyXseluIoStatus& other) const
{
    return m_value == other.m_value && m_dimState == other.m_dimState && m_hwState == other.m_hwState;
}

bool MyXseluIoStatus::operator==(const MyXseluIoStatus* other) const
{
    return other && *this == *other;
}

MyXseluIoStatus& MyXseluIoStatus::operator=(const MyXseluIoStatus& other)
{
    if (&other == this)
        return *this;
    setValue(other.m_value);
    m_dimState = other.m_dimState;
    m_hwState = other.m_hwState;
    return *this;
}

MyXseluIoStatus& MyXseluIoStatus::operator=(const MyXseluIoStatus* other)
{
    if (other)
        *this = *other;
    return *this;
}

void MyXseluIoStatus::registerMetaType()
{
    if (!MyStatusRecord::registerMetaType<MyXseluIoStatus>())
        return;
    MyStatusRecord::registerEnum<DimState>(metatypeName(), "DimState");
    MyStatusRecord::registerEnum<DimStates>(metatypeName(), "DimStates");
}

QDataStream& operator<<(QDataStream& out, const MyXseluIoStatus& status)
{
    out << XseluIoStatusVersion << status.getValue() << quint32(status.getDimStat()) << quint32(status.getHwStat())
        << status.getStatTxFrameCnt() << status.getStatRxNoReplyCnt() << status.getStatRxCollisionCnt();
    return out;
}

QDataStream& operator>>(QDataStream& in, MyXseluIoStatus& status)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {XseluIoStatusVersion,
                                                                              XseluIoStatusVersionNoCounters});
    if (versionRead == MyStreamTools::VersionUnknown)
        MyStatusRecord::logVersionNotHandled(MyXseluIoStatus::metatypeName(), version);
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    quint8 value = 0;
    quint32 dimState = 0;
    quint32 hwState = 0;
    in >> value >> dimState >> hwState;
    if (in.status() != QDataStream::Ok)
        return in;
    status.setDimStat(MyXseluIoStatus::DimStates(dimState));
    status.setValue(value);
    status.setHwStat(QFlags<MyXseluIoStatus::HwState>(MyXseluIoStatus::HwState(hwState)));
    if (version == XseluIoStatusVersionNoCounters)
        return in;

    quint32 txFrames = 0;
    quint32 noReply = 0;
    quint32 collisions = 0;
    in >> txFrames >> noReply >> collisions;
    if (in.status() != QDataStream::Ok)
        return in;
    status.setStatTxFrameCnt(txFrames);
    status.setStatRxNoReplyCnt(noReply);
    status.setStatRxCollisionCnt(collisions);
    return in;
}
