#pragma once

#include "core/firmware/mymoduleinfomodel.h"

#include <QList>
#include <QString>
#include <QVersionNumber>

class QBaseModule;

// How the firmware list judges one module: which update path it takes, which
// group its row joins, what its version row says and in which colour, whether
// a warning row follows, and whether it is reported to the update sequencer.
// Widget-free: the firmware list applies the verdict to its rows.
class MyFirmwareUpdateRules
{
public:
    enum Path { PathNone = 0, PathStm32 = 1, PathTcp = 2, PathFtp = 3, PathXjerv01 = 4 };
    enum Outcome {
        OutcomeAway = 0,
        OutcomeUpToDate = 1,
        OutcomeNeedsUpdate = 2,
        OutcomeUpdating = 3,
        OutcomeTooOld = 4,
        OutcomeIncompatible = 5,
    };
    enum Group { GroupUpToDate = 0, GroupUpdateRequired = 1, GroupUnreachable = 2 };
    // The module row's foreground: left as it is, the palette's active
    // window-text brush, or a colour name.
    enum Foreground { ForegroundUnchanged = 0, ForegroundWindowText = 1, ForegroundRed = 2, ForegroundOrange = 3 };
    // The version row: a plain text, the current-version label, the upgrade
    // label (current to new), the updating label, or "Version : %1" without link.
    enum LabelKind { LabelPlain = 0, LabelCurrent = 1, LabelUpgrade = 2, LabelUpdating = 3, LabelVersionOnly = 4 };

    // What the rules read beside the module itself.
    struct Inputs
    {
        bool connected = false;
        QString firmwareFolder;
        QList<MyModuleInfoModel> lastStatuses;
        bool updateAll = false;
        // The project's version, for the old master only.
        QVersionNumber projectVersion;
    };

    struct Verdict
    {
        Path path = PathNone;
        Outcome outcome = OutcomeUpToDate;
        Group group = GroupUpToDate;
        Foreground foreground = ForegroundUnchanged;
        QString toolTip;
        LabelKind label = LabelCurrent;
        // LabelPlain and LabelVersionOnly: the whole text; the other labels:
        // the versions and the links of the reference name.
        QString labelText;
        QString labelColor;
        QString currentVersion;
        QString newVersion;
        QString refName;
        QString changelogPath;
        QString licensePath;
        // The red row below the module's version row; empty: none.
        QString message;
        // The list's system-up-to-date flag goes false.
        bool clearsUpToDate = false;
        bool addToUpdateList = false;
        bool expanded = true;
    };

    // First match: STM32, TCP, FTP, then the old master (type 0).
    static Path pathOf(const QBaseModule* module);
    static Verdict judge(QBaseModule* module, const Inputs& inputs);
    static Verdict stm32UpdatableWidget(QBaseModule* module, const Inputs& inputs);
    static Verdict tcpUpdatableWidget(QBaseModule* module, const Inputs& inputs);
    static Verdict ftpUpdatableWidget(QBaseModule* module, const Inputs& inputs);
    static Verdict xjerv01Widget(QBaseModule* module, const Inputs& inputs);

    // The first three numbers compared, a missing one counting as 0: 1 when
    // a is lower, -1 when higher (the reverse of QVersionNumber::compare).
    static int compareVersion(const QVersionNumber& a, const QVersionNumber& b);
    static bool fileIsNewerVersion(const QVersionNumber& module, const QVersionNumber& file);
    static bool fileIsOlderVersion(const QVersionNumber& module, const QVersionNumber& file);
    // Touch screens XOLM02 and XOLM04 between 0.0.0 and 1.25.0 (Qt's order).
    static bool moduleMustNotBeUpdated(int type, const QVersionNumber& version);
    static bool isNotDowngradable(int type);
    static bool isNotUpdadable(int type);
    // The newest archive or image of the module's model and its version.
    static QString newestFile(const QBaseModule* module, const QString& folder, QVersionNumber& version);
    // The update step the sequencer last saw for the module.
    static MyFlasherEnums::EnumModuleState lastStep(const QBaseModule* module, const QList<MyModuleInfoModel>& statuses);

    static const char* const SupportEmail;
    static const char* const ProgramName;
};
