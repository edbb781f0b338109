#include "core/objects/mylinklist.h"

#include "core/foundation/mylogrepeats.h"
#include "core/links/qbaselink.h"

#include <QDebug>

MyLinkList::~MyLinkList()
{
    for (QBaseLink* link : qAsConst(m_links))
        delete link;
}

bool MyLinkList::append(QBaseLink* link)
{
    if (!link || m_held.contains(link))
        return false;
    m_links.append(link);
    m_held.insert(link);
    return true;
}

QBaseLink* MyLinkList::at(int index) const
{
    return index >= 0 && index < m_links.size() ? m_links.at(index) : nullptr;
}

bool MyLinkList::move(QBaseLink* link, QBaseLink* target)
{
    if (m_links.size() <= 1)
        return true;
    if (!contains(link))
        return false;
    const int from = m_links.indexOf(link);
    if (target) {
        if (!contains(target))
            return false;
        m_links.move(from, m_links.indexOf(target));
        return true;
    }
    m_links.move(from, 0);
    return true;
}

bool MyLinkList::deleteLink(QBaseLink* link)
{
    if (!contains(link))
        return false;
    m_links.removeOne(link);
    m_held.remove(link);
    delete link;
    return true;
}

bool MyLinkList::deleteLinkAt(int index)
{
    if (index < 0 || index >= m_links.size()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mylinklist No link at specified offset").nospace()
            << "No link at specified offset " << index << " (max " << m_links.size() << ")";
        return false;
    }
    QBaseLink* link = m_links.takeAt(index);
    m_held.remove(link);
    delete link;
    return true;
}

QBaseLink* MyLinkList::takeFirst()
{
    if (m_links.isEmpty())
        return nullptr;
    QBaseLink* link = m_links.takeFirst();
    m_held.remove(link);
    return link;
}

void MyLinkList::deleteAll()
{
    while (QBaseLink* link = takeFirst())
        delete link;
}

bool MyLinkList::ioIsUsed(const QBaseIo* io) const
{
    for (const QBaseLink* link : m_links) {
        if (link->ifItemUsed(io))
            return true;
    }
    return false;
}

QList<QBaseLink*> MyLinkList::searchByAction(QBaseLinkDefs::EnumCommand command) const
{
    QList<QBaseLink*> found;
    for (QBaseLink* link : m_links) {
        if (link->getAction() == command)
            found.append(link);
    }
    return found;
}

int MyLinkList::conditionCount(const QBaseLink* link)
{
    return link->getConditionCount();
}

const MyCondition& MyLinkList::condition(const QBaseLink* link, int index)
{
    return link->getConditionConst(index);
}
