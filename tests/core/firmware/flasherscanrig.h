#pragma once

#include "core/com/mytreatcompc.h"
#include "support/testtreatcompc.h"

#include <QList>
#include <QStringList>

#include <memory>

class MyFlasherDiagnoTreeModel;
class MyFlasherFrameProcessor;
class MyFlasherScanTaskManager;
class QBaseModule;
struct FakeMasterFrame;

// A firmware-tool scan on a task manager joined to a fake XJERV02 master: the
// diagnosis model over the project's modules, the scan and its frame
// processor wired as the tool wires them, and what the scan reports in order.
struct FlasherScanRig
{
    static constexpr quint32 MasterAdr = 0x52000100;

    FlasherScanRig();
    ~FlasherScanRig();

    // Folders, fake master and task manager; the session opened with the
    // master's model type and serial and short ticks.
    bool open();
    // Model, scan and processor over the project's modules as they are now.
    void build();
    // Starts a scan and runs it to its end: the one end status, -1 without one.
    int run(bool diagno = true, int timeoutMs = 10000);
    void destroy();

    // The frames the fake received as "command rx-address data" (the
    // address only for frames sent to a module), acknowledges left out.
    QStringList sentFrames() const;
    int countSent(quint8 command, quint32 rxAddr, const QByteArray& dataPrefix) const;

    TestTreatComPcRig rig;
    std::unique_ptr<MyFlasherDiagnoTreeModel> model;
    std::unique_ptr<MyFlasherScanTaskManager> scan;
    std::unique_ptr<MyFlasherFrameProcessor> processor;
    // Status texts, "newCloudInfo", "endProgress", "end:<status>",
    // "masterDisconnected" and "error:<text>", in order.
    QStringList events;
    QList<int> ends;
};
