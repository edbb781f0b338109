/*
 * Brings a project's contents up to what the program now expects and reports settings the user
 * should look at. checkObxForMigration adds a master when there is none, then hands over to
 * checkAfterMaster, which runs the patches gated by file version first and the passes for files of
 * any version after them; checkObxBeforeSave runs checkAfterMaster alone. Findings go to the
 * project's conversion info, and changes are signalled through a caller's flag that is set
 * together with the project's own. The helpers in obxmigration take lists found beforehand, so
 * that one walk over the I/Os can serve several passes.
 */
#include "core/project/myobxfilemigration.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/myzvenum.h"
#include "core/io/mybasemodbusio.h"
#include "core/io/qbaseio.h"
#include "core/io/qbaseiodefs.h"
#include "core/io/qtempio.h"
#include "core/links/qbaselink.h"
#include "core/modules/ip/mybaseipmodule.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/modules/ip/myupok02module.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/obx/myobxdowncast.h"
#include "core/params/mycardaccessitem.h"
#include "core/params/myethcfg.h"
#include "core/params/myparamxupok.h"
#include "core/params/qparamsensor.h"
#include "core/project/mymoduleextractor.h"
#include "core/project/myobxconversioninfo.h"
#include "core/project/myobxmanager.h"
#include "core/scripting/myluamodbusitem.h"
#include "core/tempprofiles/myioextractor.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHostAddress>
#include <QVector>
#include <QVersionNumber>

#include <algorithm>
#include <cstdlib>

namespace obxmigration {

using Info = myObxConversionInfo;

QString trMigration(const char* text)
{
    return QCoreApplication::translate("MyObxFileMigration", text);
}

// The flag is only set to true here, never cleared, so one variable can go through several passes
// and tell at the end whether one of them changed something. The caller must start it with a
// defined value.
void markMigrationModified(MyObxManager& project, bool& modified)
{
    modified = true;
    project.setModified(true);
}

void reportMigration(MyObxManager& project, Info::ConversionError code, Info::EventLevel level, const QString& text,
                     quint64 object)
{
    project.getConversionInfoRef().addError(code, level, text, QByteArray(), static_cast<unsigned long>(object),
                                            false);
}

// "name : " in front of a message.
QString prefixMigration(const QString& name)
{
    return QStringLiteral("%1 : ").arg(name);
}

// Every I/O of every module, in project order, skipping null entries.
template <typename Visit>
void forEachMigrationIo(const MyObxManager& project, Visit visit)
{
    for (QBaseModule* module : project.getModuleList()) {
        if (!module)
            continue;
        // The count is read once per module before its I/Os are visited, so a visitor may change
        // an I/O but must not add or remove I/Os or modules during the walk.
        const int count = module->getNumberOfIo();
        for (int i = 0; i < count; ++i) {
            if (QBaseIo* io = module->getIo(i))
                visit(io);
        }
    }
}

// The Modbus I/Os of the project, in project order, each found once for the
// passes that look at them.
using MigrationModbusIos = QVector<QPair<QBaseIo*, MyBaseModbusIo*>>;

// The list holds plain pointers and stays usable only while the I/Os live. Each pair keeps the
// same object under both of its types: the QBaseIo side gives name and address for messages, the
// MyBaseModbusIo side the register items.
MigrationModbusIos migrationModbusIos(const MyObxManager& project)
{
    MyObxDowncastMemo<MyBaseModbusIo, QBaseIo> asModbusIo;
    MigrationModbusIos found;
    forEachMigrationIo(project, [&found, &asModbusIo](QBaseIo* io) {
        if (MyBaseModbusIo* modbusIo = asModbusIo(io))
            found.append(qMakePair(io, modbusIo));
    });
    return found;
}

using MigrationIoLinks = QVector<QPair<QBaseIo*, QBaseLink*>>;

// The temperature sensors (as the sensor extractor finds them), the Modbus
// I/Os and the on-change links to patch of the project's I/Os, in project
// order, found by one walk over the I/Os for the checks that run while none
// of the lists can change.
struct MigrationIoCensus
{
    QList<QTempIo*> sensors;
    MigrationModbusIos modbusIos;
    // The I/Os' on-change links with an action such a link cannot have.
    MigrationIoLinks onChangeLinks;
};

// Tells whether a link is an on-change one whose action is none of set, reset and change. A null
// link and a link of another type give false, so callers can pass list entries unchecked.
bool isOnChangeLinkToPatch(const QBaseLink* link)
{
    if (!link || link->getTypeOfLink() != QBaseLink::TL_ON_CHANGE)
        return false;
    const QBaseLink::EnumTypeAction action = link->getTypeAction();
    return action != QBaseLink::TA_OUTPUT_SET && action != QBaseLink::TA_OUTPUT_RESET
        && action != QBaseLink::TA_OUTPUT_CHANGE;
}

// Asks the processor ahead for what the census reads of the I/Os after the
// one it is at: an I/O, its link list and its links lie apart, each a cache
// miss when met in turn. An I/O is asked for first, its list once the I/O is
// there, its links once the list is. Changes nothing.
void prefetchMigrationIos(const QVector<QBaseIo*>& ios, int index)
{
#if defined(__GNUC__) || defined(__clang__)
    // The distances are staggered so that each step can build on the one before. I/O 16 is asked
    // for at index 0, its link list at index 8 and its links at index 12, and the census reads it
    // at index 16. A list distance above the I/O distance would read an I/O that has not been
    // asked for yet.
    constexpr int IoAhead = 16;
    constexpr int ListAhead = 8;
    constexpr int LinksAhead = 4;
    const int count = ios.size();
    if (index + IoAhead < count) {
        const QBaseIo* io = ios.at(index + IoAhead);
        __builtin_prefetch(io);
        io->prefetchForLinks(true);
    }
    if (index + ListAhead < count)
        __builtin_prefetch(&*ios.at(index + ListAhead)->getLinksConst().cbegin());
    if (index + LinksAhead < count) {
        // The type and action lie past a link's first line: its whole base
        // part is asked for.
        for (const QBaseLink* link : ios.at(index + LinksAhead)->getLinksConst()) {
            // Steps of 64 bytes cover the object from its start: a base part of 150 bytes would be
            // asked for at offsets 0, 64 and 128. A null link gets no request, as the loop
            // condition tests it first.
            const char* bytes = reinterpret_cast<const char*>(link);
            for (size_t offset = 0; link && offset < sizeof(QBaseLink); offset += 64)
                __builtin_prefetch(bytes + offset);
        }
    }
#else
    Q_UNUSED(ios)
    Q_UNUSED(index)
#endif
}

MigrationIoCensus migrationIoCensus(const MyObxManager& project)
{
    // Classes first: they are known from the object's first bytes, the I/O
    // type further on is read for sensors only.
    MyObxDowncastMemo<MyBaseModbusIo, QBaseIo> asModbusIo;
    MyObxDowncastMemo<QTempIo, QBaseIo> asSensor;
    MigrationIoCensus census;
    // The I/Os are gathered into a flat list first because the prefetch has to reach I/Os by
    // position ahead of the current one, across module borders, which the nested walk does not
    // offer.
    QVector<QBaseIo*> ios;
    forEachMigrationIo(project, [&ios](QBaseIo* io) { ios.append(io); });
    for (int index = 0; index < ios.size(); ++index) {
        prefetchMigrationIos(ios, index);
        QBaseIo* io = ios.at(index);
        // Both tests are needed to match what checkQTempIoProfiles asks of its extractor: the
        // class QTempIo and the type TypeTempIo. The type is read only after the class test has
        // passed.
        QTempIo* sensor = asSensor(io);
        if (sensor && io->getQBaseIoType() == QBaseIoDefs::TypeTempIo)
            census.sensors.append(sensor);
        if (MyBaseModbusIo* modbusIo = asModbusIo(io))
            census.modbusIos.append(qMakePair(io, modbusIo));
        for (QBaseLink* link : io->getLinksConst()) {
            if (isOnChangeLinkToPatch(link))
                census.onChangeLinks.append(qMakePair(io, link));
        }
    }
    return census;
}

// Gives an on-change link with another action the change action; true when
// it did. Asked again when patching: a link listed twice is patched once.
bool patchOnChangeLink(MyObxManager& project, QBaseIo* holder, QBaseLink* link)
{
    if (!isOnChangeLinkToPatch(link))
        return false;
    const QBaseLink::EnumTypeAction action = link->getTypeAction();
    reportMigration(project, Info::ErrLink, Info::LevelWarning,
                    QCoreApplication::translate("QLinkOnChange", "The type of the action of the On-change link on the "
                                                                 "output %1 has been modified. Please check this link!")
                        .arg(holder->getNameWithAddress(false, false, false)),
                    link->getExtendedAddr());
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilemigration unexpected type action for")
        << "unexpected type action for on-change events" << int(action);
    link->setTypeAction(QBaseLink::TA_OUTPUT_CHANGE);
    return true;
}

// The I/Os' on-change links found beforehand, in their order, then those
// of the variables and of the system variables.
void patchOnChangeLinksOf(MyObxManager& project, const MigrationIoLinks& ioLinks, bool& modified)
{
    bool changed = false;
    // The |= operator evaluates its right side each time, so links after the first patched one are
    // still handled; a short-circuiting "changed || ..." would stop there.
    for (const auto& entry : ioLinks)
        changed |= patchOnChangeLink(project, entry.first, entry.second);
    const auto checkHolder = [&](QBaseIo* holder) {
        for (QBaseLink* link : holder->getLinksConst())
            changed |= patchOnChangeLink(project, holder, link);
    };
    for (QVarObj* variable : project.getVariableList()) {
        if (variable)
            checkHolder(variable);
    }
    for (QVarSysObj* variable : project.getVariableSysList()) {
        if (variable)
            checkHolder(variable);
    }
    if (changed)
        markMigrationModified(project, modified);
}

// The on-change links of every I/O, in project order.
MigrationIoLinks migrationOnChangeLinks(const MyObxManager& project)
{
    MigrationIoLinks found;
    forEachMigrationIo(project, [&found](QBaseIo* io) {
        for (QBaseLink* link : io->getLinksConst()) {
            if (isOnChangeLinkToPatch(link))
                found.append(qMakePair(io, link));
        }
    });
    return found;
}

// Only reports, so it needs no modified flag. A sensor that fails both tests gets two entries,
// heating first. The list must hold no null pointer; the census keeps to this by adding a sensor
// only after a successful downcast.
void checkQTempIoProfilesOf(MyObxManager& project, const QList<QTempIo*>& sensors)
{
    for (QTempIo* sensor : sensors) {
        const QString prefix = prefixMigration(sensor->getNameWithAddress(false, false, false));
        if (!sensor->isHeatingConfigurationValid()) {
            reportMigration(project, Info::ErrTempProfile, Info::LevelWarning,
                            prefix + trMigration("At least one heating profile is not set for some days or comfort "
                                                 "mode while heating regulation is used !"),
                            sensor->getExtendedAddr());
        }
        if (!sensor->isCoolingConfigurationValid()) {
            reportMigration(project, Info::ErrTempProfile, Info::LevelWarning,
                            prefix + trMigration("At least one cooling profile is not set for some days or comfort "
                                                 "mode while cooling regulation is used !"),
                            sensor->getExtendedAddr());
        }
    }
}

// Every Modbus I/O with each of its register types; type 0 names no register
// and lies outside the register tables, so it is skipped.
template <typename Visit>
void forEachMigrationModbusRegister(const MigrationModbusIos& modbusIos, Visit visit)
{
    for (const auto& entry : modbusIos) {
        for (const MyBaseModbusIo::RegisterType type : entry.second->getRegisterTypeList()) {
            if (static_cast<int>(type) == 0)
                continue;
            visit(entry.first, *entry.second, type);
        }
    }
}

bool isNullOrAnyIpv4(const QHostAddress& address)
{
    return address.isNull() || address == QHostAddress(QHostAddress::AnyIPv4);
}

// The project's masters in address order, so every run reports alike.
QList<MyBaseJervNgModule*> sortedMigrationMasters(const MyObxManager& project)
{
    const MyObxManager::MasterHash& masters = project.getMasterModuleList();
    QList<unsigned int> addresses = masters.keys();
    std::sort(addresses.begin(), addresses.end());
    QList<MyBaseJervNgModule*> out;
    for (unsigned int address : addresses) {
        if (MyBaseJervNgModule* master = masters.value(address))
            out.append(master);
    }
    return out;
}

// Compares the constants stored with each register's script against the list the program now gives
// for that type. It changes nothing, so a mismatch is reported again on later runs for as long as
// it lasts.
void checkModbusLuaConstantsOf(MyObxManager& project, const MigrationModbusIos& modbusIos)
{
    forEachMigrationModbusRegister(
        modbusIos, [&](QBaseIo* io, const MyBaseModbusIo& modbusIo, MyBaseModbusIo::RegisterType type) {
            // QMap compares size, then keys and names in key order.
            if (modbusIo.getLuaItemConst(type).getZvLuaConstants() == MyLuaModbusItem::getZvRegAndConstLuaList(type))
                return;
            reportMigration(
                project, Info::ErrLuaConstants, Info::LevelWarning,
                prefixMigration(io->getNameWithAddress(false, false, false))
                    + trMigration("Constants for '%1' Lua script have changed. Please review the Lua "
                                                "script !")
                          .arg(MyZvEnum::getThirdPartyRegisterTypeString(type)),
                io->getExtendedAddr());
        });
}

// Replaces a stored description that differs from the program's own. The text written is the same
// one the comparison uses, so once it is stored a second run finds no difference and reports
// nothing.
void patchModbusZvRegDescriptionOf(MyObxManager& project, const MigrationModbusIos& modbusIos, bool& modified)
{
    bool changed = false;
    forEachMigrationModbusRegister(
        modbusIos, [&](QBaseIo* io, MyBaseModbusIo& modbusIo, MyBaseModbusIo::RegisterType type) {
            const QString description = MyLuaModbusItem::getRegisterDescription(type);
            if (modbusIo.getLuaItemConst(type).getModbusZvItemConst().getModbus2zvRetInfo() == description)
                return;
            modbusIo.getLuaItem(type).getModbusZvItemRef().setModbus2zvRetInfo(description);
            reportMigration(
                project, Info::ErrModbusRegister, Info::LevelWarning,
                prefixMigration(io->getNameWithAddress(false, false, false))
                    + trMigration("The description for '%1' Zorvanis register (%2) have changed. Please "
                                                "review the Lua script 'Data read from ModBus'!")
                          .arg(MyZvEnum::getThirdPartyRegisterTypeString(type),
                               MyLuaModbusItem::getRegisterName(type)),
                io->getExtendedAddr());
            changed = true;
        });
    if (changed)
        markMigrationModified(project, modified);
}

// Works like patchModbusZvRegDescriptionOf, but on the send-on-change flag and at LevelInfo, since
// by its own message the change touches neither configuration nor script. The wanted value depends
// on the register type alone, so a differing value in the project is overwritten.
void patchModbusZvRegSendOnChangeOf(MyObxManager& project, const MigrationModbusIos& modbusIos, bool& modified)
{
    bool changed = false;
    forEachMigrationModbusRegister(
        modbusIos, [&](QBaseIo* io, MyBaseModbusIo& modbusIo, MyBaseModbusIo::RegisterType type) {
            const bool wanted = MyBaseModbusIo::getDefaultSendOnChange(type);
            if (modbusIo.getLuaItemConst(type).getModbusZvItemConst().getSendOnChange() == wanted)
                return;
            modbusIo.getLuaItem(type).getModbusZvItemRef().setSendOnChange(wanted);
            reportMigration(
                project, Info::ErrModbusRegister, Info::LevelInfo,
                prefixMigration(io->getNameWithAddress(false, false, false))
                    + trMigration("The 'SendOnChange' flag of '%1' Zorvanis register (%2) have changed. "
                                                "This has no effect on configuration or Lua script.")
                          .arg(MyZvEnum::getThirdPartyRegisterTypeString(type),
                               MyLuaModbusItem::getRegisterName(type)),
                io->getExtendedAddr());
            changed = true;
        });
    if (changed)
        markMigrationModified(project, modified);
}

} // namespace obxmigration

// The master must come first: updateParentModule, run in the second stage, returns at once when
// the project has none, which would leave modules without a parent. The version read from the file
// then decides which of the older patches run.
void MyObxFileMigration::checkObxForMigration(MyObxManager& project, bool& modified, const quint32& fileVersion)
{
    patchMissingXjerv(project, modified);
    checkAfterMaster(project, modified, fileVersion);
}

// Adds no master, unlike the check after loading. The gates in checkAfterMaster compare with
// CurrentFileVersion here, not with the version the project was loaded from.
void MyObxFileMigration::checkObxBeforeSave(MyObxManager& project, bool& modified)
{
    checkAfterMaster(project, modified, CurrentFileVersion);
}

// A file of version 45 skips the first patch, as 45 is not below 42, but gets the power supply,
// set point, input and serial patches; one of version 57 gets none of these. The gates matter
// because some patches cannot be repeated: link limits would move again and notifications would
// get new serials on each run.
void MyObxFileMigration::checkAfterMaster(MyObxManager& project, bool& modified, const quint32& fileVersion)
{
    if (fileVersion < 42)
        patchAnlogInIoFctAnalogBetween(project, modified);
    if (fileVersion < 47) {
        patchPowerSupplyIoDefaultParam(project, modified);
        patchIncrementStepValueSetPoint(project, modified);
    }
    if (fileVersion < 48)
        patchInputIoDefaultParam(project, modified);
    if (fileVersion <= 56)
        patchZvIoObjectAbsAdrFromZv2offset(project, modified);
    disableNavexServiceInXjerv(project, modified);
    // One walk finds the sensors, the Modbus I/Os and the I/Os' on-change
    // links to patch: the checks up to the Modbus passes only report, and
    // nothing up to the link pass adds, drops or changes a link.
    const obxmigration::MigrationIoCensus census = obxmigration::migrationIoCensus(project);
    obxmigration::checkQTempIoProfilesOf(project, census.sensors);
    hasLuxa02VersionLowerThan14(project);
    checkMemoDmxValidity(project);
    obxmigration::checkModbusLuaConstantsOf(project, census.modbusIos);
    obxmigration::patchModbusZvRegDescriptionOf(project, census.modbusIos, modified);
    obxmigration::patchModbusZvRegSendOnChangeOf(project, census.modbusIos, modified);
    checkIpCfgForWebServices(project, nullptr);
    updateParentModule(project, modified);
    obxmigration::patchOnChangeLinksOf(project, census.onChangeLinks, modified);
    checkTempZoneUserModes(project, modified);
}

void MyObxFileMigration::patchMissingXjerv(MyObxManager& project, bool& modified)
{
    if (!project.getMasterModuleList().isEmpty())
        return;
    // The module type goes into the top byte and the lower 24 bits stay 0. The cast comes before
    // the shift, so a type of 128 or more cannot run into the sign bit of an int.
    const quint32 address = quint32(QBaseModuleDefs::XJERV04) << 24;
    project.addModule(new MyJerv04Module(address, QVersionNumber(0)));
    obxmigration::markMigrationModified(project, modified);
}

// Moves the limits of "between" links on TypeIn10VIo inputs, the first one up and the second one
// down: 20 and 60 become 21 and 59, 40 and 42 become 41 and 41. Nothing in the link records that
// this was done, so a second run would give 22 and 58; only the version gate of the caller
// prevents that.
void MyObxFileMigration::patchAnlogInIoFctAnalogBetween(MyObxManager& project, bool& modified)
{
    bool changed = false;
    obxmigration::forEachMigrationIo(project, [&](QBaseIo* io) {
        if (io->getQBaseIoType() != QBaseIoDefs::TypeIn10VIo)
            return;
        for (QBaseLink* link : io->getLinksConst()) {
            if (!link || link->getTypeAction() != QBaseLink::TA_VALUE_BETWEEN)
                continue;
            const int value1 = link->getInputValue1();
            const int value2 = link->getInputValue2();
            // Limits less than 2 apart would cross: 50 and 51 would become 51 and 50. Such a link
            // keeps its values and is only reported, yet the project still counts as modified.
            if (std::abs(value1 - value2) < 2) {
                obxmigration::reportMigration(
                    project, obxmigration::Info::ErrLink, obxmigration::Info::LevelWarning,
                    obxmigration::trMigration("The link on %1 (%2) was previously never executed. Now it will be "
                                              "correctly handled. Please check this link!")
                        .arg(io->getNameWithAddress(false, false, false), link->getDescription(false, false)),
                    0);
                changed = true;
                continue;
            }
            // For limits from 0 to 100 the two tests keep the results in that range: 99 becomes
            // 100 and 100 stays, while 1 becomes 0 and 0 stays. The casts to qint8, which ends at
            // 127, then lose nothing.
            if (value1 <= 99) {
                link->setInputValue1(qint8(value1 + 1));
                changed = true;
            }
            if (value2 > 0) {
                link->setInputValue2(qint8(value2 - 1));
                changed = true;
            }
        }
    });
    if (changed)
        obxmigration::markMigrationModified(project, modified);
}

void MyObxFileMigration::patchPowerSupplyIoDefaultParam(MyObxManager& project, bool& modified)
{
    bool changed = false;
    obxmigration::forEachMigrationIo(project, [&](QBaseIo* io) {
        if (io->getQBaseIoType() != QBaseIoDefs::TypePowerSupplyIo || io->isHiddenScreen())
            return;
        io->setHiddenScreen(true);
        io->setImage(235, 0);
        io->setImage(233, 1);
        changed = true;
    });
    if (changed)
        obxmigration::markMigrationModified(project, modified);
}

// Overwrites the increment of each sensor with the project's default step without looking at the
// old value, so a sensor's own setting is replaced and the project counts as modified as soon as
// it has one sensor. The caller's version gate limits this to files below version 47.
void MyObxFileMigration::patchIncrementStepValueSetPoint(MyObxManager& project, bool& modified)
{
    const MyIoExtractor<QTempIo, QBaseIoDefs::TypeTempIo> sensors(&project);
    const float step = float(project.getParamGlobalConst().getDefautIncStep());
    for (QTempIo* sensor : sensors.getIos())
        sensor->setSetPointIncrement(step);
    if (!sensors.getIos().isEmpty())
        obxmigration::markMigrationModified(project, modified);
}

void MyObxFileMigration::patchInputIoDefaultParam(MyObxManager& project, bool& modified)
{
    bool changed = false;
    // One walk per type groups the report: entries for TypeInputIo come first, then TypeMovIo,
    // then TypeIrIo, each group in project order.
    const QBaseIoDefs::TypeIo passes[] = {QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeMovIo, QBaseIoDefs::TypeIrIo};
    for (const QBaseIoDefs::TypeIo type : passes) {
        obxmigration::forEachMigrationIo(project, [&](QBaseIo* io) {
            if (io->getQBaseIoType() != type || io->isHiddenScreen())
                return;
            io->setHiddenScreen(true);
            obxmigration::reportMigration(
                project, obxmigration::Info::ErrDefaultChanged, obxmigration::Info::LevelWarning,
                obxmigration::trMigration(
                    "The input '%1' is now hidden by default in the default house layout of %2 modules.")
                    .arg(io->getIoName(), QStringLiteral("XOLM0x")),
                io->getExtendedAddr());
            changed = true;
        });
    }
    if (changed)
        obxmigration::markMigrationModified(project, modified);
}

void MyObxFileMigration::patchZvIoObjectAbsAdrFromZv2offset(MyObxManager& project, bool& modified)
{
    MyParamGlobal& global = project.getParamGlobal();
    bool changed = false;
    // Each notification gets a new serial without a test for an earlier conversion, so this must
    // stay behind the version gate; another run would change the addresses again. The old address
    // is read first for the log, as getAbsAddr() is expected to give the new one after
    // updateIoSerial().
    for (MyCloudNotificationObj* notification : project.getCloudNotifs()) {
        if (!notification)
            continue;
        const quint32 oldAddress = notification->getAbsAddr();
        notification->updateIoSerial(global.getNextUniqueSerial());
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilemigration @#@#@#@ Converting Notif").noquote()
            << "@#@#@#@ Converting Notif" << notification->getName() << QString::number(oldAddress, 16) << "to USN"
            << QString::number(notification->getAbsAddr(), 16);
        changed = true;
    }
    // Keys in order, so the serials handed out do not depend on the hash seed.
    const MyObxManager::CardHash cards = project.getCardAccessItems();
    QList<QByteArray> keys = cards.keys();
    std::sort(keys.begin(), keys.end());
    for (const QByteArray& key : keys) {
        const QSharedPointer<MyCardAccessItem> card = cards.value(key);
        // Unlike notifications, cards are converted only if the low 24 bits of their address are
        // all ones: 0x12FFFFFF is converted, 0x12000005 keeps its address.
        if (!card || (card->getAbsAddr() & 0xFFFFFFu) != 0xFFFFFFu)
            continue;
        const quint32 oldAddress = card->getAbsAddr();
        card->updateIoSerial(global.getNextUniqueSerial());
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilemigration @#@#@#@ Converting Card token").noquote()
            << "@#@#@#@ Converting Card token" << card->getName() << QString::number(oldAddress, 16) << "to USN"
            << QString::number(card->getAbsAddr(), 16);
        changed = true;
    }
    if (changed)
        obxmigration::markMigrationModified(project, modified);
}

void MyObxFileMigration::disableNavexServiceInXjerv(MyObxManager& project, bool& modified)
{
    const MyModuleExtractor<MyUpok02Module, QBaseModuleDefs::XUPOK02> upoks(&project);
    if (upoks.getModules().isEmpty() && !project.isMultiMasterObx())
        return;
    bool changed = false;
    // The message and the network master's name are the same for every master.
    QString message;
    QString upokName;
    for (MyBaseJervNgModule* master : obxmigration::sortedMigrationMasters(project)) {
        MyParamXupok& param = master->getXupokParamRef();
        if (!param.getServiceOptions().testFlag(MyParamXupok::ServicePlainWireWss))
            continue;
        // Clears this one bit and leaves the other options as they were. Masters without it were
        // passed over above, so running the pass again before a save reports nothing new for them.
        param.setServiceOptions(param.getServiceOptions() & ~MyParamXupok::ServiceOptions(MyParamXupok::ServicePlainWireWss));
        // changed also marks that the texts are built: they are looked up once, for the first
        // master concerned, and not at all if there is none.
        if (!changed) {
            message = obxmigration::trMigration(
                "The %4 service has been disabled on the %1 due to presence of the %2 in application or the %3 mode !");
            upokName = QBaseModuleDefs::getRefName(QBaseModuleDefs::XUPOK02, QVersionNumber());
        }
        // What the program changed, not a fault of the project.
        obxmigration::reportMigration(
            project, obxmigration::Info::ErrDefaultChanged, obxmigration::Info::LevelInfo,
            message.arg(master->getModuleNameWithAdr(false, false), upokName, QStringLiteral("multi-Master"),
                        QStringLiteral("PlainWire")),
            master->getExtendedAddr());
        changed = true;
    }
    if (changed)
        obxmigration::markMigrationModified(project, modified);
}

void MyObxFileMigration::checkQTempIoProfiles(MyObxManager& project)
{
    const MyIoExtractor<QTempIo, QBaseIoDefs::TypeTempIo> sensors(&project);
    obxmigration::checkQTempIoProfilesOf(project, sensors.getIos());
}

bool MyObxFileMigration::hasLuxa02VersionLowerThan14(MyObxManager& project)
{
    bool reported = false;
    for (QBaseModule* module : project.getModuleList()) {
        if (!module || module->getModuleType() != QBaseModuleDefs::XLUXA02)
            continue;
        const QVersionNumber version = module->getVersion();
        // The major version decides: 14.0 passes, 13.9 is reported. A null version, which has no
        // segments to compare, is reported as well.
        if (!version.isNull() && version.segmentAt(0) > 13)
            continue;
        obxmigration::reportMigration(
            project, obxmigration::Info::ErrModule, obxmigration::Info::LevelError,
            obxmigration::prefixMigration(module->getModuleNameWithAdr(false, false))
                + obxmigration::trMigration("The minimal version of module must be version 14 !"),
            0);
        reported = true;
    }
    return reported;
}

void MyObxFileMigration::checkMemoDmxValidity(MyObxManager& project)
{
    for (const QMemoObj* memo : project.getMemoList()) {
        // Only memos of type MemoDmx are put to validateLuxa0XMemo(). The entry carries object 0,
        // so the memo's name in the prefix is what leads the user to it.
        if (!memo || memo->getMemoType() != QMemoObj::MemoDmx || memo->validateLuxa0XMemo())
            continue;
        obxmigration::reportMigration(
            project, obxmigration::Info::ErrMemoDmx, obxmigration::Info::LevelWarning,
            obxmigration::prefixMigration(memo->getNameWithAddress(false, false, false))
                + obxmigration::trMigration("This group contains a mix of %1 and %2 outputs which is not allowed ! "
                                            "Please, edit this group and remove either %1 outputs either %2 outputs.")
                      .arg(QBaseModuleDefs::getRefName(QBaseModuleDefs::XLUXA01, QVersionNumber()),
                           QBaseModuleDefs::getRefName(QBaseModuleDefs::XLUXA02, QVersionNumber())),
            0);
    }
}

// Walks the I/Os itself, as do the two Modbus patches below; checkAfterMaster avoids the three
// walks by sharing one census between the helpers.
void MyObxFileMigration::checkModbusLuaConstants(MyObxManager& project)
{
    obxmigration::checkModbusLuaConstantsOf(project, obxmigration::migrationModbusIos(project));
}

void MyObxFileMigration::patchModbusZvRegDescription(MyObxManager& project, bool& modified)
{
    obxmigration::patchModbusZvRegDescriptionOf(project, obxmigration::migrationModbusIos(project), modified);
}

void MyObxFileMigration::patchModbusZvRegSendOnChange(MyObxManager& project, bool& modified)
{
    obxmigration::patchModbusZvRegSendOnChangeOf(project, obxmigration::migrationModbusIos(project), modified);
}

bool MyObxFileMigration::checkAtLeastOneWebServiceActive(const MyObxManager& project)
{
    const MyParamGlobal& global = project.getParamGlobalConst();
    if (global.getDynDnsItem().getEnabled())
        return true;
    if (global.getNtpInfo().getEnabled())
        return true;
    // 0 refused and 255 (not answered yet) both count as off.
    return global.getCloudAllowed() == 1;
}

// Returns true when nothing had to be reported, which includes the case of no active service,
// where the modules are not looked at. A caller that must tell the two apart passes
// webServiceActive; it is written before the first return, and null is accepted.
bool MyObxFileMigration::checkIpCfgForWebServices(MyObxManager& project, bool* webServiceActive)
{
    const bool active = checkAtLeastOneWebServiceActive(project);
    if (webServiceActive)
        *webServiceActive = active;
    if (!active)
        return true;
    bool reported = false;
    const QString text = obxmigration::trMigration(
        "The IP address of %1 must be set to have web services (%2) working !");
    const QString services = QStringLiteral("cloud, DynDNS, NTP, ...");
    MyObxDowncastMemo<MyBaseIpModule, QBaseModule> asIpModule;
    for (QBaseModule* module : project.getModuleList()) {
        MyBaseIpModule* ipModule = asIpModule(module);
        if (!ipModule)
            continue;
        const MyEthCfg cfg = ipModule->getModuleEthCfg();
        // With DHCP the gateway and DNS addresses normally come from the network, so the stored
        // ones are not judged.
        if (cfg.isDhcpEnabled())
            continue;
        const QString prefix = obxmigration::prefixMigration(module->getModuleNameWithAdr(false, false));
        if (obxmigration::isNullOrAnyIpv4(cfg.getGateway())) {
            // The places in the text are filled before the prefix is joined, so a percent sign in
            // a module name cannot be taken for one. A module lacking both addresses gets two
            // entries, ErrGateway and then ErrDns.
            obxmigration::reportMigration(project, obxmigration::Info::ErrGateway, obxmigration::Info::LevelWarning,
                                          prefix + text.arg(QStringLiteral("gateway"), services),
                                          module->getExtendedAddr());
            reported = true;
        }
        if (obxmigration::isNullOrAnyIpv4(cfg.getDns())) {
            obxmigration::reportMigration(project, obxmigration::Info::ErrDns, obxmigration::Info::LevelWarning,
                                          prefix + text.arg(QStringLiteral("DNS"), services),
                                          module->getExtendedAddr());
            reported = true;
        }
    }
    return !reported;
}

void MyObxFileMigration::updateParentModule(MyObxManager& project, bool& modified)
{
    if (project.getMasterModuleList().isEmpty())
        return;
    // The main master (lowest address), not whichever master a hash walk
    // happens to meet first, so the result does not depend on the hash seed.
    MyBaseJervNgModule* mainMaster = project.getMainMaster();
    if (!mainMaster)
        return;
    const MyModuleExtractor<MyUpok02Module, QBaseModuleDefs::XUPOK02> upoks(&project);
    const QString attachedText = obxmigration::trMigration("%1: %2 has been set as parent module.");
    bool attached = false;
    // The loop walks its own copy of the list, so it does not depend on whether assigning a parent
    // changes the project's list.
    const QList<QBaseModule*> modules = project.getModuleList();
    for (QBaseModule* module : modules) {
        // A first value other than 0 counts as a parent already set, and such a module keeps it.
        // Masters are skipped too, as they are what the other modules are attached to.
        if (!module || module->getParentModule().first != 0 || QBaseModuleDefs::isXjerv(module->getModuleType()))
            continue;
        if (module->getModuleType() == QBaseModuleDefs::DOORSTATION) {
            MyUpok02Module* listing = nullptr;
            // An XUPOK02 module may list the door station as its child while the station has no
            // parent set. That module is preferred to the first one in the project, so an existing
            // assignment is not moved elsewhere.
            for (MyUpok02Module* upok : upoks.getModules()) {
                if (upok->getChildModules().contains(module->getAbsoluteAdr())) {
                    listing = upok;
                    break;
                }
            }
            if (listing) {
                // This completes a relation the other side already has, so it is neither reported
                // nor counted in attached. The branch below makes a new relation and does both.
                module->setParentModule(listing);
            } else if (!upoks.getModules().isEmpty()) {
                MyUpok02Module* parent = upoks.getModules().first();
                module->assignNewParentModule(parent);
                obxmigration::reportMigration(
                    project, obxmigration::Info::ErrParentModule, obxmigration::Info::LevelInfo,
                    attachedText.arg(module->getModuleNameWithAdr(false, false), parent->getModuleNameWithAdr(false, false)),
                    module->getExtendedAddr());
                attached = true;
            } else {
                obxmigration::reportMigration(
                    project, obxmigration::Info::ErrModule, obxmigration::Info::LevelWarning,
                    obxmigration::prefixMigration(module->getModuleNameWithAdr(false, false))
                        + obxmigration::trMigration("Not linked to any interface module !"),
                    module->getExtendedAddr());
            }
            continue;
        }
        module->assignNewParentModule(mainMaster);
        obxmigration::reportMigration(
            project, obxmigration::Info::ErrParentModule, obxmigration::Info::LevelInfo,
            attachedText.arg(module->getModuleNameWithAdr(false, false), mainMaster->getModuleNameWithAdr(false, false)),
            module->getExtendedAddr());
        attached = true;
    }
    for (QVarObj* variable : project.getVariableList()) {
        // The test is for the main master, not for a missing parent, so a variable held by another
        // module is moved too. Moves are logged but do not set attached, so by themselves they
        // leave the modified flag alone.
        if (!variable || variable->getModule() == mainMaster)
            continue;
        MY_LOG_REPEATS_STREAM(QtInfoMsg, "myobxfilemigration VAR OLD PARENT")
            << "VAR OLD PARENT" << variable->getIoName() << static_cast<const void*>(variable->getModule());
        variable->setVarParent(mainMaster);
        MY_LOG_REPEATS_STREAM(QtInfoMsg, "myobxfilemigration -> NEW PARENT")
            << " -> NEW PARENT" << variable->getIoName() << mainMaster->getModuleNameWithAdr(false, false);
    }
    if (attached)
        obxmigration::markMigrationModified(project, modified);
}

void MyObxFileMigration::checkOnChangeLinkTypeAction(MyObxManager& project, bool& modified)
{
    obxmigration::patchOnChangeLinksOf(project, obxmigration::migrationOnChangeLinks(project), modified);
}

// Hides in each zone the modes that its sensors do not all support. With sensors supporting {Off,
// Heat, Cool} and {Off, Heat} the common set is {Off, Heat}, so the bits of the other five modes
// are added. Bits already set stay set even for common modes: the pass only hides more and never
// shows a mode again.
void MyObxFileMigration::checkTempZoneUserModes(MyObxManager& project, bool& modified)
{
    static const MyZvEnum::ModeRegulation modes[] = {MyZvEnum::ModeOff,      MyZvEnum::ModeHeat, MyZvEnum::ModeCool,
                                                     MyZvEnum::ModeMix,      MyZvEnum::ModeAutoHvac,
                                                     MyZvEnum::ModeDry,      MyZvEnum::ModeFan};
    const QHash<unsigned int, QZoneObj*>& zones = project.getZoneList();
    QList<unsigned int> keys = zones.keys();
    std::sort(keys.begin(), keys.end());
    bool changed = false;
    for (unsigned int key : keys) {
        QZoneObj* zone = zones.value(key);
        if (!zone || zone->getTempIoList().isEmpty())
            continue;
        QSet<MyZvEnum::ModeRegulation> common;
        bool first = true;
        for (const QTempIo* sensor : zone->getTempIoList()) {
            // A null sensor or one without parameters counts as supporting no mode. It empties the
            // common set, and all modes in the table end up hidden for that zone.
            const QParamSensor* param = sensor ? sensor->getParamSensorConst() : nullptr;
            const QSet<MyZvEnum::ModeRegulation> supported =
                param ? param->getSupportedRegulMode() : QSet<MyZvEnum::ModeRegulation>();
            // The first sensor must seed the set: intersecting the initial empty set would leave
            // it empty whatever the sensors support.
            if (first) {
                common = supported;
                first = false;
            } else {
                common.intersect(supported);
            }
        }
        QParamSensor::ConfigModeRegulMasks hidden = zone->getHideModeRegul();
        bool added = false;
        for (const MyZvEnum::ModeRegulation mode : modes) {
            const QParamSensor::ConfigModeRegulMask bit = QParamSensor::getMaskFromRegulMode(mode);
            // A mode needs work only if it is neither hidden nor common. Once such bits are
            // stored, added stays false on the next run and the zone is passed over without a
            // report.
            if (hidden.testFlag(bit) || common.contains(mode))
                continue;
            hidden |= bit;
            added = true;
        }
        if (!added)
            continue;
        zone->setHideModeRegul(hidden);
        // The number in brackets is the low 24 bits of the zone's address in decimal: 0x05000010
        // would show as 16.
        obxmigration::reportMigration(
            project, obxmigration::Info::ErrZoneRegulMode, obxmigration::Info::LevelWarning,
            obxmigration::trMigration("The display regulation mode of the zone %1 has been patched to match the "
                                      "configuration of its temperature sensors. Please check this zone!")
                .arg(QStringLiteral("%1 [%2]").arg(zone->getName(), QString::number(zone->getAbsAddr() & 0xFFFFFFu))),
            zone->getExtendedAddr());
        changed = true;
    }
    if (changed)
        obxmigration::markMigrationModified(project, modified);
}
