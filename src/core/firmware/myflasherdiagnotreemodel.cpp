/*
 * Gathers the modules of one master, adds a virtual module for the bus drivers found on their
 * outputs, and keeps the result both as a hash by address and as an ordered list. The constructor
 * works in a fixed sequence: find the drivers, wrap them, drop null entries, sort, then connect
 * the IP modules' update signal. The getters read from those two containers, so the set does not
 * change afterwards. Status texts of IP modules are passed on together with the module that sent
 * them, and a static lookup turns the type byte of an address into an icon.
 */
#include "core/firmware/myflasherdiagnotreemodel.h"

#include "core/io/mybvokio.h"
#include "core/io/qbaseio.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modules/bus/mybato01module.h"
#include "core/modules/bus/mypaso06module.h"
#include "core/modules/bus/mypero01module.h"
#include "core/modules/bus/mypero02module.h"
#include "core/modules/bus/mysiro01module.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/bus/myxkroma01module.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/modules/bus/qb1module.h"
#include "core/modules/bus/qb2module.h"
#include "core/modules/bus/qb4module.h"
#include "core/modules/bus/qb6module.h"
#include "core/modules/bus/qdimmodule.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/modules/bus/qfanmodule.h"
#include "core/modules/bus/qfyromodule.h"
#include "core/modules/bus/qin10vmodule.h"
#include "core/modules/bus/qirmodule.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/bus/qkemal01module.h"
#include "core/modules/bus/qkemal02module.h"
#include "core/modules/bus/qkemal04module.h"
#include "core/modules/bus/qkemal06module.h"
#include "core/modules/bus/qledmodule.h"
#include "core/modules/bus/qlino_01module.h"
#include "core/modules/bus/qmiremodule.h"
#include "core/modules/bus/qmiro01module.h"
#include "core/modules/bus/qmiro02module.h"
#include "core/modules/bus/qmiro04module.h"
#include "core/modules/bus/qmodbusmodule.h"
#include "core/modules/bus/qmonelecmodule.h"
#include "core/modules/bus/qmovmodule.h"
#include "core/modules/bus/qnepobtmodule.h"
#include "core/modules/bus/qnepomodule.h"
#include "core/modules/bus/qout10vmodule.h"
#include "core/modules/bus/qpolu02module.h"
#include "core/modules/bus/qpolu04module.h"
#include "core/modules/bus/qpolu06module.h"
#include "core/modules/bus/qquma04module.h"
#include "core/modules/bus/qquma08module.h"
#include "core/modules/bus/qquma20module.h"
#include "core/modules/bus/qrula01module.h"
#include "core/modules/bus/qrula02module.h"
#include "core/modules/bus/qselumodule.h"
#include "core/modules/bus/qtrielecmodule.h"
#include "core/modules/bus/qvoken01module.h"
#include "core/modules/bus/qwikamodule.h"
#include "core/modules/bus/qwikavmodule.h"
#include "core/modules/bus/qxkolamodule.h"
#include "core/modules/family/mybasexpedamodule.h"
#include "core/modules/ip/mybaseipmodule.h"
#include "core/modules/ip/myjerv02module.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/modules/ip/myjerv05module.h"
#include "core/modules/ip/myupok02module.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/modules/virtual/myvirtualxbvokiomodule.h"
#include "core/project/mymodulesorter.h"

#include <algorithm>

namespace FlasherDiagnoIcons {

// The highest type menuIconPath has a case for. getRefIcon turns away anything above it before the
// switch is reached, so a new case with a higher number also needs this value raised.
constexpr quint8 LastIconType = 106;

// The add-module menu icon of each module type; empty for a type without one
// (type 61 has no class in the program, so no icon either).
QString menuIconPath(quint8 type, const QVersionNumber& version)
{
    switch (type) {
    case 1: return QQuma08Module::getMenuIcon();
    // Types 2 to 5 and type 38 are handed the version, as their icon depends on it; the other
    // cases ignore it.
    case 2: return QB1Module::getMenuIcon(version);
    case 3: return QB2Module::getMenuIcon(version);
    case 4: return QB4Module::getMenuIcon(version);
    case 5: return QB6Module::getMenuIcon(version);
    case 6: return QMireModule::getMenuIcon();
    case 7: return QNepoModule::getMenuIcon();
    case 8: return QWikaModule::getMenuIcon();
    case 9: return QDimModule::getMenuIcon();
    case 10: return QRula01Module::getMenuIcon();
    case 11: return QRula02Module::getMenuIcon();
    case 13: return QIrModule::getMenuIcon();
    case 14: return QLedModule::getMenuIcon();
    case 15: return QQuma04Module::getMenuIcon();
    case 22: return QLino_01Module::getMenuIcon();
    case 23: return QXkolaModule::getMenuIcon();
    case 24: return QMovModule::getMenuIcon();
    case 30: return QNepobtModule::getMenuIcon();
    case 31: return QIn10VModule::getMenuIcon();
    case 34: return QWikavModule::getMenuIcon();
    case 35: return QAmpliModule::getMenuIcon();
    case 36: return QOut10VModule::getMenuIcon();
    case 37: return QFyroModule::getMenuIcon();
    case 38: return QVoken01Module::getMenuIcon(version);
    case 39: return QFanModule::getMenuIcon();
    // Stacked labels are types that share one icon: 40 with 106, 50 with 55, and 53 with 71.
    case 40:
    case 106: return MyBaseXpedaModule::getMenuIcon();
    case 41: return QJalen02Module::getMenuIcon();
    case 42: return QPolu02Module::getMenuIcon();
    case 46: return QMonElecModule::getMenuIcon();
    case 47: return QTriElecModule::getMenuIcon();
    case 50:
    case 55: return QXolm02Module::getMenuIcon();
    case 52: return QDmxModule::getMenuIcon();
    case 53:
    case 71: return QModBusModule::getMenuIcon();
    case 60: return QPolu04Module::getMenuIcon();
    case 63: return QSeluModule::getMenuIcon();
    case 65: return QMiro01Module::getMenuIcon();
    case 66: return QMiro02Module::getMenuIcon();
    case 67: return QMiro04Module::getMenuIcon();
    case 69: return QPolu06Module::getMenuIcon();
    case 70: return QQuma20Module::getMenuIcon();
    case 73: return MySiro01Module::getMenuIcon();
    case 74: return MyLuxa02Module::getMenuIcon();
    case 76: return QKemal01Module::getMenuIcon();
    case 77: return QKemal02Module::getMenuIcon();
    case 78: return QKemal04Module::getMenuIcon();
    case 79: return QKemal06Module::getMenuIcon();
    case 82: return MyJerv02Module::getMenuIcon();
    case 84: return MyJerv04Module::getMenuIcon();
    case 85: return MyXolm05Module::getMenuIcon();
    case 86: return MyPero01Module::getMenuIcon();
    case 87: return MyPero02Module::getMenuIcon();
    case 88: return MyPaso06Module::getMenuIcon();
    case 90: return MyVedalo01Module::getMenuIcon();
    case 92: return MyXkroma01Module::getMenuIcon();
    case 93: return MyUpok02Module::getMenuIcon();
    case 103: return MyJerv05Module::getMenuIcon();
    case 104: return MyBato01Module::getMenuIcon();
    default: return QString();
    }
}

} // namespace FlasherDiagnoIcons

MyFlasherDiagnoTreeModel::MyFlasherDiagnoTreeModel(bool isConnected, bool isModified,
                                                   const QHash<unsigned int, QBaseModule*>& modules)
    : QObject(nullptr)
    , m_modified(isModified)
    , m_connected(isConnected)
    , m_modules(modules)
{
    // The search runs over the caller's hash, not over m_modules, so the virtual modules inserted
    // below are not searched for drivers in their turn.
    QList<MyBvokIo*> drivers;
    for (QBaseModule* module : modules) {
        if (!module)
            continue;
        const int count = module->getNumberOfIo();
        for (int index = 0; index < count; ++index) {
            QBaseIo* io = module->getIo(index);
            // The type tag is checked first, and the cast result is tested too, so an object that
            // carries the tag but is of another class is passed over.
            if (io && io->getQBaseIoType() == QBaseIoDefs::TypeBvokIo) {
                if (auto* driver = dynamic_cast<MyBvokIo*>(io))
                    drivers.append(driver);
            }
        }
    }
    // Collected from the hash, whose order varies; ordered by bus address so
    // that two drivers on one address replace each other the same way.
    std::stable_sort(drivers.begin(), drivers.end(),
                     [](const MyBvokIo* a, const MyBvokIo* b) { return a->getAddress() < b->getAddress(); });
    for (MyBvokIo* driver : drivers) {
        auto* module = new MyVirtualXbvokioModule(*driver);
        // The list owns the virtual modules and the destructor deletes them from there. It keeps
        // one that has lost its place in the hash, so that one is freed as well.
        m_virtualDrivers.append(module);
        // insert() replaces the value under an existing key: of two drivers whose modules share an
        // address, the one later in the sorted list stays in the hash.
        m_modules.insert(module->getAbsoluteAdr(), module);
    }
    // erase() returns the following position, so the iterator moves on by hand only when nothing
    // was removed. Null entries go before the sort because the loop over m_ordered uses its
    // pointers untested.
    for (auto it = m_modules.begin(); it != m_modules.end();) {
        if (!it.value())
            it = m_modules.erase(it);
        else
            ++it;
    }
    MyModuleSorter::sortModuleBySerial(m_ordered, m_modules);

    // qAsConst keeps the range loop from detaching the list, which would copy it if it were
    // shared.
    for (QBaseModule* module : qAsConst(m_ordered)) {
        if (!module->isBaseIpModule())
            continue;
        if (auto* ipModule = dynamic_cast<MyBaseIpModule*>(module))
            connect(ipModule, &MyBaseIpModule::newUpdateStatus, this,
                    &MyFlasherDiagnoTreeModel::cb_ipModule_newUpdateStatus);
    }
}

MyFlasherDiagnoTreeModel::~MyFlasherDiagnoTreeModel()
{
    // Only the virtual modules were created by this class, so only they are deleted; the modules
    // handed to the constructor are left to their owner.
    while (!m_virtualDrivers.isEmpty())
        delete m_virtualDrivers.takeFirst();
    m_modules.clear();
    m_ordered.clear();
}

// Sorted afresh on each call into a new list. An index into this list does not fit getModule(),
// which counts in the order of m_ordered.
QList<QBaseModule*> MyFlasherDiagnoTreeModel::getModulesbyCategory() const
{
    QList<QBaseModule*> sorted;
    MyModuleSorter::sortModuleByCategory(sorted, m_modules);
    return sorted;
}

QBaseModule* MyFlasherDiagnoTreeModel::getModule(int const& index) const
{
    // Both ends are checked: -1 and the list's size give null, so a caller may step past the end
    // to find out that it is done.
    return index >= 0 && index < m_ordered.size() ? m_ordered.at(index) : nullptr;
}

QIcon MyFlasherDiagnoTreeModel::getRefIcon(unsigned int absoluteAddress, QVersionNumber version)
{
    QBaseModuleDefs::ModuleType type = QBaseModuleDefs::NO_MODULE_TYPE;
    // The type sits in the top byte: 0x29000012 >> 24 is 0x29, type 41, which leads to the
    // QJalen02Module icon. A top byte of 0x6B is 107, one above the limit, and gives an empty
    // icon.
    const quint8 raw = quint8(absoluteAddress >> 24);
    if (!QBaseModuleDefs::validateModuleType(raw, type) || raw > FlasherDiagnoIcons::LastIconType)
        return QIcon();
    const QString path = FlasherDiagnoIcons::menuIconPath(raw, version);
    return path.isEmpty() ? QIcon() : QIcon(path);
}

void MyFlasherDiagnoTreeModel::cb_ipModule_newUpdateStatus(QString str)
{
    // sender() is meaningful only while a signal is being delivered. If the slot is called
    // directly there is no sender, the cast gives null and nothing is emitted.
    if (auto* ipModule = qobject_cast<MyBaseIpModule*>(sender()))
        emit updateStatusDisplay(ipModule, str);
}

void MyFlasherDiagnoTreeModel::cb_treatComPc_connectStateChanged(bool connected, const MyZvFtdi::SessionState& state,
                                                                 const QString& message)
{
    // Only the connection flag follows the link. The modules and their order stay as built, so
    // indexes handed out earlier remain good.
    Q_UNUSED(state)
    Q_UNUSED(message)
    m_connected = connected;
}
