// The main window's two ways of bringing the trees up to date: a status push
// refreshes only the items of the I/O it names, a redraw rebuilds both trees.
// A project of 2,000 modules (one master and input, push-button, relay and
// temperature modules in turn) is generated; the program prints the cost of
// one drawTrees, of one pushed input's refresh and their ratio, and fails when
// the refresh costs 1/200 of the redraw or more.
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

    const double ratio = push / redraw;
    std::printf("drawTrees: %.1f ms\npushed input refresh: %.1f us\nratio: 1/%.0f (goal below 1/200)\n",
                redraw / 1e6, push / 1e3, 1.0 / ratio);
    return ratio < 1.0 / 200 ? 0 : 1;
}
