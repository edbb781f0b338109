// The where-used search tabs after a change: with ten tabs open on a project
// of 2,000 modules (one master and input, push-button, relay and temperature
// modules in turn, every relay output switched by a push-button, one link in
// fifty a maintain link), the
// re-run of every tab that one modification causes must cost no more than
// one drawTrees of the project: the cost of a modification with the tabs open
// less that of one without tabs (the window's other work on a change). The tabs: four modules (two relay and two
// push-button modules), four relay outputs, a group and the maintain links
// (the command the window searches, when multi-master mode is refused).
// The program prints both costs and their ratio, and fails above 1. It also
// prints the re-run against the least work of the same result: each item the
// tabs show found through a hash lookup and its texts and icons set again
// (the goal: at most LeastWorkGoal times that).
//
//   QT_QPA_PLATFORM=offscreen taskset -c 0 build/tests/bench/bench_searchtabs

#include "app/mainwindow/mainwindow.h"
#include "benchwindow.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/qnodedata.h"
#include "core/io/qbaseio.h"
#include "core/links/qbaselink.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qmemoobj.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace BenchSearchTabs {

constexpr int ModuleCount = 2000;
constexpr int Redraws = 3;
constexpr int Modifications = 5;
constexpr double LeastWorkGoal = 3;

} // namespace BenchSearchTabs

int main(int argc, char** argv)
{
    using namespace BenchSearchTabs;
    BenchWindow::defaultToOffscreen();
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(ambervault);
    BenchWindow::Session session;
    MainWindow window;
    MyObxManager& project = *window.getObxManager();
    QList<QBaseModule*> relays;
    QList<QBaseModule*> buttons;
    QBaseModule* lastButtons = nullptr;
    int links = 0;
    const bool made = BenchWindow::makeModules(project, ModuleCount, [&](QBaseModule* module, int) {
        const auto type = module->getModuleType();
        if (type == QBaseModuleDefs::ModuleType(2)) {
            lastButtons = module;
            buttons.append(module);
        } else if (type == QBaseModuleDefs::ModuleType(6)) {
            relays.append(module);
            for (int out = 0; lastButtons && out < module->getNumberOfIo(); ++out) {
                QBaseIo* button = lastButtons->getIo(out % lastButtons->getNumberOfIo());
                QBaseIo* output = module->getIo(out);
                QBaseLink* link = button && output ? project.CreateNewLinkItem(button, output) : nullptr;
                if (!link)
                    continue;
                if (++links % 50 == 0)
                    link->setAction(QBaseLinkDefs::CMDMAINT);
                if (!button->addLink(link))
                    delete link;
            }
        }
    });
    if (!made)
        return 1;
    if (relays.size() < 4 || buttons.size() < 2) {
        std::fprintf(stderr, "too few modules\n");
        return 1;
    }
    QMemoObj* group = project.createNewMemo(QMemoObj::MemoMixed);
    group->addIo(relays.at(0)->getIo(0));

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Modifications; ++i)
        project.setModified(true);
    const double bare = double(timer.nsecsElapsed()) / Modifications;

    QList<QNodeData> searched = {QNodeData(relays.at(1)), QNodeData(relays.last()), QNodeData(buttons.at(1)),
                                 QNodeData(buttons.last()), QNodeData(group)};
    for (int i = 0; i < 4; ++i)
        searched.append(QNodeData(QNodeData::NodeOutput, relays.at(i * relays.size() / 4)->getIo(i),
                                  QNodeData::ExtraNone));
    for (QNodeData& node : searched)
        window.showSearchWidgetForData(&node, false);
    window.showSearchWidgetForCommand(QBaseLinkDefs::CMDMAINT);
    const int tabs = window.findChild<QTabWidget*>(QStringLiteral("tabWidgetSearch"))->count();
    if (tabs != 10) {
        std::fprintf(stderr, "%d tabs open instead of 10\n", tabs);
        return 1;
    }

    // Before the re-runs, which make the tabs' items anew.
    BenchWindow::LeastTreeWork least(window);
    int shown = 0;
    for (QTreeWidget* results : window.findChild<QTabWidget*>(QStringLiteral("tabWidgetSearch"))
                                    ->findChildren<QTreeWidget*>()) {
        for (QTreeWidgetItemIterator it(results); *it; ++it, ++shown)
            least.keep(*it, {*it});
    }
    const double leastWork = least.run(Modifications) / Modifications;

    timer.restart();
    for (int i = 0; i < Redraws; ++i)
        window.drawTrees(0, 0);
    const double redraw = double(timer.nsecsElapsed()) / Redraws;

    timer.restart();
    for (int i = 0; i < Modifications; ++i)
        project.setModified(true);
    const double withTabs = double(timer.nsecsElapsed()) / Modifications;

    const double ratio = (withTabs - bare) / redraw;
    const double overLeast = (withTabs - bare) / leastWork;
    std::printf("drawTrees: %.1f ms\nmodification without tabs: %.1f ms\nwith 10 search tabs: %.1f ms\n"
                "re-run / drawTrees: %.2f (goal at most 1)\n",
                redraw / 1e6, bare / 1e6, withTabs / 1e6, ratio);
    std::printf("least work (lookup, texts and icons of the %d items shown): %.3f ms\n"
                "re-run / least work: %.2f (goal at most %.0f): %s\n",
                shown, leastWork / 1e6, overLeast, LeastWorkGoal, overLeast <= LeastWorkGoal ? "met" : "NOT met");
    return ratio <= 1.0 ? 0 : 1;
}
