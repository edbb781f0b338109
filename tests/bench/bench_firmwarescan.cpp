// The firmware tool's scan of a master and its modules, against a floor of
// plain exchanges. A fake master with N answering bus modules is scanned
// (version, header, clock and time server of the master, then each module's
// hello, the master's own version, cloud state and address); then the same
// task manager and fake exchange as many COASKTIME requests and COTIME
// answers, one after the other. The program prints both times and their
// ratio (the goal: the scan within 2x of the floor).
//
//   taskset -c 0 build/tests/bench/bench_firmwarescan [modules]

#include "core/com/myzvcomdevice.h"
#include "core/com/mytreatcompc.h"
#include "core/firmware/myflasherdiagnotreemodel.h"
#include "core/firmware/myflasherframeprocessor.h"
#include "core/firmware/myflasherscantaskmanager.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/ip/myjerv02module.h"
#include "core/params/myntpinfo.h"
#include "core/project/myappinformation.h"
#include "core/status/mycloudstatus.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int DefaultModuleCount = 400;
// The fake master, the project's master module and the device's serial all take this one value, so
// they describe the same master.
constexpr quint32 MasterAdrBenchScan = 0x52000100;
// Two minutes at most, counted separately for the scan and for the floor, so that a lost answer
// ends the program instead of hanging it.
constexpr int WatchdogMsBenchScan = 120000;

// Drops all Qt messages, so that writing logs does not count in the measured times.
void quietBenchScan(QtMsgType, const QMessageLogContext&, const QString&) {}

// Serializes a record into the bytes the fake master will serve. A result shorter than padTo is
// filled up with zero bytes, for example 10 bytes with padTo 16 get 6 more; a longer one is left
// whole, and the default 0 adds nothing.
template <typename Record>
QByteArray streamedBenchScan(const Record& record, int padTo = 0)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Fixes the stream format, which would otherwise follow the Qt version of the build.
    out.setVersion(QDataStream::Qt_5_15);
    out << record;
    if (bytes.size() < padTo)
        bytes.append(QByteArray(padTo - bytes.size(), '\0'));
    return bytes;
}

// Runs the event loop until the condition holds or the time is up. The conditions change through
// work done in that loop, so a plain sleep here would wait in vain.
bool waitBenchScan(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer wait;
    wait.start();
    while (!done() && wait.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    // Asked once more, so a condition met during the last round counts as success even if the time
    // has run out.
    return done();
}

// Nanoseconds of one whole scan; 0 when it did not end well.
qint64 runScanBench(MyTreatComPc& manager, MyObxManager& project)
{
    // The scan manager and the frame processor below both work on this model's modules, so the
    // model is declared first and destroyed last.
    MyFlasherDiagnoTreeModel model(true, false, project.getModuleHashList());
    MyFlasherScanTaskManager scan(nullptr, &manager, model.getModules());
    MyFlasherFrameProcessor processor(nullptr, &manager, model.getModules(), &scan);
    // These connections close the circle that drives the scan: the processor tells the scan
    // manager about the next module and about task results, and the manager tells the processor
    // when the task has ended.
    QObject::connect(&processor, &MyFlasherFrameProcessor::nextModule, &scan, &MyFlasherScanTaskManager::cb_nextModCpt);
    QObject::connect(&processor, &MyFlasherFrameProcessor::taskReturn, &scan,
                     &MyFlasherScanTaskManager::cb_formTaskManager);
    QObject::connect(&scan, &MyFlasherScanTaskManager::formEndOfTask, &processor,
                     &MyFlasherFrameProcessor::cb_formEndOfTask);
    // -1 stands for "not ended yet"; the wait below ends as soon as a status of 0 or more is
    // stored.
    int end = -1;
    QObject::connect(&scan, &MyFlasherScanTaskManager::formEndOfTask, &scan,
                     [&end](MyTreatComPc::returnOfTaskStatus status) { end = int(status); });
    // Started after the objects are built and connected, so their setup is not part of the
    // measured time.
    QElapsedTimer timer;
    timer.start();
    scan.cb_initTaskManager(true);
    if (!waitBenchScan([&end] { return end >= 0; }, WatchdogMsBenchScan) || end != MyTreatComPc::TaskOk)
        return 0;
    return timer.nsecsElapsed();
}

// Nanoseconds of count COASKTIME exchanges through the task manager.
qint64 runFloorBench(MyTreatComPc& manager, int count)
{
    // The exchanges form a chain: the slot for a received frame sends the next request, so they
    // run one after the other. With count 3, the first request is sent directly, answers 1 and 2
    // send one more each, and answer 3 sends nothing.
    int answered = 0;
    bool failed = false;
    MyFrameDec frame;
    MyTreatComPc::retryParams params = MyTreatComPc::defaultRetryData();
    params.expectedReplies = {{MyFrameDecEnum::COTIME, 0, 0}};
    const auto sendNext = [&] {
        if (manager.SendCmdToMaster(MyFrameDecEnum::COASKTIME, QByteArray(), params, frame) != MyTreatComPc::ComSuccess)
            failed = true;
    };
    const QMetaObject::Connection onAnswer = QObject::connect(&manager, &MyTreatComPc::newFrameReceived, &manager,
                                                              [&](MyFrameDec) {
                                                                  if (++answered < count)
                                                                      sendNext();
                                                              });
    const QMetaObject::Connection onTimeout =
        QObject::connect(&manager, &MyTreatComPc::timeoutOccurs, &manager, [&] { failed = true; });
    QElapsedTimer timer;
    timer.start();
    sendNext();
    waitBenchScan([&] { return failed || answered >= count; }, WatchdogMsBenchScan);
    const qint64 elapsed = timer.nsecsElapsed();
    // The lambdas hold references to locals of this function, while the manager lives on. Left
    // connected, a later frame or timeout would write to variables that are gone.
    QObject::disconnect(onAnswer);
    QObject::disconnect(onTimeout);
    // A run that hit the watchdog has failed still false but too few answers, so the count is
    // checked as well.
    return failed || answered != count ? 0 : elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Text that is not a number converts to 0 and is raised to 1. The upper limit of 65535 keeps
    // the module number within the low 16 bits of the addresses built below.
    const int modules = argc > 1 ? qBound(1, QByteArray(argv[1]).toInt(), 0xFFFF) : DefaultModuleCount;

    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir root;
    if (!root.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    QDir().mkpath(root.path() + "/prog");
    // Set before the QIniSettings object is created, so that the run uses the temporary folder and
    // not the user's own files.
    QIniSettings::setTestRoots(root.path() + "/docs", root.path() + "/prog", root.path() + "/config");
    qInstallMessageHandler(quietBenchScan);

    // 0 means "not measured" for both times, and the exit code at the end relies on that.
    qint64 scanNs = 0;
    qint64 floorNs = 0;
    int exchanges = 0;
    {
        QIniSettings settings;
        FakeMaster master;
        master.setAbsoluteAddress(MasterAdrBenchScan);
        MyAppInformation header;
        header.setAppName(QStringLiteral("Bench"));
        master.setAppHeader(streamedBenchScan(header, MyAppInformation::getSVAppRawSize()));
        master.setNtpRecord(streamedBenchScan(MyNtpInfo()));
        master.setCloudRecord(streamedBenchScan(MyCloudStatus()));
        master.setTimeText("261214153000");
        master.setEthAddressAnswer(QByteArray::fromHex("0301c0a80002ffffff00"));
        MyObxManager project;
        project.addModule(new MyJerv02Module(MasterAdrBenchScan, QVersionNumber(2)));
        for (int i = 0; i < modules; ++i) {
            // Module i gets the number i + 1, so the first address is 0x29000001. The same address
            // goes into the project and the fake master, so that the scan finds an answering
            // module for each one it asks.
            const quint32 address = 0x29000000u | quint32(i + 1);
            project.addModule(new QJalen02Module(address, QVersionNumber(3)));
            master.addLightModule(address).helloVersion = 4;
        }
        if (!master.listen()) {
            std::fprintf(stderr, "the fake master cannot listen\n");
            return 1;
        }
        MyTreatComPc manager(settings, &project);
        MyZvComDevice device;
        device.setUrl(master.tcpUrl(), MyZvComDevice::TargetLan, true);
        device.setModType(MyZvComDevice::MODXJERV02);
        device.setSerial(MasterAdrBenchScan);
        manager.joinUrl(device);
        // joinUrl() is followed by a wait because the session opens through the event loop; the
        // scan must not start before that.
        if (!waitBenchScan([&] { return manager.getSessionState() == MyZvFtdi::SessionOpened; }, 5000)) {
            std::fprintf(stderr, "no session to the fake master\n");
            return 1;
        }
        scanNs = runScanBench(manager, project);
        // Frames with COACKN are left out, so the floor repeats just the requests: 10 received
        // frames with 4 COACKN among them count as 6. This has to happen before clearReceived()
        // empties the list.
        for (const FakeMasterFrame& frame : master.receivedFrames())
            exchanges += frame.command == MyFrameDecEnum::COACKN ? 0 : 1;
        master.clearReceived();
        floorNs = exchanges > 0 ? runFloorBench(manager, exchanges) : 0;
        manager.disconnectPort(QStringLiteral("bench end"));
    }
    qInstallMessageHandler(nullptr);
    QIniSettings::setTestRoots(QString(), QString());

    // Without a floor time the ratio is printed as 0.00, which means no result and not a fast
    // scan.
    const double ratio = floorNs > 0 ? double(scanNs) / double(floorNs) : 0.0;
    std::printf("%d modules, %d requests\n", modules, exchanges);
    std::printf("scan:   %10.1f ms\n", scanNs / 1e6);
    std::printf("floor:  %10.1f ms (as many COASKTIME exchanges)\n", floorNs / 1e6);
    std::printf("ratio:  %10.2f (goal <= 2.00)\n", ratio);
    // Success means that both runs were completed. The ratio is printed for the reader and does
    // not affect the exit code.
    return scanNs > 0 && floorNs > 0 ? 0 : 1;
}
