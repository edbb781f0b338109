/*
 * Builds the project, fake master and scripted answers that a light-bus dialog test works on, and
 * records what a context menu offered. The constructor creates the project and puts the module
 * under its master; drivers are added next, and connect() opens the port once the module is
 * emulated. scriptScan() derives its replies from requestToModule(), so they come from the rig's
 * own module. MenuScript stands apart and needs no rig.
 */
#pragma once

#include "app/objects/objectformfixture.h"
#include "core/io/mybvokio.h"
#include "core/links/qbaselink.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "support/fakemaster.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QMenu>
#include <QVersionNumber>
#include <QtEndian>
#include <QtTest>

// What the light-bus dialog tests share: a project with an LED-driver
// module behind a fake master that emulates it, its drivers, and a script
// answering boxes and menus.
namespace LightBusTest {

using ObjectFormFixture::child;

// Top byte of a driver address; the serial is ORed into the lower 24 bits, so 0x1234 gives
// 0x51001234.
constexpr quint32 DriverType = 0x51000000;

struct LightBusRig
{
    LightBusRig()
    {
        TestTreatComPcRig::registerTypes();
        MyStatusData::registerMetaType();
        com.create(true);
        // The cast yields null when the project returns nothing or another class, so a test checks
        // module before using the rig.
        module = dynamic_cast<MyVedalo01Module*>(
            com.project->CreateModuleItem(QBaseModuleDefs::XVEDALO01, 0x42, QVersionNumber(2)));
        master = com.project->CreateModuleItem(QBaseModuleDefs::XJERV02, 100, QVersionNumber(1));
        if (module && master)
            module->assignNewParentModule(master);
        answers.install();
    }
    ~LightBusRig() { com.destroy(); }

    MyBvokIo* addDriver(quint32 serial, const QString& name, bool away = false)
    {
        // The index is the number of I/Os before this one is added, so successive drivers get
        // successive positions.
        auto* driver = new MyBvokIo(module, module->getNumberOfIo());
        driver->setAddress(DriverType | serial);
        driver->setIoName(name);
        driver->setVersion(QVersionNumber(4));
        driver->setGroup(0x3);
        driver->setIsAway(away);
        module->addBvokIo(driver);
        return driver;
    }

    // A link from a push button: the driver is used in the project.
    void useDriver(MyBvokIo* driver)
    {
        QBaseModule* buttons = com.project->CreateModuleItem(QBaseModuleDefs::XQUMA08, 12, QVersionNumber(1));
        if (QBaseLink* link = com.project->CreateNewLinkItem(buttons->getIo(0), driver))
            buttons->getIo(0)->addLink(link);
    }

    // The module answers the master's frames; true once connected.
    bool connect(quint8 helloVersion = 2)
    {
        // The default hello version 2 equals the version the constructor gave the module in the
        // project; another value makes the two differ.
        com.master->addLightModule(module->getAbsoluteAdr()).helloVersion = helloVersion;
        return com.open();
    }

    FakeMasterFrame requestToModule() const
    {
        FakeMasterFrame request;
        request.addressFormat = 0x18;
        request.rxType = 3;
        request.rxAddr = module->getAbsoluteAdr();
        request.txType = quint8(com.manager->getPcComType());
        return request;
    }

    // The module's answer to a scan: a running count, then the driver list.
    void scriptScan(const QList<quint32>& serials)
    {
        QByteArray records;
        for (quint32 serial : serials) {
            // Seven bytes per driver: the address in big-endian order, then three fixed bytes.
            // Serial 0x1234 gives 51 00 12 34 00 03 44.
            uchar bytes[4];
            qToBigEndian(DriverType | serial, bytes);
            records += QByteArray(reinterpret_cast<const char*>(bytes), 4) + char(0) + char(3) + char(0x44);
        }
        // The count is a single byte, so it can express at most 255 drivers. Without serials, both
        // frames end in 0.
        const QByteArray count = QByteArray::fromHex("5a02") + char(serials.size());
        const QByteArray list = QByteArray::fromHex("5a01") + char(serials.isEmpty() ? 0 : 1) + records;
        com.master->setScriptFor(MyFrameDecEnum::COSETDATA, QByteArray::fromHex("5a06"),
                                 {FakeMaster::moduleReplyTo(requestToModule(), MyFrameDecEnum::CODATA, count).toWire(),
                                  FakeMaster::moduleReplyTo(requestToModule(), MyFrameDecEnum::CODATA, list).toWire()});
    }

    TestTreatComPcRig com;
    MyVedalo01Module* module = nullptr;
    QBaseModule* master = nullptr;
    TestUserQuestion answers;
};

// What a context menu offered, and the entry to trigger.
struct MenuScript
{
    struct Entry
    {
        QString text;
        bool enabled;
        QString toolTip;
    };
    QString choose;
    QList<Entry> shown;

    // Records the menu's own actions, separators included, then triggers the last enabled one
    // whose text equals choose. Triggering waits for the end of the loop, so shown is complete
    // when the handler runs. Returns null if the entry is absent or disabled; shown tells which.
    QAction* run(QMenu* menu)
    {
        shown.clear();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            shown.append({action->text(), action->isEnabled(), action->toolTip()});
            if (action->text() == choose && action->isEnabled())
                chosen = action;
        }
        if (chosen)
            chosen->trigger();
        return chosen;
    }
    QStringList texts() const
    {
        QStringList list;
        for (const Entry& entry : shown)
            list.append(entry.text);
        return list;
    }
};

} // namespace LightBusTest
