/*
 * Drives a real main window against a fake master so that the PC-active mode can be shown without
 * hardware. Both entry points connect through the same helper and learn from its out parameter
 * whether the session opened. The main-window path then switches the mode on and feeds long pushes
 * through the project's status callback, one input at a time. The help path triggers the help
 * action and builds a box from the question that was recorded.
 */
#include "screenshotspcactive.h"

#include "support/testwait.h"
#include "app/mainwindow/mainwindow.h"
#include "app/transfer/mycustomporteditor.h"
#include "app/transfer/mymultimasterwidget.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/myzvenum.h"
#include "core/foundation/qinisettings.h"
#include "core/io/qbaseio.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/mymessageboxquestion.h"

#include "support/fakemaster.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QMessageBox>
#include <QTest>

namespace PcActiveShots {

namespace detail {

// The first three push-buttons of the project.
QList<QBaseIo*> pushButtons(MyObxManager& project)
{
    QList<QBaseIo*> found;
    for (QBaseModule* module : project.getModuleList()) {
        // The limit of three sits in the inner loop, so later modules are still visited but add
        // nothing. A null module ends its own loop at once.
        for (int i = 0; module && i < module->getNumberOfIo() && found.size() < 3; ++i) {
            QBaseIo* io = module->getIo(i);
            if (io && io->getQBaseIoType() == QBaseIoDefs::TypeInputIo)
                found.append(io);
        }
    }
    return found;
}

// The window with its first master connected to a fake master it owns; null
// master when the project has none or the session does not open.
MainWindow* connectedWindow(QBaseModule** connected)
{
    auto* window = new MainWindow();
    window->resize(1225, 900);
    *connected = nullptr;
    MyObxManager& project = *window->getObxManager();
    if (project.getMasterModuleList().isEmpty())
        return window;
    MyBaseJervNgModule* master = project.getMasterModuleList().cbegin().value();
    auto* fake = new FakeMaster(window);
    if (!master || !fake->listen())
        return window;
    // The fake takes over the address of the project's master, the same address that the port, the
    // task manager lookup and the connect request use.
    fake->setAbsoluteAddress(master->getAbsoluteAdr());
    // A local copy of the port: the changes below count only once setComDevice() hands it over,
    // which has to come before the connect request.
    MyZvComDevice port = master->getAssociatedPort();
    port.setUrl(fake->wsUrl(), MyZvComDevice::TargetLan, true);
    port.setSerial(master->getAbsoluteAdr());
    port.setModType(MyCustomPortEditor::convertModTypeToFtModType(master->getModuleType()));
    MyTreatComPc* taskManager = window->getTaskManager(master->getAbsoluteAdr());
    if (!taskManager)
        return window;
    taskManager->setComDevice(port);
    emit window->findChild<MyMultiMasterWidget*>(QStringLiteral("multimasterWidget"))
        ->requestConnect(master->getAbsoluteAdr(), true);
    // On a timeout the out parameter stays null, yet the window is still returned, so callers must
    // test the master and not the window.
    if (TestMain::waitFor([taskManager]() { return taskManager->isConnected(); }, 5000))
        *connected = master;
    return window;
}

} // namespace detail

QWidget* mainWindowInPcActive()
{
    QBaseModule* master = nullptr;
    MainWindow* window = detail::connectedWindow(&master);
    if (!master)
        return window;
    MyStatusData::registerMetaType();
    MyZvEnum::registerMetaTypes();
    // Set before the action is checked, so that the setting is already in place when the mode
    // starts.
    window->getSettings().setDontShow(QIniSettings::DialogPcActive, true);
    window->findChild<QAction*>(QStringLiteral("actionPC_Active"))->setChecked(true);
    window->findChild<QAction*>(QStringLiteral("actionTag_triggered_inputs"))->setChecked(true);
    for (QBaseIo* io : detail::pushButtons(*window->getObxManager())) {
        MyStatusData push;
        push.setType(io->getQBaseIoType());
        push.setAdrAbsolue(io->getModule()->getAbsoluteAdr());
        // The item pairs the input's index among the module's inputs of its type with a long-push
        // event, so the input is found by type, module address and index together.
        push.appendStatusItem(qMakePair(io->getModule()->getIoTypeIndex(io),
                                        QVariant::fromValue(MyZvEnum::InputPushStatusEvent(MyZvEnum::DEB_LONG, true))));
        window->getObxManager()->cb_moduleStatusUpDate(push, false);
        // Waits until this input has its hold index before sending the next push. If that does not
        // happen in time, the remaining pushes are skipped and the window is still returned.
        if (!TestMain::waitFor([io]() { return io->getHoldLastActionIndex() >= 1; }, 2000))
            break;
    }
    for (const char* name : {"inputTree", "outputTree"}) {
        auto* tree = window->findChild<MyTreeWidget*>(QLatin1String(name));
        tree->expandAll();
        // The tagged push-buttons head the input tree.
        tree->scrollToTop();
    }
    return window;
}

QWidget* helpBox()
{
    QBaseModule* master = nullptr;
    MainWindow* window = detail::connectedWindow(&master);
    auto* answers = dynamic_cast<TestUserQuestion*>(MyUserQuestion::installed());
    QWidget* box = nullptr;
    if (master && answers) {
        // Drops questions recorded while connecting, so that the last one found below was asked by
        // the help action.
        answers->asked.clear();
        window->findChild<QAction*>(QStringLiteral("actionHow_to_use_PC_active"))->trigger();
        if (!answers->asked.isEmpty())
            box = MyMessageBoxQuestion::createBox(answers->asked.last());
    }
    // Reached on every path, connected or not; the caller receives only the box.
    delete window;
    return box;
}

} // namespace PcActiveShots
