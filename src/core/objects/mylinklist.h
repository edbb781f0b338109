#pragma once

#include "core/links/qbaselinkdefs.h"

#include <QList>
#include <QSet>

class MyCondition;
class QBaseIo;
class QBaseLink;

// The ordered links of a project-level input object (a clock or a periodic
// object), which owns them: stored order, membership by pointer, reordering by
// drag and drop, deletion, and the where-used searches over the links and
// their conditions. A link is held once: a second add of the same link is
// refused, so no link can be deleted twice.
class MyLinkList
{
public:
    MyLinkList() = default;
    MyLinkList(const MyLinkList&) = delete;
    MyLinkList& operator=(const MyLinkList&) = delete;
    ~MyLinkList();

    // False for null or a link already held.
    bool append(QBaseLink* link);
    int count() const { return m_links.size(); }
    // Null outside 0 to count - 1.
    QBaseLink* at(int index) const;
    const QList<QBaseLink*>& links() const { return m_links; }
    bool contains(const QBaseLink* link) const { return link && m_held.contains(link); }

    // Moves link to target's place (to the front without target). True with
    // at most one link; false when link or target is not held.
    bool move(QBaseLink* link, QBaseLink* target);
    // Takes the link out and deletes it; false when it is not held.
    bool deleteLink(QBaseLink* link);
    // False, with the "No link at specified offset" warning, outside the list.
    bool deleteLinkAt(int index);
    // Takes the first link out and returns it (null when empty); the caller deletes it.
    QBaseLink* takeFirst();
    void deleteAll();

    bool ioIsUsed(const QBaseIo* io) const;
    QList<QBaseLink*> searchByAction(QBaseLinkDefs::EnumCommand command) const;

    // Links whose output getter gives object; nothing for null.
    template<typename T>
    QList<QBaseLink*> searchByOutput(T* (QBaseLink::*getter)() const, const T* object) const
    {
        QList<QBaseLink*> found;
        if (!object)
            return found;
        for (QBaseLink* link : m_links) {
            if ((link->*getter)() == object)
                found.append(link);
        }
        return found;
    }

    // A link once for every one of its conditions whose getter gives object.
    template<typename T>
    QList<QBaseLink*> searchCondition(T* (MyCondition::*getter)() const, const T* object) const
    {
        QList<QBaseLink*> found;
        if (!object)
            return found;
        for (QBaseLink* link : m_links) {
            const int conditions = conditionCount(link);
            for (int i = 0; i < conditions; ++i) {
                if ((condition(link, i).*getter)() == object)
                    found.append(link);
            }
        }
        return found;
    }

    template<typename T>
    bool isInCondition(T* (MyCondition::*getter)() const, const T* object) const
    {
        if (!object)
            return false;
        for (QBaseLink* link : m_links) {
            const int conditions = conditionCount(link);
            for (int i = 0; i < conditions; ++i) {
                if ((condition(link, i).*getter)() == object)
                    return true;
            }
        }
        return false;
    }

private:
    static int conditionCount(const QBaseLink* link);
    static const MyCondition& condition(const QBaseLink* link, int index);

    QList<QBaseLink*> m_links;
    QSet<const QBaseLink*> m_held;
};
