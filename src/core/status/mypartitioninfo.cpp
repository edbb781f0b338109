#include "core/status/mypartitioninfo.h"

#include "core/foundation/mystreamtools.h"

#include <QIODevice>

#include <cstring>

namespace {

// Reads a 32-bit length and that many bytes as a NUL-terminated name. A length
// beyond what is left is refused before anything is allocated.
bool readName(QDataStream& in, QByteArray& name)
{
    quint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok)
        return false;
    const qint64 left = in.device() ? in.device()->bytesAvailable() : 0;
    if (qint64(length) > left) {
        in.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    QByteArray field(int(length), '\0');
    if (in.readRawData(field.data(), int(length)) != int(length) || in.status() != QDataStream::Ok)
        return false;
    const int end = field.indexOf('\0');
    name = end >= 0 ? field.left(end) : field;
    return true;
}

} // namespace

void MyPartitionInfo::setName(char (&field)[NameFieldSize], const char* name)
{
    std::memset(field, 0, sizeof(field));
    if (name)
        std::strncpy(field, name, NameFieldSize - 1);
}

bool MyPartitionInfo::operator==(const MyPartitionInfo& other) const
{
    return m_size == other.m_size && m_freeSpace == other.m_freeSpace
        && std::memcmp(m_devNodeName, other.m_devNodeName, NameFieldSize) == 0
        && std::memcmp(m_mountPointName, other.m_mountPointName, NameFieldSize) == 0;
}

MyPartitionInfo& MyPartitionInfo::operator=(const MyPartitionInfo* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

QDataStream& operator<<(QDataStream& out, const MyPartitionInfo& partition)
{
    out << MyPartitionInfo::StreamVersion << partition.getSize() << partition.getFreeSpace();
    // The fields are NUL-padded, so the whole field is written as it is held.
    out << quint32(MyPartitionInfo::NameFieldSize);
    out.writeRawData(partition.getDevNodeName(), MyPartitionInfo::NameFieldSize);
    out << quint32(MyPartitionInfo::NameFieldSize);
    out.writeRawData(partition.getMountPointName(), MyPartitionInfo::NameFieldSize);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyPartitionInfo& partition)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead =
        MyStreamTools::readVersion(in, version, {MyPartitionInfo::StreamVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MyStatusRecord::logVersionNotHandled(MyPartitionInfo::metatypeName(), version);
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    // Read whole into locals: a short record changes nothing.
    quint64 size = 0;
    quint64 freeSpace = 0;
    in >> size >> freeSpace;
    QByteArray devNode;
    QByteArray mountPoint;
    if (in.status() != QDataStream::Ok || !readName(in, devNode) || !readName(in, mountPoint))
        return in;
    partition.setSize(size);
    partition.setFreeSpace(freeSpace);
    partition.setDevNodeName(devNode.constData());
    partition.setMountPointName(mountPoint.constData());
    return in;
}
