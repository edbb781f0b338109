#pragma once

#include "core/links/qbaselinkdefs.h"

#include <QHash>
#include <QList>
#include <QSet>

class MyObxManager;
class MyRoomObject;
class QAmbGroupObj;
class QBaseIo;
class QBaseLink;
class QBaseModule;
class QMemoObj;
class QNodeData;
class QRegulationLink;
class QTempIo;
class QZoneObj;

// The searches that a search of many I/Os repeats for each of them, answered
// for every I/O at once from one walk over the project: the links and the
// regulation links acting on an I/O, the links with a condition on it and the
// first I/O following it. Each list keeps the order of the project's own
// searches. Only the I/Os given are indexed, so a walk costs little memory
// however large the project. Valid until the project changes.
class MyWhereUsedIndex
{
public:
    MyWhereUsedIndex(const MyObxManager& project, const QSet<const QBaseIo*>& ios);

    // The I/Os of a module, to index.
    static QSet<const QBaseIo*> ioSetOf(const QBaseModule& module);
    // How many indexes were built, each a walk over the whole project.
    static quint64 buildCount();
    // Whether io is one of the I/Os indexed; the answers hold only for those.
    bool covers(const QBaseIo* io) const { return m_ios.contains(io); }

    QList<QBaseLink*> linksWithIo(const QBaseIo* io) const { return m_links.value(io); }
    QList<QRegulationLink*> regulationLinksWithIo(const QBaseIo* io) const { return m_regulationLinks.value(io); }
    QList<QBaseLink*> linksWithConditionOn(const QBaseIo* io) const { return m_conditionLinks.value(io); }
    QBaseIo* firstFollowerOf(const QBaseIo* io) const { return m_firstFollower.value(io, nullptr); }

private:
    void addLink(QBaseLink* link);
    void addFollower(QBaseIo* io);

    const QSet<const QBaseIo*> m_ios;
    QHash<const QBaseIo*, QList<QBaseLink*>> m_links;
    QHash<const QBaseIo*, QList<QRegulationLink*>> m_regulationLinks;
    QHash<const QBaseIo*, QList<QBaseLink*>> m_conditionLinks;
    QHash<const QBaseIo*, QBaseIo*> m_firstFollower;
};

// Where an object of the project is used, or which links run an action
// command: runs the project's searches that fit the kind of tree node and
// gathers their answers into ten lists, without any widget. The lists hold
// pointers into the project (not owned), may hold an object more than once and
// keep their content between searches unless a search clears them.
class MyWhereUsedSearch
{
public:
    explicit MyWhereUsedSearch(const MyObxManager* manager) : m_manager(manager) {}

    // Node search. False, nothing more gathered, when the node's object does
    // not fit its node type, or when the node type is not one searched here
    // (then getIsValidSearch() is false and "Node Error: Not Handled" logged).
    bool searchNode(const QNodeData& node, bool clear);
    // Command search: a command other than 0 becomes the stored one, 0 uses
    // the stored one; false when there is none.
    bool searchCommand(QBaseLinkDefs::EnumCommand command, bool clear);
    // Empties the ten lists; the room and the stored command stay.
    void clearLists();

    bool getIsValidSearch() const { return m_isValidSearch; }
    const QBaseLinkDefs::EnumCommand& getLinkAction() const { return m_linkAction; }
    void setLinkAction(QBaseLinkDefs::EnumCommand command) { m_linkAction = command; }
    // The room or floor of the last object searched; null for the house.
    MyRoomObject* getRoom() const { return m_room; }
    const MyObxManager* getManager() const { return m_manager; }
    // Searches answered from index while it is set (null: the project's own
    // searches); the index must describe the project as it is.
    void setIndex(const MyWhereUsedIndex* index) { m_index = index; }

    const QList<QBaseLink*>& getLinks() const { return m_links; }
    const QList<QRegulationLink*>& getRegulationLinks() const { return m_regulationLinks; }
    const QList<QMemoObj*>& getMemos() const { return m_memos; }
    const QList<QAmbGroupObj*>& getAmbianceGroups() const { return m_ambianceGroups; }
    const QList<QBaseLink*>& getConditionLinks() const { return m_conditionLinks; }
    const QList<QZoneObj*>& getZones() const { return m_zones; }
    const QList<QBaseIo*>& getFollowers() const { return m_followers; }
    const QList<QBaseIo*>& getIoWithLinks() const { return m_ioWithLinks; }
    const QList<QTempIo*>& getSlaveSensors() const { return m_slaveSensors; }
    const QList<QBaseModule*>& getRelatedModules() const { return m_relatedModules; }

private:
    void setRoomOf(int roomId);
    // The output searches; fromObjectAlone adds the zone and slave-sensor
    // searches of an I/O searched from its object alone (node type 17).
    void searchOutput(QBaseIo* io, bool fromObjectAlone);
    void searchTempSensor(QBaseIo* io);
    // The I/O or variable itself when it follows another object, else the
    // first I/O following it (null when none).
    void addFollowerEntry(QBaseIo* io);
    void addLinkOwner(QBaseIo* io);

    // The index when it covers io, else null: the project's searches answer.
    const MyWhereUsedIndex* indexFor(const QBaseIo* io) const;
    QList<QBaseLink*> linksWithIo(QBaseIo* io) const;
    QList<QBaseLink*> conditionLinksOn(QBaseIo* io) const;

    const MyObxManager* m_manager;
    const MyWhereUsedIndex* m_index = nullptr;
    QBaseLinkDefs::EnumCommand m_linkAction = QBaseLinkDefs::CMDNOACTION;
    MyRoomObject* m_room = nullptr;
    bool m_isValidSearch = true;

    QList<QBaseLink*> m_links;
    QList<QRegulationLink*> m_regulationLinks;
    QList<QMemoObj*> m_memos;
    QList<QAmbGroupObj*> m_ambianceGroups;
    QList<QBaseLink*> m_conditionLinks;
    QList<QZoneObj*> m_zones;
    QList<QBaseIo*> m_followers;
    QList<QBaseIo*> m_ioWithLinks;
    QList<QTempIo*> m_slaveSensors;
    QList<QBaseModule*> m_relatedModules;
};
