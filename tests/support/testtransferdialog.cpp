/*
 * Builds the setting for tests of the transfer dialogs and reads back what a dialog shows. open()
 * lets com create folders, fake master and task manager, makes the fake listen in the port layout
 * asked for, joins the manager to it and only then adds the modules to the project. addMaster()
 * puts another master on the same root folder, settings and project, so it needs com created
 * first. The free functions at the end find the dialog's widgets by object name and turn lines,
 * icons and buttons into texts a test can compare.
 */
#include "support/testtransferdialog.h"

#include "app/transfer/mytransferstageform.h"
#include "core/com/mytreatcompc.h"
#include "core/com/myzvcomdevice.h"
#include "core/com/myzvftdi.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "core/transfer/myfiletransfertprotocol.h"
#include "support/fakemaster.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

namespace testtransferdialog {

QImage iconImage(const QIcon& icon)
{
    // Rendered to pixels at one fixed size, because QIcon has no comparison of its own; a null
    // icon gives a null image.
    return icon.isNull() ? QImage() : icon.pixmap(16, 16).toImage();
}

QListWidgetItem* lineOf(const QDialog& dialog, const QString& text)
{
    const auto* list = dialog.findChild<QListWidget*>(QStringLiteral("listWidgetStatus"));
    const QList<QListWidgetItem*> found = list ? list->findItems(text, Qt::MatchExactly) : QList<QListWidgetItem*>();
    // When a text stands in the list more than once, the last line with it counts.
    return found.isEmpty() ? nullptr : found.last();
}

} // namespace testtransferdialog

bool TestTransferRig::open(quint32 address, int waitMs, Ports ports)
{
    TestTreatComPcRig::registerTypes();
    // create() must come before the lines below, which use com's root folder, master and project.
    if (fixedPort.port() == 0 || !com.create(true))
        return false;
    masterFolder = com.root->path() + QStringLiteral("/master");
    projectPath = com.root->path() + QStringLiteral("/project.obx");
    QDir().mkpath(masterFolder);
    com.master->setAbsoluteAddress(address);
    com.master->setApplicationFolder(masterFolder);
    bool listening = false;
    switch (ports) {
    case MasterPorts:
        listening = com.master->listenAsMaster(false);
        break;
    case MovedPorts:
        listening = com.master->listenOnMasterPorts(false);
        break;
    case MovedSessionPort:
        listening = com.master->listenOnMasterPorts(false, 0, fixedPort.port());
        break;
    case SecureSendPorts:
    case SecureFixedPorts: {
        // The file server may take the port after the session's, so two neighbouring ports are
        // reserved; 0 means there is no pair, and open() then fails.
        const quint16 session = testReservedLoopbackPortPair();
        com.master->setFileServerPort(ports == SecureSendPorts ? quint16(session + 1) : fixedPort.port());
        listening = session != 0 && com.master->listenSecureForTests(session);
        com.sessionUrl = com.master->wssUrl();
        // Has to happen before com.open() below joins the session, or the manager would meet a
        // certificate it does not know.
        FakeMaster::trustTestAuthority(*com.manager);
        break;
    }
    case DefaultPorts:
        com.sessionUrl = QUrl(QStringLiteral("tcp://127.0.0.1"));
        listening = com.master->listenOnMasterPorts(false, MyZvFtdi::DefaultPort, fixedPort.port());
        break;
    }
    // Retry ticks follow the build's speed: a slow build's late answer is no time-out.
    if (!listening || !com.open(TestMain::scaledMs(2), TestMain::scaledMs(10)))
        return false;
    com.manager->setComDeviceSerial(address);
    const QVersionNumber version(2);
    // The top byte of an address is the module type: 0x54000123 gives 0x54. The second module has
    // type 6 and the matching address 0x06000101.
    if (!com.project->CreateModuleItem(QBaseModuleDefs::ModuleType(address >> 24), address, version)
        || !com.project->CreateModuleItem(QBaseModuleDefs::ModuleType(6), 0x06000101, version))
        return false;
    com.project->setModified(false);
    // A static setting that outlives the rig, which is why the destructor puts the default back.
    MyTransferStageForm::setInitWaitInterval(waitMs);
    return true;
}

TestTransferMaster::TestTransferMaster() = default;

TestTransferMaster::~TestTransferMaster()
{
    // A manager may be absent here, since addMaster() can fail before it makes one.
    if (manager)
        manager->disconnectPort(QStringLiteral("test end"));
    manager.reset();
    fake.reset();
}

bool TestTransferRig::addMaster(quint32 address, TestTransferMaster& master, bool connect, int tickMs)
{
    // The address is padded to eight hex digits, so 0x54000124 gets "/master54000124" and two
    // masters never share a folder unless they share an address.
    master.folder = com.root->path() + QStringLiteral("/master%1").arg(address, 8, 16, QLatin1Char('0'));
    QDir().mkpath(master.folder);
    master.fake = std::make_unique<FakeMaster>();
    master.fake->setAbsoluteAddress(address);
    master.fake->setApplicationFolder(master.folder);
    if (!master.fake->listenOnMasterPorts(false))
        return false;
    // The rig goes on owning the settings and the project, so master has to be destroyed before
    // the rig.
    master.manager = std::make_unique<MyTreatComPc>(*com.settings, com.project.get());
    master.manager->setRetryTickMs(TestMain::scaledMs(tickMs));
    master.manager->setRetryFloorMs(TestMain::scaledMs(10));
    if (connect) {
        MyZvComDevice device;
        device.setUrl(master.fake->tcpUrl(), MyZvComDevice::TargetLan, true);
        if (!master.manager->joinUrl(device))
            return false;
        QSignalSpy states(master.manager.get(), &MyTreatComPc::connectStateChanged);
        // Up to 600 waits of 50 ms, 30 s in all. The state is tested before each wait, so a
        // session opened before the spy existed is still noticed.
        for (int i = 0; i < 600 && master.manager->getSessionState() != MyZvFtdi::SessionOpened; ++i)
            states.wait(50);
        if (master.manager->getSessionState() != MyZvFtdi::SessionOpened)
            return false;
    }
    // Done for an unconnected manager too, so it still names its master by serial.
    master.manager->setComDeviceSerial(address);
    const bool added =
        com.project->CreateModuleItem(QBaseModuleDefs::ModuleType(address >> 24), address, QVersionNumber(2));
    // The flag is cleared even when the module could not be added; the result alone tells of the
    // failure.
    com.project->setModified(false);
    return added;
}

bool TestTransferRig::saveProject()
{
    // The modified flag is cleared whether or not the write succeeded, so a test has to look at
    // the returned value.
    MyObxFileWriter writer(*com.project);
    const bool written = writer.saveObxToDisk(projectPath, true, true, true);
    com.project->setModified(false);
    return written;
}

TestTransferRig::~TestTransferRig()
{
    // The members go after this body in reverse order: com with its fake master first, then
    // fixedPort, so the port setting outlasts the server that used it.
    MyTransferStageForm::setInitWaitInterval(MyTransferStageForm::DefaultInitWaitMs);
}

QList<int> transferCommandsOf(const FakeMaster& fake)
{
    QList<int> commands;
    for (const FakeMasterFrame& frame : fake.receivedFrames()) {
        // Commands keep the order they came in, and repeats stay in the list.
        if (frame.command != 1)
            commands.append(frame.command);
    }
    return commands;
}

QStringList transferLines(const QDialog& dialog)
{
    QStringList lines;
    if (const auto* list = dialog.findChild<QListWidget*>(QStringLiteral("listWidgetStatus"))) {
        for (int i = 0; i < list->count(); ++i)
            lines.append(list->item(i)->text());
    }
    return lines;
}

QString transferIcon(const QListWidgetItem* item)
{
    // A missing line gives "?" and a line without icon an empty string, so a test can tell the two
    // apart.
    if (!item)
        return QStringLiteral("?");
    const QImage image = testtransferdialog::iconImage(item->icon());
    if (image.isNull())
        return QString();
    if (image == testtransferdialog::iconImage(QIcon(QStringLiteral(":/Icons/EditCle"))))
        return QStringLiteral("running");
    if (image == testtransferdialog::iconImage(QIcon(QStringLiteral(":/Icons/YesVGreen"))))
        return QStringLiteral("ok");
    if (image == testtransferdialog::iconImage(QIcon(QStringLiteral(":/Icons/NoXRed"))))
        return QStringLiteral("failed");
    // An icon that matches none of the three, which keeps it apart from a line without one.
    return QStringLiteral("other");
}

QString transferIconOf(const QDialog& dialog, const QString& text)
{
    return transferIcon(testtransferdialog::lineOf(dialog, text));
}

bool transferLineRed(const QDialog& dialog, const QString& text)
{
    const QListWidgetItem* item = testtransferdialog::lineOf(dialog, text);
    // The style is tested as well as the colour, as a line whose foreground was never set has a
    // brush without a pattern.
    return item && item->foreground().color() == QColor(Qt::red) && item->foreground().style() == Qt::SolidPattern;
}

QStringList transferButtons(const QDialog& dialog)
{
    QStringList texts;
    if (const auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
        // The mnemonic mark is taken out of a copy of the text, so "&Ok" reads "Ok" and the button
        // itself stays as it was.
        for (QAbstractButton* button : box->buttons())
            texts.append(button->text().remove(QLatin1Char('&')));
    }
    return texts;
}
