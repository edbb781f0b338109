// The main window's two ways of bringing the trees up to date: a status push
// refreshes only the items of the I/O it names, a redraw rebuilds both trees.
// A project of 2,000 modules (one master and input, push-button, relay and
// temperature modules in turn) is generated; the program prints the cost of
// one drawTrees, of one pushed input's refresh and their ratio, and fails when
// the refresh costs 1/200 of the redraw or more. It also prints the refresh
// against the least work of the same result: a hash lookup of the input's
// items and their texts and icons set again (the goal: at most LeastWorkGoal).
//
//   QT_QPA_PLATFORM=offscreen taskset -c 0 build/tests/bench/bench_drawtrees

#include "app/mainwindow/mainwindow.h"
#include "benchwindow.h"
#include "core/foundation/qinisettings.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace BenchDrawTrees {

constexpr int ModuleCount = 2000;
constexpr int Redraws = 3;
constexpr int Pushes = 2000;
constexpr double LeastWorkGoal = 3;

} // namespace BenchDrawTrees

int main(int argc, char** argv)
{
    using namespace BenchDrawTrees;
    BenchWindow::defaultToOffscreen();
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(ambervault);
    BenchWindow::Session session;
    MainWindow window;
    MyObxManager& project = *window.getObxManager();
    QBaseModule* pushed = nullptr;
    const bool made = BenchWindow::makeModules(project, ModuleCount, [&pushed](QBaseModule* module, int i) {
        if (i == ModuleCount / 2)
            pushed = module;
    });
    if (!made)
        return 1;
    QBaseIo* input = pushed ? pushed->getIo(0) : nullptr;
    if (!input) {
        std::fprintf(stderr, "no input to push\n");
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Redraws; ++i)
        window.drawTrees(0, 0);
    const double redraw = double(timer.nsecsElapsed()) / Redraws;

    auto status = QSharedPointer<MyStatusData>::create();
    status->setType(input->getQBaseIoType());
    status->setAdrAbsolue(pushed->getAbsoluteAdr());
    status->setIoStatusList({{0, QVariant(1)}});
    timer.restart();
    for (int i = 0; i < Pushes; ++i)
        window.cb_refreshNode(status, false);
    const double push = double(timer.nsecsElapsed()) / Pushes;

    const QList<QTreeWidgetItem*> items = BenchWindow::itemsOf(window, input);
    BenchWindow::LeastTreeWork least(window);
    least.keep(input, items);
    const double leastWork = least.run(Pushes) / Pushes;

    const double ratio = push / redraw;
    const double overLeast = push / leastWork;
    std::printf("drawTrees: %.1f ms\npushed input refresh: %.1f us\nratio: 1/%.0f (goal below 1/200)\n",
                redraw / 1e6, push / 1e3, 1.0 / ratio);
    std::printf("least work (lookup, texts and icons of %d items): %.2f us\n", int(items.size()), leastWork / 1e3);
    std::printf("refresh / least work: %.2f (goal at most %.0f): %s\n", overLeast, LeastWorkGoal,
                overLeast <= LeastWorkGoal ? "met" : "NOT met");
    return ratio < 1.0 / 200 ? 0 : 1;
}
