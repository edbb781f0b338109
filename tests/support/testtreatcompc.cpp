/*
 * Sets up a task manager against a fake master and tears both down again, with two helpers that
 * run the event loop. The calls go registerTypes(), create(), open(), then destroy(), which the
 * destructor also runs. Between create() and open() a test may still choose the ports, sessionUrl,
 * sessionSerial and sessionModType, since open() reads them only when it joins.
 */
#include "support/testtreatcompc.h"

#include "core/com/myframedec.h"
#include "core/com/mytreatcompc.h"
#include "core/com/myzvcomdevice.h"
#include "core/foundation/qinisettings.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

TestTreatComPcRig::TestTreatComPcRig() = default;

TestTreatComPcRig::~TestTreatComPcRig()
{
    destroy();
}

void TestTreatComPcRig::registerTypes()
{
    QStandardPaths::setTestModeEnabled(true);
    MyFrameDec::registerMetaType();
    qRegisterMetaType<MyTreatComPc::ComError>("MyTreatComPc::ComError");
    qRegisterMetaType<MyTreatComPc::returnOfTaskStatus>("MyTreatComPc::returnOfTaskStatus");
    qRegisterMetaType<MyTreatComPc::EnumSubTask>("MyTreatComPc::EnumSubTask");
}

bool TestTreatComPcRig::create(bool withProject)
{
    root = std::make_unique<QTemporaryDir>();
    if (!root->isValid())
        return false;
    QDir().mkpath(root->path() + "/prog");
    // The roots must be set before the settings object is made, so that it works in the temporary
    // folder.
    QIniSettings::setTestRoots(root->path() + "/docs", root->path() + "/prog", root->path() + "/config");
    settings = std::make_unique<QIniSettings>();
    master = std::make_unique<FakeMaster>();
    if (withProject)
        project = std::make_unique<MyObxManager>();
    // Without a project the manager gets a null pointer.
    manager = std::make_unique<MyTreatComPc>(*settings, project.get());
    return true;
}

bool TestTreatComPcRig::open(int tickMs, int floorMs)
{
    if (!master->listen())
        return false;
    manager->setRetryTickMs(tickMs);
    manager->setRetryFloorMs(floorMs);
    MyZvComDevice device;
    device.setUrl(sessionUrl.isEmpty() ? master->tcpUrl() : sessionUrl, MyZvComDevice::TargetLan, true);
    device.setSerial(sessionSerial);
    if (sessionModType != 0)
        device.setModType(MyZvComDevice::ftModType(sessionModType));
    if (!manager->joinUrl(device))
        return false;
    // The spy only shortens the waits. The loop goes by the state itself, so a signal sent before
    // this line costs nothing.
    QSignalSpy states(manager.get(), &MyTreatComPc::connectStateChanged);
    // Up to 30 s for a loaded machine.
    for (int i = 0; i < 600 && manager->getSessionState() != MyZvFtdi::SessionOpened; ++i)
        states.wait(50);
    return manager->getSessionState() == MyZvFtdi::SessionOpened;
}

void TestTreatComPcRig::destroy()
{
    // root doubles as the mark that create() ran: a second destroy(), or one on an unused rig,
    // does nothing.
    if (!root)
        return;
    if (manager)
        manager->disconnectPort(QStringLiteral("test end"));
    manager.reset();
    master.reset();
    project.reset();
    settings.reset();
    // Lets the event loop run briefly while the temporary folder is still there.
    QTest::qWait(10);
    QIniSettings::setTestRoots(QString(), QString());
    // Deletes the folder on disk, so it comes last, after the objects that use it and the roots
    // that point to it.
    root.reset();
}

bool waitForTreatComPc(const std::function<bool()>& done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer check;
    // A zero timer would spin; one millisecond lets the loop wait for sockets.
    check.setInterval(1);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    // Tied to loop, so when done() ends the wait early the pending shot dies with it.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    check.start();
    loop.exec();
    // Asked once more, so a condition that comes true just as the time runs out still counts.
    return done();
}

void runForTreatComPc(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
