#include "core/objects/qperiodicobj.h"

#include "core/links/mycondition.h"
#include "core/links/qbaselink.h"

QPeriodicObj::QPeriodicObj()
    : m_name(tr("Periodic event"))
{
    setPeriod(DefaultPeriod);
}

QPeriodicObj::~QPeriodicObj()
{
    deleteAllLink();
}

void QPeriodicObj::setPeriod(unsigned int period)
{
    m_period = qint32(period == 0 ? 1 : period);
}

QString QPeriodicObj::getNodeDescription() const
{
    // The period as the master table keeps it, read unsigned.
    const quint32 period = quint32(m_period);
    const quint32 hours = period / 3600;
    const quint32 minutes = (period % 3600) / 60;
    const quint32 seconds = period % 60;
    const auto twoDigits = [](quint32 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    if (hours != 0) {
        return tr("%1 [Period: %2h%3m%4]")
            .arg(m_name, QString::number(hours), twoDigits(minutes), twoDigits(seconds));
    }
    if (minutes != 0)
        return tr("%1 [Period: %2m%3]").arg(m_name, QString::number(minutes), twoDigits(seconds));
    return tr("%1 [Period: %2s]").arg(m_name, QString::number(seconds));
}

QString QPeriodicObj::getNodeIcon(bool) const
{
    return QStringLiteral(":/Icons/PeriodicIcoOn");
}

// ---- Links ----

void QPeriodicObj::addLink(QBaseLink* link)
{
    m_links.append(link);
}

bool QPeriodicObj::moveLink(QBaseLink* link, QBaseLink* target)
{
    return m_links.move(link, target);
}

bool QPeriodicObj::deleteLink(QBaseLink* link)
{
    return m_links.deleteLink(link);
}

bool QPeriodicObj::deleteLink(int index)
{
    return m_links.deleteLinkAt(index);
}

void QPeriodicObj::deleteAllLink()
{
    m_links.deleteAll();
}

bool QPeriodicObj::ioIsUsed(const QBaseIo* io) const
{
    return m_links.ioIsUsed(io);
}

QList<QBaseLink*> QPeriodicObj::searchLinksInPeriodWithIo(QBaseIo* io) const
{
    return m_links.searchByOutput(&QBaseLink::getOutputIo, io);
}

QList<QBaseLink*> QPeriodicObj::searchLinksInPeriodWithMemo(QMemoObj* memo) const
{
    return m_links.searchByOutput(&QBaseLink::getOutputMemo, memo);
}

QList<QBaseLink*> QPeriodicObj::searchLinksInPeriodWithAmbScn(QAmbScene* scene) const
{
    return m_links.searchByOutput(&QBaseLink::getOutputAmbScene, scene);
}

QList<QBaseLink*> QPeriodicObj::searchLinksInPeriodWithVar(QVarObj* variable) const
{
    return m_links.searchByOutput(&QBaseLink::getOutputVariable, variable);
}

QList<QBaseLink*> QPeriodicObj::searchLinksInPeriodWithVar(QVarSysObj* variable) const
{
    return m_links.searchByOutput(&QBaseLink::getOutputVarSys, variable);
}

QList<QBaseLink*> QPeriodicObj::searchLinksInPeriodWithZone(QZoneObj* zone) const
{
    return m_links.searchByOutput(&QBaseLink::getOutputZone, zone);
}

QList<QBaseLink*> QPeriodicObj::searchLinksInPeriodWithCloudNotif(MyCloudNotificationObj* notification) const
{
    return m_links.searchByOutput(&QBaseLink::getCloudNotifOutput, notification);
}

QList<QBaseLink*> QPeriodicObj::searchLinksInPeriodWithAction(QBaseLinkDefs::EnumCommand command) const
{
    return m_links.searchByAction(command);
}

QList<QBaseLink*> QPeriodicObj::searchCondition(QBaseIo* io) const
{
    return m_links.searchCondition(&MyCondition::getQBaseIo, io);
}

QList<QBaseLink*> QPeriodicObj::searchCondition(QMemoObj* memo) const
{
    return m_links.searchCondition(&MyCondition::getInputMemo, memo);
}

QList<QBaseLink*> QPeriodicObj::searchCondition(QVarObj* variable) const
{
    return m_links.searchCondition(&MyCondition::getInputVar, variable);
}

QList<QBaseLink*> QPeriodicObj::searchCondition(QVarSysObj* variable) const
{
    return m_links.searchCondition(&MyCondition::getInputVarSys, variable);
}

QList<QBaseLink*> QPeriodicObj::searchCondition(QAmbScene* scene) const
{
    return m_links.searchCondition(&MyCondition::getInputScene, scene);
}

bool QPeriodicObj::isInCondition(const QBaseIo* io) const
{
    return m_links.isInCondition(&MyCondition::getQBaseIo, io);
}

bool QPeriodicObj::isInCondition(const QMemoObj* memo) const
{
    return m_links.isInCondition(&MyCondition::getInputMemo, memo);
}

bool QPeriodicObj::isInCondition(const QVarObj* variable) const
{
    return m_links.isInCondition(&MyCondition::getInputVar, variable);
}

bool QPeriodicObj::isInCondition(const QVarSysObj* variable) const
{
    return m_links.isInCondition(&MyCondition::getInputVarSys, variable);
}

bool QPeriodicObj::isInCondition(const QAmbScene* scene) const
{
    return m_links.isInCondition(&MyCondition::getInputScene, scene);
}
