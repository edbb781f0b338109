#pragma once

#include "core/status/mystatusrecord.h"

#include <QDataStream>

// One mounted partition of a master's storage. It travels only inside the
// storage status, through its own stream operators.
class MyPartitionInfo
{
public:
    // Size of each name field, its terminating NUL included.
    static constexpr int NameFieldSize = 64;

    static const char* metatypeName() { return "MyPartitionInfo"; }
    static bool registerMetaType() { return MyStatusRecord::registerMetaType<MyPartitionInfo>(); }

    quint64 getSize() const { return m_size; }
    quint64 getFreeSpace() const { return m_freeSpace; }
    const char* getDevNodeName() const { return m_devNodeName; }
    const char* getMountPointName() const { return m_mountPointName; }
    void setSize(quint64 bytes) { m_size = bytes; }
    void setFreeSpace(quint64 bytes) { m_freeSpace = bytes; }
    // Keep at most 63 characters; a null pointer empties the name.
    void setDevNodeName(const char* name) { setName(m_devNodeName, name); }
    void setMountPointName(const char* name) { setName(m_mountPointName, name); }

    bool operator==(const MyPartitionInfo& other) const;
    bool operator!=(const MyPartitionInfo& other) const { return !(*this == other); }
    // False for a null pointer.
    bool operator==(const MyPartitionInfo* other) const { return other && *this == *other; }
    bool operator!=(const MyPartitionInfo* other) const { return !(*this == other); }
    // A null pointer leaves the record as it is.
    MyPartitionInfo& operator=(const MyPartitionInfo* other);

    static constexpr qint32 StreamVersion = 1;

private:
    static void setName(char (&field)[NameFieldSize], const char* name);

    quint64 m_size = 0;
    quint64 m_freeSpace = 0;
    // Always NUL-padded to the end, so whole fields compare like the texts.
    char m_devNodeName[NameFieldSize] = {};
    char m_mountPointName[NameFieldSize] = {};
};

// Version 1; each name as a 32-bit length (64) and the raw field. A short
// stream keeps the fields read before the cut.
QDataStream& operator<<(QDataStream& out, const MyPartitionInfo& partition);
QDataStream& operator>>(QDataStream& in, MyPartitionInfo& partition);

MY_DECLARE_STATUS_METATYPES(MyPartitionInfo)
