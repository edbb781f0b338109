#include "flasherscanrig.h"

#include "core/com/myzvcomdevice.h"
#include "core/firmware/myflasherdiagnotreemodel.h"
#include "core/firmware/myflasherframeprocessor.h"
#include "core/firmware/myflasherscantaskmanager.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"

#include <QSignalSpy>

FlasherScanRig::FlasherScanRig() = default;

FlasherScanRig::~FlasherScanRig()
{
    destroy();
}

bool FlasherScanRig::open()
{
    if (!rig.create() || !rig.master->listen())
        return false;
    rig.master->setAbsoluteAddress(MasterAdr);
    rig.manager->setRetryTickMs(2);
    rig.manager->setRetryFloorMs(10);
    MyZvComDevice device;
    device.setUrl(rig.master->tcpUrl(), MyZvComDevice::TargetLan, true);
    device.setModType(MyZvComDevice::MODXJERV02);
    device.setSerial(MasterAdr);
    if (!rig.manager->joinUrl(device))
        return false;
    return waitForTreatComPc([this] { return rig.manager->getSessionState() == MyZvFtdi::SessionOpened; }, 5000);
}

void FlasherScanRig::build()
{
    processor.reset();
    scan.reset();
    model = std::make_unique<MyFlasherDiagnoTreeModel>(true, false, rig.project->getModuleHashList());
    scan = std::make_unique<MyFlasherScanTaskManager>(nullptr, rig.manager.get(), model->getModules());
    processor = std::make_unique<MyFlasherFrameProcessor>(nullptr, rig.manager.get(), model->getModules(), scan.get());
    MyFlasherScanTaskManager* s = scan.get();
    MyFlasherFrameProcessor* p = processor.get();
    QObject::connect(p, &MyFlasherFrameProcessor::nextModule, s, &MyFlasherScanTaskManager::cb_nextModCpt);
    QObject::connect(p, &MyFlasherFrameProcessor::taskReturn, s, &MyFlasherScanTaskManager::cb_formTaskManager);
    QObject::connect(p, &MyFlasherFrameProcessor::errorSendFrame, s,
                     &MyFlasherScanTaskManager::cb_MyFlasherFrameProcessor_errorSendFrame);
    QObject::connect(s, &MyFlasherScanTaskManager::formEndOfTask, p, &MyFlasherFrameProcessor::cb_formEndOfTask);
    QObject::connect(s, &MyFlasherScanTaskManager::taskStatus, s, [this](QString text) { events << text; });
    QObject::connect(s, &MyFlasherScanTaskManager::newCloudInfo, s, [this] { events << QStringLiteral("newCloudInfo"); });
    QObject::connect(s, &MyFlasherScanTaskManager::endProgress, s, [this] { events << QStringLiteral("endProgress"); });
    QObject::connect(s, &MyFlasherScanTaskManager::masterDisconnected, s,
                     [this] { events << QStringLiteral("masterDisconnected"); });
    QObject::connect(s, &MyFlasherScanTaskManager::errorSendFrame, s,
                     [this](QString text) { events << QStringLiteral("error:") + text; });
    QObject::connect(s, &MyFlasherScanTaskManager::formEndOfTask, s, [this](MyTreatComPc::returnOfTaskStatus status) {
        ends << int(status);
        events << QStringLiteral("end:%1").arg(int(status));
    });
}

int FlasherScanRig::run(bool diagno, int timeoutMs)
{
    scan->cb_initTaskManager(diagno);
    if (!waitForTreatComPc([this] { return !ends.isEmpty(); }, timeoutMs))
        return -1;
    // A second end would show in ends.
    runForTreatComPc(30);
    return ends.size() == 1 ? ends.first() : -1;
}

void FlasherScanRig::destroy()
{
    processor.reset();
    scan.reset();
    model.reset();
    rig.destroy();
}

QStringList FlasherScanRig::sentFrames() const
{
    QStringList frames;
    for (const FakeMasterFrame& frame : rig.master->receivedFrames()) {
        if (frame.command == 1)
            continue;
        QString text = QString::number(frame.command);
        if (frame.rxType == 3)
            text += QStringLiteral(" %1").arg(frame.rxAddr, 8, 16, QLatin1Char('0'));
        if (!frame.data.isEmpty())
            text += QLatin1Char(' ') + QString::fromLatin1(frame.data.toHex());
        frames << text;
    }
    return frames;
}

int FlasherScanRig::countSent(quint8 command, quint32 rxAddr, const QByteArray& dataPrefix) const
{
    int count = 0;
    for (const FakeMasterFrame& frame : rig.master->receivedFrames()) {
        const quint32 to = frame.rxType == 3 ? frame.rxAddr : 0;
        if (frame.command == command && to == rxAddr && frame.data.startsWith(dataPrefix))
            ++count;
    }
    return count;
}
