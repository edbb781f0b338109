#pragma once

#include "core/status/mypartitioninfo.h"
#include "core/status/mystatusrecord.h"

#include <QDataStream>
#include <QList>
#include <QObject>
#include <QString>

// Health and layout of a master's eMMC storage.
class MyEmmcStorageStatus
{
    Q_GADGET

public:
    // Revision of the device's extended CSD register.
    enum ExtCsdJedecRev : quint8 {
        JedecRev4_0 = 0,
        JedecRev4_1 = 1,
        JedecRev4_2 = 2,
        JedecRev4_3 = 3,
        JedecRev4_4 = 4,
        JedecRev4_41 = 5,
        JedecRev4_5 = 6,
        JedecRev5_0 = 7,
        JedecRev5_1 = 8,
    };
    Q_ENUM(ExtCsdJedecRev)

    // Pre-end-of-life state of the reserved blocks.
    enum EolState : quint8 {
        EolNotDefined = 0,
        EolNormal = 1,
        EolWarning = 2,
        EolUrgent = 3,
    };
    Q_ENUM(EolState)

    // Wear-out level meaning no value.
    static constexpr quint8 NoWearoutLevel = 255;

    static const char* metatypeName() { return "MyEmmcStorageStatus"; }
    static bool registerMetaType() { return MyStatusRecord::registerMetaType<MyEmmcStorageStatus>(); }

    // "4.0" to "5.1"; "x.x" for a value beyond the table.
    static QString getJedecVersionStr(const ExtCsdJedecRev& revision);
    // Revision 4 has a text but is refused: devices never report it. A refused
    // value gives 0; ok (may be null) tells which.
    static ExtCsdJedecRev validateJedecVersion(quint8 raw, bool* ok = nullptr);
    static EolState validateEolState(quint8 raw, bool* ok = nullptr);

    void clear() { *this = MyEmmcStorageStatus(); }
    void clearPartitions() { m_partitions.clear(); }
    void addPartition(const MyPartitionInfo& partition) { m_partitions.append(partition); }
    void setPartitions(const QList<MyPartitionInfo>& partitions) { m_partitions = partitions; }

    void setJedecEmmcVersion(const ExtCsdJedecRev& revision) { m_jedecRevision = revision; }
    void setWearoutLevelSlc(quint8 level) { m_wearoutSlc = level; }
    void setWearoutLevelMlc(quint8 level) { m_wearoutMlc = level; }
    void setEolReservedBlocks(const EolState& state) { m_eolReservedBlocks = state; }
    void setSize(quint64 bytes) { m_size = bytes; }
    ExtCsdJedecRev getJedecEmmcVersion() const { return m_jedecRevision; }
    // Percent of wear, 0 healthy, 100 worn out, NoWearoutLevel unknown.
    quint8 getWearoutLevelSlc() const { return m_wearoutSlc; }
    quint8 getWearoutLevelMlc() const { return m_wearoutMlc; }
    EolState getEolReservedBlocks() const { return m_eolReservedBlocks; }
    quint64 getSize() const { return m_size; }
    const QList<MyPartitionInfo>& getPartitions() const { return m_partitions; }

    // Partition lists compare in order.
    bool operator==(const MyEmmcStorageStatus& other) const;
    bool operator!=(const MyEmmcStorageStatus& other) const { return !(*this == other); }
    // False for a null pointer.
    bool operator==(const MyEmmcStorageStatus* other) const { return other && *this == *other; }
    bool operator!=(const MyEmmcStorageStatus* other) const { return !(*this == other); }
    // A null pointer leaves the record as it is.
    MyEmmcStorageStatus& operator=(const MyEmmcStorageStatus* other);

    static constexpr qint32 StreamVersion = 1;

private:
    ExtCsdJedecRev m_jedecRevision = JedecRev4_0;
    quint8 m_wearoutSlc = NoWearoutLevel;
    quint8 m_wearoutMlc = NoWearoutLevel;
    EolState m_eolReservedBlocks = EolNotDefined;
    quint64 m_size = 0;
    QList<MyPartitionInfo> m_partitions;
};

// Version 1: the fixed fields, a signed 32-bit partition count and the
// partitions. A refused revision or state marks the stream corrupt; fields
// read before it stay stored.
QDataStream& operator<<(QDataStream& out, const MyEmmcStorageStatus& status);
QDataStream& operator>>(QDataStream& in, MyEmmcStorageStatus& status);

MY_DECLARE_STATUS_METATYPES(MyEmmcStorageStatus)
