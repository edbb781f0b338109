#include "screenshotsdmx.h"

#include "app/dmx/dmxtestdialog.h"
#include "app/mainwindow/mainwindow.h"
#include "core/com/myframedec.h"
#include "core/com/mytreatcompc.h"
#include "core/com/myzvcomdevice.h"
#include "core/io/qdmxio.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"
#include "support/testtreatcompc.h"

#include <QLabel>

namespace DmxTestShots {

constexpr quint32 ShotDmxMasterAdr = 0x52000100;
constexpr quint32 ShotDmxAdr = 0x34000040;

QWidget* dmxTestDialog(MainWindow& window, bool colours)
{
    // The dialog's output, module, task manager and fake master live in a
    // hidden host deleted after the dialog.
    auto* host = new QWidget();
    auto* fake = new FakeMaster(host);
    auto* project = new MyObxManager(host);
    fake->setAbsoluteAddress(ShotDmxMasterAdr);
    auto* module = new QDmxModule(ShotDmxAdr, QVersionNumber(1));
    project->addModule(module);
    auto* output = new QDmxIo(module, 0);
    module->appendIo(output);
    QList<QDmxIo::structDmxChannel> channels;
    const QList<QDmxIo::EnumChannelType> types = colours
        ? QList<QDmxIo::EnumChannelType>{QDmxIo::DMX_CH_RED, QDmxIo::DMX_CH_GREEN, QDmxIo::DMX_CH_BLUE,
                                         QDmxIo::DMX_CH_WHITE}
        : QList<QDmxIo::EnumChannelType>{QDmxIo::DMX_CH_INTENSITY, QDmxIo::DMX_CH_INTENSITY,
                                         QDmxIo::DMX_CH_RED};
    const char* names[] = {"Spot", "Wash", "Strip", "Fog"};
    for (int i = 0; i < types.size(); ++i) {
        QDmxIo::structDmxChannel channel;
        channel.type = types.at(i);
        channel.name = colours ? QString() : QString::fromLatin1(names[i]);
        channels.append(channel);
    }
    output->setChannels(channels);
    output->setBaseAdress(33);
    output->setIoName(colours ? QStringLiteral("Bar lights") : QStringLiteral("Stage"));

    // The module holds the output's options and these live values.
    QByteArray options = QByteArray::fromHex("0100") + QByteArray::fromHex("0021") + char(channels.size());
    for (int i = 0; i < channels.size(); ++i)
        options += QByteArray::fromHex("00ff");
    const QByteArray values = colours ? QByteArray::fromHex("08000004000000000000ff8020c0")
                                      : QByteArray::fromHex("08000003000000000000c04010");
    fake->addLightModule(ShotDmxAdr).dmx = true;
    if (!fake->listen()) {
        delete host;
        return nullptr;
    }
    auto* manager = new MyTreatComPc(window.getSettings(), project);
    manager->setParent(host);
    manager->setRetryTickMs(2);
    manager->setRetryFloorMs(10);
    MyZvComDevice device;
    device.setUrl(fake->tcpUrl(), MyZvComDevice::TargetLan, true);
    device.setModType(MyZvComDevice::MODXJERV02);
    device.setSerial(ShotDmxMasterAdr);
    if (!manager->joinUrl(device)
        || !waitForTreatComPc([manager] { return manager->getSessionState() == MyZvFtdi::SessionOpened; }, 5000)) {
        delete host;
        return nullptr;
    }
    FakeMasterFrame request;
    request.addressFormat = 0x18;
    request.txType = quint8(manager->getPcComType());
    request.rxType = 3;
    request.rxAddr = ShotDmxAdr;
    fake->setScriptFor(MyFrameDecEnum::CODMX, QByteArray::fromHex("02"),
                       {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::CODMX, options).toWire()});
    fake->setScriptFor(MyFrameDecEnum::CODMX, QByteArray::fromHex("07"),
                       {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::CODMX, values).toWire()});

    auto* dialog = new DmxTestDialog(output, manager, nullptr);
    auto* status = dialog->findChild<QLabel*>(QStringLiteral("lblStatus"));
    // Synchronised, and the values read sent back once.
    waitForTreatComPc([status] { return status->text() == QStringLiteral("Ready"); }, 5000);
    runForTreatComPc(DmxTestDialog::CommandDelayMs + 300);
    QObject::connect(dialog, &QObject::destroyed, host, &QObject::deleteLater);
    return dialog;
}

} // namespace DmxTestShots
