/*
 * Checks, compares and streams the health record of an eMMC device together with its list of
 * partitions. The validators sort raw bytes into known and unknown values, and the stream reader
 * uses them but keeps an unknown byte instead of replacing it. Reading fills a temporary record
 * that is assigned to the target as the last step, so an early return leaves the target untouched.
 */
#include "core/status/myemmcstoragestatus.h"

#include "core/foundation/mystreamtools.h"

// The revision number is not the version text: 5 stands for "4.41" and 6 for "4.5". The switch has
// no default, so compilers can warn about an enumerator without a case; a value kept from the
// stream such as 9 falls through to "x.x".
QString MyEmmcStorageStatus::getJedecVersionStr(const ExtCsdJedecRev& revision)
{
    switch (revision) {
    case JedecRev4_0:
        return QStringLiteral("4.0");
    case JedecRev4_1:
        return QStringLiteral("4.1");
    case JedecRev4_2:
        return QStringLiteral("4.2");
    case JedecRev4_3:
        return QStringLiteral("4.3");
    case JedecRev4_4:
        return QStringLiteral("4.4");
    case JedecRev4_41:
        return QStringLiteral("4.41");
    case JedecRev4_5:
        return QStringLiteral("4.5");
    case JedecRev5_0:
        return QStringLiteral("5.0");
    case JedecRev5_1:
        return QStringLiteral("5.1");
    }
    return QStringLiteral("x.x");
}

// A refused byte and a raw 0 both return JedecRev4_0, so ok is the only way to tell them apart.
MyEmmcStorageStatus::ExtCsdJedecRev MyEmmcStorageStatus::validateJedecVersion(quint8 raw, bool* ok)
{
    return MyStatusRecord::validateEnum(raw,
                                        {JedecRev4_0, JedecRev4_1, JedecRev4_2, JedecRev4_3, JedecRev4_41,
                                         JedecRev4_5, JedecRev5_0, JedecRev5_1},
                                        JedecRev4_0, ok);
}

// EolNotDefined is likewise both a valid state and the result of a refusal; a raw 7 gives it with
// ok false.
MyEmmcStorageStatus::EolState MyEmmcStorageStatus::validateEolState(quint8 raw, bool* ok)
{
    return MyStatusRecord::validateEnum(raw, {EolNotDefined, EolNormal, EolWarning, EolUrgent}, EolNotDefined,
                                        ok);
}

bool MyEmmcStorageStatus::operator==(const MyEmmcStorageStatus& other) const
{
    return m_jedecRevision == other.m_jedecRevision && m_wearoutSlc == other.m_wearoutSlc
        && m_wearoutMlc == other.m_wearoutMlc && m_eolReservedBlocks == other.m_eolReservedBlocks
        && m_size == other.m_size && m_partitions == other.m_partitions;
}

MyEmmcStorageStatus& MyEmmcStorageStatus::operator=(const MyEmmcStorageStatus* other)
{
    // Dereferencing selects the implicit copy assignment, not this overload, so the call does not
    // recurse.
    if (other && other != this)
        *this = *other;
    return *this;
}

QDataStream& operator<<(QDataStream& out, const MyEmmcStorageStatus& status)
{
    // The enums are written as single bytes and the count as a fixed 32-bit value, which keeps the
    // layout independent of the list's own size type. The reader needs the count before the
    // partitions to know how many follow.
    out << MyEmmcStorageStatus::StreamVersion << quint8(status.getJedecEmmcVersion())
        << status.getWearoutLevelSlc() << status.getWearoutLevelMlc() << quint8(status.getEolReservedBlocks())
        << status.getSize() << qint32(status.getPartitions().size());
    for (const MyPartitionInfo& partition : status.getPartitions())
        out << partition;
    return out;
}

QDataStream& operator>>(QDataStream& in, MyEmmcStorageStatus& status)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead =
        MyStreamTools::readVersion(in, version, {MyEmmcStorageStatus::StreamVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MyStatusRecord::logVersionNotHandled(MyEmmcStorageStatus::metatypeName(), version);
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    // Read whole into a copy: a record that cannot be read whole, a partition
    // of an unknown version included, changes nothing.
    MyEmmcStorageStatus read;
    quint8 byte = 0;
    bool ok = false;
    in >> byte;
    // Without this check a failed read would leave 0 in the byte, which passes as revision 4.0.
    if (in.status() != QDataStream::Ok)
        return in;
    // A revision or an end-of-life state a newer chip reports is kept as it came.
    const MyEmmcStorageStatus::ExtCsdJedecRev revision = MyEmmcStorageStatus::validateJedecVersion(byte, &ok);
    // When refused, the validator's result is only its fallback, so the raw byte is cast instead:
    // 4 stays JedecRev4_4 and 9 stays 9.
    read.setJedecEmmcVersion(ok ? revision : MyEmmcStorageStatus::ExtCsdJedecRev(byte));

    quint8 slc = 0;
    quint8 mlc = 0;
    in >> slc >> mlc >> byte;
    if (in.status() != QDataStream::Ok)
        return in;
    read.setWearoutLevelSlc(slc);
    read.setWearoutLevelMlc(mlc);
    const MyEmmcStorageStatus::EolState state = MyEmmcStorageStatus::validateEolState(byte, &ok);
    read.setEolReservedBlocks(ok ? state : MyEmmcStorageStatus::EolState(byte));

    quint64 size = 0;
    qint32 count = 0;
    in >> size >> count;
    // The count must be known to be read before it drives the loop below.
    if (in.status() != QDataStream::Ok)
        return in;
    read.setSize(size);

    // The count is not trusted: nothing is reserved for it, and the list
    // grows only with partitions that were really on the stream.
    for (quint32 i = 0; i < quint32(count); ++i) {
        MyPartitionInfo partition;
        in >> partition;
        if (in.status() != QDataStream::Ok)
            return in;
        read.addPartition(partition);
    }
    // Replaces the whole record, so partitions the target held before are dropped and not added
    // to.
    status = read;
    return in;
}
