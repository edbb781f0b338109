#include "screenshotsfirmware.h"

#include "app/firmware/myflasherdialog.h"
#include "app/firmware/myflasherfirmwarelist.h"
#include "app/firmware/myflasherformview.h"
#include "app/transfer/myscanform.h"
#include "app/mainwindow/mainwindow.h"
#include "core/com/mytreatcompc.h"
#include "core/com/myzvcomdevice.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/ip/myjerv02module.h"
#include "core/modules/ip/myupok02module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/params/myntpinfo.h"
#include "core/project/myappinformation.h"
#include "core/project/myobxmanager.h"
#include "core/status/mycloudstatus.h"
#include "support/fakemaster.h"
#include "support/testtreatcompc.h"
#include "support/teststreams.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace FirmwareToolShots {

constexpr quint32 ShotMasterAdr = 0x52000100;
constexpr quint32 ShotBusAdr = 0x29000011;
constexpr quint32 ShotScreenAdr = 0x32000020;
constexpr quint32 ShotUpokAdr = 0x5D000050;

// A task manager, child of host, with the fake master's session open; null
// when it does not open.
MyTreatComPc* joinShotMaster(QWidget* host, MainWindow& window, FakeMaster* fake, MyObxManager* project,
                             bool shortTicks)
{
    auto* manager = new MyTreatComPc(window.getSettings(), project);
    manager->setParent(host);
    if (shortTicks) {
        manager->setRetryTickMs(2);
        manager->setRetryFloorMs(10);
    }
    MyZvComDevice device;
    device.setUrl(fake->tcpUrl(), MyZvComDevice::TargetLan, true);
    device.setModType(MyZvComDevice::MODXJERV02);
    device.setSerial(ShotMasterAdr);
    if (!manager->joinUrl(device)
        || !waitForTreatComPc([manager] { return manager->getSessionState() == MyZvFtdi::SessionOpened; }, 5000))
        return nullptr;
    return manager;
}

QWidget* firmwareTool(MainWindow& window, bool firmwareTab)
{
    // Everything the tool runs on lives in a hidden host that goes after the
    // window: the tool's objects first, then the task manager, the fake master
    // and the project they use.
    auto* host = new QWidget();
    auto* fake = new FakeMaster(host);
    auto* project = new MyObxManager(host);
    fake->setAbsoluteAddress(ShotMasterAdr);
    auto* master = new MyJerv02Module(ShotMasterAdr, QVersionNumber(2, 0));
    project->addModule(master);
    auto* bus = new QJalen02Module(ShotBusAdr, QVersionNumber(1, 0));
    for (QBaseModule* child : std::initializer_list<QBaseModule*>{
             bus, new QXolm02Module(QBaseModuleDefs::XOLM02, ShotScreenAdr, QVersionNumber(4), QVersionNumber(4)),
             new MyUpok02Module(ShotUpokAdr, QVersionNumber(6))}) {
        project->addModule(child);
        child->assignNewParentModule(master);
    }
    MyAppInformation header;
    header.setAppName(QStringLiteral("Riverside house"));
    header.setAppVersion(project->getVersion());
    header.setDateTime(QDateTime(QDate(2026, 11, 2), QTime(8, 0)));
    project->setAppInfo(header);
    project->setModified(false);

    fake->setAppHeader(TestStreams::streamed(header).leftJustified(MyAppInformation::getSVAppRawSize(), char(0)));
    MyNtpInfo ntp;
    ntp.setSynchronized(true);
    fake->setNtpRecord(TestStreams::streamed(ntp));
    MyCloudStatus cloud;
    cloud.setServer("cloud.zorvanis.com");
    cloud.setAllowed(1);
    cloud.setRegistered(true);
    cloud.setConnected(true);
    fake->setCloudRecord(TestStreams::streamed(cloud));
    fake->setEthAddressAnswer(QByteArray::fromHex("0301c0a80002ffffff00"));
    fake->setTimeText("261214153000");
    fake->addModule(ShotBusAdr, 4).helloVersion = 1;
    fake->addLightModule(ShotScreenAdr).ethAddressAnswer = QByteArray::fromHex("0301c0a80020ffff0000");
    FakeMaster::EmulatedModule& upok = fake->addLightModule(ShotUpokAdr);
    upok.versionText = "PROG C 6.2";
    upok.cloudRecord = TestStreams::streamed(cloud);
    upok.ethAddressAnswer = QByteArray::fromHex("0381c0a80050");

    // A newer image for the bus module in the firmware folder.
    QDir().mkpath(QIniSettings::getFirmwarePath());
    QFile image(QIniSettings::getFirmwarePath() + QStringLiteral("/%1-OS-STM32-v7-release.bin").arg(bus->getRefName()));
    if (!image.open(QIODevice::WriteOnly) || image.write(QByteArray(3000, '\x5A')) != 3000 || !fake->listen()) {
        delete host;
        return nullptr;
    }
    image.close();

    const auto failed = [host]() -> QWidget* {
        delete host;
        return nullptr;
    };
    MyTreatComPc* manager = joinShotMaster(host, window, fake, project, true);
    if (!manager)
        return failed();

    new MyFlasherDialog(host, manager);
    auto* view = host->findChild<MyFlasherFormView*>();
    if (!view)
        return failed();
    // Moved to the end of the host's children: deleted after the tool.
    for (QObject* last : std::initializer_list<QObject*>{manager, fake, project}) {
        last->setParent(nullptr);
        last->setParent(host);
    }
    auto* buttons = view->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    auto* status = view->findChild<QLabel*>(QStringLiteral("labelStatus"));
    waitForTreatComPc([&] { return buttons->isEnabled() && status->text() == QStringLiteral("Done."); }, 10000);
    auto* tabs = view->findChild<QTabWidget*>(QStringLiteral("tabStatus"));
    tabs->setCurrentIndex(firmwareTab ? 1 : 0);
    QObject::connect(view, &QObject::destroyed, host, &QObject::deleteLater);
    return view;
}

} // namespace FirmwareToolShots

namespace BusScanShots {

constexpr quint32 ShotNewAdr = 0x17000055;
constexpr quint32 ShotLoaderAdr = 0x0A000044;

QWidget* busScanShown(MainWindow& window, bool done, bool lost);

QWidget* busScan(MainWindow& window, bool done)
{
    return busScanShown(window, done, false);
}

QWidget* busScanLost(MainWindow& window)
{
    return busScanShown(window, false, true);
}

QWidget* busScanShown(MainWindow& window, bool done, bool lost)
{
    using namespace FirmwareToolShots;
    // As the firmware tool's shot: the dialog goes first, then its host.
    auto* host = new QWidget();
    auto* fake = new FakeMaster(host);
    auto* project = new MyObxManager(host);
    fake->setAbsoluteAddress(ShotMasterAdr);
    auto* master = new MyJerv02Module(ShotMasterAdr, QVersionNumber(2, 0));
    project->addModule(master);
    for (QBaseModule* child : std::initializer_list<QBaseModule*>{
             new QJalen02Module(ShotBusAdr, QVersionNumber(1, 0)),
             new QXolm02Module(QBaseModuleDefs::XOLM02, ShotScreenAdr, QVersionNumber(4), QVersionNumber(4))}) {
        project->addModule(child);
        child->assignNewParentModule(master);
    }
    project->setModified(false);
    FakeMaster::EmulatedModule& bus = fake->addLightModule(ShotBusAdr);
    bus.localAddress = 0x11;
    bus.helloVersion = 1;
    // Silent while the scan is shown at work: the scan waits on it.
    bus.silent = !done;
    FakeMaster::EmulatedModule& screen = fake->addLightModule(ShotScreenAdr);
    screen.localAddress = 0x20;
    screen.helloVersion = 4;
    screen.helloRepeats = 2;
    fake->addBusHello(ShotNewAdr, FakeMaster::helloData(0x55, 9));
    fake->addBusHello(ShotLoaderAdr, FakeMaster::helloData(0x44, 5, true));
    const auto failed = [host]() -> QWidget* {
        delete host;
        return nullptr;
    };
    // Lost: the link goes when the first module is asked.
    if (lost)
        fake->setCommandFault(MyFrameDecEnum::COREADABSOLADR, FakeMaster::close());
    if (!fake->listen())
        return failed();
    MyTreatComPc* manager = joinShotMaster(host, window, fake, project, done || lost);
    if (!manager)
        return failed();
    for (QObject* last : std::initializer_list<QObject*>{manager, fake, project}) {
        last->setParent(nullptr);
        last->setParent(host);
    }
    auto* form = new MyScanForm(nullptr, Qt::Dialog, manager);
    QObject::connect(form, &QObject::destroyed, host, &QObject::deleteLater);
    form->show();
    auto* buttons = form->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    auto* status = form->findChild<QLabel*>(QStringLiteral("labelStatus"));
    if (lost)
        waitForTreatComPc([buttons] { return buttons->button(QDialogButtonBox::Close) != nullptr; }, 10000);
    else if (done)
        waitForTreatComPc([buttons] { return buttons->button(QDialogButtonBox::Ok) != nullptr; }, 10000);
    else
        waitForTreatComPc([status] { return status->text().contains(QStringLiteral("(1/")); }, 10000);
    return form;
}

QWidget* busScanNotConnected(MainWindow& window)
{
    using namespace FirmwareToolShots;
    auto* host = new QWidget();
    auto* project = new MyObxManager(host);
    project->addModule(new MyJerv02Module(ShotMasterAdr, QVersionNumber(2, 0)));
    project->setModified(false);
    auto* manager = new MyTreatComPc(window.getSettings(), project);
    manager->setParent(host);
    MyZvComDevice device;
    device.setUrl(QUrl(QStringLiteral("tcp://127.0.0.1:1")), MyZvComDevice::TargetLan, true);
    device.setModType(MyZvComDevice::MODXJERV02);
    device.setSerial(ShotMasterAdr);
    manager->setComDevice(device);
    auto* form = new MyScanForm(nullptr, Qt::Dialog, manager);
    QObject::connect(form, &QObject::destroyed, host, &QObject::deleteLater);
    form->show();
    auto* buttons = form->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    waitForTreatComPc([buttons] { return buttons->button(QDialogButtonBox::Close) != nullptr; }, 10000);
    return form;
}

} // namespace BusScanShots
