/*
 * Turns a module, the firmware folder and the state of the scan into a Verdict that a list can
 * show without further decisions. judge picks the update path through pathOf and passes the module
 * to that path's function, which fills the verdict with the small helpers of
 * FirmwareUpdateVerdicts. start() sets the links and may already settle the outcome as away, so
 * the STM32, TCP and FTP paths test for that before they compare versions. Nothing is kept between
 * calls: the answer depends on the module, the inputs and the firmware files found.
 */
#include "core/firmware/myfirmwareupdaterules.h"

#include "core/firmware/mystm32firmware.h"
#include "core/foundation/utils.h"
#include "core/modules/qbasemodule.h"

#include <QCoreApplication>
#include <QDir>

const char* const MyFirmwareUpdateRules::SupportEmail = "support@zorvanis.com";
const char* const MyFirmwareUpdateRules::ProgramName = "Ambervault";

namespace FirmwareUpdateVerdicts {

QString tr(const char* text, const char* comment = nullptr)
{
    // These are free functions without a class tr() of their own, so the translation context is
    // named explicitly; texts are looked up under the class name.
    return QCoreApplication::translate("MyFirmwareUpdateRules", text, comment);
}

using Rules = MyFirmwareUpdateRules;

void away(Rules::Verdict& verdict);

// The verdict's links; an away module is judged at once.
Rules::Verdict start(Rules::Path path, const QString& refName, const QString& folder, const QBaseModule* module)
{
    Rules::Verdict verdict;
    verdict.path = path;
    verdict.refName = refName;
    verdict.changelogPath = Utils::getFirmwareChangelogInPath(folder, refName);
    verdict.licensePath = Utils::getLicensesInPath(folder, refName);
    // A null module skips the away test. xjerv01Widget passes null for this, so the old master is
    // judged even when it counts as away.
    if (module && module->isAway())
        away(verdict);
    return verdict;
}

void away(Rules::Verdict& verdict)
{
    verdict.outcome = Rules::OutcomeAway;
    verdict.group = Rules::GroupUnreachable;
    verdict.foreground = Rules::ForegroundUnchanged;
    verdict.label = Rules::LabelPlain;
    verdict.labelText = tr("Away");
    verdict.labelColor = QStringLiteral("red");
}

void upToDate(Rules::Verdict& verdict, const QString& current)
{
    verdict.outcome = Rules::OutcomeUpToDate;
    verdict.group = Rules::GroupUpToDate;
    verdict.foreground = Rules::ForegroundWindowText;
    verdict.label = Rules::LabelCurrent;
    verdict.currentVersion = current;
}

void needsUpdate(Rules::Verdict& verdict, const QString& current, const QString& newest, const Rules::Inputs& inputs)
{
    verdict.outcome = Rules::OutcomeNeedsUpdate;
    verdict.group = Rules::GroupUpdateRequired;
    verdict.foreground = Rules::ForegroundRed;
    verdict.label = Rules::LabelUpgrade;
    verdict.currentVersion = current;
    verdict.newVersion = newest;
    verdict.clearsUpToDate = true;
    // While everything is being updated the module is not added one by one: updateAll true gives
    // false here, updateAll false gives true.
    verdict.addToUpdateList = !inputs.updateAll;
}

// The caller picks the label: ftpUpdatableWidget passes LabelUpdating when the file is newer and
// LabelCurrent when it is older. The label text is filled for LabelUpdating only.
void updating(Rules::Verdict& verdict, const QString& current, Rules::LabelKind label)
{
    verdict.outcome = Rules::OutcomeUpdating;
    verdict.group = Rules::GroupUpdateRequired;
    verdict.foreground = Rules::ForegroundRed;
    verdict.label = label;
    verdict.currentVersion = current;
    if (label == Rules::LabelUpdating)
        verdict.labelText = tr("Updating to %1").arg(current);
    verdict.clearsUpToDate = true;
}

void unreachable(Rules::Verdict& verdict, Rules::Outcome outcome, const QString& osVersion, const QString& message)
{
    verdict.outcome = outcome;
    verdict.group = Rules::GroupUnreachable;
    verdict.foreground = Rules::ForegroundUnchanged;
    verdict.label = Rules::LabelVersionOnly;
    verdict.labelText = tr("Version : %1").arg(osVersion);
    // start() has already set both links; they are wiped because this row shows a version without
    // any link. clearsUpToDate stays false, so a module that cannot be updated does not turn the
    // system's up-to-date flag off.
    verdict.changelogPath.clear();
    verdict.licensePath.clear();
    verdict.message = message;
    verdict.expanded = false;
}

} // namespace FirmwareUpdateVerdicts

MyFirmwareUpdateRules::Path MyFirmwareUpdateRules::pathOf(const QBaseModule* module)
{
    if (!module)
        return PathNone;
    if (module->isStm32Updatable())
        return PathStm32;
    if (module->isTcpUpdatable())
        return PathTcp;
    if (module->isFtpUpdatable())
        return PathFtp;
    // The old master is known by its type, not by a capability, and is tested last: a module that
    // reports one of the three capabilities above takes that path whatever its type.
    if (module->getModuleType() == QBaseModuleDefs::XJERV01)
        return PathXjerv01;
    return PathNone;
}

MyFirmwareUpdateRules::Verdict MyFirmwareUpdateRules::judge(QBaseModule* module, const Inputs& inputs)
{
    switch (pathOf(module)) {
    case PathStm32:
        return stm32UpdatableWidget(module, inputs);
    case PathTcp:
        return tcpUpdatableWidget(module, inputs);
    case PathFtp:
        return ftpUpdatableWidget(module, inputs);
    case PathXjerv01:
        return xjerv01Widget(module, inputs);
    case PathNone:
        break;
    }
    // Reached for a null module or one without an update path. The default verdict reads as up to
    // date, with empty versions and links, and its path stays PathNone.
    return Verdict();
}

int MyFirmwareUpdateRules::compareVersion(const QVersionNumber& a, const QVersionNumber& b)
{
    for (int i = 0; i < 3; ++i) {
        const int left = a.segmentAt(i);
        const int right = b.segmentAt(i);
        if (left != right)
            return left < right ? 1 : -1;
    }
    return 0;
}

bool MyFirmwareUpdateRules::fileIsNewerVersion(const QVersionNumber& module, const QVersionNumber& file)
{
    // The module goes in as a, so a positive result means the module is lower: module 1.4.0 with
    // file 1.5.0 gives 1, hence true. An empty file version counts as 0.0.0.
    return compareVersion(module, file) > 0;
}

bool MyFirmwareUpdateRules::fileIsOlderVersion(const QVersionNumber& module, const QVersionNumber& file)
{
    return compareVersion(module, file) < 0;
}

bool MyFirmwareUpdateRules::moduleMustNotBeUpdated(int type, const QVersionNumber& version)
{
    // Both bounds are exclusive: 1.24.9 is held back, 1.25.0 and 0.0.0 are not.
    // QVersionNumber::compare ranks a shorter number below a longer one with the same start, so a
    // two-part 1.25 is held back as well.
    return (type == QBaseModuleDefs::XOLM02 || type == QBaseModuleDefs::XOLM04)
        && QVersionNumber::compare(version, QVersionNumber(1, 25, 0)) < 0
        && QVersionNumber::compare(version, QVersionNumber(0, 0, 0)) > 0;
}

bool MyFirmwareUpdateRules::isNotDowngradable(int type)
{
    return type == QBaseModuleDefs::XOLM02 || type == QBaseModuleDefs::XOLM04;
}

// Consulted only once the file is known to be older than the module. These types still get an
// update from a newer file; an older file leaves them up to date.
bool MyFirmwareUpdateRules::isNotUpdadable(int type)
{
    switch (type) {
    case QBaseModuleDefs::XJERV02:
    case QBaseModuleDefs::XJERV03:
    case QBaseModuleDefs::XJERV04:
    case QBaseModuleDefs::XUPOK02:
    case QBaseModuleDefs::XJERV05:
        return true;
    default:
        return false;
    }
}

QString MyFirmwareUpdateRules::newestFile(const QBaseModule* module, const QString& folder, QVersionNumber& version)
{
    // The prefix is built from the model's name at version 0.0.0, not from the module's own
    // version. The hyphen closes the name, so a name that merely begins another one gives a
    // different prefix.
    const QString prefix =
        QBaseModuleDefs::getRefName(quint32(module->getAbsoluteAdr()), QVersionNumber(0, 0, 0)) + QLatin1Char('-');
    // Cleared first so that a value left in the caller's variable cannot pass for a found version.
    version = QVersionNumber();
    return Utils::getHighestFileVersionInPath(folder, prefix, QString(), version);
}

MyFlasherEnums::EnumModuleState MyFirmwareUpdateRules::lastStep(const QBaseModule* module,
                                                                const QList<MyModuleInfoModel>& statuses)
{
    // Walks from the back so that the latest entry wins: for A updating, B running, A restarted,
    // module A yields restarted. Modules are matched by pointer, and one without an entry counts
    // as running.
    for (auto it = statuses.crbegin(); it != statuses.crend(); ++it) {
        if (it->getModule() == module)
            return it->getLastStatusStep();
    }
    return MyFlasherEnums::ModuleStateRunning;
}

MyFirmwareUpdateRules::Verdict MyFirmwareUpdateRules::stm32UpdatableWidget(QBaseModule* module, const Inputs& inputs)
{
    using namespace FirmwareUpdateVerdicts;
    const MyStm32Firmware firmware(inputs.firmwareFolder);
    Verdict verdict = start(PathStm32, MyStm32Firmware::imageRefName(module), inputs.firmwareFolder, module);
    if (verdict.outcome == OutcomeAway)
        return verdict;
    const QString current = module->isVirtualModule()
        ? tr("Virtual module")
        : QBaseModuleDefs::getTrueVersion(module->getModuleType(), module->getVersion()).toString();
    bool updatable = false;
    // Without a connection the firmware check is skipped by the short circuit and the module is
    // shown as up to date.
    if (inputs.connected && !firmware.isUpToDate(module, updatable))
        needsUpdate(verdict, current, firmware.getLastVersion(module).toString(), inputs);
    else
        upToDate(verdict, current);
    return verdict;
}

MyFirmwareUpdateRules::Verdict MyFirmwareUpdateRules::tcpUpdatableWidget(QBaseModule* module, const Inputs& inputs)
{
    using namespace FirmwareUpdateVerdicts;
    QVersionNumber fileVersion;
    newestFile(module, inputs.firmwareFolder, fileVersion);
    Verdict verdict = start(PathTcp, module->getRefName(), inputs.firmwareFolder, module);
    if (verdict.outcome == OutcomeAway)
        return verdict;
    // Only a newer file asks for an update here; an older one is not offered as a downgrade,
    // unlike on the FTP path. With no file found the version counts as 0.0.0 and the module stays
    // up to date.
    if (inputs.connected && fileIsNewerVersion(module->getVersion(), fileVersion))
        needsUpdate(verdict, module->getVersionInString(), fileVersion.toString(), inputs);
    else
        upToDate(verdict, module->getVersionInString());
    return verdict;
}

MyFirmwareUpdateRules::Verdict MyFirmwareUpdateRules::ftpUpdatableWidget(QBaseModule* module, const Inputs& inputs)
{
    using namespace FirmwareUpdateVerdicts;
    QVersionNumber fileVersion;
    newestFile(module, inputs.firmwareFolder, fileVersion);
    Verdict verdict = start(PathFtp, module->getRefName(), inputs.firmwareFolder, module);
    if (verdict.outcome == OutcomeAway)
        return verdict;
    // This path compares the file with the OS version, not with getVersion() as the TCP path does.
    const QVersionNumber os = module->getOsVersion();
    const int type = module->getModuleType();
    const bool updatingNow = lastStep(module, inputs.lastStatuses) == MyFlasherEnums::ModuleStateUpdating;
    // Both tests are needed to recognise a missing file: an empty version does not compare equal
    // to 0.0.0, and a plain 0.0.0 has three segments. Letting either through would make the file
    // look older than the module and offer a downgrade.
    if (fileVersion.segmentCount() > 0 && QVersionNumber::compare(fileVersion, QVersionNumber(0, 0, 0)) != 0
        && inputs.connected) {
        if (fileIsNewerVersion(os, fileVersion)) {
            // Tested before updatingNow, so a module that is too old gets its message even if its
            // last step was an update.
            if (moduleMustNotBeUpdated(type, os)) {
                unreachable(verdict, OutcomeTooOld, os.toString(),
                            tr("Module is too old to be updated. Please contact technical support at %1",
                               "%1 will be support email address")
                                .arg(QString::fromLatin1(SupportEmail)));
            } else if (updatingNow) {
                updating(verdict, os.toString(), LabelUpdating);
            } else {
                needsUpdate(verdict, os.toString(), fileVersion.toString(), inputs);
            }
            return verdict;
        }
        // Example with the module at 2.3.0 and the file at 2.1.0: XOLM02 becomes incompatible,
        // XJERV02 falls through to up to date, and a type in neither list is asked to go to 2.1.0.
        if (fileIsOlderVersion(os, fileVersion)) {
            if (isNotDowngradable(type)) {
                unreachable(verdict, OutcomeIncompatible, os.toString(),
                            tr("Module not compatible with this version. Please use a newer version of %1")
                                .arg(QString::fromLatin1(ProgramName)));
                return verdict;
            }
            if (!isNotUpdadable(type)) {
                if (updatingNow)
                    updating(verdict, os.toString(), LabelCurrent);
                else
                    needsUpdate(verdict, os.toString(), fileVersion.toString(), inputs);
                return verdict;
            }
        }
    }
    // What is left: equal versions, no connection, no usable file, or an older file for a type
    // that isNotUpdadable names.
    upToDate(verdict, os.toString());
    return verdict;
}

MyFirmwareUpdateRules::Verdict MyFirmwareUpdateRules::xjerv01Widget(QBaseModule* module, const Inputs& inputs)
{
    using namespace FirmwareUpdateVerdicts;
    Verdict verdict = start(PathXjerv01, module->getRefName(), inputs.firmwareFolder, nullptr);
    // The search starts from the project's major number alone: project 4.7.2 gives 4, a project
    // without a version gives 0.
    QVersionNumber fileVersion(inputs.projectVersion.segmentCount() > 0 ? inputs.projectVersion.segmentAt(0) : 0);
    Utils::getHighestMhxVersionInPath(inputs.firmwareFolder, fileVersion);
    const QString versionText = tr("Version : %1").arg(module->getVersionInString());
    verdict.expanded = true;
    if (!inputs.connected) {
        verdict.outcome = OutcomeUpToDate;
        verdict.group = GroupUpToDate;
        verdict.label = LabelVersionOnly;
        verdict.labelText = versionText;
        return verdict;
    }
    // A missing file is shown in orange with a tool tip, yet the row stays in the up-to-date
    // group, since there is nothing to install.
    if (QVersionNumber::compare(fileVersion, QVersionNumber(0, 0, 0)) == 0) {
        verdict.outcome = OutcomeUpToDate;
        verdict.group = GroupUpToDate;
        verdict.foreground = ForegroundOrange;
        verdict.toolTip = tr("Firmware file not found !");
        verdict.label = LabelVersionOnly;
        verdict.labelText = versionText;
        return verdict;
    }
    // A difference in either direction asks for an update, so the master can also be taken back to
    // a lower version.
    if (Utils::compareVersion(module->getVersion(), fileVersion) != 0)
        needsUpdate(verdict, module->getVersionInString(), fileVersion.toString(), inputs);
    else
        upToDate(verdict, module->getVersionInString());
    return verdict;
}
