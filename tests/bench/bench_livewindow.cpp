// Live status in the shown main window. For projects of 2,000 modules and of
// 4,000 (the most the project file holds), one master and input, push-button,
// relay and temperature modules in turn, the real main window is shown
// (offscreen), its trees' titles opened, and the project's master served over
// TCP by a fake master in a thread of its own; PC-active mode is entered as
// the user enters it. Side by side, in one run, the program prints:
// - entering and leaving PC-active against one drawTrees, each with the
//   events it leaves pending (layout, painting) run: goal at most 1;
// - a burst of pushes for 100 inputs through the project's status dispatch,
//   as the master's task manager hands them over, in the shown window against
//   the same burst with the window hidden: goal at most 3;
// - the worst lateness of a 10 ms timer of the window's thread while the
//   fake master floods the session with ten times the pushes per second the
//   shown window applies, for FloodMs, then until the pushes stop coming:
//   goal at most 100 ms.
// Then, each in a window of its own:
// - 1,000 modules added in one change to a project of 10,000 modules, as a
//   scan's new modules are added, against the same 1,000 added to a project of
//   1,000: goal at most 2; then the trees' redraw that follows a scan;
// - sixteen masters of one project, each served by a fake master in a thread
//   of its own, pushing at once in PC-active mode, together ten times what the
//   shown window applies, for FloodMs: the worst lateness of a 10 ms timer of
//   the window's thread, goal at most 100 ms, every push applied.
//
//   tools/bench.sh bench_livewindow [modules...]

#include "app/mainwindow/mainwindow.h"
#include "app/transfer/mymultimasterwidget.h"
#include "benchwindow.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/myzvenum.h"
#include "core/io/qbaseio.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "support/fakemaster.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <sched.h>
#include <unistd.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace BenchLiveWindow {

constexpr int DefaultSizes[] = {2000, 4000};
constexpr int Inputs = 100;
constexpr int Pushes = 1000;
constexpr int Rounds = 3;
constexpr int FloodMs = 2000;
constexpr int FloodTickMs = 10;
constexpr int ProbeMs = 10;
constexpr int SettleMs = 500;
constexpr int FloodTimeoutMs = 120000;
constexpr double ModeGoal = 1;
constexpr double ShownGoal = 3;
constexpr double LatenessGoalMs = 100;
constexpr int AddedModules = 1000;
constexpr int AddSmall = 1000;
constexpr int AddLarge = 10000;
constexpr double AddGoal = 2;
constexpr int Masters = 16;
constexpr int ModulesPerMaster = 125;
using BenchWindow::MasterSerial;
using BenchWindow::waitFor;

// Nanoseconds of work(), with the events it leaves pending run, best of Rounds.
template<typename Work> double timed(Work work)
{
    qint64 best = -1;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        work();
        QCoreApplication::processEvents();
        const qint64 elapsed = timer.nsecsElapsed();
        best = best < 0 ? elapsed : std::min(best, elapsed);
    }
    return double(best);
}

// Off the CPUs the window's thread is pinned to, when others are there: the
// masters are devices of their own, their work is not the window's.
void leaveTheWindowsCpus(const cpu_set_t& window)
{
#ifdef Q_OS_LINUX
    cpu_set_t others;
    CPU_ZERO(&others);
    const long cpus = sysconf(_SC_NPROCESSORS_ONLN);
    for (long cpu = 0; cpu < cpus && cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &window))
            CPU_SET(cpu, &others);
    }
    if (CPU_COUNT(&others) > 0)
        sched_setaffinity(0, sizeof(others), &others);
#else
    Q_UNUSED(window)
#endif
}

// The fake master in a thread of its own, so that what it sends does not
// queue behind the window's own work.
class MasterThread
{
public:
    MasterThread()
    {
        cpu_set_t window;
        CPU_ZERO(&window);
#ifdef Q_OS_LINUX
        sched_getaffinity(0, sizeof(window), &window);
#endif
        m_thread.start();
        m_context.moveToThread(&m_thread);
        run([this, window]() {
            leaveTheWindowsCpus(window);
            m_fake = std::make_unique<FakeMaster>();
            m_listening = m_fake->listen();
        });
    }
    ~MasterThread()
    {
        run([this]() {
            m_flood.reset();
            m_fake.reset();
        });
        m_thread.quit();
        m_thread.wait();
    }

    bool listening() const { return m_listening; }
    // Runs call in the master's thread and waits for its end.
    template<typename Call> void run(Call call)
    {
        QMetaObject::invokeMethod(&m_context, call, Qt::BlockingQueuedConnection);
    }
    FakeMaster& fake() { return *m_fake; }

    // Sends perSecond of the items in turn, in ticks of FloodTickMs, for ms.
    void flood(const QList<QByteArray>& items, double perSecond, int ms)
    {
        run([this, items, perSecond, ms]() {
            m_flood = std::make_unique<QTimer>();
            m_flood->setTimerType(Qt::PreciseTimer);
            auto clock = std::make_shared<QElapsedTimer>();
            clock->start();
            auto sent = std::make_shared<qint64>(0);
            QObject::connect(m_flood.get(), &QTimer::timeout, m_flood.get(), [this, items, perSecond, ms, clock, sent]() {
                const qint64 elapsed = std::min<qint64>(clock->elapsed(), ms);
                const auto due = qint64(perSecond * double(elapsed) / 1000);
                QByteArray bytes;
                for (; *sent < due; ++*sent)
                    bytes += items.at(int(*sent % items.size()));
                if (!bytes.isEmpty())
                    m_fake->sendToAll(bytes);
                if (clock->elapsed() >= ms)
                    m_flood->stop();
                m_sent = *sent;
            });
            m_flood->start(FloodTickMs);
        });
    }
    qint64 sent()
    {
        qint64 sent = 0;
        run([this, &sent]() { sent = m_sent; });
        return sent;
    }

private:
    QThread m_thread;
    QObject m_context;
    std::unique_ptr<FakeMaster> m_fake;
    std::unique_ptr<QTimer> m_flood;
    bool m_listening = false;
    qint64 m_sent = 0;
};

struct Figures
{
    int modules = 0;
    int rows = 0;
    double redraw = 0;
    double enter = 0;
    double leave = 0;
    double shown = 0;
    double hidden = 0;
    double floodRate = 0;
    qint64 floodSent = 0;
    qint64 floodApplied = 0;
    double worstLateMs = 0;
    double floodMs = 0;
};

int rowsOf(const QWidget& window)
{
    int rows = 0;
    for (QTreeWidget* tree : window.findChildren<QTreeWidget*>()) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            ++rows;
    }
    return rows;
}

bool measure(int modules, Figures& figures)
{
    figures.modules = modules;
    MasterThread master;
    if (!master.listening())
        return false;

    MainWindow window;
    window.getSettings().setDontShow(QIniSettings::DialogPcActive, true);
    MyObxManager& project = *window.getObxManager();
    QList<QBaseIo*> inputs;
    const bool made = BenchWindow::makeModules(project, modules, [&inputs](QBaseModule* module, int) {
        QBaseIo* io = module->getNumberOfIo() > 0 ? module->getIo(0) : nullptr;
        if (inputs.size() < Inputs && io && io->getQBaseIoType() == QBaseIoDefs::TypeInputIo)
            inputs.append(io);
    }, MasterSerial);
    QUrl url;
    master.run([&]() { url = master.fake().tcpUrl(); });
    MyBaseJervNgModule* jerv = made ? BenchWindow::servedMaster(project, url) : nullptr;
    if (!jerv || inputs.size() < Inputs) {
        std::fprintf(stderr, "project not made\n");
        return false;
    }
    master.run([&]() { master.fake().setAbsoluteAddress(jerv->getAbsoluteAdr()); });
    window.obxAfterReadStuff();
    window.resize(1200, 900);
    window.show();
    waitFor([&]() { return window.isVisible(); }, 5000);
    // The trees' titles opened, as an installer watching them opens them.
    for (QTreeWidget* tree : window.findChildren<QTreeWidget*>()) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            tree->topLevelItem(i)->setExpanded(true);
    }
    QCoreApplication::processEvents();
    figures.rows = rowsOf(window);

    auto* masters = window.findChild<MyMultiMasterWidget*>(QStringLiteral("multimasterWidget"));
    emit masters->requestConnect(jerv->getAbsoluteAdr(), true);
    MyTreatComPc* taskManager = window.getTaskManager(jerv->getAbsoluteAdr());
    if (!taskManager || !waitFor([&]() { return taskManager->isConnected(); }, 10000)) {
        std::fprintf(stderr, "master not connected\n");
        return false;
    }
    // The session's identification done.
    waitFor([]() { return false; }, 500);

    QAction* pcActive = window.findChild<QAction*>(QStringLiteral("actionPC_Active"));
    figures.redraw = timed([&]() { window.drawTrees(0, 0); });
    for (QTreeWidget* tree : window.findChildren<QTreeWidget*>()) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            tree->topLevelItem(i)->setExpanded(true);
    }
    QCoreApplication::processEvents();
    double enter = -1;
    double leave = -1;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        pcActive->setChecked(true);
        QCoreApplication::processEvents();
        const double entered = double(timer.nsecsElapsed());
        if (!window.isPcActive()) {
            std::fprintf(stderr, "PC-active mode not entered\n");
            return false;
        }
        timer.restart();
        pcActive->setChecked(false);
        QCoreApplication::processEvents();
        const double left = double(timer.nsecsElapsed());
        enter = enter < 0 ? entered : std::min(enter, entered);
        leave = leave < 0 ? left : std::min(leave, left);
    }
    figures.enter = enter;
    figures.leave = leave;
    pcActive->setChecked(true);
    QCoreApplication::processEvents();

    const QList<MyStatusData> pushes = BenchWindow::inputPushes(inputs, Pushes);
    // One press and one release of each input, as the master sends them.
    QList<QByteArray> items;
    for (int i = 0; i < 2 * Inputs; ++i)
        items.append(FakeMaster::statusPushItem(pushes.at(i)));
    const auto burst = [&]() {
        for (const MyStatusData& push : qAsConst(pushes))
            project.cb_moduleStatusUpDate(push, false);
    };
    figures.shown = timed(burst);
    window.hide();
    QCoreApplication::processEvents();
    figures.hidden = timed(burst);
    window.show();
    waitFor([&]() { return window.isVisible(); }, 5000);
    QCoreApplication::processEvents();

    // The flood, with a probe of the window thread's lateness.
    qint64 applied = 0;
    QElapsedTimer lastApplied;
    lastApplied.start();
    QObject::connect(&project, &MyObxManager::moduleStatusChanged, &window, [&]() {
        ++applied;
        lastApplied.restart();
    });
    QElapsedTimer probeClock;
    qint64 previous = -1;
    double worst = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, &probe, [&]() {
        const qint64 now = probeClock.nsecsElapsed();
        if (previous >= 0)
            worst = std::max(worst, double(now - previous) / 1e6 - ProbeMs);
        previous = now;
    });
    figures.floodRate = 10 * 1e9 * Pushes / figures.shown;
    probeClock.start();
    probe.start(ProbeMs);
    QElapsedTimer flood;
    flood.start();
    master.flood(items, figures.floodRate, FloodMs);
    waitFor([&]() { return flood.elapsed() > FloodMs && lastApplied.elapsed() > SettleMs; }, FloodTimeoutMs);
    probe.stop();
    figures.floodMs = double(flood.elapsed());
    figures.floodSent = master.sent();
    figures.floodApplied = applied;
    figures.worstLateMs = worst;
    pcActive->setChecked(false);
    return true;
}

// Nanoseconds the shown window takes to have 1,000 modules added to a
// project of modules in one change, as a scan's new modules are added (each
// made by the module factory under the master, the project told once), with
// the events this leaves pending run; best of Rounds, each in a window of its
// own. drawn gets the time of the trees' redraw that follows a scan.
double addToProject(int modules, double& drawn)
{
    qint64 best = -1;
    for (int round = 0; round < Rounds; ++round) {
        MainWindow window;
        MyObxManager& project = *window.getObxManager();
        if (!BenchWindow::makeModules(project, modules, [](QBaseModule*, int) {}, MasterSerial))
            return -1;
        QBaseModule* master = project.getModuleFromAddress(MasterSerial | (quint32(QBaseModuleDefs::XJERV04) << 24));
        window.obxAfterReadStuff();
        project.setModified(false);
        window.resize(1200, 900);
        window.show();
        waitFor([&]() { return window.isVisible(); }, 5000);
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        {
            const MyObxManager::ChangeBatch change(project);
            for (int i = 0; i < AddedModules; ++i) {
                const auto type = QBaseModuleDefs::ModuleType(BenchWindow::ModuleTypes[i % 4]);
                QBaseModule* module = project.CreateModuleItem(type, quint32(0x400000 + i), QVersionNumber(2));
                if (!module)
                    return -1;
                module->assignNewParentModule(master);
            }
            project.setModified(true);
        }
        QCoreApplication::processEvents();
        const qint64 elapsed = timer.nsecsElapsed();
        timer.restart();
        window.drawTrees(0, 0);
        QCoreApplication::processEvents();
        const qint64 redraw = timer.nsecsElapsed();
        if (project.getModuleList().size() != modules + AddedModules) {
            std::fprintf(stderr, "modules not added\n");
            return -1;
        }
        if (best < 0 || elapsed < best) {
            best = elapsed;
            drawn = double(redraw);
        }
    }
    return double(best);
}

struct MastersFigures
{
    double rate = 0;
    qint64 sent = 0;
    qint64 applied = 0;
    double worstLateMs = 0;
    double floodMs = 0;
};

// Masters masters of ModulesPerMaster modules each, every one served by a
// fake master of its own, pushing together perSecond for FloodMs.
bool measureMasters(double perSecond, MastersFigures& figures)
{
    figures.rate = perSecond;
    std::vector<std::unique_ptr<MasterThread>> fakes;
    for (int m = 0; m < Masters; ++m) {
        fakes.push_back(std::make_unique<MasterThread>());
        if (!fakes.back()->listening())
            return false;
    }
    MainWindow window;
    window.getSettings().setDontShow(QIniSettings::DialogPcActive, true);
    MyObxManager& project = *window.getObxManager();
    window.getObxManager()->getParamGlobal().setMultiMaster(true);
    QList<MyBaseJervNgModule*> masters;
    QList<QList<QByteArray>> items;
    for (int m = 0; m < Masters; ++m) {
        auto* master = dynamic_cast<MyBaseJervNgModule*>(
            project.CreateModuleItem(QBaseModuleDefs::XJERV04, MasterSerial + quint32(m), QVersionNumber(2)));
        if (!master)
            return false;
        QList<QBaseIo*> inputs;
        for (int i = 1; i < ModulesPerMaster; ++i) {
            const auto type = QBaseModuleDefs::ModuleType(BenchWindow::ModuleTypes[i % 4]);
            QBaseModule* module =
                project.CreateModuleItem(type, quint32(0x10000 * (m + 1) + i), QVersionNumber(2));
            if (!module)
                return false;
            module->assignNewParentModule(master);
            QBaseIo* io = module->getNumberOfIo() > 0 ? module->getIo(0) : nullptr;
            if (io && io->getQBaseIoType() == QBaseIoDefs::TypeInputIo)
                inputs.append(io);
        }
        QUrl url;
        fakes.at(m)->run([&]() {
            url = fakes.at(m)->fake().tcpUrl();
            fakes.at(m)->fake().setAbsoluteAddress(master->getAbsoluteAdr());
        });
        MyZvComDevice port;
        port.setUrl(url, MyZvComDevice::TargetLan, true);
        port.setSerial(master->getAbsoluteAdr());
        port.setModType(MyCustomPortEditor::convertModTypeToFtModType(QBaseModuleDefs::XJERV04));
        master->setAssociatedPort(port);
        masters.append(master);
        QList<QByteArray> pushes;
        for (const MyStatusData& push : BenchWindow::inputPushes(inputs, 2 * inputs.size()))
            pushes.append(FakeMaster::statusPushItem(push));
        items.append(pushes);
    }
    window.obxAfterReadStuff();
    window.resize(1200, 900);
    window.show();
    waitFor([&]() { return window.isVisible(); }, 5000);
    for (QTreeWidget* tree : window.findChildren<QTreeWidget*>()) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            tree->topLevelItem(i)->setExpanded(true);
    }
    QCoreApplication::processEvents();
    auto* list = window.findChild<MyMultiMasterWidget*>(QStringLiteral("multimasterWidget"));
    for (MyBaseJervNgModule* master : qAsConst(masters))
        emit list->requestConnect(master->getAbsoluteAdr(), true);
    const bool connected = waitFor(
        [&]() {
            for (MyBaseJervNgModule* master : qAsConst(masters)) {
                MyTreatComPc* taskManager = window.getTaskManager(master->getAbsoluteAdr());
                if (!taskManager || !taskManager->isConnected())
                    return false;
            }
            return true;
        },
        20000);
    if (!connected) {
        std::fprintf(stderr, "masters not connected\n");
        return false;
    }
    // The sessions' identification done.
    waitFor([]() { return false; }, 1000);
    window.findChild<QAction*>(QStringLiteral("actionPC_Active"))->setChecked(true);
    QCoreApplication::processEvents();
    if (!window.isPcActive()) {
        std::fprintf(stderr, "PC-active mode not entered with %d masters\n", Masters);
        return false;
    }
    waitFor([]() { return false; }, SettleMs);

    qint64 applied = 0;
    QElapsedTimer lastApplied;
    lastApplied.start();
    QObject::connect(&project, &MyObxManager::moduleStatusChanged, &window, [&]() {
        ++applied;
        lastApplied.restart();
    });
    QElapsedTimer probeClock;
    qint64 previous = -1;
    double worst = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, &probe, [&]() {
        const qint64 now = probeClock.nsecsElapsed();
        if (previous >= 0)
            worst = std::max(worst, double(now - previous) / 1e6 - ProbeMs);
        previous = now;
    });
    probeClock.start();
    probe.start(ProbeMs);
    QElapsedTimer flood;
    flood.start();
    for (int m = 0; m < Masters; ++m)
        fakes.at(m)->flood(items.at(m), perSecond / Masters, FloodMs);
    waitFor([&]() { return flood.elapsed() > FloodMs && lastApplied.elapsed() > SettleMs; }, FloodTimeoutMs);
    probe.stop();
    figures.floodMs = double(flood.elapsed());
    for (auto& fake : fakes)
        figures.sent += fake->sent();
    figures.applied = applied;
    figures.worstLateMs = worst;
    window.findChild<QAction*>(QStringLiteral("actionPC_Active"))->setChecked(false);
    return true;
}

const char* verdict(bool met)
{
    return met ? "met" : "NOT met";
}

} // namespace BenchLiveWindow

int main(int argc, char** argv)
{
    using namespace BenchLiveWindow;
    BenchWindow::defaultToOffscreen();
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(ambervault);
    MyStatusData::registerMetaType();
    MyZvEnum::registerMetaTypes();
    BenchWindow::Session session;

    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(std::max(2, QByteArray(argv[i]).toInt()));
    if (sizes.isEmpty())
        sizes = QList<int>(std::begin(DefaultSizes), std::end(DefaultSizes));

    bool allMet = true;
    // The most pushes per second the shown window applied.
    double pushRate = 0;
    for (int modules : qAsConst(sizes)) {
        Figures f;
        if (!measure(modules, f))
            return 1;
        const double enter = f.enter / f.redraw;
        const double leave = f.leave / f.redraw;
        const double shown = f.shown / f.hidden;
        std::printf("%d modules, %d tree rows, window shown offscreen\n", f.modules, f.rows);
        std::printf("  drawTrees: %.1f ms\n", f.redraw / 1e6);
        std::printf("  entering PC-active: %.1f ms, %.2f drawTrees (goal at most %.0f): %s\n", f.enter / 1e6, enter,
                    ModeGoal, verdict(enter <= ModeGoal));
        std::printf("  leaving PC-active: %.1f ms, %.2f drawTrees (goal at most %.0f): %s\n", f.leave / 1e6, leave,
                    ModeGoal, verdict(leave <= ModeGoal));
        std::printf("  %d pushes shown: %.2f ms, hidden: %.2f ms, shown / hidden: %.2f (goal at most %.0f): %s\n",
                    Pushes, f.shown / 1e6, f.hidden / 1e6, shown, ShownGoal, verdict(shown <= ShownGoal));
        std::printf("  flood of %.0f pushes/s for %d ms: %lld sent, %lld applied in %.0f ms\n", f.floodRate, FloodMs,
                    f.floodSent, f.floodApplied, f.floodMs);
        std::printf("  worst event-loop lateness: %.1f ms (goal at most %.0f): %s\n", f.worstLateMs, LatenessGoalMs,
                    verdict(f.worstLateMs <= LatenessGoalMs));
        allMet = allMet && enter <= ModeGoal && leave <= ModeGoal && shown <= ShownGoal
                 && f.worstLateMs <= LatenessGoalMs;
        pushRate = std::max(pushRate, 1e9 * Pushes / f.shown);
    }

    double smallDrawn = 0;
    double largeDrawn = 0;
    const double small = addToProject(AddSmall, smallDrawn);
    const double large = addToProject(AddLarge, largeDrawn);
    if (small <= 0 || large <= 0)
        return 1;
    const double added = large / small;
    const double withTrees = (large + largeDrawn) / (small + smallDrawn);
    std::printf("%d modules added to %d / %d modules in one change, window shown offscreen: %.1f / %.1f ms, %.2f "
                "(goal at most %.0f): %s\n",
                AddedModules, AddSmall, AddLarge, small / 1e6, large / 1e6, added, AddGoal, verdict(added <= AddGoal));
    std::printf("  then the trees redrawn, as after a scan: %.1f / %.1f ms, with the change %.2f\n", smallDrawn / 1e6,
                largeDrawn / 1e6, withTrees);
    allMet = allMet && added <= AddGoal;

    MastersFigures m;
    if (!measureMasters(10 * pushRate, m))
        return 1;
    const bool everyPush = m.applied == m.sent;
    std::printf("%d masters of %d modules pushing together %.0f pushes/s for %d ms: %lld sent, %lld applied in "
                "%.0f ms (%s)\n",
                Masters, ModulesPerMaster, m.rate, FloodMs, m.sent, m.applied, m.floodMs,
                everyPush ? "every push applied" : "NOT every push applied");
    std::printf("  worst event-loop lateness: %.1f ms (goal at most %.0f): %s\n", m.worstLateMs, LatenessGoalMs,
                verdict(m.worstLateMs <= LatenessGoalMs && everyPush));
    allMet = allMet && m.worstLateMs <= LatenessGoalMs && everyPush;
    return allMet ? 0 : 1;
}
