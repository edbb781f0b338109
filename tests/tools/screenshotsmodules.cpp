/*
 * Builds dialogs for the modules in two ways. transformDialog fills a project of its own with
 * linked and unlinked modules, then drives the dialog as a user would: pick a category, then
 * double-click a used and an unused module. moduleDialog takes the first module of a type from the
 * window's project and chooses the dialog class by that type. In both, what the dialog depends on
 * and was created here becomes its child.
 */
#include "screenshotsmodules.h"

#include "app/mainwindow/mainwindow.h"
#include "app/modules/dim_form.h"
#include "app/modules/ledform.h"
#include "app/modules/mire_form.h"
#include "app/modules/movform.h"
#include "app/modules/mytransformfrom.h"
#include "app/modules/nepobtform.h"
#include "app/modules/nepoform.h"
#include "app/modules/quma04form.h"
#include "app/modules/quma08_form.h"
#include "app/modules/quma20form.h"
#include "app/modules/wikavform.h"
#include "app/modules/xkolaform.h"
#include "core/com/mytreatcompc.h"
#include "core/io/mybvokio.h"
#include "core/io/qbaseio.h"
#include "core/links/qbaselink.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "support/testmodulelists.h"

#include <QComboBox>
#include <QTabWidget>

namespace ModuleTransformShots {

// The steps build on each other: modules, then their parent, then links, then the dialog over the
// finished project. kind is a MyTransformFrom::ModuleCategory passed as an int.
QWidget* transformDialog(int kind)
{
    using Type = QBaseModuleDefs::ModuleType;
    auto* project = new MyObxManager();
    project->getParamGlobal().setDebugUiMode(true);
    int serial = 0x100;
    // The serial is incremented before use, so every module gets its own: the master 0x101, the
    // relays 0x102, and so on up to 0x109 for the ninth.
    const auto add = [&](Type type, const QString& name) {
        QBaseModule* module = project->CreateModuleItem(type, ++serial, QVersionNumber(3));
        module->setModuleName(name);
        return module;
    };
    QBaseModule* master = add(Type::XJERV04, QStringLiteral("Master"));
    QBaseModule* relays = add(Type::XMIRE01, QStringLiteral("Lights ground floor"));
    QBaseModule* spareRelays = add(Type::XWIKA01, QStringLiteral("Lights spare"));
    QBaseModule* hall = add(Type::XQUMA04, QStringLiteral("Hall buttons"));
    QBaseModule* kitchen = add(Type::XQUMA08, QStringLiteral("Kitchen buttons"));
    QBaseModule* spareButtons = add(Type::XQUMA20, QStringLiteral("Spare inputs"));
    QBaseModule* oldScreen = add(Type::XOLM04, QStringLiteral("Living room screen"));
    QBaseModule* newScreen = add(Type::XOLM02, QStringLiteral("New screen"));
    QBaseModule* vedalo = add(Type::XVEDALO01, QStringLiteral("Low-voltage dimmers"));
    // The master is skipped because it can't be its own parent.
    for (QBaseModule* module : project->getModuleList()) {
        if (module != master)
            module->assignNewParentModule(master);
    }
    // Creating a link doesn't attach it here; addLink on the source I/O does that. If no link is
    // created, the source is left as it was.
    const auto link = [&](QBaseIo* from, QBaseIo* to) {
        if (QBaseLink* created = project->CreateNewLinkItem(from, to))
            from->addLink(created);
    };
    // Hall inputs 0 to 3 drive relays 0 to 3, and the kitchen and the old screen drive relays 4
    // and 5. The spare modules and the new screen get no links, which is why they are picked from
    // treeUnused below while the linked ones come from treeUsed.
    for (int i = 0; i < 4; ++i)
        link(hall->getIo(i), relays->getIo(i));
    link(kitchen->getIo(0), relays->getIo(4));
    link(oldScreen->getInIo(0), relays->getIo(5));
    // The cast relies on the module having been created as XVEDALO01 above. Its dimmer I/O is
    // added by hand first, because the link on the next lines needs it as a target.
    auto* dimmers = static_cast<MyVedalo01Module*>(vedalo);
    dimmers->addBvokIo(new MyBvokIo(dimmers, 0));
    link(kitchen->getIo(1), dimmers->getIo(0));

    auto* dialog = new MyTransformFrom(nullptr, *project);
    project->setParent(dialog);
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("cbTfoType"));
    // Matches the category stored in the item data, so the order of the combo entries doesn't
    // matter. The category is set before the double-clicks so that they act on the lists for that
    // kind.
    for (int index = 0; index < combo->count(); ++index) {
        if (int(combo->itemData(index).value<MyTransformFrom::ModuleCategory>()) == kind)
            combo->setCurrentIndex(index);
    }
    switch (kind) {
    case MyTransformFrom::CategoryDryContacts:
        TestModuleLists::doubleClickModule(dialog, "treeUsed", hall);
        TestModuleLists::doubleClickModule(dialog, "treeUnused", spareButtons);
        break;
    case MyTransformFrom::CategoryRelays:
        TestModuleLists::doubleClickModule(dialog, "treeUsed", relays);
        TestModuleLists::doubleClickModule(dialog, "treeUnused", spareRelays);
        break;
    case MyTransformFrom::CategoryDisplays:
        TestModuleLists::doubleClickModule(dialog, "treeUsed", oldScreen);
        TestModuleLists::doubleClickModule(dialog, "treeUnused", newScreen);
        break;
    // This kind only has a module to pick in the used list; there is no replacement to choose.
    case MyTransformFrom::CategoryMasterKeepVedalo:
        TestModuleLists::doubleClickModule(dialog, "treeUsed", vedalo);
        break;
    default:
        break;
    }
    return dialog;
}

} // namespace ModuleTransformShots

namespace IoModuleDialogShots {

// Gives null when the project has no module of the type or the module has no I/O. The dialog is
// built on I/O 0.
QWidget* moduleDialog(MainWindow& window, int moduleType, int tab)
{
    MyObxManager* project = window.getObxManager();
    QBaseModule* module = project->getModuleListByModType(QBaseModuleDefs::ModuleType(moduleType)).value(0);
    if (!module || module->getNumberOfIo() == 0)
        return nullptr;
    QBaseIo* io = module->getIo(0);
    auto* manager = new MyTreatComPc(window.getSettings(), project);
    QDialog* dialog = nullptr;
    // The constructors are not uniform: nepobtform takes no manager and movform takes it before
    // the I/O. Types without a case get mire_form, so a module type with a dialog of its own needs
    // a case here.
    switch (moduleType) {
    case QBaseModuleDefs::XQUMA08:
        dialog = new Quma08_form(nullptr, io, manager);
        break;
    case QBaseModuleDefs::XQUMA04:
        dialog = new quma04form(nullptr, io, manager);
        break;
    case QBaseModuleDefs::XQUMA20:
        dialog = new quma20form(nullptr, io, manager);
        break;
    // The version is changed on the project's module itself and before the dialog is built, so it
    // remains in place for whatever uses that project next.
    case QBaseModuleDefs::XVEDA01:
        // The extended parameter set, with its options tab.
        module->setVersion(QVersionNumber(46));
        dialog = new dim_form(nullptr, io, manager);
        break;
    case QBaseModuleDefs::XNEPO01:
        dialog = new nepoform(nullptr, io, manager);
        break;
    case QBaseModuleDefs::RIVIZOZ01:
        dialog = new nepobtform(nullptr, io);
        break;
    case QBaseModuleDefs::XWIKA02:
        dialog = new wikavform(nullptr, io, manager);
        break;
    case QBaseModuleDefs::XKOLA01:
        dialog = new xkolaform(nullptr, io, manager);
        break;
    case QBaseModuleDefs::XPASO01:
    case QBaseModuleDefs::XPASO06:
    case QBaseModuleDefs::XPASO07:
        dialog = new movform(nullptr, manager, io);
        break;
    case QBaseModuleDefs::XSOLI01:
        dialog = new ledform(nullptr, io, manager);
        break;
    default:
        dialog = new mire_form(nullptr, io, manager);
        break;
    }
    // Done for nepobtform too, which wasn't given the manager; otherwise nothing would own it.
    manager->setParent(dialog);
    // A dialog without a tabWidget ignores tab, and an index out of range leaves the current tab
    // as it is.
    if (auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabWidget")))
        tabs->setCurrentIndex(tab);
    return dialog;
}

} // namespace IoModuleDialogShots
