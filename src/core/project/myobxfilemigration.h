#pragma once

#include <QtGlobal>

class MyObxManager;

// Checks and patches run on a project once it has been read, and again before
// every save with the current file version. A patch changes the project, sets
// the caller's flag and marks the project modified; a check only adds entries
// to the project's conversion report. Nothing ever clears the caller's flag.
class MyObxFileMigration
{
public:
    MyObxFileMigration() = delete;

    // The file version the program writes; the pre-save check passes it.
    static constexpr quint32 CurrentFileVersion = 59;

    static void checkObxForMigration(MyObxManager& project, bool& modified, const quint32& fileVersion);
    // The steps of the current file version but the missing master: the
    // check before a save changes nothing on a project just made, which gets
    // its master only when it is written.
    static void checkObxBeforeSave(MyObxManager& project, bool& modified);

    static void patchMissingXjerv(MyObxManager& project, bool& modified);
    static void patchAnlogInIoFctAnalogBetween(MyObxManager& project, bool& modified);
    static void patchPowerSupplyIoDefaultParam(MyObxManager& project, bool& modified);
    static void patchIncrementStepValueSetPoint(MyObxManager& project, bool& modified);
    static void patchInputIoDefaultParam(MyObxManager& project, bool& modified);
    static void patchZvIoObjectAbsAdrFromZv2offset(MyObxManager& project, bool& modified);
    static void disableNavexServiceInXjerv(MyObxManager& project, bool& modified);
    static void checkQTempIoProfiles(MyObxManager& project);
    // True when at least one DMX interface was reported.
    static bool hasLuxa02VersionLowerThan14(MyObxManager& project);
    static void checkMemoDmxValidity(MyObxManager& project);
    static void checkModbusLuaConstants(MyObxManager& project);
    static void patchModbusZvRegDescription(MyObxManager& project, bool& modified);
    static void patchModbusZvRegSendOnChange(MyObxManager& project, bool& modified);
    // Dynamic DNS, NTP, or the cloud answered with 1.
    static bool checkAtLeastOneWebServiceActive(const MyObxManager& project);
    // True when nothing was reported; webServiceActive (may be null) receives
    // the answer of checkAtLeastOneWebServiceActive.
    static bool checkIpCfgForWebServices(MyObxManager& project, bool* webServiceActive);
    static void updateParentModule(MyObxManager& project, bool& modified);
    static void checkOnChangeLinkTypeAction(MyObxManager& project, bool& modified);
    static void checkTempZoneUserModes(MyObxManager& project, bool& modified);

private:
    // Every step after the missing master.
    static void checkAfterMaster(MyObxManager& project, bool& modified, const quint32& fileVersion);
};
