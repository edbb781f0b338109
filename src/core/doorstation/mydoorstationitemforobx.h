#pragma once

#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>

class MyDoorStationItem;

// The door-station value a project file keeps for one door-intercom module:
// the module's absolute address and the station's description. Copies share
// the station.
class MyDoorStationItemForObx
{
public:
    static constexpr qint32 StreamVersion = 1;

    MyDoorStationItemForObx();
    MyDoorStationItemForObx(const MyDoorStationItemForObx& other) = default;
    // A source without a station leaves this record's station in place.
    MyDoorStationItemForObx& operator=(const MyDoorStationItemForObx& other);

    quint32 getModuleAdr() const { return m_moduleAdr; }
    void setModuleAdr(quint32 address) { m_moduleAdr = address; }
    QSharedPointer<MyDoorStationItem> getDoorStationItem() const { return m_doorStationItem; }
    void setDoorStationItem(const QSharedPointer<MyDoorStationItem>& item) { m_doorStationItem = item; }

    // Equal addresses and stations of equal content; a record without a
    // station equals none.
    bool operator==(const MyDoorStationItemForObx& other) const;
    bool operator!=(const MyDoorStationItemForObx& other) const { return !(*this == other); }

    static const char* metatypeName() { return "MyDoorStationItemForObx"; }
    static void registerMetaType();

private:
    quint32 m_moduleAdr = 0;
    QSharedPointer<MyDoorStationItem> m_doorStationItem;
};

// Version 1: the address, the station's class name, the station. Without a
// station, or with one of no device type, the stream is marked failed after
// the address.
QDataStream& operator<<(QDataStream& out, const MyDoorStationItemForObx& record);
// Another version marks the stream corrupt; another class name leaves the
// station as it was.
QDataStream& operator>>(QDataStream& in, MyDoorStationItemForObx& record);

Q_DECLARE_METATYPE(MyDoorStationItemForObx)
Q_DECLARE_METATYPE(MyDoorStationItemForObx*)
Q_DECLARE_METATYPE(const MyDoorStationItemForObx*)
Q_DECLARE_METATYPE(QSharedPointer<MyDoorStationItemForObx>)
