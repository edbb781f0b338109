#pragma once

#include <memory>

class FakeMaster;
class MyObxManager;
class MyTreatComPc;
class QIniSettings;
class QTemporaryDir;

// A task manager joined to a fake master over TCP, on temporary settings
// folders: what the task-manager tests share.
struct TestTreatComPcRig
{
    TestTreatComPcRig();
    ~TestTreatComPcRig();

    // The meta-types the task manager's queued signals carry.
    static void registerTypes();

    // Temporary folders and settings, a fake master, a project when asked,
    // and the task manager on them.
    bool create(bool withProject = true);
    // The fake master listens and the manager joins it with short ticks;
    // true once the session is open.
    bool open(int tickMs = 2, int floorMs = 10);
    // Disconnects and destroys everything, manager first.
    void destroy();

    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<QIniSettings> settings;
    std::unique_ptr<FakeMaster> master;
    std::unique_ptr<MyObxManager> project;
    std::unique_ptr<MyTreatComPc> manager;
};
