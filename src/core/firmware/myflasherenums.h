#pragma once

#include <QObject>

// The enumerations the firmware tool's scan, update sequencer, update record
// and module views share. Registered with the meta-object system so that log
// lines print their key names.
class MyFlasherEnums
{
    Q_GADGET

public:
    // The reply the scan waits for; SubTaskDone: no scan step in flight.
    enum EnumTask : int {
        SubTaskBegin = 0,
        SubTaskMasterVersion = 1,
        SubTaskAppVersion = 2,
        SubTaskMasterTime = 3,
        SubTaskMasterNtp = 4,
        SubTaskGetModBusVersion = 5,
        SubTaskGetModOSVersion = 6,
        SubTaskGetModCloudStatus = 7,
        SubTaskGetModIP = 8,
        SubTaskDone = 9,
    };
    Q_ENUM(EnumTask)

    enum EnumTaskUpdateStm32 : int {
        TaskStm32Begin = 0,
        TaskStm32Write = 1,
        TaskStm32Done = 2,
    };
    Q_ENUM(EnumTaskUpdateStm32)

    enum EnumTaskUpdateFtp : int {
        TaskFtpBegin = 0,
        TaskFtpWrite = 1,
        TaskFtpDone = 2,
    };
    Q_ENUM(EnumTaskUpdateFtp)

    enum EnumTaskUpdateTcp : int {
        TaskTcpBegin = 0,
        TaskTcpWrite = 1,
        TaskTcpDone = 2,
    };
    Q_ENUM(EnumTaskUpdateTcp)

    enum EnumModuleState : int {
        ModuleStateRunning = 0,
        ModuleStateUpdating = 1,
        ModuleStateUncompressing = 2,
        ModuleStateRestarted = 3,
        ModuleStateUnknown = 4,
        ModuleStateAway = 5,
    };
    Q_ENUM(EnumModuleState)

    enum EnumUpdateState : int {
        UpdateStateBegin = 0,
        UpdateStateStarted = 1,
        UpdateStateDone = 2,
    };
    Q_ENUM(EnumUpdateState)

    enum EnumUpdatedVersionState : int {
        VersionStateWaiting = 0,
        VersionStateRequested = 1,
        VersionStateUpgraded = 2,
        VersionStateDowngraded = 3,
        VersionStateInstalled = 4,
    };
    Q_ENUM(EnumUpdatedVersionState)

    // The kind of a module row's child that an update refreshes.
    enum UpdatableItemType : int {
        Status = 0,
        Version = 1,
    };
    Q_ENUM(UpdatableItemType)
};
