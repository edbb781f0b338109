#pragma once

#include "core/io/qbaseiodefs.h"
#include "core/status/mystatusrecord.h"

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QPair>
#include <QVariant>

#include <utility>

// One status push from a master: the addressed object (I/O type and absolute
// address) and one (I/O index, value) pair per reported I/O. Values are plain
// variants or status value records, found by their registered names, so
// registerMetaType() must have run before the first push is read.
class MyStatusData
{
public:
    using IoStatusList = QList<QPair<int, QVariant>>;

    MyStatusData() = default;
    // Reads a push as the master sends it (default stream settings). Damaged
    // or unknown bytes give the empty record.
    explicit MyStatusData(const QByteArray& bytes);
    MyStatusData(const MyStatusData& other) = default;
    MyStatusData(MyStatusData&& other) noexcept = default;
    // A null pointer gives the empty record.
    explicit MyStatusData(const MyStatusData* other);

    MyStatusData& operator=(const MyStatusData& other) = default;
    MyStatusData& operator=(MyStatusData&& other) noexcept = default;
    // A null pointer leaves the record as it is.
    MyStatusData& operator=(const MyStatusData* other);

    const uchar& getFrameCounter() const { return m_frameCounter; }
    void setFrameCounter(const uchar& frameCounter) { m_frameCounter = frameCounter; }

    const QBaseIoDefs::TypeIo& getType() const { return m_type; }
    void setType(const QBaseIoDefs::TypeIo& type) { m_type = type; }

    const quint32& getAdrAbsolue() const { return m_adrAbsolue; }
    void setAdrAbsolue(const quint32& adrAbsolue) { m_adrAbsolue = adrAbsolue; }

    const IoStatusList& getIoStatusList() const { return m_ioStatusList; }
    void setIoStatusList(const IoStatusList& ioStatusList);
    void setIoStatusList(IoStatusList&& ioStatusList)
    {
        m_ioStatusList = std::move(ioStatusList);
        m_carriedPairCount = 0;
        m_carriedPairs.clear();
    }
    void appendStatusItem(const QPair<int, QVariant>& item);
    // The pairs a push held from the first value this program cannot read
    // but can carry (one of a type it does not know, or a record, or a record
    // inside one, of a version newer than its reader knows): a value gives no
    // length of its own, so that one and those after it are kept as their
    // bytes came (with their count), written back after the pairs read.
    // Replacing the list drops them.
    quint32 getCarriedPairCount() const { return m_carriedPairCount; }
    const QByteArray& getCarriedPairs() const { return m_carriedPairs; }

    static const char* metatypeName() { return "MyStatusData"; }
    // Registers this record and its companion types, the status value records
    // a push carries, then the other values it carries; does nothing once
    // "MyStatusData" is known.
    static void registerMetaType();

    bool operator==(const MyStatusData& other) const;
    bool operator!=(const MyStatusData& other) const { return !(*this == other); }
    // False for a null pointer.
    bool operator==(const MyStatusData* other) const;

private:
    friend QDataStream& operator<<(QDataStream& out, const MyStatusData& data);
    friend QDataStream& operator>>(QDataStream& in, MyStatusData& data);

    uchar m_frameCounter = 0;
    QBaseIoDefs::TypeIo m_type = QBaseIoDefs::TypeUnknown;
    quint32 m_adrAbsolue = 0;
    IoStatusList m_ioStatusList;
    quint32 m_carriedPairCount = 0;
    QByteArray m_carriedPairs;
};

// Writes version 3. Reads versions 2 (no frame counter) and 3; a damaged or
// short record sets the stream's status and leaves the record as it was.
QDataStream& operator<<(QDataStream& out, const MyStatusData& data);
QDataStream& operator>>(QDataStream& in, MyStatusData& data);

MY_DECLARE_STATUS_METATYPES(MyStatusData)
