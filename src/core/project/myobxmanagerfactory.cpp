// The module factory of MyObxManager: a module class per module type.

#include "core/foundation/mylogrepeats.h"
#include "core/project/myobxmanager.h"

#include "core/modules/bus/mybato01module.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modules/bus/mypaso06module.h"
#include "core/modules/bus/mypaso07module.h"
#include "core/modules/bus/mypero01module.h"
#include "core/modules/bus/mypero02module.h"
#include "core/modules/bus/mypolutxmodule.h"
#include "core/modules/bus/myramq02module.h"
#include "core/modules/bus/myridevodazamodule.h"
#include "core/modules/bus/mysiro01module.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/bus/myxhavi0xmodule.h"
#include "core/modules/bus/myxkroma01module.h"
#include "core/modules/bus/myxpeda02module.h"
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
#include "core/modules/bus/qxpedamodule.h"
#include "core/modules/ip/myjerv02module.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/modules/ip/myjerv05module.h"
#include "core/modules/ip/myupok02module.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/modules/virtual/myaircomodbusmodule.h"
#include "core/modules/virtual/mygenmodbusmodule.h"

#include <QDebug>

namespace ObxManagerFactoryDetail {

// Keeps the low 24 bits of a serial or address. The top byte holds the module type, so an address
// is type << 24 plus these bits. The mask drops whatever stood in the top byte before a new type
// is put there: serial 0x12345678 keeps only 0x345678.
constexpr quint32 SerialMask = 0x00FFFFFF;

// The module class of a type; null (with the documented debug line, if any)
// for a type the project cannot hold.
QBaseModule* buildModuleOfType(quint32 type, quint32 address, const QVersionNumber& version)
{
    // The switch works on the raw number, so a type needs only its case label here. The enum form
    // is for the constructors that serve more than one type and must be told which one they are:
    // 11, 50/55 and 94/95.
    const auto moduleType = QBaseModuleDefs::ModuleType(type);
    switch (type) {
    // Type 0 is an XJERV01, which only an XJERV04 replaces: type and address
    // both say 84, so the registry files it where it is looked for.
    case 0:
        // The address that comes in still has 0 in its top byte, so it is rebuilt rather than
        // passed on. With serial 0x001234 it arrives as 0x00001234 and leaves as 0x54001234, since
        // 84 is 0x54. The result has the same form as the address that case 84 receives ready
        // made.
        return new MyJerv04Module((84u << 24) | (address & SerialMask), version);
    case 1: return new QQuma08Module(address, version);
    case 2: return new QB1Module(address, version);
    case 3: return new QB2Module(address, version);
    case 4: return new QB4Module(address, version);
    case 5: return new QB6Module(address, version);
    case 6: return new QMireModule(address, version);
    case 7: return new QNepoModule(address, version);
    case 8: return new QWikaModule(address, version);
    case 9: return new QDimModule(address, version);
    case 10: return new QRula01Module(address, version);
    case 11: return new QRula02Module(moduleType, address, version);
    case 13: return new QIrModule(address, version);
    case 14: return new QLedModule(address, version);
    case 15: return new QQuma04Module(address, version);
    case 22: return new QLino_01Module(address, version);
    case 23: return new QXkolaModule(address, version);
    case 24: return new QMovModule(address, version);
    case 30: return new QNepobtModule(address, version);
    case 31: return new QIn10VModule(address, version);
    case 34: return new QWikavModule(address, version);
    case 35: return new QAmpliModule(address, version);
    case 36: return new QOut10VModule(address, version);
    case 37: return new QFyroModule(address, version);
    case 38: return new QVoken01Module(address, version);
    case 39: return new QFanModule(address, version);
    case 40: return new QXpedaModule(address, version);
    case 41: return new QJalen02Module(address, version);
    case 42: return new QPolu02Module(address, version);
    case 46: return new QMonElecModule(address, version);
    case 47: return new QTriElecModule(address, version);
    // Both types share one class. They differ in the moduleType argument and in the top byte of
    // the address, 0x32 for 50 and 0x37 for 55. The constructor takes two versions; only one is
    // known here, so it fills both places.
    case 50:
    case 55:
        return new QXolm02Module(moduleType, address, version, version);
    case 52: return new QDmxModule(address, version);
    case 53: return new QModBusModule(address, version);
    case 60: return new QPolu04Module(address, version);
    case 63: return new QSeluModule(address, version);
    case 65: return new QMiro01Module(address, version);
    case 66: return new QMiro02Module(address, version);
    case 67: return new QMiro04Module(address, version);
    case 69: return new QPolu06Module(address, version);
    case 70: return new QQuma20Module(address, version);
    case 73: return new MySiro01Module(address, version);
    case 74: return new MyLuxa02Module(address, version);
    case 76: return new QKemal01Module(address, version);
    case 77: return new QKemal02Module(address, version);
    case 78: return new QKemal04Module(address, version);
    case 79: return new QKemal06Module(address, version);
    case 82: return new MyJerv02Module(address, version);
    case 84: return new MyJerv04Module(address, version);
    // Takes two versions like the class of types 50 and 55, again filled with the same value, but
    // no moduleType, because this class is built for one type only.
    case 85: return new MyXolm05Module(address, version, version);
    case 86: return new MyPero01Module(address, version);
    case 87: return new MyPero02Module(address, version);
    case 88: return new MyPaso06Module(address, version);
    // A module asked for by its own type comes through here. The built-in one of an XJERV05 does
    // not: CreateModuleItem constructs it directly, with the same 0x5A (90) in the top byte.
    case 90: return new MyVedalo01Module(address, version);
    case 92: return new MyXkroma01Module(address, version);
    case 93: return new MyUpok02Module(address, version);
    // One class for two types, so moduleType has to go along with the address, whose top byte is
    // 0x5E for 94 and 0x5F for 95.
    case 94:
    case 95:
        return new MyXhavi0xModule(moduleType, address, version);
    case 97: return new MyRamq02Module(address, version);
    case 100: return new MyPolutxModule(address, version);
    case 101: return new MyPaso07Module(address, version);
    case 102: return new MyRidevodazaModule(address, version);
    // Builds the module alone. The child that belongs to an XJERV05 is attached later by
    // CreateModuleItem, so code calling this function directly would get a module without it.
    case 103: return new MyJerv05Module(address, version);
    case 104: return new MyBato01Module(address, version);
    case 106: return new MyXpeda02Module(address, version);
    case 241: return new MyGenModbusModule(address, version);
    case 243: return new MyAircoModbusModule(address, version);

    // The whole group logs one fixed text without the type number, so the log does not tell which
    // of these types was asked for. The null makes CreateModuleItem return before it registers
    // anything or touches the modified flag.
    case 12: case 17: case 19: case 20: case 21: case 26: case 27: case 28: case 33: case 43: case 44:
    case 45: case 49: case 51: case 54: case 58: case 62: case 71: case 72:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfactory Obsolete module") << "Obsolete module";
        return nullptr;
    case 25: case 56: case 57: case 59: case 68: case 83:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfactory Future module") << "Future module";
        return nullptr;
    // From here on, the types with a class still to come each log their own text, so the log names
    // the one that was requested.
    case 61:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfactory XKPIO01 not handled for now")
            << "XKPIO01 not handled for now";
        return nullptr;
    case 98:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfactory BOXXMEDO not handled for now")
            << "BOXXMEDO not handled for now";
        return nullptr;
    case 105:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfactory BOXXTOPA not handled for now")
            << "BOXXTOPA not handled for now";
        return nullptr;
    case 107:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfactory BOXXMEDOH not handled for now")
            << "BOXXMEDOH not handled for now";
        return nullptr;
    case 108:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfactory BOXXMEDOC not handled for now")
            << "BOXXMEDOC not handled for now";
        return nullptr;
    case 109:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfactory BOXXMEDOV not handled for now")
            << "BOXXMEDOV not handled for now";
        return nullptr;
    case 110:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfactory BOXXMEDOCV not handled for now")
            << "BOXXMEDOCV not handled for now";
        return nullptr;
    // The project's own module is one member held by value and never listed;
    // a second one in the list would be saved as a module of the installation.
    case 239:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfactory OBX MODULE belongs to the")
            << "OBX MODULE belongs to the project, not created";
        return nullptr;
    // Numbers without a case, such as 16 or 18, and anything above 255 end here without a log
    // line. The caller sees the same null as for the logged types.
    default:
        return nullptr;
    }
}

} // namespace ObxManagerFactoryDetail

// Builds the module, registers it with the manager and returns it. A non-null result is therefore
// already in the project and must not be added again. Null means either that the type has no class
// here or that addModule refused the module; the caller cannot tell the two apart.
QBaseModule* MyObxManager::CreateModuleItem(QBaseModuleDefs::ModuleType type, quint32 serial, QVersionNumber version)
{
    // The conversion to quint32 comes before the shift because types from 128 up reach the top
    // bit: 241 gives 0xF1000000, which a signed 32-bit int cannot hold. A type byte already
    // present in serial is masked off, so a full address may be passed as serial too.
    const quint32 address = (quint32(type) << 24) | (serial & ObxManagerFactoryDetail::SerialMask);
    QBaseModule* module = ObxManagerFactoryDetail::buildModuleOfType(quint32(type), address, version);
    if (!module)
        return nullptr;

    // Asks the built module for its type instead of trusting the argument, since the factory may
    // answer a request with another type, as it does for type 0.
    if (module->getModuleType() == QBaseModuleDefs::XJERV05) {
        // The child shares the parent's low 24 bits and differs only in the type byte, 0x5A being
        // 90. A parent ending in 0x001234 gets a child at 0x5A001234. It receives a null version,
        // as the version argument describes the requested module.
        auto* child = new MyVedalo01Module(0x5A000000 | (module->getAbsoluteAdr() & ObxManagerFactoryDetail::SerialMask),
                                           QVersionNumber());
        // Parent and child are linked in both directions, and the child is flagged as built in,
        // before addModule sees it, so it is never registered as a standalone module.
        module->addChildModule(child);
        child->setParentModule(module);
        child->setBuiltIn(true);
        addModule(child);
    }
    if (!addModule(module)) {
        delete module;
        return nullptr;
    }

    // An XJERV module leaves the modified flag as it was while isEmpty(false) still reports an
    // empty project; every other module sets it. The test has to stay after addModule, because
    // isEmpty then judges the project with the new module already in it.
    if (!(QBaseModuleDefs::isXjerv(module->getModuleType()) && isEmpty(false)))
        setModified(true);
    return module;
}
