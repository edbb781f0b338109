#include "screenshotsdali.h"

#include "app/dali/mydalislavecompareform.h"
#include "app/dali/mydalislavecreatorform.h"
#include "app/dali/xseluform.h"
#include "app/dali/xseluslaveform.h"
#include "app/mainwindow/mainwindow.h"
#include "core/com/mytreatcompc.h"
#include "core/dmxdali/myxselucommissioning.h"
#include "core/io/qdaliio.h"
#include "core/modules/bus/qselumodule.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/project/myobxmanager.h"

#include <QVersionNumber>

namespace DaliShots {

MyParamDaliSlave slaveParams(int type, int address, quint32 serial)
{
    MyParamDaliSlave param;
    param.setDaliType(MyZvEnum::DaliType(type));
    param.setDaliAddress(quint8(address));
    param.setDaliEAN(0x4012345678ULL + quint64(address));
    param.setDaliSerial(serial);
    param.setDaliVersion(2);
    param.setDaliSubVersion(1);
    param.setPhysicalMin(quint8(20 + address));
    return param;
}

MyDaliSlaveData slaveData(const QString& name, MyDaliSlaveData::Mode mode, int type, int address, quint32 serial)
{
    MyDaliSlaveData slave;
    slave.setIoName(name);
    slave.setMode(mode);
    slave.setParam(slaveParams(type, address, serial));
    return slave;
}

QWidget* compareDialog()
{
    const MyDaliSlaveData kitchen = slaveData("Kitchen [33]", MyDaliSlaveData::ModePresent, 6, 5, 0xC0FFEE);
    const MyDaliSlaveData found = slaveData("LED #0x00C0FFEF (DT6)", MyDaliSlaveData::ModeNew, 6, 7, 0xC0FFEF);
    const QList<MyDaliSlaveData> all{kitchen, found};
    return new MyDaliSlaveCompareForm(nullptr, Qt::Dialog, all, all, kitchen, found);
}

QWidget* creatorDialog()
{
    return new MyDaliSlaveCreatorForm(nullptr, QStringLiteral("Kitchen [33]"), slaveParams(6, 5, 0xC0FFEE));
}

// A new XSELU01 under the project's first master, with that master's task manager.
QSeluModule* seluUnderMaster(MainWindow& window, quint32 serial, MyTreatComPc*& taskManager)
{
    MyObxManager* project = window.getObxManager();
    MyBaseJervNgModule* master = nullptr;
    for (QBaseModule* module : project->getModuleList()) {
        master = dynamic_cast<MyBaseJervNgModule*>(module);
        if (master)
            break;
    }
    auto* selu = dynamic_cast<QSeluModule*>(
        project->CreateModuleItem(QBaseModuleDefs::XSELU01, serial, QVersionNumber(3, 1)));
    if (!master || !selu)
        return nullptr;
    selu->assignNewParentModule(master);
    taskManager = window.getTaskManager(master->getAbsoluteAdr());
    if (!taskManager)
        taskManager = window.addComPorts(*master);
    return selu;
}

QWidget* moduleDialog(MainWindow& window, bool lists)
{
    MyObxManager* project = window.getObxManager();
    MyTreatComPc* taskManager = nullptr;
    QSeluModule* selu = seluUnderMaster(window, lists ? 0x22 : 0x21, taskManager);
    if (!selu)
        return nullptr;
    const struct
    {
        const char* name;
        int type;
        int address;
        bool away;
    } outputs[] = {{"Kitchen", 6, 5, false}, {"Hall", 0, 9, true}, {"Dining room", 8, 12, false}};
    for (const auto& output : outputs) {
        auto* io = static_cast<QDaliIo*>(selu->createDynamicIo(QBaseIoDefs::TypeDaliIo, quint32(output.address)));
        io->getDaliParamRef() = slaveParams(output.type, output.address, 0xC0FF00 + quint32(output.address));
        io->setIoName(QString::fromLatin1(output.name));
        io->setIoIsAway(output.away);
    }
    auto* form = new XseluForm(nullptr, selu, taskManager, project);
    // The dialog fits its table to two thirds of the screen; the offscreen
    // screen is smaller than a desktop's.
    form->resize(960, 560);
    if (!lists || !form->commissioning())
        return form;
    MyDaliSlaveData found;
    found.setIoName(QStringLiteral("LED #0x00C0FF30 (DT6)"));
    found.setMode(MyDaliSlaveData::ModeNew);
    found.setParam(slaveParams(6, 30, 0xC0FF30));
    form->commissioning()->scannedSlaves.insert(30, found);
    form->cb_createDisplayListLayout_requested();
    form->resize(960, 560);
    return form;
}

QWidget* slaveDialog(MainWindow& window)
{
    MyTreatComPc* taskManager = nullptr;
    QSeluModule* selu = seluUnderMaster(window, 0x23, taskManager);
    if (!selu)
        return nullptr;
    auto* io = static_cast<QDaliIo*>(selu->createDynamicIo(QBaseIoDefs::TypeDaliIo, 5));
    MyParamDaliSlave param = slaveParams(6, 5, 0xC0FFEE);
    param.setMaxValue(240);
    param.setMinValue(30);
    param.setResetValue(120);
    io->getDaliParamRef() = param;
    io->setIoName(QStringLiteral("Kitchen ceiling"));
    // The window's task managers are not linked to the generated project.
    auto* manager = new MyTreatComPc(window.getSettings(), window.getObxManager());
    auto* dialog = new xseluslaveform(nullptr, io, manager);
    manager->setParent(dialog);
    return dialog;
}

} // namespace DaliShots
