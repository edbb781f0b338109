// "Update All" over many ESP modules, against a floor of the same update
// sub-tasks run back to back. A fake master with N emulated ESP modules takes
// a 1 KiB image each: first through the update sequencer (file search and
// check, sub-task, end of task, version questions, next module), then through
// the task manager alone, each sub-task started when the last one ended. The
// program prints both times and their ratio (the goal: within 2x).
//
//   taskset -c 0 build/tests/bench/bench_firmwareupdate [modules]

#include "core/com/myzvcomdevice.h"
#include "core/com/mytreatcompc.h"
#include "core/firmware/myflasherframeprocessor.h"
#include "core/firmware/myflasherftpupdater.h"
#include "core/firmware/myflasherscantaskmanager.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/bus/mybato01module.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int DefaultModuleCount = 300;
constexpr int ImageSizeBenchUpdate = 1024;
constexpr quint32 MasterAdrBenchUpdate = 0x52000100;
constexpr quint32 FirstEspAdrBenchUpdate = 0x68000001;
constexpr int WatchdogMsBenchUpdate = 300000;

void quietBenchUpdate(QtMsgType, const QMessageLogContext&, const QString&) {}

bool waitBenchUpdate(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer wait;
    wait.start();
    while (!done() && wait.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}

void resetEspBenchUpdate(FakeMaster& master, int modules)
{
    for (int i = 0; i < modules; ++i) {
        FakeMaster::EmulatedModule* module = master.emulatedModule(FirstEspAdrBenchUpdate + quint32(i));
        module->espImage.clear();
        module->espAnnounced = -1;
        module->espValidations = 0;
    }
}

bool allFlashedBenchUpdate(FakeMaster& master, int modules, const QByteArray& image)
{
    for (int i = 0; i < modules; ++i) {
        const FakeMaster::EmulatedModule* module = master.emulatedModule(FirstEspAdrBenchUpdate + quint32(i));
        if (module->espImage != image || module->espValidations != 1)
            return false;
    }
    return true;
}

// Nanoseconds of one "Update All" run; 0 when it did not end well.
qint64 runUpdateAllBench(MyTreatComPc& manager, MyObxManager& project)
{
    MyFlasherScanTaskManager scan(nullptr, &manager, project.getModuleList());
    MyFlasherFrameProcessor processor(nullptr, &manager, project.getModuleList(), &scan);
    processor.cb_MyFlasherScanTaskManager_taskEnd();
    MyFlasherFtpUpdater updater(nullptr, &scan, &manager);
    for (QBaseModule* module : project.getModuleList())
        updater.cb_addToUpdateList(module);
    int errors = 0;
    bool ended = false;
    QObject::connect(&updater, &MyFlasherFtpUpdater::addError, &updater, [&errors] { ++errors; });
    QObject::connect(&updater, &MyFlasherFtpUpdater::updateEnd, &updater, [&ended] { ended = true; });
    QElapsedTimer timer;
    timer.start();
    updater.cb_startUpdateAll();
    if (!waitBenchUpdate([&ended] { return ended; }, WatchdogMsBenchUpdate) || errors != 0)
        return 0;
    return timer.nsecsElapsed();
}

// Nanoseconds of the same sub-tasks started one after the other.
qint64 runFloorBench(MyTreatComPc& manager, MyObxManager& project, const QByteArray& image)
{
    const QList<QBaseModule*> modules = project.getModuleList();
    int next = 0;
    bool failed = false;
    const auto startNext = [&] {
        if (manager.subTask_SendEspOsFile(modules.at(next++), image) != MyTreatComPc::ComSuccess)
            failed = true;
    };
    int finished = 0;
    const QMetaObject::Connection onEnd = QObject::connect(
        &manager, &MyTreatComPc::endofSubTask, &manager, [&](MyTreatComPc::returnOfTaskStatus status) {
            if (status != MyTreatComPc::TaskOk)
                failed = true;
            ++finished;
            if (!failed && next < modules.size())
                QMetaObject::invokeMethod(&manager, startNext, Qt::QueuedConnection);
        });
    QElapsedTimer timer;
    timer.start();
    startNext();
    waitBenchUpdate([&] { return failed || finished == modules.size(); }, WatchdogMsBenchUpdate);
    const qint64 elapsed = timer.nsecsElapsed();
    QObject::disconnect(onEnd);
    return failed || finished != modules.size() ? 0 : elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int modules = argc > 1 ? qBound(1, QByteArray(argv[1]).toInt(), 0xFFFF) : DefaultModuleCount;

    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir root;
    if (!root.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    QDir().mkpath(root.path() + "/prog");
    QIniSettings::setTestRoots(root.path() + "/docs", root.path() + "/prog", root.path() + "/config");
    qInstallMessageHandler(quietBenchUpdate);

    QByteArray image(ImageSizeBenchUpdate, '\0');
    QRandomGenerator generator(7);
    for (char& byte : image)
        byte = char(generator.bounded(256));

    qint64 updateNs = 0;
    qint64 floorNs = 0;
    bool flashed = false;
    {
        QIniSettings settings;
        FakeMaster master;
        master.setAbsoluteAddress(MasterAdrBenchUpdate);
        MyObxManager project;
        for (int i = 0; i < modules; ++i) {
            const quint32 address = FirstEspAdrBenchUpdate + quint32(i);
            FakeMaster::EmulatedModule& emulated = master.addLightModule(address);
            emulated.esp = true;
            emulated.versionText = "PROG C 2.0.0";
            project.addModule(new MyBato01Module(address, QVersionNumber(1, 0, 0)));
        }
        const QString name = project.getModuleList().first()->getRefName() + QStringLiteral("-2.0.0.bin");
        const QString folder = QIniSettings::getFirmwarePath();
        QDir().mkpath(folder);
        QFile file(folder + QLatin1Char('/') + name);
        QFile sum(file.fileName() + QStringLiteral(".md5"));
        if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size() || !sum.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write the firmware file\n");
            return 1;
        }
        file.close();
        sum.write(QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex() + "  " + name.toUtf8() + "\n");
        sum.close();

        MyTreatComPc manager(settings, &project);
        if (!master.listen()) {
            std::fprintf(stderr, "fake master cannot listen\n");
            return 1;
        }
        manager.setRetryTickMs(2);
        manager.setRetryFloorMs(10);
        MyZvComDevice device;
        device.setUrl(master.tcpUrl(), MyZvComDevice::TargetLan, true);
        device.setModType(MyZvComDevice::MODXJERV02);
        device.setSerial(MasterAdrBenchUpdate);
        if (!manager.joinUrl(device)
            || !waitBenchUpdate([&] { return manager.getSessionState() == MyZvFtdi::SessionOpened; }, 10000)) {
            std::fprintf(stderr, "no session with the fake master\n");
            return 1;
        }
        updateNs = runUpdateAllBench(manager, project);
        flashed = allFlashedBenchUpdate(master, modules, image);
        resetEspBenchUpdate(master, modules);
        floorNs = runFloorBench(manager, project, image);
        flashed = flashed && allFlashedBenchUpdate(master, modules, image);
        manager.disconnectPort(QStringLiteral("bench end"));
    }
    QIniSettings::setTestRoots(QString(), QString());
    if (updateNs == 0 || floorNs == 0 || !flashed) {
        std::fprintf(stderr, "a run did not end well (update all %lld ns, floor %lld ns, images %s)\n",
                     static_cast<long long>(updateNs), static_cast<long long>(floorNs), flashed ? "ok" : "wrong");
        return 1;
    }
    const double ratio = double(updateNs) / double(floorNs);
    std::printf("modules: %d, image: %d bytes\n", modules, ImageSizeBenchUpdate);
    std::printf("update all: %.1f ms (%.2f ms per module)\n", updateNs / 1e6, updateNs / 1e6 / modules);
    std::printf("floor, the same sub-tasks back to back: %.1f ms\n", floorNs / 1e6);
    std::printf("ratio: %.2f (goal: below 2)\n", ratio);
    return ratio < 2.0 ? 0 : 2;
}
