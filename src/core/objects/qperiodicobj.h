#pragma once

#include "core/links/qbaselinkdefs.h"
#include "core/objects/mylinklist.h"

#include <QCoreApplication>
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

// A periodic event: a project-level input object that fires every period (a
// whole number of seconds) and triggers the links it owns. Unlike a clock it
// has no identity record, address, live status or parameter record; links
// find it by its master-table offset.
class QPeriodicObj
{
    Q_DECLARE_TR_FUNCTIONS(QPeriodicObj)

public:
    static constexpr unsigned int DefaultPeriod = 60;

    QPeriodicObj();
    ~QPeriodicObj();

    QString getName() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }
    qint32 getPeriod() const { return m_period; }
    // 0 is stored as 1: a period is never 0.
    void setPeriod(unsigned int period);
    int zv2_getOffset() const { return m_offset; }
    void zv2_setOffset(int offset) { m_offset = offset; }
    bool getExpand() const { return m_expand; }
    void setExpand(bool expand) { m_expand = expand; }

    // "<name> [Period: ...]" with the period in h/m/s.
    QString getNodeDescription() const;
    QString getNodeIcon(bool withStatus) const;

    // ---- Links (owned) ----
    // Null, or a link already held, is ignored.
    void addLink(QBaseLink* link);
    int getLinkCount() const { return m_links.count(); }
    QBaseLink* getLink(int index) const { return m_links.at(index); }
    const QList<QBaseLink*>& getLinks() const { return m_links.links(); }
    bool moveLink(QBaseLink* link, QBaseLink* target);
    bool deleteLink(QBaseLink* link);
    bool deleteLink(int index);
    void deleteAllLink();
    bool ioIsUsed(const QBaseIo* io) const;

    // Links whose output is the object (nothing for null).
    QList<QBaseLink*> searchLinksInPeriodWithIo(QBaseIo* io) const;
    QList<QBaseLink*> searchLinksInPeriodWithMemo(QMemoObj* memo) const;
    QList<QBaseLink*> searchLinksInPeriodWithAmbScn(QAmbScene* scene) const;
    QList<QBaseLink*> searchLinksInPeriodWithVar(QVarObj* variable) const;
    QList<QBaseLink*> searchLinksInPeriodWithVar(QVarSysObj* variable) const;
    QList<QBaseLink*> searchLinksInPeriodWithZone(QZoneObj* zone) const;
    QList<QBaseLink*> searchLinksInPeriodWithCloudNotif(MyCloudNotificationObj* notification) const;
    QList<QBaseLink*> searchLinksInPeriodWithAction(QBaseLinkDefs::EnumCommand command) const;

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

private:
    QPeriodicObj(const QPeriodicObj&) = delete;
    QPeriodicObj& operator=(const QPeriodicObj&) = delete;

    QString m_name;
    qint32 m_period = 0;
    int m_offset = 0;
    bool m_expand = true;
    MyLinkList m_links;
};
