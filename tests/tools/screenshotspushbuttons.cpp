/*
 * Adds a push-button module to the window's project, names its inputs and outputs, and opens the
 * form that fits its type number. The order matters: the module gets its parent before the task
 * manager is looked up through that parent, and the manager is linked to a project before a form
 * receives it. The result is null when the module cannot be created, has no I/O, or its type has
 * no form here.
 */
#include "screenshotspushbuttons.h"

#include "app/mainwindow/mainwindow.h"
#include "app/pushbuttons/b1form.h"
#include "app/pushbuttons/b2form.h"
#include "app/pushbuttons/b4form.h"
#include "app/pushbuttons/b6form.h"
#include "app/pushbuttons/miro01form.h"
#include "app/pushbuttons/miro02form.h"
#include "app/pushbuttons/miro04form.h"
#include "app/pushbuttons/miro06form.h"
#include "app/pushbuttons/polu02form.h"
#include "app/pushbuttons/polu04form.h"
#include "app/pushbuttons/polu06form.h"
#include "app/pushbuttons/polutherm01form.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qbaseio.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/project/myobxmanager.h"

#include <QTabWidget>
#include <QVersionNumber>

namespace PushButtonShots {

namespace PushButtonShotsDetail {

QBaseModule* addModule(MyObxManager& project, int type, int version)
{
    QBaseModule* master = project.getModuleListByModType(QBaseModuleDefs::XJERV02).value(0);
    // Static, so serials keep counting across calls and windows: the first module gets 0x5100, the
    // next 0x5101. Repeated calls thus never ask for the same serial twice in one run.
    static quint32 serial = 0x5100;
    QBaseModule* module
        = project.CreateModuleItem(QBaseModuleDefs::ModuleType(type), serial++, QVersionNumber(version));
    if (!module)
        return nullptr;
    if (master)
        module->assignNewParentModule(master);
    module->setModuleName(QStringLiteral("Living room buttons"));
    static const char* const names[]
        = {"Ceiling light", "Blinds up", "Blinds down", "Wall lamps", "Scene evening", "All off"};
    const int count = module->getNumberOfIo();
    // The first half of the I/Os are treated as buttons and the second half as their LEDs. With 8
    // I/Os, indexes 0 to 3 get plain names and 4 to 7 the same names with " LED". Type 102 gets 0
    // buttons, so the loop does not run, its names stay as created, and the modulo by buttons is
    // never reached.
    const int buttons = type == 102 ? 0 : count / 2;
    for (int i = 0; i < buttons * 2 && i < count; ++i) {
        // The inner modulo pairs an LED with its button, the outer one reuses the six names: a
        // seventh button would be "Ceiling light" again.
        const QString name = QString::fromLatin1(names[(i % buttons) % 6]);
        module->getIo(i)->setIoName(i < buttons ? name : name + QStringLiteral(" LED"));
    }
    return module;
}

// Finds the manager by the address of the module's master and adds ports only when there is none
// yet. Null when the module has no master of the expected class.
MyTreatComPc* taskManagerOf(MainWindow& window, QBaseModule* module)
{
    auto* master = dynamic_cast<MyBaseJervNgModule*>(MyObxManager::getParentXjerv(module));
    if (!master)
        return nullptr;
    if (MyTreatComPc* existing = window.getTaskManager(master->getAbsoluteAdr()))
        return existing;
    return window.addComPorts(*master);
}

} // namespace PushButtonShotsDetail

QWidget* pushButtonDialog(MainWindow& window, int moduleType, int version, int tab)
{
    using namespace PushButtonShotsDetail;
    MyObxManager* project = window.getObxManager();
    QBaseModule* module = addModule(*project, moduleType, version);
    if (!module || module->getNumberOfIo() == 0)
        return nullptr;
    MyTreatComPc* taskManager = taskManagerOf(window, module);
    // A manager that already has a project keeps it; only an unlinked one is given the window's
    // project.
    if (taskManager && !taskManager->getLinkedObx())
        taskManager->linkObx(project);
    QBaseIo* io = module->getIo(0);
    QDialog* dialog = nullptr;
    switch (moduleType) {
    case 2:
        dialog = new b1form(nullptr, io, taskManager);
        break;
    case 3:
        dialog = new b2form(nullptr, io, taskManager);
        break;
    case 4:
        dialog = new b4form(nullptr, io, taskManager);
        break;
    case 5:
        dialog = new b6form(nullptr, io, taskManager);
        break;
    case 42:
        dialog = new polu02form(nullptr, io, taskManager);
        break;
    case 60:
        dialog = new polu04form(nullptr, io, taskManager);
        break;
    case 69:
        dialog = new polu06form(nullptr, io, taskManager);
        break;
    // Shares its form with type 60.
    case 100:
        dialog = new polu04form(nullptr, io, taskManager);
        break;
    // The miro forms, like the one for type 102, take no task manager.
    case 65:
    case 76:
        dialog = new miro01form(nullptr, io);
        break;
    case 66:
    case 77:
        dialog = new miro02form(nullptr, io);
        break;
    case 67:
    case 78:
        dialog = new miro04form(nullptr, io);
        break;
    case 79:
        dialog = new miro06form(nullptr, io);
        break;
    case 102:
        dialog = new polutherm01form(nullptr, io);
        break;
    default:
        break;
    }
    if (!dialog)
        return nullptr;
    // The tab index has no effect on a form without a "tabWidget".
    if (auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabWidget")))
        tabs->setCurrentIndex(tab);
    return dialog;
}

} // namespace PushButtonShots
