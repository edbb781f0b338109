/*
 * Keeps a project's module list and the indexes around it in step as modules are added, taken out,
 * renumbered or dropped together, and answers address, type and parent queries from them.
 * addModule fills the list, the listed set, the type counts, the hashes and the master table;
 * takeModule undoes those entries, and clear sends the whole list through it. After a file is
 * read, fillQBaseModuleInChildList turns stored parent and child addresses into pointers, which
 * needs the modules registered first. An absolute address is a type byte above a 24-bit serial,
 * and many lookups rest on that split. setModified stores the flag at once but holds its signal
 * back while a ChangeBatch is open.
 */
#include "core/project/myobxmanager.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/myabstractobject.h"
#include "core/io/myaccessctrlio.h"
#include "core/io/qbaseio.h"
#include "core/links/qbaselink.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qcameraobj.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qsun.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/qobxtools.h"

#include <QDebug>
#include <QTextCodec>

#include <algorithm>

namespace ObxManagerDetail {

constexpr char ManagerVersionText[] = "43.8.1";
constexpr char ManagerExtraVersionText[] = "v43.8.1-0-g3d1bc44e";
// The low 24 bits of an absolute address are the serial and the top byte is the type: 0x52000001
// is type 82, serial 1.
constexpr quint32 SerialMask = 0x00FFFFFF;
// Parents nest a few levels; a loop read from a damaged file stops here.
constexpr int MaxParentDepth = 64;

// Object kinds in the top byte of an absolute address that name no module.
bool isNonModuleAddressKind(quint32 kind)
{
    switch (kind) {
    case 244: // room or floor
    case 246: // temperature profile
    case 247: // temperature zone
    case 248: // clock
    case 251: // scene
    case 252: // memo
    // UnknownModuleType has this value too, so an address built from an unknown host name with a
    // 24-bit number finds no module.
    case 255:
        return true;
    default:
        return false;
    }
}

// Children in ascending address order, so walks over them repeat exactly.
QList<QBaseModule*> sortedChildModules(const QBaseModule* module)
{
    QList<quint32> keys = module->getChildModules().keys();
    std::sort(keys.begin(), keys.end());
    // Null children are passed on as they are, so callers test each entry before using it.
    QList<QBaseModule*> children;
    children.reserve(keys.size());
    for (quint32 key : keys)
        children.append(module->getChildModules().value(key));
    return children;
}

// The leading number of a host name part, read as the host-name rules say.
uint readHostNameNumber(QString text, QChar end)
{
    // Without the end character the whole text is read. toUInt gives 0 for an empty text or one
    // that is not entirely digits; "001234.local" cut at the dot gives 1234.
    const int cut = text.indexOf(end);
    if (cut >= 0)
        text.truncate(cut);
    return text.toUInt(nullptr, 10);
}

} // namespace ObxManagerDetail

// ---- Life cycle ------------------------------------------------------------------

MyObxManager::MyObxManager(QObject* parent)
    : QObject(parent)
    , m_version(QVersionNumber::fromString(QLatin1String(ObxManagerDetail::ManagerVersionText)))
    , m_obxModule(MyObxModule::ProjectAddress, QVersionNumber(1))
    , m_sDataCodec(QObxTools::defaultCodec())
{
    registerMetaType();
    m_houseLayoutName = QObject::tr("House");
    m_appInfo.setAppVersion(m_version);
    // The system variables are made once here and outlive clear(), which strips their links but
    // leaves the objects for the destructor.
    m_variablesSys.append(new QVarSysObj(QVarSysObj::VarSysSimulation));
    m_variablesSys.append(new QVarSysObj(QVarSysObj::VarSysDayNight));
    m_modified = false;
    m_conversionInfo.clearInfo();
}

MyObxManager::~MyObxManager()
{
    // Runs first because clear() still works on the system variables deleted below.
    clear();
    while (!m_variablesSys.isEmpty())
        delete m_variablesSys.takeFirst();
    qDeleteAll(m_defaultTempLayout);
    m_defaultTempLayout.clear();
}

QVersionNumber MyObxManager::getStaticVersion()
{
    return QVersionNumber::fromString(QLatin1String(ObxManagerDetail::ManagerVersionText));
}

QString MyObxManager::getExtraVersion()
{
    return QLatin1String(ObxManagerDetail::ManagerExtraVersionText);
}

// Empties the project for reuse by the next one. The file path, the converted flag and the text
// codec are not reset here.
void MyObxManager::clear()
{
    // With the master table already empty, takeModule finds no master to remove below and does not
    // choose a new main master for each module deleted.
    m_masters.clear();
    m_mainMaster = nullptr;
    m_houseLayoutName = QObject::tr("House");

    // A camera with a parent I/O merely leaves the list; one without is deleted here.
    while (!m_cameras.isEmpty()) {
        QCameraObj* camera = m_cameras.takeFirst();
        if (!camera->getParentIo())
            delete camera;
    }

    // takeModule unregisters a module before it is deleted, so no index keeps a pointer to it, and
    // listeners get moduleRemovedFromObx for each. Children of a deleted module stay in the list
    // and are deleted in their own turn.
    while (!m_modules.isEmpty())
        delete takeModule(m_modules.first());

    while (!m_memos.isEmpty())
        delete m_memos.takeFirst();
    while (!m_variables.isEmpty())
        delete m_variables.takeFirst();

    // These objects stay for the next project, so what they hold of the old one, the followed item
    // and the links, has to go.
    for (QVarSysObj* varSys : qAsConst(m_variablesSys)) {
        varSys->clearFollowItem();
        varSys->deleteAllLink();
    }

    while (!m_clocks.isEmpty())
        delete m_clocks.takeFirst();
    while (!m_ambGroups.isEmpty())
        delete m_ambGroups.takeFirst();
    while (!m_periodics.isEmpty())
        delete m_periodics.takeFirst();
    qDeleteAll(m_zones);
    m_zones.clear();
    while (!m_cloudNotifs.isEmpty())
        delete m_cloudNotifs.takeFirst();

    m_cardAccessItems.clear();
    m_carriedQtData.clear();

    m_houseLayout.clearRoomList();
    m_houseLayout.clearAbstractList();
    m_globalData.clearAll();

    m_moduleHash.clear();
    m_moduleIndex.clear();
    // The GetNextBaseIo() cursor holds positions in the old module list, which mean nothing for
    // the next one.
    m_nextIoStarted = false;
    m_nextIoModule = 0;
    m_nextIoIndex = 0;

    m_appInfo.clear();
    // Clearing the application information comes first, so the program's version is set again for
    // the new project.
    m_appInfo.setAppVersion(m_version);

    m_modified = false;
    m_conversionInfo.clearInfo();
    m_paramGlobal.clear();

    // Emitted directly and not through setModified(), so an open ChangeBatch does not hold this
    // one back.
    emit modified(false);
}

void MyObxManager::setModified(bool value)
{
    // The flag changes even inside a batch, so isModified() is right at once; it is the signal
    // that waits.
    m_modified = value;
    if (m_changeBatches > 0) {
        m_changeHeld = true;
        return;
    }
    emit modified(m_modified);
}

MyObxManager::ChangeBatch::ChangeBatch(MyObxManager& project)
    : m_project(project)
{
    ++m_project.m_changeBatches;
}

MyObxManager::ChangeBatch::~ChangeBatch()
{
    // The count goes down in either case. With two nested batches the inner one takes it from 2 to
    // 1 and returns, then the outer one reaches 0 and notifies if a signal was held.
    if (--m_project.m_changeBatches > 0 || !m_project.m_changeHeld)
        return;
    // Reset before the signal, so a slot that opens a batch of its own starts with nothing held.
    m_project.m_changeHeld = false;
    emit m_project.modified(m_project.m_modified);
}

// ---- Module registry ---------------------------------------------------------------

QBaseModule* MyObxManager::getModule(int index) const
{
    return index >= 0 && index < m_modules.size() ? m_modules.at(index) : nullptr;
}

void MyObxManager::updateMainMaster()
{
    // min_element on an empty list gives the end position, which must not be read, so the empty
    // table is handled first.
    if (m_masters.isEmpty()) {
        m_mainMaster = nullptr;
        return;
    }
    const auto keys = m_masters.keys();
    // The master with the lowest absolute address is the main one, whatever order the hash keeps.
    // As the type is the top byte, 0x52000010 wins over 0x53000001.
    m_mainMaster = m_masters.value(*std::min_element(keys.cbegin(), keys.cend()));
}

void MyObxManager::insertInModuleHashes(QBaseModule* module)
{
    m_moduleHash.insert(module->getAbsoluteAdr(), module);
    m_moduleIndex.insert(module->getAbsoluteAdr(), module);
    // Modules without a local address share the value NoLocalAdr; stored, they would overwrite
    // each other under one key.
    if (module->getLocalAdr() != QBaseModule::NoLocalAdr)
        m_moduleLocalHash.insert(module->getLocalAdr(), module);
}

bool MyObxManager::isModuleAddress(quint32 address)
{
    const quint32 kind = address >> 24;
    // Kinds 253 and 254 do lead getModuleFromAddress to a module, but through a system variable or
    // a variable, never through the index. A module registered under such an address would not be
    // found by it.
    return !ObxManagerDetail::isNonModuleAddressKind(kind) && kind != 253 && kind != 254;
}

bool MyObxManager::addModule(QBaseModule* module)
{
    // All refusals come before the first change, so a false answer leaves the registry untouched
    // and the caller still owning the module.
    if (!module)
        return false;
    // Listed twice, the module would be deleted twice by clear().
    if (m_listed.contains(module)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanager Module").noquote()
            << "Module" << module->getModuleNameWithAdr(true, false) << "is already in the project, not added again";
        return false;
    }
    // A module nobody can find by its address would outlive the parents and
    // children that name it.
    if (!isModuleAddress(module->getAbsoluteAdr())) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanager Module (235)").noquote()
            << "Module" << module->getModuleNameWithAdr(true, false)
            << "has an address of another kind of object, not added";
        return false;
    }
    if (QBaseModuleDefs::isXjerv(module->getModuleType())) {
        // The table is keyed by address, which is how takeModule and updateModuleAddress find the
        // master again. The cast gives null when the object is not of the master class.
        m_masters.insert(module->getAbsoluteAdr(), dynamic_cast<MyBaseJervNgModule*>(module));
        updateMainMaster();
    }
    m_modules.append(module);
    m_listed.insert(module);
    // takeModule reads the type again to count down, so a module must leave with the type it came
    // with.
    ++m_typeCounts[int(module->getModuleType())];
    if (holdsScreenLayout(module))
        m_screenModules.append(module);
    insertInModuleHashes(module);
    // Sent last, so a slot can already find the module by address, by type and among the masters.
    emit moduleAddedToObx(module->getAbsoluteAdr());
    return true;
}

QBaseModule* MyObxManager::takeModule(QBaseModule* module)
{
    // An unlisted pointer is looked up by its value alone and never followed, so nothing is read
    // from the module before it is known to be listed.
    if (!module || !m_listed.contains(module))
        return nullptr;

    deleteFromScreen(module);
    // Kept from here on, because the indexes, the master table and the final signal all need the
    // address it was registered under. A module renumbered meanwhile must have gone through
    // updateModuleAddress first.
    const quint32 address = module->getAbsoluteAdr();
    m_moduleHash.remove(address);
    m_moduleIndex.remove(address);
    m_moduleLocalHash.remove(module->getLocalAdr());
    m_modules.removeOne(module);
    m_listed.remove(module);
    // A type is dropped from the table when its last module goes, and countModulesOfType then
    // answers 0 by default.
    if (--m_typeCounts[int(module->getModuleType())] <= 0)
        m_typeCounts.remove(int(module->getModuleType()));
    m_screenModules.removeOne(module);
    if (m_masters.remove(address) > 0)
        updateMainMaster();

    module->assignNewParentModule(nullptr);
    // A copy, because removeChildModule changes the module's own table while this loop runs. The
    // children lose this parent but stay registered in the project.
    const QBaseModule::ChildHash children = module->getChildModules();
    for (auto it = children.cbegin(); it != children.cend(); ++it) {
        QBaseModule* child = it.value();
        if (child && child->getBuiltIn()) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanager Module (276)").noquote()
                << "Module" << child->getModuleNameWithAdr(true, false) << "is being de-parented from"
                << module->getModuleNameWithAdr(true, false) << "while it is a built-in module."
                << "Built-in flag of child module will be reset !"
                << "Destroy built-in module before its parent to avoid this.";
            child->setBuiltIn(false);
        }
        // A child whose pointer was never resolved is null and is removed by its stored key
        // instead.
        module->removeChildModule(child ? child->getAbsoluteAdr() : it.key());
    }

    emit moduleRemovedFromObx(address);
    // Ownership passes to the caller, as clear() shows by deleting the result.
    return module;
}

QBaseModule* MyObxManager::takeModule(const quint32& address)
{
    return takeModule(getModuleFromAddress(address));
}

// Moves a module's entries to a new key without touching the module itself. With newAddress 0 the
// module's own address is used, so it must already carry the new one. An old address that is not
// registered changes nothing, and the local address table is left alone.
void MyObxManager::updateModuleAddress(quint32 oldAddress, quint32 newAddress)
{
    if (m_moduleHash.contains(oldAddress)) {
        QBaseModule* module = m_moduleHash.take(oldAddress);
        m_moduleIndex.remove(oldAddress);
        if (module) {
            const quint32 address = newAddress != 0 ? newAddress : module->getAbsoluteAdr();
            m_moduleHash.insert(address, module);
            m_moduleIndex.insert(address, module);
        }
    }
    if (m_masters.contains(oldAddress)) {
        MyBaseJervNgModule* master = m_masters.take(oldAddress);
        if (master)
            m_masters.insert(newAddress != 0 ? newAddress : master->getAbsoluteAdr(), master);
        // The main master is the one with the lowest address, so renumbering a master can change
        // which one that is.
        updateMainMaster();
    }
}

// Tells whether a rebuild would change anything. The flat index is not compared: it stands for the
// same content because it is changed wherever m_moduleHash is.
bool MyObxManager::moduleHashesMatchList() const
{
    // Every module under its addresses means no two share one; the sizes
    // then leave no room for anything else.
    int locals = 0;
    for (QBaseModule* module : m_modules) {
        // When two modules share an address the hash holds one of them, so the other fails here
        // and the hashes are rebuilt.
        if (m_moduleHash.value(module->getAbsoluteAdr(), nullptr) != module)
            return false;
        if (module->getLocalAdr() != QBaseModule::NoLocalAdr) {
            if (m_moduleLocalHash.value(module->getLocalAdr(), nullptr) != module)
                return false;
            ++locals;
        }
    }
    return m_moduleHash.size() == m_modules.size() && m_moduleLocalHash.size() == locals;
}

void MyObxManager::reloadModuleHash()
{
    // Saving renumbers and reloads each time: most often nothing changed.
    if (moduleHashesMatchList())
        return;
    m_moduleHash.clear();
    m_moduleIndex.clear();
    m_moduleLocalHash.clear();
    // Walked in list order, so of two modules with one address the later one ends up in the
    // hashes.
    for (QBaseModule* module : qAsConst(m_modules))
        insertInModuleHashes(module);
}

void MyObxManager::reserveModules(int count)
{
    m_modules.reserve(count);
    m_listed.reserve(count);
    m_moduleHash.reserve(count);
    m_moduleIndex.reserve(count);
    m_moduleLocalHash.reserve(count);
}

// Resolves the links between modules in both directions from their stored addresses. Every module
// must be registered before this runs: a child that cannot be found yet is dropped from its
// parent's table.
void MyObxManager::fillQBaseModuleInChildList()
{
    for (QBaseModule* module : qAsConst(m_modules)) {
        const QBaseModule::ParentLink parent = module->getParentModule();
        // An address without a pointer is a link still to be resolved. If that parent is not in
        // the project, the lookup gives null and the module is left without a parent pointer.
        if (parent.first != 0 && !parent.second)
            module->assignNewParentModule(getModuleFromAddress(parent.first));

        QBaseModule::ChildHash children;
        // The walk goes over a copy while a new table is built, keyed by the address the child has
        // now.
        const QBaseModule::ChildHash oldChildren = module->getChildModules();
        for (auto it = oldChildren.cbegin(); it != oldChildren.cend(); ++it) {
            QBaseModule* child = getModuleFromAddress(quint32(it.key()));
            if (!child) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanager Unable to find instance of child").noquote()
                    << module->getModuleNameWithAdr(true, false) << "Unable to find instance of child"
                    << QString::number(it.key(), 16);
                continue;
            }
            // A module has one parent: a child that names another module of
            // the project as its parent stays there only (listed twice, it
            // would be left behind in one list when it goes).
            const quint32 childParent = child->getParentModule().first;
            if (childParent != 0 && childParent != module->getAbsoluteAdr() && getModuleFromAddress(childParent)) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanager Child").noquote()
                    << module->getModuleNameWithAdr(true, false) << "Child" << QString::number(it.key(), 16)
                    << "belongs to" << QString::number(childParent, 16) << "and is not kept as its child";
                continue;
            }
            children.insert(child->getAbsoluteAdr(), child);
            // Three cases arrive here. A child naming this module but lacking the pointer gets it
            // silently; one naming no parent, or a parent absent from the project, is adopted with
            // a warning.
            if (childParent != module->getAbsoluteAdr() || !child->getParentModule().second) {
                child->setParentModule(module);
                if (childParent != module->getAbsoluteAdr())
                    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanager Force Child parent").noquote()
                        << "Force Child parent" << QString::number(child->getParentModule().first, 16) << "to"
                        << module->getModuleNameWithAdr(true, false);
            }
        }
        // Replaces the whole table, which is how children not found or belonging elsewhere
        // disappear from it.
        module->setChildModules(children);
    }
}

// Answers a complete address, not a bare serial: for type 82 with serial 1 taken it is 0x52000002.
// When all real serials are taken the serial part is 0.
quint32 MyObxManager::getNextFreeSerial(QBaseModuleDefs::ModuleType type) const
{
    const quint32 top = quint32(type) << 24;
    for (quint32 serial = 1; serial <= LastRealSerial; ++serial) {
        if (!getModuleFromAddress(top | serial))
            return top | serial;
    }
    return top;
}

quint32 MyObxManager::getDefaultVirtualSerial(QBaseModuleDefs::ModuleType type) const
{
    const quint32 top = quint32(type) << 24;
    // Virtual serials lie above 0x800000; below that the count would reach
    // the real serials, so a type without a free one answers serial 0.
    for (quint32 serial = ObxManagerDetail::SerialMask; serial > QBaseModule::VirtualSerialLimit; --serial) {
        // The top byte of the answer is 0xFF and not the type, so it cannot be used as an address:
        // getModuleFromAddress finds nothing of kind 255.
        if (!getModuleFromAddress(top | serial))
            return serial | ~ObxManagerDetail::SerialMask;
    }
    return 0;
}

quint16 MyObxManager::getModuleNextFreeLocal() const
{
    // Collected from the modules themselves and not from the local hash, so addresses changed
    // since the last reload count too. With 1, 2 and 4 in use the answer is 3.
    QSet<quint16> used;
    for (const QBaseModule* module : m_modules) {
        if (module->getLocalAdr() != QBaseModule::NoLocalAdr)
            used.insert(module->getLocalAdr());
    }
    for (quint16 local = FirstLocalAdr; local <= LastLocalAdr; ++local) {
        if (!used.contains(local))
            return local;
    }
    // NoLocalAdr means that all local addresses from FirstLocalAdr to LastLocalAdr are taken.
    return QBaseModule::NoLocalAdr;
}

// The top byte decides where to look: some kinds never name a module, 253 and 254 go through the
// variable at that address to its module, and the rest are looked up in the flat index.
QBaseModule* MyObxManager::getModuleFromAddress(quint32 address) const
{
    const quint32 kind = address >> 24;
    if (ObxManagerDetail::isNonModuleAddressKind(kind))
        return nullptr;
    if (kind == 253) {
        const QVarSysObj* varSys = getVariableSysFromZv2Offset(address);
        return varSys ? varSys->getModule() : nullptr;
    }
    if (kind == 254) {
        const QVarObj* variable = getVariableFromZv2Offset(address);
        return variable ? variable->getModule() : nullptr;
    }
    QBaseModule* const* module = m_moduleIndex.find(address);
    return module ? *module : nullptr;
}

// The argument's type picks the overload: a quint16 is a local bus address, a quint32 an absolute
// one. Passing the wrong width searches the wrong table.
QBaseModule* MyObxManager::getModuleFromAddress(quint16 localAddress) const
{
    return m_moduleLocalHash.value(localAddress, nullptr);
}

MyZvIoObject* MyObxManager::getZvIoObjectFromExtendedAddress(const quint64& address) const
{
    // The upper 32 bits are the module's absolute address: 0x5200000100000003 is searched in
    // module 0x52000001. The I/O must then match all 64 bits.
    const QBaseModule* module = getModuleFromAddress(quint32(address >> 32));
    if (!module)
        return nullptr;
    const int count = module->getNumberOfIo();
    for (int index = 0; index < count; ++index) {
        QBaseIo* io = module->getIo(index);
        if (io && io->getExtendedAddr() == address)
            return io;
    }
    return nullptr;
}

QList<QBaseModule*> MyObxManager::getModuleListByModType(QBaseModuleDefs::ModuleType type) const
{
    QList<QBaseModule*> result;
    for (QBaseModule* module : m_modules) {
        if (module->getModuleType() == type)
            result.append(module);
    }
    return result;
}

// Parent address 0 searches the whole project in list order; otherwise the direct children are
// searched by ascending address, and an unknown parent gives an empty list. With firstOnly the
// result is thus the first listed match or the child with the lowest address.
QList<QBaseModule*> MyObxManager::getModuleListByModType(const QList<QBaseModuleDefs::ModuleType>& types,
                                                         bool firstOnly, quint32 parentAddress) const
{
    QList<QBaseModule*> candidates;
    if (parentAddress == 0) {
        candidates = m_modules;
    } else if (const QBaseModule* parent = getModuleFromAddress(parentAddress)) {
        candidates = ObxManagerDetail::sortedChildModules(parent);
    }
    QList<QBaseModule*> result;
    for (QBaseModule* module : qAsConst(candidates)) {
        if (module && types.contains(module->getModuleType())) {
            result.append(module);
            if (firstOnly)
                break;
        }
    }
    return result;
}

QList<QBaseModule*> MyObxManager::getUpdatableModuleList() const
{
    QList<QBaseModule*> result;
    for (QBaseModule* module : m_modules) {
        if (module->isUpdatable())
            result.append(module);
    }
    return result;
}

// Chooses its candidates as the type search above does, so modules further down than direct
// children are not reached through a parent address.
QList<QBaseModule*> MyObxManager::getListOfIpModule(quint32 parentAddress) const
{
    QList<QBaseModule*> candidates;
    if (parentAddress == 0) {
        candidates = m_modules;
    } else if (const QBaseModule* parent = getModuleFromAddress(parentAddress)) {
        candidates = ObxManagerDetail::sortedChildModules(parent);
    }
    QList<QBaseModule*> result;
    for (QBaseModule* module : qAsConst(candidates)) {
        if (module && module->isBaseIpModule())
            result.append(module);
    }
    return result;
}

QBaseModule* MyObxManager::getInterfaceModule(quint32 address) const
{
    // The middle two bytes of the given address are compared with the low 16 bits of each type 53
    // module: 0x0A123405 gives 0x1234, which matches module 0x35001234.
    const quint32 wanted = (address >> 8) & 0xFFFF;
    for (QBaseModule* module : m_modules) {
        if (module->getModuleType() == QBaseModuleDefs::ModuleType(53) && (module->getAbsoluteAdr() & 0xFFFF) == wanted)
            return module;
    }
    return nullptr;
}

bool MyObxManager::containsFtpModule() const
{
    for (const QBaseModule* module : m_modules) {
        // A fixed list of types. Of the touch screens, 50 and 55 count and 85 does not; a new type
        // answers false until it is added here.
        switch (quint32(module->getModuleType())) {
        case 50:
        case 55:
        case 82:
        case 83:
        case 84:
        case 93:
        case 103:
            return true;
        default:
            break;
        }
    }
    return false;
}

bool MyObxManager::isEmpty(bool loneMasterCounts) const
{
    // No modules means empty and two or more mean not empty; the type matters for a lone module
    // alone.
    if (m_modules.size() != 1)
        return m_modules.isEmpty();
    const QBaseModule* module = m_modules.first();
    switch (quint32(module->getModuleType())) {
    case 0:
    case 84:
        return true;
    case 82:
    case 83:
    case 103:
        // A lone master of these types leaves the project empty if the caller does not count it
        // and nothing uses it. Type 84 above counts as empty in either case.
        return !loneMasterCounts && !isModuleUsed(module);
    default:
        return false;
    }
}

// Climbs from the module itself, so a master answers itself, and null gives null. It follows
// parent pointers, not addresses, so the links must have been resolved by
// fillQBaseModuleInChildList or set otherwise.
QBaseModule* MyObxManager::getParentXjerv(QBaseModule* module)
{
    for (int depth = 0; module && depth < ObxManagerDetail::MaxParentDepth; ++depth) {
        if (QBaseModuleDefs::isXjerv(module->getModuleType()))
            return module;
        module = module->getParentModule().second;
    }
    return nullptr;
}

const QBaseModule* MyObxManager::getParentXjervConst(const QBaseModule* module)
{
    // The cast lets both versions share one search, which changes no module.
    return getParentXjerv(const_cast<QBaseModule*>(module));
}

quint32 MyObxManager::getModuleTypeByString(const QString& text)
{
    if (text.startsWith(QLatin1String("xolm"))) {
        const uint number = ObxManagerDetail::readHostNameNumber(text.mid(5), QLatin1Char('-'));
        return (number & 0xFF) == 5 ? 85 : UnknownModuleType;
    }
    if (text.startsWith(QLatin1String("xjerv"))) {
        // The number between the prefix and the first hyphen selects the type: "xjerv3-001234"
        // gives 83. The prefix test is case-sensitive, and a part that is not a number reads as 0
        // and is unknown.
        switch (ObxManagerDetail::readHostNameNumber(text.mid(5), QLatin1Char('-')) & 0xFF) {
        case 2:
            return 82;
        case 3:
            return 83;
        case 4:
            return 84;
        case 5:
            return 103;
        default:
            return UnknownModuleType;
        }
    }
    return UnknownModuleType;
}

quint32 MyObxManager::getModuleTypeByUrl(const QUrl& url)
{
    return getModuleTypeByString(url.host(QUrl::FullyDecoded));
}

quint32 MyObxManager::getAbsAddressByString(const QString& text)
{
    const quint32 type = getModuleTypeByString(text);
    // Without a hyphen the position is -1, so the number is read from the start of the text; a
    // name beginning with letters then gives 0.
    const int hyphen = text.indexOf(QLatin1Char('-'));
    const uint number = ObxManagerDetail::readHostNameNumber(text.mid(hyphen + 1), QLatin1Char('.'));
    // For "xjerv3-001234.local" the type is 83 and the number 1234, which makes 0x530004D2.
    return (type << 24) + number;
}

quint32 MyObxManager::getAbsAddressByUrl(const QUrl& url)
{
    return getAbsAddressByString(url.host(QUrl::FullyDecoded));
}
