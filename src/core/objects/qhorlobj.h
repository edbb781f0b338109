#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/myzvioobject.h"
#include "core/links/qbaselinkdefs.h"
#include "core/objects/mylinklist.h"
#include "core/status/myclockstatus.h"
#include "core/status/mystatusdata.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QList>
#include <QString>

class MyCloudNotificationObj;
class QAmbScene;
class QBaseIo;
class QBaseLink;
class QMemoObj;
class QVarObj;
class QVarSysObj;
class QZoneObj;

// A clock: a project-level input object that fires at a time of day on the
// days its filters allow and triggers the links it owns. Ordinary (types 0
// and 5), sunrise and sunset (242, 243: MyHorlAstroObj) and start-up (244)
// clocks. Its absolute address is 0xF8 over its master-table offset; the
// master's pushes change its live status, never its configuration.
class QHorlObj : public MyZvIoObject
{
    Q_DECLARE_TR_FUNCTIONS(QHorlObj)

public:
    static constexpr quint32 ClockAddressKind = 0xF8000000;
    static constexpr quint8 WeekDayDisabled = 0x80;
    static constexpr quint8 WeekDayAllDays = 0x7F;
    static constexpr qint32 ParamVersion = 1;

    explicit QHorlObj(MyZvEnum::ClockType type);
    ~QHorlObj() override;

    // ---- Configuration (the setters store values unchecked) ----
    virtual void setTime(const unsigned int& ms);
    virtual void setWeekDay(uchar weekDay);
    virtual void setMaskDay(uchar day);
    virtual void setMaskMonth(uchar month);
    virtual void setMaskYear(uchar year);

    // ---- Live status ----
    // Applies a push of I/O type 45 and returns what changed (empty list: nothing).
    virtual MyStatusData updateStatus(MyStatusData status);
    // Type 45, this clock's address, one pair (0, the stored status).
    virtual MyStatusData getStatus() const;
    virtual MyClockStatus getClockStatusFromConfig() const;
    virtual const MyClockStatus& getClockStatus() const;
    // Stores the status and marks the initial status as received.
    virtual void setClockStatus(const MyClockStatus& status);

    quint32 getAbsoluteAdr() const { return ClockAddressKind | m_offset; }
    int zv2_getOffset() const { return int(m_offset); }
    void zv2_setOffset(int offset) { m_offset = quint32(offset); }

    MyZvEnum::ClockType getType() const { return m_type; }
    // Does nothing on a system clock.
    void setType(const MyZvEnum::ClockType& type);
    uchar getWeekDay() const { return m_weekDay; }
    ushort getRoom() const { return m_room; }
    void setRoom(ushort room) { m_room = room; }
    bool isExpand() const { return m_expand; }
    void setExpand(bool expand) { m_expand = expand; }
    bool isHiddenScreen() const { return m_hiddenScreen; }
    void setHiddenScreen(bool hidden) { m_hiddenScreen = hidden; }
    // Slots 0 to 3; another slot reads 0 and stores nothing.
    ushort getImage(int index) const;
    void setImage(ushort image, int index);
    int getImageDbIdx(int index) const;
    void setImageDbIdx(int key, int index);
    unsigned int getTime() const { return m_time; }
    uchar getMaskDay() const { return m_maskDay; }
    uchar getMaskMonth() const { return m_maskMonth; }
    uchar getMaskYear() const { return m_maskYear; }
    QString getName() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }
    QString getImageXolm05() const { return m_imageXolm05; }
    void setImageXolm05(const QString& image) { m_imageXolm05 = image; }
    bool isSystem() const { return m_system; }
    void setSystem(bool system) { m_system = system; }

    // ---- Links (owned) ----
    // False for null or a link the clock already holds.
    bool addLink(QBaseLink* link);
    int getLinkCount() const { return m_links.count(); }
    QBaseLink* getLink(int index) const { return m_links.at(index); }
    QList<QBaseLink*> getLinks() const { return m_links.links(); }
    bool moveLink(QBaseLink* link, QBaseLink* target);
    bool deleteLink(int index);
    bool deleteLink(QBaseLink* link);
    void deleteAllLink();
    bool ioIsUsed(const QBaseIo* io) const;

    // Links whose output is the object (nothing for null).
    QList<QBaseLink*> searchLinksInHorlWithIo(QBaseIo* io) const;
    QList<QBaseLink*> searchLinksInHorlWithMemo(QMemoObj* memo) const;
    QList<QBaseLink*> searchLinksInHorlWithAmbScn(QAmbScene* scene) const;
    QList<QBaseLink*> searchLinksInHorlWithVar(QVarObj* variable) const;
    QList<QBaseLink*> searchLinksInHorlWithVar(QVarSysObj* variable) const;
    QList<QBaseLink*> searchLinksInHorlWithZone(QZoneObj* zone) const;
    QList<QBaseLink*> searchLinksInHorlCloudNotif(MyCloudNotificationObj* notification) const;
    QList<QBaseLink*> searchLinksInHorlWithAction(QBaseLinkDefs::EnumCommand command) const;

    // A link once for every condition on the object.
    QList<QBaseLink*> searchCondition(QBaseIo* io) const;
    QList<QBaseLink*> searchCondition(QMemoObj* memo) const;
    QList<QBaseLink*> searchCondition(QVarObj* variable) const;
    QList<QBaseLink*> searchCondition(QVarSysObj* variable) const;
    QList<QBaseLink*> searchCondition(QAmbScene* scene) const;
    bool isInCondition(const QBaseIo* io) const;
    bool isInCondition(const QMemoObj* memo) const;
    bool isInCondition(const QVarObj* variable) const;
    bool isInCondition(const QVarSysObj* variable) const;
    bool isInCondition(const QAmbScene* scene) const;

    // Stores QHorlObj's own configuration status (never a subclass's).
    void copyConfigToStatus();
    bool isInitialStatusReceived() const { return m_initialStatusReceived; }
    // Clears the flag and zeroes the status.
    void resetStatus();

    // Version 1: the touch-screen picture name as a UTF-8 byte count and bytes.
    QDataStream& serializeParam(QDataStream& out) const;
    // Changes nothing on an unknown version or a short record (a warning);
    // never changes the stream's status itself.
    QDataStream& deSerializeParam(QDataStream& in);

private:
    QHorlObj(const QHorlObj&) = delete;
    QHorlObj& operator=(const QHorlObj&) = delete;

    quint32 m_offset = 0;
    MyZvEnum::ClockType m_type;
    uchar m_weekDay = WeekDayAllDays;
    ushort m_room = 0;
    bool m_expand = false;
    bool m_hiddenScreen = false;
    ushort m_images[4] = {54, 0, 0, 0};
    int m_imageDbIdx[4] = {0, 0, 0, 0};
    unsigned int m_time = 0;
    uchar m_maskDay = 0;
    uchar m_maskMonth = 0;
    uchar m_maskYear = 0;
    QString m_name;
    QString m_imageXolm05;
    MyLinkList m_links;
    bool m_system = false;
    bool m_initialStatusReceived = false;
    MyClockStatus m_status;
};
