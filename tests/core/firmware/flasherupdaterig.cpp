#include "flasherupdaterig.h"

#include "core/com/myzvcomdevice.h"
#include "core/firmware/myflasherframeprocessor.h"
#include "core/firmware/myflasherftpupdater.h"
#include "core/firmware/myflasherscantaskmanager.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"
#include "support/testftpreceiver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

FlasherUpdateRig::FlasherUpdateRig() = default;

FlasherUpdateRig::~FlasherUpdateRig()
{
    destroy();
}

bool FlasherUpdateRig::open()
{
    if (!rig.create() || !rig.master->listen())
        return false;
    rig.master->setAbsoluteAddress(MasterAdr);
    receiver = std::make_unique<TestFtpReceiver>();
    if (!receiver->listen())
        return false;
    rig.manager->setFtpPort(receiver->port());
    rig.manager->setRetryTickMs(2);
    rig.manager->setRetryFloorMs(10);
    QDir().mkpath(QIniSettings::getFirmwarePath());
    return join();
}

bool FlasherUpdateRig::join()
{
    MyZvComDevice device;
    device.setUrl(rig.master->tcpUrl(), MyZvComDevice::TargetLan, true);
    device.setModType(MyZvComDevice::MODXJERV02);
    device.setSerial(MasterAdr);
    if (!rig.manager->joinUrl(device))
        return false;
    return waitForTreatComPc([this] { return rig.manager->getSessionState() == MyZvFtdi::SessionOpened; }, 5000);
}

bool FlasherUpdateRig::reopen()
{
    waitForTreatComPc([this] { return !rig.manager->isConnected(); }, 2000);
    return join();
}

void FlasherUpdateRig::addToProject(QBaseModule* module)
{
    rig.project->addModule(module);
}

void FlasherUpdateRig::build()
{
    updater.reset();
    processor.reset();
    scan.reset();
    const QList<QBaseModule*> modules = rig.project->getModuleList();
    scan = std::make_unique<MyFlasherScanTaskManager>(nullptr, rig.manager.get(), modules);
    processor = std::make_unique<MyFlasherFrameProcessor>(nullptr, rig.manager.get(), modules, scan.get());
    processor->cb_MyFlasherScanTaskManager_taskEnd();
    updater = std::make_unique<MyFlasherFtpUpdater>(nullptr, scan.get(), rig.manager.get());
    updater->setRefreshStatusMs(20);
    updater->setRefreshVersionMs(50);
    MyFlasherFtpUpdater* u = updater.get();
    QObject::connect(u, &MyFlasherFtpUpdater::addError, u, [this](QString text) { errors << text; });
    QObject::connect(u, &MyFlasherFtpUpdater::displayInfo, u, [this](QString text) { infos << text; });
    QObject::connect(u, &MyFlasherFtpUpdater::displayWarning, u,
                     [this](QString title, QString text) { warnings << title + QLatin1Char('|') + text; });
    QObject::connect(u, &MyFlasherFtpUpdater::updateModuleVersion, u, [this](quint32 module, QString text, QString color) {
        versionRows.insert(module, text);
        versionColors.insert(module, color);
    });
    QObject::connect(u, &MyFlasherFtpUpdater::updateModuleStatus, u, [this](quint32 module, QString text, QString color) {
        statusRows.insert(module, text);
        statusColors.insert(module, color);
    });
    QObject::connect(u, &MyFlasherFtpUpdater::resetStatLabels, u, [this] { ++taskEnds; });
    QObject::connect(u, &MyFlasherFtpUpdater::updateEnd, u, [this] { ++runEnds; });
    QObject::connect(u, &MyFlasherFtpUpdater::refreshFirmwareList, u, [this] { ++listRefreshes; });
}

void FlasherUpdateRig::destroy()
{
    updater.reset();
    processor.reset();
    scan.reset();
    rig.destroy();
    receiver.reset();
    errors.clear();
    infos.clear();
    warnings.clear();
    versionRows.clear();
    versionColors.clear();
    statusRows.clear();
    statusColors.clear();
    taskEnds = 0;
    runEnds = 0;
    listRefreshes = 0;
}

QByteArray FlasherUpdateRig::md5Line(const QByteArray& bytes, const QString& name)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex() + "  " + name.toUtf8() + "\n";
}

QString FlasherUpdateRig::writeFirmware(const QString& name, const QByteArray& bytes, bool md5)
{
    const QString path = QIniSettings::getFirmwarePath() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    file.close();
    if (md5) {
        QFile sum(path + QStringLiteral(".md5"));
        if (!sum.open(QIODevice::WriteOnly))
            return QString();
        sum.write(md5Line(bytes, name));
    }
    return path;
}

bool FlasherUpdateRig::runAll(int timeoutMs)
{
    const int before = runEnds;
    updater->cb_startUpdateAll();
    return waitForTreatComPc([&] { return runEnds > before; }, timeoutMs);
}

bool FlasherUpdateRig::runOne(QBaseModule* module, int timeoutMs)
{
    const int before = taskEnds;
    updater->setModuleToUpdate(module);
    updater->startUpdate();
    if (!waitForTreatComPc([&] { return taskEnds > before; }, timeoutMs))
        return false;
    // The queued move to the next module.
    runForTreatComPc(20);
    return true;
}

bool FlasherUpdateRig::waitVersionText(quint32 address, const QString& text, int timeoutMs)
{
    // The evaluation runs at each version refresh; refresh often.
    QElapsedTimer clock;
    clock.start();
    while (versionRows.value(address) != text && clock.elapsed() < timeoutMs) {
        updater->cb_timer_refreshVersion();
        waitForTreatComPc([&] { return versionRows.value(address) == text; }, 20);
    }
    return versionRows.value(address) == text;
}
