// The main window's two ways of bringing the trees up to date: a status push
// refreshes only the items of the I/O it names, a redraw rebuilds both trees.
// A project of 2,000 modules (one master and input, push-button, relay and
// temperature modules in turn) is generated; the program prints the cost of
// one drawTrees, of one pushed input's refresh and their ratio, and fails when
// the refresh costs 1/200 of the redraw or more.
//
//   QT_QPA_PLATFORM=offscreen taskset -c 0 build/tests/bench/bench_drawtrees

#include "app/mainwindow/mainwindow.h"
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
// Input module, push-button, relay module, temperature sensor.
constexpr int ModuleTypes[] = {1, 2, 6, 10};

void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// The window's About boxes at start are not run.
class NoDialogRun : public MyMessageBoxQuestion
{
public:
    int exec(QObject*) override { return 0; }
};

} // namespace BenchDrawTrees

int main(int argc, char** argv)
{
    using namespace BenchDrawTrees;
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(ambervault);
    qInstallMessageHandler(dropMessage);
    QTemporaryDir root;
    QIniSettings::setTestRoots(root.filePath(QStringLiteral("docs")), root.filePath(QStringLiteral("prog")),
                               root.filePath(QStringLiteral("config")));

    NoDialogRun noDialogRun;
    MyUserQuestion::install(&noDialogRun);
    MainWindow window;
    MyObxManager& project = *window.getObxManager();
    QBaseModule* master = project.CreateModuleItem(QBaseModuleDefs::XJERV04, 1, QVersionNumber(2));
    QBaseModule* pushed = nullptr;
    for (int i = 1; i < ModuleCount; ++i) {
        const auto type = QBaseModuleDefs::ModuleType(ModuleTypes[i % 4]);
        QBaseModule* module = project.CreateModuleItem(type, quint32(0x100 + i), QVersionNumber(2));
        if (!module) {
            std::fprintf(stderr, "module of type %d not made\n", int(type));
            return 1;
        }
        module->assignNewParentModule(master);
        if (i == ModuleCount / 2)
            pushed = module;
    }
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
