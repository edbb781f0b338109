#pragma once

#include "support/testwait.h"

#include <QUrl>

#include <functional>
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
    // Retry ticks for exchanges the fake master answers: the first repeat
    // comes seconds after the frame, so a reply delayed by a loaded machine
    // still comes first and no test counts a repeat it did not ask for.
    static constexpr int AnsweredTickMs = 1000;
    // Disconnects and destroys everything, manager first.
    void destroy();

    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<QIniSettings> settings;
    std::unique_ptr<FakeMaster> master;
    std::unique_ptr<MyObxManager> project;
    std::unique_ptr<MyTreatComPc> manager;
    // The URL open() joins; the fake's TCP URL while empty.
    QUrl sessionUrl;
    // The master and the model the joined device names; none while 0.
    quint32 sessionSerial = 0;
    int sessionModType = 0;
};

// Runs the event loop until done() holds or timeoutMs pass; true when it holds.
// Unlike TestMain::waitFor, which sleeps 10 ms between turns of the loop, every
// turn runs at once, so a run of many short exchanges costs no sleeping.
bool waitForTreatComPc(const std::function<bool()>& done, int timeoutMs);
// Runs the event loop for ms, without sleeping between turns.
void runForTreatComPc(int ms);
