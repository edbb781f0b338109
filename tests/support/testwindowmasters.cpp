/*
 * Ties a project's master to a fake one and opens the window's session to it. The master is added
 * first, with the port it is to be reached through; the connection is then requested by the same
 * address.
 */
#include "support/testwindowmasters.h"

#include "support/testwait.h"
#include "app/mainwindow/mainwindow.h"
#include "app/transfer/mycustomporteditor.h"
#include "app/transfer/mymultimasterwidget.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"

#include <QtTest>

namespace testwindowmasters {

// The identification at connection ends with this command.
constexpr quint8 identifiedCommand = 128;

} // namespace testwindowmasters

MyBaseJervNgModule* addServedMaster(MyObxManager& project, quint32 address, const QUrl& url)
{
    // The top byte of the address is the module type: 0x61000005 >> 24 gives 0x61, type 97.
    const auto type = QBaseModuleDefs::ModuleType(address >> 24);
    auto* master = dynamic_cast<MyBaseJervNgModule*>(project.CreateModuleItem(type, address, QVersionNumber(2)));
    // The cast also gives null for a module of another class, so no port is set on it.
    if (!master)
        return nullptr;
    MyZvComDevice port;
    port.setUrl(url, MyZvComDevice::TargetLan, true);
    port.setSerial(address);
    port.setModType(MyCustomPortEditor::convertModTypeToFtModType(type));
    master->setAssociatedPort(port);
    return master;
}

bool connectServedMaster(MainWindow& window, FakeMaster& fake, quint32 address, int timeoutMs)
{
    auto* masters = window.findChild<MyMultiMasterWidget*>(QStringLiteral("multimasterWidget"));
    if (!masters)
        return false;
    // Emitted on the list's behalf, so the window's own connections do the work.
    emit masters->requestConnect(address, true);
    return TestMain::waitFor(
        [&fake]() {
            for (const FakeMasterFrame& frame : fake.receivedFrames())
                if (frame.command == testwindowmasters::identifiedCommand)
                    return true;
            return false;
        },
        timeoutMs);
}
