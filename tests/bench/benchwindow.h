#pragma once

// What the main-window benchmarks share: settings in a temporary folder, no
// dialog run, no log printed, and a generated project of one master over
// input, push-button, relay and temperature modules in turn.

#include "core/foundation/qinisettings.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QTemporaryDir>
#include <QVersionNumber>

#include <cstdio>

namespace BenchWindow {

// Input module, push-button, relay module, temperature sensor.
constexpr int ModuleTypes[] = {1, 2, 6, 10};

inline void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// The window's About boxes at start are not run, and no box is shown (the
// help boxes of a connection or of a mode would wait for a click).
class NoDialogRun : public MyMessageBoxQuestion
{
public:
    Button ask(const Question&) override { return NoButton; }
    Button askDontShowAgain(const Question&, bool&) override { return NoButton; }
    int exec(QObject*) override { return 0; }
};

// Offscreen unless the caller chose a platform; before the application is built.
inline void defaultToOffscreen()
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Once the application is built and its resources loaded.
struct Session
{
    Session()
    {
        qInstallMessageHandler(dropMessage);
        QIniSettings::setTestRoots(root.filePath(QStringLiteral("docs")), root.filePath(QStringLiteral("prog")),
                                   root.filePath(QStringLiteral("config")));
        MyUserQuestion::install(&noDialogRun);
    }

    QTemporaryDir root;
    NoDialogRun noDialogRun;
};

// Makes a master and moduleCount - 1 modules under it, handing each to
// made(module, index); false, with a line on stderr, when one cannot be made.
template<typename Made>
bool makeModules(MyObxManager& project, int moduleCount, Made made, quint32 masterSerial = 1)
{
    QBaseModule* master = project.CreateModuleItem(QBaseModuleDefs::XJERV04, masterSerial, QVersionNumber(2));
    for (int i = 1; i < moduleCount; ++i) {
        const auto type = QBaseModuleDefs::ModuleType(ModuleTypes[i % 4]);
        QBaseModule* module = project.CreateModuleItem(type, quint32(0x100 + i), QVersionNumber(2));
        if (!module) {
            std::fprintf(stderr, "module of type %d not made\n", int(type));
            return false;
        }
        module->assignNewParentModule(master);
        made(module, i);
    }
    return true;
}

} // namespace BenchWindow
