// Live status in PC-active mode: the masters' pushes refresh single nodes of
// the trees, never a whole tree. A project of 2,000 modules (one master and
// input, push-button, relay and temperature modules in turn) is generated and
// its master served by a fake master on 127.0.0.1, so the mode is entered as
// the user enters it; 1,000 pushes for 100 inputs then go through the
// project's status dispatch, as the master's task manager hands them over.
// The program prints their cost against one drawTrees of the same project and
// fails when the pushes cost 5 redraws or more. It also prints them against
// the least work of the same result: for each push, a hash lookup of the
// input's items and their texts and icons set to what the push leaves them
// showing (the goal: at most 3 times that).
//
//   QT_QPA_PLATFORM=offscreen taskset -c 0 build/tests/bench/bench_pcactive

#include "app/mainwindow/mainwindow.h"
#include "app/transfer/mymultimasterwidget.h"
#include "benchwindow.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qbaseio.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "support/fakemaster.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace BenchPcActive {

constexpr int ModuleCount = 2000;
constexpr int Inputs = 100;
constexpr int Pushes = 1000;
constexpr int Redraws = 3;
constexpr double LeastWorkGoal = 3;

} // namespace BenchPcActive

int main(int argc, char** argv)
{
    using namespace BenchPcActive;
    using BenchWindow::MasterSerial;
    using BenchWindow::waitFor;
    BenchWindow::defaultToOffscreen();
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(ambervault);
    BenchWindow::Session session;
    FakeMaster fake;
    if (!fake.listen())
        return 1;

    MainWindow window;
    window.getSettings().setDontShow(QIniSettings::DialogPcActive, true);
    MyObxManager& project = *window.getObxManager();
    QList<QBaseIo*> inputs;
    const bool made = BenchWindow::makeModules(project, ModuleCount, [&inputs](QBaseModule* module, int) {
        QBaseIo* io = module->getNumberOfIo() > 0 ? module->getIo(0) : nullptr;
        if (inputs.size() < Inputs && io && io->getQBaseIoType() == QBaseIoDefs::TypeInputIo)
            inputs.append(io);
    }, MasterSerial);
    MyBaseJervNgModule* master = made ? BenchWindow::servedMaster(project, fake.wsUrl()) : nullptr;
    if (!master || inputs.size() < Inputs) {
        std::fprintf(stderr, "project not made\n");
        return 1;
    }
    fake.setAbsoluteAddress(master->getAbsoluteAdr());
    window.obxAfterReadStuff();
    auto* masters = window.findChild<MyMultiMasterWidget*>(QStringLiteral("multimasterWidget"));
    emit masters->requestConnect(master->getAbsoluteAdr(), true);
    MyTreatComPc* taskManager = window.getTaskManager(master->getAbsoluteAdr());
    if (!taskManager || !waitFor([&]() { return taskManager->isConnected(); }, 10000)) {
        std::fprintf(stderr, "master not connected\n");
        return 1;
    }
    window.findChild<QAction*>(QStringLiteral("actionPC_Active"))->setChecked(true);
    if (!window.isPcActive()) {
        std::fprintf(stderr, "PC-active mode not entered\n");
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Redraws; ++i)
        window.drawTrees(0, 0);
    const double redraw = double(timer.nsecsElapsed()) / Redraws;

    const QList<MyStatusData> pushes = BenchWindow::inputPushes(inputs, Pushes);
    timer.restart();
    for (const MyStatusData& push : qAsConst(pushes))
        project.cb_moduleStatusUpDate(push, false);
    const double all = double(timer.nsecsElapsed());

    // What one press and one release of each input leave the trees showing.
    BenchWindow::LeastTreeWork least(window);
    for (int i = 0; i < 2 * Inputs; ++i) {
        project.cb_moduleStatusUpDate(pushes.at(i), false);
        least.keep(inputs.at(i % Inputs), BenchWindow::itemsOf(window, inputs.at(i % Inputs)));
    }
    const double leastWork = least.run(Pushes / least.steps());

    const double ratio = all / redraw;
    const double overLeast = all / leastWork;
    std::printf("drawTrees: %.1f ms\n%d pushes for %d inputs: %.1f ms\nratio: %.2f redraws (goal below 5)\n",
                redraw / 1e6, Pushes, Inputs, all / 1e6, ratio);
    std::printf("least work of the same pushes: %.3f ms\npushes / least work: %.2f (goal at most %.0f): %s\n",
                leastWork / 1e6, overLeast, LeastWorkGoal, overLeast <= LeastWorkGoal ? "met" : "NOT met");
    return ratio < 5 ? 0 : 1;
}
