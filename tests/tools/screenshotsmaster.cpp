/*
 * Builds the master-related widgets from fixed sample data and hands them back without showing
 * them. ioList and periodicReset make their own data, while masterDialog and networkMasterDialog
 * look up a module in the caller's project and return null when it has none of that type. A
 * project or task manager created here is made a child of the returned widget, so deleting the
 * widget deletes it too. The caller's project is not reparented and has to outlive the dialog.
 */
#include "screenshotsmaster.h"

#include "app/master/myperiodicresetwidget.h"
#include "app/master/xjerv02form.h"
#include "app/master/mymasteraccounts.h"
#include "app/master/xupok01form.h"
#include "app/modules/myinputiolistwidget.h"
#include "app/modules/mynepoiolistwidget.h"
#include "app/modules/mytoriolistwidget.h"
#include "core/io/qbaseio.h"
#include "core/io/qinputio.h"
#include "core/io/qnepoio.h"
#include "core/io/qtorio.h"
#include "core/com/mytreatcompc.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"

#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

#include <tuple>

namespace MasterShots {

// The static_cast is valid only if Io is the class that belongs to type, so callers must keep the
// two in step. Null I/Os are skipped, which means a position in the result can differ from the
// I/O's index in the module.
template <typename Io>
QList<const Io*> iosOfType(QBaseModule* master, QBaseIoDefs::TypeIo type)
{
    QList<const Io*> ios;
    for (int i = 0; i < master->getNumberOfIo(); ++i) {
        QBaseIo* io = master->getIo(i);
        if (io && io->getQBaseIoType() == type)
            ios.append(static_cast<const Io*>(io));
    }
    return ios;
}

// Any value other than TypeTorIo and TypeInputIo ends in the default branch and gives the shutter
// editor.
QWidget* ioList(int ioType)
{
    auto* project = new MyObxManager();
    QBaseModule* master = project->CreateModuleItem(QBaseModuleDefs::XJERV02, 0x123, QVersionNumber(28, 10));
    QWidget* editor = nullptr;
    switch (ioType) {
    case QBaseIoDefs::TypeTorIo: {
        const QList<const QTorIo*> relays = iosOfType<QTorIo>(master, QBaseIoDefs::TypeTorIo);
        // value(1) passes the second relay, or null when there are fewer than two, where at(1)
        // would assert or read out of range.
        editor = new MyTorIoListWidget(nullptr, relays, relays.value(1), false);
        break;
    }
    case QBaseIoDefs::TypeInputIo: {
        const QList<const QInputIo*> inputs = iosOfType<QInputIo>(master, QBaseIoDefs::TypeInputIo);
        // The list holds pointers to const, hence the cast. The emptiness test is needed because
        // first() may not be called on an empty list.
        if (!inputs.isEmpty())
            const_cast<QInputIo*>(inputs.first())->setInverted(true);
        editor = new MyInputIoListWidget(nullptr, inputs, nullptr, true, true);
        break;
    }
    default: {
        const QList<const QNepoIo*> shutters = iosOfType<QNepoIo>(master, QBaseIoDefs::TypeNepoIo);
        editor = new MyNepoIoListWidget(nullptr, shutters, shutters.value(0));
        break;
    }
    }
    // The editor works on I/Os that belong to this project, so the project must live as long as
    // the editor does.
    project->setParent(editor);
    editor->resize(520, 360);
    return editor;
}

// The sample runs every 3 weeks at 04:30. The height has a floor of 372, which also covers
// heightForWidth() returning -1 for a widget without a height-for-width layout.
QWidget* periodicReset()
{
    MyParamPeriodicReset reset;
    reset.setEnabled(true);
    reset.setInterval(3, MyParamPeriodicReset::GranularityWeekly);
    reset.setExecutionHour(QTime(4, 30));
    auto* box = new MyPeriodicResetWidget(nullptr, reset);
    // Tall enough for the whole help text, as the master dialog's scroll area shows it.
    box->resize(492, qMax(372, box->heightForWidth(492)));
    return box;
}

// page is the object name of a tab page, not its title. If the tab widget or the page isn't found,
// the dialog silently stays on its current page.
static void masterShotsShowPage(QWidget* dialog, const char* page)
{
    if (auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabWidget"))) {
        if (QWidget* shown = tabs->findChild<QWidget*>(QLatin1String(page)))
            tabs->setCurrentWidget(shown);
    }
}

QWidget* masterDialog(QIniSettings& settings, MyObxManager* project, const char* page)
{
    // value(0) gives null for an empty list and dynamic_cast passes null through, so the one check
    // below covers both a missing module and one of another class.
    auto* master = dynamic_cast<MyBaseJervNgModule*>(project->getModuleListByModType(QBaseModuleDefs::XJERV02).value(0));
    if (!master)
        return nullptr;
    auto* manager = new MyTreatComPc(settings, project);
    auto* dialog = new xjerv02form(nullptr, master, manager, project, nullptr);
    // The dialog's constructor needs the manager, so the manager is created first without a parent
    // and handed over here.
    manager->setParent(dialog);
    masterShotsShowPage(dialog, page);
    dialog->resize(640, 980);
    return dialog;
}

QWidget* networkMasterDialog(QIniSettings& settings, MyObxManager* project, const char* page)
{
    QBaseModule* module = project->getModuleListByModType(QBaseModuleDefs::XUPOK02).value(0);
    if (!module)
        return nullptr;
    auto* manager = new MyTreatComPc(settings, project);
    auto* dialog = new xupok01form(nullptr, module, manager, project, nullptr);
    manager->setParent(dialog);
    // The accounts as a connected module lists them, on the page as it shows then.
    auto* view = dialog->findChild<QTableView*>(QStringLiteral("tvPasswords"));
    // qobject_cast accepts null, so a missing view, a missing model and another model class all
    // end as null. The accounts are then left out and the dialog is still returned.
    auto* model = view ? qobject_cast<QStandardItemModel*>(view->model()) : nullptr;
    if (model) {
        // A hash keyed by user name: a repeated name would replace the earlier account, and the
        // order of the rows below is not preserved.
        QHash<QString, MyAceItem> accounts;
        const QList<std::tuple<const char*, MyAceItem::Permission, quint32>> rows{
            {"admin", MyAceItem::PermissionAdmin, 2},
            {"home-assistant", MyAceItem::PermissionReadOnly, 2},
            {"guest", MyAceItem::PermissionNone, 0}};
        for (const auto& row : rows) {
            MyAceItem account;
            account.setUserName(QLatin1String(std::get<0>(row)));
            account.setPermission(std::get<1>(row));
            account.setService(std::get<2>(row));
            accounts.insert(account.getUserName(), account);
        }
        MyMasterAccounts(false).fillTable(view, model, accounts);
        if (auto* accountsPage = dialog->findChild<QWidget*>(QStringLiteral("scrollAreaPasswords")))
            accountsPage->setEnabled(true);
    }
    masterShotsShowPage(dialog, page);
    // Wide enough for the accounts' three columns beside the buttons.
    dialog->resize(qstrcmp(page, "tabPasswords") == 0 ? 800 : 620, 760);
    return dialog;
}

} // namespace MasterShots
