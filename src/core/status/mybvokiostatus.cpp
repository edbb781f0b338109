#include "core/status/mybvokiostatus.h"

#include "core/foundation/mystreamtools.h"

namespace {
constexpr qint32 BvokIoStatusVersion = 1;
} // namespace

MyBvokIoStatus::MyBvokIoStatus()
{
    // Pushes carry this record by name; it must be known before the first one is read.
    registerMetaType();
}

bool MyBvokIoStatus::operator==(const MyBvokIoStatus& other) const
{
    return m_value == other.m_value && m_dimSide == other.m_dimSide;
}

bool MyBvokIoStatus::operator==(const MyBvokIoStatus* other) const
{
    return other && *this == *other;
}

MyBvokIoStatus& MyBvokIoStatus::operator=(const MyBvokIoStatus* other)
{
    if (other)
        *this = *other;
    return *this;
}

void MyBvokIoStatus::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyBvokIoStatus>();
}

QDataStream& operator<<(QDataStream& out, const MyBvokIoStatus& status)
{
    out << BvokIoStatusVersion << status.getValue() << status.getDimSide();
    return out;
}

QDataStream& operator>>(QDataStream& in, MyBvokIoStatus& status)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {BvokIoStatusVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MyStatusRecord::logVersionNotHandled(MyBvokIoStatus::metatypeName(), version);
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    quint8 value = 0;
    quint8 side = 0;
    in >> value >> side;
    if (in.status() != QDataStream::Ok)
        return in;
    status.setValue(value);
    status.setDimSide(side);
    return in;
}
