/*
 * Fuzzes the parameter blocks of the I/O classes through a single target, ioparams. Each class has
 * an entry made of a name, a run function that reads the input into a new I/O and writes it back,
 * and a seed function that writes a freshly built I/O. The entries differ only in how the I/O is
 * constructed; reading and writing go through QBaseIo. The target's two functions hand the same
 * list to runPicked and pickedSeeds, so both see the same entries in the same order.
 */
#include "fuzzsupport.h"

#include "core/io/myaccessctrlio.h"
#include "core/io/myanaloginmodbusio.h"
#include "core/io/myanaloginputio.h"
#include "core/io/mybvokio.h"
#include "core/io/myco2io.h"
#include "core/io/mydevicestatusio.h"
#include "core/io/mydevicestatusmodbusio.h"
#include "core/io/myelecmodbusio.h"
#include "core/io/myfanio.h"
#include "core/io/myfanmodbusio.h"
#include "core/io/mygestureio.h"
#include "core/io/myhumidityio.h"
#include "core/io/myinputtriggerio.h"
#include "core/io/myledindicatorio.h"
#include "core/io/myluxio.h"
#include "core/io/mypercentinmodbusio.h"
#include "core/io/mypercentinputio.h"
#include "core/io/mypowersupplyio.h"
#include "core/io/mypressureio.h"
#include "core/io/myrgbwio.h"
#include "core/io/myswingio.h"
#include "core/io/myswingmodbusio.h"
#include "core/io/mytempmodbusio.h"
#include "core/io/mytorbasictempoio.h"
#include "core/io/mytormodbusio.h"
#include "core/io/myvirtualcloudio.h"
#include "core/io/myvirtualcpuio.h"
#include "core/io/myvirtualmemoryio.h"
#include "core/io/myvirtualstorageio.h"
#include "core/io/myvirtualzvbusgwio.h"
#include "core/io/mywindio.h"
#include "core/io/myxhumocomboio.h"
#include "core/io/qcamio.h"
#include "core/io/qdaliio.h"
#include "core/io/qdimio.h"
#include "core/io/qdmxio.h"
#include "core/io/qdummyio.h"
#include "core/io/qelecio.h"
#include "core/io/qfyroio.h"
#include "core/io/qin10vio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qmovio.h"
#include "core/io/qnepobtio.h"
#include "core/io/qnepoio.h"
#include "core/io/qout10vio.h"
#include "core/io/qoutputc8io.h"
#include "core/io/qpoluio.h"
#include "core/io/qpulsecombinationio.h"
#include "core/io/qpulseio.h"
#include "core/io/qsoundio.h"
#include "core/io/qtempio.h"
#include "core/io/qtextinputio.h"
#include "core/io/qtextoutputio.h"
#include "core/io/qtorio.h"
#include "core/io/qvideoio.h"
#include "core/io/qvokenoutio.h"
#include "core/objects/qcameraobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"

#include <memory>

namespace FuzzIos {

namespace {

using FuzzSupport::Entry;
using FuzzSupport::written;
using MakeIoFuzzIos = std::unique_ptr<QBaseIo> (*)();

// One instance per class, so that its address can serve as a plain function pointer. It fits
// classes that can be built from a null pointer and 0; the others need a lambda at the end of the
// list. The result is held as QBaseIo, so Io has to derive from it.
template <typename Io>
std::unique_ptr<QBaseIo> makeIoFuzzIos()
{
    return std::make_unique<Io>(nullptr, 0);
}

// The parameter block of one I/O class: read into a new I/O, written back.
Entry ioEntryFuzzIos(const char* name, MakeIoFuzzIos make)
{
    Entry entry;
    entry.name = name;
    // The lambda runs after this function has returned, so it copies the name pointer and the
    // maker; a reference to either parameter would dangle. The text itself is not copied, so the
    // name has to live as long as the entry, as a string literal does. The maker is passed on
    // instead of a finished I/O, which leaves the construction to the helper.
    entry.run = [name, make](const QByteArray& data) {
        FuzzSupport::readWriteRead(
            name, data, make, [](QBaseIo& io, QDataStream& in) { io.deSerializeParam(in); },
            [](const QBaseIo& io, QDataStream& out) { io.serializeParam(out); });
    };
    // Yields one seed: what the class writes for the state its constructor leaves. The bytes come
    // from serializeParam itself, so they follow a change of format without an edit here.
    entry.seeds = [make] {
        // Has to outlive the call to written, since the inner lambda holds only a reference to it.
        const std::unique_ptr<QBaseIo> io = make();
        return QList<QByteArray>{written([&io](QDataStream& out) { io->serializeParam(out); })};
    };
    return entry;
}

QList<Entry> ioEntriesFuzzIos()
{
    // Nothing ties a name to the class beside it, so the two have to be changed together; a wrong
    // name compiles and mislabels the entry. The lambdas at the end serve constructors with other
    // arguments, such as the extra 30 of MyTorBasicTempoIo. They must capture nothing and return
    // exactly a unique_ptr to QBaseIo, otherwise they do not convert to the function pointer type.
    return {
        ioEntryFuzzIos("MyAccessCtrlIo", makeIoFuzzIos<MyAccessCtrlIo>),
        ioEntryFuzzIos("MyAnalogInModbusIo", makeIoFuzzIos<MyAnalogInModbusIo>),
        ioEntryFuzzIos("MyAnalogInputIo", makeIoFuzzIos<MyAnalogInputIo>),
        ioEntryFuzzIos("MyBvokIo", makeIoFuzzIos<MyBvokIo>),
        ioEntryFuzzIos("MyCo2Io", makeIoFuzzIos<MyCo2Io>),
        ioEntryFuzzIos("MyDeviceStatusIo", makeIoFuzzIos<MyDeviceStatusIo>),
        ioEntryFuzzIos("MyDeviceStatusModbusIo", makeIoFuzzIos<MyDeviceStatusModbusIo>),
        ioEntryFuzzIos("MyElecModbusIo", makeIoFuzzIos<MyElecModbusIo>),
        ioEntryFuzzIos("MyFanIo", makeIoFuzzIos<MyFanIo>),
        ioEntryFuzzIos("MyFanModbusIo", makeIoFuzzIos<MyFanModbusIo>),
        ioEntryFuzzIos("MyGestureIo", makeIoFuzzIos<MyGestureIo>),
        ioEntryFuzzIos("MyHumidityIo", makeIoFuzzIos<MyHumidityIo>),
        ioEntryFuzzIos("MyInputTriggerIo", makeIoFuzzIos<MyInputTriggerIo>),
        ioEntryFuzzIos("MyLedIndicatorIo", makeIoFuzzIos<MyLedIndicatorIo>),
        ioEntryFuzzIos("MyLuxIo", makeIoFuzzIos<MyLuxIo>),
        ioEntryFuzzIos("MyPercentInModbusIo", makeIoFuzzIos<MyPercentInModbusIo>),
        ioEntryFuzzIos("MyPercentInputIo", makeIoFuzzIos<MyPercentInputIo>),
        ioEntryFuzzIos("MyPowerSupplyIo", makeIoFuzzIos<MyPowerSupplyIo>),
        ioEntryFuzzIos("MyPressureIo", makeIoFuzzIos<MyPressureIo>),
        ioEntryFuzzIos("MyRgbwIo", makeIoFuzzIos<MyRgbwIo>),
        ioEntryFuzzIos("MySwingIo", makeIoFuzzIos<MySwingIo>),
        ioEntryFuzzIos("MySwingModbusIo", makeIoFuzzIos<MySwingModbusIo>),
        ioEntryFuzzIos("MyTempModbusIo", makeIoFuzzIos<MyTempModbusIo>),
        ioEntryFuzzIos("MyTorModbusIo", makeIoFuzzIos<MyTorModbusIo>),
        ioEntryFuzzIos("MyVirtualCloudIo", makeIoFuzzIos<MyVirtualCloudIo>),
        ioEntryFuzzIos("MyVirtualCpuIo", makeIoFuzzIos<MyVirtualCpuIo>),
        ioEntryFuzzIos("MyVirtualMemoryIo", makeIoFuzzIos<MyVirtualMemoryIo>),
        ioEntryFuzzIos("MyVirtualStorageIo", makeIoFuzzIos<MyVirtualStorageIo>),
        ioEntryFuzzIos("MyVirtualZvBusGwIo", makeIoFuzzIos<MyVirtualZvBusGwIo>),
        ioEntryFuzzIos("MyWindIo", makeIoFuzzIos<MyWindIo>),
        ioEntryFuzzIos("MyXhumoComboIo", makeIoFuzzIos<MyXhumoComboIo>),
        ioEntryFuzzIos("QDaliIo", makeIoFuzzIos<QDaliIo>),
        ioEntryFuzzIos("QDimIo", makeIoFuzzIos<QDimIo>),
        ioEntryFuzzIos("QDmxIo", makeIoFuzzIos<QDmxIo>),
        ioEntryFuzzIos("QDummyIo", makeIoFuzzIos<QDummyIo>),
        ioEntryFuzzIos("QElecIo", makeIoFuzzIos<QElecIo>),
        ioEntryFuzzIos("QFyroIo", makeIoFuzzIos<QFyroIo>),
        ioEntryFuzzIos("QIn10VIo", makeIoFuzzIos<QIn10VIo>),
        ioEntryFuzzIos("QInputIo", makeIoFuzzIos<QInputIo>),
        ioEntryFuzzIos("QIrIo", makeIoFuzzIos<QIrIo>),
        ioEntryFuzzIos("QMovIo", makeIoFuzzIos<QMovIo>),
        ioEntryFuzzIos("QNepobtIo", makeIoFuzzIos<QNepobtIo>),
        ioEntryFuzzIos("QNepoIo", makeIoFuzzIos<QNepoIo>),
        ioEntryFuzzIos("QOut10VIo", makeIoFuzzIos<QOut10VIo>),
        ioEntryFuzzIos("QOutputC8Io", makeIoFuzzIos<QOutputC8Io>),
        ioEntryFuzzIos("QPoluIo", makeIoFuzzIos<QPoluIo>),
        ioEntryFuzzIos("QPulseCombinationIo", makeIoFuzzIos<QPulseCombinationIo>),
        ioEntryFuzzIos("QPulseIo", makeIoFuzzIos<QPulseIo>),
        ioEntryFuzzIos("QSoundIo", makeIoFuzzIos<QSoundIo>),
        ioEntryFuzzIos("QTempIo", makeIoFuzzIos<QTempIo>),
        ioEntryFuzzIos("QTorIo", makeIoFuzzIos<QTorIo>),
        ioEntryFuzzIos("QVideoIo", makeIoFuzzIos<QVideoIo>),
        ioEntryFuzzIos("QVokenOutIo", makeIoFuzzIos<QVokenOutIo>),
        ioEntryFuzzIos("MyTorBasicTempoIo",
                       [] { return std::unique_ptr<QBaseIo>(new MyTorBasicTempoIo(nullptr, 0, 30)); }),
        ioEntryFuzzIos("QCamIo", [] { return std::unique_ptr<QBaseIo>(new QCamIo(nullptr, 0, QCameraObj())); }),
        ioEntryFuzzIos("QTextInputIo",
                       [] { return std::unique_ptr<QBaseIo>(new QTextInputIo(nullptr, 0, QStringLiteral("In"))); }),
        ioEntryFuzzIos("QTextOutputIo",
                       [] { return std::unique_ptr<QBaseIo>(new QTextOutputIo(nullptr, 0, QStringLiteral("Out"))); }),
        ioEntryFuzzIos("QVarObj", [] { return std::unique_ptr<QBaseIo>(new QVarObj(1)); }),
        ioEntryFuzzIos("QVarSysObj",
                       [] { return std::unique_ptr<QBaseIo>(new QVarSysObj(QVarSysObj::VarSysDayNight)); }),
    };
}

// Built on the first call and kept until the program ends, so repeated runs do not rebuild the
// list and the reference stays valid.
const QList<Entry>& iosFuzzIos()
{
    static const QList<Entry> entries = ioEntriesFuzzIos();
    return entries;
}

} // namespace

// The one function here that can be called from outside, as the rest sits in an unnamed namespace.
// Calling it builds no I/O: the list comes into being when one of the two lambdas is first called.
QList<FuzzTargets::Target> targets()
{
    return {
        {"ioparams", [](const QByteArray& data) { FuzzSupport::runPicked(iosFuzzIos(), data); },
         [] { return FuzzSupport::pickedSeeds(iosFuzzIos()); }},
    };
}

} // namespace FuzzIos
