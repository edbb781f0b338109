/*
 * Builds the Modbus widgets around one sample serial line and, where a module is needed, an
 * interface in the window's project. The helpers in Detail find or create that interface and give
 * it slaves, so the dialogs opened on one window share them and the project stays changed
 * afterwards. testDialog goes further and runs a real exchange over a local connection, so it
 * needs a working event loop and can wait for several seconds. Task managers become children of
 * the returned widget.
 */
#include "screenshotsmodbus.h"

#include "app/mainwindow/mainwindow.h"
#include "app/modbus/mymodbuscomserialwidget.h"
#include "app/modbus/mymodbuscomtcpwidget.h"
#include "app/modbus/mymodbusmoduleform.h"
#include "app/modbus/mymodbusmodulelistwidget.h"
#include "app/modbus/mymodbustestdialog.h"
#include "app/modbus/ramq02form.h"
#include "core/com/myframedec.h"
#include "core/com/myzvcomdevice.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qbaseio.h"
#include "core/modules/bus/myramq02module.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/virtual/myaircomodbusmodule.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "core/params/myparambasemodbusmodule.h"
#include "core/project/myobxmanager.h"

#include "support/fakemaster.h"
#include "support/testtreatcompc.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <memory>

namespace ModbusShots {

namespace Detail {

// One definition of the line, 19200 baud with even parity, used for the link widget, the slaves
// and the dialogs so that their settings agree. Fields not set here keep the defaults of the
// config item.
MyModbusComConfigItem serialLine()
{
    MyModbusSlaveSerialConfigItem serial;
    serial.setBaudRate(19200);
    serial.setParityBits(MyModbusSlaveSerialConfigItem::ParityEven);
    MyModbusComConfigItem config;
    config.setComConfig(serial);
    return config;
}

// A Modbus interface in the project, under its first master.
MyRamq02Module* modbusInterface(MyObxManager& project)
{
    // Looking for an existing interface first keeps repeated calls on one window from adding
    // another each time.
    if (auto* found = dynamic_cast<MyRamq02Module*>(project.getModuleListByModType(QBaseModuleDefs::XRAMQ02).value(0)))
        return found;
    auto* module = dynamic_cast<MyRamq02Module*>(
        project.CreateModuleItem(QBaseModuleDefs::XRAMQ02, 0x1203, QVersionNumber(1)));
    // Without a main master the interface is still returned, just with no parent module.
    if (module && project.getMainMaster())
        module->assignNewParentModule(project.getMainMaster());
    return module;
}

// Two slaves on the interface, once: a generic meter and an HVAC unit.
void addSlaves(MyObxManager& project, MyRamq02Module& module)
{
    // Any child at all stops the function, so an interface that already has slaves of its own
    // keeps exactly those.
    if (!module.getChildModules().isEmpty())
        return;
    const MyModbusComConfigItem line = serialLine();
    // The slaves are made with new rather than by CreateModuleItem, so they have to be registered
    // by hand: with the project, and with the interface in both directions, as parent and as
    // child.
    const auto add = [&](MyBaseModbusModule* slave, const QString& name, quint16 id) {
        slave->setModuleName(name);
        slave->setSlaveId(id);
        slave->getParam()->setComCfg(line);
        slave->setParentModule(&module);
        project.addModule(slave);
        module.addChildModule(slave);
    };
    // Slaves on one serial line must have different ids, here 3 and 7.
    add(new MyGenModbusModule(0xF1000101, QVersionNumber(1)), QStringLiteral("Energy meter"), 3);
    add(new MyAircoModbusModule(0xF3000101, QVersionNumber(1)), QStringLiteral("Living room unit"), 7);
}

} // namespace Detail

QWidget* serialLinkWidget()
{
    auto* widget = new MyModbusComSerialWidget(nullptr);
    widget->loadComConfig(Detail::serialLine());
    widget->setSlaveId(5);
    return widget;
}

// The TCP counterpart of serialLinkWidget, with the same slave id 5. Only the address is set, so
// the other TCP settings keep the item's defaults.
QWidget* tcpLinkWidget()
{
    auto* widget = new MyModbusComTcpWidget(nullptr);
    MyModbusSlaveTcpConfigItem tcp;
    tcp.setIp(QHostAddress(QStringLiteral("192.168.1.20")));
    MyModbusComConfigItem config;
    config.setComConfig(tcp);
    widget->loadComConfig(config);
    widget->setSlaveId(5);
    return widget;
}

// The order matters: the fake master listens, the manager joins it, the session opens, the dialog
// goes idle, and only then is the read started. Failing before the dialog exists gives null; a
// dialog that doesn't become idle in time is returned without a read.
QWidget* testDialog(MainWindow& window)
{
    MyObxManager* project = window.getObxManager();
    MyRamq02Module* module = Detail::modbusInterface(*project);
    if (!module)
        return nullptr;
    // A fake master on 127.0.0.1 that acknowledges the clear request and
    // answers the read of two holding registers: 0x3FC0 0x0000, the float 1.5.
    auto master = std::make_unique<FakeMaster>();
    // Declared after the fake master, so on an early return the manager is destroyed first, while
    // the master it talks to still exists.
    auto manager = std::make_unique<MyTreatComPc>(window.getSettings(), project);
    manager->setRetryTickMs(10);
    if (!master->listen())
        return nullptr;
    // A raw pointer is kept because the unique_ptr is emptied by release() further down, while the
    // handler goes on using the object. Passing it as the context object also ends the connection
    // when the fake is destroyed.
    FakeMaster* fake = master.get();
    QObject::connect(fake, &FakeMaster::frameReceived, fake, [fake](FakeMasterFrame frame) {
        if (frame.command != 29 || frame.data.size() < 2)
            return;
        // The reply starts with the first byte of the request's data. The adjacent string literals
        // form one hex string; the split is only for reading.
        const QByteArray data = frame.data.left(1) + QByteArray::fromHex("060502" "010064" "3fc0" "00" "ff0065" "0000" "00");
        // Queued, so the reply leaves from the event loop after the frameReceived handler has
        // returned. The lambda runs later and therefore captures frame and data by value.
        QMetaObject::invokeMethod(
            fake, [fake, frame, data] { fake->sendFrameToAll(FakeMaster::moduleReplyTo(frame, 30, data)); },
            Qt::QueuedConnection);
    });
    MyZvComDevice device;
    device.setUrl(master->tcpUrl(), MyZvComDevice::TargetLan, true);
    MyTreatComPc* link = manager.get();
    if (!manager->joinUrl(device)
        || !waitForTreatComPc([link] { return link->getSessionState() == MyZvFtdi::SessionOpened; }, 5000))
        return nullptr;
    auto* dialog = new MyModbusTestDialog(nullptr, *manager, *module, Detail::serialLine(), 5);
    // release() ends the unique_ptr's ownership at the moment the dialog takes over; keeping both
    // would delete the objects twice.
    manager.release()->setParent(dialog);
    master.release()->setParent(dialog);
    if (!waitForTreatComPc([dialog] { return dialog->getState() == MyModbusTestDialog::ComIdle; }, 5000))
        return dialog;
    runForTreatComPc(20);
    // Address 0x64 is 100, and two items are requested. Both fields must be filled before the
    // click, which starts the read. The wait after it lasts at most 5 seconds, and the dialog is
    // returned whether or not results came.
    dialog->findChild<QLineEdit*>(QStringLiteral("addressLineEdit"))->setText(QStringLiteral("0x64"));
    dialog->findChild<QSpinBox*>(QStringLiteral("sbNbrItems"))->setValue(2);
    dialog->findChild<QPushButton*>(QStringLiteral("pbRead"))->click();
    waitForTreatComPc([dialog] { return !dialog->getReadResults().isEmpty(); }, 5000);
    return dialog;
}

QWidget* slaveList(MainWindow& window)
{
    MyObxManager* project = window.getObxManager();
    MyRamq02Module* module = Detail::modbusInterface(*project);
    if (!module)
        return nullptr;
    Detail::addSlaves(*project, *module);
    auto* manager = new MyTreatComPc(window.getSettings(), project);
    QList<QBaseModule*> slaves;
    for (QBaseModule* slave : module->getChildModules())
        slaves.append(slave);
    auto* list = new MyModbusModuleListWidget(nullptr, module, Detail::serialLine(), slaves, *manager);
    manager->setParent(list);
    return list;
}

QWidget* hvacSlaveDialog(MainWindow& window)
{
    MyObxManager* project = window.getObxManager();
    MyRamq02Module* module = Detail::modbusInterface(*project);
    if (!module)
        return nullptr;
    Detail::addSlaves(*project, *module);
    // The project's own HVAC unit wherever it sits (on a network master over
    // TCP in the generated project), else the one added to the interface.
    MyAircoModbusModule* hvac = nullptr;
    // The first HVAC unit in project order wins, since later ones fail the !hvac test. Null is
    // still possible when the interface already had slaves, because addSlaves then adds none.
    for (QBaseModule* slave : project->getModuleList()) {
        if (auto* found = dynamic_cast<MyAircoModbusModule*>(slave); found && !hvac)
            hvac = found;
    }
    if (!hvac)
        return nullptr;
    QBaseIo* temperature = nullptr;
    // Without a break, the last temperature I/O of the unit is the one kept. With none, the form
    // gets null.
    for (QBaseIo* io : hvac->getFlattenedDynamicIos()) {
        if (io && io->getQBaseIoType() == QBaseIoDefs::TypeTempIo)
            temperature = io;
    }
    auto* manager = new MyTreatComPc(window.getSettings(), project);
    auto* form = new MyModbusModuleForm(nullptr, hvac, manager, temperature);
    manager->setParent(form);
    return form;
}

QWidget* interfaceDialog(MainWindow& window)
{
    MyObxManager* project = window.getObxManager();
    MyRamq02Module* module = Detail::modbusInterface(*project);
    if (!module)
        return nullptr;
    Detail::addSlaves(*project, *module);
    // The serial part of the shared line is stored in the interface before the dialog is built on
    // it, so the interface and its sample slaves have the same settings.
    MyModbusSlaveSerialConfigItem serial = Detail::serialLine().getComSerialConfig();
    module->getParam().setSerialCfg(serial);
    auto* manager = new MyTreatComPc(window.getSettings(), project);
    auto* dialog = new Ramq02Form(nullptr, *manager, module);
    manager->setParent(dialog);
    return dialog;
}

} // namespace ModbusShots
