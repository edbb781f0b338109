/*
 * Finds where a project object is used, either by asking the project manager or from an index
 * built in one walk. The MyWhereUsedIndex constructor visits the whole project and files links and
 * followers under the I/Os it was given. MyWhereUsedSearch::searchNode picks the searches by node
 * type and appends their results to the member lists. For each I/O, indexFor decides whether the
 * index or the manager answers, so both have to give the same results in the same order. A module
 * node calls searchNode again for each of its I/Os and, when no index is set, makes a temporary
 * one.
 */
#include "core/project/mywhereusedsearch.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/qnodedata.h"
#include "core/io/qbaseio.h"
#include "core/io/qtempio.h"
#include "core/links/mycondition.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/myobxmanager.h"

#include <QDebug>
#include <QVarLengthArray>

#include <memory>

// The walk follows the project's searches: the links of the modules' I/Os,
// then of the clocks, the periodic objects, the variables and the system
// variables; conditions and regulation links only in modules; followers
// among the modules' I/Os, then the variables and the system variables.
namespace mywhereusedindex {
// Shared by the whole process and incremented without synchronisation, so concurrent builds would
// need a lock.
quint64 builds = 0;
} // namespace mywhereusedindex

quint64 MyWhereUsedIndex::buildCount()
{
    return mywhereusedindex::builds;
}

// The order of the loops matters: results are appended as they are met, and the first follower met
// is the one kept. The walk takes its full length even when ios is empty, but then records
// nothing.
MyWhereUsedIndex::MyWhereUsedIndex(const MyObxManager& project, const QSet<const QBaseIo*>& ios)
    : m_ios(ios)
{
    ++mywhereusedindex::builds;
    for (const QBaseModule* module : project.getModuleList()) {
        if (!module)
            continue;
        const int count = module->getNumberOfIo();
        for (int i = 0; i < count; ++i) {
            QBaseIo* io = module->getIo(i);
            if (!io)
                continue;
            addFollower(io);
            for (int l = 0; l < io->getNumberOfLink(); ++l) {
                QBaseLink* link = io->getLink(l);
                if (!link)
                    continue;
                addLink(link);
            }
            // The type test spares the cast for other I/Os. sensor is then null, which ends the
            // loop below before its first turn.
            const auto* sensor = io->getQBaseIoType() == QBaseIoDefs::TypeTempIo ? dynamic_cast<const QTempIo*>(io)
                                                                                  : nullptr;
            for (int r = 0; sensor && r < sensor->getRegulationLinkCount(); ++r) {
                QRegulationLink* link = sensor->getRegulationLink(r);
                // Filed under the I/O the regulation acts on, not under the sensor that owns the
                // link.
                if (link && m_ios.contains(link->getOutputIo()))
                    m_regulationLinks[link->getOutputIo()].append(link);
            }
        }
    }
    for (const QHorlObj* clock : project.getClockList()) {
        if (!clock)
            continue;
        // Null links need no test here, as addLink drops them itself.
        for (QBaseLink* link : clock->getLinks())
            addLink(link);
    }
    for (const QPeriodicObj* periodic : project.getPeriodicList()) {
        if (!periodic)
            continue;
        for (QBaseLink* link : periodic->getLinks())
            addLink(link);
    }
    for (QVarObj* variable : project.getVariableList()) {
        if (!variable)
            continue;
        for (QBaseLink* link : variable->getLinksConst())
            addLink(link);
    }
    for (QVarSysObj* varSys : project.getVariableSysList()) {
        if (!varSys)
            continue;
        for (QBaseLink* link : varSys->getLinksConst())
            addLink(link);
    }
    // Variables come after all module I/Os, so a variable is recorded as first follower only if no
    // module I/O follows the same object. Null entries are dropped by addFollower.
    for (QVarObj* variable : project.getVariableList())
        addFollower(variable);
    for (QVarSysObj* varSys : project.getVariableSysList())
        addFollower(varSys);
}

void MyWhereUsedIndex::addLink(QBaseLink* link)
{
    if (!link)
        return;
    // A null output matches nothing as long as the set holds no null, which ioSetOf ensures.
    const QBaseIo* output = link->getOutputIo();
    if (m_ios.contains(output))
        m_links[output].append(link);
    // Listed once per I/O its conditions name, whatever the link's input.
    QVarLengthArray<const QBaseIo*, 4> named;
    // Example: a link acting on A with conditions on A, B and A goes once into m_links under A,
    // and once into m_conditionLinks under each of A and B.
    for (int c = 0; c < link->getConditionCount(); ++c) {
        const QBaseIo* conditionIo = link->getConditionConst(c).getQBaseIo();
        if (conditionIo && m_ios.contains(conditionIo) && !named.contains(conditionIo)) {
            named.append(conditionIo);
            m_conditionLinks[conditionIo].append(link);
        }
    }
}

void MyWhereUsedIndex::addFollower(QBaseIo* io)
{
    if (!io || !io->isFollowed())
        return;
    const MyAbstractObject item = io->getFollowItem();
    // Only followed I/Os count; an item of another type, such as a memo, gives null and is not
    // recorded.
    const QBaseIo* followed = item.getType() == MyAbstractObject::AbstractIo ? item.getIoData() : nullptr;
    // The first one wins: if X is followed by P and later in the walk by Q, the index keeps P.
    if (m_ios.contains(followed) && !m_firstFollower.contains(followed))
        m_firstFollower.insert(followed, io);
}

QSet<const QBaseIo*> MyWhereUsedIndex::ioSetOf(const QBaseModule& module)
{
    QSet<const QBaseIo*> ios;
    for (int i = 0; i < module.getNumberOfIo(); ++i) {
        // Empty slots are left out, so covers() is false for a null pointer with a set made here.
        if (const QBaseIo* io = module.getIo(i))
            ios.insert(io);
    }
    return ios;
}

const MyWhereUsedIndex* MyWhereUsedSearch::indexFor(const QBaseIo* io) const
{
    // Coverage is tested rather than an empty answer, because an indexed I/O that is used nowhere
    // also gives an empty list and must not trigger the manager's search.
    return m_index && m_index->covers(io) ? m_index : nullptr;
}

QList<QBaseLink*> MyWhereUsedSearch::linksWithIo(QBaseIo* io) const
{
    const MyWhereUsedIndex* index = indexFor(io);
    return index ? index->linksWithIo(io) : m_manager->searchAllLinksWithIo(io);
}

QList<QBaseLink*> MyWhereUsedSearch::conditionLinksOn(QBaseIo* io) const
{
    const MyWhereUsedIndex* index = indexFor(io);
    return index ? index->linksWithConditionOn(io) : m_manager->searchIoInCondition(io);
}

void MyWhereUsedSearch::clearLists()
{
    // A new result list has to be cleared here as well, or its entries would carry over into the
    // next search. The validity flag is not touched.
    m_links.clear();
    m_regulationLinks.clear();
    m_memos.clear();
    m_ambianceGroups.clear();
    m_conditionLinks.clear();
    m_zones.clear();
    m_followers.clear();
    m_ioWithLinks.clear();
    m_slaveSensors.clear();
    m_relatedModules.clear();
}

void MyWhereUsedSearch::setRoomOf(int roomId)
{
    // Searches for a command or a cloud notification do not come through here, so m_room then
    // still belongs to an earlier object.
    m_room = m_manager->getHouseLayoutRef().getRoomFloor(roomId);
}

void MyWhereUsedSearch::addFollowerEntry(QBaseIo* io)
{
    // Exactly one entry is appended per call, even a null one, so readers of getFollowers() must
    // test each pointer.
    if (m_manager->isBaseIoFollowed(io))
        m_followers.append(io);
    else
        m_followers.append(indexFor(io) ? m_index->firstFollowerOf(io) : m_manager->getBaseIoFollowed(io));
}

void MyWhereUsedSearch::addLinkOwner(QBaseIo* io)
{
    // Here io is the source of links, whereas linksWithIo finds the links acting on it.
    if (io->getNumberOfLink() > 0)
        m_ioWithLinks.append(io);
}

void MyWhereUsedSearch::searchOutput(QBaseIo* io, bool fromObjectAlone)
{
    // Only links, regulation links, condition links and followers can come from the index; the
    // other searches ask the manager for every I/O.
    m_links += linksWithIo(io);
    m_regulationLinks += indexFor(io) ? m_index->regulationLinksWithIo(io) : m_manager->searchAllRegulLinksWithIo(io);
    m_memos += m_manager->searchIoInMemo(io);
    m_ambianceGroups += m_manager->searchIoInAmbianceGrp(io);
    m_conditionLinks += conditionLinksOn(io);
    if (fromObjectAlone)
        m_zones += m_manager->searchTempIoInZone(io);
    addFollowerEntry(io);
    addLinkOwner(io);
    if (fromObjectAlone && io->getQBaseIoType() == QBaseIoDefs::TypeTempIo)
        m_slaveSensors += m_manager->searchInDependencySlave(dynamic_cast<QTempIo*>(io));
    m_relatedModules += m_manager->searchInModuleParameter(io);
}

void MyWhereUsedSearch::searchTempSensor(QBaseIo* io)
{
    // Narrower than searchOutput: links acting on the sensor, memos, ambiance groups and followers
    // are not searched, while zones and slave sensors always are.
    m_conditionLinks += conditionLinksOn(io);
    m_zones += m_manager->searchTempIoInZone(io);
    m_slaveSensors += m_manager->searchInDependencySlave(dynamic_cast<QTempIo*>(io));
    m_relatedModules += m_manager->searchInModuleParameter(io);
}

bool MyWhereUsedSearch::searchNode(const QNodeData& node, bool clear)
{
    if (clear)
        clearLists();
    // Set before the object is fetched, so a false return with this flag still true means the
    // node's data did not match its type. Lists asked to be cleared are already empty by then.
    m_isValidSearch = true;

    QBaseIo* io = nullptr;
    switch (node.getNodeType()) {
    case QNodeData::NodeModule: {
        QBaseModule* module = nullptr;
        if (!node.getData(&module))
            return false;
        // The per-I/O searches add up; the room left is that of the last I/O.
        // Without an index, one made here walks the project once for them all.
        std::unique_ptr<MyWhereUsedIndex> ownIndex;
        // A single I/O would gain nothing from a full walk. An index set by the caller is kept
        // even if it does not cover this module; indexFor then falls back to the manager.
        if (!m_index && module->getNumberOfIo() > 1) {
            ownIndex = std::make_unique<MyWhereUsedIndex>(*m_manager, MyWhereUsedIndex::ioSetOf(*module));
            // m_index borrows ownIndex, which dies at the end of this case, so no return may be
            // added before the reset below.
            m_index = ownIndex.get();
        }
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            // Passing false keeps the results of the I/Os before it. The child's return value is
            // not used, and the validity flag ends as the last I/O left it.
            if (QBaseIo* child = module->getIo(i))
                searchNode(QNodeData(child), false);
        }
        if (ownIndex)
            m_index = nullptr;
        return true;
    }
    case QNodeData::NodeInput:
        if (!node.getData(&io))
            return false;
        setRoomOf(io->getRoomId());
        // For an input only the conditions naming it are gathered, not the links it owns.
        m_conditionLinks += conditionLinksOn(io);
        return true;
    case QNodeData::NodeOutput:
    case QNodeData::NodeIo:
        if (!node.getData(&io))
            return false;
        setRoomOf(io->getRoomId());
        // Only NodeIo adds the zone and slave-sensor searches.
        searchOutput(io, node.getNodeType() == QNodeData::NodeIo);
        return true;
    case QNodeData::NodeMemo:
    case QNodeData::NodeFollowMemo: {
        QMemoObj* memo = nullptr;
        if (!node.getData(&memo))
            return false;
        setRoomOf(memo->getRoomId());
        m_links += m_manager->searchAllLinksWithMemo(memo);
        m_regulationLinks += m_manager->searchAllRegulLinksWithMemo(memo);
        m_conditionLinks += m_manager->searchMemoInCondition(memo);
        // Appended without a test, so a memo nobody follows may add a null entry.
        m_followers.append(m_manager->getBaseIoFollowed(memo));
        return true;
    }
    case QNodeData::NodeTempSensor:
        if (!node.getData(&io))
            return false;
        setRoomOf(io->getRoomId());
        searchTempSensor(io);
        return true;
    case QNodeData::NodeScene: {
        QAmbScene* scene = nullptr;
        if (!node.getData(&scene))
            return false;
        setRoomOf(scene->getRoomId());
        m_links += m_manager->searchAllLinksWithAmbScene(scene);
        return true;
    }
    case QNodeData::NodeVariable: {
        QVarObj* variable = nullptr;
        if (!node.getData(&variable))
            return false;
        setRoomOf(variable->getRoomId());
        // Links and conditions of variables come from the manager's own variable searches; only
        // addFollowerEntry looks at the index.
        m_links += m_manager->searchAllLinksWithVariable(variable);
        m_regulationLinks += m_manager->searchAllRegulLinksWithVariable(variable);
        m_memos += m_manager->searchIoInMemo(variable);
        m_ambianceGroups += m_manager->searchIoInAmbianceGrp(variable);
        m_conditionLinks += m_manager->searchVarInCondition(variable);
        addFollowerEntry(variable);
        addLinkOwner(variable);
        return true;
    }
    case QNodeData::NodeZone: {
        QZoneObj* zone = nullptr;
        if (!node.getData(&zone))
            return false;
        setRoomOf(zone->getRoomId());
        m_links += m_manager->searchAllLinksWithTempZone(zone);
        return true;
    }
    case QNodeData::NodeSystemVariable: {
        QVarSysObj* varSys = nullptr;
        if (!node.getData(&varSys))
            return false;
        setRoomOf(varSys->getRoomId());
        // Unlike for NodeVariable, regulation links and ambiance groups are not searched.
        m_links += m_manager->searchAllLinksWithVariable(varSys);
        m_memos += m_manager->searchIoInMemo(varSys);
        m_conditionLinks += m_manager->searchVarInCondition(varSys);
        addFollowerEntry(varSys);
        addLinkOwner(varSys);
        return true;
    }
    case QNodeData::NodeCloudNotification: {
        MyCloudNotificationObj* notification = nullptr;
        if (!node.getData(&notification))
            return false;
        m_links += m_manager->searchAllLinksWithCloudNotif(notification);
        return true;
    }
    default:
        // This flag tells an unsupported node type from a node whose data did not match, since
        // both return false.
        m_isValidSearch = false;
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mywhereusedsearch Node Error: Not Handled")
            << "Node Error: Not Handled" << node.getNodeType();
        return false;
    }
}

bool MyWhereUsedSearch::searchCommand(QBaseLinkDefs::EnumCommand command, bool clear)
{
    if (clear)
        clearLists();
    // The command is remembered: after a search for one command, a call with CMDNOACTION repeats
    // that search.
    if (command != QBaseLinkDefs::CMDNOACTION)
        m_linkAction = command;
    // The lists may already have been cleared at this point, and the validity flag keeps its
    // earlier value.
    if (m_linkAction == QBaseLinkDefs::CMDNOACTION)
        return false;
    m_isValidSearch = true;
    m_links += m_manager->searchAllLinksWithAction(m_linkAction);
    return true;
}
