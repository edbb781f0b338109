#pragma once

#include "core/status/mystatusrecord.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QExplicitlySharedDataPointer>
#include <QMetaType>
#include <QSharedData>

#include <utility>

// One entry of a device's event log. Shareable, so a log can hand out
// explicitly shared pointers to its entries.
class MyEventLogItem : public QSharedData
{
    Q_GADGET
    Q_DECLARE_TR_FUNCTIONS(MyEventLogItem)

public:
    enum LevelStatus : quint32 {
        LvlNormal = 0,
        LvlWarning = 1,
        LvlCritical = 2,
        LvlUnknown = 255,
    };
    Q_ENUM(LevelStatus)

    // Every item registers the record, so a log read from a project works
    // before the project manager's registration ran.
    MyEventLogItem();
    MyEventLogItem(const MyEventLogItem& other);

    void setSeen(bool seen) { m_seen = seen; }
    bool getSeen() const { return m_seen; }
    void setRelatedIoIndex(std::pair<int, int> index) { m_relatedIoIndex = index; }
    std::pair<int, int> getRelatedIoIndex() const { return m_relatedIoIndex; }
    void setLevelStatus(LevelStatus level) { m_levelStatus = level; }
    LevelStatus getLevelStatus() const { return m_levelStatus; }
    // A text ended by NUL or by the end of the array.
    void setData(const QByteArray& data) { m_data = data; }
    const QByteArray& getData() const { return m_data; }
    void setTimestamp(qint64 timestamp) { m_timestamp = timestamp; }
    qint64 getTimestamp() const { return m_timestamp; }
    void setTimestampSeen(qint64 timestamp) { m_timestampSeen = timestamp; }
    qint64 getTimestampSeen() const { return m_timestampSeen; }

    bool operator==(const MyEventLogItem& other) const;
    bool operator!=(const MyEventLogItem& other) const { return !(*this == other); }
    bool operator==(const MyEventLogItem* other) const;
    bool operator!=(const MyEventLogItem* other) const { return !(*this == other); }
    MyEventLogItem& operator=(const MyEventLogItem& other);
    MyEventLogItem& operator=(const MyEventLogItem* other);

    static LevelStatus validateLevelStatus(quint32 raw, bool* ok = nullptr);
    static QString getLevelString(LevelStatus level);

    static const char* metatypeName() { return "MyEventLogItem"; }
    static void registerMetaType();

private:
    bool m_seen = false;
    LevelStatus m_levelStatus = LvlUnknown;
    std::pair<int, int> m_relatedIoIndex{0, 0};
    QByteArray m_data;
    qint64 m_timestamp = 0;
    qint64 m_timestampSeen = 0;
};

// Writes version 1. A short or damaged event changes nothing; a version or a
// level the reader does not know marks the stream corrupt.
QDataStream& operator<<(QDataStream& out, const MyEventLogItem& item);
QDataStream& operator>>(QDataStream& in, MyEventLogItem& item);

MY_DECLARE_STATUS_METATYPES(MyEventLogItem)
Q_DECLARE_METATYPE(QExplicitlySharedDataPointer<MyEventLogItem>)
