#include "screenshotssensors.h"

#include "app/mainwindow/mainwindow.h"
#include "app/sensors/jent02form.h"
#include "app/sensors/linq01form.h"
#include "app/sensors/out10vform.h"
#include "app/sensors/xpero01form.h"
#include "app/sensors/xpero02form.h"
#include "app/sensors/xsiro01form.h"
#include "core/modules/bus/qlino_01module.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myobxmanager.h"

#include <QTabWidget>
#include "core/com/mytreatcompc.h"

namespace SensorDialogShots {

namespace SensorShotsDetail {

MyTreatComPc* taskManagerOf(MainWindow& window, QBaseModule* module)
{
    auto* master = dynamic_cast<MyBaseJervNgModule*>(MyObxManager::getParentXjerv(module));
    if (!master)
        return nullptr;
    if (MyTreatComPc* existing = window.getTaskManager(master->getAbsoluteAdr()))
        return existing;
    return window.addComPorts(*master);
}

} // namespace SensorShotsDetail

QWidget* moduleDialog(MainWindow& window, int moduleType, int tab)
{
    MyObxManager* project = window.getObxManager();
    QBaseModule* module = project->getModuleListByModType(QBaseModuleDefs::ModuleType(moduleType)).value(0);
    if (!module || module->getNumberOfIo() == 0)
        return nullptr;
    MyTreatComPc* taskManager = SensorShotsDetail::taskManagerOf(window, module);
    // The window's task managers link to a project only once connected.
    if (taskManager && !taskManager->getLinkedObx())
        taskManager->linkObx(project);
    QBaseIo* io = module->getIo(module->getNumberOfIo() - 1);
    QDialog* dialog = nullptr;
    switch (moduleType) {
    case QBaseModuleDefs::XPERO01:
        dialog = new xpero01form(nullptr, io, taskManager);
        break;
    case QBaseModuleDefs::XPERO02:
        dialog = new Xpero02Form(nullptr, io, taskManager);
        break;
    case QBaseModuleDefs::XSIRO01:
        dialog = new Xsiro01Form(nullptr, io, taskManager);
        break;
    case QBaseModuleDefs::XJENT02:
        dialog = new jent02form(nullptr, io, taskManager);
        break;
    case QBaseModuleDefs::XEXA02:
        dialog = new out10vform(nullptr, io, taskManager);
        break;
    case QBaseModuleDefs::XLINO01:
        if (auto* lino = dynamic_cast<QLino_01Module*>(module))
            dialog = new linq01form(nullptr, *lino);
        break;
    default:
        break;
    }
    if (!dialog)
        return nullptr;
    if (auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabWidget")))
        tabs->setCurrentIndex(tab);
    return dialog;
}

} // namespace SensorDialogShots
