/*
 * Rewires a project from old modules to their replacements and then destroys the old ones. The
 * listing and counting methods only read the project; apply() changes it and takes one of two
 * paths. The I/O path pairs old and new I/Os in a plan, redirects whatever refers to the old ones,
 * and destroys a source only if nothing refers to it any more. The master path carries no I/O
 * over, so it refuses a master in use and hands serial, version and remaining child modules to a
 * new one. The transfer reads m_screens, which apply() fills, so it has to be entered through
 * there.
 */
#include "core/project/mymoduletransformation.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"
#include "core/io/qinputio.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/ip/mybasetouchscreenmodule.h"
#include "core/modules/ip/myjerv05module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/myobxmanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSet>

namespace ModuleTransformationDetail {

using Type = QBaseModuleDefs::ModuleType;

// An absolute address holds the module type in its top byte and the serial in the lower 24 bits.
constexpr quint32 SerialMask = 0x00FFFFFF;
constexpr quint32 TypeByteMask = 0xFF000000;
// The video output of an XOLM04; a placeholder on the XOLM02.
constexpr int XolmVideoIo = 19;

// Stops at the first free I/O. A null I/O does not count as free, and an empty type list gives
// false.
bool hasFreeIoOfTypes(const MyObxManager& project, const QBaseModule& module,
                      const QList<QBaseIoDefs::TypeIo>& types)
{
    for (const QBaseIoDefs::TypeIo& type : types) {
        const int count = module.getNumberOfIo(type);
        for (int index = 0; index < count; ++index) {
            QBaseIo* io = module.getIo(type, index);
            if (io && !project.isIoUsed(io))
                return true;
        }
    }
    return false;
}

// The old master's modules that go with it (built-in) and those that move
// to the new master (the others), the chosen module kept apart.
void splitChildren(const QBaseModule& master, const QBaseModule* keep, QList<QBaseModule*>& builtIn,
                   QList<QBaseModule*>& others)
{
    const QBaseModule::ChildHash& children = master.getChildModules();
    for (auto it = children.cbegin(); it != children.cend(); ++it) {
        QBaseModule* child = it.value();
        if (!child || child == keep)
            continue;
        if (child->getBuiltIn())
            builtIn.append(child);
        else
            others.append(child);
    }
}

} // namespace ModuleTransformationDetail

MyModuleTransformation::MyModuleTransformation(MyObxManager& project) : m_project(project) {}

// XJERV02, XJERV03 and XJERV05 stand under dry contacts as well as relays; which of their I/Os
// matter for a kind is decided by ioTypesOfKind().
QList<QBaseModuleDefs::ModuleType> MyModuleTransformation::modelsOfKind(int kind)
{
    using T = QBaseModuleDefs::ModuleType;
    switch (kind) {
    case KindDryContacts:
        return {T::XQUMA04, T::XQUMA08, T::XQUMA20, T::XJERV02, T::XJERV03, T::XJERV05};
    case KindRelays:
        return {T::XMIRE01, T::XPEDA01, T::XWIKA01, T::XJERV02, T::XJERV03, T::XJERV05};
    case KindDisplays:
        return {T::XOLM02, T::XOLM04};
    case KindMasterNewVedalo:
    case KindMasterKeepVedalo:
    case KindDetachVedalo:
        return {T::XVEDALO01};
    default:
        return {};
    }
}

// For a kind with an empty list the I/O counts stay 0, and listModules() does not offer a partly
// used module as unused, because there is no type in which it could find a free I/O.
QList<QBaseIoDefs::TypeIo> MyModuleTransformation::ioTypesOfKind(int kind)
{
    switch (kind) {
    case KindDryContacts:
        return {QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeInputTriggerIo, QBaseIoDefs::TypeMovIo};
    case KindRelays:
        return {QBaseIoDefs::TypeTorIo, QBaseIoDefs::TypeTorBasicTempoIo};
    case KindMasterKeepVedalo:
        return {QBaseIoDefs::TypeBvokIo};
    default:
        return {};
    }
}

bool MyModuleTransformation::isKnownKind(int kind)
{
    // A kind is known only through its models, so a new kind is rejected until modelsOfKind() has
    // an entry for it.
    return !modelsOfKind(kind).isEmpty();
}

MyModuleTransformation::Listing MyModuleTransformation::listModules(int kind) const
{
    Listing listing;
    const QList<QBaseIoDefs::TypeIo> types = ioTypesOfKind(kind);
    for (const QBaseModuleDefs::ModuleType& model : modelsOfKind(kind)) {
        for (QBaseModule* module : m_project.getModuleListByModType(model)) {
            if (!m_project.isModuleUsed(module)) {
                listing.unused.append(module);
            } else if (model == QBaseModuleDefs::XOLM04) {
                if (!m_project.isIoUsed(module->getIo(ModuleTransformationDetail::XolmVideoIo)))
                    listing.used.append(module);
            } else {
                // A module with 8 inputs of which 3 are used goes into both lists: it can be
                // replaced, and it can still take I/Os. The same module may therefore be picked on
                // both sides, which sharesModule() catches.
                if (ModuleTransformationDetail::hasFreeIoOfTypes(m_project, *module, types))
                    listing.unused.append(module);
                listing.used.append(module);
            }
        }
    }
    return listing;
}

int MyModuleTransformation::countFreeIos(const QBaseModule& module, const QBaseIoDefs::TypeIo& type) const
{
    int free = 0;
    const int count = module.getNumberOfIo(type);
    for (int index = 0; index < count; ++index) {
        if (!m_project.isIoUsed(module.getIo(type, index)))
            ++free;
    }
    return free;
}

MyModuleTransformation::Counts MyModuleTransformation::countIos(const QList<QBaseIoDefs::TypeIo>& types,
                                                                const QList<QBaseModule*>& sources,
                                                                const QList<QBaseModule*>& destinations) const
{
    Counts counts;
    for (const QBaseModule* source : sources) {
        for (const QBaseIoDefs::TypeIo& type : types) {
            const int count = source->getNumberOfIo(type);
            counts.total += count;
            // Used I/Os are derived as all minus free: a source with 8 I/Os of a type, 3 of them
            // free, adds 8 to total and 5 to required.
            counts.required += count - countFreeIos(*source, type);
        }
    }
    for (const QBaseModule* destination : destinations) {
        for (const QBaseIoDefs::TypeIo& type : types)
            counts.available += countFreeIos(*destination, type);
    }
    return counts;
}

bool MyModuleTransformation::sharesModule(const QList<QBaseModule*>& sources, const QList<QBaseModule*>& destinations)
{
    const QSet<QBaseModule*> chosen(sources.cbegin(), sources.cend());
    for (QBaseModule* destination : destinations) {
        if (chosen.contains(destination))
            return true;
    }
    return false;
}

// Null when the project has no master; callers have to check.
MyBaseJervNgModule* MyModuleTransformation::masterToReplace() const
{
    const QList<MyBaseJervNgModule*> masters = m_project.getMasterModuleList().values();
    return masters.isEmpty() ? nullptr : masters.first();
}

bool MyModuleTransformation::masterIsInUse() const
{
    const MyBaseJervNgModule* master = masterToReplace();
    if (!master)
        return false;
    // Without a type argument the count covers all I/Os of the master, not just those of one kind.
    const int count = master->getNumberOfIo();
    for (int index = 0; index < count; ++index) {
        if (m_project.isIoUsed(master->getIo(index)))
            return true;
    }
    // Only built-in children matter here, since they are destroyed with the master. The others
    // move to the new master together with their I/Os, so their use is no obstacle.
    QList<QBaseModule*> builtIn;
    QList<QBaseModule*> others;
    ModuleTransformationDetail::splitChildren(*master, nullptr, builtIn, others);
    for (const QBaseModule* child : qAsConst(builtIn)) {
        if (m_project.isModuleUsed(child))
            return true;
    }
    return false;
}

MyModuleTransformation::Result MyModuleTransformation::apply(const Choice& choice, QList<QBaseModule*>* usedList)
{
    m_screens = touchScreens();
    // The master kinds branch off before the overlap check because they use no destinations. They
    // do not touch usedList either.
    if (choice.kind == KindMasterNewVedalo || choice.kind == KindMasterKeepVedalo)
        return replaceMaster(choice);
    if (sharesModule(choice.sources, choice.destinations)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymoduletransformation A module cannot be replaced by")
            << "A module cannot be replaced by itself, transformation refused";
        // An empty result means not applied and no refusal text, so the reason appears in the log
        // only.
        return {};
    }
    return transferIos(choice, usedList);
}

QList<QBaseModule*> MyModuleTransformation::touchScreens() const
{
    QList<QBaseModule*> screens;
    for (QBaseModuleDefs::ModuleType model : {QBaseModuleDefs::XOLM02, QBaseModuleDefs::XOLM04, QBaseModuleDefs::XOLM05})
        screens += m_project.getModuleListByModType(model);
    return screens;
}

MyModuleTransformation::Result MyModuleTransformation::replaceMaster(const Choice& choice)
{
    using namespace ModuleTransformationDetail;
    Result result;
    MyBaseJervNgModule* oldMaster = masterToReplace();
    if (!oldMaster)
        return result;
    // Has to come before the first change to the project: sources.first() below needs an entry.
    if (choice.kind == KindMasterKeepVedalo && choice.sources.isEmpty())
        return result;
    // Its I/Os are not carried over: links or objects naming them would
    // point at a destroyed master.
    if (masterIsInUse()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymoduletransformation is still used, the master is not").noquote()
            << oldMaster->getModuleNameWithAdr(false, false) << "is still used, the master is not replaced";
        return result;
    }

    // Only the first source is used. For the other master kind this is null, and splitChildren()
    // then keeps no child apart.
    QBaseModule* vedalo = choice.kind == KindMasterKeepVedalo ? choice.sources.first() : nullptr;
    // The children are copied into lists first, so that taking modules out of the project below
    // cannot disturb an iteration over the master's own child hash.
    QList<QBaseModule*> builtIn;
    QList<QBaseModule*> others;
    splitChildren(*oldMaster, vedalo, builtIn, others);
    // Built-in modules are parts of the old hardware: they go before it, so
    // taking the master resets no built-in flag.
    for (QBaseModule* child : qAsConst(builtIn)) {
        m_project.takeModule(child);
        delete child;
    }

    // Serial and version are read while the old master still exists. The new one keeps the serial:
    // an old address ending in 0x0012AB becomes the XJERV05 type byte followed by 0x0012AB.
    const quint32 serial = oldMaster->getAbsoluteAdr() & SerialMask;
    const QVersionNumber version = oldMaster->getVersion();
    QBaseModule* newMaster = nullptr;
    if (choice.kind == KindMasterNewVedalo) {
        // The old master leaves before the new one enters. If it is an XJERV05 too, both have the
        // same absolute address and would otherwise be in the project together.
        m_project.takeModule(oldMaster);
        newMaster = m_project.CreateModuleItem(QBaseModuleDefs::XJERV05, serial, version);
    } else {
        auto* created = new MyJerv05Module((quint32(QBaseModuleDefs::XJERV05) << 24) | serial, version);
        m_project.takeModule(oldMaster);
        // addModule() can turn the module down. It then still belongs to this function, which
        // deletes it and leaves newMaster null.
        if (m_project.addModule(created)) {
            newMaster = created;
        } else {
            delete created;
        }
    }
    // Bus modules stay on the bus: they follow the new master instead of
    // being left without one.
    for (QBaseModule* child : qAsConst(others))
        child->assignNewParentModule(newMaster);
    // Only the pointer value is recorded. The object is destroyed next, so entries of removed may
    // be counted or compared but not dereferenced.
    result.removed.append(oldMaster);
    delete oldMaster;

    if (vedalo && newMaster) {
        // Keeps the type byte and swaps the serial: with an old serial of 0x000777 and a master
        // serial of 0x0012AB, only the lower 24 bits change, to 0x0012AB.
        vedalo->setModuleAdress((vedalo->getAbsoluteAdr() & TypeByteMask) | serial);
        // Its I/Os carry the module's serial in their own address, which the
        // module's new address does not reach.
        const int count = vedalo->getNumberOfIo();
        for (int index = 0; index < count; ++index) {
            if (QBaseIo* io = vedalo->getIo(index))
                io->updateModuleSerial(serial);
        }
        // From here on the module counts as a part of the new master, so masterIsInUse() will look
        // at its I/Os when that master is to be replaced in turn.
        vedalo->setBuiltIn(true);
        vedalo->assignNewParentModule(newMaster);
        m_project.reloadModuleHash();
    }
    result.applied = newMaster != nullptr;
    // Set even if no new master came about, because the old one has been destroyed by then.
    m_project.setModified(true);
    return result;
}

MyModuleTransformation::Result MyModuleTransformation::transferIos(const Choice& choice, QList<QBaseModule*>* usedList)
{
    // One source's part of the plan: each I/O with its slot (null when the
    // slot is missing or of another type), and the destination it ended on.
    struct Move {
        QBaseIo* oldIo = nullptr;
        QBaseIo* newIo = nullptr;
    };
    struct SourcePlan {
        QBaseModule* source = nullptr;
        QBaseModule* destination = nullptr;
        QList<Move> moves;
    };

    Result result;
    // A working copy: takeFirst() uses the list up as destinations fill, while the caller's choice
    // stays as it was.
    QList<QBaseModule*> destinations = choice.destinations;
    if (destinations.isEmpty())
        return result;

    // Everything is planned and checked first; the project changes only once
    // the whole transformation can be carried out.
    QList<QBaseModule*> taken{destinations.takeFirst()};
    QBaseModule* destination = taken.first();
    // Next slot on the current destination. It runs on across sources: two sources with 4 and 6
    // I/Os and destinations with 8 slots put the first on slots 0 to 3, the second on 4 to 7 and
    // then on 0 and 1 of the next destination.
    int nextFree = 0;
    QList<SourcePlan> plan;
    for (QBaseModule* source : choice.sources) {
        SourcePlan part;
        part.source = source;
        const int count = source->getNumberOfIo();
        for (int j = 0; j < count; ++j) {
            QBaseIo* oldIo = source->getIo(j);
            // One missing I/O refuses the whole choice, even when earlier sources are already
            // planned, since nothing has been changed yet. The message counts from 1, so index 2
            // is reported as 3.
            if (!oldIo) {
                result.refusal = QCoreApplication::translate("MyModuleTransformation",
                                                             "The I/O %1 of %2 is missing: nothing has been transformed.")
                                     .arg(j + 1)
                                     .arg(source->getModuleNameWithAdr(false, false));
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymoduletransformation line 317").noquote() << result.refusal;
                return result;
            }
        }
        for (int j = 0; j < count; ++j) {
            QBaseIo* oldIo = source->getIo(j);
            // In compact mode an unused I/O takes no slot. Used I/Os at 0 and 3 land on slots 0
            // and 1; without compact they keep their spacing and land on 0 and 3.
            if (choice.compact && !m_project.isIoUsed(oldIo))
                continue;
            int slot = 0;
            if (nextFree < destination->getNumberOfIo()) {
                slot = nextFree++;
            } else if (destinations.isEmpty()) {
                // All slots are spent. The remaining I/Os get no move and stay on their source,
                // which is kept later if one of them is still referred to.
                break;
            } else {
                destination = destinations.takeFirst();
                taken.append(destination);
                slot = 0;
                nextFree = 1;
            }
            Move move;
            move.oldIo = oldIo;
            move.newIo = destination->getIo(slot);
            // Neither a missing slot nor a type mismatch ends the plan. The slot stays spent, so
            // the I/Os after it keep their positions, and the null newIo makes the transfer skip
            // this pair.
            if (!move.newIo) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymoduletransformation has no I/O").noquote()
                    << destination->getModuleNameWithAdr(false, false) << "has no I/O" << slot;
            } else if (oldIo->getQBaseIoType() != move.newIo->getQBaseIoType()) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "mymoduletransformation mismatch") << "mismatch";
                move.newIo = nullptr;
            }
            part.moves.append(move);
        }
        part.destination = destination;
        plan.append(part);
    }

    // Nothing below refuses any more. The result counts as applied even if no pair matched and
    // transferred stays 0.
    result.applied = true;
    // Has to run before the transfers: they point screen items at I/Os of these same modules, and
    // those new items must not be met by this call.
    for (QBaseModule* module : qAsConst(taken))
        m_project.deleteFromScreen(module);
    for (const SourcePlan& part : qAsConst(plan)) {
        for (const Move& move : part.moves) {
            if (!move.newIo)
                continue;
            transferIo(choice.kind, move.oldIo, move.newIo);
            ++result.transferred;
        }

        QBaseModule* source = part.source;
        // Runs after this source's transfers, which also redirect the items on the source's own
        // pages, so the copied page already shows the new I/Os. If the source was spread over
        // several destinations, the last one reached receives the settings.
        copyScreenSettings(source, part.destination);

        const bool used = m_project.isModuleUsed(source);
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mymoduletransformation true").noquote()
            << source->getModuleNameWithAdr(false, false) << (used ? "true" : "false");
        // An I/O that found no slot of its type keeps what refers to it: the
        // module stays rather than leaving those references dangling.
        if (stillReferenced(*source)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymoduletransformation still has used I/Os that were").noquote()
                << source->getModuleNameWithAdr(false, false)
                << "still has used I/Os that were not carried over, it is kept in the project";
            // A kept module gets nothing back: the I/Os that did find a slot have already handed
            // over their links, name and room.
            result.kept.append(source);
            continue;
        }
        m_project.takeModule(source);
        // Drops the pointer from the caller's list before the module is destroyed. The list is
        // optional and may be null.
        if (usedList)
            usedList->removeAll(source);
        result.removed.append(source);
        delete source;
    }
    return result;
}

// Hands everything attached to the old I/O over to the new one, which must not be null and has the
// same I/O type, as the plan ensures. The holders that name the I/O are redirected first, then the
// I/O's own lists and settings move. The old I/O itself stays alive; its module is dealt with by
// the caller.
void MyModuleTransformation::transferIo(int kind, QBaseIo* oldIo, QBaseIo* newIo)
{
    const bool sensor = oldIo->getQBaseIoType() == QBaseIoDefs::TypeTempIo;
    if (sensor)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mymoduletransformation Let's replace")
            << "Let's replace" << oldIo->getIoName() << "with" << newIo->getIoName() << oldIo << newIo;

    // A link can name the I/O directly, in a condition, or both. The two places are searched and
    // replaced separately, here and for regulation links, so leaving one out would keep a
    // reference to the old I/O.
    for (QBaseLink* link : m_project.searchAllLinksWithIo(oldIo))
        link->replaceIo(oldIo, newIo);
    for (QBaseLink* link : m_project.searchIoInCondition(oldIo))
        link->replaceIoInConditions(oldIo, newIo);
    for (QRegulationLink* link : m_project.searchAllRegulLinksWithIo(oldIo))
        link->replaceIo(oldIo, newIo);
    for (QRegulationLink* link : m_project.searchIoInRegulCondition(oldIo))
        link->replaceIoInConditions(oldIo, newIo);
    for (QMemoObj* memo : m_project.searchIoInMemo(oldIo))
        memo->replaceIo(oldIo, newIo);
    for (QAmbGroupObj* group : m_project.searchIoInAmbianceGrp(oldIo))
        group->replaceIo(oldIo, newIo);

    if (sensor) {
        for (QZoneObj* zone : m_project.searchTempIoInZone(oldIo))
            zone->replaceTempIo(oldIo, newIo);
        auto* oldSensor = dynamic_cast<QTempIo*>(oldIo);
        // Sensors hold regulation links where other I/Os hold plain links. The links are taken
        // from the old sensor only once both casts have succeeded, so a failed cast cannot lose
        // them.
        auto* newSensor = dynamic_cast<QTempIo*>(newIo);
        if (oldSensor && newSensor)
            newSensor->appendRegulationLinks(oldSensor->takeRegulationLinks());
    } else {
        // The links were redirected above, but each I/O also has its own list of them. Taking it
        // empties the old side, so the links end up listed on the new I/O alone.
        newIo->appendLinks(oldIo->takeLinks());
    }

    newIo->setIoName(oldIo->getIoName());
    newIo->setRoomId(oldIo->getRoomId());
    // What the old I/O follows passes to the new one. The opposite direction, I/Os that follow the
    // old one, is handled by the loop below.
    newIo->setFollowItem(oldIo->getFollowItem());
    oldIo->clearFollowItem();
    // The I/Os that mirror the old one would otherwise point at a destroyed I/O.
    for (QBaseModule* module : m_project.getModuleList()) {
        const int count = module->getNumberOfIo();
        for (int index = 0; index < count; ++index) {
            QBaseIo* io = module->getIo(index);
            if (io && io != oldIo && io->getFollowItem().getIoData() == oldIo)
                io->setFollower(newIo);
        }
    }

    // These settings belong to certain I/O classes and are copied only when both I/Os are of that
    // class. Other kinds have nothing extra to carry.
    if (kind == KindDryContacts) {
        auto* oldInput = dynamic_cast<QInputIo*>(oldIo);
        auto* newInput = dynamic_cast<QInputIo*>(newIo);
        if (oldInput && newInput) {
            newInput->setInverted(oldInput->getInverted());
            newInput->setLongPush(quint8(oldInput->getLongPush()));
            newInput->setStartShortPushAllowed(oldInput->getStartShortPushAllowed());
        }
    } else if (kind == KindRelays) {
        // The casts serve as a type check only; the value itself is read and written through the
        // base class.
        if (dynamic_cast<QTorIo*>(oldIo) && dynamic_cast<QTorIo*>(newIo))
            newIo->setConso(oldIo->getConso());
    }

    for (QBaseModule* module : qAsConst(m_screens)) {
        auto* screen = dynamic_cast<MyBaseTouchScreenModule*>(module);
        if (!screen)
            continue;
        if (sensor)
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mymoduletransformation Layout replace")
                << "Layout replace" << oldIo->getIoName() << "with" << newIo->getIoName() << oldIo << newIo;
        // The items are collected from both layouts before any is changed, because the lookup goes
        // by the old I/O and setItem() replaces exactly that.
        QList<MyAbstractObject*> items = screen->getScreenLayout().getItemAbstractListWithIo(oldIo);
        for (MyAbstractObject* item : screen->getTemperatureLayout()) {
            if (item && item->getIoData() == oldIo)
                items.append(item);
        }
        for (MyAbstractObject* item : qAsConst(items)) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mymoduletransformation Replace")
                << "Replace" << oldIo->getIoName() << "with" << newIo->getIoName();
            item->setItem(newIo);
        }
        // The sensor a screen shows goes with its page.
        if (sensor && screen->getShownSensor() == oldIo)
            screen->setShownSensor(dynamic_cast<QTempIo*>(newIo));
    }
}

// Does nothing unless both modules are QXolm02Module objects, so it can be called for sources of
// any kind.
void MyModuleTransformation::copyScreenSettings(QBaseModule* source, QBaseModule* destination)
{
    auto* to = dynamic_cast<QXolm02Module*>(destination);
    auto* from = dynamic_cast<QXolm02Module*>(source);
    if (!to || !from)
        return;
    to->getParamRef() = from->getParamConst();
    to->setDefaultScreenLayout(from->isDefaultScreenLayout());
    // Each screen owns its handles: the destination gets copies.
    QList<MyAbstractObject*> page;
    for (const MyAbstractObject* item : from->getTemperatureLayout()) {
        if (item)
            page.append(new MyAbstractObject(*item));
    }
    to->setTemperatureLayout(page);
}

// Decides whether a source may be destroyed, so it is meaningful only after its transfers. An I/O
// is held either by being used or by being followed from another module, and the second case needs
// a scan of the whole project.
bool MyModuleTransformation::stillReferenced(const QBaseModule& module) const
{
    if (m_project.isModuleUsed(&module))
        return true;
    QSet<const QBaseIo*> ios;
    const int count = module.getNumberOfIo();
    for (int index = 0; index < count; ++index)
        ios.insert(module.getIo(index));
    // getIo() may give null. Left in the set, null would match an I/O whose follow item carries no
    // I/O data, and the module would be kept without need.
    ios.remove(nullptr);
    for (const QBaseModule* other : m_project.getModuleList()) {
        // I/Os of the module that follow one another do not hold it back, as they would be
        // destroyed together.
        if (other == &module)
            continue;
        const int otherCount = other->getNumberOfIo();
        for (int index = 0; index < otherCount; ++index) {
            const QBaseIo* io = other->getIo(index);
            if (io && ios.contains(io->getFollowItem().getIoData()))
                return true;
        }
    }
    return false;
}
