/*
 * Opens the object editors on the first fitting object of the window's project, and returns null
 * when a needed object is missing. restoreSelection is the exception: it fills a small project of
 * its own and gives it to the dialog. Editors that need a task manager get a new one, which is
 * then owned by the dialog, directly or through the link being edited. The window's project is
 * borrowed and must outlive these editors.
 */
#include "screenshotsobjects.h"

#include "app/mainwindow/mainwindow.h"
#include "app/objects/horloge_form.h"
#include "app/objects/myfollowerform.h"
#include "app/objects/myperiodicform.h"
#include "app/objects/myregulationlinkform.h"
#include "app/objects/myrestoreform.h"
#include "app/objects/qvariableform.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qtempio.h"
#include "core/links/qregulationlink.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qsun.h"
#include "core/objects/qvarobj.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "support/testobxproject.h"

#include <QRadioButton>
#include <QTreeWidget>
#include <QVersionNumber>

namespace ObjectEditorShots {

namespace ObjectEditorShotsDetail {

// A task manager on the window's project; the caller gives it to the dialog to own.
MyTreatComPc* newTaskManager(MainWindow& window)
{
    return new MyTreatComPc(window.getSettings(), window.getObxManager());
}

// Asks each module only for its first I/O of the type. dynamic_cast turns both a missing I/O and
// one of another class into null, so the search moves on to the next module. With Wanted as
// QBaseIo, the type alone decides.
template <typename Wanted>
Wanted* firstIo(MyObxManager& project, QBaseIoDefs::TypeIo type)
{
    for (QBaseModule* module : project.getModuleList()) {
        if (auto* io = dynamic_cast<Wanted*>(module->getIo(type, 0)))
            return io;
    }
    return nullptr;
}

} // namespace ObjectEditorShotsDetail

using namespace ObjectEditorShotsDetail;

// Uses the first clock of the wanted kind. expandedTo takes the larger value in each direction, so
// the dialog can grow but not shrink: 500 x 600 with a hint of 480 x 760 becomes 500 x 760.
QWidget* clockEditor(MainWindow& window, bool sunrise)
{
    MyObxManager* project = window.getObxManager();
    for (QHorlObj* clock : project->getClockList()) {
        const bool isSunrise = clock->getType() == MyZvEnum::ClockSunrise;
        const bool ordinary = clock->getType() == MyZvEnum::ClockStandard || clock->getType() == MyZvEnum::ClockLegacy;
        // With sunrise set, everything but ClockSunrise is skipped; without it, only the standard
        // and legacy clocks pass. A clock of any further type is therefore skipped in both cases.
        if (sunrise ? !isSunrise : !ordinary)
            continue;
        const MyParamGlobal& global = project->getParamGlobalConst();
        MyTreatComPc* manager = newTaskManager(window);
        auto* dialog = new horloge_form(nullptr, clock, manager, global.getCity().cityName, global.getTimeZone());
        manager->setParent(dialog);
        // The offscreen screen is 800 x 600: adjustSize() stops at its height.
        dialog->resize(dialog->size().expandedTo(dialog->sizeHint()));
        return dialog;
    }
    return nullptr;
}

QWidget* periodicEditor(MainWindow& window)
{
    // Bound by reference to the project's own list. The emptiness test must come before first(),
    // which is invalid on an empty list.
    const QList<QPeriodicObj*>& periodics = window.getObxManager()->getPeriodicList();
    return periodics.isEmpty() ? nullptr : new myPeriodicForm(nullptr, periodics.first());
}

QWidget* variableEditor(MainWindow& window, bool numeric)
{
    MyObxManager* project = window.getObxManager();
    for (QVarObj* variable : project->getVariableList()) {
        // Compares two bools, so with numeric false every variable that isn't VarNumeric matches,
        // whatever its exact type.
        if ((variable->getTypeofVariable() == QVarObj::VarNumeric) == numeric)
            return new qvariableform(nullptr, variable, project);
    }
    // The two cases differ when nothing matches: numeric gives null, while the other opens the
    // editor with no variable at all.
    return numeric ? nullptr : new qvariableform(nullptr, nullptr, project);
}

QWidget* regulationLinkEditor(MainWindow& window, bool userDefined)
{
    MyObxManager* project = window.getObxManager();
    auto* sensor = firstIo<QTempIo>(*project, QBaseIoDefs::TypeTempIo);
    auto* relay = firstIo<QBaseIo>(*project, QBaseIoDefs::TypeTorIo);
    if (!sensor || !relay)
        return nullptr;
    // The link is made just for this dialog: addLink isn't called on the sensor, and the link is
    // later deleted along with the dialog.
    auto* link = new QRegulationLink(project, sensor, relay);
    // mid(0, 3) keeps the first three conditions, or fewer if the list is shorter.
    link->setListOfCondition(TestObxProject::conditionOfEveryKind(*project).mid(0, 3));
    // These values have to be in the link before the form is built on it. Without userDefined the
    // link keeps the settings it was constructed with.
    if (userDefined) {
        // A stored speed that matches no preset.
        link->setAction(QBaseLinkDefs::CMDPROPODIRECT);
        link->setMaxRegulationTemp(5.5f);
        link->setMinRegulationTemp(4.5f);
        link->setRegulationPeriod(360);
    }
    // The link owns the task manager and the dialog the link, so both outlive the dialog's own work.
    MyTreatComPc* manager = newTaskManager(window);
    manager->setParent(link);
    auto* dialog = new MyRegulationLinkForm(nullptr, link, manager);
    link->setParent(dialog);
    return dialog;
}

QWidget* restoreSelection(MainWindow& window, bool byModule)
{
    auto* project = new MyObxManager();
    project->CreateModuleItem(QBaseModuleDefs::XMIRE01, 1, QVersionNumber(1));
    project->CreateModuleItem(QBaseModuleDefs::XRULA01, 2, QVersionNumber(1));
    // n runs on across the modules, so the names stay unique and the flags mix in a pattern of
    // six: Light 1 (n = 0) is restored and simulated, Light 2 neither, Light 3 only restored,
    // Light 4 (n = 3) only simulated, Light 5 only restored, Light 6 neither.
    int n = 0;
    for (QBaseModule* module : project->getModuleList()) {
        for (int i = 0; i < module->getNumberOfIo(); ++i, ++n) {
            QBaseIo* io = module->getIo(i);
            io->setIoName(QStringLiteral("Light %1").arg(n + 1));
            io->setRestored(n % 2 == 0);
            io->setSimulation(n % 3 == 0);
        }
    }
    auto* variable = new QVarObj(1);
    variable->setIoName(QStringLiteral("Holiday mode"));
    variable->setRestored(true);
    project->getVariableList().append(variable);
    auto* dialog = new MyRestoreForm(&window, project);
    // The dialog is built with the window as parent and then detached, so the caller owns it like
    // the other editors. Passing the flags is needed because setParent() with a parent alone
    // resets them.
    dialog->setParent(nullptr, dialog->windowFlags());
    project->setParent(dialog);
    // click() emits clicked as well as toggled, as a user's choice would. The tree is read only
    // after it, and its first entry is opened so that the children are visible.
    if (byModule) {
        if (auto* radio = dialog->findChild<QRadioButton*>(QStringLiteral("byModule")))
            radio->click();
        auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("treeRestored"));
        if (tree && tree->topLevelItemCount() > 0)
            tree->topLevelItem(0)->setExpanded(true);
    }
    return dialog;
}

QWidget* followerSelection(MainWindow& window)
{
    MyObxManager* project = window.getObxManager();
    // Looks for a QBaseIo, so any class of I/O that reports the relay type will do.
    auto* relay = firstIo<QBaseIo>(*project, QBaseIoDefs::TypeTorIo);
    return relay ? new MyFollowerForm(nullptr, project, relay) : nullptr;
}

} // namespace ObjectEditorShots
