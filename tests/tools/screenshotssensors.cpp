/*
 * Opens the sensor, meter and LED-driver dialogs on modules of the window's project, and first
 * adds what the project lacks. The general path picks or creates the module, completes its data,
 * finds the task manager through the module's master and then chooses the form by type; it returns
 * null when no usable module or form results. The touch-screen path writes sample parameters to
 * the screen before it builds the form. Both paths change the project, and those changes stay
 * after the dialog is gone.
 */
#include "screenshotssensors.h"

#include "app/mainwindow/mainwindow.h"
#include "app/sensors/jent02form.h"
#include "app/sensors/kipo01form.h"
#include "app/sensors/linq01form.h"
#include "app/sensors/out10vform.h"
#include "app/sensors/unibato01form.h"
#include "app/sensors/ternbato01form.h"
#include "app/lightbus/bvokioform.h"
#include "app/lightbus/xvedalo01form.h"
#include "core/io/mybvokio.h"
#include "core/modules/bus/myvedalo01module.h"
#include "app/sensors/xkroma01form.h"
#include "app/sensors/xpero01form.h"
#include "app/sensors/xpero02form.h"
#include "app/sensors/xsiro01form.h"
#include "app/sensors/xolm05form.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/modules/bus/qlino_01module.h"
#include "core/modules/bus/qpulsemodule.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/io/qelecio.h"
#include "core/io/qpulseio.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myobxmanager.h"

#include <QTabWidget>
#include <QVersionNumber>
#include "core/com/mytreatcompc.h"

namespace SensorDialogShots {

namespace SensorShotsDetail {

// Reuses the manager registered under the master's address and adds ports only when there is none.
// A module without a master of the expected class gives null.
MyTreatComPc* taskManagerOf(MainWindow& window, QBaseModule* module)
{
    auto* master = dynamic_cast<MyBaseJervNgModule*>(MyObxManager::getParentXjerv(module));
    if (!master)
        return nullptr;
    if (MyTreatComPc* existing = window.getTaskManager(master->getAbsoluteAdr()))
        return existing;
    return window.addComPorts(*master);
}

// The project's pulse counter (the project's factory builds none: one is
// added under the first master when the project lacks it), with its inputs
// named and one configured.
QBaseModule* pulseCounter(MyObxManager& project)
{
    // value(0) yields null on an empty list, so a missing module or master can be tested instead
    // of failing on the access.
    QBaseModule* module = project.getModuleListByModType(QBaseModuleDefs::XKIPO01).value(0);
    QBaseModule* master = project.getModuleListByModType(QBaseModuleDefs::XJERV02).value(0);
    if (!module && master) {
        // The fixed serial is used only when the project has no pulse counter, so a second call
        // finds this module and adds no twin.
        module = new QPulseModule(0x3D000200, QVersionNumber(2));
        project.addModule(module);
        module->assignNewParentModule(master);
    }
    if (!module)
        return nullptr;
    const char* names[] = {"Water meter", "Main meter", "Gas meter", "Water total"};
    for (int i = 0; i < module->getNumberOfIo(); ++i)
        module->getIo(i)->setIoName(QString::fromLatin1(names[i]));
    // Only the first input, the one named "Water meter", is configured as a water counter in m3;
    // the others just get names.
    if (auto* water = dynamic_cast<QPulseIo*>(module->getIo(0))) {
        water->setPulseType(int(MyZvEnum::PulseWater));
        water->setPulseRef(1000);
        water->setUnitRef(1);
        water->setUnitText(QStringLiteral("m3"));
    }
    return module;
}

// An LED-driver module under the first master when the project has none.
QBaseModule* ledDriverModule(MyObxManager& project)
{
    // A module that is already there is returned as it is, name included; only a new one becomes
    // "Terrace lights".
    if (QBaseModule* existing = project.getModuleListByModType(QBaseModuleDefs::XVEDALO01).value(0))
        return existing;
    QBaseModule* master = project.getModuleListByModType(QBaseModuleDefs::XJERV02).value(0);
    if (!master)
        return nullptr;
    auto* module = new MyVedalo01Module(0x5A000300, QVersionNumber(2));
    project.addModule(module);
    module->assignNewParentModule(master);
    module->setModuleName(QStringLiteral("Terrace lights"));
    return module;
}

// Lamp drivers with serials, names and groups, as a scan would have left them.
void nameLampDrivers(QBaseModule* module)
{
    // Accepts any module, null too, and leaves everything but an LED-driver module untouched.
    auto* vedalo = dynamic_cast<MyVedalo01Module*>(module);
    if (!vedalo)
        return;
    // Tops the list up to three and keeps the drivers it already has. Each new one takes the
    // current I/O count as its index: starting with none, they get 0, 1 and 2.
    while (vedalo->getIoList().size() < 3)
        vedalo->addBvokIo(new MyBvokIo(vedalo, vedalo->getNumberOfIo()));
    const char* names[] = {"Kitchen spots", "Hall strip", "Terrace"};
    int n = 0;
    // Runs over all drivers, including those that were there before, so their addresses, groups
    // and names are overwritten too.
    for (MyBvokIo* driver : vedalo->getIoList()) {
        // Gives consecutive addresses: 0x510004B1 for the first driver, then 0x510004B2 and
        // 0x510004B3.
        driver->setAddress(0x51000000u + 1201u + quint32(n));
        driver->setVersion(QVersionNumber(3));
        // A bit mask with one bit per group. Shifts bind tighter than the "or", so the three
        // drivers get 0x11, 0x12 and 0x14: bit 4 is common to them, the low bit differs.
        driver->setGroup(1ULL << n | 1ULL << 4);
        driver->setIoName(QString::fromLatin1(names[n % 3]));
        ++n;
    }
}

} // namespace SensorShotsDetail

QWidget* moduleDialog(MainWindow& window, int moduleType, int tab)
{
    MyObxManager* project = window.getObxManager();
    QBaseModule* module = project->getModuleListByModType(QBaseModuleDefs::ModuleType(moduleType)).value(0);
    // The lamp driver dialog opens on the first driver of an LED-driver module.
    const bool lampDriver = moduleType == QBaseModuleDefs::XBVOKD500;
    // Both the lamp driver and its module lead here, replacing the lookup above, because a lamp
    // driver is an I/O of that module and is reached through it.
    if (lampDriver || moduleType == QBaseModuleDefs::XVEDALO01)
        module = SensorShotsDetail::ledDriverModule(*project);
    // Has to come before the I/O count is tested, since it may add the drivers that make the
    // module usable.
    if (module && module->getModuleType() == QBaseModuleDefs::XVEDALO01)
        SensorShotsDetail::nameLampDrivers(module);
    if (moduleType == QBaseModuleDefs::XKIPO01)
        module = SensorShotsDetail::pulseCounter(*project);
    if (!module || module->getNumberOfIo() == 0)
        return nullptr;
    // May be null when the module has no suitable master; the forms are then built with a null
    // manager.
    MyTreatComPc* taskManager = SensorShotsDetail::taskManagerOf(window, module);
    // The window's task managers link to a project only once connected.
    if (taskManager && !taskManager->getLinkedObx())
        taskManager->linkObx(project);
    // Other types open on their last I/O: with 4 of them, index 3. The count was checked above, so
    // the index cannot be negative.
    QBaseIo* io = module->getIo(lampDriver ? 0 : module->getNumberOfIo() - 1);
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
    case QBaseModuleDefs::XKIPO01:
        // This form works on the whole module, so the I/O chosen above is not used.
        dialog = new kipo01form(nullptr, dynamic_cast<QPulseModule*>(module), taskManager);
        break;
    case QBaseModuleDefs::XUNIBATO01:
        dialog = new unibato01form(nullptr, dynamic_cast<QElecIo*>(io), taskManager);
        break;
    case QBaseModuleDefs::XTERNBATO01:
        dialog = new ternbato01form(nullptr, dynamic_cast<QElecIo*>(io), taskManager);
        break;
    case QBaseModuleDefs::XVEDALO01:
        dialog = new Xvedalo01Form(nullptr, dynamic_cast<MyVedalo01Module*>(module), taskManager, project);
        break;
    case QBaseModuleDefs::XBVOKD500:
        dialog = new BvokIoForm(nullptr, io, taskManager);
        break;
    case QBaseModuleDefs::XKROMA01:
        dialog = new Xkroma01Form(nullptr, io, project, taskManager);
        break;
    case QBaseModuleDefs::XLINO01:
        // The form takes the module by reference, so it is made only after the cast succeeds;
        // otherwise the dialog stays null and so does the result.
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

// The tab is found by the object name of its page, not by its title or index. An unknown name
// leaves the dialog on the tab it opened with.
QWidget* touchScreenTab(MainWindow& window, const char* tabName)
{
    MyObxManager* project = window.getObxManager();
    auto* screen = dynamic_cast<MyXolm05Module*>(project->getModuleListByModType(QBaseModuleDefs::XOLM05).value(0));
    if (!screen)
        return nullptr;
    // The parameters and the backlight settings inside them are edited as local copies. The
    // backlight must go back into the parameters, and these back to the screen, before the dialog
    // is built; an edit left in a copy would be lost.
    MyParamXolmNg param = screen->getParamXolm();
    MyParamBacklightXolmNg backlight = param.getBacklightCfg();
    backlight.setBrightnessMode(MyParamBacklightXolmNg::BrightnessNightAndDay);
    backlight.setIntensityMode(MyParamBacklightXolmNg::NightIntensityUser);
    param.setBacklightCfg(backlight);
    param.setSoundVolume(60);
    param.setCallVolume(80);
    param.setUseScheduleBell(true);
    // The bell schedule is a pair of times, 8:00 and 21:30.
    param.setScheduleBellTime(qMakePair(QTime(8, 0), QTime(21, 30)));
    screen->setParamXolm(param);
    screen->setOsVersion(QVersionNumber(5, 12, 0));
    auto* dialog = new xolm05form(nullptr, screen, SensorShotsDetail::taskManagerOf(window, screen), project, nullptr);
    if (auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabWidget"))) {
        if (QWidget* tab = tabs->findChild<QWidget*>(QString::fromLatin1(tabName)))
            tabs->setCurrentWidget(tab);
    }
    return dialog;
}

} // namespace SensorDialogShots
