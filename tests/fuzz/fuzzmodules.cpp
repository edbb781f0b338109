/*
 * Runs arbitrary bytes through the bus module classes in two targets: moduleparams reads them as a
 * parameter block and writes it back, modulepush reads them as a status push and gives it to a
 * module. Both are built from one table that pairs a class name with a function making a new
 * module, so a class added there joins both targets. The entry lists are built once, on first use,
 * while modules are made anew for each run and each request for seeds, so no module state passes
 * from one input to the next.
 */
#include "fuzzsupport.h"

#include "core/modules/bus/mybato01module.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modules/bus/mypaso06module.h"
#include "core/modules/bus/mypaso07module.h"
#include "core/modules/bus/mypero01module.h"
#include "core/modules/bus/mypero02module.h"
#include "core/modules/bus/mysiro01module.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/bus/myxhavi0xmodule.h"
#include "core/modules/bus/myxkroma01module.h"
#include "core/modules/bus/myxpeda02module.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/modules/bus/qb1module.h"
#include "core/modules/bus/qb2module.h"
#include "core/modules/bus/qb4module.h"
#include "core/modules/bus/qb6module.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/modules/bus/qfanmodule.h"
#include "core/modules/bus/qfyromodule.h"
#include "core/modules/bus/qin10vmodule.h"
#include "core/modules/bus/qirmodule.h"
#include "core/modules/bus/qledmodule.h"
#include "core/modules/bus/qlino_01module.h"
#include "core/modules/bus/qmiremodule.h"
#include "core/modules/bus/qmonelecmodule.h"
#include "core/modules/bus/qmovmodule.h"
#include "core/modules/bus/qnepobtmodule.h"
#include "core/modules/bus/qnepomodule.h"
#include "core/modules/bus/qout10vmodule.h"
#include "core/modules/bus/qpulsemodule.h"
#include "core/modules/bus/qquma04module.h"
#include "core/modules/bus/qquma08module.h"
#include "core/modules/bus/qquma20module.h"
#include "core/modules/bus/qrula01module.h"
#include "core/modules/bus/qrula02module.h"
#include "core/modules/bus/qselumodule.h"
#include "core/modules/bus/qtrielecmodule.h"
#include "core/modules/bus/qwikamodule.h"
#include "core/modules/bus/qwikavmodule.h"
#include "core/modules/bus/qxkolamodule.h"
#include "core/modules/bus/qxpedamodule.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/io/myrgbwio.h"
#include "core/io/qtempio.h"
#include "core/status/mybvokiostatus.h"
#include "core/status/mydimiostatus.h"
#include "core/status/mydmxchanneldata.h"
#include "core/status/myeleciostatus.h"
#include "core/status/mypowersupplyiostatus.h"
#include "core/status/mysoundiostatus.h"
#include "core/status/mystatusdata.h"
#include "core/status/mytoriostatus.h"
#include "core/status/mywindiostatus.h"
#include "core/status/myxhumocomboiostatus.h"
#include "core/status/myxseluiostatus.h"

#include <memory>

namespace FuzzModules {

namespace {

using FuzzSupport::Entry;
using FuzzSupport::written;
using MakeModuleFuzzModules = std::unique_ptr<QBaseModule> (*)();

// Every module answers to this address, so the seeds' pushes reach it.
constexpr quint32 AddressFuzzModules = 0x00000005;

// Fits the classes whose constructor takes just an address and a version. The return type is the
// base pointer, so every instance has the one signature MakeModuleFuzzModules names.
template <typename Module>
std::unique_ptr<QBaseModule> makeModuleFuzzModules()
{
    return std::make_unique<Module>(AddressFuzzModules, QVersionNumber(2, 0));
}

struct ModuleKindFuzzModules
{
    const char* name;
    // A plain function pointer, so a lambda put here must capture nothing and must return exactly
    // unique_ptr<QBaseModule>; one returning a pointer to the derived class would not convert.
    MakeModuleFuzzModules make;
};

// One row per module class. Both entry lists follow the order of this table, so inserting or
// moving a row can make a saved input reach another class; a row added at the end disturbs the
// order least.
const QList<ModuleKindFuzzModules>& moduleKindsFuzzModules()
{
    static const QList<ModuleKindFuzzModules> kinds{
        {"MyBato01Module", makeModuleFuzzModules<MyBato01Module>},
        {"MyLuxa02Module", makeModuleFuzzModules<MyLuxa02Module>},
        {"MyPaso06Module", makeModuleFuzzModules<MyPaso06Module>},
        {"MyPaso07Module", makeModuleFuzzModules<MyPaso07Module>},
        {"MyPero01Module", makeModuleFuzzModules<MyPero01Module>},
        {"MyPero02Module", makeModuleFuzzModules<MyPero02Module>},
        {"MySiro01Module", makeModuleFuzzModules<MySiro01Module>},
        {"MyVedalo01Module", makeModuleFuzzModules<MyVedalo01Module>},
        {"MyXkroma01Module", makeModuleFuzzModules<MyXkroma01Module>},
        {"MyXpeda02Module", makeModuleFuzzModules<MyXpeda02Module>},
        {"QAmpliModule", makeModuleFuzzModules<QAmpliModule>},
        {"QB1Module", makeModuleFuzzModules<QB1Module>},
        {"QB2Module", makeModuleFuzzModules<QB2Module>},
        {"QB4Module", makeModuleFuzzModules<QB4Module>},
        {"QB6Module", makeModuleFuzzModules<QB6Module>},
        {"QDmxModule", makeModuleFuzzModules<QDmxModule>},
        {"QFanModule", makeModuleFuzzModules<QFanModule>},
        {"QFyroModule", makeModuleFuzzModules<QFyroModule>},
        {"QIn10VModule", makeModuleFuzzModules<QIn10VModule>},
        {"QIrModule", makeModuleFuzzModules<QIrModule>},
        {"QLedModule", makeModuleFuzzModules<QLedModule>},
        {"QLino_01Module", makeModuleFuzzModules<QLino_01Module>},
        {"QMireModule", makeModuleFuzzModules<QMireModule>},
        {"QMonElecModule", makeModuleFuzzModules<QMonElecModule>},
        {"QMovModule", makeModuleFuzzModules<QMovModule>},
        {"QNepobtModule", makeModuleFuzzModules<QNepobtModule>},
        {"QNepoModule", makeModuleFuzzModules<QNepoModule>},
        {"QOut10VModule", makeModuleFuzzModules<QOut10VModule>},
        {"QPulseModule", makeModuleFuzzModules<QPulseModule>},
        {"QQuma04Module", makeModuleFuzzModules<QQuma04Module>},
        {"QQuma08Module", makeModuleFuzzModules<QQuma08Module>},
        {"QQuma20Module", makeModuleFuzzModules<QQuma20Module>},
        {"QRula01Module", makeModuleFuzzModules<QRula01Module>},
        {"QSeluModule", makeModuleFuzzModules<QSeluModule>},
        {"QTriElecModule", makeModuleFuzzModules<QTriElecModule>},
        {"QWikaModule", makeModuleFuzzModules<QWikaModule>},
        {"QWikavModule", makeModuleFuzzModules<QWikavModule>},
        {"QXkolaModule", makeModuleFuzzModules<QXkolaModule>},
        {"QXpedaModule", makeModuleFuzzModules<QXpedaModule>},
        {"QRula02Module",
         [] {
             // This constructor wants the module type as its first argument, which the template
             // does not pass, so the module is made by hand.
             return std::unique_ptr<QBaseModule>(
                 new QRula02Module(QBaseModuleDefs::XRULA02, AddressFuzzModules, QVersionNumber(2, 0)));
         }},
        {"MyXhavi0xModule",
         [] {
             // Made by hand for the same reason, and with XHAVI04 only: another type this class
             // accepts would need a row of its own.
             return std::unique_ptr<QBaseModule>(
                 new MyXhavi0xModule(QBaseModuleDefs::XHAVI04, AddressFuzzModules, QVersionNumber(2, 0)));
         }},
    };
    return kinds;
}

// The parameter block of one module class: read into a new module, written back.
QList<Entry> paramEntriesFuzzModules()
{
    QList<Entry> entries;
    for (const ModuleKindFuzzModules& kind : moduleKindsFuzzModules()) {
        Entry entry;
        entry.name = kind.name;
        // kind is captured by value, so the function holds its own copy of the name pointer and
        // the maker after the loop has moved on.
        entry.run = [kind](const QByteArray& data) {
            FuzzSupport::readWriteRead(
                kind.name, data, kind.make, [](QBaseModule& module, QDataStream& in) { module.deSerializeParam(in); },
                [](const QBaseModule& module, QDataStream& out) { module.serializeParam(out); });
        };
        entry.seeds = [kind] {
            // The one seed is the parameter block of a module fresh from its maker, so it has the
            // layout this class writes and mutations start from a block of the right shape.
            const std::unique_ptr<QBaseModule> module = kind.make();
            return QList<QByteArray>{written([&module](QDataStream& out) { module->serializeParam(out); })};
        };
        entries << entry;
    }
    return entries;
}

// The kinds of value a push carries.
const QList<QVariant>& pushValuesFuzzModules()
{
    // Most of these are default objects: a seed only has to bring the right type into the push,
    // and the fuzzer changes the contents. The seeds below multiply with this list, so one more
    // value adds a seed for every I/O type of every module class.
    static const QList<QVariant> values{
        QVariant(true),
        QVariant(1),
        QVariant(21.5),
        QVariant::fromValue(MyZvEnum::InputPushStatusEvent(MyZvEnum::InputPushStatus(1), true)),
        QVariant::fromValue(MyTorIoStatus()),
        QVariant::fromValue(MyDimIoStatus()),
        QVariant::fromValue(MytemperatureFullUpdateType()),
        QVariant::fromValue(MyElecIoStatus()),
        QVariant::fromValue(MySoundIoStatus()),
        QVariant::fromValue(MyWindIoStatus()),
        QVariant::fromValue(MyXseluIoStatus()),
        QVariant::fromValue(MyXhumoComboIoStatus()),
        QVariant::fromValue(MyBvokIoStatus()),
        QVariant::fromValue(MyPowerSupplyIoStatus()),
        QVariant::fromValue(MyRgbwUpdateType()),
        QVariant::fromValue(MyDmxChannelData()),
    };
    return values;
}

// A status push given to one module class; whatever it answers must be
// writable, and so must every status the module reports afterwards.
QList<Entry> pushEntriesFuzzModules()
{
    QList<Entry> entries;
    for (const ModuleKindFuzzModules& kind : moduleKindsFuzzModules()) {
        Entry entry;
        entry.name = kind.name;
        entry.run = [kind](const QByteArray& data) {
            MyStatusData push;
            QDataStream in(data);
            in >> push;
            // Bytes that do not form a whole push are dropped without a finding; only what a
            // module does with a readable push is under test.
            if (in.status() != QDataStream::Ok)
                return;
            const std::unique_ptr<QBaseModule> module = kind.make();
            // The push must come before the getStatus() calls on the same module, so that the
            // statuses written below are those it reports after the update.
            const MyStatusData answer = module->updateStatus(push);
            QByteArray bytes = written([&answer](QDataStream& out) { out << answer; });
            // Walks the enum as integers, both ends included, so the status types must have
            // consecutive values. A type numbered after StatusKind7 is not asked for until this
            // bound is moved.
            for (qint32 type = MyZvEnum::StatusAll; type <= MyZvEnum::StatusKind7; ++type) {
                const MyStatusData status = module->getStatus(MyZvEnum::StatusType(type));
                bytes += written([&status](QDataStream& out) { out << status; });
            }
            // The answer and the statuses lie end to end in one buffer with nothing between them.
            // A status that reads fewer or more bytes than it wrote shifts the start of the next
            // one, so the fault may show only some statuses later.
            QDataStream back(bytes);
            MyStatusData read;
            // The loop ends either at the end of the buffer or at the first failed read, and the
            // stream status tells which. Only readability is checked: the values read back are not
            // compared with those written.
            while (!back.atEnd() && back.status() == QDataStream::Ok)
                back >> read;
            if (back.status() != QDataStream::Ok)
                FuzzTargets::fail(kind.name, "a status the module answered cannot be read back");
        };
        // One push per I/O type the module holds and per kind of value a
        // master sends, addressed to the module.
        entry.seeds = [kind] {
            const std::unique_ptr<QBaseModule> module = kind.make();
            // TypeUnknown is there from the start, so a module that holds no I/O still gets seeds.
            QList<QBaseIoDefs::TypeIo> types{QBaseIoDefs::TypeUnknown};
            for (int i = 0; i < module->getNumberOfIo(); ++i) {
                const QBaseIo* io = module->getIo(i);
                // An index may give a null I/O, which is skipped, and a type held by several I/Os
                // is listed once so that its seeds are not repeated.
                if (io && !types.contains(io->getQBaseIoType()))
                    types << io->getQBaseIoType();
            }
            QList<QByteArray> seeds;
            // A module with two different I/O types has three entries in types, counting
            // TypeUnknown, and with the 16 push values gives 48 seeds. qAsConst keeps the loop
            // from detaching the list.
            for (const QBaseIoDefs::TypeIo type : qAsConst(types)) {
                for (const QVariant& value : pushValuesFuzzModules()) {
                    MyStatusData push;
                    push.setType(type);
                    // The address is asked of the module itself, so the push matches it whatever
                    // the constructor made of the address it was given.
                    push.setAdrAbsolue(module->getAbsoluteAdr());
                    push.appendStatusItem(qMakePair(0, value));
                    seeds << written([&push](QDataStream& out) { out << push; });
                }
            }
            return seeds;
        };
        entries << entry;
    }
    return entries;
}

// Building this list makes no module; that waits until an entry is run or asked for its seeds. The
// static keeps the list for the life of the process, so the reference stays valid.
const QList<Entry>& paramsFuzzModules()
{
    static const QList<Entry> entries = paramEntriesFuzzModules();
    return entries;
}

// Kept apart from the parameter entries because the same class names stand for other work here,
// and the inputs of one target mean nothing to the other.
const QList<Entry>& pushesFuzzModules()
{
    static const QList<Entry> entries = pushEntriesFuzzModules();
    return entries;
}

} // namespace

// In each target the run and the seeds go through the same list, which keeps a seed matched to the
// entry it was written for.
QList<FuzzTargets::Target> targets()
{
    return {
        {"moduleparams", [](const QByteArray& data) { FuzzSupport::runPicked(paramsFuzzModules(), data); },
         [] { return FuzzSupport::pickedSeeds(paramsFuzzModules()); }},
        {"modulepush", [](const QByteArray& data) { FuzzSupport::runPicked(pushesFuzzModules(), data); },
         [] { return FuzzSupport::pickedSeeds(pushesFuzzModules()); }},
    };
}

} // namespace FuzzModules
