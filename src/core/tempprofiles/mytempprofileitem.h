#pragma once

#include "core/foundation/mystreamtools.h"
#include "core/status/mystatusrecord.h"
#include "core/tempprofiles/mytempplageitem.h"

#include <QDataStream>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QSharedData>
#include <QString>
#include <QTime>

#include <utility>

// A named day plan of temperature set points. Profiles are shared through
// QExplicitlySharedDataPointer: the profile table and the week plans of the
// temperature sensors hold the same objects, so an edit reaches every user.
// The slot lookups rely on the slots being in ascending begin-time order,
// which addPlage keeps and setPlages and the stream reader take on trust.
class MyTempProfileItem : public QSharedData
{
    Q_GADGET

public:
    MyTempProfileItem();
    // A copy has its own reference count.
    MyTempProfileItem(const MyTempProfileItem& other);
    MyTempProfileItem& operator=(const MyTempProfileItem& other);

    // What the master tables keep of a name: bytes in the project's code page.
    static constexpr int MaxNameBytes = 63;

    int getId() const { return m_id; }
    void setId(const int& id) { m_id = id; }
    QString getName() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }
    int zv2_getOffset() const { return m_zv2Offset; }
    void zv2_setOffset(const int& offset) { m_zv2Offset = offset; }
    // Invalid while the stamp is in a zone this computer's zone database
    // lacks: getLastUpdateInUnknownZone then holds it as stored.
    QDateTime getLastProfileUpdateTime() const { return m_lastProfileUpdateTime; }
    void setLastProfileUpdateTime(const QDateTime& time)
    {
        m_lastProfileUpdateTime = time;
        m_lastUpdateInUnknownZone = MyStreamTools::UnknownZoneDateTime();
    }
    const MyStreamTools::UnknownZoneDateTime& getLastUpdateInUnknownZone() const { return m_lastUpdateInUnknownZone; }
    // A null one changes nothing.
    void setLastUpdateInUnknownZone(const MyStreamTools::UnknownZoneDateTime& stamp);

    int getPlageCount() const { return m_plages.size(); }
    const QList<MyTempPlageItem>& getPlages() const { return m_plages; }
    // A default slot and ok false when index is out of range.
    MyTempPlageItem getPlage(int index, bool& ok) const;
    // Takes the list as given, without sorting or merging.
    void setPlages(const QList<MyTempPlageItem>& plages);
    // Inserts in begin-time order; a slot with the same begin time as an
    // existing one replaces that slot's set point.
    void addPlage(const MyTempPlageItem& plage);
    // Removes the slots only; id, offset and name stay.
    void clear();

    // The set point in force at time; 0.0 for a profile without slots.
    double getSetPointAt(const QTime& time) const;
    // Writes into result the set point in force at time (unless keepSetPoint)
    // and, as its begin time, the time up to which it holds: the next slot's
    // begin, 23:59:59 after the last slot's begin, null for a single slot.
    // False, with result untouched, for a profile without slots.
    bool getSetPointAndTimeValidTo(QTime time, MyTempPlageItem& result, bool keepSetPoint) const;

    bool operator==(const MyTempProfileItem& other) const;
    bool operator!=(const MyTempProfileItem& other) const { return !(*this == other); }

    static const char* metatypeName() { return "MyTempProfileItem"; }
    static void registerMetaType();

private:
    // Index of the slot in force at time; the slot list must not be empty.
    int plageIndexAt(const QTime& time) const;

    int m_id = -1;
    int m_zv2Offset = -1;
    QList<MyTempPlageItem> m_plages;
    QString m_name;
    QDateTime m_lastProfileUpdateTime;
    MyStreamTools::UnknownZoneDateTime m_lastUpdateInUnknownZone;
};

QDataStream& operator<<(QDataStream& out, const MyTempProfileItem& profile);
QDataStream& operator>>(QDataStream& in, MyTempProfileItem& profile);

MY_DECLARE_STATUS_METATYPES(MyTempProfileItem)
