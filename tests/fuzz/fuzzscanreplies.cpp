// The firmware scan's reply decoders as a fuzz target: any reply data, at any
// scan step, for any module of a small set, in scan mode or in idle mode.
// Input: byte 0 the step (bit 7: idle mode), byte 1 the command, byte 2 the
// module, then the reply data. A decoder may store, warn or ignore, but it
// reports at most one status per reply, and a module's end always comes
// right before that status.

#include "fuzzsupport.h"

#include "core/com/myframedec.h"
#include "core/firmware/myflasherframeprocessor.h"
#include "core/firmware/myflasherscantaskmanager.h"
#include "core/modules/bus/mypolutxmodule.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/ip/myjerv02module.h"
#include "core/modules/ip/myupok02module.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/status/mycloudstatus.h"

#include <QStringList>

#include <memory>

namespace FuzzScanReplies {

namespace {

// Holds the objects that every input runs on and records the signals they send. The lambdas
// connected below capture this, so the rig must stay at one address.
struct ScanRepliesRig
{
    ScanRepliesRig()
    {
        // The position in this list is what byte 2 of an input selects, so reordering or adding
        // modules changes the meaning of saved inputs and of the seeds.
        modules = {new QJalen02Module(0x29000011, QVersionNumber(3)),
                   new MyPolutxModule(0x64000012, QVersionNumber(11)),
                   new MyJerv02Module(0x52000100, QVersionNumber(2)),
                   new MyXolm05Module(0x55000030, QVersionNumber(5), QVersionNumber(1)),
                   new MyUpok02Module(0x5D000050, QVersionNumber(6))};
        // No task manager: the decoders run on the module list alone.
        scan = std::make_unique<MyFlasherScanTaskManager>(nullptr, nullptr, modules);
        // Takes a plain pointer to scan, so scan has to exist first.
        processor = std::make_unique<MyFlasherFrameProcessor>(nullptr, nullptr, modules, scan.get());
        // A connection to a lambda without a context object runs directly in the emitting call, so
        // the events are complete and in order when the decoder returns.
        QObject::connect(processor.get(), &MyFlasherFrameProcessor::nextModule, [this] { events << "next"; });
        QObject::connect(processor.get(), &MyFlasherFrameProcessor::taskReturn,
                         [this](MyTreatComPc::returnOfTaskStatus) { events << "return"; });
    }
    ~ScanRepliesRig()
    {
        // The reverse of construction: the processor was given scan, and both were given the
        // modules, so the modules go last. The list holds plain pointers and would not delete them
        // itself.
        processor.reset();
        scan.reset();
        qDeleteAll(modules);
    }

    QList<QBaseModule*> modules;
    std::unique_ptr<MyFlasherScanTaskManager> scan;
    std::unique_ptr<MyFlasherFrameProcessor> processor;
    // Signals of the current input in the order they came, as "next" and "return".
    QStringList events;
};

ScanRepliesRig& rigScanReplies()
{
    // One rig for all inputs, built at the first. The modules are not rebuilt between inputs.
    static ScanRepliesRig rig;
    return rig;
}

void runScanReplies(const QByteArray& input)
{
    // The three header bytes must be there; exactly three are enough and give a reply with empty
    // data.
    if (input.size() < 3)
        return;
    ScanRepliesRig& rig = rigScanReplies();
    const quint8 step = quint8(input.at(0));
    // The cast to quint8 keeps the index from going negative: byte 0xff is 255 and picks module 0,
    // and byte 7 picks module 2.
    const int module = quint8(input.at(2)) % rig.modules.size();
    MyFrameDec frame;
    frame.fillFrame(MyFrameDecEnum::SEND_MODE_1, MyFrameDecEnum::ACK_NONE, MyFrameDecEnum::ADR_ABSOLUTE,
                    MyFrameDecEnum::PRIORITY_1, MyFrameDecEnum::TXRX_MODULE, MyFrameDecEnum::TXRX_PC,
                    rig.modules.at(module)->getAbsoluteAdr(), 0, MyFrameDecEnum::HDR_Command(quint8(input.at(1))),
                    input.mid(3));
    rig.events.clear();
    // The scan is set to the module whose address the frame carries, so the reply comes from the
    // module being scanned.
    rig.scan->setModCpt(module);
    // In idle mode the low seven bits are not used, and the task index stays as an earlier input
    // left it.
    if (step & 0x80) {
        rig.processor->cb_MyTreatComPc_transfertFrame(frame);
    } else {
        // Folds the step into 0 to 9, so 0x7f, which is 127, becomes 7.
        rig.scan->setTaskIndex(MyFlasherEnums::EnumTask(step % 10));
        rig.processor->cb_MyTreatComPc_processFrame(frame);
    }
    // Passes no event, "return" alone, or "next" then "return". A lone "next", the reverse order
    // or a second "return" fails.
    const bool fine = rig.events.isEmpty() || rig.events == QStringList({"return"})
        || rig.events == QStringList({"next", "return"});
    if (!fine) {
        FuzzTargets::dump("reply", input);
        FuzzTargets::fail("scanreplies", qPrintable(rig.events.join(QLatin1Char(' '))));
    }
}

// Joins the bytes in the layout that runScanReplies takes apart, so the two must change together.
QByteArray inputScanReplies(quint8 step, MyFrameDecEnum::HDR_Command command, quint8 module, const QByteArray& data)
{
    return QByteArray(1, char(step)) + char(command) + char(module) + data;
}

QList<QByteArray> seedsScanReplies()
{
    MyCloudStatus cloud;
    cloud.setServer("cloud.zorvanis.com");
    // Written with the record's own operator, so this seed follows the format when the record
    // changes.
    const QByteArray cloudRecord = FuzzSupport::written([&](QDataStream& out) { out << cloud; });
    return {
        inputScanReplies(MyFlasherEnums::SubTaskGetModBusVersion, MyFrameDecEnum::COHELLO, 0,
                         QByteArray::fromHex("00110007")),
        inputScanReplies(MyFlasherEnums::SubTaskGetModBusVersion, MyFrameDecEnum::COHELLO, 1,
                         QByteArray::fromHex("0012000c")),
        inputScanReplies(MyFlasherEnums::SubTaskGetModOSVersion, MyFrameDecEnum::COVERSION, 3, "PROG C 1.7"),
        inputScanReplies(MyFlasherEnums::SubTaskGetModCloudStatus, MyFrameDecEnum::CODATA, 2,
                         QByteArray::fromHex("5215") + cloudRecord),
        inputScanReplies(MyFlasherEnums::SubTaskGetModIP, MyFrameDecEnum::COETH, 2,
                         QByteArray::fromHex("0301c0a80105ffffff00")),
        inputScanReplies(MyFlasherEnums::SubTaskMasterTime, MyFrameDecEnum::COTIME, 2, "261214153005"),
        inputScanReplies(0x80, MyFrameDecEnum::COVERSION, 4, "PROG C 6.2"),
    };
}

} // namespace

QList<FuzzTargets::Target> targets()
{
    return {{"scanreplies", runScanReplies, seedsScanReplies}};
}

} // namespace FuzzScanReplies
