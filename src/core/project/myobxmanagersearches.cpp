// The where-used searches, lookups and reference rewrites of MyObxManager.

#include "core/foundation/mylogrepeats.h"
#include "core/project/myobxmanager.h"

#include "core/io/myaccessctrlio.h"
#include "core/io/qbaseio.h"
#include "core/io/qtempio.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/virtual/mybasemodbusmodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qzoneobj.h"
#include "core/params/qparamlinkcamera.h"

#include <QDebug>

#include <algorithm>

namespace ObxManagerSearchDetail {

// Appends what every holder of the list answers, in list order.
template <typename Result, typename List, typename Ask>
void appendFromEachHolder(QList<Result>& out, const List& holders, Ask ask)
{
    // Null holders are skipped, so the callables passed in may dereference their argument. Results
    // are joined as they come, without removing duplicates.
    for (auto* holder : holders) {
        if (holder)
            out.append(ask(holder));
    }
}

// Calls visit on every link held by a module I/O, a clock or a periodic object.
template <typename Visit>
void forEachLinkOfIoClockPeriodic(const QList<QBaseModule*>& modules, const QList<QHorlObj*>& clocks,
                                  const QList<QPeriodicObj*>& periodics, Visit visit)
{
    // Visits modules first, then clocks, then periodic objects. Links held by variables are not
    // covered; the searches that need those ask the variables through appendFromEachHolder.
    for (const QBaseModule* module : modules) {
        const int count = module->getNumberOfIo();
        for (int index = 0; index < count; ++index) {
            const QBaseIo* io = module->getIo(index);
            if (!io)
                continue;
            // Null links are handed on as they are, so the visitor must test for them.
            for (QBaseLink* link : io->getLinksConst())
                visit(link);
        }
    }
    for (const QHorlObj* clock : clocks) {
        // The holder is dereferenced directly here, so the clock list must not contain null, and
        // the same goes for the periodic objects below.
        for (QBaseLink* link : clock->getLinks())
            visit(link);
    }
    for (const QPeriodicObj* periodic : periodics) {
        for (QBaseLink* link : periodic->getLinks())
            visit(link);
    }
}

} // namespace ObxManagerSearchDetail

bool MyObxManager::isIoInHouseLayout(const QBaseIo* io) const
{
    for (const QBaseModule* module : m_modules) {
        const quint32 type = quint32(module->getModuleType());
        const MyHouseLayout* layout = nullptr;
        // The type number picks which screen class to try and the cast confirms it. If the class
        // does not fit, layout stays null and the module is passed over.
        if (type == 50 || type == 55) {
            if (const auto* screen = dynamic_cast<const QXolm02Module*>(module))
                layout = &screen->getScreenLayoutConst();
        } else if (type == 85) {
            if (const auto* screen = dynamic_cast<const MyXolm05Module*>(module))
                layout = &screen->getScreenLayoutConst();
        }
        // One screen showing the I/O is enough, so the walk ends at the first hit.
        if (layout && layout->getIoInListItemConst(io))
            return true;
    }
    return false;
}

// Tells whether removing the variable would affect something that the searches below cover. Null
// counts as unused.
bool MyObxManager::varIsUsedInObx(QVarObj* variable) const
{
    if (!variable)
        return false;
    // Evaluation stops at the first hit, so the order affects only the cost. The variable is
    // passed as an I/O to the memo and ambience searches. Its own links count as use as well, even
    // when nothing else refers to it.
    return !searchAllLinksWithVariable(variable).isEmpty() || !searchAllRegulLinksWithVariable(variable).isEmpty()
           || !searchIoInMemo(variable).isEmpty() || !searchIoInAmbianceGrp(variable).isEmpty()
           || !searchVarInCondition(variable).isEmpty() || variable->getNumberOfLink() > 0;
}

// Looks only at links held by module I/Os; links of clocks, periodic objects and variables are not
// examined.
bool MyObxManager::isCameraInLinks(const QCameraObj* camera) const
{
    for (const QBaseModule* module : m_modules) {
        const int count = module->getNumberOfIo();
        for (int index = 0; index < count; ++index) {
            const QBaseIo* io = module->getIo(index);
            if (!io)
                continue;
            for (const QBaseLink* link : io->getLinksConst()) {
                // The cast gives null both for a link without a parameter object and for one with
                // another kind of parameter, so a single test covers both.
                const auto* param = dynamic_cast<const QParamLinkCamera*>(link->getParamLink());
                if (param && param->getCamera() == camera)
                    return true;
            }
        }
    }
    return false;
}

// Asks five kinds of holder in a fixed order: modules, clocks, periodic objects, variables, system
// variables. The result follows that order, and the links remain with their holders. The searches
// by memo, scene, zone, notification and action work the same way.
QList<QBaseLink*> MyObxManager::searchAllLinksWithIo(QBaseIo* io) const
{
    using ObxManagerSearchDetail::appendFromEachHolder;
    QList<QBaseLink*> out;
    appendFromEachHolder(out, m_modules, [io](QBaseModule* m) { return m->searchLinksWithIo(io); });
    appendFromEachHolder(out, m_clocks, [io](QHorlObj* c) { return c->searchLinksInHorlWithIo(io); });
    appendFromEachHolder(out, m_periodics, [io](QPeriodicObj* p) { return p->searchLinksInPeriodWithIo(io); });
    appendFromEachHolder(out, m_variables, [io](QVarObj* v) { return v->searchLinksInVarWithIo(io); });
    appendFromEachHolder(out, m_variablesSys, [io](QVarSysObj* v) { return v->searchLinksInVarWithIo(io); });
    return out;
}

// The lists cover links only; memos that contain an I/O are a separate question, answered by
// searchIoInMemo.
QList<QBaseLink*> MyObxManager::searchAllLinksWithMemo(QMemoObj* memo) const
{
    using ObxManagerSearchDetail::appendFromEachHolder;
    QList<QBaseLink*> out;
    appendFromEachHolder(out, m_modules, [memo](QBaseModule* m) { return m->searchLinksWithMemo(memo); });
    appendFromEachHolder(out, m_clocks, [memo](QHorlObj* c) { return c->searchLinksInHorlWithMemo(memo); });
    appendFromEachHolder(out, m_periodics, [memo](QPeriodicObj* p) { return p->searchLinksInPeriodWithMemo(memo); });
    appendFromEachHolder(out, m_variables, [memo](QVarObj* v) { return v->searchLinksInVarWithMemo(memo); });
    appendFromEachHolder(out, m_variablesSys, [memo](QVarSysObj* v) { return v->searchLinksInVarWithMemo(memo); });
    return out;
}

// Covers the links that work with the scene. Links that merely test it in a condition are looked
// up by searchSceneInCondition.
QList<QBaseLink*> MyObxManager::searchAllLinksWithAmbScene(QAmbScene* scene) const
{
    using ObxManagerSearchDetail::appendFromEachHolder;
    QList<QBaseLink*> out;
    appendFromEachHolder(out, m_modules, [scene](QBaseModule* m) { return m->searchLinksWithAmbScn(scene); });
    appendFromEachHolder(out, m_clocks, [scene](QHorlObj* c) { return c->searchLinksInHorlWithAmbScn(scene); });
    appendFromEachHolder(out, m_periodics,
                         [scene](QPeriodicObj* p) { return p->searchLinksInPeriodWithAmbScn(scene); });
    appendFromEachHolder(out, m_variables, [scene](QVarObj* v) { return v->searchLinksInVarWithAmbScn(scene); });
    appendFromEachHolder(out, m_variablesSys,
                         [scene](QVarSysObj* v) { return v->searchLinksInVarWithAmbScn(scene); });
    return out;
}

// One of the searches behind varIsUsedInObx, which needs only to know whether the result is empty.
// A system variable passed as QVarSysObj goes to the overload below.
QList<QBaseLink*> MyObxManager::searchAllLinksWithVariable(QVarObj* variable) const
{
    using ObxManagerSearchDetail::appendFromEachHolder;
    QList<QBaseLink*> out;
    appendFromEachHolder(out, m_modules, [variable](QBaseModule* m) { return m->searchLinksWithVar(variable); });
    appendFromEachHolder(out, m_clocks, [variable](QHorlObj* c) { return c->searchLinksInHorlWithVar(variable); });
    appendFromEachHolder(out, m_periodics,
                         [variable](QPeriodicObj* p) { return p->searchLinksInPeriodWithVar(variable); });
    appendFromEachHolder(out, m_variables, [variable](QVarObj* v) { return v->searchLinksInVarWithVar(variable); });
    appendFromEachHolder(out, m_variablesSys,
                         [variable](QVarSysObj* v) { return v->searchLinksInVarWithVar(variable); });
    return out;
}

// Modules, clocks and periodic objects run their own search, as for an ordinary variable. The two
// variable lists are instead examined link by link here, because two different outputs of a link
// can name a system variable.
QList<QBaseLink*> MyObxManager::searchAllLinksWithVariable(QVarSysObj* varSys) const
{
    using ObxManagerSearchDetail::appendFromEachHolder;
    QList<QBaseLink*> out;
    // Converted once to the base class, the type that getOutputVariable is compared with.
    auto* asVariable = static_cast<QVarObj*>(varSys);
    appendFromEachHolder(out, m_modules, [varSys](QBaseModule* m) { return m->searchLinksWithVar(varSys); });
    appendFromEachHolder(out, m_clocks, [varSys](QHorlObj* c) { return c->searchLinksInHorlWithVar(varSys); });
    appendFromEachHolder(out, m_periodics,
                         [varSys](QPeriodicObj* p) { return p->searchLinksInPeriodWithVar(varSys); });
    // The variable holders' own search reads the variable output only; a link
    // that names the system variable as its system-variable output counts too.
    auto heldByVariable = [asVariable, varSys](const QVarObj* holder) {
        QList<QBaseLink*> found;
        for (QBaseLink* link : holder->getLinksConst()) {
            // Both outputs are tested in one condition, so a link that names the variable in both
            // is still added only once.
            if (link && (link->getOutputVariable() == asVariable || link->getOutputVarSys() == varSys))
                found.append(link);
        }
        return found;
    };
    // The same callable serves both lists, since a system variable is also a QVarObj.
    appendFromEachHolder(out, m_variables, heldByVariable);
    appendFromEachHolder(out, m_variablesSys, heldByVariable);
    return out;
}

// Finds links that work with the zone itself; searchTempIoInZone answers the reverse question of
// which zones contain an I/O.
QList<QBaseLink*> MyObxManager::searchAllLinksWithTempZone(QZoneObj* zone) const
{
    using ObxManagerSearchDetail::appendFromEachHolder;
    QList<QBaseLink*> out;
    appendFromEachHolder(out, m_modules, [zone](QBaseModule* m) { return m->searchLinksWithZone(zone); });
    appendFromEachHolder(out, m_clocks, [zone](QHorlObj* c) { return c->searchLinksInHorlWithZone(zone); });
    appendFromEachHolder(out, m_periodics, [zone](QPeriodicObj* p) { return p->searchLinksInPeriodWithZone(zone); });
    appendFromEachHolder(out, m_variables, [zone](QVarObj* v) { return v->searchLinksInVarWithZone(zone); });
    appendFromEachHolder(out, m_variablesSys, [zone](QVarSysObj* v) { return v->searchLinksInVarWithZone(zone); });
    return out;
}

// Worth calling ahead of deleteCloudNotif, which removes the notification without looking at any
// links.
QList<QBaseLink*> MyObxManager::searchAllLinksWithCloudNotif(MyCloudNotificationObj* notification) const
{
    using ObxManagerSearchDetail::appendFromEachHolder;
    QList<QBaseLink*> out;
    appendFromEachHolder(out, m_modules,
                         [notification](QBaseModule* m) { return m->searchLinksWithCloudNotif(notification); });
    appendFromEachHolder(out, m_clocks,
                         [notification](QHorlObj* c) { return c->searchLinksInHorlCloudNotif(notification); });
    appendFromEachHolder(out, m_periodics, [notification](QPeriodicObj* p) {
        return p->searchLinksInPeriodWithCloudNotif(notification);
    });
    appendFromEachHolder(out, m_variables,
                         [notification](QVarObj* v) { return v->searchLinksInVarWithCloudNotif(notification); });
    appendFromEachHolder(out, m_variablesSys,
                         [notification](QVarSysObj* v) { return v->searchLinksInVarWithCloudNotif(notification); });
    return out;
}

// Matches on the command of a link instead of the object it works on, so the result can span many
// unrelated targets.
QList<QBaseLink*> MyObxManager::searchAllLinksWithAction(QBaseLinkDefs::EnumCommand command) const
{
    using ObxManagerSearchDetail::appendFromEachHolder;
    QList<QBaseLink*> out;
    appendFromEachHolder(out, m_modules, [command](QBaseModule* m) { return m->searchLinksWithAction(command); });
    appendFromEachHolder(out, m_clocks, [command](QHorlObj* c) { return c->searchLinksInHorlWithAction(command); });
    appendFromEachHolder(out, m_periodics,
                         [command](QPeriodicObj* p) { return p->searchLinksInPeriodWithAction(command); });
    appendFromEachHolder(out, m_variables, [command](QVarObj* v) { return v->searchLinksInVarWithAction(command); });
    appendFromEachHolder(out, m_variablesSys,
                         [command](QVarSysObj* v) { return v->searchLinksInVarWithAction(command); });
    return out;
}

// Uses the condition search of each holder, not its link search. A complete picture for an I/O
// therefore needs this as well as searchAllLinksWithIo, and searchIoInRegulCondition for
// regulation links.
QList<QBaseLink*> MyObxManager::searchIoInCondition(QBaseIo* io) const
{
    using ObxManagerSearchDetail::appendFromEachHolder;
    QList<QBaseLink*> out;
    appendFromEachHolder(out, m_modules, [io](QBaseModule* m) { return m->searchCondition(io); });
    appendFromEachHolder(out, m_clocks, [io](QHorlObj* c) { return c->searchCondition(io); });
    appendFromEachHolder(out, m_periodics, [io](QPeriodicObj* p) { return p->searchCondition(io); });
    appendFromEachHolder(out, m_variables, [io](QVarObj* v) { return v->searchCondition(io); });
    appendFromEachHolder(out, m_variablesSys, [io](QVarSysObj* v) { return v->searchCondition(io); });
    return out;
}

QList<QBaseLink*> MyObxManager::searchVarInCondition(QVarObj* variable) const
{
    using ObxManagerSearchDetail::appendFromEachHolder;
    QList<QBaseLink*> out;
    // The variable holders are given the variable as a plain QBaseIo, while the other holders get
    // the typed pointer. Since searchCondition is called with several argument types, changing the
    // pointer type may select a different overload.
    const QBaseIo* asIo = variable;
    appendFromEachHolder(out, m_modules, [variable](QBaseModule* m) { return m->searchCondition(variable); });
    appendFromEachHolder(out, m_clocks, [variable](QHorlObj* c) { return c->searchCondition(variable); });
    appendFromEachHolder(out, m_periodics, [variable](QPeriodicObj* p) { return p->searchCondition(variable); });
    appendFromEachHolder(out, m_variables, [asIo](QVarObj* v) { return v->searchCondition(asIo); });
    appendFromEachHolder(out, m_variablesSys, [asIo](QVarSysObj* v) { return v->searchCondition(asIo); });
    return out;
}

// Overload for system variables, built like the one above: typed pointer for modules, clocks and
// periodic objects, QBaseIo pointer for the two variable lists.
QList<QBaseLink*> MyObxManager::searchVarInCondition(QVarSysObj* varSys) const
{
    using ObxManagerSearchDetail::appendFromEachHolder;
    QList<QBaseLink*> out;
    const QBaseIo* asIo = varSys;
    appendFromEachHolder(out, m_modules, [varSys](QBaseModule* m) { return m->searchCondition(varSys); });
    appendFromEachHolder(out, m_clocks, [varSys](QHorlObj* c) { return c->searchCondition(varSys); });
    appendFromEachHolder(out, m_periodics, [varSys](QPeriodicObj* p) { return p->searchCondition(varSys); });
    appendFromEachHolder(out, m_variables, [asIo](QVarObj* v) { return v->searchCondition(asIo); });
    appendFromEachHolder(out, m_variablesSys, [asIo](QVarSysObj* v) { return v->searchCondition(asIo); });
    return out;
}

// Asks three kinds of holder only; conditions on links held by variables are not part of the
// result.
QList<QBaseLink*> MyObxManager::searchMemoInCondition(QMemoObj* memo) const
{
    using ObxManagerSearchDetail::appendFromEachHolder;
    QList<QBaseLink*> out;
    appendFromEachHolder(out, m_modules, [memo](QBaseModule* m) { return m->searchCondition(memo); });
    appendFromEachHolder(out, m_clocks, [memo](QHorlObj* c) { return c->searchCondition(memo); });
    appendFromEachHolder(out, m_periodics, [memo](QPeriodicObj* p) { return p->searchCondition(memo); });
    return out;
}

// Covers the same three kinds of holder as the memo search, so links held by variables are left
// out here too.
QList<QBaseLink*> MyObxManager::searchSceneInCondition(QAmbScene* scene) const
{
    using ObxManagerSearchDetail::appendFromEachHolder;
    QList<QBaseLink*> out;
    appendFromEachHolder(out, m_modules, [scene](QBaseModule* m) { return m->searchCondition(scene); });
    appendFromEachHolder(out, m_clocks, [scene](QHorlObj* c) { return c->searchCondition(scene); });
    appendFromEachHolder(out, m_periodics, [scene](QPeriodicObj* p) { return p->searchCondition(scene); });
    return out;
}

// Regulation links are asked of modules only, unlike ordinary links, which clocks, periodic
// objects and variables can hold too.
QList<QRegulationLink*> MyObxManager::searchAllRegulLinksWithIo(QBaseIo* io) const
{
    QList<QRegulationLink*> out;
    ObxManagerSearchDetail::appendFromEachHolder(out, m_modules,
                                                 [io](QBaseModule* m) { return m->searchRegulLinksWithIo(io); });
    return out;
}

QList<QRegulationLink*> MyObxManager::searchAllRegulLinksWithMemo(QMemoObj* memo) const
{
    QList<QRegulationLink*> out;
    ObxManagerSearchDetail::appendFromEachHolder(out, m_modules,
                                                 [memo](QBaseModule* m) { return m->searchRegulLinksWithMemo(memo); });
    return out;
}

// Also one of the checks in varIsUsedInObx, so a variable that serves only in a regulation link is
// still reported as used.
QList<QRegulationLink*> MyObxManager::searchAllRegulLinksWithVariable(QVarObj* variable) const
{
    QList<QRegulationLink*> out;
    ObxManagerSearchDetail::appendFromEachHolder(
        out, m_modules, [variable](QBaseModule* m) { return m->searchRegulLinksWithVar(variable); });
    return out;
}

// Looks at the conditions of regulation links; searchAllRegulLinksWithIo runs the link search for
// the same I/O.
QList<QRegulationLink*> MyObxManager::searchIoInRegulCondition(QBaseIo* io) const
{
    QList<QRegulationLink*> out;
    ObxManagerSearchDetail::appendFromEachHolder(out, m_modules,
                                                 [io](QBaseModule* m) { return m->searchRegulCondition(io); });
    return out;
}

// Gathers the sensors that the modules report as slaves of the given one, so the result names the
// dependents and not the master.
QList<QTempIo*> MyObxManager::searchInDependencySlave(QTempIo* sensor) const
{
    QList<QTempIo*> out;
    ObxManagerSearchDetail::appendFromEachHolder(out, m_modules,
                                                 [sensor](QBaseModule* m) { return m->searchSlaveSensor(sensor); });
    return out;
}

// Variables can be passed too, because they are I/Os by inheritance; varIsUsedInObx relies on that
// here and in searchIoInAmbianceGrp.
QList<QMemoObj*> MyObxManager::searchIoInMemo(QBaseIo* io) const
{
    QList<QMemoObj*> out;
    for (QMemoObj* memo : m_memos) {
        if (memo && memo->isIoInList(io))
            out.append(memo);
    }
    return out;
}

// Returns whole groups, not the scenes in them. A group appears at most once per entry in
// m_ambGroups, however often it uses the I/O.
QList<QAmbGroupObj*> MyObxManager::searchIoInAmbianceGrp(QBaseIo* io) const
{
    QList<QAmbGroupObj*> out;
    for (QAmbGroupObj* group : m_ambGroups) {
        if (group && group->isIoinList(io))
            out.append(group);
    }
    return out;
}

QList<QZoneObj*> MyObxManager::searchTempIoInZone(QBaseIo* io) const
{
    QList<QZoneObj*> out;
    for (QZoneObj* zone : m_zones) {
        // Membership is decided by the zone itself; this method only filters and then orders the
        // hits.
        if (zone && zone->isInList(io))
            out.append(zone);
    }
    // By address, as the trees list them, not in the table's hash order.
    std::sort(out.begin(), out.end(), [](const QZoneObj* a, const QZoneObj* b) { return a->getAbsAddr() < b->getAbsAddr(); });
    return out;
}

QList<QBaseModule*> MyObxManager::searchInModuleParameter(QBaseIo* io) const
{
    QList<QBaseModule*> out;
    for (QBaseModule* module : m_modules) {
        // What is collected is the module returned by the call, which is not assumed to be the
        // module that was asked.
        if (QBaseModule* found = module->searchIoInModuleParameter(io))
            out.append(found);
    }
    return out;
}

// Finds the links of modules, clocks and periodic objects whose output is this I/O, leaving out
// one link. Passing null for that link leaves nothing out. Links held by variables are not
// searched, whereas searchAllLinksWithIo asks them too.
QList<QBaseLink*> MyObxManager::getIoLinkList(QBaseIo* io, QBaseLink* except) const
{
    QList<QBaseLink*> out;
    ObxManagerSearchDetail::forEachLinkOfIoClockPeriodic(m_modules, m_clocks, m_periodics, [&](QBaseLink* link) {
        // The output type is tested before the output I/O is compared, so links that drive a memo,
        // a scene or another kind of object are ruled out first.
        if (link && link != except && link->getOutputObjectType() == QBaseLink::LinkObjIo
            && link->getOutputIo() == io)
            out.append(link);
    });
    return out;
}

QList<QBaseLink*> MyObxManager::getAllLinkListType(int typeOfLink) const
{
    QList<QBaseLink*> out;
    ObxManagerSearchDetail::forEachLinkOfIoClockPeriodic(m_modules, m_clocks, m_periodics, [&](QBaseLink* link) {
        // The type is compared as a plain number, so a value that matches no link type simply
        // gives an empty list.
        if (link && int(link->getTypeOfLink()) == typeOfLink)
            out.append(link);
    });
    return out;
}

// Scenes come in group order. The item lists are appended as they are, and the scene lookups by
// address and offset allow for null entries, so callers should do the same.
QList<QAmbScene*> MyObxManager::getAllScenes() const
{
    QList<QAmbScene*> out;
    for (const QAmbGroupObj* group : m_ambGroups) {
        if (group)
            out.append(group->getAmbianceListItems());
    }
    return out;
}

// Rooms are matched by id, so the room passed in need not be the same object the project holds.
QList<QBaseIo*> MyObxManager::collectIoInRoom(const MyRoomObject& room) const
{
    QList<QBaseIo*> out;
    for (const QBaseModule* module : m_modules) {
        const int count = module->getNumberOfIo();
        for (int index = 0; index < count; ++index) {
            QBaseIo* io = module->getIo(index);
            if (!io) {
                // The other walks over I/Os pass a null slot silently; here it is also logged,
                // with its index and module, before the walk goes on.
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanagersearches IO @ offset")
                    << "IO @ offset" << index << "of module" << module->getModuleNameWithAdr(false, false)
                    << "is nullptr !";
                continue;
            }
            if (io->getRoomId() == room.getRoomId())
                out.append(io);
        }
    }
    return out;
}

// Compares type and wrapped data, not the wrapper's address. createDefaultTftLayout makes new
// wrappers on each call, so two wrappers around the same I/O must count as equal. A null item is
// never in the list.
bool MyObxManager::abstractItemIsInList(const QList<MyAbstractObject*>& list, const MyAbstractObject* item)
{
    if (!item)
        return false;
    for (const MyAbstractObject* held : list) {
        if (held && held->getType() == item->getType() && held->getData() == item->getData())
            return true;
    }
    return false;
}

// Searches module by module and returns the first I/O with this offset. The offset is unsigned, so
// 65535 stays 65535 when widened and does not become -1.
QBaseIo* MyObxManager::GetBaseIoFromZv2Offset(quint16 offset) const
{
    for (const QBaseModule* module : m_modules) {
        const int count = module->getNumberOfIo();
        for (int index = 0; index < count; ++index) {
            QBaseIo* io = module->getIo(index);
            if (io && io->zv2_getOffset() == int(offset))
                return io;
        }
    }
    return nullptr;
}

// Steps through the I/Os of all modules, one per call. The position is kept in the manager, so
// there is only one walk at a time: starting a second one moves the first. The module list should
// not change during a walk, because the position is a plain index into it.
QBaseIo* MyObxManager::GetNextBaseIo(bool first)
{
    // With no modules any walk in progress is ended too, so it cannot resume from an old position
    // once modules are added.
    if (m_modules.isEmpty()) {
        m_nextIoStarted = false;
        return nullptr;
    }
    // Restarts from the first module even if an earlier walk was not finished.
    if (first) {
        m_nextIoStarted = true;
        m_nextIoModule = 0;
        m_nextIoIndex = 0;
    }
    // Reached when a walk was never started or has already ended; the caller has to pass true to
    // begin again.
    if (!m_nextIoStarted) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagersearches ERROR: GetNextBaseIo not")
            << "ERROR: GetNextBaseIo not initialize with get first item ";
        return nullptr;
    }
    // A loop is needed because modules without I/Os must be stepped over within one call. With
    // modules of 2, 0 and 1 I/Os, the first two calls serve the first module, the third skips to
    // the last module, and the fourth returns null.
    while (m_nextIoModule < m_modules.size()) {
        const QBaseModule* module = m_modules.at(m_nextIoModule);
        // The index moves on after the read, so the next call continues with the following I/O of
        // the same module.
        if (m_nextIoIndex < module->getNumberOfIo())
            return module->getIo(m_nextIoIndex++);
        ++m_nextIoModule;
        m_nextIoIndex = 0;
    }
    // Closes the walk, so a further call without a restart logs a message and returns null instead
    // of reading past the end.
    m_nextIoStarted = false;
    return nullptr;
}

// Only forwards to the Modbus module class, which does the counting, and converts the result to
// unsigned. The module list comes from the caller, so the count need not cover m_modules.
quint32 MyObxManager::countNumberOfZorvanisRegisters(const QList<QBaseModule*>& modules,
                                                     const QBaseModule& except) const
{
    return quint32(MyBaseModbusModule::countNumberOfZorvanisRegisters(modules, except));
}

void MyObxManager::deleteCloudNotif(MyCloudNotificationObj* notification)
{
    // Only a notification that is in the list gets deleted. The pointer is compared and not
    // dereferenced, so a second call with the same one finds nothing and returns, which prevents a
    // double delete.
    if (!notification || !m_cloudNotifs.removeOne(notification))
        return;
    // Comes after the removal, so the list never holds a pointer to a deleted object.
    delete notification;
}
