#include "support/testobxproject.h"

#include "core/foundation/utils.h"
#include "core/io/mybasemodbusio.h"
#include "core/io/mypercentinmodbusio.h"
#include "core/io/qbaseio.h"
#include "core/modbus/mymodbusregitem.h"
#include "core/modules/bus/myramq02module.h"
#include "core/modules/bus/myxkroma01module.h"
#include "core/modules/bus/qnepobtmodule.h"
#include "core/modules/bus/qpulsemodule.h"
#include "core/modules/family/mybasebxmodule.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/virtual/mybasemodbusmodule.h"
#include "core/objects/qzoneobj.h"
#include "core/params/myparambasemodbusmodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/params/myparamramq02module.h"
#include "core/params/qparambacklight.h"
#include "core/params/qparamnepobt.h"
#include "core/project/myobxfilemigration.h"
#include "core/project/myobxmanager.h"
#include "core/scripting/myluamodbusitem.h"
#include "core/scripting/mymodbusluascript.h"

#include <QBuffer>
#include <QUrl>

#include <algorithm>

namespace TestObxProject {

QList<int> handledModuleTypes()
{
    return {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13,  14,  15,  22,  23,  24,  30,  31, 34, 35, 36, 37,
            38, 39, 40, 41, 42, 46, 47, 50, 52, 53, 55, 60,  61,  63,  65,  66,  67,  69,  70, 73, 74, 76, 77,
            78, 79, 82, 84, 85, 86, 87, 88, 90, 92, 93, 94,  95,  97,  100, 101, 102, 103, 104, 106, 241, 243};
}

namespace TestObxProjectModbus {

QBaseModule* firstOfType(MyObxManager& project, QBaseModuleDefs::ModuleType type)
{
    for (QBaseModule* module : project.getModuleList()) {
        if (module && module->getModuleType() == type)
            return module;
    }
    return nullptr;
}

// Modbus slaves as the slave lists add them: the generic device on the serial
// line of the Modbus interface, the HVAC device over TCP on the network
// master, each with its interface's link settings.
void attachModbusSlaves(MyObxManager& project)
{
    auto* serialLine = dynamic_cast<MyRamq02Module*>(firstOfType(project, QBaseModuleDefs::ModuleType(97)));
    QBaseModule* network = firstOfType(project, QBaseModuleDefs::ModuleType(93));
    auto* generic = dynamic_cast<MyBaseModbusModule*>(firstOfType(project, QBaseModuleDefs::ModuleType(241)));
    auto* hvac = dynamic_cast<MyBaseModbusModule*>(firstOfType(project, QBaseModuleDefs::ModuleType(243)));
    if (serialLine && generic && generic->getParam()) {
        generic->assignNewParentModule(serialLine);
        generic->getParam()->getComCfg().setComConfig(serialLine->getParamConst().getSerialCfgConst());
        generic->setSlaveId(1);
    }
    if (network && hvac && hvac->getParam()) {
        MyModbusSlaveTcpConfigItem tcp;
        tcp.setIp(QHostAddress(QStringLiteral("192.168.1.70")));
        tcp.setPort(MyModbusSlaveTcpConfigItem::DefaultPort);
        hvac->assignNewParentModule(network);
        hvac->getParam()->getComCfg().setComConfig(tcp);
        hvac->setSlaveId(2);
    }
}

// A second slave on the Modbus interface's serial line with a 0-100 % input,
// which a link's condition can name but give no value to. Made after every
// other module, so that its input is the last I/O record: its editor
// removing it renumbers no other.
void addSensorSlave(MyObxManager& project)
{
    auto* serialLine = dynamic_cast<MyRamq02Module*>(firstOfType(project, QBaseModuleDefs::ModuleType(97)));
    auto* sensors = dynamic_cast<MyBaseModbusModule*>(
        project.CreateModuleItem(QBaseModuleDefs::ModuleType(241), 0x1F0, QVersionNumber(2)));
    if (!sensors)
        return;
    sensors->setModuleName(QStringLiteral("Modbus sensors"));
    if (serialLine && sensors->getParam()) {
        sensors->assignNewParentModule(serialLine);
        sensors->getParam()->getComCfg().setComConfig(serialLine->getParamConst().getSerialCfgConst());
        sensors->setSlaveId(3);
    }
    auto* level = new MyPercentInModbusIo(sensors, int(sensors->getNextIoSerial()));
    level->setIoName(QStringLiteral("Tank level"));
    sensors->addDynamicIo(level);
    // Read from an input register by a script, as the script editor stores
    // them: the editor opens on them rather than on a first register.
    QList<MyLuaModbusItem> items = level->getLuaItemsCopy();
    for (MyLuaModbusItem& item : items) {
        MyModbusRegItem reg;
        reg.setRegisterName(QStringLiteral("mb_level"));
        reg.setAddressOffset(4);
        reg.setModbusType(MyModbusRegItem::ModbusRegTypeInput);
        item.getModbusZvItemRef().setModbusRegs({reg});
        MyModBusModel model;
        model.setName(reg.getRegisterName());
        const QString declarations =
            MyModbusLuaScript::inputArgs(Utils::getLuaConstantScriptString(item.getZvLuaConstants()), {model});
        item.setScriptIn(MyModbusLuaScript::fullScript(declarations, QStringLiteral("return mb_level")));
    }
    level->setRegisterList(items);
}

} // namespace TestObxProjectModbus

namespace TestObxProjectRead {

// A module the project's factory refuses but a file may hold (the pulse
// counter), as the file reader builds it from its records: written alone in
// a project of its own, read back, and moved into project.
QBaseModule* readModule(MyObxManager& project, QBaseModuleDefs::ModuleType type, quint32 serial)
{
    const quint32 address = quint32(type) << 24 | (serial & 0x00FFFFFF);
    MyObxManager written;
    if (type != QBaseModuleDefs::XKIPO01 || !written.addModule(new QPulseModule(address, QVersionNumber(2))))
        return nullptr;
    QBuffer file;
    file.setData(savedBytes(written));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    MyObxManager opened;
    if (!MyObxFileReader(opened).openObx(file, QStringLiteral("module.obx"), false))
        return nullptr;
    QBaseModule* module = opened.takeModule(address);
    if (module && !project.addModule(module)) {
        delete module;
        return nullptr;
    }
    return module;
}

} // namespace TestObxProjectRead

namespace TestObxProjectVariants {

// Modules of a type the list holds once, in a variant its dialog shows
// otherwise: backlit push-buttons of each family with a backlight (the
// list's are of family 0, which has none; families 1, 2 and 5 show both
// rows, 3 and 4 the "on" row only), one of each key count, with a backlight
// away from its defaults; the RGBW controller in four-channel mode, following
// its first output; dimmers of each firmware the dimmer dialog tells apart
// besides the list's (given 46, the extended set of parameter version 2, with
// the I/O families): 32, below which the minimum and output mode are
// read-only; 40, the basic set; 45, the extended set of parameter version 1;
// a second serial interface, whose text output comes after the DMX
// interface's I/Os.
void addVariants(MyObxManager& project, quint32& serial)
{
    const struct
    {
        QBaseModuleDefs::ModuleType type;
        QBaseModuleDefs::ButtonFamily family;
    } backlit[] = {{QBaseModuleDefs::XKEP01, QBaseModuleDefs::FAMILY_XKLOD},
                   {QBaseModuleDefs::XKEP02, QBaseModuleDefs::FAMILY_XVAKO},
                   {QBaseModuleDefs::XKEP04, QBaseModuleDefs::FAMILY_XLERA},
                   {QBaseModuleDefs::XKEP06, QBaseModuleDefs::FAMILY_XJUNA}};
    for (const auto& variant : backlit) {
        auto* module = dynamic_cast<MyBaseBxModule*>(project.CreateModuleItem(
            variant.type, serial++, MyBaseBxModule::getVirtualVersion(variant.family)));
        if (!module)
            continue;
        module->setModuleName(QStringLiteral("Module %1 %2").arg(int(variant.type)).arg(module->getRefName()));
        QParamBacklight& backlight = module->getParamRef();
        backlight.setNightIntensityMode(QParamBacklight::UserNight);
        backlight.setEndNight(QTime(6, 45, 0));
        backlight.setNightOnPercent(35);
        backlight.setDayOffPercent(20);
        backlight.setNightOffPercent(10);
    }
    auto* fourChannels = dynamic_cast<MyXkroma01Module*>(
        project.CreateModuleItem(QBaseModuleDefs::XKROMA01, serial++, QVersionNumber(2)));
    if (fourChannels && fourChannels->setCurrentMode(MyXkroma01Module::Classic4Channel)) {
        fourChannels->setModuleName(QStringLiteral("Module %1 four channels").arg(int(QBaseModuleDefs::XKROMA01)));
        fourChannels->setFollow1stOutput(true);
    }
    for (int firmware : {32, 40, 45}) {
        if (QBaseModule* dimmer = project.CreateModuleItem(QBaseModuleDefs::XVEDA01, serial++, QVersionNumber(firmware)))
            dimmer->setModuleName(QStringLiteral("Module %1 firmware %2").arg(int(QBaseModuleDefs::XVEDA01)).arg(firmware));
    }
    if (QBaseModule* serialLine = project.CreateModuleItem(QBaseModuleDefs::XLINO01, serial++, QVersionNumber(2))) {
        serialLine->setModuleName(QStringLiteral("Module %1 second").arg(int(QBaseModuleDefs::XLINO01)));
        for (int i = 0; i < serialLine->getNumberOfIo(); ++i) {
            if (QBaseIo* io = serialLine->getIo(i))
                io->setIoName(serialLine->getModuleName());
        }
    }
    // A second current-sensing shutter module whose motor draws more than
    // the module's 8 A: its dialog's OK refuses the stored values as they are.
    if (auto* motor = dynamic_cast<QNepobtModule*>(
            project.CreateModuleItem(QBaseModuleDefs::RIVIZOZ01, serial++, QVersionNumber(2)))) {
        motor->setModuleName(QStringLiteral("Module %1 too strong").arg(int(QBaseModuleDefs::RIVIZOZ01)));
        motor->getParamRef().setWatt(QParamNepobt::WattMax);
        motor->getParamRef().setVoltage(12);
    }
}

} // namespace TestObxProjectVariants

void addEveryModule(MyObxManager& project)
{
    quint32 serial = 0x100;
    for (int type : handledModuleTypes()) {
        const auto moduleType = static_cast<QBaseModuleDefs::ModuleType>(type);
        QBaseModule* module = type == QBaseModuleDefs::XKIPO01
                                  ? TestObxProjectRead::readModule(project, moduleType, serial++)
                                  : project.CreateModuleItem(moduleType, serial++, QVersionNumber(2));
        if (!module)
            continue;
        module->setModuleName(QStringLiteral("Module %1").arg(type));
        // A serial module takes its name from its first I/O record on opening.
        if (type == QBaseModuleDefs::XLINO01) {
            for (int i = 0; i < module->getNumberOfIo(); ++i) {
                if (QBaseIo* io = module->getIo(i))
                    io->setIoName(module->getModuleName());
            }
        }
    }
    TestObxProjectVariants::addVariants(project, serial);
    TestObxProjectModbus::attachModbusSlaves(project);
    finishAsOpened(project);
}

QBaseIo* lastIoPastTheDmxInterface(const MyObxManager& project, const std::function<bool(const QBaseIo*)>& test,
                                   bool first)
{
    QBaseIo* found = nullptr;
    bool past = false;
    for (QBaseModule* module : project.getModuleList()) {
        if (!module)
            continue;
        if (!past) {
            past = module->getModuleType() == QBaseModuleDefs::XLUXA02;
            continue;
        }
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            QBaseIo* io = module->getIo(i);
            if (io && test(io)) {
                if (first)
                    return io;
                found = io;
            }
        }
    }
    return found;
}

namespace TestObxProjectMasters {

// The first master (by address) keeps its passwords, as opening leaves a port
// whose passwords came back from the keyring: the file holds the user names
// and the wish to keep them, the keyring the passwords.
void keepFirstMasterPasswords(MyObxManager& project)
{
    QList<quint32> addresses = project.getMasterModuleList().keys();
    if (addresses.isEmpty())
        return;
    std::sort(addresses.begin(), addresses.end());
    MyBaseJervNgModule* master = project.getMasterModuleList().value(addresses.first());
    if (!master)
        return;
    MyZvComDevice port = master->getAssociatedPort();
    QUrl lan(QStringLiteral("tcp://192.168.10.20:8500"));
    lan.setUserName(QStringLiteral("installer"));
    lan.setPassword(QStringLiteral("Lan-Word-3"));
    port.setUrl(lan, MyZvComDevice::TargetLan, true);
    QUrl wan(QStringLiteral("tcp://villa.example.net:8500"));
    wan.setUserName(QStringLiteral("owner"));
    wan.setPassword(QStringLiteral("Wan-Word-5"));
    port.setUrl(wan, MyZvComDevice::TargetWan, true);
    port.setSaveCredentials(true);
    port.setCacheCredentials(true);
    master->setAssociatedPort(port);
}

} // namespace TestObxProjectMasters

void addEverything(MyObxManager& project, bool withLinks)
{
    addEveryModule(project);
    addEveryIoFamily(project);
    addHouseRooms(project);
    addEverySystemObject(project);
    addEveryProfile(project);
    addEverySceneObject(project);
    addLcdPictures(project);
    addDoorStationAndTouchScreen(project);
    TestObxProjectModbus::addSensorSlave(project);
    if (withLinks) {
        addEveryLink(project);
        addEveryRegulationLink(project);
    }
    addFreeObjects(project);
    finishAsOpened(project);
    TestObxProjectMasters::keepFirstMasterPasswords(project);
    // Opening adds the installation's sunset and sunrise clocks.
    project.createSystemClocks(true);
}

void addSensorsPastAZone(MyObxManager& project)
{
    int sensors = 0;
    for (QBaseModule* module : project.getModuleList()) {
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            const QBaseIo* io = module->getIo(i);
            if (io && io->getQBaseIoType() == QBaseIoDefs::TypeTempIo)
                ++sensors;
        }
    }
    quint32 serial = 0x900;
    for (int number = 1; sensors <= QZoneObj::MaxTempIos; ++number) {
        QBaseModule* thermostat = project.CreateModuleItem(QBaseModuleDefs::XRULA01, serial++, QVersionNumber(2));
        if (!thermostat)
            break;
        thermostat->setModuleName(QStringLiteral("Thermostat %1").arg(number));
        for (int i = 0; i < thermostat->getNumberOfIo(); ++i) {
            QBaseIo* io = thermostat->getIo(i);
            if (io && io->getQBaseIoType() == QBaseIoDefs::TypeTempIo) {
                io->setIoName(QStringLiteral("Thermostat %1 sensor").arg(number));
                ++sensors;
            }
        }
    }
    finishAsOpened(project);
}

void finishAsOpened(MyObxManager& project)
{
    // The load hands every Modbus I/O the items read through setRegisterList;
    // a device-status I/O stores its feature flags from them only there.
    for (QBaseModule* module : project.getModuleList()) {
        const int count = module->getNumberOfIo();
        for (int index = 0; index < count; ++index) {
            if (auto* modbus = dynamic_cast<MyBaseModbusIo*>(module->getIo(index)))
                modbus->setRegisterList(modbus->getLuaItemsCopy());
        }
    }
    // The system clocks exist and every module has its parent, which the
    // module's and the master's parameter blocks carry.
    project.createSystemClocks(false);
    bool modified = false;
    MyObxFileMigration::checkObxForMigration(project, modified, MyObxFileMigration::CurrentFileVersion);
}

namespace {

QString compareModules(const MyObxManager& expected, const MyObxManager& actual)
{
    const QList<QBaseModule*>& left = expected.getModuleList();
    const QList<QBaseModule*>& right = actual.getModuleList();
    if (left.size() != right.size())
        return QStringLiteral("module count %1 != %2").arg(left.size()).arg(right.size());
    for (int index = 0; index < left.size(); ++index) {
        const QBaseModule* a = left.at(index);
        const QBaseModule* b = right.at(index);
        const QString where = QStringLiteral("module %1 (%2): ").arg(index).arg(a->getAbsoluteAdr(), 8, 16);
        if (a->getModuleType() != b->getModuleType())
            return where + QStringLiteral("type");
        if (a->getAbsoluteAdr() != b->getAbsoluteAdr())
            return where + QStringLiteral("address");
        if (a->getLocalAdr() != b->getLocalAdr())
            return where + QStringLiteral("local address");
        if (a->getModuleName() != b->getModuleName())
            return where + QStringLiteral("name %1 != %2").arg(a->getModuleName(), b->getModuleName());
        if (a->getGraph() != b->getGraph())
            return where + QStringLiteral("graph");
    }
    return QString();
}

} // namespace

QString compareProjects(const MyObxManager& expected, const MyObxManager& actual)
{
    QString difference = compareModules(expected, actual);
    if (difference.isEmpty())
        difference = compareIos(expected, actual);
    if (difference.isEmpty())
        difference = compareHouseRooms(expected, actual);
    if (difference.isEmpty())
        difference = compareSystemObjects(expected, actual);
    if (difference.isEmpty())
        difference = compareProfiles(expected, actual);
    if (difference.isEmpty())
        difference = compareSensorProfiles(expected, actual);
    if (difference.isEmpty())
        difference = compareSceneObjects(expected, actual);
    if (difference.isEmpty())
        difference = compareLcdPicturesAndStations(expected, actual);
    if (difference.isEmpty())
        difference = compareParamNg(expected, actual);
    if (difference.isEmpty())
        difference = compareLinks(expected, actual);
    if (difference.isEmpty())
        difference = compareRegulationLinks(expected, actual);
    return difference;
}

} // namespace TestObxProject
