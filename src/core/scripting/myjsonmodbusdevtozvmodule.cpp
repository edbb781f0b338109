/*
 * Builds a Modbus module with its I/Os from a parsed device definition. Both public builders go
 * through one runner, which makes the module when the caller has none and removes it again if the
 * build fails. A generic device gets a new I/O for each one its definition counts, while an HVAC
 * device sets up the I/Os its module already holds. Both ways end in the same completion step: it
 * asks the I/O for its register types, gathers the registers and scripts the definition has for
 * them, and stores them on the I/O as Lua items. Name, slave id and link settings come before any
 * I/O.
 */
#include "core/scripting/myjsonmodbusdevtozvmodule.h"

#include "core/io/myanaloginmodbusio.h"
#include "core/io/mydevicestatusmodbusio.h"
#include "core/io/myelecmodbusio.h"
#include "core/io/myfanmodbusio.h"
#include "core/io/mypercentinmodbusio.h"
#include "core/io/myswingmodbusio.h"
#include "core/io/mytempmodbusio.h"
#include "core/io/mytormodbusio.h"
#include "core/modbus/mymodbuscomconfigitem.h"
#include "core/modbus/mymodbusregitem.h"
#include "core/modules/virtual/myaircomodbusmodule.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "core/params/myparambasemodbusmodule.h"
#include "core/params/qparamsensor.h"
#include "core/scripting/myjsonmodbusdevairco.h"
#include "core/scripting/myjsonmodbusdevgen.h"
#include "core/scripting/myjsonmodbusdevgenparser.h"
#include "core/scripting/myjsonmodbuszvtranslator.h"
#include "core/scripting/myluamodbusitem.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QSet>
#include <QVersionNumber>

#include <algorithm>

namespace MyJsonModbusDevToZvModulePrivate {

// The definition's texts are byte strings; a zero byte ends the text.
QString textOf(const QByteArray& bytes)
{
    // indexOf() gives -1 when there is no zero byte, and the whole array is then decoded. The
    // bytes 'a', 'b', 0, 'c' give "ab".
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

MyModbusRegItem toModbusReg(const MyJsonModbusReg& json)
{
    MyModbusRegItem reg;
    // Type, access and format go through the translator; address, texts, value and count are
    // passed on unchanged.
    reg.setModbusType(MyJsonModbusZvTranslator::convertModBusRegTypeFromJsonType(json.getType()));
    reg.setRegisterAccess(MyJsonModbusZvTranslator::convertModBusRegisterAccessFromJsonType(json.getRegAccess()));
    reg.setDataFormat(MyJsonModbusZvTranslator::convertModBusDataFormatFromJsonType(json.getDataFormat()));
    reg.setAddressOffset(json.getAddress());
    reg.setRegisterName(json.getName());
    reg.setUserDescription(json.getDescription());
    reg.setLastValue(json.getValue());
    reg.setNbrData(json.getNbrData());
    return reg;
}

// A module a builder makes itself gets serial 1 under its own type byte, so
// it is found by its type like any other module.
template <typename Module>
Module* newModule(const QBaseModuleDefs::ModuleType& type)
{
    // The type fills the top byte and the serial the bits below: a type of 0x12 would give
    // 0x12000001. The cast comes before the shift so that a type of 0x80 or more reaches the top
    // bit in unsigned arithmetic.
    return new Module((quint32(type) << 24) | 1u, QVersionNumber(1, 0, 0));
}

// Name, slave id and link settings. The settings are stored even when they
// could not be converted; the build fails then.
bool commonStart(const MyJsonModbusDev& dev, MyBaseModbusModule& module)
{
    module.setModuleName(dev.getName());
    module.setSlaveId(dev.getAddress());
    bool converted = false;
    const MyModbusComConfigItem comCfg =
        MyJsonModbusZvTranslator::convertModBusComConfItemFromJsonType(dev.getComCfg(), &converted);
    // Without a parameter object there is nowhere to store the settings, and the result still
    // tells only whether they could be converted.
    if (MyParamBaseModbusModule* param = module.getParam())
        param->setComCfg(comCfg);
    return converted;
}

// Gives one I/O its Lua items: those the definition has for the I/O's own
// register types, with the I/O class's mandatory flags and, for the device
// side, the register type's own description.
bool completeIo(const MyJsonModbusDev& dev, QBaseIo& io, MyBaseModbusIo& modbusIo, int index)
{
    // The I/O decides which register types are looked up. A definition may leave some of them out,
    // but registers it gives for a type the I/O does not handle are not asked for here.
    const QList<MyZvEnum::EnumThirdPartySensorRegisterType> types = modbusIo.getHandledZvRegTypesForLuaFromStatic();
    QList<MyLuaModbusItem> items;
    QString error;
    // index is the place of the I/O within its own kind, as the definition counts it, and not its
    // number in the module.
    if (!MyJsonModbusDevToZvModule::getLuaScriptsFromJsonDev(dev, qMakePair(io.getQBaseIoType(), index), types, items,
                                                            error)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myjsonmodbusdevtozvmodule Unable to extract Lua scripts")
            << "Unable to extract Lua scripts !";
        return false;
    }
    // The items are changed in place, by reference, before the list is handed to the I/O below; a
    // loop over copies would lose the flags.
    for (MyLuaModbusItem& item : items) {
        const MyZvEnum::EnumThirdPartySensorRegisterType type = item.getZvRegType();
        if (!types.contains(type)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myjsonmodbusdevtozvmodule Assign Lua mandatory fails Register")
                << "Assign Lua mandatory fails. Register not handled by IO:" << int(type);
            continue;
        }
        item.setScriptInMandatory(modbusIo.getDefaultInScriptMandatory(type));
        item.setScriptOutMandatory(modbusIo.getDefaultOutScriptMandatory(type));
        // This replaces the return text just taken from the definition. The text for the other
        // direction, towards the device, stays as the definition gives it.
        item.getModbusZvItemRef().setModbus2zvRetInfo(MyLuaModbusItem::getRegisterDescription(type));
    }
    modbusIo.setRegisterList(items);
    return true;
}

// The I/O of a generic device for a definition kind, with its name pattern;
// null for a kind a generic device cannot hold.
QBaseIo* newGenericIo(const QBaseIoDefs::TypeIo& type, MyGenModbusModule* module, int number, const char*& pattern)
{
    // Each handled kind sets pattern together with the I/O. The default case leaves pattern alone,
    // so a caller must test the result for null before using the pattern. QT_TRANSLATE_NOOP only
    // marks the text for the translation files; ioName does the translating later.
    switch (type) {
    case QBaseIoDefs::TypeAnalogInputIo:
        pattern = QT_TRANSLATE_NOOP("MyJsonDevToZvModule", "Analog %1 %2");
        return new MyAnalogInModbusIo(module, number);
    case QBaseIoDefs::TypePercentInputIo:
        pattern = QT_TRANSLATE_NOOP("MyJsonDevToZvModule", "Percent %1 %2");
        return new MyPercentInModbusIo(module, number);
    case QBaseIoDefs::TypeTorIo:
        pattern = QT_TRANSLATE_NOOP("MyJsonDevToZvModule", "Relay %1 %2");
        return new MyTorModbusIo(module, number);
    case QBaseIoDefs::TypeDeviceStatusIo:
        pattern = QT_TRANSLATE_NOOP("MyJsonDevToZvModule", "Status %1 %2");
        return new MyDeviceStatusModbusIo(module, number);
    case QBaseIoDefs::TypeElecIo:
        pattern = QT_TRANSLATE_NOOP("MyJsonDevToZvModule", "Energy %1 %2");
        return new MyElecModbusIo(module, number);
    default:
        return nullptr;
    }
}

QString ioName(const char* pattern, const MyJsonModbusDev& dev, int index)
{
    // The context must be the same word as in the QT_TRANSLATE_NOOP marks, or the translation is
    // not found. Indexes start at 0 and names at 1: index 0 of a device called Pump gives "Relay
    // Pump 1" when untranslated.
    return QCoreApplication::translate("MyJsonDevToZvModule", pattern).arg(dev.getName()).arg(index + 1);
}

// The kinds of the I/O table in the reader's order, then any other kind by
// number: the same file gives the same I/O numbers on every run.
QList<MyJsonModbusDev::IoType> kindsInOrder(const QHash<MyJsonModbusDev::IoType, int>& ios)
{
    const QList<MyJsonModbusDev::IoType> readerOrder = MyJsonModbusDevGenParser::getIoTypes();
    // A QHash gives its keys in no fixed order, so they are sorted before any I/O gets its number.
    QList<MyJsonModbusDev::IoType> kinds = ios.keys();
    std::sort(kinds.begin(), kinds.end(), [&readerOrder](MyJsonModbusDev::IoType a, MyJsonModbusDev::IoType b) {
        // A listed kind ranks by its place in the list and another one by the list's size plus its
        // own number, which puts it behind all listed kinds. With five kinds listed, the third
        // ranks 2 and an unlisted kind numbered 7 ranks 12.
        const int rankA = readerOrder.contains(a) ? readerOrder.indexOf(a) : readerOrder.size() + int(a);
        const int rankB = readerOrder.contains(b) ? readerOrder.indexOf(b) : readerOrder.size() + int(b);
        return rankA < rankB;
    });
    return kinds;
}

bool buildGeneric(const MyJsonModbusDevGen& dev, MyGenModbusModule* module)
{
    const QHash<MyJsonModbusDev::IoType, int>& ios = dev.getIos();
    // Nothing is built when some I/O would get no number the module reaches.
    qint64 total = 0;
    // A negative count adds nothing, so it cannot hide a large one: 300 and -100 make 300, not
    // 200. The sum is 64 bits wide so that several large counts do not overflow it.
    for (auto it = ios.cbegin(); it != ios.cend(); ++it)
        total += qMax(it.value(), 0);
    // Exactly 256 I/Os pass, with the numbers 0 to 255. The test stands before commonStart, so a
    // module given by the caller is still untouched when it refuses.
    if (total > MyJsonModbusDevGenParser::MaxIos) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myjsonmodbusdevtozvmodule Too many IOs for a")
            << "Too many IOs for a module:" << total << "of at most" << MyJsonModbusDevGenParser::MaxIos;
        return false;
    }
    if (!commonStart(dev, *module))
        return false;
    // number runs on over all kinds, while index starts again at 0 for each. With two relays
    // followed by one percentage input, the relays get numbers 0 and 1, and the input gets number
    // 2 but index 0.
    int number = 0;
    for (const MyJsonModbusDev::IoType kind : kindsInOrder(ios)) {
        bool known = false;
        const QBaseIoDefs::TypeIo type = MyJsonModbusZvTranslator::convertIoTypeFromJsonType(kind, &known);
        const int count = ios.value(kind);
        // A kind without a counterpart or without entries is passed over and uses up no number, so
        // the I/O numbers stay without gaps.
        if (!known || count <= 0)
            continue;
        for (int index = 0; index < count; ++index) {
            const char* pattern = nullptr;
            QBaseIo* io = newGenericIo(type, module, number, pattern);
            // This is a kind the translator knows but newGenericIo does not make. It fails the
            // whole build, unlike the kinds skipped above.
            if (!io) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myjsonmodbusdevtozvmodule IoType not handled for generic")
                    << "IoType not handled for generic module:" << int(kind);
                return false;
            }
            io->setIoName(ioName(pattern, dev, index));
            // Every class newGenericIo makes is a Modbus I/O.
            if (!completeIo(dev, *io, *dynamic_cast<MyBaseModbusIo*>(io), index)) {
                // The I/O has not been added to the module yet, so it has to be released here.
                delete io;
                return false;
            }
            // The I/O is added only once its name and Lua items are in place, and the number moves
            // on only after that.
            module->addDynamicIo(io);
            ++number;
        }
    }
    return true;
}

// Names, configures and completes the HVAC module's own I/O of that type;
// false when the module has none of the expected class.
template <typename Io, typename Configure>
bool completeAircoIo(const MyJsonModbusDevAirco& dev, MyAircoModbusModule* module, const QBaseIoDefs::TypeIo& type,
                     const char* pattern, Configure configure)
{
    // The cast gives null both when the module has no such I/O and when it is of another class, so
    // one test covers both. Index 0 is the first I/O of the type.
    auto* io = dynamic_cast<Io*>(module->getIo(type, 0));
    if (!io)
        return false;
    io->setIoName(ioName(pattern, dev, 0));
    configure(*io);
    // The same object is passed twice, once as the general I/O and once as its Modbus side, since
    // completeIo needs both views. No cast is needed here because Io is known when the template is
    // compiled.
    return completeIo(dev, *io, *io, 0);
}

bool buildAirco(const MyJsonModbusDevAirco& dev, MyAircoModbusModule* module)
{
    if (!commonStart(dev, *module))
        return false;
    // The steps run in the order temperature, fan, vanes, status. The && chain below stops at the
    // first one that fails, so the I/Os after it are neither named nor given items. The status I/O
    // has no settings of its own and gets an empty configure step.
    const bool temp = completeAircoIo<MyTempModbusIo>(
        dev, module, QBaseIoDefs::TypeTempIo, QT_TRANSLATE_NOOP("MyJsonDevToZvModule", "Sensor %1 %2"),
        [&dev](MyTempModbusIo& io) {
            io.setHasAccurateMeasTemp(dev.getTempHasAccurateMeasTemp());
            // The set starts empty and takes one mode per flag: a device with only the heat and
            // off flags ends up with ModeHeat and ModeOff.
            QSet<MyZvEnum::ModeRegulation> modes;
            if (dev.getTempHasAutoMode())
                modes.insert(MyZvEnum::ModeAutoHvac);
            if (dev.getTempHasHeatMode())
                modes.insert(MyZvEnum::ModeHeat);
            if (dev.getTempHasCoolMode())
                modes.insert(MyZvEnum::ModeCool);
            if (dev.getTempHasFanMode())
                modes.insert(MyZvEnum::ModeFan);
            if (dev.getTempHasDryMode())
                modes.insert(MyZvEnum::ModeDry);
            if (dev.getTempHasOffMode())
                modes.insert(MyZvEnum::ModeOff);
            io.getParamSensor()->setSupportedRegulMode(modes);
            io.setMinimalStep(double(dev.getMinSetpointStep()));
            io.setMBMinHeatTemp(double(dev.getMinHeatTemp()));
            io.setMBMaxHeatTemp(double(dev.getMaxHeatTemp()));
            io.setMBMinCoolTemp(double(dev.getMinCoolTemp()));
            io.setMBMaxCoolTemp(double(dev.getMaxCoolTemp()));
        });
    // Counts are one byte on the bus.
    return temp &&
           completeAircoIo<MyFanModbusIo>(dev, module, QBaseIoDefs::TypeFanIo,
                                          QT_TRANSLATE_NOOP("MyJsonDevToZvModule", "Fan %1 %2"),
                                          [&dev](MyFanModbusIo& io) {
                                              io.setNumberOfSpeed(quint8(dev.getFanMaxSpeed()));
                                              io.setFeatureOffEnabled(dev.getFanHasOffState());
                                              io.setFeatureAutoEnabled(dev.getFanHasAutoState());
                                          }) &&
           completeAircoIo<MySwingModbusIo>(dev, module, QBaseIoDefs::TypeSwingIo,
                                            QT_TRANSLATE_NOOP("MyJsonDevToZvModule", "Vanes %1 %2"),
                                            [&dev](MySwingModbusIo& io) {
                                                io.setNumberOfPosition(quint8(dev.getVanesMaxPos()));
                                                // The off state of the vanes in the definition
                                                // becomes the freeze-position feature here, whereas
                                                // the off state of the fan keeps its meaning as an
                                                // off feature.
                                                io.setFeatureFreezePosEnabled(dev.getVanesHasOffState());
                                                io.setFeatureAutoEnabled(dev.getVanesHasAutoState());
                                                io.setFeatureSwingEnabled(dev.getVanesHasSwingState());
                                            }) &&
           completeAircoIo<MyDeviceStatusModbusIo>(dev, module, QBaseIoDefs::TypeDeviceStatusIo,
                                                   QT_TRANSLATE_NOOP("MyJsonDevToZvModule", "Status %1 %2"),
                                                   [](MyDeviceStatusModbusIo&) {});
}

// Runs a build on *module, creating the module first when it is null; a
// module created here does not survive a failed build.
template <typename Module, typename Dev, typename Build>
bool runBuild(const Dev& dev, Module** module, const QBaseModuleDefs::ModuleType& type, Build build)
{
    if (!module)
        return false;
    // This has to be noted before the module is made: afterwards *module is set in both cases, and
    // a failure could not tell a new module from the caller's own.
    const bool created = *module == nullptr;
    if (created)
        *module = newModule<Module>(type);
    if (build(dev, *module))
        return true;
    // Only a module made here is deleted, as the caller may still be using its own. The pointer is
    // reset too, so that it does not point to a deleted module.
    if (created) {
        delete *module;
        *module = nullptr;
    }
    return false;
}

} // namespace MyJsonModbusDevToZvModulePrivate

bool MyJsonModbusDevToZvModule::getLuaScriptsFromJsonDev(
    const MyJsonModbusDev& dev, const QPair<QBaseIoDefs::TypeIo, int>& io,
    const QList<MyZvEnum::EnumThirdPartySensorRegisterType>& regTypes, QList<MyLuaModbusItem>& items, QString& error)
{
    using namespace MyJsonModbusDevToZvModulePrivate;
    // Items come out in the order of regTypes. An empty list makes no item and succeeds, and the
    // I/O type is then not checked either.
    for (const MyZvEnum::EnumThirdPartySensorRegisterType type : regTypes) {
        MyLuaModbusItem item;
        // The register type is set on the item first because completeIo reads it back later to
        // look up the flags and the description.
        item.getModbusZvItemRef().setZvRegType(type);
        item.getModbusZvItemRef().setSendOnChange(MyLuaModbusItem::needsTxOnChange(type));

        bool scriptKnown = false;
        bool ioKnown = false;
        const MyJsonModbusDev::LuaScriptType scriptType =
            MyJsonModbusZvTranslator::convertLuaScriptTypeFromZvType(type, &scriptKnown);
        const MyJsonModbusDev::IoType ioType = MyJsonModbusZvTranslator::convertIoTypeFromZvType(io.first, &ioKnown);
        if (!scriptKnown || !ioKnown) {
            // A line break goes in only between messages, so a text that was empty does not start
            // with a blank line.
            if (!error.isEmpty())
                error += QLatin1Char('\n');
            error += tr("The type of Lua script does not exist in JSON world : %1").arg(int(type));
            return false;
        }

        const QList<MyJsonModbusReg> jsonRegs = dev.getLuaMbRegs(ioType, io.second, scriptType);
        // No registers means that the device does not offer this function. That is no error: the
        // type is left out, along with any script the definition may hold for it.
        if (jsonRegs.isEmpty())
            continue;
        QList<MyModbusRegItem> regs;
        regs.reserve(jsonRegs.size());
        for (const MyJsonModbusReg& json : jsonRegs)
            regs.append(toModbusReg(json));

        // zvItem refers to a part of item, so all that is set through it must be done before the
        // append below, which puts a copy in the list.
        MyModbusZvItem& zvItem = item.getModbusZvItemRef();
        zvItem.setModbusRegs(regs);
        // The device-to-module script (mb2zv) becomes the script in, and the module-to-device one
        // (zv2mb) the script out. Swapping them would run each in the wrong direction.
        item.setScriptIn(textOf(dev.getLuaMb2zvScript(ioType, io.second, scriptType)));
        item.setScriptOut(textOf(dev.getLuaZv2mbScript(ioType, io.second, scriptType)));
        zvItem.setModbus2zvRetInfo(textOf(dev.getLuaMb2zvRetinfo(ioType, io.second, scriptType)));
        zvItem.setZv2modbusRetInfo(textOf(dev.getLuaZv2mbRetinfo(ioType, io.second, scriptType)));
        // The constants follow from the register type alone; the definition has no say in them.
        item.setZvLuaConstants(MyLuaModbusItem::getZvRegAndConstLuaList(type));
        items.append(item);
    }
    return true;
}

bool MyJsonModbusDevToZvModule::jsonDevGenToGenModbusModule(const MyJsonModbusDevGen& dev,
                                                            MyGenModbusModule** module)
{
    using namespace MyJsonModbusDevToZvModulePrivate;
    return runBuild(dev, module, QBaseModuleDefs::MODBUS, &buildGeneric);
}

bool MyJsonModbusDevToZvModule::jsonDevAircoToAircoModbusModule(const MyJsonModbusDevAirco& dev,
                                                                MyAircoModbusModule** module)
{
    using namespace MyJsonModbusDevToZvModulePrivate;
    // The build adds no I/O to an HVAC module. The module, given or made here, must already hold
    // its temperature, fan, swing and status I/Os, and the build fails if one is missing.
    return runBuild(dev, module, QBaseModuleDefs::MODBUS_HVAC, &buildAirco);
}
