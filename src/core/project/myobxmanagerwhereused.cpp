// The where-used predicates of MyObxManager.

#include "core/foundation/mylogrepeats.h"
#include "core/project/myobxmanager.h"

#include "core/io/qbaseio.h"
#include "core/io/qcamio.h"
#include "core/io/qtempio.h"
#include "core/links/qbaselink.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myobxdowncast.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/params/mytempioslave.h"
#include "core/params/qparamlinkcamera.h"

#include <QDebug>

#include <algorithm>

namespace ObxManagerWhereUsedDetail {

// Calls visit on every I/O of every module, in project and index order, until
// it answers true.
template <typename Visit>
bool anyModuleIo(const QList<QBaseModule*>& modules, Visit visit)
{
    for (const QBaseModule* module : modules) {
        const int count = module->getNumberOfIo();
        for (int index = 0; index < count; ++index) {
            const QBaseIo* io = module->getIo(index);
            // An empty I/O slot is skipped, so visit can use its argument without a null test. The
            // first true answer ends the walk over the remaining I/Os and modules.
            if (io && visit(io))
                return true;
        }
    }
    return false;
}

// Works like std::any_of but passes over null entries, so the tests handed in may dereference
// their argument. The list is taken by const reference, which also keeps the loop from detaching a
// shared Qt list. An empty list answers false.
template <typename List, typename Test>
bool anyOf(const List& list, Test test)
{
    for (const auto* item : list) {
        if (item && test(item))
            return true;
    }
    return false;
}

} // namespace ObxManagerWhereUsedDetail

// Looks for a link whose camera parameter points at this very object; two cameras with equal
// settings do not match. Links are held by module I/Os, clocks, periodics, variables and system
// variables, so a new kind of link holder has to be added to the chain at the end.
bool MyObxManager::isCameraShownByAnyLink(const QCameraObj* camera) const
{
    using namespace ObxManagerWhereUsedDetail;
    const auto shows = [camera](const QList<QBaseLink*>& links) {
        return std::any_of(links.cbegin(), links.cend(), [camera](const QBaseLink* link) {
            // A link with another kind of parameter fails the cast and simply does not match, just
            // as a null link does not.
            const auto* param = link ? dynamic_cast<const QParamLinkCamera*>(link->getParamLink()) : nullptr;
            return param && param->getCamera() == camera;
        });
    };
    const auto ofIo = [&shows](const QBaseIo* io) { return shows(io->getLinksConst()); };
    return anyModuleIo(m_modules, ofIo)
           || anyOf(m_clocks, [&shows](const QHorlObj* clock) { return shows(clock->getLinks()); })
           || anyOf(m_periodics, [&shows](const QPeriodicObj* periodic) { return shows(periodic->getLinks()); })
           || anyOf(m_variables, ofIo) || anyOf(m_variablesSys, ofIo);
}

// Tells whether another object reaches this I/O through its links, or follows it. Clocks,
// periodics and both kinds of variables are asked through their own members, while a module I/O
// needs the extra follow test below.
bool MyObxManager::isIoInLinks(const QBaseIo* io) const
{
    using namespace ObxManagerWhereUsedDetail;
    if (!io)
        return false;
    const bool inModules = anyModuleIo(m_modules, [io](const QBaseIo* holder) {
        if (holder->ioIsUsedInLinks(io))
            return true;
        // An I/O can follow another one without a link between them, so the link test alone would
        // miss that use. The type is checked first because the I/O pointer is read only from an
        // item of type AbstractIo.
        const MyAbstractObject follow = holder->getFollowItem();
        return follow.getType() == MyAbstractObject::AbstractIo && follow.getIoData() == io;
    });
    // The short circuit spares the four other lists once a module I/O has matched.
    return inModules || anyOf(m_clocks, [io](const QHorlObj* clock) { return clock->ioIsUsed(io); })
           || anyOf(m_periodics, [io](const QPeriodicObj* periodic) { return periodic->ioIsUsed(io); })
           || anyOf(m_variables, [io](const QVarObj* variable) { return variable->ioIsUsedInLinks(io); })
           || anyOf(m_variablesSys, [io](const QVarSysObj* varSys) { return varSys->ioIsUsedInLinks(io); });
}

// The question goes to the modules and not to their I/Os, since isIoInRegulLinks is a member of
// the module.
bool MyObxManager::isIoInRegulLinks(const QBaseIo* io) const
{
    return ObxManagerWhereUsedDetail::anyOf(m_modules,
                                            [io](const QBaseModule* module) { return module->isIoInRegulLinks(io); });
}

bool MyObxManager::isIoInCondition(const QBaseIo* io) const
{
    using namespace ObxManagerWhereUsedDetail;
    // A module is asked twice, about its regulation conditions and about its ordinary ones; either
    // is enough. The other holders have a single condition test.
    return anyOf(m_modules,
                 [io](const QBaseModule* module) { return module->isInRegulCondition(io) || module->isInCondition(io); })
           || anyOf(m_clocks, [io](const QHorlObj* clock) { return clock->isInCondition(io); })
           || anyOf(m_periodics, [io](const QPeriodicObj* periodic) { return periodic->isInCondition(io); })
           || anyOf(m_variables, [io](const QVarObj* variable) { return variable->isInCondition(io); })
           || anyOf(m_variablesSys, [io](const QVarSysObj* varSys) { return varSys->isInCondition(io); });
}

bool MyObxManager::isIoInMemo(const QBaseIo* io) const
{
    return ObxManagerWhereUsedDetail::anyOf(m_memos, [io](const QMemoObj* memo) { return memo->isIoInList(io); });
}

bool MyObxManager::isIoInAmbianceGrp(const QBaseIo* io) const
{
    return ObxManagerWhereUsedDetail::anyOf(m_ambGroups,
                                            [io](const QAmbGroupObj* group) { return group->isIoinList(io); });
}

// Makes the same ioIsUsed test on periodics that isIoInLinks makes, for callers that want the
// answer for periodics alone.
bool MyObxManager::isIoInPeriodic(const QBaseIo* io) const
{
    return ObxManagerWhereUsedDetail::anyOf(m_periodics,
                                            [io](const QPeriodicObj* periodic) { return periodic->ioIsUsed(io); });
}

bool MyObxManager::isIoInModuleParameter(const QBaseIo* io) const
{
    return ObxManagerWhereUsedDetail::anyOf(
        m_modules, [io](const QBaseModule* module) { return module->isIoInModuleParameter(io); });
}

bool MyObxManager::isTempIoInZone(const QBaseIo* io) const
{
    return ObxManagerWhereUsedDetail::anyOf(m_zones, [io](const QZoneObj* zone) { return zone->isInList(io); });
}

// Searches in the reverse direction: it does not read the sensor's own dependencies but looks for
// another temperature I/O that lists this sensor as a slave. If sensor B lists A, the answer is
// true for A, and B's list says nothing about B itself.
bool MyObxManager::isTempIoInDependencies(const QTempIo* sensor) const
{
    return ObxManagerWhereUsedDetail::anyModuleIo(m_modules, [sensor](const QBaseIo* io) {
        // The sensor's own list is left out, so a sensor that named itself would not count as
        // used. The type test keeps the cast away from the other I/Os.
        if (io == sensor || io->getQBaseIoType() != QBaseIoDefs::TypeTempIo)
            return false;
        const auto* other = dynamic_cast<const QTempIo*>(io);
        if (!other)
            return false;
        for (const MyTempIoSlave& slave : other->getDependenciesListConst()) {
            if (slave.getSlaveTempIo() == sensor)
                return true;
        }
        return false;
    });
}

// Combines the predicates above into one answer: first what the I/O itself holds, then who else
// refers to it, and last the camera links. A new way to refer to an I/O needs a test here too, or
// isModuleUsed will miss it as well.
bool MyObxManager::isIoUsed(const QBaseIo* io) const
{
    if (!io)
        return false;
    if (io->getQBaseIoType() == QBaseIoDefs::TypeTempIo) {
        const auto* sensor = dynamic_cast<const QTempIo*>(io);
        if (!sensor) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanagerwhereused Unable to convert QBaseIo to")
                << "Unable to convert QBaseIo to QTempIo";
            return false;
        }
        // For a temperature I/O the count of regulation links takes the place of getNumberOfLink,
        // so plain links held by the sensor do not decide the answer at this point. Zones and
        // dependencies are looked up here because they concern temperature sensors only.
        if (sensor->getRegulationLinkCount() > 0 || isTempIoInZone(io) || isTempIoInDependencies(sensor))
            return true;
    } else if (io->getNumberOfLink() > 0) {
        return true;
    }
    if (io->isFollowed() || isIoInLinks(io) || isIoInRegulLinks(io) || isIoInCondition(io) || isIoInAmbianceGrp(io)
        || isIoInMemo(io) || isIoInPeriodic(io) || isIoInModuleParameter(io))
        return true;
    // A door station's camera lives in its camera I/O: a link that shows it
    // would point at nothing once the I/O goes.
    const auto* camera = io->getQBaseIoType() == QBaseIoDefs::TypeCamIo ? dynamic_cast<const QCamIo*>(io) : nullptr;
    // The address of the camera object inside the I/O is passed on, because isCameraShownByAnyLink
    // compares pointers. A copy of the camera would never match.
    return camera && isCameraShownByAnyLink(&camera->getCamObjectConst());
}

// A module counts as used when one of its I/Os is used or when its children require it. The walk
// is recursive, and a null module answers false.
bool MyObxManager::isModuleUsed(const QBaseModule* module) const
{
    if (!module)
        return false;
    const int count = module->getNumberOfIo();
    for (int index = 0; index < count; ++index) {
        // A null I/O needs no test of its own, as isIoUsed answers false for it.
        if (isIoUsed(module->getIo(index)))
            return true;
    }
    const QBaseModule::ChildHash& children = module->getChildModules();
    for (auto it = children.cbegin(); it != children.cend(); ++it) {
        const QBaseModule* child = it.value();
        // A child that is not built in is enough by itself, whatever its I/Os do. A built-in child
        // counts only if the recursion finds a use below it.
        if (child && (!child->getBuiltIn() || isModuleUsed(child)))
            return true;
    }
    return false;
}

// An address for which the lookup returns null gives false through the null test of the pointer
// overload.
bool MyObxManager::isModuleUsed(const quint32& absoluteAddress) const
{
    return isModuleUsed(getModuleFromAddress(absoluteAddress));
}

bool MyObxManager::holdsScreenLayout(const QBaseModule* module)
{
    const quint32 type = quint32(module->getModuleType());
    // These types are settled by number, before the class test below is needed.
    if (type == 50 || type == 55 || type == 85)
        return true;
    // Whether a class is a touch screen never changes: asked once per class,
    // not for each of a project's thousands of modules.
    thread_local MyObxDowncastMemo<const MyBaseTouchScreenModule, const QBaseModule> asTouchScreen;
    // The memo is thread_local, so each thread fills its own and no lock is needed.
    return asTouchScreen(module) != nullptr;
}

// Builds a new list on each call, holding the entries of m_screenModules that really are touch
// screens. The pointers still refer to the project's modules.
QList<MyBaseTouchScreenModule*> MyObxManager::touchScreens() const
{
    QList<MyBaseTouchScreenModule*> screens;
    // The qAsConst keeps the loop from detaching m_screenModules if the list is shared.
    for (QBaseModule* module : qAsConst(m_screenModules)) {
        if (auto* screen = dynamic_cast<MyBaseTouchScreenModule*>(module))
            screens.append(screen);
    }
    return screens;
}

// Calls remove on each screen of type 50, 55 or 85 whose layout is not the default one. The
// argument is a QXolm02Module or a MyXolm05Module, depending on the type, so remove must be a
// generic lambda and may use only members that both classes have.
template <typename Remove>
void MyObxManager::forEachCustomScreenLayout(Remove remove)
{
    for (QBaseModule* module : qAsConst(m_screenModules)) {
        const quint32 type = quint32(module->getModuleType());
        if (type == 50 || type == 55) {
            auto* screen = dynamic_cast<QXolm02Module*>(module);
            if (!screen)
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanagerwhereused Unable to convert QBaseModule to")
                    << "Unable to convert QBaseModule to QXolm02Module";
            else if (!screen->isDefaultScreenLayout())
                remove(*screen);
        } else if (type == 85) {
            auto* screen = dynamic_cast<MyXolm05Module*>(module);
            if (!screen)
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanagerwhereused Unable to convert QBaseModule to")
                    << "Unable to convert QBaseModule to QXolm02Module";
            else if (!screen->isDefaultScreenLayout())
                remove(*screen);
        }
    }
}

// The temperature page and the shown sensor are cleared on every screen,
// whatever its house page: a handle left there would point at a deleted I/O.
void MyObxManager::deleteFromScreen(QBaseIo* io)
{
    for (MyBaseTouchScreenModule* screen : touchScreens())
        screen->deleteInSensorLayout(io);
    // The lambda takes auto& because it is compiled once for each of the two screen classes.
    forEachCustomScreenLayout([io](auto& screen) { screen.deleteInScreenLayout(io); });
}

void MyObxManager::deleteFromScreen(QBaseModule* module)
{
    for (MyBaseTouchScreenModule* screen : touchScreens())
        screen->deleteInSensorLayout(module);
    forEachCustomScreenLayout([module](auto& screen) { screen.deleteInScreenLayout(module); });
}

void MyObxManager::deleteFromScreen(QMemoObj* memo)
{
    forEachCustomScreenLayout([memo](auto& screen) { screen.deleteInScreenLayout(memo); });
}

void MyObxManager::deleteFromScreen(QZoneObj* zone)
{
    forEachCustomScreenLayout([zone](auto& screen) {
        screen.deleteInScreenLayout(zone);
        screen.deleteInSensorLayout(zone);
    });
}

void MyObxManager::deleteFromScreen(QAmbScene* scene)
{
    forEachCustomScreenLayout([scene](auto& screen) { screen.deleteInScreenLayout(scene); });
}

// Clock layouts are handled apart from forEachCustomScreenLayout: there is no
// isDefaultScreenLayout test here, so the clock is also removed from screens that keep the default
// layout.
void MyObxManager::deleteFromClockLayouts(QHorlObj* clock)
{
    for (QBaseModule* module : qAsConst(m_screenModules)) {
        switch (int(module->getModuleType())) {
        // Both types are served by QXolm02Module and therefore share one branch.
        case QBaseModuleDefs::XOLM02:
        case QBaseModuleDefs::XOLM04:
            if (auto* screen = dynamic_cast<QXolm02Module*>(module))
                screen->deleteInClockLayout(clock);
            else
                MY_LOG_REPEATS(QtWarningMsg, "myobxmanagerwhereused Unable to convert QBaseModule to QXolm02Module",
                               QStringLiteral("Unable to convert QBaseModule to QXolm02Module"));
            break;
        case QBaseModuleDefs::XOLM05:
            if (auto* screen = dynamic_cast<MyXolm05Module*>(module))
                screen->deleteInClockLayout(clock);
            else
                MY_LOG_REPEATS(QtWarningMsg, "myobxmanagerwhereused Unable to convert QBaseModule to QXolm05Module",
                               QStringLiteral("Unable to convert QBaseModule to QXolm05Module"));
            break;
        default:
            break;
        }
    }
}
